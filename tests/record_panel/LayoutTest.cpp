// The layout pass: rows that wrap at the panel's width and, justified,
// end exactly at its right border.
#include <gtest/gtest.h>

#include "framework/controls/Label.h"
#include "framework/db/Field.h"
#include "tests/record_panel/PanelFixture.h"

using namespace nv;

namespace {

// One field's placement as read back from its controls: left edge, label top, shared width and
// editor top. The defaulted equality lets a whole layout be compared in one EXPECT_EQ.
struct Place {
    int left, top, width, editorTop;
    bool operator==(const Place&) const = default;
};

// Prints a Place as {left, top, width, editorTop}, so a failed comparison shows all four numbers.
std::ostream& operator<<(std::ostream& os, const Place& p) {
    return os << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.editorTop << "}";
}

// A panel with kept specs over a data set whose fields are all strings,
// except those named in `memos`.
struct LayoutFixture : PanelFixture {
    // Field i becomes a string field named F<i>, or a memo when i is listed in memos, and gets a
    // spec with minWidths[i]. The data set opens and the source is attached only after every spec
    // exists. ProcessMessages lets the queued layout run before the test reads any position.
    void Build(int width, std::vector<int> minWidths, TScreenLayout layout, std::vector<int> memos = {}) {
        data->FieldDefs()->Clear();
        for (std::size_t i = 0; i < minWidths.size(); ++i) {
            bool memo = std::find(memos.begin(), memos.end(), int(i)) != memos.end();
            data->FieldDefs()->Add("F" + std::to_string(i), memo ? fw::ftMemo : fw::ftString, 20);
        }
        panel->SetPersistentSpecs(true);
        panel->SetScreenLayout(layout);
        panel->SetWidth(width);
        panel->SetHeight(400);
        for (std::size_t i = 0; i < minWidths.size(); ++i)
            panel->FieldSpecs()->Add("F" + std::to_string(i), "Label", panel->Font())->SetMinWidth(minWidths[i]);
        data->Open();
        panel->SetDataSource(source);
        fw::Application().ProcessMessages();
    }
    // Back to an empty panel over a closed data set, for the next case.
    void TearDownPanel() {
        data->Close();
        panel->SetDataSource(nullptr);
        panel->FieldSpecs()->Clear();
        fw::Application().ProcessMessages();
    }
    // Also checks that each editor shares its label's left edge and width, so one Place describes
    // both controls.
    std::vector<Place> Places() const {
        std::vector<Place> out;
        for (int i = 0; i < panel->FieldSpecs()->Count(); ++i) {
            TFieldSpec* s = panel->FieldSpecs()->Specs(i);
            EXPECT_EQ(s->Editor()->Left(), s->Label()->Left());
            EXPECT_EQ(s->Editor()->Width(), s->Label()->Width());
            out.push_back({s->Label()->Left(), s->Label()->Top(), s->Label()->Width(), s->Editor()->Top()});
        }
        return out;
    }
};

} // namespace

TEST_F(LayoutFixture, ThreeFieldsOnAThreeHundredPixelPanel) {
    Build(300, {10, 20, 15}, slNotAdjusted);
    // Natural widths are 6 × minimum + 8, giving 68, 128 and 98. Row one runs 6..74 and, after a
    // 5-pixel gap, 79..207. The third field would end at 310, past the right border at 294, so it
    // wraps to top 46 with its editor 14 pixels lower.
    EXPECT_EQ(Places(), (std::vector<Place>{{6, 6, 68, 20}, {79, 6, 128, 20}, {6, 46, 98, 60}}));
    panel->SetScreenLayout(slJustified);
    fw::Application().ProcessMessages();
    // Justified, row one has 288 − 5 = 283 pixels for 196 natural ones. 68 × 283 / 196 truncates
    // to 98, and the last field takes the remaining 185, ending at 294. The lone third field spans
    // all 288.
    EXPECT_EQ(Places(), (std::vector<Place>{{6, 6, 98, 20}, {109, 6, 185, 20}, {6, 46, 288, 60}}));
}

TEST_F(LayoutFixture, StretchTruncatesAtExtendedPrecisionAndTheLastFieldAbsorbsTheRest) {
    // Digit width 2: minimum widths 11 and 26 are natural widths 30 and 60;
    // a 137-pixel panel leaves 120 for the two.
    panel->Font()->SetHeight(-4);
    // The stretch factor is 120 / 90, so 30 × 4/3 comes out just under 40 and truncates to 39. The
    // last field gets 120 − 39 = 81 and ends at 6 + 39 + 5 + 81 = 131, the border.
    Build(137, {11, 26}, slJustified);
    std::vector<Place> places = Places();
    EXPECT_EQ(places[0].width, 39);
    EXPECT_EQ(places[1].width, 81);
    EXPECT_EQ(places[1].left + places[1].width, 131);
}

TEST_F(LayoutFixture, RowPitchIsTheTallestFieldOfThePassSoFar) {
    // Field 0 is a memo whose 50-pixel editor sets the pitch: 14 above the editor + 50 + a 5-pixel
    // gap gives 69. Rows therefore start at 6, 75 and 144. Field 1 (188 wide) cannot fit beside
    // the memo, and field 3 cannot fit after field 2 at 199..267.
    Build(300, {30, 30, 10, 10}, slNotAdjusted, {0});
    ASSERT_EQ(panel->FieldSpecs()->Specs(0)->Editor()->Height(), 50);
    std::vector<Place> places = Places();
    EXPECT_EQ(places[0].top, 6);
    EXPECT_EQ(places[1], (Place{6, 75, 188, 89}));
    EXPECT_EQ(places[2], (Place{199, 75, 68, 89}));
    EXPECT_EQ(places[3].top, 144) << "a row of short fields is still spaced by the memo's height";
}

TEST_F(LayoutFixture, WrappingEdgeCases) {
    struct Case {
        const char* name;
        int width;
        std::vector<int> minWidths;
        TScreenLayout layout;
        std::vector<Place> expected;
    };
    // Natural widths: 6 x minimum + 8.
    for (const Case& c : std::vector<Case>{
             {"a field ending exactly at the border stays", 201, {10, 18}, slNotAdjusted,
              {{6, 6, 68, 20}, {79, 6, 116, 20}}},
             {"a field wider than the row stays alone and runs past", 100, {30, 5}, slNotAdjusted,
              {{6, 6, 188, 20}, {6, 46, 38, 60}}},
             {"the same field justified is narrowed to the row", 100, {30, 5}, slJustified,
              {{6, 6, 88, 20}, {6, 46, 88, 60}}},
             {"a lone justified field spans the row", 300, {3}, slJustified, {{6, 6, 288, 20}}},
             {"negative minimum widths are kept", 300, {-1, 10}, slNotAdjusted, {{6, 6, 2, 20}, {13, 6, 68, 20}}},
         }) {
        SCOPED_TRACE(c.name);
        // Each case starts from a closed data set with no specs, because Build redefines the
        // fields and adds the specs again.
        TearDownPanel();
        Build(c.width, c.minWidths, c.layout);
        // With width 201 the border is at 195, which the second field reaches exactly (79 + 116).
        // A minimum of −1 gives 6 × −1 + 8 = 2, and the next field starts at 6 + 2 + 5 = 13.
        EXPECT_EQ(Places(), c.expected);
    }
}

TEST_F(LayoutFixture, FontsChangeWidthsOnlyThroughThePanelFont) {
    Build(300, {10, 20}, slNotAdjusted);
    // The label font and one field's own font grow, but widths come only from the panel font, so
    // field 0 stays 68 wide.
    panel->LabelFont()->SetHeight(-22);
    panel->FieldSpecs()->Specs(0)->Font()->SetHeight(-22);
    fw::Application().ProcessMessages();
    std::vector<Place> places = Places();
    EXPECT_EQ(places[0].width, 68);
    EXPECT_EQ(places[0].editorTop, 6 + 26 + 1) << "the editor sits one pixel below the taller label";
    panel->Font()->SetHeight(-22);
    fw::Application().ProcessMessages();
    // At height −22 the panel font gives 12 per digit: 128 for field 0 and 248 for field 1. Since
    // 6 + 128 + 5 + 248 passes 294, field 1 wraps below the first row's editor.
    EXPECT_EQ(Places()[0].width, 12 * 10 + 8);
    EXPECT_EQ(Places()[1].top, 6 + 26 + 1 + panel->FieldSpecs()->Specs(0)->Editor()->Height() + 5)
        << "the wider second field wraps";
}

TEST_F(LayoutFixture, AnyNumberOfFieldsIsLaidOut) {
    // Each field's natural width is 6 × 4 + 8 = 32 and it takes 37 pixels with its gap. Sixteen
    // fields plus one more end at 630, within 634, but an eighteenth would not fit. So rows hold
    // 17, and 500 fields need 30 rows.
    std::vector<int> widths(500, 4);
    Build(640, widths, slJustified);
    std::vector<Place> places = Places();
    ASSERT_EQ(places.size(), 500u);
    int rows = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i == 0 || places[i].top != places[i - 1].top) {
            ++rows;
            EXPECT_EQ(places[i].left, 6);
        } else {
            EXPECT_EQ(places[i].left, places[i - 1].left + places[i - 1].width + 5);
        }
        if (i + 1 == places.size() || places[i + 1].top != places[i].top) {
            EXPECT_EQ(places[i].left + places[i].width, 634) << "row ends at the border, field " << i;
        }
    }
    const int perRow = 17; // 6 + 37k + 32 <= 634
    EXPECT_EQ(rows, (500 + perRow - 1) / perRow);
}

TEST_F(LayoutFixture, SuspendedLayoutMovesAndShowsNothing) {
    Build(300, {10}, slNotAdjusted);
    // While the update is open, neither the width change nor the repaint moves or shows the
    // editor. The field keeps the 68 pixels from the 300-pixel layout until FinishUpdate.
    panel->FieldSpecs()->StartUpdate();
    panel->SetWidth(50);
    panel->Repaint();
    EXPECT_FALSE(panel->FieldSpecs()->Specs(0)->Editor()->Visible());
    EXPECT_EQ(Places()[0].width, 68);
    panel->FieldSpecs()->FinishUpdate();
    EXPECT_TRUE(panel->FieldSpecs()->Specs(0)->Editor()->Visible());
}
