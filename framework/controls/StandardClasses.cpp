#include "framework/controls/StandardClasses.h"

#include "framework/controls/Buttons.h"
#include "framework/controls/Form.h"
#include "framework/controls/Label.h"
#include "framework/controls/ListBox.h"
#include "framework/controls/Panel.h"

namespace fw {

void RegisterStandardClasses() {
    for (const TClassInfo* info : {&TForm::StaticClassInfo(), &TPanel::StaticClassInfo(), &TLabel::StaticClassInfo(),
                                   &TButton::StaticClassInfo(), &TBitBtn::StaticClassInfo(),
                                   &TListBox::StaticClassInfo()})
        RegisterClass(*info);
}

} // namespace fw
