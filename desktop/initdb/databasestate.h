#pragma once
// A database of a PostgreSQL server as init-db finds it before it makes or replaces one: whether it
// is there, in which encoding, what a login owns there, and the sessions connected to it.
#include "desktop/data/dsn.h"

#include <QStringList>

namespace korvell {

// settings.databaseName as pg_database has it, asked on the maintenance database.
struct ServerDatabase {
    bool exists = false;
    QString encoding;
};
[[nodiscard]] bool serverDatabase(
    const ConnectionSettings& settings, ServerDatabase& database, QString& error);

// What login owns in settings.databaseName (which exists), the database included, as the server's
// pg_shdepend knows it and describes it ("database korvell", "schema public"); asked in the database
// itself, the only place where its objects can be described.
struct LoginOwnership {
    QStringList owned;
    // What login owns on the server beyond it (other databases, tablespaces), which reassign owned
    // would move as well: the statements, quoted by the server, that give each back to login.
    QStringList givenBack;
};
[[nodiscard]] bool loginOwnership(
    const ConnectionSettings& settings, const QString& login, LoginOwnership& ownership, QString& error);

// The sessions connected to settings.databaseName but the asking one, and the logins of those that
// the login of settings may not end (a superuser's, unless it is one; one of a role it has not the
// rights of, unless it has pg_signal_backend's).
struct DatabaseSessions {
    int count = 0;
    QStringList unendableLogins;
};
[[nodiscard]] bool databaseSessions(
    const ConnectionSettings& settings, DatabaseSessions& sessions, QString& error);

} // namespace korvell
