#pragma once
// init-db on a PostgreSQL server: the administrator's login makes and owns Korvell's database, the
// stations' login of nd.dsn gets its rows and no more, and a database that holds tables is replaced
// (--force) only by a whole one.
#include "desktop/data/dsn.h"

namespace korvell {

// askable: the administrator's password may be asked on the terminal when the server wants one.
int initServer(ConnectionSettings admin, bool askable, const ConnectionSettings& station,
    const QString& databaseDir, bool demo, bool force);

} // namespace korvell
