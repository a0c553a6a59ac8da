#pragma once
// TSpeedButton: a small button drawn inside its parent, never focused, with
// a glyph and an optional caption. The glyph bitmap holds NumGlyphs images
// side by side: up, disabled, pressed and held down, in that order; an image
// the bitmap lacks is replaced by the first. The glyph's bottom-left colour
// is drawn transparent.
#include <memory>

#include "framework/controls/CustomControl.h"
#include "framework/graphics/Bitmap.h"

namespace fw {

class TSpeedButton : public TGraphicControl {
    FW_CLASS(TSpeedButton, TGraphicControl)
public:
    explicit TSpeedButton(TComponent* owner);
    ~TSpeedButton() override;

    TBitmap* Glyph() const { return glyph_.get(); }
    // Copies the picture of `glyph`; a null glyph clears it.
    void SetGlyph(const TBitmap* glyph);
    int NumGlyphs() const { return numGlyphs_; }
    // 1 to 4; other values are brought into that range.
    void SetNumGlyphs(int count);
    // Held down: shown pressed in until released by the program.
    bool Down() const { return down_; }
    void SetDown(bool down);
    // Without a face and edges until pressed.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);

    static void Publish(TPublisher<TSpeedButton>& p);

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void CMEnabledChanged() override;

private:
    enum TGlyphImage { giUp, giDisabled, giPressed, giDown };
    TGlyphImage ImageShown() const;
    void PaintGlyph(int x, int y, bool greyed);

    std::unique_ptr<TBitmap> glyph_;
    int numGlyphs_ = 1;
    bool down_ = false;
    bool flat_ = false;
    bool pressed_ = false; // the mouse is down on the button
};

} // namespace fw
