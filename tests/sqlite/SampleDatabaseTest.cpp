// The bundled sample database, as the build makes it: its tables open as
// SQLite data sets with the expected field types, and its foreign keys hold.
#include <gtest/gtest.h>

#include "framework/db/Field.h"
#include "framework/db/SqliteDataSet.h"

using namespace fw;

namespace {

TEST(SampleDatabase, TablesOpenWithTheirFieldTypes) {
    struct Case { const char* table; const char* field; TFieldType type; int size; };
    const Case cases[] = {
        {"customers", "id", ftAutoInc, 0},       {"customers", "e-mail", ftString, 60},
        {"customers", "since", ftDate, 0},       {"customers", "active", ftBoolean, 0},
        {"customers", "notes", ftMemo, 0},       {"products", "unit price", ftBCD, 2},
        {"products", "discontinued", ftBoolean, 0}, {"orders", "shipped_at", ftDateTime, 0},
        {"order_items", "quantity", ftSmallint, 0},
    };
    // Each case opens its own read-only data set on the built sample file. It requires at least 30
    // rows before checking the field's type and size.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field);
        TSqliteDataSet data(nullptr);
        data.SetDatabaseName(NV_SAMPLE_DB);
        data.SetTableName(c.table);
        data.SetReadOnly(true);
        data.Open();
        EXPECT_GE(data.RecordCount(), 30);
        TField* f = data.FieldByName(c.field);
        // The streamed type name makes a mismatch readable in the failure output.
        EXPECT_EQ(f->DataType(), c.type) << FieldTypeName(f->DataType());
        EXPECT_EQ(f->Size(), c.size);
    }
}

TEST(SampleDatabase, ForeignKeysHoldAndOrdersTotalTheirItems) {
    TSqliteDataSet check(nullptr);
    check.SetDatabaseName(NV_SAMPLE_DB);
    check.SetReadOnly(true);
    check.SetSQL("SELECT count(*) AS broken FROM pragma_foreign_key_check");
    check.Open();
    EXPECT_EQ(check.FieldByName("broken")->AsInteger(), 0);
    check.Close();
    // Counts orders whose total differs from the sum of quantity × unit price over their items by
    // more than 0.005, which allows rounding in stored sums.
    check.SetSQL("SELECT count(*) AS wrong FROM orders o WHERE abs(o.total - "
                 "(SELECT sum(quantity * \"unit price\") FROM order_items WHERE order_id = o.id)) > 0.005");
    check.Open();
    EXPECT_EQ(check.FieldByName("wrong")->AsInteger(), 0);
}

} // namespace
