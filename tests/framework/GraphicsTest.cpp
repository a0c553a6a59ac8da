// Fonts, text metrics and the canvas on the headless platform.
#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "framework/graphics/Bitmap.h"
#include "framework/graphics/Canvas.h"
#include "framework/graphics/Font.h"
#include "framework/platform/Platform.h"

using namespace fw;

TEST(Font, DefaultsAndChangeNotification) {
    TFont font;
    EXPECT_EQ(font.Name(), "MS Sans Serif");
    // Height -11 and Size 8 are two views of the same default font, both checked.
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_TRUE(font.Style().Empty());

    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    // Storing the current height does not fire OnChange; each of the three real changes that
    // follow fires it once.
    font.SetHeight(-11);
    EXPECT_EQ(changes, 0) << "storing the same height is no change";
    font.SetStyle({fsBold});
    font.SetColor(clRed);
    font.SetName("Arial");
    EXPECT_EQ(changes, 3);
    TFont other;
    // Assign counts as a change even when it puts back the defaults.
    font.Assign(&other);
    EXPECT_EQ(changes, 4) << "Assign is a change even when it restores defaults";
    EXPECT_TRUE(font.SameAs(other));
}

TEST(HeadlessMetrics, DefaultFontAndScaling) {
    TCanvas canvas;
    // Headless metrics: 6 pixels a character and 13 high at the default font. "ção" counts three
    // characters rather than its UTF-8 bytes, giving 18.
    EXPECT_EQ(canvas.TextWidth("9"), 6);
    EXPECT_EQ(canvas.TextWidth("99999"), 30);
    EXPECT_EQ(canvas.TextHeight("Ag"), 13);
    EXPECT_EQ(canvas.TextWidth("ção"), 18) << "characters, not bytes";
    // Height -22 doubles both the width (12) and the height (26) of a character, and bold then
    // adds one pixel of width, giving 13.
    canvas.Font()->SetHeight(-22);
    EXPECT_EQ(canvas.TextWidth("9"), 12);
    EXPECT_EQ(canvas.TextHeight("9"), 26);
    canvas.Font()->SetStyle({fsBold});
    EXPECT_EQ(canvas.TextWidth("9"), 13);
    EXPECT_EQ(Platform().TextMetrics(Platform().SystemFont()).tmHeight, 16);
    EXPECT_EQ(Platform().SystemMetric(SM_CXVSCROLL), 16);
    EXPECT_EQ(Platform().SystemMetric(SM_CYBORDER), 1);
}

TEST(Canvas, TextRectFillsWithTheBrushAndClips) {
    auto device = Platform().CreatePaintDevice({40, 20});
    TCanvas canvas;
    canvas.SetDevice(device.get());
    canvas.Brush().Color = clBlue;
    canvas.Font()->SetColor(clRed);
    // The text starts 2 pixels into a 10x20 rectangle. The brush fills the rectangle, and x = 12
    // lies beyond its right edge, so that pixel keeps the device's white.
    canvas.TextRect(Rect(0, 0, 10, 20), 2, 0, "999");
    EXPECT_EQ(device->Pixel(0, 0), ColorToRGB(clBlue));
    EXPECT_EQ(device->Pixel(3, 5), ColorToRGB(clRed)) << "the first character is drawn";
    EXPECT_EQ(device->Pixel(12, 5), 0xFFFFFFu) << "nothing beyond the rectangle";
}

TEST(Bitmap, PixelRowsAndDataRoundTrip) {
    TBitmap glyph;
    glyph.LoadFromPixelRows({"0b7", "f87"}, TBitmap::StandardPalette());
    EXPECT_EQ(glyph.Width(), 3);
    EXPECT_EQ(glyph.Pixel(1, 0), 0xFFFF00u);
    EXPECT_EQ(glyph.TransparentColor(), 0xFFFFFFu);
    TBitmap copy;
    copy.SetData(glyph.Data());
    EXPECT_EQ(copy.Data(), glyph.Data());
    EXPECT_EQ(copy.Pixel(2, 1), 0xC0C0C0u);
    // Data that lacks its first byte is refused with EReadError. Rows of unequal length and a
    // character outside the palette are refused with EConvertError.
    EXPECT_THROW(copy.SetData(glyph.Data().substr(1)), EReadError);
    EXPECT_THROW(glyph.LoadFromPixelRows({"00", "0"}, TBitmap::StandardPalette()), EConvertError);
    EXPECT_THROW(glyph.LoadFromPixelRows({"0g"}, TBitmap::StandardPalette()), EConvertError);
    EXPECT_EQ(glyph.Width(), 3) << "a failed load leaves the picture as it was";
}
