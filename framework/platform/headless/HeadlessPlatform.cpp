/*
 * Computes fixed metrics from a font's character height alone: CharHeight turns a font height into
 * pixels, Scale scales a measure given for an 11-pixel character, and CharWidth, TextMetrics and
 * TextExtent build on those two. System metrics and colours are fixed tables, input comes from the
 * headless script, and painting goes to pixel buffers.
 */
#include "framework/platform/headless/HeadlessPlatform.h"

#include <cstdlib>

#include "framework/platform/headless/HeadlessScript.h"
#include "framework/platform/headless/PixelDevice.h"

namespace fw {

namespace {

// Character height in pixels: a negative font height is the character height
// itself; a positive one is the cell height, of which the character is 11/13.
int CharHeight(const TFontDesc& font) {
    if (font.Height < 0) return -font.Height;
    // A zero height falls back to the 11-pixel default character.
    if (font.Height == 0) return 11;
    // Rounded to nearest: a cell height of 16 gives (176 + 6) / 13 = 14.
    return (font.Height * 11 + 6) / 13;
}

// Rounds base * h / 11 to nearest: base 6 at h 14 gives (84 + 5) / 11 = 8.
int Scale(int base, int h) { return (base * h + 5) / 11; }

// Counts bytes that are not UTF-8 continuation bytes, so each code point counts once.
std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

int THeadlessPlatform::CharWidth(const TFontDesc& font) {
    int w = Scale(6, CharHeight(font));
    if (w < 1) w = 1;
    return font.Style.Contains(fsBold) ? w + 1 : w;
}

TTextMetric THeadlessPlatform::TextMetrics(const TFontDesc& font) {
    int h = CharHeight(font);
    TTextMetric tm;
    // A font named System gets 16 whatever its height; others get 13 at h 11.
    tm.tmHeight = font.Name == "System" ? 16 : Scale(13, h);
    tm.tmDescent = Scale(2, h);
    tm.tmAscent = tm.tmHeight - tm.tmDescent;
    // Leading is the height above the character: 13 - 11 = 2 for the default font, whose descent
    // is (22 + 5) / 11 = 2.
    tm.tmInternalLeading = tm.tmHeight - h;
    tm.tmAveCharWidth = CharWidth(font);
    tm.tmMaxCharWidth = tm.tmAveCharWidth;
    return tm;
}

TSize THeadlessPlatform::TextExtent(const TFontDesc& font, std::string_view text) {
    // An empty string still has the font's height: 0 x 13 at the default font.
    return {int(CodePoints(text)) * CharWidth(font), TextMetrics(font).tmHeight};
}

int THeadlessPlatform::SystemMetric(TSystemMetric metric) {
    switch (metric) {
        case SM_CXVSCROLL: case SM_CYHSCROLL: return 16;
        case SM_CXBORDER: case SM_CYBORDER: return 1;
        case SM_CXEDGE: case SM_CYEDGE: return 2;
        case SM_CXSCREEN: return 1024;
        case SM_CYSCREEN: return 768;
        case SM_CXFRAME: case SM_CYFRAME: return 4;
        case SM_CYCAPTION: return 19;
    }
    // Reached only for values outside the enumeration.
    return 0;
}

// A positive height is a cell height, so the system font's characters are 14 high and 8 wide.
TFontDesc THeadlessPlatform::SystemFont() { return {"System", 16, {}}; }

// The classic Windows scheme, so that pictures look familiar.
std::uint32_t THeadlessPlatform::SystemColorRGB(int index) {
    switch (index) {
        case 5: return 0xFFFFFF;           // window
        case 6: case 8: case 18: return 0; // frame and texts
        case 13: return 0x800000;          // highlight (BGR)
        case 14: case 20: return 0xFFFFFF;
        case 15: case 22: return 0xC0C0C0; // button face, 3D light
        case 16: case 17: return 0x808080;
        case 21: return 0x404040;
        case 9: return 0xFFFFFF;           // caption text
        case 12: return 0x808080;          // application workspace
        case 24: return 0xE1FFFF;
        default: return 0xC0C0C0;
    }
}

bool THeadlessPlatform::WaitForInput() { return HeadlessScript().RunNext(); }

std::unique_ptr<TPaintDevice> THeadlessPlatform::CreatePaintDevice(TSize size) {
    return std::make_unique<TPixelDevice>(size);
}

} // namespace fw
