#pragma once
// What init-db says: its failures on standard error, and the commands it prints for an
// administrator to run, quoted to run as printed.
#include "desktop/data/dsn.h"

#include <QStringList>

namespace korvell {

// Says text as init-db's failure; returns the exit code for it.
int fail(const QString& text);

// What is left undone because the administrator is no superuser, with the command for one.
void askSuperuser(const QString& admin, const QString& risk, const QString& command);

// A word of a printed shell command, quoted where the shell would split or expand it.
QString shellWord(const QString& word);

// A statement for a message, its names and texts quoted by the server.
QString statement(const ConnectionSettings& admin, const QString& pattern, const QStringList& values);

} // namespace korvell
