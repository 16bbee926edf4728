#pragma once
// The database connection of the calling thread: opened from "nd.dsn" on first use, kept open,
// and dropped after a failure so that the next call opens it afresh.
#include "desktop/data/dsn.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>

namespace korvell {

// How long a statement waits for a lock that another session holds before it fails: a station
// must not freeze for as long as someone else keeps a table locked.
inline constexpr int lockWaitMilliseconds = 3000;

// How long a statement on a server may go without an answer before the server is asked, on a
// connection of its own, whether it is still there. A server that cannot be reached within
// serverProbeSeconds counts as lost, and the statement fails: a frozen network must not hold the
// window for longer than a few seconds.
inline constexpr int answerWaitMilliseconds = 4000;
inline constexpr int serverProbeSeconds = 2;
// How long the program's connection to a server may take to open. One that fails sooner is followed
// by a probe (serverProbeSeconds) that tells a refusal of the login from no answer.
inline constexpr int connectSeconds = 5;

// How long a report's text (a stored or typed query) may run before the database itself ends it:
// a text that never ends must not hold the window for good. Told as a refusal, not as a lost
// server.
inline constexpr int reportRunMilliseconds = 30000;
// The bound in force: reportRunMilliseconds unless a test shortened it.
int reportRunBound();
// Sets the bound of the runs begun from now on (tests); returns the previous one.
int setReportRunBound(int milliseconds);

// Puts the server, port and login of settings on a PostgreSQL connection, with a connect
// time-out and TCP keep-alives: a server that does not answer must not hang the window.
void applyServerLogin(QSqlDatabase& db, const ConnectionSettings& settings);

class Connection {
public:
    // While it lives, the statement running on the connection is watched: when the server gives
    // no answer and cannot be reached either, the connection is cut, so the statement fails.
    class AnswerWatch {
    public:
        explicit AnswerWatch(Connection& connection);
        ~AnswerWatch();
        AnswerWatch(const AnswerWatch&) = delete;
        AnswerWatch& operator=(const AnswerWatch&) = delete;

    private:
        Connection& connection;
    };

    static Connection& current();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Why an open failed: nd.dsn (a missing or garbled file, a DATABASE= file that is not there) or
    // a set-up step the database refused; the server refused the login itself (its password, its
    // database, pg_hba.conf, a connection limit, a server starting or stopping); or no database
    // answered (a server out of reach, silent, or an ODBC driver that could not be asked).
    enum class OpenFailure { None, Settings, Refused, NoAnswer };

    // Opens the connection unless it is open. On failure error holds, in the program's words, what
    // is wrong with the settings (for a set-up step, followed by the database's description of its
    // refusal), the first line of the server's refusal of the login, or the driver's text when no
    // database answered; openFailure() tells which. A server reached natively or through
    // PostgreSQL's ODBC driver is asked anew (askServer) whether it refused the login or never
    // answered, unless the native driver waited out its connect time-out. A new connection needs a bounded
    // lock wait (on PostgreSQL, also through ODBC, and on SQLite); on SQLite also the len() function, a
    // write-ahead log and a sync of that log at every commit. A connection on which one of these fails is
    // closed again, so the next call opens afresh.
    bool open(QString& error);
    OpenFailure openFailure() const { return failure; }
    // The database statements run on: during a read-only run on SQLite, the run's own connection.
    QSqlDatabase& database() { return reportDb.isValid() ? reportDb : db; }
    // The backend nd.dsn names (read without opening when nothing is open yet).
    Backend backend();

    // A statement prepared once and kept for the next call with the same text, with the names and
    // type codes of its result columns once a caller has worked them out.
    struct Statement {
        QSqlQuery query;
        std::optional<std::pair<QStringList, QList<int>>> columns;
    };
    // nullptr when the statement cannot be prepared (error holds why).
    Statement* prepared(const QString& sql, QSqlError& error);

    // The error of query's last statement, or of the connection's last begin or commit. On ODBC
    // with the SQLSTATE as its code: QODBC gives the driver's own error number, which differs
    // from driver to driver. Read before anything else runs on the statement.
    QSqlError errorOf(const QSqlQuery& query) const;
    QSqlError lastError() const;

    // ADO type codes from the declared column types of sql (SQLite keeps "DATE", "TIMESTAMP" only
    // as declarations); empty for other backends.
    QList<int> declaredTypes(const QString& sql);

    // After a failed statement: whether the connection still answers. A server that went away
    // answers no more; the connection is dropped then.
    bool stillAlive();

    void drop();

    // Makes what runs until endReadOnly() unable to write and bounded in time (reportRunBound()),
    // and leaves nothing of it on the connection afterwards: on a server (natively and through
    // ODBC) a read-only transaction with a statement time-out, undone, and the session's advisory
    // locks released; on SQLite a query-only connection of its own, opened read-only, with a
    // progress handler that interrupts the run, closed at the end. The error when it could not.
    // An error from endReadOnly(): the transaction did not end or what it took could not be
    // released; the caller drops the connection once it has told what failed, so the next call
    // opens a fresh one.
    [[nodiscard]] std::optional<QSqlError> beginReadOnly();
    [[nodiscard]] std::optional<QSqlError> endReadOnly();

    // Whether the database itself reads sql as one statement it can run, without running it:
    // SQLite's prepare, or a statement prepared on a native PostgreSQL server. The database's
    // refusal when it does not (a second statement among them). Through ODBC the driver prepares
    // it, and only where it ends is not asked. parameters: the placeholders the database or the
    // driver found in it.
    [[nodiscard]] std::optional<QSqlError> oneStatement(const QString& sql, int& parameters);

private:
    class Watchdog;

    Connection();
    bool setUp(QString& error);
    bool setUpSqlite(QString& error);
    std::optional<QSqlError> openReportSqlite();
    void closeReportSqlite();
    bool boundLockWait(QString& error);
    // Fails the open: error says why in the program's words, followed by the database's
    // description of what it refused, if it gave one; the driver's whole text goes to the log.
    bool refuseSetup(const QString& why, const QSqlError& refused, QString& error);
    // Reads why the driver could not open the connection (its error failed, after trying for took)
    // into failure and error.
    void readOpenFailure(const QSqlError& failed, std::chrono::steady_clock::duration took, QString& error);

    QString name;
    QSqlDatabase db;
    QSqlDatabase reportDb; // SQLite: the connection of the read-only run under way
    std::chrono::steady_clock::time_point reportDeadline;
    ConnectionSettings settings;
    bool settingsRead = false;
    OpenFailure failure = OpenFailure::None;
    std::unordered_map<QString, std::unique_ptr<Statement>> statements;
    QHash<QString, QList<int>> declared;
    std::unique_ptr<Watchdog> watchdog; // started with the first server connection, kept for the next
};

} // namespace korvell
