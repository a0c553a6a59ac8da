#pragma once
// The seam between the framework and a display. Controls keep their own state;
// a platform measures text, knows the system's metrics and colours, gives
// controls something to paint on, and mirrors control state onto real windows.
// A platform translates; it never decides behaviour.
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/graphics/Font.h"
#include "framework/graphics/Types.h"

namespace fw {

class TControl;

// The metrics of a font as the display sets it.
struct TTextMetric {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
};

enum TSystemMetric { SM_CXVSCROLL, SM_CYHSCROLL, SM_CXBORDER, SM_CYBORDER, SM_CXEDGE, SM_CYEDGE,
                     SM_CXSCREEN, SM_CYSCREEN,
                     // A sizeable window's frame on each side, and its caption bar.
                     SM_CXFRAME, SM_CYFRAME, SM_CYCAPTION };

// A surface one control paints on, in its own client coordinates.
class TPaintDevice {
public:
    virtual ~TPaintDevice() = default;
    virtual TSize Size() const = 0;
    virtual void FillRect(const TRect& r, std::uint32_t rgb) = 0;
    virtual void DrawLine(TPoint from, TPoint to, std::uint32_t rgb, int width) = 0;
    // Text with its top-left corner at `at`, clipped to `clip`.
    virtual void DrawText(TPoint at, std::string_view text, const TFontDesc& font, std::uint32_t rgb,
                          const TRect& clip) = 0;
    virtual std::uint32_t Pixel(int x, int y) const = 0;
};

class TPlatform {
public:
    virtual ~TPlatform() = default;

    virtual TTextMetric TextMetrics(const TFontDesc& font) = 0;
    virtual TSize TextExtent(const TFontDesc& font, std::string_view text) = 0;
    virtual int SystemMetric(TSystemMetric metric) = 0;
    // The system font, whose metrics some controls size themselves by.
    virtual TFontDesc SystemFont() = 0;
    virtual std::uint32_t SystemColorRGB(int index) = 0;
    virtual std::unique_ptr<TPaintDevice> CreatePaintDevice(TSize size) = 0;

    // Waits until a person gives input (a key, a click, a drag, closing a
    // window) and delivers it to the framework. False when no input can ever
    // arrive, so that a message loop waiting for it would wait for ever.
    virtual bool WaitForInput() { return false; }

    // Mirroring of control state; the headless platform keeps no windows.
    virtual void ControlChanged(TControl& control) { (void)control; }
    virtual void ControlDestroyed(TControl& control) { (void)control; }
};

// The platform in use; the headless one until another is installed.
TPlatform& Platform();
void SetPlatform(std::unique_ptr<TPlatform> platform);

} // namespace fw
