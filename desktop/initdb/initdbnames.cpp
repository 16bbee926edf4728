#include "desktop/initdb/initdbnames.h"

#include <QCryptographicHash>

namespace korvell {

namespace {

    // PostgreSQL keeps the first 63 bytes of a name and drops the rest.
    constexpr qsizetype nameBytes = 63;

    QString marked(const QString& name, const QString& mark)
    {
        if ((name + mark).toUtf8().size() <= nameBytes)
            return name + mark;
        const QString tail = "~"
            + QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(8) + mark;
        QString head = name;
        while ((head + tail).toUtf8().size() > nameBytes)
            head.chop(head.size() > 1 && head.back().isLowSurrogate() ? 2 : 1);
        return head + tail;
    }

} // namespace

QString halfBuiltName(const QString& name)
{
    return marked(name, " (init-db new)");
}

QString movedAsideName(const QString& name)
{
    return marked(name, " (init-db old)");
}

} // namespace korvell
