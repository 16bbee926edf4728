#include "desktop/data/databasefiles.h"

#include "desktop/data/connection.h"
#include "desktop/data/sqlscript.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <functional>

namespace korvell {

namespace {

    QString backendFolder(Backend backend)
    {
        return backend == Backend::PostgreSQL ? QStringLiteral("postgresql") : QStringLiteral("sqlite");
    }

    QString errorText(const QSqlError& error)
    {
        const QString text = error.databaseText().trimmed();
        return text.isEmpty() ? error.text().trimmed() : text;
    }

    // Runs work on a short-lived connection to database on the server of settings, as its login.
    bool onServerDatabase(const ConnectionSettings& settings, const QString& database, QString& error,
        const std::function<bool(QSqlDatabase&)>& work)
    {
        const QString name = "korvell-maintenance-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
            db.setDatabaseName(database);
            applyServerLogin(db, settings);
            if (!db.open())
                error = errorText(db.lastError());
            else
                ok = work(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

    bool exec(QSqlDatabase& db, const QString& sql, QString& error)
    {
        QSqlQuery query(db);
        if (query.exec(sql))
            return true;
        error = errorText(query.lastError());
        return false;
    }

    // format(pattern, values...) of the server: it quotes the names and texts itself.
    bool format(
        QSqlDatabase& db, const QString& pattern, const QStringList& values, QString& sql, QString& error)
    {
        QString call = "select format(?";
        for (qsizetype i = 0; i < values.size(); ++i)
            call += ", ?::text";
        QSqlQuery query(db);
        query.prepare(call + ")");
        query.addBindValue(pattern);
        for (const QString& value : values)
            query.addBindValue(value);
        if (!query.exec() || !query.next()) {
            error = errorText(query.lastError());
            return false;
        }
        sql = query.value(0).toString();
        return true;
    }

    // Runs sql on query with values bound; error set when it fails.
    bool execBound(QSqlQuery& query, const QString& sql, const QVariantList& values, QString& error)
    {
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (query.exec())
            return true;
        error = errorText(query.lastError());
        return false;
    }

    // The rows of a query with values bound, first column as text; error set when it fails.
    bool column(
        QSqlDatabase& db, const QString& sql, const QVariantList& values, QStringList& texts, QString& error)
    {
        QSqlQuery query(db);
        if (!execBound(query, sql, values, error))
            return false;
        texts.clear();
        while (query.next())
            texts << query.value(0).toString();
        return true;
    }

    const char* const createDatabasePattern
        = "create database %I owner %I template template0 encoding 'UTF8'";

    QString serverFile(const QString& databaseDir, const QString& name)
    {
        return QDir(databaseDir).filePath("postgresql/" + name);
    }

    QString quotedIdentifier(const QString& name)
    {
        return '"' + QString(name).replace("\"", "\"\"") + '"';
    }

    // Runs the files statement by statement on db; :"station" in them stands for that login.
    bool runFiles(QSqlDatabase& db, const QList<SqlFile>& files, const QString& station, QString& error)
    {
        for (const SqlFile& file : files) {
            QString script = file.text;
            script.replace(":\"station\"", quotedIdentifier(station));
            for (const QString& statement : splitSqlScript(script)) {
                QSqlQuery query(db);
                if (!query.exec(statement)) {
                    error = QDir(file.path).dirName() + ": " + errorText(query.lastError()) + "\n"
                        + statement.left(200);
                    return false;
                }
            }
        }
        return true;
    }

    // runFiles in one transaction; a failure leaves db as it was.
    bool runFilesWhole(QSqlDatabase& db, const QList<SqlFile>& files, const QString& station, QString& error)
    {
        if (!db.transaction()) {
            error = errorText(db.lastError());
            return false;
        }
        if (runFiles(db, files, station, error) && db.commit())
            return true;
        if (error.isEmpty())
            error = errorText(db.lastError());
        db.rollback();
        return false;
    }

    // A session that connected between the end of the sessions and a rename (a station trying
    // again) fails the rename; it is tried this often, the server waiting up to 5 s each time for
    // the ended sessions to go.
    constexpr int renameTries = 5;
    const char* const objectInUse = "55006";

} // namespace

bool onMaintenanceDatabase(
    const ConnectionSettings& settings, QString& error, const std::function<bool(QSqlDatabase&)>& work)
{
    return onServerDatabase(settings, "postgres", error, work);
}

QStringList databaseFiles(const QString& databaseDir, Backend backend, bool demo)
{
    // Only the schema differs between the backends; the rows are the same SQL for both.
    const QDir shared(databaseDir);
    QStringList files = { QDir(shared.filePath(backendFolder(backend))).filePath("schema.sql"),
        shared.filePath("seed.sql"), shared.filePath("reports.sql") };
    if (demo)
        files << shared.filePath("demo.sql");
    return files;
}

bool readSqlFiles(const QStringList& paths, QList<SqlFile>& files, QString& error)
{
    files.clear();
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = path + ": " + file.errorString();
            return false;
        }
        files.append({ path, QString::fromUtf8(file.readAll()) });
    }
    return true;
}

bool loadDatabaseFiles(const QStringList& files, QString& error)
{
    QList<SqlFile> read;
    Connection& connection = Connection::current();
    return readSqlFiles(files, read, error) && connection.open(error)
        && runFiles(connection.database(), read, {}, error);
}

bool buildSqliteFile(const QString& path, const QList<SqlFile>& files, QString& error)
{
    const QString name = "korvell-build-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (!db.open())
            error = path + ": " + errorText(db.lastError());
        else
            ok = runFilesWhole(db, files, {}, error);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QString stationRightsFile(const QString& databaseDir)
{
    return serverFile(databaseDir, "stations.sql");
}

QString signalsFile(const QString& databaseDir)
{
    return serverFile(databaseDir, "signals.sql");
}

QString spillFile(const QString& databaseDir)
{
    return serverFile(databaseDir, "spill.sql");
}

bool loadServerFiles(
    const ConnectionSettings& admin, const QList<SqlFile>& files, const QString& station, QString& error)
{
    return onServerDatabase(admin, admin.databaseName, error,
        [&](QSqlDatabase& db) { return runFilesWhole(db, files, station, error); });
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
        [&](QSqlDatabase& db) { return exec(db, "select 1 from c_main_sts limit 1", error); });
}

bool loginPowers(
    const ConnectionSettings& settings, const QString& login, LoginPowers& powers, QString& error)
{
    return onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        if (!execBound(query,
                "select rolsuper, rolcreatedb, rolcreaterole, rolreplication, rolbypassrls from pg_roles "
                "where rolname = ?",
                { login }, error))
            return false;
        powers = {};
        powers.exists = query.next();
        if (!powers.exists)
            return true;
        powers.superuser = query.value(0).toBool();
        const QStringList attributes = { "CREATEDB", "CREATEROLE", "REPLICATION", "BYPASSRLS" };
        for (qsizetype i = 0; i < attributes.size(); ++i) {
            if (query.value(int(i) + 1).toBool())
                powers.attributes << attributes[i];
        }
        powers.createDatabases = powers.attributes.contains("CREATEDB");
        powers.createRoles = powers.attributes.contains("CREATEROLE");
        QSqlQuery grants(db);
        if (!execBound(grants,
                "select g.rolname, coalesce(b.rolname, '') from pg_auth_members m join pg_roles g on g.oid = "
                "m.roleid join pg_roles l on l.oid = m.member left join pg_roles b on b.oid = m.grantor "
                "where l.rolname = ? order by 1, 2",
                { login }, error))
            return false;
        while (grants.next())
            powers.memberships.append({ grants.value(0).toString(), grants.value(1).toString() });
        return true;
    });
}

bool createLogin(
    const ConnectionSettings& admin, const QString& login, const QString& password, QString& error)
{
    return onMaintenanceDatabase(admin, error, [&](QSqlDatabase& db) {
        QString sql;
        if (!format(db, "create role %I login password %L", { login, password }, sql, error))
            return false;
        if (exec(db, sql, error))
            return true;
        // Made meanwhile by another session: there it is.
        QStringList made;
        if (column(db, "select 1 from pg_roles where rolname = ?", { login }, made, error) && !made.isEmpty())
            error.clear();
        return !made.isEmpty();
    });
}

bool formatOnServer(const ConnectionSettings& settings, const QString& pattern, const QStringList& values,
    QString& sql, QString& error)
{
    return onMaintenanceDatabase(
        settings, error, [&](QSqlDatabase& db) { return format(db, pattern, values, sql, error); });
}

bool execOnServer(const ConnectionSettings& settings, const QString& sql, QString& error)
{
    return onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) { return exec(db, sql, error); });
}

bool execInDatabase(const ConnectionSettings& settings, const QString& sql, QString& error)
{
    return onServerDatabase(
        settings, settings.databaseName, error, [&](QSqlDatabase& db) { return exec(db, sql, error); });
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

DsnKeys serverDsnKeys(const QString& libpqConnection, const QString& database)
{
    const auto valueOf = [&](const QString& key) {
        for (const QString& part : libpqConnection.split(' ', Qt::SkipEmptyParts)) {
            if (part.startsWith(key + '='))
                return part.mid(key.size() + 1);
        }
        return QString();
    };
    return { { "DRIVER", "PostgreSQL" }, { "SERVER", valueOf("host") }, { "PORT", valueOf("port") },
        { "DATABASE", database }, { "UID", valueOf("user") }, { "PWD", valueOf("password") } };
}

QStringList existingTables(QString& error)
{
    Connection& connection = Connection::current();
    if (!connection.open(error))
        return {};
    QSqlDatabase& db = connection.database();
    return db.tables(QSql::Tables) + db.tables(QSql::Views);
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
        return format(db, createDatabasePattern, { settings.databaseName, settings.user }, sql, error)
            && exec(db, sql, error);
    });
}

bool dropServerDatabase(const ConnectionSettings& settings, QString& error)
{
    return onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) {
        return exec(db,
            "drop database if exists " + quotedIdentifier(settings.databaseName) + " with (force)", error);
    });
}

bool renameServerDatabase(const ConnectionSettings& settings, const QString& name, QString& error)
{
    return onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) {
        QString rename;
        if (!format(db, "alter database %I rename to %I", { settings.databaseName, name }, rename, error))
            return false;
        for (int tried = 1;; ++tried) {
            QStringList ended;
            if (!column(db,
                    "select pg_terminate_backend(pid) from pg_stat_activity where datname = ? and pid <> "
                    "pg_backend_pid()",
                    { settings.databaseName }, ended, error))
                return false;
            QSqlQuery query(db);
            if (query.exec(rename))
                return true;
            error = errorText(query.lastError());
            if (tried == renameTries || query.lastError().nativeErrorCode() != objectInUse)
                return false;
        }
    });
}

bool serverDatabase(
    const ConnectionSettings& settings, const QString& login, ServerDatabase& database, QString& error)
{
    const bool asked = onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        if (!execBound(query, "select pg_encoding_to_char(encoding) from pg_database where datname = ?",
                { settings.databaseName }, error))
            return false;
        database = {};
        database.exists = query.next();
        database.encoding = database.exists ? query.value(0).toString() : QString();
        return true;
    });
    // Asked in the database itself, the only place where its objects can be described. Default
    // privileges are left out: they only grant others rights on what the login would create.
    return asked
        && (!database.exists
            || onServerDatabase(settings, settings.databaseName, error, [&](QSqlDatabase& db) {
                   return column(db,
                              "select pg_describe_object(d.classid, d.objid, d.objsubid) from pg_shdepend d "
                              "join "
                              "pg_database b on b.datname = current_database() join pg_roles l on l.oid = "
                              "d.refobjid "
                              "where d.deptype = 'o' and d.refclassid = 'pg_authid'::regclass and l.rolname "
                              "= ? "
                              "and d.classid <> 'pg_default_acl'::regclass and (d.dbid = b.oid or (d.dbid = "
                              "0 "
                              "and d.classid = 'pg_database'::regclass and d.objid = b.oid)) order by 1",
                              { login }, database.ownedByLogin, error)
                       && column(db,
                           "select format('alter database %I owner to %I;', d.datname, l.rolname) from "
                           "pg_database d join pg_roles l on l.oid = d.datdba where l.rolname = ? and "
                           "d.datname "
                           "<> current_database() union all select format('alter tablespace %I owner to "
                           "%I;', "
                           "t.spcname, l.rolname) from pg_tablespace t join pg_roles l on l.oid = t.spcowner "
                           "where l.rolname = ? order by 1",
                           { login, login }, database.givenBack, error);
               }));
}

bool databaseSessions(const ConnectionSettings& settings, DatabaseSessions& sessions, QString& error)
{
    return onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) {
        // Whom drop database ... with (force) may end, decided as the server decides it.
        QSqlQuery query(db);
        query.prepare("select r.rolname, case when r.rolsuper then (select rolsuper from pg_roles where "
                      "rolname = current_user) else pg_has_role(r.oid, 'USAGE') or "
                      "pg_has_role('pg_signal_backend', 'USAGE') end from pg_stat_activity a join pg_roles r "
                      "on r.oid = a.usesysid where a.datname = ? and a.pid <> pg_backend_pid() order by 1");
        query.addBindValue(settings.databaseName);
        if (!query.exec()) {
            error = errorText(query.lastError());
            return false;
        }
        sessions = {};
        for (; query.next(); ++sessions.count) {
            const QString login = query.value(0).toString();
            if (!query.value(1).toBool() && !sessions.unendableLogins.contains(login))
                sessions.unendableLogins << login;
        }
        return true;
    });
}

} // namespace korvell
