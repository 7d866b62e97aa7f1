#pragma once
// Kolbar1's input files: the current format ".kbr1" (read and written,
// version 220) and the older ".op1" and ".qn1" (read only). Every read goes
// into a copy of the case, so a file that cannot be read changes nothing.
#include <string>
#include <string_view>
#include <utility>

#include "kolbar1/engine/Plate1State.h"

namespace kolbar1 {

inline constexpr int kInputFileVersion = 220;
inline constexpr const char* kCaptionPrefix = "Kolbar1: ";

// The outcome of a file command; `message` is the text of the warning box
// the window shows when !ok.
struct FileOutcome {
    FileOutcome() = default;
    FileOutcome(bool ok_, std::string message_, std::string reason_ = {})
        : ok(ok_), message(std::move(message_)), reason(std::move(reason_)) {}
    bool ok = true;
    std::string message;
    std::string reason;  // where and why, when a reader refused bytes it had no path for
    // Of an open: the file was there and read, but not as the format tried.
    bool notInFormat = false;
    // Of a file opened: the yield stress of its table grade that the table
    // gives otherwise than the file holds, or its own grade's that is not a
    // whole number, said once; empty when they agree.
    std::string note;
    std::string written;  // of a save: the bytes the file now holds
    std::string read;     // of a file opened: its bytes as they stand on the disk
    // Of a file read: its fyk as it stands (the case holds it whole).
    double fykRead = 0;
};

// Reads the bytes of a file of the given format into `input`, starting from
// the new-case record (so what a format does not hold never comes from the
// case before; the file's fyk is always read). Values are range-checked: a number that does not fit its field, or
// a negative material index, fails the read; an index beyond the loaded
// material table selects the user's own grade (the last row) so that the
// stored fyk stays in force. A refusal gives the program's words in
// `message` and the line and the reason in `reason`. In the current format
// every value stands on its own line: a line holding more or fewer values
// is refused.
FileOutcome ParseInputFile(std::string_view bytes, FileFormat format, const common::MaterialTable& materials,
                           Plate1Input& input);

// Open: reads the file at `path` in `format` into the case.
// On success FileName := path and FileFormat := the format read; on failure
// the case, FileName and FileFormat are as they were, and the message names
// the file, the line and the reason.
FileOutcome OpenInputFile(Plate1State& state, const std::string& path, FileFormat format);

// The 17 lines of a ".kbr1" file for the case, as bytes.
std::string InputFileBytes(const Plate1Input& input);

// Save: writes the case in the current format to `target` through a
// temporary file. On success FileName := the target and FileFormat :=
// Current; on failure "can't save file - ", the target and the system's
// reason, nothing changed.
FileOutcome WriteInputFile(Plate1State& state, const std::string& target);

// The main window's caption for the current file.
std::string Caption(const Plate1State& state);

}  // namespace kolbar1
