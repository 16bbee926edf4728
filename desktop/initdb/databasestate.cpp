#include "desktop/initdb/databasestate.h"

#include "desktop/initdb/serversession.h"

namespace korvell {

namespace {

    // What the login owns in the current database, the database itself included, as the server
    // describes each.
    const char* const ownedInDatabase
        = "select pg_describe_object(d.classid, d.objid, d.objsubid) from pg_shdepend d "
          "join pg_database b on b.datname = current_database() join pg_roles l on l.oid = d.refobjid "
          "where d.deptype = 'o' and d.refclassid = 'pg_authid'::regclass and l.rolname = ? "
          "and d.classid <> 'pg_default_acl'::regclass "
          "and (d.dbid = b.oid or (d.dbid = 0 and d.classid = 'pg_database'::regclass and d.objid = b.oid)) "
          "order by 1";
    // The statements that give the login back its other databases and its tablespaces.
    const char* const givenBackElsewhere
        = "select format('alter database %I owner to %I;', d.datname, l.rolname) from pg_database d "
          "join pg_roles l on l.oid = d.datdba where l.rolname = ? and d.datname <> current_database() "
          "union all select format('alter tablespace %I owner to %I;', t.spcname, l.rolname) "
          "from pg_tablespace t join pg_roles l on l.oid = t.spcowner where l.rolname = ? order by 1";

} // namespace

bool serverDatabase(const ConnectionSettings& settings, ServerDatabase& database, QString& error)
{
    return onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        if (!runBound(query, "select pg_encoding_to_char(encoding) from pg_database where datname = ?",
                { settings.databaseName }, error))
            return false;
        database = {};
        database.exists = query.next();
        database.encoding = database.exists ? query.value(0).toString() : QString();
        return true;
    });
}

bool loginOwnership(
    const ConnectionSettings& settings, const QString& login, LoginOwnership& ownership, QString& error)
{
    // Default privileges are left out: they only grant others rights on what the login would create.
    return onServerDatabase(settings, settings.databaseName, error, [&](QSqlDatabase& db) {
        return firstColumn(db, ownedInDatabase, { login }, ownership.owned, error)
            && firstColumn(db, givenBackElsewhere, { login, login }, ownership.givenBack, error);
    });
}

bool databaseSessions(const ConnectionSettings& settings, DatabaseSessions& sessions, QString& error)
{
    return onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) {
        // Whom drop database ... with (force) may end, decided as the server decides it.
        QSqlQuery query(db);
        if (!runBound(query,
                "select r.rolname, case when r.rolsuper then (select rolsuper from pg_roles where rolname = "
                "current_user) else pg_has_role(r.oid, 'USAGE') or pg_has_role('pg_signal_backend', 'USAGE') "
                "end from pg_stat_activity a join pg_roles r on r.oid = a.usesysid where a.datname = ? and "
                "a.pid <> pg_backend_pid() order by 1",
                { settings.databaseName }, error))
            return false;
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
