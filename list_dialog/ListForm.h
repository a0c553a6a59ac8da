#pragma once
// TfmListForm: the modal form behind the list-box dialog (nvListBoxDlg.h), a
// list of strings above an Ok and a Cancel button. It is built from its
// stored form, ListForm.nvform, which the build embeds into the library: the
// list fills the form above a 31-pixel button strip, inset by 4 pixels, and
// follows the form when it is resized. What the form adds is reordering the
// list by dragging an item onto another, and confirming by a double click.
#include "framework/controls/Buttons.h"
#include "framework/controls/Form.h"
#include "framework/controls/ListBox.h"
#include "framework/controls/Panel.h"

namespace nv {

class TfmListForm : public fw::TForm {
    FW_CLASS(TfmListForm, fw::TForm)
public:
    // Reads the stored form; raises EReadError or EComponentError should it
    // not match this class.
    explicit TfmListForm(fw::TComponent* owner);
    ~TfmListForm() override;

    // Accepts a drag only from the form's own list, only while DragAndDrop
    // is set, only over an existing item, and only with exactly one item to
    // move: the one selected (multi-select) or the current one.
    void ListBoxDragOver(fw::TObject* Sender, fw::TObject* Source, int X, int Y, fw::TDragState State,
                         bool& Accept);
    // Moves the current item to the item under the point and selects it
    // there: moved down it lands below that item, moved up above it.
    void ListBoxDragDrop(fw::TObject* Sender, fw::TObject* Source, int X, int Y);
    // Confirms the dialog as the Ok button does.
    void ListBoxDblClick(fw::TObject* Sender);

    // The components of the stored form.
    fw::TPanel* Panel1 = nullptr;
    fw::TBitBtn* btOk = nullptr;
    fw::TBitBtn* btCancel = nullptr;
    fw::TPanel* Panel2 = nullptr;
    fw::TListBox* ListBox = nullptr;

    // True when the items may be reordered by dragging; false on creation.
    bool DragAndDrop = false;
};

// The form that TnvListBoxDlg::Execute made last, for as long as it exists.
extern TfmListForm* fmListForm;

} // namespace nv
