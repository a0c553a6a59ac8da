#pragma once
// TCustomListBox: a list of strings, one row each, with single or multiple
// selection; TListBox publishes it.
//
// Items is a string list that the list box owns and observes (through its
// OnChange, which is therefore the list box's). A change to the strings keeps
// a mark (the current item, a selected row) on its position only while the
// string there is still the same: a moved or deleted string takes its marks
// with it, and strings appended keep the marks of the others.
//
// In single-select mode the selection is the current item, ItemIndex. In
// multi-select mode any rows may be selected and ItemIndex is the row last
// clicked; a click toggles a row, or with ExtendedSelect selects it alone,
// Ctrl+click toggles and Shift+click selects the range from the last row
// clicked. The press of a double click leaves the selection as the first
// click made it.
#include <map>
#include <memory>
#include <string>

#include "framework/controls/CustomControl.h"
#include "framework/core/Strings.h"

namespace fw {

class TCustomListBox : public TCustomControl {
    FW_CLASS(TCustomListBox, TCustomControl)
public:
    explicit TCustomListBox(TComponent* owner);
    ~TCustomListBox() override;

    TStrings* Items() const { return items_.get(); }
    void SetItems(const TStrings* items);
    bool Sorted() const { return items_->Sorted(); }
    void SetSorted(bool sorted) { items_->SetSorted(sorted); }
    bool MultiSelect() const { return multiSelect_; }
    // Switching the mode drops the selected rows; the current item stays.
    void SetMultiSelect(bool multiSelect);
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool extendedSelect) { extendedSelect_ = extendedSelect; }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);

    // The current item, -1 for none; setting it scrolls it into view. Raises
    // EListError for a position other than -1 that holds no item.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // Whether row `index` is selected; raises EListError for a position that
    // holds no item. In single-select mode selecting a row makes it current.
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;

    // The first row shown.
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    // The row at client point `pos`. Past the last row, and outside the
    // rows' area, -1 when `existing`, else Count.
    int ItemAtPos(TPoint pos, bool existing) const;
    // Where row `index` is, or would be, drawn.
    TRect ItemRect(int index) const;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void ItemsChanged();
    void ClickItem(int index, TShiftState shift);
    void SelectRange(int from, int to);
    void CheckIndex(int index) const;
    void MakeVisible(int index);
    TRect RowsArea() const;
    int VisibleRows() const;

    std::unique_ptr<TStrings> items_;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    int itemHeight_ = 16;
    int topIndex_ = 0;
    int itemIndex_ = -1;
    std::string itemIndexText_;
    int anchor_ = -1; // where a Shift+click range starts
    // Multi-select mode: the selected rows, each with the string it held
    // when selected.
    std::map<int, std::string> marks_;
};

class TListBox : public TCustomListBox {
    FW_CLASS(TListBox, TCustomListBox)
public:
    explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
    static void Publish(TPublisher<TListBox>& p);
};

} // namespace fw
