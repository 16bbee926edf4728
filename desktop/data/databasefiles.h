#pragma once
// The database files: database/<backend>/schema.sql, then the rows every backend shares,
// database/seed.sql, reports.sql (report definitions) and demo.sql. init-db and the test
// databases load them the same way.
#include "desktop/data/dsn.h"

#include <QStringList>

namespace korvell {

// The files to load, in order, for the backend; demo.sql only when demo is asked.
QStringList databaseFiles(const QString& databaseDir, Backend backend, bool demo);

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
// connection of their own; :"station" in them stands for the login station.
[[nodiscard]] bool loadServerFiles(
    const ConnectionSettings& admin, const QStringList& files, const QString& station, QString& error);
// The tables and views of admin.databaseName, asked as admin; error is set when it cannot be asked.
QStringList serverTables(const ConnectionSettings& admin, QString& error);
// Logs in to settings.databaseName as the login of settings and reads a row of Korvell's, as a
// station does first; error holds the server's words when it cannot.
[[nodiscard]] bool readsRows(const ConnectionSettings& settings, QString& error);

// What a login of a PostgreSQL server may do, asked through the login of settings.
struct LoginPowers {
    bool exists = false;
    bool superuser = false;
    bool createDatabases = false;
    bool createRoles = false;
};
[[nodiscard]] bool loginPowers(
    const ConnectionSettings& settings, const QString& login, LoginPowers& powers, QString& error);
// Creates a login that may log in and nothing more; one that another session made meanwhile counts.
[[nodiscard]] bool createLogin(
    const ConnectionSettings& admin, const QString& login, const QString& password, QString& error);

// A PostgreSQL database on the server of settings, through its maintenance database "postgres".
[[nodiscard]] bool createServerDatabase(const ConnectionSettings& settings, QString& error);
[[nodiscard]] bool dropServerDatabase(const ConnectionSettings& settings, QString& error);
[[nodiscard]] bool serverDatabaseExists(const ConnectionSettings& settings, bool& exists, QString& error);

} // namespace korvell
