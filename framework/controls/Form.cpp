#include "framework/controls/Form.h"

#include "framework/controls/Application.h"
#include "framework/controls/ControlProperties.h"
#include "framework/core/ClassInfo.h"

namespace fw {

FW_DEFINE_CLASS(TCustomForm)
FW_DEFINE_CLASS(TForm)

void TForm::Publish(TPublisher<TForm>& p) {
    PublishControlProperties(p, {"Caption", "Color", "Font", "ParentFont"});
    // A form starts hidden; one stored while shown shows itself when read.
    p.Ordinal("Visible", &TForm::Visible, &TForm::SetVisible).Default(false);
    p.Event("OnCreate", &TForm::OnCreate);
    p.Event("OnShow", &TForm::OnShow);
    p.Event("OnDestroy", &TForm::OnDestroy);
}

TCustomForm::TCustomForm(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
}

void TCustomForm::SetActiveControl(TWinControl* control) { activeControl_ = control; }

namespace {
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
    for (TWinControl* c = control; c && c != this && !c->ContainsControl(old); c = c->Parent())
        entering.insert(entering.begin(), c);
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
    TCustomControl::CMVisibleChanged();
    if (Visible()) Application().FormShown(*this);
    else Application().FormHidden(*this);
}

void TCustomForm::Paint() {
    Canvas()->Brush().Color = Color();
    Canvas()->FillRect(ClientRect());
}

TCustomForm* GetParentForm(const TControl* control) {
    while (control && control->Parent()) control = control->Parent();
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}

} // namespace fw
