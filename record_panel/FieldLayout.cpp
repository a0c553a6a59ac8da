// The record panel's layout pass: fields placed left to right in rows that
// wrap at the panel's width and, justified, stretch to fill it exactly.
#include "framework/controls/Label.h"
#include "record_panel/nvFieldPane.h"

namespace nv {

// A field is a column of its label over its editor: both share the left
// edge and width computed here, the editor one pixel below the label.
void TnvFieldPane::AdjustAllFields() {
    if (!fieldSpecs_ || !fieldSpecs_->LayoutEnabled()) return;
    int count = fieldSpecs_->Count();
    for (int i = 0; i < count; ++i) fieldSpecs_->GetSpec(i)->UpdateLayout();

    // The tables keep their size between passes, so a pass over the same
    // collection allocates nothing.
    if (int(places_.size()) < count) places_.resize(count);
    const int digit = Canvas()->TextWidth("9");
    const int border = BorderWidth();
    const int right = Width() - border;
    TRowState row{border, 0, digit};
    int y = border;
    int pitch = 0;

    for (int i = 0; i < count; ++i) {
        TFieldSpec* spec = fieldSpecs_->GetSpec(i);
        if (!spec->Created()) continue;
        int w = digit * spec->MinWidth() + 8;
        if (row.x + w > right && row.x > border) {
            if (screenLayout_ == slJustified) JustifyRow(row, i);
            row.x = border;
            y += pitch + interLineSpace_;
        }
        places_[i] = {row.x, y, w};
        // The pitch runs over the whole pass: a tall row spaces every row
        // after it, not only its own.
        int h = spec->Label()->Height() + spec->Editor()->Height() + 1;
        if (h > pitch) pitch = h;
        row.x += w + interFieldSpace_;
    }
    if (screenLayout_ == slJustified && count > 0) JustifyRow(row, count);

    for (int i = 0; i < count; ++i) {
        TFieldSpec* spec = fieldSpecs_->GetSpec(i);
        if (!spec->Created()) continue;
        const TFieldPlace& p = places_[i];
        fw::TLabel* label = spec->Label();
        label->SetBounds(p.left, p.top, p.width, label->Height());
        fw::TWinControl* editor = spec->Editor();
        editor->SetBounds(p.left, label->Height() + p.top + 1, p.width, editor->Height());
    }
    EnableAllFields();
}

// Stretches the row of specs [row.start, end) so that it ends exactly at the
// panel's right border: each field grows in proportion to its natural width,
// truncated, and the last absorbs what truncation left over. `row.x` is just
// past the row's last field and its gap.
void TnvFieldPane::JustifyRow(TRowState& row, int end) {
    const int n = end - row.start;
    const int border = BorderWidth();
    const int available = Width() - 2 * border - (n - 1) * interFieldSpace_;
    const int used = row.x - n * interFieldSpace_ - border;
    // A row holding no field with controls (possible only with no gap
    // between fields) has nothing to stretch.
    if (used == 0) {
        row.start = end;
        return;
    }
    const double ratio = double(available) / double(used);
    int shift = 0;
    int sum = 0;
    for (int k = row.start; k < end; ++k) {
        TFieldSpec* spec = fieldSpecs_->GetSpec(k);
        if (!spec->Created()) continue;
        TFieldPlace& p = places_[k];
        // Extended precision, so that 30 x 4/3 gives 39 as the classic
        // layout does, not a rounded 40.
        int width = k < end - 1 ? int((long double)(row.digit * spec->MinWidth() + 8) * (long double)ratio)
                                : available - sum;
        int delta = width - p.width;
        p.width = width;
        sum += width;
        p.left += shift;
        shift += delta;
    }
    row.start = end;
}

} // namespace nv
