#pragma once
// The input of the headless platform: a queue of actions that a person would
// take (click a button, drag in a list, close a window), written by a test or
// a script before it starts something that waits for input, such as a modal
// form. Whenever a message loop has nothing left to do and waits for input,
// the next action runs; when the queue is empty, no input can arrive.
#include <deque>
#include <functional>

namespace fw {

class THeadlessScript {
public:
    // Appends an action; actions run one per wait, in the order added.
    void Add(std::function<void()> action);
    // Runs the next action; false when there is none. The action is taken
    // off the queue first, so one that raises does not run again.
    bool RunNext();
    int Pending() const { return int(actions_.size()); }
    void Clear() { actions_.clear(); }

private:
    std::deque<std::function<void()>> actions_;
};

THeadlessScript& HeadlessScript();

} // namespace fw
