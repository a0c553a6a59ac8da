/*
 * Resolves colours to RGB values and names the ones a stored form writes by name.
 */
#include "framework/graphics/Color.h"

#include "framework/platform/Platform.h"

namespace fw {

const TIdentMap& ColorIdents() {
    // Built once on the first call and shared by every caller.
    static const TIdentMap map{
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
        {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
        {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
        {"clScrollBar", clScrollBar}, {"clBackground", clBackground},
        {"clActiveCaption", clActiveCaption}, {"clWindow", clWindow},
        {"clWindowFrame", clWindowFrame}, {"clWindowText", clWindowText},
        {"clCaptionText", clCaptionText}, {"clAppWorkSpace", clAppWorkSpace},
        {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText},
        {"clBtnFace", clBtnFace}, {"clBtnShadow", clBtnShadow}, {"clGrayText", clGrayText},
        {"clBtnText", clBtnText}, {"clBtnHighlight", clBtnHighlight},
        {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight}, {"clInfoBk", clInfoBk},
        {"clNone", clNone}};
    return map;
}

std::uint32_t ColorToRGB(TColor color) {
    // The top bit marks a system colour whose low byte is the platform's index. clBtnFace resolves
    // through Platform with index 15, while clRed gives 0x0000FF unchanged.
    if (color & 0x80000000) return Platform().SystemColorRGB(color & 0xFF);
    // Other colours keep their low 24 bits.
    return std::uint32_t(color) & 0xFFFFFF;
}

} // namespace fw
