#pragma once
// Files on disk: whole-file reads, safe saves (temporary file renamed over the
// target, so a failed save leaves the old file whole; see SaveFileAtomic for
// a file written in place), Windows-1252 <-> UTF-8,
// and CRLF line files. Text inside the programs is UTF-8; files hold bytes in
// Windows-1252 with CRLF line ends.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class Notifier;

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// The largest files the readers take. A case file or a table holds a few
// dozen short lines; a batch file at most 10,000 rows of a few dozen cells.
// A larger file is refused before it is read.
inline constexpr std::uintmax_t kMaxCaseFileBytes = std::uintmax_t{1} << 20;
inline constexpr std::uintmax_t kMaxBatchFileBytes = std::uintmax_t{16} << 20;

// The character sets a file is read in: Windows-1252, the files' own, or
// UTF-8 for a file that begins with the UTF-8 byte-order mark or, where
// ReadInputFile says so, is valid UTF-8 with characters beyond ASCII.
enum class Charset { Windows1252, Utf8 };

// How a file's text is held: its character set and, in UTF-8, whether the
// file begins with the byte-order mark. A file written for one read (a batch
// file's results) takes the form that file was read in.
struct TextEncoding {
    Charset charset = Charset::Windows1252;
    bool byteOrderMark = false;
    bool operator==(const TextEncoding&) const = default;
};

// The bytes a file of `encoding` begins with: the UTF-8 byte-order mark, or
// none.
std::string FileStart(TextEncoding encoding);

// Why a file in UTF-16 is refused: the readers take UTF-8 or Windows-1252.
inline constexpr const char* kUtf16Refusal = "the file is UTF-16; save it as UTF-8 or Windows-1252";

// The first bytes of a file that a save writes in place while it is
// unfinished (the file's own first bytes are written last): 0x81, which
// Windows-1252 leaves undefined and UTF-8 cannot begin a character with, so
// that no reader takes the file for a case.
inline constexpr const char* kUnfinishedSave = "\x81unfinished save\r\n";
// True when `bytes` begin as such a file does (a new file shorter than the
// mark holds as much of it as it can, at least its first byte).
bool IsUnfinishedSave(std::string_view bytes);
// Why such a file is refused.
inline constexpr const char* kUnfinishedSaveRefusal =
    "the file was left unfinished by a save that stopped part-way (it was written in place): it holds neither the "
    "case saved before nor the one being saved";

// A file given to one of the readers, as read.
struct InputFileRead {
    enum class Status { Ok, Missing, Unreadable, TooLarge };
    Status status = Status::Ok;
    std::string bytes;   // when Ok: the file's bytes, without a UTF-8 byte-order mark at its start
    std::string reason;  // otherwise: why not ("no such file", "it is a folder", the system's reason)
    Charset charset = Charset::Windows1252;  // what `bytes` are
    bool ok() const { return status == Status::Ok; }
    // The form the file was read in (its character set before any conversion
    // to Windows-1252 for the reader).
    TextEncoding encoding;
    // When Ok: the file's bytes as they stand on the disk, where `bytes` are
    // not those (a byte-order mark dropped, UTF-8 made Windows-1252); empty
    // where they are. Stored() gives them either way: what a reader that
    // knows a file by its bytes takes, so that it reads the file once.
    std::string stored;
    std::string_view Stored() const { return stored.empty() ? std::string_view(bytes) : std::string_view(stored); }
};

// Who writes the files a reader takes, which decides how a file without the
// UTF-8 byte-order mark is read.
enum class Writers {
    // Case files: the programs write them in Windows-1252, every line ended
    // by CR LF. Such a file is read as UTF-8 only where those writers cannot
    // have written its bytes, so that every file they write opens again as
    // it was written.
    Programs,
    // Tables and batch files: people write them with tools of their own; any
    // valid UTF-8 is read as UTF-8.
    People,
};

// Reads a file for a reader: a missing file, a folder or another thing that is
// no plain file, a file the system will not let us read, and a file larger
// than `limit` bytes (found before it is read) are refused with their reason.
// A file that begins with the UTF-8 byte-order mark is read as UTF-8 (the
// mark dropped, so that it cannot become part of the first field). One
// without the mark is read as UTF-8 when it is valid UTF-8 with a byte above
// 127 and, for `Writers::Programs`, cannot be Windows-1252 as the programs
// write it (IsProgramWindows1252); any other as Windows-1252. A file that is
// not valid in its character set is refused at its first faulty line; a file
// in UTF-16 (its byte-order mark FF FE or FE FF, or without one its zero
// bytes) with `kUtf16Refusal`. A UTF-8 file's text is given as Windows-1252
// bytes unless `keepUtf8`: a character that has no Windows-1252 form then
// refuses the file, as such a reader could not keep it. Under a
// FileCallsThrough the file is read through it (RowRunCancelled where the
// user stopped the read).
InputFileRead ReadInputFile(const std::filesystem::path& path, std::uintmax_t limit,
                            Writers writers = Writers::Programs, bool keepUtf8 = false);

// True when `bytes` could be a file the programs wrote in Windows-1252: no
// byte that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) and
// no line ended by LF alone (they end every line with CR LF). Such bytes are
// never taken for UTF-8 in a case file, even where they are valid UTF-8 too
// ("Ã©" is the UTF-8 of "é").
bool IsProgramWindows1252(std::string_view bytes);

// A piece of a file's bytes in `charset` as UTF-8 text.
std::string TextOf(std::string_view bytes, Charset charset);

// The characters of a UTF-8 text that Windows-1252 has no byte for, each
// once, in the order they first come (a malformed sequence counts as U+FFFD).
// A letter followed by a combining mark that composes with it into a letter
// Windows-1252 has ("e" and U+0301 COMBINING ACUTE ACCENT, the composed
// form NFC gives) is that letter, here and in Utf8ToCp1252.
std::vector<std::string> CharactersWithoutWindows1252(std::string_view utf8);

// One character (UTF-8) named for a message: one that shows, in quotes with
// its code point and name ("\"Ω\" (U+03A9 GREEK CAPITAL LETTER OMEGA)"); one
// that shows nothing alone (a combining mark, a space, a control character)
// by its code point and name only ("U+0301 COMBINING ACUTE ACCENT").
std::string CharacterText(std::string_view ch);

// True when `bytes` are valid UTF-8 and hold a byte above 127: text that may
// be UTF-8 (a case file may still be Windows-1252 as the programs write it,
// IsProgramWindows1252).
bool IsUtf8Text(std::string_view bytes);

// A text a file is to hold, and the name it has for the user ("Project name",
// "Identification of row 3").
struct NamedText {
    std::string name;
    std::string text;
};

// The question before a file is written whose texts hold characters it
// cannot keep: it names the file (`fileWords`, "The case file"), each text
// with such characters and the characters, which would be written as "?".
// Empty when the file keeps every character (a file written in UTF-8 keeps
// them all). At most `maxTexts` texts are named, then how many more there are.
std::string LostCharactersQuestion(std::string_view fileWords, const std::vector<NamedText>& texts,
                                   std::size_t maxTexts = 5, Charset charset = Charset::Windows1252);
// Asks that question with `goOn` below it where there is one ("Save the
// case all the same?"): true when the file keeps every character or the user
// has it written all the same.
bool WriteAnyway(Notifier& notifier, std::string_view fileWords, const std::vector<NamedText>& texts,
                 std::string_view goOn, Charset charset = Charset::Windows1252);

// A piece of a file's text for a message: in double quotes, cut after
// `maxChars` characters with "..." so that a huge line cannot fill a message
// box. The text is UTF-8; a cut never splits a character; control
// characters (a NUL, a line end) show as "?".
// ShortText is the same piece without the quotes.
std::string QuoteShort(std::string_view utf8, std::size_t maxChars = 40);
std::string ShortText(std::string_view utf8, std::size_t maxChars = 40);

// The message of a file that could not be read or written: the program's own
// words and the path, then on a line of its own where and why
// ("line 12: ..." or the system's reason). A " - " or blanks at the end of
// `words` are dropped before the " - " that joins them to the path.
std::string FileMessage(std::string_view words, const std::string& path, std::string_view reason);

// Writes the bytes to a new temporary file in the target's folder (created
// exclusively, locked while in use, flushed to the disk) and renames it over
// the target, so the target holds either all of the old bytes or all of the
// new ones. The new file takes the permissions and the group of the file it
// replaces, and its owner where this process may give it (a member of the
// group saving a colleague's file in a shared folder becomes its owner);
// where the system fails to give them, the save fails, the old file whole.
// The temporary file's name is the target's cut to 200 bytes between two
// characters; a name the file system refuses (EINVAL, EILSEQ) is named as
// what was refused.
// The temporary files that earlier saves of the same file left when they
// were ended part-way (their lock free) are removed first.
// A file whose group this process cannot give (it is not in that group), or
// one in a folder where no file may be made but which may be written, is
// written in place instead, keeping owner, group and permissions: after the
// room for its new bytes is taken (a full disk leaves it whole), so that a
// save stopped part-way leaves a file every reader refuses as unfinished
// (kUnfinishedSave), never a mix of two cases; such a save that fails says
// what the file holds: the old bytes, an unfinished file, or the new bytes
// whole. A symbolic link is saved through (the file it points to is
// replaced, or made where it is gone; the link stays); a file this
// process may not write (read-only) is not replaced. Returns false on
// failure, with any old file untouched (but for an in-place write that
// failed part-way) and no temporary file left; `error` then says why (in
// English, for the caller's own message). Under a FileCallsThrough the save
// goes through it as SaveRunFile (RowRunCancelled where the user stopped it).
bool SaveFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// A save writes its bytes in pieces of this size, a stop looked at between them.
inline constexpr std::size_t kSavePieceBytes = 64 * 1024;

// How a save that can be stopped ended.
enum class SaveEnd { Saved, Failed, Stopped };
// SaveFileAtomic for a save the user may stop while it runs (on a slow
// folder): `stop`, set from another thread, is looked at before each step
// that takes its time (between the pieces of the temporary file's bytes
// too), up to the last before the file is replaced: the
// rename of the temporary file, or the first write of a file written in
// place. A save stopped there ends as Stopped with the file (or its absence)
// as it was and no temporary file left; once the file is being replaced the
// save runs to its end.
SaveEnd SaveFileStoppable(const std::filesystem::path& path, std::string_view bytes, const std::atomic<bool>& stop,
                          std::string* error = nullptr);

// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the code points of the same value; a file holding one
// is refused before this (ReadInputFile).
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters with no Windows-1252 form become "?" (a letter and a combining
// mark that compose into one it has become that one), and so do malformed UTF-8
// sequences (cut short, stray or overlong bytes) and the five control
// characters U+0081, U+008D, U+008F, U+0090 and U+009D, which Windows-1252
// has no character for: a file written holds no byte that it leaves
// undefined, so that it opens again.
std::string Utf8ToCp1252(std::string_view text);

// A UTF-8 text as the bytes of one line in `charset`: its line ends become
// blanks, so that it cannot split a record.
std::string LineBytes(std::string_view text, Charset charset = Charset::Windows1252);

// The lines of bytes one at a time, split at CRLF, LF or CR, as views of the
// bytes (not converted): a reader that may stop at its first fault reads no
// further than that line. A line end after the last line makes no extra
// empty line.
class LineCursor {
public:
    explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}
    // The next line without its line end; false when none is left.
    bool Next(std::string_view& line);
    // The 1-based number of the line last given (0 before the first).
    int LineNumber() const { return line_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int line_ = 0;
};

// Splits bytes into lines at CRLF, LF or CR and converts each to UTF-8. A line
// end after the last line makes no extra empty line.
std::vector<std::string> SplitLines(std::string_view bytes);
// Joins UTF-8 lines into Windows-1252 bytes, each line ended by CRLF. A line
// end inside a line is written as a blank, so the file has as many lines as
// the list.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace common
