#pragma once
// The stations' login of nd.dsn as init-db leaves it: made when the server lacks it, and holding
// LOGIN and the rows of Korvell's database, nothing else. Each returns init-db's exit code: 0, or 1
// once it has said why.
#include "desktop/data/dsn.h"
#include "desktop/initdb/databasestate.h"
#include "desktop/initdb/logins.h"

#include <optional>

namespace korvell {

// The stations' login of nd.dsn, made by the administrator when the server lacks it; login gets
// what it may do.
int ensureStationLogin(const ConnectionSettings& admin, const LoginPowers& powers,
    const ConnectionSettings& station, LoginPowers& login);

// Leaves the stations' login (no superuser) LOGIN and the rows: takes the rest, says what it took,
// and asks the server again. What is left, the administrator may not take: init-db fails naming it
// with the superuser's command. kept: what it owns in the database when that is kept (one made
// beforehand), else none.
int leaveStationTheRows(const ConnectionSettings& admin, const QString& station, const LoginPowers& powers,
    const std::optional<LoginOwnership>& kept);

} // namespace korvell
