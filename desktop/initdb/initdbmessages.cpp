#include "desktop/initdb/initdbmessages.h"

#include "desktop/data/refusalwords.h"
#include "desktop/initdb/serversession.h"

#include <QRegularExpression>
#include <cstdio>

namespace korvell {

int fail(const QString& text)
{
    std::fprintf(stderr, "init-db: %s\n", qPrintable(text));
    return 1;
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

} // namespace korvell
