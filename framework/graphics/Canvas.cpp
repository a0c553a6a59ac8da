#include "framework/graphics/Canvas.h"

#include "framework/platform/Platform.h"

namespace fw {

TCanvas::TCanvas() : font_(std::make_unique<TFont>()) {}
TCanvas::~TCanvas() = default;

TSize TCanvas::TextExtent(const std::string& text) const { return Platform().TextExtent(font_->Desc(), text); }
int TCanvas::TextWidth(const std::string& text) const { return TextExtent(text).cx; }
int TCanvas::TextHeight(const std::string& text) const { return TextExtent(text).cy; }

void TCanvas::FillRect(const TRect& r) {
    if (device_ && brush_.Style != bsClear) device_->FillRect(r, ColorToRGB(brush_.Color));
}

void TCanvas::FrameRect(const TRect& r) {
    if (!device_ || r.IsEmpty()) return;
    std::uint32_t c = ColorToRGB(brush_.Color);
    device_->FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1), c);
    device_->FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), c);
    device_->FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom), c);
    device_->FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom), c);
}

void TCanvas::Rectangle(const TRect& r) {
    FillRect(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
    if (!device_) return;
    TColor brush = brush_.Color;
    brush_.Color = pen_.Color;
    FrameRect(r);
    brush_.Color = brush;
}

void TCanvas::LineTo(int x, int y) {
    if (device_) device_->DrawLine(penPos_, {x, y}, ColorToRGB(pen_.Color), pen_.Width);
    penPos_ = {x, y};
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!device_) return;
    TSize ext = TextExtent(text);
    if (brush_.Style != bsClear) device_->FillRect(Bounds(x, y, ext.cx, ext.cy), ColorToRGB(brush_.Color));
    TSize size = device_->Size();
    device_->DrawText({x, y}, text, font_->Desc(), ColorToRGB(font_->Color()), Rect(0, 0, size.cx, size.cy));
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
    if (!device_) return;
    FillRect(r);
    device_->DrawText({x, y}, text, font_->Desc(), ColorToRGB(font_->Color()), r);
}

void TCanvas::DrawFocusRect(const TRect& r) {
    if (!device_) return;
    TColor brush = brush_.Color;
    brush_.Color = font_->Color();
    FrameRect(r);
    brush_.Color = brush;
}

std::uint32_t TCanvas::Pixel(int x, int y) const { return device_ ? device_->Pixel(x, y) : 0; }

} // namespace fw
