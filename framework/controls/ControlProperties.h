/*
 * Publishes, by name, the properties and events that many control classes share, so each class
 * lists only the names it needs. PublishControlProperty maps one name to the matching TPublisher
 * call with its getter, setter, identifier table and default or stored rule.
 * PublishControlProperties repeats it over a list in order, and the caller can then adjust the
 * last published property. TabOrder and TabStop go through PublishWinControlProperty, which builds
 * them only for classes derived from TWinControl. An unknown name, or a windowed property asked of
 * another class, raises EInvalidOperation.
 */
#pragma once
// The published properties that many control classes re-publish, each
// declared here once. A class publishes one by naming it:
//     PublishControlProperty(p, "Align");
#include <string_view>
#include <type_traits>

#include "framework/controls/WinControl.h"
#include "framework/core/Exception.h"

namespace fw {

template <class C>
void PublishWinControlProperty(TPublisher<C>& p, std::string_view name) {
    // Decided at compile time, so TWinControl's member pointers are never used for a class outside
    // it; such a request fails at run time instead.
    if constexpr (std::is_base_of_v<TWinControl, C>) {
        // Only TabOrder and TabStop reach here, so any other name means TabStop. TabOrder defaults
        // to -1 and TabStop to false.
        if (name == "TabOrder") p.Ordinal("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
        else p.Ordinal("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);
    } else {
        throw EInvalidOperation(std::string(name) + " belongs to windowed controls");
    }
}

template <class C>
void PublishControlProperty(TPublisher<C>& p, std::string_view name) {
    // Color, Ctl3D, Font and ShowHint can come from the parent, so they get StoredUnless with the
    // matching Parent flag instead of a default: they are stored only while that flag is false.
    if (name == "Align") p.Ordinal("Align", &TControl::Align, &TControl::SetAlign, &AlignIdents()).Default(alNone);
    else if (name == "Caption") p.String("Caption", &TControl::Caption, &TControl::SetCaption);
    else if (name == "Color")
        p.Ordinal("Color", &TControl::Color, &TControl::SetColor, &ColorIdents()).StoredUnless(&TControl::ParentColor);
    else if (name == "DragMode")
        p.Ordinal("DragMode", &TControl::DragMode, &TControl::SetDragMode, &DragModeIdents()).Default(dmManual);
    else if (name == "Ctl3D") p.Ordinal("Ctl3D", &TControl::Ctl3D, &TControl::SetCtl3D).StoredUnless(&TControl::ParentCtl3D);
    else if (name == "Enabled") p.Ordinal("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    else if (name == "Font") p.Object("Font", &TControl::Font).StoredUnless(&TControl::ParentFont);
    else if (name == "ParentColor") p.Ordinal("ParentColor", &TControl::ParentColor, &TControl::SetParentColor);
    else if (name == "ParentCtl3D") p.Ordinal("ParentCtl3D", &TControl::ParentCtl3D, &TControl::SetParentCtl3D).Default(true);
    else if (name == "ParentFont") p.Ordinal("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
    else if (name == "ParentShowHint")
        p.Ordinal("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
    else if (name == "ShowHint") p.Ordinal("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).StoredUnless(&TControl::ParentShowHint);
    else if (name == "TabOrder" || name == "TabStop") PublishWinControlProperty(p, name);
    else if (name == "Visible") p.Ordinal("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    else if (name == "OnClick") p.Event("OnClick", &TControl::OnClick);
    else if (name == "OnResize") p.Event("OnResize", &TControl::OnResize);
    else if (name == "OnDblClick") p.Event("OnDblClick", &TControl::OnDblClick);
    else if (name == "OnDragDrop") p.Event("OnDragDrop", &TControl::OnDragDrop);
    else if (name == "OnDragOver") p.Event("OnDragOver", &TControl::OnDragOver);
    else throw EInvalidOperation("No common control property " + std::string(name));
}

template <class C>
void PublishControlProperties(TPublisher<C>& p, std::initializer_list<std::string_view> names) {
    // Publishes in list order, so a following Last() reaches the final name. An unknown name
    // throws after the names before it are already published.
    for (std::string_view n : names) PublishControlProperty(p, n);
}

// The events of windowed controls, published by name as above:
//     PublishWinControlEvents(p, {"OnEnter", "OnExit", "OnKeyPress"});
template <class C>
void PublishWinControlEvents(TPublisher<C>& p, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        if (name == "OnEnter") p.Event("OnEnter", &TWinControl::OnEnter);
        else if (name == "OnExit") p.Event("OnExit", &TWinControl::OnExit);
        else if (name == "OnKeyDown") p.Event("OnKeyDown", &TWinControl::OnKeyDown);
        else if (name == "OnKeyPress") p.Event("OnKeyPress", &TWinControl::OnKeyPress);
        else throw EInvalidOperation("No windowed control event " + std::string(name));
    }
}

} // namespace fw
