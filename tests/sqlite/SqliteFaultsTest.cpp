// Faults found in the SQLite data set, each pinned by the case that showed it.
#include <gtest/gtest.h>

#include <climits>

#include "framework/core/Exception.h"
#include "framework/db/Field.h"
#include "framework/db/SqliteDataSet.h"
#include "tests/sqlite/TempDatabase.h"

using namespace fw;

namespace {

// Opens a table with the same short busy timeout the Editing fixture uses.
void OpenTable(TSqliteDataSet& data, const TempDatabase& file, const char* table) {
    data.SetDatabaseName(file.Path());
    data.SetTableName(table);
    data.SetBusyTimeout(50);
    data.Open();
}

} // namespace

// --- A posted row that a trigger takes away ---

// A queue table whose trigger moves each new row to a log at once.
const char* const kQueue = "CREATE TABLE q(id INTEGER PRIMARY KEY, msg TEXT); CREATE TABLE log(msg TEXT);"
                     "CREATE TRIGGER qi AFTER INSERT ON q BEGIN INSERT INTO log VALUES(new.msg);"
                     "  DELETE FROM q WHERE id = new.id; END;";

// The trigger copies each message to log and deletes the new row at once, so after Post the table
// is empty again.
TEST(PostedRowTakenAway, LeavesAnEmptyTableEmpty) {
    TempDatabase file(kQueue);
    TSqliteDataSet data(nullptr);
    OpenTable(data, file, "q");
    data.Append();
    data.FieldByName("msg")->SetText("hi");
    data.Post();
    EXPECT_EQ(file.Value("SELECT msg FROM log"), "hi");
    // With nothing left to show, the data set reports empty and its field reads NULL. MoveBy moves
    // zero rows, and Delete raises instead of acting on a row that is gone.
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_TRUE(data.FieldByName("msg")->IsNull());
    EXPECT_EQ(data.MoveBy(1), 0);
    EXPECT_THROW(data.Delete(), EDatabaseError);
}

TEST(PostedRowTakenAway, LandsOnTheNearestRow) {
    // Replaces the trigger with one that only deletes the new row. It seeds ids 1 and 9 around the
    // id 5 the test inserts.
    TempDatabase file(std::string(kQueue) + "DROP TRIGGER qi; INSERT INTO q VALUES (1, 'a'), (9, 'z');"
                                            "CREATE TRIGGER qi AFTER INSERT ON q BEGIN"
                                            "  DELETE FROM q WHERE id = new.id; END;");
    TSqliteDataSet data(nullptr);
    OpenTable(data, file, "q");
    data.Append();
    data.FieldByName("id")->SetText("5");
    data.FieldByName("msg")->SetText("m");
    data.Post();
    // Row 5 is gone after Post, and the data set settles on id 9, the row after where 5 would
    // sort, whose msg is z.
    ASSERT_FALSE(data.IsEmpty());
    EXPECT_EQ(data.FieldByName("msg")->AsString(), "z");
    // Deleting removes z, not a, which confirms the position was on id 9.
    data.Delete();
    EXPECT_EQ(file.Value("SELECT group_concat(msg) FROM q"), "a");
}

// --- Rows nobody changed refused as changed by another user ---

// Values that a field reads differently from how SQLite stores them: the
// check that no one changed the row must still recognise them.
TEST(UnchangedRowRefused, PostAndDeleteSucceed) {
    struct Case {
        const char* column;
        const char* value;
    };
    // Each value reads through a field differently from how it is stored: a blob in an untyped
    // column, text in a BLOB column, booleans other than 1, and an integer beyond a double's exact
    // range.
    const Case cases[] = {
        {"data", "x'0102'"},                  // blob in an untyped column
        {"data BLOB", "'hello'"},             // text in a BLOB column
        {"data BOOLEAN", "-1"},               // a true other than 1
        {"data BOOLEAN", "2"},
        {"data NUMERIC", "9007199254740993"}, // beyond a double's exact integers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        TempDatabase file(std::string("CREATE TABLE t(id INTEGER PRIMARY KEY, ") + c.column +
                          ", name TEXT); INSERT INTO t VALUES (1, " + c.value + ", 'a'), (2, " + c.value + ", 'b');");
        // quote() shows the stored value together with its storage class, so the comparison after
        // Post catches any rewrite of data.
        std::string stored = file.Value("SELECT quote(data) FROM t WHERE id = 1");
        TSqliteDataSet data(nullptr);
        OpenTable(data, file, "t");
        data.Edit();
        data.FieldByName("name")->SetText("z");
        EXPECT_NO_THROW(data.Post());
        // Editing name must leave data exactly as stored. The unchanged-row check must accept the
        // row, so that both Post and Delete succeed.
        EXPECT_EQ(file.Value("SELECT name || '|' || quote(data) FROM t WHERE id = 1"), "z|" + stored);
        EXPECT_NO_THROW(data.Delete());
        EXPECT_EQ(file.Value("SELECT group_concat(id) FROM t"), "2");
    }
}

TEST(UnchangedRowRefused, ARowChangedMeanwhileStillIs) {
    TempDatabase file("CREATE TABLE t(id INTEGER PRIMARY KEY, data, name TEXT); INSERT INTO t VALUES (1, x'0102', 'a');");
    TSqliteDataSet data(nullptr);
    OpenTable(data, file, "t");
    file.Exec("UPDATE t SET data = '\x01\x02'"); // the same bytes, now as text
    data.Edit();
    data.FieldByName("name")->SetText("z");
    // Storage class counts as a change. The row no longer matches what was read, so Post is
    // refused and name stays 'a'.
    EXPECT_THROW(data.Post(), EDatabaseError);
    EXPECT_EQ(file.Value("SELECT name FROM t"), "a");
}

// --- Table names matched with their case ---

TEST(TableNameCase, OpensTheTableSpelledOtherwise) {
    TempDatabase file("CREATE TABLE Customers(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO Customers VALUES (1, 'Ann');");
    TSqliteDataSet data(nullptr);
    // The table was created as Customers, yet opening it as customers both reads and writes it.
    OpenTable(data, file, "customers");
    EXPECT_EQ(data.FieldByName("name")->AsString(), "Ann");
    data.Edit();
    data.FieldByName("name")->SetText("Bea");
    data.Post();
    EXPECT_EQ(file.Value("SELECT name FROM Customers"), "Bea");
}

TEST(TableNameCase, ForeignKeyFindsItsTableSpelledOtherwise) {
    TempDatabase file("CREATE TABLE Parent(id INTEGER PRIMARY KEY, name TEXT);"
                      "CREATE TABLE child(id INTEGER PRIMARY KEY, pid REFERENCES parent);");
    TSqliteDataSet data(nullptr);
    data.SetDatabaseName(file.Path());
    data.SetTableName("Child");
    // ForeignKeys works without opening the data set. The declared REFERENCES parent names no
    // column, yet the key reports the table as spelled at creation, Parent, and its primary key
    // id.
    auto keys = data.ForeignKeys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].column, "pid");
    EXPECT_EQ(keys[0].refTable, "Parent");
    EXPECT_EQ(keys[0].refColumn, "id");
}

// --- A foreign key to a table that does not exist ---

TEST(ForeignKeyToMissingTable, IsLeftOutAndTheOthersKept) {
    TempDatabase file("CREATE TABLE p(id INTEGER PRIMARY KEY);"
                      "CREATE TABLE child(id INTEGER PRIMARY KEY, a REFERENCES gone, b REFERENCES p,"
                      "  c REFERENCES lost(id));");
    TSqliteDataSet data(nullptr);
    data.SetDatabaseName(file.Path());
    data.SetTableName("child");
    std::vector<TSqliteForeignKey> keys;
    // Columns a and c reference tables that do not exist. ForeignKeys skips them without throwing
    // and keeps b, both before and after Open.
    ASSERT_NO_THROW(keys = data.ForeignKeys());
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].column, "b");
    data.Open();
    EXPECT_EQ(data.ForeignKeys().size(), 1u);
}

// --- Moving by the largest distances ---

// Fifty rows, read as a table and as a query: MoveBy(INT_MAX) and
// MoveBy(INT_MIN) land on the last and the first row.
TEST(MoveByOverflow, LandsOnTheLastOrFirstRow) {
    TempDatabase file("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT);"
                      "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 50)"
                      "  INSERT INTO t SELECT n, 'x' FROM k;");
    // A table and a plain query go through the same moves.
    for (bool query : {false, true}) {
        SCOPED_TRACE(query ? "query" : "table");
        TSqliteDataSet data(nullptr);
        if (query) {
            data.SetDatabaseName(file.Path());
            data.SetSQL("SELECT * FROM t");
            data.Open();
        } else {
            OpenTable(data, file, "t");
        }
        data.Next();
        // From row 2, INT_MAX is limited to the 48 rows left, landing on id 50. INT_MIN is limited
        // to the 49 rows back to id 1; MoveBy returns the distance actually moved.
        EXPECT_EQ(data.MoveBy(INT_MAX), 48);
        EXPECT_EQ(data.FieldByName("id")->AsInteger(), 50);
        EXPECT_EQ(data.MoveBy(INT_MIN), -49);
        EXPECT_EQ(data.FieldByName("id")->AsInteger(), 1);
        data.Last();
        // INT_MIN + 1 from the last row and INT_MAX from the first also stop at the ends.
        data.MoveBy(INT_MIN + 1);
        EXPECT_EQ(data.RecNo(), 1);
        data.MoveBy(INT_MAX);
        EXPECT_EQ(data.RecNo(), 50);
    }
}

// --- A query ending in a comment ---

TEST(QueryEndingInComment, OpensAndReads) {
    TempDatabase file("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO t VALUES (1, 'a'), (2, 'b');");
    // A trailing line comment, a semicolon followed by a comment and newline, and a trailing block
    // comment each leave a single statement.
    for (const char* sql : {"SELECT * FROM t -- all rows", "SELECT * FROM t; -- all rows\n", "SELECT * FROM t /* all */"}) {
        SCOPED_TRACE(sql);
        TSqliteDataSet data(nullptr);
        data.SetDatabaseName(file.Path());
        data.SetSQL(sql);
        ASSERT_NO_THROW(data.Open());
        EXPECT_EQ(data.RecordCount(), 2);
        data.Last();
        EXPECT_EQ(data.FieldByName("name")->AsString(), "b");
        // Locate with an explicit string variant must also work on a query's rows.
        EXPECT_TRUE(data.Locate("name", TVariant(std::string("a"))));
    }
    TSqliteDataSet two(nullptr);
    two.SetDatabaseName(file.Path());
    two.SetSQL("SELECT * FROM t; DELETE FROM t");
    // A second statement is refused at Open, and the count of 2 shows the DELETE never ran.
    EXPECT_THROW(two.Open(), EDatabaseError);
    EXPECT_EQ(file.Value("SELECT count(*) FROM t"), "2");
}

// --- ExecSQL on the data set's own connection ---

// SQLite's data version does not change for one's own statements: the
// counts and rows read before must be forgotten all the same.
TEST(ExecSqlLeavesCountsStale, CountsAndMovesSeeTheChange) {
    for (bool query : {false, true}) {
        SCOPED_TRACE(query ? "query" : "table");
        TempDatabase file("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT);"
                          "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 10)"
                          "  INSERT INTO t SELECT n, 'x' FROM k;");
        TSqliteDataSet data(nullptr);
        if (query) {
            data.SetDatabaseName(file.Path());
            data.SetSQL("SELECT * FROM t ORDER BY id");
            data.Open();
        } else {
            OpenTable(data, file, "t");
        }
        data.Next(); // on 2
        EXPECT_EQ(data.RecordCount(), 10);
        // ExecSQL runs on the data set's own connection, so the count of 10 read before must not
        // be reused. RecordCount gives 5, Next from id 2 reaches 3, and Last stops at id 5 as
        // record 5.
        data.ExecSQL("DELETE FROM t WHERE id > 5");
        EXPECT_EQ(data.RecordCount(), 5);
        data.Next();
        EXPECT_EQ(data.FieldByName("id")->AsInteger(), 3);
        data.Last();
        EXPECT_EQ(data.RecNo(), 5);
        EXPECT_EQ(data.FieldByName("id")->AsInteger(), 5);
    }
}

// --- 64-bit values in INTEGER columns ---

TEST(IntegerColumnTruncates, AsIntegerRaisesAndEditingKeeps64Bits) {
    // 5000000000 needs more than 32 bits, both as the row id key and in a plain INTEGER column.
    TempDatabase file("CREATE TABLE t(id INTEGER PRIMARY KEY, n INTEGER); INSERT INTO t VALUES (5000000000, 5000000000);");
    TSqliteDataSet data(nullptr);
    OpenTable(data, file, "t");
    TField* n = data.FieldByName("n");
    // The column still maps to ftInteger and the INTEGER PRIMARY KEY to ftAutoInc. The full value
    // is reached through AsLargeInt and Text, while AsInteger raises EConvertError.
    EXPECT_EQ(n->DataType(), ftInteger);
    EXPECT_EQ(data.FieldByName("id")->DataType(), ftAutoInc);
    EXPECT_EQ(n->AsLargeInt(), 5000000000LL);
    EXPECT_THROW(n->AsInteger(), EConvertError);
    EXPECT_EQ(n->Text(), "5000000000");
    data.Edit();
    // Text and SetAsLargeInt both write full 64-bit values back to the file.
    n->SetText("-5000000001");
    data.FieldByName("id")->SetAsLargeInt(6000000000LL);
    data.Post();
    EXPECT_EQ(file.Value("SELECT id || '|' || n FROM t"), "6000000000|-5000000001");
    data.Edit();
    // −2147483648 is the smallest 32-bit value, so AsInteger accepts it.
    n->SetText("-2147483648");
    EXPECT_EQ(n->AsInteger(), -2147483648LL);
}

// --- A query's rows changed by another connection ---

TEST(QueryKeepsStaleRows, CountsAndMovesSeeAnotherConnectionsChange) {
    // Another connection deletes every row past kept and renames row 1, once leaving 3 rows and
    // once 100.
    for (int kept : {3, 100}) {
        SCOPED_TRACE(kept);
        TempDatabase file("CREATE TABLE t(n INTEGER, name TEXT);"
                          "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 1000)"
                          "  INSERT INTO t SELECT n, 'x' FROM k;");
        TSqliteDataSet data(nullptr);
        data.SetDatabaseName(file.Path());
        data.SetSQL("SELECT * FROM t");
        data.Open();
        data.Next();
        EXPECT_EQ(data.RecordCount(), 1000);
        file.Exec("DELETE FROM t WHERE n > " + std::to_string(kept) + "; UPDATE t SET name = 'y' WHERE n = 1");
        // The count of 1000 read before must not be reused. Prior back to the first row shows the
        // new name, and Last lands on n = kept as record kept.
        EXPECT_EQ(data.RecordCount(), kept);
        data.Prior();
        EXPECT_EQ(data.FieldByName("name")->AsString(), "y");
        data.Last();
        ASSERT_FALSE(data.IsEmpty());
        EXPECT_EQ(data.FieldByName("n")->AsInteger(), kept);
        EXPECT_EQ(data.RecNo(), kept);
    }
}

// --- A key from a DEFAULT in a table without row ids ---

TEST(WithoutRowidDefaultKey, InsertLandsOnTheInsertedRow) {
    // The key comes from DEFAULT 'mm', since a table without row ids has no row id to assign.
    TempDatabase file("CREATE TABLE w(code TEXT PRIMARY KEY DEFAULT 'mm', name TEXT) WITHOUT ROWID;"
                      "INSERT INTO w VALUES ('aa', 'A'), ('zz', 'Z');");
    TSqliteDataSet data(nullptr);
    OpenTable(data, file, "w");
    data.Append();
    data.FieldByName("name")->SetText("M");
    data.Post();
    // After Post the data set sits on the mm row, between aa and zz, so Next reaches zz.
    EXPECT_EQ(data.FieldByName("code")->AsString(), "mm");
    EXPECT_EQ(data.FieldByName("name")->AsString(), "M");
    data.Next();
    EXPECT_EQ(data.FieldByName("code")->AsString(), "zz");
}

// --- NULL primary keys, which a table with row ids allows twice ---

TEST(NullPrimaryKeyDuplicates, EditAndDeleteTouchOneRow) {
    // A TEXT primary key in a table with row ids accepts NULL twice, so the key alone cannot tell
    // the first two rows apart.
    TempDatabase file("CREATE TABLE t(code TEXT PRIMARY KEY, name TEXT);"
                      "INSERT INTO t VALUES (NULL, 'a'), (NULL, 'a'), ('k', 'b');");
    TSqliteDataSet data(nullptr);
    OpenTable(data, file, "t");
    // The edit changes only the first row and the delete removes only it. Ordering by rowid shows
    // which rows remain.
    data.Edit();
    data.FieldByName("name")->SetText("z");
    data.Post();
    EXPECT_EQ(file.Value("SELECT group_concat(name) FROM (SELECT name FROM t ORDER BY rowid)"), "z,a,b");
    data.Delete();
    EXPECT_EQ(file.Value("SELECT group_concat(name) FROM (SELECT name FROM t ORDER BY rowid)"), "a,b");
}
