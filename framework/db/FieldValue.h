#pragma once
// Conversions between a field's values and text, by field type. Failures
// raise EConvertError with the offending text: "'abc' is not a valid integer
// value".
#include <string>
#include <string_view>

#include "framework/db/FieldType.h"
#include "framework/db/Variant.h"

namespace fw {

// Text a person typed, as the value a field of `type` holds. Surrounding
// spaces are ignored for every type but the text types; empty text is null.
TVariant TextToValue(TFieldType type, std::string_view text);

// Any value as the representation a field of `type` holds: the integer 3 for
// a float field becomes 3.0, the text "12" for an integer field 12.
TVariant CoerceValue(TFieldType type, const TVariant& value);

// The value as a person edits it; null is empty text. Binary data shows as
// "(BLOB)" or "(GRAPHIC)".
std::string ValueToText(TFieldType type, const TVariant& value);
// The value as shown: as ValueToText, but currency with two decimals and BCD
// with `scale` decimals (all that are needed when 0).
std::string ValueToDisplayText(TFieldType type, const TVariant& value, int scale);

// The value read as one C++ type, for AsInteger, AsFloat, AsBoolean and
// AsString; null reads as 0, false or empty text.
long long VarToInteger(const TVariant& value);
double VarToFloat(const TVariant& value);
bool VarToBoolean(const TVariant& value);
std::string VarToString(const TVariant& value);

// Equality of two values as a lookup or a search sees it: 3 equals 3.0, and
// text compares exactly or ignoring case.
bool SameValue(const TVariant& a, const TVariant& b, bool ignoreCase = false);

// Formats a double with the fewest digits that read back as the same value.
std::string FloatToStr(double v);

} // namespace fw
