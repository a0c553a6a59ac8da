#pragma once
// The fields of a form built from its stored form: each names a component
// that the stored form made.
#include <string>

#include "framework/core/Component.h"
#include "framework/core/Exception.h"

namespace fw {

// The component `name` that `form` owns, as a T. Raises EComponentError when
// there is none of that name and class: the stored form does not match the
// class that read it.
template <class T>
T* FormField(const TComponent& form, const std::string& name) {
    auto* field = dynamic_cast<T*>(form.FindComponent(name));
    if (!field)
        throw EComponentError(form.ClassName() + " has no " + T::StaticClassInfo().Name() + " named " + name);
    return field;
}

} // namespace fw
