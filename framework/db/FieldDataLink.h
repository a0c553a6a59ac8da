#pragma once
// TFieldDataLink: the link of a data-aware control that shows and edits one
// field. The control answers its events: OnDataChange (show the field's
// value), OnUpdateData (write the edited text into the field),
// OnEditingChange and OnActiveChange.
#include <string>

#include "framework/core/Component.h"
#include "framework/core/Event.h"
#include "framework/db/DataLink.h"

namespace fw {

class TFieldDataLink : public TDataLink {
public:
    TFieldDataLink() = default;

    std::string FieldName() const { return fieldName_; }
    // An empty name binds the control to no field.
    void SetFieldName(const std::string& name);
    // The data set's field of that name while the link is active; nullptr
    // otherwise, and when the data set has no such field.
    TField* Field() const { return field_; }

    // The field can take the control's edits now.
    bool CanModify() const;
    // Puts the data set into the edit state if the field can be modified;
    // returns whether the link is editing.
    bool Edit();
    // The control tells the link that its content differs from the field.
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    // Discards the control's edit: it shows the field's value again.
    void Reset() { RecordChanged(nullptr); }

    // The control the link serves: the sender of the events below.
    TComponent* Control() const { return control_; }
    void SetControl(TComponent* control) { control_ = control; }

    TNotifyEvent OnDataChange;
    TNotifyEvent OnEditingChange;
    TNotifyEvent OnUpdateData;
    TNotifyEvent OnActiveChange;

protected:
    void ActiveChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void EditingChanged() override;
    void UpdateData() override;

private:
    void UpdateField();

    TComponent* control_ = nullptr;
    std::string fieldName_;
    TField* field_ = nullptr;
    bool modified_ = false;
};

} // namespace fw
