/*
 * Implements TControl's state keeping. Most setters return early when nothing changes, store the
 * value, tell the platform through StateChanged and ask the pump for a paint through Invalidate.
 * The pump later calls PaintNow, which fits the paint device to the size and runs the virtual
 * Paint. Font, colour, Ctl3D and ShowHint can follow the parent: the getters read the parent while
 * the Parent flag is set, and the control's own setters clear it. On destruction the control
 * leaves its parent, the application's lists and the platform, in that order.
 */
#include "framework/controls/Control.h"

#include "framework/controls/Application.h"
#include "framework/controls/Form.h"
#include "framework/controls/WinControl.h"
#include "framework/core/ClassInfo.h"
#include "framework/platform/Platform.h"

namespace fw {

FW_DEFINE_CLASS(TControl)

const TIdentMap& AlignIdents() {
    static const TIdentMap map{{"alNone", alNone}, {"alTop", alTop}, {"alBottom", alBottom},
                               {"alLeft", alLeft}, {"alRight", alRight}, {"alClient", alClient}};
    return map;
}

void TControl::Publish(TPublisher<TControl>& p) {
    p.Ordinal("Left", &TControl::Left, &TControl::SetLeft);
    p.Ordinal("Top", &TControl::Top, &TControl::SetTop);
    p.Ordinal("Width", &TControl::Width, &TControl::SetWidth);
    p.Ordinal("Height", &TControl::Height, &TControl::SetHeight);
    p.Ordinal("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crDefault);
    p.String("Hint", &TControl::Hint, &TControl::SetHint);
    p.Ordinal("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext).Default(0);
}

TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {
    // Every font change, whether by SetFont or by editing the font directly, goes through
    // FontChanged.
    font_->OnChange = [this](TObject* s) { FontChanged(s); };
}

TControl::~TControl() {
    Destroying();
    SetParent(nullptr);
    // Drops any pending paint, release or drag entry for this control, so the pump never touches
    // it after deletion.
    Application().Forget(*this);
    Platform().ControlDestroyed(*this);
}

// --- Parent and bounds ---

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    // GetParentForm still sees the old parent here, so the form losing the control is the one
    // told.
    if (TCustomForm* form = GetParentForm(this); form && parent_) form->ControlLeaving(this);
    if (parent_) parent_->RemoveControl(this);
    if (parent) parent->InsertControl(this);
    // SetParent never assigns parent_ itself; after InsertControl or RemoveControl it holds the
    // new parent, or null. Only a new parent passes its font and colour on.
    if (parent_) {
        if (parentFont_) TakeParentFont();
        CMParentColorChanged();
    }
    StateChanged();
    Invalidate();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Negative sizes are clamped to 0, so SetBounds(0, 0, -5, 10) stores width 0.
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    bool resized = width != width_ || height != height_;
    if (!resized && left == left_ && top == top_) return;
    // The parent is invalidated before the move, so the area the control leaves is repainted too.
    if (parent_) parent_->Invalidate();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    StateChanged();
    Invalidate();
    // A pure move changes no size and raises no OnResize.
    if (resized) WMSize();
    // An aligned control makes the parent realign, which may move it again.
    if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::WMSize() {
    // No OnResize fires while the control is being loaded.
    if (!ComponentState().Contains(csLoading)) OnResize(this);
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    if (parent_) parent_->Realign();
}

void TControl::SetAutoSize(bool autoSize) {
    if (autoSize == autoSize_) return;
    autoSize_ = autoSize;
    // Turning AutoSize off keeps the current size.
    if (autoSize_) AdjustSize();
}

// --- State ---

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    CMVisibleChanged();
}

void TControl::CMVisibleChanged() {
    if (parent_) {
        parent_->Invalidate();
        // Only an aligned control changes its siblings' layout when it is shown or hidden.
        if (align_ != alNone) parent_->Realign();
    }
    StateChanged();
    Invalidate();
}

bool TControl::Showing() const { return visible_ && parent_ && parent_->Showing(); }

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    StateChanged();
    CMEnabledChanged();
}

void TControl::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    StateChanged();
    CMTextChanged();
    if (autoSize_) AdjustSize();
}

// A control that takes its name as caption keeps doing so while the two agree.
void TControl::SetName(const std::string& name) {
    std::string old = Name();
    // Checked before the rename, against the old name. With Name and Caption both "Button1",
    // renaming to "OK" sets the caption to "OK"; a caption of "Cancel" stays.
    bool follow = controlStyle_.Contains(csSetCaption) && caption_ == old &&
                  !ComponentState().Contains(csLoading);
    TComponent::SetName(name);
    if (follow) SetCaption(name);
}

// --- Fonts and colours ---

void TControl::SetFont(const TFont* font) {
    if (font) font_->Assign(font);
}

void TControl::FontChanged(TObject*) {
    // A change made by TakeParentFont keeps ParentFont; any other change means the control now has
    // its own font.
    if (!takingParentFont_) parentFont_ = false;
    CMFontChanged();
    if (autoSize_) AdjustSize();
}

void TControl::TakeParentFont() {
    if (!parent_) return;
    takingParentFont_ = true;
    try {
        font_->Assign(parent_->Font());
    } catch (...) {
        takingParentFont_ = false;
        throw;
    }
    takingParentFont_ = false;
}

void TControl::SetParentFont(bool parentFont) {
    if (parentFont == parentFont_) return;
    parentFont_ = parentFont;
    // Turning ParentFont off keeps the font as it is.
    if (parentFont_) TakeParentFont();
}

void TControl::CMFontChanged() { Invalidate(); }

void TControl::CMParentFontChanged() {
    if (parentFont_) TakeParentFont();
}

// The call recurses, so a chain of controls with ParentColor all read the colour of the first
// ancestor without it.
TColor TControl::Color() const { return parentColor_ && parent_ ? static_cast<const TControl*>(parent_)->Color() : color_; }

void TControl::SetColor(TColor color) {
    // Cleared even when the colour is unchanged, so setting the current colour still stops
    // following the parent.
    parentColor_ = false;
    if (color == color_) return;
    color_ = color;
    CMColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
    if (parentColor == parentColor_) return;
    parentColor_ = parentColor;
    CMColorChanged();
}

void TControl::CMColorChanged() { Invalidate(); }
void TControl::CMParentColorChanged() {
    if (parentColor_) CMColorChanged();
}

bool TControl::Ctl3D() const { return parentCtl3D_ && parent_ ? static_cast<const TControl*>(parent_)->Ctl3D() : ctl3D_; }
void TControl::SetCtl3D(bool ctl3D) {
    // Unlike SetColor, this always invalidates, even when nothing changed.
    parentCtl3D_ = false;
    ctl3D_ = ctl3D;
    Invalidate();
}
void TControl::SetParentCtl3D(bool parentCtl3D) {
    parentCtl3D_ = parentCtl3D;
    Invalidate();
}

bool TControl::ShowHint() const {
    return parentShowHint_ && parent_ ? static_cast<const TControl*>(parent_)->ShowHint() : showHint_;
}
void TControl::SetShowHint(bool showHint) {
    parentShowHint_ = false;
    showHint_ = showHint;
}
void TControl::SetParentShowHint(bool parentShowHint) { parentShowHint_ = parentShowHint; }

// --- Painting ---

void TControl::Invalidate() {
    // A control being destroyed queues no paint.
    if (!ComponentState().Contains(csDestroying)) Application().Invalidate(*this);
}

void TControl::Repaint() { PaintNow(); }

TCanvas* TControl::Canvas() const {
    // Created on first use; the member is mutable so a const getter can create it.
    if (!canvas_) canvas_ = std::make_unique<TCanvas>();
    return canvas_.get();
}

void TControl::PaintNow() {
    TSize size{width_, height_};
    // A new device is made on the first paint and after every size change.
    if (!device_ || device_->Size() != size) device_ = Platform().CreatePaintDevice(size);
    Canvas()->SetDevice(device_.get());
    Paint();
}

// Gives 0 before the first paint.
std::uint32_t TControl::Pixel(int x, int y) const { return device_ ? device_->Pixel(x, y) : 0; }

void TControl::StateChanged() { Platform().ControlChanged(*this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) { OnMouseDown(this, button, shift, x, y); }
void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }

// A control without children answers with itself, whatever the point.
TControl* TControl::ControlAtPos(int, int) { return this; }

void TControl::Click() {
    // A disabled control ignores the click.
    if (enabled_) OnClick(this);
}

} // namespace fw
