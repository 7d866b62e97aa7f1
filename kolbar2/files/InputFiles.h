#pragma once
// Kolbar2's input files: the current layout ".kbr2" (read and written) and the
// two older layouts ".op2" and ".qn2" (read only). Files are Windows-1252
// text with CRLF line ends and "." decimals whatever the locale.
#include <filesystem>
#include <string>
#include <vector>

#include "common/core/FileFormat.h"
#include "kolbar2/engine/Plate2State.h"

namespace kolbar2 {

// Current ".kbr2": version 220, two text lines, ten numbers; Old ".op2": no
// material factor, one stress; Oldest ".qn2": no usage factor, one stress.
using common::FileFormat;
using common::FormatOfFilterEntry;

struct FileTypeEntry {
    const char* caption;
    const char* pattern;
};
// The open dialog's file-type list, in this order; the first is selected.
inline constexpr FileTypeEntry kOpenFileTypes[] = {
    {"Kolbar2 case", "*.kbr2"}, {"Orva2 ver 5.0", "*.op2"}, {"Quen2 ver 1.2", "*.qn2"}};

inline constexpr const char* kCantFindFile = "can't find file - ";
inline constexpr const char* kCantOpenFile = "can't open file - ";
inline constexpr const char* kNotCompatible = "Input file not compatible with this version ";
inline constexpr const char* kCantSaveFile = "can't save file - ";
inline constexpr const char* kCaptionPrefix = "Kolbar2: ";
inline constexpr int kCurrentVersion = 220;

struct FileOutcome {
    bool ok = false;
    std::string message;                // the message box text when !ok
    std::vector<std::string> warnings;  // values read that the input boxes would not accept
    // Of a file opened: the yield stress of its table grade that the table
    // gives otherwise than the file holds; empty when they agree.
    std::string note;
    FileFormat format = FileFormat::Current;
    bool notInFormat = false;  // of an open: the file was there and read, but not in `format`
    std::string written;       // of a save: the bytes the file now holds
    std::string read;          // of a file opened: its bytes as they stand on the disk
};

// Reads a file in `format` into the state's input. On success every field the layout
// holds is replaced (L, BucklingCheck and anything the layout lacks keep their
// values, except gm := 1.0 after ".op2", UF := 1.0 after ".qn2" and SigxB :=
// SigxA after both), FileName := path, and the check values count as not yet
// run until the caller rechecks. The version line of ".kbr2" is not tested.
// On failure nothing changes: a missing file, a file that is short or not in
// the layout, a number too large for its field or a material outside the
// loaded table.
FileOutcome OpenInputFile(const std::filesystem::path& path, FileFormat format, Plate2State& state);

// The 12 lines of the current layout as file bytes.
std::string InputFileBytes(const Plate2Input& input);

// Writes the current layout to `target` through a temporary file, so a
// failed save leaves any old file whole. On success FileName := the target.
FileOutcome WriteInputFile(const std::filesystem::path& target, Plate2State& state);

// The main window's caption for the current file.
std::string Caption(const Plate2Input& input);

}  // namespace kolbar2
