#include "desktop/data/serveranswer.h"

#include <cerrno>
#include <cstring>
#include <libpq-fe.h>
#include <poll.h>

namespace korvell {

ServerAnswer askServer(const ConnectionSettings& settings, std::chrono::milliseconds wait)
{
    const QByteArray host = settings.host.toUtf8();
    const QByteArray port = settings.port > 0 ? QByteArray::number(settings.port) : QByteArray();
    const QByteArray database = settings.databaseName.toUtf8();
    const QByteArray user = settings.user.toUtf8();
    const QByteArray password = settings.password.toUtf8();
    // Without encryption the server's first reply is its answer to the login itself.
    const char* keys[] = { "host", "port", "dbname", "user", "password", "sslmode", "gssencmode", nullptr };
    const char* values[]
        = { host.isEmpty() ? nullptr : host.constData(), port.isEmpty() ? nullptr : port.constData(),
              database.constData(), user.constData(), password.constData(), "disable", "disable", nullptr };
    PGconn* probe = PQconnectStartParams(keys, values, 0);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    ServerAnswer answer;
    while (probe && PQstatus(probe) != CONNECTION_BAD) {
        if (polling == PGRES_POLLING_OK) {
            answer.answered = true;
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
        // Once the login is sent, whatever ends the attempt came from the server, and what the
        // client library adds to its message then is the server's own words.
        const ConnStatusType status = PQstatus(probe);
        const bool loggingIn
            = status != CONNECTION_STARTED && status != CONNECTION_MADE && status != CONNECTION_NEEDED;
        const size_t toldBefore = std::strlen(PQerrorMessage(probe));
        polling = PQconnectPoll(probe);
        if (polling == PGRES_POLLING_FAILED) {
            if (loggingIn) {
                const char* message = PQerrorMessage(probe);
                answer.answered = true;
                answer.refusal
                    = QString::fromUtf8(std::strlen(message) >= toldBefore ? message + toldBefore : message)
                          .trimmed();
            }
            break;
        }
    }
    PQfinish(probe);
    return answer;
}

} // namespace korvell
