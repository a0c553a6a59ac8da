/*
 * Turns nvrecord's argument list into TRecordOptions in one left-to-right pass. Options that take
 * a number consume the next argument, up to two bare arguments fill database and then table, and
 * anything else raises std::invalid_argument for the caller to print beside kUsage.
 */
#include "apps/nvrecord/Options.h"

#include <stdexcept>

#include "framework/core/Text.h"

const char* const kUsage =
    "usage: nvrecord [DATABASE [TABLE]] [--width N] [--record N] [--text]\n"
    "  Opens TABLE of the SQLite file DATABASE (the bundled sample and its\n"
    "  first table when left out), binds a record panel N pixels wide\n"
    "  (default 640) and prints, for record N (default 1), each field's\n"
    "  caption, editor kind, bounds and displayed value.\n"
    "  --text: this text form (the only one for now).\n";

namespace {
int PositiveNumber(const std::string& option, const char* value) {
    int n = 0;
    // A null value means the option came last; "--width 0", "--width -5" and "--width abc" all
    // raise "--width needs a positive number".
    if (!value || !fw::TryStrToInt(value, n) || n <= 0)
        throw std::invalid_argument(option + " needs a positive number");
    return n;
}
} // namespace

TRecordOptions ParseOptions(int argc, char** argv) {
    TRecordOptions options;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        // The comma operator runs ++i after the assignment, so "--width 800" consumes "800" and
        // parsing resumes after it.
        if (arg == "--width") options.width = PositiveNumber(arg, next), ++i;
        else if (arg == "--record") options.record = PositiveNumber(arg, next), ++i;
        else if (arg == "--text") continue;
        else if (arg == "--help" || arg == "-h") options.help = true;
        else if (arg.rfind("--", 0) == 0) throw std::invalid_argument("unknown option " + arg);
        else if (positional == 0) options.database = arg, ++positional;
        else if (positional == 1) options.table = arg, ++positional;
        else throw std::invalid_argument("too many arguments: " + arg);
    }
    return options;
}
