#pragma once
// The benchmarks' table: 1,000,000 rows of 12 columns (integers, reals,
// short texts and a long text) in a SQLite file that is made once and kept
// in the build tree, and the process's peak memory, reset per step.
#include <string>

namespace bench {

constexpr int kRows = 1000000;
// The path of the generated file ("big" is the table); made on first use.
const std::string& BigTable();
// Forgets the peak so far; PeakMB then gives the peak resident memory since.
void ResetPeak();
double PeakMB();

} // namespace bench
