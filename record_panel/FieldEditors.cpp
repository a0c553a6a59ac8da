// The editor side of a field spec: the choice of the editing control that
// suits the field, its construction with the caption label, its data binding,
// and Enter moving on to the next control.
#include <type_traits>

#include "framework/controls/DBEdit.h"
#include "framework/controls/DBLookupComboBox.h"
#include "framework/controls/DBMemo.h"
#include "framework/controls/Form.h"
#include "framework/controls/Label.h"
#include "framework/db/DataSet.h"
#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/FieldDef.h"
#include "lookup_combo/nvDBLookupDlg.h"
#include "record_panel/nvFieldPane.h"

namespace nv {

// --- Default widths ---

namespace {

// The width in characters that a type suggests by itself, or -1 when the
// type has none and the caller's fallback applies.
int TypeWidth(fw::TFieldType type, int memoWidth) {
    switch (type) {
        case fw::ftSmallint: case fw::ftWord: case fw::ftBoolean: case fw::ftTime: return 5;
        case fw::ftInteger: case fw::ftDate: case fw::ftAutoInc: return 8;
        case fw::ftFloat: case fw::ftCurrency: return 12;
        case fw::ftMemo: return memoWidth;
        default: return -1;
    }
}

} // namespace

// A persistent field whose display width the developer changed keeps that
// width; otherwise the type decides.
int GetFieldMinWidth(const fw::TField* field) {
    int width = TypeWidth(field->DataType(), 80);
    if (width < 0) width = field->DisplayWidth();
    if (field->DisplayWidth() == field->Size()) return width;
    if (field->DataSet() && field->DataSet()->DefaultFields()) return width;
    return field->DisplayWidth();
}

int GetFieldMinWidth(const fw::TFieldDef* def) {
    int width = TypeWidth(def->DataType(), 50);
    return width < 0 ? def->Size() : width;
}

// --- Choosing and building the editor ---

void TFieldSpec::UpdateLayout() {
    if (created_ || !panel_) return;
    fw::TDataSource* source = panel_->DataSource();
    fw::TDataSet* data = source ? source->DataSet() : nullptr;
    if (!data) return;
    fw::TField* field = data->FindField(fieldName_);
    if (!field) CreateNullField();
    else if (field->FieldKind() == fw::fkLookup && !readOnly_) dlgButton_ ? CreateDBLookUpDlgField() : CreateDBLookUpField();
    else if (field->DataType() == fw::ftMemo) CreateDBMemoField();
    else CreateDBEditField();
    panel_->SetFieldsHidden(true);
    editor_->SetEnabled(enabled_);
    created_ = true;
}

// The one construction every editor kind goes through, in this order: the
// editor joins the panel's tab order when its parent is set, so editors
// follow the specs' order.
template <class E>
E* TFieldSpec::BuildEditor(int defaultMinWidth, const std::string& dataField, TKeyHandler keyHandler) {
    auto* editor = new E(panel_);
    editor_ = editor;
    if constexpr (std::is_base_of_v<fw::TCustomMemo, E>) editor->SetWordWrap(false);
    editor->SetParentFont(false);
    editor->SetFont(font_.get());
    editor->SetLeft(0);
    editor->SetTop(0);
    if (minWidth_ == 0) minWidth_ = defaultMinWidth;
    if constexpr (std::is_base_of_v<fw::TCustomMemo, E>) editor->SetHeight(50);
    else if constexpr (std::is_base_of_v<fw::TCustomEdit, E>) editor->SetAutoSize(true);
    editor->SetReadOnly(readOnly_);
    editor->SetVisible(false);
    editor->SetParent(panel_);
    editor->SetDataSource(panel_->DataSource());
    editor->SetDataField(dataField);
    if constexpr (std::is_same_v<E, TnvDBLookupDlg>)
        editor->OnButtonClick = [panel = panel_](fw::TObject* sender) { panel->LookupDlgClick(sender); };
    if (keyHandler) editor->OnKeyPress = [this, keyHandler](fw::TObject* sender, char& key) { (this->*keyHandler)(sender, key); };
    CreateLabel();
    return editor;
}

int TFieldSpec::FieldMinWidth() const {
    return GetFieldMinWidth(panel_->DataSource()->DataSet()->FieldByName(fieldName_));
}

void TFieldSpec::CreateDBEditField() { BuildEditor<fw::TDBEdit>(FieldMinWidth(), fieldName_, &TFieldSpec::ControlKeyPress); }
void TFieldSpec::CreateNullField() { BuildEditor<fw::TDBEdit>(50, "", &TFieldSpec::ControlKeyPress); }
// Enter stays a line break in a memo.
void TFieldSpec::CreateDBMemoField() { BuildEditor<fw::TDBMemo>(FieldMinWidth(), fieldName_, nullptr); }
void TFieldSpec::CreateDBLookUpField() {
    BuildEditor<fw::TDBLookupComboBox>(FieldMinWidth(), fieldName_, &TFieldSpec::ComboKeyPress);
}
void TFieldSpec::CreateDBLookUpDlgField() {
    BuildEditor<TnvDBLookupDlg>(FieldMinWidth(), fieldName_, &TFieldSpec::ComboKeyPress);
}

// The caption is taken once: later titles do not reach an existing label.
void TFieldSpec::CreateLabel() {
    label_ = new fw::TLabel(panel_);
    label_->SetLeft(0);
    label_->SetTop(0);
    label_->SetFont(panel_->LabelFont());
    label_->SetAutoSize(true);
    label_->SetCaption(fieldTitle_);
    label_->SetTransparent(true);
    label_->SetVisible(false);
    label_->SetParent(panel_);
}

void TFieldSpec::SetEditorDataSource(fw::TDataSource* dataSource) {
    if (auto* edit = dynamic_cast<fw::TDBEdit*>(editor_)) edit->SetDataSource(dataSource);
    else if (auto* memo = dynamic_cast<fw::TDBMemo*>(editor_)) memo->SetDataSource(dataSource);
    else if (auto* combo = dynamic_cast<fw::TDBLookupComboBox*>(editor_)) combo->SetDataSource(dataSource);
}

// --- Enter as Tab ---

// With WantReturns, Enter in an edit moves on like Tab: the editor never
// sees the key, and the focus goes to the next tab stop of the form.
void TFieldSpec::ControlKeyPress(fw::TObject*, char& key) {
    if (!panel_ || !panel_->WantReturns() || key != '\r') return;
    key = 0;
    if (fw::TCustomForm* form = fw::GetParentForm(editor_)) form->SelectNext(editor_, true, true);
}

// As for edits, except that Enter picks an entry while the list is open.
void TFieldSpec::ComboKeyPress(fw::TObject* sender, char& key) {
    auto* combo = dynamic_cast<fw::TDBLookupComboBox*>(sender);
    if (combo && combo->ListVisible()) return;
    ControlKeyPress(sender, key);
}

} // namespace nv
