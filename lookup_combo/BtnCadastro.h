#pragma once
// The package's glyph "BTNCADASTRO": the picture on the dialog button of
// TnvDBLookupDlg. Four 14 x 10 images side by side (up, disabled, pressed,
// held down): a closed folder twice, then an open folder twice, on silver.
namespace fw {
class TBitmap;
}

namespace nv {

// Fills `glyph` with the picture (56 x 10 pixels).
void LoadBtnCadastro(fw::TBitmap& glyph);

} // namespace nv
