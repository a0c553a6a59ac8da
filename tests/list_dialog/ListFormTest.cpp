// The list form as its stored form builds it, its layout when resized, and
// reordering its list by dragging.
#include <gtest/gtest.h>

#include <string_view>

#include "Gestures.h"
#include "framework/core/FormWriter.h"
#include "list_dialog/ListForm.h"

namespace nvembed {
// The stored text of the form; StoredFormWritesBackAsStored expects the writer to give back
// exactly this text.
extern const std::string_view ListForm_nvform;
}

using namespace fw;
using namespace listtest;
using nv::TfmListForm;

namespace {

// Each test gets a new form and its list. TearDown deletes the form and fails the test if anything
// reached the application's error log. It then clears the log so one test's errors cannot fail the
// next.
struct ListForm : ::testing::Test {
    // Owned by the application, yet TearDown deletes it explicitly, so every test starts from a
    // freshly built form.
    TfmListForm* form = new TfmListForm(&Application());
    // Members initialise in declaration order, so `form` is already set when this reads its
    // ListBox; swapping the two declarations would read an unset pointer.
    TListBox* list = form->ListBox;

    void TearDown() override {
        delete form;
        // Checked after the delete, so errors raised while destroying the form count as well.
        EXPECT_TRUE(Application().ErrorLog().empty());
        Application().ClearErrorLog();
    }
    // Joins the items without separators; the five one-character items "1".."5" give "12345" when
    // untouched, so a move shows as a reordered string such as "12453".
    std::string Order() const {
        std::string s;
        for (const std::string& item : list->Items()->Lines()) s += item;
        return s;
    }
};

// The data of a glyph made from rows of letters, each letter a colour
// ($00RRGGBB).
std::string GlyphData(const std::vector<std::string>& rows, const std::string& letters,
              const std::vector<std::uint32_t>& colours) {
    // Turns each row of letters into a row of digit indexes into `colours`. Every letter must
    // appear in `letters`, and `letters` may hold at most ten letters for each index to stay one
    // digit.
    std::vector<std::string> indexes;
    // `row` is taken by value, so its letters are rewritten in place without touching the caller's
    // rows.
    for (std::string row : rows) {
        // The index is the letter's position in `letters`: with "skgle", 's' becomes '0', 'k' '1',
        // 'g' '2', 'l' '3' and 'e' '4'. So 'g' takes colours[2], 0x008000.
        for (char& c : row) c = char('0' + letters.find(c));
        indexes.push_back(row);
    }
    TBitmap glyph;
    glyph.LoadFromPixelRows(indexes, colours);
    // Returns the bitmap's data rather than the bitmap, so it can be compared directly with a
    // button glyph's Data().
    return glyph.Data();
}

} // namespace

TEST_F(ListForm, StoredFormGivesTheDesignedForm) {
    EXPECT_EQ(form->Name(), "fmListForm");
    EXPECT_EQ(form->Caption(), "fmListForm");
    // The outer size is 177 x 266. The dialog component's default WindowHeight is the same 266,
    // while its width setter raises 177 to 180.
    EXPECT_EQ(form->BoundsRect(), Bounds(326, 154, 177, 266));
    EXPECT_EQ(form->BorderIcons(), TBorderIcons{biSystemMenu});
    EXPECT_EQ(form->Position(), poScreenCenter);
    EXPECT_EQ(form->PixelsPerInch(), 96);
    EXPECT_EQ(form->TextHeight(), 13);
    TFont formFont;
    // A default-constructed font: the form's font must equal a fresh one in every respect SameAs
    // compares.
    EXPECT_TRUE(form->Font()->SameAs(formFont));
    // A plain field of the form, off as built; the drag test sets it case by case.
    EXPECT_FALSE(form->DragAndDrop);

    struct Bounds_ {
        TControl* control;
        TWinControl* parent;
        TRect bounds;
        int tabOrder;
    };
    // Panel1 at top 208 with height 31 ends at 239, the client height; Panel2 takes the 208 above
    // it. The list is inset by Panel2's BorderWidth of 4: 169 - 8 = 161 wide and 208 - 8 = 200
    // high.
    const Bounds_ layout[] = {
        {form->Panel1, form, Bounds(0, 208, 169, 31), 0},   {form->btOk, form->Panel1, Bounds(4, 2, 80, 25), 0},
        {form->btCancel, form->Panel1, Bounds(85, 2, 80, 25), 1}, {form->Panel2, form, Bounds(0, 0, 169, 208), 1},
        {list, form->Panel2, Bounds(4, 4, 161, 200), 0},
    };
    for (const Bounds_& b : layout) {
        // Streaming the control's name labels which row of the table failed.
        EXPECT_EQ(b.control->Parent(), b.parent) << b.control->Name();
        EXPECT_EQ(b.control->BoundsRect(), b.bounds) << b.control->Name();
        EXPECT_EQ(static_cast<TWinControl*>(b.control)->TabOrder(), b.tabOrder) << b.control->Name();
    }
    EXPECT_EQ(form->Panel1->Align(), alBottom);
    EXPECT_EQ(form->Panel1->BevelOuter(), bvNone);
    EXPECT_EQ(form->Panel2->Align(), alClient);
    EXPECT_EQ(form->Panel2->BorderWidth(), 4);
    EXPECT_EQ(form->btOk->ModalResult(), mrOk);
    EXPECT_EQ(form->btCancel->ModalResult(), mrCancel);
    // The stored buttons have empty captions; ExecutePreparesTheFormFromTheProperties shows the
    // dialog filling them in from its OkCaption and CancelCaption.
    EXPECT_EQ(form->btOk->Caption(), "");
    EXPECT_EQ(form->btCancel->Caption(), "");

    EXPECT_EQ(list->Align(), alClient);
    EXPECT_EQ(list->Color(), clAppWorkSpace);
    EXPECT_EQ(list->DragMode(), dmAutomatic);
    EXPECT_FALSE(list->ParentFont());
    EXPECT_EQ(list->Font()->Color(), clCaptionText);
    EXPECT_EQ(list->Font()->Height(), -11);
    EXPECT_EQ(list->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(list->Font()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(list->ItemHeight(), 13);
    EXPECT_TRUE(list->MultiSelect());
    // The stored form binds the list's events by handler name, and these are the names it must
    // keep.
    EXPECT_EQ(list->OnDblClick.HandlerName, "ListBoxDblClick");
    EXPECT_EQ(list->OnDragDrop.HandlerName, "ListBoxDragDrop");
    EXPECT_EQ(list->OnDragOver.HandlerName, "ListBoxDragOver");
}

TEST_F(ListForm, StoredFormWritesBackAsStored) {
    EXPECT_EQ(WriteComponentText(*form), std::string(nvembed::ListForm_nvform));
}

TEST_F(ListForm, GlyphsAreTheDesignedPixelRows) {
    // In "skgle" the 's' rows are silver, 0xC0C0C0, the colour later expected to let the button
    // face show through.
    std::string ok = GlyphData({"ssssssssssssssss", "ssssssssssssssss", "sssssssssssssees", "sssssssssssseggk",
                        "sssssssssssegggk", "ssssssssssegggks", "sssssssssegggkss", "slssssssegggksss",
                        "lglssssegggkssss", "ggglssegggksssss", "kggglegggkssssss", "skggggggksssssss",
                        "sskggggkssssssss", "ssskggksssssssss", "sssskkssssssssss", "ssssssssssssssss"},
                       "skgle", {0xC0C0C0, 0x000000, 0x008000, 0x00FC00, 0x00FF00});
    // In "srmk", 'r' is 0xF80000 and 'm' 0x800000; the pixel checks below read these two colours
    // from row 14 of this glyph.
    std::string cancel = GlyphData({"ssssssssssssssss", "sssssssssssrmrss", "sssrmsssssrmmmss", "ssrmmksssrmmmkss",
                            "ssrmmmksrmmmksss", "sssrmmmkmmmkssss", "ssssrmmmmmksssss", "sssssrmmmmksssss",
                            "sssssmmmmmksssss", "ssssrmmmmmmkssss", "sssrmmmmmmmmksss", "ssrmmmmkmmmmmkss",
                            "srmmmmksrmmmmkss", "srmmmksssrmmksss", "srmmksssssrkssss", "ssssssssssssssss"},
                           "srmk", {0xC0C0C0, 0xF80000, 0x800000, 0x000000});
    EXPECT_EQ(form->btOk->Glyph()->Data(), ok);
    EXPECT_EQ(form->btCancel->Glyph()->Data(), cancel);

    // Painted with a caption, the pair is centred on the face: glyph at
    // x = 2 + (76 - 16 - 4 - 6 * len) / 2, y = 2 + (21 - 16) / 2.
    form->btCancel->SetCaption("No");
    // The form must be shown and its messages processed before the button has been painted and
    // Pixel can read it.
    form->Show();
    Application().ProcessMessages();
    // The caption "No" has 2 letters: x = 2 + (76 - 16 - 4 - 12) / 2 = 2 + 22 = 24, and y = 2 +
    // (21 - 16) / 2 = 2 + 2 = 4 with integer division.
    int x = 2 + (76 - 16 - 4 - 12) / 2, y = 4;
    // Row 14 of the cancel glyph is "srmmksssssrkssss", so x + 1 holds 'r' and x + 2 holds 'm'.
    // The expected colours pass through RGBToColor and ColorToRGB, the same conversion the painted
    // pixels went through.
    EXPECT_EQ(form->btCancel->Pixel(x + 1, y + 14), ColorToRGB(RGBToColor(0xF80000))) << "red, row 15";
    EXPECT_EQ(form->btCancel->Pixel(x + 2, y + 14), ColorToRGB(RGBToColor(0x800000))) << "dark red";
    // Row 0 of the glyph is all silver, and silver is drawn transparent, so the button face colour
    // shows there.
    EXPECT_EQ(form->btCancel->Pixel(x, y), ColorToRGB(clBtnFace)) << "silver lets the face show";
    // Past the 16-pixel glyph and a 4-pixel gap the caption starts: 24 + 16 + 4 + 1 = 45, at a
    // height of 8 inside the text.
    EXPECT_EQ(form->btCancel->Pixel(x + 16 + 4 + 1, 8), ColorToRGB(form->btCancel->Font()->Color())) << "caption";
}

TEST_F(ListForm, ListFillsTheFormAboveTheButtonStrip) {
    form->SetBounds(0, 0, 300, 400); // client 292 x 373
    // Panel1 is aligned to the bottom and keeps its height of 31, so its top is 373 - 31 = 342.
    // Panel2 takes the 342 above it.
    EXPECT_EQ(form->Panel1->BoundsRect(), Bounds(0, 342, 292, 31));
    EXPECT_EQ(form->Panel2->BoundsRect(), Bounds(0, 0, 292, 342));
    // The list stays inset by 4 on each side: 292 - 8 = 284 wide and 342 - 8 = 334 high.
    EXPECT_EQ(list->BoundsRect(), Bounds(4, 4, 284, 334));
    // The buttons keep their design positions in Panel1; only the panels and the list follow the
    // form's size.
    EXPECT_EQ(form->btOk->BoundsRect(), Bounds(4, 2, 80, 25));
    EXPECT_EQ(form->btCancel->BoundsRect(), Bounds(85, 2, 80, 25));
}

TEST_F(ListForm, DragReordersOnlyWhenTheDropIsAccepted) {
    enum TFrom { fromList, fromCancelButton };
    struct Case {
        const char* what;
        bool multi, dragAndDrop;
        TDragMode mode;
        std::vector<int> preselected; // set from code before the drag
        TFrom from;
        int fromRow, toRow;           // row 5 is below the last item
        const char* order;
        std::vector<int> selected;    // afterwards; in single-select mode the current item
    };
    // A drop onto a row moves the dragged item there and makes it the selection: "3" from row 2
    // onto row 4 gives "12453". Every other case leaves the order unchanged: a drop below the
    // items, DragAndDrop off, manual drag mode, a foreign source, two selected rows, or a press
    // below the items. With row 2 preselected in multi-select, pressing on it leaves nothing
    // selected and nothing moves.
    const Case cases[] = {
        {"third onto fifth", false, true, dmAutomatic, {}, fromList, 2, 4, "12453", {4}},
        {"fifth onto second", false, true, dmAutomatic, {}, fromList, 4, 1, "15234", {1}},
        {"onto itself", false, true, dmAutomatic, {}, fromList, 2, 2, "12345", {2}},
        {"below the last item", false, true, dmAutomatic, {}, fromList, 1, 5, "12345", {1}},
        {"drag and drop off", false, false, dmAutomatic, {}, fromList, 2, 4, "12345", {2}},
        {"manual drags", false, true, dmManual, {}, fromList, 2, 4, "12345", {2}},
        {"from another control", false, true, dmAutomatic, {1}, fromCancelButton, 0, 4, "12345", {1}},
        {"multi-select, one selected", true, true, dmAutomatic, {}, fromList, 2, 4, "12453", {4}},
        {"multi-select, two selected", true, true, dmAutomatic, {0}, fromList, 2, 4, "12345", {0, 2}},
        {"multi-select, none selected", true, true, dmAutomatic, {2}, fromList, 2, 4, "12345", {}},
        {"multi-select, nothing current", true, true, dmAutomatic, {1}, fromList, 5, 3, "12345", {1}},
    };
    // Shown once; each case then resets the items, modes and selection itself.
    form->Show();
    for (const Case& c : cases) {
        list->Items()->Clear(); // no marks left from the case before
        list->Items()->SetLines({"1", "2", "3", "4", "5"});
        list->SetMultiSelect(c.multi);
        // Extended selection is turned off in every case, so only MultiSelect varies between them.
        list->SetExtendedSelect(false);
        list->SetItemIndex(-1);
        for (int i : c.preselected) list->SetSelected(i, true);
        list->SetDragMode(c.mode);
        form->DragAndDrop = c.dragAndDrop;
        // The cancel button gets automatic drag mode, so pressing and moving on it starts a drag
        // whose source is not the list.
        form->btCancel->SetDragMode(dmAutomatic);
        if (c.from == fromList) DragRow(*list, c.fromRow, c.toRow);
        else Drag(*form->btCancel, {10, 10}, *list, OnRow(*list, c.toRow));
        EXPECT_EQ(Order(), c.order) << c.what;
        std::vector<int> selected;
        for (int i = 0; i < 5; ++i)
            if (list->Selected(i)) selected.push_back(i);
        EXPECT_EQ(selected, c.selected) << c.what;
        // After each release, whether or not the drop was accepted, no drag is left active to leak
        // into the next case.
        EXPECT_EQ(Application().Drag().Source(), nullptr) << c.what;
    }
}

TEST_F(ListForm, DoubleClickPressesOk) {
    int oks = 0;
    // Counts Ok presses, to prove the double-click goes through the button's OnClick exactly once.
    form->btOk->OnClick = [&](TObject*) { ++oks; };
    form->Show();
    // The stored list has no items, so this point hits no row; the double-click still confirms.
    Application().DoubleClick(*list, 20, 150); // below the (no) items
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(oks, 1);
}
