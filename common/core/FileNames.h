#pragma once
// The names the programs write their files under: a case file always ends in
// its program's extension, a results file never takes its batch file's name.
// Extensions are given without the dot and compared in any letters.
#include "common/core/FileFormat.h"

#include <filesystem>
#include <string>
#include <vector>

namespace common {

// `path` whose file name ends in one of `replaced` with `extension` in its
// place; any other name with `extension` added (after its trailing dots are
// dropped). Only the file's own name counts: a folder's dots are left alone.
std::string ExtensionReplacedOrAdded(const std::string& path, const std::string& extension,
                                     const std::vector<std::string>& replaced);

// The name a case is saved under: `path` where its name ends in `extension`,
// otherwise as ExtensionReplacedOrAdded (an older format's extension of
// `older` replaced).
std::string CaseFileName(const std::string& path, const std::string& extension, const std::vector<std::string>& older);

// The name of a case read from `path` in an older format, written in the
// current one: the file name's own extension, whatever it is, replaced by
// `extension` (added to a name without one).
std::string CurrentFormatName(const std::string& path, const std::string& extension);

// The results file of a batch file: `batchPath` with the batch extension
// (`batchExtension`, in any letters) replaced by `resultExtension`, any other
// name with `resultExtension` added to the whole name ("x.tolmi" gives
// "x.tolmo", "x.tolmo" gives "x.tolmo.tolmo", "Deck 2.5" gives
// "Deck 2.5.tolmo"). So the results never take their batch file's name, and
// two batch files never share one results file.
std::string BatchResultName(const std::string& batchPath, const std::string& batchExtension,
                            const std::string& resultExtension);

// Why the results of the batch file `batch` may not be written to `result`:
// it is the batch file itself (a link or another name of that file), which
// writing the results would replace. Empty where `result` is another file.
std::string ResultFileIsBatchFile(const std::filesystem::path& batch, const std::filesystem::path& result);

// The format a case file is read in, and whether its name said so.
struct FormatToRead {
    FileFormat format = FileFormat::Current;
    bool byExtension = false;  // else the format `chosen` (the file type selected in the Open dialog)
};

// The format of the file `path`: the one whose extension of `extensions`
// (in the order of FileFormat, each without the dot) its file name ends in,
// in any letters; where it ends in none of them, `chosen`.
FormatToRead FormatOfFile(const std::string& path, const std::vector<std::string>& extensions, FileFormat chosen);

}  // namespace common
