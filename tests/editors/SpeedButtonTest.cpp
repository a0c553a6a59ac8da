// The speed button: its glyph images by state, transparency, clicks.
#include <gtest/gtest.h>

#include "framework/controls/Application.h"
#include "framework/controls/Form.h"
#include "framework/controls/SpeedButton.h"

using namespace fw;

namespace {

// A shown form holding one speed button at its default position.
struct ButtonForm : ::testing::Test {
    TForm* form = new TForm(&Application());
    TSpeedButton* button = new TSpeedButton(form);

    ButtonForm() {
        button->SetParent(form);
        form->Show();
        Application().ProcessMessages();
    }
    ~ButtonForm() override { delete form; }

    // The colour of glyph pixel (x, y) of the image drawn, as the 23 x 22
    // button centres a 2 x 2 image.
    std::uint32_t GlyphPixel(int x, int y, int shift = 0) const {
        // The 23 by 22 button centres a 2 by 2 image at (23 - 2) / 2 = 10 and (22 - 2) / 2 = 10;
        // shift adds the pressed image's offset of one pixel.
        return button->Pixel(10 + x + shift, 10 + y + shift);
    }
    // Puts a bitmap pixel value into the same RGB form that ColorToRGB gives for the button's
    // pixels, so the two can be compared.
    static std::uint32_t Rgb(std::uint32_t bitmapPixel) { return ColorToRGB(RGBToColor(bitmapPixel)); }
};

} // namespace

TEST_F(ButtonForm, DefaultSizeAndACopiedGlyph) {
    EXPECT_EQ(button->BoundsRect(), Bounds(0, 0, 23, 22));
    TBitmap glyph;
    glyph.LoadFromPixelRows({"09", "c7"}, TBitmap::StandardPalette());
    button->SetGlyph(&glyph);
    // The change to the source bitmap after SetGlyph does not reach the button's glyph.
    glyph.SetPixel(0, 0, 0xFFFFFF);
    EXPECT_EQ(button->Glyph()->Pixel(0, 0), 0x000000u) << "the button keeps its own copy";
}

// Four images side by side: up (black), disabled (red), pressed (blue),
// held down (white); silver, the bottom-left colour, is transparent.
TEST_F(ButtonForm, EachStateShowsItsImageWithTheBottomLeftColourTransparent) {
    TBitmap glyph;
    glyph.LoadFromPixelRows({"0099ccff", "7079c7f7"}, TBitmap::StandardPalette());
    button->SetGlyph(&glyph);
    button->SetNumGlyphs(4);
    Application().ProcessMessages();
    EXPECT_EQ(GlyphPixel(0, 0), Rgb(0x000000)) << "up";
    EXPECT_EQ(GlyphPixel(0, 1), ColorToRGB(clBtnFace)) << "transparent: the face shows";

    // While the mouse is held down the pressed image is drawn one pixel down and right.
    Application().MouseDown(*button, 5, 5);
    Application().ProcessMessages();
    EXPECT_EQ(GlyphPixel(0, 0, 1), Rgb(0x0000FF)) << "pressed, one pixel down and right";
    Application().MouseUp(*button, 5, 5);
    // Down stays set after the mouse is released, so the held-down image shows, offset like the
    // pressed one.
    button->SetDown(true);
    Application().ProcessMessages();
    EXPECT_EQ(GlyphPixel(1, 0, 1), Rgb(0xFFFFFF)) << "held down";
    button->SetDown(false);
    button->SetEnabled(false);
    Application().ProcessMessages();
    EXPECT_EQ(GlyphPixel(0, 0), Rgb(0xFF0000)) << "disabled";

    // The button is still disabled from before; with one image the whole bitmap is drawn greyed in
    // the button shadow colour.
    button->SetNumGlyphs(1);
    button->SetGlyph(&glyph);
    Application().ProcessMessages();
    EXPECT_EQ(button->Pixel(8, 10), ColorToRGB(clBtnShadow)) << "one image greys its shape when disabled";
}

TEST_F(ButtonForm, ClickingRaisesOnClickOnlyWhileEnabled) {
    int clicks = 0;
    button->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, button);
        ++clicks;
    };
    // The second click meets a disabled button and raises no OnClick.
    Application().Click(*button, 5, 5);
    button->SetEnabled(false);
    Application().Click(*button, 5, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form->FocusedControl(), nullptr) << "a speed button never takes the focus";
}
