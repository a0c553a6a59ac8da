#pragma once
// TVariant: one value of a record, of any field type. Null is the empty
// alternative; integers of every size are long long; floats, currency and
// BCD are double; dates and times are ISO 8601 text ("2024-02-29",
// "13:05:00", "2024-02-29 13:05:00"); strings, memos and binary data are
// std::string (bytes).
#include <string>
#include <variant>

namespace fw {

using TVariant = std::variant<std::monostate, long long, double, bool, std::string>;

inline bool VarIsNull(const TVariant& v) { return std::holds_alternative<std::monostate>(v); }

} // namespace fw
