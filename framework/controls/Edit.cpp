/*
 * Implements the single-line edit's caret, selection, typing, mouse placement and painting over
 * UTF-8 text held as the control's Text. The small UTF-8 helpers step over continuation bytes so
 * that every offset stored in selStart_ and selLength_ falls between characters. Keys and the
 * mouse move those offsets, and every change a person makes goes through ReplaceText. ReplaceText
 * sets the text under the personEditing_ flag so that CMTextChanged keeps the caret it placed.
 * TextRows, RowOf and OffsetAt map between byte offsets and pixels, and Paint and KeyDown use the
 * same mapping.
 */
#include "framework/controls/Edit.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/ClassInfo.h"
#include "framework/core/FlagScope.h"
#include "framework/graphics/Frame3D.h"
#include "framework/platform/Platform.h"

namespace fw {

FW_DEFINE_CLASS(TCustomEdit)
FW_DEFINE_CLASS(TEdit)

void TEdit::Publish(TPublisher<TEdit>& p) {
    PublishEditProperties(p);
    p.String("Text", &TEdit::Text, &TEdit::SetText);
}

// --- UTF-8 steps ---

namespace {
// A byte of the form 10xxxxxx continues a multi-byte character; every other byte starts one.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Returns the offset just past the character that starts at i, or the size once i is at or past
// the end. For "aé" (é takes two bytes), NextChar(s, 1) is 3.
int NextChar(const std::string& s, int i) {
    int n = int(s.size());
    if (i >= n) return n;
    ++i;
    while (i < n && IsContinuation(s[i])) ++i;
    return i;
}

// Returns 0 at or before the start; otherwise it steps back to the lead byte of the previous
// character. For "aé", PrevChar(s, 3) is 1.
int PrevChar(const std::string& s, int i) {
    if (i <= 0) return 0;
    --i;
    while (i > 0 && IsContinuation(s[i])) --i;
    return i;
}

// Counts characters by counting lead bytes, so "aé" has 3 bytes and 2 characters.
int CharCount(const std::string& s) {
    return int(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}

// The first `chars` characters of `s`.
std::string FirstChars(const std::string& s, int chars) {
    // Stops early when the text runs out. A count of 0 gives an empty string.
    int i = 0;
    for (int k = 0; k < chars && i < int(s.size()); ++k) i = NextChar(s, i);
    return s.substr(0, i);
}

} // namespace

// --- Construction and properties ---

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetBounds(0, 0, 121, 25);
    SetTabStop(true);
    SetColor(clWindow);
    SetAutoSize(true);
}

void TCustomEdit::SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

// A negative length becomes 0, which means no limit.
void TCustomEdit::SetMaxLength(int length) { maxLength_ = std::max(length, 0); }

void TCustomEdit::SetBorderStyle(TBorderStyle style) {
    if (style == borderStyle_) return;
    borderStyle_ = style;
    Invalidate();
}

// The start is clamped to the text, then moved back to a lead byte. For "aé", a start of 2 lands
// inside é and becomes 1.
void TCustomEdit::SetSelStart(int start) {
    const std::string text = Text();
    start = std::clamp(start, 0, int(text.size()));
    while (start > 0 && start < int(text.size()) && IsContinuation(text[start])) --start;
    selStart_ = start;
    selLength_ = 0;
    Invalidate();
}

// The end is kept between selStart_ and the text's end, then pushed forward past continuation
// bytes. For "aé" with selStart_ 0 and length 2, the end becomes 3. A negative length selects
// nothing.
void TCustomEdit::SetSelLength(int length) {
    const std::string text = Text();
    int end = std::clamp(selStart_ + std::max(length, 0), selStart_, int(text.size()));
    while (end < int(text.size()) && IsContinuation(text[end])) ++end;
    selLength_ = end - selStart_;
    Invalidate();
}

void TCustomEdit::SelectAll() {
    selStart_ = 0;
    selLength_ = int(Text().size());
    Invalidate();
}

// Text set by the program puts the caret at the end and is not a person's
// change; a person's change keeps the caret where ReplaceText put it.
void TCustomEdit::CMTextChanged() {
    TWinControl::CMTextChanged();
    // personEditing_ is set only inside ReplaceText, so text set by the program resets the caret
    // and Modified. Change still fires in both cases.
    if (!personEditing_) {
        selStart_ = int(Text().size());
        selLength_ = 0;
        modified_ = false;
    }
    Change();
}

void TCustomEdit::AdjustSize() {
    SetHeight(Platform().TextMetrics(Font()->Desc()).tmHeight + 8);
}

// --- Typing ---

void TCustomEdit::ReplaceText(int from, int to, std::string text) {
    const std::string old = Text();
    // from is clamped into the text, and to is clamped so it is never before from.
    from = std::clamp(from, 0, int(old.size()));
    to = std::clamp(to, from, int(old.size()));
    // The room is the limit minus the characters that stay outside [from, to). With a MaxLength of
    // 5, old text "abcd" and [1, 3) replaced, 2 characters remain, so "xyzw" is cut to "xyz".
    if (maxLength_ > 0) {
        int room = maxLength_ - (CharCount(old) - CharCount(old.substr(from, to - from)));
        text = FirstChars(text, std::max(room, 0));
    }
    // When there is nothing to insert and nothing to remove, the text is unchanged, so no Change
    // and no TextEdited.
    if (text.empty() && from == to) return;
    {
        // The flag holds only for the SetText call, so CMTextChanged sees a person's change.
        TFlagScope editing(personEditing_);
        SetText(old.substr(0, from) + text + old.substr(to));
    }
    // The caret is placed in bytes after the inserted text, and TextEdited marks Modified only
    // after Change has fired.
    selStart_ = from + int(text.size());
    selLength_ = 0;
    TextEdited();
    Invalidate();
}

// Deletes the selection, or the range [from, to) when nothing is selected.
void TCustomEdit::DeleteSelectionOr(int from, int to) {
    // A selection overrides the given range.
    if (selLength_ > 0) {
        from = selStart_;
        to = selStart_ + selLength_;
    }
    // ReplaceText does not ask CanEditText itself, so this caller asks, and only when there is
    // something to delete.
    if (from == to || !CanEditText()) return;
    ReplaceText(from, to, "");
}

void TCustomEdit::KeyPress(char& key) {
    unsigned char c = static_cast<unsigned char>(key);
    if (c == '\b') {
        // At offset 0 PrevChar gives 0, so from equals to and nothing is deleted.
        DeleteSelectionOr(PrevChar(Text(), selStart_), selStart_);
    } else if (c >= 32 && c != 127) {
        if (CanEditText()) ReplaceText(selStart_, selStart_ + selLength_, std::string(1, key));
    }
}

void TCustomEdit::KeyDown(unsigned short& key, TShiftState shift) {
    const std::string text = Text();
    int caret = selStart_;
    // Left and Right collapse a selection to its near or far edge, and otherwise step one
    // character. Home and End go to the ends of the caret's row.
    switch (key) {
    case VK_LEFT: caret = selLength_ > 0 ? selStart_ : PrevChar(text, selStart_); break;
    case VK_RIGHT: caret = selLength_ > 0 ? selStart_ + selLength_ : NextChar(text, selStart_); break;
    case VK_HOME:
    case VK_END: {
        // The rows are computed as painted, one pixel in from each side of the area.
        std::vector<TTextRow> rows = TextRows(TextArea().Width() - 2);
        const TTextRow& row = rows[RowOf(rows, selStart_)];
        caret = key == VK_HOME ? row.Start : row.Start + row.Length;
        break;
    }
    case VK_DELETE: DeleteSelectionOr(selStart_, NextChar(text, selStart_)); return;
    // Delete returns early because DeleteSelectionOr has already set the caret. Unhandled keys go
    // to the base class.
    default: TWinControl::KeyDown(key, shift); return;
    }
    // Every movement key handled here leaves a caret with no selection.
    selStart_ = caret;
    selLength_ = 0;
    Invalidate();
}

void TCustomEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        // The left button puts the caret at the nearest character boundary. The base MouseDown
        // runs for every button.
        selStart_ = OffsetAt(x, y);
        selLength_ = 0;
        Invalidate();
    }
    TWinControl::MouseDown(button, shift, x, y);
}

void TCustomEdit::DoEnter() {
    if (autoSelect_) SelectAll();
    // The caret and the selection are painted only while focused, so entering and leaving need a
    // repaint.
    Invalidate();
    TWinControl::DoEnter();
}

void TCustomEdit::DoExit() {
    Invalidate();
    TWinControl::DoExit();
}

// --- Geometry ---

int TCustomEdit::BorderSize() const {
    // bsNone has no border, a 3D border is 2 pixels and a flat one is 1 pixel.
    if (borderStyle_ == bsNone) return 0;
    return Ctl3D() ? 2 : 1;
}

TRect TCustomEdit::TextArea() const {
    TRect r = ClientRect();
    int b = BorderSize();
    return Rect(r.Left + b, r.Top + b, r.Right - b, r.Bottom - b);
}

int TCustomEdit::LineHeight() const { return Platform().TextMetrics(Font()->Desc()).tmHeight; }

int TCustomEdit::TextWidthOf(const std::string& text) const { return Platform().TextExtent(Font()->Desc(), text).cx; }

// An edit paints everything in one row and ignores the width; controls that override this cut the
// text into more rows.
std::vector<TCustomEdit::TTextRow> TCustomEdit::TextRows(int) const { return {TTextRow{0, int(Text().size())}}; }

int TCustomEdit::RowOf(const std::vector<TTextRow>& rows, int offset) {
    int index = 0;
    // Keeps the last row whose Start is at or before offset, so rows must come in ascending order.
    // An offset before every row gives row 0.
    for (int i = 0; i < int(rows.size()); ++i)
        if (rows[i].Start <= offset) index = i;
    return index;
}

// Picks the row from y, then measures the width of the text up to each character boundary and
// keeps the one nearest to x. For "ab" with prefix widths 7 and 14 and a target of 10, boundary 1
// wins (3 < 4).
int TCustomEdit::OffsetAt(int x, int y) const {
    TRect area = TextArea();
    std::vector<TTextRow> rows = TextRows(area.Width() - 2);
    // A divisor of at least 1 avoids dividing by a zero line height. Clamping keeps a point above
    // or below the text on the first or last row.
    int index = std::clamp((y - area.Top - 1) / std::max(LineHeight(), 1), 0, int(rows.size()) - 1);
    const TTextRow& row = rows[index];
    const std::string text = Text().substr(row.Start, row.Length);
    int target = x - area.Left - 1;
    int best = 0;
    // Stops after testing the end of the text. For empty text the single pass tests offset 0 and
    // breaks.
    for (int i = NextChar(text, 0); i <= int(text.size()); i = NextChar(text, i)) {
        // A strict comparison keeps the earlier boundary on a tie.
        if (std::abs(TextWidthOf(text.substr(0, i)) - target) < std::abs(TextWidthOf(text.substr(0, best)) - target))
            best = i;
        if (i == int(text.size())) break;
    }
    return row.Start + best;
}

// --- Painting ---

void TCustomEdit::Paint() {
    // Fills the background, draws the border, and draws each row with its selected part over it.
    // With no selection, it draws the caret as a one-pixel bar in the font colour.
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush().Color = Color();
    c->Brush().Style = bsSolid;
    c->FillRect(r);
    if (borderStyle_ == bsSingle) {
        if (Ctl3D()) SunkenEdge(*c, r);
        else Frame3D(*c, r, clWindowFrame, clWindowFrame, 1);
    }
    c->SetFont(Font());
    const std::string text = Text();
    std::vector<TTextRow> rows = TextRows(r.Width() - 2);
    int lineHeight = LineHeight();
    bool focused = Focused();
    for (int i = 0; i < int(rows.size()); ++i) {
        int x = r.Left + 1, y = r.Top + 1 + i * lineHeight;
        if (y >= r.Bottom) break; // the rows below lie outside the control
        c->Brush().Style = bsClear;
        c->TextRect(r, x, y, text.substr(rows[i].Start, rows[i].Length));
        if (focused && selLength_ > 0) PaintSelection(r, rows[i], x, y);
    }
    if (focused && selLength_ == 0) {
        int index = RowOf(rows, selStart_);
        const TTextRow& row = rows[index];
        int x = r.Left + 1 + TextWidthOf(text.substr(row.Start, selStart_ - row.Start));
        int y = r.Top + 1 + index * lineHeight;
        c->Brush().Color = Font()->Color();
        c->Brush().Style = bsSolid;
        c->FillRect(Intersect(Rect(x, y, x + 1, y + lineHeight), r));
    }
    // The brush is left solid, undoing the bsClear used for the text.
    c->Brush().Style = bsSolid;
}

// The selected part of `row`, drawn again in highlight colours over the
// row painted at (x, y).
void TCustomEdit::PaintSelection(const TRect& area, const TTextRow& row, int x, int y) {
    // The selection's part inside this row; rows that it misses draw nothing.
    int from = std::max(selStart_, row.Start), to = std::min(selStart_ + selLength_, row.Start + row.Length);
    if (from >= to) return;
    const std::string text = Text().substr(row.Start, row.Length);
    TRect selection = Rect(x + TextWidthOf(text.substr(0, from - row.Start)), y,
                           x + TextWidthOf(text.substr(0, to - row.Start)), y + LineHeight());
    TCanvas* c = Canvas();
    c->Brush().Color = clHighlight;
    c->Brush().Style = bsSolid;
    c->Font()->SetColor(clHighlightText);
    // The whole row is drawn again but clipped to the selection, so the highlighted glyphs line up
    // with the normal paint. The font colour is restored afterwards.
    c->TextRect(Intersect(selection, area), x, y, text);
    c->Font()->SetColor(Font()->Color());
}

} // namespace fw
