/*
 * Runs the data set's cursor and edit cycle on top of engine calls (InternalOpen, InternalMove,
 * InternalPost, InternalDelete, InternalLocate). The current row is kept in buffer_, indexed by
 * FieldNo() - 1. Every state change goes through SetState, which broadcasts deUpdateState, and
 * cursor and record changes are broadcast as DataEvents to the attached data sources. Edit and
 * insert save the current row in original_ so that Cancel can restore it. Navigation calls
 * CheckBrowseMode first, so a pending edit is posted or cancelled before the cursor moves.
 */
#include "framework/db/DataSet.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Exception.h"
#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/FieldValue.h"

namespace fw {

FW_DEFINE_CLASS(TDataSet)

void TDataSet::Publish(TPublisher<TDataSet>& p) {
    // While loading, SetActive only remembers the value; Loaded opens the data set once all
    // properties are read.
    p.Ordinal("Active", &TDataSet::Active, &TDataSet::SetActive).Default(false);
}

TDataSet::TDataSet(TComponent* owner)
    : TComponent(owner), fieldDefs_(std::make_unique<TFieldDefs>()), fields_(std::make_unique<TFields>(this)) {}

// A concrete data set has normally shut down already; if not, its engine is
// gone, so the links only learn that the data set is inactive.
TDataSet::~TDataSet() {
    Destroying();
    // With Active() false, ShutDown skips InternalClose: inside this destructor a virtual call no
    // longer reaches a derived override.
    if (Active()) SetState(dsInactive);
    ShutDown();
    DestroyFields();
}

// Closes without posting: modified_ is cleared and CheckBrowseMode is not called, so a pending
// edit is dropped. The loop ends only once each source's SetDataSet(nullptr) has taken it out of
// dataSources_.
void TDataSet::ShutDown() {
    Destroying();
    if (Active()) {
        modified_ = false;
        SetState(dsInactive);
        InternalClose();
    }
    while (!dataSources_.empty()) dataSources_.back()->SetDataSet(nullptr);
}

// --- Fields ---

TField* TDataSet::FieldByName(const std::string& name) const {
    TField* field = FindField(name);
    if (!field) throw EDatabaseError("Field '" + name + "' not found");
    return field;
}

// Persistent data fields find their definitions by name and take what they
// leave unsaid (type, size) from them.
void TDataSet::BindFields() {
    // Only data fields have a column; calculated and lookup fields are left unbound.
    for (TField* field : *fields_) {
        if (field->FieldKind() != fkData) continue;
        TFieldDef* def = fieldDefs_->Find(field->FieldName());
        if (field->DataType() == ftUnknown) field->SetDataType(def->DataType());
        if (!AreCompatible(field->DataType(), def->DataType()))
            throw EDatabaseError("Type mismatch for field '" + field->FieldName() + "', expecting: " +
                                 FieldTypeName(field->DataType()) + " actual: " + FieldTypeName(def->DataType()));
        // A size of 0 means not set, so the definition's size is taken.
        if (field->Size() == 0) field->SetSize(def->Size());
        // fieldNo_ ties the field to buffer_ column FieldNo() - 1.
        field->fieldNo_ = def->FieldNo();
    }
}

void TDataSet::DestroyFields() {
    // Removes from the end until none is left; dataSet_ is cleared before each delete.
    while (fields_->Count() > 0) {
        TField* field = fields_->Fields(fields_->Count() - 1);
        fields_->Remove(field);
        field->dataSet_ = nullptr;
        delete field;
    }
}

// --- Opening and closing ---

void TDataSet::SetActive(bool active) {
    if (ComponentState().Contains(csLoading)) {
        streamedActive_ = active;
        return;
    }
    if (active == Active()) return;
    if (active) DoOpen();
    else DoClose();
}

void TDataSet::Loaded() {
    TComponent::Loaded();
    if (streamedActive_) SetActive(true);
}

// A failure anywhere after the engine opened (a persistent field that does
// not fit, an unreadable first row) closes it again: the data set is then
// exactly as before.
void TDataSet::DoOpen() {
    InternalOpen();
    // Without persistent fields, one field per definition is created here and destroyed again at
    // close.
    defaultFields_ = fields_->Count() == 0;
    try {
        if (defaultFields_)
            for (int i = 0; i < fieldDefs_->Count(); ++i) fieldDefs_->Items(i)->CreateField(this)->SetDataSet(this);
        BindFields();
        // One empty value per definition, so each bound field's column exists before the first row
        // is read.
        buffer_.assign(fieldDefs_->Count(), TVariant());
        hasRecord_ = InternalMove(mvFirst, buffer_);
    } catch (...) {
        // Rolls back everything done since InternalOpen, then rethrows the same exception.
        for (TField* field : *fields_) field->fieldNo_ = 0;
        if (defaultFields_) DestroyFields();
        buffer_.clear();
        hasRecord_ = false;
        InternalClose();
        throw;
    }
    // After opening, bof_ is always true and eof_ is true only for an empty data set.
    bof_ = true;
    eof_ = !hasRecord_;
    modified_ = false;
    SetState(dsBrowse);
}

void TDataSet::DoClose() {
    // A pending edit is posted or cancelled first; if Post throws, the data set stays open.
    CheckBrowseMode();
    // Links learn that the data set is inactive before the engine closes.
    SetState(dsInactive);
    InternalClose();
    // Unbound fields read as empty through GetFieldValue until the next open binds them again.
    for (TField* field : *fields_) field->fieldNo_ = 0;
    if (defaultFields_) DestroyFields();
    buffer_.clear();
    original_.clear();
    hasRecord_ = false;
    bof_ = eof_ = true;
}

void TDataSet::CheckActive() const {
    if (!Active()) throw EDatabaseError("Cannot perform this operation on a closed data set");
}

void TDataSet::CheckInactive() const {
    if (Active()) throw EDatabaseError("Cannot perform this operation on an open data set");
}

void TDataSet::SetState(TDataSetState state) {
    if (state == state_) return;
    state_ = state;
    DataEvent(deUpdateState);
}

// --- Navigation ---

void TDataSet::Scrolled(int distance) {
    modified_ = false;
    DataEvent(deDataSetScroll, nullptr, distance);
}

void TDataSet::First() {
    CheckActive();
    CheckBrowseMode();
    hasRecord_ = InternalMove(mvFirst, buffer_);
    bof_ = true;
    eof_ = !hasRecord_;
    DataEvent(deDataSetChange);
}

void TDataSet::Last() {
    CheckActive();
    CheckBrowseMode();
    hasRecord_ = InternalMove(mvLast, buffer_);
    eof_ = true;
    bof_ = !hasRecord_;
    DataEvent(deDataSetChange);
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

int TDataSet::MoveBy(int distance) {
    CheckActive();
    CheckBrowseMode();
    // No move with no record or a zero distance; nor at the end already reached in that direction.
    if (distance == 0 || !hasRecord_) return 0;
    if ((distance > 0 && eof_) || (distance < 0 && bof_)) return 0;
    int moved = InternalMoveBy(distance, buffer_);
    // A short move sets the flag for its direction: at record 3 of 5, MoveBy(5) moves 2, so eof_
    // becomes true and bof_ false.
    bof_ = distance < 0 && moved != distance;
    eof_ = distance > 0 && moved != distance;
    if (moved != 0) Scrolled(moved);
    return moved;
}

int TDataSet::InternalMoveBy(int distance, TRecordBuffer& row) {
    TMove step = distance > 0 ? mvNext : mvPrior;
    int moved = 0;
    while (moved != distance && InternalMove(step, row)) moved += distance > 0 ? 1 : -1;
    return moved;
}

int TDataSet::RecNo() const {
    // 0 while inactive, while inserting, or with no current record.
    if (!Active() || state_ == dsInsert || !hasRecord_) return 0;
    return const_cast<TDataSet*>(this)->InternalRecNo();
}

void TDataSet::SetRecNo(int recNo) {
    int current = RecNo();
    // Moves relative to the current record: from 4, SetRecNo(2) calls MoveBy(-2). With no current
    // record it does nothing.
    if (current > 0 && recNo != current) MoveBy(recNo - current);
}

int TDataSet::RecordCount() const {
    if (!Active()) return 0;
    return const_cast<TDataSet*>(this)->InternalRecordCount();
}

std::vector<std::string> TDataSet::FieldNames(const std::string& names) const {
    // The whole text is tried as one name first, so a field whose name contains a separator is
    // still found.
    if (FindField(names)) return {names};
    return SplitFieldNames(names);
}

TLocateKey TDataSet::MakeLocateKey(const std::string& keyFields, const std::vector<TVariant>& keyValues,
                                   TLocateOptions options) const {
    std::vector<std::string> names = FieldNames(keyFields);
    if (names.size() != keyValues.size())
        throw EDatabaseError("Search on " + std::to_string(names.size()) + " fields with " +
                             std::to_string(keyValues.size()) + " values");
    TLocateKey key;
    key.options = options;
    for (std::size_t i = 0; i < names.size(); ++i) {
        TField* field = FieldByName(names[i]);
        // A field with no column, such as a calculated or lookup field, cannot be part of a key.
        if (field->FieldNo() == 0) throw EDatabaseError("Field '" + names[i] + "' cannot be searched");
        key.columns.push_back(field->FieldNo() - 1);
        // Key values are converted to each field's type before the engine compares them.
        key.values.push_back(CoerceValue(field->DataType(), keyValues[i]));
    }
    return key;
}

bool TDataSet::Locate(const std::string& keyFields, const std::vector<TVariant>& keyValues, TLocateOptions options) {
    CheckActive();
    CheckBrowseMode();
    TLocateKey key = MakeLocateKey(keyFields, keyValues, options);
    TRecordBuffer row;
    // The engine fills a separate row, so a failed search leaves the current record and flags as
    // they were.
    if (!InternalLocate(key, true, row)) return false;
    buffer_ = std::move(row);
    hasRecord_ = true;
    bof_ = eof_ = false;
    modified_ = false;
    DataEvent(deDataSetChange);
    return true;
}

bool TDataSet::LookupValues(const std::string& keyFields, const std::vector<TVariant>& keyValues,
                            const std::string& resultFields, std::vector<TVariant>& results) const {
    CheckActive();
    TLocateKey key = MakeLocateKey(keyFields, keyValues, {});
    TRecordBuffer row;
    // Reads into a local row; the cursor state of this data set is not changed.
    if (!const_cast<TDataSet*>(this)->InternalLocate(key, false, row)) return false;
    results.clear();
    for (const std::string& name : FieldNames(resultFields)) {
        TField* field = FieldByName(name);
        // A result field without a column yields an empty value.
        results.push_back(field->FieldNo() > 0 ? row[field->FieldNo() - 1] : TVariant());
    }
    return true;
}

TVariant TDataSet::Lookup(const std::string& keyFields, const std::vector<TVariant>& keyValues,
                          const std::string& resultField) const {
    std::vector<TVariant> results;
    // Not found, or no result field named, gives an empty value.
    if (!LookupValues(keyFields, keyValues, resultField, results) || results.empty()) return {};
    return results[0];
}

// --- Editing ---

bool TDataSet::CanModify() const {
    if (!Active()) return false;
    // Turns the refusal that CheckCanModify signals by throwing into false; the base version never
    // refuses.
    try {
        CheckCanModify();
        return true;
    } catch (const EDatabaseError&) {
        return false;
    }
}

void TDataSet::CheckCanModify() const {}

void TDataSet::Edit() {
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert) return;
    // With no current record, editing becomes inserting.
    if (!hasRecord_) return Insert();
    CheckCanModify();
    original_ = buffer_;
    postMode_ = pmEdit;
    // modified_ starts false, so a Post with no field changes cancels instead of writing.
    modified_ = false;
    SetState(dsEdit);
}

void TDataSet::BeginInsert(TPostMode mode) {
    CheckActive();
    CheckBrowseMode();
    CheckCanModify();
    // original_ keeps the row to restore on Cancel, or an empty row when there was none.
    original_ = hasRecord_ ? buffer_ : TRecordBuffer(fieldDefs_->Count());
    hadRecord_ = hasRecord_;
    buffer_.assign(fieldDefs_->Count(), TVariant());
    postMode_ = mode;
    modified_ = false;
    SetState(dsInsert);
    // Broadcast so controls show the blank row.
    DataEvent(deDataSetChange);
}

void TDataSet::UpdateRecord() {
    if (state_ != dsEdit && state_ != dsInsert) throw EDatabaseError("Data set not in edit or insert mode");
    // Links write what their controls hold into the fields first, and that may set modified_.
    DataEvent(deUpdateRecord);
}

void TDataSet::CheckRequiredFields() const {
    for (TField* field : *fields_)
        if (field->Required() && field->FieldKind() == fkData && field->DataType() != ftAutoInc && field->IsNull())
            throw EDatabaseError("Field '" + field->DisplayLabel() + "' must have a value");
}

// Every step that can fail comes before the state changes, so a failure
// leaves the record as the person typed it.
void TDataSet::Post() {
    UpdateRecord();
    CheckRequiredFields();
    // An unchanged edit is cancelled; an insert is posted even when unchanged.
    if (state_ == dsEdit && !modified_) return Cancel();
    TRecordBuffer row = buffer_;
    // `left` says whether a record is current after the post; the engine puts that record in
    // `row`.
    bool left = InternalPost(postMode_, original_, row);
    buffer_ = left ? std::move(row) : TRecordBuffer(fieldDefs_->Count());
    original_.clear();
    hasRecord_ = left;
    bof_ = eof_ = !left;
    modified_ = false;
    SetState(dsBrowse);
    DataEvent(deDataSetChange);
}

void TDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    bool inserting = state_ == dsInsert;
    // Brings back the row saved by Edit or BeginInsert; after an insert, hadRecord_ restores
    // whether there was a current record.
    buffer_ = std::move(original_);
    original_.clear();
    if (inserting) hasRecord_ = hadRecord_;
    modified_ = false;
    SetState(dsBrowse);
    DataEvent(deDataSetChange);
}

void TDataSet::Delete() {
    CheckActive();
    if (state_ == dsInsert) return Cancel();
    if (!hasRecord_) throw EDatabaseError("Cannot perform this operation on an empty data set");
    CheckCanModify();
    TRecordBuffer row;
    // The engine fills `row` with the record that is current after the delete, if any.
    bool left = InternalDelete(row);
    hasRecord_ = left;
    buffer_ = left ? std::move(row) : TRecordBuffer(fieldDefs_->Count());
    original_.clear();
    modified_ = false;
    bof_ = eof_ = !left;
    SetState(dsBrowse);
    DataEvent(deDataSetChange);
}

void TDataSet::CheckBrowseMode() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    // UpdateRecord runs first so that text pending in controls counts toward modified_.
    UpdateRecord();
    if (modified_) Post();
    else Cancel();
}

// --- Values ---

TVariant TDataSet::GetFieldValue(const TField& field) const {
    switch (field.FieldKind()) {
    // Calculated values live in the field itself, and lookup values are computed by the field.
    case fkCalculated: case fkInternalCalc: return field.calcValue_;
    case fkLookup: return field.LookupValue();
    case fkData: break;
    }
    int i = field.FieldNo() - 1;
    // Inactive or unbound fields read as empty.
    if (!Active() || i < 0 || i >= int(buffer_.size())) return {};
    return buffer_[i];
}

void TDataSet::SetFieldValue(TField& field, const TVariant& value) {
    if (field.FieldKind() == fkCalculated || field.FieldKind() == fkInternalCalc) {
        // Calculated values can be set in any state and do not mark the record modified.
        field.calcValue_ = CoerceValue(field.DataType(), value);
        return DataEvent(deFieldChange, &field);
    }
    if (state_ != dsEdit && state_ != dsInsert) throw EDatabaseError("Data set not in edit or insert mode");
    if (field.ReadOnly()) throw EDatabaseError("Field '" + field.DisplayLabel() + "' cannot be modified");
    if (field.FieldKind() == fkLookup) return field.SetLookupValue(value);
    TVariant v = CoerceValue(field.DataType(), value);
    // Validate runs before the store, so a rejected value leaves buffer_ unchanged.
    field.Validate(v);
    buffer_[field.FieldNo() - 1] = std::move(v);
    modified_ = true;
    DataEvent(deFieldChange, &field);
}

// --- Data sources ---

void TDataSet::AddDataSource(TDataSource* source) {
    // Adding a source twice has no effect.
    if (std::find(dataSources_.begin(), dataSources_.end(), source) == dataSources_.end())
        dataSources_.push_back(source);
}

void TDataSet::RemoveDataSource(TDataSource* source) {
    dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), source), dataSources_.end());
}

// A handler may detach a source while the event goes round: each source is
// told only while it is still attached.
void TDataSet::DataEvent(TDataEvent event, TField* field, int distance) {
    // A single source gets the event directly, without copying the list.
    if (dataSources_.size() == 1) return dataSources_[0]->DataEvent(event, field, distance);
    // Iterates over a copy, so sources removed during the loop do not disturb it.
    std::vector<TDataSource*> sources = dataSources_;
    for (TDataSource* source : sources)
        if (std::find(dataSources_.begin(), dataSources_.end(), source) != dataSources_.end())
            source->DataEvent(event, field, distance);
}

} // namespace fw
