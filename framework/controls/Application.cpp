#include "framework/controls/Application.h"

#include <algorithm>

#include "framework/controls/Control.h"
#include "framework/controls/Form.h"
#include "framework/core/ClassInfo.h"
#include "framework/platform/Platform.h"

namespace fw {

FW_DEFINE_CLASS(TApplication)

TApplication& Application() {
    static TApplication application;
    return application;
}

TApplication::TApplication() : TComponent(nullptr) {}

// Forms still open are destroyed while the pump's lists still exist, since
// their controls leave those lists as they go.
TApplication::~TApplication() { DestroyComponents(); }

void TApplication::Post(std::function<void()> work) { posted_.push_back(std::move(work)); }

void TApplication::Invalidate(TControl& control) {
    if (!PaintPending(control)) invalid_.push_back(&control);
}

bool TApplication::PaintPending(const TControl& control) const {
    return std::find(invalid_.begin(), invalid_.end(), &control) != invalid_.end();
}

// A control destroyed while others paint is also struck from the batch
// being painted.
void TApplication::FormShown(TCustomForm& form) {
    FormHidden(form);
    shownForms_.push_back(&form);
}

void TApplication::FormHidden(TCustomForm& form) {
    shownForms_.erase(std::remove(shownForms_.begin(), shownForms_.end(), &form), shownForms_.end());
}

void TApplication::Forget(TControl& control) {
    if (auto* form = dynamic_cast<TCustomForm*>(&control)) {
        FormHidden(*form);
        released_.erase(std::remove(released_.begin(), released_.end(), form), released_.end());
    }
    drag_.Forget(control);
    invalid_.erase(std::remove(invalid_.begin(), invalid_.end(), &control), invalid_.end());
    std::replace(painting_.begin(), painting_.end(), &control, static_cast<TControl*>(nullptr));
}

void TApplication::HandleException(const std::exception& e) {
    if (OnException) {
        OnException(this, e);
        return;
    }
    errorLog_.push_back(e.what());
}

// --- Input ---

TCustomForm* TApplication::ActiveForm() const { return shownForms_.empty() ? nullptr : shownForms_.back(); }

void TApplication::PressKey(unsigned short key, TShiftState shift) {
    TCustomForm* form = ActiveForm();
    if (!form) return;
    if (TWinControl* focused = form->FocusedControl()) focused->DoKeyDown(key, shift);
    if (key == VK_TAB) {
        form->SelectNext(form->FocusedControl(), !shift.Contains(ssShift), true);
        return;
    }
    char ch = key == VK_RETURN ? '\r' : key == VK_ESCAPE ? '\x1b' : key == VK_BACK ? '\b' : 0;
    if (ch) Type(std::string(1, ch));
}

void TApplication::Type(const std::string& text) {
    for (char c : text) {
        TCustomForm* form = ActiveForm();
        TWinControl* focused = form ? form->FocusedControl() : nullptr;
        if (!focused) return;
        char key = c;
        focused->DoKeyPress(key);
    }
}

void TApplication::MouseDown(TControl& control, int x, int y, TMouseButton button, TShiftState shift) {
    auto* win = dynamic_cast<TWinControl*>(&control);
    if (win && win->TabStop() && win->CanFocus() && !win->Focused()) win->SetFocus();
    control.MouseDown(button, shift, x, y);
    if (button == mbLeft) drag_.Press(control, x, y);
}

// While a drag is under way the moves and the release are the drag's.
void TApplication::MouseMove(TControl& control, int x, int y, TShiftState shift) {
    if (!drag_.Move(control, x, y)) control.MouseMove(shift, x, y);
}

void TApplication::MouseUp(TControl& control, int x, int y, TMouseButton button, TShiftState shift) {
    if (button == mbLeft && drag_.Release(control, x, y)) return;
    control.MouseUp(button, shift, x, y);
}

void TApplication::Click(TControl& control, int x, int y) {
    MouseDown(control, x, y);
    MouseUp(control, x, y);
    if (control.ControlStyle().Contains(csClickEvents) && control.ClientRect().Contains({x, y})) control.Click();
}

void TApplication::DoubleClick(TControl& control, int x, int y) {
    Click(control, x, y);
    control.MouseDown(mbLeft, {ssDouble}, x, y);
    control.DblClick();
    control.MouseUp(mbLeft, {}, x, y);
}

void TApplication::CloseWindow(TCustomForm& form) { form.Close(); }

// --- Message loop ---

bool TApplication::HandleMessage() {
    if (!posted_.empty() || !invalid_.empty()) {
        ProcessMessages();
        return true;
    }
    bool input = true;
    try {
        input = Platform().WaitForInput();
    } catch (const std::exception& e) {
        HandleException(e);
    }
    if (input) ProcessMessages();
    return input;
}

void TApplication::Release(TCustomForm& form) {
    if (!ReleasePending(form)) released_.push_back(&form);
    Post([this] { DestroyReleased(); });
}

bool TApplication::ReleasePending(const TCustomForm& form) const {
    return std::find(released_.begin(), released_.end(), &form) != released_.end();
}

// A form whose modal loop still runs stays listed; its loop releases it
// again when it ends. Deleting one form may delete others (those it owns),
// which strike themselves off the list as they go: hence the fresh start
// after each deletion.
void TApplication::DestroyReleased() {
    for (std::size_t i = 0; i < released_.size();) {
        TCustomForm* form = released_[i];
        if (form->Modal()) {
            ++i;
            continue;
        }
        released_.erase(released_.begin() + std::ptrdiff_t(i));
        delete form;
        i = 0;
    }
}

// A paint may invalidate again (a layout moves children): those requests are
// served in the next round, so that one call never loops without end.
void TApplication::ProcessMessages() {
    for (int round = 0; round < 8 && (!posted_.empty() || !invalid_.empty()); ++round) {
        while (!posted_.empty()) {
            auto work = std::move(posted_.front());
            posted_.pop_front();
            try {
                work();
            } catch (const std::exception& e) {
                HandleException(e);
            }
        }
        painting_.swap(invalid_);
        invalid_.clear();
        for (std::size_t i = 0; i < painting_.size(); ++i) {
            TControl* c = painting_[i];
            if (!c || !c->Showing()) continue;
            try {
                c->PaintNow();
            } catch (const std::exception& e) {
                HandleException(e);
            }
        }
        painting_.clear();
    }
}

} // namespace fw
