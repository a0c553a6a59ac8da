#pragma once
#include "framework/core/Object.h"

namespace fw {

// An object that can copy another of a suitable class and be written to a
// stored form.
class TPersistent : public TObject {
    FW_CLASS(TPersistent, TObject)
public:
    // Copies `source`. Raises EConvertError ("Cannot assign a TFont to a
    // TFieldSpec") when neither side knows how to copy the other.
    virtual void Assign(const TPersistent* source);

protected:
    virtual void AssignTo(TPersistent* dest) const;
};

// Raises the assignment error for copying `source` (may be null) into `dest`.
[[noreturn]] void RaiseAssignError(const TPersistent* source, const TPersistent& dest);

} // namespace fw
