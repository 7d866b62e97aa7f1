#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "common/core/FileNames.h"
#include "common/core/TextFile.h"

using common::CaseFileName;
using common::CurrentFormatName;
using common::ExtensionReplacedOrAdded;
using common::FileFormat;
using common::FormatOfFile;

// A chosen name keeps the program's extension in any letters, has an older
// format's replaced in any letters, and gets it added otherwise; a folder's
// dots never count.
TEST(FileNames, ChosenCaseNameEndsInTheProgramsExtension) {
    const std::vector<std::string> older = {"fg", "qng"};
    const std::pair<const char*, const char*> cases[] = {
        {"/d/deck.kbrg", "/d/deck.kbrg"},
        {"/d/DECK.KBRG", "/d/DECK.KBRG"},
        {"/d/deck.fg", "/d/deck.kbrg"},
        {"/d/DECK.FG", "/d/DECK.kbrg"},
        {"/d/Deck.Qng", "/d/Deck.kbrg"},
        {"/d/Deck 2.5 rev.B", "/d/Deck 2.5 rev.B.kbrg"},
        {"/d/k2 trail.", "/d/k2 trail.kbrg"},
        {"/d/deck", "/d/deck.kbrg"},
        {"/d/deck.fgx", "/d/deck.fgx.kbrg"},
        {"/d/deck.fg.txt", "/d/deck.fg.txt.kbrg"},
        {"/d/old.fg/deck", "/d/old.fg/deck.kbrg"},
        {"/d/old.kbrg/deck", "/d/old.kbrg/deck.kbrg"},
        {"/d/.kbrg", "/d/.kbrg.kbrg"},  // a hidden name, no extension
        {"/d/.fg", "/d/.fg.kbrg"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(CaseFileName(in, "kbrg", older), out) << in;
}

// A file is read in the format its extension names, in any letters; a name
// whose extension names none (or a folder's dots alone) leaves the file type
// chosen in the dialog.
TEST(FileNames, FormatOfAFileIsItsExtensionsElseTheOneChosen) {
    const std::vector<std::string> formats = {"kbrs", "ops", "qns"};
    struct Case {
        const char* path;
        FileFormat chosen;
        FileFormat read;
        bool byExtension;
    };
    // clang-format off
    const Case cases[] = {
        {"/d/case.kbrs",     FileFormat::Old,     FileFormat::Current, true},
        {"/d/CASE.OPS",      FileFormat::Current, FileFormat::Old,     true},
        {"/d/Deck 7.Qns",    FileFormat::Current, FileFormat::Oldest,  true},
        {"/d/case.qng",      FileFormat::Current, FileFormat::Current, false},
        {"/d/case.txt",      FileFormat::Oldest,  FileFormat::Oldest,  false},
        {"/d/deck",          FileFormat::Old,     FileFormat::Old,     false},
        {"/d/old.ops/deck",  FileFormat::Current, FileFormat::Current, false},
        {"/d/.ops",          FileFormat::Current, FileFormat::Current, false},
        {"/d/deck.ops.bak",  FileFormat::Oldest,  FileFormat::Oldest,  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto format = FormatOfFile(c.path, formats, c.chosen);
        EXPECT_EQ(format.format, c.read) << c.path;
        EXPECT_EQ(format.byExtension, c.byExtension) << c.path;
    }
}

// An older format's case is written under its file's name with the current
// extension in place of whatever it had: never the older file's own name
// unless that already ends in the current extension (the caller then asks).
TEST(FileNames, CurrentFormatNameReplacesTheFilesOwnExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/d/case.op1", "/d/case.kbr1"}, {"/d/CASE.OP1", "/d/CASE.kbr1"},  {"/d/Case.Qn1", "/d/Case.kbr1"},
        {"/d/case.txt", "/d/case.kbr1"}, {"/d/case", "/d/case.kbr1"},      {"/d.op1/case", "/d.op1/case.kbr1"},
        {"/d/.op1", "/d/.op1.kbr1"},     {"/d/case.kbr1", "/d/case.kbr1"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(CurrentFormatName(in, "kbr1"), out) << in;
}

// A results file never takes its batch file's name, nor another batch
// file's results name.
TEST(FileNames, ResultsNameReplacesOnlyTheBatchExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/d/deck.tolmi", "/d/deck.tolmo"},
        {"/d/DECK.TOLMI", "/d/DECK.tolmo"},
        {"/d/deck.tolmo", "/d/deck.tolmo.tolmo"},
        {"/d/Deck 2.5", "/d/Deck 2.5.tolmo"},  // not "Deck 2.tolmo", which "Deck 2.6" would write too
        {"/d/Deck 2.5 rev.B", "/d/Deck 2.5 rev.B.tolmo"},
        {"/d/deck", "/d/deck.tolmo"},
        {"/d.tolmi/deck.txt", "/d.tolmi/deck.txt.tolmo"},
        {"/d/.tolmi", "/d/.tolmi.tolmo"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(common::BatchResultName(in, "tolmi", "tolmo"), out) << in;
}

// The results may go to any file but the batch file itself, under whatever
// name it is reached: a link named as the results stands for the batch file.
TEST(FileNames, ResultFileIsNeverTheBatchFile) {
    namespace fs = std::filesystem;
    struct Folder {
        fs::path path_ = fs::temp_directory_path() / ("mervane-filenames-" + std::to_string(std::random_device()()));
        Folder() { fs::create_directories(path_); }
        ~Folder() {
            std::error_code ec;
            fs::remove_all(path_, ec);
        }
        const fs::path& path() const { return path_; }
    } dir;
    const fs::path batch = dir.path() / "deck.tolmi";
    ASSERT_TRUE(common::SaveFileAtomic(batch, "End\r\n"));
    EXPECT_EQ(common::ResultFileIsBatchFile(batch, dir.path() / "deck.tolmo"), "");
    ASSERT_TRUE(common::SaveFileAtomic(dir.path() / "deck.tolmo", "old results\r\n"));
    EXPECT_EQ(common::ResultFileIsBatchFile(batch, dir.path() / "deck.tolmo"), "");
    EXPECT_EQ(common::ResultFileIsBatchFile(dir.path() / "x.tolmo", dir.path() / "x.tolmo.tolmo"), "");
    const std::string same = "it is the batch file itself: writing the results would replace it";
    EXPECT_EQ(common::ResultFileIsBatchFile(batch, batch), same);
    fs::remove(dir.path() / "deck.tolmo");
    fs::create_symlink(batch, dir.path() / "deck.tolmo");
    EXPECT_EQ(common::ResultFileIsBatchFile(batch, dir.path() / "deck.tolmo"), same);
    fs::create_hard_link(batch, dir.path() / "hard.tolmo");
    EXPECT_EQ(common::ResultFileIsBatchFile(batch, dir.path() / "hard.tolmo"), same);
}
