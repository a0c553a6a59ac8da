#pragma once
// TCustomMemo: an edit of many lines. Return types a line break ("\n");
// Lines holds the text line by line and follows it both ways. With WordWrap
// the lines are painted wrapped at the memo's width. TMemo publishes it.
#include <memory>

#include "framework/controls/Edit.h"
#include "framework/core/Strings.h"

namespace fw {

class TCustomMemo : public TCustomEdit {
    FW_CLASS(TCustomMemo, TCustomEdit)
public:
    explicit TCustomMemo(TComponent* owner);
    ~TCustomMemo() override;

    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    // The text line by line. Changing the lines changes the text, joined by
    // "\n"; changing the text refills the lines.
    TStrings* Lines() const { return lines_.get(); }

protected:
    std::vector<TTextRow> TextRows(int width) const override;
    void KeyPress(char& key) override;
    void CMTextChanged() override;

private:
    void LinesChanged();
    // Appends the rows of the paragraph [start, end) of the text.
    void WrapParagraph(int start, int end, int width, std::vector<TTextRow>& rows) const;

    std::unique_ptr<TStrings> lines_;
    bool wordWrap_ = true;
    bool syncing_ = false;
};

class TMemo : public TCustomMemo {
    FW_CLASS(TMemo, TCustomMemo)
public:
    explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
    static void Publish(TPublisher<TMemo>& p);
};

// The published properties of memos, data-aware ones included.
template <class C>
void PublishMemoProperties(TPublisher<C>& p) {
    PublishTextBoxProperties(p);
    p.Ordinal("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap).Default(true);
}

} // namespace fw
