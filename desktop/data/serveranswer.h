#pragma once
// What a PostgreSQL server answers a new login: the one reading that tells a server that is there
// (it let the login in, or refused it in its own words) from one that no answer came from (a TCP
// connection refused or unreachable, a name that does not resolve, silence until the wait ends).
#include "desktop/data/dsn.h"

#include <QString>
#include <chrono>

namespace korvell {

struct ServerAnswer {
    enum class Kind { None, Refusal, Welcome };
    Kind kind = Kind::None;
    QString words; // a refusal: the server's message, without the client library's words around it
    bool answered() const { return kind != Kind::None; }
};

// Logs in to the server of settings (host, port, database, user, password) on a connection of its
// own, closed again at once, waiting for its answer until wait has passed.
ServerAnswer askServer(const ConnectionSettings& settings, std::chrono::milliseconds wait);

} // namespace korvell
