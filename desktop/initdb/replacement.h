#pragma once
// How init-db puts a new PostgreSQL database in place: built apart under a name of its own, it takes
// the name only when whole, and the one it replaces is dropped only once the stations read the new
// one. What a stopped run left under init-db's own names, the next run clears up. Each step returns
// init-db's exit code: 0, or 1 once it has said why.
#include "desktop/data/databasefiles.h"
#include "desktop/data/dsn.h"
#include "desktop/initdb/databasestate.h"

namespace korvell {

// Clears up after a run that was stopped: drops the database it had begun to build, and puts the
// one it had moved aside back where no database holds the name. Beside one that holds the name,
// the old one is left for the administrator to decide.
int clearStoppedRun(const ConnectionSettings& admin);

// The sessions connected to the database that holds tables; fails, leaving it as it was, when some
// are of logins that the administrator may not end.
int sessionsToEnd(const ConnectionSettings& admin, DatabaseSessions& sessions);

// Makes the database apart under its half-built name and loads the files into it; drops it again
// when that fails.
int buildApart(
    const ConnectionSettings& admin, const QList<SqlFile>& files, const QString& station, bool replace);

// Gives the database built apart the name that no database holds; drops it when it cannot.
int nameBuilt(const ConnectionSettings& admin);

// What init-db says when the stations' login cannot read the rows of its database (error: the
// server's words).
QString cannotRead(const ConnectionSettings& station, const QString& error);

// Puts the database built apart in the place of the one that holds tables: moves that one aside,
// ending the sessions on it, renames the new one into place and has the stations' login read it
// there. Only then is the old one dropped, saying what went with it; a failure before puts it back
// and drops the new one.
int replaceWithBuilt(const ConnectionSettings& admin, bool apart, qsizetype tables, int sessions,
    const ConnectionSettings& station);

} // namespace korvell
