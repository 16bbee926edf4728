#include "desktop/data/databasefiles.h"

#include "desktop/data/connection.h"
#include "desktop/data/sqlscript.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace korvell {

namespace {

    QString backendFolder(Backend backend)
    {
        return backend == Backend::PostgreSQL ? QStringLiteral("postgresql") : QStringLiteral("sqlite");
    }

    QString serverFile(const QString& databaseDir, const QString& name)
    {
        return QDir(databaseDir).filePath("postgresql/" + name);
    }

    QString quotedIdentifier(const QString& name)
    {
        return '"' + QString(name).replace("\"", "\"\"") + '"';
    }

} // namespace

QString sqlErrorText(const QSqlError& error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

bool loadSqlFiles(QSqlDatabase& db, const QList<SqlFile>& files, const QString& station, QString& error)
{
    for (const SqlFile& file : files) {
        QString script = file.text;
        script.replace(":\"station\"", quotedIdentifier(station));
        for (const QString& statement : splitSqlScript(script)) {
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                error = QDir(file.path).dirName() + ": " + sqlErrorText(query.lastError()) + "\n"
                    + statement.left(200);
                return false;
            }
        }
    }
    return true;
}

bool loadSqlFilesWhole(QSqlDatabase& db, const QList<SqlFile>& files, const QString& station, QString& error)
{
    if (!db.transaction()) {
        error = sqlErrorText(db.lastError());
        return false;
    }
    if (loadSqlFiles(db, files, station, error) && db.commit())
        return true;
    if (error.isEmpty())
        error = sqlErrorText(db.lastError());
    db.rollback();
    return false;
}

QStringList databaseFiles(const QString& databaseDir, Backend backend, bool demo)
{
    // Only the schema differs between the backends; the rows are the same SQL for both.
    const QDir shared(databaseDir);
    QStringList files = { QDir(shared.filePath(backendFolder(backend))).filePath("schema.sql"),
        shared.filePath("seed.sql"), shared.filePath("reports.sql") };
    if (demo)
        files << shared.filePath("demo.sql");
    return files;
}

bool readSqlFiles(const QStringList& paths, QList<SqlFile>& files, QString& error)
{
    files.clear();
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = path + ": " + file.errorString();
            return false;
        }
        files.append({ path, QString::fromUtf8(file.readAll()) });
    }
    return true;
}

bool loadDatabaseFiles(const QStringList& files, QString& error)
{
    QList<SqlFile> read;
    Connection& connection = Connection::current();
    return readSqlFiles(files, read, error) && connection.open(error)
        && loadSqlFiles(connection.database(), read, {}, error);
}

bool buildSqliteFile(const QString& path, const QList<SqlFile>& files, QString& error)
{
    const QString name = "korvell-build-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (!db.open())
            error = path + ": " + sqlErrorText(db.lastError());
        else
            ok = loadSqlFilesWhole(db, files, {}, error);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QString stationRightsFile(const QString& databaseDir)
{
    return serverFile(databaseDir, "stations.sql");
}

QString signalsFile(const QString& databaseDir)
{
    return serverFile(databaseDir, "signals.sql");
}

QString spillFile(const QString& databaseDir)
{
    return serverFile(databaseDir, "spill.sql");
}

DsnKeys serverDsnKeys(const QString& libpqConnection, const QString& database)
{
    const auto valueOf = [&](const QString& key) {
        for (const QString& part : libpqConnection.split(' ', Qt::SkipEmptyParts)) {
            if (part.startsWith(key + '='))
                return part.mid(key.size() + 1);
        }
        return QString();
    };
    return { { "DRIVER", "PostgreSQL" }, { "SERVER", valueOf("host") }, { "PORT", valueOf("port") },
        { "DATABASE", database }, { "UID", valueOf("user") }, { "PWD", valueOf("password") } };
}

QStringList existingTables(QString& error)
{
    Connection& connection = Connection::current();
    if (!connection.open(error))
        return {};
    QSqlDatabase& db = connection.database();
    return db.tables(QSql::Tables) + db.tables(QSql::Views);
}

} // namespace korvell
