#include "desktop/data/connection.h"

#include "desktop/data/hostlookup.h"
#include "desktop/data/odbcstate.h"
#include "desktop/data/recordset.h"
#include "desktop/data/refusalwords.h"
#include "desktop/data/serveranswer.h"

#include <QDebug>
#include <QFile>
#include <QSqlDriver>
#include <QSqlResult>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <libpq-fe.h>
#include <mutex>
#include <sqlext.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <thread>

namespace korvell {

namespace {

    // Prepared statements kept per connection; the windows use a few dozen distinct texts.
    constexpr size_t statementCacheLimit = 128;

    // SQLite's virtual machine steps between two looks at a report run's deadline: a look is a
    // clock read, a step a few nanoseconds.
    constexpr int sqliteStepsPerLook = 1000;

    std::atomic<int> reportRunLimit { reportRunMilliseconds };

    // len(text): characters without trailing blanks, as the windows expect of it; Null stays Null.
    void sqliteLen(sqlite3_context* context, int, sqlite3_value** argv)
    {
        if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
        const auto* text = reinterpret_cast<const unsigned char*>(sqlite3_value_text(argv[0]));
        int bytes = sqlite3_value_bytes(argv[0]);
        while (bytes > 0 && text[bytes - 1] == ' ')
            --bytes;
        sqlite3_int64 characters = 0;
        for (int i = 0; i < bytes; ++i) {
            if ((text[i] & 0xC0) != 0x80)
                ++characters;
        }
        sqlite3_result_int64(context, characters);
    }

    sqlite3* sqliteHandle(const QSqlDatabase& db)
    {
        const QVariant handle = db.driver()->handle();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            return nullptr;
        return *static_cast<sqlite3* const*>(handle.constData());
    }

    bool registerLen(sqlite3* handle)
    {
        return handle
            && sqlite3_create_function_v2(handle, "len", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                   sqliteLen, nullptr, nullptr, nullptr)
            == SQLITE_OK;
    }

    // The placeholders the database or the ODBC driver found in a statement that Qt prepared;
    // nullopt when neither can be asked.
    std::optional<int> placeholderCount(const QVariant& handle)
    {
        if (!handle.isValid())
            return std::nullopt;
        if (qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0)
            return sqlite3_bind_parameter_count(*static_cast<sqlite3_stmt* const*>(handle.constData()));
        SQLSMALLINT count = 0;
        if (qstrcmp(handle.typeName(), "void*") != 0
            || !SQL_SUCCEEDED(SQLNumParams(*static_cast<SQLHANDLE const*>(handle.constData()), &count)))
            return std::nullopt;
        return count;
    }

    int adoTypeOfDeclaration(QString declared)
    {
        declared = declared.toLower();
        if (declared.isEmpty())
            return 0;
        if (declared.contains("timestamp") || declared.contains("datetime"))
            return adDBTimeStamp;
        if (declared.contains("date"))
            return adDBDate;
        if (declared.contains("int"))
            return adInteger;
        if (declared.contains("numeric") || declared.contains("decimal"))
            return adNumeric;
        if (declared.contains("real") || declared.contains("floa") || declared.contains("doub"))
            return adDouble;
        if (declared.contains("bool"))
            return adBoolean;
        if (declared.contains("blob"))
            return adVarBinary;
        return adVarChar;
    }

    // The client library's connection under a native PostgreSQL connection; null when there is none.
    PGconn* postgresConnection(const QSqlDatabase& db)
    {
        const QVariant handle = db.driver()->handle();
        if (!handle.isValid()
            || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
            return nullptr;
        return *static_cast<PGconn* const*>(handle.constData());
    }

    int postgresSocket(const QSqlDatabase& db)
    {
        PGconn* connection = postgresConnection(db);
        return connection ? PQsocket(connection) : -1;
    }

} // namespace

// Watches the statements of one server connection from a thread of its own.
class Connection::Watchdog {
public:
    Watchdog()
        : worker([this] { run(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex);
            ending = true;
        }
        changed.notify_all();
        worker.join();
    }

    // The server a probe asks, from the connection's next open on.
    void watch(const ConnectionSettings& server)
    {
        std::lock_guard lock(mutex);
        settings = server;
    }

    void arm(int socket)
    {
        {
            std::lock_guard lock(mutex);
            fd = socket;
            armed = socket >= 0;
            ++statement;
            deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(answerWaitMilliseconds);
        }
        changed.notify_all();
    }

    void disarm()
    {
        std::lock_guard lock(mutex);
        armed = false;
    }

private:
    void run()
    {
        std::unique_lock lock(mutex);
        while (!ending) {
            if (!armed) {
                changed.wait(lock);
                continue;
            }
            const auto now = std::chrono::steady_clock::now();
            if (now < deadline) {
                // Waits on the system clock, whose wait ThreadSanitizer follows; the deadline
                // itself stays on the steady clock.
                changed.wait_until(lock, std::chrono::system_clock::now() + (deadline - now));
                continue;
            }
            const quint64 watched = statement;
            const ConnectionSettings server = settings;
            lock.unlock();
            // A refusal of the probe's login (a connection limit reached) is an answer too.
            const bool answers = askServer(server, std::chrono::seconds(serverProbeSeconds)).answered;
            lock.lock();
            if (!armed || statement != watched)
                continue;
            if (answers) {
                deadline
                    = std::chrono::steady_clock::now() + std::chrono::milliseconds(answerWaitMilliseconds);
            } else {
                // Still armed, so the statement still waits and the socket is still its own.
                ::shutdown(fd, SHUT_RDWR);
                armed = false;
            }
        }
    }

    ConnectionSettings settings;
    std::mutex mutex;
    std::condition_variable changed;
    int fd = -1;
    bool armed = false;
    bool ending = false;
    quint64 statement = 0;
    std::chrono::steady_clock::time_point deadline;
    std::thread worker; // last: starts once the rest is in place
};

Connection::AnswerWatch::AnswerWatch(Connection& connection)
    : connection(connection)
{
    if (connection.watchdog)
        connection.watchdog->arm(postgresSocket(connection.db));
}

Connection::AnswerWatch::~AnswerWatch()
{
    if (connection.watchdog)
        connection.watchdog->disarm();
}

int reportRunBound()
{
    return reportRunLimit;
}

int setReportRunBound(int milliseconds)
{
    return reportRunLimit.exchange(milliseconds);
}

Connection& Connection::current()
{
    thread_local Connection connection;
    return connection;
}

Connection::Connection()
    : name(QString("korvell-%1").arg(quintptr(this)))
{
}

Connection::~Connection()
{
    drop();
}

void Connection::drop()
{
    closeReportSqlite();
    statements.clear();
    declared.clear();
    settingsRead = false;
    if (!db.isValid())
        return;
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

Backend Connection::backend()
{
    if (!settingsRead) {
        settings = GetConnString();
        settingsRead = true;
    }
    return settings.backend;
}

void applyServerLogin(QSqlDatabase& db, const ConnectionSettings& settings)
{
    if (!settings.host.isEmpty()) {
        // One host name for each address: libpq pairs the two lists, connects to the address and
        // keeps the name for the certificate check, Kerberos and ~/.pgpass.
        db.setHostName(hostForEachAddress(settings.host, settings.hostAddresses));
    }
    if (settings.port > 0)
        db.setPort(settings.port);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    // Keep-alives and the user time-out find a path that drops packets while the connection idles
    // or sends; a path that swallows them is left to the answer watch.
    QString options = QString("connect_timeout=%1;keepalives=1;keepalives_idle=5;keepalives_interval=2;"
                              "keepalives_count=2;tcp_user_timeout=%2")
                          .arg(connectSeconds)
                          .arg(answerWaitMilliseconds);
    if (!settings.hostAddresses.isEmpty())
        options += ";hostaddr=" + settings.hostAddresses.join(',');
    db.setConnectOptions(options);
}

bool Connection::open(QString& error)
{
    if (db.isValid() && db.isOpen())
        return true;
    drop();
    settings = GetConnString();
    settingsRead = true;
    if (settings.usable() && settings.backend == Backend::SQLite && !QFile::exists(settings.databaseName))
        settings.problem = "连接文件 nd.dsn 中 DATABASE= 所指的文件 " + settings.databaseName + " 不存在";
    failure = settings.usable() ? OpenFailure::None : OpenFailure::Settings;
    if (failure != OpenFailure::None) {
        error = settings.problem;
        return false;
    }
    db = QSqlDatabase::addDatabase(settings.qtDriver, name);
    if (settings.backend != Backend::SQLite)
        db.setDatabaseName(settings.databaseName);
    if (settings.backend == Backend::PostgreSQL) {
        settings.hostAddresses = serverAddresses(settings.host);
        applyServerLogin(db, settings);
    } else if (settings.backend == Backend::SQLite) {
        // Opened read-write without creating: a missing file is a missing database, not a new
        // empty one.
        db.setDatabaseName(
            QUrl::fromLocalFile(settings.databaseName).toString(QUrl::FullyEncoded) + "?mode=rw");
        db.setConnectOptions("QSQLITE_OPEN_URI");
    }
    const auto started = std::chrono::steady_clock::now();
    if (!db.open()) {
        const QSqlError failed = lastError();
        drop();
        readOpenFailure(failed, std::chrono::steady_clock::now() - started, error);
        return false;
    }
    if (!setUp(error)) {
        drop();
        return false;
    }
    return true;
}

bool Connection::setUp(QString& error)
{
    switch (settings.backend) {
    case Backend::SQLite:
        return setUpSqlite(error);
    case Backend::PostgreSQL:
        if (!watchdog)
            watchdog = std::make_unique<Watchdog>();
        watchdog->watch(settings);
        return boundLockWait(error);
    case Backend::Odbc:
        // PostgreSQL's ODBC driver waits for locks as long as the server lets it; other drivers
        // keep their own bound.
        return db.driver()->dbmsType() != QSqlDriver::PostgreSQL || boundLockWait(error);
    }
    return true;
}

void Connection::readOpenFailure(
    const QSqlError& failed, std::chrono::steady_clock::duration took, QString& error)
{
    failure = OpenFailure::NoAnswer;
    error = failed.text().trimmed();
    if (error.isEmpty())
        error = "cannot open " + settings.databaseName;
    std::optional<ConnectionSettings> server;
    // An attempt that ran out its connect time-out has shown already that no answer came.
    if (settings.backend == Backend::PostgreSQL && took < std::chrono::seconds(connectSeconds))
        server = settings;
    else if (settings.backend == Backend::Odbc)
        server = postgresServerThroughOdbc();
    if (!server)
        return;
    if (!server->usable()) {
        // The driver refused nd.dsn before it asked the server.
        failure = OpenFailure::Settings;
        error = databaseDescription(failed, settings.backend);
        return;
    }
    // The driver's failure does not tell a refusal from no answer (psqlODBC files both under
    // SQLSTATE 08001): the server is asked once more, as the answer watch asks it.
    const ServerAnswer answer = askServer(*server, std::chrono::seconds(serverProbeSeconds));
    if (!answer.answered)
        return;
    qWarning().noquote() << "database login refused:" << failed.text();
    failure = OpenFailure::Refused;
    // A server that let the probe in refused nothing of its own: the driver's words then.
    error = answer.refusal.isEmpty() ? databaseDescription(failed, settings.backend)
                                     : firstLine(answer.refusal);
}

bool Connection::refuseSetup(const QString& why, const QSqlError& refused, QString& error)
{
    failure = OpenFailure::Settings;
    const QString description = refused.databaseText().trimmed().isEmpty()
        ? QString()
        : databaseDescription(refused, settings.backend);
    error = description.isEmpty() ? why : why + ": " + description;
    qWarning().noquote() << "database connection set-up failed:" << why << "-" << refused.text();
    return false;
}

bool Connection::setUpSqlite(QString& error)
{
    sqlite3* handle = sqliteHandle(db);
    if (!registerLen(handle))
        return refuseSetup("无法在数据库中注册 len() 函数",
            handle ? QSqlError(QString(), sqlite3_errmsg(handle)) : QSqlError("no SQLite handle"), error);
    // Several stations may share one file: a statement waits for a writer a few seconds instead
    // of failing at once. A write-ahead log synced at every commit: a stored item survives a power
    // loss, not only a crash of the program, so its serial number is never handed out twice. Each
    // setting is read back, since SQLite ignores some without an error (it keeps the old journal
    // mode when it cannot change it).
    const QByteArray busyTimeout = QByteArray::number(lockWaitMilliseconds);
    const struct {
        const char* failure;
        QByteArray set;
        const char* read;
        QByteArray expected;
    } pragmas[] = {
        { "无法设置数据库的锁等待时限", "PRAGMA busy_timeout=" + busyTimeout, "PRAGMA busy_timeout",
            busyTimeout },
        { "无法将数据库设为预写日志方式", "PRAGMA journal_mode=WAL", "PRAGMA journal_mode", "wal" },
        { "无法将数据库设为每次提交即写入磁盘", "PRAGMA synchronous=FULL", "PRAGMA synchronous", "2" },
    };
    for (const auto& pragma : pragmas) {
        QSqlQuery query(db);
        if (!query.exec(QString::fromLatin1(pragma.set)) || !query.exec(pragma.read) || !query.next())
            return refuseSetup(pragma.failure, query.lastError(), error);
        // Ignored without an error: the database has nothing to say about it.
        const QString setting = query.value(0).toString();
        if (setting.compare(QLatin1String(pragma.expected), Qt::CaseInsensitive) != 0)
            return refuseSetup(pragma.failure, QSqlError(QString(pragma.read) + " = " + setting), error);
    }
    return true;
}

bool Connection::boundLockWait(QString& error)
{
    QSqlQuery query(db);
    bool bounded = false;
    {
        AnswerWatch watch(*this);
        bounded = query.exec(QString("set lock_timeout = %1").arg(lockWaitMilliseconds));
    }
    if (bounded)
        return true;
    // Without the bound a lock wait would outlast the answer watch, which waits on while the
    // server answers its probe. A server that went away meanwhile is a lost connection instead.
    if (!stillAlive()) {
        error = query.lastError().text().trimmed();
        failure = OpenFailure::NoAnswer;
        return false;
    }
    return refuseSetup("无法设置数据库的锁等待时限", query.lastError(), error);
}

Connection::Statement* Connection::prepared(const QString& sql, QSqlError& error)
{
    if (auto found = statements.find(sql); found != statements.end())
        return found->second.get();
    auto statement = std::make_unique<Statement>(Statement { QSqlQuery(db), std::nullopt });
    statement->query.setForwardOnly(true);
    if (!statement->query.prepare(sql)) {
        error = errorOf(statement->query);
        return nullptr;
    }
    if (statements.size() >= statementCacheLimit)
        statements.clear();
    return statements.emplace(sql, std::move(statement)).first->second.get();
}

QList<int> Connection::declaredTypes(const QString& sql)
{
    if (settings.backend != Backend::SQLite)
        return {};
    if (auto found = declared.constFind(sql); found != declared.constEnd())
        return *found;
    QList<int> types;
    sqlite3* handle = sqliteHandle(database());
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (handle
        && sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement, nullptr) == SQLITE_OK
        && statement) {
        const int columns = sqlite3_column_count(statement);
        for (int i = 0; i < columns; ++i) {
            const char* declaration = sqlite3_column_decltype(statement, i);
            types << adoTypeOfDeclaration(QString::fromUtf8(declaration ? declaration : ""));
        }
    }
    sqlite3_finalize(statement);
    if (declared.size() >= qsizetype(statementCacheLimit))
        declared.clear();
    declared.insert(sql, types);
    return types;
}

QSqlError Connection::errorOf(const QSqlQuery& query) const
{
    const QSqlError error = query.lastError();
    if (settings.backend != Backend::Odbc || !query.result())
        return error;
    const QString state = odbcSqlState(query.result()->handle(), OdbcHandle::Statement);
    return state.isEmpty() ? error : QSqlError(error.driverText(), error.databaseText(), error.type(), state);
}

QSqlError Connection::lastError() const
{
    const QSqlError error = db.lastError();
    if (settings.backend != Backend::Odbc || !db.isValid())
        return error;
    const QString state = odbcSqlState(db.driver()->handle(), OdbcHandle::Connection);
    return state.isEmpty() ? error : QSqlError(error.driverText(), error.databaseText(), error.type(), state);
}

std::optional<QSqlError> Connection::openReportSqlite()
{
    // A connection of the run's own, opened read-only by SQLite itself and made query-only:
    // whatever a function of the text sets on its connection (a tokenizer, a handler) ends with
    // it, and it cannot write whatever the text says. Its journal mode is the file's.
    reportDb = QSqlDatabase::addDatabase(settings.qtDriver, name + "-report");
    reportDb.setDatabaseName(
        QUrl::fromLocalFile(settings.databaseName).toString(QUrl::FullyEncoded) + "?mode=ro");
    reportDb.setConnectOptions(QString("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMilliseconds));
    const std::optional<QSqlError> refused = [this]() -> std::optional<QSqlError> {
        if (!reportDb.open())
            return reportDb.lastError();
        sqlite3* handle = sqliteHandle(reportDb);
        if (!registerLen(handle))
            return QSqlError(QString(), handle ? sqlite3_errmsg(handle) : "no SQLite handle");
        // SQLite may ignore the setting without an error: it is read back.
        QSqlQuery query(reportDb);
        if (!query.exec("PRAGMA query_only=ON") || !query.exec("PRAGMA query_only") || !query.next())
            return query.lastError();
        if (!query.value(0).toBool())
            return QSqlError();
        // Past its deadline the handler ends the run, which SQLite tells as "interrupted".
        sqlite3_progress_handler(
            handle, sqliteStepsPerLook,
            [](void* deadline) {
                return int(std::chrono::steady_clock::now()
                    >= *static_cast<const std::chrono::steady_clock::time_point*>(deadline));
            },
            &reportDeadline);
        return std::nullopt;
    }();
    if (!refused)
        return std::nullopt;
    closeReportSqlite();
    const QString failure = QStringLiteral("无法将数据库连接设为只读");
    const QString description
        = refused->isValid() ? databaseDescription(*refused, Backend::SQLite) : QString();
    return QSqlError(refused->text(), description.isEmpty() ? failure : failure + ": " + description,
        QSqlError::StatementError, refused->nativeErrorCode());
}

void Connection::closeReportSqlite()
{
    if (!reportDb.isValid())
        return;
    const QString reportName = reportDb.connectionName();
    reportDb.close();
    reportDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(reportName);
}

std::optional<QSqlError> Connection::beginReadOnly()
{
    reportDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(reportRunBound());
    if (settings.backend == Backend::SQLite)
        return openReportSqlite();
    if (!db.transaction())
        return lastError();
    // Said to the server itself, so that it holds the transaction read-only and ends its statement
    // at the bound through ODBC too; both settings end with the transaction.
    QSqlQuery query(db);
    if (query.exec("set transaction read only")
        && query.exec(QString("set local statement_timeout = %1").arg(reportRunBound())))
        return std::nullopt;
    const QSqlError error = errorOf(query);
    db.rollback();
    return error;
}

std::optional<QSqlError> Connection::endReadOnly()
{
    if (settings.backend == Backend::SQLite) {
        closeReportSqlite();
        return std::nullopt;
    }
    if (!db.isValid() || !db.isOpen())
        return std::nullopt;
    if (!db.rollback())
        return lastError();
    // Session advisory locks outlive the rollback: taken by the text, they would stay with the
    // station's connection and hold off every other station's run on that key.
    QSqlQuery query(db);
    if (query.exec("select pg_advisory_unlock_all()"))
        return std::nullopt;
    return errorOf(query);
}

std::optional<QSqlError> Connection::oneStatement(const QString& sql, int& parameters)
{
    parameters = 0;
    if (settings.backend != Backend::PostgreSQL) {
        // On SQLite the driver runs what SQLite's prepare takes as the first statement, and refuses
        // a text with more than blanks after it; through ODBC the driver prepares it.
        QSqlQuery query(database());
        if (!query.prepare(sql))
            return errorOf(query);
        const std::optional<int> count = placeholderCount(query.result()->handle());
        if (!count) // a text whose parameters cannot be counted does not run
            return QSqlError(QStringLiteral("Unable to count the statement's parameters"), QString(),
                QSqlError::StatementError);
        parameters = *count;
        return std::nullopt;
    }
    PGconn* server = postgresConnection(db);
    if (!server) // a server that cannot be asked runs nothing
        return QSqlError(QStringLiteral("Unable to prepare statement"), QString(), QSqlError::StatementError);
    const auto refusal = [server](const PGresult* answer) {
        return QSqlError(QStringLiteral("Unable to prepare statement"),
            QString::fromUtf8(answer ? PQresultErrorMessage(answer) : PQerrorMessage(server)),
            QSqlError::StatementError, QString::fromLatin1(PQresultErrorField(answer, PG_DIAG_SQLSTATE)));
    };
    // A statement prepared through the extended protocol: the server refuses a text of several.
    PGresult* prepared = PQprepare(server, "", sql.toUtf8().constData(), 0, nullptr);
    std::optional<QSqlError> refused;
    if (PQresultStatus(prepared) != PGRES_COMMAND_OK) {
        refused = refusal(prepared);
    } else {
        PGresult* described = PQdescribePrepared(server, "");
        if (PQresultStatus(described) == PGRES_COMMAND_OK)
            parameters = PQnparams(described);
        else
            refused = refusal(described);
        PQclear(described);
    }
    PQclear(prepared);
    return refused;
}

bool Connection::stillAlive()
{
    if (!db.isValid() || !db.isOpen())
        return false;
    if (settings.backend == Backend::SQLite)
        return true;
    QSqlQuery probe(db);
    bool answered = false;
    {
        AnswerWatch watch(*this);
        answered = probe.exec("select 1");
    }
    if (answered)
        return true;
    // A server that refuses the probe still answers: a failed statement inside a transaction
    // leaves it refusing all but a rollback, and through ODBC the probe carries the begin of the
    // transaction that the server refused.
    if (!isLostSessionState(errorOf(probe).nativeErrorCode()))
        return true;
    drop();
    return false;
}

} // namespace korvell
