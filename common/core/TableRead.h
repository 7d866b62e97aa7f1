#pragma once
// The outcome of reading one of the shipped tables, and the reader of their
// rows. A failed read leaves the caller's table exactly as it was; its message
// names the table's path, the line at fault and the reason:
// "/x/tprof.dat, line 2: the web thickness tw 120 exceeds the height H 100".
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Rounding.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"

namespace common {

struct TableRead {
    // Empty: the file holds no row at all (0 bytes, or blanks and line ends
    // only); a table without rows is refused like a missing one.
    // Truncated: the file ends inside a row. BadRow: a row that does not end
    // at a line end, or holds a value no grade or profile can have.
    enum class Status { Ok, Missing, NotANumber, Truncated, TooManyRows, Empty, BadRow };
    Status status = Status::Ok;
    std::string file;    // the path that was read
    std::string detail;  // the reason; empty when Ok
    int row = -1;        // 0-based row (grade) at which reading stopped; -1 when Ok
    int line = 0;        // 1-based line at fault; 0 when no line is (a missing or empty file)

    bool ok() const { return status == Status::Ok; }
    explicit operator bool() const { return ok(); }
    // The path, the line and the reason, for a tool's or a window's refusal:
    // "/x/DNVmat.dat, line 3: the yield stress fy2 "NV-32" is not a number",
    // "/x/DNVmat.dat: the table holds no rows".
    std::string PathAndReason() const;
};

// The outcome of reading several tables, each of them whatever the others
// gave: the refused ones in the order they were read.
struct TablesRead {
    std::vector<TableRead> refused;
    bool ok() const { return refused.empty(); }
    explicit operator bool() const { return ok(); }
    void Add(const TableRead& read) {
        if (!read) refused.push_back(read);
    }
    void Add(const TablesRead& reads) { refused.insert(refused.end(), reads.refused.begin(), reads.refused.end()); }
};

inline constexpr const char* kEmptyTable = "the table holds no rows";

// The start-up refusal of every program and batch tool: "Error in
// databasefile: " and the table's path, line and reason.
std::string DatabaseFileMessage(const TableRead& read);
// The same for every table refused, one a line; empty when none was.
std::string DatabaseFileMessage(const TablesRead& reads);

// A row of a table refused: the outcome's status, line and reason.
class TableRowError : public std::runtime_error {
public:
    TableRowError(TableRead::Status status, int line, const std::string& why)
        : std::runtime_error(why), status_(status), line_(line) {}
    TableRead::Status status() const { return status_; }
    int line() const { return line_; }

private:
    TableRead::Status status_;
    int line_;
};

// "the yield stress fy3 -5 is not above 0": refused unless `v` is above 0
// (a NaN is refused too).
void RefuseUnlessAboveZero(float v, const char* what, int line);

// "the height H 3000 is above 2000 mm, ...": refused when `v` is above `limit`;
// `beyond` says what lies above it ("mm, more than a rolled profile measures").
void RefuseAbove(float v, const char* what, float limit, const char* beyond, int line);

// "the yield stress fy2 3E+38 is outside 100 to 2000 MPa, ...": refused unless
// `low` <= `v` <= `high` (a NaN is refused too); `range` says whose range it is.
void RefuseOutside(float v, const char* what, float low, float high, const char* range, int line);

// Reads the rows of a table in the sequential-field syntax: fields separated
// by commas, blanks or line ends, so one row may run over several lines. A row
// must end at a line end, though: a row cut short or one with a field too many
// would otherwise be read on into the next and taken as another row. Every
// failure throws TableRowError with the line of the field at fault; a row cut
// short is named by the line it begins on.
class TableRows {
public:
    // `fields`: the fields of a row, the first a name when `nameFirst`;
    // `shape`: what a row holds, for the message ("4 numbers", "a name and 13
    // numbers").
    TableRows(const std::string& bytes, int fields, const char* shape, bool nameFirst = false);

    bool AtEnd() const { return in_.AtEnd(); }
    // The line of the next field, where the next row begins.
    int NextLine() const { return in_.NextFieldLine(); }
    // Begins a row. The row is looked at whole first: one that does not end
    // at a line end is refused before any of its values, so that a row cut
    // short is not judged by the next row's numbers.
    void BeginRow();
    // The name field of a row (a text).
    std::string Name();
    // The next number, `what` naming its column ("the height H"): refused when
    // it is not a number or too large for a single.
    float Number(const char* what);
    // The same, refused unless above 0.
    float Positive(const char* what);
    // The line of the field last read.
    int FieldLine() const { return in_.FieldLine(); }

private:
    [[noreturn]] void FileEnds() const;
    // Refuses the row ahead when another field follows its last one on the
    // line, or when a row of a named table ends at a line end before its last
    // number (the next row's name stands where the number would be: the row
    // is named at its own line with what it holds); reading stays where it
    // was.
    void RefuseUnlessEndsAtLineEnd();
    SeqReader in_;
    int fields_;
    const char* shape_;
    bool nameFirst_;
    int read_ = 0;     // fields of the row read so far
    int rowLine_ = 0;  // the line on which the row begins
};

// Refuses a value above the one it must stay within (a thickness above the
// height or width it belongs to): "the web thickness tw 120 exceeds the
// height H 100", on the value's line.
void RefuseExceeding(float v, const char* what, float limit, const char* limitWhat, int line);

// Reads the file of a folder and hands its bytes to `parse(bytes, path, table)`;
// a file that cannot be opened, or is larger than a table can be, gives
// Missing with its reason and leaves the table alone.
// The line a reader's reason of one line names at its start ("line 7: the
// character ..."), taken off the reason; 0 and the reason as it was where it
// names none.
inline int LeadingLine(std::string& reason) {
    constexpr std::string_view kLine = "line ";
    if (!reason.starts_with(kLine)) return 0;
    std::size_t end = kLine.size();
    int line = 0;
    while (end < reason.size() && end < kLine.size() + 9 && reason[end] >= '0' && reason[end] <= '9')
        line = line * 10 + (reason[end++] - '0');
    if (end == kLine.size() || line == 0 || reason.compare(end, 2, ": ") != 0) return 0;
    reason.erase(0, end + 2);
    return line;
}

template <class Table, class Parse>
TableRead ReadTableFile(const std::filesystem::path& folder, const char* file, Table& table, Parse parse) {
    const auto path = folder / file;
    const InputFileRead read = ReadInputFile(path, kMaxCaseFileBytes, Writers::People);
    if (!read.ok()) {
        TableRead r;
        r.status = TableRead::Status::Missing;
        r.file = path.string();
        r.detail = read.reason;
        r.row = 0;
        // A fault of one line (a character the file cannot hold) begins with
        // "line N: ": the line goes beside the path, as every table's does.
        r.line = LeadingLine(r.detail);
        return r;
    }
    return parse(read.bytes, path.string(), table);
}

}  // namespace common
