// Faults found in the SQLite data set, each pinned by the case that showed it.
#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "framework/db/Field.h"
#include "framework/db/SqliteDataSet.h"
#include "tests/sqlite/TempDatabase.h"

using namespace fw;

namespace {

void OpenTable(TSqliteDataSet& data, const TempDatabase& file, const char* table) {
    data.SetDatabaseName(file.Path());
    data.SetTableName(table);
    data.SetBusyTimeout(50);
    data.Open();
}

} // namespace

// --- A posted row that a trigger takes away ---

// A queue table whose trigger moves each new row to a log at once.
const char* kQueue = "CREATE TABLE q(id INTEGER PRIMARY KEY, msg TEXT); CREATE TABLE log(msg TEXT);"
                     "CREATE TRIGGER qi AFTER INSERT ON q BEGIN INSERT INTO log VALUES(new.msg);"
                     "  DELETE FROM q WHERE id = new.id; END;";

TEST(PostedRowTakenAway, LeavesAnEmptyTableEmpty) {
    TempDatabase file(kQueue);
    TSqliteDataSet data(nullptr);
    OpenTable(data, file, "q");
    data.Append();
    data.FieldByName("msg")->SetText("hi");
    data.Post();
    EXPECT_EQ(file.Value("SELECT msg FROM log"), "hi");
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_TRUE(data.FieldByName("msg")->IsNull());
    EXPECT_EQ(data.MoveBy(1), 0);
    EXPECT_THROW(data.Delete(), EDatabaseError);
}

TEST(PostedRowTakenAway, LandsOnTheNearestRow) {
    TempDatabase file(std::string(kQueue) + "DROP TRIGGER qi; INSERT INTO q VALUES (1, 'a'), (9, 'z');"
                                            "CREATE TRIGGER qi AFTER INSERT ON q BEGIN"
                                            "  DELETE FROM q WHERE id = new.id; END;");
    TSqliteDataSet data(nullptr);
    OpenTable(data, file, "q");
    data.Append();
    data.FieldByName("id")->SetText("5");
    data.FieldByName("msg")->SetText("m");
    data.Post();
    ASSERT_FALSE(data.IsEmpty());
    EXPECT_EQ(data.FieldByName("msg")->AsString(), "z");
    data.Delete();
    EXPECT_EQ(file.Value("SELECT group_concat(msg) FROM q"), "a");
}
