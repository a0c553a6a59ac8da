// Dropping down a lookup combo box over a lookup table of a million rows,
// the current record's key near the table's end (the in-memory data set
// finds it by scanning) or at its start.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/controls/Application.h"
#include "framework/controls/DBLookupComboBox.h"
#include "framework/controls/Form.h"
#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/MemDataSet.h"

using namespace fw;

namespace {

void DropDownOverAMillionRows(benchmark::State& state) {
    const long long rows = 1000000;
    TForm form(nullptr);
    auto* cities = new TMemDataSet(&form);
    cities->FieldDefs()->Add("Id", ftInteger);
    cities->FieldDefs()->Add("Name", ftString, 20);
    for (long long i = 1; i <= rows; ++i) cities->AppendRow({i, "City " + std::to_string(i)});
    auto* orders = new TMemDataSet(&form);
    orders->FieldDefs()->Add("CityId", ftInteger);
    orders->AppendRow({state.range(0)});
    auto* citySource = new TDataSource(&form);
    citySource->SetDataSet(cities);
    auto* source = new TDataSource(&form);
    source->SetDataSet(orders);
    cities->Open();
    orders->Open();
    auto* combo = new TDBLookupComboBox(&form);
    combo->SetParent(&form);
    combo->SetListSource(citySource);
    combo->SetKeyField("Id");
    combo->SetListField("Name");
    combo->SetDataSource(source);
    combo->SetDataField("CityId");
    form.Show();
    for (auto _ : state) {
        combo->DropDown();
        combo->CloseUp(false);
    }
    if (combo->Text() != "City " + std::to_string(state.range(0))) state.SkipWithError("wrong value shown");
}

} // namespace

BENCHMARK(DropDownOverAMillionRows)->Arg(999990)->Arg(1)->Unit(benchmark::kMillisecond);
