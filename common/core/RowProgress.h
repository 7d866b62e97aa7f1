#pragma once
// How far a run over a batch file's rows has come (reading them, or checking
// each for its results, then the results file written), told as it goes to
// whoever shows it, and how the user stops it. A stopped run throws
// RowRunCancelled at the row it reached, or in the write before the file is
// replaced: the readers and the results writer commit nothing before their
// last row and the file replaced, so that a stopped run leaves the table,
// the case and the files as they were.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/core/TextFile.h"

namespace common {

class RowProgress {
public:
    virtual ~RowProgress() = default;
    // `done` of `total` rows are through; false once the user has stopped
    // the run.
    virtual bool Rows(int done, int total) = 0;
    // The rows are through and the file `name` is written by `write`, which
    // stops before the file is replaced once the flag it is given is set
    // (SaveFileStoppable). Here the write simply runs; one who shows the run
    // may let it run while the windows still paint, and the user stop it.
    virtual void Writing(const std::string& name, const std::function<void(const std::atomic<bool>& stop)>& write) {
        (void)name;
        static const std::atomic<bool> never{false};
        write(never);
    }
};

// What a stopped run throws.
struct RowRunCancelled {};

// Writes a run's file `bytes` to `path` as SaveFileAtomic does, the write
// shown by `progress` where there is one; false with `error` where it
// failed. A write the user stopped throws RowRunCancelled: the file (or its
// absence) is then as it was, and no temporary file is left.
inline bool SaveRunFile(RowProgress* progress, const std::filesystem::path& path, std::string_view bytes,
                        std::string* error) {
    if (!progress) return SaveFileAtomic(path, bytes, error);
    SaveEnd end = SaveEnd::Failed;
    progress->Writing(path.filename().string(),
                      [&](const std::atomic<bool>& stop) { end = SaveFileStoppable(path, bytes, stop, error); });
    if (end == SaveEnd::Stopped) throw RowRunCancelled{};
    return end == SaveEnd::Saved;
}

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
