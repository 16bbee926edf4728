#include "desktop/data/odbcdriver.h"

#include <QFileInfo>
#include <odbcinst.h>

namespace korvell {

bool isPostgresOdbcDriver(const QString& driver)
{
    const QByteArray name = driver.toUtf8();
    char library[1024] = {};
    SQLGetPrivateProfileString(
        name.constData(), "Driver", name.constData(), library, int(sizeof library), "ODBCINST.INI");
    // psqlodbcw.so (Unicode) or psqlodbca.so (ANSI).
    return QFileInfo(QString::fromLocal8Bit(library)).fileName().startsWith(QLatin1String("psqlodbc"));
}

} // namespace korvell
