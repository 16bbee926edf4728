#include "tests/support/testdatabase.h"

#include "desktop/data/connection.h"
#include "desktop/data/databasefiles.h"
#include "desktop/data/dsn.h"
#include "desktop/data/loginstate.h"
#include "desktop/initdb/logins.h"
#include "desktop/initdb/serverdatabases.h"
#include "desktop/initdb/serversession.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace testsupport {

namespace {

    // The SQL drivers are plugins; loading them needs an application object.
    void ensureApplication()
    {
        if (QCoreApplication::instance())
            return;
        static int argc = 1;
        static char name[] = "korvell-test";
        static char* argv[] = { name, nullptr };
        static QCoreApplication* application = new QCoreApplication(argc, argv);
        Q_UNUSED(application);
    }

    bool loadFiles(const korvell::ConnectionSettings& admin, const QStringList& paths, QString& problem)
    {
        QList<korvell::SqlFile> files;
        return korvell::readSqlFiles(paths, files, problem)
            && korvell::loadServerFiles(admin, files, stationLogin(), problem);
    }

    // A server database made as init-db makes it: by the administrator, who owns it, with the
    // stations' rights; the stations' login made first when the server lacks it.
    bool createStationDatabase(const korvell::ConnectionSettings& admin, bool demo, QString& problem)
    {
        if (!korvell::createServerDatabase(admin, problem))
            return false;
        const bool loginReady = changeServerWide(admin, problem, [&] {
            korvell::LoginPowers station;
            if (!korvell::loginPowers(admin, stationLogin(), station, problem))
                return false;
            if (!station.exists && !korvell::createLogin(admin, stationLogin(), stationLogin(), problem))
                return false;
            return loadFiles(admin, { korvell::spillFile(databaseDir()) }, problem);
        });
        const QStringList files = korvell::databaseFiles(databaseDir(), korvell::Backend::PostgreSQL, demo)
            << korvell::stationRightsFile(databaseDir()) << korvell::signalsFile(databaseDir());
        return loginReady && loadFiles(admin, files, problem);
    }

} // namespace

bool changeServerWide(
    const korvell::ConnectionSettings& admin, QString& problem, const std::function<bool()>& change)
{
    // A session lock of the maintenance database, which every test process reaches alike; it goes
    // with the session, also when the process dies.
    return korvell::onMaintenanceDatabase(admin, problem, [&](QSqlDatabase& db) {
        QSqlQuery lock(db);
        if (lock.exec("set lock_timeout = '60s'")
            && lock.exec("select pg_advisory_lock(hashtext('korvell test server-wide change'))"))
            return change();
        problem = lock.lastError().text();
        return false;
    });
}

korvell::DsnKeys withKey(korvell::DsnKeys keys, const QString& name, const QString& newValue)
{
    for (auto& [key, value] : keys) {
        if (key == name)
            value = newValue;
    }
    return keys;
}

QString stationLogin()
{
    return QStringLiteral("korvell_station");
}

std::vector<korvell::Backend> testBackends()
{
    return { korvell::Backend::SQLite, korvell::Backend::PostgreSQL };
}

std::string backendName(korvell::Backend backend)
{
    switch (backend) {
    case korvell::Backend::SQLite:
        return "SQLite";
    case korvell::Backend::PostgreSQL:
        return "PostgreSQL";
    case korvell::Backend::Odbc:
        return "Odbc";
    }
    return "Unknown";
}

QString testServer()
{
    return qEnvironmentVariable("KORVELL_TEST_PG");
}

QString databaseDir()
{
    const QString source = qEnvironmentVariable("KORVELL_SOURCE_DIR");
    return QDir(source.isEmpty() ? QStringLiteral(KORVELL_SOURCE_TREE) : source).filePath("database");
}

TestDatabase* TestDatabase::live = nullptr;

TestDatabase::TestDatabase(korvell::Backend backend, bool demo)
    : kind(backend)
{
    live = this;
    ensureApplication();
    previousFolder = korvell::loginState().myapppath;
    korvell::loginState().myapppath = programFolder();
    korvell::resetConnection();
    if (!folder.isValid()) {
        problem = "no temporary folder";
        return;
    }
    if (backend == korvell::Backend::SQLite) {
        name = programFolder() + "korvell.db";
        if (!korvell::writeDsnKeys(
                programFolder() + "nd.dsn", { { "DRIVER", "SQLite3" }, { "DATABASE", "korvell.db" } }))
            problem = "cannot write nd.dsn";
        else if (!korvell::createDatabase(korvell::databaseFiles(databaseDir(), backend, demo), problem)
            && problem.isEmpty())
            problem = "the database could not be created";
        return;
    }
    const QString server = testServer();
    if (server.isEmpty()) {
        problem = "KORVELL_TEST_PG is not set";
        return;
    }
    name = "korvell_test_" + QUuid::createUuid().toString(QUuid::Id128).left(16);
    serverKeys = korvell::serverDsnKeys(server, name);
    if (!createStationDatabase(administrator(), demo, problem)) {
        if (problem.isEmpty())
            problem = "the database could not be created";
        return;
    }
    stationKeys = withKey(withKey(serverKeys, "UID", stationLogin()), "PWD", stationLogin());
    if (backend == korvell::Backend::Odbc)
        stationKeys = withKey(stationKeys, "DRIVER", "PostgreSQL Unicode");
    if (!korvell::writeDsnKeys(programFolder() + "nd.dsn", stationKeys)) {
        problem = "cannot write nd.dsn";
        return;
    }
    // The tables a test adds are the stations' as Korvell's are.
    for (const QString& rights :
        { QString("select, insert, update, delete on tables"), QString("usage, select on sequences") }) {
        const korvell::SqlResult granted = execAsAdministrator(
            "alter default privileges in schema public grant " + rights + " to " + stationLogin());
        if (!granted.ok)
            problem = granted.error;
    }
}

TestDatabase::~TestDatabase()
{
    live = nullptr;
    korvell::resetConnection();
    if (!serverKeys.isEmpty()) {
        QString why;
        if (!korvell::dropServerDatabase(administrator(), why))
            qWarning("test database %s left on the server: %s", qPrintable(name), qPrintable(why));
    }
    korvell::loginState().myapppath = previousFolder;
}

korvell::ConnectionSettings TestDatabase::administrator() const
{
    return serverKeys.isEmpty() ? korvell::ConnectionSettings()
                                : korvell::connectionFromKeys(serverKeys, programFolder());
}

void TestDatabase::useAdministrator(bool on)
{
    if (stationKeys.isEmpty())
        return;
    korvell::resetConnection();
    const korvell::DsnKeys admin
        = kind == korvell::Backend::Odbc ? withKey(serverKeys, "DRIVER", "PostgreSQL Unicode") : serverKeys;
    if (!korvell::writeDsnKeys(programFolder() + "nd.dsn", on ? admin : stationKeys))
        ADD_FAILURE() << "cannot write nd.dsn";
    // Open at once, as the connection was: a test may cut the server off before its next call.
    QString why;
    if (!korvell::Connection::current().open(why))
        ADD_FAILURE() << why.toStdString();
}

AsAdministrator::AsAdministrator()
{
    if (TestDatabase::live)
        TestDatabase::live->useAdministrator(true);
    else
        ADD_FAILURE() << "no test database lives";
}

AsAdministrator::~AsAdministrator()
{
    if (TestDatabase::live)
        TestDatabase::live->useAdministrator(false);
}

korvell::SqlResult execAsAdministrator(const QString& sql)
{
    AsAdministrator administrator;
    return korvell::ExecSQL(sql);
}

QString TestDatabase::programFolder() const
{
    return folder.path() + '/';
}

QVariant scalar(const QString& sql, const QVariantList& params)
{
    const korvell::SqlResult result = korvell::ExecSQL(sql, params);
    if (!result.ok || !result.rs || result.rs->eof())
        return {};
    return result.rs->value(0);
}

int rowCount(const QString& table, const QString& where, const QVariantList& params)
{
    const QString sql = "select count(*) from " + table + (where.isEmpty() ? QString() : " where " + where);
    const QVariant count = scalar(sql, params);
    return count.isNull() ? -1 : count.toInt();
}

void DatabaseTest::SetUp()
{
    // Where a server is required (scripts/test, CI), a missing one fails instead of skipping.
    if (GetParam() != korvell::Backend::SQLite && testServer().isEmpty()) {
        if (qEnvironmentVariableIsSet("KORVELL_REQUIRE_PG"))
            FAIL() << "KORVELL_REQUIRE_PG is set but KORVELL_TEST_PG names no server";
        GTEST_SKIP() << "KORVELL_TEST_PG is not set";
    }
    db.emplace(GetParam(), withDemoData());
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    toasts.clear();
    prepare();
}

void DatabaseTest::TearDown()
{
    db.reset();
}

} // namespace testsupport
