/*
 * Implements TField: setters for what the field is, which refuse changes while its data set is
 * open; display width and alignment defaults derived from the data type; value accessors that all
 * go through the data set's GetFieldValue and SetFieldValue; range and size checks in Validate;
 * and lookup fields that read a value from another data set by key and, when set, write the keys
 * back. Joining or leaving a data set updates that data set's Fields list and sends deLayoutChange
 * so the links rebuild. SplitFieldNames, which turns a ';' list into trimmed names, is defined
 * here too.
 */
#include "framework/db/Field.h"

#include <cmath>
#include <limits>

#include "framework/core/ClassInfo.h"
#include "framework/core/Exception.h"
#include "framework/db/DataSet.h"
#include "framework/db/FieldValue.h"

namespace fw {

FW_DEFINE_CLASS(TField)

void TField::Publish(TPublisher<TField>& p) {
    p.Component("DataSet", &TField::DataSet, &TField::SetDataSet);
    p.String("FieldName", &TField::FieldName, &TField::SetFieldName);
    p.Ordinal("FieldKind", &TField::FieldKind, &TField::SetFieldKind, &FieldKindIdents).Default(fkData);
    p.Ordinal("DataType", &TField::DataType, &TField::SetDataType, &FieldTypeIdents).Default(ftUnknown);
    p.Ordinal("Size", &TField::Size, &TField::SetSize).Default(0);
    p.Ordinal("Precision", &TField::Precision, &TField::SetPrecision).Default(0);
    p.String("DisplayLabel", &TField::DisplayLabel, &TField::SetDisplayLabel).StoredWhile(&TField::HasDisplayLabel);
    p.Ordinal("DisplayWidth", &TField::DisplayWidth, &TField::SetDisplayWidth).StoredWhile(&TField::HasDisplayWidth);
    p.Ordinal("Visible", &TField::Visible, &TField::SetVisible).Default(true);
    p.Ordinal("ReadOnly", &TField::ReadOnly, &TField::SetReadOnly).Default(false);
    p.Ordinal("Required", &TField::Required, &TField::SetRequired).Default(false);
    p.Component("LookupDataSet", &TField::LookupDataSet, &TField::SetLookupDataSet);
    p.String("KeyFields", &TField::KeyFields, &TField::SetKeyFields);
    p.String("LookupKeyFields", &TField::LookupKeyFields, &TField::SetLookupKeyFields);
    p.String("LookupResultField", &TField::LookupResultField, &TField::SetLookupResultField);
}

std::vector<std::string> SplitFieldNames(const std::string& names) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Looping while start <= size lets the piece after the last ';' be read, and pieces that are
    // empty or only spaces are dropped. Only spaces are trimmed. For example, "Id; Name;;" gives
    // "Id" and "Name", and "" gives an empty list.
    while (start <= names.size()) {
        std::size_t end = names.find(';', start);
        if (end == std::string::npos) end = names.size();
        std::string name = names.substr(start, end - start);
        std::size_t b = name.find_first_not_of(' '), e = name.find_last_not_of(' ');
        if (b != std::string::npos) out.push_back(name.substr(b, e - b + 1));
        start = end + 1;
    }
    return out;
}

TField::TField(TComponent* owner) : TComponent(owner) {}

TField::~TField() {
    Destroying();
    // The data set is told of the layout change so that controls showing its fields stop using
    // this one.
    if (dataSet_) {
        dataSet_->Fields()->Remove(this);
        dataSet_->DataEvent(deLayoutChange);
    }
}

void TField::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Clears the lookup pointer when the lookup data set is freed; SetLookupDataSet registered the
    // free notification for this.
    if (operation == opRemove && component == lookupDataSet_) lookupDataSet_ = nullptr;
}

// --- Definition ---

namespace {
// A null data set passes, so a field that has no data set can always be redefined.
void CheckClosed(const TDataSet* dataSet) {
    if (dataSet && dataSet->Active())
        throw EDatabaseError("Cannot perform this operation on an open data set");
}
} // namespace

void TField::SetFieldName(const std::string& name) {
    CheckClosed(dataSet_);
    fieldName_ = name;
}

void TField::SetDataType(TFieldType type) {
    CheckClosed(dataSet_);
    dataType_ = type;
}

void TField::SetSize(int size) {
    CheckClosed(dataSet_);
    size_ = size;
}

void TField::SetFieldKind(TFieldKind kind) {
    CheckClosed(dataSet_);
    fieldKind_ = kind;
}

int TField::DisplayWidth() const {
    // -1 means unset, while a width set to 0 is kept. Otherwise the type decides: an ftString of
    // Size 30 is 30 wide, and an ftInteger is 11.
    if (displayWidth_ >= 0) return displayWidth_;
    switch (dataType_) {
    case ftString: case ftWideString: return size_;
    case ftSmallint: case ftWord: return 6;
    case ftInteger: case ftAutoInc: return 11;
    case ftLargeint: return 15;
    case ftBoolean: return 5;
    case ftDate: return 10;
    case ftTime: return 8;
    case ftDateTime: return 19;
    default: return 10;
    }
}

TAlignment TField::Alignment() const {
    if (hasAlignment_) return alignment_;
    // Integer and Float families are right-justified; text, dates, booleans and binary data are
    // left-justified.
    switch (FamilyOf(dataType_)) {
    case TValueFamily::Integer: case TValueFamily::Float: return taRightJustify;
    default: return taLeftJustify;
    }
}

void TField::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    // Both data sets are checked before anything changes, so a refusal leaves the field where it
    // was.
    CheckClosed(dataSet_);
    CheckClosed(dataSet);
    if (dataSet_) {
        dataSet_->Fields()->Remove(this);
        dataSet_->DataEvent(deLayoutChange);
    }
    dataSet_ = dataSet;
    if (dataSet_) {
        dataSet_->Fields()->Add(this);
        dataSet_->DataEvent(deLayoutChange);
    }
}

void TField::SetLookupDataSet(TDataSet* dataSet) {
    // The free notification moves from the old lookup data set to the new one, so only the current
    // one can clear the pointer.
    if (lookupDataSet_) lookupDataSet_->RemoveFreeNotification(this);
    lookupDataSet_ = dataSet;
    if (lookupDataSet_) lookupDataSet_->FreeNotification(this);
}

// --- Values ---

bool TField::CanModify() const { return !readOnly_ && dataSet_ && dataSet_->CanModify(); }

TVariant TField::Value() const { return dataSet_ ? dataSet_->GetFieldValue(*this) : TVariant(); }

void TField::SetValue(const TVariant& value) {
    // Unlike Value, which returns an empty TVariant without a data set, writing needs one.
    if (!dataSet_) throw EDatabaseError("Field '" + DisplayLabel() + "' has no data set");
    dataSet_->SetFieldValue(*this, value);
}

bool TField::IsNull() const { return VarIsNull(Value()); }
std::string TField::AsString() const { return VarToString(Value()); }
int TField::AsInteger() const {
    // The value is read as 64 bits and range-checked: 3000000000 raises EConvertError instead of
    // wrapping into a negative int.
    long long v = VarToInteger(Value());
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw EConvertError(std::to_string(v) + " of field '" + DisplayLabel() +
                            "' does not fit in an integer; read it with AsLargeInt");
    return static_cast<int>(v);
}
long long TField::AsLargeInt() const { return VarToInteger(Value()); }
double TField::AsFloat() const { return VarToFloat(Value()); }
bool TField::AsBoolean() const { return VarToBoolean(Value()); }

void TField::SetAsString(const std::string& s) {
    // Text and binary values are stored as the string itself, while other types are parsed. This
    // is why SetAsString can fill a binary field that SetText refuses.
    SetValue(IsTextType(dataType_) || IsBinaryType(dataType_) ? TVariant(s) : TextToValue(dataType_, s));
}

std::string TField::Text() const { return ValueToText(dataType_, Value()); }

void TField::SetText(const std::string& text) {
    if (IsBinaryType(dataType_))
        throw EDatabaseError("Field '" + DisplayLabel() + "' holds binary data and cannot be edited as text");
    SetValue(TextToValue(dataType_, text));
}

std::string TField::DisplayText() const { return ValueToDisplayText(dataType_, Value(), size_); }

namespace {
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes of "é"
    // count as one character.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
} // namespace

void TField::Validate(const TVariant& value) const {
    auto outOfRange = [&](long long lo, long long hi) {
        throw EDatabaseError(VarToString(value) + " is not a valid value for field '" + DisplayLabel() +
                             "'. The allowed range is " + std::to_string(lo) + " to " + std::to_string(hi));
    };
    // Only integer values are range-checked. outOfRange throws, so the first failing check ends
    // the call. For example, 40000 in an ftSmallint reports the range -32768 to 32767. The 32-bit
    // limit on ftInteger and ftAutoInc does not apply when the data set has WideIntegers.
    if (auto* i = std::get_if<long long>(&value)) {
        constexpr long long i32min = std::numeric_limits<int>::min(), i32max = std::numeric_limits<int>::max();
        if (dataType_ == ftSmallint && (*i < -32768 || *i > 32767)) outOfRange(-32768, 32767);
        if (dataType_ == ftWord && (*i < 0 || *i > 65535)) outOfRange(0, 65535);
        bool wide = dataSet_ && dataSet_->WideIntegers();
        if ((dataType_ == ftInteger || dataType_ == ftAutoInc) && !wide && (*i < i32min || *i > i32max))
            outOfRange(i32min, i32max);
    }
    // Text longer than the field is refused rather than cut: nothing typed
    // is dropped silently.
    if (auto* s = std::get_if<std::string>(&value); s && size_ > 0) {
        bool text = dataType_ == ftString || dataType_ == ftWideString;
        bool bytes = dataType_ == ftBytes || dataType_ == ftVarBytes;
        std::size_t length = text ? CodePoints(*s) : s->size();
        if ((text || bytes) && length > std::size_t(size_))
            throw EDatabaseError("Value of field '" + DisplayLabel() + "' is " + std::to_string(length) +
                                 (text ? " characters" : " bytes") + " long; at most " + std::to_string(size_) +
                                 " fit");
    }
}

// --- Lookup fields ---

TVariant TField::LookupValue() const {
    // The result is null unless both data sets are open.
    if (!lookupDataSet_ || !lookupDataSet_->Active() || !dataSet_ || !dataSet_->Active()) return {};
    std::vector<TVariant> keys;
    for (const std::string& name : dataSet_->FieldNames(keyFields_)) {
        keys.push_back(dataSet_->FieldByName(name)->Value());
        // A null key gives null at once, without searching the lookup data set.
        if (VarIsNull(keys.back())) return {};
    }
    return lookupDataSet_->Lookup(lookupKeyFields_, keys, lookupResultField_);
}

// Choosing a value of the lookup data set sets this data set's key fields to
// that row's keys; null clears them.
void TField::SetLookupValue(const TVariant& value) {
    std::vector<std::string> keyNames = dataSet_->FieldNames(keyFields_);
    // keys starts as all nulls, which is what a null value writes into every key field.
    std::vector<TVariant> keys(keyNames.size());
    if (!VarIsNull(value)) {
        if (!lookupDataSet_ || !lookupDataSet_->Active())
            throw EDatabaseError("Field '" + DisplayLabel() + "' has no open lookup data set");
        // This searches in the opposite direction to LookupValue: the lookup data set's result
        // field is matched against value, and the LookupKeyFields of that row are read back into
        // keys.
        if (!lookupDataSet_->LookupValues(lookupResultField_, {value}, lookupKeyFields_, keys))
            throw EDatabaseError("'" + VarToString(value) + "' is not a value of field '" + DisplayLabel() + "'");
    }
    // Bounded by both sizes, so when the two key lists differ in length only the names they have
    // in common are set. Each SetValue needs the data set in the edit or insert state.
    for (std::size_t i = 0; i < keyNames.size() && i < keys.size(); ++i)
        dataSet_->FieldByName(keyNames[i])->SetValue(keys[i]);
}

} // namespace fw
