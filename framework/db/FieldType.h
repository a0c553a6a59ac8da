#pragma once
// The kinds of value a field holds and the ways a field gets its value.
#include <string>

#include "framework/core/Properties.h"

namespace fw {

enum TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat,
    ftCurrency, ftBCD, ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes,
    ftAutoInc, ftBlob, ftMemo, ftGraphic, ftFmtMemo, ftLargeint, ftWideString,
};

// fkData: a column of the data set's rows. fkCalculated, fkInternalCalc: a
// value the application computes and keeps in the field. fkLookup: a value
// found in another data set by the values of this data set's key fields.
enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc };

// How a field's value is held; every data type belongs to one family.
enum class TValueFamily { Text, Integer, Float, Boolean, Date, Time, DateTime, Binary, Unknown };

TValueFamily FamilyOf(TFieldType type);
bool IsTextType(TFieldType type);   // strings and memos: edited as plain text
bool IsBinaryType(TFieldType type); // bytes, blobs, graphics: never edited as text
// Two types whose values a field of either can hold ("INTEGER" read into a
// field declared ftLargeint, a memo column into a string field).
bool AreCompatible(TFieldType a, TFieldType b);

std::string FieldTypeName(TFieldType type);

extern const TIdentMap FieldTypeIdents;
extern const TIdentMap FieldKindIdents;

} // namespace fw
