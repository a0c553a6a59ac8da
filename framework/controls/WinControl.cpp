/*
 * Implements the container control. It keeps a child list and a separate tab list, and
 * InsertControl and RemoveControl, which TControl reaches as a friend, update both together with
 * each child's parent link. Layout goes through Realign, which refuses re-entry and places aligned
 * children in passes. Focus is asked of the parent form, and tab navigation flattens the whole
 * tree depth first. Keys reach the event handler before the virtual KeyDown and KeyPress, and font
 * and colour changes are passed on to every child.
 */
#include "framework/controls/WinControl.h"

#include <algorithm>

#include "framework/controls/Form.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Exception.h"
#include "framework/core/List.h"

namespace fw {

FW_DEFINE_CLASS(TWinControl)

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// Children go with their parent whoever owns them; each is taken out of the
// list before it is deleted.
TWinControl::~TWinControl() {
    Destroying();
    while (!controls_.empty()) {
        TControl* c = controls_.back();
        // The child is off both lists and has no parent by the time its destructor runs.
        RemoveControl(c);
        delete c;
    }
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount()) RaiseListIndexError(index);
    return controls_[index];
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    control->parent_ = this;
    // Only windowed children join the tab list; graphic children stay in controls_ alone.
    if (auto* w = dynamic_cast<TWinControl*>(control)) tabList_.push_back(w);
    if (control->Align() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
    control->parent_ = nullptr;
    if (control->Align() != alNone) Realign();
    // The area the removed child covered must be painted again.
    Invalidate();
}

int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    auto& list = Parent()->tabList_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (!Parent()) return;
    auto& list = Parent()->tabList_;
    int current = TabOrder();
    if (current < 0) return;
    // Any order out of range, negative included, moves the control to the end; example: with three
    // entries, 5 becomes 2, which after the erase is the end of the shortened list.
    if (order < 0 || order >= int(list.size())) order = int(list.size()) - 1;
    list.erase(list.begin() + current);
    list.insert(list.begin() + order, this);
}

// --- Focus ---

bool TWinControl::CanFocus() const {
    if (!Showing()) return false;
    // The walk starts at this control, so a disabled ancestor at any depth blocks focus.
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Enabled()) return false;
    // A control that sits on no form cannot take the focus.
    return GetParentForm(this) != nullptr;
}

bool TWinControl::Focused() const {
    TCustomForm* form = GetParentForm(this);
    return form && form->FocusedControl() == this;
}

void TWinControl::SetFocus() {
    TCustomForm* form = GetParentForm(this);
    if (!form || !CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    form->FocusControl(this);
}

bool TWinControl::ContainsControl(const TControl* control) const {
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

namespace {
// Every windowed control inside `parent`, depth first in tab order.
void CollectTabOrder(const TWinControl* parent, std::vector<TWinControl*>& out) {
    // Each child is followed at once by its own descendants: for children A and B, where A holds
    // A1, the order is A, A1, B.
    for (TWinControl* c : parent->TabList()) {
        out.push_back(c);
        CollectTabOrder(c, out);
    }
}
} // namespace

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const {
    std::vector<TWinControl*> order;
    CollectTabOrder(this, order);
    if (order.empty()) return nullptr;
    int n = int(order.size());
    auto it = std::find(order.begin(), order.end(), current);
    // When current is not found, start is placed so that the first step lands on index 0 going
    // forward ((n - 1 + 1) % n) or on n - 1 going back.
    int start = it == order.end() ? (goForward ? n - 1 : 0) : int(it - order.begin());
    for (int step = 1; step <= n; ++step) {
        // The second modulo keeps the index non-negative going back: start 0, step 1 gives (-1 % n
        // + n) % n = n - 1.
        TWinControl* c = order[((start + (goForward ? step : -step)) % n + n) % n];
        // The loop runs n steps, so each control other than current is tried once and current
        // itself is never returned.
        if (c == current) continue;
        if (c->CanFocus() && (!checkTabStop || c->TabStop())) return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop)) next->SetFocus();
}

void TWinControl::DoKeyDown(unsigned short& key, TShiftState shift) {
    OnKeyDown(this, key, shift);
    if (key != 0) KeyDown(key, shift);
}

// A key that the OnKeyPress handler set to the null character is swallowed:
// the control never sees it.
void TWinControl::DoKeyPress(char& key) {
    OnKeyPress(this, key);
    if (key != 0) KeyPress(key);
}

TControl* TWinControl::ControlAtPos(int x, int y) {
    // The search runs from the last child added, which is drawn on top, and passes the point on in
    // that child's own coordinates.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (c->Visible() && c->BoundsRect().Contains({x, y}))
            return c->ControlAtPos(x - c->Left(), y - c->Top());
    }
    return this;
}

void TWinControl::CMFontChanged() {
    TControl::CMFontChanged();
    for (TControl* c : controls_) c->CMParentFontChanged();
}

void TWinControl::CMColorChanged() {
    TControl::CMColorChanged();
    for (TControl* c : controls_) c->CMParentColorChanged();
}

void TWinControl::WMSize() {
    Realign();
    TControl::WMSize();
}

// A control that comes into view paints whole, children included, whatever
// was asked while it was hidden.
void TWinControl::CMVisibleChanged() {
    TControl::CMVisibleChanged();
    if (Visible()) InvalidateTree();
}

void TWinControl::InvalidateTree() {
    Invalidate();
    for (TControl* c : controls_) {
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->InvalidateTree();
        else c->Invalidate();
    }
}

void TWinControl::Realign() {
    // A Realign reached while AlignControls runs returns at once. The catch clears the flag again
    // so that an exception does not block every later layout.
    if (aligning_) return;
    aligning_ = true;
    try {
        AlignControls();
    } catch (...) {
        aligning_ = false;
        throw;
    }
    aligning_ = false;
}

// Top and bottom first, then left and right, then the client: each takes its
// strip off the remaining area in the order the children were added.
void TWinControl::AlignControls() {
    TRect area = AlignRect();
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : controls_) {
            // Hidden children take no space.
            if (c->Align() != pass || !c->Visible()) continue;
            switch (pass) {
                case alTop:
                    // Example: in a 200x100 area, a top child 20 high goes to 0,0,200,20 and the
                    // area starts at 20; a bottom child 10 high then goes to y 90, and a client
                    // child gets 20 to 90.
                    c->SetBounds(area.Left, area.Top, area.Width(), c->Height());
                    area.Top += c->Height();
                    break;
                case alBottom:
                    c->SetBounds(area.Left, area.Bottom - c->Height(), area.Width(), c->Height());
                    area.Bottom -= c->Height();
                    break;
                case alLeft:
                    c->SetBounds(area.Left, area.Top, c->Width(), area.Height());
                    area.Left += c->Width();
                    break;
                case alRight:
                    c->SetBounds(area.Right - c->Width(), area.Top, c->Width(), area.Height());
                    area.Right -= c->Width();
                    break;
                default:
                    // Each alClient child gets the same remaining area, so several of them
                    // overlap.
                    c->SetBounds(area.Left, area.Top, area.Width(), area.Height());
                    break;
            }
        }
    }
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
    // Only children that `root` owns are handed on; children that another component owns are
    // skipped.
    for (TControl* c : controls_)
        if (c->Owner() == root) proc(c);
}

void TWinControl::ReadChild(TComponent* child) {
    // A child read from a stored form becomes a child of this control; a component that is not a
    // control is ignored.
    if (auto* c = dynamic_cast<TControl*>(child)) c->SetParent(this);
}

} // namespace fw
