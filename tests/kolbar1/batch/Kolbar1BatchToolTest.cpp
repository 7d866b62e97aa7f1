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

}  // namespace
