/*
 * Registers, in one call, the component classes that the framework defines, so that stored forms
 * can name them. Besides the forms, panels, labels, buttons, list boxes, data sources, data sets
 * and fields that the header lists, it also registers edits, memos, the data-aware edit, memo and
 * lookup combo box, and the speed button.
 */
#include "framework/controls/StandardClasses.h"

#include "framework/controls/Buttons.h"
#include "framework/controls/Form.h"
#include "framework/controls/Label.h"
#include "framework/controls/ListBox.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DBLookupComboBox.h"
#include "framework/controls/DBMemo.h"
#include "framework/controls/Edit.h"
#include "framework/controls/Memo.h"
#include "framework/controls/Panel.h"
#include "framework/controls/SpeedButton.h"
#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/MemDataSet.h"
#include "framework/db/SqliteDataSet.h"

namespace fw {

void RegisterStandardClasses() {
    RegisterClasses<TForm, TPanel, TLabel, TButton, TBitBtn, TListBox, TDataSource, TMemDataSet, TSqliteDataSet, TField>();
    RegisterClasses<TEdit, TMemo, TDBEdit, TDBMemo, TDBLookupComboBox, TSpeedButton>();
}

} // namespace fw
