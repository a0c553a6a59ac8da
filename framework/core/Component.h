#pragma once
// Components: named objects with an owner that deletes them, a state, free
// notifications and the hooks of stored-form reading.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/core/Persistent.h"
#include "framework/core/Properties.h"
#include "framework/core/Set.h"

namespace fw {

enum TComponentStateFlag { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateFlag>;

enum TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
    FW_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const;
    TComponent* FindComponent(const std::string& name) const;

    std::string Name() const { return name_; }
    // Raises EComponentError for a name that is not an identifier or that
    // another component of the same owner already has.
    virtual void SetName(const std::string& name);
    long long Tag() const { return tag_; }
    void SetTag(long long tag) { tag_ = tag; }

    TComponentState ComponentState() const { return state_; }
    // Marks this component and everything it owns as open in the designer.
    void SetDesigning(bool designing);

    // `other` is told (Notification with opRemove) when this component is
    // destroyed, and this one when `other` is.
    void FreeNotification(TComponent* other);
    void RemoveFreeNotification(TComponent* other);

    void InsertComponent(TComponent* c);
    void RemoveComponent(TComponent* c);

    // --- Stored forms ---
    // Called once reading a stored form is complete; clears csLoading.
    virtual void Loaded();
    // The components written inside this one's block when `root` is written.
    virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const;
    // Where the reader puts a component read inside this one's block.
    virtual void ReadChild(TComponent* child);
    void SetLoading(bool loading);
    // Set by the form reader and the form writer while they work on this component.
    void SetReading(bool reading);
    void SetWriting(bool writing);

    // Handlers that a stored form names (`OnClick = btOkClick`) are found here.
    template <class... Args>
    void PublishMethod(const std::string& name, std::function<void(Args...)> fn) {
        methods_[name] = std::move(fn);
    }
    // The same for a lambda, with the handler's argument types given:
    // PublishMethod<TObject*>("btOkClick", [this](TObject* s) { ... }).
    template <class... Args, class F>
        requires(sizeof...(Args) > 0 && std::is_invocable_v<F&, Args...>)
    void PublishMethod(const std::string& name, F fn) {
        methods_[name] = std::function<void(Args...)>(std::move(fn));
    }
    const std::any* FindMethod(const std::string& name) const;

    static void Publish(TPublisher<TComponent>& p);

protected:
    // Told when a component this one knows of is inserted or removed.
    virtual void Notification(TComponent* component, TOperation operation);
    // Set first thing by destructors of classes whose destruction raises notifications.
    void Destroying() { state_ += csDestroying; }
    // Deletes every owned component, last first; a destructor that must
    // outlive its owned components' destruction calls it first.
    void DestroyComponents();

private:
    void NotifyOwned(TComponent* component, TOperation operation);
    void SetStateFlag(TComponentStateFlag flag, bool on);

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    std::string name_;
    long long tag_ = 0;
    TComponentState state_;
    std::map<std::string, std::any> methods_;
};

// A name the framework accepts for a component: letters, digits, underscore,
// not starting with a digit.
bool IsValidIdent(const std::string& name);

} // namespace fw
