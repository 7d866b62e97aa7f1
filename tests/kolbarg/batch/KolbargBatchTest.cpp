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
        {"blank_line.fenki", std::string(kRow) + "\r\nEnd\r\n", "line 2: empty line before the End line"},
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

// The names of a batch file come back in its results as they stand, in the
// file's own character set: UTF-8 without the byte-order mark ("Ω ✓ 漢"
// used to come back as "???"), UTF-8 with it, and Windows-1252. A UTF-16
// file is refused as such, with no results.
TEST_F(KolbargBatch, ResultsKeepEveryCharacterInTheFilesCharacterSet) {
    const std::string row(kRow);
    const struct {
        const char* name;
        std::string start;
        std::string project;
    } cases[] = {
        {"utf8.fenki", "", "\xCE\xA9 \xE2\x9C\x93 \xE6\xBC\xA2 \xC3\x81"},
        {"marked.fenki", "\xEF\xBB\xBF", "\xCE\xA9 \xC3\xB8"},
        {"cp1252.fenki", "", "Pr\xF8ve \x80 \xC1"},
    };
    for (const auto& c : cases) {
        const fs::path input =
            Write(c.name, c.start + "% " + c.project + "\r\n" + c.project + row.substr(4) + "End\r\n");
        std::string err;
        EXPECT_EQ(Run(input, err), 0) << c.name << ": " << err;
        EXPECT_EQ(err, "") << c.name;
        const std::string results =
            common::ReadFileBytes(dir / (fs::path(c.name).stem().string() + ".fenko")).value_or("");
        EXPECT_EQ(results.rfind(c.start + "Project:\t", 0), 0u) << c.name;
        EXPECT_NE(results.find("\r\n% " + c.project + "\r\n" + c.project + "\tG1\t"), std::string::npos)
            << c.name << ": " << results.substr(0, 300);
    }
    const std::string utf16(
        "\xFF\xFE"
        "D\0e\0c\0k\0\t\0",
        12);
    std::string err;
    EXPECT_EQ(Run(Write("wide.fenki", utf16), err), 1);
    EXPECT_NE(err.find("the file is UTF-16; save it as UTF-8 or Windows-1252"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir / "wide.fenko"));
}

// An empty or damaged material or profile table is refused as a missing one
// is: the file, the line and the reason. Without the material table nothing
// runs: exit 1 (no abort on a table without grades), no result file; a
// profile table refused stops only the rows of its profiles, and the run goes
// on. A row cut short is not read on into the next.
TEST_F(KolbargBatch, DamagedTablesAreRefusedWithTheirPathLineAndReason) {
    const struct {
        const char* table;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"DNVmat.dat", "", ": the table holds no rows"},
        {"DNVmat.dat", "\r\n\r\n", ": the table holds no rows"},
        {"lprof.dat", "\r\n", ": the table holds no rows"},
        {"tprof.dat", "", ": the table holds no rows"},
        {"DNVmat.dat",
         "\"NV-NS\",235,50,215,63,215,80,215,100,195,150,185,200,175\r\n\"NV-27\",265,50\r\n"
         "\"NV-32\",315,50,295,63,285,80,275,100,255,150,245,200,235\r\n",
         ", line 2: the row is short: this line holds a name and 2 numbers where a row has 13 (a row is a name and "
         "13 numbers and ends at a line end)"},
        {"tprof.dat", "100,100\r\n120,120,13,13\r\n140,140\r\n150,150,7.1,10.7\r\n",
         ", line 1: the row is short: this line holds 2 of its 4 fields, and read on, the row would end inside line "
         "2 (a row is 4 numbers and ends at a line end)"},
        {"bfprof.dat", "80,5,14,4,541\r\n100,6,155,4.5,774\r\n",
         ", line 2: the bulb width c 155 exceeds the height H 100"},
        {"fprof.dat", "60,6\r\n60,-5\r\n", ", line 2: the thickness tw -5 is not above 0"},
        // The user's own grade is known by its name, and each grade is named once.
        {"DNVmat.dat", testtables::ShippedMaterialsWithUserLine(""), testtables::kNoUserGradeReason},
        {"DNVmat.dat", testtables::SecondS355(), testtables::kSecondS355Reason},
    };
    int n = 0;
    for (const auto& c : cases) {
        const fs::path folder = dir / std::to_string(n++);
        const fs::path tool = testtables::ToolBesideTables(KOLBARG_BATCH, folder, c.table, c.bytes);
        const fs::path input = folder / "girders.fenki";
        std::ofstream(input, std::ios::binary) << kRow << "End\r\n";
        std::string err;
        const bool materials = std::string(c.table) == "DNVmat.dat";
        EXPECT_EQ(testtables::RunTool(tool, input, err), materials ? 1 : 0) << c.table;
        EXPECT_EQ(err.substr(0, err.find('\n') + 1),
                  "Error in databasefile: " + (folder / c.table).string() + c.reason + "\n")
            << c.table;
        EXPECT_EQ(fs::exists(folder / "girders.fenko"), !materials) << c.table;
    }
}

// --help and -h give the usage on standard output and exit 0, as command-line
// tools do; they are no file to open.
TEST_F(KolbargBatch, HelpOptionsPrintTheUsage) {
    for (const char* option : {"--help", "-h"})
        EXPECT_EQ(testtables::HelpAnswerFault(dir, KOLBARG_BATCH, option, "usage: kolbarg-batch FILE.fenki\n"), "")
            << option;
}

}  // namespace
