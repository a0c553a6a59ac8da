#pragma once
// TCustomForm: a top-level window. It is shown by itself (no parent), owns
// the components placed on it and writes them into its stored form.
#include "framework/controls/CustomControl.h"

namespace fw {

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

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnDestroy;

protected:
    void Paint() override;
    void CMVisibleChanged() override;

private:
    TWinControl* activeControl_ = nullptr;
    TWinControl* focused_ = nullptr;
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
