/*
 * Ties a text box to a field through a field data link. A data change refreshes the box and an
 * update request writes the box's text into the field. Enter and Exit switch between the field's
 * editable and display text, and Exit first writes the record so that a refused value keeps the
 * focus in the box.
 */
#include "framework/controls/FieldTextBinding.h"

#include "framework/controls/Application.h"
#include "framework/controls/Edit.h"
#include "framework/db/Field.h"

namespace fw {

TFieldTextBinding::TFieldTextBinding(TCustomEdit& box) : box_(box) {
    link_.SetControl(&box);
    link_.OnDataChange = [this](TObject*) { ShowField(); };
    link_.OnUpdateData = [this](TObject*) { WriteField(); };
}

// A string field limits typing to its size, so that nothing typed is refused
// at the post for being too long.
void TFieldTextBinding::ShowField() {
    TField* field = link_.Field();
    if (!field) {
        box_.SetMaxLength(0);
        box_.SetText("");
        return;
    }
    // Only string fields limit typing; other types allow any length.
    bool text = field->DataType() == ftString || field->DataType() == ftWideString;
    box_.SetMaxLength(text ? field->Size() : 0);
    box_.SetText(focused_ && link_.CanModify() ? field->Text() : field->DisplayText());
}

void TFieldTextBinding::WriteField() {
    if (TField* field = link_.Field()) field->SetText(box_.Text());
}

void TFieldTextBinding::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    // Text a person has typed and not yet written is not overwritten by a change of focus.
    if (!link_.IsModified()) ShowField();
}

void TFieldTextBinding::Enter() { SetFocused(true); }

bool TFieldTextBinding::Exit() {
    try {
        // On failure SetFocused(false) is skipped, so the box keeps the typed text.
        link_.UpdateRecord();
    } catch (const std::exception& e) {
        box_.SelectAll();
        if (box_.CanFocus()) box_.SetFocus();
        Application().HandleException(e);
        return false;
    }
    SetFocused(false);
    return true;
}

} // namespace fw
