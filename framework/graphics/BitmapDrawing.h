#pragma once
// Drawing bitmaps onto a canvas: glyphs of buttons, pictures.
#include <cstdint>

#include "framework/graphics/Color.h"
#include "framework/graphics/Types.h"

namespace fw {

class TBitmap;
class TCanvas;

// Draws the part `source` of `bitmap` with its top-left corner at (x, y).
// With `transparent`, the pixels of the bitmap's transparent colour (its
// bottom-left pixel) leave the canvas as it was.
void DrawBitmap(TCanvas& canvas, int x, int y, const TBitmap& bitmap, const TRect& source, bool transparent);

// The shape of that part: every pixel that is not of the transparent colour
// drawn in `color`, as a greyed glyph is drawn.
void DrawBitmapShape(TCanvas& canvas, int x, int y, const TBitmap& bitmap, const TRect& source, TColor color);

// A bitmap's pixel ($00RRGGBB) as a colour ($00BBGGRR).
TColor BitmapPixelColor(std::uint32_t rgb);

} // namespace fw
