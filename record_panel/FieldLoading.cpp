// Filling the record panel's specs from its data set or from grid columns.
#include "framework/db/DataSet.h"
#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/FieldDef.h"
#include "framework/db/DBGridColumns.h"
#include "record_panel/nvFieldPane.h"

namespace nv {

namespace {

// Runs `fill` inside the collection's rebuild bracket, after clearing it. The
// bracket is closed even when `fill` fails, so the panel is never left with
// its layout suspended.
template <class Fill>
void Rebuild(TFieldSpecs& specs, Fill fill) {
    specs.StartUpdate();
    try {
        specs.Clear();
        fill();
    } catch (...) {
        specs.FinishUpdate();
        throw;
    }
    specs.FinishUpdate();
}

} // namespace

void TnvFieldPane::LoadAllFields() {
    Rebuild(*fieldSpecs_, [this] {
        fw::TDataSource* source = DataSource();
        fw::TDataSet* data = source ? source->DataSet() : nullptr;
        if (!data) return;
        const fw::TFont* font = Canvas()->Font();
        if (data->DefaultFields()) {
            for (int i = 0; i < data->FieldDefs()->Count(); ++i) {
                std::string name = data->FieldDefs()->Items(i)->Name();
                if (data->FindField(name)) {
                    fw::TField* field = data->FieldByName(name);
                    if (field->Visible()) fieldSpecs_->Add(field->FieldName(), field->DisplayLabel(), font);
                } else {
                    fieldSpecs_->Add(name, name, font);
                }
            }
        } else {
            for (int i = 0; i < data->FieldCount(); ++i) {
                fw::TField* field = data->Fields()->Fields(i);
                if (!field->Visible()) continue;
                fieldSpecs_->Add(field->FieldName(), field->DisplayLabel(), font)->SetReadOnly(field->ReadOnly());
            }
        }
    });
}

void TnvFieldPane::ClearAllFields() {
    Rebuild(*fieldSpecs_, [] {});
}

void TnvFieldPane::AssignColumns(const fw::TDBGridColumns* columns) {
    Rebuild(*fieldSpecs_, [this, columns] {
        if (!columns) return;
        for (int i = 0; i < columns->Count(); ++i) {
            const fw::TColumn* column = columns->Items(i);
            fieldSpecs_->Add(column->FieldName(), column->Title()->Caption(), column->Font());
        }
    });
    EnableAllFields();
}

} // namespace nv
