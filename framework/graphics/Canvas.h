#pragma once
// TCanvas: a font, a brush and a pen, and drawing onto the paint device that a
// control lends it while it paints. Without a device, drawing does nothing and
// measuring still works.
#include <memory>
#include <string>

#include "framework/graphics/Color.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Types.h"

namespace fw {

class TPaintDevice;
class TBitmap;
struct TTextMetric;

// DrawFrameControl: the kind of part and its state.
constexpr unsigned DFC_SCROLL = 3;          // a scroll-bar part
constexpr unsigned DFCS_SCROLLCOMBOBOX = 5; // the drop-down arrow of a combo box
constexpr unsigned DFCS_INACTIVE = 0x100;   // greyed
constexpr unsigned DFCS_PUSHED = 0x200;     // pressed in

enum TBrushStyle { bsSolid, bsClear };

class TBrush {
public:
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

class TPen {
public:
    TColor Color = clBlack;
    int Width = 1;
};

class TCanvas {
public:
    TCanvas();
    ~TCanvas();

    TFont* Font() const { return font_.get(); }
    void SetFont(const TFont* font) { font_->Assign(font); }
    TBrush& Brush() { return brush_; }
    TPen& Pen() { return pen_; }

    void SetDevice(TPaintDevice* device) { device_ = device; }
    TPaintDevice* Device() const { return device_; }

    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    TSize TextExtent(const std::string& text) const;
    // The metrics of the canvas's font.
    TTextMetric TextMetrics() const;

    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void Rectangle(const TRect& r);
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);
    void TextOut(int x, int y, const std::string& text);
    // Fills `r` with the brush, then draws the text at (x, y) clipped to `r`.
    void TextRect(const TRect& r, int x, int y, const std::string& text);
    // The bitmap with its top-left corner at (x, y); when `transparent`, the
    // pixels of its transparent colour are left as they were.
    void Draw(int x, int y, const TBitmap& bitmap, bool transparent = false);
    // A dotted focus frame; on the pixel devices a frame in the text colour.
    void DrawFocusRect(const TRect& r);
    // A part of a standard control: for DFC_SCROLL with DFCS_SCROLLCOMBOBOX,
    // a raised button face filling `r` with a down-arrow in its middle, the
    // arrow grey when DFCS_INACTIVE is in `state`, the face sunk with
    // DFCS_PUSHED. Other types and states draw the plain face.
    void DrawFrameControl(const TRect& r, unsigned type, unsigned state);
    std::uint32_t Pixel(int x, int y) const;

private:
    std::unique_ptr<TFont> font_;
    TBrush brush_;
    TPen pen_;
    TPoint penPos_;
    TPaintDevice* device_ = nullptr;
};

} // namespace fw
