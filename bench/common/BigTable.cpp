/*
 * Provides the benchmarks' shared table and their memory probes. BigTable generates the SQLite
 * file once per process, or reuses it when its max(id) already equals kRows. ResetPeak and PeakMB
 * bracket a step through the kernel's /proc interface, and AddStep registers steps that report
 * their own time.
 */
#include "bench/common/BigTable.h"

#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite may leave error null, in which case the message is "?".
        std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

long long Count(const std::string& path) {
    sqlite3* db = nullptr;
    // Stays -1 when the file cannot be opened or the query fails. An empty table gives a NULL max,
    // read as 0, so either case makes BigTable regenerate.
    long long n = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT max(id) FROM big", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

// Deterministic rows: the long text is 200 to 800 characters of words.
void Generate(const std::string& path) {
    // The old file goes first, so CREATE TABLE never meets a stale table.
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + path);
    // Journal and sync are off, which speeds up the one bulk insert. The recursive CTE counts i
    // from 1 to kRows. The notes text is cut to 200 + (i * 13) % 600 characters, so i = 1 gives
    // 213, and every length falls between 200 and 799.
    Exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
             "CREATE TABLE big (id INTEGER PRIMARY KEY, qty INTEGER NOT NULL, stock INTEGER, code INTEGER,"
             " price REAL, weight REAL, ratio REAL, name VARCHAR(30) NOT NULL, city VARCHAR(30), tag VARCHAR(12),"
             " email VARCHAR(60), notes TEXT);"
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kRows) + ")"
             " INSERT INTO big SELECT i, i % 1000, (i * 7) % 5000, (i * 31) % 99991,"
             " (i % 10000) / 100.0, (i % 777) * 0.25, (i % 97) / 97.0,"
             " 'Customer ' || i, 'City ' || (i % 500), 'T' || (i % 40), 'user' || i || '@example.com',"
             " substr(replace(hex(zeroblob(400)), '00', 'lorem ipsum '), 1, 200 + (i * 13) % 600)"
             " FROM n;");
    sqlite3_close(db);
}

} // namespace

const std::string& BigTable() {
    // A function-local static runs its initializer once, so the count check and any generation
    // happen on the first call only.
    static const std::string path = [] {
        std::string p = NV_BENCH_DATA_DIR "/big_table.db";
        if (Count(p) != kRows) {
            std::fprintf(stderr, "Generating %s (%d rows), once...\n", p.c_str(), kRows);
            Generate(p);
        }
        return p;
    }();
    return path;
}

// Memory freed by an earlier step goes back to the system first, so that
// the peak measured is the next step's own.
void ResetPeak() {
    malloc_trim(0);
    // Writing 5 to clear_refs resets the VmHWM high-water mark that PeakMB reads.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void AddStep(const char* name, void (*step)(benchmark::State&), int iterations) {
    // With manual time, only the seconds each step passes to SetIterationTime are reported.
    benchmark::RegisterBenchmark(name, step)->UseManualTime()->Iterations(iterations)->Unit(benchmark::kMicrosecond);
}

} // namespace bench
