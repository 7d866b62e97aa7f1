#pragma once
// KolbarS batch files: the ".tolmi" batch file (one stiffener case per line,
// tab-separated, "%" comment lines, an "End" line) read into the batch table,
// the loading of one row into the case with its check chain, and the
// ".tolmo" result file (a header of 68 cells, one line per batch row).
// Nothing here shows a message box: outcomes carry the texts, and the one
// warning of the reading goes through the notifier.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/core/RowProgress.h"
#include "common/core/BatchList.h"
#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

inline constexpr int kMaxBatchRows = 10000;
inline constexpr int kBatchFields = 30;
inline constexpr int kResultCells = 68;
inline constexpr const char* kCalcOk = "Calc OK";
inline constexpr const char* kCalcErrorSigy = "Calc Error, Sigy-stress too high";
inline constexpr const char* kBatchInputExtension = ".tolmi";
inline constexpr const char* kBatchResultExtension = ".tolmo";

// One line of the batch file. A comment row holds only its text.
struct BatchRow {
    bool Comment = false;
    int Line = 0;      // 1-based line of the batch file
    std::string Text;  // project name; the comment of a comment row
    std::string Identification;
    std::int16_t SafetyFormat = 0;  // 0 LRFD, 1 WSD
    float UF = 0, fyp = 0, fys = 0, E = 0, gm = 0;
    std::int16_t OptimiseZStar = 0, SnipedStiffener = 0, OwnValuesContinuous = 0, OwnValuesSniped = 0;
    // The row's own buckling length and moment factors (read only when its
    // own-values flag asks for them).
    float Lk = 0, FieldMoment = 0, SupportMoment = 0;
    std::int16_t PlateEdges = 0;  // 0 clamped, 1 simply supported
    std::int16_t ConsiderShear = 0;
    std::int16_t ProfileType = 0;
    std::int16_t LRow = 0, BulbFlatRow = 0;
    float H = 0, B = 0, a = 0, tw = 0, tf = 0, aa = 0;
    float l = 0, Lg = 0, t = 0, s1 = 0, s2 = 0, Lt = 0;
    float SigxA = 0, SigxB = 0, SigyA = 0, SigyC = 0, Tau = 0, psd = 0;
    // Why the row cannot be checked ("line 4, sniped: \"2\" must be 0 or
    // 1"); empty for a row that can. A refused row keeps only its texts.
    std::string Refusal;
};

struct BatchTable {
    std::vector<BatchRow> Rows;     // the rows before "End", comments included
    int ChosenRow = 0;              // the row the list last selected
    common::TextEncoding Encoding;  // the form the batch file was read in, which its results take
};

struct BatchOutcome {
    bool ok = false;
    std::string message;  // the message box text when !ok
    std::string detail;   // what was wrong, for a second line of the message
};

// Parses the bytes of a batch file. Every field is checked before anything
// uses it: a data line with fewer than 30 fields, a number field that is no
// number (in any locale), an empty line, a missing "End" line or more than
// 10000 rows refuse the whole file, naming the line and the reason, and
// `table` is left as it was. A flag other than 0 or 1, an unknown profile code,
// too few dimensions for the code, or an "LR" or "BF" profile that its table
// does not hold ("line 13: the profile LR210x95x9x12 is not in the L table")
// refuse only that row (`Refusal`): no other table row stands in for it.
// Reading tells the notifier nothing; it is kept for the callers.
// The texts are read in the character set of `encoding` (as ReadInputFile
// found it), which the table keeps for its results.
// Each line read is told to `progress`; a run stopped there throws
// common::RowRunCancelled, the table as it was.
BatchOutcome ParseBatchInput(const std::string& bytes, const StiffenerState& state, BatchTable& table,
                             common::Notifier& notifier, common::TextEncoding encoding = {},
                             common::RowProgress* progress = nullptr);
// The same from a file; "can't find file - " + path when there is none, else
// "Error in input file - " + path for a file that cannot be taken.
BatchOutcome ReadBatchInput(const std::filesystem::path& path, const StiffenerState& state, BatchTable& table,
                            common::Notifier& notifier, common::RowProgress* progress = nullptr);

// The entries of the batch window's row list: the data rows in file order,
// each named by its identification (comment rows are no entries).
std::vector<common::BatchListEntry> BatchListEntries(const BatchTable& table);
// The first data row at or after `from`; -1 when there is none (a file of
// comments only loads nothing).
int FirstDataRow(const BatchTable& table, int from = 0);

// What became of one batch row.
struct BatchRowRun {
    bool loaded = false;  // the row was copied into the case
    bool profileBuilt = false;
    bool evaluated = false;  // the whole check chain ran without an arithmetic failure
    std::string failure;     // why the chain stopped, when it did
    // The lengths the check corrected (bits of WindowHints::Box, as in
    // Hints.CorrectedBoxes) and the row's own values of them, which the
    // Comment cell names beside the values checked.
    unsigned corrected = 0;
    float givenS1 = 0, givenS2 = 0, givenLg = 0;
};

// Copies a data row into the case (both grades set to the user's own grade,
// stiffness control off, longitudinal web stiffener; every other field the
// row does not hold takes the new case's value, the result view stays), rebuilds the stiffener
// and runs the check chain in the batch order, on the geometry the window's
// check corrects (each correction's warning through `notifier`, none
// without). A check that cannot be evaluated ends the chain: the row is
// reported as failed. A row number outside the table, a comment row or a
// refused row loads nothing (a refused row's reason stands in `failure`).
BatchRowRun LoadBatchRow(StiffenerState& state, const BatchTable& table, int row, common::Notifier& notifier);
BatchRowRun LoadBatchRow(StiffenerState& state, const BatchTable& table, int row);

// The result file's header line (68 cells, no line end).
std::string BatchResultHeader();
// The result line of the row just loaded and run (68 cells, no line end).
// Its numbers are written with the locale's decimal separator.
std::string BatchResultLine(const StiffenerState& state, const BatchRowRun& run, char decimalSeparator = '.');
// The same line appended to `out`.
void AppendBatchResultLine(std::string& out, const StiffenerState& state, const BatchRowRun& run,
                           char decimalSeparator = '.');
// The result line of a refused row: its project and identification, "n/a"
// in every other cell and "Refused, " + the reason in the comment cell.
std::string RefusedResultLine(const BatchRow& row);
// Runs every row and gives the bytes of the result file (header, then one
// line per row, CRLF). The case ends as the last data row left it, and the
// chosen row is 0.
// Each row is told to `progress`; a run stopped there throws
// common::RowRunCancelled.
std::string BatchResultBytes(StiffenerState& state, BatchTable& table, char decimalSeparator = '.',
                             common::RowProgress* progress = nullptr);

// The result file of a batch file: "x.tolmi" (in any letters) gives
// "x.tolmo"; a batch file of another name gets ".tolmo" added to its whole
// name, so the results never replace the batch file itself.
std::filesystem::path BatchResultPath(const std::filesystem::path& batchPath);

// The texts of the batch table's rows that its result file holds, each named
// with its line ("line 3, Identification"), for the question before a
// result file is written whose character set cannot keep one of them.
std::vector<common::NamedText> BatchResultTexts(const BatchTable& table);

struct BatchWriteOutcome {
    bool ok = false;
    std::string message;
    std::string detail;
    std::filesystem::path path;  // the result file
};

// Runs every row and writes the result file beside the batch file through a
// temporary file. A result file that would replace the batch file itself is
// refused before anything runs.
// A run stopped at a row or in its write before the file is replaced
// (`progress`: common::RowRunCancelled) writes nothing.
BatchWriteOutcome WriteBatchResults(const std::filesystem::path& batchPath, StiffenerState& state, BatchTable& table,
                                    char decimalSeparator = '.', common::RowProgress* progress = nullptr);

}  // namespace kolbars
