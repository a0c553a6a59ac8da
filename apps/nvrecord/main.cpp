// nvrecord: a table of a SQLite database in a record panel. For now it runs
// without a window and prints the panel's fields for one record.
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "apps/nvrecord/Options.h"
#include "apps/nvrecord/RecordForm.h"

int main(int argc, char** argv) {
    TRecordOptions options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "nvrecord: %s\n%s", e.what(), kUsage);
        return 2;
    }
    if (options.help) {
        std::printf("%s", kUsage);
        return 0;
    }
    if (options.database.empty()) options.database = NV_SAMPLE_DB;
    try {
        TRecordForm form(options);
        form.GoTo(options.record);
        std::printf("%s\n", form.Title().c_str());
        for (const std::string& line : form.Describe()) std::printf("%s\n", line.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nvrecord: %s\n", e.what());
        return 1;
    }
}
