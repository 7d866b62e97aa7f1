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
    // File work told as `label` ("Writing rows.fenko", "Reading case.kbrg"):
    // `work` makes the file calls and stops, leaving the file as it was,
    // once the flag it is given is set (SaveFileStoppable). Here the work
    // simply runs; one who shows the run may let it run while the windows
    // still paint, and the user stop it.
    virtual void Working(const std::string& label, const std::function<void(const std::atomic<bool>& stop)>& work) {
        (void)label;
        static const std::atomic<bool> never{false};
        work(never);
    }
    // The rows are through and the file `name` is written by `write`.
    void Writing(const std::string& name, const std::function<void(const std::atomic<bool>& stop)>& write) {
        Working("Writing " + name, write);
    }
};

// What a stopped run throws.
struct RowRunCancelled {};

// While one stands, the case-file commands' file calls of this thread (a
// case file read or written, a printed file written: ReadInputFile,
// SaveFileAtomic) go through `progress`: shown, off the window's thread,
// and stopped by the user, which throws RowRunCancelled with the file as it
// was. Scopes nest; the thread's calls are plain again once none stands.
class FileCallsThrough {
public:
    explicit FileCallsThrough(RowProgress& progress) : before_(current_) { current_ = &progress; }
    ~FileCallsThrough() { current_ = before_; }
    FileCallsThrough(const FileCallsThrough&) = delete;
    FileCallsThrough& operator=(const FileCallsThrough&) = delete;
    // The progress the thread's file calls go through now, if any.
    static RowProgress* Current() { return current_; }

private:
    RowProgress* before_;
    static inline thread_local RowProgress* current_ = nullptr;
};

// Runs `work` (file calls that leave the files as they were when stopped
// part-way, such as reading a file) through the thread's FileCallsThrough
// as `label`, or simply where none stands; throws RowRunCancelled where the
// user stopped it, whatever it gave.
inline void FileCallsWork(const std::string& label, const std::function<void()>& work) {
    RowProgress* progress = FileCallsThrough::Current();
    if (!progress) return work();
    bool stopped = false;
    progress->Working(label, [&](const std::atomic<bool>& stop) {
        work();
        stopped = stop;
    });
    if (stopped) throw RowRunCancelled{};
}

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
