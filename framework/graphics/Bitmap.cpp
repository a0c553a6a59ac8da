/*
 * Holds a picture as a row-major vector of $00RRGGBB pixels, width_ times height_ long. SetSize,
 * LoadFromPixelRows, SetData and Assign from another bitmap each replace size and pixels together
 * and then fire OnChange. SetPixel changes one pixel without firing it. Data and SetData are the
 * stored byte form that Publish exposes as the property Data.
 */
#include "framework/graphics/Bitmap.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Exception.h"

namespace fw {

FW_DEFINE_CLASS(TBitmap)

void TBitmap::Publish(TPublisher<TBitmap>& p) { p.Binary("Data", &TBitmap::Data, &TBitmap::SetData); }

const std::vector<std::uint32_t>& TBitmap::StandardPalette() {
    // Built once on the first call. Its 16 entries match the values one hexadecimal digit can
    // take.
    static const std::vector<std::uint32_t> palette{
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return palette;
}

std::uint32_t TBitmap::Pixel(int x, int y) const {
    // Coordinates outside the picture read as 0. The row-major index is computed in size_t.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[std::size_t(y) * width_ + x];
}

void TBitmap::SetPixel(int x, int y, std::uint32_t rgb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[std::size_t(y) * width_ + x] = rgb & 0xFFFFFF;
}

void TBitmap::SetSize(int width, int height) {
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    pixels_.assign(std::size_t(width_) * height_, 0xFFFFFF);
    OnChange(this);
}

void TBitmap::LoadFromPixelRows(const std::vector<std::string>& rows, const std::vector<std::uint32_t>& palette) {
    // The first row fixes the width. Pixels go into a local vector, and the fields change only
    // once every row has passed, so an EConvertError leaves the bitmap as it was.
    std::size_t width = rows.empty() ? 0 : rows[0].size();
    std::vector<std::uint32_t> pixels;
    pixels.reserve(width * rows.size());
    for (const std::string& row : rows) {
        if (row.size() != width) throw EConvertError("Bitmap rows differ in length");
        for (char c : row) {
            int index = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                      : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            // A digit past the palette's end is rejected, so a shorter palette allows fewer
            // digits.
            if (index < 0 || index >= int(palette.size()))
                throw EConvertError(std::string("'") + c + "' is not a palette index");
            pixels.push_back(palette[index]);
        }
    }
    width_ = int(width);
    height_ = int(rows.size());
    pixels_ = std::move(pixels);
    OnChange(this);
}

std::string TBitmap::Data() const {
    // Any empty picture, even 3 by 0, stores as no bytes, which SetData reads back as 0 by 0.
    if (Empty()) return {};
    std::string out;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
    };
    put32(std::uint32_t(width_));
    put32(std::uint32_t(height_));
    for (std::uint32_t p : pixels_) {
        out += char((p >> 16) & 0xFF);
        out += char((p >> 8) & 0xFF);
        out += char(p & 0xFF);
    }
    return out;
}

void TBitmap::SetData(const std::string& data) {
    if (data.empty()) {
        SetSize(0, 0);
        return;
    }
    auto get32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(std::uint8_t(data[at + i])) << (8 * i);
        return v;
    };
    if (data.size() < 8) throw EReadError("Bitmap data is too short");
    std::uint64_t w = get32(0), h = get32(4);
    // The 16384 bound keeps both sides within int. w and h are 64-bit, so w * h * 3 cannot wrap. A
    // 2 by 1 picture needs exactly 8 + 6 = 14 bytes.
    if (w > 16384 || h > 16384 || data.size() != 8 + w * h * 3) throw EReadError("Bitmap data is of the wrong length");
    std::vector<std::uint32_t> pixels(w * h);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const char* p = data.data() + 8 + i * 3;
        pixels[i] = (std::uint32_t(std::uint8_t(p[0])) << 16) | (std::uint32_t(std::uint8_t(p[1])) << 8) |
                    std::uint8_t(p[2]);
    }
    width_ = int(w);
    height_ = int(h);
    pixels_ = std::move(pixels);
    OnChange(this);
}

void TBitmap::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TBitmap*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    width_ = other->width_;
    height_ = other->height_;
    pixels_ = other->pixels_;
    OnChange(this);
}

} // namespace fw
