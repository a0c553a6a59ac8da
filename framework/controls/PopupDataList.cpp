#include "framework/controls/PopupDataList.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/FlagScope.h"
#include "framework/db/DataSource.h"
#include "framework/db/EventDataLink.h"
#include "framework/db/Field.h"
#include "framework/platform/Platform.h"

namespace fw {

FW_DEFINE_CLASS(TPopupDataList)

TPopupDataList::TPopupDataList(TComponent* owner)
    : TCustomControl(owner), link_(std::make_unique<TEventDataLink>()) {
    SetControlStyle({csCaptureMouse, csClickEvents, csOpaque});
    SetVisible(false);
    SetColor(clWindow);
    link_->OnActiveChanged = [this] {
        if (!link_->Active()) OnDataClosed(this);
    };
    link_->OnDataSetChanged = [this] { DataChanged(); };
    link_->OnRecordChanged = [this](TField*) { DataChanged(); };
    link_->OnDataSetScrolled = [this](int) { DataChanged(); };
}

TPopupDataList::~TPopupDataList() = default;

int TPopupDataList::ItemHeight() const { return Platform().TextMetrics(Font()->Desc()).tmHeight; }

// --- Reading rows ---

void TPopupDataList::Open(TDataSource* source, const std::string& keyField, const std::string& listField,
                          const TVariant& key, int rowCount) {
    Close();
    TDataSet* data = source ? source->DataSet() : nullptr;
    if (!data || !data->Active()) return;
    keyField_ = data->FieldByName(keyField);
    listField_ = data->FieldByName(listField);
    maxRows_ = std::max(rowCount, 1);
    TFlagScope navigating(navigating_);
    bool found = !VarIsNull(key) && data->Locate(keyField, key);
    if (!found) data->First();
    ReadWindow(0);
    if (!found) selected_ = -1;
    link_->SetDataSource(source);
    Invalidate();
}

void TPopupDataList::Close() {
    link_->SetDataSource(nullptr);
    keyField_ = listField_ = nullptr;
    rows_.clear();
    selected_ = -1;
}

TPopupDataList::Row TPopupDataList::ReadRow() const { return {keyField_->Value(), listField_->DisplayText()}; }

// Goes up to `above` rows back, reads forward to fill the window, and when
// the data set ends first, reads further back instead; then returns to the
// row it started on. Only rows that are shown are read.
void TPopupDataList::ReadWindow(int above) {
    TDataSet* data = keyField_->DataSet();
    rows_.clear();
    selected_ = -1;
    if (data->IsEmpty()) return;
    int up = -data->MoveBy(-above);
    rows_.push_back(ReadRow());
    while (int(rows_.size()) < maxRows_ && data->MoveBy(1) == 1) rows_.push_back(ReadRow());
    int at = int(rows_.size()) - 1;
    if (int(rows_.size()) < maxRows_) {
        data->MoveBy(-at);
        int extra = -data->MoveBy(-(maxRows_ - int(rows_.size())));
        std::vector<Row> before;
        for (int i = 0; i < extra; ++i) {
            before.push_back(ReadRow());
            data->MoveBy(1);
        }
        rows_.insert(rows_.begin(), before.begin(), before.end());
        up += extra;
        at = extra;
    }
    data->MoveBy(up - at);
    selected_ = up;
}

void TPopupDataList::MoveSelection(int delta) {
    if (rows_.empty() || delta == 0) return;
    TFlagScope navigating(navigating_);
    // Nothing selected yet: the first step selects the row the cursor is on.
    if (selected_ < 0) {
        selected_ = 0;
        delta -= delta > 0 ? 1 : -1;
    }
    for (int i = 0; i < std::abs(delta); ++i) Step(delta > 0 ? 1 : -1);
    Invalidate();
}

// One row on; at an end of the window the rows scroll by one and the new
// row is read from the cursor.
void TPopupDataList::Step(int direction) {
    if (keyField_->DataSet()->MoveBy(direction) == 0) return;
    int next = selected_ + direction;
    if (next < 0) {
        rows_.insert(rows_.begin(), ReadRow());
        if (int(rows_.size()) > maxRows_) rows_.pop_back();
        next = 0;
    } else if (next >= int(rows_.size())) {
        rows_.push_back(ReadRow());
        if (int(rows_.size()) > maxRows_) rows_.erase(rows_.begin());
        next = int(rows_.size()) - 1;
    }
    selected_ = next;
}

// Someone else moved the cursor or changed the rows: read the window again
// around the cursor, keeping the selection's place in it.
void TPopupDataList::DataChanged() {
    if (navigating_ || !keyField_) return;
    TFlagScope navigating(navigating_);
    ReadWindow(std::max(selected_, 0));
    Invalidate();
}

// --- Painting and the mouse ---

void TPopupDataList::Paint() {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush().Color = Color();
    c->Brush().Style = bsSolid;
    c->FillRect(r);
    c->Brush().Color = clWindowFrame;
    c->FrameRect(r);
    c->SetFont(Font());
    int h = ItemHeight();
    for (int i = 0; i < RowCount(); ++i) {
        TRect row = Rect(1, 1 + i * h, r.Right - 1, 1 + (i + 1) * h);
        bool selected = i == selected_;
        c->Brush().Color = selected ? clHighlight : Color();
        c->Font()->SetColor(selected ? clHighlightText : Font()->Color());
        c->TextRect(row, row.Left + 1, row.Top, rows_[i].text);
    }
}

void TPopupDataList::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseUp(button, shift, x, y);
    if (button != mbLeft || rows_.empty()) return;
    int row = (y - 1) / ItemHeight();
    if (y < 1 || row >= RowCount()) return;
    MoveSelection(row - std::max(selected_, 0) + (selected_ < 0 ? 1 : 0));
    OnAccept(this);
}

} // namespace fw
