/*
 * Implements the two push buttons. TButton sets its default style, size and face colour, hands its
 * ModalResult to the parent form before OnClick runs, and paints a raised frame through Paint.
 * Paint then calls the virtual PaintContent for what lies inside the frame. TBitBtn overrides only
 * PaintContent, drawing the plain centred caption while its glyph is empty, and repaints whenever
 * the glyph changes.
 */
#include "framework/controls/Buttons.h"

#include "framework/controls/ControlProperties.h"
#include "framework/core/ClassInfo.h"

namespace fw {

FW_DEFINE_CLASS(TButton)
FW_DEFINE_CLASS(TBitBtn)

namespace {
// The room between a glyph and the caption beside it.
constexpr int kGlyphSpacing = 4;
} // namespace

// --- TButton ---

void TButton::Publish(TPublisher<TButton>& p) {
    PublishControlProperties(p, {"Caption", "Enabled", "Font"});
    p.Ordinal("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(mrNone);
    PublishControlProperties(p, {"ParentFont", "TabOrder", "Visible", "OnClick"});
}

TButton::TButton(TComponent* owner) : TWinControl(owner) {
    SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    // SetColor also clears ParentColor, so the button keeps clBtnFace whatever colour its parent
    // has.
    SetColor(clBtnFace);
}

void TButton::Click() {
    if (!Enabled()) return;
    // The form's result is set first, so an OnClick handler already sees it.
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
    TWinControl::Click();
}

// A raised face, light above and left and dark below and right, with the
// content over it and the focus frame inside.
void TButton::Paint() {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush().Color = clBtnFace;
    c->FillRect(r);
    c->Brush().Color = clBtnHighlight;
    // The whole frame is drawn light first. The dark lines then overwrite its bottom row and right
    // column: for a 75x25 button, from (0,24) to (74,24) and up to (74,-1).
    c->FrameRect(r);
    c->Pen().Color = cl3DDkShadow;
    c->MoveTo(r.Left, r.Bottom - 1);
    c->LineTo(r.Right - 1, r.Bottom - 1);
    c->LineTo(r.Right - 1, r.Top - 1);
    // The face is inset by 2 on each side: 75x25 gives (2,2,73,23).
    TRect face = Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
    c->SetFont(Font());
    c->Brush().Color = clBtnFace;
    // A clear brush keeps the caption from painting a background box over the face.
    c->Brush().Style = bsClear;
    PaintContent(face);
    c->Brush().Style = bsSolid;
    if (Focused()) c->DrawFocusRect(Rect(face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - 1));
}

void TButton::PaintContent(const TRect& face) {
    TSize ext = Canvas()->TextExtent(Caption());
    // Width 71 and text 40 wide gives x = 2 + 15 = 17.
    Canvas()->TextRect(face, face.Left + (face.Width() - ext.cx) / 2, face.Top + (face.Height() - ext.cy) / 2,
                       Caption());
}

// --- TBitBtn ---

void TBitBtn::Publish(TPublisher<TBitBtn>& p) { p.Object("Glyph", &TBitBtn::Glyph); }

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), glyph_(std::make_unique<TBitmap>()) {
    // Any change to the glyph, including Assign through SetGlyph, queues a repaint.
    glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetGlyph(const TBitmap* glyph) { glyph_->Assign(glyph); }

// The glyph and the caption side by side, the pair centred on the face.
void TBitBtn::PaintContent(const TRect& face) {
    if (glyph_->Empty()) {
        TButton::PaintContent(face);
        return;
    }
    TCanvas* c = Canvas();
    std::string caption = Caption();
    // Spacing counts only when there is a caption, so a glyph alone sits exactly centred.
    int textWidth = caption.empty() ? 0 : kGlyphSpacing + c->TextWidth(caption);
    // Face Left 2, width 71, glyph 16 and text 30 give textWidth 34 and x = 2 + 21/2 = 12. The
    // caption then starts at 12 + 16 + 4 = 32.
    int x = face.Left + (face.Width() - glyph_->Width() - textWidth) / 2;
    c->Draw(x, face.Top + (face.Height() - glyph_->Height()) / 2, *glyph_, true);
    if (!caption.empty())
        c->TextRect(face, x + glyph_->Width() + kGlyphSpacing, face.Top + (face.Height() - c->TextHeight(caption)) / 2,
                    caption);
}

} // namespace fw
