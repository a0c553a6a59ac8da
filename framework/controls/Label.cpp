/*
 * Publishes the label's properties for the stored form, starts it auto-sized in its parent's
 * colour, and sizes it to its caption's text extent in its font. The caption is painted over the
 * client area, with a cleared brush when Transparent so the parent shows through.
 */
#include "framework/controls/Label.h"

#include "framework/controls/ControlProperties.h"
#include "framework/core/ClassInfo.h"
#include "framework/platform/Platform.h"

namespace fw {

FW_DEFINE_CLASS(TLabel)

void TLabel::Publish(TPublisher<TLabel>& p) {
    PublishControlProperties(p, {"Align", "Caption", "Color", "Font", "ParentColor", "ParentFont", "Visible"});
    p.Ordinal("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize).Default(true);
    p.Ordinal("Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(false);
    PublishControlProperty(p, "OnClick");
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle({csSetCaption, csClickEvents});
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
    SetAutoSize(true);
}

void TLabel::SetTransparent(bool transparent) {
    if (transparent == transparent_) return;
    transparent_ = transparent;
    Invalidate();
}

void TLabel::AdjustSize() {
    // Left and Top are kept and only the size follows the text: a caption measuring 40 by 15 makes
    // the label 40 by 15 where it stands.
    TSize ext = Platform().TextExtent(Font()->Desc(), Caption());
    SetBounds(Left(), Top(), ext.cx, ext.cy);
}

void TLabel::Paint() {
    TCanvas* c = Canvas();
    c->SetFont(Font());
    c->Brush().Color = Color();
    c->Brush().Style = transparent_ ? bsClear : bsSolid;
    c->TextRect(ClientRect(), 0, 0, Caption());
    // The brush style is set back to solid so later painting on this canvas does not inherit
    // bsClear.
    c->Brush().Style = bsSolid;
}

} // namespace fw
