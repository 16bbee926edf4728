// korvell-initdb [--demo] [--force] [--admin LOGIN]: creates the database that "nd.dsn" of the
// program folder names and loads the schema, the seeds, the report definitions and (with --demo)
// the demo data. The program folder is $KORVELL_HOME, else the folder of this program.
// On a PostgreSQL server the administrator's login (--admin, else the login of nd.dsn) creates and
// owns the database and gives the stations' login of nd.dsn its rights on the rows and no more: what
// that login holds beyond them is taken away, else init-db stops naming it. Its password comes from
// PGPASSWORD or ~/.pgpass, else it is asked without echo; it is written nowhere. Done means the stations'
// login has read the rows with the keys of nd.dsn.
#include "desktop/data/databasefiles.h"
#include "desktop/data/dsn.h"
#include "desktop/data/execsql.h"
#include "desktop/data/loginstate.h"
#include "desktop/data/programfolder.h"
#include "desktop/data/refusalwords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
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

// Removes the SQLite file with its write-ahead log.
bool removeSqliteFile(const QString& file)
{
    for (const QString& suffix : { QString("-wal"), QString("-shm") })
        QFile::remove(file + suffix);
    return !QFile::exists(file) || QFile::remove(file);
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

int initEmbedded(const ConnectionSettings& settings, const QStringList& files, bool force)
{
    QString error;
    if (QFile::exists(settings.databaseName)) {
        const QStringList tables = existingTables(error);
        if (!error.isEmpty())
            return fail(error);
        if (!tables.isEmpty() && !force)
            return fail(settings.databaseName + " already holds " + QString::number(tables.size())
                + " tables; run with --force to replace it");
        resetConnection();
        if (!tables.isEmpty() && !removeSqliteFile(settings.databaseName))
            return fail("cannot remove " + settings.databaseName);
    }
    if (!createDatabase(files, error))
        return fail(error);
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

// Drops the database that holds tables, saying what went with it; leaves it as it was when sessions
// connected to it are of logins that the administrator may not end.
int dropForReplacement(const ConnectionSettings& admin, bool apart, qsizetype tables)
{
    const QString& name = admin.databaseName;
    QString error;
    DatabaseSessions sessions;
    if (!databaseSessions(admin, sessions, error))
        return fail(error);
    if (!sessions.unendableLogins.isEmpty())
        return fail(name + " is in use by sessions of " + sessions.unendableLogins.join(", ") + ", which "
            + admin.user + " may not end (only a superuser or a login with their rights may), so " + name
            + " is left as it was; close them (Korvell on the stations) and run init-db again, "
            + "or name a superuser with --admin");
    if (!dropServerDatabase(admin, error))
        return fail(admin.user + " cannot replace " + name + " (only its owner or a superuser may"
            + (apart ? QString(")") : QString("; name one with --admin)")) + ": " + error);
    const QString ended = sessions.count == 0 ? QString()
        : sessions.count == 1
        ? QString(", ending the session connected to it")
        : ", ending the " + QString::number(sessions.count) + " sessions connected to it";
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
    LoginPowers stationPowers = powers;
    if (apart) {
        if (const int failed = ensureStationLogin(admin, powers, station, stationPowers))
            return failed;
    }

    // All that the database needs is checked before one that holds tables is dropped.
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
    if (replace) {
        if (const int failed = dropForReplacement(admin, apart, tables.size()))
            return failed;
    }
    if (create && !createServerDatabase(admin, error))
        return fail(error);

    QStringList files = databaseFiles(databaseDir, Backend::PostgreSQL, demo);
    if (apart)
        files << stationRightsFile(databaseDir);
    if (powers.superuser)
        files << signalsFile(databaseDir);
    // Not for a stations' login that is the administrator or a superuser: a superuser may lift it again,
    // and a superuser's own settings are its own.
    const bool bound = apart && !stationPowers.superuser;
    if (powers.superuser && bound)
        files << spillFile(databaseDir);
    if (!loadServerFiles(admin, files, station.user, error))
        return fail(error);
    if (!readsRows(station, error))
        return fail("the stations' login " + station.user + " (UID= of nd.dsn) cannot read the rows of "
            + name + ": " + firstLine(error)
            + "; check that its password is PWD= of nd.dsn and that pg_hba.conf of the server lets it in to "
            + name + ". " + name + " itself is made: once the login works, init-db need not run again");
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
        failed = initEmbedded(settings, databaseFiles(databaseDir, settings.backend, demo), force);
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
