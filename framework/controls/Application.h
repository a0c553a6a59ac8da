#pragma once
// TApplication: the owner of the forms and the message pump. Paint requests
// and posted work wait here until ProcessMessages, so that a burst of
// requests costs one paint.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Event.h"
#include "framework/core/Exception.h"
#include "framework/controls/DragDrop.h"
#include "framework/controls/Input.h"

namespace fw {

class TControl;
class TCustomForm;

class TApplication : public TComponent {
    FW_CLASS(TApplication, TComponent)
public:
    TApplication();
    ~TApplication() override;

    // Runs posted work, then paints every control that asked for a paint and
    // is showing, once each. Work posted meanwhile runs in the same call.
    void ProcessMessages();
    // Runs `work` at the next ProcessMessages (a form's Release uses it).
    void Post(std::function<void()> work);
    // One turn of a message loop: the posted work and paints when there are
    // any; otherwise the platform's next input (an error it raises goes to
    // HandleException) and what that input caused. False when nothing was
    // pending and the platform has no input to give.
    bool HandleMessage();
    // Destroys `form` once the current event is over, at the next
    // ProcessMessages; a form that is modal then goes when its loop ends.
    void Release(TCustomForm& form);
    bool ReleasePending(const TCustomForm& form) const;

    // Reports an error that reached the framework: OnException when assigned,
    // otherwise the message is kept in ErrorLog (and shown by a platform that
    // has a display). Nothing is swallowed silently.
    void HandleException(const std::exception& e);
    const std::vector<std::string>& ErrorLog() const { return errorLog_; }
    void ClearErrorLog() { errorLog_.clear(); }

    TEvent<TObject*, const std::exception&> OnException;

    // --- Input, delivered as a person gives it ---
    // The form that receives keys: the one shown last that is still showing.
    TCustomForm* ActiveForm() const;
    // A key pressed in the active form: to its focused control first; a Tab
    // that the control leaves alone moves the focus (Shift+Tab backward).
    // Return, Escape and Backspace also arrive as characters.
    void PressKey(unsigned short key, TShiftState shift = {});
    // Characters typed into the focused control.
    void Type(const std::string& text);
    void MouseDown(TControl& control, int x, int y, TMouseButton button = mbLeft, TShiftState shift = {});
    void MouseMove(TControl& control, int x, int y, TShiftState shift = {});
    void MouseUp(TControl& control, int x, int y, TMouseButton button = mbLeft, TShiftState shift = {});
    // Press and release at (x, y) of `control`; a windowed tab stop takes the
    // focus, and a control with click events is clicked.
    void Click(TControl& control, int x = 1, int y = 1);
    void DoubleClick(TControl& control, int x = 1, int y = 1);
    // The window's close box, or Alt+F4: the form is asked to close.
    void CloseWindow(TCustomForm& form);
    // The drag in progress, if any (DragDrop.h).
    const TDragTracker& Drag() const { return drag_; }

    // Used by forms and controls.
    void FormShown(TCustomForm& form);
    void FormHidden(TCustomForm& form);
    void Invalidate(TControl& control);
    void Forget(TControl& control);
    bool PaintPending(const TControl& control) const;

private:
    void DestroyReleased();

    std::vector<TControl*> invalid_;
    std::vector<TControl*> painting_;
    std::deque<std::function<void()>> posted_;
    std::vector<std::string> errorLog_;
    std::vector<TCustomForm*> shownForms_;
    std::vector<TCustomForm*> released_;
    TDragTracker drag_;
};

TApplication& Application();

} // namespace fw
