// korvell-initdb [--demo] [--force] [--admin LOGIN]: creates the database that "nd.dsn" of the
// program folder names and loads the schema, the seeds, the report definitions and (with --demo)
// the demo data. The program folder is $KORVELL_HOME, else the folder of this program.
// On a PostgreSQL server the administrator's login (--admin, else the login of nd.dsn) creates and
// owns the database and gives the stations' login of nd.dsn its rights on the rows and no more: what
// that login holds beyond them is taken away, else init-db stops naming it. Its password comes from
// PGPASSWORD or ~/.pgpass, else it is asked without echo; it is written nowhere. Done means the stations'
// login has read the rows with the keys of nd.dsn. A new database is built apart and takes the name only
// when whole, and --force drops the one it replaces only then: a failure leaves that one as it was.
#include "desktop/data/databasefiles.h"
#include "desktop/data/dsn.h"
#include "desktop/data/execsql.h"
#include "desktop/data/initdbnames.h"
#include "desktop/data/loginstate.h"
#include "desktop/data/programfolder.h"
#include "desktop/data/refusalwords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

using namespace korvell;

namespace {

int fail(const QString& text)
{
    std::fprintf(stderr, "init-db: %s\n", qPrintable(text));
    return 1;
}

int failLogin(const ConnectionSettings& admin, bool apart, const QString& error)
{
    QString text = "cannot log in to the server as " + admin.user + ": " + firstLine(error);
    if (!apart) {
        text += "; if " + admin.user + " is the stations' login still to be made, name an administrator "
            + "that may make it: scripts/init-db --admin postgres";
    }
    return fail(text);
}

// What is left undone because the administrator is no superuser, with the command for one.
void askSuperuser(const QString& admin, const QString& risk, const QString& command)
{
    std::fprintf(stderr, "init-db: %s is no superuser, so %s; have a superuser run: %s\n", qPrintable(admin),
        qPrintable(risk), qPrintable(command));
}

// A word of a printed shell command, quoted where the shell would split or expand it.
QString shellWord(const QString& word)
{
    static const QRegularExpression plain("^[A-Za-z0-9_./=:@%+,-]+$");
    return plain.match(word).hasMatch() ? word : '\'' + QString(word).replace("'", "'\\''") + '\'';
}

// A statement for a message, its names and texts quoted by the server.
QString statement(const ConnectionSettings& admin, const QString& pattern, const QStringList& values)
{
    QString sql;
    QString error;
    return formatOnServer(admin, pattern, values, sql, error) ? sql : "<" + firstLine(error) + ">";
}

// Removes the logs of the SQLite file: left beside another file under its name, they would be
// read into that one.
bool removeSqliteLogs(const QString& file)
{
    bool removed = true;
    for (const QString& suffix : { QString("-wal"), QString("-shm"), QString("-journal") })
        removed = (!QFile::exists(file + suffix) || QFile::remove(file + suffix)) && removed;
    return removed;
}

bool removeSqliteFile(const QString& file)
{
    return removeSqliteLogs(file) && (!QFile::exists(file) || QFile::remove(file));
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

// The file is built apart and takes the place of the old one only when whole: a failure leaves
// the old one as it was.
int initEmbedded(const ConnectionSettings& settings, const QList<SqlFile>& files, bool force)
{
    QString error;
    const QString& name = settings.databaseName;
    if (QFile::exists(name)) {
        const QStringList tables = existingTables(error);
        if (!error.isEmpty())
            return fail(error);
        if (!tables.isEmpty() && !force)
            return fail(name + " already holds " + QString::number(tables.size())
                + " tables; run with --force to replace it");
    }
    const QString built = name + ".new";
    if (!removeSqliteFile(built))
        return fail("cannot remove " + built);
    if (!buildSqliteFile(built, files, error)) {
        removeSqliteFile(built);
        return fail(error);
    }
    resetConnection();
    if (!removeSqliteLogs(name)
        || std::rename(QFile::encodeName(built).constData(), QFile::encodeName(name).constData()) != 0) {
        error = std::strerror(errno);
        removeSqliteFile(built);
        return fail("cannot replace " + name + ": " + error);
    }
    return 0;
}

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

// What the stations' login holds beyond the rows, and the statement that takes it away.
struct Excess {
    QString what;
    QString sql;
};

// All that the stations' login holds beyond LOGIN and the rows, as the server tells it: attributes,
// memberships, and what it owns in database when that is kept.
QList<Excess> excessOf(const ConnectionSettings& admin, const QString& station, const LoginPowers& powers,
    const ServerDatabase& database)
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
    if (!database.ownedByLogin.isEmpty()) {
        excess.append({ "ownership of " + database.ownedByLogin.join(", ") + " in " + admin.databaseName,
            (QStringList { statement(admin, "reassign owned by %I to %I;", { station, admin.user }) }
                + database.givenBack)
                .join(" ") });
    }
    return excess;
}

// Leaves the stations' login (no superuser) LOGIN and the rows: takes the rest, says what it took,
// and asks the server again. What is left, the administrator may not take: init-db fails naming it
// with the superuser's command. database is the one kept, else none.
int leaveStationTheRows(const ConnectionSettings& admin, const QString& station, const LoginPowers& powers,
    const ServerDatabase& database)
{
    const QList<Excess> excess = excessOf(admin, station, powers, database);
    if (excess.isEmpty())
        return 0;
    // In the kept database, which reassign owned needs; role changes apply from any.
    const auto run = database.exists ? execInDatabase : execOnServer;
    QString error;
    for (const Excess& e : excess)
        (void)run(admin, e.sql, error);
    // What is left is the server's to tell: a revoke it does not apply is only a warning.
    LoginPowers nowPowers;
    ServerDatabase nowDatabase;
    if (!loginPowers(admin, station, nowPowers, error)
        || (database.exists && !serverDatabase(admin, station, nowDatabase, error)))
        return fail(error);
    const QList<Excess> kept = excessOf(admin, station, nowPowers, nowDatabase);
    QStringList keptSql;
    for (const Excess& e : kept)
        keptSql << e.sql;
    for (const Excess& e : excess) {
        if (!keptSql.contains(e.sql))
            std::printf("took %s from the stations' login %s: %s\n", qPrintable(e.what), qPrintable(station),
                qPrintable(e.sql));
    }
    if (kept.isEmpty())
        return 0;
    QStringList keptWhat;
    for (const Excess& e : kept)
        keptWhat << e.what;
    return fail("the stations' login " + station + " (UID= of nd.dsn) holds more than the rows of "
        + admin.databaseName + ": " + keptWhat.join("; ") + ", which " + admin.user
        + " may not take away; have a superuser run: psql"
        + (database.exists ? " -d " + shellWord(admin.databaseName) : QString()) + " -c "
        + shellWord(keptSql.join(" ")));
}

// admin on the database called name.
ConnectionSettings onDatabase(const ConnectionSettings& admin, const QString& name)
{
    ConnectionSettings settings = admin;
    settings.databaseName = name;
    return settings;
}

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
    if (!serverDatabase(built, admin.user, builtDatabase, error)
        || !serverDatabase(old, admin.user, oldDatabase, error)
        || !serverDatabase(admin, admin.user, database, error))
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
    if (!serverDatabase(admin, station.user, database, error))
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
        if (const int failed
            = leaveStationTheRows(admin, station.user, stationPowers, create ? ServerDatabase() : database))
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool demo = false;
    bool force = false;
    QString adminLogin;
    const QStringList arguments = app.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--demo")
            demo = true;
        else if (arguments[i] == "--force")
            force = true;
        else if (arguments[i] == "--admin" && i + 1 < arguments.size() && !arguments[i + 1].isEmpty())
            adminLogin = arguments[++i];
        else
            return fail("usage: init-db [--demo] [--force] [--admin LOGIN]");
    }

    const QString folder = programFolder();
    loginState().myapppath = folder;
    const QString dsnFile = folder + "nd.dsn";
    if (!QFile::exists(dsnFile)) {
        QDir().mkpath(folder);
        if (!writeDsnKeys(dsnFile, { { "DRIVER", "SQLite3" }, { "DATABASE", "korvell.db" } }))
            return fail("cannot write " + dsnFile);
        std::printf("wrote %s (embedded database)\n", qPrintable(dsnFile));
    }
    const ConnectionSettings settings = GetConnString();
    if (!settings.usable())
        return fail(settings.problem);
    if (settings.backend == Backend::Odbc)
        return fail("nd.dsn names an ODBC driver; init-db creates SQLite and PostgreSQL databases only");
    if (settings.backend == Backend::SQLite && !adminLogin.isEmpty())
        return fail("--admin is for a PostgreSQL server; the embedded database has no logins");

    QString databaseDir = qEnvironmentVariable("KORVELL_DATABASE_DIR");
    if (databaseDir.isEmpty())
        databaseDir = KORVELL_DATABASE_DIR;
    int failed = 0;
    if (settings.backend == Backend::SQLite) {
        QList<SqlFile> files;
        QString error;
        if (!readSqlFiles(databaseFiles(databaseDir, settings.backend, demo), files, error))
            return fail(error);
        failed = initEmbedded(settings, files, force);
    } else {
        ConnectionSettings admin = settings;
        if (!adminLogin.isEmpty()) {
            admin.user = adminLogin;
            admin.password.clear();
        }
        const bool askable
            = !adminLogin.isEmpty() && !qEnvironmentVariableIsSet("PGPASSWORD") && isatty(STDIN_FILENO);
        failed = initServer(admin, askable, settings, databaseDir, demo, force);
    }
    if (failed)
        return failed;
    resetConnection();
    std::printf("created %s%s\n", qPrintable(settings.databaseName), demo ? " with demo data" : "");
    return 0;
}
