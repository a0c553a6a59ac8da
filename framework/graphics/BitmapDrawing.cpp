/*
 * Draws a bitmap one pixel at a time through the canvas's paint device. Each pixel's byte order is
 * converted to a TColor, and the transparent colour is skipped when asked.
 */
#include "framework/graphics/BitmapDrawing.h"

#include "framework/graphics/Bitmap.h"
#include "framework/graphics/Canvas.h"
#include "framework/platform/Platform.h"

namespace fw {

TColor BitmapPixelColor(std::uint32_t rgb) {
    // Swaps the red and blue bytes: 0x112233 becomes 0x332211.
    return TColor(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

namespace {
// Calls `colorOf(pixel)` for every pixel of `source` that is drawn and fills
// it on the canvas's device.
template <class F>
void EachPixel(TCanvas& canvas, int x, int y, const TBitmap& bitmap, const TRect& source, bool transparent,
               F colorOf) {
    TPaintDevice* device = canvas.Device();
    if (!device) return;
    // Clips the requested part to the bitmap but offsets by source.Left and source.Top, so a
    // clipped part stays in place: with source.Left -2, pixel 0 lands at x + 2.
    TRect part = Intersect(source, Rect(0, 0, bitmap.Width(), bitmap.Height()));
    std::uint32_t clear = bitmap.TransparentColor();
    for (int by = part.Top; by < part.Bottom; ++by)
        for (int bx = part.Left; bx < part.Right; ++bx) {
            std::uint32_t pixel = bitmap.Pixel(bx, by);
            if (transparent && pixel == clear) continue;
            int dx = x + bx - source.Left, dy = y + by - source.Top;
            device->FillRect(Rect(dx, dy, dx + 1, dy + 1), ColorToRGB(colorOf(pixel)));
        }
}
} // namespace

void DrawBitmap(TCanvas& canvas, int x, int y, const TBitmap& bitmap, const TRect& source, bool transparent) {
    EachPixel(canvas, x, y, bitmap, source, transparent, BitmapPixelColor);
}

void DrawBitmapShape(TCanvas& canvas, int x, int y, const TBitmap& bitmap, const TRect& source, TColor color) {
    // Always transparent, since only the shape is drawn.
    EachPixel(canvas, x, y, bitmap, source, true, [color](std::uint32_t) { return color; });
}

} // namespace fw
