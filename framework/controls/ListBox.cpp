/*
 * Lays out rows from TopIndex at ItemHeight inside a two-pixel border, and paints and hit-tests
 * them with the same arithmetic. Selection is ItemIndex, or in multi-select mode marks_, each
 * holding the string it was set on. ItemsChanged is reached through the strings' OnChange and
 * drops every mark whose position no longer holds that string. Presses go through ClickItem, which
 * applies the Ctrl, Shift and ExtendedSelect rules and then makes the clicked row current.
 */
#include "framework/controls/ListBox.h"

#include <algorithm>

#include "framework/controls/ControlProperties.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/List.h"

namespace fw {

FW_DEFINE_CLASS(TCustomListBox)
FW_DEFINE_CLASS(TListBox)

namespace {
// The border round the rows, and the room before each row's text.
constexpr int kBorder = 2;
constexpr int kTextIndent = 2;
} // namespace

void TListBox::Publish(TPublisher<TListBox>& p) {
    PublishControlProperties(p, {"Align", "Color", "DragMode", "Enabled"});
    p.Ordinal("ExtendedSelect", &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect).Default(true);
    PublishControlProperty(p, "Font");
    p.Ordinal("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight).Default(16);
    p.Object("Items", &TListBox::Items);
    p.Ordinal("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect).Default(false);
    PublishControlProperty(p, "ParentFont");
    p.Ordinal("Sorted", &TListBox::Sorted, &TListBox::SetSorted).Default(false);
    PublishControlProperties(p, {"TabOrder", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver"});
}

TCustomListBox::TCustomListBox(TComponent* owner) : TCustomControl(owner), items_(std::make_unique<TStrings>()) {
    SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks});
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
    // The list box owns items_, so the captured `this` outlives every call of this handler.
    items_->OnChange = [this](TObject*) { ItemsChanged(); };
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::SetItems(const TStrings* items) { items_->Assign(items); }

// --- Selection ---

void TCustomListBox::CheckIndex(int index) const {
    if (index < 0 || index >= items_->Count()) RaiseListIndexError(index);
}

void TCustomListBox::SetMultiSelect(bool multiSelect) {
    if (multiSelect == multiSelect_) return;
    multiSelect_ = multiSelect;
    marks_.clear();
    Invalidate();
}

void TCustomListBox::SetItemIndex(int index) {
    if (index != -1) CheckIndex(index);
    itemIndex_ = index;
    // The text is kept so ItemsChanged can tell whether this position still holds the same string.
    itemIndexText_ = index >= 0 ? items_->Strings(index) : std::string();
    if (index >= 0) MakeVisible(index);
    Invalidate();
}

bool TCustomListBox::Selected(int index) const {
    CheckIndex(index);
    return multiSelect_ ? marks_.contains(index) : index == itemIndex_;
}

void TCustomListBox::SetSelected(int index, bool selected) {
    CheckIndex(index);
    if (!multiSelect_) {
        if (selected) SetItemIndex(index);
        else if (index == itemIndex_) SetItemIndex(-1);
        return;
    }
    // The row's string is stored so ItemsChanged can drop the mark once another string takes this
    // position.
    if (selected) marks_[index] = items_->Strings(index);
    else marks_.erase(index);
    Invalidate();
}

int TCustomListBox::SelCount() const {
    if (multiSelect_) return int(marks_.size());
    return itemIndex_ >= 0 ? 1 : 0;
}

// Marks stay where the string they were set on still stands.
void TCustomListBox::ItemsChanged() {
    int count = items_->Count();
    auto same = [&](int index, const std::string& text) {
        return index >= 0 && index < count && items_->Strings(index) == text;
    };
    if (!same(itemIndex_, itemIndexText_)) {
        itemIndex_ = -1;
        itemIndexText_.clear();
    }
    // E.g. mark {1, "b"} on ["a", "b", "c"]: deleting "a" leaves "c" at row 1, so the mark goes.
    std::erase_if(marks_, [&](const auto& mark) { return !same(mark.first, mark.second); });
    if (anchor_ >= count) anchor_ = -1;
    // With no items the range is [0, 0], so TopIndex becomes 0, never -1.
    topIndex_ = std::clamp(topIndex_, 0, std::max(count - 1, 0));
    Invalidate();
}

// --- Rows ---

TRect TCustomListBox::RowsArea() const {
    TRect r = ClientRect();
    return Rect(r.Left + kBorder, r.Top + kBorder, r.Right - kBorder, r.Bottom - kBorder);
}

// At least one row is counted even when the area is shorter than a row: a 93-pixel-high area gives
// 93 / 16 = 5 rows.
int TCustomListBox::VisibleRows() const { return std::max(1, RowsArea().Height() / itemHeight_); }

void TCustomListBox::SetItemHeight(int height) {
    // Rejecting heights below 1 keeps the divisions by itemHeight_ in VisibleRows and ItemAtPos
    // from dividing by zero.
    if (height < 1 || height == itemHeight_) return;
    itemHeight_ = height;
    Invalidate();
}

void TCustomListBox::SetTopIndex(int index) {
    index = std::clamp(index, 0, std::max(items_->Count() - 1, 0));
    if (index == topIndex_) return;
    topIndex_ = index;
    Invalidate();
}

void TCustomListBox::MakeVisible(int index) {
    if (index < topIndex_) SetTopIndex(index);
    else if (index >= topIndex_ + VisibleRows()) SetTopIndex(index - VisibleRows() + 1);
}

int TCustomListBox::ItemAtPos(TPoint pos, bool existing) const {
    TRect area = RowsArea();
    int none = existing ? -1 : items_->Count();
    if (!area.Contains(pos)) return none;
    // E.g. top 3, area top 2, height 16: y 40 gives 3 + 38 / 16 = 5.
    int index = topIndex_ + (pos.Y - area.Top) / itemHeight_;
    return index < items_->Count() ? index : none;
}

TRect TCustomListBox::ItemRect(int index) const {
    TRect area = RowsArea();
    int top = area.Top + (index - topIndex_) * itemHeight_;
    return Rect(area.Left, top, area.Right, top + itemHeight_);
}

// --- Painting ---

// A two-pixel border, then the rows that fit, from TopIndex; selected rows
// in the highlight colours.
void TCustomListBox::Paint() {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush().Color = clBtnShadow;
    c->FrameRect(r);
    c->Brush().Color = cl3DDkShadow;
    c->FrameRect(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
    TRect area = RowsArea();
    c->Brush().Color = Color();
    c->FillRect(area);
    c->SetFont(Font());
    // One row beyond VisibleRows is drawn so a partly shown last row is painted, clipped to the
    // area.
    int last = std::min(items_->Count(), topIndex_ + VisibleRows() + 1);
    for (int i = topIndex_; i < last; ++i) {
        bool selected = Selected(i);
        TRect row = Intersect(ItemRect(i), area);
        c->Brush().Color = selected ? clHighlight : Color();
        c->Font()->SetColor(selected ? clHighlightText : Font()->Color());
        c->TextRect(row, row.Left + kTextIndent, row.Top, items_->Strings(i));
    }
    if (Focused() && itemIndex_ >= topIndex_ && itemIndex_ < last) c->DrawFocusRect(Intersect(ItemRect(itemIndex_), area));
}

// --- Mouse ---

void TCustomListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    int index = ItemAtPos({x, y}, true);
    // The press of a double click is skipped so the selection stays as the first click left it;
    // the base class still receives it.
    if (button == mbLeft && !shift.Contains(ssDouble) && index >= 0) {
        ClickItem(index, shift);
        Click();
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomListBox::ClickItem(int index, TShiftState shift) {
    bool ctrl = shift.Contains(ssCtrl);
    bool range = shift.Contains(ssShift) && anchor_ >= 0;
    if (multiSelect_ && (!extendedSelect_ || (ctrl && !range))) {
        SetSelected(index, !Selected(index));
    } else if (multiSelect_ && range) {
        // Shift alone replaces the selection with the range; Ctrl+Shift adds the range to it.
        if (!ctrl) marks_.clear();
        SelectRange(anchor_, index);
    } else if (multiSelect_) {
        marks_.clear();
        SetSelected(index, true);
    }
    // A range click leaves the anchor in place, so successive Shift+clicks all extend from the
    // same row.
    if (!range) anchor_ = index;
    SetItemIndex(index);
}

void TCustomListBox::SelectRange(int from, int to) {
    if (from > to) std::swap(from, to);
    // Both ends are included: from 5 to 2 marks rows 2 to 5.
    for (int i = from; i <= to; ++i) marks_[i] = items_->Strings(i);
    Invalidate();
}

} // namespace fw
