#pragma once
// TApplication: the owner of the forms and the message pump. Paint requests
// and posted work wait here until ProcessMessages, so that a burst of
// requests costs one paint.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Event.h"
#include "framework/core/Exception.h"

namespace fw {

class TControl;

class TApplication : public TComponent {
    FW_CLASS(TApplication, TComponent)
public:
    TApplication();
    ~TApplication() override;

    // Runs posted work, then paints every control that asked for a paint and
    // is showing, once each. Work posted meanwhile runs in the same call.
    void ProcessMessages();
    // Runs `work` at the next ProcessMessages (a form's Release uses it).
    void Post(std::function<void()> work);

    // Reports an error that reached the framework: OnException when assigned,
    // otherwise the message is kept in ErrorLog (and shown by a platform that
    // has a display). Nothing is swallowed silently.
    void HandleException(const std::exception& e);
    const std::vector<std::string>& ErrorLog() const { return errorLog_; }
    void ClearErrorLog() { errorLog_.clear(); }

    TEvent<TObject*, const std::exception&> OnException;

    // Used by controls.
    void Invalidate(TControl& control);
    void Forget(TControl& control);
    bool PaintPending(const TControl& control) const;

private:
    std::vector<TControl*> invalid_;
    std::vector<TControl*> painting_;
    std::deque<std::function<void()>> posted_;
    std::vector<std::string> errorLog_;
};

TApplication& Application();

} // namespace fw
