#include "framework/controls/Application.h"

#include <algorithm>

#include "framework/controls/Control.h"
#include "framework/core/ClassInfo.h"

namespace fw {

FW_DEFINE_CLASS(TApplication)

TApplication& Application() {
    static TApplication application;
    return application;
}

TApplication::TApplication() : TComponent(nullptr) {}

// Forms still open are destroyed while the pump's lists still exist, since
// their controls leave those lists as they go.
TApplication::~TApplication() { DestroyComponents(); }

void TApplication::Post(std::function<void()> work) { posted_.push_back(std::move(work)); }

void TApplication::Invalidate(TControl& control) {
    if (!PaintPending(control)) invalid_.push_back(&control);
}

bool TApplication::PaintPending(const TControl& control) const {
    return std::find(invalid_.begin(), invalid_.end(), &control) != invalid_.end();
}

// A control destroyed while others paint is also struck from the batch
// being painted.
void TApplication::Forget(TControl& control) {
    invalid_.erase(std::remove(invalid_.begin(), invalid_.end(), &control), invalid_.end());
    std::replace(painting_.begin(), painting_.end(), &control, static_cast<TControl*>(nullptr));
}

void TApplication::HandleException(const std::exception& e) {
    if (OnException) {
        OnException(this, e);
        return;
    }
    errorLog_.push_back(e.what());
}

// A paint may invalidate again (a layout moves children): those requests are
// served in the next round, so that one call never loops without end.
void TApplication::ProcessMessages() {
    for (int round = 0; round < 8 && (!posted_.empty() || !invalid_.empty()); ++round) {
        while (!posted_.empty()) {
            auto work = std::move(posted_.front());
            posted_.pop_front();
            try {
                work();
            } catch (const std::exception& e) {
                HandleException(e);
            }
        }
        painting_.swap(invalid_);
        invalid_.clear();
        for (std::size_t i = 0; i < painting_.size(); ++i) {
            TControl* c = painting_[i];
            if (!c || !c->Showing()) continue;
            try {
                c->PaintNow();
            } catch (const std::exception& e) {
                HandleException(e);
            }
        }
        painting_.clear();
    }
}

} // namespace fw
