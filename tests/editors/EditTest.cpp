// Edit boxes and memos on the headless platform: their size, typing as a
// person types, painting, and their stored forms.
#include <gtest/gtest.h>

#include "framework/controls/Application.h"
#include "framework/controls/Edit.h"
#include "framework/controls/Form.h"
#include "framework/controls/Memo.h"
#include "framework/controls/StandardClasses.h"
#include "framework/core/FormReader.h"
#include "framework/core/FormWriter.h"

using namespace fw;

namespace {

// A shown form with two edits and a memo, named so that the stored-form text can refer to them.
struct EditForm : ::testing::Test {
    TForm* form = new TForm(&Application());
    TEdit* edit = new TEdit(form);
    TEdit* next = new TEdit(form);
    TMemo* memo = new TMemo(form);

    EditForm() {
        RegisterStandardClasses();
        form->SetName("Form1");
        edit->SetName("Edit1");
        next->SetName("Edit2");
        memo->SetName("Memo1");
        // The casts give the initializer list one element type for the three controls.
        for (TWinControl* c : {static_cast<TWinControl*>(edit), static_cast<TWinControl*>(next),
                               static_cast<TWinControl*>(memo)})
            c->SetParent(form);
        // Tops of 0, 30 and 60 keep the three controls from overlapping.
        next->SetTop(30);
        memo->SetTop(60);
        // A fresh memo holds one line, 'Memo1', as the stored-form test shows, so its lines are
        // cleared to let the typing tests start from an empty memo.
        memo->Lines()->Clear();
        form->Show();
        Application().ProcessMessages();
    }
    ~EditForm() override { delete form; }

    // Focuses `box` as a click at its end would, so that typing appends.
    void ClickEnd(TCustomEdit* box) {
        // The point lies 4 pixels inside the right edge and 4 pixels down, past any short text, so
        // the caret lands at the end.
        Application().Click(*box, box->Width() - 4, 4);
    }
};

} // namespace

TEST_F(EditForm, AutoSizedEditIsAsHighAsItsFontPlusEight) {
    struct Case {
        int fontHeight;
        int height;
    };
    // Each expected height less eight gives 13, 26 and 9 pixels; 13 is the row height the
    // wrapped-memo test uses for the default -11 font.
    for (Case c : {Case{-11, 21}, Case{-22, 34}, Case{-8, 17}}) {
        edit->Font()->SetHeight(c.fontHeight);
        EXPECT_EQ(edit->Height(), c.height) << "font height " << c.fontHeight;
        EXPECT_EQ(edit->Width(), 121) << "the width is left alone";
    }
    // Once AutoSize is off, a later font change leaves the height that was set.
    edit->SetAutoSize(false);
    edit->SetHeight(40);
    edit->Font()->SetHeight(-11);
    EXPECT_EQ(edit->Height(), 40) << "a fixed-size edit keeps its height";
    EXPECT_FALSE(memo->AutoSize());
}

TEST_F(EditForm, TypingInsertsAtTheCaretAndBackspaceDeletes) {
    // Trace: "abc" plus "de" gives "abcde". Two Left presses put the caret before "d", so X gives
    // "abcXde". Two Backspaces remove X and c, giving "abde", and Delete removes the d after the
    // caret, giving "abe".
    edit->SetText("abc");
    ClickEnd(edit);
    Application().Type("de");
    EXPECT_EQ(edit->Text(), "abcde");
    Application().PressKey(VK_LEFT);
    Application().PressKey(VK_LEFT);
    Application().Type("X");
    EXPECT_EQ(edit->Text(), "abcXde");
    Application().PressKey(VK_BACK);
    Application().PressKey(VK_BACK);
    EXPECT_EQ(edit->Text(), "abde");
    Application().PressKey(VK_DELETE);
    EXPECT_EQ(edit->Text(), "abe");
    EXPECT_TRUE(edit->Modified());
    edit->SetText("new");
    EXPECT_FALSE(edit->Modified()) << "the program's text is no person's change";
}

TEST_F(EditForm, EnteringByTabSelectsAllSoTypingReplaces) {
    next->SetText("old");
    edit->SetFocus();
    // Tab enters the second edit with all 3 characters of "old" selected, so the typed text
    // replaces them.
    Application().PressKey(VK_TAB);
    ASSERT_EQ(form->FocusedControl(), next);
    EXPECT_EQ(next->SelLength(), 3);
    Application().Type("é!");
    EXPECT_EQ(next->Text(), "é!");
    Application().PressKey(VK_BACK);
    Application().PressKey(VK_BACK);
    EXPECT_EQ(next->Text(), "") << "Backspace takes a whole character, not a byte";
}

TEST_F(EditForm, ReadOnlyAndMaxLengthLimitWhatAPersonTypes) {
    // The counter is reset after the program's SetText so that it counts only typed changes.
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->SetText("");
    changes = 0;
    edit->SetMaxLength(4);
    ClickEnd(edit);
    // With MaxLength 4, only a to d are taken; e and f add no change, and neither do the x or
    // Backspace pressed once the edit is read-only, so the counter ends at 4.
    Application().Type("abcdef");
    EXPECT_EQ(edit->Text(), "abcd");
    edit->SetReadOnly(true);
    Application().Type("x");
    Application().PressKey(VK_BACK);
    EXPECT_EQ(edit->Text(), "abcd");
    EXPECT_EQ(changes, 4);
    edit->SetText("longer than four");
    EXPECT_EQ(edit->Text(), "longer than four") << "the program is not limited";
}

TEST_F(EditForm, ReturnIsNoTextInAnEditButBreaksTheLineInAMemo) {
    std::string seen;
    // The key handler records every key character it receives, to show that Return reaches it.
    edit->OnKeyPress = [&](TObject*, char& key) { seen += key; };
    edit->SetText("a");
    ClickEnd(edit);
    Application().PressKey(VK_RETURN);
    EXPECT_EQ(seen, "\r") << "the handlers hear Return";
    EXPECT_EQ(edit->Text(), "a");

    // In the memo Return inserts a line break, which Text gives as "\n" and which Lines splits
    // into two entries.
    ClickEnd(memo);
    Application().Type("one");
    Application().PressKey(VK_RETURN);
    Application().Type("two");
    EXPECT_EQ(memo->Text(), "one\ntwo");
    ASSERT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Lines()->Strings(1), "two");
}

TEST_F(EditForm, MemoLinesAndTextFollowEachOther) {
    memo->Lines()->Add("first");
    memo->Lines()->Add("second");
    EXPECT_EQ(memo->Text(), "first\nsecond");
    // Both "\r\n" and "\n" break lines when text is set.
    memo->SetText("a\r\nb\nc");
    EXPECT_EQ(memo->Lines()->Lines(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(EditForm, EditPaintsFrameTextAndCaret) {
    edit->SetText("ab");
    Application().ProcessMessages();
    // The frame is two pixels deep, with the outer edge at 0 and the inner edge at 1, so x = 2 is
    // background and the text begins at x = 3.
    EXPECT_EQ(edit->Pixel(0, 0), ColorToRGB(clBtnShadow)) << "sunken outer edge";
    EXPECT_EQ(edit->Pixel(1, 1), ColorToRGB(cl3DDkShadow)) << "sunken inner edge";
    EXPECT_EQ(edit->Pixel(3, 8), ColorToRGB(clWindowText)) << "the text starts at x = 3, inside the border";
    EXPECT_EQ(edit->Pixel(2, 8), ColorToRGB(clWindow));
    EXPECT_EQ(edit->Pixel(15, 8), ColorToRGB(clWindow)) << "no caret without the focus";

    // With characters 6 pixels wide, the caret after "ab" sits at x = 3 + 2 * 6 = 15.
    ClickEnd(edit);
    Application().ProcessMessages();
    EXPECT_EQ(edit->Pixel(15, 8), ColorToRGB(clWindowText)) << "the caret after the second character";
    // Selected text is drawn on the highlight colour, which shows at y = 4 above the glyphs and in
    // the glyph colour at y = 8.
    edit->SelectAll();
    Application().ProcessMessages();
    EXPECT_EQ(edit->Pixel(3, 4), ColorToRGB(clHighlight)) << "the selection is highlighted";
    EXPECT_EQ(edit->Pixel(3, 8), ColorToRGB(clHighlightText));
}

TEST_F(EditForm, WrappedMemoBreaksAtSpacesWithinItsWidth) {
    // The width is 54: 8 characters of 6 pixels is 48, plus 3 pixels of border on each side.
    memo->SetBounds(0, 60, 6 * 8 + 6, 89); // room for 8 characters inside the border
    memo->SetText("one two three");
    Application().ProcessMessages();
    // Rows are 13 pixels high and start at y = 3; a point 5 pixels into a row falls on the glyphs.
    int line = 13;
    EXPECT_EQ(memo->Pixel(3, 3 + 5), ColorToRGB(clWindowText)) << "row 1: 'one two '";
    EXPECT_EQ(memo->Pixel(3, 3 + line + 5), ColorToRGB(clWindowText)) << "row 2: 'three'";
    // "three" covers x = 3 to 32, so x = 27 lies in its fifth letter and x = 33 lies past it.
    EXPECT_EQ(memo->Pixel(3 + 6 * 4, 3 + line + 5), ColorToRGB(clWindowText));
    EXPECT_EQ(memo->Pixel(3 + 6 * 5, 3 + line + 5), ColorToRGB(clWindow)) << "'three' has five letters";
    memo->SetWordWrap(false);
    Application().ProcessMessages();
    EXPECT_EQ(memo->Pixel(3, 3 + line + 5), ColorToRGB(clWindow)) << "unwrapped, one row";
}

// The stored text of a fresh edit and memo holds only bounds, tab order and the text or lines
// taken from the name; every other property keeps its default and is not written.
TEST(EditStoredForm, FreshEditsWriteOnlyWhatHasNoDefaultAndChangesComeBack) {
    RegisterStandardClasses();
    TForm form(nullptr);
    form.SetName("Form1");
    auto* edit = new TEdit(&form);
    edit->SetName("Edit1");
    edit->SetParent(&form);
    auto* memo = new TMemo(&form);
    memo->SetName("Memo1");
    memo->SetParent(&form);
    std::string fresh = WriteComponentText(form);
    EXPECT_NE(fresh.find("object Edit1: TEdit\n    Left = 0\n    Top = 0\n    Width = 121\n    Height = 21\n    "
                         "TabOrder = 0\n    Text = 'Edit1'\n  end"),
              std::string::npos)
        << fresh;
    EXPECT_NE(fresh.find("object Memo1: TMemo\n    Left = 0\n    Top = 0\n    Width = 185\n    Height = 89\n    "
                         "Lines.Strings = (\n      'Memo1')\n    TabOrder = 1\n  end"),
              std::string::npos)
        << fresh;

    // Each setting here differs from its default, so it must appear in the stored text and come
    // back when the text is read.
    edit->SetReadOnly(true);
    edit->SetMaxLength(5);
    edit->SetTabStop(false);
    edit->SetColor(clYellow);
    memo->SetWordWrap(false);
    std::string changed = WriteComponentText(form);
    // The read form is created with no owner, so the unique_ptr frees it.
    std::unique_ptr<TComponent> copy(ReadComponentText(changed, nullptr));
    auto* edit2 = dynamic_cast<TEdit*>(copy->FindComponent("Edit1"));
    ASSERT_NE(edit2, nullptr);
    EXPECT_TRUE(edit2->ReadOnly());
    EXPECT_EQ(edit2->MaxLength(), 5);
    EXPECT_FALSE(edit2->TabStop());
    EXPECT_EQ(edit2->Color(), clYellow);
    EXPECT_FALSE(dynamic_cast<TMemo*>(copy->FindComponent("Memo1"))->WordWrap());
    // Writing the read copy gives the same text again, which proves nothing was lost or added on
    // the way.
    EXPECT_EQ(WriteComponentText(*copy), changed);
}
