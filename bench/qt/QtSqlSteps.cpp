// The benchmark's steps with Qt: QSqlTableModel on the table, a
// QDataWidgetMapper with one QLineEdit per column, on the offscreen platform.
// The mapper's toLast stops at the rows fetched so far, so the true last
// record needs every row fetched first.
#include "bench/qt/QtSqlSteps.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlTableModel>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/common/BigTable.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
// Seconds as a double, the unit that SetIterationTime takes.
double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "sqlite_navigation";
    static char* argv[] = {name, nullptr};
    // Made once and never destroyed: Qt's own statics may go first at exit.
    static QApplication* app = nullptr;
    if (app) return;
    // Set before the QApplication is constructed, since Qt reads the platform when the application
    // starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(argc, argv);
    // This is the default connection, which every QSqlTableModel below uses; the first call to
    // BigTable here may generate the file.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
    db.setDatabaseName(QString::fromStdString(BigTable()));
    db.open();
}

struct Form {
    QSqlTableModel model;
    QDataWidgetMapper mapper;
    // Declared last, so the line edits are destroyed before the mapper and the model.
    std::vector<std::unique_ptr<QLineEdit>> edits;

    Form() {
        model.setTable("big");
        model.select();
        mapper.setModel(&model);
        for (int c = 0; c < model.columnCount(); ++c) {
            edits.push_back(std::make_unique<QLineEdit>());
            mapper.addMapping(edits.back().get(), c);
        }
        // select loads only a first batch of rows; toFirst shows row 0 in the 12 edits.
        mapper.toFirst();
    }
    void FetchAll() {
        while (model.canFetchMore()) model.fetchMore();
    }
};

template <class Step>
double Timed(benchmark::State& state, Step step) {
    // Peak memory is reset once for the whole series. Each step's seconds become its manual time,
    // and the returned sum feeds derived counters.
    EnsureApplication();
    ResetPeak();
    double total = 0;
    for (auto _ : state) {
        double t = step();
        state.SetIterationTime(t);
        total += t;
    }
    state.counters["peak_MB"] = PeakMB();
    return total;
}

void QtOpen(benchmark::State& state) {
    Timed(state, [] {
        auto start = Clock::now();
        Form form;
        // Since is evaluated before form goes out of scope, so tearing the form down is not timed.
        return Since(start);
    });
}

void QtFirst(benchmark::State& state) {
    EnsureApplication();
    Form form;
    Timed(state, [&] {
        // The move to row 200 happens before timing starts, so only toFirst is measured.
        form.mapper.setCurrentIndex(200);
        auto start = Clock::now();
        form.mapper.toFirst();
        return Since(start);
    });
}

// A fresh model each time: the cost of reaching the true last record.
void QtLast(benchmark::State& state) {
    Timed(state, [&] {
        Form form;
        auto start = Clock::now();
        form.FetchAll();
        form.mapper.toLast();
        double t = Since(start);
        // The ids run from 1 to kRows, so column 0 of the true last record reads kRows.
        if (form.edits[0]->text().toInt() != kRows) state.SkipWithError("not the last record");
        return t;
    });
}

void QtNextWithEditors(benchmark::State& state) {
    EnsureApplication();
    Form form;
    double total = Timed(state, [&] {
        auto start = Clock::now();
        for (int i = 0; i < 1000; ++i) form.mapper.toNext();
        return Since(start);
    });
    // With 20 iterations totalling 0.4 s, each iteration takes 0.02 s, giving 20 us for one
    // toNext.
    state.counters["us_per_next"] = total / double(state.iterations()) / 1000 * 1e6;
}

void QtMoveBy(benchmark::State& state) {
    EnsureApplication();
    Form form;
    Timed(state, [&] {
        // Each iteration starts where the previous one stopped, so 40 iterations reach row 400000,
        // fetching more rows only as far as the target needs.
        int target = form.mapper.currentIndex() + 10000;
        auto start = Clock::now();
        while (form.model.rowCount() <= target && form.model.canFetchMore()) form.model.fetchMore();
        form.mapper.setCurrentIndex(target);
        return Since(start);
    });
}

// Finding a key in the model: the rows up to it must be fetched.
void QtLocate(benchmark::State& state) {
    EnsureApplication();
    Form form;
    // Every row is fetched before timing, so match can search the whole million.
    form.FetchAll();
    long long i = 0;
    Timed(state, [&] {
        // Always between 1 and kRows: i = 1 gives 7920.
        long long key = (++i * 7919) % kRows + 1;
        auto start = Clock::now();
        QModelIndexList hit = form.model.match(form.model.index(0, 0), Qt::DisplayRole, key, 1, Qt::MatchExactly);
        if (!hit.isEmpty()) form.mapper.setCurrentIndex(hit[0].row());
        double t = Since(start);
        if (hit.isEmpty()) state.SkipWithError("key not found");
        return t;
    });
}

void QtScan(benchmark::State& state) {
    Timed(state, [&] {
        auto start = Clock::now();
        // The model is built inside the timed span, so select and every fetchMore count as part of
        // the scan; the sum is over column 1, qty.
        QSqlTableModel model;
        model.setTable("big");
        model.select();
        while (model.canFetchMore()) model.fetchMore();
        long long sum = 0;
        for (int r = 0; r < model.rowCount(); ++r) {
            QSqlRecord rec = model.record(r);
            sum += rec.value(1).toLongLong();
        }
        benchmark::DoNotOptimize(sum);
        return Since(start);
    });
}

// A combo box listing a column of the lookup table, dropped down at a key.
void QtLookupDropDown(benchmark::State& state) {
    EnsureApplication();
    long long i = 0;
    Timed(state, [&] {
        // i = 1 gives key 104730. The loop below fetches rows until row key - 1 is loaded, and
        // column 7 is name.
        long long key = (++i * 104729) % kRows + 1;
        auto start = Clock::now();
        QSqlTableModel model;
        model.setTable("big");
        model.select();
        QComboBox combo;
        combo.setModel(&model);
        combo.setModelColumn(7);
        while (model.rowCount() < key && model.canFetchMore()) model.fetchMore();
        combo.setCurrentIndex(int(key - 1));
        combo.showPopup();
        combo.hidePopup();
        return Since(start);
    });
}

} // namespace

void RegisterQtBenchmarks() {
    auto add = bench::AddStep;
    add("qt/Open", QtOpen, 20);
    add("qt/First", QtFirst, 50);
    // Last, LookupDropDown and FullScan build fresh models over the million rows each time, so
    // they run only two or three times.
    add("qt/Last", QtLast, 2);
    add("qt/1000xNext_12_editors", QtNextWithEditors, 20);
    add("qt/MoveBy_10000", QtMoveBy, 40);
    add("qt/Locate_key", QtLocate, 20);
    add("qt/LookupDropDown_1M", QtLookupDropDown, 3);
    add("qt/FullScan", QtScan, 2);
}

} // namespace bench
