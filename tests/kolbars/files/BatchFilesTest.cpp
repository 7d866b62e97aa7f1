#include "kolbars/files/BatchFiles.h"

#include <gtest/gtest.h>

#include <map>

#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "kolbars/engine/Recalculate.h"
#include "kolbars/files/InputFiles.h"
#include "tests/common/DecimalPointCells.h"
#include "tests/kolbars/files/BatchLines.h"
#include "tests/kolbars/files/FilesFixture.h"

namespace kolbars::test {
namespace {

using BatchFiles = FilesTest;

std::string File(const std::vector<std::string>& lines) { return common::JoinLines(lines); }

// The result lines of a batch file of these lines, checked in `state`.
std::vector<std::string> ResultLinesOf(StiffenerState& state, const std::vector<std::string>& lines) {
    common::RecordingNotifier notes;
    BatchTable table;
    EXPECT_TRUE(ParseBatchInput(File(lines), state, table, notes).ok);
    return common::SplitLines(BatchResultBytes(state, table, state.DecimalSeparator));
}

// Cell `number` (from 1, as the header counts) of a result line.
std::string CellOf(const std::string& line, int number) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const auto at = line.find('\t', start);
        cells.push_back(line.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return cells.at(static_cast<std::size_t>(number - 1));
}

TEST_F(BatchFiles, CommentsAndDataRowsInFileOrder) {
    common::RecordingNotifier notes;
    BatchTable table;
    const auto out = ParseBatchInput(File({"% first comment", "%second", DataLine({{1, "A"}}),
                                           "  " + DataLine({{1, "B"}}) + "  ", "eNd", "not read"}),
                                     state, table, notes);
    ASSERT_TRUE(out.ok) << out.detail;
    ASSERT_EQ(table.Rows.size(), 4u);
    EXPECT_TRUE(table.Rows[0].Comment);
    EXPECT_EQ(table.Rows[0].Text, "% first comment");
    EXPECT_EQ(table.Rows[1].Text, "%second");
    EXPECT_FALSE(table.Rows[2].Comment);
    EXPECT_EQ(table.Rows[2].Identification, "A");
    EXPECT_EQ(table.Rows[3].Identification, "B");  // blanks around the line are trimmed
    EXPECT_EQ(table.Rows[3].Text, "Deck");
    EXPECT_EQ(table.Rows[3].ProfileType, kBuiltUpL);
    EXPECT_EQ(table.Rows[3].psd, 0.03f);
    EXPECT_TRUE(notes.texts.empty());
    EXPECT_EQ(BatchListEntries(table), (std::vector<common::BatchListEntry>{{2, "A"}, {3, "B"}}));
    EXPECT_EQ(FirstDataRow(table), 2);
    EXPECT_EQ(FirstDataRow(table, 3), 3);

    // "End" alone: no rows. A file of no rows writes the header only.
    ASSERT_TRUE(ParseBatchInput(File({"End"}), state, table, notes).ok);
    EXPECT_TRUE(table.Rows.empty());
    EXPECT_EQ(FirstDataRow(table), -1);
    EXPECT_EQ(BatchResultBytes(state, table), BatchResultHeader() + "\r\n");
}

TEST_F(BatchFiles, ProfileCodesAndTheirDimensions) {
    struct Case {
        const char* code;
        const char* dims;
        int kind;
        float H, B, tw, tf;
    };
    const Case cases[] = {
        {"LR", "200x100x10x10", kRolledL, 200, 100, 10, 10},  {"LW", "200x90x9x12x5", kBuiltUpL, 200, 90, 9, 12},
        {"TG", "250x100x10x15", kBuiltUpT, 250, 100, 10, 15}, {"FB", "200x12", kBuiltUpFlatBar, 200, 0, 12, 0},
        {"BF", "200x10", kBulbFlat, 200, 0, 10, 0},           {"RHS", "200x100x8", kRHS, 200, 100, 8, 0},
        {"IG", "300x120x10x15", kBuiltUpI, 300, 120, 10, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        common::RecordingNotifier notes;
        BatchTable table;
        ASSERT_TRUE(ParseBatchInput(File({DataLine({{16, c.code}, {17, c.dims}}), "End"}), state, table, notes).ok);
        const BatchRow& r = table.Rows[0];
        EXPECT_EQ(r.ProfileType, c.kind);
        EXPECT_EQ(r.H, c.H);
        EXPECT_EQ(r.B, c.B);
        EXPECT_EQ(r.tw, c.tw);
        EXPECT_EQ(r.tf, c.tf);
    }
    // The trapezoid's third dimension is its a, the built-up L's fifth its aa.
    common::RecordingNotifier notes;
    BatchTable table;
    ASSERT_TRUE(
        ParseBatchInput(File({DataLine({{16, "TPZ"}, {17, "200x150x50x8"}}), DataLine({{17, "200x90x9x12x5"}}), "End"}),
                        state, table, notes)
            .ok);
    EXPECT_EQ(table.Rows[0].a, 50.0f);
    EXPECT_EQ(table.Rows[0].tw, 8.0f);
    EXPECT_EQ(table.Rows[1].aa, 5.0f);
}

// Shipped L table: 200x100x10x10 is row 7; 200x100x10x15, whose H, B and tw
// are row 7's, is no row (an L is found by all four). Bulb flats:
// 200x10 is row 13. A profile its table does not hold refuses its row, with
// the profile named: no other row (row 0, the case's own) stands in for it,
// and the other rows are read.
TEST_F(BatchFiles, TableRowsOfRolledLAndBulbFlat) {
    common::RecordingNotifier notes;
    BatchTable table;
    state.Input.BulbFlatRow = 5;
    ASSERT_TRUE(ParseBatchInput(
                    File({DataLine({{16, "LR"}, {17, "200x100x10x10"}}), DataLine({{16, "LR"}, {17, "210x95x9x12"}}),
                          DataLine({{16, "BF"}, {17, "200x10"}}), DataLine({{16, "BF"}, {17, "205x10"}}),
                          DataLine({{16, "LR"}, {17, "200x100x10x15"}}), "End"}),
                    state, table, notes)
                    .ok);
    ASSERT_EQ(table.Rows.size(), 5u);
    EXPECT_EQ(table.Rows[4].Refusal, "line 5: the profile L 200x100x10.0x15.0 is not in the L table");
    EXPECT_EQ(table.Rows[0].LRow, 7);
    EXPECT_TRUE(table.Rows[0].Refusal.empty());
    EXPECT_EQ(table.Rows[1].Refusal, "line 2: the profile L 210x95x9.0x12.0 is not in the L table");
    EXPECT_EQ(table.Rows[2].BulbFlatRow, 13);
    EXPECT_TRUE(table.Rows[2].Refusal.empty());
    EXPECT_EQ(table.Rows[3].Refusal, "line 4: the profile BF 205x10.0 is not in the bulb-flat table");
    EXPECT_TRUE(notes.texts.empty());
    // The refused row loads nothing and its result line says why.
    const BatchRowRun run = LoadBatchRow(state, table, 1);
    EXPECT_FALSE(run.loaded);
    EXPECT_EQ(run.failure, table.Rows[1].Refusal);
    const std::string line = RefusedResultLine(table.Rows[1]);
    EXPECT_EQ(line.substr(line.rfind('\t') + 1),
              "Refused, line 2: the profile L 210x95x9.0x12.0 is not in the L table");
    EXPECT_EQ(line.find("LR150x90"), std::string::npos);
    // In the decimal-comma setting the profile is named as the label beside
    // the profile button shows it.
    state.DecimalSeparator = ',';
    BatchTable comma;
    ASSERT_TRUE(ParseBatchInput(File({DataLine({{16, "LR"}, {17, "210x95x9x12"}}), "End"}), state, comma, notes).ok);
    EXPECT_EQ(comma.Rows[0].Refusal, "line 1: the profile L 210x95x9,0x12,0 is not in the L table");
}

TEST_F(BatchFiles, OwnValuesAreReadOnlyWhenAskedFor) {
    common::RecordingNotifier notes;
    BatchTable table;
    ASSERT_TRUE(ParseBatchInput(File({// continuous, own: lk, mf and ms
                                      DataLine({{10, "1"}, {11, "2500"}, {12, "20"}, {13, "10"}}),
                                      // sniped, own: lk and mf; field 13 is not read (not even a number)
                                      DataLine({{9, "1"}, {10, "1"}, {11, "2800"}, {12, "10"}, {13, "x"}}),
                                      // recommended: fields 11 to 13 are placeholders
                                      DataLine({{11, "-"}, {12, "-"}, {13, "-"}}), "End"}),
                                state, table, notes)
                    .ok);
    EXPECT_EQ(table.Rows[0].OwnValuesContinuous, 1);
    EXPECT_EQ(table.Rows[0].Lk, 2500.0f);
    EXPECT_EQ(table.Rows[0].FieldMoment, 20.0f);
    EXPECT_EQ(table.Rows[0].SupportMoment, 10.0f);
    EXPECT_EQ(table.Rows[1].OwnValuesSniped, 1);
    EXPECT_EQ(table.Rows[1].Lk, 2800.0f);
    EXPECT_EQ(table.Rows[1].SupportMoment, 0.0f);

    LoadBatchRow(state, table, 1);
    EXPECT_EQ(state.Input.lks.Value(), 2800);
    EXPECT_EQ(state.Input.Km2Sniped, 10.0f);
    LoadBatchRow(state, table, 0);
    EXPECT_EQ(state.Input.lkc.Value(), 2500);
    EXPECT_EQ(state.Input.Km2Continuous, 20.0f);
    EXPECT_EQ(state.Input.Km1Continuous.Value(), 10);
}

TEST_F(BatchFiles, EachRowKeepsItsOwnDesignFormat) {
    common::RecordingNotifier notes;
    BatchTable table;
    ASSERT_TRUE(ParseBatchInput(File({DataLine({{2, "1"}, {1, "W"}}), DataLine({{2, "0"}, {1, "L"}}), "End"}), state,
                                table, notes)
                    .ok);
    LoadBatchRow(state, table, 0);
    EXPECT_EQ(state.Input.SafetyFormat, 1);
    LoadBatchRow(state, table, 1);
    EXPECT_EQ(state.Input.SafetyFormat, 0);
}

TEST_F(BatchFiles, FlagsRoundHalfToEvenAndNumbersTakeEitherSeparator) {
    common::RecordingNotifier notes;
    BatchTable table;
    ASSERT_TRUE(ParseBatchInput(File({DataLine({{8, "0.5"}, {9, "1.49"}, {3, "0,9"}, {29, "-0.03"}}), "End"}), state,
                                table, notes)
                    .ok);
    EXPECT_EQ(table.Rows[0].OptimiseZStar, 0);    // 0.5 -> 0
    EXPECT_EQ(table.Rows[0].SnipedStiffener, 1);  // 1.49 -> 1
    EXPECT_EQ(table.Rows[0].UF, 0.9f);
    EXPECT_EQ(table.Rows[0].psd, -0.03f);
    // Loaded into the case, the cell is the number a case file holding
    // "-0.03" gives (and a box typed so stores), not its single's digits.
    LoadBatchRow(state, table, 0);
    EXPECT_EQ(state.Input.psd.Value(), -0.03);
    EXPECT_EQ(state.Input.psd.StoredKind(), common::StoredNumber::Kind::Double);
    // A yes/no column that rounds to neither 0 nor 1 refuses its row: the
    // check would read it as yes in one step and as no in another.
    for (const auto& [column, text] :
         std::vector<std::pair<int, const char*>>{{9, "1.5"}, {15, "2"}, {10, "-1"}, {2, "3"}, {8, "7"}}) {
        BatchTable refused;
        ASSERT_TRUE(ParseBatchInput(File({DataLine({{column, text}}), "End"}), state, refused, notes).ok);
        EXPECT_NE(refused.Rows.at(0).Refusal.find("must be 0 or 1"), std::string::npos) << column << " " << text;
    }
}

TEST_F(BatchFiles, LoadedRowForcesWhatTheFileDoesNotCarry) {
    common::RecordingNotifier notes;
    BatchTable table;
    ASSERT_TRUE(ParseBatchInput(File({"% comment", DataLine({{4, "315"}, {5, "300"}, {14, "1"}, {15, "1"}}), "End"}),
                                state, table, notes)
                    .ok);
    state.Input.StiffnessControl = 1;
    state.Input.WebStiffenerTransverse = 1;
    const std::string before = InputFileBytes(state.Input, state.CurrentStiffener);
    // A comment row and a row past the table load nothing.
    EXPECT_FALSE(LoadBatchRow(state, table, 0).loaded);
    EXPECT_FALSE(LoadBatchRow(state, table, 2).loaded);
    EXPECT_FALSE(LoadBatchRow(state, table, -1).loaded);
    EXPECT_EQ(InputFileBytes(state.Input, state.CurrentStiffener), before);

    const BatchRowRun run = LoadBatchRow(state, table, 1);
    EXPECT_TRUE(run.loaded);
    EXPECT_TRUE(run.evaluated) << run.failure;
    EXPECT_EQ(state.Input.PlateGrade, state.Materials.LastGrade());
    EXPECT_EQ(state.Input.StiffenerGrade, state.MemberMaterials.LastGrade());
    EXPECT_EQ(state.Input.fyp, 315.0f);  // the typed yield stresses stay
    EXPECT_EQ(state.Input.fys, 300.0f);
    EXPECT_EQ(state.Input.StiffnessControl, 0);
    EXPECT_EQ(state.Input.WebStiffenerTransverse, 0);
    EXPECT_EQ(state.Input.PlateFixation, 1.0f);
    EXPECT_EQ(state.Input.ConsiderShear, 1);
    EXPECT_EQ(state.Input.BuiltUpL.H.Value(), 200);
    EXPECT_EQ(state.CurrentStiffener.H.Value(), 200);

    // The row's case, saved, opens again without a word beside a bulb-flat
    // table cut to its first 10 rows: its bulb-flat row (the new case's 10,
    // a kind the built-up L does not use) is not looked up, and is kept.
    const std::string saved = InputFileBytes(state.Input, state.CurrentStiffener);
    WriteBytes(dir / "row.kbrs", saved);
    StiffenerState cut = state;
    cut.Profiles.bulb.LastRow = 9;
    const auto out = OpenInputFile(dir / "row.kbrs", FileFormat::Current, cut);
    ASSERT_TRUE(out.ok) << out.detail;
    EXPECT_EQ(out.detail, "");
    EXPECT_EQ(cut.Input.BulbFlatRow, 10);
    EXPECT_EQ(InputFileBytes(cut.Input, cut.CurrentStiffener), saved);
}

// Every bad file is refused whole: the table keeps what it held.
TEST_F(BatchFiles, BadFileIsRefusedAndChangesNothing) {
    std::vector<std::string> tooMany(kMaxBatchRows + 1, "% row");
    tooMany.push_back("End");
    std::vector<std::string> justEnough(kMaxBatchRows, "% row");
    justEnough.push_back("End");
    std::string shortLine = DataLine();
    shortLine.resize(shortLine.rfind('\t'));
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"no End line", File({DataLine()})},
        {"empty line", File({DataLine(), "", "End"})},
        {"29 fields", File({shortLine, "End"})},
        {"a number that is no number", File({DataLine({{18, "3000mm"}}), "End"})},
        {"an empty number", File({DataLine({{20, ""}}), "End"})},
        {"own values asked for but no number", File({DataLine({{10, "1"}, {11, "x"}}), "End"})},
        {"a flag that is no number", File({DataLine({{9, "yes"}}), "End"})},
        {"a number too large for a single", File({DataLine({{6, "1e40"}}), "End"})},
        {"a dimension that is no number", File({DataLine({{16, "RHS"}, {17, "200xx8"}}), "End"})},
        {"more than 10000 rows", File(tooMany)},
    };
    common::RecordingNotifier notes;
    BatchTable table;
    ASSERT_TRUE(ParseBatchInput(File({DataLine({{1, "kept"}}), "End"}), state, table, notes).ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = ParseBatchInput(c.bytes, state, table, notes);
        EXPECT_FALSE(out.ok);
        EXPECT_FALSE(out.detail.empty());
        ASSERT_EQ(table.Rows.size(), 1u);
        EXPECT_EQ(table.Rows[0].Identification, "kept");
        // In the words of every program's batch file.
        if (c.bytes.size() == File(tooMany).size()) {
            EXPECT_EQ(out.detail, "line 10001: more than 10000 rows before the End line");
        }
    }
    EXPECT_TRUE(ParseBatchInput(File(justEnough), state, table, notes).ok);
    EXPECT_EQ(table.Rows.size(), 10000u);

    const auto path = dir / "bad.tolmi";
    WriteBytes(path, "");
    const auto out = ReadBatchInput(path, state, table, notes);
    EXPECT_EQ(out.message, "Error in input file - " + path.string());
    EXPECT_EQ(ReadBatchInput(dir / "none.tolmi", state, table, notes).message,
              "can't find file - " + (dir / "none.tolmi").string());
}

// A flag other than 0 or 1 or a profile code the file format does not know
// refuses only its own row, with the line and the reason; the other rows
// are checked and written as ever, and a refused row writes nothing of
// another case.
TEST_F(BatchFiles, RowRefusedWithItsReasonTheOthersRun) {
    const std::string bytes = File({DataLine({{1, "good"}}), "% a comment", DataLine({{1, "flag"}, {9, "2"}}),
                                    DataLine({{1, "huge flag"}, {8, "70000"}}), DataLine({{1, "code"}, {16, "lr"}}),
                                    DataLine({{1, "dims"}, {16, "LW"}, {17, "200x90x9x12"}}), "End"});
    common::RecordingNotifier notes;
    BatchTable table;
    const auto out = ParseBatchInput(bytes, state, table, notes);
    ASSERT_TRUE(out.ok) << out.detail;
    ASSERT_EQ(table.Rows.size(), 6u);
    EXPECT_EQ(table.Rows[0].Refusal, "");
    EXPECT_EQ(table.Rows[2].Refusal, "line 3, sniped: \"2\" must be 0 or 1");
    EXPECT_EQ(table.Rows[3].Refusal, "line 4, z* optimisation: \"70000\" must be 0 or 1");
    EXPECT_EQ(table.Rows[4].Refusal, "line 5: the profile code \"lr\" is none of LR, LW, TG, FB, BF, RHS, TPZ, IG");
    EXPECT_EQ(table.Rows[5].Refusal.rfind("line 6: the profile LW needs 5 dimensions", 0), 0u) << table.Rows[5].Refusal;
    EXPECT_EQ(table.Rows[2].Identification, "flag");

    // The good row first, so that the case in force is a checked one.
    ASSERT_TRUE(LoadBatchRow(state, table, 0).evaluated);
    const std::string identification = state.Input.Identification;
    const BatchRowRun refused = LoadBatchRow(state, table, 2);
    EXPECT_FALSE(refused.loaded);
    EXPECT_EQ(refused.failure, table.Rows[2].Refusal);
    EXPECT_EQ(state.Input.Identification, identification);

    const std::vector<std::string> lines = common::SplitLines(BatchResultBytes(state, table, '.'));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(CellOf(lines[1], 68), "Calc OK");
    EXPECT_EQ(CellOf(lines[3], 2), "flag");
    EXPECT_EQ(CellOf(lines[3], 68), "Refused, line 3, sniped: \"2\" must be 0 or 1");
    for (int cell = 3; cell <= 67; ++cell) EXPECT_EQ(CellOf(lines[3], cell), "n/a") << cell;
    EXPECT_EQ(CellOf(lines[5], 68).rfind("Refused, line 5: the profile code", 0), 0u);
}

TEST_F(BatchFiles, ResultPathBesideTheBatchFile) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/d/deck.tolmi", "/d/deck.tolmo"},
        {"/d/deck.TOLMI", "/d/deck.tolmo"},
        {"/d/deck", "/d/deck.tolmo"},
        {"/d/deck.txt", "/d/deck.txt.tolmo"},
        {"/d/Deck 2.5 rev.B", "/d/Deck 2.5 rev.B.tolmo"},
        {"/d/deck.tolmo", "/d/deck.tolmo.tolmo"},  // never the batch file itself
        {"/d/v1.2/deck.tolmi", "/d/v1.2/deck.tolmo"},
    };
    for (const auto& [from, to] : cases) EXPECT_EQ(BatchResultPath(from).string(), to) << from;
}

// A batch file named like results has its results beside it under another
// name; only a results name that is the batch file itself (a link to it) is
// refused, with the batch file left whole.
TEST_F(BatchFiles, BatchFileNamedLikeItsResultIsNotOverwritten) {
    const std::string bytes = File({DataLine(), "End"});
    for (const char* name : {"deck.tolmo", "deck.TOLMO"}) {
        SCOPED_TRACE(name);
        const auto path = dir / name;
        WriteBytes(path, bytes);
        common::RecordingNotifier notes;
        BatchTable table;
        ASSERT_TRUE(ReadBatchInput(path, state, table, notes).ok);
        const auto out = WriteBatchResults(path, state, table);
        EXPECT_TRUE(out.ok) << out.message << "\n" << out.detail;
        EXPECT_EQ(out.path, dir / (std::string(name) + ".tolmo"));
        EXPECT_EQ(ReadBytes(path), bytes);
        EXPECT_EQ(common::SplitLines(ReadBytes(out.path)).at(0), BatchResultHeader());
    }
    const auto batch = dir / "linked.tolmi";
    WriteBytes(batch, bytes);
    std::filesystem::create_symlink(batch, dir / "linked.tolmo");
    common::RecordingNotifier notes;
    BatchTable table;
    ASSERT_TRUE(ReadBatchInput(batch, state, table, notes).ok);
    const auto out = WriteBatchResults(batch, state, table);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, "can't save file - " + (dir / "linked.tolmo").string());
    EXPECT_EQ(out.detail, "it is the batch file itself: writing the results would replace it");
    EXPECT_EQ(ReadBytes(batch), bytes);
}

TEST_F(BatchFiles, ResultFileWrittenAndItsFailure) {
    const auto path = dir / "deck.tolmi";
    WriteBytes(path, File({"% one", DataLine(), "End"}));
    common::RecordingNotifier notes;
    BatchTable table;
    table.ChosenRow = 1;
    ASSERT_TRUE(ReadBatchInput(path, state, table, notes).ok);
    const auto out = WriteBatchResults(path, state, table);
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_EQ(out.path, dir / "deck.tolmo");
    EXPECT_EQ(table.ChosenRow, 0);
    const auto lines = common::SplitLines(ReadBytes(dir / "deck.tolmo"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], BatchResultHeader());
    EXPECT_EQ(lines[1], "% one");
    EXPECT_EQ(lines[2].substr(lines[2].rfind('\t') + 1), "Calc OK");
    EXPECT_EQ(state.Input.Identification, "Row");  // the case is the last data row

    const auto missing = WriteBatchResults(dir / "gone" / "deck.tolmi", state, table);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, "can't save file - " + (dir / "gone" / "deck.tolmo").string());
}

TEST_F(BatchFiles, RowThatCannotBeEvaluatedIsNeverCalcOk) {
    common::RecordingNotifier notes;
    BatchTable table;
    // A zero span and a zero plate thickness: the chain meets a division by
    // zero; a good row after them runs normally.
    ASSERT_TRUE(ParseBatchInput(File({DataLine({{18, "0"}, {1, "span"}}), DataLine({{20, "0"}, {1, "t"}}),
                                      DataLine({{1, "good"}}), "End"}),
                                state, table, notes)
                    .ok);
    const auto lines = common::SplitLines(BatchResultBytes(state, table));
    ASSERT_EQ(lines.size(), 4u);
    for (int i : {1, 2}) {
        const std::string comment = lines[i].substr(lines[i].rfind('\t') + 1);
        EXPECT_EQ(comment.rfind("Calc Error, ", 0), 0u) << comment;
    }
    EXPECT_EQ(lines[3].substr(lines[3].rfind('\t') + 1), "Calc OK");

    // A failed row left in the case carries its error for whatever shows it,
    // in the words the same case checked again gives.
    for (int row : {0, 1}) {
        const BatchRowRun failed = LoadBatchRow(state, table, row);
        EXPECT_TRUE(failed.loaded);
        EXPECT_FALSE(failed.evaluated);
        ASSERT_TRUE(state.Status.NotEvaluated());
        const std::string reason = state.Status.Reason();
        EXPECT_NE(reason.find(failed.failure), std::string::npos) << reason;
        StiffenerState again = state;
        common::SilentNotifier quiet;
        RecalculateChecks(again, quiet);
        EXPECT_EQ(again.Status.Reason(), reason);
    }
}

// A row whose lengths the window's check corrects (s1 or s2 above l 3000,
// Lg below s1 + s2) is checked on the corrected lengths: its line is the line
// of the same row written with them, cell for cell, but for the Comment,
// which names each correction in the check's order before "Calc OK". A row
// the check refuses (t = 0) is left as it stands, corrected in nothing.
TEST_F(BatchFiles, RowIsCheckedOnTheLengthsTheWindowCorrects) {
    struct Case {
        std::map<int, std::string> given, checked;  // columns 19 Lg, 21 s1, 22 s2
        std::string notes;
    };
    const std::vector<Case> cases = {
        {{{21, "4000"}, {19, "4000"}}, {{21, "3000"}, {19, "4000"}}, "s1 = 4000 > l: checked with s1 = 3000"},
        {{{22, "3200.5"}, {19, "4000"}}, {{22, "3000"}, {19, "4000"}}, "s2 = 3200.5 > l: checked with s2 = 3000"},
        {{{19, "1000"}}, {{19, "1300"}}, "Lg = 1000 < s1 + s2: checked with Lg = 1300"},
        {{{21, "4000"}},
         {{21, "3000"}, {19, "3700"}},
         "s1 = 4000 > l: checked with s1 = 3000; Lg = 3000 < s1 + s2: checked with Lg = 3700"},
        {{{21, "4000"}, {22, "5000"}, {19, "9000"}},
         {{21, "3000"}, {22, "3000"}, {19, "9000"}},
         "s1 = 4000 > l: checked with s1 = 3000; s2 = 5000 > l: checked with s2 = 3000"},
        {{{22, "5000"}, {19, "1000"}},
         {{22, "3000"}, {19, "3600"}},
         "s2 = 5000 > l: checked with s2 = 3000; Lg = 1000 < s1 + s2: checked with Lg = 3600"},
        {{{21, "4000"}, {22, "5000"}, {19, "1000"}},
         {{21, "3000"}, {22, "3000"}, {19, "6000"}},
         "s1 = 4000 > l: checked with s1 = 3000; s2 = 5000 > l: checked with s2 = 3000; "
         "Lg = 1000 < s1 + s2: checked with Lg = 6000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        const auto lines = ResultLinesOf(state, {DataLine(c.given), DataLine(c.checked), "End"});
        ASSERT_EQ(lines.size(), 3u);
        const std::string given = lines[1], checked = lines[2];
        EXPECT_EQ(CellOf(given, 68), c.notes + "; Calc OK");
        EXPECT_EQ(CellOf(checked, 68), "Calc OK");
        EXPECT_EQ(given.substr(0, given.rfind('\t')), checked.substr(0, checked.rfind('\t')));
    }
    // Each correction warns, as the window's check does, where the row is
    // chosen (a notifier given); a results file is written without a word.
    common::RecordingNotifier notes;
    BatchTable table;
    ASSERT_TRUE(
        ParseBatchInput(File({DataLine({{21, "4000"}, {22, "5000"}, {19, "1000"}}), "End"}), state, table, notes).ok);
    const BatchRowRun run = LoadBatchRow(state, table, 0, notes);
    EXPECT_TRUE(run.evaluated);
    EXPECT_EQ(notes.texts, (std::vector<std::string>{" s1 <= l, Program corrects the value  ",
                                                     " s2 <= l, Program corrects the value   ",
                                                     " Lg >= (s1 + s2), Program corrects the value "}));
    // A refused row is no check: its lengths stay as the row gives them.
    const auto refused = ResultLinesOf(state, {DataLine({{20, "0"}, {21, "4000"}}), "End"});
    EXPECT_EQ(CellOf(refused.at(1), 21), "4000");
    EXPECT_EQ(CellOf(refused.at(1), 68), "Calc Error, t = 0.0 is refused (0.1 <= t)");
}

// Where the locale writes a decimal comma, every number of the result file
// carries it. The default panel (values of its hand calculation in the
// golden batch test): UF 1 -> "1,", fyp 355 -> "355,", fys "355,00",
// E -> "2,10E+5", gm "1,15", the built-up L "LW200x90x9,0x12,0x0,0",
// psd "0,03", se 629.72 -> "629,7", Nsd 1577.2 -> "1577,2".
TEST_F(BatchFiles, ResultNumbersTakeTheLocaleDecimalSeparator) {
    common::RecordingNotifier notes;
    BatchTable table;
    ASSERT_TRUE(ParseBatchInput(File({DataLine(), "End"}), state, table, notes).ok);
    const auto lines = common::SplitLines(BatchResultBytes(state, table, ','));
    ASSERT_EQ(lines.size(), 2u);
    const std::pair<int, const char*> expected[] = {
        {4, "1,"},    {5, "355,"},  {6, "355,00"}, {7, "2,10E+5"}, {8, "1,15"},    {17, "LW200x90x9,0x12,0x0,0"},
        {18, "3000"}, {29, "0,03"}, {31, "629,7"}, {34, "1577,2"}, {68, "Calc OK"}};
    for (const auto& [number, text] : expected) EXPECT_EQ(CellOf(lines[1], number), text) << number;

    // Every cell of every kind of row: the plate edges' kpp ("1,0", "0,5"),
    // a sniped stiffener's dashes, a row refused by a box's rule, a row
    // that cannot be evaluated.
    state.DecimalSeparator = ',';
    const auto rows = ResultLinesOf(state, {DataLine({{14, "1"}}), DataLine({{9, "1"}}), DataLine({{20, "0.05"}}),
                                            DataLine({{3, "0.40"}}), DataLine({{20, "0"}}), "End"});
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(CellOf(lines[1], 15), "1,0");
    EXPECT_EQ(CellOf(rows[1], 15), "0,5");
    for (std::size_t i = 1; i < rows.size(); ++i)  // the header's "Vsd>0.5*Vrd" is a name
        EXPECT_EQ(separatortest::CellsWithADecimalPoint(rows[i]), std::vector<std::string>{}) << rows[i];
}

// A row that fails before its check has written the recommended moment
// factors must not show the own factors (20 and 10) of the row before it:
// cells 12 to 14 of the failed row are "n/a"; a failed row with own values
// shows its own (25 and 11, as typed).
TEST_F(BatchFiles, FailedRowShowsNoMomentFactorsOfTheRowBefore) {
    const auto lines = ResultLinesOf(
        state, {DataLine({{1, "own"}, {10, "1"}, {11, "2500"}, {12, "20"}, {13, "10"}}),
                DataLine({{1, "recommended, t 0"}, {20, "0"}}),
                DataLine({{1, "own, t 0"}, {20, "0"}, {10, "1"}, {11, "2500"}, {12, "25"}, {13, "11"}}), "End"});
    ASSERT_EQ(lines.size(), 4u);
    auto cell = [&](int line, int number) { return CellOf(lines[static_cast<std::size_t>(line)], number); };
    EXPECT_EQ(cell(1, 13), "20.0");
    EXPECT_EQ(cell(1, 14), "10.0");
    for (int number : {12, 13, 14}) EXPECT_EQ(cell(2, number), "n/a") << number;
    EXPECT_EQ(cell(3, 12), "n/a");
    EXPECT_EQ(cell(3, 13), "25.0");
    EXPECT_EQ(cell(3, 14), "11.0");
}

// A T of H = -5 cannot be built: its web has no height, so the stiffener
// step fails and nothing that stands on it (the effective width, and with it
// the transverse buckling and plate checks) is evaluated. The window lists
// none of them, and the results file writes "n/a" for every usage factor,
// never a ratio of a row before; the comment names the web.
// So is an RHS whose walls overlap (200x10x9: 2 tw = 18 > B), and a built-up
// L whose flange is offset clear of its web (a = 200 or 1000 > B - tw = 81).
TEST_F(BatchFiles, RowWhoseStiffenerCannotBeBuiltWritesNoRatio) {
    const auto lines =
        ResultLinesOf(state, {DataLine({{1, "sound T"}, {16, "TG"}, {17, "200x100x10x15"}, {29, "0"}}),
                              DataLine({{1, "H -5"}, {16, "TG"}, {17, "-5x100x10x15"}, {29, "0"}}),
                              DataLine({{1, "RHS walls overlap"}, {16, "RHS"}, {17, "200x10x9"}, {29, "0"}}),
                              DataLine({{1, "L a 200"}, {16, "LW"}, {17, "200x90x9x12x200"}, {29, "0"}}),
                              DataLine({{1, "L a 1000"}, {16, "LW"}, {17, "200x90x9x12x1000"}, {29, "0"}}),
                              DataLine({{1, "L a B - tw"}, {16, "LW"}, {17, "200x90x9x12x81"}, {29, "0"}}), "End"});
    ASSERT_EQ(lines.size(), 7u);
    auto cell = [&](int line, int number) { return CellOf(lines[static_cast<std::size_t>(line)], number); };
    ASSERT_EQ(cell(1, 68), "Calc OK");
    ASSERT_NE(cell(1, 53), "n/a");
    ASSERT_EQ(cell(6, 68), "Calc OK");
    const char* why[] = {"web height hw not positive", "walls overlap: 2 tw not less than the width B",
                         "flange offset a more than B - tw", "flange offset a more than B - tw"};
    for (int line = 2; line <= 5; ++line) {
        EXPECT_NE(cell(line, 68).find("Calc Error"), std::string::npos) << cell(line, 68);
        EXPECT_NE(cell(line, 68).find(why[line - 2]), std::string::npos) << cell(line, 68);
        for (int number : {30, 31, 53, 54, 55, 56, 57, 58, 59, 61, 62, 63, 64, 65, 66, 67})
            EXPECT_EQ(cell(line, number), "n/a") << line << " " << number;
    }
}

// The profile cell names each dimension as the row holds it: an RHS of B
// 16.1 (walls 2 tw = 16 < B, checked) is "RHS200x16.1x8.0", where the
// pattern's "RHS200x16x8.0" would read as the B = 16 whose walls overlap;
// B = 16 itself is refused. A table profile the table does not hold is named
// with its own digits too ("BF 80.04x5.0", never "BF 80x5.0" beside the
// table's 80x5 that runs).
TEST_F(BatchFiles, ProfileCellNamesTheDimensionsTheRowHolds) {
    const auto lines = ResultLinesOf(state, {DataLine({{1, "B 16.1"}, {16, "RHS"}, {17, "200x16.1x8"}, {29, "0"}}),
                                             DataLine({{1, "B 16"}, {16, "RHS"}, {17, "200x16x8"}, {29, "0"}}),
                                             DataLine({{1, "bulb"}, {16, "BF"}, {17, "80.04x5"}}), "End"});
    ASSERT_EQ(lines.size(), 4u);
    const auto profileCell = [](const std::string& line) {
        for (int number = 1; number <= 70; ++number)
            if (CellOf(line, number).rfind("RHS", 0) == 0) return CellOf(line, number);
        return std::string();
    };
    EXPECT_EQ(CellOf(lines[1], 68), "Calc OK");
    EXPECT_EQ(profileCell(lines[1]), "RHS200x16.1x8.0");
    EXPECT_NE(CellOf(lines[2], 68).find("walls overlap"), std::string::npos) << CellOf(lines[2], 68);
    EXPECT_NE(CellOf(lines[3], 68).find("BF 80.04x5.0 is not in the bulb-flat table"), std::string::npos)
        << CellOf(lines[3], 68);
}

// The input cells name the values the row holds with their digits, as the
// check used them; the check's results keep their patterns. Each value below
// is one a pattern's text (or seven significant digits) would name otherwise:
// 355.555 is not "355.56", E 206123 not "2.06E+5", gm 1.155 not "1.16" and
// 1.125 not "1.13", the own lk 2500.4 not "2500", km 10.06 not "10.1", and
// the single 3000.0625 (3000 + 1/16, exact) not "3000.062".
TEST_F(BatchFiles, InputCellsNameTheDigitsTheRowHolds) {
    const auto lines = ResultLinesOf(
        state, {DataLine({{4, "355.555"},
                          {5, "355.555"},
                          {6, "206123"},
                          {7, "1.155"},
                          {10, "1"},
                          {11, "2500.4"},
                          {12, "10.06"},
                          {13, "12.06"},
                          {23, "3000.0625"},
                          {24, "-100.00001"},
                          {28, "40.0625"}}),
                DataLine({{7, "1.125"}}), DataLine({{9, "1"}, {10, "1"}, {11, "2800.4"}, {12, "8.06"}}), "End"});
    ASSERT_EQ(lines.size(), 4u);
    struct Cell {
        int line, number;
        const char* text;
    };
    for (const Cell& c : {Cell{1, 5, "355.555"}, Cell{1, 6, "355.555"}, Cell{1, 7, "206123"}, Cell{1, 8, "1.155"},
                          Cell{1, 12, "2500.4"}, Cell{1, 13, "10.06"}, Cell{1, 14, "12.06"}, Cell{1, 23, "3000.0625"},
                          Cell{1, 24, "-100.00001"}, Cell{1, 28, "40.0625"}, Cell{2, 8, "1.125"}, Cell{3, 12, "2800.4"},
                          Cell{3, 13, "8.06"},
                          // Where the pattern's text reads back as the value, it stands.
                          Cell{2, 5, "355."}, Cell{2, 7, "2.10E+5"}, Cell{2, 13, "24.0"}, Cell{2, 14, "12.0"}})
        EXPECT_EQ(CellOf(lines[static_cast<std::size_t>(c.line)], c.number), c.text)
            << "line " << c.line << " cell " << c.number;
    for (int line : {1, 2, 3}) EXPECT_EQ(CellOf(lines[static_cast<std::size_t>(line)], 68), "Calc OK") << line;
}

// A row whose steps ran but could not work out some usage factors writes
// "n/a" for them, never the marker -2.00 that reads as a passing value.
// - Flat bar 100x10 on a 12 mm plate, l = 6000, Sigx = -200: Nsd =
//   (200 * 600 * 12 + 200 * 1000) / 1000 = 1640 kN; with se = 443 mm the radius
//   of gyration is about 23.7 mm, so even at the shortest recommended lk =
//   l / 2 Ne = pi^2 * E * 6311 / (3000 / 23.7)^2 = 814 kN < Nsd (Eq 7.72).
// - Tau = 200 MPa: 0.75 * (100/355)^2 + 3 * (200/355)^2 = 1.01 >= 1, Eq 5.2 has
//   no root, so the lateral usage factor is not worked out.
// - Sigx = -330 MPa above fyd = 355 / 1.15 = 308.7 MPa with a pressure: no
//   section modulus is sufficient on either side.
TEST_F(BatchFiles, UsageFactorsNotWorkedOutAreNotApplicable) {
    const auto lines = ResultLinesOf(
        // clang-format off
        state, {DataLine({{1, "Nsd above Ne"}, {16, "FB"}, {17, "100x10"}, {18, "6000"}, {19, "6000"}, {20, "12"},
                          {21, "600"}, {22, "600"}, {23, "6000"}, {24, "-200"}, {25, "-200"}, {26, "0"}, {27, "0"},
                          {28, "0"}, {29, "0.01"}}),
                // clang-format on
                DataLine({{1, "Eq 5.2 without root"}, {28, "200"}}),
                DataLine({{1, "no Zs"}, {24, "-330"}, {25, "-330"}, {26, "0"}, {27, "0"}, {28, "0"}}), "End"});
    ASSERT_EQ(lines.size(), 4u);
    auto cell = [&](int line, int number) { return CellOf(lines[static_cast<std::size_t>(line)], number); };
    for (int number = 55; number <= 58; ++number) EXPECT_EQ(cell(1, number), "n/a") << "UF1s..UF2p " << number;
    EXPECT_NE(cell(1, 68).find("Nsd >= Ne"), std::string::npos) << cell(1, 68);
    EXPECT_EQ(cell(2, 62), "n/a");  // UFplat
    EXPECT_EQ(cell(3, 66), "n/a");  // UFzp
    EXPECT_EQ(cell(3, 67), "n/a");  // UFzs
    for (int line = 1; line <= 3; ++line) {
        EXPECT_EQ(lines[static_cast<std::size_t>(line)].find("-2.00"), std::string::npos) << lines[line];
        EXPECT_NE(cell(line, 68), "Calc OK");
    }
}

}  // namespace
}  // namespace kolbars::test

namespace kolbars::test {
namespace {

using BatchErrors = FilesTest;

// A row whose shear stress leaves ksp without a value (Tau 210 above
// fyp/sqrt(3) = 204.96, below the Tau box's TauRd = 204.96 / 0.9 = 227.7 with
// gm 0.9) also fails the lateral-pressure roots later in the run: its comment
// and the window's message name the shear stress, the cause that came first. A row with only the transverse stresses too high keeps the
// file's own wording.
TEST_F(BatchErrors, CommentNamesTheFirstCause) {
    const std::string ksp = "ksp has no value, Tau >= fyp/sqrt(3), ref ch 7.4. Decrease Tau-stress.";
    const struct {
        std::map<int, std::string> set;
        std::string comment;
        std::string message;  // the start of the window's error text
    } cases[] = {
        {{{1, "shear"}, {7, "0.9"}, {28, "210"}}, "Calc Error, " + ksp, "Error:  " + ksp},
        {{{1, "sigy"}, {26, "-300"}, {27, "-300"}}, kCalcErrorSigy, "Error:  "},
        {{{1, "good"}}, kCalcOk, ""},
    };
    std::vector<std::string> lines;
    for (const auto& c : cases) lines.push_back(DataLine(c.set));
    lines.push_back("End");
    common::RecordingNotifier notes;
    BatchTable table;
    ASSERT_TRUE(ParseBatchInput(common::JoinLines(lines), state, table, notes).ok);
    const auto out = common::SplitLines(BatchResultBytes(state, table));
    ASSERT_EQ(out.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string& line = out[i + 1];
        EXPECT_EQ(line.substr(line.rfind('\t') + 1), cases[i].comment) << i;
        const BatchRowRun run = LoadBatchRow(state, table, static_cast<int>(i));
        EXPECT_TRUE(run.evaluated) << i;
        EXPECT_EQ(state.Status.Reason().rfind(cases[i].message, 0), 0u) << state.Status.Reason();
        EXPECT_EQ(!state.Status.NotEvaluated(), cases[i].message.empty()) << state.Status.Reason();
    }
}

// A row whose transverse stresses leave Eq 7.16 without a root and whose own
// moment factors lie outside their boxes' rule: the row is not evaluated, and
// what the window shows of it next is the refusal its comment names.
TEST_F(BatchErrors, FailedRowLeavesTheReasonOfItsComment) {
    common::RecordingNotifier notes;
    BatchTable table;
    ASSERT_TRUE(
        ParseBatchInput(
            File({DataLine({{10, "1"}, {11, "3000"}, {12, "-24"}, {13, "-12"}, {26, "-300"}, {27, "-300"}}), "End"}),
            state, table, notes)
            .ok);
    const BatchRowRun run = LoadBatchRow(state, table, 0);
    ASSERT_FALSE(run.evaluated);
    EXPECT_EQ(run.failure,
              "km1 (continuous stiffener) = -12.0 is refused (3 <= moment factor <= 40); km2 (continuous stiffener) = "
              "-24.0 is refused (3 <= moment factor <= 40)");
    EXPECT_TRUE(state.Status.NotEvaluated());
    EXPECT_EQ(state.Status.Reason(), run.failure);
}

}  // namespace
}  // namespace kolbars::test
