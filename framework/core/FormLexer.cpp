/*
 * Turns stored-form text into tokens while keeping exactly one scanned token ahead. The
 * constructor scans the first token, and Next hands it out and scans the following one, so Peek
 * always shows what Next will return. Scan skips blanks and line breaks, picks a scanner by the
 * token's first character, and records the token's source text and line. The scanners advance pos_
 * and raise EReadError, prefixed with the current line, on malformed input.
 */
#include "framework/core/FormLexer.h"

#include <cstring>
#include <limits>

#include "framework/core/Exception.h"
#include "framework/core/Text.h"

namespace fw {

namespace {

bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only bases 10 and 16 are passed in, so for example 'A' yields -1 in base 10 but 10 in base 16.
int DigitValue(char c, int base) {
    int v = HexValue(c);
    return v >= 0 && v < base ? v : -1;
}

// How a stray character is shown in a message: itself when printable.
std::string Shown(char c) {
    auto u = static_cast<unsigned char>(c);
    // Printable ASCII other than the blank is quoted; a blank, control characters and bytes of
    // 0x7F and above show as their code, so a tab shows as #9.
    if (u > ' ' && u < 0x7F) return std::string("'") + c + "'";
    return "#" + std::to_string(u);
}

// Character codes name Unicode code points; strings are UTF-8.
void AppendUtf8(std::string& out, unsigned long cp) {
    // Example: U+00E9 is below 0x800, so it becomes 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) =
    // 0xA9. Callers keep cp at or below 0x10FFFF and outside the surrogate range.
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace

void RaiseReadError(int line, const std::string& problem) {
    throw EReadError("Line " + std::to_string(line) + ": " + problem);
}

bool TFormToken::IsWord(std::string_view word) const {
    return Kind == TFormTokenKind::Ident && CompareText(Text, word) == 0;
}

TFormLexer::TFormLexer(std::string_view text) : text_(text) { Scan(); }

TFormToken TFormLexer::Next() {
    TFormToken t = std::move(token_);
    Scan();
    return t;
}

char TFormLexer::At(std::size_t offset) const {
    // Reading past the end yields '\0', so lookahead such as At(1) needs no bounds check of its
    // own.
    return pos_ + offset < text_.size() ? text_[pos_ + offset] : '\0';
}

bool TFormLexer::StepOverLineBreak() {
    // CR LF, a lone CR and a lone LF each count as a single line break.
    if (At() == '\r') {
        ++pos_;
        if (At() == '\n') ++pos_;
    } else if (At() == '\n') {
        ++pos_;
    } else {
        return false;
    }
    ++line_;
    return true;
}

void TFormLexer::SkipBlanks() {
    while (!AtEnd()) {
        if (StepOverLineBreak()) continue;
        if (At() != ' ' && At() != '\t') return;
        ++pos_;
    }
}

// --- Tokens ---

void TFormLexer::Scan() {
    SkipBlanks();
    // The token is reset so that no field of the previous token carries over. Its line is taken
    // after the blanks, so it is the line of the token's first character.
    token_ = TFormToken();
    token_.Line = line_;
    if (AtEnd()) {
        // The End token reports the line of the last real token.
        token_.Line = lastLine_;
        return;
    }
    std::size_t start = pos_;
    char c = At();
    // A '-' starts an integer only before a digit or '$'; otherwise it is not in the symbol list
    // and raises an invalid-character error.
    if (IsIdentStart(c)) ScanIdent();
    else if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(At(1)) || At(1) == '$'))) ScanInteger();
    else if (c == '\'' || c == '#') ScanString();
    else if (c == '{') ScanBinary();
    else if (std::strchr("=:,+[]()<>", c)) {
        token_.Kind = TFormTokenKind::Symbol;
        token_.Symbol = c;
        ++pos_;
    } else {
        RaiseReadError(line_, "Invalid character " + Shown(c));
    }
    token_.Source = std::string(text_.substr(start, pos_ - start));
    lastLine_ = line_;
}

// A name, or a dotted path of names (`Font.Height`, `DataModule1.Source1`).
void TFormLexer::ScanIdent() {
    std::size_t start = pos_;
    for (;;) {
        while (IsIdentChar(At())) ++pos_;
        if (At() != '.') break;
        ++pos_;
        // A dot must be followed by a name start, so `Font.` and `Font.1` are rejected.
        if (!IsIdentStart(At()))
            RaiseReadError(line_, "Invalid name '" + std::string(text_.substr(start, pos_ - start)) + "'");
    }
    token_.Kind = TFormTokenKind::Ident;
    token_.Text = std::string(text_.substr(start, pos_ - start));
}

// Decimal or `$` hex, optionally negative, within the range of a 64-bit
// integer; the reader checks the property's own range.
void TFormLexer::ScanInteger() {
    std::size_t start = pos_;
    bool negative = At() == '-';
    if (negative) ++pos_;
    int base = 10;
    if (At() == '$') {
        base = 16;
        ++pos_;
    }
    // Every name character and dot is taken, so `12ab` or `1.5` is read whole and then rejected,
    // rather than split into several tokens.
    std::size_t digitsStart = pos_;
    while (IsIdentChar(At()) || At() == '.') ++pos_;
    std::string_view written = text_.substr(start, pos_ - start);
    std::string_view digits = text_.substr(digitsStart, pos_ - digitsStart);

    // The negative limit is one larger, so -9223372036854775808 fits while 9223372036854775808
    // does not.
    const unsigned long long limit =
        negative ? 1ULL + std::numeric_limits<long long>::max() : std::numeric_limits<long long>::max();
    unsigned long long magnitude = 0;
    bool outOfRange = false;
    for (char d : digits) {
        int v = DigitValue(d, base);
        if (v < 0) RaiseReadError(line_, "Invalid number '" + std::string(written) + "'");
        // magnitude*base+v stays within limit exactly when magnitude <= (limit-v)/base, which is
        // tested before multiplying so nothing overflows. Scanning goes on so that a bad digit is
        // reported ahead of the range.
        if (magnitude > (limit - v) / base) outOfRange = true;
        else magnitude = magnitude * base + v;
    }
    // `$` or `-$` with no digits after it leaves digits empty.
    if (digits.empty()) RaiseReadError(line_, "Invalid number '" + std::string(written) + "'");
    if (outOfRange) RaiseReadError(line_, "Number " + std::string(written) + " is out of range");
    token_.Kind = TFormTokenKind::Integer;
    // 0ULL - magnitude wraps to the two's complement, so a magnitude of 2^63 gives the minimum
    // long long.
    token_.Value = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
}

// --- Strings ---

// Quoted parts and character codes written without a blank between them are
// one string: 'a'#13#10'b'.
void TFormLexer::ScanString() {
    token_.Kind = TFormTokenKind::String;
    for (;;) {
        // The loop ends at the first character that is neither a quote nor '#', so a blank between
        // parts ends the string.
        if (At() == '\'') ScanQuoted(token_.Text);
        else if (At() == '#') ScanCharCode(token_.Text);
        else return;
    }
}

// A quoted part ends on its line; '' stands for one quote.
void TFormLexer::ScanQuoted(std::string& out) {
    ++pos_;
    for (;;) {
        char c = At();
        if (AtEnd() || c == '\r' || c == '\n') RaiseReadError(line_, "Unterminated string");
        ++pos_;
        if (c != '\'') {
            out += c;
        } else if (At() == '\'') {
            out += '\'';
            ++pos_;
        } else {
            return;
        }
    }
}

// #13 or #$0D: a code point, written to the string as UTF-8.
void TFormLexer::ScanCharCode(std::string& out) {
    std::size_t start = pos_++;
    int base = 10;
    if (At() == '$') {
        base = 16;
        ++pos_;
    }
    std::size_t digitsStart = pos_;
    while (IsIdentChar(At())) ++pos_;
    std::string_view digits = text_.substr(digitsStart, pos_ - digitsStart);
    unsigned long code = 0;
    bool valid = !digits.empty();
    for (char d : digits) {
        int v = DigitValue(d, base);
        // Once code passes 0x10FFFF, valid turns false and accumulation stops, so further digits
        // cannot overflow code.
        valid = valid && v >= 0 && code <= 0x10FFFF;
        if (valid) code = code * base + v;
    }
    // Surrogate code points are refused because UTF-8 cannot carry them on their own.
    if (!valid || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        RaiseReadError(line_, "Invalid character code '" + std::string(text_.substr(start, pos_ - start)) + "'");
    AppendUtf8(out, code);
}

// --- Binary data ---

// `{` hex digits, blanks and line breaks allowed between them, `}`.
void TFormLexer::ScanBinary() {
    ++pos_;
    token_.Kind = TFormTokenKind::Binary;
    // high holds the first hex digit of a byte still waiting for its second, or -1 when none is
    // pending.
    int high = -1;
    for (;;) {
        if (AtEnd()) RaiseReadError(line_, "Unterminated binary data");
        if (StepOverLineBreak()) continue;
        char c = At();
        ++pos_;
        if (c == '}') break;
        if (c == ' ' || c == '\t') continue;
        int v = HexValue(c);
        if (v < 0) RaiseReadError(line_, "Invalid character " + Shown(c) + " in binary data");
        if (high < 0) {
            high = v;
        } else {
            // Example: the digits 0 and A give 0*16+10, the byte 10.
            token_.Text += char(high * 16 + v);
            high = -1;
        }
    }
    if (high >= 0) RaiseReadError(line_, "Odd number of hex digits in binary data");
}

} // namespace fw
