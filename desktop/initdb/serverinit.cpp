#include "desktop/initdb/serverinit.h"

#include "desktop/data/databasefiles.h"
#include "desktop/data/refusalwords.h"
#include "desktop/initdb/databasestate.h"
#include "desktop/initdb/initdbmessages.h"
#include "desktop/initdb/logins.h"
#include "desktop/initdb/replacement.h"
#include "desktop/initdb/serverdatabases.h"
#include "desktop/initdb/stationlogin.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace korvell {

namespace {

    int failLogin(const ConnectionSettings& admin, bool apart, const QString& error)
    {
        QString text = "cannot log in to the server as " + admin.user + ": " + firstLine(error);
        if (!apart) {
            text += "; if " + admin.user + " is the stations' login still to be made, name an administrator "
                + "that may make it: scripts/init-db --admin postgres";
        }
        return fail(text);
    }

    // A line typed on the terminal, not shown.
    QString askPassword(const QString& login)
    {
        std::fprintf(stderr, "password of %s: ", qPrintable(login));
        std::fflush(stderr);
        termios shown {};
        const bool terminal = tcgetattr(STDIN_FILENO, &shown) == 0;
        if (terminal) {
            termios hidden = shown;
            hidden.c_lflag &= ~tcflag_t(ECHO);
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
        }
        std::string line;
        std::getline(std::cin, line);
        if (terminal)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
        std::fprintf(stderr, "\n");
        return QString::fromStdString(line);
    }

} // namespace

int initServer(ConnectionSettings admin, bool askable, const ConnectionSettings& station,
    const QString& databaseDir, bool demo, bool force)
{
    QString error;
    LoginPowers powers;
    const bool apart = station.user != admin.user;
    if (!loginPowers(admin, admin.user, powers, error)) {
        if (!askable)
            return failLogin(admin, apart, error);
        admin.password = askPassword(admin.user);
        error.clear();
        if (!loginPowers(admin, admin.user, powers, error))
            return failLogin(admin, apart, error);
    }
    if (apart && station.user.isEmpty())
        return fail("nd.dsn names no UID=, the stations' login");
    // Every file is read before anything is made: one that is missing fails with nothing changed.
    QStringList paths = databaseFiles(databaseDir, Backend::PostgreSQL, demo);
    if (apart)
        paths << stationRightsFile(databaseDir);
    if (powers.superuser)
        paths << signalsFile(databaseDir);
    QList<SqlFile> files;
    QList<SqlFile> spill;
    if (!readSqlFiles(paths, files, error)
        || (powers.superuser && apart && !readSqlFiles({ spillFile(databaseDir) }, spill, error)))
        return fail(error);
    LoginPowers stationPowers = powers;
    if (apart) {
        if (const int failed = ensureStationLogin(admin, powers, station, stationPowers))
            return failed;
    }
    if (const int failed = clearStoppedRun(admin))
        return failed;

    // All that the database needs is checked before one that holds tables is moved aside.
    const QString& name = admin.databaseName;
    ServerDatabase database;
    if (!serverDatabase(admin, database, error))
        return fail(error);
    QStringList tables;
    if (database.exists) {
        tables = serverTables(admin, error);
        if (!error.isEmpty())
            return fail(error);
        if (!tables.isEmpty() && !force)
            return fail(name + " already holds " + QString::number(tables.size())
                + " tables; run with --force to replace it");
    }
    const bool replace = !tables.isEmpty();
    const bool create = !database.exists || replace;
    const auto createStatement = [&] {
        QString sql;
        return createDatabaseStatement(admin, admin.user, sql, error) ? sql + ";"
                                                                      : "<" + firstLine(error) + ">";
    };
    // An empty database made beforehand (by its administrator) is filled as it is, when in UTF8.
    if (!create && database.encoding != "UTF8")
        return fail(name + " is in " + database.encoding
            + ", which would store Korvell's Chinese texts as bytes; "
            + "have a superuser make it again in UTF8 (it holds no tables), run: "
            + statement(admin, "drop database %I;", { name }) + " " + createStatement());
    if (create && !powers.superuser && !powers.createDatabases) {
        if (!apart)
            return fail(admin.user + " (UID= of nd.dsn) may not create databases; name a login that may with "
                + "--admin, for example: scripts/init-db --admin postgres");
        const QString letCreate = statement(admin, "alter role %I createdb;", { admin.user });
        if (replace)
            return fail(admin.user + " may not create databases, so " + name + " is left as it was; have a "
                + "superuser let it, run: " + letCreate);
        fail(admin.user + " may not create databases; have a superuser make " + name
            + " for it in UTF8, run: " + createStatement());
        return fail("or let " + admin.user + " create databases, run: " + letCreate);
    }
    if (!apart && !powers.superuser)
        return fail(admin.user + " (UID= of nd.dsn), no superuser, would be the stations' login and own "
            + name
            + ", so a station could change or drop its tables; name an administrator apart from it with "
            + "--admin, for example: scripts/init-db --admin postgres");
    if (apart && !stationPowers.superuser) {
        std::optional<LoginOwnership> kept;
        if (!create && !loginOwnership(admin, station.user, kept.emplace(), error))
            return fail(error);
        if (const int failed = leaveStationTheRows(admin, station.user, stationPowers, kept))
            return failed;
    }
    DatabaseSessions sessions;
    if (replace) {
        if (const int failed = sessionsToEnd(admin, sessions))
            return failed;
    }

    // Not for a stations' login that is the administrator or a superuser: a superuser may lift it again,
    // and a superuser's own settings are its own.
    const bool bound = apart && !stationPowers.superuser;
    if (powers.superuser && bound)
        files += spill;
    // A new database is built apart and takes the name only when whole; an empty one made beforehand
    // is filled in one transaction, so a failure leaves it empty.
    if (create) {
        if (const int failed = buildApart(admin, files, station.user, replace))
            return failed;
    } else if (!loadServerFiles(admin, files, station.user, error)) {
        fail(error);
        return fail(name + " is left empty, as it was");
    }
    if (replace) {
        if (const int failed = replaceWithBuilt(admin, apart, tables.size(), sessions.count, station))
            return failed;
    } else {
        if (create) {
            if (const int failed = nameBuilt(admin))
                return failed;
        }
        if (!readsRows(station, error))
            return fail(cannotRead(station, error) + name
                + " itself is made: once the login works, init-db need not run again");
    }
    if (apart) {
        std::printf("the stations' login %s may read and write the rows of %s\n", qPrintable(station.user),
            qPrintable(name));
    }
    if (!powers.superuser) {
        askSuperuser(admin.user,
            "in " + name + " a station may still end or cancel the sessions of the other stations that share "
                + "its login",
            "psql -d " + shellWord(name) + " <" + shellWord(signalsFile(databaseDir)));
        if (bound) {
            askSuperuser(admin.user,
                "a report text of a station may fill the server's disk with temporary files",
                "psql -v " + shellWord("station=" + station.user) + " <" + shellWord(spillFile(databaseDir)));
        }
    }
    if (stationPowers.superuser) {
        std::fprintf(stderr,
            "init-db: the stations would log in as %s, a superuser (UID= of nd.dsn), which README advises "
            "against; give them a login of their own in UID= and PWD= of nd.dsn and run scripts/init-db "
            "--force --admin %s while %s holds no data of theirs, or for a database in use follow README's "
            "recipe for a database created earlier\n",
            qPrintable(station.user), qPrintable(shellWord(powers.superuser ? admin.user : station.user)),
            qPrintable(name));
    }
    return 0;
}

} // namespace korvell
