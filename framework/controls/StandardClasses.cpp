#include "framework/controls/StandardClasses.h"

#include "framework/controls/Form.h"
#include "framework/controls/Label.h"
#include "framework/controls/Panel.h"
#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/MemDataSet.h"
#include "framework/db/SqliteDataSet.h"

namespace fw {

void RegisterStandardClasses() {
    RegisterClasses<TForm, TPanel, TLabel, TDataSource, TMemDataSet, TSqliteDataSet, TField>();
}

} // namespace fw
