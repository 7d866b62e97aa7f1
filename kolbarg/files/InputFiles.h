#pragma once
// The girder program's input files: the current format ".kbrg" (one value per
// line, with a version number on the first line), read and written, and the
// two older formats ".fg" and ".qng", read only. Every reader works on a copy
// of the input record, checks every value that indexes a table or selects a
// kind, and commits the copy only when the whole file has gone through.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/core/Materials.h"
#include "common/core/ProfileTables.h"
#include "kolbarg/engine/GirderInput.h"

namespace kolbarg {

inline constexpr std::int16_t kInputFileVersion = 221;

// The tables a read checks grade indexes and table rows against, and in which
// it re-finds the table rows of the profiles in force.
struct InputFileTables {
    const common::MaterialTable& materials;
    const common::ProfileTables& profiles;
    char decimalSeparator = '.';  // of a refused table profile's name, as beside the profile button
};

class InputFileError : public std::runtime_error {
public:
    // Unreadable: a file there that could not be read (a folder, no
    // permission, too large, bytes not in its character set); Bad: one read
    // that is not a case of the format tried.
    enum class Kind { NotFound, Unreadable, Bad, CannotSave };
    InputFileError(Kind kind, const std::string& detail) : std::runtime_error(detail), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The bytes of a current-format file of the record: 57 lines, version 221.
std::string InputFileBytes(const GirderInput& input);

// Readers of a file's bytes. Each reads into the new-case record, never into
// the case before: a field the file does not hold takes one fixed value (the
// new case's, or the one its format stands for: gm 1.00 and LRFD for ".fg",
// UF 1.00 and LRFD for ".qng", 0 for the flags of versions before them). On
// success the record holds the file's case and the result names the settings
// the file could not hold with the values taken (empty when it held them
// all); on failure (InputFileError::Kind::Bad) the record is exactly as it
// was. CurrentFile is not touched here.
std::string ParseInputFile(std::string_view bytes, GirderInput& input, const InputFileTables& tables);        // .kbrg
std::string ParseOldInputFile(std::string_view bytes, GirderInput& input, const InputFileTables& tables);     // .fg
std::string ParseOldestInputFile(std::string_view bytes, GirderInput& input, const InputFileTables& tables);  // .qng

// Readers of a file on disk: as above, and CurrentFile := path on success,
// with the file's bytes as they stand on the disk into `stored` where given.
// A missing file throws Kind::NotFound.
std::string ReadInputFile(const std::string& path, GirderInput& input, const InputFileTables& tables,
                          std::string* stored = nullptr);
std::string ReadOldInputFile(const std::string& path, GirderInput& input, const InputFileTables& tables,
                             std::string* stored = nullptr);
std::string ReadOldestInputFile(const std::string& path, GirderInput& input, const InputFileTables& tables,
                                std::string* stored = nullptr);

// Writes the record in the current format to `target`, through a temporary
// file renamed over it, and sets CurrentFile to it; gives the bytes written.
// On failure throws Kind::CannotSave and changes nothing.
std::string WriteInputFile(const std::string& target, GirderInput& input);

// The main window's caption for a file.
std::string FileCaption(const std::string& path);

// Re-finds the table rows of the girder and stiffener kinds in force from
// GirderDims and StiffenerDims (the last matching row wins), and fills the
// built-up record of a built-up kind from them. A table profile the table
// does not hold, and a stiffener dimension too large for the single field of
// its record, throw InputFileError (Kind::Bad); a missing profile is named with
// `decimalSeparator`.
void RefindProfiles(GirderInput& input, const common::ProfileTables& tables, char decimalSeparator = '.');

// Empty when every grade index, profile kind, flag and the table row of each
// profile kind in force lies in its range; otherwise what is out of range
// ("stiffener row 16 is not in the bulb-flat table", or "... cannot be looked
// up: the bulb-flat table was not read at start"). The rows of the kinds not
// in force are not looked at: they are kept as they stand.
std::string InputRangeFault(const GirderInput& input, const InputFileTables& tables);

}  // namespace kolbarg
