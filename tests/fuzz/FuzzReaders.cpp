/*
 * Holds the table of readers that the fuzz targets and tests look up by name, plus the plumbing
 * their feeds share. Scratch files go into one folder per process, made on first use under
 * /dev/shm when it exists (the system temp folder otherwise) and removed when the process exits.
 * Every failed check ends in FuzzFault, which prints the reason and aborts so that libFuzzer keeps
 * the input.
 */
#include "tests/fuzz/FuzzReaders.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "common/core/TextFile.h"

namespace mervane::fuzz {

namespace fs = std::filesystem;

const std::vector<Reader>& Readers() {
    // Built once on first call; the entries that give only a feed leave resave null.
    static const std::vector<Reader> readers = {
        {"kbrg", FeedKbrg, ResaveKbrg}, {"fg", FeedFg, ResaveFg},
        {"qng", FeedQng, ResaveQng},    {"fenki", FeedFenki},
        {"kbrs", FeedKbrs, ResaveKbrs}, {"ops", FeedOps, ResaveOps},
        {"qns", FeedQns, ResaveQns},    {"tolmi", FeedTolmi},
        {"kbr1", FeedKbr1, ResaveKbr1}, {"op1", FeedOp1, ResaveOp1},
        {"qn1", FeedQn1, ResaveQn1},    {"orva1i", FeedOrva1i},
        {"kbr2", FeedKbr2, ResaveKbr2}, {"op2", FeedOp2, ResaveOp2},
        {"qn2", FeedQn2, ResaveQn2},    {"mat", FeedMat},
        {"bfprof", FeedBfprof},         {"lprof", FeedLprof},
        {"fprof", FeedFprof},
    };
    return readers;
}

const Reader* FindReader(std::string_view name) {
    // Linear search that returns the first entry whose name matches exactly.
    for (const Reader& r : Readers())
        if (r.name == name) return &r;
    return nullptr;
}

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        // The error_code keeps is_directory from throwing; any error counts as no /dev/shm.
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        // The process id keeps fuzzing processes that run side by side out of each other's files.
        path_ = base / ("mervane-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path_, ec);
        // An existing folder sets no error, so only a real failure is a fault.
        if (ec) FuzzFault("cannot make the scratch folder " + path_.string());
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing at exit.
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& Scratch() {
    // A function-local static, so the folder is made on the first scratch call and removed at
    // exit.
    static const ScratchFolder folder;
    return folder.path();
}

}  // namespace

fs::path ScratchPath(const std::string& name) { return Scratch() / name; }

fs::path ScratchFile(const std::string& name, std::string_view bytes) {
    const fs::path path = ScratchPath(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so a failure that only the final flush reports is caught too.
    if (!out) FuzzFault("cannot write the scratch file " + path.string());
    return path;
}

void ExpectSameCase(const std::string& first, const std::string& again) {
    if (first == again) return;
    const std::vector<std::string> a = common::SplitLines(first), b = common::SplitLines(again);
    std::size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
    FuzzFault("the saved case opens again as another case: line " + std::to_string(k + 1) + " was " +
              common::QuoteShort(k < a.size() ? a[k] : "") + ", is " + common::QuoteShort(k < b.size() ? b[k] : ""));
}

std::string WrittenBytes(const fs::path& path) {
    auto bytes = common::ReadFileBytes(path);
    if (!bytes) FuzzFault("the file just written cannot be read: " + path.string());
    return *bytes;
}

namespace {
std::string Lower(std::string_view text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

void ExpectNoNonNumbers(std::string_view text, const char* what, std::string_view read) {
    const std::string readLower = Lower(read);
    auto separator = [](char c) { return c == '\t' || c == '\r' || c == '\n' || c == ';' || c == ' ' || c == '='; };
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separator(text[i])) ++i;
        std::size_t j = i;
        while (j < text.size() && !separator(text[j])) ++j;
        std::string cell = Lower(text.substr(i, j - i));
        // One leading sign is dropped, so "-inf" and "+NaN" match the words below.
        if (!cell.empty() && (cell[0] == '-' || cell[0] == '+')) cell.erase(0, 1);
        const bool nonNumber =
            cell == "nan" || cell == "inf" || cell == "infinity" || cell == "nan(ind)" || cell == "1.#inf";
        // Both texts are lower-cased and searched as substrings, so a read text holding "Infield"
        // lets a written "inf" pass.
        if (nonNumber && readLower.find(cell) == std::string::npos)
            FuzzFault(std::string(what) + " holds \"" + std::string(text.substr(i, j - i)) + "\"");
        i = j;
    }
}

void FuzzFault(const std::string& what) {
    std::fprintf(stderr, "fuzz fault: %s\n", what.c_str());
    std::fflush(stderr);
    // Aborting rather than exiting makes libFuzzer treat the input as a crash and keep it.
    std::abort();
}

fs::path DataFolder() { return MERVANE_DATA_DIR; }

}  // namespace mervane::fuzz
