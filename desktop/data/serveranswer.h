#pragma once
// What a PostgreSQL server answers a new login: the one reading that tells a server that is there
// (it let the login in, or refused it in its own words) from one that no answer came from (a TCP
// connection refused or unreachable, a name that does not resolve, silence until the wait ends).
#include "desktop/data/dsn.h"

#include <QString>
#include <chrono>

namespace korvell {

struct ServerAnswer {
    bool answered = false;
    // The server's first refusal of the login, without the client library's words: with encryption
    // preferred the client tries again unencrypted, and that second refusal is not what the
    // station's own login was told. Empty when the server refused nothing of its own (it let the
    // login in, or only a step of the client's failed, such as a certificate check).
    QString refusal;
};

// Logs in to the server of settings (host, port, database, user, password, and the encryption the
// station's own connection asks for) on a connection of its own, closed again at once, waiting for
// its answer until wait has passed.
ServerAnswer askServer(const ConnectionSettings& settings, std::chrono::milliseconds wait);

} // namespace korvell
