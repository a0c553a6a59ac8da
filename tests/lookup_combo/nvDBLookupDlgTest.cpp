// The lookup combo with a dialog button: the face's geometry at a client
// width of 121, the minimum height, the button following the data, focus
// painting, the event's sender and the stored form.
#include "tests/editors/OrdersForm.h"

#include "framework/core/FormReader.h"
#include "framework/core/FormWriter.h"
#include "framework/graphics/Bitmap.h"
#include "lookup_combo/BtnCadastro.h"
#include "lookup_combo/nvDBLookupDlg.h"

using namespace fw;
using nv::TnvDBLookupDlg;

namespace {

// A control 121 pixels wide with the default font, on the orders' City
// field.
struct LookupDlg : OrdersForm {
    // Owned by the form, which frees it.
    TnvDBLookupDlg* dlg = new TnvDBLookupDlg(form);

    LookupDlg() {
        // Registered before any test reads a stored form containing this control.
        nv::RegisterLookupDlgClasses();
        form->SetName("Form1");
        dlg->SetName("CityDlg");
        dlg->SetParent(form);
        dlg->SetDataSource(source);
        dlg->SetDataField("City");
        // A height of 21 is below this font's minimum of 22; the control is raised to it.
        dlg->SetBounds(10, 10, 121, 21);
        dlg->SetColor(clYellow);
        // Lets the first paint run so Pixel reads a painted face.
        Application().ProcessMessages();
    }
    // Reads the control's painted surface in client coordinates.
    std::uint32_t Pixel(int x, int y) const { return dlg->Pixel(x, y); }
};

// The control's own colour as RGB, the fill of the text area when it is not focused.
const std::uint32_t kYellow = ColorToRGB(clYellow);

} // namespace

TEST_F(LookupDlg, FaceOfAControl121Wide) {
    ASSERT_EQ(dlg->ClientWidth(), 121);
    const int ch = dlg->ClientHeight();
    EXPECT_EQ(ch, 22) << "grown to the minimum height";
    EXPECT_EQ(dlg->ArrowWidth(), 16);
    EXPECT_EQ(dlg->ButtonWidth(), 17);
    // The button sits at 121 - 17 = 104. The 16-pixel arrow fills 88 to 104 before it, leaving the
    // text rectangle up to 87.
    EXPECT_EQ(dlg->Button()->BoundsRect(), Bounds(104, 0, 17, ch));

    // Text rectangle (1, 1, 87, CH - 1) in the control's colour, text at x = 2.
    EXPECT_EQ(Pixel(1, 1), kYellow);
    EXPECT_EQ(Pixel(86, ch - 2), kYellow);
    EXPECT_EQ(Pixel(2, 6), ColorToRGB(clWindowText)) << "'City 3' starts at x = 2";
    // A one-pixel margin around the text rectangle (x 0 and 87, y 0 and ch - 1) is not filled with
    // the control's colour.
    for (auto [x, y] : {std::pair{0, 5}, {87, 5}, {50, 0}, {50, ch - 1}})
        EXPECT_NE(Pixel(x, y), kYellow) << "the margin is not painted: " << x << "," << y;
    // Arrow rectangle (88, 0, 104, CH): a raised face with the arrow in the middle.
    EXPECT_EQ(Pixel(103, ch - 1), ColorToRGB(cl3DDkShadow)) << "the arrow face ends at x = 103";
    // The arrow face's top-left edge takes the highlight, its bottom-right corner the dark shadow.
    EXPECT_EQ(Pixel(89, 5), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(95, 10), ColorToRGB(clBtnText)) << "a live arrow is black";
}

TEST(LookupDlgNew, ANewControlHasItsButtonAtItsRightEnd) {
    TnvDBLookupDlg dlg(nullptr);
    // A new control is 145 x 22, so its 17-pixel button starts at 128.
    EXPECT_EQ(dlg.BoundsRect(), Bounds(0, 0, 145, 22));
    EXPECT_EQ(dlg.Button()->BoundsRect(), Bounds(145 - 17, 0, 17, 22));
    EXPECT_EQ(dlg.Button()->Owner(), &dlg);
    EXPECT_EQ(dlg.Button()->Parent(), &dlg);
}

TEST_F(LookupDlg, ButtonWidthMovesArrowAndTextAreaAtOnce) {
    dlg->SetButtonWidth(30);
    // The button moves to 121 - 30 = 91 and the arrow to 75..91, so the text area now ends below
    // 75.
    EXPECT_EQ(dlg->Button()->BoundsRect(), Bounds(91, 0, 30, 22));
    EXPECT_EQ(Pixel(90, 21), ColorToRGB(cl3DDkShadow)) << "repainted before any message is processed";
    EXPECT_EQ(Pixel(73, 5), kYellow);
    EXPECT_EQ(Pixel(76, 5), ColorToRGB(clBtnHighlight)) << "the arrow starts at x = 75";
    dlg->SetButtonWidth(8);
    EXPECT_EQ(dlg->Button()->BoundsRect(), Bounds(113, 0, 8, 22));
    // At width 8 the button starts at 113 and the arrow at 97, so 95 lies in the text area.
    EXPECT_EQ(Pixel(95, 5), kYellow);

    dlg->SetButtonWidth(-5);
    EXPECT_EQ(dlg->ButtonWidth(), 0) << "a control is never narrower than nothing";
    dlg->SetButtonWidth(500);
    EXPECT_EQ(dlg->Button()->Left(), 121 - 500) << "wider than the control: no text area is left";
    // Lets the pending paint run at a width that leaves no text area.
    Application().ProcessMessages();
}

TEST_F(LookupDlg, MinimumHeightFollowsTheFont) {
    struct Case {
        int fontHeight;
        int minHeight;
    };
    // A smaller font than the system's adds a quarter of its own text
    // height, a larger one a quarter of the system font's (16).
    for (Case c : {Case{-11, 13 + 3 + 4 + 2}, Case{-22, 26 + 4 + 4 + 2}, Case{-8, 9 + 2 + 4 + 2}}) {
        dlg->Font()->SetHeight(c.fontHeight);
        EXPECT_EQ(dlg->GetMinHeight(), c.minHeight) << "font height " << c.fontHeight;
        EXPECT_GE(dlg->Height(), c.minHeight);
    }
    dlg->Font()->SetHeight(-11);
    dlg->SetHeight(15);
    EXPECT_EQ(dlg->Height(), 22) << "a lower control grows on its next resize";
    dlg->SetHeight(30);
    EXPECT_EQ(dlg->Height(), 30) << "a taller one keeps its height";
    // The button fills the client height.
    EXPECT_EQ(dlg->Button()->Height(), 30) << "the button fills the client height";
}

TEST_F(LookupDlg, ButtonAndArrowFollowTheDataAndTheControl) {
    int clicks = 0;
    dlg->OnButtonClick = [&](TObject*) { ++clicks; };
    EXPECT_TRUE(dlg->Button()->Enabled());
    // Closing the dataset disables the button, and a click then does not reach OnButtonClick.
    orders->Close();
    Application().ProcessMessages();
    EXPECT_FALSE(dlg->Button()->Enabled());
    EXPECT_EQ(Pixel(95, 10), ColorToRGB(clBtnShadow)) << "the arrow is grey";
    Application().Click(*dlg->Button(), 5, 5);
    EXPECT_EQ(clicks, 0);

    orders->Open();
    Application().ProcessMessages();
    EXPECT_TRUE(dlg->Button()->Enabled());
    EXPECT_EQ(Pixel(95, 10), ColorToRGB(clBtnText));
    // Disabling the control disables its button, and so does removing the data source.
    dlg->SetEnabled(false);
    Application().ProcessMessages();
    EXPECT_FALSE(dlg->Button()->Enabled());
    dlg->SetEnabled(true);
    dlg->SetDataSource(nullptr);
    Application().ProcessMessages();
    EXPECT_FALSE(dlg->Button()->Enabled());
}

TEST_F(LookupDlg, FocusPaintsHighlightOnlyWhileTheListIsClosed) {
    dlg->SetFocus();
    Application().ProcessMessages();
    // With focus and the list closed, the text rectangle is painted in the highlight colours, with
    // the focus rectangle drawn on its edge.
    EXPECT_EQ(Pixel(80, 5), ColorToRGB(clHighlight));
    EXPECT_EQ(Pixel(2, 6), ColorToRGB(clHighlightText)) << "the text";
    EXPECT_EQ(Pixel(1, 1), ColorToRGB(clHighlightText)) << "the focus rectangle on the text rectangle";
    EXPECT_EQ(Pixel(2, 2), ColorToRGB(clHighlight));
    dlg->DropDown();
    Application().ProcessMessages();
    // Dropping the list down returns the face to its own colours even though it keeps focus.
    EXPECT_EQ(Pixel(80, 5), kYellow) << "the control's own colours while dropped down";
    EXPECT_EQ(Pixel(1, 1), kYellow);
    EXPECT_EQ(Pixel(2, 6), ColorToRGB(clWindowText));
}

TEST_F(LookupDlg, ButtonClickSendsTheLookupControlNotTheButton) {
    // With no handler set, a click must run without error.
    Application().Click(*dlg->Button(), 5, 5); // no handler: nothing happens
    std::vector<TObject*> senders;
    dlg->OnButtonClick = [&](TObject* sender) { senders.push_back(sender); };
    Application().Click(*dlg->Button(), 5, 5);
    EXPECT_EQ(senders, (std::vector<TObject*>{dlg}));
}

// Only a copy painted from the field takes the field's alignment.
TEST_F(LookupDlg, PaintedCopiesAlignAsTheFieldDoes) {
    struct Case {
        TAlignment alignment;
        int textX; // "City 3" is 36 pixels wide; W is 88
    };
    dlg->SetFocus();
    // "City 3" is 36 wide in an area 88 wide: right-aligned it starts at 88 - 36 - 3 = 49, centred
    // at (88 - 36) / 2 = 26.
    for (Case c : {Case{taLeftJustify, 2}, Case{taRightJustify, 88 - 36 - 3}, Case{taCenter, (88 - 36) / 2}}) {
        city->SetAlignment(c.alignment);
        dlg->PaintCopy();
        EXPECT_EQ(Pixel(c.textX, 6), ColorToRGB(clWindowText)) << c.alignment;
        EXPECT_EQ(Pixel(c.textX - 1, 6), kYellow) << c.alignment << ": a copy is never painted selected";
        // A normal repaint ignores the field's alignment and, with focus, paints highlighted from
        // x = 2.
        dlg->Repaint();
        EXPECT_EQ(Pixel(2, 6), ColorToRGB(clHighlightText)) << "normal painting starts at x = 2";
    }
}

TEST_F(LookupDlg, ButtonWidthIsStoredOnlyWhenNot17) {
    std::string fresh = WriteComponentText(*form);
    EXPECT_EQ(fresh.find("ButtonWidth"), std::string::npos) << fresh;

    // Publishing the method lets the writer store the event by its name, and the reader find it
    // again in the copy.
    form->PublishMethod<TObject*>("CityDlgButtonClick", [](TObject*) {});
    dlg->OnButtonClick = TNotifyEvent([](TObject*) {}, "CityDlgButtonClick");
    dlg->SetButtonWidth(25);
    std::string changed = WriteComponentText(*form);
    // ButtonWidth is written only once it differs from 17, and after OnButtonClick.
    EXPECT_NE(changed.find("    OnButtonClick = CityDlgButtonClick\n    ButtonWidth = 25\n"), std::string::npos)
        << changed;

    TForm copy(nullptr);
    copy.PublishMethod<TObject*>("CityDlgButtonClick", [](TObject*) {});
    // The text is read into another form, where the control is looked up by its stored name.
    ReadComponentInto(changed, copy);
    auto* read = dynamic_cast<TnvDBLookupDlg*>(copy.FindComponent("CityDlg"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ButtonWidth(), 25);
    EXPECT_EQ(read->Button()->BoundsRect(), Bounds(121 - 25, 0, 25, read->ClientHeight()));
    EXPECT_TRUE(bool(read->OnButtonClick));
    // The button is built by the control itself, so reading adds no second one.
    EXPECT_EQ(read->ComponentCount(), dlg->ComponentCount()) << "the button is made, never read";
}

TEST_F(LookupDlg, GlyphShowsTheClosedFolderAndTheOpenOneWhilePressed) {
    TBitmap glyph;
    nv::LoadBtnCadastro(glyph);
    ASSERT_EQ(glyph.Width(), 56);
    ASSERT_EQ(glyph.Height(), 10);
    EXPECT_EQ(glyph.TransparentColor(), 0xC0C0C0u) << "silver, drawn transparent";
    // The 56-pixel-wide bitmap holds four images of 14 x 10.
    EXPECT_EQ(dlg->Button()->NumGlyphs(), 4);
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 10; ++y) {
            EXPECT_EQ(glyph.Pixel(x, y), glyph.Pixel(x + 14, y)) << "images 1 and 2 are the same";
            EXPECT_EQ(glyph.Pixel(x + 28, y), glyph.Pixel(x + 42, y)) << "images 3 and 4 are the same";
        }

    // The 17 x 22 button centres the 14 x 10 image at (1, 6).
    TSpeedButton* button = dlg->Button();
    // The button is 17 x 22, so the 14 x 10 image sits at ((17 - 14) / 2, (22 - 10) / 2) = (1, 6).
    Application().ProcessMessages();
    EXPECT_EQ(button->Pixel(1 + 2, 6), ColorToRGB(clGray)) << "closed folder, row 1: 77800008...";
    EXPECT_EQ(button->Pixel(1 + 3, 6), ColorToRGB(clBlack));
    // Pressed, the button draws its third image one pixel right and down, at (2, 7).
    Application().MouseDown(*button, 5, 5);
    Application().ProcessMessages();
    EXPECT_EQ(button->Pixel(2 + 1, 7), ColorToRGB(clGray)) << "open folder, row 1: 78000087...";
    EXPECT_EQ(button->Pixel(2 + 2, 7), ColorToRGB(clBlack));
    Application().MouseUp(*button, 5, 5);
}
