// A record panel bound to SQLite data sets on a copy of the sample
// database: one editor per column, of the kind the column needs, and what
// a person types into them reaches the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/controls/Application.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DBLookupComboBox.h"
#include "framework/controls/DBMemo.h"
#include "framework/controls/Form.h"
#include "framework/controls/StandardClasses.h"
#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/SqliteDataSet.h"
#include "record_panel/nvFieldPane.h"
#include "tests/sqlite/TempDatabase.h"

using namespace fw;

namespace {

struct SamplePanel : ::testing::Test {
    // The empty SQL only makes a path. copy_file then overwrites it with the sample database.
    TempDatabase file{""};
    // The form is owned by the application. The data sets, source and panel are created with the
    // form as owner.
    TForm* form = new TForm(&Application());
    TSqliteDataSet* customers = new TSqliteDataSet(form);
    TSqliteDataSet* orders = new TSqliteDataSet(form);
    TDataSource* source = new TDataSource(form);
    nv::TnvFieldPane* panel = new nv::TnvFieldPane(form);

    SamplePanel() {
        std::filesystem::copy_file(NV_SAMPLE_DB, file.Path(), std::filesystem::copy_options::overwrite_existing);
        for (auto [data, table] : {std::pair{customers, "customers"}, std::pair{orders, "orders"}}) {
            data->SetDatabaseName(file.Path());
            data->SetTableName(table);
        }
        panel->SetParent(form);
        panel->SetBounds(0, 0, 640, 400);
        form->SetBounds(0, 0, 660, 420);
        form->Show();
    }
    ~SamplePanel() override { delete form; }

    // The data set is opened before the panel gets the source. ProcessMessages then lets pending
    // messages run before the test looks at the editors.
    void Bind(TDataSet* data) {
        source->SetDataSet(data);
        data->Open();
        panel->SetDataSource(source);
        Application().ProcessMessages();
    }
    TWinControl* EditorOf(const std::string& field) {
        // A field with no spec in the panel gives nullptr.
        int i = panel->FieldSpecs()->IndexOf(field);
        return i < 0 ? nullptr : panel->FieldSpecs()->Specs(i)->Editor();
    }
    // The orders with their columns and the customer's name through a
    // lookup field on the customers table.
    void DeclareOrderFields() {
        // Seven persistent data fields plus the lookup below make the 8 specs the tests expect.
        for (const char* name : {"id", "customer_id", "ordered_on", "shipped_at", "paid", "total", "remarks"}) {
            auto* f = new TField(form);
            f->SetFieldName(name);
            f->SetDataSet(orders);
        }
        auto* customer = new TField(form);
        customer->SetFieldName("customer");
        customer->SetDisplayLabel("Customer");
        customer->SetFieldKind(fkLookup);
        customer->SetDataType(ftString);
        customer->SetSize(40);
        customer->SetLookupDataSet(customers);
        customer->SetKeyFields("customer_id");
        customer->SetLookupKeyFields("id");
        customer->SetLookupResultField("name");
        customer->SetDataSet(orders);
        customers->Open();
    }
};

// Every customers field gets a visible editor: a memo for notes, an edit box for the rest.
TEST_F(SamplePanel, OneEditorPerColumnOfTheKindItNeeds) {
    Bind(customers);
    ASSERT_EQ(panel->FieldSpecs()->Count(), customers->FieldCount());
    for (int i = 0; i < customers->FieldCount(); ++i) {
        TField* field = customers->Fields()->Fields(i);
        SCOPED_TRACE(field->FieldName());
        TWinControl* editor = EditorOf(field->FieldName());
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->Visible());
        if (field->FieldName() == "notes") EXPECT_NE(dynamic_cast<TDBMemo*>(editor), nullptr);
        else EXPECT_NE(dynamic_cast<TDBEdit*>(editor), nullptr);
    }
    EXPECT_EQ(static_cast<TDBEdit*>(EditorOf("e-mail"))->Text(), "ana.souza@example.com");
}

TEST_F(SamplePanel, ForeignKeyDeclaredAsALookupFieldGetsALookupCombo) {
    DeclareOrderFields();
    Bind(orders);
    // The count is 7 data fields plus the lookup field.
    ASSERT_EQ(panel->FieldSpecs()->Count(), 8);
    auto* combo = dynamic_cast<TDBLookupComboBox*>(EditorOf("customer"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Text(), "Rita Gomes");
    EXPECT_NE(dynamic_cast<TDBMemo*>(EditorOf("remarks")), nullptr);
    EXPECT_NE(dynamic_cast<TDBEdit*>(EditorOf("customer_id")), nullptr);
}

// Typing into remarks and choosing customer 5 in the combo put orders in dsEdit. After Post, the
// second connection reads "5|Ring twice." for order 1.
TEST_F(SamplePanel, TypingAndChoosingThroughTheEditorsPostsToTheFile) {
    DeclareOrderFields();
    Bind(orders);
    panel->SetFocus("remarks");
    Application().Type("Ring twice.");
    auto* combo = static_cast<TDBLookupComboBox*>(EditorOf("customer"));
    combo->SelectKeyValue(5LL);
    EXPECT_EQ(orders->State(), dsEdit);
    orders->Post();
    EXPECT_EQ(file.Value("SELECT customer_id, remarks FROM orders WHERE id = 1"), "5|Ring twice.");
    EXPECT_EQ(combo->Text(), "Elena Petrova");

    // "abc" cannot be converted for total, so Post raises and the stored total stays 246.4.
    panel->SetFocus("total");
    Application().Type("abc");
    Application().PressKey(VK_TAB);
    EXPECT_THROW(orders->Post(), EConvertError);
    EXPECT_EQ(file.Value("SELECT total FROM orders WHERE id = 1"), "246.4");
    Application().ClearErrorLog();
}

} // namespace
