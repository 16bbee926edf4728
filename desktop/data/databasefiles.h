#pragma once
// The database files: database/<backend>/schema.sql, then the rows every backend shares,
// database/seed.sql, reports.sql (report definitions) and demo.sql. init-db and the test
// databases load them the same way.
#include "desktop/data/dsn.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>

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

// Runs files on db statement by statement, :"station" in them standing for that login; stops at the
// first failure, error then naming the file, the statement and the database's words. The Whole one
// runs them in one transaction, so that a failure leaves db as it was.
[[nodiscard]] bool loadSqlFiles(
    QSqlDatabase& db, const QList<SqlFile>& files, const QString& station, QString& error);
[[nodiscard]] bool loadSqlFilesWhole(
    QSqlDatabase& db, const QList<SqlFile>& files, const QString& station, QString& error);

// The database's words for error, else the driver's.
QString sqlErrorText(const QSqlError& error);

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

} // namespace korvell
