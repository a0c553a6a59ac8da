/*
 * Checks that reading a malformed form text raises an EReadError whose message names the line and
 * the cause, and that nothing made before the fault survives. TWidget::Live counts the widgets
 * still alive, so each test compares it with zero, or with the widgets it kept itself. Most rows
 * are appended to a shared head that has already built a form and a widget. Further tests cover
 * faults in the header, a fixed limit on nesting depth, every truncation of the written sample
 * form, and a failed read into a form that already exists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "StreamClasses.h"
#include "framework/core/Exception.h"
#include "framework/core/FormReader.h"
#include "framework/core/FormWriter.h"

using namespace streamtest;

namespace {

// The message of the EReadError that reading `text` raises, or "" when it reads.
std::string ReadError(const std::string& text) {
    // A successful read deletes the component it returns, so only the message matters. Exceptions
    // other than EReadError are not caught and fail the test.
    try {
        delete fw::ReadComponentText(text, nullptr);
    } catch (const fw::EReadError& e) {
        return e.what();
    }
    return "";
}

// One row: the text that follows the head, and the exact message the read must raise.
struct Case {
    const char* text;
    const char* message;
};

// Two widgets are made before each fault, so that every row also shows
// that what was made before the error is gone again.
const std::string kHead =
    "object Form1: TTestForm\n"   // 1
    "  Left = 1\n"                // 2
    "  object A: TWidget\n"       // 3
    "  end\n";                    // 4

const Case kCases[] = {
    {"  object B: TNope\n  end\nend\n", "Line 5: Class TNope not found"},
    {"  object B: TPen\n  end\nend\n", "Line 5: Cannot create an instance of TPen"},
    {"  object A: TWidget\n  end\nend\n", "Line 5: A component named A already exists"},
    {"  Colour = 1\nend\n", "Line 5: Property Colour does not exist in TTestForm"},
    {"  Pen.Colour = 1\nend\n", "Line 5: Property Pen.Colour does not exist in TTestForm"},
    {"  Left.X = 1\nend\n", "Line 5: Property Left.X does not exist in TTestForm"},
    {"  Entries = <\n    item\n      Colour = 1\n    end>\nend\n", "Line 7: Property Colour does not exist in TEntry"},
    {"  Width = abc\nend\n", "Line 5: Invalid property value 'abc' for Width"},
    {"  Width = 'abc'\nend\n", "Line 5: Invalid property value ''abc'' for Width"},
    {"  Visible = Yes\nend\n", "Line 5: Invalid property value 'Yes' for Visible"},
    {"  Shape = shHexagon\nend\n", "Line 5: Invalid property value 'shHexagon' for Shape"},
    {"  Styles = [stBold, stWavy]\nend\n", "Line 5: Invalid property value 'stWavy' for Styles"},
    {"  Styles = [stBold stItalic]\nend\n", "Line 5: Expected ',' or ']' but found 'stItalic'"},
    {"  Caption = 12\nend\n", "Line 5: Invalid property value '12' for Caption"},
    {"  Entries = 5\nend\n", "Line 5: Invalid property value '5' for Entries"},
    {"  Pen = 5\nend\n", "Line 5: Invalid property value '5' for Pen"},
    {"  Width = 99999999999\nend\n", "Line 5: Value 99999999999 is out of range for Width"},
    {"  Width = 99999999999999999999999\nend\n", "Line 5: Number 99999999999999999999999 is out of range"},
    {"  Width = 12abc\nend\n", "Line 5: Invalid number '12abc'"},
    {"  Limit = -1\nend\n", "Line 5: Limit must not be negative"},
    {"  Caption = 'abc\nend\n", "Line 5: Unterminated string"},
    {"  Caption = 'a' +\nend\n", "Line 6: Expected a string after '+' but found 'end'"},
    {"  Caption = #\nend\n", "Line 5: Invalid character code '#'"},
    {"  Caption = #1114112\nend\n", "Line 5: Invalid character code '#1114112'"},
    {"  Caption = #$D800\nend\n", "Line 5: Invalid character code '#$D800'"},
    {"  Caption = #12x\nend\n", "Line 5: Invalid character code '#12x'"},
    {"  Data = {ABC}\nend\n", "Line 5: Odd number of hex digits in binary data"},
    {"  Data = {AB\n  XY}\nend\n", "Line 6: Invalid character 'X' in binary data"},
    {"  Data = {AB\n", "Line 6: Unterminated binary data"},
    {"  OnClick = NoSuchHandler\nend\n", "Line 5: Handler NoSuchHandler for OnClick not found in TTestForm"},
    {"  Buddy = Nobody\nend\n", "Line 5: Component Nobody for Buddy not found"},
    {"  Buddy = Elsewhere.Nobody\nend\n", "Line 5: Component Elsewhere.Nobody for Buddy not found"},
    {"  object G: TGadget\n  end\n  Entries = <\n    item\n      Link = G\n    end>\nend\n",
     "Line 9: G is a TGadget, not a TWidget for Link"},
    {"  Left 1\nend\n", "Line 5: Expected '=' but found '1'"},
    {"  Left = @\nend\n", "Line 5: Invalid character '@'"},
    {"  Font. = 1\nend\n", "Line 5: Invalid name 'Font.'"},
    {"  Entries = <\n    thing\n", "Line 6: Expected item or '>' but found 'thing'"},
    {"  = 1\nend\n", "Line 5: Expected a property name but found '='"},
    {"end\nobject B: TWidget\nend\n", "Line 6: Unexpected 'object' after the end of the form"},
    {"  Left = 2\n", "Line 5: Unexpected end of file"},
    {"  Left =\n\n", "Line 5: Unexpected end of file"},
    {"  Entries = <\n    item\n      Key = 'x'\n", "Line 7: Unexpected end of file"},
    {"  Lines.Strings = (\n    'a'\n", "Line 6: Unexpected end of file"},
};

// The first assertion makes sure no earlier test leaked widgets. Otherwise the per-row check that
// Live is zero would prove nothing about this read.
TEST(FormReadErrors, NameTheLineAndTheProblemAndLeaveNothingBehind) {
    ASSERT_EQ(TWidget::Live, 0);
    for (const Case& c : kCases) {
        EXPECT_EQ(ReadError(kHead + c.text), c.message) << c.text;
        EXPECT_EQ(TWidget::Live, 0) << c.text;
    }
}

TEST(FormReadErrors, FaultsInTheHeaderNameTheirLine) {
    const Case cases[] = {
        {"", "Line 1: Unexpected end of file"},
        {"\n\nobject", "Line 3: Unexpected end of file"},
        {"thing F: TWidget\nend\n", "Line 1: Expected object but found 'thing'"},
        {"object F: TNope\nend\n", "Line 1: Class TNope not found"},
        {"object F: 5\nend\n", "Line 1: Expected a class name but found '5'"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadError(c.text), c.message) << c.text;
}

// Nesting deep enough to exhaust the stack is refused at a fixed depth.
TEST(FormReadErrors, RefusesComponentsNestedTooDeeply) {
    std::string text;
    for (int i = 0; i < 10000; ++i) text += "object TWidget\n";
    EXPECT_EQ(ReadError(text), "Line 66: Components nested too deeply");
    EXPECT_EQ(TWidget::Live, 0);
}

// However the sample form is cut short, reading fails cleanly or (once only
// blanks are missing) succeeds.
TEST(FormReadErrors, EveryTruncationOfTheSampleFailsCleanly) {
    // The sample is written once and destroyed before the loop. From then on, any widget the loop
    // leaves alive shows up in Live.
    std::unique_ptr<TTestForm> sample(MakeSampleForm(nullptr));
    const std::string text = fw::WriteComponentText(*sample);
    sample.reset();
    // complete is the index just after the last "end". Any cut before that index drops part of the
    // form and must fail. Longer cuts drop only trailing blanks and must read.
    const std::size_t complete = text.rfind("end") + 3;
    for (std::size_t n = 0; n < text.size(); ++n) {
        std::string message = ReadError(text.substr(0, n));
        if (n < complete) EXPECT_NE(message, "") << "cut at " << n;
        else EXPECT_EQ(message, "") << "cut at " << n;
        // ASSERT stops at the first leaking cut, so one leak does not flood the output.
        ASSERT_EQ(TWidget::Live, 0) << "cut at " << n;
    }
}

// Reading into an existing form that fails deletes what this read made and
// keeps what the form had; the form is no longer marked as loading.
TEST(FormReadErrors, ReadingIntoAFormRemovesOnlyWhatTheReadMade) {
    // The form already owns Own. The read builds A, then fails at "Left = x" inside B.
    TTestForm form(nullptr);
    auto* own = new TWidget(&form);
    own->SetName("Own");
    EXPECT_THROW(fw::ReadComponentInto(kHead + "  object B: TWidget\n    Left = x\n  end\nend\n", form),
                 fw::EReadError);
    // Only Own is left among the form's components. The two live widgets are the form itself and
    // Own.
    ASSERT_EQ(form.ComponentCount(), 1);
    EXPECT_EQ(form.Components(0), own);
    EXPECT_TRUE(form.Children().empty());
    EXPECT_EQ(TWidget::Live, 2);
    EXPECT_FALSE(form.ComponentState().Contains(fw::csLoading));
    EXPECT_FALSE(form.ComponentState().Contains(fw::csReading));
}

} // namespace
