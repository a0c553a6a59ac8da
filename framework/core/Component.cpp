/*
 * Implements component ownership, naming, state flags and free notifications. An owner holds raw
 * pointers to its components and deletes them. InsertComponent and RemoveComponent keep owner_ in
 * step with that list. A free notification is recorded in the lists of both components, so
 * whichever is destroyed first can tell the other and unlink itself. Insertions and removals are
 * announced to the owner and its other components through Notification, except while the owner is
 * being destroyed.
 */
#include "framework/core/Component.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Exception.h"
#include "framework/core/Text.h"

namespace fw {

FW_DEFINE_CLASS(TComponent)

void TComponent::Publish(TPublisher<TComponent>& p) {
    p.Ordinal("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

namespace detail {
const TClassInfo& ClassInfoOfComponent(const TComponent* c) { return c->ClassInfo(); }
const std::any* FindMethodOf(const TComponent& root, const std::string& name) { return root.FindMethod(name); }
} // namespace detail

bool IsValidIdent(const std::string& name) {
    if (name.empty()) return false;
    // Only ASCII letters, digits and underscore are allowed, with no digit first: "_a1" passes,
    // while "1a" and an empty name fail.
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!alpha(name[0])) return false;
    return std::all_of(name.begin(), name.end(), [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

// Order matters: those that asked for a free notification learn first, while
// this component is still in its owner; then owned components go, each taken
// out of the list before it is deleted because a component's destructor may
// delete its siblings; last the owner forgets this one.
TComponent::~TComponent() {
    Destroying();
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        // The entry is popped before Notification runs, so each partner is told once and the loop
        // always ends.
        freeNotifies_.pop_back();
        auto& back = other->freeNotifies_;
        // The partner forgets this component too, so it will never notify it later.
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        other->Notification(this, opRemove);
    }
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* c = components_.back();
        components_.pop_back();
        // With owner_ cleared, the child's destructor skips RemoveComponent on this owner.
        c->owner_ = nullptr;
        delete c;
    }
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return components_[index];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : components_)
        if (CompareText(c->name_, name) == 0) return c;
    return nullptr;
}

void TComponent::SetName(const std::string& name) {
    if (name == name_) return;
    // An empty name is always allowed, so any number of components may be unnamed.
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("'" + name + "' is not a valid component name");
    if (!name.empty() && owner_) {
        TComponent* same = owner_->FindComponent(name);
        // Only the owner's other components are checked; a component keeps its own name without
        // clashing with itself.
        if (same && same != this)
            throw EComponentError("A component named " + name + " already exists");
    }
    name_ = name;
}

void TComponent::SetDesigning(bool designing) {
    if (designing) state_ += csDesigning;
    else state_ -= csDesigning;
    // The designing flag spreads down the whole ownership tree, while the other state flags change
    // on this component alone.
    for (TComponent* c : components_) c->SetDesigning(designing);
}

void TComponent::SetLoading(bool loading) { SetStateFlag(csLoading, loading); }
void TComponent::SetReading(bool reading) { SetStateFlag(csReading, reading); }
void TComponent::SetWriting(bool writing) { SetStateFlag(csWriting, writing); }

void TComponent::SetStateFlag(TComponentStateFlag flag, bool on) {
    if (on) state_ += flag;
    else state_ -= flag;
}

void TComponent::FreeNotification(TComponent* other) {
    // Null and self are ignored, and the find keeps a pair from being linked twice.
    if (!other || other == this) return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), other) == freeNotifies_.end()) {
        freeNotifies_.push_back(other);
        other->freeNotifies_.push_back(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* other) {
    auto drop = [](std::vector<TComponent*>& v, TComponent* c) { v.erase(std::remove(v.begin(), v.end(), c), v.end()); };
    drop(freeNotifies_, other);
    if (other) drop(other->freeNotifies_, this);
}

void TComponent::InsertComponent(TComponent* c) {
    // The component leaves its previous owner first, and that owner's components hear of the
    // removal.
    if (c->owner_) c->owner_->RemoveComponent(c);
    if (!c->name_.empty() && FindComponent(c->name_))
        throw EComponentError("A component named " + c->name_ + " already exists");
    components_.push_back(c);
    c->owner_ = this;
    NotifyOwned(c, opInsert);
}

void TComponent::RemoveComponent(TComponent* c) {
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it == components_.end()) return;
    components_.erase(it);
    c->owner_ = nullptr;
    NotifyOwned(c, opRemove);
}

// The owner and everything it owns hear of an insertion or a removal, as a
// data-aware control hears that a data source of its form is gone.
void TComponent::NotifyOwned(TComponent* component, TOperation operation) {
    // Once csDestroying is set, no notifications go out.
    if (state_.Contains(csDestroying)) return;
    Notification(component, operation);
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i] != component) components_[i]->Notification(component, operation);
}

void TComponent::Notification(TComponent*, TOperation) {}

// Loaded clears only the loading flag; reading and writing are left as they are.
void TComponent::Loaded() { state_ -= csLoading; }

void TComponent::GetChildren(const std::function<void(TComponent*)>&, TComponent*) const {}

void TComponent::ReadChild(TComponent*) {}

const std::any* TComponent::FindMethod(const std::string& name) const {
    auto it = methods_.find(name);
    // Null when no method has that name.
    return it == methods_.end() ? nullptr : &it->second;
}

} // namespace fw
