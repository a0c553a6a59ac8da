#include "list_dialog/ListForm.h"

#include <string_view>

#include "framework/controls/FormField.h"
#include "framework/controls/StandardClasses.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/FormReader.h"

namespace nvembed {
extern const std::string_view ListForm_nvform;
}

namespace nv {

using namespace fw;

FW_DEFINE_CLASS(TfmListForm)

TfmListForm* fmListForm = nullptr;

// The handlers are published before the stored form is read, which binds
// the list's events to them by name.
TfmListForm::TfmListForm(TComponent* owner) : TForm(owner) {
    RegisterStandardClasses();
    PublishMethod("ListBoxDragOver", TDragOverEvent::Handler([this](TObject* s, TObject* src, int x, int y,
                                                                    TDragState state, bool& accept) {
        ListBoxDragOver(s, src, x, y, state, accept);
    }));
    PublishMethod("ListBoxDragDrop", TDragDropEvent::Handler([this](TObject* s, TObject* src, int x, int y) {
        ListBoxDragDrop(s, src, x, y);
    }));
    PublishMethod("ListBoxDblClick", TNotifyEvent::Handler([this](TObject* s) { ListBoxDblClick(s); }));
    ReadComponentInto(std::string(nvembed::ListForm_nvform), *this);
    Panel1 = FormField<TPanel>(*this, "Panel1");
    btOk = FormField<TBitBtn>(*this, "btOk");
    btCancel = FormField<TBitBtn>(*this, "btCancel");
    Panel2 = FormField<TPanel>(*this, "Panel2");
    ListBox = FormField<TListBox>(*this, "ListBox");
}

TfmListForm::~TfmListForm() {
    if (fmListForm == this) fmListForm = nullptr;
}

void TfmListForm::ListBoxDragOver(TObject*, TObject* Source, int X, int Y, TDragState, bool& Accept) {
    Accept = DragAndDrop && Source == ListBox && ListBox->ItemAtPos({X, Y}, true) != -1 &&
             (ListBox->MultiSelect() ? ListBox->SelCount() == 1 : ListBox->ItemIndex() >= 0);
}

// A multi-select list may have one item selected and none current (selected
// from code, then dragged from the empty area below the items): with
// nothing current there is nothing to move.
void TfmListForm::ListBoxDragDrop(TObject*, TObject*, int X, int Y) {
    int target = ListBox->ItemAtPos({X, Y}, true);
    int current = ListBox->ItemIndex();
    if (target < 0 || current < 0) return;
    ListBox->Items()->Move(current, target);
    if (ListBox->MultiSelect()) ListBox->SetSelected(target, true);
    else ListBox->SetItemIndex(target);
}

void TfmListForm::ListBoxDblClick(TObject*) { btOk->Click(); }

} // namespace nv
