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

// An empty table, or one of line ends only, is refused as a missing one is:
// the file and the reason, exit 1, no result file.
TEST(BatchTool, EmptyTablesAreRefusedWithTheirPath) {
    const struct {
        const char* table;
        std::string bytes;
    } cases[] = {{"DNVmat.dat", ""}, {"lprof.dat", "\r\n\r\n\r\n"}, {"bfprof.dat", " \r\n"}, {"fprof.dat", ""}};
    for (const auto& c : cases) {
        const fs::path dir = WorkFolder(c.table);
        const fs::path tool = testtables::ToolBesideTables(KOLBARS_BATCH_EXE, dir, c.table, c.bytes);
        fs::copy_file(fs::path(MERVANE_TEST_DIR) / "golden" / "panels.tolmi", dir / "panels.tolmi");
        std::string err;
        EXPECT_EQ(testtables::RunTool(tool, dir / "panels.tolmi", err), 1) << c.table;
        EXPECT_NE(err.find("Error in databasefile: " + (dir / c.table).string() + ": the table holds no rows"),
                  std::string::npos)
            << c.table << ": " << err;
        EXPECT_FALSE(fs::exists(dir / "panels.tolmo")) << c.table;
    }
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
