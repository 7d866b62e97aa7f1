#pragma once
// The girder program's batch input: a tab-separated text file (".fenki") of
// girder cases, one per line, with comment lines starting with "%" and an
// "End" line after the last row. The whole file is read into a BatchTable;
// a bad file changes nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/RowProgress.h"
#include "common/core/NumberParse.h"
#include "common/core/ProfileTables.h"
#include "common/core/TextFile.h"
#include "kolbarg/files/Messages.h"

namespace kolbarg {

// Dimensions of one profile as the batch file gives them, mm.
struct BatchSizes {
    float H = 0, B = 0, a = 0, tw = 0, tf = 0, aa = 0;
};

// One line of a batch file: a comment, or one girder case.
struct BatchRow {
    bool IsComment = false;
    std::string Project;  // for a comment row: the whole comment, "%" included
    std::string Identification;
    std::int16_t SafetyFormat = 0;  // this row's design format: 0 LRFD, 1 WSD
    float UF = 0, fyp = 0, fyg = 0, E = 0, gm = 0;
    std::int16_t OptimiseZStar = 0, EffectiveWidthMethod = 0, SnipedGirder = 0;
    std::int16_t OwnValuesContinuous = 0, OwnValuesSniped = 0;
    float Lk = 0, Km2Continuous = 0, Km1Continuous = 0, Km2Sniped = 0;
    std::int16_t StiffenerContinuous = 0, ConsiderShear = 0, OnlyPoint2 = 0;
    std::int16_t GirderType = 0;
    BatchSizes GirderSizes;
    std::int16_t GirderRowL = 0, GirderRowBulb = 0, WebClass4Option = 0;
    std::int16_t StiffenerType = 0;
    BatchSizes StiffenerSizes;
    std::int16_t StiffenerRowL = 0, StiffenerRowBulb = 0;
    float L1 = 0, L2 = 0, Lg = 0, Lp = 0, Lt = 0, s = 0, t = 0;
    float Sigx1 = 0, Sigx3 = 0, Sigy = 0, Tau = 0, psd = 0;
    // Why the row cannot be checked (a profile code or table profile that
    // cannot be used); empty for a row that can. The other rows still run.
    std::string Refusal;
};

struct BatchTable {
    static constexpr int kMaxRows = 10000;
    std::int16_t RowCount = 0;      // rows before the "End" line of the last file read
    std::int16_t ChosenRow = 0;     // list position last chosen
    std::int16_t SafetyFormat = 0;  // the design format of the last data row read
    std::vector<BatchRow> rows;     // positions 0 .. RowCount - 1
    std::string path;               // the batch file read last
    common::TextEncoding Encoding;  // the form it was read in, which its results take

    // Position of the first data row, or nothing when every row is a comment.
    std::optional<int> FirstDataRow() const;
    // The batch window's list, one entry per row position: a comment's text,
    // a data row's identification.
    std::vector<std::string> ListEntries() const;
};

// Why a batch file could not be read. `line` is the 1-based line at fault
// (0 when the fault is the file as a whole).
class BatchFileError : public std::runtime_error {
public:
    enum class Kind { NotFound, Bad };
    BatchFileError(Kind kind, const std::string& detail, int line = 0)
        : std::runtime_error(detail), kind_(kind), line_(line) {}
    Kind kind() const { return kind_; }
    int line() const { return line_; }

private:
    Kind kind_;
    int line_;
};

// The program's own message for a failed read of `path`: "can't find file - "
// and the path, or "Error in Database File" with the line and the reason.
std::string BatchErrorMessage(const BatchFileError& e, const std::string& path);

// Reads the batch file into `table` (rows, RowCount, SafetyFormat, path). On
// any failure `table` is left exactly as it was and BatchFileError is thrown.
// A row's refusal of a table profile names it with `decimalSeparator`, as the
// label beside the profile button does. Each line read is told to
// `progress`; a run stopped there throws common::RowRunCancelled, the table
// as it was.
void ReadBatchInput(const std::filesystem::path& path, BatchTable& table, const common::ProfileTables& tables,
                    char decimalSeparator = '.', common::RowProgress* progress = nullptr);
// The same from the file's bytes (the path is not touched).
// The texts are read in the character set of `encoding` (as ReadInputFile
// found it), which the table keeps for its results; a refused table profile
// is named with `decimalSeparator`.
void ParseBatchInput(std::string_view bytes, BatchTable& table, const common::ProfileTables& tables,
                     common::TextEncoding encoding = {}, char decimalSeparator = '.',
                     common::RowProgress* progress = nullptr);

// The result file of a batch file: "x.fenki" (in any letters) gives "x.fenko". A batch file
// with another extension gets ".fenko" added to its whole name, so the result
// never replaces the batch file itself.
std::filesystem::path BatchResultPath(const std::filesystem::path& batchPath);

// The texts of the batch table's rows that its result file holds, each named
// with its line ("line 3, Identification"), for the question before a
// result file is written whose character set cannot keep one of them.
std::vector<common::NamedText> BatchResultTexts(const BatchTable& table);

}  // namespace kolbarg
