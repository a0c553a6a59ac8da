#include "framework/db/FieldDataLink.h"

#include "framework/db/Field.h"

namespace fw {

void TFieldDataLink::SetFieldName(const std::string& name) {
    if (name == fieldName_) return;
    fieldName_ = name;
    UpdateField();
}

bool TFieldDataLink::CanModify() const { return !ReadOnly() && field_ && field_->CanModify(); }

bool TFieldDataLink::Edit() {
    if (CanModify()) TDataLink::Edit();
    return Editing();
}

// A field that is gone (the data set closed, the field freed) is never
// reached again: the field is looked up anew after every such change.
void TFieldDataLink::UpdateField() {
    TField* field = Active() && !fieldName_.empty() ? DataSet()->FindField(fieldName_) : nullptr;
    if (field == field_) return;
    field_ = field;
    RecordChanged(nullptr);
}

void TFieldDataLink::ActiveChanged() {
    UpdateField();
    OnActiveChange(control_);
}

void TFieldDataLink::LayoutChanged() { UpdateField(); }

void TFieldDataLink::RecordChanged(TField* field) {
    if (field && field != field_) return;
    modified_ = false;
    OnDataChange(control_);
}

void TFieldDataLink::EditingChanged() { OnEditingChange(control_); }

void TFieldDataLink::UpdateData() {
    if (!modified_) return;
    OnUpdateData(control_);
    modified_ = false;
}

} // namespace fw
