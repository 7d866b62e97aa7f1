/*
 * Tests for the batch-file reader. ParseBatchInput turns file text into a BatchTable, checking
 * profiles against TestProfiles; ReadBatchInput does the same from a path; BatchErrorMessage turns
 * a thrown BatchFileError into the text shown to the user; BatchResultPath names the result file.
 * Parse wraps one read and records its error text and line instead of letting the exception
 * escape. The cases cover comment rows and the End line, how each column is read, profile codes,
 * refusals of a single row, the row limit, line endings, files on disk and result names. A failed
 * read must leave the table already loaded unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <map>

#include "tests/kolbarg/files/BatchLines.h"
#include "tests/kolbarg/files/TestTables.h"
#include "common/core/NumberParse.h"
#include "kolbarg/files/BatchInput.h"

namespace {

using kolbarg::BatchFileError;
using kolbarg::BatchTable;
using kolbarg::ParseBatchInput;
using kolbarg::test::DataLine;

// One read's outcome: the table as filled, and the error text with its line. The line stays -1
// when the read went through; a failure naming the file as a whole gives 0.
struct Parsed {
    BatchTable table;
    std::string error;  // empty when the read went through
    int line = -1;
};

// Every failure here must be of kind Bad. A NotFound failure is still recorded, but it also fails
// the calling test through the EXPECT. Exceptions of other types propagate.
Parsed Parse(const std::string& bytes) {
    Parsed p;
    try {
        ParseBatchInput(bytes, p.table, kolbarg::test::TestProfiles());
    } catch (const BatchFileError& e) {
        EXPECT_EQ(e.kind(), BatchFileError::Kind::Bad);
        p.error = e.what();
        p.line = e.line();
    }
    return p;
}

// Comment lines are found after leading blanks and keep their text without those blanks. A line
// "%End" is a comment, not the end. "  eNd  " ends the file whatever its case and blanks, and the
// text after it is never read, so the table has 5 rows.
TEST(BatchInput, CommentsEndAndRowPositions) {
    const std::string file =
        "%Deck girders, sheet 1\r\n"
        "   %indented comment\r\n" +
        DataLine() + "%End is a comment here\r\n" + DataLine({{1, "G2"}}) + "  eNd  \r\n" +
        "garbage after the end line\r\n";
    const Parsed p = Parse(file);
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.table.RowCount, 5);
    // A comment row keeps its text in its Project field, which is why Project holds the "%" lines
    // here.
    const bool comment[] = {true, true, false, true, false};
    const char* project[] = {"%Deck girders, sheet 1", "%indented comment", "Deck", "%End is a comment here", "Deck"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p.table.rows[i].IsComment, comment[i]) << i;
        EXPECT_EQ(p.table.rows[i].Project, project[i]) << i;
    }
    EXPECT_EQ(p.table.rows[4].Identification, "G2");
    // FirstDataRow skips the two leading comments and gives index 2. ListEntries shows a comment
    // row's text and a data row's Identification.
    EXPECT_EQ(p.table.FirstDataRow(), 2);
    EXPECT_EQ(p.table.ListEntries(), (std::vector<std::string>{"%Deck girders, sheet 1", "%indented comment", "G1",
                                                               "%End is a comment here", "G2"}));
}

TEST(BatchInput, DataRowColumns) {
    // Continuous girder with its own values: Lk, km2 and km1 are read; a
    // decimal comma reads as a decimal point; flags round half to even.
    // clang-format off
    const Parsed p = Parse(DataLine({{2, "1"}, {3, "0,8"}, {8, "1"}, {9, "1"}, {11, "1"}, {12, "5500"},
                                     {13, "20"}, {14, "10"}, {15, "0.5"}, {16, "1"}, {17, "1.4"},
                                     {20, "1"}, {34, "-0,05"}}) +
                            "End\r\n");
    // clang-format on
    ASSERT_EQ(p.error, "");
    // Cells the test sets are read as typed. The others come from DataLine's defaults, such as fyp
    // 355, fyg 315 and gm 1.15. The row's SafetyFormat is also taken up by the table.
    const auto& r = p.table.rows[0];
    EXPECT_EQ(r.SafetyFormat, 1);
    EXPECT_EQ(p.table.SafetyFormat, 1);
    EXPECT_EQ(r.UF, 0.8f);
    EXPECT_EQ(r.fyp, 355.0f);
    EXPECT_EQ(r.fyg, 315.0f);
    EXPECT_EQ(r.E, 210000.0f);
    EXPECT_EQ(r.gm, 1.15f);
    EXPECT_EQ(r.OptimiseZStar, 1);
    EXPECT_EQ(r.EffectiveWidthMethod, 1);
    EXPECT_EQ(r.SnipedGirder, 0);
    EXPECT_EQ(r.OwnValuesContinuous, 1);
    EXPECT_EQ(r.Lk, 5500.0f);
    EXPECT_EQ(r.Km2Continuous, 20.0f);
    EXPECT_EQ(r.Km1Continuous, 10.0f);
    // Column 15 holds 0.5, and a flag rounds half to even, so it reads as 0, not 1.
    EXPECT_EQ(r.StiffenerContinuous, 0);  // 0.5 rounds to the even 0
    EXPECT_EQ(r.ConsiderShear, 1);
    EXPECT_EQ(r.OnlyPoint2, 1);
    EXPECT_EQ(r.WebClass4Option, 1);
    // Columns 23 to 34 hold these twelve values in this order. The last one, psd, was typed
    // "-0,05" with a decimal comma.
    const float geometry[] = {r.L1, r.L2, r.Lg, r.Lp, r.Lt, r.s, r.t, r.Sigx1, r.Sigx3, r.Sigy, r.Tau, r.psd};
    const float expected[] = {3000, 2000, 6000, 12000, 3000, 600, 20, -100, -100, -30, 40, -0.05f};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(geometry[k], expected[k]) << "column " << 23 + k;
}

// A number cell reads as ParseNumber reads it, to the bit, whatever its form:
// the short whole numbers most cells hold (-0, leading zeros, seven digits)
// and the longer or other forms around them.
TEST(BatchInput, NumberCellsReadAsTyped) {
    // The texts include 16777217, which a float cannot hold exactly, and -0. memcmp compares the
    // bits, so the test also tells -0 from 0 and needs the rounding to match ParseNumber's
    // exactly.
    for (const char* text : {"0", "-0", "7", "-7", "0000000", "0000001", "9999999", "-9999999", "10000000", "16777217",
                             "99999999999", "-12345678901", "1.5", "-0,5", "+5", "00012", "1E3"}) {
        const Parsed p = Parse(DataLine({{30, text}}) + "End\r\n");
        ASSERT_EQ(p.error, "") << text;
        std::string typed = text;
        const float expected = common::ParseNumber(typed, 1);
        const float got = p.table.rows[0].Sigx1;
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text << ": " << got << " against " << expected;
    }
}

// Columns 12 to 14 are read only when column 11 asks for own values. A sniped girder (column 10)
// sends Lk and km2 to its own fields and leaves km1 unread.
TEST(BatchInput, OwnValuesAreReadOnlyWhenAsked) {
    // Recommended values (column 11 = 0): columns 12 to 14 may hold anything.
    Parsed p = Parse(DataLine({{12, "n/a"}, {13, "x"}, {14, ""}}) + "End\r\n");
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.table.rows[0].Lk, 0.0f);
    // Sniped with own values: Lk and km2 into the sniped fields, km1 not read.
    p = Parse(DataLine({{10, "1"}, {11, "1"}, {12, "4000"}, {13, "10"}, {14, "n/a"}}) + "End\r\n");
    ASSERT_EQ(p.error, "");
    const auto& r = p.table.rows[0];
    EXPECT_EQ(r.SnipedGirder, 1);
    EXPECT_EQ(r.OwnValuesSniped, 1);
    EXPECT_EQ(r.OwnValuesContinuous, 0);
    EXPECT_EQ(r.Lk, 4000.0f);
    EXPECT_EQ(r.Km2Sniped, 10.0f);
    EXPECT_EQ(r.Km1Continuous, 0.0f);
}

// The code goes in column 18 for a girder or 21 for a stiffener, and the sizes in the next column.
// rowL and rowBulb are the expected indices in TestProfiles' L and bulb-flat tables, 0 when the
// profile is not a table one.
TEST(BatchInput, ProfileCodes) {
    struct Case {
        const char* code;
        const char* dims;
        bool girder;
        int type;
        kolbarg::BatchSizes sizes;  // H, B, a, tw, tf, aa
        int rowL, rowBulb;
    };
    const Case cases[] = {
        // L table row 3 is 250 x 75 x 11 x 13.
        {"LR", "250x75x11x13", true, 0, {250, 75, 0, 11, 13, 0}, 3, 0},
        // Rows 5 and 6 differ in tf only: each is found by its own.
        {"LR", "350x75x13x15", false, 0, {350, 75, 0, 13, 15, 0}, 5, 0},
        {"LR", "350x75x13x16", true, 0, {350, 75, 0, 13, 16, 0}, 6, 0},
        // A table value with no exact binary form matches its decimal text.
        {"LR", "200x75x12.7x12", true, 0, {200, 75, 0, 12.7f, 12, 0}, 2, 0},
        {"LW", "500x150x10x16x20", true, 1, {500, 150, 0, 10, 16, 20}, 0, 0},
        {"LW", "200x90x9x12x20", false, 1, {200, 90, 0, 9, 12, 0}, 0, 0},
        {"TG", "600x200x12x20xignored", true, 3, {600, 200, 0, 12, 20, 0}, 0, 0},
        {"FB", "300x15", true, 5, {300, 0, 0, 15, 0, 0}, 0, 0},
        // Bulb flat row 16 is 420 x 14, row 17 440 x 14.5.
        {"BF", "420x14", true, 6, {420, 0, 0, 14, 0, 0}, 0, 16},
        {"BF", "440x14.5", false, 6, {440, 0, 0, 14.5f, 0, 0}, 0, 17},
        {"RHS", "300x200x10", true, 7, {300, 200, 0, 10, 0, 0}, 0, 0},
        {"TPZ", "300x200x50x8", false, 8, {300, 200, 50, 8, 0, 0}, 0, 0},
        {"IG", "250x100x8x12", false, 9, {250, 100, 0, 8, 12, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        // The other member keeps its DataLine default, so only one profile changes per case.
        const int codeCol = c.girder ? 18 : 21;
        const Parsed p = Parse(DataLine({{codeCol, c.code}, {codeCol + 1, c.dims}}) + "End\r\n");
        ASSERT_EQ(p.error, "") << c.code << c.dims;
        const auto& r = p.table.rows[0];
        const int type = c.girder ? r.GirderType : r.StiffenerType;
        const auto& s = c.girder ? r.GirderSizes : r.StiffenerSizes;
        EXPECT_EQ(type, c.type) << c.code << c.dims;
        EXPECT_EQ(s.H, c.sizes.H) << c.code << c.dims;
        EXPECT_EQ(s.B, c.sizes.B) << c.code << c.dims;
        EXPECT_EQ(s.a, c.sizes.a) << c.code << c.dims;
        EXPECT_EQ(s.tw, c.sizes.tw) << c.code << c.dims;
        EXPECT_EQ(s.tf, c.sizes.tf) << c.code << c.dims;
        EXPECT_EQ(s.aa, c.sizes.aa) << c.code << c.dims;
        EXPECT_EQ(c.girder ? r.GirderRowL : r.StiffenerRowL, c.rowL) << c.code << c.dims;
        EXPECT_EQ(c.girder ? r.GirderRowBulb : r.StiffenerRowBulb, c.rowBulb) << c.code << c.dims;
    }
}

// A "-" in column 20 is accepted only where the column is skipped. The default row's girder reads
// the column, so the same "-" there fails the whole file.
TEST(BatchInput, WebClassColumnOnlyForLAndTGirders) {
    // Column 20 is read for LR, LW, TG girders only; for others it may hold text.
    Parsed p = Parse(DataLine({{18, "FB"}, {19, "300x15"}, {20, "-"}}) + "End\r\n");
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.table.rows[0].WebClass4Option, 0);
    p = Parse(DataLine({{20, "-"}}) + "End\r\n");
    EXPECT_NE(p.error, "");
}

// Each case first loads a one-row table "old" and gives it a chosen row and a path. The bad read
// must then throw and leave the row count, the rows and the path as they were.
TEST(BatchInput, BadFilesFailAndChangeNothing) {
    struct Case {
        const char* name;
        std::string bytes;
        int line;  // line named in the failure; 0 for the file as a whole
    };
    std::string tooMany;
    for (int i = 0; i < 10001; ++i) tooMany += "%c\r\n";
    const Case cases[] = {
        {"empty file", "", 0},
        {"no End line", DataLine() + DataLine(), 0},
        {"empty line", DataLine() + "\r\n" + "End\r\n", 2},
        {"line of blanks", DataLine() + "    \r\nEnd\r\n", 2},
        {"34 fields",
         "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\tm\tn\to\tp\tq\tr\ts\tt\tu\tv\tw\tx\ty\tz\t1\t2\t3\t4\t5\t6\t7\t8\r\nEnd\r\n",
         1},
        {"not a number", DataLine({{29, "20mm"}}) + "End\r\n", 1},
        {"empty number", DataLine({{3, ""}}) + "End\r\n", 1},
        {"number too large for single", DataLine({{6, "1e39"}}) + "End\r\n", 1},
        {"flag 2", DataLine({{10, "2"}}) + "End\r\n", 1},
        {"negative flag", DataLine({{16, "-1"}}) + "End\r\n", 1},
        {"design format 3", DataLine({{2, "3"}}) + "End\r\n", 1},
        {"more than 10000 rows", tooMany + "End\r\n", 10001},
        {"second row bad", DataLine() + DataLine({{4, "abc"}}) + "End\r\n", 2},
    };
    for (const auto& c : cases) {
        BatchTable table;
        // The setup read has no try, so a failure in it ends the case with an uncaught exception.
        ParseBatchInput(DataLine({{1, "old"}}) + "End\r\n", table, kolbarg::test::TestProfiles());
        table.ChosenRow = 0;
        table.path = "old.fenki";
        try {
            ParseBatchInput(c.bytes, table, kolbarg::test::TestProfiles());
            ADD_FAILURE() << c.name << ": read went through";
        } catch (const BatchFileError& e) {
            EXPECT_EQ(e.kind(), BatchFileError::Kind::Bad) << c.name;
            EXPECT_EQ(e.line(), c.line) << c.name << ": " << e.what();
            // The message names the line at fault and why.
            const std::string message = kolbarg::BatchErrorMessage(e, "x.fenki");
            const std::string head = c.line > 0
                                         ? "Error in Database File - x.fenki\nline " + std::to_string(c.line) + ": "
                                         : std::string("Error in Database File - x.fenki\n");
            EXPECT_EQ(message.substr(0, head.size()), head) << c.name;
            EXPECT_EQ(message.substr(head.size()), e.what()) << c.name;
            EXPECT_FALSE(std::string(e.what()).empty()) << c.name;
            // In the words of every program's batch file.
            if (c.line == 10001) {
                EXPECT_EQ(message.substr(message.find('\n') + 1),
                          "line 10001: more than 10000 rows before the End line");
            }
        }
        EXPECT_EQ(table.RowCount, 1) << c.name;
        ASSERT_EQ(table.rows.size(), 1u) << c.name;
        EXPECT_EQ(table.rows[0].Identification, "old") << c.name;
        EXPECT_EQ(table.path, "old.fenki") << c.name;
    }
}

// A number cell that cannot be read names its column (counted from 0) and
// what the column holds: the first, a middle and the last of the twelve
// geometry and load columns, and one before the profiles.
TEST(BatchInput, RefusalNamesTheCellAtFault) {
    // The index counts from 0 and the message adds the column's name. Cases 23, 32 and 34 are the
    // first, a middle and the last of the twelve geometry and load columns.
    const struct {
        int column;
        const char* message;
    } cases[] = {
        {3, "column 3 (UF) is not a number: \"x\""},
        {23, "column 23 (L1) is not a number: \"x\""},
        {32, "column 32 (Sigy) is not a number: \"x\""},
        {34, "column 34 (psd) is not a number: \"x\""},
    };
    for (const auto& c : cases) {
        const Parsed p = Parse(DataLine() + DataLine({{c.column, "x"}}) + "End\r\n");
        EXPECT_EQ(p.error, c.message);
        EXPECT_EQ(p.line, 2) << c.message;
    }
}

// A profile that cannot be used refuses its own row with the reason; the
// file is read and every other row stays a case.
TEST(BatchInput, ProfileThatCannotBeUsedRefusesItsRow) {
    // These problems do not fail the file. The row gets a Refusal text, and the read goes on.
    const struct {
        std::map<int, std::string> set;
        const char* reason;
    } cases[] = {
        {{{19, "600x200x12"}}, "girder dimensions of \"TG\" need 4 parts joined by x"},
        {{{21, "LR"}, {22, "150X75X9X11"}}, "stiffener dimensions of \"LR\" need 4 parts joined by x"},
        {{{21, "lr"}}, "unknown stiffener profile code \"lr\""},
        {{{18, "HP"}}, "unknown girder profile code \"HP\""},
        {{{18, "IG"}, {19, "600x200x12x20"}}, "unknown girder profile code \"IG\""},
        {{{22, "150x90x9x11"}}, "stiffener profile L 150x90x9.0x11.0 is not in the L table"},
        {{{21, "BF"}, {22, "200x9"}}, "stiffener profile BF 200x9.0 is not in the bulb-flat table"},
        // Both codes bad: the girder's, read first, is named.
        {{{18, "HP"}, {21, "lr"}}, "unknown girder profile code \"HP\""},
    };
    for (const auto& c : cases) {
        std::map<int, std::string> set = c.set;
        set[1] = "bad";
        // A good row before and after the bad one shows that the refusal stays with its own row.
        // The default psd of 0.05 in the row after shows that row was read in full.
        const Parsed p = Parse(DataLine({{1, "good"}}) + DataLine(set) + DataLine({{1, "after"}}) + "End\r\n");
        ASSERT_EQ(p.error, "") << c.reason;
        ASSERT_EQ(p.table.RowCount, 3);
        EXPECT_EQ(p.table.rows[0].Refusal, "");
        EXPECT_EQ(p.table.rows[1].Refusal, c.reason);
        EXPECT_EQ(p.table.rows[1].Identification, "bad");
        EXPECT_EQ(p.table.rows[2].Refusal, "");
        EXPECT_EQ(p.table.rows[2].psd, 0.05f);
    }
}

// 9999 comment lines plus one data row make exactly 10000 rows, which is accepted; one more fails,
// as the case above shows. "END" in capitals ends the file too.
TEST(BatchInput, TenThousandRowsAndEndIsTheLimit) {
    std::string file;
    for (int i = 0; i < 9999; ++i) file += "%c\r\n";
    const Parsed p = Parse(file + DataLine({{1, "last"}}) + "END\r\n");
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.table.RowCount, 10000);
    EXPECT_EQ(p.table.rows[9999].Identification, "last");
    EXPECT_EQ(p.table.FirstDataRow(), 9999);
}

TEST(BatchInput, LineEndsOtherThanCrLf) {
    std::string lf = DataLine();
    // This removes the CR of the final CRLF, and the file then ends with "End" and no line break
    // at all. Both must be accepted.
    lf.erase(lf.size() - 2, 1);  // LF only
    const Parsed p = Parse("%a\n" + lf + "End");
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.table.RowCount, 2);
    EXPECT_EQ(p.table.rows[1].psd, 0.05f);
}

TEST(BatchInput, FileOnDisk) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "kolbarg_batch_input_test";
    fs::create_directories(dir);
    const fs::path missing = dir / "missing.fenki";
    // The file is removed first so that it is really missing even if an earlier run left it
    // behind.
    fs::remove(missing);
    BatchTable table;
    try {
        kolbarg::ReadBatchInput(missing, table, kolbarg::test::TestProfiles());
        ADD_FAILURE() << "missing file read";
    } catch (const BatchFileError& e) {
        // A missing file is kind NotFound, not Bad, and its message is "can't find file - " plus
        // the path, with no line part.
        EXPECT_EQ(e.kind(), BatchFileError::Kind::NotFound);
        EXPECT_EQ(kolbarg::BatchErrorMessage(e, missing.string()), "can't find file - " + missing.string());
    }
    const fs::path good = dir / "good.fenki";
    std::ofstream(good, std::ios::binary) << DataLine() << "End\r\n";
    kolbarg::ReadBatchInput(good, table, kolbarg::test::TestProfiles());
    EXPECT_EQ(table.RowCount, 1);
    // A successful read records the path it was read from.
    EXPECT_EQ(table.path, good.string());
    fs::remove_all(dir);
}

TEST(BatchInput, ResultFileName) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only a ".fenki" extension, in any case, is replaced by ".fenko". Any other name gets
    // ".fenko" added, so the result is never the batch file itself. A ".fenki" in a directory name
    // is left alone.
    const Case cases[] = {
        {"/data/x.fenki", "/data/x.fenko"},
        {"/data/X.FENKI", "/data/X.fenko"},
        {"/data/x.fenko", "/data/x.fenko.fenko"},  // never the batch file itself
        {"/data/x", "/data/x.fenko"},
        {"/data.fenki/x.txt", "/data.fenki/x.txt.fenko"},
    };
    for (const auto& c : cases) EXPECT_EQ(kolbarg::BatchResultPath(c.in).string(), c.out) << c.in;
}

}  // namespace
