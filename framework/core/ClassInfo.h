#pragma once
// FW_DEFINE_CLASS, used once in a class's source file. A class that declares
// `static void Publish(fw::TPublisher<Class>&)` publishes the properties it
// lists there; a component class with a constructor taking its owner can be
// made by the form reader.
#include <type_traits>

#include "framework/core/Object.h"
#include "framework/core/Properties.h"

namespace fw::detail {

template <class C>
TClassInfo::Factory FactoryFor() {
    if constexpr (std::is_base_of_v<TComponent, C> && !std::is_abstract_v<C> &&
                  std::is_constructible_v<C, TComponent*>) {
        return [](TComponent* owner) -> TComponent* { return new C(owner); };
    } else {
        return nullptr;
    }
}

template <class C>
void PublishOf(std::vector<TPropInfo>& props) {
    if constexpr (requires(TPublisher<C>& p) { C::Publish(p); }) {
        TPublisher<C> p(props);
        C::Publish(p);
    }
}

} // namespace fw::detail

#define FW_DEFINE_CLASS(Class)                                                     \
    const ::fw::TClassInfo& Class::StaticClassInfo() {                             \
        static const ::fw::TClassInfo info(#Class, &inherited::StaticClassInfo(),  \
                                           ::fw::detail::FactoryFor<Class>(),      \
                                           &::fw::detail::PublishOf<Class>);       \
        return info;                                                               \
    }
