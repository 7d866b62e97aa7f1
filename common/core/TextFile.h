#pragma once
// Files on disk: whole-file reads, safe saves (temporary file renamed over the
// target, so a failed save leaves the old file whole), Windows-1252 <-> UTF-8,
// and CRLF line files. Text inside the programs is UTF-8; files hold bytes in
// Windows-1252 with CRLF line ends.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Writes the bytes to a new temporary file in the target's folder (created
// exclusively, flushed to the disk) and renames it over the target, so the
// target holds either all of the old bytes or all of the new ones. The new
// file takes the permissions of the file it replaces; a symbolic link is
// saved through (the file it points to is replaced, the link stays); a file
// this process may not write (read-only) is not replaced. Returns
// false on failure, with any old file untouched and no temporary file left;
// `error` then says why (in English, for the caller's own message).
bool SaveFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters with no Windows-1252 form become "?", and so do malformed UTF-8
// sequences (cut short, stray or overlong bytes). The five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// code points of the same value and back, so every byte survives a round trip.
std::string Utf8ToCp1252(std::string_view text);

// A UTF-8 text as the Windows-1252 bytes of one line: its line ends become
// blanks, so that it cannot split a record.
std::string LineBytes(std::string_view text);

// Splits bytes into lines at CRLF, LF or CR and converts each to UTF-8. A line
// end after the last line makes no extra empty line.
std::vector<std::string> SplitLines(std::string_view bytes);
// Joins UTF-8 lines into Windows-1252 bytes, each line ended by CRLF. A line
// end inside a line is written as a blank, so the file has as many lines as
// the list.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace common
