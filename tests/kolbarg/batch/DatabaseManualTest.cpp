// The Database File manual's example row is the first case of the golden file
// profiles.fenki, and its result line the one profiles.fenko holds (the golden
// run compares the program's output with that file byte for byte); its
// refused row is what a run of the same row with an unknown girder code
// writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "common/core/ProfileTables.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/files/BatchInput.h"
#include "kolbarg/files/BatchResults.h"
#include "tests/common/ManualPages.h"

namespace kolbarg {
namespace {

const std::string kGolden = std::string(MERVANE_TEST_DIR) + "/golden/";

TEST(DatabaseManualTest, ExampleRowResultAndRefusalAreTheProgramsOwn) {
    const auto input = manualtest::FileLines(kGolden + "profiles.fenki");
    const auto results = manualtest::FileLines(kGolden + "profiles.fenko");
    ASSERT_GE(input.size(), 2u);
    ASSERT_GE(results.size(), 3u);
    ASSERT_EQ(manualtest::Cells(input[1])[1], "TG-LR");
    ASSERT_EQ(manualtest::Cells(results[2])[1], "TG-LR");

    // The example row with an unknown girder code, run as the batch window runs it.
    std::vector<std::string> cells = manualtest::Cells(input[1]);
    cells[18] = "XX";
    std::string refusedRow;
    for (std::size_t i = 0; i < cells.size(); ++i) refusedRow += (i ? "\t" : "") + cells[i];
    GirderState state;
    ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, state.Materials).ok());
    state.MemberMaterials = state.Materials;
    ASSERT_TRUE(common::ReadProfileTables(MERVANE_DATA_DIR, state.Profiles).ok());
    SetDefaultInput(state);
    BatchTable table;
    ParseBatchInput(refusedRow + "\r\nEnd\r\n", table, state.Profiles);
    common::SilentNotifier quiet;
    const std::string bytes = BatchResultBytes(table, state, quiet, '.');
    const auto lines = manualtest::Cells(bytes, '\n');
    ASSERT_GE(lines.size(), 2u);
    std::string refused = lines[1];
    if (!refused.empty() && refused.back() == '\r') refused.pop_back();
    const auto refusedCells = manualtest::Cells(refused);
    ASSERT_EQ(refusedCells.size(), 72u);

    std::vector<manualtest::Computed> computed;
    manualtest::AddCells(computed, "in", input[1]);
    manualtest::AddCells(computed, "out", results[2]);
    computed.push_back({"refused", refusedCells[66]});
    manualtest::ExpectManualMatches(MERVANE_DATA_DIR "/manuals/kolbarg/database-file.html", computed);
}

}  // namespace
}  // namespace kolbarg
