#include "tests/support/kerberosticket.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {
namespace {

    const QString realm = QStringLiteral("KORVELL.TEST");

    // Kerberos' administration tools live in /usr/sbin, which a user's PATH may lack.
    QString tool(const QString& name)
    {
        const QString found = QStandardPaths::findExecutable(name);
        return found.isEmpty() ? QStandardPaths::findExecutable(name, { "/usr/sbin", "/sbin" }) : found;
    }

    bool writeText(const QString& path, const QString& text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    }

} // namespace

KerberosTicket::KerberosTicket()
{
    // A free port for the KDC: bound once by us, then released.
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(fd);
    if (!dir.isValid() || !bound) {
        why = "no folder or port for a realm";
        return;
    }
    const QString port = QString::number(ntohs(address.sin_port));
    const QString config = dir.filePath("krb5.conf");
    const QString kdcConfig = dir.filePath("kdc.conf");
    if (!writeText(config,
            "[libdefaults]\n default_realm = " + realm
                + "\n dns_lookup_kdc = false\n dns_lookup_realm = false\n" + "[realms]\n " + realm
                + " = {\n  kdc = 127.0.0.1:" + port + "\n }\n")
        || !writeText(kdcConfig,
            "[kdcdefaults]\n kdc_ports = " + port + "\n kdc_tcp_ports = " + port + "\n[realms]\n " + realm
                + " = {\n  database_name = " + dir.filePath("principal") + "\n  key_stash_file = "
                + dir.filePath("stash") + "\n  acl_file = " + dir.filePath("kadm5.acl") + "\n }\n")) {
        why = "cannot write the realm's configuration";
        return;
    }
    previousConfig = qgetenv("KRB5_CONFIG");
    previousCache = qgetenv("KRB5CCNAME");
    qputenv("KRB5_CONFIG", config.toUtf8());
    qputenv("KRB5_KDC_PROFILE", kdcConfig.toUtf8());
    qputenv("KRB5CCNAME", ("FILE:" + dir.filePath("cache")).toUtf8());
    if (!run("kdb5_util", { "-P", "master", "-r", realm, "create", "-s" })
        || !run("kadmin.local", { "-r", realm, "-q", "addprinc -pw station station" }))
        return;
    QProcess kdc;
    kdc.start(tool("krb5kdc"), { "-n", "-r", realm });
    if (!kdc.waitForStarted(10000)) {
        why = "krb5kdc: " + kdc.errorString();
        return;
    }
    // The KDC may take a moment to listen: kinit is tried until it gets the ticket.
    for (int attempt = 0; attempt < 50; ++attempt) {
        why.clear();
        if (run("kinit", { "station" }, "station\n"))
            break;
        QThread::msleep(100);
    }
    ::kill(pid_t(kdc.processId()), SIGTERM);
    kdc.waitForFinished(10000);
}

KerberosTicket::~KerberosTicket()
{
    for (const auto& [name, previous] :
        { std::pair("KRB5_CONFIG", previousConfig), std::pair("KRB5CCNAME", previousCache) }) {
        if (previous.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, previous);
    }
    qunsetenv("KRB5_KDC_PROFILE");
}

bool KerberosTicket::run(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(tool(program), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        why = program + ": " + process.errorString() + " "
            + QString::fromUtf8(process.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace testsupport
