#pragma once
// The benchmarks' table: 1,000,000 rows of 12 columns (integers, reals,
// short texts and a long text) in a SQLite file that is made once and kept
// in the build tree, the process's peak memory, reset per step, and the
// registration of a step.
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

constexpr int kRows = 1000000;
// The path of the generated file ("big" is the table); made on first use.
const std::string& BigTable();
// Forgets the peak so far; PeakMB then gives the peak resident memory since.
void ResetPeak();
double PeakMB();

// Registers one step of the navigation benchmark: timed by the step itself,
// run a fixed number of times, reported in microseconds.
void AddStep(const char* name, void (*step)(benchmark::State&), int iterations);

} // namespace bench
