// Controls on the headless platform: painting through the message pump,
// fonts and colours that follow the parent, alignment and focus.
#include <gtest/gtest.h>

#include "framework/controls/Application.h"
#include "framework/controls/Form.h"
#include "framework/controls/Label.h"
#include "framework/controls/Panel.h"

using namespace fw;

namespace {

// A panel that counts its paints and font-change reactions.
class TProbePanel : public TPanel {
public:
    using TPanel::TPanel;
    // Counts every Paint call; tests zero it after the first pump so that paints caused by
    // creating the panel are not counted.
    int Paints = 0;
    int FontChanges = 0;
    // Receives "enter <Name>" or "exit <Name>" each time DoEnter or DoExit fires, in the order
    // they fire.
    std::vector<std::string> Focus;
    using TPanel::Canvas;

protected:
    // The base Paint runs first, so the panel still draws itself; only then is the call counted.
    void Paint() override {
        TPanel::Paint();
        ++Paints;
    }
    void CMFontChanged() override {
        TPanel::CMFontChanged();
        ++FontChanges;
    }
    void DoEnter() override { Focus.push_back("enter " + Name()); }
    void DoExit() override { Focus.push_back("exit " + Name()); }
};

struct ShownForm : ::testing::Test {
    // The form is owned by the application but is deleted in TearDown, which also frees every
    // panel made by the Panel helper, because the form owns those panels.
    TForm* form = new TForm(&Application());
    void SetUp() override {
        form->Show();
        // One pump after Show, so the form's first paint is handled before each test begins.
        Application().ProcessMessages();
    }
    void TearDown() override { delete form; }
    // The owner is always the form, so TearDown frees the panel, while the parent can be another
    // panel to make nested containers.
    TProbePanel* Panel(const std::string& name, TWinControl* parent) {
        auto* p = new TProbePanel(form);
        p->SetName(name);
        p->SetParent(parent);
        return p;
    }
};

} // namespace

TEST_F(ShownForm, InvalidatePaintsOnceAtTheNextPump) {
    TProbePanel* panel = Panel("P", form);
    Application().ProcessMessages();
    // Zeroed after a pump, so only paints asked for below are counted.
    panel->Paints = 0;
    // Five invalidations before one pump must give a single paint at that pump, and none before
    // it.
    for (int i = 0; i < 5; ++i) panel->Invalidate();
    EXPECT_EQ(panel->Paints, 0) << "no paint before the pump runs";
    Application().ProcessMessages();
    EXPECT_EQ(panel->Paints, 1);
    Application().ProcessMessages();
    EXPECT_EQ(panel->Paints, 1);

    // Once hidden, the panel is not painted even though it was invalidated and the pump ran.
    panel->Hide();
    panel->Invalidate();
    Application().ProcessMessages();
    EXPECT_EQ(panel->Paints, 1) << "a hidden control does not paint";
}

TEST_F(ShownForm, PanelPaintLeavesItsFontOnTheCanvas) {
    TProbePanel* panel = Panel("P", form);
    panel->Font()->SetHeight(-22);
    panel->Font()->SetStyle({fsItalic});
    Application().ProcessMessages();
    EXPECT_TRUE(panel->Canvas()->Font()->SameAs(*panel->Font()));
    // At height -22 the digit is 12 pixels wide, twice its width at the default height of -11 in
    // the graphics tests, which shows that the canvas took the panel's font.
    EXPECT_EQ(panel->Canvas()->TextWidth("9"), 12);
    EXPECT_EQ(panel->Pixel(100, 20), ColorToRGB(clBtnFace)) << "the background is the panel's colour";
}

TEST_F(ShownForm, FontAndColourFollowTheParentUntilSet) {
    TProbePanel* outer = Panel("Outer", form);
    TProbePanel* inner = Panel("Inner", outer);
    // Both counters are reset after creation so that only the height change below is counted.
    inner->FontChanges = outer->FontChanges = 0;
    outer->Font()->SetHeight(-14);
    EXPECT_EQ(outer->FontChanges, 1);
    EXPECT_EQ(inner->Font()->Height(), -14);
    EXPECT_TRUE(inner->ParentFont()) << "taking the parent's font keeps the flag";
    // Setting inner's own height clears ParentFont, so the outer change to -20 that follows leaves
    // inner at -9.
    inner->Font()->SetHeight(-9);
    EXPECT_FALSE(inner->ParentFont());
    outer->Font()->SetHeight(-20);
    EXPECT_EQ(inner->Font()->Height(), -9);

    // ParentColor is switched on here, so outer's new colour reaches inner; inner's own SetColor
    // then clears the flag again.
    inner->SetParentColor(true);
    outer->SetColor(clRed);
    EXPECT_EQ(inner->Color(), clRed);
    inner->SetColor(clBlue);
    EXPECT_FALSE(inner->ParentColor());
    EXPECT_EQ(inner->Color(), clBlue);
}

TEST_F(ShownForm, AlignedChildrenShareTheAreaInsideTheBorder) {
    TProbePanel* host = Panel("Host", form);
    // Worked numbers: a 200x150 host with no bevel and a border of 4 leaves 4..196 across and
    // 4..146 down. The bottom panel, 31 high, takes 115..146, and the client panel gets what is
    // left, 4..115.
    host->SetBounds(0, 0, 200, 150);
    host->SetBevelOuter(bvNone);
    host->SetBorderWidth(4);
    TProbePanel* bottom = Panel("Bottom", host);
    bottom->SetHeight(31);
    bottom->SetAlign(alBottom);
    TProbePanel* client = Panel("Client", host);
    client->SetAlign(alClient);
    EXPECT_EQ(bottom->BoundsRect(), Rect(4, 115, 196, 146));
    EXPECT_EQ(client->BoundsRect(), Rect(4, 4, 196, 115));
    // At 300x250 the inner area is 4..296 by 4..246, so the bottom panel moves to 215..246 and the
    // client panel stretches to 215.
    host->SetBounds(0, 0, 300, 250);
    EXPECT_EQ(client->BoundsRect(), Rect(4, 4, 296, 215));
}

TEST_F(ShownForm, FocusEntersAndLeavesEveryContainer) {
    TProbePanel* a = Panel("A", form);
    TProbePanel* a1 = Panel("A1", a);
    TProbePanel* b = Panel("B", form);
    std::vector<std::string> log;
    // Clears the enter and exit records left by creation, so only the focus changes below are
    // checked.
    for (TProbePanel* p : {a, a1, b}) p->Focus.clear();
    // Focusing A1 also enters its container A, so each of the two gets exactly one "enter".
    a1->SetFocus();
    EXPECT_EQ(a->Focus, (std::vector<std::string>{"enter A"}));
    EXPECT_EQ(a1->Focus, (std::vector<std::string>{"enter A1"}));
    b->SetFocus();
    EXPECT_EQ(a->Focus.back(), "exit A");
    EXPECT_EQ(a1->Focus.back(), "exit A1");
    EXPECT_EQ(form->FocusedControl(), b);
    // B keeps the focus while hidden, but a hidden control refuses SetFocus with
    // EInvalidOperation.
    b->Hide();
    EXPECT_THROW(b->SetFocus(), EInvalidOperation);
    // B is still the focused control when it is deleted, and the form must then report no focused
    // control.
    delete b;
    EXPECT_EQ(form->FocusedControl(), nullptr) << "a destroyed control leaves no dangling focus";
}

TEST_F(ShownForm, AutoSizedLabelFollowsCaptionAndFont) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetCaption("Name");
    // "Name" has four characters at 6 pixels each, giving 24, and the default height is 13. At
    // height -22 a character is 12 pixels wide, so the auto-sized width becomes 48.
    EXPECT_EQ(label->Width(), 24);
    EXPECT_EQ(label->Height(), 13);
    label->Font()->SetHeight(-22);
    EXPECT_EQ(label->Width(), 48);
}

TEST_F(ShownForm, TabFollowsTheOrderChildrenJoinedAndSkipsWhatCannotTakeFocus) {
    TProbePanel* a = Panel("A", form);
    TProbePanel* box = Panel("Box", form);
    TProbePanel* b = Panel("B", box);
    TProbePanel* hidden = Panel("Hidden", form);
    TProbePanel* c = Panel("C", form);
    // Box is not a tab stop, so only A, B, Hidden and C are candidates for Tab.
    for (TProbePanel* p : {a, b, hidden, c}) p->SetTabStop(true);
    hidden->Hide();
    a->SetFocus();
    std::vector<TWinControl*> visited;
    // From A, Tab goes to B, which sits inside Box and Box joined before Hidden and C. Hidden is
    // skipped, then C, then Tab wraps to A and then B. Shift+Tab from B goes back to A.
    for (int i = 0; i < 4; ++i) {
        Application().PressKey(VK_TAB);
        visited.push_back(form->FocusedControl());
    }
    EXPECT_EQ(visited, (std::vector<TWinControl*>{b, c, a, b}));
    Application().PressKey(VK_TAB, {ssShift});
    EXPECT_EQ(form->FocusedControl(), a);
}

TEST_F(ShownForm, KeyPressHandlerCanSwallowTheKey) {
    struct TKeyProbe : TProbePanel {
        using TProbePanel::TProbePanel;
        std::string Seen;
        // Appends each character that reaches KeyPress, so Seen shows which keys got past the
        // handler.
        void KeyPress(char& key) override { Seen += key; }
    };
    auto* probe = new TKeyProbe(form);
    probe->SetParent(form);
    probe->SetFocus();
    // Setting the key to 0 swallows it: the 'x' never reaches KeyPress, while Return arrives there
    // as '\r'.
    probe->OnKeyPress = [](TObject*, char& key) {
        if (key == 'x') key = 0;
    };
    Application().Type("axb");
    Application().PressKey(VK_RETURN);
    EXPECT_EQ(probe->Seen, "ab\r");
}
