#pragma once
// TControl: a component with a place on screen. It keeps its own state
// (bounds, visibility, enabled, caption, font, colour); the platform mirrors
// that state and the application's message pump paints it.
#include <memory>
#include <string>

#include "framework/core/Component.h"
#include "framework/core/Event.h"
#include "framework/controls/DragDrop.h"
#include "framework/controls/Input.h"
#include "framework/graphics/Canvas.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Types.h"

namespace fw {

class TWinControl;
class TPaintDevice;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TControlStyleFlag { csAcceptsControls, csCaptureMouse, csClickEvents, csFramed, csSetCaption,
                         csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight };
using TControlStyle = TSet<TControlStyleFlag>;
using TCursor = int;
constexpr TCursor crDefault = 0;

const TIdentMap& AlignIdents();

class TControl : public TComponent {
    FW_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    // --- Parent and bounds ---
    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    virtual TRect ClientRect() const { return Rect(0, 0, width_, height_); }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // --- State ---
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and every parent up to a shown form visible too.
    virtual bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    std::string Text() const { return caption_; }
    void SetText(const std::string& text) { SetCaption(text); }
    TControlStyle ControlStyle() const { return controlStyle_; }
    void SetControlStyle(TControlStyle style) { controlStyle_ = style; }
    std::string Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) { cursor_ = cursor; }
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }

    // --- Appearance that may follow the parent ---
    TFont* Font() const { return font_.get(); }
    // Copies the attributes of `font`; a null font is ignored.
    void SetFont(const TFont* font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);
    TColor Color() const;
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    bool Ctl3D() const;
    void SetCtl3D(bool ctl3D);
    bool ParentCtl3D() const { return parentCtl3D_; }
    void SetParentCtl3D(bool parentCtl3D);
    bool ShowHint() const;
    void SetShowHint(bool showHint);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint);

    // --- Painting ---
    // Asks the message pump for a paint; however often it is asked, the
    // control paints once at the next ProcessMessages.
    virtual void Invalidate();
    // Paints at once onto the control's paint device.
    void Repaint();
    // The same: the control shows its current state at once.
    void Refresh() { Repaint(); }
    TPaintDevice* PaintDevice() const { return device_.get(); }
    // The pixel at client coordinates (x, y) of the last paint.
    std::uint32_t Pixel(int x, int y) const;

    // --- Input ---
    // A mouse press, move and release at client coordinates, and a double
    // click, as the application delivers them.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void DblClick() { OnDblClick(this); }
    virtual void Click();
    // The child (or this control) at client point (x, y), visible ones only.
    virtual TControl* ControlAtPos(int x, int y);

    // --- Dragging (DragDrop.h) ---
    TDragMode DragMode() const { return dragMode_; }
    void SetDragMode(TDragMode mode);
    // Asked while something dragged from `source` is over (x, y); sets
    // `accept` when this control would take it there.
    virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
    // Something dragged from `source` was dropped at (x, y).
    virtual void DragDrop(TObject* source, int x, int y);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    void SetName(const std::string& name) override;
    static void Publish(TPublisher<TControl>& p);

protected:
    TCanvas* Canvas() const;
    virtual void Paint() {}

    // Reactions to changes, in the manner of the framework's messages.
    virtual void CMFontChanged();
    virtual void CMParentFontChanged();
    virtual void CMColorChanged();
    virtual void CMParentColorChanged();
    virtual void CMEnabledChanged() { Invalidate(); }
    virtual void CMVisibleChanged();
    virtual void CMTextChanged() { Invalidate(); }
    // The size changed.
    virtual void WMSize();
    // An auto-sizing control sets its own size here.
    virtual void AdjustSize() {}
    // The platform's copy of the control needs refreshing.
    void StateChanged();

private:
    friend class TWinControl;
    friend class TApplication;
    void FontChanged(TObject*);
    void TakeParentFont();
    void PaintNow();

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = alNone;
    bool autoSize_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    std::string hint_;
    TCursor cursor_ = crDefault;
    int helpContext_ = 0;
    TDragMode dragMode_ = dmManual;
    TControlStyle controlStyle_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    std::unique_ptr<TFont> font_;
    bool parentFont_ = true;
    bool takingParentFont_ = false;
    TColor color_ = clWindow;
    bool parentColor_ = false;
    bool ctl3D_ = true;
    bool parentCtl3D_ = true;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    mutable std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<TPaintDevice> device_;
};

} // namespace fw
