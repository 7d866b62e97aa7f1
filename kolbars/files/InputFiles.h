#pragma once
// KolbarS input files: the current layout ".kbrs" (version 220, 49 lines,
// read and written) and the two older layouts ".ops" and ".qns" (read only).
// Files are Windows-1252 text with CRLF line ends and "." decimals whatever
// the locale. Nothing here shows a message: the outcome carries the text.
#include <filesystem>
#include <string>

#include "common/core/FileFormat.h"
#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

// Current .kbrs, Old .ops, Oldest .qns.
using common::FileFormat;
using common::FormatOfFilterEntry;

// The open dialog's filter; its entries 1, 2, 3 are the formats above.
inline constexpr const char* kOpenFilter = "KolbarS|*.kbrs|OrvaS |*.ops|QuenS |*.qns";
inline constexpr const char* kSaveFilter = "*.kbrs";
inline constexpr const char* kDefaultExtension = "kbrs";
inline constexpr const char* kCantFindFile = "can't find file - ";
inline constexpr const char* kErrorInInputFile = "Error in input file";
inline constexpr const char* kCantSaveFile = "can't save file - ";
inline constexpr const char* kCaptionPrefix = "KolbarS: ";
inline constexpr int kInputFileVersion = 220;
inline constexpr int kInputFileLines = 49;

struct InputFileOutcome {
    bool ok = false;
    std::string message;       // the message box text when !ok
    std::string detail;        // what was wrong with the file, for a second line of the message
    std::string path;          // the file read or written
    std::string caption;       // the main window's caption after a success
    bool notInFormat = false;  // of an open: the file was read, but not as a case of the format tried
    std::string written;       // of a save: the bytes the file now holds
    std::string read;          // of a file opened: its bytes as they stand on the disk
};

// The bytes of a ".kbrs" file for the case: 49 lines, CRLF.
std::string InputFileBytes(const StiffenerInput& input, const StiffenerSection& stiffener);

// Parses a file of the given format into `input` and `stiffener`, which the
// caller has set to the new-project values; the loaded tables serve for the
// range checks and the row re-finding. Fields a format does not hold keep
// those values. Throws InputFileError for a file that cannot be taken. Gives
// the note of the settings an older format does not hold, with the values
// taken for them ("This OrvaS file holds no value for some settings of the
// case; they are taken as: ..."); empty for the current format.
struct InputFileError {
    std::string detail;
};
std::string ParseInputFile(const std::string& bytes, FileFormat format, const StiffenerState& tables,
                           StiffenerInput& input, StiffenerSection& stiffener);

// Open: reads the file into a fresh new-project case, checks every value that
// indexes a table, and only when all of it is sound makes it the case:
// CurrentFile := path, ResultView := 0, the plate yield stress looked up and
// the stiffener rebuilt (with its yield stress). The check is not rerun here.
// On failure the case is exactly as it was and the message is
// "can't find file - " + path or "Error in input file - " + path. A stiffener
// that cannot be built from the dimensions read is opened all the same (the
// next check reports it); `detail` then says why. On success `detail` also
// holds what an older format does not hold and the values taken, and the
// yield stresses of table grades that the table gives otherwise than the file
// holds: the note said once after opening.
InputFileOutcome OpenInputFile(const std::filesystem::path& path, FileFormat format, StiffenerState& state);

// Save asks for a name while the case has none.
bool SaveNeedsName(const StiffenerInput& input);

// Writes the case in the current format to `target` through a temporary
// file, so that a failed save leaves any old file whole. On success CurrentFile := the target;
// on failure nothing changes and the message is "can't save file - " + target.
// The caller copies the project and identification boxes into the record first.
InputFileOutcome WriteInputFile(const std::filesystem::path& target, StiffenerState& state);

}  // namespace kolbars
