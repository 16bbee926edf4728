#pragma once
// Korvell's databases on a PostgreSQL server, as its administrator makes, loads, renames and drops
// them, and a login's first read of one, each on a session of its own.
#include "desktop/data/databasefiles.h"
#include "desktop/data/dsn.h"

#include <QStringList>

namespace korvell {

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

// Creates the database nd.dsn names (the SQLite file, or a PostgreSQL database on its server) and
// loads files into it: how the test suites and benchmarks make theirs.
[[nodiscard]] bool createDatabase(const QStringList& files, QString& error);

} // namespace korvell
