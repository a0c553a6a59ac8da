#pragma once
// Events that application code assigns. An event that a stored form can name
// also keeps the name of its handler, so that `OnClick = btOkClick` survives a
// write and a read.
#include <functional>
#include <string>
#include <type_traits>

namespace fw {

class TObject;

template <class... Args>
struct TEvent {
    using Handler = std::function<void(Args...)>;

    Handler Fn;
    std::string HandlerName;

    TEvent() = default;
    TEvent(Handler fn, std::string name = {}) : Fn(std::move(fn)), HandlerName(std::move(name)) {}
    template <class F>
        requires std::is_invocable_v<F&, Args...> && (!std::is_same_v<std::decay_t<F>, TEvent>)
    TEvent(F fn) : Fn(std::move(fn)) {}

    explicit operator bool() const { return bool(Fn); }
    void operator()(Args... args) const {
        if (Fn) Fn(args...);
    }
};

using TNotifyEvent = TEvent<TObject*>;

} // namespace fw
