#include "desktop/initdb/logins.h"

#include "desktop/initdb/serversession.h"

namespace korvell {

bool loginPowers(
    const ConnectionSettings& settings, const QString& login, LoginPowers& powers, QString& error)
{
    return onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        if (!runBound(query,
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
        if (!runBound(grants,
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
        if (!formatSql(db, "create role %I login password %L", { login, password }, sql, error))
            return false;
        if (runSql(db, sql, error))
            return true;
        // Made meanwhile by another session: there it is.
        QStringList made;
        if (firstColumn(db, "select 1 from pg_roles where rolname = ?", { login }, made, error)
            && !made.isEmpty())
            error.clear();
        return !made.isEmpty();
    });
}

} // namespace korvell
