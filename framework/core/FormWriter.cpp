#include "framework/core/FormWriter.h"

#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/Exception.h"

namespace fw {

namespace {

constexpr std::size_t kHexPerLine = 64;

// --- Values ---

// 'it''s'#13#10'next': control characters as codes, everything else (UTF-8
// included) as it is.
std::string QuoteString(const std::string& s) {
    std::string out;
    bool open = false;
    for (char c : s) {
        auto u = static_cast<unsigned char>(c);
        if (u < ' ') {
            if (open) out += '\'';
            open = false;
            out += '#' + std::to_string(u);
            continue;
        }
        if (!open) out += '\'';
        open = true;
        out += c;
        if (c == '\'') out += '\'';
    }
    if (open) out += '\'';
    return out.empty() ? "''" : out;
}

// A value that the class's table cannot name would be lost on reading;
// better to stop the writing than to store a form that cannot be read.
[[noreturn]] void RaiseUnnamed(const TPropInfo& p, long long v) {
    throw EInvalidOperation("Property " + p.Name + " has no name for the value " + std::to_string(v));
}

std::string SetText(const TPropInfo& p, long long bits) {
    std::string out = "[";
    for (int bit = 0; bit < 32; ++bit) {
        if (!((bits >> bit) & 1)) continue;
        const char* name = p.Idents ? p.Idents->NameOf(bit) : nullptr;
        if (!name) RaiseUnnamed(p, bit);
        if (out.size() > 1) out += ", ";
        out += name;
    }
    return out + "]";
}

std::string OrdinalText(const TPropInfo& p, long long v) {
    const char* name = p.Idents ? p.Idents->NameOf(v) : nullptr;
    switch (p.Kind) {
    case TPropKind::Boolean: return v ? "True" : "False";
    case TPropKind::Set: return SetText(p, v);
    case TPropKind::Enum:
        if (!name) RaiseUnnamed(p, v);
        return name;
    default: return name ? name : std::to_string(v);
    }
}

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : bytes) {
        auto u = static_cast<unsigned char>(c);
        out += digits[u >> 4];
        out += digits[u & 15];
    }
    return out;
}

// Marks a component as being written for as long as it is. The mark is
// bookkeeping, not a change to the component, hence the cast.
class TWritingMark {
public:
    explicit TWritingMark(const TComponent& c) : c_(const_cast<TComponent&>(c)) { c_.SetWriting(true); }
    ~TWritingMark() { c_.SetWriting(false); }
    TWritingMark(const TWritingMark&) = delete;
    TWritingMark& operator=(const TWritingMark&) = delete;

private:
    TComponent& c_;
};

// --- Writer ---

class TFormWriter {
public:
    explicit TFormWriter(const TComponent& root) : root_(root) {}

    std::string Write() {
        WriteComponent(root_, 0);
        return std::move(out_);
    }

private:
    void Line(int level, const std::string& text) {
        out_.append(2 * std::size_t(level), ' ');
        out_ += text;
        out_ += '\n';
    }

    void WriteComponent(const TComponent& c, int level);
    void WriteProperties(const TPersistent& obj, const std::string& prefix, int level);
    void WriteProperty(const TPersistent& obj, const TPropInfo& p, const std::string& name, int level);
    void WriteCollection(const TCollection& items, const std::string& name, int level);
    void WriteLines(const std::vector<std::string>& lines, const std::string& name, int level);
    void WriteBinary(const std::string& bytes, const std::string& name, int level);
    std::string ReferenceText(const TComponent* c) const;

    const TComponent& root_;
    std::string out_;
};

void TFormWriter::WriteComponent(const TComponent& c, int level) {
    TWritingMark mark(c);
    Line(level, "object " + (c.Name().empty() ? c.ClassName() : c.Name() + ": " + c.ClassName()));
    WriteProperties(c, "", level + 1);
    // GetChildren names the children to write; it wants the root as the
    // form it is written for, not as something to change.
    c.GetChildren([&](TComponent* child) { WriteComponent(*child, level + 1); },
                  const_cast<TComponent*>(&root_));
    Line(level, "end");
}

void TFormWriter::WriteProperties(const TPersistent& obj, const std::string& prefix, int level) {
    for (const TPropInfo& p : obj.ClassInfo().Properties())
        if (p.IsStored(obj)) WriteProperty(obj, p, prefix + p.Name, level);
}

// Writes one property under `name` (its dotted path), unless its value is
// one that is not written: an ordinal equal to its default, an empty string
// or list, a missing reference or handler.
void TFormWriter::WriteProperty(const TPersistent& obj, const TPropInfo& p, const std::string& name, int level) {
    switch (p.Kind) {
    case TPropKind::Integer:
    case TPropKind::Boolean:
    case TPropKind::Enum:
    case TPropKind::Set: {
        long long v = p.GetOrd(obj);
        if (!p.Default || *p.Default != v) Line(level, name + " = " + OrdinalText(p, v));
        break;
    }
    case TPropKind::String: {
        std::string s = p.GetStr(obj);
        if (!s.empty()) Line(level, name + " = " + QuoteString(s));
        break;
    }
    case TPropKind::Object:
        if (const TPersistent* nested = p.GetObj(obj)) WriteProperties(*nested, name + ".", level);
        break;
    case TPropKind::Collection:
        if (auto* items = dynamic_cast<const TCollection*>(p.GetObj(obj))) WriteCollection(*items, name, level);
        break;
    case TPropKind::StringList: WriteLines(p.GetList(obj), name, level); break;
    case TPropKind::Binary: WriteBinary(p.GetStr(obj), name, level); break;
    case TPropKind::Component: {
        std::string ref = ReferenceText(p.GetRef(obj));
        if (!ref.empty()) Line(level, name + " = " + ref);
        break;
    }
    case TPropKind::Event: {
        std::string handler = p.GetStr(obj);
        if (!handler.empty()) Line(level, name + " = " + handler);
        break;
    }
    }
}

// A collection is always written, an empty one as `<>`, so that reading
// empties the collection a component may have filled in its constructor.
void TFormWriter::WriteCollection(const TCollection& items, const std::string& name, int level) {
    if (items.Count() == 0) {
        Line(level, name + " = <>");
        return;
    }
    Line(level, name + " = <");
    for (int i = 0; i < items.Count(); ++i) {
        Line(level + 1, "item");
        WriteProperties(*items.Items(i), "", level + 2);
        Line(level + 1, i + 1 == items.Count() ? "end>" : "end");
    }
}

void TFormWriter::WriteLines(const std::vector<std::string>& lines, const std::string& name, int level) {
    if (lines.empty()) return;
    Line(level, name + " = (");
    for (std::size_t i = 0; i < lines.size(); ++i)
        Line(level + 1, QuoteString(lines[i]) + (i + 1 == lines.size() ? ")" : ""));
}

void TFormWriter::WriteBinary(const std::string& bytes, const std::string& name, int level) {
    if (bytes.empty()) return;
    std::string hex = Hex(bytes);
    Line(level, name + " = {");
    for (std::size_t at = 0; at < hex.size(); at += kHexPerLine) {
        bool last = at + kHexPerLine >= hex.size();
        Line(level + 1, hex.substr(at, kHexPerLine) + (last ? "}" : ""));
    }
}

// A component of the form by its name; one of another form (or data module)
// as `Owner.Name`; nothing for a component that no name can find again.
std::string TFormWriter::ReferenceText(const TComponent* c) const {
    if (!c || c->Name().empty()) return {};
    if (c == &root_ || c->Owner() == &root_) return c->Name();
    if (!c->Owner() || c->Owner()->Name().empty()) return {};
    return c->Owner()->Name() + "." + c->Name();
}

} // namespace

std::string WriteComponentText(const TComponent& root) { return TFormWriter(root).Write(); }

} // namespace fw
