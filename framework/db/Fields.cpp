/*
 * Keeps the field pointers in a plain vector, so every lookup is a linear scan, and FindField
 * returns the first name match.
 */
#include "framework/db/Fields.h"

#include <algorithm>

#include "framework/core/List.h"
#include "framework/core/Text.h"
#include "framework/db/Field.h"

namespace fw {

TField* TFields::Fields(int index) const {
    // A negative index and one at or past Count() are both rejected before the vector is read.
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
    return fields_[index];
}

TField* TFields::FindField(const std::string& name) const {
    for (TField* f : fields_)
        if (SameText(f->FieldName(), name)) return f;
    return nullptr;
}

int TFields::IndexOf(const TField* field) const {
    auto it = std::find(fields_.begin(), fields_.end(), field);
    return it == fields_.end() ? -1 : int(it - fields_.begin());
}

void TFields::Add(TField* field) {
    // A field is never listed twice, so Remove erases at most one entry.
    if (IndexOf(field) < 0) fields_.push_back(field);
}

void TFields::Remove(TField* field) {
    fields_.erase(std::remove(fields_.begin(), fields_.end(), field), fields_.end());
}

} // namespace fw
