#pragma once
// The names under which init-db keeps a PostgreSQL database apart from the one nd.dsn names: the
// new one while it is built, the old one while the new one takes its place. A run that is stopped
// leaves no more than these, and the next run clears them up.
#include <QString>

namespace korvell {

// name with " (init-db new)" / " (init-db old)"; a name too long for PostgreSQL's 63 bytes is
// shortened, with a hash of the whole, so that two long names that begin alike still differ.
QString halfBuiltName(const QString& name);
QString movedAsideName(const QString& name);

} // namespace korvell
