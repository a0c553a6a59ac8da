// The list-box dialog over a long list on the headless platform, confirmed
// with Ok as soon as it shows: the form read from its stored form, the
// strings copied in and sorted, the selection set up, one modal loop with a
// paint, and everything read back.
//   single: drag-and-drop mode, one string current;
//   sorted multi: sorted multiple selection with every string preselected,
//   as the field specs editor offers its fields.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/controls/Application.h"
#include "framework/platform/headless/HeadlessScript.h"
#include "list_dialog/ListForm.h"
#include "list_dialog/nvListBoxDlg.h"

namespace {

// "Field 0473921" and so on, in a scrambled order.
std::vector<std::string> Strings(int n) {
    std::vector<std::string> out;
    out.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) out.push_back("Field " + std::to_string((i * 7919L) % 1000003));
    return out;
}

void Run(benchmark::State& state, bool sortedMulti) {
    std::vector<std::string> strings = Strings(int(state.range(0)));
    nv::TnvListBoxDlg dlg(nullptr);
    if (sortedMulti) {
        dlg.SetSorted(true);
        dlg.SetMultiSelect(true);
    } else {
        dlg.SetDragAndDrop(true);
    }
    for (auto _ : state) {
        state.PauseTiming();
        dlg.Items()->SetLines(strings);
        if (sortedMulti) dlg.SelectedItems()->SetLines(strings);
        else dlg.SetItemIndex(int(strings.size() / 2));
        fw::HeadlessScript().Add([] { fw::Application().Click(*nv::fmListForm->btOk); });
        state.ResumeTiming();
        if (!dlg.Execute()) state.SkipWithError("the dialog was not confirmed");
        fw::Application().ProcessMessages(); // the released form goes
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ExecuteSingleSelect(benchmark::State& state) { Run(state, false); }
void BM_ExecuteSortedMultiSelect(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_ExecuteSingleSelect)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteSortedMultiSelect)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
