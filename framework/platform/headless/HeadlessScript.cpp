/*
 * Holds one function-local queue that RunNext drains from the front, one action per call.
 */
#include "framework/platform/headless/HeadlessScript.h"

namespace fw {

THeadlessScript& HeadlessScript() {
    static THeadlessScript script;
    return script;
}

void THeadlessScript::Add(std::function<void()> action) { actions_.push_back(std::move(action)); }

bool THeadlessScript::RunNext() {
    if (actions_.empty()) return false;
    std::function<void()> action = std::move(actions_.front());
    actions_.pop_front();
    action();
    return true;
}

} // namespace fw
