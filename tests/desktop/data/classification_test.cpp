// Command or query: the first word of the trimmed text, as a whole word; and which failure of the
// server probe means a lost session.
#include "desktop/data/execsql.h"
#include "desktop/data/refusalwords.h"
#include "tests/support/testdatabase.h"

using korvell::ExecSQL;
using korvell::isCommandText;

TEST(CommandText, OnlyAWholeCommandWordFirstInTheTrimmedTextInAnyCase)
{
    for (const char* sql :
        { "insert into c_log values (1)", "DELETE from c_log", "update c_log set x=1", "Update c_log set x=1",
            "exec sp_who", "EXECUTE sp_who", "create table t (a int)", "drop table t", "insert\tinto c_log",
            "delete\nfrom c_log", "   update c_log set x=1  ", "\r\n\tdelete from c_log" })
        EXPECT_TRUE(isCommandText(sql)) << sql;
    for (const char* sql : { "select * from c_compmsg", "SELECT * FROM c_compmsg", "Select 1", "DATE", ",",
             "SERT into x", "", "   ", "inserted", "updates x", "drop_table", "insert2 x", "(select 1)",
             "with x as (select 1) select * from x", " select * from c_compmsg" })
        EXPECT_FALSE(isCommandText(sql)) << sql;
}

class Classification : public testsupport::DatabaseTest { };

TEST_P(Classification, QueriesInAnyCaseAndWithBlanksReturnTheirRows)
{
    for (const char* sql : { "   select compname from c_compmsg   ", "SeLeCt * FROM c_compmsg" }) {
        const auto result = ExecSQL(sql);
        ASSERT_TRUE(result.ok && result.rs) << sql;
        EXPECT_EQ(result.rs->RecordCount(), 1) << sql;
        EXPECT_FALSE(result.rs->value("compname").toString().isEmpty()) << sql;
    }
}

TEST_P(Classification, LowerCaseCommandReportsAffectedRowsAndNoRecordset)
{
    const auto result = ExecSQL("  update c_main_sts set sts_name=? where sts_id in ('00','01')", { "库存" });
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.rs);
    EXPECT_EQ(result.rowsAffected, 2);
    EXPECT_EQ(testsupport::rowCount("c_main_sts", "sts_name=?", { "库存" }), 2);
}

INSTANTIATE_BACKENDS(Classification);

// A failed probe's SQLSTATE: a connection fault, an operator's end of the session or no state at
// all means the session is gone; a statement cancelled or timed out leaves it as it was.
TEST(SessionState, OnlyConnectionFaultsAndEndsOfTheSessionAreLost)
{
    for (const char* state : { "08006", "08001", "57P01", "57P02", "57P03", "", "HY0" })
        EXPECT_TRUE(korvell::isLostSessionState(state)) << state;
    for (const char* state : { "57014", "25P02", "42601", "55P03", "40001" })
        EXPECT_FALSE(korvell::isLostSessionState(state)) << state;
}
