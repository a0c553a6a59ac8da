#include "list_dialog/nvListBoxDlg.h"

#include <algorithm>
#include <vector>

#include "framework/controls/Application.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/List.h"
#include "framework/core/Text.h"
#include "list_dialog/ListForm.h"

namespace nv {

using namespace fw;

FW_DEFINE_CLASS(TnvListBoxDlg)

namespace {

const bool registered = (RegisterClass(TnvListBoxDlg::StaticClassInfo()), true);

constexpr int kMinWindowWidth = 180;
constexpr int kMinWindowHeight = 80;

// Finds many strings in one list as TStrings::IndexOf finds each, the first
// position of an equal string ignoring case, without a pass over the whole
// list per string: the positions are sorted once by text, equal texts
// keeping their order. A sorted list is in that order already.
class TPositionIndex {
public:
    explicit TPositionIndex(const TStrings& list) : list_(list), order_(std::size_t(list.Count())) {
        for (int i = 0; i < list.Count(); ++i) order_[std::size_t(i)] = i;
        auto byText = [&](int a, int b) { return Less(list_.Strings(a), list_.Strings(b)); };
        if (!std::is_sorted(order_.begin(), order_.end(), byText))
            std::stable_sort(order_.begin(), order_.end(), byText);
    }

    // As TStrings::IndexOf: the first position whose string is the same
    // text. Equal strings keep their order in the index, and the range that
    // compares equal is walked for one of the same length too, as SameText
    // asks.
    int IndexOf(const std::string& s) const {
        auto it = std::lower_bound(order_.begin(), order_.end(), s,
                                   [&](int i, const std::string& t) { return Less(list_.Strings(i), t); });
        for (; it != order_.end() && AnsiCompareText(list_.Strings(*it), s) == 0; ++it)
            if (SameText(list_.Strings(*it), s)) return *it;
        return -1;
    }

private:
    static bool Less(const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; }

    const TStrings& list_;
    std::vector<int> order_;
};

// Releases the form however Execute ends.
class TReleaseGuard {
public:
    explicit TReleaseGuard(TCustomForm& form) : form_(form) {}
    ~TReleaseGuard() { form_.Release(); }
    TReleaseGuard(const TReleaseGuard&) = delete;
    TReleaseGuard& operator=(const TReleaseGuard&) = delete;

private:
    TCustomForm& form_;
};

} // namespace

void TnvListBoxDlg::Publish(TPublisher<TnvListBoxDlg>& p) {
    p.String("CancelCaption", &TnvListBoxDlg::CancelCaption, &TnvListBoxDlg::SetCancelCaption);
    p.String("OkCaption", &TnvListBoxDlg::OkCaption, &TnvListBoxDlg::SetOkCaption);
    p.Ordinal("Color", &TnvListBoxDlg::Color, &TnvListBoxDlg::SetColor, &ColorIdents()).Default(clWindow);
    p.Object("Font", &TnvListBoxDlg::Font);
    p.Ordinal("DragAndDrop", &TnvListBoxDlg::DragAndDrop, &TnvListBoxDlg::SetDragAndDrop);
    p.Ordinal("ExtendedSelect", &TnvListBoxDlg::ExtendedSelect, &TnvListBoxDlg::SetExtendedSelect);
    p.Object("Items", &TnvListBoxDlg::Items);
    p.Ordinal("MultiSelect", &TnvListBoxDlg::MultiSelect, &TnvListBoxDlg::SetMultiSelect);
    p.Object("SelectedItems", &TnvListBoxDlg::SelectedItems);
    p.Ordinal("Sorted", &TnvListBoxDlg::Sorted, &TnvListBoxDlg::SetSorted);
    p.String("Title", &TnvListBoxDlg::Title, &TnvListBoxDlg::SetTitle);
    p.Ordinal("WindowHeight", &TnvListBoxDlg::WindowHeight, &TnvListBoxDlg::SetWindowHeight);
    p.Ordinal("WindowWidth", &TnvListBoxDlg::WindowWidth, &TnvListBoxDlg::SetWindowWidth);
}

// The width goes through its setter with the list form's own 177, which the
// setter's minimum turns into 180.
TnvListBoxDlg::TnvListBoxDlg(TComponent* owner)
    : TComponent(owner),
      cancelCaption_("Cancel"),
      okCaption_("Ok"),
      color_(clWindow),
      font_(std::make_unique<TFont>()),
      items_(std::make_unique<TStrings>()),
      selectedItems_(std::make_unique<TStrings>()) {
    SetWindowHeight(266);
    SetWindowWidth(177);
}

TnvListBoxDlg::~TnvListBoxDlg() = default;

// --- Properties ---

void TnvListBoxDlg::SetWindowWidth(int width) { windowWidth_ = std::max(width, kMinWindowWidth); }
void TnvListBoxDlg::SetWindowHeight(int height) { windowHeight_ = std::max(height, kMinWindowHeight); }

void TnvListBoxDlg::SetMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    dragAndDrop_ = !multiSelect;
}

void TnvListBoxDlg::SetDragAndDrop(bool dragAndDrop) {
    dragAndDrop_ = dragAndDrop;
    multiSelect_ = !dragAndDrop;
}

// --- Selection ---

bool TnvListBoxDlg::ItemSelected(int index) const { return selectedItems_->IndexOf(items_->Strings(index)) >= 0; }

void TnvListBoxDlg::SetItemSelected(int index, bool selected) {
    const std::string& s = items_->Strings(index);
    int at = selectedItems_->IndexOf(s);
    if (selected && at < 0) selectedItems_->Add(s);
    if (!selected && at >= 0) selectedItems_->Delete(at);
}

int TnvListBoxDlg::ItemIndex() const {
    if (multiSelect_) return 0;
    if (selectedItems_->Count() == 0) return -1;
    return items_->IndexOf(selectedItems_->Strings(0));
}

void TnvListBoxDlg::SetItemIndex(int index) {
    if (index < -1 || index >= items_->Count()) RaiseListIndexError(index);
    selectedItems_->Clear();
    if (index >= 0) SetItemSelected(index, true);
}

// --- Execute ---

bool TnvListBoxDlg::Execute() {
    fmListForm = new TfmListForm(&Application());
    TfmListForm& form = *fmListForm;
    TReleaseGuard release(form);
    Prepare(form);
    bool ok = form.ShowModal() == mrOk;
    if (ok) TakeResult(form);
    return ok;
}

// The strings go in before the list is sorted, so that a sorted list shows
// them in sorted order.
void TnvListBoxDlg::Prepare(TfmListForm& form) const {
    TListBox& list = *form.ListBox;
    list.Items()->Assign(items_.get());
    form.SetCaption(title_);
    form.SetWidth(windowWidth_);
    form.SetHeight(windowHeight_);
    list.SetSorted(sorted_);
    list.SetExtendedSelect(extendedSelect_);
    list.SetMultiSelect(multiSelect_);
    list.SetColor(color_);
    list.SetFont(font_.get());
    form.btOk->SetCaption(okCaption_);
    form.btCancel->SetCaption(cancelCaption_);
    form.DragAndDrop = dragAndDrop_;
    list.SetDragMode(dragAndDrop_ ? dmAutomatic : dmManual);
    Preselect(list);
}

// Multiple selection selects each selected string that the list holds, at
// its first position. Single selection starts on the selected string: found
// by its text, since a sorted list no longer has it where Items has it.
void TnvListBoxDlg::Preselect(TListBox& list) const {
    if (multiSelect_) {
        TPositionIndex positions(*list.Items());
        for (int i = 0; i < selectedItems_->Count(); ++i) {
            int at = positions.IndexOf(selectedItems_->Strings(i));
            if (at >= 0) list.SetSelected(at, true);
        }
        return;
    }
    int index = ItemIndex();
    list.SetItemIndex(index < 0 ? -1 : list.Items()->IndexOf(items_->Strings(index)));
}

// The window's size is taken as it is: the setters' minimums are for what
// a program asks, not for what the user made.
void TnvListBoxDlg::TakeResult(const TfmListForm& form) {
    const TListBox& list = *form.ListBox;
    items_->Assign(list.Items());
    selectedItems_->BeginUpdate();
    selectedItems_->Clear();
    if (multiSelect_) {
        for (int i = 0; i < list.Items()->Count(); ++i)
            if (list.Selected(i)) selectedItems_->Add(list.Items()->Strings(i));
    } else if (list.ItemIndex() >= 0) {
        selectedItems_->Add(list.Items()->Strings(list.ItemIndex()));
    }
    selectedItems_->EndUpdate();
    windowWidth_ = form.Width();
    windowHeight_ = form.Height();
}

} // namespace nv
