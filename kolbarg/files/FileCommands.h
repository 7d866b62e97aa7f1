#pragma once
// What the main window's Open, recent-file and Save commands do to the girder
// case. The window shows the dialogs, the returned message and caption, keeps
// the recent-file list and recalculates; these functions read and write the
// files and change the case. A file that cannot be read leaves the case as it
// was, the file name included.
#include <string>

#include "common/core/FileFormat.h"
#include "kolbarg/engine/GirderState.h"
#include "kolbarg/files/Messages.h"

namespace kolbarg {

inline constexpr const char* kOpenFilter = "KolbarG |*.kbrg|Fenk |*.fg|QuenG |*.qng";
inline constexpr const char* kSaveFilter = "*.kbrg";
inline constexpr const char* kInputFileExtension = "kbrg";

// The formats of the Open dialog, by filter index.
// Current .kbrg, Old .fg, Oldest .qng.
using common::FileFormat;
using common::FormatOfFilterEntry;

struct OpenOutcome {
    enum class Status { Opened, NotFound, Bad };
    Status status = Status::Opened;
    std::string message;       // warning text (exclamation icon); empty when opened
    std::string caption;       // the window's new caption; empty: leave it
    std::string folder;        // the new current folder; empty: leave it
    bool addToRecent = false;  // a current-format file other than the current one was opened
    std::string note;          // of a file opened: the settings it does not hold and the values taken
    bool notInFormat = false;  // Bad: the file was read, but not as a case of the format tried
    std::string read;          // of a file opened: its bytes as they stand on the disk
    bool opened() const { return status == Status::Opened; }
};

// Open through the dialog: reads the file of the chosen format into the case.
// A missing file keeps the case but makes the path the current file (a later
// Save writes the case there); a bad file keeps the case and the current file.
OpenOutcome OpenInputFile(GirderState& state, const std::string& path, FileFormat format);

// Open a recent-file entry: always the current format; the folder becomes the
// file's folder; the window has already moved the entry to the top.
OpenOutcome OpenRecentFile(GirderState& state, const std::string& path);

struct SaveOutcome {
    bool saved = false;
    std::string path;     // the name written
    std::string message;  // warning text; empty when saved
    std::string caption;  // the window's new caption; empty: leave it
    std::string folder;   // the folder of the file written (Save As and a first Save take it)
    std::string note;     // of a case saved all the same: what the file does not keep
    // The case was made the one the file holds (the local forces of an
    // oldest-format case dropped): it is checked anew.
    bool caseChanged = false;
    std::string written;  // the bytes the file now holds
};

// Save and Save As: writes the case (texts already taken from the boxes) to
// the path. A failed save changes nothing and always says so. A saved case is
// the one its file holds: what the current format does not keep leaves it.
SaveOutcome SaveInputFile(GirderState& state, const std::string& path);

}  // namespace kolbarg
