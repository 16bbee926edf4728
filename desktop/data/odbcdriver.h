#pragma once
// Which ODBC driver a connection's DRIVER= loads, as the driver manager knows it.
#include <QString>

namespace korvell {

// Whether driver (DRIVER= of an ODBC connection) is PostgreSQL's own ODBC driver, psqlODBC: the
// library that the driver manager's list of installed drivers gives for that name, or the name
// itself where it is the library's file.
bool isPostgresOdbcDriver(const QString& driver);

} // namespace korvell
