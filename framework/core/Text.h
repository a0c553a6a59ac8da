#pragma once
// Text helpers shared by the framework: comparisons that fold case, number
// conversion, formatting.
#include <string>
#include <string_view>

namespace fw {

// 0 when equal ignoring ASCII case; <0 or >0 as the folded texts order.
int CompareText(std::string_view a, std::string_view b);
// As CompareText, but letters beyond ASCII fold too ("Código" equals
// "CÓDIGO"): Latin-1, Latin Extended-A, Greek and Cyrillic capitals.
int AnsiCompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// Raises EConvertError "'x' is not a valid integer value".
int StrToInt(std::string_view s);
bool TryStrToInt(std::string_view s, int& value);
std::string IntToStr(long long v);

} // namespace fw
