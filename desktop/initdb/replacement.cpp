#include "desktop/initdb/replacement.h"

#include "desktop/data/refusalwords.h"
#include "desktop/initdb/initdbmessages.h"
#include "desktop/initdb/initdbnames.h"
#include "desktop/initdb/serverdatabases.h"

#include <cstdio>

namespace korvell {

namespace {

    // admin on the database called name.
    ConnectionSettings onDatabase(const ConnectionSettings& admin, const QString& name)
    {
        ConnectionSettings settings = admin;
        settings.databaseName = name;
        return settings;
    }

} // namespace

// Clears up after a run that was stopped: drops the database it had begun to build, and puts the
// one it had moved aside back where no database holds the name. Beside one that holds the name,
// the old one is left for the administrator to decide.
int clearStoppedRun(const ConnectionSettings& admin)
{
    const QString& name = admin.databaseName;
    const ConnectionSettings built = onDatabase(admin, halfBuiltName(name));
    const ConnectionSettings old = onDatabase(admin, movedAsideName(name));
    QString error;
    ServerDatabase builtDatabase;
    ServerDatabase oldDatabase;
    ServerDatabase database;
    if (!serverDatabase(built, builtDatabase, error) || !serverDatabase(old, oldDatabase, error)
        || !serverDatabase(admin, database, error))
        return fail(error);
    const QString stopped = "a run of init-db that was stopped";
    if (builtDatabase.exists) {
        if (!dropServerDatabase(built, error))
            return fail(
                "cannot drop " + built.databaseName + ", left half-built by " + stopped + ": " + error);
        std::printf(
            "dropped %s, left half-built by %s\n", qPrintable(built.databaseName), qPrintable(stopped));
    }
    if (!oldDatabase.exists)
        return 0;
    if (database.exists)
        return fail(old.databaseName + " is the database that " + name + " replaced in " + stopped
            + " before it dropped the old one; both are left for you to decide: to go back to the old one, "
            + "drop " + name + " and run init-db again, which puts it back; to keep " + name
            + ", drop the old one, run: " + statement(admin, "drop database %I;", { old.databaseName }));
    if (!renameServerDatabase(old, name, error))
        return fail("cannot put back " + name + ", which " + stopped + " had moved aside as "
            + old.databaseName + ": " + error);
    std::printf("put back %s, which %s had moved aside as %s\n", qPrintable(name), qPrintable(stopped),
        qPrintable(old.databaseName));
    return 0;
}

// The sessions connected to the database that holds tables; fails, leaving it as it was, when some
// are of logins that the administrator may not end.
int sessionsToEnd(const ConnectionSettings& admin, DatabaseSessions& sessions)
{
    const QString& name = admin.databaseName;
    QString error;
    if (!databaseSessions(admin, sessions, error))
        return fail(error);
    if (!sessions.unendableLogins.isEmpty())
        return fail(name + " is in use by sessions of " + sessions.unendableLogins.join(", ") + ", which "
            + admin.user + " may not end (only a superuser or a login with their rights may), so " + name
            + " is left as it was; close them (Korvell on the stations) and run init-db again, "
            + "or name a superuser with --admin");
    return 0;
}

// Makes the database apart under its half-built name and loads the files into it; drops it again
// when that fails.
int buildApart(
    const ConnectionSettings& admin, const QList<SqlFile>& files, const QString& station, bool replace)
{
    const ConnectionSettings built = onDatabase(admin, halfBuiltName(admin.databaseName));
    QString error;
    if (createServerDatabase(built, error) && loadServerFiles(built, files, station, error))
        return 0;
    QString ignored;
    (void)dropServerDatabase(built, ignored);
    fail(error);
    return replace ? fail(admin.databaseName + " is left as it was, with its rows") : 1;
}

// Gives the database built apart the name that no database holds; drops it when it cannot.
int nameBuilt(const ConnectionSettings& admin)
{
    const ConnectionSettings built = onDatabase(admin, halfBuiltName(admin.databaseName));
    QString error;
    if (renameServerDatabase(built, admin.databaseName, error))
        return 0;
    QString ignored;
    (void)dropServerDatabase(built, ignored);
    return fail("cannot rename the new " + admin.databaseName + ": " + error);
}

QString cannotRead(const ConnectionSettings& station, const QString& error)
{
    const QString& name = station.databaseName;
    return "the stations' login " + station.user + " (UID= of nd.dsn) cannot read the rows of " + name + ": "
        + firstLine(error) + "; check that its password is PWD= of nd.dsn and that pg_hba.conf of the server "
        + "lets it in to " + name + ". ";
}

// Puts the database built apart in the place of the one that holds tables: moves that one aside,
// ending the sessions on it, renames the new one into place and has the stations' login read it
// there. Only then is the old one dropped, saying what went with it; a failure before puts it back
// and drops the new one.
int replaceWithBuilt(const ConnectionSettings& admin, bool apart, qsizetype tables, int sessions,
    const ConnectionSettings& station)
{
    const QString& name = admin.databaseName;
    const ConnectionSettings built = onDatabase(admin, halfBuiltName(name));
    const ConnectionSettings old = onDatabase(admin, movedAsideName(name));
    QString error;
    QString ignored;
    if (!renameServerDatabase(admin, old.databaseName, error)) {
        (void)dropServerDatabase(built, ignored);
        return fail(admin.user + " cannot replace " + name + " (only its owner or a superuser may"
            + (apart ? QString(")") : QString("; name one with --admin)")) + ": " + error + "; " + name
            + " is left as it was");
    }
    const bool inPlace = renameServerDatabase(built, name, error);
    if (!inPlace || !readsRows(station, error)) {
        const QString why
            = inPlace ? cannotRead(station, error) : "cannot rename the new " + name + ": " + error + "; ";
        const bool putBack = (!inPlace || renameServerDatabase(admin, built.databaseName, ignored))
            && renameServerDatabase(old, name, ignored);
        (void)dropServerDatabase(built, ignored);
        if (putBack)
            return fail(why + name + " is put back as it was");
        return fail(why + name + " could not be put back: " + firstLine(ignored) + "; the old one is kept as "
            + old.databaseName + ", and the next run of init-db tells what is there");
    }
    if (!dropServerDatabase(old, error))
        return fail(name + " is replaced, but the old one is left as " + old.databaseName + ": " + error);
    const QString ended = sessions == 0 ? QString()
        : sessions == 1                 ? QString(", ending the session connected to it")
                        : ", ending the " + QString::number(sessions) + " sessions connected to it";
    std::printf("dropped %s with its %lld tables and the rows they held%s\n", qPrintable(name),
        static_cast<long long>(tables), qPrintable(ended));
    return 0;
}

} // namespace korvell
