#pragma once
// The tokens of a text form file: names (with dots, as `Font.Height`),
// integers (`-11`, `$FF`), strings (`'it''s'#13#10'x'`: quoted parts and
// character codes written next to each other make one string), binary data
// (`{ 0A0B }`, hex digits that may span lines) and the punctuation
// `= : , + [ ] ( ) < >`. Every token knows its line, for the reader's messages.
#include <string>
#include <string_view>

namespace fw {

enum class TFormTokenKind { Ident, Integer, String, Binary, Symbol, End };

struct TFormToken {
    TFormTokenKind Kind = TFormTokenKind::End;
    std::string Text;    // Ident: the name; String, Binary: the bytes it stands for
    long long Value = 0; // Integer
    char Symbol = 0;     // Symbol
    int Line = 1;
    std::string Source;  // the token as written, for messages

    bool Is(char symbol) const { return Kind == TFormTokenKind::Symbol && Symbol == symbol; }
    // An identifier equal to `word` ignoring case (`object`, `end`, `item`).
    bool IsWord(std::string_view word) const;
};

// Raises EReadError "Line <line>: <problem>".
[[noreturn]] void RaiseReadError(int line, const std::string& problem);

class TFormLexer {
public:
    explicit TFormLexer(std::string_view text);

    // The token at hand; End once the text is used up (its line is that of
    // the last token, where a person looks for what is missing).
    const TFormToken& Peek() const { return token_; }
    // Returns the token at hand and scans the next one.
    TFormToken Next();

private:
    void Scan();
    void SkipBlanks();
    void ScanIdent();
    void ScanInteger();
    void ScanString();
    void ScanQuoted(std::string& out);
    void ScanCharCode(std::string& out);
    void ScanBinary();
    bool AtEnd() const { return pos_ >= text_.size(); }
    char At(std::size_t offset = 0) const;
    // Counts a line break at the current position and steps over it.
    bool StepOverLineBreak();

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int lastLine_ = 1;
    TFormToken token_;
};

} // namespace fw
