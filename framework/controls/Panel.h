#pragma once
// TCustomPanel: a container with bevels and a border; TPanel publishes it.
#include "framework/controls/CustomControl.h"
#include "framework/core/Alignment.h"

namespace fw {

enum TPanelBevel { bvNone, bvLowered, bvRaised };
enum TBorderStyle { bsNone, bsSingle };

const TIdentMap& PanelBevelIdents();
const TIdentMap& BorderStyleIdents();
const TIdentMap& AlignmentIdents();

class TCustomPanel : public TCustomControl {
    FW_CLASS(TCustomPanel, TCustomControl)
public:
    explicit TCustomPanel(TComponent* owner);

    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel bevel);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    TRect AlignRect() const override;

protected:
    // Background, bevels, border and caption. Leaves the panel's Font on the
    // canvas, which those who paint after it measure with.
    void Paint() override;

private:
    void Frame3D(TRect& r, TColor topLeft, TColor bottomRight, int width);
    void BorderChanged();

    TPanelBevel bevelOuter_ = bvRaised;
    TPanelBevel bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TBorderStyle borderStyle_ = bsNone;
    TAlignment alignment_ = taCenter;
};

class TPanel : public TCustomPanel {
    FW_CLASS(TPanel, TCustomPanel)
public:
    explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
    static void Publish(TPublisher<TPanel>& p);
};

} // namespace fw
