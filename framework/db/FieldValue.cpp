/*
 * Converts between typed text and the TVariant a field holds, choosing by the value family from
 * FamilyOf. Numbers are read with std::from_chars, booleans from fixed word lists, and dates and
 * times are rewritten as canonical ISO text and stored as strings. CoerceValue sends strings
 * through TextToValue and other values through the VarTo readers; ValueToText and
 * ValueToDisplayText go back to text. Every parse failure ends in RaiseNotValid, which throws
 * EConvertError.
 */
#include "framework/db/FieldValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "framework/core/Exception.h"
#include "framework/core/Text.h"

namespace fw {

namespace {

// Only spaces and tabs count as surrounding blanks; other whitespace stays and makes a number
// fail.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

[[noreturn]] void RaiseNotValid(std::string_view text, const char* what) {
    throw EConvertError("'" + std::string(text) + "' is not a valid " + what);
}

// --- Numbers ---

bool ParseInteger(std::string_view s, long long& v) {
    // std::from_chars takes no plus sign, so one leading plus is dropped here and a second is
    // refused: +5 reads as 5, ++5 fails.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be consumed, and a value out of range fails through the non-zero error
    // code.
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseFloat(std::string_view s, double& v) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Infinities and NaN are refused even when the text spells them out.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

// Only these words are accepted; anything else, such as 2, fails.
bool ParseBoolean(std::string_view s, bool& v) {
    for (const char* t : {"true", "t", "yes", "y", "1"})
        if (CompareText(s, t) == 0) return v = true, true;
    for (const char* f : {"false", "f", "no", "n", "0"})
        if (CompareText(s, f) == 0) return v = false, true;
    return false;
}

// --- Dates and times, as ISO 8601 text ---

// Reads 1 to `max` digits at s[i].
bool Digits(std::string_view s, std::size_t& i, int max, int& v) {
    // At most max digits are taken, so a year written as 12345 leaves the 5 behind, and the check
    // for the dash that follows then fails.
    std::size_t start = i;
    v = 0;
    while (i < s.size() && i - start < std::size_t(max) && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
    return i > start;
}

bool Expect(std::string_view s, std::size_t& i, char c) {
    if (i >= s.size() || s[i] != c) return false;
    ++i;
    return true;
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap rule: 2000 is a leap year, 1900 is not.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

bool ReadDate(std::string_view s, std::size_t& i, std::string& out) {
    int y, m, d;
    if (!Digits(s, i, 4, y) || !Expect(s, i, '-') || !Digits(s, i, 2, m) || !Expect(s, i, '-') || !Digits(s, i, 2, d))
        return false;
    // The day is checked against its own month, so day 30 of month 2 fails.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
    out += buf;
    return true;
}

// HH:MM, HH:MM:SS or HH:MM:SS.fff; seconds are always written.
bool ReadTime(std::string_view s, std::size_t& i, std::string& out) {
    // sec starts at 0 so that HH:MM is written with :00 seconds; one-digit parts are padded, so
    // 9:5 becomes 09:05:00.
    int h, m, sec = 0;
    if (!Digits(s, i, 2, h) || !Expect(s, i, ':') || !Digits(s, i, 2, m)) return false;
    // A colon after the minutes commits to seconds, so text ending in that colon fails instead of
    // passing as HH:MM.
    if (i < s.size() && s[i] == ':' && (++i, !Digits(s, i, 2, sec))) return false;
    if (h > 23 || m > 59 || sec > 59) return false;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, sec);
    out += buf;
    if (i < s.size() && s[i] == '.') {
        std::size_t start = i++;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        // A dot needs at least one digit after it; the fraction is copied as typed, with no
        // rounding or padding.
        if (i == start + 1) return false;
        out += s.substr(start, i - start);
    }
    return true;
}

bool ParseDate(std::string_view s, std::string& out) {
    std::size_t i = 0;
    return ReadDate(s, i, out) && i == s.size();
}

bool ParseTime(std::string_view s, std::string& out) {
    std::size_t i = 0;
    return ReadTime(s, i, out) && i == s.size();
}

// A date alone is that day at midnight.
bool ParseDateTime(std::string_view s, std::string& out) {
    std::size_t i = 0;
    if (!ReadDate(s, i, out)) return false;
    if (i == s.size()) return out += " 00:00:00", true;
    // Either a space or the ISO T may separate date and time; the stored form always uses a space.
    if (s[i] != ' ' && s[i] != 'T') return false;
    ++i;
    out += ' ';
    return ReadTime(s, i, out) && i == s.size();
}

// Date and Time have parsers of their own; every other family that reaches here is parsed as date
// and time.
TVariant ParseTemporal(TValueFamily family, std::string_view text) {
    std::string out;
    switch (family) {
    case TValueFamily::Date:
        if (!ParseDate(text, out)) RaiseNotValid(text, "date");
        break;
    case TValueFamily::Time:
        if (!ParseTime(text, out)) RaiseNotValid(text, "time");
        break;
    default:
        if (!ParseDateTime(text, out)) RaiseNotValid(text, "date and time");
        break;
    }
    return out;
}

std::string FixedDecimals(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

} // namespace

std::string FloatToStr(double v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, p);
}

// --- Text to value ---

TVariant TextToValue(TFieldType type, std::string_view text) {
    TValueFamily family = FamilyOf(type);
    // Text, binary and unknown types keep the text exactly, blanks included; only empty text
    // becomes null.
    if (family == TValueFamily::Text || family == TValueFamily::Binary || family == TValueFamily::Unknown)
        return text.empty() ? TVariant() : TVariant(std::string(text));
    std::string_view t = Trim(text);
    // Blank text for a number, boolean or temporal type gives null, not an error.
    if (t.empty()) return {};
    switch (family) {
    case TValueFamily::Integer: {
        long long v;
        if (!ParseInteger(t, v)) RaiseNotValid(t, "integer value");
        return v;
    }
    case TValueFamily::Float: {
        double v;
        if (!ParseFloat(t, v)) RaiseNotValid(t, "floating point value");
        return v;
    }
    case TValueFamily::Boolean: {
        bool v;
        if (!ParseBoolean(t, v)) RaiseNotValid(t, "boolean value");
        return v;
    }
    default:
        return ParseTemporal(family, t);
    }
}

TVariant CoerceValue(TFieldType type, const TVariant& value) {
    if (VarIsNull(value)) return value;
    if (auto* s = std::get_if<std::string>(&value)) {
        // Strings stay as they are for text and binary fields; for any other type they are parsed
        // as typed text, so surrounding blanks are ignored.
        if (IsTextType(type) || IsBinaryType(type)) return value;
        return TextToValue(type, *s);
    }
    switch (FamilyOf(type)) {
    case TValueFamily::Integer:
        if (auto* d = std::get_if<double>(&value)) {
            // A double for an integer field must be whole and within 9.2e18, which keeps the cast
            // inside the long long range: 3.0 becomes 3, while 3.5 raises.
            if (*d != std::floor(*d) || std::fabs(*d) > 9.2e18) RaiseNotValid(FloatToStr(*d), "integer value");
            return static_cast<long long>(*d);
        }
        return VarToInteger(value);
    case TValueFamily::Float: return VarToFloat(value);
    case TValueFamily::Boolean: return VarToBoolean(value);
    case TValueFamily::Text: case TValueFamily::Binary: return VarToString(value);
    // Temporal types go through text, so the value is parsed again into its canonical form.
    default: return TextToValue(type, VarToString(value));
    }
}

// --- Value to text ---

std::string ValueToText(TFieldType type, const TVariant& value) {
    if (VarIsNull(value)) return {};
    // Binary values never show their bytes; the type alone chooses the placeholder.
    if (IsBinaryType(type)) return type == ftGraphic ? "(GRAPHIC)" : "(BLOB)";
    return VarToString(value);
}

std::string ValueToDisplayText(TFieldType type, const TVariant& value, int scale) {
    if (auto* d = std::get_if<double>(&value)) {
        // Currency 2.5 shows as 2.50.
        if (type == ftCurrency) return FixedDecimals(*d, 2);
        // A BCD with scale 0, and any value not held as a double, falls back to ValueToText.
        if (type == ftBCD && scale > 0) return FixedDecimals(*d, scale);
    }
    return ValueToText(type, value);
}

// --- Reading a value as one type ---

long long VarToInteger(const TVariant& value) {
    if (auto* i = std::get_if<long long>(&value)) return *i;
    // Unlike CoerceValue, a fraction is rounded to the nearest integer, halves away from zero: 2.5
    // reads as 3.
    if (auto* d = std::get_if<double>(&value)) return std::llround(*d);
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&value)) {
        long long v;
        std::string_view t = Trim(*s);
        if (!ParseInteger(t, v)) RaiseNotValid(t, "integer value");
        return v;
    }
    return 0;
}

double VarToFloat(const TVariant& value) {
    if (auto* d = std::get_if<double>(&value)) return *d;
    if (auto* i = std::get_if<long long>(&value)) return double(*i);
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&value)) {
        double v;
        std::string_view t = Trim(*s);
        if (!ParseFloat(t, v)) RaiseNotValid(t, "floating point value");
        return v;
    }
    return 0;
}

bool VarToBoolean(const TVariant& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b;
    if (auto* i = std::get_if<long long>(&value)) return *i != 0;
    if (auto* d = std::get_if<double>(&value)) return *d != 0;
    if (auto* s = std::get_if<std::string>(&value)) {
        bool v;
        std::string_view t = Trim(*s);
        if (!ParseBoolean(t, v)) RaiseNotValid(t, "boolean value");
        return v;
    }
    return false;
}

std::string VarToString(const TVariant& value) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* i = std::get_if<long long>(&value)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value)) return FloatToStr(*d);
    if (auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    return {};
}

bool SameValue(const TVariant& a, const TVariant& b, bool ignoreCase) {
    // Null equals only null.
    if (VarIsNull(a) || VarIsNull(b)) return VarIsNull(a) && VarIsNull(b);
    auto* sa = std::get_if<std::string>(&a);
    auto* sb = std::get_if<std::string>(&b);
    if (sa && sb) return ignoreCase ? AnsiCompareText(*sa, *sb) == 0 : *sa == *sb;
    // Text against a non-text value is compared as text: 3 equals the text 3 but not the text 3.0.
    if (sa || sb) return VarToString(a) == VarToString(b);
    // A double on either side makes both compare as doubles, so 3 equals 3.0; otherwise integers
    // and booleans compare as integers, and true equals 1.
    if (std::holds_alternative<double>(a) || std::holds_alternative<double>(b)) return VarToFloat(a) == VarToFloat(b);
    return VarToInteger(a) == VarToInteger(b);
}

} // namespace fw
