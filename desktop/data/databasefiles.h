#pragma once
// The database files: database/<backend>/schema.sql, then the rows every backend shares,
// database/seed.sql, reports.sql (report definitions) and demo.sql. init-db and the test
// databases load them the same way.
#include "desktop/data/dsn.h"

#include <QSqlDatabase>
#include <QStringList>
#include <functional>

namespace korvell {

// The files to load, in order, for the backend; demo.sql only when demo is asked.
QStringList databaseFiles(const QString& databaseDir, Backend backend, bool demo);

// A database file read whole, to be loaded from memory.
struct SqlFile {
    QString path;
    QString text;
};
// Reads the files at paths, in order; error names the first that cannot be read.
[[nodiscard]] bool readSqlFiles(const QStringList& paths, QList<SqlFile>& files, QString& error);

// Makes the SQLite file path, which must not exist, and loads files into it in one transaction.
[[nodiscard]] bool buildSqliteFile(const QString& path, const QList<SqlFile>& files, QString& error);

// Runs the files on this thread's connection (the database nd.dsn names), statement by statement.
// Stops at the first failure; error then names the file, the statement and the driver's text.
[[nodiscard]] bool loadDatabaseFiles(const QStringList& files, QString& error);

// Creates the database nd.dsn names (the SQLite file, or a PostgreSQL database on its server) and
// loads files into it.
[[nodiscard]] bool createDatabase(const QStringList& files, QString& error);

// Connection-file keys for database on the PostgreSQL server of a libpq connection string
// ("host=... port=... user=... password=..."): how the test suites and benchmarks reach the server
// that KORVELL_TEST_PG names.
DsnKeys serverDsnKeys(const QString& libpqConnection, const QString& database);

// The tables and views of the database nd.dsn names; error is set when it cannot be asked.
QStringList existingTables(QString& error);

// database/postgresql/stations.sql: the rights of the stations' login on a database that the
// administrator owns. signals.sql: no login but a superuser may end or cancel another session
// there (a login may otherwise end every session of its own role, those of other stations too).
// spill.sql: the stations' login may hold no more than 2 GB of temporary files at once.
QString stationRightsFile(const QString& databaseDir);
QString signalsFile(const QString& databaseDir);
QString spillFile(const QString& databaseDir);

// Runs files on the database admin.databaseName of its server, logged in as admin, on a
// connection of their own, in one transaction: all of them or nothing. :"station" in them stands
// for the login station.
[[nodiscard]] bool loadServerFiles(
    const ConnectionSettings& admin, const QList<SqlFile>& files, const QString& station, QString& error);
// The tables and views of admin.databaseName, asked as admin; error is set when it cannot be asked.
QStringList serverTables(const ConnectionSettings& admin, QString& error);
// Logs in to settings.databaseName as the login of settings and reads a row of Korvell's, as a
// station does first; error holds the server's words when it cannot.
[[nodiscard]] bool readsRows(const ConnectionSettings& settings, QString& error);

// A grant that makes a login a member of role; grantor is empty when the login that granted it is gone.
struct RoleGrant {
    QString role;
    QString grantor;
};

// What a login of a PostgreSQL server may do, asked through the login of settings.
struct LoginPowers {
    bool exists = false;
    bool superuser = false;
    bool createDatabases = false;
    bool createRoles = false;
    // Its attributes beyond LOGIN and SUPERUSER, as CREATE ROLE spells them: CREATEDB, CREATEROLE,
    // REPLICATION, BYPASSRLS.
    QStringList attributes;
    // Every grant of another role to it (pg_auth_members); through these it reaches any role it
    // is a member of.
    QList<RoleGrant> memberships;
};
[[nodiscard]] bool loginPowers(
    const ConnectionSettings& settings, const QString& login, LoginPowers& powers, QString& error);
// Creates a login that may log in and nothing more; one that another session made meanwhile counts.
[[nodiscard]] bool createLogin(
    const ConnectionSettings& admin, const QString& login, const QString& password, QString& error);

// SQL that the server of settings quotes: format(pattern, values...), %I for names, %L for texts.
[[nodiscard]] bool formatOnServer(const ConnectionSettings& settings, const QString& pattern,
    const QStringList& values, QString& sql, QString& error);
// Runs work on a connection of its own to the server's maintenance database "postgres", logged in
// as settings, closed when work returns; error holds why it could not be opened.
[[nodiscard]] bool onMaintenanceDatabase(
    const ConnectionSettings& settings, QString& error, const std::function<bool(QSqlDatabase&)>& work);
// Runs one statement on the server's maintenance database, logged in as settings.
[[nodiscard]] bool execOnServer(const ConnectionSettings& settings, const QString& sql, QString& error);
// Runs one statement on settings.databaseName, logged in as settings.
[[nodiscard]] bool execInDatabase(const ConnectionSettings& settings, const QString& sql, QString& error);

// The statement that makes a Korvell database (UTF8, from template0) owned by owner, quoted by the
// server; createServerDatabase runs it.
[[nodiscard]] bool createDatabaseStatement(
    const ConnectionSettings& settings, const QString& owner, QString& sql, QString& error);
// A PostgreSQL database on the server of settings, through its maintenance database "postgres".
[[nodiscard]] bool createServerDatabase(const ConnectionSettings& settings, QString& error);
[[nodiscard]] bool dropServerDatabase(const ConnectionSettings& settings, QString& error);
// Renames settings.databaseName to name, ending the sessions connected to it first; a server that
// refuses to end one (a superuser's, say) fails it.
[[nodiscard]] bool renameServerDatabase(
    const ConnectionSettings& settings, const QString& name, QString& error);

// settings.databaseName as pg_database has it, and what login owns there, the database included,
// as the server's pg_shdepend knows it and describes it ("database korvell", "schema public").
struct ServerDatabase {
    bool exists = false;
    QString encoding;
    QStringList ownedByLogin;
    // What login owns on the server beyond it (other databases, tablespaces), which reassign owned
    // would move as well: the statements, quoted by the server, that give each back to login.
    QStringList givenBack;
};
[[nodiscard]] bool serverDatabase(
    const ConnectionSettings& settings, const QString& login, ServerDatabase& database, QString& error);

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
