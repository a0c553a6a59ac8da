/*
 * Checks the text the form writer produces for the streaming test classes: exact output for a
 * sample form and for a fresh widget, and the pieces written for binary data, quoted strings,
 * component references and event handlers. Each case builds components directly, calls
 * fw::WriteComponentText once, and checks the returned string. Other cases check the component
 * state seen while writing and the refusal of values the reader could not parse.
 */
#include <gtest/gtest.h>

#include <memory>

#include "StreamClasses.h"
#include "framework/core/Exception.h"
#include "framework/core/FormWriter.h"

using namespace streamtest;

namespace {

// Properties appear in the order each Publish declares them, and values equal to their Default are
// left out. Width, Visible and Shape are written for the form and Button1 only where they differ.
// Caption's quote is doubled and CR LF become #13#10. Pen.Color = 255 is a number because the
// color table has no name for it. Inner is nested under Button1, its parent, though the form owns
// it.
const char* const kSampleText = R"(object Form1: TTestForm
  Left = 8
  Checked = False
  Shape = shSquare
  Styles = [stBold, stUnderline]
  ParentColor = False
  Color = clBtnFace
  Caption = 'it''s'#13#10'ok'
  Pen.Width = 3
  Pen.Style = [stItalic]
  Entries = <
    item
      Key = 'Code'
      Size = 0
      Hidden = False
      Pen.Color = 255
    end
    item
      Key = 'Name'
      Size = 12
      Hidden = True
      Link = Button1
    end>
  Lines.Strings = (
    'a'
    ''
    'Código')
  Data = {
    0001AB}
  object Button1: TWidget
    Left = 0
    Width = 75
    Visible = False
    Checked = True
    Entries = <>
    Buddy = Form1
    OnClick = ButtonClick
    object Inner: TWidget
      Left = 0
      Checked = False
      Entries = <>
    end
  end
end
)";

// The form is built with no owner, so unique_ptr frees it.
TEST(FormWriter, WritesTheSampleFormInDeclaredOrderLeavingOutDefaults) {
    std::unique_ptr<TTestForm> form(MakeSampleForm(nullptr));
    EXPECT_EQ(fw::WriteComponentText(*form), kSampleText);
}

// What has no default is always written; an empty collection too.
TEST(FormWriter, FreshWidgetWritesOnlyWhatHasNoDefault) {
    // Left, Checked and Entries declare no Default, so they are written at their starting values.
    // The empty Caption, Data and Lines produce nothing.
    TWidget w(nullptr);
    EXPECT_EQ(fw::WriteComponentText(w), "object TWidget\n  Left = 0\n  Checked = False\n  Entries = <>\nend\n");
}

TEST(FormWriter, WrapsBinaryDataAtThirtyTwoBytesALine) {
    TWidget w(nullptr);
    std::string bytes;
    // Builds 40 bytes. The first line holds 32 of them as 64 hex digits, and the remaining 8 go on
    // a second line that ends with the closing brace.
    for (int i = 0; i < 40; ++i) bytes += char(i * 7);
    w.SetData(bytes);
    std::string text = fw::WriteComponentText(w);
    EXPECT_NE(text.find("  Data = {\n"
                        "    00070E151C232A31383F464D545B626970777E858C939AA1A8AFB6BDC4CBD2D9\n"
                        "    E0E7EEF5FC030A11}\n"),
              std::string::npos)
        << text;
}

// Printable runs stay inside quotes with a quote doubled. Control characters, including NUL,
// become #code outside the quotes. UTF-8 bytes of é are kept literally.
TEST(FormWriter, QuotesControlCharactersAsCodes) {
    struct Case {
        std::string value, written;
    } cases[] = {
        {"plain", "'plain'"},
        {"'", "''''"},
        {"\t", "#9"},
        {"a\r\nb", "'a'#13#10'b'"},
        {std::string("x\0", 2), "'x'#0"},
        {"\xc3\xa9t\xc3\xa9", "'\xc3\xa9t\xc3\xa9'"},
    };
    for (const Case& c : cases) {
        TWidget w(nullptr);
        // A fresh widget for each case keeps one case's caption out of another's output.
        w.SetCaption(c.value);
        EXPECT_NE(fw::WriteComponentText(w).find("  Caption = " + c.written + "\n"), std::string::npos) << c.written;
    }
}

TEST(FormWriter, MarksEachComponentAsWritingOnlyWhileItIsWritten) {
    TWidget root(nullptr);
    auto* child = new TWidget(&root);
    child->SetParent(&root);
    // The Caption getter records ComponentState, so StateAtCaption shows the flags in force when
    // the writer read each widget.
    fw::WriteComponentText(root);
    EXPECT_TRUE(root.StateAtCaption.Contains(fw::csWriting));
    EXPECT_TRUE(child->StateAtCaption.Contains(fw::csWriting));
    EXPECT_FALSE(root.ComponentState().Contains(fw::csWriting));
    EXPECT_FALSE(child->ComponentState().Contains(fw::csWriting));
}

// A reference is written so that reading can find it again: by name within
// the form, as Owner.Name in another form, not at all when no name finds it.
TEST(FormWriter, WritesReferencesByTheNameThatFindsThem) {
    // app owns both module and form, so a reference from form to source crosses into another owner
    // and needs the owner's name as a prefix.
    fw::TComponent app(nullptr);
    auto* module = new TGadget(&app);
    module->SetName("Module1");
    auto* source = new TGadget(module);
    source->SetName("Source1");
    auto* form = new TWidget(&app);
    form->SetName("Form1");
    auto* local = new TGadget(form);
    local->SetName("Local");
    // unnamed has an owner but no name, and loose has a name but no owner. Neither can be found
    // again by name.
    auto* unnamed = new TGadget(form);
    TGadget loose(nullptr);
    loose.SetName("Loose");

    struct Case {
        fw::TComponent* ref;
        std::string written;
    } cases[] = {{local, "Local"}, {form, "Form1"}, {source, "Module1.Source1"}, {unnamed, ""}, {&loose, ""}};
    for (const Case& c : cases) {
        form->SetBuddy(c.ref);
        std::string text = fw::WriteComponentText(*form);
        std::size_t at = text.find("Buddy = ");
        // An empty expected name means the Buddy line must be absent altogether.
        if (c.written.empty()) EXPECT_EQ(at, std::string::npos) << text;
        else EXPECT_NE(text.find("  Buddy = " + c.written + "\n"), std::string::npos) << text;
    }
    form->SetBuddy(nullptr);
}

// A form the reader could not read back is not written at all.
TEST(FormWriter, RefusesAnEnumerationValueWithoutAName) {
    TWidget w(nullptr);
    // shUnnamed has no entry in the shape name table.
    w.SetShape(shUnnamed);
    EXPECT_THROW(fw::WriteComponentText(w), fw::EInvalidOperation);
    // The csWriting flag is cleared even when writing stops with an exception.
    EXPECT_FALSE(w.ComponentState().Contains(fw::csWriting));
}

TEST(FormWriter, LeavesOutHandlersWithoutAName) {
    TWidget w(nullptr);
    // Built without a name, so there is nothing to write that reading could resolve. Button1's
    // handler in the sample carries the name ButtonClick and is written.
    w.OnClick = fw::TNotifyEvent([](fw::TObject*) {});
    EXPECT_EQ(fw::WriteComponentText(w).find("OnClick"), std::string::npos);
}

} // namespace
