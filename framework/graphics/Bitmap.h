#pragma once
// TBitmap: a picture held as RGB pixels ($00RRGGBB). Pictures that ship with
// the program are built from rows of palette indexes, one hexadecimal digit a
// pixel; a stored form keeps a bitmap as its Data bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/Persistent.h"
#include "framework/core/Properties.h"

namespace fw {

class TBitmap : public TPersistent {
    FW_CLASS(TBitmap, TPersistent)
public:
    TBitmap() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    std::uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t rgb);
    void SetSize(int width, int height);
    // The bottom-left pixel: the colour drawn transparent.
    std::uint32_t TransparentColor() const { return Empty() ? 0 : Pixel(0, height_ - 1); }

    // Builds the picture from rows of hexadecimal palette indexes, all of
    // the same length; raises EConvertError for a ragged row or a bad digit.
    void LoadFromPixelRows(const std::vector<std::string>& rows, const std::vector<std::uint32_t>& palette);
    // The standard 16-colour palette.
    static const std::vector<std::uint32_t>& StandardPalette();

    // Width and height (4 bytes each, little end first) then the pixels,
    // 3 bytes each, row by row. Raises EReadError for data of the wrong length.
    std::string Data() const;
    void SetData(const std::string& data);

    void Assign(const TPersistent* source) override;
    TNotifyEvent OnChange;

    static void Publish(TPublisher<TBitmap>& p);

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace fw
