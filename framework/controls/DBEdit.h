#pragma once
// TDBEdit: an edit bound to one field of a data source (see TDBTextBox).
#include "framework/controls/DBTextBox.h"
#include "framework/controls/Edit.h"

namespace fw {

class TDBEdit : public TDBTextBox<TCustomEdit> {
    FW_CLASS(TDBEdit, TDBTextBox<TCustomEdit>)
public:
    explicit TDBEdit(TComponent* owner) : TDBTextBox<TCustomEdit>(owner) {}
    static void Publish(TPublisher<TDBEdit>& p);
};

} // namespace fw
