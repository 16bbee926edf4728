// Failures: nothing is thrown, the result says failed, and the toast tells the user what happened.
#include "data_rows.h"
#include "desktop/data/connection.h"
#include "desktop/data/databasefiles.h"
#include "desktop/data/dsn.h"
#include "desktop/data/execsql.h"
#include "desktop/data/hostlookup.h"
#include "desktop/data/loginstate.h"
#include "desktop/data/transaction.h"
#include "desktop/initdb/logins.h"
#include "tests/support/application.h"
#include "tests/support/files.h"
#include "tests/support/kerberosticket.h"
#include "tests/support/lockholder.h"
#include "tests/support/tcprelay.h"
#include "tests/support/testdatabase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <arpa/inet.h>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <sqlite3.h>
#include <sys/socket.h>
#include <thread>
#include <tuple>
#include <unistd.h>

using namespace korvell;

namespace {

const QString connectionToast = "数据库连接发生错误|请检查网络或数据库服务器|1";
// A login that the test server lets in only over an encrypted connection.
const QString sslOnlyLogin = "korvell_ssl_only";

// A local port on which nothing listens: bound once by us, then released.
int closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// While it lives, SQLite ignores (answer SQLITE_IGNORE) or refuses (SQLITE_DENY: "not
// authorized") the pragma that would set name (to argument, or to anything when argument is null)
// on every connection opened, after running before on it: a database on which the setting cannot
// be made.
struct IgnoredPragma {
    IgnoredPragma(
        const char* name, const char* argument, const char* before = nullptr, int answer = SQLITE_IGNORE)
    {
        pragma = { name, argument, before, answer };
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&install));
    }
    ~IgnoredPragma() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&install)); }
    static inline struct {
        const char *name, *argument, *before;
        int answer;
    } pragma {};
    static int authorize(void*, int action, const char* name, const char* argument, const char*, const char*)
    {
        return action == SQLITE_PRAGMA && sqlite3_stricmp(name, pragma.name) == 0 && argument
                && (!pragma.argument || sqlite3_stricmp(argument, pragma.argument) == 0)
            ? pragma.answer
            : SQLITE_OK;
    }
    static int install(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        if (pragma.before)
            sqlite3_exec(db, pragma.before, nullptr, nullptr, nullptr);
        return sqlite3_set_authorizer(db, authorize, nullptr);
    }
};

// ThreadSanitizer cannot follow the processes that make a Kerberos ticket (see scripts/test).
#ifdef __SANITIZE_THREAD__
constexpr bool ticketsMade = false;
#else
constexpr bool ticketsMade = true;
#endif

// A name service that takes longer than the connect time-out to find the test server.
struct SlowLookup final : HostLookup {
    static inline const QString host = QStringLiteral("korvell-slow-lookup.test");
    QStringList addresses(const QString& name) const override
    {
        QThread::msleep(connectSeconds * 1000 + 500);
        return name == host ? QStringList { "127.0.0.1" } : QStringList();
    }
};

// While it lives, libpq opens connections unencrypted, so that a relay may read and rewrite them.
struct UnencryptedConnections {
    UnencryptedConnections() { qputenv("PGSSLMODE", "disable"); }
    ~UnencryptedConnections() { set ? qputenv("PGSSLMODE", previous) : qunsetenv("PGSSLMODE"); }
    UnencryptedConnections(const UnencryptedConnections&) = delete;
    UnencryptedConnections& operator=(const UnencryptedConnections&) = delete;
    const bool set = qEnvironmentVariableIsSet("PGSSLMODE");
    const QByteArray previous = qgetenv("PGSSLMODE");
};

// A relay to the server that this program folder's nd.dsn names, and nd.dsn pointed at it.
std::unique_ptr<testsupport::TcpRelay> relayToServer()
{
    const QString dsn = loginState().myapppath + "nd.dsn";
    DsnKeys keys = readDsnKeys(dsn);
    QString host;
    int port = 0;
    for (const auto& [key, value] : keys) {
        if (key.compare("SERVER", Qt::CaseInsensitive) == 0)
            host = value;
        if (key.compare("PORT", Qt::CaseInsensitive) == 0)
            port = value.toInt();
    }
    auto relay = std::make_unique<testsupport::TcpRelay>(host, port);
    for (auto& [key, value] : keys)
        if (key.compare("PORT", Qt::CaseInsensitive) == 0)
            value = QString::number(relay->port());
    EXPECT_GT(relay->port(), 0);
    EXPECT_TRUE(writeDsnKeys(dsn, keys));
    resetConnection();
    return relay;
}

} // namespace

class Failures : public testsupport::DatabaseTest { };
class Refusals : public testsupport::DatabaseTest { };

// The program's words for what it knows exactly; any other refusal in the database's own words,
// its message line without the driver's trailer, so that the user can act on it. Alike natively
// and through ODBC, whose driver numbers its errors its own way.
TEST_P(Refusals, OwnWordsForWhatTheProgramKnowsTheDatabasesWordsForTheRest)
{
    const QString insert = "insert into c_bzname (bzid,bzname,bzmsg,bzdesc) values (?,?,?,?)";
    const struct {
        QString sql;
        QVariantList params;
        QString sqliteWords, serverWords; // "": stored; "-": not on SQLite
        bool administrator = false; // run as the administrator, not as the stations' login
    } statements[] = {
        { insert, { "1001", "检验组", "", "" }, "", "" },
        { insert, { "1001", "又一个", "", "" }, "数据重复", "数据重复" },
        { insert, { "1002", QString(51, u'长'), "", "" }, "-", "数据太长" },
        { insert, { QVariant(), "无代号", "", "" }, "NOT NULL constraint failed: c_bzname.bzid",
            "ERROR: null value in column \"bzid\" of relation \"c_bzname\" violates not-null constraint" },
        { "create table korvell_checked (n int check (n > 0))", {}, "", "", true },
        { "grant insert on korvell_checked to " + testsupport::stationLogin(), {}, "-", "", true },
        { "insert into korvell_checked (n) values (?)", { 0 }, "CHECK constraint failed: n > 0",
            "ERROR: new row for relation \"korvell_checked\" violates check constraint "
            "\"korvell_checked_n_check\"" },
        { "selec * from c_bzname", {}, "near \"selec\": syntax error",
            "ERROR: syntax error at or near \"selec\"" },
        // SQLite's driver refuses a second statement itself, and SQLite has no words for that.
        { "select 1; select 2", {}, "Unable to execute multiple statements at a time", "" },
        { "select * from no_such_table", {}, "no such table: no_such_table",
            "ERROR: relation \"no_such_table\" does not exist" },
        { "revoke insert on c_bzname from " + testsupport::stationLogin(), {}, "-", "", true },
        { insert, { "1003", "无权", "", "" }, "-", "ERROR: permission denied for table c_bzname" },
        { "grant insert on c_bzname to " + testsupport::stationLogin(), {}, "-", "", true },
    };
    for (const auto& [sql, params, sqliteWords, serverWords, administrator] : statements) {
        const QString& words = GetParam() == Backend::SQLite ? sqliteWords : serverWords;
        if (words == "-")
            continue;
        std::optional<testsupport::AsAdministrator> asAdministrator;
        if (administrator)
            asAdministrator.emplace();
        toasts.clear();
        const SqlResult result = ExecSQL(sql, params);
        EXPECT_EQ(result.error, words) << sql.toStdString();
        EXPECT_EQ(toasts.lines,
            words.isEmpty() ? QStringList() : QStringList { "数据库发生错误: " + words + "||1" });
    }
    EXPECT_EQ(testsupport::rowCount("c_bzname"), 1);
}

// A fault of nd.dsn names the file; a server that does not answer, or an ODBC driver that is
// not installed, is a connection fault; a login that a server refuses is told in its words,
// natively and through psqlODBC (with the driver's spellings of its encryption), with a Kerberos
// ticket that the server cannot use and after a slow name lookup, and leaves the windows without a
// connection. Queries and commands alike fail without a recordset. The right keys still log in.
TEST_P(Failures, FaultsOfTheConnectionFileAndUnreachableServersAreToasted)
{
    const QString folder = loginState().myapppath;
    const QString dsn = folder + "nd.dsn";
    struct Case {
        QByteArray file; // nd.dsn as written; empty: no file
        QString toast; // empty: the login works
        bool lost;
        DsnKeys keys = {}; // nd.dsn written from these instead
        bool ticket = false; // with a Kerberos ticket in the credential cache
        bool slowLookup = false; // SERVER= a name whose lookup outlasts the connect time-out
    };
    std::vector<Case> cases = {
        { "", "数据库发生错误: 找不到连接文件 " + dsn + "||1", false },
        { "DRIVER=SQLite3 (no section)\n\x01\x02",
            "数据库发生错误: 连接文件 " + dsn + " 的 [ODBC] 节中没有 DRIVER=||1", false },
        { "[ODBC]\nDRIVER=SQLite3\nDATABASE=gone.db\n",
            "数据库发生错误: 连接文件 nd.dsn 中 DATABASE= 所指的文件 " + folder + "gone.db 不存在||1",
            false },
        { "[ODBC]\nDRIVER=PostgreSQL\nSERVER=127.0.0.1\nPORT=5432x\nDATABASE=k\n",
            "数据库发生错误: 连接文件 " + dsn + " 中的 PORT=5432x 不是端口号||1", false },
        { "[ODBC]\nDRIVER=PostgreSQL\nSERVER=127.0.0.1\nDATABASE=korvell\nUID=postgres\nPORT="
                + QByteArray::number(closedPort()),
            connectionToast, true },
        { "[ODBC]\nDRIVER=PostgreSQL Unicode\nSERVER=127.0.0.1\nDATABASE=korvell\nUID=postgres\nPORT="
                + QByteArray::number(closedPort()),
            connectionToast, true },
        { "[ODBC]\nDRIVER=No Such ODBC Driver\nSERVER=127.0.0.1\nDATABASE=korvell\n", connectionToast, true },
    };
    if (GetParam() != Backend::SQLite) {
        // The test server asks every login for its password, and its pg_hba.conf refuses one and
        // lets another in only over an encrypted connection, which psqlODBC makes only when asked.
        const DsnKeys station = readDsnKeys(dsn);
        DsnKeys sslOnly
            = testsupport::withKey(testsupport::withKey(station, "UID", sslOnlyLogin), "PWD", sslOnlyLogin);
        if (GetParam() == Backend::Odbc)
            sslOnly.append(qMakePair(QString("SSLmode"), QString("require")));
        QString problem;
        ASSERT_TRUE(testsupport::changeServerWide(db->administrator(), problem, [&] {
            return createLogin(db->administrator(), sslOnlyLogin, sslOnlyLogin, problem);
        })) << problem.toStdString();
        // In this test's database only, so that it may log in and read as the stations do.
        ASSERT_TRUE(testsupport::execAsAdministrator("grant select, update on c_compmsg to " + sslOnlyLogin));
        const QString refused = "数据库发生错误: FATAL: ";
        const auto wrongPassword = [&](const QString& login) {
            return refused + "password authentication failed for user \"" + login + "\"||1";
        };
        const auto rejected = [&](const QString& encryption) {
            return refused
                + "pg_hba.conf rejects connection for host \"127.0.0.1\", user \"korvell_refused\", "
                + "database \"" + db->databaseName() + "\", " + encryption + "||1";
        };
        for (const auto& [keys, login] :
            { std::pair(station, testsupport::stationLogin()), std::pair(sslOnly, sslOnlyLogin) }) {
            cases.push_back({ {}, wrongPassword(login), true, testsupport::withKey(keys, "PWD", "wrong") });
            cases.push_back({ {}, refused + "database \"korvell_missing\" does not exist||1", true,
                testsupport::withKey(keys, "DATABASE", "korvell_missing") });
            // With a ticket GSS is tried first and fails on the client's side; the server's answer is told.
            cases.push_back(
                { {}, wrongPassword(login), true, testsupport::withKey(keys, "PWD", "wrong"), true });
            cases.push_back({ {}, {}, false, keys, true });
        }
        // Natively encrypted where the server can, as libpq is by default.
        cases.push_back({ {}, rejected(GetParam() == Backend::Odbc ? "no encryption" : "SSL encryption"),
            true, testsupport::withKey(station, "UID", "korvell_refused") });
        cases.push_back({ {}, rejected("SSL encryption"), true,
            testsupport::withKey(sslOnly, "UID", "korvell_refused") });
        cases.push_back({ {}, connectionToast, true,
            testsupport::withKey(sslOnly, "PORT", QString::number(closedPort())) });
        if (GetParam() == Backend::Odbc) {
            // psqlODBC reads CA= as SSLmode=, and the mode by its first letter in lower case.
            const auto spelt = [&](const QString& key, const QString& mode) {
                DsnKeys keys = sslOnly;
                keys.removeLast();
                keys.append(qMakePair(key, mode));
                return keys;
            };
            for (const DsnKeys& keys : { spelt("CA", "require"), spelt("SSLmode", "r") }) {
                cases.push_back(
                    { {}, wrongPassword(sslOnlyLogin), true, testsupport::withKey(keys, "PWD", "wrong") });
                cases.push_back({ {}, {}, false, keys });
            }
            cases.push_back({ {}, rejected("no encryption").replace("korvell_refused", sslOnlyLogin), true,
                spelt("SSLmode", "Require") });
            cases.push_back({ {}, "数据库发生错误: invalid sslmode value: \"verify\"||1", false,
                spelt("SSLmode", "verify") });
        } else {
            const DsnKeys slow = testsupport::withKey(station, "SERVER", SlowLookup::host);
            cases.push_back({ {}, wrongPassword(testsupport::stationLogin()), true,
                testsupport::withKey(slow, "PWD", "wrong"), false, true });
            cases.push_back({ {}, {}, false, slow, false, true });
        }
    }
    for (const auto& c : cases) {
        if (c.ticket && !ticketsMade)
            continue;
        QFile::remove(dsn);
        if (!c.keys.isEmpty())
            ASSERT_TRUE(writeDsnKeys(dsn, c.keys));
        else if (!c.file.isEmpty())
            testsupport::writeFile(dsn, c.file);
        resetConnection();
        std::optional<testsupport::KerberosTicket> ticket;
        if (c.ticket) {
            ASSERT_EQ(ticket.emplace().problem(), QString());
        }
        SlowLookup slowLookup;
        const HostLookup* systemLookup = c.slowLookup ? setHostLookup(&slowLookup) : nullptr;
        for (const QString& sql :
            { QString("select * from c_compmsg"), QString("update c_compmsg set compphone='1'") }) {
            toasts.clear();
            const SqlResult result = ExecSQL(sql);
            EXPECT_EQ(result.ok, c.toast.isEmpty()) << toasts.lines.join('\n').toStdString();
            EXPECT_EQ(bool(result.rs), c.toast.isEmpty() && sql.startsWith("select"));
            EXPECT_EQ(result.connectionLost, c.lost) << c.file.toStdString();
            EXPECT_EQ(toasts.lines, c.toast.isEmpty() ? QStringList() : QStringList { c.toast })
                << sql.toStdString();
        }
        if (c.slowLookup)
            setHostLookup(systemLookup);
    }
    EXPECT_FALSE(QFile::exists(folder + "gone.db")) << "a missing database is not created empty";
}

TEST_P(Failures, ServerThatGoesAwayIsAConnectionFailureAndTheNextCallReconnects)
{
    if (GetParam() == Backend::SQLite)
        GTEST_SKIP() << "an embedded database cannot go away";
    const int pid = testsupport::scalar("select pg_backend_pid()").toInt();
    ASSERT_GT(pid, 0);
    // The server ends our session, as a restart or a network cut would; the administrator's, on
    // another thread, may.
    std::thread([pid] {
        testsupport::AsAdministrator administrator;
        ASSERT_TRUE(ExecSQL("select pg_terminate_backend(?)", { pid }));
    }).join();

    const SqlResult lost = ExecSQL("select * from c_compmsg");
    EXPECT_FALSE(lost.ok);
    EXPECT_EQ(toasts.lines, QStringList { connectionToast });

    const SqlResult again = ExecSQL("select * from c_compmsg");
    EXPECT_TRUE(again.ok);
    ASSERT_TRUE(again.rs);
    EXPECT_EQ(again.rs->RecordCount(), 1);
}

TEST_P(Refusals, ALockedTableIsWaitedForAFewSecondsOnly)
{
    ASSERT_TRUE(ExecSQL(
        "insert into c_bzname (bzid,bzname,bzmsg,bzdesc) values (?,?,?,?)", { "1001", "检验组", "", "" }));
    std::optional<testsupport::LockHolder> holder(std::in_place, GetConnString(), "c_bzname");
    ASSERT_TRUE(holder->holding());
    toasts.clear();
    const SqlResult result = ExecSQL("update c_bzname set bzname=? where bzid=?", { "又一个", "1001" });
    holder.reset();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.lockTimedOut);
    EXPECT_FALSE(result.connectionLost);
    EXPECT_EQ(toasts.lines, QStringList { "数据库发生错误: 数据被其他工作站占用，等待超时||1" });
    // The wait ended by the connection's own bound (in milliseconds), not by the holder's end.
    EXPECT_EQ(testsupport::scalar(GetParam() == Backend::SQLite
                      ? "PRAGMA busy_timeout"
                      : "select setting from pg_settings where name='lock_timeout'")
                  .toString(),
        QString::number(lockWaitMilliseconds));
    if (GetParam() != Backend::SQLite)
        return;
    // A transaction whose snapshot another station wrote past may not write: SQLite answers at
    // once with an extended code of SQLITE_BUSY, which is no less a lock.
    Transaction transaction;
    ASSERT_TRUE(ExecSQL("select count(*) from c_bzname"));
    std::thread([] {
        EXPECT_TRUE(ExecSQL("delete from c_bzname"));
        resetConnection();
    }).join();
    EXPECT_TRUE(ExecSQL("update c_bzname set bzname=? where bzid=?", { "又一个", "1001" }).lockTimedOut);
}

TEST_P(Failures, AFrozenNetworkCountsAsLostWithinSeconds)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "an embedded database has no network; through ODBC the driver's time-outs decide";
    const auto path = relayToServer();
    testsupport::TcpRelay& relay = *path;
    // Whatever happens, the path comes back every minute (longer than all the calls below take
    // together), so a wait without bound ends too.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread rescue([&] {
        std::unique_lock lock(mutex);
        while (!done.wait_for(lock, std::chrono::seconds(60), [&] { return finished; }))
            relay.thaw();
    });
    // Each wait that a call may take once: a statement's wait for an answer and the probe after it,
    // and a new connection's time-out, after which no probe is needed.
    const qint64 statementLost = answerWaitMilliseconds + serverProbeSeconds * 1000;
    const qint64 connectionLost = connectSeconds * 1000;
    const qint64 margin = 1500;
    // Frozen under a statement, a new connection, the begin of a report run and of a transaction, a
    // commit, and a transaction whose next statement opens a new connection: each is given up within
    // seconds (a call answers false then) and told as lost.
    const struct {
        qint64 bound;
        std::function<bool()> call;
    } calls[] = {
        { statementLost, [&] { return relay.freeze(), !ExecSQL("select * from c_compmsg").connectionLost; } },
        { connectionLost,
            [&] { return resetConnection(), relay.freeze(), !ExecSQL("delete from c_log").connectionLost; } },
        { statementLost,
            [&] { return relay.freeze(), !ExecReadOnlySQL("select * from c_compmsg").connectionLost; } },
        { statementLost, [&] { return relay.freeze(), Transaction().active(); } },
        { statementLost,
            [&] {
                Transaction transaction;
                return ExecSQL("delete from c_log").ok && (relay.freeze(), transaction.commit());
            } },
        { statementLost + connectionLost,
            [&] {
                Transaction transaction;
                relay.freeze();
                return ExecSQL("delete from c_log").ok || ExecSQL("delete from c_log").ok;
            } },
    };
    for (const auto& [bound, call] : calls) {
        relay.thaw();
        EXPECT_TRUE(ExecSQL("select * from c_compmsg").ok) << "the next call reconnects";
        toasts.clear();
        QElapsedTimer waited;
        waited.start();
        EXPECT_FALSE(call());
        EXPECT_LT(waited.elapsed(), bound + margin);
        EXPECT_EQ(QSet<QString>(toasts.lines.begin(), toasts.lines.end()), QSet<QString> { connectionToast });
    }
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    done.notify_all();
    rescue.join();
    relay.thaw();
    EXPECT_TRUE(ExecSQL("select * from c_compmsg").ok);
}

// Also under a login that the server refuses a second connection: its refusal of the watch's
// probe is an answer.
TEST_P(Failures, ASlowStatementOfAServerThatAnswersIsNotCut)
{
    if (GetParam() == Backend::SQLite)
        GTEST_SKIP() << "an embedded database has no network";
    const QString single = db->databaseName() + "_single";
    for (const QString& sql :
        { "create role " + single + " login connection limit 1 password '" + single + "'",
            "grant connect on database " + db->databaseName() + " to " + single,
            "grant select on c_log to " + single })
        ASSERT_TRUE(testsupport::execAsAdministrator(sql)) << sql.toStdString();
    const QString dsn = loginState().myapppath + "nd.dsn";
    const DsnKeys keys = readDsnKeys(dsn);
    for (const bool limited : { false, true }) {
        ASSERT_TRUE(writeDsnKeys(dsn,
            limited ? testsupport::withKey(testsupport::withKey(keys, "UID", single), "PWD", single) : keys));
        resetConnection();
        QElapsedTimer waited;
        waited.start();
        const SqlResult slow = ExecSQL(
            "select pg_sleep(?), count(*) from c_log", { (answerWaitMilliseconds + 1500) / 1000.0 });
        EXPECT_TRUE(slow.ok) << slow.error.toStdString();
        EXPECT_GE(waited.elapsed(), answerWaitMilliseconds + 1000);
    }
    ASSERT_TRUE(writeDsnKeys(dsn, keys));
    resetConnection();
    EXPECT_TRUE(testsupport::execAsAdministrator("drop owned by " + single)
        && testsupport::execAsAdministrator("drop role " + single));
}

// A connection whose set-up the database did not take is not used: every call fails with the
// reason, followed by the database's own words when it refused, until an opening succeeds. SQLite
// may ignore a setting without a word: only the setting read back shows that it was not made.
TEST_P(Failures, AConnectionWhoseSetUpDidNotTakeIsNotUsedAndTheNextCallTriesAgain)
{
    const QString lockWait = "无法设置数据库的锁等待时限";
    if (GetParam() != Backend::SQLite) {
        // The server is asked through a path that misspells the setting on the way.
        const UnencryptedConnections readable;
        const auto relay = relayToServer();
        relay->rewrite("lock_timeout", "lock_timeoux");
        for (const QString& sql :
            { QString("select * from c_compmsg"), QString("update c_compmsg set compphone='1'") }) {
            toasts.clear();
            EXPECT_FALSE(ExecSQL(sql).connectionLost);
            EXPECT_EQ(toasts.lines,
                QStringList { "数据库发生错误: " + lockWait
                    + ": ERROR: unrecognized configuration parameter \"lock_timeoux\"||1" });
        }
        relay->rewrite("lock_timeout", "lock_timeout");
        EXPECT_TRUE(ExecSQL("select * from c_compmsg").ok);
        return;
    }
    const std::tuple<const char*, const char*, QString> settings[] = {
        // the setting, what the connection starts with, the reason told
        { "busy_timeout", nullptr, lockWait },
        { "journal_mode", "PRAGMA journal_mode=DELETE", "无法将数据库设为预写日志方式" },
        { "synchronous", "PRAGMA synchronous=OFF", "无法将数据库设为每次提交即写入磁盘" },
    };
    for (const auto& [pragma, before, reason] : settings) {
        for (const int answer : { SQLITE_IGNORE, SQLITE_DENY }) {
            const IgnoredPragma ignored(pragma, nullptr, before, answer);
            resetConnection();
            const QString told = answer == SQLITE_DENY ? reason + ": not authorized" : reason;
            for (const QString& sql :
                { QString("select * from c_compmsg"), QString("update c_compmsg set compphone='1'") }) {
                toasts.clear();
                const SqlResult refused = ExecSQL(sql);
                EXPECT_FALSE(refused.connectionLost);
                EXPECT_EQ(toasts.lines, QStringList { "数据库发生错误: " + told + "||1" }) << pragma;
            }
        }
        EXPECT_TRUE(ExecSQL("select * from c_compmsg").ok) << pragma;
    }
}

// A transaction refused at its begin (misspelt on the way to the server) or at its commit (by a
// deferred constraint) is told in the database's words and stores nothing.
TEST_P(Failures, ATransactionRefusedAtBeginOrAtCommitIsToldAndStoresNothing)
{
    if (GetParam() == Backend::SQLite)
        GTEST_SKIP() << "SQLite defers no constraint to the commit";
    ASSERT_TRUE(testsupport::execAsAdministrator(
        "create table korvell_deferred (n int unique deferrable initially deferred)"));
    const QString insert = "insert into korvell_deferred (n) values (1)";
    {
        Transaction transaction;
        ASSERT_TRUE(ExecSQL(insert) && ExecSQL(insert));
        toasts.clear();
        EXPECT_FALSE(transaction.commit());
        EXPECT_EQ(toasts.lines, QStringList { "数据库发生错误: 数据重复||1" });
    }
    const UnencryptedConnections readable;
    const auto relay = relayToServer();
    relay->rewrite("BEGIN", "BEGIX");
    toasts.clear();
    {
        Transaction transaction;
        EXPECT_FALSE(transaction.active() && ExecSQL(insert) && transaction.commit());
    }
    EXPECT_EQ(toasts.lines, QStringList { "数据库发生错误: ERROR: syntax error at or near \"BEGIX\"||1" });
    relay->rewrite("BEGIN", "BEGIN");
    EXPECT_EQ(testsupport::rowCount("korvell_deferred"), 0);
}

TEST_P(Failures, ReadOnlyTextsWriteNothingAndLeaveTheConnectionWritable)
{
    ASSERT_TRUE(datatest::addLogLine(QDateTime::currentDateTime(), "a", "b"));
    const bool server = GetParam() != Backend::SQLite;
    ASSERT_TRUE(!server
        || (testsupport::execAsAdministrator("create sequence korvell_counter")
            && ExecSQL("set standard_conforming_strings=off")));
    // Only a query reaches the database, and there it can neither write nor reach outside.
    const QString written = "/tmp/korvell-copied-" + db->databaseName().section('/', -1);
    for (const QString& sql : { QString("delete from c_log"), QString("update c_log set logmsg='x'"),
             "copy c_log to '" + written + "'", "copy (select 1) to program 'touch " + written + "'",
             QString("select nextval('korvell_counter')") }) {
        std::ignore = ExecReadOnlySQL(sql); // refused or not, it must change nothing
        EXPECT_EQ(testsupport::scalar("select logmsg from c_log").toString(), "b") << sql.toStdString();
        EXPECT_FALSE(QFile::remove(written)) << sql.toStdString();
    }
    EXPECT_TRUE(!server || testsupport::scalar("select nextval('korvell_counter')").toInt() == 1);
    // One statement as the database reads it, whatever a lexer would make of the text (the server's
    // strings as set above): a second could end the read-only transaction and write on its own. On a
    // server all are refused alike; SQLite reads some as one (the second of a pair).
    const QStringList refused { GetParam() == Backend::Odbc
            ? "只能执行查询语句|经ODBC连接时，语句中只能在末尾有分号|1"
            : "数据库发生错误: ERROR: cannot insert multiple commands into a prepared statement|"
                + queryOnlyHint + "|1" };
    const std::pair<QString, bool> texts[] = {
        { "select 1; delete from c_log", false }, { "select 1; commit; delete from c_log", false },
        { "select array['a]'] as x; commit; delete from c_log; -- '", false }, // a subscript or a name
        { "select 1 --\r; commit; delete from c_log", true }, // a line comment ends at a carriage return
        { "select 1 ×$$; commit; delete from c_log; select 1 ×$$", false }, // a name or a quote
        { "select 'a\\''; commit; delete from c_log; -- '", true }, // a backslash that escapes
    };
    for (const auto& [sql, oneOnSqlite] : texts) {
        toasts.clear();
        EXPECT_EQ(ExecReadOnlySQL(sql).ok, !server && oneOnSqlite) << sql.toStdString();
        EXPECT_TRUE(!server || toasts.lines == refused) << toasts.last().toStdString();
        EXPECT_TRUE(server || oneOnSqlite || toasts.last().section('|', 1) == queryOnlyHint + "|1")
            << toasts.last().toStdString();
        EXPECT_EQ(testsupport::scalar("select logmsg from c_log").toString(), "b") << sql.toStdString();
    }
    const SqlResult read = ExecReadOnlySQL("select logmsg from c_log where username='a'");
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.rs->value(0).toString(), "b");
    EXPECT_TRUE(ExecSQL("delete from c_log").ok);
    EXPECT_EQ(testsupport::rowCount("c_log"), 0);
    if (server)
        return;
    // A text whose own connection SQLite would not make query-only does not run, and the user is
    // told why; the program's connection writes on.
    const std::pair<int, QString> answers[] = {
        { SQLITE_IGNORE, "无法将数据库连接设为只读" },
        { SQLITE_DENY, "无法将数据库连接设为只读: not authorized" },
    };
    for (const auto& [answer, told] : answers) {
        const IgnoredPragma pragma("query_only", "ON", nullptr, answer);
        resetConnection();
        toasts.clear();
        EXPECT_FALSE(ExecReadOnlySQL("select count(*) from c_log").ok) << told.toStdString();
        EXPECT_EQ(toasts.lines, QStringList { "数据库发生错误: " + told + "||1" });
        EXPECT_TRUE(datatest::addLogLine(QDateTime::currentDateTime(), "a", told));
    }
    EXPECT_EQ(testsupport::rowCount("c_log"), 2);
}

// A report text is ended at its bound by the database's own means and told as a refusal; the
// connection goes on at once, and nothing the text took or set on it stays there.
TEST_P(Failures, AReportRunEndsAtItsBoundAndLeavesNothingOnTheConnection)
{
    const bool server = GetParam() != Backend::SQLite;
    const QString session = server ? "select pg_backend_pid()" : "select hex(fts3_tokenizer('simple'))";
    const QVariant before = testsupport::scalar(session);
    ASSERT_TRUE(before.isValid());
    const int bound = setReportRunBound(1000);
    QElapsedTimer waited;
    waited.start();
    toasts.clear();
    // Unbounded, a minute or more.
    const SqlResult endless = ExecReadOnlySQL("with recursive r(i) as (select 1 union all select i+1 from r "
                                              "where i < 100000000) select count(*) from r");
    setReportRunBound(bound);
    EXPECT_LT(waited.elapsed(), 10000);
    EXPECT_FALSE(endless.ok || endless.connectionLost);
    EXPECT_EQ(toasts.lines,
        QStringList { "数据库发生错误: "
            + QString(server ? "ERROR: canceling statement due to statement timeout" : "interrupted")
            + "||1" });
    EXPECT_EQ(testsupport::scalar(session), before);
    const QStringList takers = server
        ? QStringList { "select pg_advisory_lock(4242)", "select * from (select pg_advisory_lock(4242)) l",
              "select pg_advisory_lock_shared(4242)" }
        : QStringList { "select fts3_tokenizer('simple', fts3_tokenizer('porter'))" };
    for (const QString& sql : takers) {
        EXPECT_TRUE(ExecReadOnlySQL(sql).ok) << sql.toStdString();
        EXPECT_EQ(testsupport::scalar(session), before) << sql.toStdString();
        if (server) // another station's connection takes the key at once
            std::thread([&] {
                EXPECT_TRUE(testsupport::scalar("select pg_try_advisory_lock(4242)").toBool());
            }).join();
    }
}

TEST(Toasts, AToastFromAWorkerThreadIsShownOnTheProgramsThread)
{
    testsupport::ensureApp<QCoreApplication>();
    struct ThreadRecorder final : ToastSink {
        void show(const QString& mainLine, const QString&, int) override
        {
            lines << mainLine;
            threads << QThread::currentThread();
        }
        QStringList lines;
        QList<QThread*> threads;
    } recorder;
    ToastSink* previous = setToastSink(&recorder);
    std::thread([] { ShowToast("数据库发生错误: x", "", ToastRed); }).join();
    QDeadlineTimer deadline(10000);
    while (recorder.lines.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    setToastSink(previous);
    EXPECT_EQ(recorder.lines, QStringList { "数据库发生错误: x" });
    EXPECT_EQ(recorder.threads, QList<QThread*> { QCoreApplication::instance()->thread() });
}

INSTANTIATE_BACKENDS_WITH_ODBC(Failures);
INSTANTIATE_BACKENDS_WITH_ODBC(Refusals);
