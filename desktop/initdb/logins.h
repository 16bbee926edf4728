#pragma once
// The logins of a PostgreSQL server as init-db sees them: what one may do, asked of the server, and
// a login made for the stations.
#include "desktop/data/dsn.h"

#include <QList>
#include <QStringList>

namespace korvell {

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

} // namespace korvell
