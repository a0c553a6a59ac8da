#pragma once
// TLabel: a caption drawn inside its parent. Auto-sized, it is as wide as its
// caption and as high as its font's text.
#include "framework/controls/CustomControl.h"

namespace fw {

class TLabel : public TGraphicControl {
    FW_CLASS(TLabel, TGraphicControl)
public:
    explicit TLabel(TComponent* owner);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    static void Publish(TPublisher<TLabel>& p);

protected:
    void Paint() override;
    void AdjustSize() override;

private:
    bool transparent_ = false;
};

} // namespace fw
