/*
 * Defines field definitions and their collection. A TFieldDef carries a column's name, type, size,
 * precision and required flag: Publish exposes them as properties, Assign copies them, and
 * CreateField turns them into a new TField. TFieldDefs makes its items through the collection
 * factory, so Add only sets properties on the item the base class created.
 */
#include "framework/db/FieldDef.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Exception.h"
#include "framework/core/Text.h"
#include "framework/db/Field.h"

namespace fw {

FW_DEFINE_CLASS(TFieldDef)
FW_DEFINE_CLASS(TFieldDefs)

TFieldDef::TFieldDef(TCollection* collection) : TCollectionItem(collection) {}

void TFieldDef::Publish(TPublisher<TFieldDef>& p) {
    p.String("Name", &TFieldDef::Name, &TFieldDef::SetName);
    // DataType is read and written by name through FieldTypeIdents, the same identifiers as the
    // TFieldType enum.
    p.Ordinal("DataType", &TFieldDef::DataType, &TFieldDef::SetDataType, &FieldTypeIdents).Default(ftUnknown);
    p.Ordinal("Size", &TFieldDef::Size, &TFieldDef::SetSize).Default(0);
    p.Ordinal("Precision", &TFieldDef::Precision, &TFieldDef::SetPrecision).Default(0);
    p.Ordinal("Required", &TFieldDef::Required, &TFieldDef::SetRequired).Default(false);
}

void TFieldDef::Assign(const TPersistent* source) {
    auto* def = dynamic_cast<const TFieldDef*>(source);
    // Anything other than a TFieldDef is handed to the base class unchanged.
    if (!def) return TCollectionItem::Assign(source);
    name_ = def->name_;
    dataType_ = def->dataType_;
    size_ = def->size_;
    precision_ = def->precision_;
    required_ = def->required_;
}

TField* TFieldDef::CreateField(TComponent* owner) const {
    // The definition keeps no link to the field it makes; the field goes to the caller.
    auto* field = new TField(owner);
    field->SetFieldName(name_);
    field->SetDataType(dataType_);
    field->SetSize(size_);
    field->SetPrecision(precision_);
    field->SetRequired(required_);
    return field;
}

TFieldDefs::TFieldDefs() : TCollection(TFieldDef::StaticClassInfo(), FactoryOf<TFieldDef>()) {}

TFieldDef* TFieldDefs::Add(const std::string& name, TFieldType type, int size, bool required) {
    // Precision stays at 0 here; set it on the returned item for a BCD column.
    auto* def = static_cast<TFieldDef*>(TCollection::Add());
    def->SetName(name);
    def->SetDataType(type);
    def->SetSize(size);
    def->SetRequired(required);
    return def;
}

int TFieldDefs::IndexOf(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Items(i)->Name(), name)) return i;
    return -1;
}

TFieldDef* TFieldDefs::Find(const std::string& name) const {
    int i = IndexOf(name);
    if (i < 0) throw EDatabaseError("Field '" + name + "' not found");
    return Items(i);
}

} // namespace fw
