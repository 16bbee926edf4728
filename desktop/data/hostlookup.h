#pragma once
// The name lookup of a server's host, done before its connection opens, so that the connection's
// own time covers the connection alone: a slow name service must not make a refusal look like a
// server that never answered. Tests replace it to make a lookup slow.
#include <QStringList>

namespace korvell {

class HostLookup {
public:
    virtual ~HostLookup() = default;
    // The numeric addresses of host, in the order the system gives them; empty when it has none.
    virtual QStringList addresses(const QString& host) const = 0;
};

const HostLookup& hostLookup();
// Installs lookup (not owned; nullptr restores the system's). Returns the previous one.
const HostLookup* setHostLookup(const HostLookup* lookup);

// libpq's host for addresses looked up from host: host once for each, as libpq pairs the lists
// (host itself when there are none).
QString hostForEachAddress(const QString& host, const QStringList& addresses);

// The addresses that libpq should connect to for host: none for an address already, a socket
// folder or a list of hosts, which libpq takes as they are.
QStringList serverAddresses(const QString& host);

} // namespace korvell
