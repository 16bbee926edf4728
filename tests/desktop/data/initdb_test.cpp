// init-db: creates the database nd.dsn names, refuses one that holds tables, --force replaces it,
// --demo adds the demo data. On a server the administrator (--admin) creates it for the stations'
// login of nd.dsn, which may then use the rows and nothing more, and init-db says what an
// administrator lacks.
#include "data_rows.h"
#include "desktop/data/databasefiles.h"
#include "desktop/data/dsn.h"
#include "desktop/data/execsql.h"
#include "desktop/data/loginstate.h"
#include "desktop/initdb/databasestate.h"
#include "desktop/initdb/initdbnames.h"
#include "desktop/initdb/serverdatabases.h"
#include "desktop/initdb/serversession.h"
#include "tests/support/testdatabase.h"

#include "desktop/data/connection.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace korvell;

namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;
};

// admin: the administrator's login and password for a server database.
ToolRun initDb(const QString& home, QStringList arguments, const ConnectionSettings& admin = {},
    const QString& databaseDir = testsupport::databaseDir())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KORVELL_HOME", home);
    environment.insert("KORVELL_DATABASE_DIR", databaseDir);
    if (!admin.user.isEmpty()) {
        arguments << "--admin" << admin.user;
        environment.insert("PGPASSWORD", admin.password);
    }
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(KORVELL_INITDB, arguments);
    process.waitForFinished(120000);
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()) };
}

// A name of the tests' own as SQL writes it.
QString quoted(const QString& name)
{
    return '"' + name + '"';
}

// A copy of the database folder at path, spoilt by spoil.
QString spoiltDatabaseDir(const QString& path, const std::function<bool(const QDir&)>& spoil)
{
    const bool copied = QProcess::execute("cp", { "-r", testsupport::databaseDir(), path }) == 0;
    EXPECT_TRUE(copied && spoil(QDir(path)));
    return path;
}

// Runs in the shell each command that init-db printed after "run: " (SQL through psql) as the test
// server's superuser; true when each ran.
bool runsAsPrinted(const QString& output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& part : testsupport::testServer().split(' ', Qt::SkipEmptyParts))
        environment.insert(
            "PG" + part.section('=', 0, 0).toUpper().replace("DBNAME", "DATABASE"), part.section('=', 1));
    static const QRegularExpression printed("run: (.*)$", QRegularExpression::MultilineOption);
    for (auto match = printed.globalMatch(output); match.hasNext();) {
        const QString command = match.next().captured(1);
        QProcess shell;
        shell.setProcessEnvironment(environment);
        shell.start("bash",
            { "-c", command.startsWith("psql ") ? command : "psql -X -v ON_ERROR_STOP=1 <<<\"$0\"",
                command });
        if (!shell.waitForFinished(60000) || shell.exitStatus() != QProcess::NormalExit
            || shell.exitCode() != 0)
            return false;
    }
    return true;
}

// A row when the login of the connection holds nothing beyond LOGIN and its rights: no attribute, no
// role, nothing of its database owned.
const QString holdsOnlyTheRows
    = "select 1 from pg_roles r, pg_database b where r.rolname = current_user and b.datname = "
      "current_database() and not (rolsuper or rolcreatedb or rolcreaterole or rolreplication or "
      "rolbypassrls) and not exists (select 1 from pg_auth_members m where m.member = r.oid) and not "
      "exists (select 1 from pg_shdepend d where d.refobjid = r.oid and d.deptype = 'o' and (d.dbid = "
      "b.oid or (d.dbid = 0 and d.objid = b.oid)))";

} // namespace

class InitDb : public testsupport::DatabaseTest {
protected:
    void prepare() override
    {
        ASSERT_TRUE(home.isValid());
        if (GetParam() == Backend::PostgreSQL) {
            // The same server as the test database, another database, and a stations' login of this
            // test's own; both with a blank, which every command init-db prints has to quote.
            admin = db->administrator();
            admin.databaseName += " initdb";
            station = "korvell " + db->databaseName().right(8) + " station";
            DsnKeys keys = readDsnKeys(db->programFolder() + "nd.dsn");
            for (const auto& [key, value] :
                { std::pair { "DATABASE", admin.databaseName }, { "UID", station }, { "PWD", "pw" } })
                keys = testsupport::withKey(keys, key, value);
            ASSERT_TRUE(writeDsnKeys(home.filePath("nd.dsn"), keys));
        }
    }
    void TearDown() override
    {
        if (db)
            useHome(false);
        QString why;
        if (GetParam() == Backend::PostgreSQL && !admin.databaseName.isEmpty()) {
            for (const QString& name : { admin.databaseName, halfBuiltName(admin.databaseName),
                     movedAsideName(admin.databaseName) }) {
                ConnectionSettings database = admin;
                database.databaseName = name;
                EXPECT_TRUE(dropServerDatabase(database, why)) << why.toStdString();
            }
            EXPECT_TRUE(testsupport::execAsAdministrator("drop role if exists " + quoted(station)).ok);
        }
        testsupport::DatabaseTest::TearDown();
    }
    // Makes this thread's connection use the database init-db made (or the test's own again).
    void useHome(bool on)
    {
        loginState().myapppath = on ? home.path() + "/" : db->programFolder();
        resetConnection();
    }

    QTemporaryDir home;
    ConnectionSettings admin; // the test server's administrator on the database init-db makes
    QString station; // the stations' login of nd.dsn, password pw
};

TEST_P(InitDb, CreatesRefusesAndReplaces)
{
    QTemporaryDir folders;
    const QString noDemo = spoiltDatabaseDir(
        folders.filePath("no demo"), [](const QDir& dir) { return QFile::remove(dir.filePath("demo.sql")); });
    const QString badReports = spoiltDatabaseDir(folders.filePath("bad reports"), [](const QDir& dir) {
        QFile reports(dir.filePath("reports.sql"));
        return reports.open(QIODevice::Append)
            && reports.write("insert into c_no_such_table values (1);\n") > 0;
    });
    // A first run that fails leaves no database, so the next one needs no --force.
    const ToolRun failed = initDb(home.path(), {}, admin, badReports);
    EXPECT_EQ(failed.exitCode, 1) << failed.output.toStdString();
    const ToolRun first = initDb(home.path(), {}, admin);
    ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
    if (GetParam() == Backend::SQLite) {
        // Without nd.dsn the embedded database is the default.
        EXPECT_TRUE(failed.output.contains("nd.dsn"));
        EXPECT_TRUE(QFile::exists(home.filePath("korvell.db")));
    }
    useHome(true);
    EXPECT_EQ(testsupport::rowCount("c_main_sts"), 7);
    // In UTF8 on any server: the test server's cluster is SQL_ASCII, which would count 6 bytes.
    EXPECT_EQ(
        testsupport::scalar("select length(sts_name) from c_main_sts where sts_name='在库'").toInt(), 2);
    EXPECT_TRUE(datatest::addLogLine(QDateTime::currentDateTime(), "u", "kept"));
    useHome(false);

    const ToolRun refused = initDb(home.path(), { "--demo" }, admin);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.output.contains("--force")) << refused.output.toStdString();

    // The new database takes the place of the old one only when whole: a file missing or failing
    // leaves the old one with its rows, and so does a run stopped part-way, which leaves no more than
    // databases under init-db's own names for the next run to clear up (a server's only).
    const QString name = quoted(admin.databaseName);
    const QString halfBuilt = halfBuiltName(admin.databaseName);
    const QString movedAside = movedAsideName(admin.databaseName);
    const struct {
        QStringList arguments;
        QString databaseDir;
        int exitCode;
        QString said;
        QString stopped = {}; // what a stopped run left, made by the test server's superuser
        bool locked = false; // the stations' login may log in no more once its session is open
    } cases[] = {
        { { "--force", "--demo" }, noDemo, 1, "demo.sql" },
        { { "--force" }, badReports, 1, "reports.sql" },
        { {}, testsupport::databaseDir(), 1, "put back",
            "alter database " + name + " rename to " + quoted(movedAside) + "; create database "
                + quoted(halfBuilt) },
        { { "--force" }, testsupport::databaseDir(), 1, "drop database",
            "create database " + quoted(movedAside) },
        { { "--force" }, testsupport::databaseDir(), 1, "is put back as it was", {}, true },
        { { "--force", "--demo" }, testsupport::databaseDir(), 0, "" },
    };
    for (const auto& c : cases) {
        if (GetParam() == Backend::SQLite && (!c.stopped.isEmpty() || c.locked))
            continue;
        for (const QString& sql : c.stopped.split("; ", Qt::SkipEmptyParts))
            EXPECT_TRUE(testsupport::execAsAdministrator(sql).ok) << sql.toStdString();
        const auto lock = [&](const QString& until) {
            EXPECT_TRUE(!c.locked
                || testsupport::execAsAdministrator(
                    "alter role " + quoted(station) + " valid until '" + until + "'")
                       .ok);
        };
        lock("2000-01-01");
        // On a server the station's session stays, for --force to end it; a SQLite file is closed first.
        useHome(GetParam() == Backend::PostgreSQL);
        (void)ExecSQL("select 1");
        const ToolRun run = initDb(home.path(), c.arguments, admin, c.databaseDir);
        useHome(false);
        lock("infinity");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(c.said)) << run.output.toStdString();
        EXPECT_EQ(run.output.contains(" the rows they held, ending the session connected to it"),
            GetParam() == Backend::PostgreSQL && c.exitCode == 0)
            << run.output.toStdString();
        EXPECT_TRUE(runsAsPrinted(run.output)) << run.output.toStdString();
        useHome(true);
        EXPECT_EQ(testsupport::rowCount("c_log"), c.exitCode == 0 ? 0 : 1) << run.output.toStdString();
        EXPECT_EQ(testsupport::rowCount("c_procname") > 0, c.exitCode == 0);
        EXPECT_FALSE(GetParam() == Backend::SQLite
                ? QFile::exists(home.filePath("korvell.db.new"))
                : testsupport::scalar(
                    "select count(*) from pg_database where datname in (?, ?)", { halfBuilt, movedAside })
                      .toInt())
            << "nothing is left apart";
        useHome(false);
    }
    useHome(true);
    EXPECT_GT(testsupport::rowCount("c_employee", "bz_id=?", { "1001" }), 0);
    EXPECT_GT(testsupport::rowCount("c_employee", "bz_id=?", { "1002" }), 0);
}

// Natively and through psqlODBC the stations' login may use the rows and nothing more: no
// structure, no server files, and no ending or cancelling of another station's session.
TEST_P(InitDb, GivesTheStationsTheRowsAndNothingMore)
{
    if (GetParam() == Backend::SQLite)
        GTEST_SKIP() << "the embedded database has no logins";
    // The administrator's change of the stations' settings, for their next login.
    const auto changeStations = [&](const QString& change) {
        useHome(false);
        EXPECT_TRUE(testsupport::execAsAdministrator("alter role " + quoted(station) + change).ok);
        useHome(true);
    };
    const ToolRun made = initDb(home.path(), {}, admin);
    ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();
    const DsnKeys station = readDsnKeys(home.filePath("nd.dsn"));
    EXPECT_EQ(QFile::permissions(home.filePath("nd.dsn")) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Another station on the same login.
    QSqlDatabase other = QSqlDatabase::addDatabase("QPSQL", "other-station");
    other.setDatabaseName(admin.databaseName);
    applyServerLogin(other, connectionFromKeys(station, home.path() + "/"));
    ASSERT_TRUE(other.open()) << other.lastError().text().toStdString();
    QSqlQuery pidQuery(other);
    ASSERT_TRUE(pidQuery.exec("select pg_backend_pid()") && pidQuery.next());
    const QString pid = pidQuery.value(0).toString();

    const struct {
        QString sql;
        bool ok;
    } cases[] = {
        { "select count(*) from c_main_sts", true },
        { "insert into c_log (logdate,username,logmsg) values (current_timestamp,'u','t')", true },
        { "delete from c_log", true },
        { holdsOnlyTheRows, true },
        { "create table c_more (n int)", false },
        { "drop table c_log", false },
        { "select pg_read_file('PG_VERSION')", false },
        { "select pg_terminate_backend(" + pid + ")", false },
        { "select pg_cancel_backend(" + pid + ")", false },
        { "select 1 where current_setting('temp_file_limit') = '2GB'", true },
    };
    const QString here = " in database " + quoted(admin.databaseName);
    for (const QString& driver : { QStringLiteral("PostgreSQL"), QStringLiteral("PostgreSQL Unicode") }) {
        ASSERT_TRUE(writeDsnKeys(home.filePath("nd.dsn"), testsupport::withKey(station, "DRIVER", driver)));
        useHome(true);
        for (const auto& [sql, ok] : cases) {
            const SqlResult result = ExecSQL(sql);
            EXPECT_EQ(result.ok && (!result.rs || !result.rs->eof()), ok)
                << driver.toStdString() << ": " << sql.toStdString() << " " << result.error.toStdString();
        }
        EXPECT_TRUE(QSqlQuery(other).exec("select 1")) << "the other station's session goes on";
        // A runaway report text stops at the limit, lowered here to stop soon; the connection goes on.
        changeStations(here + " set temp_file_limit = '1MB'");
        const SqlResult spilled = ExecReadOnlySQL("with recursive r(n, s) as (select 1, repeat('x', 100000) "
                                                  "union all select n + 1, s from r) select count(*) from r");
        EXPECT_FALSE(spilled.ok || spilled.connectionLost) << driver.toStdString();
        EXPECT_EQ(toasts.last(),
            "数据库发生错误: ERROR: temporary file size exceeds temp_file_limit (1024kB)||"
                + QString::number(ToastRed));
        EXPECT_TRUE(ExecSQL("select 1").ok);
        changeStations(here + " reset temp_file_limit");
    }
    other = {};
    QSqlDatabase::removeDatabase("other-station");
}

// What the administrator lacks is said; a login it may make is made, one it may not is named. What
// the stations' login holds beyond the rows is taken or named; nothing is dropped that cannot be made
// again. Every command printed runs as printed, names with blanks and all.
TEST_P(InitDb, SaysWhatTheAdministratorLacks)
{
    if (GetParam() == Backend::SQLite)
        GTEST_SKIP() << "the embedded database has no logins";
    const QString adminLogin = "korvell " + db->databaseName().right(8) + " admin";
    const QString creator = "korvell " + db->databaseName().right(8) + " creator";
    const QString database = quoted(admin.databaseName);
    const struct {
        QString powers; // of the administrator's login
        bool stationExists;
        int exitCode;
        QStringList said;
        bool withAdmin = true; // else the stations' login of nd.dsn is the administrator too
        QString dsnPassword = "pw"; // PWD= of nd.dsn; the stations' login has pw
        QString stationPowers = {};
        QString before = {}; // statements of the test server's superuser
        bool filled = false; // made first, a row of the station's added, its session open; then --force
        bool advised = false; // the printed commands are run, then init-db again if it failed
        QString within = {}; // then statements of the superuser in the database made before
        bool ownsAnother = false; // the stations' login owns another database, which stays its own
    } cases[] = {
        { "createdb", true, 0, { "no superuser", "signals.sql", "spill.sql" }, true, "pw", {}, {}, false,
            true },
        { "createdb", false, 1, { "does not exist", "create role " + quoted(station) } },
        { "createdb createrole", false, 0, { "created the stations' login", "no superuser" } },
        { "createdb createrole", false, 1, { "no PWD=", station }, true, "" },
        { "", true, 1, { "may not create databases", "createdb", "UTF8" }, true, "pw", {}, {}, false, true },
        { "", true, 1, { "may not create databases", "--admin" }, false },
        { "createdb", true, 1, { "would be the stations' login", "--admin postgres" }, false, "pw",
            "createdb" },
        { "createdb", true, 1, { "password authentication failed", station, "pg_hba.conf", "itself is made" },
            true, "other" },
        { "", false, 1, { "password authentication failed", "--admin postgres" }, false },
        { "", true, 0, { station + ", a superuser", "--admin" }, false, "pw", "superuser" },
        { "createdb", true, 0, { station + ", a superuser", "--admin" }, true, "pw", "superuser" },
        { "superuser", true, 0, { station + ", a superuser", "--admin" }, true, "pw", "superuser" },
        // Taken by an administrator that may, through another role too; named with the commands else.
        { "createdb createrole", true, 0,
            { "took CREATEDB", "took CREATEROLE", "took membership in " + adminLogin }, true, "pw",
            "createdb createrole",
            "grant pg_execute_server_program to " + quoted(adminLogin) + "; grant " + quoted(adminLogin)
                + " to " + quoted(station) },
        { "createdb", true, 1, { "CREATEROLE", "membership in pg_write_server_files", "nocreaterole" }, true,
            "pw", "createrole", "grant pg_write_server_files to " + quoted(station), false, true },
        { "createdb", true, 1, { "ownership of database", "reassign owned by" }, true, "pw", {},
            "create database " + database + " owner " + quoted(station)
                + " template template0 encoding 'UTF8'",
            false, true },
        { "createdb", true, 1, { "SQL_ASCII", "UTF8" }, true, "pw", {},
            "create database " + database + " owner " + quoted(adminLogin)
                + " template template0 encoding 'SQL_ASCII'",
            false, true },
        // Only LOGIN is left to it: a superuser's attributes and objects named, any membership taken.
        { "createdb createrole", true, 1, { "REPLICATION", "noreplication" }, true, "pw", "replication", {},
            false, true },
        { "superuser", true, 0, { "took REPLICATION" }, true, "pw", "replication" },
        { "createdb createrole", true, 0,
            { "took membership in pg_read_all_data", "took membership in pg_write_all_data" }, true, "pw", {},
            "grant pg_read_all_data, pg_write_all_data to " + quoted(station) },
        { "createdb createrole", true, 0, { "took membership in " + creator }, true, "pw", {},
            "create role " + quoted(creator) + " nologin createrole; grant " + quoted(creator) + " to "
                + quoted(station) },
        { "createdb createrole", true, 0, { "took membership in " + adminLogin }, true, "pw", {},
            "grant " + quoted(adminLogin) + " to " + quoted(station) },
        { "createdb", true, 1, { "ownership of schema public", "reassign owned by" }, true, "pw", {},
            "create database " + database + " owner " + quoted(adminLogin)
                + " template template0 encoding 'UTF8'",
            false, true, "alter schema public owner to " + quoted(station) },
        { "superuser", true, 0, { "took ownership of database", "schema public" }, true, "pw", {},
            "create database " + database + " owner " + quoted(station)
                + " template template0 encoding 'UTF8'",
            false, false, "alter schema public owner to " + quoted(station), true },
        // --force drops nothing it cannot make again, nor what a session it may not end uses.
        { "", true, 1,
            { "may not create databases, so " + admin.databaseName + " is left as it was", "createdb;" },
            true, "pw", {}, "alter database " + database + " owner to " + quoted(adminLogin), true },
        { "createdb", true, 1, { "in use by sessions of " + station }, true, "pw", {},
            "alter database " + database + " owner to " + quoted(adminLogin), true },
    };
    for (const auto& c : cases) {
        ConnectionSettings lacking = admin;
        lacking.user = lacking.password = adminLogin;
        EXPECT_TRUE(testsupport::execAsAdministrator("create role " + quoted(lacking.user)
            + " login password '" + lacking.password + "' " + c.powers));
        EXPECT_TRUE(!c.stationExists
            || testsupport::execAsAdministrator(
                "create role " + quoted(station) + " login password 'pw' " + c.stationPowers));
        ASSERT_TRUE(writeDsnKeys(home.filePath("nd.dsn"),
            testsupport::withKey(readDsnKeys(home.filePath("nd.dsn")), "PWD", c.dsnPassword)));
        ASSERT_TRUE(!c.filled || initDb(home.path(), {}, admin).exitCode == 0);
        for (const QString& sql : c.before.split("; ", Qt::SkipEmptyParts))
            EXPECT_TRUE(testsupport::execAsAdministrator(sql).ok) << sql.toStdString();
        QString why;
        EXPECT_TRUE(c.within.isEmpty() || execInDatabase(admin, c.within, why)) << why.toStdString();
        const QString another = quoted(admin.databaseName + " another");
        EXPECT_TRUE(!c.ownsAnother
            || testsupport::execAsAdministrator("create database " + another + " owner " + quoted(station))
                   .ok);
        const auto exists = [&] {
            ServerDatabase made;
            return serverDatabase(admin, made, why) && made.exists;
        };
        const bool existed = exists();
        useHome(true);
        EXPECT_TRUE(!c.filled || datatest::addLogLine(QDateTime::currentDateTime(), "u", "kept"));

        const ConnectionSettings administrator = c.withAdmin ? lacking : ConnectionSettings();
        const QStringList arguments = c.filled ? QStringList { "--force" } : QStringList();
        ToolRun run = initDb(home.path(), arguments, administrator);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output.toStdString();
        for (const QString& words : c.said)
            EXPECT_TRUE(run.output.contains(words))
                << c.powers.toStdString() << ": " << run.output.toStdString();
        EXPECT_TRUE(run.exitCode == 0 || !c.advised || exists() == existed) << "a refusal makes nothing";
        // The commands of a refusal, then those of the run they let through.
        for (int pass = 0; c.advised && pass < 2; ++pass) {
            EXPECT_TRUE(runsAsPrinted(run.output)) << run.output.toStdString();
            run = run.exitCode == 0 ? run : initDb(home.path(), arguments, administrator);
        }
        EXPECT_EQ(run.exitCode, c.advised ? 0 : c.exitCode) << run.output.toStdString();
        useHome(true);
        EXPECT_TRUE(!c.filled || testsupport::rowCount("c_log") == 1) << "the database is left as it was";
        if (run.exitCode == 0) {
            EXPECT_EQ(testsupport::rowCount("c_main_sts"), 7) << "the stations' login reads the rows";
            EXPECT_EQ(
                testsupport::scalar("select length(sts_name) from c_main_sts where sts_name='在库'").toInt(),
                2);
            // Bounded by a superuser administrator or by the printed commands, never a superuser station.
            EXPECT_EQ(testsupport::scalar(
                          "select current_setting('temp_file_limit') = '2GB' and not "
                          "has_function_privilege('pg_terminate_backend(integer, bigint)', 'execute')")
                          .toBool(),
                c.stationPowers != "superuser" && (c.powers == "superuser" || c.advised));
            EXPECT_EQ(
                ExecSQL("copy (select 1) to program 'cat >/dev/null'").ok, c.stationPowers == "superuser");
            EXPECT_EQ(testsupport::scalar(holdsOnlyTheRows).isValid(), c.stationPowers != "superuser");
        }
        useHome(false);
        const QVariant owner
            = testsupport::scalar("select pg_get_userbyid(datdba) from pg_database where datname = ?",
                { admin.databaseName + " another" });
        EXPECT_EQ(owner.toString().toStdString(), c.ownsAnother ? station.toStdString() : std::string());
        EXPECT_TRUE(!c.ownsAnother || testsupport::execAsAdministrator("drop database " + another).ok);
        EXPECT_TRUE(dropServerDatabase(admin, why)) << why.toStdString();
        EXPECT_TRUE(testsupport::execAsAdministrator(
            "drop role if exists " + quoted(station) + ", " + quoted(lacking.user) + ", " + quoted(creator)));
    }
}

TEST_P(InitDb, RefusesUnknownArgumentsAndOdbcFiles)
{
    EXPECT_EQ(initDb(home.path(), { "--wrong" }).exitCode, 1);
    ASSERT_TRUE(writeDsnKeys(home.filePath("nd.dsn"), { { "DRIVER", "FreeTDS" }, { "SERVER", "x" } }));
    const ToolRun odbc = initDb(home.path(), {});
    EXPECT_EQ(odbc.exitCode, 1);
    EXPECT_TRUE(odbc.output.contains("ODBC")) << odbc.output.toStdString();
}

INSTANTIATE_BACKENDS(InitDb);
