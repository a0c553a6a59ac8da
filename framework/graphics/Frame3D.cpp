/*
 * Draws bevels by filling one-pixel strips with the canvas brush; Frame3D paints rings and shrinks
 * the caller's rectangle, so RaisedEdge and SunkenEdge put their second ring inside the first.
 */
#include "framework/graphics/Frame3D.h"

#include "framework/graphics/Canvas.h"

namespace fw {

void Frame3D(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight, int width) {
    TColor brush = canvas.Brush().Color;
    TBrushStyle style = canvas.Brush().Style;
    canvas.Brush().Style = bsSolid;
    // Stops once r is empty: a 3 x 3 rectangle with width 4 gets two rings.
    for (int i = 0; i < width && !r.IsEmpty(); ++i) {
        canvas.Brush().Color = topLeft;
        canvas.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1));
        canvas.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom));
        canvas.Brush().Color = bottomRight;
        canvas.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
        // Starting at Top + 1 leaves the top-right corner pixel in the top-left colour.
        canvas.FillRect(Rect(r.Right - 1, r.Top + 1, r.Right, r.Bottom));
        r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    }
    canvas.Brush().Color = brush;
    canvas.Brush().Style = style;
}

void RaisedEdge(TCanvas& canvas, TRect& r) {
    Frame3D(canvas, r, cl3DLight, cl3DDkShadow, 1);
    Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
}

void SunkenEdge(TCanvas& canvas, TRect& r) {
    Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, r, cl3DDkShadow, cl3DLight, 1);
}

} // namespace fw
