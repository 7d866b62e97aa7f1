#pragma once
// The outcome of reading one of the shipped tables. A failed read leaves the
// caller's table exactly as it was; the caller turns the outcome into its own
// message ("Error in databasefile" and the like).
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "common/core/Rounding.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"

namespace common {

struct TableRead {
    // Empty: the file holds no row at all (0 bytes, or blanks and line ends
    // only); a table without rows is refused like a missing one.
    enum class Status { Ok, Missing, NotANumber, Truncated, TooManyRows, Empty };
    Status status = Status::Ok;
    std::string file;    // the path that was read
    std::string detail;  // what went wrong, for the developer; empty when Ok
    int row = -1;        // 0-based row (grade) at which reading stopped; -1 when Ok

    bool ok() const { return status == Status::Ok; }
    explicit operator bool() const { return ok(); }
    // The path and the reason, for a tool's or a window's refusal:
    // "/x/DNVmat.dat: the table holds no rows".
    std::string PathAndReason() const { return detail.empty() ? file : file + ": " + detail; }
};

inline constexpr const char* kEmptyTable = "the table holds no rows";

// The next number field of a table as a single-precision value. A number too
// large for single precision is refused like a field that is no number, so no
// infinity gets into a table.
inline float ReadTableSingle(SeqReader& in) {
    const std::optional<float> v = SingleOf(in.ReadNumber());
    if (!v) throw SeqFieldError(SeqFieldError::Kind::NotANumber, "Overflow: number too large for a table");
    return *v;
}

// Reads the file of a folder and hands its bytes to `parse(bytes, path, table)`;
// a file that cannot be opened, or is larger than a table can be, gives
// Missing with its reason and leaves the table alone.
template <class Table, class Parse>
TableRead ReadTableFile(const std::filesystem::path& folder, const char* file, Table& table, Parse parse) {
    const auto path = folder / file;
    const InputFileRead read = ReadInputFile(path, kMaxCaseFileBytes);
    if (!read.ok()) {
        TableRead r;
        r.status = TableRead::Status::Missing;
        r.file = path.string();
        r.detail = read.reason;
        r.row = 0;
        return r;
    }
    return parse(read.bytes, path.string(), table);
}

}  // namespace common
