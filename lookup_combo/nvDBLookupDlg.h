#pragma once
// TnvDBLookupDlg: a lookup combo box with a small dialog button fixed at its
// right end. The button raises the control's own OnButtonClick with the
// control as sender; the face leaves room for the button to the right of the
// drop-down arrow; the control is never lower than its font needs. Apart
// from that it is a TDBLookupComboBox.
#include "framework/controls/DBLookupComboBox.h"
#include "framework/controls/SpeedButton.h"

namespace nv {

class TnvDBLookupDlg : public fw::TDBLookupComboBox {
    FW_CLASS(TnvDBLookupDlg, fw::TDBLookupComboBox)
public:
    explicit TnvDBLookupDlg(fw::TComponent* owner);
    ~TnvDBLookupDlg() override;

    // The dialog button: owned by and a child of the control.
    fw::TSpeedButton* Button() const { return button_; }
    // Width of the drop-down arrow: SM_CXVSCROLL as it was at construction.
    int ArrowWidth() const { return arrowWidth_; }
    // The button's width. Setting it places the button again and repaints
    // at once; any value goes to the button as it is.
    int ButtonWidth() const { return button_ ? button_->Width() : 0; }
    void SetButtonWidth(int width);

    // Grows the control to GetMinHeight (never shrinks it) and puts the
    // button over the right end of the client area, full height.
    void AlteraBotao();
    // The font's text height, a quarter of the smaller of it and the system
    // font's, four border heights and two pixels.
    int GetMinHeight() const;
    // The button's OnClick: raises OnButtonClick with this control.
    void ButtonClick(fw::TObject* sender);

    fw::TNotifyEvent OnButtonClick;

    static void Publish(fw::TPublisher<TnvDBLookupDlg>& p);

protected:
    // Text area, arrow, and the button's enabled state, which follows the
    // data: enabled exactly while the control is and its data set is open.
    void Paint() override;
    void WMSize() override { Size(); }
    // Every resize: repaint whole, the inherited reaction, then AlteraBotao.
    void Size();

private:
    fw::TSpeedButton* button_ = nullptr;
    int arrowWidth_ = 0;
};

// Registers TnvDBLookupDlg so that stored forms can name it.
void RegisterLookupDlgClasses();

} // namespace nv
