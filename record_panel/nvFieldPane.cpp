/*
 * Publishes the record panel's stored properties and events, registers its class, and implements
 * its data link, construction, destruction, property setters and reactions. The data link only
 * raises a pending flag and invalidates the panel. Paint runs the panel's ActiveChanged first when
 * that flag is set and then lays out every field, so several notifications before one paint cost
 * one reaction. SetDataSource reacts at once outside loading and clears the flag itself. Spacing
 * and layout setters only store and invalidate, leaving the work to the next paint.
 */
#include "record_panel/nvFieldPane.h"

#include "framework/controls/ControlProperties.h"
#include "framework/controls/Label.h"
#include "framework/core/ClassInfo.h"
#include "framework/db/DataSource.h"

namespace nv {

FW_DEFINE_CLASS(TnvFieldPane)

const fw::TIdentMap& ScreenLayoutIdents() {
    // The function-local static is built on the first call and shared by every later call. Each
    // name spells its enumerator, so stored forms can read and write ScreenLayout by name.
    static const fw::TIdentMap map{{"slNotAdjusted", slNotAdjusted}, {"slJustified", slJustified}};
    return map;
}

// Properties are published one after another. The Default calls chained onto them give the value
// each property is compared against when a form is stored.
void TnvFieldPane::Publish(fw::TPublisher<TnvFieldPane>& p) {
    using P = TnvFieldPane;
    fw::PublishControlProperty(p, "Align");
    p.Ordinal("BevelOuter", &P::BevelOuter, &P::SetBevelOuter, &fw::PanelBevelIdents()).Default(fw::bvRaised);
    p.Ordinal("BorderStyle", &P::BorderStyle, &P::SetBorderStyle, &fw::BorderStyleIdents()).Default(fw::bsNone);
    p.Ordinal("BorderWidth", &P::BorderWidth, &P::SetBorderWidth).Default(0);
    fw::PublishControlProperty(p, "Color");
    // Last() is the property that PublishControlProperty has just added, here Color, so clBtnFace
    // becomes its default.
    p.Last().Default(fw::clBtnFace);
    fw::PublishControlProperty(p, "Ctl3D");
    // Published as a component reference rather than a value, so a stored form names the data
    // source it binds to.
    p.Component("DataSource", &P::DataSource, &P::SetDataSource);
    p.Collection("FieldSpecs", &P::FieldSpecs);
    fw::PublishControlProperty(p, "Font");
    p.Ordinal("InterFieldSpace", &P::InterFieldSpace, &P::SetInterFieldSpace);
    p.Ordinal("InterLineSpace", &P::InterLineSpace, &P::SetInterLineSpace);
    p.Object("LabelFont", &P::LabelFont);
    fw::PublishControlProperty(p, "ParentColor");
    p.Last().Default(false);
    fw::PublishControlProperties(p, {"ParentCtl3D", "ParentFont", "ParentShowHint"});
    p.Ordinal("PersistentSpecs", &P::PersistentSpecs, &P::SetPersistentSpecs);
    // ScreenLayoutIdents lets this ordinal be stored as slNotAdjusted or slJustified instead of a
    // bare number.
    p.Ordinal("ScreenLayout", &P::ScreenLayout, &P::SetScreenLayout, &ScreenLayoutIdents());
    fw::PublishControlProperties(p, {"ShowHint", "Visible"});
    p.Ordinal("WantReturns", &P::WantReturns, &P::SetWantReturns);
    fw::PublishControlProperty(p, "OnClick");
    p.Event("OnCreate", &P::OnCreate);
    p.Event("OnDlgButtonClick", &P::OnDlgButtonClick);
    fw::PublishControlProperty(p, "OnResize");
}

void RegisterFieldPaneClasses() { fw::RegisterClasses<TnvFieldPane>(); }

// --- Data link ---

TRecordDataLink::TRecordDataLink(TnvFieldPane* panel) : panel_(panel) {}

TRecordDataLink::~TRecordDataLink() { panel_ = nullptr; }

// Only marks the change and asks for a paint; the panel reacts at its next
// paint, once however many notifications came before it.
void TRecordDataLink::ActiveChanged() {
    fw::TDataLink::ActiveChanged();
    activeChangePending_ = true;
    // The panel pointer is tested because the destructor sets it to null.
    if (panel_) panel_->Invalidate();
}

// --- Construction and destruction ---

TnvFieldPane::TnvFieldPane(fw::TComponent* owner) : fw::TCustomPanel(owner) {
    // The inherited style is read, two flags are removed and the whole set is written back, since
    // SetControlStyle takes the full set.
    fw::TControlStyle style = ControlStyle();
    style -= fw::csAcceptsControls;
    style -= fw::csSetCaption;
    SetControlStyle(style);
    // The data link and the spec collection are made before the setters below, which call
    // Invalidate and so can reach Paint, which reads dataLink_.
    dataLink_ = std::make_unique<TRecordDataLink>(this);
    fieldSpecs_ = std::make_unique<TFieldSpecs>(this);
    // Keeps the current position and gives a size of 200 by 100.
    SetBounds(Left(), Top(), 200, 100);
    SetBorderWidth(6);
    SetInterFieldSpace(5);
    SetInterLineSpace(5);
    SetScreenLayout(slJustified);
    labelFont_ = std::make_unique<fw::TFont>();
    // The handler captures this. The destructor resets labelFont_ before anything else, so the
    // font cannot call it on a half-destroyed panel.
    labelFont_->OnChange = [this](fw::TObject* s) { LabelFontChanged(s); };
    // Fires with the panel itself as sender. For a panel read from a form, Loaded fires OnCreate a
    // second time.
    OnCreate(this);
    // Set after OnCreate, so a handler that sets fieldsHidden_ does not keep that value.
    fieldsHidden_ = false;
}

// The collection goes before the data link, and its reference is cleared
// first, so that notifications arriving meanwhile find nothing to do.
TnvFieldPane::~TnvFieldPane() {
    // Runs before any member is freed.
    Destroying();
    // The label font goes first so that its OnChange handler, which captures this, cannot run
    // again.
    labelFont_.reset();
    std::unique_ptr<TFieldSpecs> specs = std::move(fieldSpecs_);
    specs.reset();
    dataLink_.reset();
}

// A panel read from a stored form gets its OnCreate handler only while being
// read, so the notification comes once reading is complete.
void TnvFieldPane::Loaded() {
    fw::TCustomPanel::Loaded();
    OnCreate(this);
}

// --- Properties ---

fw::TDataSource* TnvFieldPane::DataSource() const { return dataLink_ ? dataLink_->DataSource() : nullptr; }

// dataLink_ must already exist, which the constructor ensures. Outside loading, the panel's
// reaction runs even when the active state did not change, and it clears any pending flag the link
// raised meanwhile.
void TnvFieldPane::SetDataSource(fw::TDataSource* value) {
    dataLink_->SetDataSource(value);
    if (!ComponentState().Contains(fw::csLoading)) ActiveChanged();
    // Registers the panel to hear when this source is freed. A null value skips the call.
    if (value) value->FreeNotification(this);
}

// The panel keeps its own collection object and only its contents change.
void TnvFieldPane::SetFieldSpecs(const TFieldSpecs* value) { fieldSpecs_->Assign(value); }

void TnvFieldPane::SetLabelFont(const fw::TFont* value) {
    if (value) labelFont_->Assign(value);
}

// No range check is made. The value takes effect when the next paint runs AdjustAllFields.
void TnvFieldPane::SetInterFieldSpace(int value) {
    interFieldSpace_ = value;
    Invalidate();
}

void TnvFieldPane::SetInterLineSpace(int value) {
    interLineSpace_ = value;
    Invalidate();
}

void TnvFieldPane::SetScreenLayout(TScreenLayout value) {
    screenLayout_ = value;
    Invalidate();
}

// --- Reactions ---

void TnvFieldPane::ActiveChanged() {
    // Three cases: an inactive link hides everything; an active link with persistent specs keeps
    // them and only re-lays them out; an active link without them rebuilds the specs.
    if (!dataLink_->Active()) DisableAllFields();
    else if (persistentSpecs_) AdjustAllFields();
    else LoadAllFields();
    // Cleared after the reaction, so a pending flag left by the link does not make the next Paint
    // repeat it.
    dataLink_->SetActiveChangePending(false);
}

void TnvFieldPane::Paint() {
    fw::TCustomPanel::Paint();
    // The pending change is handled before the layout, so the layout sees the rebuilt or hidden
    // fields.
    if (dataLink_->ActiveChangePending()) ActiveChanged();
    // Runs on every paint, whether or not anything changed.
    AdjustAllFields();
}

void TnvFieldPane::LabelFontChanged(fw::TObject*) {
    // fieldSpecs_ is null once the destructor has moved it out.
    if (!fieldSpecs_) return;
    // Each spec's label gets the panel's label font; specs without a label are skipped.
    for (int i = 0; i < fieldSpecs_->Count(); ++i)
        if (fw::TLabel* label = fieldSpecs_->GetSpec(i)->Label())
            label->SetFont(labelFont_.get());
}

// Handled here completely: with specs rebuilt from the data set the editors
// follow the panel's font, and the next paint measures with the new font.
void TnvFieldPane::CMFontChanged() {
    if (!fieldSpecs_) return;
    // Editors of persistent specs keep their own fonts; only specs rebuilt from the data set
    // follow the panel.
    if (!persistentSpecs_)
        for (int i = 0; i < fieldSpecs_->Count(); ++i)
            if (fw::TWinControl* editor = fieldSpecs_->GetSpec(i)->Editor()) editor->SetFont(Font());
    // No repaint is requested while loading.
    if (!ComponentState().Contains(fw::csLoading)) Invalidate();
}

void TnvFieldPane::SpecRemoved(const TFieldSpec* spec) {
    // Only the pointer is compared, so the departing spec is never read here.
    if (spec == activeSpec_) activeSpec_ = nullptr;
}

void TnvFieldPane::GetChildren(const std::function<void(fw::TComponent*)>&, fw::TComponent*) const {}

} // namespace nv
