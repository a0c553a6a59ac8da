/*
 * Compares UTF-8 texts ignoring case by walking both strings together and folding each character
 * before comparing; it also parses and prints integers. Compare takes a fast path for pairs of
 * ASCII bytes and decodes code points otherwise. The fold function passed in decides which letters
 * count as equal: CompareText folds ASCII only, and AnsiCompareText also folds the Latin, Greek
 * and Cyrillic ranges in FoldAnsi. TryStrToInt does the parsing, and StrToInt turns its failure
 * into an exception.
 */
#include "framework/core/Text.h"

#include <charconv>
#include <cstdint>

#include "framework/core/Exception.h"

namespace fw {

namespace {

// Decodes one UTF-8 sequence at s[i], advancing i. A malformed byte is taken
// as itself, so that comparison never fails on bad input.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    unsigned char c = s[i++];
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // A continuation byte or a truncated sequence comes back as its own byte value, with i moved
    // by one.
    if (extra == 0 || i + extra > s.size()) return c;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes.
    // So 0xC3 0xA9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        unsigned char cc = s[i];
        if ((cc & 0xC0) != 0x80) return c;
        cp = (cp << 6) | (cc & 0x3F);
        ++i;
    }
    return cp;
}

char32_t FoldAscii(char32_t c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

char32_t FoldAnsi(char32_t c) {
    if (c < 0x80) return FoldAscii(c);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;           // Latin-1
    if (c == 0x178) return 0xFF;                                       // Ÿ
    // Here capitals are even and the lower case is the next code: 0x100 folds to 0x101, and 0x101
    // stays.
    if (c >= 0x100 && c <= 0x137) return c | 1;                        // pairs, capital even
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;          // pairs, capital odd
    if (c >= 0x14A && c <= 0x177) return c | 1;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;         // Greek
    if (c >= 0x410 && c <= 0x42F) return c + 32;                       // Cyrillic
    // These capitals sit 80 below their lower case: 0x400 folds to 0x450.
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

template <class Fold>
int Compare(std::string_view a, std::string_view b, Fold fold) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        unsigned char ca = a[i], cb = b[j];
        // Plain ASCII, the common case, needs no decoding.
        if (ca < 0x80 && cb < 0x80) {
            char32_t x = FoldAscii(ca), y = FoldAscii(cb);
            if (x != y) return x < y ? -1 : 1;
            ++i;
            ++j;
            continue;
        }
        // A mix of one ASCII byte and one multibyte character decodes both; the ASCII byte decodes
        // as itself.
        char32_t x = fold(NextCodePoint(a, i));
        char32_t y = fold(NextCodePoint(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    // When one text is a prefix of the other, the shorter orders first: "ab" against "abc" gives
    // -1.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

} // namespace

int CompareText(std::string_view a, std::string_view b) { return Compare(a, b, FoldAscii); }
int AnsiCompareText(std::string_view a, std::string_view b) { return Compare(a, b, FoldAnsi); }
// Every letter folds to one of the same encoded length, so texts of
// different lengths never match.
bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && AnsiCompareText(a, b) == 0; }

bool TryStrToInt(std::string_view s, int& value) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    // Only spaces are trimmed; any other surrounding character makes the parse fail.
    s = s.substr(b, e - b);
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    int base = 10;
    bool negative = false;
    if (s[0] == '-') { negative = true; s.remove_prefix(1); }
    // A '$' after the optional sign selects hex: " -$1F " parses as -31.
    if (!s.empty() && s[0] == '$') { base = 16; s.remove_prefix(1); }
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return false;
    if (negative) v = -v;
    // Parsing into 64 bits lets the range be checked after the sign: "2147483648" fails, but
    // "-2147483648" fits.
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = int(v);
    return true;
}

int StrToInt(std::string_view s) {
    int v = 0;
    if (!TryStrToInt(s, v)) throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
    return v;
}

std::string IntToStr(long long v) { return std::to_string(v); }

} // namespace fw
