#include "framework/controls/DragDrop.h"

#include <cstdlib>

#include "framework/controls/Control.h"
#include "framework/controls/Form.h"

namespace fw {

const TIdentMap& DragModeIdents() {
    static const TIdentMap map{{"dmManual", dmManual}, {"dmAutomatic", dmAutomatic}};
    return map;
}

// --- The control's side ---

// Without a handler nothing is accepted; with one, the handler decides.
void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
    accept = bool(OnDragOver);
    OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) { OnDragDrop(this, source, x, y); }

void TControl::SetDragMode(TDragMode mode) { dragMode_ = mode; }

// --- Tracking ---

namespace {

// Where the client point `p` of `control` lies in its form's client area.
TPoint InForm(const TControl& control, TPoint p) {
    for (const TControl* c = &control; c->Parent(); c = c->Parent()) {
        p.X += c->Left();
        p.Y += c->Top();
    }
    return p;
}

// The form's client point `p` in the client coordinates of `control`.
TPoint Within(const TControl& control, TPoint p) {
    TPoint origin = InForm(control, {0, 0});
    return {p.X - origin.X, p.Y - origin.Y};
}

} // namespace

void TDragTracker::Press(TControl& control, int x, int y) {
    if (source_ || control.DragMode() != dmAutomatic || !GetParentForm(&control)) return;
    pressed_ = &control;
    pressedAt_ = InForm(control, {x, y});
}

bool TDragTracker::Move(TControl& control, int x, int y) {
    if (!source_) {
        if (!pressed_ || GetParentForm(&control) != GetParentForm(pressed_)) return false;
        TPoint p = InForm(control, {x, y});
        if (std::abs(p.X - pressedAt_.X) < kDragThreshold && std::abs(p.Y - pressedAt_.Y) < kDragThreshold)
            return false;
        source_ = pressed_;
        pressed_ = nullptr;
    }
    Over(control, x, y);
    return true;
}

bool TDragTracker::Release(TControl& control, int x, int y) {
    pressed_ = nullptr;
    if (!source_) return false;
    Over(control, x, y);
    TControl* source = source_;
    TControl* target = accepted_ ? target_ : nullptr;
    TPoint at = targetAt_;
    // The drag is over before the drop runs, so that a drop handler that
    // starts something new (a modal form, another drag) finds no drag.
    Reset();
    if (target) target->DragDrop(source, at.X, at.Y);
    return true;
}

// The control under the pointer in the source's form is asked; the one it
// leaves hears that too. A pointer over another form reaches no target.
void TDragTracker::Over(TControl& control, int x, int y) {
    TCustomForm* form = GetParentForm(source_);
    TControl* target = nullptr;
    TPoint p = InForm(control, {x, y});
    if (form && GetParentForm(&control) == form) target = form->ControlAtPos(p.X, p.Y);
    bool entering = target != target_;
    if (entering && target_) {
        TPoint left = Within(*target_, p);
        bool ignored = false;
        target_->DragOver(source_, left.X, left.Y, dsDragLeave, ignored);
    }
    target_ = target;
    targetAt_ = target ? Within(*target, p) : TPoint{};
    TPoint at = targetAt_;
    accepted_ = false;
    if (target_) target_->DragOver(source_, at.X, at.Y, entering ? dsDragEnter : dsDragMove, accepted_);
}

void TDragTracker::Reset() {
    source_ = target_ = nullptr;
    accepted_ = false;
}

void TDragTracker::Forget(const TControl& control) {
    if (pressed_ == &control) pressed_ = nullptr;
    if (target_ == &control) target_ = nullptr;
    if (source_ == &control) Reset();
}

} // namespace fw
