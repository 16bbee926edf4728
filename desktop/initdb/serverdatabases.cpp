#include "desktop/initdb/serverdatabases.h"

#include "desktop/initdb/serversession.h"

#include <QFile>
#include <QSqlError>

namespace korvell {

namespace {

    const char* const createDatabasePattern
        = "create database %I owner %I template template0 encoding 'UTF8'";

    // A session that connected between the end of the sessions and a rename (a station trying
    // again) fails the rename; it is tried this often, the server waiting up to 5 s each time for
    // the ended sessions to go.
    constexpr int renameTries = 5;
    const char* const objectInUse = "55006";

} // namespace

bool loadServerFiles(
    const ConnectionSettings& admin, const QList<SqlFile>& files, const QString& station, QString& error)
{
    return onServerDatabase(admin, admin.databaseName, error,
        [&](QSqlDatabase& db) { return loadSqlFilesWhole(db, files, station, error); });
}

QStringList serverTables(const ConnectionSettings& admin, QString& error)
{
    QStringList tables;
    if (!onServerDatabase(admin, admin.databaseName, error, [&](QSqlDatabase& db) {
            tables = db.tables(QSql::Tables) + db.tables(QSql::Views);
            return true;
        }))
        return {};
    return tables;
}

bool readsRows(const ConnectionSettings& settings, QString& error)
{
    return onServerDatabase(settings, settings.databaseName, error,
        [&](QSqlDatabase& db) { return runSql(db, "select 1 from c_main_sts limit 1", error); });
}

bool createDatabaseStatement(
    const ConnectionSettings& settings, const QString& owner, QString& sql, QString& error)
{
    return formatOnServer(settings, createDatabasePattern, { settings.databaseName, owner }, sql, error);
}

bool createServerDatabase(const ConnectionSettings& settings, QString& error)
{
    return onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) {
        // From template0: a cluster made with the C locale keeps template1 in SQL_ASCII, which
        // a UTF8 database may not be copied from.
        QString sql;
        return formatSql(db, createDatabasePattern, { settings.databaseName, settings.user }, sql, error)
            && runSql(db, sql, error);
    });
}

bool dropServerDatabase(const ConnectionSettings& settings, QString& error)
{
    return onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) {
        QString drop;
        return formatSql(
                   db, "drop database if exists %I with (force)", { settings.databaseName }, drop, error)
            && runSql(db, drop, error);
    });
}

bool renameServerDatabase(const ConnectionSettings& settings, const QString& name, QString& error)
{
    return onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) {
        QString rename;
        if (!formatSql(db, "alter database %I rename to %I", { settings.databaseName, name }, rename, error))
            return false;
        for (int tried = 1;; ++tried) {
            QStringList ended;
            if (!firstColumn(db,
                    "select pg_terminate_backend(pid) from pg_stat_activity where datname = ? and pid <> "
                    "pg_backend_pid()",
                    { settings.databaseName }, ended, error))
                return false;
            QSqlQuery query(db);
            if (query.exec(rename))
                return true;
            error = sqlErrorText(query.lastError());
            if (tried == renameTries || query.lastError().nativeErrorCode() != objectInUse)
                return false;
        }
    });
}

bool createDatabase(const QStringList& files, QString& error)
{
    const ConnectionSettings settings = GetConnString();
    if (!settings.usable()) {
        error = settings.problem;
        return false;
    }
    if (settings.backend == Backend::PostgreSQL && !createServerDatabase(settings, error))
        return false;
    if (settings.backend == Backend::SQLite && !QFile::exists(settings.databaseName)) {
        // A file of no bytes is an empty SQLite database; connections never create one.
        QFile file(settings.databaseName);
        if (!file.open(QIODevice::WriteOnly)) {
            error = settings.databaseName + ": " + file.errorString();
            return false;
        }
    }
    return loadDatabaseFiles(files, error);
}

} // namespace korvell
