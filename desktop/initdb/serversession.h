#pragma once
// A short session of init-db's (or the tests') on a database of a PostgreSQL server, logged in as a
// login of its own, and the statements run there: values bound, names and texts quoted by the server.
#include "desktop/data/dsn.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace korvell {

// Runs work on a connection of its own to database on the server of settings, logged in as
// settings, closed when work returns; error holds why it could not be opened.
[[nodiscard]] bool onServerDatabase(const ConnectionSettings& settings, const QString& database,
    QString& error, const std::function<bool(QSqlDatabase&)>& work);
// onServerDatabase on the server's maintenance database "postgres".
[[nodiscard]] bool onMaintenanceDatabase(
    const ConnectionSettings& settings, QString& error, const std::function<bool(QSqlDatabase&)>& work);

// Runs sql on db; error holds the server's words when it fails.
[[nodiscard]] bool runSql(QSqlDatabase& db, const QString& sql, QString& error);
// Runs sql on query with values bound; error set when it fails.
[[nodiscard]] bool runBound(QSqlQuery& query, const QString& sql, const QVariantList& values, QString& error);
// The rows of a query with values bound, first column as text; error set when it fails.
[[nodiscard]] bool firstColumn(
    QSqlDatabase& db, const QString& sql, const QVariantList& values, QStringList& texts, QString& error);
// format(pattern, values...) of the server: it quotes the names (%I) and texts (%L) itself.
[[nodiscard]] bool formatSql(
    QSqlDatabase& db, const QString& pattern, const QStringList& values, QString& sql, QString& error);

// formatSql on the server of settings.
[[nodiscard]] bool formatOnServer(const ConnectionSettings& settings, const QString& pattern,
    const QStringList& values, QString& sql, QString& error);
// Runs one statement on the server's maintenance database, logged in as settings.
[[nodiscard]] bool execOnServer(const ConnectionSettings& settings, const QString& sql, QString& error);
// Runs one statement on settings.databaseName, logged in as settings.
[[nodiscard]] bool execInDatabase(const ConnectionSettings& settings, const QString& sql, QString& error);

} // namespace korvell
