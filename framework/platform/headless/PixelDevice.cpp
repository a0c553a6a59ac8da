#include "framework/platform/headless/PixelDevice.h"

#include <algorithm>

#include "framework/platform/headless/HeadlessPlatform.h"

namespace fw {

TPixelDevice::TPixelDevice(TSize size)
    : size_{std::max(size.cx, 0), std::max(size.cy, 0)}, pixels_(std::size_t(size_.cx) * size_.cy, 0xFFFFFF) {}

void TPixelDevice::FillClipped(TRect r, const TRect& clip, std::uint32_t rgb) {
    r = Intersect(Intersect(r, clip), Rect(0, 0, size_.cx, size_.cy));
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill_n(pixels_.begin() + std::size_t(y) * size_.cx + r.Left, r.Width(), rgb);
}

void TPixelDevice::FillRect(const TRect& r, std::uint32_t rgb) { FillClipped(r, Rect(0, 0, size_.cx, size_.cy), rgb); }

// Only horizontal and vertical lines are drawn: that is all frames, bevels
// and arrows need.
void TPixelDevice::DrawLine(TPoint from, TPoint to, std::uint32_t rgb, int width) {
    if (width < 1) width = 1;
    if (from.Y == to.Y)
        FillRect(Rect(std::min(from.X, to.X), from.Y, std::max(from.X, to.X), from.Y + width), rgb);
    else if (from.X == to.X)
        FillRect(Rect(from.X, std::min(from.Y, to.Y), from.X + width, std::max(from.Y, to.Y)), rgb);
}

// Each character is a block one pixel narrower than its cell, from the cell's
// top to its baseline, leaving a gap between neighbours.
void TPixelDevice::DrawText(TPoint at, std::string_view text, const TFontDesc& font, std::uint32_t rgb,
                            const TRect& clip) {
    int cw = THeadlessPlatform::CharWidth(font);
    int h = std::max(1, -font.Height > 0 ? -font.Height : 11);
    int x = at.X;
    int right = std::min(clip.Right, size_.cx);
    for (unsigned char c : text) {
        if (x >= right) break; // the rest of the text lies past the clip
        if ((c & 0xC0) == 0x80) continue;
        if (c != ' ') FillClipped(Rect(x, at.Y + 2, x + std::max(1, cw - 1), at.Y + 2 + h), clip, rgb);
        x += cw;
    }
}

std::uint32_t TPixelDevice::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.cx || y >= size_.cy) return 0;
    return pixels_[std::size_t(y) * size_.cx + x];
}

} // namespace fw
