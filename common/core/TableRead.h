#pragma once
// The outcome of reading one of the shipped tables. A failed read leaves the
// caller's table exactly as it was; the caller turns the outcome into its own
// message ("Error in databasefile" and the like).
#include <string>

namespace common {

struct TableRead {
    enum class Status { Ok, Missing, NotANumber, Truncated, TooManyRows };
    Status status = Status::Ok;
    std::string file;    // the path that was read
    std::string detail;  // what went wrong, for the developer; empty when Ok
    int row = -1;        // 0-based row (grade) at which reading stopped; -1 when Ok

    bool ok() const { return status == Status::Ok; }
    explicit operator bool() const { return ok(); }
};

}  // namespace common
