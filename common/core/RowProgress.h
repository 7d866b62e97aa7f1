#pragma once
// How far a run over a batch file's rows has come (reading them, or checking
// each for its results), told as it goes to whoever shows it, and how the
// user stops it. A stopped run throws RowRunCancelled at the row it reached:
// the readers and the results writer commit nothing before their last row,
// so that a stopped run leaves the table, the case and the files as they
// were.
#include <cstddef>
#include <string_view>

namespace common {

class RowProgress {
public:
    virtual ~RowProgress() = default;
    // `done` of `total` rows are through; false once the user has stopped
    // the run.
    virtual bool Rows(int done, int total) = 0;
};

// What a stopped run throws.
struct RowRunCancelled {};

// Tells `progress` (where there is one) that `done` of `total` rows are
// through, and throws RowRunCancelled where the user has stopped the run.
inline void RowsDone(RowProgress* progress, int done, int total) {
    if (progress && !progress->Rows(done, total)) throw RowRunCancelled{};
}

// The lines of a file's bytes (a last line without its line end counted
// too): the total of a run that reads them one at a time.
inline int LineCountOf(std::string_view bytes) {
    int lines = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find_first_of("\r\n", at);
        ++lines;
        if (end == std::string_view::npos) break;
        at = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace common
