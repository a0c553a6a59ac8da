#pragma once
// TDBTextBox<Box>: a box of text (an edit or a memo) made data-aware: it shows
// and edits one field of the current record of a data source through a
// TFieldTextBinding. Escape throws the typing away. TDBEdit and TDBMemo are
// its two kinds.
#include <memory>
#include <string>

#include "framework/controls/FieldTextBinding.h"
#include "framework/controls/Control.h"

namespace fw {

template <class Box>
class TDBTextBox : public Box {
public:
    // The text is the field's, never the component's name.
    explicit TDBTextBox(TComponent* owner) : Box(owner), binding_(std::make_unique<TFieldTextBinding>(*this)) {
        TControlStyle style = this->ControlStyle();
        style -= csSetCaption;
        this->SetControlStyle(style);
    }

    TDataSource* DataSource() const { return binding_->DataSource(); }
    void SetDataSource(TDataSource* source) { binding_->SetDataSource(source); }
    std::string DataField() const { return binding_->DataField(); }
    void SetDataField(const std::string& name) { binding_->SetDataField(name); }
    TField* Field() const { return binding_->Field(); }

protected:
    bool CanEditText() override { return !this->ReadOnly() && binding_->BeginEdit(); }
    void TextEdited() override {
        Box::TextEdited();
        binding_->Edited();
    }
    void KeyPress(char& key) override {
        if (key != '\x1b') return Box::KeyPress(key);
        binding_->Reset();
        this->SelectAll();
        key = 0;
    }
    void DoEnter() override {
        binding_->Enter();
        Box::DoEnter();
    }
    void DoExit() override {
        if (binding_->Exit()) Box::DoExit();
    }

private:
    std::unique_ptr<TFieldTextBinding> binding_;
};

} // namespace fw
