/*
 * Checks that reading form text rebuilds components as they were written. It covers a round trip
 * of the sample form, where each value lands, every accepted spelling of a value and the writer's
 * normal form of it, the loading states and Loaded order, references across forms, items discarded
 * by the text itself, renaming of a repeated form name, and reading into an existing form. The
 * Read helper casts the result to the expected class and hands ownership to the caller.
 */
#include <gtest/gtest.h>

#include <memory>

#include "StreamClasses.h"
#include "framework/core/Exception.h"
#include "framework/core/FormReader.h"
#include "framework/core/FormWriter.h"

using namespace streamtest;

namespace {

template <class T = TWidget>
std::unique_ptr<T> Read(const std::string& text, fw::TComponent* owner = nullptr) {
    fw::TComponent* c = fw::ReadComponentText(text, owner);
    auto* t = dynamic_cast<T*>(c);
    EXPECT_NE(t, nullptr);
    return std::unique_ptr<T>(t);
}

// at() throws on a missing child, so a short Children list fails the test instead of reading past
// the end.
TWidget* Child(const TWidget& w, int i) { return w.Children().at(i); }

TEST(FormReader, RoundTripOfTheSampleFormGivesTheSameText) {
    std::unique_ptr<TTestForm> original(MakeSampleForm(nullptr));
    std::string text = fw::WriteComponentText(*original);
    auto copy = Read<TTestForm>(text);
    // Writing the copy must give byte for byte the text the original produced.
    EXPECT_EQ(fw::WriteComponentText(*copy), text);
}

// The values arrive where they belong: nested objects, items, children in
// their parents, references and handlers bound to the new form.
TEST(FormReader, RebuildsTheSampleForm) {
    std::unique_ptr<TTestForm> original(MakeSampleForm(nullptr));
    auto form = Read<TTestForm>(fw::WriteComponentText(*original));

    EXPECT_EQ(form->Name(), "Form1");
    // The caption keeps its quote and its CR LF. The third line holds UTF-8 bytes. Data has an
    // embedded zero byte, which is why its length is given as 3.
    EXPECT_EQ(form->Caption(), "it's\r\nok");
    EXPECT_EQ(form->Pen()->Width(), 3);
    EXPECT_EQ(form->Styles(), (TStyles{stBold, stUnderline}));
    EXPECT_EQ(form->Lines()->Lines(), (std::vector<std::string>{"a", "", "C\xc3\xb3" "digo"}));
    EXPECT_EQ(form->Data(), std::string("\x00\x01\xAB", 3));
    ASSERT_EQ(form->Entries()->Count(), 2);
    EXPECT_EQ(form->Entry(0)->Pen()->Color(), clRed);

    ASSERT_EQ(form->Children().size(), 1u);
    TWidget* button = Child(*form, 0);
    // Inner is a child of the button but is owned by the form, like every component the read
    // makes.
    EXPECT_EQ(button->Owner(), form.get());
    EXPECT_EQ(button->Name(), "Button1");
    ASSERT_EQ(button->Children().size(), 1u);
    EXPECT_EQ(Child(*button, 0)->Name(), "Inner");
    EXPECT_EQ(Child(*button, 0)->Owner(), form.get());

    // The link, the Buddy reference and the handler all bind to the new form and button, never to
    // the original ones. The original's Clicks therefore stays at 0.
    EXPECT_EQ(form->Entry(1)->Link(), button);
    EXPECT_EQ(button->Buddy(), form.get());
    button->OnClick(button);
    EXPECT_EQ(form->Clicks, 1);
    EXPECT_EQ(form->LastSender, button);
    EXPECT_EQ(original->Clicks, 0);
}

// Each row: what a form file may hold, and how the writer puts it back.
TEST(FormReader, AcceptsEveryWayOfWritingAValue) {
    // The reader accepts a range of spellings. These include $ hex, any case in names and enum
    // values, sets in any order with loose spacing, strings joined with +, and #n or #$n codes.
    // The writer puts each back in one form: decimal, declared casing, sets in a fixed order, and
    // one quoted string, with #233 stored as two UTF-8 bytes. The Tag row checks the smallest
    // 64-bit value.
    struct Case {
        const char* read;
        const char* written;
    } cases[] = {
        {"Width = $FF", "Width = 255"},
        {"Width = -$10", "Width = -16"},
        {"width = 7", "Width = 7"},
        {"VISIBLE = false", "Visible = False"},
        {"Tag = -9223372036854775808", "Tag = -9223372036854775808"},
        {"Shape = SHTRIANGLE", "Shape = shTriangle"},
        {"Color = clBtnFace", "Color = clBtnFace"},
        {"Color = 255", "Color = 255"},
        {"Styles = [ stUnderline ,stBold ]", "Styles = [stBold, stUnderline]"},
        {"Pen.Style = [stItalic]", "Pen.Style = [stItalic]"},
        {"Caption = 'a' +\n    'b'+'c'", "Caption = 'abc'"},
        {"Caption = 'x'#65#$42", "Caption = 'xAB'"},
        {"Caption = #233'!'", "Caption = '\xc3\xa9!'"},
        {"Caption = 'it''s'", "Caption = 'it''s'"},
        {"Data = {\n    0a 0B\n    ff}", "Data = {\n    0A0BFF}"},
        {"Lines.Strings = ('one' 'two'\n 'three')", "Lines.Strings = (\n    'one'\n    'two'\n    'three')"},
    };
    for (const Case& c : cases) {
        // Each case is wrapped in an unnamed TWidget. The written line is searched for with its
        // two-space indent, so a match inside another line does not count.
        auto w = Read(std::string("object TWidget\n  ") + c.read + "\nend\n");
        std::string text = fw::WriteComponentText(*w);
        EXPECT_NE(text.find(std::string("\n  ") + c.written + "\n"), std::string::npos) << c.read << "\n" << text;
    }
}

TEST(FormReader, MarksComponentsAsLoadingUntilLoadedInTheOrderRead) {
    std::unique_ptr<TTestForm> original(MakeSampleForm(nullptr));
    // Giving Inner a caption puts a Caption line in the text. Inner's SetCaption then runs during
    // the read and records its state.
    Child(*Child(*original, 0), 0)->SetCaption("inner");
    std::string text = fw::WriteComponentText(*original);
    TWidget::Loads.clear();
    auto form = Read<TTestForm>(text);
    TWidget* button = Child(*form, 0);
    TWidget* inner = Child(*button, 0);

    // Loaded runs parent first, in the order the objects appear in the text.
    EXPECT_EQ(TWidget::Loads, (std::vector<std::string>{"Form1", "Button1", "Inner"}));
    for (TWidget* w : {static_cast<TWidget*>(form.get()), inner}) {
        // While a property is being set, both csLoading and csReading are on.
        EXPECT_TRUE(w->StateAtSetCaption.Contains(fw::csLoading)) << w->Name();
        EXPECT_TRUE(w->StateAtSetCaption.Contains(fw::csReading)) << w->Name();
    }
    for (TWidget* w : {static_cast<TWidget*>(form.get()), button, inner}) {
        // At Loaded, csReading is already off but csLoading is still on. After the read returns,
        // the state is empty.
        EXPECT_TRUE(w->StateAtLoaded.Contains(fw::csLoading)) << w->Name();
        EXPECT_FALSE(w->StateAtLoaded.Contains(fw::csReading)) << w->Name();
        EXPECT_TRUE(w->ComponentState().Empty()) << w->Name();
    }
}

TEST(FormReader, ResolvesReferencesToComponentsOfAnotherForm) {
    fw::TComponent app(nullptr);
    auto* module = new TGadget(&app);
    module->SetName("Module1");
    auto* source = new TGadget(module);
    source->SetName("Source1");
    // "Module1.Source1" is found through the components of the owner app, not inside the form
    // being read.
    auto form = Read("object Form1: TWidget\n  Buddy = Module1.Source1\nend\n", &app);
    EXPECT_EQ(form->Buddy(), source);
    EXPECT_EQ(form->Owner(), &app);
}

// A reference inside an item that the text itself throws away (by reading
// the collection again) must not be resolved into the freed item.
TEST(FormReader, ForgetsReferencesOfItemsReadAgain) {
    // The second Entries replaces the first collection. The read raises no "not found" error for
    // Nobody, because its pending reference was dropped along with the item.
    auto w = Read(
        "object TWidget\n"
        "  Entries = <\n"
        "    item\n"
        "      Link = Nobody\n"
        "    end>\n"
        "  Entries = <\n"
        "    item\n"
        "      Key = 'kept'\n"
        "    end>\n"
        "end\n");
    ASSERT_EQ(w->Entries()->Count(), 1);
    EXPECT_EQ(w->Entry(0)->Key(), "kept");
    EXPECT_EQ(w->Entry(0)->Link(), nullptr);
}

// Both forms have the same owner. The second read cannot reuse Form1 and gets Form1_1.
TEST(FormReader, NumbersTheNameOfASecondFormOfTheSameOwner) {
    fw::TComponent app(nullptr);
    const std::string text = "object Form1: TWidget\nend\n";
    auto first = Read(text, &app);
    auto second = Read(text, &app);
    EXPECT_EQ(first->Name(), "Form1");
    EXPECT_EQ(second->Name(), "Form1_1");
}

// A form reading its own stored form: the text may be of an ancestor
// class; collections are replaced; handlers are the form's.
TEST(FormReader, ReadsIntoAnExistingForm) {
    // The two entries added beforehand are replaced by the single item in the text. The text names
    // TWidget, an ancestor of TTestForm, and is still accepted.
    TTestForm form(nullptr);
    form.Entries()->Add();
    form.Entries()->Add();
    fw::ReadComponentInto(
        "object fmMain: TWidget\n"
        "  Entries = <\n"
        "    item\n"
        "      Key = 'only'\n"
        "    end>\n"
        "  object btOk: TWidget\n"
        "    OnClick = ButtonClick\n"
        "  end\n"
        "end\n",
        form);
    EXPECT_EQ(form.Name(), "fmMain");
    ASSERT_EQ(form.Entries()->Count(), 1);
    EXPECT_EQ(form.Entry(0)->Key(), "only");
    ASSERT_EQ(form.Children().size(), 1u);
    // ButtonClick is looked up on the form, so the click counts on the form itself.
    Child(form, 0)->OnClick(nullptr);
    EXPECT_EQ(form.Clicks, 1);
    EXPECT_TRUE(form.ComponentState().Empty());
}

TEST(FormReader, RefusesATextOfAnotherClassWhenReadingIntoAForm) {
    // A TTestForm text cannot be read into a plain TWidget. The header is refused before anything
    // is set, so the name stays empty.
    TWidget widget(nullptr);
    try {
        fw::ReadComponentInto("object F: TTestForm\nend\n", widget);
        FAIL() << "no error";
    } catch (const fw::EReadError& e) {
        EXPECT_STREQ(e.what(), "Line 1: Class TTestForm cannot be read into a TWidget");
    }
    EXPECT_EQ(widget.Name(), "");
}

} // namespace
