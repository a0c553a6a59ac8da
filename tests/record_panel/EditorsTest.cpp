// The editors a record panel makes for its fields, Enter as Tab, focus by
// name, and the dialog-button event.
#include <gtest/gtest.h>

#include "framework/controls/DBEdit.h"
#include "framework/controls/DBLookupComboBox.h"
#include "framework/controls/DBMemo.h"
#include "framework/controls/Edit.h"
#include "framework/controls/Label.h"
#include "framework/db/Field.h"
#include "lookup_combo/nvDBLookupDlg.h"
#include "tests/record_panel/PanelFixture.h"

using namespace nv;

namespace {

// Orders with persistent fields: a number, a customer key, the customer's
// name looked up in a second data set, and notes in a memo.
struct OrdersFixture : PanelFixture {
    // Every object here is made with form as its owner, so the fixture never deletes them itself.
    // customers is the lookup side with the two rows Ann (1) and Bob (2).
    fw::TMemDataSet* customers = new fw::TMemDataSet(form);
    fw::TDataSource* customerSource = new fw::TDataSource(form);
    fw::TMemDataSet* orders = new fw::TMemDataSet(form);
    // An edit on the form but outside the panel. Tests use it to hold focus away from the panel's
    // editors.
    fw::TEdit* outside = new fw::TEdit(form);

    // The persistent fields are attached while orders is still closed; each test opens it. The
    // Customer lookup matches CustomerId against customers.Id and shows Name. For the single row,
    // CustomerId 2 therefore reads as "Bob".
    OrdersFixture() {
        customers->FieldDefs()->Add("Id", fw::ftInteger);
        customers->FieldDefs()->Add("Name", fw::ftString, 20);
        customers->AppendRow({1LL, std::string("Ann")});
        customers->AppendRow({2LL, std::string("Bob")});
        customers->Open();
        customerSource->SetDataSet(customers);
        orders->FieldDefs()->Add("No", fw::ftInteger);
        orders->FieldDefs()->Add("CustomerId", fw::ftInteger);
        orders->FieldDefs()->Add("Notes", fw::ftMemo);
        orders->AppendRow({100LL, 2LL, std::string("Deliver by noon")});
        for (const char* name : {"No", "CustomerId", "Notes"}) Persistent(name);
        // Customer has no field definition, so its type, size and lookup wiring are all set here
        // by hand.
        fw::TField* customer = Persistent("Customer");
        customer->SetFieldKind(fw::fkLookup);
        customer->SetDataType(fw::ftString);
        customer->SetSize(20);
        customer->SetLookupDataSet(customers);
        customer->SetKeyFields("CustomerId");
        customer->SetLookupKeyFields("Id");
        customer->SetLookupResultField("Name");
        source->SetDataSet(orders);
        outside->SetParent(form);
        panel->SetTop(40);
        panel->SetWidth(600);
        panel->SetHeight(300);
    }
    // Makes a persistent field of the given name bound to orders, owned by form.
    fw::TField* Persistent(const char* name) {
        auto* f = new fw::TField(form);
        f->SetFieldName(name);
        f->SetDataSet(orders);
        return f;
    }
    // Looks a spec up by name with the panel's case-folding IndexOf. Callers pass only names they
    // added.
    TFieldSpec* Spec(const std::string& name) {
        return panel->FieldSpecs()->Specs(panel->FieldSpecs()->IndexOf(name));
    }
    // Kept specs for the given fields, then the data set opened and painted.
    void Show(std::initializer_list<const char*> names) {
        panel->SetPersistentSpecs(true);
        for (const char* n : names) panel->FieldSpecs()->Add(n, n, panel->Font());
        panel->SetDataSource(source);
        orders->Open();
        fw::Application().ProcessMessages();
    }
};

} // namespace

TEST_F(OrdersFixture, EachFieldGetsTheEditorOfItsKind) {
    struct Case {
        const char* field;
        bool readOnly, dlgButton;
        std::string cls;
        int minWidth;
        std::string dataField;
    };
    // Persistent fields whose display width differs from their size (every
    // number, every memo) default to their display width: 11 for integers,
    // 10 for memos.
    std::vector<Case> cases{
        {"No", false, false, "TDBEdit", 8, "No"},
        {"Nowhere", false, false, "TDBEdit", 50, ""},
        {"Notes", false, false, "TDBMemo", 10, "Notes"},
        {"Customer", false, false, "TDBLookupComboBox", 20, "Customer"},
        {"Customer", false, true, "TnvDBLookupDlg", 20, "Customer"},
        {"Customer", true, false, "TDBEdit", 20, "Customer"},
        {"CustomerId", false, true, "TDBEdit", 11, "CustomerId"},
    };
    // Kept specs, so the list below survives the data set opening. The seven rows run through one
    // shared pass.
    panel->SetPersistentSpecs(true);
    for (const Case& c : cases) {
        TFieldSpec* s = panel->FieldSpecs()->Add(c.field, c.field, panel->Font());
        s->SetReadOnly(c.readOnly);
        s->SetDlgButton(c.dlgButton);
    }
    // A MinWidth set on the spec before its editor exists is kept as is, even a negative one. It
    // is not replaced by the field's default of 8, so the expected value for No changes to -2.
    panel->FieldSpecs()->Specs(0)->SetMinWidth(-2);
    cases[0].minWidth = -2;
    panel->SetDataSource(source);
    orders->Open();
    fw::Application().ProcessMessages();
    // Case rows map to spec indexes one to one. "Nowhere" names no field and gets a TDBEdit
    // placeholder with an empty DataField and width 50. Customer becomes a lookup combo, the
    // dialog editor when DlgButton is set, and a plain edit when ReadOnly. CustomerId is no lookup
    // field, so its DlgButton has no effect.
    for (int i = 0; i < int(cases.size()); ++i) {
        const Case& c = cases[i];
        TFieldSpec* s = panel->FieldSpecs()->Specs(i);
        SCOPED_TRACE(std::string(c.field) + " as " + c.cls);
        ASSERT_TRUE(s->Created());
        EXPECT_EQ(s->Editor()->ClassName(), c.cls);
        EXPECT_EQ(s->MinWidth(), c.minWidth);
        EXPECT_EQ(s->Editor()->Owner(), panel);
        EXPECT_EQ(s->Editor()->Parent(), panel);
        EXPECT_EQ(s->Label()->Caption(), c.field);
        EXPECT_TRUE(s->Label()->Transparent());
        EXPECT_TRUE(s->Editor()->Visible());
        // The cast yields null for memo, combo and dialog editors, so these checks only run on
        // editors that are TDBEdit.
        if (auto* edit = dynamic_cast<fw::TDBEdit*>(s->Editor())) {
            EXPECT_EQ(edit->DataField(), c.dataField);
            EXPECT_EQ(edit->ReadOnly(), c.readOnly);
            EXPECT_EQ(edit->DataSource(), source);
            EXPECT_EQ(edit->Height(), 21);
        }
    }
    // Specs(2) is Notes. Its memo is made without word wrap and at height 50, against 21 for
    // single-line edits.
    auto* memo = dynamic_cast<fw::TDBMemo*>(panel->FieldSpecs()->Specs(2)->Editor());
    EXPECT_FALSE(memo->WordWrap());
    EXPECT_EQ(memo->Height(), 50);
    // The tab order of the panel is the spec order, one stop per editor.
    std::vector<fw::TWinControl*> tabs = panel->TabList();
    ASSERT_EQ(tabs.size(), cases.size());
    for (int i = 0; i < int(cases.size()); ++i) EXPECT_EQ(tabs[i], panel->FieldSpecs()->Specs(i)->Editor());
}

// "Bob" comes from the lookup of CustomerId 2. After typing, the value posted is 107, not 100107,
// so the typed digits replaced the shown text.
TEST_F(OrdersFixture, EditorShowsAndPostsTheRecord) {
    Show({"No", "Customer", "Notes"});
    auto* edit = dynamic_cast<fw::TDBEdit*>(Spec("No")->Editor());
    EXPECT_EQ(edit->Text(), "100");
    auto* combo = dynamic_cast<fw::TDBLookupComboBox*>(Spec("Customer")->Editor());
    EXPECT_EQ(combo->Text(), "Bob");
    edit->SetFocus();
    fw::Application().Type("107");
    orders->Post();
    EXPECT_EQ(orders->FieldByName("No")->AsInteger(), 107);
}

// later is still closed when the panel is bound, and Code exists only as a field definition.
// Editors are built anyway: a hidden placeholder with no DataField and width 50. Opening later
// shows it but does not rebind it to Code.
TEST_F(OrdersFixture, MissingFieldKeepsItsPlaceholderOnceTheFieldAppears) {
    auto* later = new fw::TMemDataSet(form);
    later->FieldDefs()->Add("Code", fw::ftInteger);
    source->SetDataSet(later);
    panel->SetPersistentSpecs(true);
    panel->FieldSpecs()->Add("Code", "Code", panel->Font());
    panel->SetDataSource(source);
    fw::Application().ProcessMessages();
    TFieldSpec* spec = panel->FieldSpecs()->Specs(0);
    ASSERT_TRUE(spec->Created()) << "a closed data set already gets editors";
    EXPECT_EQ(dynamic_cast<fw::TDBEdit*>(spec->Editor())->DataField(), "");
    EXPECT_EQ(spec->MinWidth(), 50);
    EXPECT_FALSE(spec->Editor()->Visible());
    later->Open();
    fw::Application().ProcessMessages();
    EXPECT_EQ(dynamic_cast<fw::TDBEdit*>(spec->Editor())->DataField(), "") << "the placeholder stays";
    EXPECT_TRUE(spec->Editor()->Visible());
}

// Persistent No has display width 11 and size 8. The default follows the display width while the
// two differ (11, then 10), and falls back to the size once they are equal (8). Dynamic fields
// from data keep the type's width whatever their display width: Code 8, Name 30, Notes 80.
// Definitions give 8, 30 and 50, so a memo definition is narrower than its field.
TEST_F(OrdersFixture, DefaultWidthsOfFieldsAndDefinitions) {
    orders->Open();
    fw::TField* no = orders->FieldByName("No");
    EXPECT_EQ(GetFieldMinWidth(no), 11) << "persistent, display width apart from its size";
    no->SetDisplayWidth(10);
    EXPECT_EQ(GetFieldMinWidth(no), 10);
    no->SetDisplayWidth(no->Size());
    EXPECT_EQ(GetFieldMinWidth(no), 8) << "persistent, display width equal to its size";
    EXPECT_EQ(GetFieldMinWidth(orders->FieldByName("Customer")), 20);

    data->Open();
    fw::TField* code = data->FieldByName("Code");
    code->SetDisplayWidth(10);
    EXPECT_EQ(GetFieldMinWidth(code), 8) << "dynamic fields keep the type's width";
    EXPECT_EQ(GetFieldMinWidth(data->FieldByName("Notes")), 80);
    EXPECT_EQ(GetFieldMinWidth(data->FieldByName("Name")), 30);
    EXPECT_EQ(GetFieldMinWidth(data->FieldDefs()->Items(2)), 50);
    EXPECT_EQ(GetFieldMinWidth(data->FieldDefs()->Items(1)), 30);
    EXPECT_EQ(GetFieldMinWidth(data->FieldDefs()->Items(0)), 8);
}

// Walks Enter through No, Notes, and Customer, which is last in the panel. With WantReturns off,
// Enter does nothing special; with it on, it acts as Tab, except inside a memo. An open combo list
// consumes one Enter to close. From the last editor, focus leaves the panel for outside.
TEST_F(OrdersFixture, EnterMovesOnOnlyWhereAndWhenItShould) {
    Show({"No", "Notes", "Customer"});
    fw::TWinControl* no = Spec("No")->Editor();
    fw::TWinControl* notes = Spec("Notes")->Editor();
    auto* combo = dynamic_cast<fw::TDBLookupComboBox*>(Spec("Customer")->Editor());

    no->SetFocus();
    fw::Application().PressKey(fw::VK_RETURN);
    EXPECT_EQ(form->FocusedControl(), no) << "WantReturns off: Enter stays in the edit";

    panel->SetWantReturns(true);
    fw::Application().PressKey(fw::VK_RETURN);
    EXPECT_EQ(form->FocusedControl(), notes);
    std::string before = dynamic_cast<fw::TDBMemo*>(notes)->Text();
    fw::Application().PressKey(fw::VK_RETURN);
    EXPECT_EQ(form->FocusedControl(), notes) << "a memo keeps Enter as a line break";
    EXPECT_NE(dynamic_cast<fw::TDBMemo*>(notes)->Text(), before);

    combo->SetFocus();
    combo->DropDown();
    ASSERT_TRUE(combo->ListVisible());
    fw::Application().PressKey(fw::VK_RETURN);
    EXPECT_EQ(form->FocusedControl(), combo) << "Enter picks from the open list";
    EXPECT_FALSE(combo->ListVisible());
    fw::Application().PressKey(fw::VK_RETURN);
    EXPECT_EQ(form->FocusedControl(), outside) << "with the list closed Enter moves past the panel";
    fw::Application().PressKey(fw::VK_RETURN);
    EXPECT_EQ(form->FocusedControl(), outside) << "outside the panel Enter is the control's own";
}

// Names match case-insensitively ("customerid"). While orders is closed, editors and labels are
// hidden, so SetFocus only remembers Notes, and reopening hands it the focus. An absent name
// focuses the first editor but leaves the active spec on Notes.
TEST_F(OrdersFixture, FocusByNameSurvivesReopening) {
    Show({"No", "CustomerId", "Notes"});
    panel->SetFocus("customerid");
    EXPECT_EQ(form->FocusedControl(), Spec("CustomerId")->Editor());
    outside->SetFocus();
    orders->Close();
    fw::Application().ProcessMessages();
    EXPECT_FALSE(Spec("No")->Editor()->Visible());
    EXPECT_FALSE(Spec("No")->Label()->Visible());
    panel->SetFocus("Notes");
    EXPECT_EQ(form->FocusedControl(), outside) << "a hidden editor takes no focus";
    orders->Open();
    fw::Application().ProcessMessages();
    EXPECT_EQ(form->FocusedControl(), Spec("Notes")->Editor()) << "the field last named gets the focus back";

    panel->SetFocus("absent");
    EXPECT_EQ(form->FocusedControl(), Spec("No")->Editor());
    EXPECT_EQ(panel->ActiveSpec(), Spec("Notes"));
}

// The first click from outside is redirected to the first editor; the second click, from inside,
// is honoured. Shift+Tab from outside also lands on the first editor, not the last.
TEST_F(OrdersFixture, EnteringThePanelFromOutsideLandsOnTheFirstField) {
    Show({"No", "CustomerId", "Notes"});
    fw::TWinControl* first = Spec("No")->Editor();
    fw::TWinControl* third = Spec("Notes")->Editor();
    outside->SetFocus();
    fw::Application().Click(*third);
    EXPECT_EQ(form->FocusedControl(), first);
    fw::Application().Click(*third);
    EXPECT_EQ(form->FocusedControl(), third) << "moves inside the panel are left alone";
    outside->SetFocus();
    fw::Application().PressKey(fw::VK_TAB, {fw::ssShift});
    EXPECT_EQ(form->FocusedControl(), first) << "Shift+Tab from outside also lands on the first field";
}

// In design mode SetFocus moves nothing, so focus stays outside.
TEST_F(OrdersFixture, DesignedPanelMovesNoFocus) {
    Show({"No"});
    outside->SetFocus();
    panel->SetDesigning(true);
    panel->SetFocus("No");
    EXPECT_EQ(form->FocusedControl(), outside);
}

// The first click happens before OnDlgButtonClick is assigned, so a click with no handler must
// pass quietly. The second click reports the dialog editor as sender and the Customer lookup
// field.
TEST_F(OrdersFixture, DialogButtonReportsItsEditorAndField) {
    panel->SetPersistentSpecs(true);
    panel->FieldSpecs()->Add("Customer", "Customer", panel->Font())->SetDlgButton(true);
    panel->SetDataSource(source);
    orders->Open();
    fw::Application().ProcessMessages();
    auto* lookup = dynamic_cast<TnvDBLookupDlg*>(Spec("Customer")->Editor());
    ASSERT_NE(lookup, nullptr);
    fw::Application().Click(*lookup->Button());
    fw::TObject* sender = nullptr;
    fw::TField* field = nullptr;
    panel->OnDlgButtonClick = [&](fw::TObject* s, fw::TField* f) { sender = s; field = f; };
    fw::Application().Click(*lookup->Button());
    EXPECT_EQ(sender, lookup);
    EXPECT_EQ(field, orders->FieldByName("Customer"));
}

// While the panel is disabled its fields stay hidden after loading. SetEnabled(true) only asks for
// layout; editors reappear when the queued paint runs.
TEST_F(OrdersFixture, DisabledPanelKeepsItsControlsHidden) {
    panel->SetEnabled(false);
    Show({"No"});
    EXPECT_FALSE(Spec("No")->Editor()->Visible());
    EXPECT_TRUE(panel->FieldsHidden());
    panel->SetEnabled(true);
    EXPECT_FALSE(Spec("No")->Editor()->Visible()) << "enabling alone shows nothing";
    fw::Application().ProcessMessages();
    EXPECT_TRUE(Spec("No")->Editor()->Visible()) << "the next layout pass does";
}

// A spec font change reaches its editor at once and queues a repaint. ReadOnly is ignored once an
// editor exists, while Enabled goes straight to it. With PersistentSpecs on, a panel font change
// leaves specs at the font copied when they were added (-11). With it off, the change reaches them
// (-18).
TEST_F(OrdersFixture, FontChangesReachTheControls) {
    Show({"No", "CustomerId"});
    TFieldSpec* no = Spec("No");
    no->Font()->SetHeight(-14);
    EXPECT_EQ(no->Editor()->Font()->Height(), -14);
    EXPECT_TRUE(fw::Application().PaintPending(*panel));
    no->SetReadOnly(true);
    EXPECT_FALSE(no->ReadOnly()) << "an existing editor keeps its read-only state";
    no->SetEnabled(false);
    EXPECT_FALSE(no->Editor()->Enabled());

    panel->LabelFont()->SetStyle({fw::fsBold});
    EXPECT_TRUE(no->Label()->Font()->Style().Contains(fw::fsBold));
    panel->Font()->SetHeight(-16);
    EXPECT_EQ(Spec("CustomerId")->Editor()->Font()->Height(), -11) << "kept specs keep their fonts";
    panel->SetPersistentSpecs(false);
    panel->Font()->SetHeight(-18);
    EXPECT_EQ(Spec("CustomerId")->Editor()->Font()->Height(), -18);
}

// Enabled false on the spec yields a disabled editor. Focusing the spec then leaves focus where it
// was.
TEST_F(OrdersFixture, DisabledSpecGetsADisabledEditor) {
    panel->SetPersistentSpecs(true);
    panel->FieldSpecs()->Add("No", "No", panel->Font())->SetEnabled(false);
    panel->SetDataSource(source);
    orders->Open();
    fw::Application().ProcessMessages();
    EXPECT_FALSE(Spec("No")->Editor()->Enabled());
    outside->SetFocus();
    Spec("No")->SetFocus();
    EXPECT_EQ(form->FocusedControl(), outside);
}
