#pragma once
// The framework's errors. Every error is an Exception with a message a person
// can act on; the application object's exception handler reports those that
// reach it.
#include <stdexcept>
#include <string>

namespace fw {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

#define FW_EXCEPTION(Name, Base)                                  \
    class Name : public Base {                                    \
    public:                                                       \
        explicit Name(const std::string& m) : Base(m) {}          \
    };

FW_EXCEPTION(EListError, Exception)        // index out of range, duplicates
FW_EXCEPTION(EConvertError, Exception)     // assignment, text to number
FW_EXCEPTION(EInvalidCast, Exception)
FW_EXCEPTION(EInvalidOperation, Exception) // control state forbids the call
FW_EXCEPTION(EComponentError, Exception)   // names, ownership
FW_EXCEPTION(EReadError, Exception)        // malformed stored form
FW_EXCEPTION(EDatabaseError, Exception)

#undef FW_EXCEPTION

} // namespace fw
