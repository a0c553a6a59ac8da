#pragma once
// The root of the framework's class tree and its run-time class information:
// a class name, the parent class, a factory for components, and the table of
// published properties that the form writer, the form reader and the
// designer's inspector all read.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class TComponent;
struct TPropInfo;

class TClassInfo {
public:
    using Factory = TComponent* (*)(TComponent* owner);
    using Publisher = void (*)(std::vector<TPropInfo>& props);

    TClassInfo(const char* name, const TClassInfo* parent, Factory factory, Publisher publish);
    ~TClassInfo();

    const std::string& Name() const { return name_; }
    const TClassInfo* Parent() const { return parent_; }
    bool InheritsFrom(const TClassInfo& other) const;
    bool CanCreate() const { return factory_ != nullptr; }
    TComponent* Create(TComponent* owner) const;

    // Published properties, the ancestors' first, each class's in declared order.
    const std::vector<TPropInfo>& Properties() const;
    const TPropInfo* FindProperty(std::string_view name) const;

private:
    std::string name_;
    const TClassInfo* parent_;
    Factory factory_;
    Publisher publish_;
    mutable std::unique_ptr<std::vector<TPropInfo>> props_;
};

// The registry through which the form reader makes components by class name.
void RegisterClass(const TClassInfo& info);
template <class... C>
void RegisterClasses() {
    (RegisterClass(C::StaticClassInfo()), ...);
}
const TClassInfo* FindClass(std::string_view name);

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static const TClassInfo& StaticClassInfo();
    virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
    const std::string& ClassName() const { return ClassInfo().Name(); }
};

} // namespace fw

// Inside a class body: gives the class its run-time class information.
#define FW_CLASS(Class, Parent)                                                   \
public:                                                                           \
    using inherited = Parent;                                                     \
    static const ::fw::TClassInfo& StaticClassInfo();                             \
    const ::fw::TClassInfo& ClassInfo() const override { return Class::StaticClassInfo(); } \
                                                                                  \
private:
