/*
 * Holds the name tables for writing TFieldType and TFieldKind values by identifier, and sorts each
 * data type into a value family. IsTextType, IsBinaryType and AreCompatible are each answered by
 * comparing families alone.
 */
#include "framework/db/FieldType.h"

namespace fw {

const TIdentMap FieldTypeIdents = {
    {"ftUnknown", ftUnknown}, {"ftString", ftString}, {"ftSmallint", ftSmallint},
    {"ftInteger", ftInteger}, {"ftWord", ftWord}, {"ftBoolean", ftBoolean},
    {"ftFloat", ftFloat}, {"ftCurrency", ftCurrency}, {"ftBCD", ftBCD},
    {"ftDate", ftDate}, {"ftTime", ftTime}, {"ftDateTime", ftDateTime},
    {"ftBytes", ftBytes}, {"ftVarBytes", ftVarBytes}, {"ftAutoInc", ftAutoInc},
    {"ftBlob", ftBlob}, {"ftMemo", ftMemo}, {"ftGraphic", ftGraphic},
    {"ftFmtMemo", ftFmtMemo}, {"ftLargeint", ftLargeint}, {"ftWideString", ftWideString},
};

const TIdentMap FieldKindIdents = {
    {"fkData", fkData}, {"fkCalculated", fkCalculated},
    {"fkLookup", fkLookup}, {"fkInternalCalc", fkInternalCalc},
};

TValueFamily FamilyOf(TFieldType type) {
    switch (type) {
    // The memo types share the Text family with strings, so IsTextType treats them as plain text.
    case ftString: case ftWideString: case ftMemo: case ftFmtMemo:
        return TValueFamily::Text;
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftLargeint:
        return TValueFamily::Integer;
    case ftFloat: case ftCurrency: case ftBCD:
        return TValueFamily::Float;
    case ftBoolean: return TValueFamily::Boolean;
    case ftDate: return TValueFamily::Date;
    case ftTime: return TValueFamily::Time;
    case ftDateTime: return TValueFamily::DateTime;
    case ftBytes: case ftVarBytes: case ftBlob: case ftGraphic:
        return TValueFamily::Binary;
    // ftUnknown, and any value outside the listed cases, ends as Unknown.
    case ftUnknown: break;
    }
    return TValueFamily::Unknown;
}

bool IsTextType(TFieldType type) { return FamilyOf(type) == TValueFamily::Text; }
bool IsBinaryType(TFieldType type) { return FamilyOf(type) == TValueFamily::Binary; }

// Types match only by family: ftInteger and ftLargeint are compatible, but ftDate and ftDateTime
// are not, since each has a family of its own.
bool AreCompatible(TFieldType a, TFieldType b) { return FamilyOf(a) == FamilyOf(b); }

std::string FieldTypeName(TFieldType type) {
    const char* name = FieldTypeIdents.NameOf(type);
    // A type missing from the table gives the text Unknown.
    return name ? std::string(name + 2) : "Unknown"; // "ftInteger" -> "Integer"
}

} // namespace fw
