#include "tests/support/kerberosticket.h"

#include <QProcess>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {
namespace {

    // Makes the realm in folder $1, its KDC on port $2, and the ticket of its principal "station" in
    // $1/cache. Kerberos' tools live in /usr/sbin, which a user's PATH may lack.
    const char* const makeTicket = R"(set -e
cd "$1"
export PATH=$PATH:/usr/sbin:/sbin KRB5_CONFIG=$1/krb5.conf KRB5_KDC_PROFILE=$1/kdc.conf KRB5CCNAME=FILE:$1/cache
printf '[libdefaults]\n default_realm = KORVELL.TEST\n dns_lookup_kdc = false\n[realms]\n KORVELL.TEST = {\n  kdc = 127.0.0.1:%s\n }\n' "$2" >krb5.conf
printf '[kdcdefaults]\n kdc_ports = %s\n kdc_tcp_ports = %s\n[realms]\n KORVELL.TEST = {\n  database_name = %s/principal\n  key_stash_file = %s/stash\n }\n' "$2" "$2" "$1" "$1" >kdc.conf
kdb5_util -P master -r KORVELL.TEST create -s >/dev/null
kadmin.local -r KORVELL.TEST -q 'addprinc -pw station station' >/dev/null
krb5kdc -n -r KORVELL.TEST & kdc=$!
for try in $(seq 50); do echo station | kinit station >/dev/null 2>&1 && break; sleep 0.1; done
kill $kdc
klist -s)";

    // A free port: bound once by us, then released.
    int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

} // namespace

KerberosTicket::KerberosTicket()
{
    QProcess made;
    made.start("bash", { "-c", makeTicket, "ticket", dir.path(), QString::number(freePort()) });
    if (!made.waitForFinished(60000) || made.exitStatus() != QProcess::NormalExit || made.exitCode() != 0) {
        why = "no ticket: " + made.errorString() + " " + QString::fromUtf8(made.readAllStandardError());
        return;
    }
    qputenv("KRB5_CONFIG", dir.filePath("krb5.conf").toUtf8());
    qputenv("KRB5CCNAME", ("FILE:" + dir.filePath("cache")).toUtf8());
}

KerberosTicket::~KerberosTicket()
{
    qunsetenv("KRB5_CONFIG");
    qunsetenv("KRB5CCNAME");
}

} // namespace testsupport
