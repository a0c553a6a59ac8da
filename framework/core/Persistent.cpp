/*
 * Assign hands the copy to the source's AssignTo, whose base version raises. A copy therefore
 * succeeds only where some class overrides one side, and a null source always raises naming "nil".
 */
#include "framework/core/Persistent.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Exception.h"

namespace fw {

FW_DEFINE_CLASS(TPersistent)

void RaiseAssignError(const TPersistent* source, const TPersistent& dest) {
    std::string from = source ? source->ClassName() : std::string("nil");
    throw EConvertError("Cannot assign a " + from + " to a " + dest.ClassName());
}

void TPersistent::Assign(const TPersistent* source) {
    if (source) {
        source->AssignTo(this);
        return;
    }
    RaiseAssignError(nullptr, *this);
}

void TPersistent::AssignTo(TPersistent* dest) const { RaiseAssignError(this, *dest); }

} // namespace fw
