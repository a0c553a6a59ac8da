// The record panel's fields shown and hidden with the data set, focus by
// field name, and the dialog-button event.
#include "framework/controls/DBLookupComboBox.h"
#include "framework/controls/Label.h"
#include "framework/core/FlagScope.h"
#include "framework/db/DataSet.h"
#include "framework/db/DataSource.h"
#include "record_panel/nvFieldPane.h"

namespace nv {

// --- Showing and hiding ---

// Shows the created fields and binds them, only while the panel is enabled
// and its data set open; otherwise FieldsHidden stays raised for a later call.
void TnvFieldPane::EnableAllFields() {
    if (!fieldsHidden_ || !Enabled() || !dataLink_->Active()) return;
    fw::TFlagScope focusing(focusingByName_);
    for (int i = 0; i < fieldSpecs_->Count(); ++i) {
        TFieldSpec* spec = fieldSpecs_->GetSpec(i);
        if (!spec->Created()) continue;
        spec->Label()->SetVisible(true);
        spec->Editor()->SetVisible(true);
        spec->SetEditorDataSource(DataSource());
        if (spec == activeSpec_) spec->SetFocus();
    }
    fieldsHidden_ = false;
}

void TnvFieldPane::DisableAllFields() {
    if (fieldSpecs_) {
        for (int i = 0; i < fieldSpecs_->Count(); ++i) {
            TFieldSpec* spec = fieldSpecs_->GetSpec(i);
            if (!spec->Created()) continue;
            spec->Label()->SetVisible(false);
            spec->Editor()->SetVisible(false);
            spec->SetEditorDataSource(nullptr);
        }
    }
    fieldsHidden_ = true;
}

// --- Focus by name ---

// A field asked for by name gets the focus even when the focus comes from
// outside the panel: entering the panel on the way does not send it to the
// first field instead.
void TnvFieldPane::SetFocus(const std::string& fieldName) {
    fw::TFlagScope focusing(focusingByName_);
    int index = fieldSpecs_->IndexOf(fieldName);
    if (index >= 0) {
        activeSpec_ = fieldSpecs_->GetSpec(index);
        activeSpec_->SetFocus();
    } else if (fieldSpecs_->Count() > 0) {
        fieldSpecs_->GetSpec(0)->SetFocus();
    }
}

void TnvFieldPane::SetActiveField(const std::string& fieldName) {
    if (fieldSpecs_->IndexOf(fieldName) >= 0) SetFocus(fieldName);
    activeField_ = fieldName;
}

// Focus coming into the panel from outside lands on the first field.
void TnvFieldPane::DoEnter() {
    if (!focusingByName_ && fieldSpecs_ && fieldSpecs_->Count() > 0) SetFocus(fieldSpecs_->GetSpec(0)->FieldName());
    fw::TCustomPanel::DoEnter();
}

// --- Dialog button ---

void TnvFieldPane::DlgButtonClick(fw::TObject* sender, fw::TField* field) { OnDlgButtonClick(sender, field); }

// The sender is the dialog-button editor; its field is found through its
// own data source, as bound when the fields were shown.
void TnvFieldPane::LookupDlgClick(fw::TObject* sender) {
    auto* editor = dynamic_cast<fw::TDBLookupComboBox*>(sender);
    fw::TField* field = nullptr;
    if (editor && editor->DataSource() && editor->DataSource()->DataSet())
        field = editor->DataSource()->DataSet()->FieldByName(editor->DataField());
    DlgButtonClick(sender, field);
}

} // namespace nv
