#pragma once
// The file readers of every program, each fed the way the program opens such
// a file: the bytes are written to a scratch file and opened through the
// program's own open command; what the reader accepts is then checked and
// written again (the case saved, the result file of a batch file written),
// so that whatever a file can put into the case is exercised too. A reader
// may refuse the bytes with its own message; anything else (a crash, a
// sanitizer report, an exception the window would not catch, "nan" or "inf"
// in a written file) is a fault. Used by the libFuzzer targets and by the
// regression test that replays every file that once failed.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mervane::fuzz {

// Feeds the bytes to one reader; returns true when the reader took them.
// Aborts (through FuzzFault) on a fault.
using Feed = bool (*)(std::string_view bytes);

// A case-file reader fed the same way: the case read is checked, saved,
// opened again and saved once more. Gives the bytes saved, or nothing when
// the reader refuses the bytes; a case that opens again as another case (the
// second save differs from the first) is a fault.
using Resave = std::optional<std::string> (*)(std::string_view bytes);

struct Reader {
    std::string name;  // the extension ("kbrs") or table ("mat", "bfprof", "lprof", "fprof")
    Feed feed = nullptr;
    Resave resave = nullptr;  // the case-file readers only
};

// Every reader, in the order of readers.txt.
const std::vector<Reader>& Readers();
// The reader of that name; nullptr when there is none.
const Reader* FindReader(std::string_view name);

// The feeds of each program (FuzzFeeds_<program>.cpp).
std::optional<std::string> ResaveKbrg(std::string_view), ResaveFg(std::string_view), ResaveQng(std::string_view);
std::optional<std::string> ResaveKbrs(std::string_view), ResaveOps(std::string_view), ResaveQns(std::string_view);
std::optional<std::string> ResaveKbr1(std::string_view), ResaveOp1(std::string_view), ResaveQn1(std::string_view);
std::optional<std::string> ResaveKbr2(std::string_view), ResaveOp2(std::string_view), ResaveQn2(std::string_view);
bool FeedKbrg(std::string_view), FeedFg(std::string_view), FeedQng(std::string_view), FeedFenki(std::string_view);
bool FeedKbrs(std::string_view), FeedOps(std::string_view), FeedQns(std::string_view), FeedTolmi(std::string_view);
bool FeedKbr1(std::string_view), FeedOp1(std::string_view), FeedQn1(std::string_view), FeedOrva1i(std::string_view);
bool FeedKbr2(std::string_view), FeedOp2(std::string_view), FeedQn2(std::string_view);
bool FeedMat(std::string_view), FeedBfprof(std::string_view), FeedLprof(std::string_view), FeedFprof(std::string_view);

// Plumbing shared by the feeds.
// A file of this process's scratch folder (in memory where the system has
// one), holding the bytes; the folder goes when the process ends.
std::filesystem::path ScratchFile(const std::string& name, std::string_view bytes);
std::filesystem::path ScratchPath(const std::string& name);
// The bytes of a file the feed wrote; a fault when it cannot be read.
std::string WrittenBytes(const std::filesystem::path& path);
// A fault when a written file holds a number that is not one ("nan", "inf",
// in any case and sign, as a whole cell), unless the file read held that
// word too (a project name or identification is written back as it was).
void ExpectNoNonNumbers(std::string_view written, const char* what, std::string_view read);
// A fault when the case saved again after opening the first save (`again`)
// is not the case first saved (`first`).
void ExpectSameCase(const std::string& first, const std::string& again);
// Reports a fault and aborts, so that libFuzzer keeps the input.
[[noreturn]] void FuzzFault(const std::string& what);
// The shipped tables' folder.
std::filesystem::path DataFolder();

}  // namespace mervane::fuzz
