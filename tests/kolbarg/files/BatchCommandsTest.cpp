#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/common/DecimalPointCells.h"
#include "tests/kolbarg/files/BatchLines.h"
#include "common/core/Materials.h"
#include "common/core/TextFile.h"
#include "kolbarg/files/BatchCommands.h"

namespace {

namespace fs = std::filesystem;
using kolbarg::test::DataLine;

// The batch window's commands on the shipped tables.
class BatchCommands : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kolbarg_batch_commands_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, state.Materials));
        ASSERT_TRUE(common::ReadProfileTables(MERVANE_DATA_DIR, state.Profiles));
        state.MemberMaterials = state.Materials;
        kolbarg::SetDefaultInput(state);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }

    fs::path dir;
    kolbarg::GirderState state;
    kolbarg::BatchTable table;
    common::RecordingNotifier notifier;
};

// A data row whose rolled L stiffener, 150 x 90 x 9 x 9, is the first row of
// the shipped L table.
std::string Row(const char* id) { return DataLine({{1, id}, {22, "150x90x9x9"}}); }

TEST_F(BatchCommands, OpenLoadsTheFirstDataRowAndSaveWritesEveryRow) {
    const fs::path input =
        Write("deck.fenki", "%first\r\n%second\r\n" + Row("A") + "%between\r\n" + Row("B") + "End\r\n");
    const auto opened = kolbarg::OpenBatchFile(input, table, state, notifier);
    ASSERT_TRUE(opened.opened()) << opened.message;
    EXPECT_EQ(opened.loadedRow, 2);
    EXPECT_EQ(state.Input.Identification, "A");
    EXPECT_FALSE(state.Status.NotEvaluated());

    table.ChosenRow = 4;
    const auto saved = kolbarg::SaveBatchResults(table, state, notifier, '.');
    ASSERT_TRUE(saved.saved()) << saved.message;
    EXPECT_EQ(saved.resultPath, dir / "deck.fenko");
    EXPECT_EQ(table.ChosenRow, 0);
    EXPECT_EQ(state.Input.Identification, "B");  // the last data row stays loaded
    const auto lines = common::SplitLines(common::ReadFileBytes(saved.resultPath).value_or(""));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "%first");
    EXPECT_EQ(lines[4], "%between");
    EXPECT_EQ(lines[3].substr(0, 7), "Deck\tA\t");
    EXPECT_EQ(lines[5].substr(0, 7), "Deck\tB\t");
    EXPECT_EQ(common::ReadFileBytes(input).value_or("").substr(0, 8), "%first\r\n");  // the batch file is left alone
}

TEST_F(BatchCommands, FileOfCommentsOnly) {
    const auto opened = kolbarg::OpenBatchFile(Write("notes.fenki", "%a\r\n%b\r\nEnd\r\n"), table, state, notifier);
    ASSERT_TRUE(opened.opened());
    EXPECT_EQ(opened.loadedRow, -1);
    EXPECT_EQ(state.Input.Project, "Project");  // nothing loaded
    const auto saved = kolbarg::SaveBatchResults(table, state, notifier, '.');
    ASSERT_TRUE(saved.saved());
    EXPECT_EQ(common::SplitLines(common::ReadFileBytes(saved.resultPath).value_or("")).size(), 3u);
}

// The results go beside the batch file under any name but its own: a link
// named as the results that leads to the batch file is refused, and the
// batch file stays whole.
TEST_F(BatchCommands, ResultsNeverReplaceTheBatchFile) {
    const std::string bytes = Row("A") + "End\r\n";
    const fs::path input = Write("linked.fenki", bytes);
    fs::create_symlink(input, dir / "linked.fenko");
    ASSERT_TRUE(kolbarg::OpenBatchFile(input, table, state, notifier).opened());
    const auto saved = kolbarg::SaveBatchResults(table, state, notifier, '.');
    EXPECT_EQ(saved.message, "can't save file - " + (dir / "linked.fenko").string() +
                                 "\nit is the batch file itself: writing the results would replace it");
    EXPECT_EQ(common::ReadFileBytes(input).value_or(""), bytes);
}

TEST_F(BatchCommands, FailuresChangeNothing) {
    ASSERT_TRUE(kolbarg::OpenBatchFile(Write("good.fenki", Row("A") + "End\r\n"), table, state, notifier).opened());
    auto o = kolbarg::OpenBatchFile(Write("bad.fenki", Row("B") + "\r\nEnd\r\n"), table, state, notifier);
    EXPECT_EQ(o.message,
              "Error in Database File - " + (dir / "bad.fenki").string() + "\nline 2: empty line before the End line");
    EXPECT_FALSE(o.warning);
    o = kolbarg::OpenBatchFile(dir / "none.fenki", table, state, notifier);
    EXPECT_EQ(o.message, "can't find file - " + (dir / "none.fenki").string());
    EXPECT_TRUE(o.warning);
    EXPECT_EQ(table.path, (dir / "good.fenki").string());
    EXPECT_EQ(table.rows[0].Identification, "A");
    EXPECT_EQ(state.Input.Identification, "A");

    // A result file that cannot be written is reported, not passed over.
    table.path = (dir / "gone" / "good.fenki").string();
    const auto saved = kolbarg::SaveBatchResults(table, state, notifier, '.');
    // It names the file and, on its own line, why.
    const std::string head = "can't save file - " + (dir / "gone" / "good.fenko").string() + "\n";
    ASSERT_EQ(saved.message.substr(0, head.size()), head);
    EXPECT_EQ(saved.message.substr(head.size(), 6), "cannot") << saved.message;
}

TEST_F(BatchCommands, SnipedRowAfterOwnContinuousValues) {
    // A continuous row with its own km1 10, then a sniped row with the
    // recommended values. The sniped row's loader sets no km1 of its own, and
    // its check, with the continuous own-values flag 0, puts the recommended
    // km1 = 12 back: the case ends as if km1 had been cleared on loading.
    const fs::path input =
        Write("ends.fenki", DataLine({{1, "C"}, {11, "1"}, {12, "5500"}, {13, "20"}, {14, "10"}, {22, "150x90x9x9"}}) +
                                DataLine({{1, "S"}, {10, "1"}, {22, "150x90x9x9"}}) + "End\r\n");
    ASSERT_TRUE(kolbarg::OpenBatchFile(input, table, state, notifier).opened());
    EXPECT_EQ(state.Input.Km1Continuous, 10);
    const auto saved = kolbarg::SaveBatchResults(table, state, notifier, '.');
    ASSERT_TRUE(saved.saved()) << saved.message;
    EXPECT_EQ(state.Input.Identification, "S");
    EXPECT_EQ(state.Input.Km1Continuous, 12);
    EXPECT_EQ(state.Input.OwnValuesContinuous, 0);
    const auto lines = common::SplitLines(common::ReadFileBytes(saved.resultPath).value_or(""));
    ASSERT_EQ(lines.size(), 3u);
    // Cells 14 and 15 (" mf", " ms"): the continuous row's own 20 and 10; the
    // sniped row's recommended km2 8 and no km1.
    auto cell = [](const std::string& line, int number) {
        std::size_t start = 0;
        for (int k = 1; k < number; ++k) start = line.find('\t', start) + 1;
        return line.substr(start, line.find('\t', start) - start);
    };
    EXPECT_EQ(cell(lines[1], 14), "20.0");
    EXPECT_EQ(cell(lines[1], 15), "10.0");
    EXPECT_EQ(cell(lines[2], 14), "8.0");
    EXPECT_EQ(cell(lines[2], 15), " - ");
}

// A row whose profile cannot be used refuses that row alone: opening says
// why and loads nothing when it is the first; the result file writes it with
// its reason and checks the rows after it.
TEST_F(BatchCommands, RefusedRowSaysWhyAndTheOthersRun) {
    const auto path = Write("refused.fenki", DataLine({{1, "bad"}, {21, "LR"}, {22, "151x90x9x9"}}) +
                                                 DataLine({{1, "good"}, {22, "150x90x9x9"}}) + "End\r\n");
    const auto o = kolbarg::OpenBatchFile(path, table, state, notifier);
    ASSERT_TRUE(o.opened()) << o.message;
    EXPECT_EQ(o.loadedRow, -1);
    EXPECT_EQ(o.rowMessage,
              "Girder bad (row 1) cannot be checked: stiffener profile L 151x90x9.0x9.0 is not in the L table");
    EXPECT_EQ(state.Input.Identification, "Test");
    const auto saved = kolbarg::SaveBatchResults(table, state, notifier, '.');
    ASSERT_TRUE(saved.saved());
    const auto lines = common::SplitLines(common::ReadFileBytes(saved.resultPath).value_or(""));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("\t - \tCalc Error, stiffener profile L 151x90x9.0x9.0 is not in the L table\t"),
              std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find("\tCalc OK\t"), std::string::npos) << lines[2];
    // In the decimal-comma setting the profile is named as the label beside
    // the profile button shows it.
    state.DecimalSeparator = ',';
    EXPECT_EQ(kolbarg::OpenBatchFile(path, table, state, notifier).rowMessage,
              "Girder bad (row 1) cannot be checked: stiffener profile L 151x90x9,0x9,0 is not in the L table");
    EXPECT_EQ(state.Input.Identification, "good");
}

// With the decimal comma every cell of every kind of row carries it: a
// checked row, a row refused for its profile or by a box's rule, a row that
// cannot be evaluated.
TEST_F(BatchCommands, EveryCellTakesTheDecimalComma) {
    state.DecimalSeparator = ',';
    const auto path = Write("comma.fenki", Row("good") + DataLine({{1, "profile"}, {21, "LR"}, {22, "151x90x9x9"}}) +
                                               DataLine({{1, "UF"}, {3, "0.40"}, {22, "150x90x9x9"}}) +
                                               DataLine({{1, "t"}, {29, "0.05"}, {22, "150x90x9x9"}}) +
                                               DataLine({{1, "t 0"}, {29, "0"}, {22, "150x90x9x9"}}) + "End\r\n");
    ASSERT_TRUE(kolbarg::OpenBatchFile(path, table, state, notifier).opened());
    const auto saved = kolbarg::SaveBatchResults(table, state, notifier, ',');
    ASSERT_TRUE(saved.saved()) << saved.message;
    const auto lines = common::SplitLines(common::ReadFileBytes(saved.resultPath).value_or(""));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[1].find("\t355,\t315,00\t2,10E+5\t1,15\t"), std::string::npos) << lines[1];
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(separatortest::CellsWithADecimalPoint(lines[i]), std::vector<std::string>{}) << lines[i];
}

// A row whose girder or stiffener cannot be built (walls that overlap, a
// flange offset clear of its web) writes no usage factor and says why; so
// does a rolled L whose tf no row of the table has (150 x 90 x 9 is the
// shipped 150x90x9x9 only). The sections on the boundary are checked.
TEST_F(BatchCommands, RowWhoseSectionCannotBeBuiltOrIsNoTableRowWritesNoVerdict) {
    struct Case {
        std::map<int, std::string> set;
        const char* comment;  // nullptr: "Calc OK"
    };
    const Case cases[] = {
        {{{18, "RHS"}, {19, "600x20x12"}}, "walls overlap: 2 tw not less than the width B"},
        {{{18, "RHS"}, {19, "600x26x12"}}, nullptr},
        {{{18, "LW"}, {19, "600x200x12x20x200"}}, "flange offset a more than B - tw"},
        {{{18, "LW"}, {19, "600x200x12x20x188"}}, nullptr},
        {{{21, "RHS"}, {22, "200x10x9"}}, "stiffener walls overlap: 2 tw not less than the width B"},
        {{{21, "LR"}, {22, "150x90x9x12"}}, "stiffener profile L 150x90x9.0x12.0 is not in the L table"},
        {{{21, "LR"}, {22, "150x90x9x9"}}, nullptr},
        // Named with the digits the row holds: not the table's 150x90x9x9
        // that runs in the row above, and not a tf of 0.1 the dialog takes.
        {{{21, "LR"}, {22, "150x90x9x9.04"}}, "stiffener profile L 150x90x9.0x9.04 is not in the L table"},
        {{{18, "TG"}, {19, "600x200x12x0.05"}}, "tf (girder) = 0.05 is refused (tf >= 0.1)"},
    };
    std::string file;
    for (const Case& c : cases) {
        auto set = c.set;
        set[21] = set.count(21) ? set[21] : "LR";
        set[22] = set.count(22) ? set[22] : "150x90x9x9";
        file += DataLine(set);
    }
    const auto path = Write("sections.fenki", file + "End\r\n");
    ASSERT_TRUE(kolbarg::OpenBatchFile(path, table, state, notifier).opened());
    const auto saved = kolbarg::SaveBatchResults(table, state, notifier, '.');
    ASSERT_TRUE(saved.saved()) << saved.message;
    const auto lines = common::SplitLines(common::ReadFileBytes(saved.resultPath).value_or(""));
    ASSERT_EQ(lines.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string& line = lines[i + 1];
        // Cells 13 to 15 (" Lk", " mf", " ms"): the recommended values of the
        // continuous girder of Lg 6000, whether the row was checked, could
        // not be built or was refused for its table profile.
        std::vector<std::string> cells;
        for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1)
            cells.push_back(line.substr(start, (end = line.find('\t', start)) - start));
        ASSERT_GT(cells.size(), 15u) << line;
        EXPECT_EQ(cells[12] + "|" + cells[13] + "|" + cells[14], "6000|24.0|12.0") << line;
        if (!cases[i].comment) {
            EXPECT_NE(line.find("\tCalc OK\t"), std::string::npos) << line;
            continue;
        }
        EXPECT_NE(line.find("\tCalc Error, "), std::string::npos) << line;
        EXPECT_NE(line.find(cases[i].comment), std::string::npos) << line;
        EXPECT_EQ(line.find("Calc OK"), std::string::npos) << line;
    }
    // The girder cell beside that refusal names the tf the row holds.
    EXPECT_NE(lines.back().find("\tTG600x200x12.0x0.05\t"), std::string::npos) << lines.back();
}

}  // namespace
