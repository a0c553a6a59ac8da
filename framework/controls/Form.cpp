/*
 * Keeps a form's focused and active controls, and runs DoExit and DoEnter along the path between
 * old and new focus. It centres the form when shown and tells the application about each show and
 * hide. The client area is the outer size less the platform's frame and caption sizes. ShowModal
 * pumps Application().HandleMessage until a modal result is set, and EndModal hides the form and
 * carries out a release requested meanwhile.
 */
#include "framework/controls/Form.h"

#include "framework/controls/Application.h"
#include "framework/controls/ControlProperties.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Exception.h"
#include "framework/platform/Platform.h"

namespace fw {

FW_DEFINE_CLASS(TCustomForm)
FW_DEFINE_CLASS(TForm)

const TIdentMap& PositionIdents() {
    static const TIdentMap map{{"poDesigned", poDesigned}, {"poDefault", poDefault},
                               {"poDefaultPosOnly", poDefaultPosOnly}, {"poDefaultSizeOnly", poDefaultSizeOnly},
                               {"poScreenCenter", poScreenCenter}};
    return map;
}

const TIdentMap& BorderIconIdents() {
    static const TIdentMap map{{"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize},
                               {"biMaximize", biMaximize}, {"biHelp", biHelp}};
    return map;
}

void TForm::Publish(TPublisher<TForm>& p) {
    p.Ordinal("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons, &BorderIconIdents())
        .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize}.Bits());
    PublishControlProperties(p, {"Caption", "Color", "Font", "ParentFont"});
    p.Ordinal("Position", &TForm::Position, &TForm::SetPosition, &PositionIdents()).Default(poDesigned);
    // A form starts hidden; one stored while shown shows itself when read.
    p.Ordinal("Visible", &TForm::Visible, &TForm::SetVisible).Default(false);
    p.Event("OnCreate", &TForm::OnCreate);
    p.Event("OnShow", &TForm::OnShow);
    p.Event("OnDestroy", &TForm::OnDestroy);
    p.Ordinal("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch);
    p.Ordinal("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight);
}

TCustomForm::TCustomForm(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    // A form starts hidden and appears only when shown.
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
}

void TCustomForm::SetActiveControl(TWinControl* control) { activeControl_ = control; }

namespace {
// True when outer is inner itself or one of its parents; a null inner gives false.
bool Within(const TControl* inner, const TControl* outer) {
    for (const TControl* c = inner; c; c = c->Parent())
        if (c == outer) return true;
    return false;
}
} // namespace

// A control leaving the form (moved or destroyed) takes the focus and the
// active control with it when they lie inside it.
void TCustomForm::ControlLeaving(const TControl* control) {
    if (Within(focused_, control)) focused_ = nullptr;
    if (Within(activeControl_, control)) activeControl_ = nullptr;
}

void TCustomForm::FocusControl(TWinControl* control) {
    TWinControl* old = focused_;
    if (control == old) return;
    std::vector<TWinControl*> entering;
    // Climbs from the new control until it reaches an ancestor whose ContainsControl accepts the
    // old control, or the form. Inserting at the front puts the outermost control first.
    for (TWinControl* c = control; c && c != this && !c->ContainsControl(old); c = c->Parent())
        entering.insert(entering.begin(), c);
    // focused_ changes before any handler runs, so each handler sees the new focus, and a change
    // it makes ends the remaining calls.
    focused_ = control;
    activeControl_ = control;
    for (TWinControl* c = old; c && c != this && !c->ContainsControl(control); c = c->Parent()) {
        c->DoExit();
        if (focused_ != control) return;
    }
    for (TWinControl* c : entering) {
        c->DoEnter();
        if (focused_ != control) return;
    }
}

// A form writes first the components it owns that have no place on screen
// (data sources, dialogs), then its controls.
void TCustomForm::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
    if (root == this)
        for (int i = 0; i < ComponentCount(); ++i)
            if (!dynamic_cast<TControl*>(Components(i))) proc(Components(i));
    TCustomControl::GetChildren(proc, root);
}

void TCustomForm::CMVisibleChanged() {
    if (Visible() && position_ == poScreenCenter)
        SetBounds((Platform().SystemMetric(SM_CXSCREEN) - Width()) / 2,
                  (Platform().SystemMetric(SM_CYSCREEN) - Height()) / 2, Width(), Height());
    TCustomControl::CMVisibleChanged();
    if (Visible()) Application().FormShown(*this);
    else Application().FormHidden(*this);
}

void TCustomForm::Paint() {
    Canvas()->Brush().Color = Color();
    Canvas()->FillRect(ClientRect());
}

// --- Window ---

TRect TCustomForm::ClientRect() const {
    int w = Width() - 2 * Platform().SystemMetric(SM_CXFRAME);
    int h = Height() - 2 * Platform().SystemMetric(SM_CYFRAME) - Platform().SystemMetric(SM_CYCAPTION);
    // Both frame sides and one caption are subtracted, and the result is never negative.
    return Rect(0, 0, w < 0 ? 0 : w, h < 0 ? 0 : h);
}

// --- Modal ---

TModalResult TCustomForm::ShowModal() {
    // The modal_ check also prevents entering the loop twice.
    if (Visible() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
    modalResult_ = mrNone;
    modal_ = true;
    try {
        Show();
        FocusFirst();
        while (modalResult_ == mrNone)
            if (!Application().HandleMessage())
                throw EInvalidOperation("Form " + Name() + " is modal and no input can arrive to close it");
    } catch (...) {
        EndModal();
        throw;
    }
    EndModal();
    return modalResult_;
}

// A form released while it was modal is destroyed now that its loop is over.
void TCustomForm::EndModal() {
    modal_ = false;
    Hide();
    // A release asked for during the loop is deferred until here.
    if (Application().ReleasePending(*this)) Application().Release(*this);
}

void TCustomForm::FocusFirst() {
    if (focused_) return;
    // The active control is preferred when it can take the focus.
    TWinControl* first = activeControl_ && activeControl_->CanFocus() ? activeControl_
                                                                       : FindNextControl(nullptr, true, true);
    if (first) first->SetFocus();
}

void TCustomForm::Close() {
    // Setting a result ends the ShowModal loop, which then hides the form.
    if (modal_) SetModalResult(mrCancel);
    else Hide();
}

void TCustomForm::Release() { Application().Release(*this); }

TCustomForm* GetParentForm(const TControl* control) {
    while (control && control->Parent()) control = control->Parent();
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}

} // namespace fw
