#include "desktop/data/serveranswer.h"

#include "desktop/data/hostlookup.h"

#include <cerrno>
#include <cstring>
#include <libpq-fe.h>
#include <poll.h>

namespace korvell {

ServerAnswer askServer(const ConnectionSettings& settings, std::chrono::milliseconds wait)
{
    // Each address with the host's name, as the station's own connection has them.
    const QByteArray host = hostForEachAddress(settings.host, settings.hostAddresses).toUtf8();
    const QByteArray hostAddress = settings.hostAddresses.join(',').toUtf8();
    const QByteArray port = settings.port > 0 ? QByteArray::number(settings.port) : QByteArray();
    const QByteArray database = settings.databaseName.toUtf8();
    const QByteArray user = settings.user.toUtf8();
    const QByteArray password = settings.password.toUtf8();
    const QByteArray sslMode = settings.sslMode.toUtf8();
    // Encrypted as the station's own connection is: a server may let a login in only so.
    const char* keys[] = { "host", "port", "dbname", "user", "password", "sslmode", "hostaddr", nullptr };
    const char* values[] = { host.isEmpty() ? nullptr : host.constData(),
        port.isEmpty() ? nullptr : port.constData(), database.constData(), user.constData(),
        password.constData(), sslMode.isEmpty() ? nullptr : sslMode.constData(),
        hostAddress.isEmpty() ? nullptr : hostAddress.constData(), nullptr };
    PGconn* probe = PQconnectStartParams(keys, values, 0);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    ServerAnswer answer;
    while (probe && PQstatus(probe) != CONNECTION_BAD) {
        if (polling == PGRES_POLLING_OK) {
            answer = { true, {} };
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd socket { PQsocket(probe), short(polling == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0 };
        if (left.count() <= 0)
            break;
        if (const int ready = ::poll(&socket, 1, int(left.count())); ready <= 0) {
            if (ready < 0 && errno == EINTR)
                continue;
            break;
        }
        // Once the server has been reached, whatever ends an attempt came from it, and what the
        // client library adds to its message then starts with the server's own words; but while
        // encryption is negotiated (GSS with a Kerberos ticket, SSL with its certificate check) a
        // failure is the client's own step, not the server's answer to the login. The client may go
        // on with another attempt (without GSS, unencrypted) within the same call.
        const ConnStatusType status = PQstatus(probe);
        const bool reached
            = status != CONNECTION_STARTED && status != CONNECTION_MADE && status != CONNECTION_NEEDED;
        const bool clientStep = status == CONNECTION_SSL_STARTUP || status == CONNECTION_GSS_STARTUP;
        const size_t toldBefore = std::strlen(PQerrorMessage(probe));
        polling = PQconnectPoll(probe);
        const char* message = PQerrorMessage(probe);
        if (reached && std::strlen(message) != toldBefore) {
            answer.answered = true;
            if (!clientStep && answer.refusal.isEmpty()) {
                answer.refusal
                    = QString::fromUtf8(std::strlen(message) > toldBefore ? message + toldBefore : message)
                          .trimmed();
            }
        }
        if (polling == PGRES_POLLING_FAILED)
            break;
    }
    PQfinish(probe);
    return answer;
}

} // namespace korvell
