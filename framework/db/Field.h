#pragma once
// TField: one field of a data set, the door to one value of its current
// record. A dynamic field is made by the data set when it opens and is owned
// by it; a persistent field is declared before the data set opens, usually
// owned by the form, and joins the data set through SetDataSet.
#include <string>
#include <vector>

#include "framework/core/Alignment.h"
#include "framework/core/Component.h"
#include "framework/db/FieldType.h"
#include "framework/db/Variant.h"

namespace fw {

class TDataSet;

class TField : public TComponent {
    FW_CLASS(TField, TComponent)
public:
    explicit TField(TComponent* owner);
    ~TField() override;

    // --- What the field is ---
    std::string FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name);
    // The caption a person sees; the field name until one is set.
    std::string DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(const std::string& label) { displayLabel_ = label; }
    bool HasDisplayLabel() const { return !displayLabel_.empty(); }
    // Width in characters. Until set: a string's Size; 6 for Smallint and
    // Word, 11 for Integer and AutoInc, 15 for Largeint, 5 for Boolean, 10
    // for Float, Currency and BCD, 10 for Date, 8 for Time, 19 for DateTime,
    // 10 for memos, blobs and the rest.
    int DisplayWidth() const;
    void SetDisplayWidth(int width) { displayWidth_ = width; }
    bool HasDisplayWidth() const { return displayWidth_ >= 0; }
    TFieldType DataType() const { return dataType_; }
    void SetDataType(TFieldType type);
    // Characters of a string, bytes of a byte field, decimals of a BCD; 0
    // for the other types.
    int Size() const { return size_; }
    void SetSize(int size);
    // How controls place the value: numbers to the right, the rest to the
    // left, until set.
    TAlignment Alignment() const;
    void SetAlignment(TAlignment alignment) { alignment_ = alignment; hasAlignment_ = true; }
    int Precision() const { return precision_; }
    void SetPrecision(int precision) { precision_ = precision; }
    TFieldKind FieldKind() const { return fieldKind_; }
    void SetFieldKind(TFieldKind kind);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool Required() const { return required_; }
    void SetRequired(bool required) { required_ = required; }
    // 1-based position of the field's definition while its data set is open;
    // 0 for calculated and lookup fields and while closed.
    int FieldNo() const { return fieldNo_; }

    TDataSet* DataSet() const { return dataSet_; }
    // Leaves the old data set's Fields and joins the new one's. Raises
    // EDatabaseError while either data set is open.
    void SetDataSet(TDataSet* dataSet);

    // --- Lookup fields (fkLookup) ---
    // The value is LookupResultField of the LookupDataSet row whose
    // LookupKeyFields equal this data set's KeyFields (lists separated by ';').
    TDataSet* LookupDataSet() const { return lookupDataSet_; }
    void SetLookupDataSet(TDataSet* dataSet);
    std::string KeyFields() const { return keyFields_; }
    void SetKeyFields(const std::string& names) { keyFields_ = names; }
    std::string LookupKeyFields() const { return lookupKeyFields_; }
    void SetLookupKeyFields(const std::string& names) { lookupKeyFields_ = names; }
    std::string LookupResultField() const { return lookupResultField_; }
    void SetLookupResultField(const std::string& name) { lookupResultField_ = name; }
    bool Lookup() const { return fieldKind_ == fkLookup; }

    // --- The value in the current record ---
    // The field can take a value now: it is not read-only and its data set
    // can be modified.
    bool CanModify() const;
    bool IsNull() const;
    void Clear() { SetValue(TVariant()); }
    TVariant Value() const;
    // Stores `value`, converted to the field's type; see TDataSet::SetFieldValue.
    void SetValue(const TVariant& value);

    std::string AsString() const;
    void SetAsString(const std::string& s);
    // Raises EConvertError when the value does not fit in an int.
    int AsInteger() const;
    void SetAsInteger(int v) { SetValue(TVariant(static_cast<long long>(v))); }
    long long AsLargeInt() const;
    void SetAsLargeInt(long long v) { SetValue(TVariant(v)); }
    double AsFloat() const;
    void SetAsFloat(double v) { SetValue(TVariant(v)); }
    bool AsBoolean() const;
    void SetAsBoolean(bool v) { SetValue(TVariant(v)); }

    // The text a person edits. Setting it parses the text for the field's
    // type (EConvertError on bad input); empty text makes the field null.
    // Binary fields cannot be edited as text (EDatabaseError).
    std::string Text() const;
    void SetText(const std::string& text);
    // The text a person sees when not editing: currency with two decimals,
    // a BCD with its decimals.
    std::string DisplayText() const;

    // Checks `value` (already of the field's type) against the field's range
    // and size; raises EDatabaseError naming the field.
    void Validate(const TVariant& value) const;

    static void Publish(TPublisher<TField>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TDataSet;
    TVariant LookupValue() const;
    void SetLookupValue(const TVariant& value);

    std::string fieldName_;
    std::string displayLabel_;
    int displayWidth_ = -1; // -1: the type's default
    TFieldType dataType_ = ftUnknown;
    int size_ = 0;
    int precision_ = 0;
    TAlignment alignment_ = taLeftJustify;
    bool hasAlignment_ = false;
    TFieldKind fieldKind_ = fkData;
    bool visible_ = true;
    bool readOnly_ = false;
    bool required_ = false;
    int fieldNo_ = 0;
    TDataSet* dataSet_ = nullptr;
    TDataSet* lookupDataSet_ = nullptr;
    std::string keyFields_, lookupKeyFields_, lookupResultField_;
    TVariant calcValue_; // the value of a calculated field
};

// Splits a list of field names separated by ';' ("Id;Name"), trimming spaces.
std::vector<std::string> SplitFieldNames(const std::string& names);

} // namespace fw
