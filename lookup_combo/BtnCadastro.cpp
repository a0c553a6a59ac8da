/*
 * Builds the dialog button's 56 x 10 glyph by joining, row by row, the closed folder twice and
 * then the open folder twice, and hands the rows to the bitmap with the standard palette.
 */
#include "lookup_combo/BtnCadastro.h"

#include <string>
#include <vector>

#include "framework/graphics/Bitmap.h"

namespace nv {

namespace {
// One hexadecimal digit a pixel, an index into the standard 16 colours.
const char* const ClosedFolder[10] = {
    "77800008777777", "770b3b30777777", "78000000000087", "70fbfbfbfbfb07", "70bfbfbfbfbf07",
    "70fbfbfbfbfb07", "70bfbfbfbfbf07", "70fbfbfbfbfb07", "70bfbfbfbfbf07", "78000000000087",
};
const char* const OpenFolder[10] = {
    "78000087777777", "703b3b07777777", "80b3b300000877", "0b3b3b3b3b3077", "03b30000000008",
    "0b30bfbfbfbfb0", "030bfbfbfbfb07", "00bfbfbfbfb077", "08fbfbfbfb0777", "80000000008777",
};
} // namespace

void LoadBtnCadastro(fw::TBitmap& glyph) {
    std::vector<std::string> rows;
    for (int y = 0; y < 10; ++y) {
        std::string closed = ClosedFolder[y], open = OpenFolder[y];
        // Each joined row is 4 x 14 = 56 digits, and the order decides which of the four button
        // states shows which folder.
        rows.push_back(closed + closed + open + open);
    }
    glyph.LoadFromPixelRows(rows, fw::TBitmap::StandardPalette());
}

} // namespace nv
