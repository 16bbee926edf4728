#include "desktop/initdb/embedded.h"

#include "desktop/data/execsql.h"
#include "desktop/initdb/initdbmessages.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace korvell {

namespace {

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

} // namespace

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

} // namespace korvell
