#pragma once
// Published property metadata. Each class lists its published properties once,
// in its static Publish function, one call per property naming its reader and
// writer; the form writer, the form reader and the designer's inspector all
// work from that one table.
#include <any>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/Set.h"

namespace fw {

class TPersistent;
class TComponent;
class TClassInfo;

enum class TPropKind {
    Integer,    // also colours and other integers with identifiers
    Boolean,
    Enum,
    Set,
    String,
    Object,     // an owned persistent object, written as dotted nested properties
    Collection, // an owned collection, written as <item ... end>
    StringList, // a list of strings, written as ( 'a' 'b' )
    Binary,     // bytes, written as { hex }
    Component,  // a reference to another component, by name
    Event,      // a handler, by the name of a method of the root
};

// Names of an enumeration's values (by value), of a set's members (by bit),
// or identifiers that stand for integers (colours).
class TIdentMap {
public:
    TIdentMap(std::initializer_list<std::pair<const char*, long long>> entries);
    std::optional<long long> ValueOf(std::string_view ident) const;
    const char* NameOf(long long value) const; // nullptr when none
    const std::vector<std::pair<std::string, long long>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, long long>> entries_;
};

struct TPropInfo {
    std::string Name;
    TPropKind Kind = TPropKind::Integer;
    const TIdentMap* Idents = nullptr;
    std::optional<long long> Default;                  // ordinal kinds only
    // Integer: the values the property's type holds, so that the form reader
    // refuses a number that the setter would truncate.
    long long MinValue = std::numeric_limits<long long>::min();
    long long MaxValue = std::numeric_limits<long long>::max();
    std::function<bool(const TPersistent&)> StoredIf;  // "stored only while"; empty = always
    const TClassInfo* RefClass = nullptr;              // Component: the class a reference must have

    std::function<long long(const TPersistent&)> GetOrd;
    std::function<void(TPersistent&, long long)> SetOrd;
    std::function<std::string(const TPersistent&)> GetStr; // String, Binary, Event (handler name)
    std::function<void(TPersistent&, const std::string&)> SetStr;
    std::function<TPersistent*(const TPersistent&)> GetObj;  // Object, Collection
    std::function<std::vector<std::string>(const TPersistent&)> GetList;
    std::function<void(TPersistent&, const std::vector<std::string>&)> SetList;
    std::function<TComponent*(const TPersistent&)> GetRef;
    std::function<void(TPersistent&, TComponent*)> SetRef;
    // Event: binds the handler that `root` published under the given name;
    // false when the root has no such handler of the right type.
    std::function<bool(TPersistent&, const TComponent& root, const std::string&)> BindEvent;

    bool IsStored(const TPersistent& obj) const { return !StoredIf || StoredIf(obj); }
};

// What one Publish call returns, so that a declaration can go on with its
// stored default and its "stored only while" rule.
class TPropDecl {
public:
    explicit TPropDecl(TPropInfo& info) : info_(info) {}
    TPropDecl& Default(long long v) { info_.Default = v; return *this; }
    template <class C>
    TPropDecl& StoredWhile(bool (C::*pred)() const) {
        info_.StoredIf = [pred](const TPersistent& o) { return (static_cast<const C&>(o).*pred)(); };
        return *this;
    }
    template <class C>
    TPropDecl& StoredUnless(bool (C::*pred)() const) {
        info_.StoredIf = [pred](const TPersistent& o) { return !(static_cast<const C&>(o).*pred)(); };
        return *this;
    }

private:
    TPropInfo& info_;
};

namespace detail {
template <class T> struct IsSet : std::false_type {};
template <class E> struct IsSet<TSet<E>> : std::true_type {};
const TClassInfo& ClassInfoOfComponent(const TComponent* c);
const std::any* FindMethodOf(const TComponent& root, const std::string& name);
} // namespace detail

template <class C>
class TPublisher {
public:
    explicit TPublisher(std::vector<TPropInfo>& props) : props_(props) {}

    // Integers, Booleans, enumerations and sets share one form: reader, writer.
    template <class T, class B, class SB>
    TPropDecl Ordinal(const char* name, T (B::*get)() const, void (SB::*set)(T),
                      const TIdentMap* idents = nullptr) {
        TPropInfo& p = Add(name, KindOf<T>(), idents);
        p.GetOrd = [get](const TPersistent& o) { return ToOrd((static_cast<const C&>(o).*get)()); };
        p.SetOrd = [set](TPersistent& o, long long v) { (static_cast<C&>(o).*set)(FromOrd<T>(v)); };
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            p.MinValue = std::numeric_limits<T>::min();
            p.MaxValue = std::numeric_limits<T>::max();
        }
        return TPropDecl(p);
    }

    template <class B, class SB>
    TPropDecl String(const char* name, std::string (B::*get)() const, void (SB::*set)(const std::string&)) {
        TPropInfo& p = Add(name, TPropKind::String);
        p.GetStr = [get](const TPersistent& o) { return (static_cast<const C&>(o).*get)(); };
        p.SetStr = [set](TPersistent& o, const std::string& v) { (static_cast<C&>(o).*set)(v); };
        return TPropDecl(p);
    }

    // An owned object (font, bitmap, string list, collection) that reading
    // fills in place; the object is never replaced.
    template <class T, class B>
    TPropDecl Object(const char* name, T* (B::*get)() const, TPropKind kind = TPropKind::Object) {
        TPropInfo& p = Add(name, kind);
        p.GetObj = [get](const TPersistent& o) -> TPersistent* { return (static_cast<const C&>(o).*get)(); };
        return TPropDecl(p);
    }
    template <class T, class B>
    TPropDecl Collection(const char* name, T* (B::*get)() const) {
        return Object(name, get, TPropKind::Collection);
    }

    template <class B, class SB>
    TPropDecl StringList(const char* name, std::vector<std::string> (B::*get)() const,
                         void (SB::*set)(const std::vector<std::string>&)) {
        TPropInfo& p = Add(name, TPropKind::StringList);
        p.GetList = [get](const TPersistent& o) { return (static_cast<const C&>(o).*get)(); };
        p.SetList = [set](TPersistent& o, const std::vector<std::string>& v) { (static_cast<C&>(o).*set)(v); };
        return TPropDecl(p);
    }

    template <class B, class SB>
    TPropDecl Binary(const char* name, std::string (B::*get)() const, void (SB::*set)(const std::string&)) {
        TPropDecl d = String(name, get, set);
        props_.back().Kind = TPropKind::Binary;
        return d;
    }

    template <class T, class B, class SB>
    TPropDecl Component(const char* name, T* (B::*get)() const, void (SB::*set)(T*)) {
        TPropInfo& p = Add(name, TPropKind::Component);
        p.RefClass = &T::StaticClassInfo();
        p.GetRef = [get](const TPersistent& o) -> TComponent* { return (static_cast<const C&>(o).*get)(); };
        p.SetRef = [set](TPersistent& o, TComponent* v) {
            (static_cast<C&>(o).*set)(static_cast<T*>(v));
        };
        return TPropDecl(p);
    }

    template <class B, class... Args>
    TPropDecl Event(const char* name, TEvent<Args...> B::*member) {
        using Fn = std::function<void(Args...)>;
        TPropInfo& p = Add(name, TPropKind::Event);
        p.GetStr = [member](const TPersistent& o) {
            const TEvent<Args...>& e = static_cast<const C&>(o).*member;
            return e ? e.HandlerName : std::string();
        };
        p.BindEvent = [member](TPersistent& o, const TComponent& root, const std::string& handler) {
            const std::any* m = detail::FindMethodOf(root, handler);
            const Fn* fn = m ? std::any_cast<Fn>(m) : nullptr;
            if (!fn) return false;
            static_cast<C&>(o).*member = TEvent<Args...>(*fn, handler);
            return true;
        };
        return TPropDecl(p);
    }

    // The property declared last, so that a class can give a property that a
    // shared helper declared its own stored default:
    //     PublishControlProperty(p, "TabStop"); p.Last().Default(true);
    TPropDecl Last() { return TPropDecl(props_.back()); }

private:
    TPropInfo& Add(const char* name, TPropKind kind, const TIdentMap* idents = nullptr) {
        TPropInfo p;
        p.Name = name;
        p.Kind = kind;
        p.Idents = idents;
        props_.push_back(std::move(p));
        return props_.back();
    }

    template <class T>
    static constexpr TPropKind KindOf() {
        if constexpr (std::is_same_v<T, bool>) return TPropKind::Boolean;
        else if constexpr (std::is_enum_v<T>) return TPropKind::Enum;
        else if constexpr (IsSetType<T>()) return TPropKind::Set;
        else return TPropKind::Integer;
    }
    template <class T>
    static constexpr bool IsSetType() { return detail::IsSet<T>::value; }

    template <class T>
    static long long ToOrd(T v) {
        if constexpr (IsSetType<T>()) return v.Bits();
        else return static_cast<long long>(v);
    }
    template <class T>
    static T FromOrd(long long v) {
        if constexpr (IsSetType<T>()) return T::FromBits(static_cast<std::uint32_t>(v));
        else return static_cast<T>(v);
    }

    std::vector<TPropInfo>& props_;
};

} // namespace fw
