// Modal forms on the headless platform: the loop runs the script's actions
// until a result is set, refuses to wait for input that cannot come, and
// forms released inside it go only once it is over.
#include <gtest/gtest.h>

#include "framework/controls/Application.h"
#include "framework/controls/Buttons.h"
#include "framework/controls/Form.h"
#include "framework/platform/headless/HeadlessScript.h"

using namespace fw;

namespace {

// Told when the component it watches is destroyed.
class TDeathWatch : public TComponent {
public:
    // Registers for notice of the watched component's destruction; once opRemove has been seen,
    // Died stays true.
    explicit TDeathWatch(TComponent* watched) : TComponent(nullptr) { FreeNotification(watched); }
    bool Died = false;

protected:
    void Notification(TComponent*, TOperation op) override { Died = Died || op == opRemove; }
};

struct ModalForm : ::testing::Test {
    TForm* form = new TForm(&Application());
    // The Ok button is created first, so it comes first in the tab order and takes the focus when
    // the form is shown modally.
    TButton* ok = Button("btOk", mrOk, 10);
    TButton* cancel = Button("btCancel", mrCancel, 90);

    TButton* Button(const std::string& name, TModalResult result, int left) {
        auto* b = new TButton(form);
        b->SetName(name);
        b->SetParent(form);
        b->SetLeft(left);
        b->SetModalResult(result);
        return b;
    }
    void TearDown() override {
        // Every scripted action must have run. The script is then cleared, the form is deleted,
        // and the pump runs so that pending releases happen; no error may have been logged.
        EXPECT_EQ(HeadlessScript().Pending(), 0) << "every scripted action ran";
        HeadlessScript().Clear();
        delete form;
        Application().ProcessMessages();
        EXPECT_TRUE(Application().ErrorLog().empty());
        Application().ClearErrorLog();
    }
};

} // namespace

TEST_F(ModalForm, LoopRunsUntilTheFormHasAResult) {
    struct Case {
        const char* how;
        std::function<void(ModalForm&)> act;
        TModalResult expected;
    };
    const Case cases[] = {
        {"Ok button", [](ModalForm& t) { Application().Click(*t.ok); }, mrOk},
        {"Cancel button", [](ModalForm& t) { Application().Click(*t.cancel); }, mrCancel},
        {"close box", [](ModalForm& t) { Application().CloseWindow(*t.form); }, mrCancel},
    };
    TWinControl* focusedAtShow = nullptr;
    for (const Case& c : cases) {
        bool visibleInside = false;
        // Script actions run inside ShowModal's loop. The first checks that the form is visible
        // and modal while the loop is running, and records the focused control only on the first
        // case.
        HeadlessScript().Add([&] {
            visibleInside = form->Visible() && form->Modal();
            if (!focusedAtShow) focusedAtShow = form->FocusedControl();
        });
        HeadlessScript().Add([&] { c.act(*this); });
        EXPECT_EQ(form->ShowModal(), c.expected) << c.how;
        EXPECT_TRUE(visibleInside) << c.how;
        EXPECT_FALSE(form->Visible()) << c.how;
        EXPECT_FALSE(form->Modal()) << c.how;
    }
    EXPECT_EQ(focusedAtShow, ok) << "the first control in tab order took the focus";
}

TEST_F(ModalForm, ButtonWithoutResultLeavesTheLoopRunning) {
    auto* other = Button("btOther", mrNone, 170);
    int clicks = 0;
    other->OnClick = [&](TObject*) { ++clicks; };
    // A button with mrNone only runs its handler; the loop goes on until the Ok click in the next
    // action.
    HeadlessScript().Add([&] { Application().Click(*other); });
    HeadlessScript().Add([&] { Application().Click(*ok); });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ModalForm, NoInputLeftRaisesInsteadOfWaitingForEver) {
    HeadlessScript().Add([&] { form->SetCaption("shown"); });
    // When the script runs out before a result is set, ShowModal throws EInvalidOperation instead
    // of waiting, and leaves the form hidden and not modal.
    EXPECT_THROW(form->ShowModal(), EInvalidOperation);
    EXPECT_EQ(form->Caption(), "shown") << "the script ran before the loop gave up";
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->Modal());
    HeadlessScript().Add([&] { Application().Click(*ok); });
    EXPECT_EQ(form->ShowModal(), mrOk) << "the form can be shown again";
    form->Show();
    // A form already visible through Show cannot be made modal.
    EXPECT_THROW(form->ShowModal(), EInvalidOperation) << "a form already showing cannot become modal";
}

TEST_F(ModalForm, ErrorOfAnActionIsReportedAndTheLoopGoesOn) {
    // The button's result is set before its handler throws. The loop logs the exception's text in
    // the error log and returns mrOk.
    ok->OnClick = [](TObject*) { throw EConvertError("bad value"); };
    HeadlessScript().Add([&] { Application().Click(*ok); });
    EXPECT_EQ(form->ShowModal(), mrOk) << "the result was set before the handler failed";
    ASSERT_EQ(Application().ErrorLog().size(), 1u);
    EXPECT_EQ(Application().ErrorLog()[0], "bad value");
    Application().ClearErrorLog();
}

TEST_F(ModalForm, ReleasedFormGoesAfterTheCurrentEventAndAfterItsLoop) {
    auto* doomed = new TForm(&Application());
    TDeathWatch watch(doomed);
    auto* close = new TButton(doomed);
    close->SetParent(doomed);
    close->SetModalResult(mrOk);
    // Release only marks the form: it survives the rest of its modal loop and is destroyed by a
    // later pump.
    close->OnClick = [&](TObject*) { doomed->Release(); };
    HeadlessScript().Add([&] { Application().Click(*close); });
    HeadlessScript().Add([&] { EXPECT_FALSE(watch.Died) << "a modal form outlives its release"; });
    HeadlessScript().Add([&] { doomed->SetModalResult(mrCancel); });
    // With no result on the button, the click only releases the form, and the third action ends
    // the loop with mrCancel.
    close->SetModalResult(mrNone);
    EXPECT_EQ(doomed->ShowModal(), mrCancel);
    EXPECT_FALSE(watch.Died) << "not before the pending messages are handled";
    Application().ProcessMessages();
    EXPECT_TRUE(watch.Died);
}

TEST_F(ModalForm, WindowSizeIsOuterAndScreenCentreIsApplied) {
    form->SetBounds(326, 154, 177, 266);
    // A 177x266 window has a 169x239 client area: the frame takes 8 pixels across, and the frame
    // and caption take 27 down.
    EXPECT_EQ(form->ClientWidth(), 169);
    EXPECT_EQ(form->ClientHeight(), 239);
    form->SetPosition(poScreenCenter);
    form->Show();
    // Centring on the 1024x768 headless screen puts the window at (423, 251).
    EXPECT_EQ(form->BoundsRect(), Bounds((1024 - 177) / 2, (768 - 266) / 2, 177, 266));
}
