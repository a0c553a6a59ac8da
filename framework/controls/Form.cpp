#include "framework/controls/Form.h"

#include "framework/controls/ControlProperties.h"
#include "framework/core/ClassInfo.h"

namespace fw {

FW_DEFINE_CLASS(TCustomForm)
FW_DEFINE_CLASS(TForm)

void TForm::Publish(TPublisher<TForm>& p) {
    PublishControlProperties(p, {"Caption", "Color", "Font", "ParentFont", "Visible"});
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

void TCustomForm::SetActiveControl(TWinControl* control) {
    if (control == activeControl_) return;
    if (activeControl_) activeControl_->RemoveFreeNotification(this);
    activeControl_ = control;
    if (control) control->FreeNotification(this);
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation == opRemove && component == activeControl_) activeControl_ = nullptr;
}

// A form writes first the components it owns that have no place on screen
// (data sources, dialogs), then its controls.
void TCustomForm::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
    if (root == this)
        for (int i = 0; i < ComponentCount(); ++i)
            if (!dynamic_cast<TControl*>(Components(i))) proc(Components(i));
    TCustomControl::GetChildren(proc, root);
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
