/*
 * Draws onto the device set by SetDevice: the brush for fills, the pen for lines and frames, the
 * font for text. Drawing does nothing without a device, while measuring goes through Platform and
 * needs none. Rectangle, DrawFocusRect and DrawFrameControl borrow the brush for another colour
 * and restore it before returning.
 */
#include "framework/graphics/Canvas.h"

#include "framework/graphics/Bitmap.h"
#include "framework/graphics/Frame3D.h"
#include "framework/platform/Platform.h"

namespace fw {

TCanvas::TCanvas() : font_(std::make_unique<TFont>()) {}
TCanvas::~TCanvas() = default;

TSize TCanvas::TextExtent(const std::string& text) const { return Platform().TextExtent(font_->Desc(), text); }
TTextMetric TCanvas::TextMetrics() const { return Platform().TextMetrics(font_->Desc()); }
int TCanvas::TextWidth(const std::string& text) const { return TextExtent(text).cx; }
int TCanvas::TextHeight(const std::string& text) const { return TextExtent(text).cy; }

void TCanvas::FillRect(const TRect& r) {
    if (device_ && brush_.Style != bsClear) device_->FillRect(r, ColorToRGB(brush_.Color));
}

void TCanvas::FrameRect(const TRect& r) {
    if (!device_ || r.IsEmpty()) return;
    std::uint32_t c = ColorToRGB(brush_.Color);
    // Draws four one-pixel strips in the brush colour. For Rect(0, 0, 3, 2) they are row 0, row 1,
    // column 0 and column 2.
    device_->FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1), c);
    device_->FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), c);
    device_->FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom), c);
    device_->FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom), c);
}

void TCanvas::Rectangle(const TRect& r) {
    // The inside, one pixel in from each edge, is filled with the brush first. The frame then
    // takes the pen colour by lending it to the brush, and the pen width is not used.
    FillRect(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
    if (!device_) return;
    TColor brush = brush_.Color;
    brush_.Color = pen_.Color;
    FrameRect(r);
    brush_.Color = brush;
}

void TCanvas::LineTo(int x, int y) {
    if (device_) device_->DrawLine(penPos_, {x, y}, ColorToRGB(pen_.Color), pen_.Width);
    // The pen position moves even without a device, so a MoveTo/LineTo sequence stays consistent.
    penPos_ = {x, y};
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!device_) return;
    TSize ext = TextExtent(text);
    // The background behind the text is the brush over its measured extent. The text is clipped
    // only to the device's size.
    if (brush_.Style != bsClear) device_->FillRect(Bounds(x, y, ext.cx, ext.cy), ColorToRGB(brush_.Color));
    TSize size = device_->Size();
    device_->DrawText({x, y}, text, font_->Desc(), ColorToRGB(font_->Color()), Rect(0, 0, size.cx, size.cy));
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
    if (!device_) return;
    FillRect(r);
    device_->DrawText({x, y}, text, font_->Desc(), ColorToRGB(font_->Color()), r);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap, bool transparent) {
    if (!device_) return;
    std::uint32_t clear = bitmap.TransparentColor();
    for (int row = 0; row < bitmap.Height(); ++row)
        for (int col = 0; col < bitmap.Width(); ++col) {
            std::uint32_t rgb = bitmap.Pixel(col, row);
            if (transparent && rgb == clear) continue;
            device_->FillRect(Bounds(x + col, y + row, 1, 1), ColorToRGB(RGBToColor(rgb)));
        }
}

void TCanvas::DrawFocusRect(const TRect& r) {
    if (!device_) return;
    TColor brush = brush_.Color;
    brush_.Color = font_->Color();
    FrameRect(r);
    brush_.Color = brush;
}

namespace {
// A triangle pointing down, centred in `r`, one row a line.
void DownArrow(TCanvas& canvas, const TRect& r, TColor color) {
    // For a 16 by 16 rect at (0, 0): half is 3, the centre column 7 and the first row 6. Rows 6 to
    // 9 are 7, 5, 3 and 1 pixels wide.
    int half = (r.Width() - 4) / 4;
    if (half < 1) half = 1;
    int cx = r.Left + (r.Width() - 1) / 2;
    int top = r.Top + (r.Height() - (half + 1)) / 2;
    canvas.Brush().Color = color;
    for (int i = 0; i <= half; ++i) canvas.FillRect(Rect(cx - half + i, top + i, cx + half - i + 1, top + i + 1));
}
} // namespace

void TCanvas::DrawFrameControl(const TRect& r, unsigned type, unsigned state) {
    if (!device_ || r.IsEmpty()) return;
    TBrush brush = brush_;
    // The whole brush is saved, as DownArrow changes its colour.
    brush_ = TBrush{clBtnFace, bsSolid};
    FillRect(r);
    TRect face = r;
    bool pushed = state & DFCS_PUSHED;
    if (pushed) Frame3D(*this, face, clBtnShadow, clBtnShadow, 1);
    else RaisedEdge(*this, face);
    // Only the low byte names the part, so the DFCS_INACTIVE and DFCS_PUSHED bits do not hide it.
    if (type == DFC_SCROLL && (state & 0xFF) == DFCS_SCROLLCOMBOBOX) {
        // A pushed arrow moves one pixel down and right with the sunk face.
        TRect arrow = pushed ? Rect(r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1) : r;
        if (state & DFCS_INACTIVE) {
            // Greyed as an etching: a light copy one pixel down and right.
            DownArrow(*this, Rect(arrow.Left + 1, arrow.Top + 1, arrow.Right + 1, arrow.Bottom + 1), clBtnHighlight);
            DownArrow(*this, arrow, clBtnShadow);
        } else {
            DownArrow(*this, arrow, clBtnText);
        }
    }
    brush_ = brush;
}

std::uint32_t TCanvas::Pixel(int x, int y) const { return device_ ? device_->Pixel(x, y) : 0; }

} // namespace fw
