#pragma once
// Colours: an RGB value ($00BBGGRR) or, with the top bit set, one of the
// system colours whose value the platform decides.
#include <cstdint>

#include "framework/core/Properties.h"

namespace fw {

using TColor = std::int32_t;

constexpr TColor SystemColor(int index) { return TColor(0x80000000u | unsigned(index)); }

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
constexpr TColor clScrollBar = SystemColor(0), clBackground = SystemColor(1),
                 clActiveCaption = SystemColor(2), clWindow = SystemColor(5),
                 clWindowFrame = SystemColor(6), clWindowText = SystemColor(8),
                 clCaptionText = SystemColor(9), clAppWorkSpace = SystemColor(12),
                 clHighlight = SystemColor(13), clHighlightText = SystemColor(14),
                 clBtnFace = SystemColor(15), clBtnShadow = SystemColor(16),
                 clGrayText = SystemColor(17), clBtnText = SystemColor(18),
                 clBtnHighlight = SystemColor(20), cl3DDkShadow = SystemColor(21),
                 cl3DLight = SystemColor(22), clInfoBk = SystemColor(24);
constexpr TColor clNone = 0x1FFFFFFF;

// Names of the colours a stored form writes by name.
const TIdentMap& ColorIdents();

// The RGB value of a colour; system colours resolve through the platform.
std::uint32_t ColorToRGB(TColor color);
// The colour of a bitmap's pixel ($00RRGGBB).
constexpr TColor RGBToColor(std::uint32_t rgb) {
    return TColor(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

} // namespace fw
