#pragma once
// TCustomForm: a top-level window. It is shown by itself (no parent), owns
// the components placed on it and writes them into its stored form.
#include "framework/controls/CustomControl.h"

namespace fw {

// How a form ends its modal loop; ShowModal returns it.
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                       mrYes = 6, mrNo = 7;

// Where a form appears when it is shown.
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
// The buttons of a form's caption bar.
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;

const TIdentMap& PositionIdents();
const TIdentMap& BorderIconIdents();

class TCustomForm : public TCustomControl {
    FW_CLASS(TCustomForm, TCustomControl)
public:
    explicit TCustomForm(TComponent* owner);

    bool Showing() const override { return Visible(); }

    // The control that has, or will get, the focus within the form.
    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control);
    // The control that has the keyboard focus now, or null.
    TWinControl* FocusedControl() const { return focused_; }
    // Moves the focus to `control`: the controls it leaves hear DoExit, from
    // the inside out, and those it enters hear DoEnter, from the outside in.
    // A handler that moves the focus elsewhere wins.
    void FocusControl(TWinControl* control);
    // Told by a control inside the form that it leaves it.
    void ControlLeaving(const TControl* control);

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;

    // --- Window ---
    // Width and Height are the outer size, frame and caption bar included;
    // the client area lies inside them (a sizeable frame, whose size the
    // platform gives).
    TRect ClientRect() const override;
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons) { borderIcons_ = icons; }
    // poScreenCenter centres the form on the screen each time it is shown.
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    // The screen resolution and font height the stored form was made at.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int height) { textHeight_ = height; }

    // --- Modal ---
    // Shows the form and runs a message loop until ModalResult is set (the
    // close box sets mrCancel); then hides the form and returns the result.
    // The first control that can take the focus gets it. Raises
    // EInvalidOperation for a form already showing, and when the platform
    // can give no more input while no result is set (a headless script that
    // ends before the form is closed): waiting would never end.
    TModalResult ShowModal();
    bool Modal() const { return modal_; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    // A modal form ends its loop with mrCancel; any other form hides.
    void Close();
    // Destroys the form after the current event (Application().Release).
    void Release();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnDestroy;

protected:
    void Paint() override;
    void CMVisibleChanged() override;

private:
    void FocusFirst();
    void EndModal();

    TWinControl* activeControl_ = nullptr;
    TWinControl* focused_ = nullptr;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    TPosition position_ = poDesigned;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    bool modal_ = false;
    TModalResult modalResult_ = mrNone;
};

class TForm : public TCustomForm {
    FW_CLASS(TForm, TCustomForm)
public:
    explicit TForm(TComponent* owner) : TCustomForm(owner) {}
    static void Publish(TPublisher<TForm>& p);
};

// The form that contains `control`, or null.
TCustomForm* GetParentForm(const TControl* control);

} // namespace fw
