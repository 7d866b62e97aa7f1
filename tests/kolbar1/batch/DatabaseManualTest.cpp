// The Database File manual's example plate is the first plate of the golden
// file example.orva1i and its result line the one example_point.orva1o holds;
// the plate that cannot be checked is the "t = 0" row of faults.orva1o (the
// golden runs compare the program's output with those files byte for byte).
#include <gtest/gtest.h>

#include "tests/common/ManualPages.h"

namespace {

TEST(DatabaseManualTest, ExamplePlateAndItsResultsAreTheProgramsOwn) {
    const std::string fixtures = std::string(MERVANE_TEST_DIR) + "/fixtures/";
    const auto input = manualtest::FileLines(fixtures + "example.orva1i");
    const auto results = manualtest::FileLines(fixtures + "example_point.orva1o");
    const auto faults = manualtest::FileLines(fixtures + "faults.orva1o");
    ASSERT_GE(input.size(), 1u);
    ASSERT_GE(results.size(), 2u);
    ASSERT_GE(faults.size(), 4u);
    ASSERT_EQ(manualtest::Cells(input[0])[1], "Field A");
    const auto example = manualtest::Cells(results[1]);
    const auto refused = manualtest::Cells(faults[3]);
    ASSERT_EQ(example[1], "Field A");
    ASSERT_EQ(refused[1], "t = 0");
    ASSERT_GE(example.size(), 19u);
    ASSERT_EQ(refused.size(), 20u);  // with its comment

    std::vector<manualtest::Computed> computed;
    manualtest::AddCells(computed, "in", input[0]);
    for (std::size_t i = 0; i < 19; ++i) computed.push_back({"out-" + std::to_string(i), example[i]});
    for (std::size_t i = 15; i < 20; ++i) computed.push_back({"bad-" + std::to_string(i), refused[i]});
    manualtest::ExpectManualMatches(MERVANE_DATA_DIR "/manuals/kolbar1/database-file.html", computed);
}

}  // namespace
