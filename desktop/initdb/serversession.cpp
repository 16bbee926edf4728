#include "desktop/initdb/serversession.h"

#include "desktop/data/connection.h"
#include "desktop/data/databasefiles.h"

#include <QSqlError>
#include <QUuid>

namespace korvell {

bool onServerDatabase(const ConnectionSettings& settings, const QString& database, QString& error,
    const std::function<bool(QSqlDatabase&)>& work)
{
    const QString name = "korvell-maintenance-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
        db.setDatabaseName(database);
        applyServerLogin(db, settings);
        if (!db.open())
            error = sqlErrorText(db.lastError());
        else
            ok = work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool onMaintenanceDatabase(
    const ConnectionSettings& settings, QString& error, const std::function<bool(QSqlDatabase&)>& work)
{
    return onServerDatabase(settings, "postgres", error, work);
}

bool runSql(QSqlDatabase& db, const QString& sql, QString& error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    error = sqlErrorText(query.lastError());
    return false;
}

bool runBound(QSqlQuery& query, const QString& sql, const QVariantList& values, QString& error)
{
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    error = sqlErrorText(query.lastError());
    return false;
}

bool firstColumn(
    QSqlDatabase& db, const QString& sql, const QVariantList& values, QStringList& texts, QString& error)
{
    QSqlQuery query(db);
    if (!runBound(query, sql, values, error))
        return false;
    texts.clear();
    while (query.next())
        texts << query.value(0).toString();
    return true;
}

bool formatSql(
    QSqlDatabase& db, const QString& pattern, const QStringList& values, QString& sql, QString& error)
{
    QString call = "select format(?";
    for (qsizetype i = 0; i < values.size(); ++i)
        call += ", ?::text";
    QSqlQuery query(db);
    query.prepare(call + ")");
    query.addBindValue(pattern);
    for (const QString& value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next()) {
        error = sqlErrorText(query.lastError());
        return false;
    }
    sql = query.value(0).toString();
    return true;
}

bool formatOnServer(const ConnectionSettings& settings, const QString& pattern, const QStringList& values,
    QString& sql, QString& error)
{
    return onMaintenanceDatabase(
        settings, error, [&](QSqlDatabase& db) { return formatSql(db, pattern, values, sql, error); });
}

bool execOnServer(const ConnectionSettings& settings, const QString& sql, QString& error)
{
    return onMaintenanceDatabase(settings, error, [&](QSqlDatabase& db) { return runSql(db, sql, error); });
}

bool execInDatabase(const ConnectionSettings& settings, const QString& sql, QString& error)
{
    return onServerDatabase(
        settings, settings.databaseName, error, [&](QSqlDatabase& db) { return runSql(db, sql, error); });
}

} // namespace korvell
