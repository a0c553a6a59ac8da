#pragma once
// nvrecord's command line: nvrecord [DATABASE [TABLE]] [--width N]
// [--record N] [--text].
#include <string>

struct TRecordOptions {
    std::string database; // empty: the bundled sample
    std::string table;    // empty: the database's first table
    int width = 640;      // of the record panel, in pixels
    int record = 1;       // 1-based
    bool help = false;
};

// Raises std::invalid_argument with a message for a bad command line.
TRecordOptions ParseOptions(int argc, char** argv);
extern const char* const kUsage;
