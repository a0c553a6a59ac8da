// Editing SQLite data sets: round trips that a second connection sees,
// failures that keep every typed value and leave the file as it was, the
// refusal of lost updates, and names and values that are only data.
#include <gtest/gtest.h>

#include <functional>

#include "framework/core/Exception.h"
#include "framework/db/Field.h"
#include "framework/db/SqliteDataSet.h"
#include "tests/sqlite/TempDatabase.h"

using namespace fw;

namespace {

// Bob (id 2) owns order 100, so deleting him breaks a foreign key. The name, email and credit
// rules each give one failing post in the tests below.
const char* kSchema =
    "CREATE TABLE customers (id INTEGER PRIMARY KEY, name VARCHAR(30) NOT NULL, email TEXT UNIQUE, "
    "  credit REAL CHECK (credit >= 0), notes TEXT);"
    "CREATE TABLE orders (no INTEGER PRIMARY KEY, customer_id INTEGER NOT NULL REFERENCES customers(id));"
    "INSERT INTO customers VALUES (1, 'Ann', 'ann@x', 10, NULL), (2, 'Bob', 'bob@x', 20, 'likes tea');"
    "INSERT INTO orders VALUES (100, 2);";

// Each test gets a fresh temporary file built from kSchema and a data set opened on customers,
// positioned on Ann.
struct Editing : ::testing::Test {
    TempDatabase file{kSchema};
    TSqliteDataSet data{nullptr};

    void SetUp() override { OpenOn(data, "customers"); }
    void OpenOn(TSqliteDataSet& ds, const char* table) {
        ds.SetDatabaseName(file.Path());
        ds.SetTableName(table);
        // A short busy timeout makes a post against another connection's lock fail quickly instead
        // of waiting.
        ds.SetBusyTimeout(50);
        ds.Open();
    }
    // Shorthand for a field of the fixture's data set; the case lambdas reach it through their
    // Editing reference.
    TField* F(const char* name) { return data.FieldByName(name); }
};

TEST_F(Editing, EditInsertAndDeleteReachTheFile) {
    // Next moves from Ann to Bob, so the edit changes id 2.
    data.Next();
    data.Edit();
    F("notes")->SetText("likes coffee");
    data.Post();
    EXPECT_EQ(file.Value("SELECT notes FROM customers WHERE id = 2"), "likes coffee");

    data.Append();
    F("name")->SetText("Cid");
    F("credit")->SetText("0.5");
    data.Post();
    // Append left id empty; after Post the record shows the key the table assigned and sits third,
    // after Ann and Bob. The untouched email reaches the file as NULL.
    EXPECT_EQ(F("id")->AsInteger(), 3); // the row id SQLite gave it
    EXPECT_EQ(data.RecNo(), 3);
    EXPECT_EQ(file.Value("SELECT id, name, email, credit FROM customers WHERE name = 'Cid'"), "3|Cid|NULL|0.5");

    data.First();
    // Deleting Ann lands on the next row, Bob, now record 1. Deleting Cid at the end falls back to
    // Bob, the only row left.
    data.Delete();
    EXPECT_EQ(F("name")->AsString(), "Bob");
    EXPECT_EQ(data.RecNo(), 1);
    EXPECT_EQ(file.Rows("SELECT name FROM customers ORDER BY id"), (std::vector<std::string>{"Bob", "Cid"}));
    data.Last();
    data.Delete();
    EXPECT_EQ(F("name")->AsString(), "Bob");
    EXPECT_EQ(data.RecordCount(), 1);
}

TEST_F(Editing, ChangingTheKeyMovesTheRow) {
    data.Edit();
    // The new key 50 sorts after Bob's 2, so the edited record moves from position 1 to 2 and
    // keeps its name.
    F("id")->SetAsInteger(50);
    data.Post();
    EXPECT_EQ(F("id")->AsInteger(), 50);
    EXPECT_EQ(F("name")->AsString(), "Ann");
    EXPECT_EQ(data.RecNo(), 2);
    EXPECT_EQ(file.Rows("SELECT id FROM customers ORDER BY id"), (std::vector<std::string>{"2", "50"}));
}

// Each failure raises an error naming the table (and the field) with
// SQLite's message; the record stays in its edit state with what was typed,
// and the file keeps every byte.
TEST_F(Editing, FailedPostsKeepTheTypedValuesAndTheFile) {
    struct Case {
        const char* what;
        std::function<void(Editing&)> type;
        const char* message;
    };
    const Case cases[] = {
        {"not null",
         [](Editing& t) {
             t.data.Append();
             t.F("email")->SetText("new@x");
             t.F("name")->SetRequired(false); // leave the check to SQLite
         },
         "Cannot post the record to table 'customers', field 'name': NOT NULL constraint failed: customers.name"},
        {"unique", [](Editing& t) { t.data.Edit(); t.F("email")->SetText("bob@x"); },
         "Cannot post the record to table 'customers', field 'email': UNIQUE constraint failed: customers.email"},
        {"check", [](Editing& t) { t.data.Edit(); t.F("credit")->SetText("-1"); },
         "Cannot post the record to table 'customers': CHECK constraint failed: credit >= 0"},
        {"busy", [](Editing& t) { t.file.Exec("BEGIN IMMEDIATE"); t.data.Edit(); t.F("notes")->SetText("late"); },
         "Cannot post the record to table 'customers': database is locked"},
        {"read-only", [](Editing& t) { t.data.ExecSQL("PRAGMA query_only = 1"); t.data.Edit(); t.F("notes")->SetText("x"); },
         "Cannot post the record to table 'customers': attempt to write a readonly database"},
        {"disk full",
         [](Editing& t) {
             // Caps the file at its current page count, so a 20000-character note needs pages
             // SQLite can no longer add.
             t.data.ExecSQL("PRAGMA max_page_count = " + t.file.Value("PRAGMA page_count"));
             t.data.Edit();
             t.F("notes")->SetText(std::string(20000, 'n'));
         },
         "Cannot post the record to table 'customers': database or disk is full"},
    };
    // Each case snapshots the file's bytes, types through its lambda, and records the state and
    // every field value. It then checks that the failed Post changed none of the three.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Editing& t = *this;
        std::string before = file.Bytes();
        c.type(t);
        TDataSetState state = data.State();
        TRecordBuffer typed;
        for (int i = 0; i < data.FieldCount(); ++i) typed.push_back(data.Fields()->Fields(i)->Value());
        try {
            data.Post();
            ADD_FAILURE() << "posted";
        } catch (const EDatabaseError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(data.State(), state);
        for (int i = 0; i < data.FieldCount(); ++i) EXPECT_EQ(data.Fields()->Fields(i)->Value(), typed[i]) << i;
        // The busy case took a write lock through the file's own connection, and it is released
        // before the bytes are compared and the next case runs.
        if (std::string(c.what) == "busy") file.Exec("ROLLBACK");
        EXPECT_EQ(file.Bytes(), before);
        // Cancel drops the typed values, and Close then Open give the next case a freshly opened
        // data set.
        data.Cancel();
        data.Close();
        data.Open();
    }
}

TEST_F(Editing, PostSucceedsOnceTheCauseIsGone) {
    // The file's own connection holds a write lock, so the first Post fails once the busy timeout
    // passes.
    file.Exec("BEGIN IMMEDIATE");
    data.Edit();
    F("notes")->SetText("patient");
    EXPECT_THROW(data.Post(), EDatabaseError);
    // After the lock is released, the value typed before posts without retyping, because the
    // failed Post left the record in edit state.
    file.Exec("COMMIT");
    data.Post();
    EXPECT_EQ(file.Value("SELECT notes FROM customers WHERE id = 1"), "patient");
}

TEST_F(Editing, BrokenForeignKeyNamesTheField) {
    TSqliteDataSet orders(nullptr);
    OpenOn(orders, "orders");
    orders.Edit();
    // No customer has id 99.
    orders.FieldByName("customer_id")->SetAsInteger(99);
    try {
        orders.Post();
        FAIL() << "posted";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Cannot post the record to table 'orders', field 'customer_id': FOREIGN KEY constraint failed");
    }
    data.Next(); // Bob has an order
    // Order 100 still references Bob, so the delete fails, and the count of 2 shows his row
    // stayed.
    EXPECT_THROW(data.Delete(), EDatabaseError);
    EXPECT_EQ(file.Value("SELECT count(*) FROM customers"), "2");
}

TEST_F(Editing, SecondPostOfARowChangedUnderItIsRefused) {
    // A second data set on the same file acts as the other user; both read Ann before either
    // posts.
    TSqliteDataSet other(nullptr);
    OpenOn(other, "customers");
    data.Edit();
    other.Edit();
    F("name")->SetText("Anne");
    other.FieldByName("credit")->SetText("99");
    // The other post changes only credit. Yet data's post of the name is refused, because the row
    // no longer matches what data read.
    other.Post();
    try {
        data.Post();
        FAIL() << "overwrote";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Cannot post the record to table 'customers': the record was changed by another user since it was read");
    }
    EXPECT_EQ(data.State(), dsEdit);
    EXPECT_EQ(F("name")->AsString(), "Anne");
    // Credit reads 99.0 because the column is REAL; the refused name never reached the file.
    EXPECT_EQ(file.Value("SELECT name, credit FROM customers WHERE id = 1"), "Ann|99.0");

    other.Delete();
    // After Cancel, Edit still works on the record data holds. Post then finds the row gone and
    // reports a deletion rather than a change.
    data.Cancel();
    data.Edit();
    F("name")->SetText("Anna");
    try {
        data.Post();
        FAIL() << "posted to a deleted row";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Cannot post the record to table 'customers': the record was deleted by another user");
    }
}

TEST(SqliteHostile, NamesAndValuesAreOnlyData) {
    // The names carry double and single quotes, semicolons and comment markers. The value adds
    // parameter placeholders, and every statement must treat them only as names and values.
    const std::string table = "we\"ird tab'le; DROP TABLE x";
    const std::string column = "na\"me; --";
    // Table x stays empty, and the count of 0 at the end can only be read while x still exists.
    TempDatabase file("CREATE TABLE x (keep INTEGER);"
                      "CREATE TABLE \"we\"\"ird tab'le; DROP TABLE x\" (\"id\" INTEGER PRIMARY KEY, \"na\"\"me; --\" TEXT);");
    TSqliteDataSet data(nullptr);
    data.SetDatabaseName(file.Path());
    data.SetTableName(table);
    data.Open();
    const std::string value = "Robert'); DROP TABLE x; -- \"quoted\" ?1 :name";
    data.Append();
    data.FieldByName(column)->SetText(value);
    data.Post();
    data.Edit();
    data.FieldByName(column)->SetText(value + "!");
    data.Post();
    // Locate must find the edited value through the oddly named column as well.
    EXPECT_TRUE(data.Locate(column, value + "!"));
    EXPECT_EQ(file.Value("SELECT \"na\"\"me; --\" FROM \"we\"\"ird tab'le; DROP TABLE x\""), value + "!");
    EXPECT_EQ(file.Value("SELECT count(*) FROM x"), "0"); // still there
    data.Delete();
    EXPECT_EQ(file.Value("SELECT count(*) FROM \"we\"\"ird tab'le; DROP TABLE x\""), "0");
}

TEST(SqliteReadOnly, DataSetsThatCannotWriteSayWhyBeforeAnythingIsTyped) {
    TempDatabase file("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO t VALUES (1, 'a');"
                      "CREATE VIEW v AS SELECT * FROM t;");
    // reason is the exact text that both ReadOnlyReason and the error raised by Edit must carry.
    struct Case { const char* database; const char* table; bool readOnly; std::string reason; };
    const Case cases[] = {
        {"", "t", true, "Cannot modify a read-only data set"},
        {"", "v", false, "Cannot modify table 'v': it has neither a primary key nor a row id"},
        {"?mode=ro", "t", false, "Cannot modify table 't': attempt to write a readonly database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        TSqliteDataSet data(nullptr);
        // An empty suffix uses the plain path. Otherwise the path becomes a file: URI with the
        // suffix appended, here ?mode=ro.
        data.SetDatabaseName(*c.database ? "file:" + file.Path() + c.database : file.Path());
        data.SetTableName(c.table);
        data.SetReadOnly(c.readOnly);
        data.Open();
        // The reason is known right after Open, before anything is typed, and the refused Edit
        // leaves the data set browsing.
        EXPECT_FALSE(data.CanModify());
        EXPECT_EQ(data.ReadOnlyReason(), c.reason);
        try {
            data.Edit();
            ADD_FAILURE() << "editing";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.what(), c.reason);
        }
        EXPECT_EQ(data.State(), dsBrowse);
    }
}

TEST(SqliteOpen, DamagedOrMissingFilesRaiseAtOpen) {
    // 3000 rows of 200-digit text fill many pages, so most of the table lies in the pages the
    // later overwrite covers.
    TempDatabase file("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);"
                      "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 3000) "
                      "INSERT INTO t SELECT n, printf('%0200d', n) FROM k;");
    // 4096 'x' bytes give a file without a valid SQLite header.
    std::string garbage = file.Path() + ".garbage";
    {
        std::ofstream out(garbage, std::ios::binary);
        out << std::string(4096, 'x');
    }
    struct Case { std::string path; std::string message; };
    const Case cases[] = {
        {garbage, "Cannot open database '" + garbage + "': file is not a database"},
        {file.Path() + ".missing", "Cannot open database '" + file.Path() + ".missing': unable to open database file"},
    };
    for (const Case& c : cases) {
        TSqliteDataSet data(nullptr);
        data.SetDatabaseName(c.path);
        data.SetTableName("t");
        try {
            data.Open();
            ADD_FAILURE() << "opened " << c.path;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        // A failed Open leaves the data set inactive.
        EXPECT_FALSE(data.Active());
    }
    std::remove(garbage.c_str());

    // A damaged page found while moving: the error says so, nothing crashes.
    TSqliteDataSet data(nullptr);
    data.SetDatabaseName(file.Path());
    data.SetTableName("t");
    // Opened before the damage, so the failure shows up on a move rather than at Open.
    data.Open();
    std::string bytes = file.Bytes();
    {
        std::fstream io(file.Path(), std::ios::in | std::ios::out | std::ios::binary);
        io.seekp(4096 * 2); // every page after the schema and the table's root
        // Overwrites everything from offset 8192 to the end with 0x7f bytes while the data set is
        // still open.
        io << std::string(bytes.size() - 4096 * 2, '\x7f');
    }
    try {
        // Last has to read through the overwritten pages.
        data.Last();
        ADD_FAILURE() << "read a damaged page";
    } catch (const EDatabaseError& e) {
        // Only checks that the message contains this text, not that it matches exactly.
        EXPECT_NE(std::string(e.what()).find("Cannot read table 't': database disk image is malformed"), std::string::npos)
            << e.what();
    }
    // Opening on it fails the same way and leaves the data set closed.
    TSqliteDataSet again(nullptr);
    again.SetDatabaseName(file.Path());
    again.SetTableName("t");
    EXPECT_THROW(again.Open(), EDatabaseError);
    EXPECT_FALSE(again.Active());
    // A failed Open keeps no fields.
    EXPECT_EQ(again.FieldCount(), 0);
}

} // namespace
