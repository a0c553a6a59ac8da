#pragma once
// TCustomEdit: a box of text that a person types into, with a caret and a
// selection; TEdit publishes it. The text is the control's Text, in UTF-8;
// the caret and the selection are byte offsets into it that fall between
// characters.
#include <string>
#include <vector>

#include "framework/controls/ControlProperties.h"
#include "framework/controls/Panel.h"

namespace fw {

class TCustomEdit : public TWinControl {
    FW_CLASS(TCustomEdit, TWinControl)
public:
    explicit TCustomEdit(TComponent* owner);

    // A read-only edit refuses every change a person tries; the program can
    // still set the text.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // The most characters a person can type in; 0 for no limit. Text that
    // the program sets is not limited.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    // Entering the edit selects the whole text.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    int SelStart() const { return selStart_; }
    // Moves the caret there (to the start of the character it falls in) and
    // clears the selection.
    void SetSelStart(int start);
    int SelLength() const { return selLength_; }
    void SetSelLength(int length);
    std::string SelText() const { return Text().substr(selStart_, selLength_); }
    void SelectAll();

    // A person changed the text since the program last set it.
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    // Every change of the text, by a person or by the program.
    TNotifyEvent OnChange;

protected:
    // One row of painted text: a byte range of Text, without its line break.
    struct TTextRow {
        int Start = 0;
        int Length = 0;
    };
    // The text cut into the rows it is painted in, `width` pixels wide; an
    // edit paints one row.
    virtual std::vector<TTextRow> TextRows(int width) const;
    // Asked before a person's change of the text; false refuses it.
    virtual bool CanEditText() { return !readOnly_; }
    // Told after a person changed the text.
    virtual void TextEdited() { modified_ = true; }
    virtual void Change() { OnChange(this); }
    // Replaces the bytes [from, to) with `text` as a person's change, once
    // CanEditText has agreed: `text` is cut to what MaxLength leaves room
    // for and the caret goes after it.
    void ReplaceText(int from, int to, std::string text);

    void KeyDown(unsigned short& key, TShiftState shift) override;
    // Printable characters replace the selection, Backspace deletes; Return,
    // Escape and other control characters are not text and change nothing.
    void KeyPress(char& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void DoEnter() override;
    void DoExit() override;
    void Paint() override;
    // An auto-sized edit is as high as its font's text plus 8 pixels.
    void AdjustSize() override;
    void CMTextChanged() override;

    // The width of the border, and the area inside it; text starts one
    // pixel in from the area's top-left corner.
    int BorderSize() const;
    TRect TextArea() const;
    int LineHeight() const;
    int TextWidthOf(const std::string& text) const;

private:
    // Index of the row that holds byte `offset`.
    static int RowOf(const std::vector<TTextRow>& rows, int offset);
    // The character boundary nearest to client point (x, y).
    int OffsetAt(int x, int y) const;
    void DeleteSelectionOr(int from, int to);
    void PaintSelection(const TRect& area, const TTextRow& row, int x, int y);

    bool readOnly_ = false;
    int maxLength_ = 0;
    bool autoSelect_ = true;
    TBorderStyle borderStyle_ = bsSingle;
    int selStart_ = 0;
    int selLength_ = 0;
    bool modified_ = false;
    bool personEditing_ = false;
};

class TEdit : public TCustomEdit {
    FW_CLASS(TEdit, TCustomEdit)
public:
    explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
    static void Publish(TPublisher<TEdit>& p);
};

// The published properties that every box of text shares (edits, memos and
// their data-aware kinds), each declared once here.
template <class C>
void PublishTextBoxProperties(TPublisher<C>& p) {
    p.Ordinal("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle, &BorderStyleIdents())
        .Default(bsSingle);
    PublishControlProperty(p, "Color");
    p.Last().Default(clWindow);
    PublishControlProperties(p, {"Ctl3D", "Enabled", "Font"});
    p.Ordinal("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
    PublishControlProperty(p, "ParentColor");
    p.Last().Default(false);
    PublishControlProperties(p, {"ParentCtl3D", "ParentFont", "ParentShowHint"});
    p.Ordinal("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).Default(false);
    PublishControlProperties(p, {"ShowHint", "TabOrder", "TabStop"});
    p.Last().Default(true);
    PublishControlProperties(p, {"Visible", "OnClick"});
    p.Event("OnChange", &TCustomEdit::OnChange);
    PublishWinControlEvents(p, {"OnEnter", "OnExit", "OnKeyDown", "OnKeyPress"});
}

// Those of single-line edits: the shared ones and the two of their own.
template <class C>
void PublishEditProperties(TPublisher<C>& p) {
    p.Ordinal("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).Default(true);
    p.Ordinal("AutoSize", &TControl::AutoSize, &TControl::SetAutoSize).Default(true);
    PublishTextBoxProperties(p);
}

} // namespace fw
