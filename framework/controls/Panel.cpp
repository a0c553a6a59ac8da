/*
 * Identifier maps let the stored form name bevel, border and alignment values, and Publish lists
 * the properties with their defaults. A border change realigns the children and repaints, because
 * AlignRect insets their area by the same widths that Paint draws: single border, outer bevel,
 * border width, inner bevel, from the outside in. Paint then fills what remains and centres the
 * caption vertically in it.
 */
#include "framework/controls/Panel.h"

#include "framework/controls/ControlProperties.h"
#include "framework/core/ClassInfo.h"

namespace fw {

FW_DEFINE_CLASS(TCustomPanel)
FW_DEFINE_CLASS(TPanel)

const TIdentMap& PanelBevelIdents() {
    // Each map is built once, on first call, so the returned references stay valid for the whole
    // program.
    static const TIdentMap map{{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}};
    return map;
}
const TIdentMap& BorderStyleIdents() {
    static const TIdentMap map{{"bsNone", bsNone}, {"bsSingle", bsSingle}};
    return map;
}
const TIdentMap& AlignmentIdents() {
    static const TIdentMap map{{"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify},
                               {"taCenter", taCenter}};
    return map;
}

void TPanel::Publish(TPublisher<TPanel>& p) {
    PublishControlProperty(p, "Align");
    p.Ordinal("Alignment", &TPanel::Alignment, &TPanel::SetAlignment, &AlignmentIdents()).Default(taCenter);
    p.Ordinal("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, &PanelBevelIdents()).Default(bvNone);
    p.Ordinal("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, &PanelBevelIdents()).Default(bvRaised);
    p.Ordinal("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth).Default(1);
    p.Ordinal("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth).Default(0);
    p.Ordinal("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle, &BorderStyleIdents()).Default(bsNone);
    PublishControlProperty(p, "Caption");
    PublishControlProperty(p, "Color");
    // This default applies to Color, the property just published, matching the clBtnFace the
    // constructor sets.
    p.Last().Default(clBtnFace);
    PublishControlProperties(p, {"Ctl3D", "Enabled", "Font", "ParentColor"});
    // As above, only the last of the four, ParentColor, gets the default false.
    p.Last().Default(false);
    PublishControlProperties(p, {"ParentCtl3D", "ParentFont", "ParentShowHint", "ShowHint", "TabOrder", "TabStop",
                                 "Visible", "OnClick", "OnResize"});
}

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TCustomPanel::BorderChanged() {
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelOuter(TPanelBevel bevel) { bevelOuter_ = bevel; BorderChanged(); }
void TCustomPanel::SetBevelInner(TPanelBevel bevel) { bevelInner_ = bevel; BorderChanged(); }
// Out-of-range widths are raised to the limit rather than rejected: bevel width to 1, border width
// to 0.
void TCustomPanel::SetBevelWidth(int width) { bevelWidth_ = width < 1 ? 1 : width; BorderChanged(); }
void TCustomPanel::SetBorderWidth(int width) { borderWidth_ = width < 0 ? 0 : width; BorderChanged(); }
void TCustomPanel::SetBorderStyle(TBorderStyle style) { borderStyle_ = style; BorderChanged(); }
void TCustomPanel::SetAlignment(TAlignment alignment) { alignment_ = alignment; Invalidate(); }

TRect TCustomPanel::AlignRect() const {
    TRect r = ClientRect();
    // E.g. a raised outer bevel of width 2, no inner bevel, border width 3 and a single border
    // inset each side by 2 + 0 + 3 + 1 = 6.
    int inset = borderWidth_ + (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0) +
                (borderStyle_ == bsSingle ? 1 : 0);
    return Rect(r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset);
}

// Draws `width` frames inward, top-left in one colour and bottom-right in
// the other, and shrinks `r` past them.
void TCustomPanel::Frame3D(TRect& r, TColor topLeft, TColor bottomRight, int width) {
    TCanvas* c = Canvas();
    // Once r is empty the loop stops, so the frames never cross the middle of a small panel.
    for (int i = 0; i < width && !r.IsEmpty(); ++i) {
        c->Pen().Color = topLeft;
        c->MoveTo(r.Left, r.Bottom - 1);
        c->LineTo(r.Left, r.Top);
        c->LineTo(r.Right - 1, r.Top);
        c->Pen().Color = bottomRight;
        c->MoveTo(r.Right - 1, r.Top);
        c->LineTo(r.Right - 1, r.Bottom);
        c->MoveTo(r.Left, r.Bottom - 1);
        c->LineTo(r.Right, r.Bottom - 1);
        // Each pass shrinks r by one pixel per side, so `width` passes use the same pixels that
        // AlignRect counts.
        r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    }
}

void TCustomPanel::Paint() {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    auto bevel = [&](TPanelBevel b) {
        if (b == bvNone) return;
        bool raised = b == bvRaised;
        Frame3D(r, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight, bevelWidth_);
    };
    if (borderStyle_ == bsSingle) Frame3D(r, clWindowFrame, clWindowFrame, 1);
    bevel(bevelOuter_);
    // The border width is drawn as frames in the panel's colour, between the two bevels.
    Frame3D(r, Color(), Color(), borderWidth_);
    bevel(bevelInner_);
    c->Brush().Color = Color();
    c->Brush().Style = bsSolid;
    c->FillRect(r);
    // With bsClear the caption is drawn without its own background over the fill; the style is set
    // back to solid at the end.
    c->Brush().Style = bsClear;
    c->SetFont(Font());
    if (!Caption().empty()) {
        TSize ext = c->TextExtent(Caption());
        int x = alignment_ == taLeftJustify ? r.Left
              : alignment_ == taRightJustify ? r.Right - ext.cx
                                             : r.Left + (r.Width() - ext.cx) / 2;
        c->TextRect(r, x, r.Top + (r.Height() - ext.cy) / 2, Caption());
    }
    c->Brush().Style = bsSolid;
}

} // namespace fw
