// The headless batch run on files that must not be turned into results.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/core/TextFile.h"
#include "tests/common/ToolBesideTables.h"

namespace {

namespace fs = std::filesystem;

class KolbargBatch : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kolbarg_batch_run_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program on the file; returns its exit code, stderr in `err`.
    int Run(const fs::path& input, std::string& err) {
        const fs::path errFile = dir / "stderr.txt";
        const std::string cmd = std::string("\"") + KOLBARG_BATCH + "\" \"" + input.string() + "\" >/dev/null 2>\"" +
                                errFile.string() + "\"";
        const int status = std::system(cmd.c_str());
        err = common::ReadFileBytes(errFile).value_or("");
        return WEXITSTATUS(status);
    }
    fs::path Write(const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }

    fs::path dir;
};

// One continuous built-up T girder with a rolled L stiffener from the shipped
// table (150 x 90 x 9 x 9 is its first row).
const char* kRow =
    "Deck\tG1\t0\t1\t355\t355\t210000\t1.15\t0\t0\t0\t0\t\t\t\t0\t0\t0\tTG\t600x200x12x20\t0\tLR\t150x90x9x9\t"
    "3000\t2000\t6000\t12000\t3000\t600\t20\t-100\t-100\t-30\t40\t0.05\r\n";

TEST_F(KolbargBatch, BadFilesGiveTheProgramsMessageAndNoResult) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"no_end.fenki", kRow, "the file ends without an End line"},
        {"blank_line.fenki", std::string(kRow) + "\r\nEnd\r\n", "Line 2: empty line before the End line"},
        {"empty.fenki", "", "the file ends without an End line"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_EQ(Run(Write(c.name, c.bytes), err), 1) << c.name;
        EXPECT_NE(err.find("Error in Database File"), std::string::npos) << c.name << ": " << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << c.name << ": " << err;
        EXPECT_FALSE(fs::exists(dir / (fs::path(c.name).stem().string() + ".fenko"))) << c.name;
    }
    std::string err;
    EXPECT_EQ(Run(dir / "missing.fenki", err), 1);
    EXPECT_NE(err.find("can't find file - " + (dir / "missing.fenki").string()), std::string::npos) << err;
}

TEST_F(KolbargBatch, ABatchFileNamedLikeAResultFileStaysWhole) {
    const std::string bytes = std::string(kRow) + "End\r\n";
    const fs::path input = Write("girders.fenko", bytes);
    std::string err;
    ASSERT_EQ(Run(input, err), 0) << err;
    EXPECT_EQ(common::ReadFileBytes(input), bytes);
    const auto result = common::ReadFileBytes(dir / "girders.fenko.fenko");
    ASSERT_TRUE(result.has_value());
    const auto lines = common::SplitLines(*result);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("Deck\tG1\tLRFD\t1.\t355.\t355.00\t2.10E+5\t1.15\t", 0), 0u) << lines[1];
}

// An empty material or profile table is refused as a missing one is: the
// file and the reason, exit 1 (no abort on a table without grades), no
// result file.
TEST_F(KolbargBatch, EmptyTablesAreRefusedWithTheirPath) {
    const struct {
        const char* table;
        std::string bytes;
    } cases[] = {{"DNVmat.dat", ""}, {"DNVmat.dat", "\r\n\r\n"}, {"lprof.dat", "\r\n"}, {"tprof.dat", ""}};
    int n = 0;
    for (const auto& c : cases) {
        const fs::path folder = dir / std::to_string(n++);
        const fs::path tool = testtables::ToolBesideTables(KOLBARG_BATCH, folder, c.table, c.bytes);
        const fs::path input = folder / "girders.fenki";
        std::ofstream(input, std::ios::binary) << kRow << "End\r\n";
        std::string err;
        EXPECT_EQ(testtables::RunTool(tool, input, err), 1) << c.table;
        EXPECT_NE(err.find("Error in databasefile: " + (folder / c.table).string() + ": the table holds no rows"),
                  std::string::npos)
            << c.table << ": " << err;
        EXPECT_FALSE(fs::exists(folder / "girders.fenko")) << c.table;
    }
}

}  // namespace
