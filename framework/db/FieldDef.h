#pragma once
// Field definitions: what a data set's rows hold, column by column. A data
// set makes its dynamic fields from them when it opens, and binds persistent
// fields to them by name.
#include <string>

#include "framework/core/Collection.h"
#include "framework/core/Properties.h"
#include "framework/db/FieldType.h"

namespace fw {

class TComponent;
class TField;

class TFieldDef : public TCollectionItem {
    FW_CLASS(TFieldDef, TCollectionItem)
public:
    explicit TFieldDef(TCollection* collection);

    std::string Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    TFieldType DataType() const { return dataType_; }
    void SetDataType(TFieldType type) { dataType_ = type; }
    // Characters of a string, bytes of a byte field, decimals of a BCD; 0
    // for the other types.
    int Size() const { return size_; }
    void SetSize(int size) { size_ = size; }
    // Total digits of a BCD; 0 when not known.
    int Precision() const { return precision_; }
    void SetPrecision(int precision) { precision_ = precision; }
    bool Required() const { return required_; }
    void SetRequired(bool required) { required_ = required; }

    // 1-based position among the definitions.
    int FieldNo() const { return Index() + 1; }

    // A new dynamic field of this definition, owned by `owner`.
    TField* CreateField(TComponent* owner) const;

    std::string DisplayName() const override { return name_; }
    void Assign(const TPersistent* source) override;

    static void Publish(TPublisher<TFieldDef>& p);

private:
    std::string name_;
    TFieldType dataType_ = ftUnknown;
    int size_ = 0;
    int precision_ = 0;
    bool required_ = false;
};

class TFieldDefs : public TCollection {
    FW_CLASS(TFieldDefs, TCollection)
public:
    TFieldDefs();

    TFieldDef* Add(const std::string& name, TFieldType type, int size = 0, bool required = false);
    TFieldDef* Items(int index) const { return static_cast<TFieldDef*>(TCollection::Items(index)); }
    // Position of the definition named `name` ignoring case, or -1.
    int IndexOf(const std::string& name) const;
    // The definition named `name`; raises EDatabaseError "Field 'X' not found".
    TFieldDef* Find(const std::string& name) const;
};

} // namespace fw
