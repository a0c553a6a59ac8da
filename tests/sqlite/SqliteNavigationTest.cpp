// Navigation on SQLite data sets of every shape: a table ordered by its row
// id, a table without row id ordered by its composite primary key, and a
// view read by position. The same moves give the same records.
#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "framework/db/Field.h"
#include "framework/db/SqliteDataSet.h"
#include "tests/sqlite/TempDatabase.h"

using namespace fw;

namespace {

// 2,000 rows n = 1..2000 in each shape, in the same order.
const char* kSchema =
    "CREATE TABLE plain (n INTEGER NOT NULL, label TEXT);"
    "CREATE TABLE keyed (a INTEGER, b INTEGER, n INTEGER, label TEXT, PRIMARY KEY (a, b)) WITHOUT ROWID;"
    "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 2000) "
    "INSERT INTO plain SELECT n, 'row ' || n FROM k;"
    "INSERT INTO keyed SELECT n / 100, n % 100, n, label FROM plain;"
    "CREATE VIEW viewed AS SELECT n, label FROM plain;";

// One step of a walk: a label, the action, and the n, RecNo, Bof and Eof expected after it. The
// action returns MoveBy's or Locate's result, or 0.
struct Move { const char* what; int (*act)(TDataSet&); int n; int recNo; bool bof, eof; };

int None(TDataSet&) { return 0; }

// Steps run in order on one cursor, each from where the last left off. Next gives 2, forty nexts
// give 42 and thirty priors give 12. MoveBy(10000) from 1500 stops at 2000 and returns 500.
// MoveBy(-10000) from 2000 returns -1999. A failed Locate leaves the cursor on 77.
const Move kMoves[] = {
    {"open", None, 1, 1, true, false},
    {"next", [](TDataSet& d) { d.Next(); return 0; }, 2, 2, false, false},
    {"40 nexts", [](TDataSet& d) { for (int i = 0; i < 40; ++i) d.Next(); return 0; }, 42, 42, false, false},
    {"30 priors", [](TDataSet& d) { for (int i = 0; i < 30; ++i) d.Prior(); return 0; }, 12, 12, false, false},
    {"last", [](TDataSet& d) { d.Last(); return 0; }, 2000, 2000, false, true},
    {"next past the end", [](TDataSet& d) { return d.MoveBy(1); }, 2000, 2000, false, true},
    {"back 999", [](TDataSet& d) { return d.MoveBy(-999); }, 1001, 1001, false, false},
    {"prior after a jump", [](TDataSet& d) { d.Prior(); return 0; }, 1000, 1000, false, false},
    {"on 500", [](TDataSet& d) { return d.MoveBy(500); }, 1500, 1500, false, false},
    {"on 10000", [](TDataSet& d) { return d.MoveBy(10000); }, 2000, 2000, false, true},
    {"back 10000", [](TDataSet& d) { return d.MoveBy(-10000); }, 1, 1, true, false},
    {"locate 1234", [](TDataSet& d) { return int(d.Locate("n", 1234LL)); }, 1234, 1234, false, false},
    {"next after locate", [](TDataSet& d) { d.Next(); return 0; }, 1235, 1235, false, false},
    {"locate a label", [](TDataSet& d) { return int(d.Locate("label", std::string("ROW 77"), {loCaseInsensitive})); },
     77, 77, false, false},
    {"locate nothing", [](TDataSet& d) { return int(d.Locate("n", 5000LL)); }, 77, 77, false, false},
    {"first", [](TDataSet& d) { d.First(); return 0; }, 1, 1, true, false},
};
// Matched to kMoves by index: what each step's action must return.
const int kResults[] = {0, 0, 0, 0, 0, 0, -999, 0, 500, 500, -1999, 1, 0, 1, 0, 0};

// In keyed, a = n / 100 and b = n % 100, so key order is n order. For example, 199 is (1,99) and
// 200 is (2,0). The view has no key and is read by position.
TEST(SqliteNavigation, EveryShapeMovesAlike) {
    TempDatabase file(kSchema);
    for (const char* table : {"plain", "keyed", "viewed"}) {
        SCOPED_TRACE(table);
        TSqliteDataSet data(nullptr);
        data.SetDatabaseName(file.Path());
        data.SetTableName(table);
        data.Open();
        EXPECT_EQ(data.RecordCount(), 2000);
        for (std::size_t i = 0; i < std::size(kMoves); ++i) {
            const Move& m = kMoves[i];
            SCOPED_TRACE(m.what);
            EXPECT_EQ(m.act(data), kResults[i]);
            EXPECT_EQ(data.FieldByName("n")->AsInteger(), m.n);
            EXPECT_EQ(data.FieldByName("label")->AsString(), "row " + std::to_string(m.n));
            EXPECT_EQ(data.RecNo(), m.recNo);
            EXPECT_EQ(data.Bof(), m.bof);
            EXPECT_EQ(data.Eof(), m.eof);
        }
        // Lookup must not move the cursor, which stays on record 1 after "first".
        EXPECT_EQ(data.Lookup("n", {7LL}, "label"), TVariant(std::string("row 7")));
        EXPECT_EQ(data.FieldByName("n")->AsInteger(), 1);
    }
}

TEST(SqliteNavigation, ScanReadsEveryRowOnceInOrder) {
    TempDatabase file(kSchema);
    TSqliteDataSet data(nullptr);
    data.SetDatabaseName(file.Path());
    data.SetTableName("plain");
    data.Open();
    long long expected = 1, sum = 0;
    // Each row must arrive in order. The sum checks no row is read twice: 1 + … + 2000 = 2001000.
    for (; !data.Eof(); data.Next()) {
        ASSERT_EQ(data.FieldByName("n")->AsLargeInt(), expected++);
        sum += data.FieldByName("n")->AsLargeInt();
    }
    EXPECT_EQ(sum, 2000LL * 2001 / 2);
    // expected leaves the forward loop at 2001 and counts down to 1 as the backward walk ends at
    // Bof.
    for (data.Last(); !data.Bof(); data.Prior()) ASSERT_EQ(data.FieldByName("n")->AsLargeInt(), --expected);
    EXPECT_EQ(expected, 1);
}

TEST(SqliteNavigation, RowsCommittedByAnotherConnectionAreCounted) {
    TempDatabase file(kSchema);
    TSqliteDataSet data(nullptr);
    data.SetDatabaseName(file.Path());
    data.SetTableName("plain");
    data.Open();
    data.Last();
    EXPECT_EQ(data.RecNo(), 2000);
    // The rows are deleted through the test's own connection, so the count and Last must reflect
    // rows committed outside the data set.
    file.Exec("DELETE FROM plain WHERE n <= 10");
    EXPECT_EQ(data.RecordCount(), 1990);
    data.Last();
    EXPECT_EQ(data.RecNo(), 1990);
}

// On an empty table Bof and Eof are both true, MoveBy moves nothing and returns 0, and RecNo is 0.
TEST(SqliteNavigation, EmptyTable) {
    TempDatabase file("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);");
    TSqliteDataSet data(nullptr);
    data.SetDatabaseName(file.Path());
    data.SetTableName("t");
    data.Open();
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_TRUE(data.Bof() && data.Eof());
    EXPECT_EQ(data.MoveBy(5), 0);
    data.Last();
    EXPECT_EQ(data.RecNo(), 0);
    EXPECT_EQ(data.RecordCount(), 0);
}

} // namespace
