#pragma once
// TDBLookupComboBox: a combo box that shows, for the current record of a data
// source, the list-field value of the list row whose key field holds the
// record's key, and drops down a list of those values to choose another.
//
// The list comes from ListSource with KeyField and ListField. For a lookup
// field (fkLookup) without a ListSource it comes from the field itself: its
// LookupDataSet, LookupKeyFields and LookupResultField, and the choice is
// written into the data set's field named by its KeyFields. For any other
// field the choice is written into the field itself.
//
// Keys: Alt+Down, Alt+Up or F4 drop the list down and close it again; while
// it is open, Up, Down, Page Up and Page Down move in it, Return takes the
// selected row and Escape closes it unchanged. Return with the list closed
// is left to OnKeyPress handlers.
#include <memory>
#include <string>

#include "framework/controls/CustomControl.h"
#include "framework/core/Alignment.h"
#include "framework/db/Variant.h"

namespace fw {

class TDataSet;
class TDataSource;
class TEventDataLink;
class TField;
class TPopupDataList;

class TDBLookupComboBox : public TCustomControl {
    FW_CLASS(TDBLookupComboBox, TCustomControl)
public:
    explicit TDBLookupComboBox(TComponent* owner);
    ~TDBLookupComboBox() override;

    // --- The record's side ---
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    // Empty: bound to no field.
    std::string DataField() const { return dataField_; }
    void SetDataField(const std::string& name);
    // The field named DataField while the data set is open; null otherwise.
    TField* Field() const { return field_; }

    // --- The list's side ---
    TDataSource* ListSource() const { return listSource_; }
    void SetListSource(TDataSource* source);
    std::string KeyField() const { return keyField_; }
    void SetKeyField(const std::string& name);
    std::string ListField() const { return listField_; }
    void SetListField(const std::string& name);
    // Rows the dropped-down list shows at most.
    int DropDownRows() const { return dropDownRows_; }
    void SetDropDownRows(int rows);

    // A read-only combo drops its list down but writes no choice.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    // The key of the current choice: the value of the field the choice goes
    // into, or, without one, the key last chosen.
    TVariant KeyValue() const;
    // Chooses the row whose key is `key`: into the field when it can take
    // it (putting the data set into the edit state), else nowhere.
    void SelectKeyValue(const TVariant& key);
    // Text() is the list-field value shown for the current choice.

    bool ListVisible() const { return listVisible_; }
    // Shows the list below the combo (above it when the form has no room
    // below), the current choice selected. Nothing happens while the list's
    // data set is closed or the combo is on no form. Raises EDatabaseError
    // when the list's data set lacks the key or the list field.
    void DropDown();
    // Hides the list; with `accept`, its selected row becomes the choice.
    void CloseUp(bool accept);
    // The dropped-down list, while it exists.
    TPopupDataList* List() const { return list_; }

    // Paints the control as a copy of itself for another record, as a grid
    // of records does: the field's own text and alignment, no focus.
    void PaintCopy();

    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

    static void Publish(TPublisher<TDBLookupComboBox>& p);

protected:
    // The text area up to the arrow, and the arrow, SM_CXVSCROLL wide.
    void Paint() override;
    // True while PaintCopy paints.
    bool PaintingCopy() const { return paintingCopy_; }
    // The face is painted selected: focused, list closed, not a copy.
    bool PaintSelected() const;
    // Paints the text area, the rectangle (1, 1, textRight - 1,
    // ClientHeight - 1): the brush fills it, the text starts at (2, 2) or,
    // when a copy is painted, sits as the field aligns it; a selected face
    // is in highlight colours with a focus rectangle.
    void PaintText(int textRight);
    // The data source's data set is open and the control enabled.
    bool DataActive() const;

    void KeyDown(unsigned short& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    // A click on the face drops the list down, or closes it.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void DoExit() override;
    // The height follows the font, as an edit's does.
    void CMFontChanged() override;
    void CMEnabledChanged() override;
    void CMVisibleChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void MasterChanged();
    void UpdateListLink();
    void RefreshText();
    bool UsesFieldLookup() const;
    std::string ListKeyName() const;
    std::string ListFieldName() const;
    bool CanModify() const;
    void PlaceList();
    // The field of the data source's data set that a copy is painted from.
    TField* CopyField() const;

    std::unique_ptr<TEventDataLink> dataLink_;
    std::unique_ptr<TEventDataLink> listLink_;
    // The source of a lookup field's own LookupDataSet.
    std::unique_ptr<TDataSource> lookupSource_;
    TDataSource* listSource_ = nullptr;
    TPopupDataList* list_ = nullptr;
    std::string dataField_, keyField_, listField_;
    TField* field_ = nullptr;
    TField* masterField_ = nullptr; // where the chosen key goes
    TVariant keyValue_;             // the choice while no field holds it
    int dropDownRows_ = 7;
    bool readOnly_ = false;
    bool listVisible_ = false;
    bool paintingCopy_ = false;
};

} // namespace fw
