#pragma once
// A Kerberos ticket in the credential cache, as on an office desktop joined to a domain: while it
// lives, libpq in this process finds it and tries GSS encryption before any other. Its realm is its
// own (a KDC started for kinit alone), so the server's Kerberos name is unknown and GSS fails on
// the client's side.
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class KerberosTicket {
public:
    KerberosTicket();
    ~KerberosTicket();
    KerberosTicket(const KerberosTicket&) = delete;
    KerberosTicket& operator=(const KerberosTicket&) = delete;
    // Why there is no ticket; empty when there is one.
    const QString& problem() const { return why; }

private:
    QTemporaryDir dir;
    QString why;
};

} // namespace testsupport
