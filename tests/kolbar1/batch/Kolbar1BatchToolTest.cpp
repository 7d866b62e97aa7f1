// kolbar1-batch answers its help options as command-line tools do.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/common/ToolBesideTables.h"

namespace {

namespace fs = std::filesystem;

// --help and -h give the usage on standard output and exit 0; they are no
// file to open.
TEST(Kolbar1BatchTool, HelpOptionsPrintTheUsage) {
    const fs::path dir = fs::temp_directory_path() / ("kolbar1_batch_tool_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* option : {"--help", "-h"})
        EXPECT_EQ(testtables::HelpAnswerFault(dir, KOLBAR1_BATCH, option,
                                              "usage: kolbar1-batch FILE.orva1i [--decimal-comma]\n"),
                  "")
            << option;
    fs::remove_all(dir);
}

// The rows carry their own yield stress, so a refused material table is a
// note on the error output; it is refused as the window refuses it, in the
// same words: the user's own grade is known by its name, each grade is named
// once.
TEST(Kolbar1BatchTool, AMaterialTableWithoutTheUserGradeOrWithAGradeTwiceIsRefused) {
    const struct {
        std::string bytes;
        std::string reason;
    } cases[] = {
        {testtables::ShippedMaterialsWithUserLine(""), testtables::kNoUserGradeReason},
        {testtables::SecondS355(), testtables::kSecondS355Reason},
    };
    int n = 0;
    for (const auto& c : cases) {
        const fs::path dir = fs::temp_directory_path() /
                             ("kolbar1_batch_tables_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        fs::remove_all(dir);
        const fs::path tool = testtables::ToolBesideTables(KOLBAR1_BATCH, dir, "DNVmat.dat", c.bytes);
        fs::copy_file(fs::path(MERVANE_TEST_DIR) / "fixtures" / "example.orva1i", dir / "example.orva1i");
        std::string err;
        testtables::RunTool(tool, dir / "example.orva1i", err);
        EXPECT_NE(err.find("note: no material table (" + (dir / "DNVmat.dat").string() + c.reason + ")"),
                  std::string::npos)
            << err;
        fs::remove_all(dir);
    }
}

}  // namespace
