/*
 * Keeps Lines and the edit's text mirroring each other, with syncing_ set during each copy so the
 * change it causes does not copy back. LinesChanged joins the lines with "\n" into the text;
 * CMTextChanged splits the text back into the lines. For layout the text is cut at each "\n" into
 * paragraphs, and with WordWrap each paragraph is cut again into rows that fit the width.
 */
#include "framework/controls/Memo.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/FlagScope.h"

namespace fw {

FW_DEFINE_CLASS(TCustomMemo)
FW_DEFINE_CLASS(TMemo)

void TMemo::Publish(TPublisher<TMemo>& p) {
    p.Object("Lines", &TMemo::Lines);
    PublishMemoProperties(p);
}

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner), lines_(std::make_unique<TStrings>()) {
    SetAutoSize(false);
    SetAutoSelect(false);
    SetBounds(0, 0, 185, 89);
    lines_->OnChange = [this](TObject*) { LinesChanged(); };
}

// The handler is cleared before lines_ is destroyed, so no change to the lines from then on
// reaches LinesChanged.
TCustomMemo::~TCustomMemo() { lines_->OnChange = {}; }

void TCustomMemo::SetWordWrap(bool wordWrap) {
    if (wordWrap == wordWrap_) return;
    wordWrap_ = wordWrap;
    Invalidate();
}

// --- Lines and text ---

void TCustomMemo::LinesChanged() {
    if (syncing_) return;
    std::string text;
    for (int i = 0; i < lines_->Count(); ++i) {
        if (i > 0) text += '\n';
        text += lines_->Strings(i);
    }
    TFlagScope syncing(syncing_);
    SetText(text);
}

void TCustomMemo::CMTextChanged() {
    if (!syncing_) {
        TFlagScope syncing(syncing_);
        lines_->SetText(Text());
    }
    TCustomEdit::CMTextChanged();
}

void TCustomMemo::KeyPress(char& key) {
    if (key == '\r') {
        // Return replaces the selection with "\n" only when the text may be edited, and is
        // consumed either way.
        if (CanEditText()) ReplaceText(SelStart(), SelStart() + SelLength(), "\n");
        return;
    }
    TCustomEdit::KeyPress(key);
}

// --- Rows ---

std::vector<TCustomEdit::TTextRow> TCustomMemo::TextRows(int width) const {
    const std::string text = Text();
    std::vector<TTextRow> rows;
    int start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        int stop = end == std::string::npos ? int(text.size()) : int(end);
        if (wordWrap_) WrapParagraph(start, stop, width, rows);
        else rows.push_back({start, stop - start});
        if (end == std::string::npos) break;
        // A trailing "\n" yields a final empty row: "ab\n" gives rows {0, 2} and {3, 0}.
        start = stop + 1;
    }
    return rows;
}

// Breaks after the last space that keeps a row within `width`; a word
// longer than a row is broken where it overflows. Every row holds at least
// one character, so wrapping always ends.
void TCustomMemo::WrapParagraph(int start, int end, int width, std::vector<TTextRow>& rows) const {
    const std::string text = Text();
    int rowStart = start;
    for (;;) {
        int i = rowStart, lastBreak = -1;
        while (i < end) {
            int next = i + 1;
            while (next < end && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
            if (i > rowStart && TextWidthOf(text.substr(rowStart, next - rowStart)) > width) break;
            if (text[i] == ' ') lastBreak = next;
            i = next;
        }
        if (i >= end) {
            rows.push_back({rowStart, end - rowStart});
            return;
        }
        // A break just after a space wins; without one the row ends before the character that
        // overflowed.
        int cut = lastBreak > rowStart ? lastBreak : i;
        rows.push_back({rowStart, cut - rowStart});
        rowStart = cut;
    }
}

} // namespace fw
