// Kolbar1 batch files: reading ".orva1i", loading a row, the results file.
// The whole results run is covered by the golden files of tests/kolbar1/batch.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "tests/kolbar1/engine/Plate1Fixture.h"
#include "tests/common/DecimalPointCells.h"
#include "common/core/TextFile.h"
#include "kolbar1/files/BatchFiles.h"

namespace kolbar1 {
namespace {

const std::string kRow = "Deck\tField A\t1\t235.5\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0";

std::string Rows(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += kRow + "\r\n";
    return s;
}

TEST(BatchFiles, RowsCommentsAndALowerCaseEnd) {
    BatchTable t;
    const std::string bytes = "  " + kRow + "  \r\n% aft deck\tignored\r\n" +
                              "Deck\tField B\t1\t235\t210000\t1.15\t2000\t800\t12\t-90\t-90\t0\t0\t0\t0\textra\r\n"
                              "end\r\nnot read\r\n";
    ASSERT_TRUE(ParseBatchInput(bytes, 0, t).ok);
    ASSERT_EQ(t.Rows.size(), 3u);
    EXPECT_EQ(BatchListEntries(t), (std::vector<common::BatchListEntry>{{0, "Field A"}, {2, "Field B"}}));
    EXPECT_EQ(FirstDataRow(t), 0);
    EXPECT_EQ(t.Rows[0].Project, "Deck");  // leading and trailing blanks stripped
    EXPECT_EQ(t.Rows[2].SigxA, -90);

    // The results: the header, the first row, the comment text, the second row.
    Plate1State st = test::DefaultState();
    st.Batch = t;
    common::SilentNotifier quiet;
    const auto lines = common::SplitLines(BatchResultsBytes(st, quiet));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("Project:\tIdentification:\t", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Deck\tField A\t1.00\t236.\t2.10E+5\t1.15\t2000\t800\t12.0\t-100.0\t", 0), 0u);
    EXPECT_EQ(lines[2], "% aft deck");
    EXPECT_EQ(lines[3].rfind("Deck\tField B\t", 0), 0u);
    EXPECT_EQ(st.Input.Identification, "Field B");  // the last data row stays loaded

    ASSERT_TRUE(ParseBatchInput("% first\r\n" + kRow + "\r\nEND\r\n", 0, t).ok);
    EXPECT_EQ(FirstDataRow(t), 1);
}

TEST(BatchFiles, CommaAndPointReadUnderEitherLocale) {
    const std::string bytes = "P\tI\t1\t235\t210000\t1,15\t2000\t800\t12.5\t-100,5\t-100.5\t0\t0\t0\t0,05\r\nEnd\r\n";
    for (common::DecimalMode mode : {common::DecimalMode{0}, common::DecimalMode{-1}}) {
        BatchTable t;
        ASSERT_TRUE(ParseBatchInput(bytes, mode, t).ok) << mode;
        EXPECT_EQ(t.Rows[0].gm, 1.15f);
        EXPECT_EQ(t.Rows[0].t, 12.5f);
        EXPECT_EQ(t.Rows[0].SigxA, -100.5f);
        EXPECT_EQ(t.Rows[0].SigxB, -100.5f);
        EXPECT_EQ(t.Rows[0].p, 0.05f);
    }
}

TEST(BatchFiles, TenThousandRowsAndNoMore) {
    BatchTable t;
    ASSERT_TRUE(ParseBatchInput(Rows(10000) + "End\r\n", 0, t).ok);
    EXPECT_EQ(t.Rows.size(), 10000u);
    BatchTable u;
    const FileOutcome tooMany = ParseBatchInput(Rows(10001) + "End\r\n", 0, u);
    EXPECT_FALSE(tooMany.ok);
    // In the words of every program's batch file.
    EXPECT_EQ(tooMany.reason, "line 10001: more than 10000 rows before the End line");
}

TEST(BatchFiles, BadFilesFailAndKeepThePreviousTable) {
    BatchTable t;
    ASSERT_TRUE(ParseBatchInput(kRow + "\r\nEnd\r\n", 0, t).ok);
    const std::string bad[] = {
        kRow + "\r\n",              // no End line
        kRow + "\r\n\r\nEnd\r\n",   // an empty line is a row without fields
        "P\tI\t1\t235\r\nEnd\r\n",  // fewer than 15 fields
    };
    for (const auto& b : bad) EXPECT_FALSE(ParseBatchInput(b, 0, t).ok) << b;
    // Line ends only, to near the size limit: refused at the first line.
    const FileOutcome blank = ParseBatchInput(std::string(8'000'000, '\n'), 0, t);
    EXPECT_FALSE(blank.ok);
    EXPECT_EQ(blank.reason, "line 1: fewer than 15 fields");
    // A text that is no number refuses its row, in either decimal setting.
    const std::string text = "P\tI\t1\tx\t210000\t1\t2000\t800\t12\t0\t0\t0\t0\t0\t0\r\nEnd\r\n";
    for (common::DecimalMode mode : {common::DecimalMode{0}, common::DecimalMode{-1}}) {
        ASSERT_TRUE(ParseBatchInput(text, mode, t).ok) << mode;
        ASSERT_EQ(t.Rows.size(), 1u);
        EXPECT_EQ(t.Rows[0].Refusal, "fyk = x is not a number") << mode;
    }
}

TEST(BatchFiles, LoadingARowTakesEveryFieldFromIt) {
    Plate1State st = test::DefaultState();
    st.Input.FileName = "/cases/main.kbr1";
    st.Input.BucklingCheck = 1.0f;
    ASSERT_TRUE(ParseBatchInput(kRow + "\r\nEnd\r\n", 0, st.Batch).ok);
    common::RecordingNotifier n;
    ASSERT_TRUE(LoadBatchRow(st, 0, n).ok);
    EXPECT_EQ(st.Input.fyk, 236);  // 235.5: half to even
    EXPECT_EQ(st.Input.MaterialIndex, st.Materials.LastGrade());
    EXPECT_EQ(st.Input.s, 800);
    EXPECT_EQ(st.Input.SigxA, -100);
    // The box is a new case's, cleared; s/t = 66.7: the plate needs its buckling check all the same.
    EXPECT_EQ(st.Input.BucklingCheck, 0.0f);
    EXPECT_TRUE(st.Results.BucklingRowShown);
    // A row is a new case of no file: Save asks for a name and never writes
    // the row over the file of the case before.
    EXPECT_EQ(st.Input.FileName, common::kNewFile);
    EXPECT_TRUE(st.Status.Evaluated());
    EXPECT_FALSE(LoadBatchRow(st, 1, n).ok);
}

TEST(BatchFiles, BreadthAboveLengthIsCheckedAndWrittenAsTheLength) {
    Plate1State st = test::DefaultState();
    ASSERT_TRUE(
        ParseBatchInput("P\tI\t1\t235\t210000\t1.15\t2000\t2500\t12\t-100\t-100\t0\t0\t0\t0\r\nEnd\r\n", 0, st.Batch)
            .ok);
    common::RecordingNotifier n;
    const std::string out = common::SplitLines(BatchResultsBytes(st, n))[1];
    EXPECT_EQ(n.texts, std::vector<std::string>{" l >= s "});
    // The s cell holds the breadth checked, as the window's box shows it.
    EXPECT_NE(out.find("\t2000\t2000\t12.0\t"), std::string::npos) << out;
    // The usage factors are those of s = L = 2000 (by hand: lambda_p = 0.525 x 166.7 x sqrt(235/210000)
    // = 2.927, Cx = 0.316, SigxRd = 64.57, UFbuck = 100/64.57 = 1.55; s = 2500 would give 1.90), and the
    // comment cell names the correction with the row's own breadth.
    EXPECT_NE(out.find("\t0.49\t1.55\t0.00\t NOK\ts = 2500 > L: checked with s = 2000"), std::string::npos) << out;
}

// fyk is held whole (halves to the even neighbour): the Material cell names
// the value checked, and the comment the row's own value beside it, before
// any other remark; a whole fyk says nothing.
TEST(BatchFiles, YieldThatIsNotWholeIsNamedInTheComment) {
    struct Case {
        const char *fyk, *s, *material, *comment;
    };
    for (const Case& c :
         {Case{"235.5", "800", "236.", "fyk = 235.5 is not a whole number: checked with fyk = 236"},
          Case{"234.5", "800", "234.", "fyk = 234.5 is not a whole number: checked with fyk = 234"},
          Case{"235", "800", "235.", ""},
          Case{"235.5", "2500", "236.",
               "fyk = 235.5 is not a whole number: checked with fyk = 236; s = 2500 > L: checked with s = 2000"}}) {
        Plate1State st = test::DefaultState();
        ASSERT_TRUE(ParseBatchInput(std::string("P\tI\t1\t") + c.fyk + "\t210000\t1.15\t2000\t" + c.s +
                                        "\t12\t-100\t-100\t0\t0\t0\t0\r\nEnd\r\n",
                                    0, st.Batch)
                        .ok);
        common::RecordingNotifier n;
        const std::string out = common::SplitLines(BatchResultsBytes(st, n))[1];
        EXPECT_EQ(out.substr(0, out.find("\t2.10E+5")), std::string("P\tI\t1.00\t") + c.material) << c.fyk;
        EXPECT_EQ(out.substr(out.rfind('\t') + 1), c.comment) << out;
    }
}

// Both parts of a check can fail on their own in one row: the comment cell
// gives both reasons, the lateral one first, never only the first found.
TEST(BatchFiles, LateralAndBucklingFailuresBothGoToTheComment) {
    Plate1State st = test::DefaultState();
    // By hand: 0.75 (300/235)^2 = 1.22 > 1 leaves eq 5.2 no real value; with
    // h = 0.05 x 100 - 0.75 = 4.25, kp = 1 - 4.25 (60/235 - 0.0002) < 0 is 0,
    // so SigyRd = 0. The yield row stands: sqrt(300^2 + 50^2 - 300 x 50) / 235
    // x 1.15 = 1.36.
    ASSERT_TRUE(ParseBatchInput("P\tI\t1\t235\t210000\t1.15\t2000\t1000\t10\t-300\t-300\t-50\t-50\t0\t60\r\nEnd\r\n", 0,
                                st.Batch)
                    .ok);
    common::RecordingNotifier n;
    const std::string out = common::SplitLines(BatchResultsBytes(st, n))[1];
    const std::string tail =
        " NOK\tlateral pressure: the in-plane stresses alone reach the yield stress; buckling: the lateral pressure "
        "leaves no transverse resistance (SigyRd = 0)";
    ASSERT_GE(out.size(), tail.size()) << out;
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << out;
    EXPECT_NE(out.find("\t1.36\t"), std::string::npos) << out;
}

// With the decimal comma every cell of every kind of row carries it: the
// numbers of a checked row, a fyk that is not whole and a breadth above the
// length named in the comment, a row whose fyk its field cannot hold, a row
// that cannot be evaluated.
TEST(BatchFiles, EveryCellTakesTheDecimalComma) {
    Plate1State st = test::DefaultState();
    st.DecimalSeparator = ',';
    ASSERT_TRUE(ParseBatchInput("P\tI\t1\t235.5\t210000\t1.15\t2000\t2500\t12.5\t-100.5\t-100\t0\t0\t0\t0.05\r\n"
                                "P\tI\t1\t40000.5\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0\r\n"
                                "P\tI\t1\t235\t210000\t1.15\t2000\t1000\t10\t-300\t-300\t-50\t-50\t0\t60\r\n"
                                "End\r\n",
                                0, st.Batch)
                    .ok);
    common::RecordingNotifier n;
    const auto lines = common::SplitLines(BatchResultsBytes(st, n));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].rfind("P\tI\t1,00\t236,\t2,10E+5\t1,15\t2000\t2000\t12,5\t-100,5\t", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("fyk = 235,5 is not a whole number"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("fyk = 40000,5 does not fit its whole-number field"), std::string::npos) << lines[2];
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(separatortest::CellsWithADecimalPoint(lines[i]), std::vector<std::string>{}) << lines[i];
}

TEST(BatchFiles, ResultsPathNeverTheBatchFile) {
    EXPECT_EQ(ResultsPath("/d/results.orva1i"), "/d/results.orva1o");
    EXPECT_EQ(ResultsPath("/d/RESULTS.ORVA1I"), "/d/RESULTS.orva1o");
    EXPECT_EQ(ResultsPath("/d/old.orva1o"), "/d/old.orva1o.orva1o");
    EXPECT_EQ(ResultsPath(""), "");
    Plate1State st;
    common::SilentNotifier quiet;
    EXPECT_FALSE(WriteBatchResults(st, ResultsPath(st.Batch.FileName), quiet).ok);

    // A link named as the results that leads to the batch file is refused,
    // and the batch file stays whole.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kolbar1-linked-" + std::to_string(std::random_device()()));
    fs::create_directories(dir);
    const std::string bytes = "P\tI\t1\t235\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t-5\t-5\t0\t0\r\nEnd\r\n";
    ASSERT_TRUE(common::SaveFileAtomic(dir / "linked.orva1i", bytes));
    fs::create_symlink(dir / "linked.orva1i", dir / "linked.orva1o");
    ASSERT_TRUE(ReadBatchInput(st, (dir / "linked.orva1i").string()).ok);
    const FileOutcome written = WriteBatchResults(st, ResultsPath(st.Batch.FileName), quiet);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.message, "can't save file - " + (dir / "linked.orva1o").string() +
                                   "\nit is the batch file itself: writing the results would replace it");
    EXPECT_EQ(common::ReadFileBytes(dir / "linked.orva1i").value_or(""), bytes);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kolbar1
