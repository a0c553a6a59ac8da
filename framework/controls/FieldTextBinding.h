#pragma once
// TFieldTextBinding: what ties a box of text (TDBEdit, TDBMemo) to one field
// of the current record. It shows the field's DisplayText, or its Text while
// the box has the focus and the field can be changed; it lets a person type
// only when the data set can go into the edit state, and writes the typed
// text into the field before a post and when the focus leaves the box.
#include <string>

#include "framework/db/FieldDataLink.h"

namespace fw {

class TCustomEdit;
class TDataSource;
class TField;

class TFieldTextBinding {
public:
    explicit TFieldTextBinding(TCustomEdit& box);
    TFieldTextBinding(const TFieldTextBinding&) = delete;
    TFieldTextBinding& operator=(const TFieldTextBinding&) = delete;

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    // Empty: the box is bound to no field, shows nothing and takes no typing.
    std::string DataField() const { return link_.FieldName(); }
    void SetDataField(const std::string& name) { link_.SetFieldName(name); }
    TField* Field() const { return link_.Field(); }
    void SetReadOnly(bool readOnly) { link_.SetReadOnly(readOnly); }

    // Before a person's change: puts the data set into the edit state;
    // false when the field cannot take the change.
    bool BeginEdit() { return link_.Edit(); }
    // After a person's change.
    void Edited() { link_.Modified(); }
    // Throws the person's change away: the box shows the field again.
    void Reset() { link_.Reset(); }
    void Enter();
    // Writes the typed text into the field. When the field refuses it (text
    // that is not a number, a value out of range), the error goes to the
    // application's error report, the typed text stays, and the focus goes
    // back to the box; false then.
    bool Exit();

private:
    void ShowField();
    void WriteField();
    void SetFocused(bool focused);

    TCustomEdit& box_;
    TFieldDataLink link_;
    bool focused_ = false;
};

} // namespace fw
