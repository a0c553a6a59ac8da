// The record panel's layout pass.
#include "record_panel/nvFieldPane.h"

namespace nv {

// Asks every spec for its controls, then shows those not yet shown. Placing
// the fields in rows is not built yet: the controls keep the place their
// spec gave them.
void TnvFieldPane::AdjustAllFields() {
    if (!fieldSpecs_ || !fieldSpecs_->LayoutEnabled()) return;
    for (int i = 0; i < fieldSpecs_->Count(); ++i) fieldSpecs_->GetSpec(i)->UpdateLayout();
    EnableAllFields();
}

// Editors are not built yet: a spec stays without controls, and every layout
// pass asks again.
void TFieldSpec::UpdateLayout() {}

void TFieldSpec::SetEditorDataSource(fw::TDataSource*) {}

} // namespace nv
