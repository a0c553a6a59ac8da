#pragma once
// TDBMemo: a memo bound to one field of a data source (see TDBTextBox).
#include "framework/controls/DBTextBox.h"
#include "framework/controls/Memo.h"

namespace fw {

class TDBMemo : public TDBTextBox<TCustomMemo> {
    FW_CLASS(TDBMemo, TDBTextBox<TCustomMemo>)
public:
    explicit TDBMemo(TComponent* owner) : TDBTextBox<TCustomMemo>(owner) {}
    static void Publish(TPublisher<TDBMemo>& p);
};

} // namespace fw
