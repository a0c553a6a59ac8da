#pragma once
// TnvListBoxDlg: a non-visual component that asks the user to pick strings
// from a list. It holds the strings (Items), the selection as strings
// (SelectedItems) and the look of the dialog; Execute shows them in the modal
// list form (ListForm.h) with single selection, multiple selection or
// reordering by drag and drop, and on Ok takes back the selection, the order
// of the list and the size of the window.
//
// The selection is kept as copies of strings, not positions: a string of
// Items is selected when SelectedItems holds it (TStrings::IndexOf, which
// ignores case), so equal strings share one selected state. In single-select
// mode the selection is the first string of SelectedItems.
//
// DragAndDrop and MultiSelect are coupled: writing either sets the other to
// the opposite, so the last write decides. A new component has both false, a
// state that the setters never make; a stored form, which holds DragAndDrop
// before MultiSelect, comes back with the stored MultiSelect deciding both.
#include <memory>
#include <string>

#include "framework/core/Component.h"
#include "framework/core/Strings.h"
#include "framework/graphics/Font.h"

namespace fw {
class TListBox;
}

namespace nv {

class TfmListForm;

class TnvListBoxDlg : public fw::TComponent {
    FW_CLASS(TnvListBoxDlg, fw::TComponent)
public:
    explicit TnvListBoxDlg(fw::TComponent* owner);
    ~TnvListBoxDlg() override;

    // --- The dialog's look ---
    std::string Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    std::string OkCaption() const { return okCaption_; }
    void SetOkCaption(const std::string& caption) { okCaption_ = caption; }
    std::string CancelCaption() const { return cancelCaption_; }
    void SetCancelCaption(const std::string& caption) { cancelCaption_ = caption; }
    // The list's colour and font; the buttons and caption keep the form's.
    fw::TColor Color() const { return color_; }
    void SetColor(fw::TColor color) { color_ = color; }
    fw::TFont* Font() const { return font_.get(); }
    void SetFont(const fw::TFont* font) { font_->Assign(font); }
    // The form's outer size in pixels; writing keeps it at least 180 wide
    // and 80 high.
    int WindowWidth() const { return windowWidth_; }
    void SetWindowWidth(int width);
    int WindowHeight() const { return windowHeight_; }
    void SetWindowHeight(int height);

    // --- Modes ---
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted) { sorted_ = sorted; }
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multiSelect);
    // With MultiSelect, Shift and Ctrl extend the selection.
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool extendedSelect) { extendedSelect_ = extendedSelect; }
    bool DragAndDrop() const { return dragAndDrop_; }
    void SetDragAndDrop(bool dragAndDrop);

    // --- Strings and selection ---
    // Writing copies the given list into the component's own.
    fw::TStrings* Items() const { return items_.get(); }
    void SetItems(const fw::TStrings* items) { items_->Assign(items); }
    fw::TStrings* SelectedItems() const { return selectedItems_.get(); }
    void SetSelectedItems(const fw::TStrings* items) { selectedItems_->Assign(items); }
    // Whether the string at `index` of Items is selected. Raises EListError
    // for a position that Items does not have.
    bool ItemSelected(int index) const;
    // Selecting appends the string unless it is selected already; unselecting
    // removes its first copy from SelectedItems.
    void SetItemSelected(int index, bool selected);
    // With MultiSelect always 0; otherwise the position in Items of the
    // selected string, -1 when nothing is selected or Items lacks it.
    int ItemIndex() const;
    // Makes the string at `index` the only one selected; -1 selects nothing.
    // Raises EListError, changing nothing, for any other position that Items
    // does not have.
    void SetItemIndex(int index);

    // Runs the dialog; true when the user confirmed with Ok. Only then are
    // Items (in the order shown), SelectedItems, WindowWidth and
    // WindowHeight written back. The form is released on every way out,
    // errors included; an error then reaches the caller.
    bool Execute();

    static void Publish(fw::TPublisher<TnvListBoxDlg>& p);

private:
    void Prepare(TfmListForm& form) const;
    void Preselect(fw::TListBox& list) const;
    void TakeResult(const TfmListForm& form);

    std::string cancelCaption_;
    std::string okCaption_;
    fw::TColor color_;
    std::unique_ptr<fw::TFont> font_;
    bool dragAndDrop_ = false;
    bool extendedSelect_ = false;
    std::unique_ptr<fw::TStrings> items_;
    bool multiSelect_ = false;
    std::unique_ptr<fw::TStrings> selectedItems_;
    bool sorted_ = false;
    std::string title_;
    int windowHeight_ = 0;
    int windowWidth_ = 0;
};

} // namespace nv
