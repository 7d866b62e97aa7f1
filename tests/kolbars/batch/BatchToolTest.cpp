// kolbars-batch on tables and batch files it must refuse before any row runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/common/ToolBesideTables.h"

namespace {

namespace fs = std::filesystem;

fs::path Base() { return fs::temp_directory_path() / ("kolbars_batch_tool_" + std::to_string(::getpid())); }

fs::path WorkFolder(const std::string& name) {
    const fs::path dir = Base() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// An empty or damaged table is refused as a missing one is: the file, the
// line and the reason. Without the material table nothing runs: exit 1, no
// result file; a profile table refused stops only the rows of its profiles,
// and the run goes on.
TEST(BatchTool, DamagedTablesAreRefusedWithTheirPathLineAndReason) {
    const struct {
        const char* table;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"DNVmat.dat", "", ": the table holds no rows"},
        {"lprof.dat", "\r\n\r\n\r\n", ": the table holds no rows"},
        {"bfprof.dat", " \r\n", ": the table holds no rows"},
        {"fprof.dat", "", ": the table holds no rows"},
        {"bfprof.dat", "80,5,14,4,541\r\n80,6,14\r\n100,6,15.5,4.5,774\r\n",
         ", line 2: the row is short: this line holds 3 of its 5 fields, and read on, the row would end inside line "
         "3 (a row is 5 numbers and ends at a line end)"},
        {"bfprof.dat", "80,5,14,4,541\r\n100,6,155,4.5,774\r\n",
         ", line 2: the bulb width c 155 exceeds the height H 100"},
        // The user's own grade is known by its name, and each grade is named once.
        {"DNVmat.dat", testtables::ShippedMaterialsWithUserLine(""), testtables::kNoUserGradeReason},
        {"DNVmat.dat", testtables::SecondS355(), testtables::kSecondS355Reason},
    };
    for (const auto& c : cases) {
        const fs::path dir = WorkFolder(c.table);
        const fs::path tool = testtables::ToolBesideTables(KOLBARS_BATCH_EXE, dir, c.table, c.bytes);
        fs::copy_file(fs::path(MERVANE_TEST_DIR) / "golden" / "panels.tolmi", dir / "panels.tolmi");
        std::string err;
        const bool materials = std::string(c.table) == "DNVmat.dat";
        EXPECT_EQ(testtables::RunTool(tool, dir / "panels.tolmi", err), materials ? 1 : 0) << c.table;
        EXPECT_EQ(err.substr(0, err.find('\n') + 1),
                  "Error in databasefile: " + (dir / c.table).string() + c.reason + "\n")
            << c.table;
        EXPECT_EQ(fs::exists(dir / "panels.tolmo"), !materials) << c.table;
    }
    fs::remove_all(Base());
}

// --help and -h give the usage on standard output and exit 0, as command-line
// tools do; they are no file to open.
TEST(BatchTool, HelpOptionsPrintTheUsage) {
    const fs::path dir = WorkFolder("help");
    for (const char* option : {"--help", "-h"})
        EXPECT_EQ(testtables::HelpAnswerFault(dir, KOLBARS_BATCH_EXE, option, "usage: kolbars-batch FILE.tolmi\n"), "")
            << option;
    fs::remove_all(Base());
}

// A batch file of nothing but line ends, near the size limit, is refused at
// its first line.
TEST(BatchTool, AFileOfEmptyLinesIsRefusedAtItsFirstLine) {
    const fs::path dir = WorkFolder("lines");
    const fs::path input = dir / "blank.tolmi";
    {
        std::string bytes;
        for (int i = 0; i < 4'000'000; ++i) bytes += "\r\n";
        std::ofstream(input, std::ios::binary) << bytes;
    }
    std::string err;
    EXPECT_EQ(testtables::RunTool(KOLBARS_BATCH_EXE, input, err), 1);
    EXPECT_NE(err.find("line 1 is empty"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir / "blank.tolmo"));
    fs::remove_all(Base());
}

}  // namespace
