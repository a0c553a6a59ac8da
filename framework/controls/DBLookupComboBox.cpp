/*
 * Two event data links watch the record's data source and the list's data source and route each
 * change to MasterChanged or RefreshText. MasterChanged finds the bound field and the field that
 * takes the choice, and UpdateListLink points the list link at ListSource or at a lookup field's
 * own data set. RefreshText looks the current key up in the list's data set to set the caption.
 * The popup list is opened by DropDown and placed by PlaceList, and it returns its choice through
 * CloseUp and SelectKeyValue. listVisible_ is the state shared by keys, mouse, focus and painting,
 * and the list is hidden only in CloseUp.
 */
#include "framework/controls/DBLookupComboBox.h"

#include <algorithm>

#include "framework/controls/ControlProperties.h"
#include "framework/controls/Form.h"
#include "framework/controls/PopupDataList.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/FlagScope.h"
#include "framework/db/DataSource.h"
#include "framework/db/EventDataLink.h"
#include "framework/db/Field.h"
#include "framework/db/FieldValue.h"
#include "framework/platform/Platform.h"

namespace fw {

FW_DEFINE_CLASS(TDBLookupComboBox)

void TDBLookupComboBox::Publish(TPublisher<TDBLookupComboBox>& p) {
    p.String("DataField", &TDBLookupComboBox::DataField, &TDBLookupComboBox::SetDataField);
    p.Component("DataSource", &TDBLookupComboBox::DataSource, &TDBLookupComboBox::SetDataSource);
    p.Ordinal("DropDownRows", &TDBLookupComboBox::DropDownRows, &TDBLookupComboBox::SetDropDownRows).Default(7);
    p.String("KeyField", &TDBLookupComboBox::KeyField, &TDBLookupComboBox::SetKeyField);
    p.String("ListField", &TDBLookupComboBox::ListField, &TDBLookupComboBox::SetListField);
    p.Component("ListSource", &TDBLookupComboBox::ListSource, &TDBLookupComboBox::SetListSource);
    p.Ordinal("ReadOnly", &TDBLookupComboBox::ReadOnly, &TDBLookupComboBox::SetReadOnly).Default(false);
    PublishControlProperty(p, "Color");
    // Last() adjusts the property just published: Color defaults to clWindow, the colour the
    // constructor sets.
    p.Last().Default(clWindow);
    PublishControlProperties(p, {"Ctl3D", "Enabled", "Font", "ParentColor"});
    // The last name here is ParentColor, whose default becomes false.
    p.Last().Default(false);
    PublishControlProperties(p, {"ParentCtl3D", "ParentFont", "ParentShowHint", "ShowHint", "TabOrder", "TabStop"});
    // The last name is TabStop: its shared default of false becomes true, matching
    // SetTabStop(true) in the constructor.
    p.Last().Default(true);
    PublishControlProperties(p, {"Visible", "OnClick"});
    p.Event("OnCloseUp", &TDBLookupComboBox::OnCloseUp);
    p.Event("OnDropDown", &TDBLookupComboBox::OnDropDown);
    PublishWinControlEvents(p, {"OnEnter", "OnExit", "OnKeyDown", "OnKeyPress"});
}

namespace {
// One edit line high: the font's text height plus 8, so tmHeight 13 gives 21.
int EditHeight(const TFont* font) { return Platform().TextMetrics(font->Desc()).tmHeight + 8; }
} // namespace

// The record's link reacts only to its own fields: a change of another field
// costs no lookup.
TDBLookupComboBox::TDBLookupComboBox(TComponent* owner)
    : TCustomControl(owner), dataLink_(std::make_unique<TEventDataLink>()),
      listLink_(std::make_unique<TEventDataLink>()), lookupSource_(std::make_unique<TDataSource>(nullptr)) {
    SetControlStyle({csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
    SetBounds(0, 0, 145, EditHeight(Font()));
    SetTabStop(true);
    SetColor(clWindow);

    // Activation, a data set change or a scroll can each change the bound field or the key, so all
    // three find the fields again.
    dataLink_->OnActiveChanged = [this] { MasterChanged(); };
    dataLink_->OnDataSetChanged = [this] { MasterChanged(); };
    dataLink_->OnDataSetScrolled = [this](int) { MasterChanged(); };
    dataLink_->OnRecordChanged = [this](TField* f) {
        // A null field stands for the whole record and also refreshes.
        if (!f || f == field_ || f == masterField_) MasterChanged();
    };
    // Moving through the list, the combo's own list's doing or anyone's,
    // changes no shown value; changing the rows may.
    listLink_->OnActiveChanged = [this] {
        // With the list's data set closed there is nothing to pick, so an open list closes without
        // a choice.
        if (!listLink_->Active()) CloseUp(false);
        RefreshText();
    };
    listLink_->OnDataSetChanged = [this] {
        if (!list_ || !list_->Navigating()) RefreshText();
    };
    listLink_->OnRecordChanged = [this](TField*) {
        if (!list_ || !list_->Navigating()) RefreshText();
    };
    // Ignored because RefreshText finds its row with Lookup, not through the cursor.
    listLink_->OnDataSetScrolled = [](int) {};

    list_ = new TPopupDataList(this);
    // Accepting in the list takes its selected row. The list's data closing drops the list
    // unchanged.
    list_->OnAccept = [this](TObject*) { CloseUp(true); };
    list_->OnDataClosed = [this](TObject*) { CloseUp(false); };
}

// The list goes first, while the sources it may follow still exist; the
// links then leave their sources without a word, as a link's destructor does.
TDBLookupComboBox::~TDBLookupComboBox() {
    Destroying();
    delete list_;
    list_ = nullptr;
    listLink_.reset();
    dataLink_.reset();
    // Undoes the FreeNotification made in SetListSource.
    if (listSource_) listSource_->RemoveFreeNotification(this);
}

void TDBLookupComboBox::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation != opRemove) return;
    // listVisible_ is cleared too, so a later CloseUp returns at once instead of touching the
    // destroyed list.
    if (component == list_) {
        list_ = nullptr;
        listVisible_ = false;
    }
    // Clears the pointer, re-points the list link and refreshes the text.
    if (component == listSource_) SetListSource(nullptr);
}

// --- Properties ---

TDataSource* TDBLookupComboBox::DataSource() const { return dataLink_->DataSource(); }

void TDBLookupComboBox::SetDataSource(TDataSource* source) { dataLink_->SetDataSource(source); }

void TDBLookupComboBox::SetDataField(const std::string& name) {
    if (name == dataField_) return;
    dataField_ = name;
    MasterChanged();
}

void TDBLookupComboBox::SetListSource(TDataSource* source) {
    // Only the current source is registered, so a freed source is cleared through Notification.
    if (source == listSource_) return;
    if (listSource_) listSource_->RemoveFreeNotification(this);
    listSource_ = source;
    if (listSource_) listSource_->FreeNotification(this);
    // A ListSource set here takes over from a lookup field's own data set, and clearing it gives
    // the list back.
    UpdateListLink();
    RefreshText();
}

void TDBLookupComboBox::SetKeyField(const std::string& name) {
    // Field names are resolved in each RefreshText, so only the text needs renewing.
    keyField_ = name;
    RefreshText();
}

void TDBLookupComboBox::SetListField(const std::string& name) {
    listField_ = name;
    RefreshText();
}

// Fewer than one row becomes one: 0 and -3 both give 1.
void TDBLookupComboBox::SetDropDownRows(int rows) { dropDownRows_ = std::max(rows, 1); }

void TDBLookupComboBox::SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

// --- The record and the list ---

bool TDBLookupComboBox::UsesFieldLookup() const { return field_ && field_->Lookup() && !listSource_; }

// Names come from the lookup field's definition when it supplies the list, else from KeyField and
// ListField.
std::string TDBLookupComboBox::ListKeyName() const { return UsesFieldLookup() ? field_->LookupKeyFields() : keyField_; }

std::string TDBLookupComboBox::ListFieldName() const {
    return UsesFieldLookup() ? field_->LookupResultField() : listField_;
}

// Finds the fields anew: the data set may have opened, closed or changed
// its fields. A lookup field's choice goes into its key field.
void TDBLookupComboBox::MasterChanged() {
    // An inactive link counts as no data set, so field_ and masterField_ both become null.
    TDataSet* data = dataLink_->Active() ? dataLink_->DataSet() : nullptr;
    field_ = data && !dataField_.empty() ? data->FindField(dataField_) : nullptr;
    // A lookup field's choice goes into the field named by its KeyFields; any other field takes it
    // itself. data is non-null here because field_ is.
    masterField_ = field_ && field_->Lookup() ? data->FindField(field_->KeyFields()) : field_;
    UpdateListLink();
    // With the record's source inactive nothing can take a choice, so an open list closes
    // unaccepted.
    if (!dataLink_->Active()) CloseUp(false);
    RefreshText();
}

void TDBLookupComboBox::UpdateListLink() {
    if (UsesFieldLookup()) {
        lookupSource_->SetDataSet(field_->LookupDataSet());
        listLink_->SetDataSource(lookupSource_.get());
    } else {
        listLink_->SetDataSource(listSource_);
    }
}

TVariant TDBLookupComboBox::KeyValue() const { return masterField_ ? masterField_->Value() : keyValue_; }

// The shown text is the list field's display text in the row of the key,
// found without moving the list's cursor.
void TDBLookupComboBox::RefreshText() {
    std::string text;
    TDataSet* list = listLink_->Active() ? listLink_->DataSet() : nullptr;
    TVariant key = KeyValue();
    TField* keyField = list ? list->FindField(ListKeyName()) : nullptr;
    TField* listField = list ? list->FindField(ListFieldName()) : nullptr;
    // An inactive list, a missing field or a null key leaves the caption empty.
    if (keyField && listField && !VarIsNull(key)) {
        TVariant value = list->Lookup(keyField->FieldName(), {key}, listField->FieldName());
        text = ValueToDisplayText(listField->DataType(), value, listField->Size());
    }
    SetCaption(text);
}

bool TDBLookupComboBox::CanModify() const { return !readOnly_ && masterField_ && masterField_->CanModify(); }

void TDBLookupComboBox::SelectKeyValue(const TVariant& key) {
    if (!masterField_) {
        keyValue_ = key;
        RefreshText();
        return;
    }
    // The data set must enter the edit state first; if it cannot, the choice is dropped. The
    // caption follows when the link reports masterField_'s change.
    if (CanModify() && dataLink_->Edit()) masterField_->SetValue(key);
}

// --- The list ---

void TDBLookupComboBox::DropDown() {
    // Nothing happens if the list is already open, destroyed or inactive, or if there is no parent
    // form.
    if (listVisible_ || !list_ || !listLink_->Active() || !GetParentForm(this)) return;
    list_->SetFont(Font());
    // The current key is passed so that row opens selected.
    list_->Open(listLink_->DataSource(), ListKeyName(), ListFieldName(), KeyValue(), dropDownRows_);
    PlaceList();
    listVisible_ = true;
    // Repaints the face, which is not drawn selected while the list is open.
    Invalidate();
    OnDropDown(this);
}

// The list is a child of the form, over the controls below the combo.
void TDBLookupComboBox::PlaceList() {
    TCustomForm* form = GetParentForm(this);
    int x = 0, y = 0;
    // Sums Left and Top up through the parents, stopping below the form, to get the position in
    // the form's client area.
    for (const TControl* c = this; c && c != form; c = c->Parent()) {
        x += c->Left();
        y += c->Top();
    }
    // At least one row, plus 2 for the border: 7 rows of 16 pixels give 114.
    int height = std::max(list_->RowCount(), 1) * list_->ItemHeight() + 2;
    int top = y + Height();
    // Moves above only when the list overflows below and fits above. With y 300, height 21, list
    // 114 and client height 400, 321 + 114 > 400 and 300 >= 114, so top becomes 186.
    if (top + height > form->ClientHeight() && y >= height) top = y - height;
    list_->SetParent(form);
    list_->SetBounds(x, top, Width(), height);
    list_->Show();
}

void TDBLookupComboBox::CloseUp(bool accept) {
    if (!listVisible_) return;
    // Cleared first, so any CloseUp reached while this one runs returns at once.
    listVisible_ = false;
    TVariant chosen;
    bool take = false;
    if (list_) {
        // A choice needs both accept and a selected row; Selected() below 0 means none.
        take = accept && list_->Selected() >= 0;
        chosen = list_->SelectedKey();
        list_->Hide();
        list_->Close();
        list_->SetParent(nullptr);
    }
    Invalidate();
    // An unchanged key writes nothing, so the data set is not put into edit.
    if (take && !SameValue(chosen, KeyValue())) SelectKeyValue(chosen);
    OnCloseUp(this);
}

// --- Keys, mouse, focus ---

void TDBLookupComboBox::KeyDown(unsigned short& key, TShiftState shift) {
    bool alt = shift.Contains(ssAlt);
    // These keys toggle the list, and closing this way takes the selected row. Setting key to 0
    // keeps the base class from handling them again.
    if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
        if (listVisible_) CloseUp(true);
        else DropDown();
        key = 0;
        return;
    }
    if (listVisible_ && list_) {
        // A page is one row less than the list shows, but at least one: 7 rows give 6, and 1 row
        // gives 1.
        int page = std::max(dropDownRows_ - 1, 1);
        int delta = key == VK_UP ? -1 : key == VK_DOWN ? 1 : key == VK_PRIOR ? -page : key == VK_NEXT ? page : 0;
        if (delta != 0) {
            list_->MoveSelection(delta);
            key = 0;
            return;
        }
    }
    TCustomControl::KeyDown(key, shift);
}

// Return and Escape reach here after the OnKeyPress handlers, which see the
// list still open.
void TDBLookupComboBox::KeyPress(char& key) {
    // With the list closed, Return and Escape go to the base class.
    if (listVisible_ && (key == '\r' || key == '\x1b')) {
        CloseUp(key == '\r');
        key = 0;
        return;
    }
    TCustomControl::KeyPress(key);
}

void TDBLookupComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseDown(button, shift, x, y);
    // Only the left button toggles the list; closing by click takes nothing.
    if (button != mbLeft) return;
    if (listVisible_) CloseUp(false);
    else DropDown();
}

void TDBLookupComboBox::DoExit() {
    // Losing focus drops the list without a choice before the base class handles the exit.
    CloseUp(false);
    TCustomControl::DoExit();
}

void TDBLookupComboBox::CMFontChanged() {
    TCustomControl::CMFontChanged();
    SetHeight(EditHeight(Font()));
}

void TDBLookupComboBox::CMEnabledChanged() {
    if (!Enabled()) CloseUp(false);
    TCustomControl::CMEnabledChanged();
}

void TDBLookupComboBox::CMVisibleChanged() {
    if (!Visible()) CloseUp(false);
    TCustomControl::CMVisibleChanged();
}

// --- Painting ---

void TDBLookupComboBox::PaintCopy() {
    // paintingCopy_ stays set only for this Repaint.
    TFlagScope copy(paintingCopy_);
    Repaint();
}

bool TDBLookupComboBox::PaintSelected() const { return Focused() && !listVisible_ && !paintingCopy_; }

bool TDBLookupComboBox::DataActive() const {
    TDataSource* source = DataSource();
    return source && source->DataSet() && source->DataSet()->Active() && Enabled();
}

TField* TDBLookupComboBox::CopyField() const {
    TDataSource* source = DataSource();
    // With no data set this is null, and PaintText keeps Text().
    return source && source->DataSet() ? source->DataSet()->FindField(dataField_) : nullptr;
}

void TDBLookupComboBox::PaintText(int textRight) {
    TCanvas* c = Canvas();
    c->SetFont(Font());
    c->Brush().Color = Color();
    c->Brush().Style = bsSolid;
    bool selected = PaintSelected();
    if (selected) {
        c->Font()->SetColor(clHighlightText);
        c->Brush().Color = clHighlight;
    }
    std::string text = Text();
    TAlignment alignment = taLeftJustify;
    // Only a copy uses the field's text and alignment; if no field is found, Text() stays
    // left-aligned.
    if (TField* field = paintingCopy_ ? CopyField() : nullptr) {
        text = field->DisplayText();
        alignment = field->Alignment();
    }
    // With textRight 124 and a text 40 wide, right-justified x is 81, centred x is 42 and left x
    // is 2.
    int x = alignment == taRightJustify ? textRight - c->TextWidth(text) - 3
          : alignment == taCenter       ? (textRight - c->TextWidth(text)) / 2
                                        : 2;
    TRect r = Rect(1, 1, textRight - 1, ClientHeight() - 1);
    c->TextRect(r, x, 2, text);
    if (selected) c->DrawFocusRect(r);
}

// The arrow is live while there is a list to drop down.
void TDBLookupComboBox::Paint() {
    // The arrow is as wide as a vertical scroll bar: ClientWidth 141 with an arrow of 17 gives
    // textRight 124.
    int arrow = Platform().SystemMetric(SM_CXVSCROLL);
    int textRight = ClientWidth() - arrow;
    PaintText(textRight);
    bool live = listLink_->Active() && Enabled();
    Canvas()->DrawFrameControl(Rect(textRight, 0, ClientWidth(), ClientHeight()), DFC_SCROLL,
                               DFCS_SCROLLCOMBOBOX | (live ? 0 : DFCS_INACTIVE));
}

} // namespace fw
