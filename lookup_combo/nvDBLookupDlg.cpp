#include "lookup_combo/nvDBLookupDlg.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/platform/Platform.h"
#include "lookup_combo/BtnCadastro.h"

namespace nv {

FW_DEFINE_CLASS(TnvDBLookupDlg)

void TnvDBLookupDlg::Publish(fw::TPublisher<TnvDBLookupDlg>& p) {
    p.Event("OnButtonClick", &TnvDBLookupDlg::OnButtonClick);
    p.Ordinal("ButtonWidth", &TnvDBLookupDlg::ButtonWidth, &TnvDBLookupDlg::SetButtonWidth).Default(17);
}

void RegisterLookupDlgClasses() { fw::RegisterClasses<TnvDBLookupDlg>(); }

// The button keeps the framework's default place until the first resize
// runs AlteraBotao.
TnvDBLookupDlg::TnvDBLookupDlg(fw::TComponent* owner) : fw::TDBLookupComboBox(owner) {
    arrowWidth_ = fw::Platform().SystemMetric(fw::SM_CXVSCROLL);
    button_ = new fw::TSpeedButton(this);
    button_->SetWidth(17);
    button_->SetVisible(true);
    button_->SetEnabled(true);
    button_->SetParent(this);
    button_->OnClick = [this](fw::TObject* sender) { ButtonClick(sender); };
    button_->SetNumGlyphs(4);
    LoadBtnCadastro(*button_->Glyph());
}

// The inherited destruction frees the button as an owned component; from
// here on AlteraBotao leaves it alone.
TnvDBLookupDlg::~TnvDBLookupDlg() { button_ = nullptr; }

void TnvDBLookupDlg::ButtonClick(fw::TObject*) { OnButtonClick(this); }

void TnvDBLookupDlg::SetButtonWidth(int width) {
    if (button_) button_->SetWidth(width);
    AlteraBotao();
    Refresh();
}

int TnvDBLookupDlg::GetMinHeight() const {
    int system = fw::Platform().TextMetrics(fw::Platform().SystemFont()).tmHeight;
    fw::TCanvas screen;
    screen.SetFont(Font());
    int font = screen.TextMetrics().tmHeight;
    return font + std::min(system, font) / 4 + 4 * fw::Platform().SystemMetric(fw::SM_CYBORDER) + 2;
}

void TnvDBLookupDlg::AlteraBotao() {
    int minHeight = GetMinHeight();
    if (minHeight > Height()) SetHeight(minHeight);
    if (button_) button_->SetBounds(ClientWidth() - button_->Width(), 0, button_->Width(), ClientHeight());
}

void TnvDBLookupDlg::Size() {
    Invalidate();
    fw::TDBLookupComboBox::WMSize();
    AlteraBotao();
}

// Left to right: a one-pixel margin, the text area up to W - 1, a gap, the
// arrow, and the button. The margin is not painted here.
void TnvDBLookupDlg::Paint() {
    int buttonWidth = ButtonWidth();
    int textRight = ClientWidth() - arrowWidth_ - buttonWidth;
    PaintText(textRight);
    bool live = DataActive();
    if (button_) button_->SetEnabled(live);
    Canvas()->DrawFrameControl(fw::Rect(textRight, 0, ClientWidth() - buttonWidth, ClientHeight()), fw::DFC_SCROLL,
                               live ? fw::DFCS_SCROLLCOMBOBOX : fw::DFCS_SCROLLCOMBOBOX | fw::DFCS_INACTIVE);
}

} // namespace nv
