#pragma once
// Dragging one control's content onto another control of the same form.
//
// A control whose DragMode is dmAutomatic starts a drag by itself: the left
// button is pressed on it and the mouse moves at least kDragThreshold pixels
// while still pressed. From then on the mouse's moves ask the control under
// the pointer, through DragOver, whether it would take the drag there; the
// release drops onto that control (DragDrop) when its last answer at the
// release point was yes. With dmManual nothing starts by itself.
#include "framework/core/Event.h"
#include "framework/core/Properties.h"
#include "framework/graphics/Types.h"

namespace fw {

class TControl;
class TObject;

enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

const TIdentMap& DragModeIdents();

// Sender, the dragged control, X, Y (the sender's client coordinates), the
// state and the accept flag, which the handler sets.
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, TDragState, bool&>;
// Sender, the dragged control, X, Y.
using TDragDropEvent = TEvent<TObject*, TObject*, int, int>;

// How far the pointer moves, pressed, before a drag begins.
constexpr int kDragThreshold = 5;

// The application's one drag in progress, fed by its mouse delivery.
class TDragTracker {
public:
    // The left button went down at (x, y) of `control`.
    void Press(TControl& control, int x, int y);
    // The pointer is at (x, y) of `control`. True when the move belongs to a
    // drag, which then takes it instead of the control.
    bool Move(TControl& control, int x, int y);
    // The button went up at (x, y) of `control`. True when that ended a drag.
    bool Release(TControl& control, int x, int y);
    // A control that goes away stops being a source, target or candidate.
    void Forget(const TControl& control);

    TControl* Source() const { return source_; }

private:
    void Over(TControl& control, int x, int y);
    void Reset();

    TControl* pressed_ = nullptr; // pressed, not yet moved far enough
    TPoint pressedAt_;            // in the pressed control's form
    TControl* source_ = nullptr;
    TControl* target_ = nullptr;
    TPoint targetAt_;             // the last point, in the target's coordinates
    bool accepted_ = false;
};

} // namespace fw
