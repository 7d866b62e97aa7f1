// The Database File manual's example row is the first panel of the golden
// file panels.tolmi, its result line and that of the panel without plate
// thickness the ones panels.tolmo holds (the golden run compares the
// program's output with that file byte for byte).
#include <gtest/gtest.h>

#include "tests/common/ManualPages.h"

namespace {

TEST(DatabaseManualTest, ExampleRowAndItsResultsAreTheProgramsOwn) {
    const std::string golden = std::string(MERVANE_TEST_DIR) + "/golden/";
    const auto input = manualtest::FileLines(golden + "panels.tolmi");
    const auto results = manualtest::FileLines(golden + "panels.tolmo");
    ASSERT_GE(input.size(), 14u);
    ASSERT_GE(results.size(), 15u);
    // Result line n + 1 belongs to batch line n (the header comes first).
    ASSERT_EQ(manualtest::Cells(input[1])[1], "Default L");
    ASSERT_EQ(manualtest::Cells(results[2])[1], "Default L");
    ASSERT_EQ(manualtest::Cells(input[13])[1], "Zero plate thickness");
    ASSERT_EQ(manualtest::Cells(results[14])[1], "Zero plate thickness");

    std::vector<manualtest::Computed> computed;
    manualtest::AddCells(computed, "in", input[1]);
    manualtest::AddCells(computed, "out", results[2]);
    manualtest::AddCells(computed, "bad", results[14]);
    manualtest::ExpectManualMatches(MERVANE_DATA_DIR "/manuals/kolbars/database-file.html", computed);
}

}  // namespace
