#pragma once
// init-db on the embedded database: the SQLite file nd.dsn names.
#include "desktop/data/databasefiles.h"
#include "desktop/data/dsn.h"

namespace korvell {

// The file is built apart and takes the place of the old one only when whole: a failure leaves
// the old one as it was.
int initEmbedded(const ConnectionSettings& settings, const QList<SqlFile>& files, bool force);

} // namespace korvell
