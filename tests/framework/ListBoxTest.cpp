// The list box: rows at fixed heights, hit testing on existing rows,
// selection by clicks in each mode, marks that follow their strings when the
// items change, and painting of the selected rows.
#include <gtest/gtest.h>

#include <set>

#include "framework/controls/Application.h"
#include "framework/controls/Form.h"
#include "framework/controls/ListBox.h"

using namespace fw;

namespace {

struct ListBoxOnForm : ::testing::Test {
    TForm* form = new TForm(&Application());
    TListBox* list = new TListBox(form);

    void SetUp() override {
        list->SetParent(form);
        // 4 + 8 * 13 = 108 pixels high: a 2-pixel border on each side around eight rows, more than
        // the six items need.
        list->SetBounds(0, 0, 100, 4 + 8 * 13); // room for eight rows of 13 inside a 2-pixel border
        list->SetItemHeight(13);
        list->Items()->SetLines({"a", "b", "c", "d", "e", "f"});
        form->Show();
    }
    void TearDown() override { delete form; }

    // Presses 3 pixels inside the row's rectangle with the given shift state and releases at the
    // same point: one whole click.
    void PressRow(int row, TShiftState shift = {}) {
        TRect r = list->ItemRect(row);
        Application().MouseDown(*list, r.Left + 3, r.Top + 3, mbLeft, shift);
        Application().MouseUp(*list, r.Left + 3, r.Top + 3);
    }
    std::set<int> SelectedRows() const {
        std::set<int> rows;
        for (int i = 0; i < list->Items()->Count(); ++i)
            if (list->Selected(i)) rows.insert(i);
        return rows;
    }
};

} // namespace

TEST_F(ListBoxOnForm, ItemAtPosFindsExistingRowsOnly) {
    struct Case {
        TPoint at;
        int top;
        int existing, any;
    };
    // Rows start at y = 2, inside the border, and row r spans 2 + 13r to 14 + 13r. So y = 50 gives
    // row (50 - 2) / 13 = 3, plus the top index. Every miss here, including row 6 past the last of
    // six items, gives -1 when only existing rows count and 6 otherwise.
    const Case cases[] = {
        {{5, 2}, 0, 0, 0},      // first pixel of the first row
        {{5, 14}, 0, 0, 0},     // its last pixel
        {{5, 15}, 0, 1, 1},
        {{5, 50}, 0, 3, 3},
        {{5, 50}, 2, 5, 5},     // scrolled by two rows
        {{5, 40}, 4, -1, 6},    // below the last item
        {{5, 1}, 0, -1, 6},     // on the border
        {{120, 20}, 0, -1, 6},  // beside the list
    };
    for (const Case& c : cases) {
        list->SetTopIndex(c.top);
        EXPECT_EQ(list->ItemAtPos(c.at, true), c.existing) << c.at.X << "," << c.at.Y << " top " << c.top;
        EXPECT_EQ(list->ItemAtPos(c.at, false), c.any) << c.at.X << "," << c.at.Y << " top " << c.top;
    }
}

TEST_F(ListBoxOnForm, ClicksSelectAsTheModeSays) {
    struct Step {
        int row;
        TShiftState shift;
    };
    struct Case {
        const char* mode;
        bool multi, extended;
        std::vector<Step> steps;
        std::set<int> selected;
        int itemIndex;
    };
    const Case cases[] = {
        {"single", false, false, {{1, {}}, {3, {}}}, {3}, 3},
        {"single ignores Ctrl", false, true, {{1, {}}, {3, {ssCtrl}}}, {3}, 3},
        {"multi toggles", true, false, {{1, {}}, {3, {}}, {1, {}}}, {3}, 1},
        {"extended selects alone", true, true, {{1, {}}, {3, {}}}, {3}, 3},
        {"extended Ctrl toggles", true, true, {{1, {}}, {3, {ssCtrl}}, {1, {ssCtrl}}}, {3}, 1},
        {"extended Shift takes a range", true, true, {{4, {}}, {2, {ssShift}}}, {2, 3, 4}, 2},
        {"extended Ctrl+Shift adds a range", true, true, {{0, {}}, {2, {ssCtrl}}, {4, {ssCtrl, ssShift}}},
         {0, 2, 3, 4}, 4},
    };
    // Each case starts with its mode set, no current item and no marks, so cases do not affect one
    // another.
    for (const Case& c : cases) {
        list->SetMultiSelect(c.multi);
        list->SetExtendedSelect(c.extended);
        list->SetItemIndex(-1);
        for (int i = 0; i < 6; ++i) list->SetSelected(i, false);
        int clicks = 0;
        list->OnClick = [&](TObject*) { ++clicks; };
        for (const Step& s : c.steps) PressRow(s.row, s.shift);
        EXPECT_EQ(SelectedRows(), c.selected) << c.mode;
        EXPECT_EQ(list->ItemIndex(), c.itemIndex) << c.mode;
        EXPECT_EQ(list->SelCount(), int(c.selected.size())) << c.mode;
        // Every click on a row fires OnClick once, including one that takes a mark away.
        EXPECT_EQ(clicks, int(c.steps.size())) << c.mode << ": each click on a row is a click";
    }
}

TEST_F(ListBoxOnForm, DoubleClickKeepsTheSelectionOfItsFirstClick) {
    list->SetMultiSelect(true);
    list->SetExtendedSelect(false);
    int doubles = 0;
    list->OnDblClick = [&](TObject*) { ++doubles; };
    TRect r = list->ItemRect(2);
    // In toggle mode the double click's second press must not take back the mark of its first, so
    // row 2 stays selected.
    Application().DoubleClick(*list, r.Left + 3, r.Top + 3);
    EXPECT_EQ(SelectedRows(), std::set<int>{2});
    EXPECT_EQ(doubles, 1);
    // ItemRect(7) lies below the six items; the double click there still fires OnDblClick but
    // changes no marks.
    Application().DoubleClick(*list, 10, list->ItemRect(7).Top);
    EXPECT_EQ(doubles, 2) << "a double click below the last item is one too";
    EXPECT_EQ(SelectedRows(), std::set<int>{2});
}

TEST_F(ListBoxOnForm, MarksFollowTheirStringsWhenItemsChange) {
    list->SetMultiSelect(true);
    list->SetSelected(1, true); // b
    list->SetSelected(4, true); // e
    list->SetItemIndex(2);      // c
    // After Move(1, 3) the order is a c d b e f. The moved "b" loses its mark, "e" keeps its own
    // at index 4, and the current item is cleared.
    list->Items()->Move(1, 3);  // a c d b e f
    EXPECT_EQ(SelectedRows(), std::set<int>{4}) << "the moved string lost its mark; e kept its own";
    EXPECT_EQ(list->ItemIndex(), -1) << "c is no longer where it was current";
    list->SetItemIndex(1);
    list->Items()->Add("g");
    EXPECT_EQ(SelectedRows(), std::set<int>{4}) << "appending leaves the marks alone";
    EXPECT_EQ(list->ItemIndex(), 1);
    // Deleting from the end removes g, f and then e, the last marked row, so no marks remain.
    list->Items()->Delete(6);
    list->Items()->Delete(5);
    list->Items()->Delete(4);
    EXPECT_TRUE(SelectedRows().empty());
    EXPECT_EQ(list->SelCount(), 0);

    list->SetMultiSelect(false);
    list->SetItemIndex(3);
    // Clear resets the current item; with no items, index 0 is out of range both for SetItemIndex
    // and for Selected.
    list->Items()->Clear();
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_THROW(list->SetItemIndex(0), EListError);
    EXPECT_THROW(list->Selected(0), EListError);
}

TEST_F(ListBoxOnForm, SortedListSortsAndKeepsAddingInOrder) {
    list->Items()->SetLines({"pear", "Apple", "fig"});
    // Turning Sorted on sorts the present items without regard to case, and the later Add is
    // placed in order among them.
    list->SetSorted(true);
    list->Items()->Add("banana");
    EXPECT_EQ(list->Items()->Lines(), (std::vector<std::string>{"Apple", "banana", "fig", "pear"}));
}

TEST_F(ListBoxOnForm, CurrentItemScrollsIntoViewAndSelectedRowsPaintHighlighted) {
    // 4 + 4 * 13 = 60 shows four rows. Making item 5 current scrolls so that it is the last
    // visible row, so the top index is 5 - 4 + 1 = 2.
    list->SetHeight(4 + 4 * 13);
    list->SetItemIndex(5);
    EXPECT_EQ(list->TopIndex(), 2) << "four rows show: 2 to 5";
    list->SetColor(clAqua);
    list->Font()->SetColor(clRed);
    Application().ProcessMessages();
    TRect current = list->ItemRect(5);
    TRect other = list->ItemRect(4);
    // Right - 2 samples the row background and Left + 3 a text pixel. The current row uses the
    // highlight colours, while the other rows use the list's colour and its font colour.
    EXPECT_EQ(list->Pixel(current.Right - 2, current.Top + 6), ColorToRGB(clHighlight));
    EXPECT_EQ(list->Pixel(current.Left + 3, current.Top + 6), ColorToRGB(clHighlightText)) << "the text";
    EXPECT_EQ(list->Pixel(other.Right - 2, other.Top + 6), ColorToRGB(clAqua));
    EXPECT_EQ(list->Pixel(other.Left + 3, other.Top + 6), ColorToRGB(clRed));
    EXPECT_EQ(list->Pixel(0, 0), ColorToRGB(clBtnShadow)) << "the border";
}
