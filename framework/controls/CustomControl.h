#pragma once
// Controls that paint themselves on a canvas: TCustomControl (windowed) and
// TGraphicControl (drawn inside its parent, never focused).
#include "framework/controls/WinControl.h"

namespace fw {

class TCustomControl : public TWinControl {
    FW_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* owner) : TWinControl(owner) {}
    using TControl::Canvas;
};

class TGraphicControl : public TControl {
    FW_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* owner) : TControl(owner) {}
    using TControl::Canvas;
};

} // namespace fw
