// nvrecord run as a person runs it, on the bundled sample database.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Result of one run. status stays -1 only when the process could not be started; otherwise it
// holds what pclose returned, which is a wait status rather than the bare exit code, though it is
// 0 exactly when the program exited with 0.
struct Output {
    int status = -1;
    std::vector<std::string> lines; // standard output and error, in order
};

// Runs the NVRECORD command through the shell with 2>&1, so errors land in lines interleaved with
// normal output. It reads everything in 4096-byte chunks before splitting on newlines. args are
// pasted in unquoted, so callers quote themselves, as '' does for an empty first argument.
Output Nvrecord(const std::string& args) {
    Output run;
    FILE* pipe = popen((std::string(NVRECORD) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::string text;
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    run.status = pclose(pipe);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

// rfind(start, 0) == 0 is a prefix test. When nothing matches, it returns a readable text instead
// of failing, so a failed EXPECT_EQ names the missing line.
std::string LineOf(const Output& run, const std::string& start) {
    for (const std::string& line : run.lines)
        if (line.rfind(start, 0) == 0) return line;
    return "(no line " + start + ")";
}

TEST(Nvrecord, PrintsEachFieldOfTheRecordWithItsEditor) {
    Output run = Nvrecord("");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 8u);
    EXPECT_NE(run.lines[0].find("Table customers of "), std::string::npos);
    EXPECT_NE(run.lines[0].find("record 1 of 40, panel 640 wide"), std::string::npos);
    EXPECT_EQ(LineOf(run, "name "), "name    edit                             (154, 20, 480, 21)    Ana Souza");
    EXPECT_NE(LineOf(run, "notes ").find("memo"), std::string::npos);
}

TEST(Nvrecord, ForeignKeysShowTheReferencedRowInALookupCombo) {
    // The empty first argument keeps the default database, so orders is read as the table name.
    Output run = Nvrecord("'' orders --record 3 --width 500");
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.lines.at(0).find("record 3 of 150, panel 500 wide"), std::string::npos);
    std::string customer = LineOf(run, "customer_id ");
    EXPECT_NE(customer.find("lookup combo"), std::string::npos) << customer;
    EXPECT_NE(customer.find("Luca Rossi"), std::string::npos) << customer;
}

TEST(Nvrecord, WrongTableNameListsTheTables) {
    Output run = Nvrecord("'' ordres");
    EXPECT_NE(run.status, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_NE(run.lines[0].find("its tables are: customers, order_items, orders, products"), std::string::npos);
}

} // namespace
