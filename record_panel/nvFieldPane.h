#pragma once
// TnvFieldPane: the record panel. Bound to a data source, it shows one
// caption label and one editor per field spec, laid out in rows. It learns
// of its data set opening and closing through its data link, which only
// marks the change and asks for a paint: the panel reacts at its next paint,
// so that a burst of notifications costs one reaction.
#include <memory>
#include <string>
#include <vector>

#include "framework/controls/Panel.h"
#include "framework/core/Event.h"
#include "framework/db/DataLink.h"
#include "record_panel/FieldSpec.h"

namespace fw {
class TDataSource;
class TField;
class TFieldDef;
class TDBGridColumns;
} // namespace fw

namespace nv {

class TnvFieldPane;

enum TScreenLayout { slNotAdjusted, slJustified };
const fw::TIdentMap& ScreenLayoutIdents();

// Sender is the lookup editor whose dialog button was clicked; Field is the
// field of the panel's data set that it edits.
using TDlgButtonClickEvent = fw::TEvent<fw::TObject*, fw::TField*>;

class TRecordDataLink : public fw::TDataLink {
public:
    explicit TRecordDataLink(TnvFieldPane* panel);
    ~TRecordDataLink() override;

    TnvFieldPane* Panel() const { return panel_; }
    bool ActiveChangePending() const { return activeChangePending_; }
    void SetActiveChangePending(bool pending) { activeChangePending_ = pending; }

protected:
    void ActiveChanged() override;

private:
    TnvFieldPane* panel_;
    bool activeChangePending_ = false;
};

class TnvFieldPane : public fw::TCustomPanel {
    FW_CLASS(TnvFieldPane, fw::TCustomPanel)
public:
    explicit TnvFieldPane(fw::TComponent* owner);
    ~TnvFieldPane() override;

    // --- Published properties ---
    fw::TDataSource* DataSource() const;
    fw::TDataSource* GetDataSource() const { return DataSource(); }
    // Binds the panel; reacts at once unless the panel is being loaded.
    void SetDataSource(fw::TDataSource* value);
    TFieldSpecs* FieldSpecs() const { return fieldSpecs_.get(); }
    // Copies `value` into the panel's own collection.
    void SetFieldSpecs(const TFieldSpecs* value);
    fw::TFont* LabelFont() const { return labelFont_.get(); }
    // Copies `value` into the panel's own label font; null is ignored.
    void SetLabelFont(const fw::TFont* value);
    int InterFieldSpace() const { return interFieldSpace_; }
    void SetInterFieldSpace(int value);
    int InterLineSpace() const { return interLineSpace_; }
    void SetInterLineSpace(int value);
    TScreenLayout ScreenLayout() const { return screenLayout_; }
    void SetScreenLayout(TScreenLayout value);
    bool PersistentSpecs() const { return persistentSpecs_; }
    void SetPersistentSpecs(bool value) { persistentSpecs_ = value; }
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool value) { wantReturns_ = value; }

    fw::TNotifyEvent OnCreate;
    TDlgButtonClickEvent OnDlgButtonClick;

    // --- State shared with the specs ---
    bool FieldsHidden() const { return fieldsHidden_; }
    void SetFieldsHidden(bool hidden) { fieldsHidden_ = hidden; }
    TRecordDataLink* DataLink() const { return dataLink_.get(); }
    // The spec last focused by name, or null; never a spec that has left the
    // collection.
    TFieldSpec* ActiveSpec() const { return activeSpec_; }
    // The field name last given to SetActiveField.
    std::string ActiveField() const { return activeField_; }

    // --- Reactions ---
    // The data link's active state changed: hide the fields, or lay out the
    // kept specs, or rebuild the specs from the data set.
    void ActiveChanged();
    void LabelFontChanged(fw::TObject* sender);

    // --- Operations ---
    void AdjustAllFields();
    void LoadAllFields();
    void ClearAllFields();
    void AssignColumns(const fw::TDBGridColumns* columns);
    void EnableAllFields();
    void DisableAllFields();
    // Focuses the named field's editor; the panel's own SetFocus() stays.
    void SetFocus(const std::string& fieldName);
    using fw::TCustomPanel::SetFocus;
    void SetActiveField(const std::string& fieldName);
    void DlgButtonClick(fw::TObject* sender, fw::TField* field);
    void LookupDlgClick(fw::TObject* sender);

    // A spec is leaving the collection: forget it if it is the active spec.
    void SpecRemoved(const TFieldSpec* spec);

    // Labels and editors are made anew from the specs, never stored.
    void GetChildren(const std::function<void(fw::TComponent*)>& proc, fw::TComponent* root) const override;

    // Reading a stored form is complete: OnCreate fires now.
    void Loaded() override;

    static void Publish(fw::TPublisher<TnvFieldPane>& p);

protected:
    void Paint() override;
    void DoEnter() override;
    void CMFontChanged() override;

private:
    // Where the layout pass puts one field.
    struct TFieldPlace {
        int left = 0, top = 0, width = 0;
    };
    // The row the layout pass is filling: its first spec, the left edge for
    // its next field, and the width of the digit 9 of this pass.
    struct TRowState {
        int x;
        int start;
        int digit;
    };
    void JustifyRow(TRowState& row, int end);

    std::vector<TFieldPlace> places_;
    std::unique_ptr<fw::TFont> labelFont_;
    std::unique_ptr<TFieldSpecs> fieldSpecs_;
    std::unique_ptr<TRecordDataLink> dataLink_;
    int interFieldSpace_ = 0;
    int interLineSpace_ = 0;
    TScreenLayout screenLayout_ = slJustified;
    bool persistentSpecs_ = false;
    bool wantReturns_ = false;
    bool fieldsHidden_ = false;
    bool focusingByName_ = false;
    TFieldSpec* activeSpec_ = nullptr;
    std::string activeField_;
};

// Registers the record panel's classes so that stored forms can name them.
void RegisterFieldPaneClasses();

} // namespace nv
