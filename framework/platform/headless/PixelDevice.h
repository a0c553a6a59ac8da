#pragma once
// A paint device that is a plain buffer of RGB pixels. Text is drawn as one
// solid block per character cell, so that tests can find it by its pixels.
#include <vector>

#include "framework/platform/Platform.h"

namespace fw {

class TPixelDevice : public TPaintDevice {
public:
    explicit TPixelDevice(TSize size);

    TSize Size() const override { return size_; }
    void FillRect(const TRect& r, std::uint32_t rgb) override;
    void DrawLine(TPoint from, TPoint to, std::uint32_t rgb, int width) override;
    void DrawText(TPoint at, std::string_view text, const TFontDesc& font, std::uint32_t rgb,
                  const TRect& clip) override;
    std::uint32_t Pixel(int x, int y) const override;

private:
    void FillClipped(TRect r, const TRect& clip, std::uint32_t rgb);

    TSize size_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace fw
