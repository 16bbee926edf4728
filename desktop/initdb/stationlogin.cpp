#include "desktop/initdb/stationlogin.h"

#include "desktop/initdb/initdbmessages.h"
#include "desktop/initdb/serversession.h"

#include <cstdio>

namespace korvell {

namespace {

    // What the stations' login holds beyond the rows, and the statement that takes it away.
    struct Excess {
        QString what;
        QString sql;
    };

    // All that the stations' login holds beyond LOGIN and the rows, as the server tells it: attributes,
    // memberships, and what it owns in the database when that is kept.
    QList<Excess> excessOf(const ConnectionSettings& admin, const QString& station, const LoginPowers& powers,
        const std::optional<LoginOwnership>& kept)
    {
        QList<Excess> excess;
        for (const QString& attribute : powers.attributes)
            excess.append(
                { attribute, statement(admin, "alter role %I no" + attribute.toLower() + ";", { station }) });
        for (const RoleGrant& grant : powers.memberships) {
            const QString by = grant.grantor.isEmpty() ? QString() : QString(" granted by %I");
            excess.append({ "membership in " + grant.role,
                statement(admin, "revoke %I from %I" + by + ";", { grant.role, station, grant.grantor }) });
        }
        if (kept && !kept->owned.isEmpty()) {
            excess.append({ "ownership of " + kept->owned.join(", ") + " in " + admin.databaseName,
                (QStringList { statement(admin, "reassign owned by %I to %I;", { station, admin.user }) }
                    + kept->givenBack)
                    .join(" ") });
        }
        return excess;
    }

} // namespace

// The stations' login of nd.dsn, made by the administrator when the server lacks it; login gets
// what it may do.
int ensureStationLogin(const ConnectionSettings& admin, const LoginPowers& powers,
    const ConnectionSettings& station, LoginPowers& login)
{
    QString error;
    if (!loginPowers(admin, station.user, login, error))
        return fail(error);
    if (login.exists)
        return 0;
    if (station.password.isEmpty())
        return fail("nd.dsn has no PWD=, the password of the stations' login " + station.user
            + " to be made; write one there and run init-db again");
    if (!powers.superuser && !powers.createRoles)
        return fail("the stations' login " + station.user + " (UID= of nd.dsn) does not exist, and "
            + admin.user + " may not create logins; have a superuser run: "
            + statement(admin, "create role %I login password %L;", { station.user, "<PWD= of nd.dsn>" }));
    if (!createLogin(admin, station.user, station.password, error))
        return fail("cannot create the stations' login " + station.user + ": " + error);
    std::printf("created the stations' login %s with the password of nd.dsn\n", qPrintable(station.user));
    return 0;
}

// Leaves the stations' login (no superuser) LOGIN and the rows: takes the rest, says what it took,
// and asks the server again. What is left, the administrator may not take: init-db fails naming it
// with the superuser's command. database is the one kept, else none.
int leaveStationTheRows(const ConnectionSettings& admin, const QString& station, const LoginPowers& powers,
    const std::optional<LoginOwnership>& kept)
{
    const QList<Excess> excess = excessOf(admin, station, powers, kept);
    if (excess.isEmpty())
        return 0;
    // In the kept database, which reassign owned needs; role changes apply from any.
    const auto run = kept ? execInDatabase : execOnServer;
    QString error;
    for (const Excess& e : excess)
        (void)run(admin, e.sql, error);
    // What is left is the server's to tell: a revoke it does not apply is only a warning.
    LoginPowers nowPowers;
    std::optional<LoginOwnership> nowKept;
    if (!loginPowers(admin, station, nowPowers, error)
        || (kept && !loginOwnership(admin, station, nowKept.emplace(), error)))
        return fail(error);
    const QList<Excess> left = excessOf(admin, station, nowPowers, nowKept);
    QStringList leftSql;
    for (const Excess& e : left)
        leftSql << e.sql;
    for (const Excess& e : excess) {
        if (!leftSql.contains(e.sql))
            std::printf("took %s from the stations' login %s: %s\n", qPrintable(e.what), qPrintable(station),
                qPrintable(e.sql));
    }
    if (left.isEmpty())
        return 0;
    QStringList leftWhat;
    for (const Excess& e : left)
        leftWhat << e.what;
    return fail("the stations' login " + station + " (UID= of nd.dsn) holds more than the rows of "
        + admin.databaseName + ": " + leftWhat.join("; ") + ", which " + admin.user
        + " may not take away; have a superuser run: psql"
        + (kept ? " -d " + shellWord(admin.databaseName) : QString()) + " -c "
        + shellWord(leftSql.join(" ")));
}

} // namespace korvell
