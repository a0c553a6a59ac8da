/*
 * Implements a small button that publishes its properties, keeps its down, flat and glyph-count
 * state, tracks a left-button press, and paints a face, an edge, a glyph and a caption. The mouse
 * handlers set pressed_ and invalidate. Paint reads pressed_, down_, flat_ and Enabled to choose
 * the edge and a one-pixel shift. PaintGlyph then uses ImageShown to pick which slice of the glyph
 * bitmap to draw. Each setter that changes a visible value invalidates, and the glyph's OnChange
 * repaints when the bitmap is edited in place.
 */
#include "framework/controls/SpeedButton.h"

#include <algorithm>

#include "framework/controls/ControlProperties.h"
#include "framework/core/ClassInfo.h"
#include "framework/graphics/BitmapDrawing.h"
#include "framework/graphics/Frame3D.h"

namespace fw {

FW_DEFINE_CLASS(TSpeedButton)

void TSpeedButton::Publish(TPublisher<TSpeedButton>& p) {
    PublishControlProperties(p, {"Caption", "Enabled"});
    p.Ordinal("Down", &TSpeedButton::Down, &TSpeedButton::SetDown).Default(false);
    p.Ordinal("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat).Default(false);
    PublishControlProperty(p, "Font");
    p.Object("Glyph", &TSpeedButton::Glyph);
    p.Ordinal("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs).Default(1);
    PublishControlProperties(p, {"ParentFont", "ParentShowHint", "ShowHint", "Visible", "OnClick"});
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), glyph_(std::make_unique<TBitmap>()) {
    SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks});
    SetBounds(0, 0, 23, 22);
    // The handler captures this, so the destructor clears it: the bitmap outlives the destructor
    // body, and no change it reports after that point reaches the button.
    glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

TSpeedButton::~TSpeedButton() { glyph_->OnChange = {}; }

void TSpeedButton::SetGlyph(const TBitmap* glyph) {
    if (glyph) glyph_->Assign(glyph);
    else glyph_->SetSize(0, 0);
}

void TSpeedButton::SetNumGlyphs(int count) {
    // Example: 0 becomes 1 and 7 becomes 4; a count that ends up unchanged skips the repaint.
    count = std::clamp(count, 1, 4);
    if (count == numGlyphs_) return;
    numGlyphs_ = count;
    Invalidate();
}

void TSpeedButton::SetDown(bool down) {
    if (down == down_) return;
    down_ = down;
    Invalidate();
}

void TSpeedButton::SetFlat(bool flat) {
    if (flat == flat_) return;
    flat_ = flat;
    Invalidate();
}

void TSpeedButton::CMEnabledChanged() {
    // A button disabled while the mouse is held on it drops the press, so it is not left drawn
    // pressed in, and the later MouseUp finds nothing to undo.
    if (!Enabled()) pressed_ = false;
    TGraphicControl::CMEnabledChanged();
}

// --- Mouse ---

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && Enabled()) {
        pressed_ = true;
        Invalidate();
    }
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Only a release that follows a press on this button clears the press; other buttons leave the
    // state alone.
    if (button == mbLeft && pressed_) {
        pressed_ = false;
        Invalidate();
    }
    TGraphicControl::MouseUp(button, shift, x, y);
}

// --- Painting ---

TSpeedButton::TGlyphImage TSpeedButton::ImageShown() const {
    // Disabled wins over pressed, and pressed wins over held down.
    if (!Enabled()) return giDisabled;
    if (pressed_) return giPressed;
    if (down_) return giDown;
    return giUp;
}

// Face, edges, then glyph and caption side by side in the middle, moved one
// pixel down and right while pressed in.
void TSpeedButton::Paint() {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush().Color = clBtnFace;
    c->Brush().Style = bsSolid;
    c->FillRect(r);
    bool in = pressed_ || down_;
    if (in) Frame3D(*c, r, clBtnShadow, clBtnHighlight, 1);
    else if (!flat_) RaisedEdge(*c, r);

    c->SetFont(Font());
    // Example: a 64-pixel-wide bitmap with NumGlyphs 4 gives 16-pixel images; an empty bitmap
    // gives no image at all.
    int imageWidth = glyph_->Empty() ? 0 : glyph_->Width() / numGlyphs_;
    int captionWidth = Caption().empty() ? 0 : c->TextWidth(Caption());
    int spacing = imageWidth > 0 && captionWidth > 0 ? 4 : 0;
    int shift = in ? 1 : 0;
    // Example: a 23-pixel button with a 16-pixel image and no caption starts at (23 - 16) / 2 = 3,
    // or 4 while pressed in.
    int x = (Width() - (imageWidth + spacing + captionWidth)) / 2 + shift;
    if (imageWidth > 0) PaintGlyph(x, (Height() - glyph_->Height()) / 2 + shift, !Enabled());
    if (captionWidth > 0) {
        c->Brush().Style = bsClear;
        c->Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
        c->TextOut(x + imageWidth + spacing, (Height() - c->TextHeight(Caption())) / 2 + shift, Caption());
        // Restores the solid brush that the caption drawing replaced.
        c->Brush().Style = bsSolid;
    }
}

// A bitmap without a disabled image shows the shape of its first one in grey.
void TSpeedButton::PaintGlyph(int x, int y, bool greyed) {
    int width = glyph_->Width() / numGlyphs_;
    TGlyphImage image = ImageShown();
    // Example: with NumGlyphs 2 a pressed button wants image 2, which the bitmap lacks, so image 0
    // is used.
    int index = int(image) < numGlyphs_ ? int(image) : 0;
    TRect source = Bounds(index * width, 0, width, glyph_->Height());
    // When the disabled image fell back to the first one, only its shape is drawn, in the shadow
    // colour; otherwise the chosen slice is drawn from the bitmap.
    if (greyed && index == 0) DrawBitmapShape(*Canvas(), x, y, *glyph_, source, clBtnShadow);
    else DrawBitmap(*Canvas(), x, y, *glyph_, source, true);
}

} // namespace fw
