#pragma once
// TWinControl: a control that holds child controls, takes part in the tab
// order and can have the keyboard focus.
#include <vector>

#include "framework/controls/Control.h"

namespace fw {

class TWinControl : public TControl {
    FW_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    int ControlCount() const { return int(controls_.size()); }
    TControl* Controls(int index) const;
    // The windowed children in tab order; a child joins the end when its
    // parent is set.
    const std::vector<TWinControl*>& TabList() const { return tabList_; }
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }

    // --- Focus ---
    // Showing and enabled, with every parent enabled.
    bool CanFocus() const;
    bool Focused() const;
    // Moves the keyboard focus here; raises EInvalidOperation when the
    // control cannot take it.
    virtual void SetFocus();
    // True when `control` is this one or lies inside it.
    bool ContainsControl(const TControl* control) const;

    // The next control after `current` in the tab order of everything inside
    // this one, going forward or back, wrapping round; only controls that can
    // take the focus, and only tab stops when `checkTabStop`. Null when none.
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const;
    // Focuses FindNextControl's answer, if any.
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

    // --- Keys ---
    // A key as the application delivers it: first the event, then the
    // control's own handling unless the event cleared the key.
    void DoKeyDown(unsigned short& key, TShiftState shift);
    void DoKeyPress(char& key);

    TControl* ControlAtPos(int x, int y) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    // Lays out the aligned children again.
    void Realign();
    // The area that aligned children share, inside borders and bevels.
    virtual TRect AlignRect() const { return ClientRect(); }

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;
    void ReadChild(TComponent* child) override;

protected:
    friend class TCustomForm;
    // The focus entered this control or one inside it, coming from outside.
    virtual void DoEnter() { OnEnter(this); }
    // The focus left this control and everything inside it.
    virtual void DoExit() { OnExit(this); }
    // The control's own reaction to a key that its events left alone.
    virtual void KeyDown(unsigned short& key, TShiftState shift) { (void)key; (void)shift; }
    virtual void KeyPress(char& key) { (void)key; }

    void CMFontChanged() override;
    void CMColorChanged() override;
    void WMSize() override;
    void CMVisibleChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void AlignControls();
    void InvalidateTree();

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_ = false;
    bool aligning_ = false;
};

} // namespace fw
