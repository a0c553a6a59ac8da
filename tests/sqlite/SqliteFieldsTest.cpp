// A SQLite data set's fields come from the table's schema: the mapping of
// declared types, dynamic and persistent fields, lookup fields on another
// SQLite data set, queries with parameters.
#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "framework/db/Field.h"
#include "framework/db/SqliteDataSet.h"
#include "tests/sqlite/TempDatabase.h"

using namespace fw;

namespace {

// Each column's declaration must give the listed type, size and required flag. NOT NULL makes a
// field required only without a default, so price is not required. TEXT(25) gives a string of size
// 25, while plain TEXT and a column with no type ("anything") give a memo.
TEST(SqliteFields, DeclaredTypesMapToFieldTypes) {
    struct Case { const char* column; TFieldType type; int size; bool required; };
    const Case cases[] = {
        {"id INTEGER PRIMARY KEY", ftAutoInc, 0, false},
        {"qty INT NOT NULL", ftInteger, 0, true},
        {"big BIGINT", ftLargeint, 0, false},
        {"small SMALLINT", ftSmallint, 0, false},
        {"weight REAL", ftFloat, 0, false},
        {"ratio DOUBLE PRECISION", ftFloat, 0, false},
        {"price DECIMAL(10,2) NOT NULL DEFAULT 0", ftBCD, 2, false},
        {"fee MONEY", ftCurrency, 0, false},
        {"active BOOLEAN", ftBoolean, 0, false},
        {"born DATE", ftDate, 0, false},
        {"opens TIME", ftTime, 0, false},
        {"seen DATETIME", ftDateTime, 0, false},
        {"stamp TIMESTAMP", ftDateTime, 0, false},
        {"code CHAR(3)", ftString, 3, false},
        {"name VARCHAR(40) NOT NULL", ftString, 40, true},
        {"title TEXT(25)", ftString, 25, false},
        {"notes TEXT", ftMemo, 0, false},
        {"photo BLOB", ftBlob, 0, false},
        {"anything", ftMemo, 0, false},
    };
    std::string sql = "CREATE TABLE t (";
    // The first case is recognised by its address and gets no separator, giving "CREATE TABLE t
    // (id INTEGER PRIMARY KEY, qty INT NOT NULL, ...".
    for (const Case& c : cases) sql += std::string(&c == cases ? "" : ", ") + c.column;
    TempDatabase file(sql + ");");
    TSqliteDataSet data(nullptr);
    data.SetDatabaseName(file.Path());
    data.SetTableName("t");
    data.Open();
    // The count is asserted before the loop indexes cases[i] by field position, which relies on
    // the defs following the column order.
    ASSERT_EQ(data.FieldDefs()->Count(), int(std::size(cases)));
    for (int i = 0; i < data.FieldDefs()->Count(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.column);
        TFieldDef* def = data.FieldDefs()->Items(i);
        // The type's name is streamed so a failure shows the wrong type readably.
        EXPECT_EQ(def->DataType(), c.type) << FieldTypeName(def->DataType());
        EXPECT_EQ(def->Size(), c.size);
        EXPECT_EQ(def->Required(), c.required);
    }
    // DECIMAL(10,2) keeps its scale 2 as Size (checked in the loop) and its precision 10 here.
    EXPECT_EQ(data.FieldDefs()->Find("price")->Precision(), 10);
    // With no persistent fields declared, Open makes one default field per column, 19 here.
    EXPECT_TRUE(data.DefaultFields());
    EXPECT_EQ(data.FieldCount(), int(std::size(cases)));
}

// DisplayText follows each field's type. The stored integer 3 in a DECIMAL(8,2) shows as "3.00", 1
// in a BOOLEAN shows as "True", and a blob shows "(BLOB)". A NULL text shows as empty.
TEST(SqliteFields, ValuesReadAsTheirFieldsHoldThem) {
    TempDatabase file(
        "CREATE TABLE t (id INTEGER PRIMARY KEY, price DECIMAL(8,2), active BOOLEAN, born DATE, weight REAL, "
        "photo BLOB, note TEXT);"
        "INSERT INTO t VALUES (1, 3, 1, '2024-02-29', 2.5, x'00ff', NULL);");
    TSqliteDataSet data(nullptr);
    data.SetDatabaseName(file.Path());
    data.SetTableName("t");
    data.Open();
    struct Case { const char* field; const char* display; };
    const Case cases[] = {
        {"id", "1"}, {"price", "3.00"}, {"active", "True"}, {"born", "2024-02-29"},
        {"weight", "2.5"}, {"photo", "(BLOB)"}, {"note", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(data.FieldByName(c.field)->DisplayText(), c.display) << c.field;
    // The explicit length 2 keeps the zero byte, so AsString must return the blob's raw bytes.
    EXPECT_EQ(data.FieldByName("photo")->AsString(), std::string("\0\xff", 2));
    EXPECT_TRUE(data.FieldByName("note")->IsNull());
}

// customers holds ids 1 and 2. Orders 10 and 11 point at customers 2 and 1, and order 12 has no
// customer.
struct Shop : ::testing::Test {
    TempDatabase file{
        "CREATE TABLE customers (id INTEGER PRIMARY KEY, name VARCHAR(30) NOT NULL);"
        "CREATE TABLE orders (no INTEGER PRIMARY KEY, customer_id INTEGER REFERENCES customers(id), total REAL);"
        "INSERT INTO customers VALUES (1, 'Ann'), (2, 'Bob');"
        "INSERT INTO orders VALUES (10, 2, 5.5), (11, 1, 7), (12, NULL, 1);"};
    TComponent form{nullptr};
    // Members are initialised in declaration order, so file and form exist before Table uses them.
    TSqliteDataSet* customers = Table("customers");
    TSqliteDataSet* orders = Table("orders");

    // The data set is made with form as owner and left closed; each test opens it when ready.
    TSqliteDataSet* Table(const char* name) {
        auto* ds = new TSqliteDataSet(&form);
        ds->SetDatabaseName(file.Path());
        ds->SetTableName(name);
        return ds;
    }
    // Fields must be declared before orders is opened so that they replace the default fields.
    TField* Declare(const char* name, TFieldKind kind = fkData) {
        auto* f = new TField(&form);
        f->SetFieldName(name);
        f->SetFieldKind(kind);
        f->SetDataSet(orders);
        return f;
    }
};

// Orders are read in row id order. Order 10 looks up customer 2 (Bob), order 11 looks up customer
// 1 (Ann), and order 12's NULL key gives a NULL lookup.
TEST_F(Shop, PersistentFieldsWithALookupOnTheReferencedTable) {
    Declare("no");
    Declare("customer_id");
    TField* customer = Declare("customer", fkLookup);
    customer->SetDataType(ftString);
    customer->SetSize(30);
    customer->SetLookupDataSet(customers);
    customer->SetKeyFields("customer_id");
    customer->SetLookupKeyFields("id");
    customer->SetLookupResultField("name");
    customers->Open();
    orders->Open();

    EXPECT_FALSE(orders->DefaultFields());
    EXPECT_EQ(orders->FieldCount(), 3);
    // Only the three declared fields exist, so the total column is not reachable at all.
    EXPECT_EQ(orders->FindField("total"), nullptr);
    EXPECT_EQ(customer->AsString(), "Bob");
    orders->Next();
    EXPECT_EQ(customer->AsString(), "Ann");
    orders->Next();
    EXPECT_TRUE(customer->IsNull());

    orders->Edit();
    customer->SetAsString("Bob");
    orders->Post();
    // Setting the lookup to "Bob" stores Bob's id 2 in the key field. The second connection sees
    // it only once Post has committed it.
    EXPECT_EQ(file.Value("SELECT customer_id FROM orders WHERE no = 12"), "2");
}

TEST_F(Shop, WrongTableNameListsTheTables) {
    TSqliteDataSet* missing = Table("ordres");
    try {
        missing->Open();
        FAIL() << "opened";
    } catch (const EDatabaseError& e) {
        // The message lists the file's tables, in name order, and the data set stays closed.
        EXPECT_EQ(std::string(e.what()), "Table 'ordres' not found in '" + file.Path() + "'; its tables are: customers, orders");
    }
    EXPECT_FALSE(missing->Active());
    EXPECT_EQ(missing->TableNames(), (std::vector<std::string>{"customers", "orders"}));
}

// The :least parameter, bound to 5.0, keeps orders 10 (5.5, Bob) and 11 (7, Ann). Order 12 fails
// both the filter and the join. The last row's doubled value is 7 × 2 = 14. The case-insensitive
// Locate finds Bob at record 1.
TEST_F(Shop, QueryWithParametersIsReadOnly) {
    auto* query = new TSqliteDataSet(&form);
    query->SetDatabaseName(file.Path());
    query->SetSQL("SELECT o.no, c.name, o.total * 2 AS doubled FROM orders o JOIN customers c ON c.id = o.customer_id "
                  "WHERE o.total > :least ORDER BY o.no;");
    query->SetParam("least", 5.0);
    query->Open();
    ASSERT_EQ(query->FieldCount(), 3);
    EXPECT_EQ(query->FieldByName("name")->DataType(), ftString);
    EXPECT_EQ(query->FieldByName("doubled")->DataType(), ftFloat);
    EXPECT_EQ(query->RecordCount(), 2);
    EXPECT_EQ(query->FieldByName("name")->AsString(), "Bob");
    query->Last();
    EXPECT_EQ(query->FieldByName("doubled")->AsFloat(), 14.0);
    EXPECT_TRUE(query->Locate("name", std::string("bob"), {loCaseInsensitive}));
    EXPECT_EQ(query->RecNo(), 1);
    // A query's result cannot be modified, so Edit raises.
    EXPECT_FALSE(query->CanModify());
    EXPECT_THROW(query->Edit(), EDatabaseError);
}

// A statement that is not a query is refused at Open. The count read afterwards shows the DELETE
// never ran.
TEST_F(Shop, OnlyQueriesRunAsTheSqlOfADataSet) {
    auto* query = new TSqliteDataSet(&form);
    query->SetDatabaseName(file.Path());
    query->SetSQL("DELETE FROM orders");
    EXPECT_THROW(query->Open(), EDatabaseError);
    EXPECT_EQ(file.Value("SELECT count(*) FROM orders"), "3");
}

} // namespace
