// The record panel's layout pass over 10, 100 and 1,000 fields with
// controls, and loading the fields of a 100-field data set. The counter
// "allocs" is the number of heap allocations per layout pass.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "framework/controls/Application.h"
#include "framework/controls/Form.h"
#include "framework/db/DataSource.h"
#include "framework/db/FieldDef.h"
#include "framework/db/MemDataSet.h"
#include "record_panel/nvFieldPane.h"

namespace {
std::atomic<long long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Both forms of delete pair with the counting new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// A shown form with a panel bound to an open data set of `fields` fields.
struct Scene {
    fw::TForm* form = new fw::TForm(&fw::Application());
    fw::TMemDataSet* data = new fw::TMemDataSet(form);
    fw::TDataSource* source = new fw::TDataSource(form);
    nv::TnvFieldPane* panel = new nv::TnvFieldPane(form);

    explicit Scene(int fields, int rows = 1) {
        for (int i = 0; i < fields; ++i)
            data->FieldDefs()->Add("Field" + std::to_string(i), i % 3 ? fw::ftString : fw::ftInteger, 12);
        for (int r = 0; r < rows; ++r) {
            fw::TRecordBuffer row;
            for (int i = 0; i < fields; ++i)
                row.push_back(i % 3 ? fw::TVariant(std::string("Text ") + std::to_string(r * 7 + i))
                                    : fw::TVariant((long long)r));
            data->AppendRow(row);
        }
        source->SetDataSet(data);
        panel->SetBounds(0, 0, 800, 600);
        panel->SetParent(form);
        form->Show();
        data->Open();
        panel->SetDataSource(source);
        fw::Application().ProcessMessages();
    }
    ~Scene() { delete form; }
};

void AdjustAllFields(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    scene.panel->AdjustAllFields();
    long long before = allocations;
    for (auto _ : state) scene.panel->AdjustAllFields();
    state.counters["allocs"] = benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
    state.counters["ns_per_spec"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(AdjustAllFields)->Arg(10)->Arg(100)->Arg(1000);

void LoadAllFields(benchmark::State& state) {
    Scene scene(100);
    for (auto _ : state) scene.panel->LoadAllFields();
}
BENCHMARK(LoadAllFields)->Unit(benchmark::kMicrosecond);

// One step to the next record with twelve editors bound, and the message
// pump painting what changed, as a person browsing sees it.
void NextPainted(benchmark::State& state) {
    Scene scene(12, 100000);
    for (auto _ : state) {
        if (scene.data->Eof()) scene.data->First();
        scene.data->Next();
        fw::Application().ProcessMessages();
    }
}
BENCHMARK(NextPainted)->Unit(benchmark::kMicrosecond);

} // namespace
