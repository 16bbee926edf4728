// korvell-initdb [--demo] [--force] [--admin LOGIN]: creates the database that "nd.dsn" of the
// program folder names and loads the schema, the seeds, the report definitions and (with --demo)
// the demo data. The program folder is $KORVELL_HOME, else the folder of this program.
// On a PostgreSQL server the administrator's login (--admin, else the login of nd.dsn) creates and
// owns the database and gives the stations' login of nd.dsn its rights on the rows and no more: what
// that login holds beyond them is taken away, else init-db stops naming it. Its password comes from
// PGPASSWORD or ~/.pgpass, else it is asked without echo; it is written nowhere. Done means the stations'
// login has read the rows with the keys of nd.dsn. A new database is built apart and takes the name only
// when whole, and --force drops the one it replaces only then: a failure leaves that one as it was.
#include "desktop/data/databasefiles.h"
#include "desktop/data/dsn.h"
#include "desktop/data/execsql.h"
#include "desktop/data/loginstate.h"
#include "desktop/data/programfolder.h"
#include "desktop/initdb/embedded.h"
#include "desktop/initdb/initdbmessages.h"
#include "desktop/initdb/serverinit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <unistd.h>

using namespace korvell;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool demo = false;
    bool force = false;
    QString adminLogin;
    const QStringList arguments = app.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--demo")
            demo = true;
        else if (arguments[i] == "--force")
            force = true;
        else if (arguments[i] == "--admin" && i + 1 < arguments.size() && !arguments[i + 1].isEmpty())
            adminLogin = arguments[++i];
        else
            return fail("usage: init-db [--demo] [--force] [--admin LOGIN]");
    }

    const QString folder = programFolder();
    loginState().myapppath = folder;
    const QString dsnFile = folder + "nd.dsn";
    if (!QFile::exists(dsnFile)) {
        QDir().mkpath(folder);
        if (!writeDsnKeys(dsnFile, { { "DRIVER", "SQLite3" }, { "DATABASE", "korvell.db" } }))
            return fail("cannot write " + dsnFile);
        std::printf("wrote %s (embedded database)\n", qPrintable(dsnFile));
    }
    const ConnectionSettings settings = GetConnString();
    if (!settings.usable())
        return fail(settings.problem);
    if (settings.backend == Backend::Odbc)
        return fail("nd.dsn names an ODBC driver; init-db creates SQLite and PostgreSQL databases only");
    if (settings.backend == Backend::SQLite && !adminLogin.isEmpty())
        return fail("--admin is for a PostgreSQL server; the embedded database has no logins");

    QString databaseDir = qEnvironmentVariable("KORVELL_DATABASE_DIR");
    if (databaseDir.isEmpty())
        databaseDir = KORVELL_DATABASE_DIR;
    int failed = 0;
    if (settings.backend == Backend::SQLite) {
        QList<SqlFile> files;
        QString error;
        if (!readSqlFiles(databaseFiles(databaseDir, settings.backend, demo), files, error))
            return fail(error);
        failed = initEmbedded(settings, files, force);
    } else {
        ConnectionSettings admin = settings;
        if (!adminLogin.isEmpty()) {
            admin.user = adminLogin;
            admin.password.clear();
        }
        const bool askable
            = !adminLogin.isEmpty() && !qEnvironmentVariableIsSet("PGPASSWORD") && isatty(STDIN_FILENO);
        failed = initServer(admin, askable, settings, databaseDir, demo, force);
    }
    if (failed)
        return failed;
    resetConnection();
    std::printf("created %s%s\n", qPrintable(settings.databaseName), demo ? " with demo data" : "");
    return 0;
}
