#pragma once
// Bevelled frames: the raised and sunken edges of buttons, edit boxes and
// panels.
#include "framework/graphics/Color.h"
#include "framework/graphics/Types.h"

namespace fw {

class TCanvas;

// Draws `width` one-pixel frames inward from `r`, the top and left edges in
// `topLeft`, the bottom and right edges in `bottomRight`, and shrinks `r`
// past them. The canvas's brush is left as it was.
void Frame3D(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight, int width);

// The two-pixel edge of a raised button face, and of a pressed or sunken
// one (an edit box's border), shrinking `r` past it.
void RaisedEdge(TCanvas& canvas, TRect& r);
void SunkenEdge(TCanvas& canvas, TRect& r);

} // namespace fw
