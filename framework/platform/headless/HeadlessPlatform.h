#pragma once
// The headless platform: no windows, fully deterministic metrics, paint
// devices that are plain pixel buffers. The default font, "MS Sans Serif" at
// height -11, has every character 6 pixels wide and a text height of 13; other
// fonts scale with the height: a character is round(6 * h / 11) wide and the
// text round(13 * h / 11) high for a character height h, bold adds one pixel
// to every character. The system font's text height is 16.
//
// A sizeable window has a frame of 4 pixels on each side and a caption bar
// of 19 above its client area: a form 177 x 266 has a client area of
// 169 x 239. Input comes from the headless script (HeadlessScript.h): a
// message loop that waits for input runs its next action.
#include "framework/platform/Platform.h"

namespace fw {

class THeadlessPlatform : public TPlatform {
public:
    TTextMetric TextMetrics(const TFontDesc& font) override;
    TSize TextExtent(const TFontDesc& font, std::string_view text) override;
    int SystemMetric(TSystemMetric metric) override;
    TFontDesc SystemFont() override;
    std::uint32_t SystemColorRGB(int index) override;
    std::unique_ptr<TPaintDevice> CreatePaintDevice(TSize size) override;
    bool WaitForInput() override;

    static int CharWidth(const TFontDesc& font);
};

} // namespace fw
