// Every program's saves and result files under faults of the disk: a full
// disk, a read-only file, a folder that cannot be written and a folder that
// has vanished. Each save must fail, say so with the program's message
// naming the file and the system's reason, leave the old file byte for byte as it was, leave no
// temporary file behind, and leave the case's file name as it was.
//
// The faults are made as root would meet them: a small tmpfs filled up, a
// tmpfs mounted read-only, an immutable file (chattr +i). Where the test may
// not mount or set the flag it says so and skips that fault.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "common/core/ProfileTables.h"
#include "common/core/TextFile.h"
#include "kolbar1/engine/PlateCheck.h"
#include "kolbar1/files/BatchFiles.h"
#include "kolbar1/files/InputFiles.h"
#include "kolbar2/engine/StripCheck.h"
#include "kolbar2/files/InputFiles.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/files/BatchInput.h"
#include "kolbarg/files/BatchResults.h"
#include "kolbarg/files/FileCommands.h"
#include "kolbars/engine/StiffenerProfile.h"
#include "kolbars/files/BatchFiles.h"
#include "kolbars/files/InputFiles.h"
#include "tests/common/SaveAsUser.h"
#include "tests/common/SlowFolder.h"
#include "tests/common/StoppedSave.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = MERVANE_DATA_DIR;
const fs::path kTests = fs::path(MERVANE_TEST_DIR) / "..";

std::string Bytes(const fs::path& p) {
    auto b = common::ReadFileBytes(p);
    return b ? *b : std::string("<unreadable>");
}

// What a save did: whether it wrote, the message it gave, and the file name
// the case holds afterwards.
struct SaveResult {
    bool ok = false;
    std::string message;
    std::string caseFile;
};

// One save of one program: its file name and the save itself (the case is
// a copy, for each call, of one made once).
struct Saver {
    const char* name;
    const char* file;
    std::function<SaveResult(const fs::path&)> save;
};

kolbarg::GirderState GirderCase() {
    static const kolbarg::GirderState made = [] {
        kolbarg::GirderState state;
        common::ReadMaterials(kData, state.Materials);
        common::ReadProfileTables(kData, state.Profiles);
        state.MemberMaterials = state.Materials;
        kolbarg::SetDefaultInput(state);
        state.Input.CurrentFile = "/cases/girder.kbrg";
        return state;
    }();
    return made;
}

kolbars::StiffenerState StiffenerCase() {
    static const kolbars::StiffenerState made = [] {
        kolbars::StiffenerState state;
        common::ReadMaterials(kData, state.Materials);
        common::ReadProfileTables(kData, state.Profiles);
        state.MemberMaterials = state.Materials;
        kolbars::SetDefaultInput(state);
        kolbars::PlateYield(state);
        kolbars::SetStiffenerProfile(state, state.Input.ProfileType);
        state.Input.CurrentFile = "/cases/panel.kbrs";
        return state;
    }();
    return made;
}

kolbar1::Plate1State PlateFieldCase() {
    static const kolbar1::Plate1State made = [] {
        kolbar1::Plate1State state;
        kolbar1::SetDefaultInput(state);
        common::ReadMaterials(kData, state.Materials);
        kolbar1::PlateYield(state, state.Input.MaterialIndex);
        state.Input.FileName = "/cases/field.kbr1";
        return state;
    }();
    return made;
}

kolbar2::Plate2State StripCase() {
    static const kolbar2::Plate2State made = [] {
        kolbar2::Plate2State state;
        kolbar2::SetDefaultInput(state);
        common::ReadMaterials(kData, state.Materials);
        kolbar2::PlateYield(state);
        state.Input.FileName = "/cases/strip.kbr2";
        return state;
    }();
    return made;
}

// A file of the source tree, read once: a save made as another user reads
// nothing there (a clone in a folder of `mktemp -d` is its owner's alone).
const std::string& Source(const std::string& rel) {
    static std::map<std::string, std::string> read;
    const auto found = read.find(rel);
    return found != read.end() ? found->second : read.emplace(rel, Bytes(kTests / rel)).first->second;
}

// Reads, as the user who runs the tests, what the saves take from the source
// tree (the tables and the batch files), before a save runs as another user.
void ReadTheSourceFiles() {
    GirderCase();
    StiffenerCase();
    PlateFieldCase();
    StripCase();
    for (const char* rel : {"kolbarg/batch/golden/eq716.fenki", "kolbars/batch/golden/panels.tolmi",
                            "kolbar1/batch/fixtures/cases.orva1i"})
        Source(rel);
}

const std::vector<Saver>& Savers() {
    static const std::vector<Saver> savers = {
        {"KolbarG case", "girder.kbrg",
         [](const fs::path& p) {
             auto state = GirderCase();
             const auto out = kolbarg::SaveInputFile(state, p.string());
             return SaveResult{out.saved, out.message, state.Input.CurrentFile};
         }},
        {"KolbarG batch results", "girder.fenko",
         [](const fs::path& p) {
             auto state = GirderCase();
             kolbarg::BatchTable table;
             kolbarg::ParseBatchInput(Source("kolbarg/batch/golden/eq716.fenki"), table, state.Profiles);
             common::SilentNotifier silent;
             const std::string message = kolbarg::WriteBatchResults(p, table, state, silent, '.');
             return SaveResult{message.empty(), message, "/cases/girder.kbrg"};
         }},
        {"KolbarS case", "panel.kbrs",
         [](const fs::path& p) {
             auto state = StiffenerCase();
             const auto out = kolbars::WriteInputFile(p, state);
             return SaveResult{out.ok, out.message + "\n" + out.detail, state.Input.CurrentFile};
         }},
        {"KolbarS batch results", "panels.tolmo",
         [](const fs::path& p) {
             auto state = StiffenerCase();
             kolbars::BatchTable table;
             common::SilentNotifier silent;
             kolbars::ParseBatchInput(Source("kolbars/batch/golden/panels.tolmi"), state, table, silent);
             const auto out = kolbars::WriteBatchResults(fs::path(p).replace_extension(".tolmi"), state, table);
             return SaveResult{out.ok, out.message + "\n" + out.detail, "/cases/panel.kbrs"};
         }},
        {"Kolbar1 case", "field.kbr1",
         [](const fs::path& p) {
             auto state = PlateFieldCase();
             const auto out = kolbar1::WriteInputFile(state, p.string());
             return SaveResult{out.ok, out.message, state.Input.FileName};
         }},
        {"Kolbar1 batch results", "cases.orva1o",
         [](const fs::path& p) {
             auto state = PlateFieldCase();
             common::SilentNotifier silent;
             kolbar1::ParseBatchInput(Source("kolbar1/batch/fixtures/cases.orva1i"), state.DecimalMode, state.Batch);
             // The run loads each row as a case of its own; the window puts
             // its case back afterwards, as for the other batch runs.
             const auto out = kolbar1::WriteBatchResults(state, p.string(), silent);
             return SaveResult{out.ok, out.message, "/cases/field.kbr1"};
         }},
        {"Kolbar2 case", "strip.kbr2",
         [](const fs::path& p) {
             auto state = StripCase();
             const auto out = kolbar2::WriteInputFile(p, state);
             return SaveResult{out.ok, out.message, state.Input.FileName};
         }},
    };
    return savers;
}

const char* const kOldBytes = "the old file, which no failed save may touch\r\n";

// A scratch folder of the test; a tmpfs mounted on it (and unmounted again)
// when asked for.
class Scratch {
public:
    Scratch() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                ("mervane_savefaults_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Scratch() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // Mounts a tmpfs of `size` on the folder; the reason when it cannot.
    std::string MountTmpfs(const std::string& options, unsigned long flags = 0) {
        if (::mount("tmpfs", path_.c_str(), "tmpfs", flags, options.c_str()) != 0)
            return std::string("cannot mount a tmpfs here (") + std::strerror(errno) + ")";
        mounted_ = true;
        return {};
    }
    std::string Remount(const std::string& options, unsigned long flags) {
        if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | flags, options.c_str()) != 0)
            return std::string("cannot remount the tmpfs (") + std::strerror(errno) + ")";
        return {};
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    bool mounted_ = false;
};

void WriteOld(const fs::path& p) { std::ofstream(p, std::ios::binary) << kOldBytes; }

std::vector<std::string> FolderEntries(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The save failed, said so naming the file and giving the system's reason
// (the text of `error`), and changed nothing.
void ExpectRefusedAndWhole(const Saver& s, const SaveResult& r, const fs::path& target, const std::string& before,
                           const std::vector<std::string>& entries, int error) {
    SCOPED_TRACE(s.name);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message.rfind("can't save file - " + target.string() + "\n", 0), 0u) << r.message;
    EXPECT_NE(r.message.find(std::strerror(error)), std::string::npos) << r.message;
    EXPECT_EQ(Bytes(target), before);
    EXPECT_EQ(FolderEntries(target.parent_path()), entries) << "a temporary file was left behind";
    EXPECT_EQ(r.caseFile.rfind("/cases/", 0), 0u) << "the case took the file name of a failed save: " << r.caseFile;
}

// The file a save writes: the result file of a batch is the named one.
fs::path Target(const Scratch& dir, const Saver& s) { return dir.path() / s.file; }

TEST(SaveFaults, EverySaveWritesInASoundFolder) {
    Scratch dir;
    for (const Saver& s : Savers()) {
        const fs::path target = Target(dir, s);
        WriteOld(target);
        const SaveResult r = s.save(target);
        EXPECT_TRUE(r.ok) << s.name << ": " << r.message;
        EXPECT_NE(Bytes(target), kOldBytes) << s.name;
    }
}

TEST(SaveFaults, FullDiskLeavesTheOldFileWhole) {
    Scratch dir;
    if (const std::string why = dir.MountTmpfs("size=256k"); !why.empty()) GTEST_SKIP() << why;
    for (const Saver& s : Savers()) WriteOld(Target(dir, s));
    // Fill the disk to the last block.
    {
        std::ofstream filler(dir.path() / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    {
        std::ofstream last(dir.path() / "filler2", std::ios::binary);
        while (last.put('x')) {
        }
    }
    const auto entries = FolderEntries(dir.path());
    for (const Saver& s : Savers())
        ExpectRefusedAndWhole(s, s.save(Target(dir, s)), Target(dir, s), kOldBytes, entries, ENOSPC);
}

TEST(SaveFaults, ReadOnlyFileIsLeftWhole) {
    Scratch dir;
    for (const Saver& s : Savers()) {
        const fs::path target = Target(dir, s);
        WriteOld(target);
        const int fd = ::open(target.c_str(), O_RDONLY);
        int flags = 0;
        const bool immutable = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                               (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
        if (fd >= 0) ::close(fd);
        if (!immutable) GTEST_SKIP() << "cannot make a file immutable here (" << std::strerror(errno) << ")";
        const auto entries = FolderEntries(dir.path());
        const SaveResult r = s.save(target);
        const int fd2 = ::open(target.c_str(), O_RDONLY);
        flags &= ~FS_IMMUTABLE_FL;
        if (fd2 >= 0) ::ioctl(fd2, FS_IOC_SETFLAGS, &flags), ::close(fd2);
        ExpectRefusedAndWhole(s, r, target, kOldBytes, entries, EPERM);
    }
}

TEST(SaveFaults, ReadOnlyFolderLeavesTheOldFileWhole) {
    Scratch dir;
    if (const std::string why = dir.MountTmpfs("size=1m"); !why.empty()) GTEST_SKIP() << why;
    for (const Saver& s : Savers()) WriteOld(Target(dir, s));
    if (const std::string why = dir.Remount("size=1m", MS_RDONLY); !why.empty()) GTEST_SKIP() << why;
    const auto entries = FolderEntries(dir.path());
    for (const Saver& s : Savers())
        ExpectRefusedAndWhole(s, s.save(Target(dir, s)), Target(dir, s), kOldBytes, entries, EROFS);
}

TEST(SaveFaults, VanishedFolderIsReportedAndCreatesNothing) {
    Scratch dir;
    const fs::path gone = dir.path() / "share";
    fs::create_directories(gone);
    for (const Saver& s : Savers()) WriteOld(gone / s.file);
    fs::remove_all(gone);
    for (const Saver& s : Savers()) {
        SCOPED_TRACE(s.name);
        const SaveResult r = s.save(gone / s.file);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message.rfind("can't save file - " + (gone / s.file).string() + "\n", 0), 0u) << r.message;
        EXPECT_NE(r.message.find(std::strerror(ENOENT)), std::string::npos) << r.message;
        EXPECT_FALSE(fs::exists(gone)) << "the save made the vanished folder again";
        EXPECT_EQ(r.caseFile.rfind("/cases/", 0), 0u) << r.caseFile;
    }
}

// A shared folder whose group may write its files but not add any (mode
// 2755): a colleague in the group saves the author's file (mode 664) through
// every program's save and results writer. No file can be made beside it,
// so it is written in place, keeping its owner, group and mode.
TEST(SaveFaults, EverySaveWritesInAFolderTheGroupMayNotAddTo) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as other users";
    constexpr uid_t kAuthor = 2001, kColleague = 2002;
    constexpr gid_t kTeam = 3000;
    ReadTheSourceFiles();
    Scratch dir;
    ASSERT_EQ(::chown(dir.path().c_str(), kAuthor, kTeam), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 02755), 0);
    for (const Saver& s : Savers()) {
        SCOPED_TRACE(s.name);
        const fs::path target = Target(dir, s);
        WriteOld(target);
        ASSERT_EQ(::chown(target.c_str(), kAuthor, kTeam), 0);
        ASSERT_EQ(::chmod(target.c_str(), 0664), 0);
        struct stat before {
        }, after{};
        ASSERT_EQ(::stat(target.c_str(), &before), 0);
        EXPECT_TRUE(savetest::RunAs({kColleague, kColleague, {kTeam}}, [&] { return s.save(target).ok; }));
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        const std::string bytes = Bytes(target);
        EXPECT_NE(bytes, kOldBytes);
        EXPECT_FALSE(common::IsUnfinishedSave(bytes));
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, kAuthor);
        EXPECT_EQ(after.st_gid, kTeam);
        EXPECT_EQ(after.st_mode & 07777, 0664u);
    }
    EXPECT_EQ(FolderEntries(dir.path()).size(), Savers().size()) << "a file was made beside the saved ones";
}

// The same folder, each save written in place failing at each of its calls
// that change the file in turn, with a disk error or a full disk: the save
// fails and says what the file holds: the case saved before (it failed
// before the unfinished mark was written), a file left unfinished (only
// where the mark stands at its start) or all of the new bytes (it failed
// after the last was written).
TEST(SaveFaults, AnInPlaceSaveThatFailsSaysWhatItLeft) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as other users";
    constexpr uid_t kAuthor = 2001, kColleague = 2002;
    constexpr gid_t kTeam = 3000;
    ReadTheSourceFiles();
    Scratch dir;
    ASSERT_EQ(::chown(dir.path().c_str(), kAuthor, kTeam), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 02755), 0);
    for (const Saver& s : Savers()) {
        const fs::path target = Target(dir, s);
        for (const int error : {EIO, ENOSPC}) {
            SCOPED_TRACE(std::string(s.name) + ", " + std::strerror(error));
            int old = 0, unfinished = 0;
            std::vector<std::string> whole;  // the files said to hold the new bytes
            for (int calls = 0;; ++calls) {
                SCOPED_TRACE("failing at call " + std::to_string(calls));
                ASSERT_LT(calls, 50) << "the save never ends";
                WriteOld(target);
                ASSERT_EQ(::chown(target.c_str(), kAuthor, kTeam), 0);
                ASSERT_EQ(::chmod(target.c_str(), 0664), 0);
                std::string said;
                const savetest::Stopped run = savetest::RunStopped(
                    savetest::User{kColleague, kColleague, {kTeam}}, calls, savetest::Stop::Fail,
                    [&](std::string& text) {
                        const SaveResult r = s.save(target);
                        text = r.message;
                        return r.ok;
                    },
                    error, &said);
                ASSERT_TRUE(run.ran) << "cannot watch a save's calls here (seccomp)";
                const std::string bytes = Bytes(target);
                if (!run.reached) {
                    EXPECT_TRUE(run.saved) << said;
                    for (const std::string& w : whole) EXPECT_EQ(w, bytes) << "said to hold the new bytes";
                    break;
                }
                EXPECT_FALSE(run.saved) << "a failed call was taken for a save";
                EXPECT_NE(said.find(std::strerror(error)), std::string::npos) << said;
                if (common::IsUnfinishedSave(bytes)) {
                    ++unfinished;
                    EXPECT_NE(said.find("is left unfinished: the programs refuse it)"), std::string::npos) << said;
                    continue;
                }
                EXPECT_EQ(said.find("unfinished"), std::string::npos) << said;
                if (bytes == kOldBytes) {
                    ++old;
                    EXPECT_NE(said.find("is as it was: it holds what was saved in it before)"), std::string::npos)
                        << said;
                } else {
                    whole.push_back(bytes);
                    EXPECT_NE(said.find("holds all that was being saved, but the system did not confirm that it is "
                                        "on the disk)"),
                              std::string::npos)
                        << said;
                }
            }
            EXPECT_GT(old, 0) << "no failure fell before the mark";
            EXPECT_GT(unfinished, 0) << "no failure fell inside the write";
            EXPECT_FALSE(whole.empty()) << "no failure fell after the last byte";
        }
    }
}

// A folder whose file system takes only UTF-8 names and refuses a ":" in
// one, as a seccomp filter makes this one: every save and results writer
// saves a file whose name's 200th byte lies inside a character (the
// temporary file's name is cut there), and names the file a name is
// refused for.
TEST(SaveFaults, EverySaveTakesTheNamesAFolderTakes) {
    slowtest::SlowFolder* refusing = slowtest::SlowFolder::Installed();
    if (!refusing) GTEST_SKIP() << "no seccomp filter can be installed here";
    Scratch dir;
    refusing->RefuseNames(
        dir.path().string(),
        [](const std::string& name) {
            const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; });
            return (!ascii && !common::IsUtf8Text(name)) || name.find(':') != std::string::npos;
        },
        EINVAL);
    for (const Saver& s : Savers()) {
        SCOPED_TRACE(s.name);
        const fs::path file = s.file;
        const std::string stem = file.stem().string(), extension = file.extension().string();
        const fs::path longName = dir.path() / (std::string(199, 'x') + "\xC3\xB8" + std::string(10, 'y') + extension);
        const SaveResult saved = s.save(longName);
        EXPECT_TRUE(saved.ok) << saved.message;
        EXPECT_TRUE(fs::exists(longName));
        const fs::path refused = dir.path() / ("deck:" + stem + extension);
        const SaveResult r = s.save(refused);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(
            r.message.find("takes no file named \"" + refused.filename().string() + "\": " + std::strerror(EINVAL)),
            std::string::npos)
            << r.message;
        EXPECT_FALSE(fs::exists(refused));
    }
    refusing->RefuseNames({}, nullptr, 0);
}

// A case file an in-place save left unfinished (its first bytes the mark,
// the rest a whole case) is refused by every program as such, never opened.
TEST(SaveFaults, EveryProgramRefusesAFileASaveLeftUnfinished) {
    Scratch dir;
    struct Opener {
        const char* saver;  // the Saver that writes a sound file of the program
        std::function<std::pair<bool, std::string>(const fs::path&)> open;
    };
    const std::vector<Opener> openers = {
        {"KolbarG case",
         [](const fs::path& p) {
             auto state = GirderCase();
             const auto o = kolbarg::OpenInputFile(state, p.string(), common::FileFormat::Current);
             return std::pair{o.opened(), o.message};
         }},
        {"KolbarS case",
         [](const fs::path& p) {
             auto state = StiffenerCase();
             const auto o = kolbars::OpenInputFile(p, common::FileFormat::Current, state);
             return std::pair{o.ok, o.message + "\n" + o.detail};
         }},
        {"Kolbar1 case",
         [](const fs::path& p) {
             auto state = PlateFieldCase();
             const auto o = kolbar1::OpenInputFile(state, p.string(), common::FileFormat::Current);
             return std::pair{o.ok, o.message};
         }},
        {"Kolbar2 case",
         [](const fs::path& p) {
             auto state = StripCase();
             const auto o = kolbar2::OpenInputFile(p, common::FileFormat::Current, state);
             return std::pair{o.ok, o.message};
         }},
    };
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.saver);
        const Saver& s = *std::find_if(Savers().begin(), Savers().end(),
                                       [&](const Saver& x) { return std::string(x.name) == o.saver; });
        const fs::path target = Target(dir, s);
        ASSERT_TRUE(s.save(target).ok);
        const std::string whole = Bytes(target);
        // Every length of the mark a stopped save can leave: the whole mark,
        // and a file shorter than it.
        const std::string mark = common::kUnfinishedSave;
        for (const std::string& bytes : {mark + whole.substr(mark.size()), mark.substr(0, 1), mark.substr(0, 7)}) {
            std::ofstream(target, std::ios::binary | std::ios::trunc) << bytes;
            const auto [opened, message] = o.open(target);
            EXPECT_FALSE(opened);
            EXPECT_NE(message.find(common::kUnfinishedSaveRefusal), std::string::npos) << message;
        }
    }
}

}  // namespace
