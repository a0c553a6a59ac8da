// Data-aware edits and memos: a record's values shown, typed over, posted,
// cancelled, refused.
#include <gtest/gtest.h>

#include "framework/controls/Application.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DBMemo.h"
#include "framework/controls/Form.h"
#include "framework/core/Exception.h"
#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/MemDataSet.h"

using namespace fw;

namespace {

// People with a code, a name of at most 10 characters and notes, each shown
// in a data-aware control of a shown form.
struct PeopleForm : ::testing::Test {
    // The form is owned by the application; every component below takes the form as owner, and the
    // destructor deletes only the form.
    TForm* form = new TForm(&Application());
    TMemDataSet* people = new TMemDataSet(form);
    TDataSource* source = new TDataSource(form);
    TDBEdit* code = new TDBEdit(form);
    TDBEdit* name = new TDBEdit(form);
    TDBMemo* notes = new TDBMemo(form);

    // Field definitions come before rows, and the controls are bound before Open, so when the data
    // set opens the controls show the first record.
    PeopleForm() {
        people->FieldDefs()->Add("Code", ftInteger);
        people->FieldDefs()->Add("Name", ftString, 10);
        people->FieldDefs()->Add("Notes", ftMemo);
        // Bob's notes are a null variant, which the memo shows as an empty text once the cursor
        // reaches him.
        people->AppendRow({1LL, std::string("Ann"), std::string("first")});
        people->AppendRow({2LL, std::string("Bob"), TVariant()});
        source->SetDataSet(people);
        int top = 0;
        // All three controls are placed 30 pixels apart through their common edit base; only the
        // two TDBEdit boxes are bound in the next loop, and the memo is bound on its own.
        for (auto [box, field] : {std::pair<TCustomEdit*, const char*>{code, "Code"}, {name, "Name"}, {notes, "Notes"}}) {
            box->SetParent(form);
            box->SetTop(top);
            top += 30;
        }
        for (auto [box, field] : {std::pair<TDBEdit*, const char*>{code, "Code"}, {name, "Name"}}) {
            box->SetDataSource(source);
            box->SetDataField(field);
        }
        notes->SetDataSource(source);
        notes->SetDataField("Notes");
        people->Open();
        form->Show();
        // Messages are processed so that the form is settled before a test starts, and the error
        // log is then emptied so that a test can count only its own errors, as the refused-text
        // test does.
        Application().ProcessMessages();
        Application().ClearErrorLog();
    }
    ~PeopleForm() override { delete form; }

    TField* Field(const char* name) const { return people->FieldByName(name); }
};

} // namespace

TEST_F(PeopleForm, ShowsTheCurrentRecordAndFollowsTheCursor) {
    EXPECT_EQ(code->Text(), "1");
    EXPECT_EQ(name->Text(), "Ann");
    EXPECT_EQ(notes->Text(), "first");
    EXPECT_EQ(name->Field(), Field("Name"));
    // Moving the cursor refreshes the controls, and closing the data set leaves them empty with no
    // field.
    people->Next();
    EXPECT_EQ(name->Text(), "Bob");
    EXPECT_EQ(notes->Text(), "");
    people->Close();
    EXPECT_EQ(name->Text(), "");
    EXPECT_EQ(name->Field(), nullptr);
}

TEST_F(PeopleForm, TypingEditsTheRecordWhichPostsOrCancels) {
    name->SetFocus();
    Application().Type("Zoe");
    // The typed text stays in the edit and reaches the field only at Post or when the edit is
    // left.
    EXPECT_EQ(people->State(), dsEdit) << "the first key puts the data set into the edit state";
    EXPECT_EQ(Field("Name")->AsString(), "Ann") << "the field takes the text at the post";
    people->Post();
    EXPECT_EQ(Field("Name")->AsString(), "Zoe");
    EXPECT_EQ(name->Text(), "Zoe");

    // Typing over the posted record starts a new edit, which Cancel throws away.
    Application().Type("Max");
    people->Cancel();
    EXPECT_EQ(name->Text(), "Zoe") << "cancelling shows the record again";
    EXPECT_EQ(people->State(), dsBrowse);
}

TEST_F(PeopleForm, LeavingTheEditWritesTheFieldAndEscapeThrowsTypingAway) {
    name->SetFocus();
    Application().Type("Eve");
    // Tab moves the focus from the name box to the memo, and leaving the edit writes "Eve" while
    // the record stays in the edit state.
    Application().PressKey(VK_TAB);
    EXPECT_EQ(form->FocusedControl(), notes);
    EXPECT_EQ(Field("Name")->AsString(), "Eve") << "written on leaving, before any post";
    EXPECT_EQ(people->State(), dsEdit);

    Application().Type(" more");
    // Escape in the memo restores its text; the Post that follows still keeps the Name already
    // written on leaving.
    Application().PressKey(VK_ESCAPE);
    EXPECT_EQ(notes->Text(), "first");
    people->Post();
    EXPECT_EQ(Field("Notes")->AsString(), "first");
}

TEST_F(PeopleForm, MemoTakesLineBreaksIntoItsField) {
    // At 6 pixels a character from x = 3, "first" ends at x = 33, so a click at x = 40 puts the
    // caret after it, and Return with "second" gives "first\nsecond".
    Application().Click(*notes, 40, 4);
    Application().PressKey(VK_RETURN);
    Application().Type("second");
    people->Post();
    EXPECT_EQ(Field("Notes")->AsString(), "first\nsecond");
}

// Text the field refuses stays in the edit, which keeps the focus; the
// error goes to the application's report.
TEST_F(PeopleForm, RefusedTextKeepsTheFocusAndEverythingTyped) {
    code->SetFocus();
    // "12x" is no integer, so Tab leaves the focus in the code box and the text as it was, and one
    // error naming the text is logged.
    Application().Type("12x");
    Application().PressKey(VK_TAB);
    EXPECT_EQ(form->FocusedControl(), code);
    EXPECT_EQ(code->Text(), "12x");
    ASSERT_EQ(Application().ErrorLog().size(), 1u);
    EXPECT_NE(Application().ErrorLog()[0].find("12x"), std::string::npos);
    // Post tries the same conversion and throws, and the record stays in the edit state.
    EXPECT_THROW(people->Post(), EConvertError);
    EXPECT_EQ(people->State(), dsEdit);

    // The field ends as 7, so the typed 7 replaced the whole kept text "12x" instead of being
    // appended to it.
    Application().Type("7");
    Application().PressKey(VK_TAB);
    EXPECT_EQ(form->FocusedControl(), name);
    EXPECT_EQ(Field("Code")->AsInteger(), 7);
    // The log is emptied again so that no error from this test reaches a later one through the
    // shared application.
    Application().ClearErrorLog();
}

TEST_F(PeopleForm, AStringFieldLimitsTypingToItsSize) {
    name->SetFocus();
    // With Name sized 10, only the first 10 characters, "Bartholome", are taken; the rest of the
    // typing is dropped.
    Application().Type("Bartholomew the Great");
    EXPECT_EQ(name->Text(), "Bartholome");
    people->Post();
    EXPECT_EQ(Field("Name")->AsString(), "Bartholome");
}

TEST_F(PeopleForm, TypingIsRefusedWhereTheFieldCannotChange) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::string shown;
    };
    // Each case blocks a change in its own way; with no field the edit shows nothing.
    std::vector<Case> cases = {
        {"read-only edit", [&] { name->SetReadOnly(true); }, "Ann"},
        {"read-only field", [&] { Field("Name")->SetReadOnly(true); }, "Ann"},
        {"read-only data set", [&] { people->SetReadOnly(true); }, "Ann"},
        {"no field", [&] { name->SetDataField(""); }, ""},
        {"no automatic edit", [&] { source->SetAutoEdit(false); }, "Ann"},
    };
    for (const Case& c : cases) {
        c.set();
        name->SetFocus();
        // Typing x and then Backspace would leave "Ann" shown even if typing were allowed, so the
        // browse-state check is what proves the refusal.
        Application().Type("x");
        Application().PressKey(VK_BACK);
        EXPECT_EQ(name->Text(), c.shown) << c.what;
        EXPECT_EQ(people->State(), dsBrowse) << c.what;
        // All five settings are reset whichever one the case changed, and the focus moves to the
        // code box so that the next SetFocus on the name box is a fresh entry.
        name->SetReadOnly(false);
        Field("Name")->SetReadOnly(false);
        people->SetReadOnly(false);
        name->SetDataField("Name");
        source->SetAutoEdit(true);
        code->SetFocus();
    }
}

// With no rows there is no record to edit, so the first typed key puts the data set into the
// insert state, and Post adds one record.
TEST_F(PeopleForm, TypingIntoAnEmptyDataSetInsertsARecord) {
    people->Close();
    people->ClearRows();
    people->Open();
    name->SetFocus();
    Application().Type("New");
    EXPECT_EQ(people->State(), dsInsert);
    people->Post();
    EXPECT_EQ(people->RecordCount(), 1);
    EXPECT_EQ(Field("Name")->AsString(), "New");
}

TEST_F(PeopleForm, FocusedEditShowsTheTextUnfocusedTheDisplayText) {
    // The data set is closed and redefined with a currency Price, and the name box is bound to it,
    // to compare the display text with the edit text.
    people->Close();
    people->FieldDefs()->Clear();
    people->ClearRows();
    people->FieldDefs()->Add("Code", ftInteger);
    people->FieldDefs()->Add("Name", ftString, 10);
    people->FieldDefs()->Add("Price", ftCurrency);
    people->AppendRow({1LL, std::string("Ann"), 2.5});
    people->Open();
    name->SetDataField("Price");
    // Without the focus the box shows the display text, "2.50"; with the focus it shows the plain
    // text, "2.5", and it goes back to the display text when the focus leaves.
    EXPECT_EQ(name->Text(), "2.50");
    name->SetFocus();
    EXPECT_EQ(name->Text(), "2.5");
    code->SetFocus();
    EXPECT_EQ(name->Text(), "2.50");
}
