/*
 * Keeps the display settings of each field and, once UpdateLayout has run, the label and editor
 * built for them. A spec learns its panel from the TFieldSpecs that creates it. Its font reports
 * changes through OnFontChanged, which restyles the editor and asks the panel to repaint.
 * TFieldSpecs brackets rebuilds with StartUpdate and FinishUpdate: the flag they set holds back
 * layout passes and repaints until FinishUpdate lays the fields out again.
 */
#include "record_panel/FieldSpec.h"

#include "framework/controls/Label.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Text.h"
#include "record_panel/nvFieldPane.h"

namespace nv {

FW_DEFINE_CLASS(TFieldSpec)
FW_DEFINE_CLASS(TFieldSpecs)

// --- TFieldSpec ---

void TFieldSpec::Publish(fw::TPublisher<TFieldSpec>& p) {
    p.Ordinal("DlgButton", &TFieldSpec::DlgButton, &TFieldSpec::SetDlgButton);
    p.String("FieldName", &TFieldSpec::FieldName, &TFieldSpec::SetFieldName);
    p.String("FieldTitle", &TFieldSpec::FieldTitle, &TFieldSpec::SetFieldTitle);
    p.Object("Font", &TFieldSpec::Font);
    p.Ordinal("MinWidth", &TFieldSpec::MinWidth, &TFieldSpec::SetMinWidth);
    p.Ordinal("ReadOnly", &TFieldSpec::ReadOnly, &TFieldSpec::SetReadOnly);
}

TFieldSpec::TFieldSpec(fw::TCollection* collection)
    : fw::TCollectionItem(collection), font_(std::make_unique<fw::TFont>()) {
    // Only a TFieldSpecs supplies a panel; in any other collection panel_ stays null, and
    // UpdateLayout and SetFocus do nothing.
    if (auto* specs = dynamic_cast<TFieldSpecs*>(collection)) panel_ = specs->OwnerPanel();
    font_->OnChange = [this](fw::TObject* s) { OnFontChanged(s); };
}

// The label and editor belong to the panel as owner, but live exactly as long
// as their spec: deleting them here takes them out of the panel too.
TFieldSpec::~TFieldSpec() {
    // BuildEditor always makes the label right after the editor, so an existing editor stands for
    // both.
    if (editor_) {
        delete label_;
        label_ = nullptr;
        delete editor_;
        editor_ = nullptr;
    }
    // Detached before font_ is destroyed with the other members, so no change notice reaches this
    // half-destroyed spec.
    font_->OnChange = {};
    if (panel_) panel_->SpecRemoved(this);
}

void TFieldSpec::Assign(const fw::TPersistent* source) {
    auto* other = dynamic_cast<const TFieldSpec*>(source);
    if (!other) {
        fw::TCollectionItem::Assign(source);
        return;
    }
    fw::TCollection* collection = Collection();
    // One update bracket wraps the whole copy and is closed again if any step throws.
    if (collection) collection->BeginUpdate();
    try {
        fieldName_ = other->fieldName_;
        fieldTitle_ = other->fieldTitle_;
        minWidth_ = other->minWidth_;
        font_->Assign(other->font_.get());
        dlgButton_ = other->dlgButton_;
        // Goes through the setter, so the read-only state of an existing editor stays frozen.
        SetReadOnly(other->readOnly_);
    } catch (...) {
        if (collection) collection->EndUpdate();
        throw;
    }
    if (collection) collection->EndUpdate();
}

void TFieldSpec::SetFont(const fw::TFont* font) {
    if (font) font_->Assign(font);
}

void TFieldSpec::SetReadOnly(bool readOnly) {
    if (!created_) readOnly_ = readOnly;
}

void TFieldSpec::SetEnabled(bool enabled) {
    if (editor_) editor_->SetEnabled(enabled);
    // Kept even without an editor, because UpdateLayout applies it to the editor it creates.
    enabled_ = enabled;
}

void TFieldSpec::SetFocus() {
    TnvFieldPane* panel = Panel();
    if (!editor_ || !editor_->Enabled() || !panel) return;
    if (panel->ComponentState().Contains(fw::csDesigning)) return;
    // A hidden editor cannot take the focus; the request is dropped, and the
    // panel focuses the editor when it shows it again.
    if (!editor_->CanFocus()) return;
    editor_->SetFocus();
}

void TFieldSpec::OnFontChanged(fw::TObject*) {
    // Before creation there is no editor to restyle and nothing laid out to repaint.
    if (!created_) return;
    // Every editor a spec makes (edit, memo, lookup combo) shows its text in
    // the spec's font.
    if (editor_) editor_->SetFont(font_.get());
    Changed();
}

void TFieldSpec::Changed() {
    auto* specs = dynamic_cast<TFieldSpecs*>(Collection());
    if (specs && specs->LayoutEnabled() && specs->OwnerPanel()) specs->OwnerPanel()->Invalidate();
}

// --- TFieldSpecs ---

TFieldSpecs::TFieldSpecs(TnvFieldPane* ownerPanel, const fw::TClassInfo& itemClass, ItemFactory makeItem)
    : fw::TCollection(itemClass, std::move(makeItem)), ownerPanel_(ownerPanel) {}

TFieldSpecs::TFieldSpecs(TnvFieldPane* ownerPanel)
    : TFieldSpecs(ownerPanel, TFieldSpec::StaticClassInfo(), FactoryOf<TFieldSpec>()) {}

TFieldSpec* TFieldSpecs::GetSpec(int index) const { return static_cast<TFieldSpec*>(Items(index)); }

void TFieldSpecs::SetSpec(int index, const TFieldSpec* value) { GetSpec(index)->Assign(value); }

TFieldSpec* TFieldSpecs::Add(const std::string& fieldName, const std::string& fieldTitle, const fw::TFont* font) {
    auto* spec = static_cast<TFieldSpec*>(fw::TCollection::Add());
    spec->SetFieldName(fieldName);
    spec->SetFieldTitle(fieldTitle);
    spec->SetFont(font);
    // Cleared so that the next UpdateLayout, which skips created specs, builds this spec's
    // controls.
    spec->created_ = false;
    return spec;
}

int TFieldSpecs::IndexOf(const std::string& fieldName) const {
    for (int i = 0; i < Count(); ++i)
        if (fw::AnsiCompareText(GetSpec(i)->FieldName(), fieldName) == 0) return i;
    return -1;
}

void TFieldSpecs::StartUpdate() {
    if (ownerPanel_) ownerPanel_->DisableAllFields();
    layoutEnabled_ = false;
}

void TFieldSpecs::FinishUpdate() {
    // Raised first, because AdjustAllFields returns at once while layout is disabled.
    layoutEnabled_ = true;
    if (!ownerPanel_) return;
    ownerPanel_->AdjustAllFields();
    // Shows the fields only if the panel is enabled and its data set is open; otherwise they stay
    // hidden.
    ownerPanel_->EnableAllFields();
}

} // namespace nv
