/*
 * Keeps a by-name registry of class information for making components from text, and builds each
 * class's published-property table lazily. The table copies the parent's table and then appends
 * the class's own entries, so ancestors always come first. Property lookup and identifier lookup
 * scan in order and return the first match.
 */
#include "framework/core/Object.h"

#include <map>

#include "framework/core/ClassInfo.h"
#include "framework/core/Exception.h"
#include "framework/core/Properties.h"
#include "framework/core/Text.h"

namespace fw {

namespace {
std::map<std::string, const TClassInfo*, std::less<>>& Registry() {
    // The transparent std::less<> lets find take a string_view without building a std::string.
    static std::map<std::string, const TClassInfo*, std::less<>> registry;
    return registry;
}
} // namespace

TClassInfo::TClassInfo(const char* name, const TClassInfo* parent, Factory factory, Publisher publish)
    : name_(name), parent_(parent), factory_(factory), publish_(publish) {}

TClassInfo::~TClassInfo() = default;

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    // The walk starts at this class itself, so every class counts as inheriting from itself.
    for (const TClassInfo* c = this; c; c = c->parent_)
        if (c == &other) return true;
    return false;
}

TComponent* TClassInfo::Create(TComponent* owner) const {
    // Classes registered without a factory, such as TObject, raise here instead of returning null.
    if (!factory_) throw EInvalidOperation("Cannot create an instance of " + name_);
    return factory_(owner);
}

// The table is built on first use: ancestors' properties first, then this
// class's in the order its Publish lists them.
const std::vector<TPropInfo>& TClassInfo::Properties() const {
    if (!props_) {
        auto props = std::make_unique<std::vector<TPropInfo>>();
        // Building the parent's table first means a call on any class fills in every ancestor's
        // cache on the way.
        if (parent_) *props = parent_->Properties();
        if (publish_) publish_(*props);
        props_ = std::move(props);
    }
    return *props_;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
    for (const TPropInfo& p : Properties())
        if (CompareText(p.Name, name) == 0) return &p;
    return nullptr;
}

// A second registration under the same name replaces the earlier one.
void RegisterClass(const TClassInfo& info) { Registry()[info.Name()] = &info; }

const TClassInfo* FindClass(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

const TClassInfo& TObject::StaticClassInfo() {
    static const TClassInfo info("TObject", nullptr, nullptr, nullptr);
    return info;
}

TIdentMap::TIdentMap(std::initializer_list<std::pair<const char*, long long>> entries) {
    for (auto& [n, v] : entries) entries_.emplace_back(n, v);
}

std::optional<long long> TIdentMap::ValueOf(std::string_view ident) const {
    for (auto& [n, v] : entries_)
        if (CompareText(n, ident) == 0) return v;
    return std::nullopt;
}

const char* TIdentMap::NameOf(long long value) const {
    // The first entry holding the value wins; the writer turns a nullptr result into an error for
    // enumerations and sets.
    for (auto& [n, v] : entries_)
        if (v == value) return n.c_str();
    return nullptr;
}

} // namespace fw
