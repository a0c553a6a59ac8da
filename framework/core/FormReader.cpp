#include "framework/core/FormReader.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/Exception.h"
#include "framework/core/FormLexer.h"
#include "framework/core/Text.h"

namespace fw {

namespace {

// Deeper nesting of components or collections than any real form has is
// taken for a damaged or hostile file, before it can exhaust the stack.
constexpr int kMaxDepth = 64;

// `object Name: TClass` (or `object TClass` for a component without a name).
struct THeader {
    std::string Name;
    std::string ClassName;
    int Line = 0;
};

// A component reference waits until every component of the form exists.
struct TFixup {
    TPersistent* Target;
    const TPropInfo* Prop;
    std::string PropName; // the dotted path, for messages
    std::string Name;
    int Line;
    // The collections holding Target: when the text clears one of them
    // again, Target is gone and so is the fixup.
    std::vector<const TCollection*> Within;
};

// Runs a call into a component (a setter, a constructor, Loaded) and gives
// a framework error it raises the line it came from.
template <class Fn>
auto AtLine(int line, Fn&& fn) -> decltype(fn()) {
    try {
        return fn();
    } catch (const Exception& e) {
        RaiseReadError(line, e.Message());
    }
}

std::string Shown(const TFormToken& t) {
    constexpr std::size_t kLongest = 40;
    std::string s = t.Source.size() > kLongest ? t.Source.substr(0, kLongest) + "..." : t.Source;
    return "'" + s + "'";
}

class TFormReader {
public:
    explicit TFormReader(const std::string& text) : lex_(text) {}

    TComponent* ReadNew(TComponent* owner);
    void ReadInto(TComponent& root);

private:
    // --- Structure ---
    THeader ReadHeader();
    void ReadRoot(TComponent& root, const THeader& header);
    void ReadBody(TComponent& c, int depth);
    void ReadChild(TComponent& enclosing, int depth);
    TComponent* Make(const TClassInfo& cls, TComponent* owner, int line);
    void StartReading(TComponent& c, int line);
    void NameRoot(TComponent& root, const THeader& header);
    void Finish();
    void Abandon();

    // --- Properties ---
    void ReadProperty(TPersistent& obj, int depth);
    std::pair<TPersistent*, const TPropInfo*> FindProperty(TPersistent& obj, const TFormToken& name);
    void ReadValue(TPersistent& obj, const TPropInfo& p, const std::string& name, int depth);
    long long ReadOrdinal(const TPropInfo& p, const std::string& name);
    long long ReadSet(const TPropInfo& p, const std::string& name);
    std::string ReadString(const std::string& name);
    std::vector<std::string> ReadLines(const std::string& name);
    void ReadCollection(TCollection& items, const std::string& name, int depth);
    void ReadEvent(TPersistent& obj, const TPropInfo& p, const std::string& name);

    // --- References ---
    void ResolveReferences();
    TComponent* FindReferenced(const std::string& name) const;

    // --- Tokens ---
    TFormToken Take();
    void Expect(char symbol);
    TFormToken ExpectIdent(const std::string& what);
    [[noreturn]] static void RaiseInvalidValue(const TFormToken& t, const std::string& name);

    TFormLexer lex_;
    TComponent* root_ = nullptr;
    std::vector<std::pair<TComponent*, int>> read_; // with the line of its header, root first
    std::vector<TFixup> fixups_;
    std::vector<const TCollection*> collections_; // those being read, outermost first
};

// --- Structure ---

TComponent* TFormReader::ReadNew(TComponent* owner) {
    THeader header = ReadHeader();
    const TClassInfo* cls = FindClass(header.ClassName);
    if (!cls) RaiseReadError(header.Line, "Class " + header.ClassName + " not found");
    std::unique_ptr<TComponent> root(Make(*cls, owner, header.Line));
    ReadRoot(*root, header);
    return root.release();
}

void TFormReader::ReadInto(TComponent& root) {
    THeader header = ReadHeader();
    const TClassInfo* cls = &root.ClassInfo();
    while (cls && CompareText(cls->Name(), header.ClassName) != 0) cls = cls->Parent();
    if (!cls)
        RaiseReadError(header.Line, "Class " + header.ClassName + " cannot be read into a " + root.ClassName());
    StartReading(root, header.Line);
    ReadRoot(root, header);
}

// On failure, deletes the components this read made except the root (which
// ReadNew deletes itself) and takes the reading marks off the root.
void TFormReader::ReadRoot(TComponent& root, const THeader& header) {
    root_ = &root;
    try {
        NameRoot(root, header);
        ReadBody(root, 0);
        const TFormToken& extra = lex_.Peek();
        if (extra.Kind != TFormTokenKind::End)
            RaiseReadError(extra.Line, "Unexpected " + Shown(extra) + " after the end of the form");
        ResolveReferences();
        Finish();
    } catch (...) {
        Abandon();
        throw;
    }
}

THeader TFormReader::ReadHeader() {
    TFormToken t = Take();
    if (!t.IsWord("object")) RaiseReadError(t.Line, "Expected object but found " + Shown(t));
    TFormToken first = ExpectIdent("a component name");
    THeader header;
    header.Line = first.Line;
    if (lex_.Peek().Is(':')) {
        lex_.Next();
        header.Name = first.Text;
        header.ClassName = ExpectIdent("a class name").Text;
    } else {
        header.ClassName = first.Text;
    }
    return header;
}

// Properties and nested components up to the block's `end`.
void TFormReader::ReadBody(TComponent& c, int depth) {
    for (;;) {
        const TFormToken& t = lex_.Peek();
        if (t.IsWord("end")) {
            lex_.Next();
            return;
        }
        if (t.IsWord("object")) ReadChild(c, depth + 1);
        else ReadProperty(c, depth);
    }
}

void TFormReader::ReadChild(TComponent& enclosing, int depth) {
    if (depth > kMaxDepth) RaiseReadError(lex_.Peek().Line, "Components nested too deeply");
    THeader header = ReadHeader();
    const TClassInfo* cls = FindClass(header.ClassName);
    if (!cls) RaiseReadError(header.Line, "Class " + header.ClassName + " not found");
    TComponent* child = Make(*cls, root_, header.Line);
    AtLine(header.Line, [&] {
        child->SetName(header.Name);
        enclosing.ReadChild(child);
    });
    ReadBody(*child, depth);
}

// Makes a component of `cls` and marks it as being read from the start.
TComponent* TFormReader::Make(const TClassInfo& cls, TComponent* owner, int line) {
    if (!cls.CanCreate()) RaiseReadError(line, "Cannot create an instance of " + cls.Name());
    TComponent* c = AtLine(line, [&] { return cls.Create(owner); });
    StartReading(*c, line);
    return c;
}

void TFormReader::StartReading(TComponent& c, int line) {
    c.SetLoading(true);
    c.SetReading(true);
    read_.emplace_back(&c, line);
}

// A second form of the same name under one owner gets a numbered name
// (`fmListForm_1`), so that two of them can be open at once. A root that
// was already named keeps its name.
void TFormReader::NameRoot(TComponent& root, const THeader& header) {
    if (header.Name.empty() || !root.Name().empty()) return;
    std::string name = header.Name;
    TComponent* owner = root.Owner();
    for (int n = 1; owner && owner->FindComponent(name) && owner->FindComponent(name) != &root; ++n)
        name = header.Name + "_" + std::to_string(n);
    AtLine(header.Line, [&] { root.SetName(name); });
}

// Every component read is complete: none is reading any more, and each is
// told in the order read.
void TFormReader::Finish() {
    for (auto& [c, line] : read_) c->SetReading(false);
    for (auto& [c, line] : read_) AtLine(line, [c = c] { c->Loaded(); });
}

// Deletes the components this read made, last made first (a control goes
// before the one it sits in), each only if the root still owns it, since a
// component's destructor may have deleted another already.
void TFormReader::Abandon() {
    if (!root_) return;
    auto owned = [this](TComponent* c) {
        for (int i = 0; i < root_->ComponentCount(); ++i)
            if (root_->Components(i) == c) return true;
        return false;
    };
    for (auto it = read_.rbegin(); it != read_.rend(); ++it)
        if (it->first != root_ && owned(it->first)) delete it->first;
    root_->SetReading(false);
    root_->SetLoading(false);
}

// --- Properties ---

void TFormReader::ReadProperty(TPersistent& obj, int depth) {
    TFormToken name = ExpectIdent("a property name");
    auto [target, prop] = FindProperty(obj, name);
    Expect('=');
    ReadValue(*target, *prop, name.Text, depth);
}

// `Font.Height`: each name but the last is an object property, whose object
// holds the next.
std::pair<TPersistent*, const TPropInfo*> TFormReader::FindProperty(TPersistent& obj, const TFormToken& name) {
    TPersistent* target = &obj;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = name.Text.find('.', start);
        const TPropInfo* p = target->ClassInfo().FindProperty(name.Text.substr(start, dot - start));
        if (p && dot == std::string::npos) return {target, p};
        TPersistent* nested = p && p->Kind == TPropKind::Object ? p->GetObj(*target) : nullptr;
        if (!nested)
            RaiseReadError(name.Line, "Property " + name.Text + " does not exist in " + obj.ClassName());
        target = nested;
        start = dot + 1;
    }
}

void TFormReader::ReadValue(TPersistent& obj, const TPropInfo& p, const std::string& name, int depth) {
    int line = lex_.Peek().Line;
    switch (p.Kind) {
    case TPropKind::Integer:
    case TPropKind::Boolean:
    case TPropKind::Enum: {
        long long v = ReadOrdinal(p, name);
        AtLine(line, [&] { p.SetOrd(obj, v); });
        break;
    }
    case TPropKind::Set: {
        long long v = ReadSet(p, name);
        AtLine(line, [&] { p.SetOrd(obj, v); });
        break;
    }
    case TPropKind::String: {
        std::string s = ReadString(name);
        AtLine(line, [&] { p.SetStr(obj, s); });
        break;
    }
    case TPropKind::StringList: {
        std::vector<std::string> lines = ReadLines(name);
        AtLine(line, [&] { p.SetList(obj, lines); });
        break;
    }
    case TPropKind::Binary: {
        TFormToken t = Take();
        if (t.Kind != TFormTokenKind::Binary) RaiseInvalidValue(t, name);
        AtLine(line, [&] { p.SetStr(obj, t.Text); });
        break;
    }
    case TPropKind::Collection: {
        auto* items = dynamic_cast<TCollection*>(p.GetObj(obj));
        if (!items) RaiseReadError(line, "Property " + name + " holds no collection");
        ReadCollection(*items, name, depth + 1);
        break;
    }
    case TPropKind::Component: {
        TFormToken t = Take();
        if (t.Kind != TFormTokenKind::Ident) RaiseInvalidValue(t, name);
        fixups_.push_back({&obj, &p, name, t.Text, t.Line, collections_});
        break;
    }
    case TPropKind::Event: ReadEvent(obj, p, name); break;
    case TPropKind::Object: RaiseInvalidValue(Take(), name);
    }
}

// A number, or a name: True/False, an enumeration's value, a colour.
long long TFormReader::ReadOrdinal(const TPropInfo& p, const std::string& name) {
    TFormToken t = Take();
    std::optional<long long> v;
    if (t.Kind == TFormTokenKind::Integer && p.Kind == TPropKind::Integer) {
        if (t.Value < p.MinValue || t.Value > p.MaxValue)
            RaiseReadError(t.Line, "Value " + t.Source + " is out of range for " + name);
        v = t.Value;
    } else if (t.Kind == TFormTokenKind::Ident && p.Kind == TPropKind::Boolean) {
        if (CompareText(t.Text, "True") == 0) v = 1;
        if (CompareText(t.Text, "False") == 0) v = 0;
    } else if (t.Kind == TFormTokenKind::Ident && p.Idents) {
        v = p.Idents->ValueOf(t.Text);
    }
    if (!v) RaiseInvalidValue(t, name);
    return *v;
}

// `[a, b]`, each member a name of the set's table, which gives its bit.
long long TFormReader::ReadSet(const TPropInfo& p, const std::string& name) {
    TFormToken open = Take();
    if (!open.Is('[')) RaiseInvalidValue(open, name);
    long long bits = 0;
    if (lex_.Peek().Is(']')) {
        lex_.Next();
        return bits;
    }
    for (;;) {
        TFormToken member = Take();
        std::optional<long long> bit;
        if (member.Kind == TFormTokenKind::Ident && p.Idents) bit = p.Idents->ValueOf(member.Text);
        if (!bit || *bit < 0 || *bit > 31) RaiseInvalidValue(member, name);
        bits |= 1LL << *bit;
        TFormToken next = Take();
        if (next.Is(']')) return bits;
        if (!next.Is(',')) RaiseReadError(next.Line, "Expected ',' or ']' but found " + Shown(next));
    }
}

// Strings joined with `+`, which lets a long string go on over lines.
std::string TFormReader::ReadString(const std::string& name) {
    TFormToken t = Take();
    if (t.Kind != TFormTokenKind::String) RaiseInvalidValue(t, name);
    std::string s = t.Text;
    while (lex_.Peek().Is('+')) {
        lex_.Next();
        TFormToken more = Take();
        if (more.Kind != TFormTokenKind::String)
            RaiseReadError(more.Line, "Expected a string after '+' but found " + Shown(more));
        s += more.Text;
    }
    return s;
}

std::vector<std::string> TFormReader::ReadLines(const std::string& name) {
    TFormToken open = Take();
    if (!open.Is('(')) RaiseInvalidValue(open, name);
    std::vector<std::string> lines;
    while (!lex_.Peek().Is(')')) lines.push_back(ReadString(name));
    lex_.Next();
    return lines;
}

// `<` then `item` ... `end` per item `>`. The collection is emptied first:
// the stored form holds all of its items.
void TFormReader::ReadCollection(TCollection& items, const std::string& name, int depth) {
    TFormToken open = Take();
    if (!open.Is('<')) RaiseInvalidValue(open, name);
    if (depth > kMaxDepth) RaiseReadError(open.Line, "Collections nested too deeply");
    std::erase_if(fixups_, [&](const TFixup& f) {
        return std::find(f.Within.begin(), f.Within.end(), &items) != f.Within.end();
    });
    AtLine(open.Line, [&] { items.Clear(); });
    collections_.push_back(&items);
    for (;;) {
        TFormToken t = Take();
        if (t.Is('>')) break;
        if (!t.IsWord("item")) RaiseReadError(t.Line, "Expected item or '>' but found " + Shown(t));
        TCollectionItem* item = AtLine(t.Line, [&] { return items.Add(); });
        while (!lex_.Peek().IsWord("end")) ReadProperty(*item, depth);
        lex_.Next();
    }
    collections_.pop_back();
}

// The handler is a method the root published under that name.
void TFormReader::ReadEvent(TPersistent& obj, const TPropInfo& p, const std::string& name) {
    TFormToken t = Take();
    if (t.Kind != TFormTokenKind::Ident) RaiseInvalidValue(t, name);
    bool bound = AtLine(t.Line, [&] { return p.BindEvent(obj, *root_, t.Text); });
    if (!bound) RaiseReadError(t.Line, "Handler " + t.Text + " for " + name + " not found in " + root_->ClassName());
}

// --- References ---

void TFormReader::ResolveReferences() {
    for (const TFixup& f : fixups_) {
        TComponent* c = FindReferenced(f.Name);
        if (!c) RaiseReadError(f.Line, "Component " + f.Name + " for " + f.PropName + " not found");
        if (f.Prop->RefClass && !c->ClassInfo().InheritsFrom(*f.Prop->RefClass))
            RaiseReadError(f.Line, f.Name + " is a " + c->ClassName() + ", not a " + f.Prop->RefClass->Name() +
                                       " for " + f.PropName);
        AtLine(f.Line, [&] { f.Prop->SetRef(*f.Target, c); });
    }
}

// `Name` among the root and the components it owns; `Owner.Name` among the
// components of another form or data module that the root's owner holds.
TComponent* TFormReader::FindReferenced(const std::string& name) const {
    std::size_t dot = name.find('.');
    if (dot == std::string::npos)
        return CompareText(root_->Name(), name) == 0 ? root_ : root_->FindComponent(name);
    TComponent* holder = root_->Owner() ? root_->Owner()->FindComponent(name.substr(0, dot)) : nullptr;
    return holder ? holder->FindComponent(name.substr(dot + 1)) : nullptr;
}

// --- Tokens ---

TFormToken TFormReader::Take() {
    if (lex_.Peek().Kind == TFormTokenKind::End) RaiseReadError(lex_.Peek().Line, "Unexpected end of file");
    return lex_.Next();
}

void TFormReader::Expect(char symbol) {
    TFormToken t = Take();
    if (!t.Is(symbol)) RaiseReadError(t.Line, std::string("Expected '") + symbol + "' but found " + Shown(t));
}

TFormToken TFormReader::ExpectIdent(const std::string& what) {
    TFormToken t = Take();
    if (t.Kind != TFormTokenKind::Ident) RaiseReadError(t.Line, "Expected " + what + " but found " + Shown(t));
    return t;
}

void TFormReader::RaiseInvalidValue(const TFormToken& t, const std::string& name) {
    RaiseReadError(t.Line, "Invalid property value " + Shown(t) + " for " + name);
}

} // namespace

TComponent* ReadComponentText(const std::string& text, TComponent* owner) {
    return TFormReader(text).ReadNew(owner);
}

void ReadComponentInto(const std::string& text, TComponent& root) {
    TFormReader(text).ReadInto(root);
}

} // namespace fw
