// Navigation on a 1,000,000-row SQLite table: the framework's SQLite data
// set against a plain sqlite3_step loop (the floor) and, where Qt is
// installed, QSqlTableModel with QDataWidgetMapper. Each step reports its
// time and the peak resident memory while it ran (peak_MB).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/BigTable.h"
#include "framework/controls/Application.h"
#include "framework/controls/DBLookupComboBox.h"
#include "framework/controls/Form.h"
#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/MemDataSet.h"
#include "framework/db/SqliteDataSet.h"
#include "record_panel/nvFieldPane.h"
#ifdef NV_BENCH_QT
#include "bench/qt/QtSqlSteps.h"
#endif

using namespace fw;
using Clock = std::chrono::steady_clock;

namespace {

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::unique_ptr<TSqliteDataSet> OpenBig() {
    auto data = std::make_unique<TSqliteDataSet>(nullptr);
    data->SetDatabaseName(bench::BigTable());
    data->SetTableName("big");
    data->Open();
    return data;
}

// A shown form with a record panel on the data set: one data-aware editor
// per field (a memo for the long text), made by the panel's LoadAllFields.
struct BoundEditors {
    TForm* form = new TForm(&Application());
    TDataSource* source = new TDataSource(form);
    nv::TnvFieldPane* panel = new nv::TnvFieldPane(form);

    explicit BoundEditors(TDataSet* data) {
        source->SetDataSet(data);
        form->SetBounds(0, 0, 660, 480);
        panel->SetParent(form);
        panel->SetBounds(0, 0, 640, 440);
        panel->SetDataSource(source);
        form->Show();
        Application().ProcessMessages();
    }
    ~BoundEditors() { delete form; }
    int Editors() const {
        int n = 0;
        for (int i = 0; i < panel->FieldSpecs()->Count(); ++i) n += panel->FieldSpecs()->Specs(i)->Editor() != nullptr;
        return n;
    }
};

// Runs `step` (which returns the seconds it measured) once per iteration;
// returns the total.
template <class Step>
double Timed(benchmark::State& state, Step step) {
    bench::BigTable();
    bench::ResetPeak();
    double total = 0;
    for (auto _ : state) {
        double t = step();
        state.SetIterationTime(t);
        total += t;
    }
    state.counters["peak_MB"] = bench::PeakMB();
    return total;
}

// --- The framework's SQLite data set ---

void FwOpen(benchmark::State& state) {
    Timed(state, [] {
        auto start = Clock::now();
        auto data = OpenBig();
        return Since(start);
    });
}

void FwFirst(benchmark::State& state) {
    auto data = OpenBig();
    Timed(state, [&] {
        data->MoveBy(5000);
        auto start = Clock::now();
        data->First();
        return Since(start);
    });
}

void FwLast(benchmark::State& state) {
    auto data = OpenBig();
    Timed(state, [&] {
        data->First();
        auto start = Clock::now();
        data->Last();
        double t = Since(start);
        if (data->FieldByName("id")->AsInteger() != bench::kRows) state.SkipWithError("not the last record");
        return t;
    });
}

// With `paint`, each Next is followed by the message pump, so that the
// editors also repaint as a person would see them.
void NextWithEditors(benchmark::State& state, bool paint) {
    auto data = OpenBig();
    BoundEditors editors(data.get());
    if (editors.Editors() != 12) state.SkipWithError("the panel has not twelve editors");
    double total = Timed(state, [&] {
        auto start = Clock::now();
        for (int i = 0; i < 1000; ++i) {
            data->Next();
            if (paint) Application().ProcessMessages();
        }
        return Since(start);
    });
    state.counters["us_per_next"] = total / double(state.iterations()) / 1000 * 1e6;
}

void FwNextWithEditors(benchmark::State& state) { NextWithEditors(state, false); }
void FwNextWithEditorsPainted(benchmark::State& state) { NextWithEditors(state, true); }

void FwMoveBy(benchmark::State& state) {
    auto data = OpenBig();
    Timed(state, [&] {
        if (data->Eof()) data->First();
        auto start = Clock::now();
        data->MoveBy(10000);
        return Since(start);
    });
}

void FwLocate(benchmark::State& state) {
    auto data = OpenBig();
    long long i = 0;
    Timed(state, [&] {
        long long key = (++i * 7919) % bench::kRows + 1;
        auto start = Clock::now();
        bool found = data->Locate("id", key);
        double t = Since(start);
        if (!found) state.SkipWithError("key not found");
        return t;
    });
}

void FwScan(benchmark::State& state) {
    auto data = OpenBig();
    TField* qty = data->FieldByName("qty");
    Timed(state, [&] {
        auto start = Clock::now();
        long long sum = 0;
        for (data->First(); !data->Eof(); data->Next()) sum += qty->AsLargeInt();
        benchmark::DoNotOptimize(sum);
        return Since(start);
    });
}

// A lookup combo whose list is the 1,000,000-row table, dropped down for
// records of a small data set whose keys point all over that table.
void FwLookupDropDown(benchmark::State& state) {
    auto lookup = OpenBig();
    TForm* form = new TForm(&Application());
    auto* orders = new TMemDataSet(form);
    orders->FieldDefs()->Add("customer_id", ftInteger);
    for (long long i = 1; i <= 1000; ++i) orders->AppendRow({(i * 104729) % bench::kRows + 1});
    orders->Open();
    auto* source = new TDataSource(form);
    source->SetDataSet(orders);
    auto* listSource = new TDataSource(form);
    listSource->SetDataSet(lookup.get());
    auto* combo = new TDBLookupComboBox(form);
    combo->SetParent(form);
    combo->SetDataSource(source);
    combo->SetDataField("customer_id");
    combo->SetListSource(listSource);
    combo->SetKeyField("id");
    combo->SetListField("name");
    form->SetHeight(400);
    form->Show();
    Application().ProcessMessages();
    Timed(state, [&] {
        orders->Next();
        auto start = Clock::now();
        combo->DropDown();
        Application().ProcessMessages();
        double t = Since(start);
        if (!combo->ListVisible()) state.SkipWithError("the list did not drop down");
        combo->CloseUp(false);
        return t;
    });
    delete form;
}

// --- The floor: SQLite alone ---

void FloorScan(benchmark::State& state) {
    Timed(state, [] {
        auto start = Clock::now();
        sqlite3* db = nullptr;
        sqlite3_open_v2(bench::BigTable().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM big", -1, &st, nullptr);
        long long bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < 12; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: bytes += sqlite3_column_int64(st, c) & 1; break;
                case SQLITE_FLOAT: bytes += sqlite3_column_double(st, c) > 0; break;
                case SQLITE_TEXT: sqlite3_column_text(st, c); bytes += sqlite3_column_bytes(st, c); break;
                default: break;
                }
            }
        benchmark::DoNotOptimize(bytes);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return Since(start);
    });
}

// Registered in this order, so that the framework's steps run before Qt's
// model holds a million rows.
[[maybe_unused]] const bool registered = [] {
    auto add = bench::AddStep;
    add("fw/Open", FwOpen, 20);
    add("fw/First", FwFirst, 50);
    add("fw/Last", FwLast, 50);
    add("fw/1000xNext_12_editors", FwNextWithEditors, 20);
    add("fw/1000xNext_12_editors_painted", FwNextWithEditorsPainted, 5);
    add("fw/MoveBy_10000", FwMoveBy, 40);
    add("fw/Locate_key", FwLocate, 1000);
    add("fw/LookupDropDown_1M", FwLookupDropDown, 200);
    add("fw/FullScan", FwScan, 3);
    add("floor/sqlite3_step_scan", FloorScan, 3);
#ifdef NV_BENCH_QT
    bench::RegisterQtBenchmarks();
#endif
    return true;
}();

} // namespace
