// The list-box dialog component: its properties and their coupling, the
// selection kept as strings, and Execute run on the headless platform with a
// script of what the user does inside the dialog.
#include <gtest/gtest.h>

#include "Gestures.h"
#include "framework/core/FormReader.h"
#include "framework/core/FormWriter.h"
#include "framework/platform/headless/HeadlessScript.h"
#include "list_dialog/ListForm.h"
#include "list_dialog/nvListBoxDlg.h"

using namespace fw;
using namespace listtest;
using nv::fmListForm;
using nv::TfmListForm;
using nv::TnvListBoxDlg;

namespace {

using Lines = std::vector<std::string>;

// One dialog without an owner. The component count is recorded after it is built, and TearDown
// checks that every scripted action ran. It then processes pending messages so a deferred release
// of the form completes, and requires the form gone, the count back where it was and the error log
// empty.
struct ListBoxDlg : ::testing::Test {
    TnvListBoxDlg dlg{nullptr};
    // Declared after `dlg`, so the dialog itself is already part of the baseline count.
    int componentsBefore = Application().ComponentCount();

    // What the user does once the dialog waits for input.
    void User(std::function<void(TfmListForm&)> action) {
        // The action is captured by value because it runs later, inside Execute. `fmListForm` is
        // read when the action runs, since the form exists only while the dialog is open; queued
        // actions run in the order added.
        HeadlessScript().Add([action] { action(*fmListForm); });
    }
    void TearDown() override {
        EXPECT_EQ(HeadlessScript().Pending(), 0) << "every scripted action ran";
        HeadlessScript().Clear();
        // A form released during an event is destroyed only once messages are processed, so this
        // must come before the checks below.
        Application().ProcessMessages();
        EXPECT_EQ(fmListForm, nullptr) << "the form was released";
        EXPECT_EQ(Application().ComponentCount(), componentsBefore);
        EXPECT_TRUE(Application().ErrorLog().empty());
        Application().ClearErrorLog();
    }
};

} // namespace

// --- Properties ---

TEST_F(ListBoxDlg, NewComponentAndTheWindowSizeMinimums) {
    EXPECT_EQ(dlg.WindowWidth(), 180) << "177 through the setter";
    EXPECT_EQ(dlg.WindowHeight(), 266);
    EXPECT_EQ(dlg.OkCaption(), "Ok");
    EXPECT_EQ(dlg.CancelCaption(), "Cancel");
    EXPECT_EQ(dlg.Title(), "");
    EXPECT_EQ(dlg.Color(), clWindow);
    EXPECT_FALSE(dlg.DragAndDrop());
    EXPECT_FALSE(dlg.MultiSelect());
    EXPECT_FALSE(dlg.Sorted());
    EXPECT_FALSE(dlg.ExtendedSelect());
    TFont fresh;
    EXPECT_TRUE(dlg.Font()->SameAs(fresh));
    dlg.SetWindowWidth(100);
    dlg.SetWindowHeight(10);
    // Width and height are raised to minimums of 180 and 80: 100 becomes 180 and 10 becomes 80.
    EXPECT_EQ(dlg.WindowWidth(), 180);
    EXPECT_EQ(dlg.WindowHeight(), 80);
}

// DragAndDrop and MultiSelect exclude each other. Setting one true turns the other off, and
// setting one false turns the other on; SetMultiSelect(false) therefore leaves DragAndDrop true.
TEST_F(ListBoxDlg, ModeFlagsAreCoupledAndTheLastWriteDecides) {
    dlg.SetDragAndDrop(true);
    EXPECT_FALSE(dlg.MultiSelect());
    dlg.SetMultiSelect(true);
    EXPECT_FALSE(dlg.DragAndDrop());
    dlg.SetMultiSelect(false);
    EXPECT_TRUE(dlg.DragAndDrop());
    dlg.SetDragAndDrop(false);
    EXPECT_TRUE(dlg.MultiSelect());
}

TEST_F(ListBoxDlg, NewComponentStoredAndReadBackHasDragAndDropOn) {
    TnvListBoxDlg fresh(nullptr);
    fresh.SetName("nvListBoxDlg1");
    std::string text = WriteComponentText(fresh);
    // Title (empty) and Color (clWindow) are left out at a new component's values, while the
    // captions, font, flags and window sizes are written even at their defaults.
    EXPECT_EQ(text, "object nvListBoxDlg1: TnvListBoxDlg\n"
                    "  CancelCaption = 'Cancel'\n"
                    "  OkCaption = 'Ok'\n"
                    "  Font.Charset = DEFAULT_CHARSET\n"
                    "  Font.Color = clWindowText\n"
                    "  Font.Height = -11\n"
                    "  Font.Name = 'MS Sans Serif'\n"
                    "  Font.Style = []\n"
                    "  DragAndDrop = False\n"
                    "  ExtendedSelect = False\n"
                    "  MultiSelect = False\n"
                    "  Sorted = False\n"
                    "  WindowHeight = 266\n"
                    "  WindowWidth = 180\n"
                    "end\n");
    // The reader creates the component without an owner, so the unique_ptr frees it.
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* back = dynamic_cast<TnvListBoxDlg*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->DragAndDrop()) << "the stored False of MultiSelect, read last, turns it on";
    EXPECT_FALSE(back->MultiSelect());

    fresh.Items()->SetLines({"b", "a"});
    fresh.SelectedItems()->SetLines({"a"});
    fresh.SetTitle("Campos disponíveis");
    fresh.SetColor(clAqua);
    // With MultiSelect last set to true, DragAndDrop is off. The text now holds DragAndDrop False
    // before MultiSelect True, which reads back to the same state, unlike the new component's
    // text.
    fresh.SetMultiSelect(true);
    text = WriteComponentText(fresh);
    read.reset(ReadComponentText(text, nullptr));
    // Items, the selection, a non-ASCII title and the colour all survive the round trip unchanged.
    EXPECT_EQ(WriteComponentText(*read), text) << "a second round trip changes nothing";
}

TEST_F(ListBoxDlg, SelectionIsKeptAsStrings) {
    // "Code" and "code" differ only in case, and the checks below show they share one selection
    // state.
    dlg.Items()->SetLines({"Code", "Name", "code"});
    dlg.SetItemSelected(1, true);
    dlg.SetItemSelected(1, true);
    EXPECT_EQ(dlg.SelectedItems()->Lines(), Lines{"Name"}) << "selected once";
    // Adds "Code", which also makes item 2, "code", selected, because selection is looked up by
    // string ignoring case.
    dlg.SetItemSelected(0, true);
    EXPECT_TRUE(dlg.ItemSelected(2)) << "equal strings share one state";
    // The selection is now {"Name", "Code", "CODE"}; each write of false removes only one matching
    // string.
    dlg.SelectedItems()->Add("CODE");
    dlg.SetItemSelected(2, false);
    EXPECT_TRUE(dlg.ItemSelected(0)) << "a string selected twice needs two writes of false";
    dlg.SetItemSelected(0, false);
    EXPECT_FALSE(dlg.ItemSelected(2));
    dlg.SetItemSelected(2, false);
    EXPECT_EQ(dlg.SelectedItems()->Lines(), Lines{"Name"});
    // Index 3 is past the three items, so even the read throws.
    EXPECT_THROW(dlg.ItemSelected(3), EListError);
}

TEST_F(ListBoxDlg, ItemIndexIsTheFirstSelectedString) {
    dlg.Items()->SetLines({"a", "b", "c"});
    dlg.SetDragAndDrop(true);
    EXPECT_EQ(dlg.ItemIndex(), -1) << "nothing selected";
    // ItemIndex is the position in Items of the first selected string; "x" is first and absent, so
    // it is -1 although "b" is present.
    dlg.SelectedItems()->SetLines({"x", "b"});
    EXPECT_EQ(dlg.ItemIndex(), -1) << "the first selected string is not in Items";
    // Setting an index replaces the whole selection with that item's string; -1 empties it.
    dlg.SetItemIndex(2);
    EXPECT_EQ(dlg.SelectedItems()->Lines(), Lines{"c"});
    EXPECT_EQ(dlg.ItemIndex(), 2);
    EXPECT_THROW(dlg.SetItemIndex(3), EListError);
    EXPECT_EQ(dlg.SelectedItems()->Lines(), Lines{"c"}) << "a refused write changes nothing";
    dlg.SetItemIndex(-1);
    EXPECT_TRUE(dlg.SelectedItems()->Lines().empty());

    dlg.SetMultiSelect(true);
    dlg.SelectedItems()->SetLines({"a", "c"});
    EXPECT_EQ(dlg.ItemIndex(), 0) << "always 0 with multiple selection";
    // Even with multiple selection, setting an index replaces every selected string with the one
    // at that index.
    dlg.SetItemIndex(1);
    EXPECT_EQ(dlg.SelectedItems()->Lines(), Lines{"b"});
}

// --- Execute ---

TEST_F(ListBoxDlg, ExecutePreparesTheFormFromTheProperties) {
    dlg.SetTitle("Campos disponíveis");
    dlg.SetOkCaption("Yes");
    dlg.SetCancelCaption("No");
    dlg.SetColor(clAqua);
    dlg.Font()->SetHeight(-14);
    dlg.SetWindowWidth(250);
    dlg.SetWindowHeight(300);
    dlg.SetExtendedSelect(true);
    // DragAndDrop set last turns MultiSelect off, while ExtendedSelect stays on; the checks below
    // see exactly that combination on the list.
    dlg.SetDragAndDrop(true);
    bool checked = false;
    User([&](TfmListForm& form) {
        // The action runs while Execute's modal loop waits, so the form is visible and modal.
        EXPECT_TRUE(form.Visible() && form.Modal());
        EXPECT_EQ(form.Caption(), "Campos disponíveis");
        EXPECT_EQ(form.Width(), 250);
        EXPECT_EQ(form.Height(), 300);
        EXPECT_EQ(form.ListBox->Color(), clAqua);
        // The dialog's font is applied to the list only; the buttons keep the form's own -11.
        EXPECT_EQ(form.ListBox->Font()->Height(), -14);
        EXPECT_EQ(form.btOk->Font()->Height(), -11) << "the buttons keep the form's font";
        EXPECT_EQ(form.btOk->Caption(), "Yes");
        EXPECT_EQ(form.btCancel->Caption(), "No");
        EXPECT_TRUE(form.ListBox->ExtendedSelect());
        EXPECT_FALSE(form.ListBox->MultiSelect());
        EXPECT_TRUE(form.DragAndDrop);
        EXPECT_EQ(form.ListBox->DragMode(), dmAutomatic);
        checked = true;
        // Cancel ends the modal loop, so Execute returns false.
        Application().Click(*form.btCancel);
    });
    EXPECT_FALSE(dlg.Execute());
    EXPECT_TRUE(checked);
}

TEST_F(ListBoxDlg, OkReturnsTheSortedItemsTheSelectionAndTheWindowSize) {
    // Sorting is applied on the form. The preselection is matched ignoring case, so "APPLE" marks
    // only the first "Apple", and "kiwi", which is not among the items, marks nothing.
    dlg.Items()->SetLines({"pear", "Apple", "fig", "apple"});
    dlg.SelectedItems()->SetLines({"APPLE", "kiwi"});
    dlg.SetSorted(true);
    dlg.SetMultiSelect(true);
    User([&](TfmListForm& form) {
        TListBox& list = *form.ListBox;
        EXPECT_EQ(list.Items()->Lines(), (Lines{"Apple", "apple", "fig", "pear"}));
        EXPECT_TRUE(list.Selected(0)) << "found ignoring case";
        EXPECT_FALSE(list.Selected(1)) << "only the first of two equal strings";
        TPoint fig = OnRow(list, 2);
        // In multi-select a click adds "fig" to the selection already holding "Apple".
        Application().Click(list, fig.X, fig.Y);
        form.SetBounds(form.Left(), form.Top(), 150, 70); // the user makes the window small
    });
    User([&](TfmListForm& form) { Application().Click(*form.btOk); });
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.Items()->Lines(), (Lines{"Apple", "apple", "fig", "pear"})) << "sorted, as shown";
    // After Ok the selection becomes the strings of the selected rows in list order; "kiwi" is
    // gone because no row held it.
    EXPECT_EQ(dlg.SelectedItems()->Lines(), (Lines{"Apple", "fig"}));
    EXPECT_EQ(dlg.WindowWidth(), 150) << "as the user left it, below the setter's minimum";
    EXPECT_EQ(dlg.WindowHeight(), 70);
}

TEST_F(ListBoxDlg, PreselectionMatchesAsIndexOfDoesEvenOnMalformedText) {
    // A lone lead byte compares like "Ã" but is not the same text as "ã".
    dlg.Items()->SetLines({"\xC3", "ã"});
    // Row 0 must stay unselected even though it differs from "ã" only by case as compared; the
    // preselection follows IndexOf's answer.
    dlg.SelectedItems()->SetLines({"ã"});
    dlg.SetMultiSelect(true);
    User([&](TfmListForm& form) {
        EXPECT_FALSE(form.ListBox->Selected(0));
        EXPECT_TRUE(form.ListBox->Selected(1));
        Application().Click(*form.btCancel);
    });
    EXPECT_FALSE(dlg.Execute());
}

TEST_F(ListBoxDlg, DraggingReordersTheItemsAndSelectsTheMovedOne) {
    struct Case {
        int from, to;
        Lines order;
        int itemIndex;
    };
    // "3" moved from row 2 to row 4 gives 1 2 4 5 3 with the moved item at 4; "5" moved from row 4
    // to row 1 gives 1 5 2 3 4 at 1.
    const Case cases[] = {{2, 4, {"1", "2", "4", "5", "3"}, 4}, {4, 1, {"1", "5", "2", "3", "4"}, 1}};
    for (const Case& c : cases) {
        dlg.Items()->SetLines({"1", "2", "3", "4", "5"});
        // Set again on every pass, so each Execute shows the list in drag mode.
        dlg.SetDragAndDrop(true);
        User([&](TfmListForm& form) { DragRow(*form.ListBox, c.from, c.to); });
        User([&](TfmListForm& form) { Application().Click(*form.btOk); });
        EXPECT_TRUE(dlg.Execute());
        EXPECT_EQ(dlg.Items()->Lines(), c.order);
        EXPECT_EQ(dlg.ItemIndex(), c.itemIndex);
        EXPECT_EQ(dlg.SelectedItems()->Lines(), Lines{c.order[std::size_t(c.itemIndex)]});
        // Lets the released form be destroyed before the next Execute creates a new one.
        Application().ProcessMessages();
    }
}

TEST_F(ListBoxDlg, CancelAndTheCloseBoxChangeNothing) {
    const std::function<void(TfmListForm&)> ways[] = {
        [](TfmListForm& form) { Application().Click(*form.btCancel); },
        [](TfmListForm& form) { Application().CloseWindow(form); },
    };
    for (const auto& close : ways) {
        dlg.Items()->SetLines({"1", "2", "3"});
        dlg.SetDragAndDrop(true);
        // Makes "1" the selection, which cancelling must keep.
        dlg.SetItemIndex(0);
        User([&](TfmListForm& form) {
            DragRow(*form.ListBox, 0, 2);
            // A width the dialog would take back as WindowWidth if the dialog were confirmed.
            form.SetWidth(400);
        });
        // Queues a copy of the closing action for this pass, after the drag and resize.
        User(close);
        EXPECT_FALSE(dlg.Execute());
        EXPECT_EQ(dlg.Items()->Lines(), (Lines{"1", "2", "3"}));
        EXPECT_EQ(dlg.SelectedItems()->Lines(), Lines{"1"});
        EXPECT_EQ(dlg.WindowWidth(), 180);
        Application().ProcessMessages();
    }
}

TEST_F(ListBoxDlg, DoubleClickConfirmsEvenBelowTheLastItem) {
    dlg.Items()->SetLines({"a", "b"});
    // Makes "b" current, and the double-click below the items must confirm with it unchanged.
    dlg.SetItemIndex(1);
    User([&](TfmListForm& form) {
        TPoint below = OnRow(*form.ListBox, 5);
        Application().DoubleClick(*form.ListBox, below.X, below.Y);
    });
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.SelectedItems()->Lines(), Lines{"b"});
}

TEST_F(ListBoxDlg, SingleSelectionStartsOnTheSelectedStringOfASortedList) {
    dlg.Items()->SetLines({"c", "a", "b"});
    // Selects the string "c", not a position, so sorting afterwards moves it to row 2 without
    // losing it.
    dlg.SetItemIndex(0); // "c"
    dlg.SetSorted(true);
    User([&](TfmListForm& form) {
        EXPECT_EQ(form.ListBox->ItemIndex(), 2) << "c stands last in the sorted list";
        Application().Click(*form.btOk);
    });
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.SelectedItems()->Lines(), Lines{"c"});
    // The dialog's Items come back sorted, so "c" now stands at index 2.
    EXPECT_EQ(dlg.ItemIndex(), 2);
}

TEST_F(ListBoxDlg, OkWithNoCurrentItemLeavesTheSelectionEmpty) {
    dlg.Items()->SetLines({"a", "b"});
    // "zzz" matches no item, so the single-select list opens with no current row, and Ok writes
    // back an empty selection.
    dlg.SelectedItems()->SetLines({"zzz"});
    User([&](TfmListForm& form) {
        EXPECT_EQ(form.ListBox->ItemIndex(), -1);
        Application().Click(*form.btOk);
    });
    EXPECT_TRUE(dlg.Execute());
    EXPECT_TRUE(dlg.SelectedItems()->Lines().empty());
}

TEST_F(ListBoxDlg, ErrorInsideExecuteReleasesTheFormAndReachesTheCaller) {
    dlg.Items()->SetLines({"a", "b"});
    // No action is scripted, so nothing can close the modal loop and Execute throws.
    EXPECT_THROW(dlg.Execute(), EInvalidOperation) << "nobody closes the dialog";
    EXPECT_NE(fmListForm, nullptr) << "released, to go after the current event";
    Application().ProcessMessages();
    EXPECT_EQ(fmListForm, nullptr);

    dlg.SetItemIndex(0);
    // Items throw on change, so Ok fails while writing the items back.
    dlg.Items()->OnChange = [](TObject*) { throw EConvertError("Items refused"); };
    User([&](TfmListForm& form) {
        TPoint b = OnRow(*form.ListBox, 1);
        Application().Click(*form.ListBox, b.X, b.Y);
        form.SetWidth(300);
        Application().Click(*form.btOk);
    });
    EXPECT_THROW(dlg.Execute(), EConvertError);
    dlg.Items()->OnChange = TNotifyEvent();
    // The click on "b" and the new width of 300 are not copied back.
    EXPECT_EQ(dlg.SelectedItems()->Lines(), Lines{"a"}) << "the steps after the failing one did not run";
    EXPECT_EQ(dlg.WindowWidth(), 180);
}
