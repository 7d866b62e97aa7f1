// A save in a folder shared by a group: the file keeps its group (and its
// owner where the saver may give it), or is written in place where the
// saver cannot give it that group or no file may be made beside it. Each
// save runs as another user in a process of its own, so this needs the
// superuser to set it up. Saves stopped part-way (killed, or a call failing)
// leave either file whole, or one the readers refuse as unfinished, and the
// temporary files of the killed ones go with the next save.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/TextFile.h"
#include "tests/common/SaveAsUser.h"
#include "tests/common/StoppedSave.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kAuthor = 2001;
constexpr uid_t kColleague = 2002;
constexpr gid_t kTeam = 3000;

using savetest::User;

// Saves `bytes` to `path` as `user`: true where the save succeeded.
bool SaveAs(const User& user, const fs::path& path, const std::string& bytes) {
    return savetest::RunAs(user, [&] { return common::SaveFileAtomic(path, bytes); });
}

struct Owned {
    uid_t uid;
    gid_t gid;
    mode_t mode;
    ino_t inode;
};

Owned OwnerOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777), st.st_ino};
}

class SharedFolder {
public:
    // A folder of the team (mode 775, or as given) with the author's file in it.
    explicit SharedFolder(mode_t fileMode, mode_t folderMode = 0775,
                          const std::string& bytes = "the author's case\r\n") {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("mervane-shared-" + std::to_string(rd()));
        fs::create_directories(folder_);
        EXPECT_EQ(::chown(folder_.c_str(), kAuthor, kTeam), 0);
        EXPECT_EQ(::chmod(folder_.c_str(), folderMode), 0);
        file_ = folder_ / "t2.kbr1";
        EXPECT_TRUE(common::SaveFileAtomic(file_, bytes));
        EXPECT_EQ(::chown(file_.c_str(), kAuthor, kTeam), 0);
        EXPECT_EQ(::chmod(file_.c_str(), fileMode), 0);
    }
    ~SharedFolder() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const fs::path& file() const { return file_; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        return names;
    }

private:
    fs::path folder_, file_;
};

}  // namespace

// A colleague in the team saves the author's file: it keeps the team's
// group and its permissions (the saver becomes its owner, having no right
// to give it away), and the author saves it again after. The superuser and
// the author keep owner and group alike.
TEST(SharedFolderSave, TheReplacedFilesGroupStays) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as other users";
    struct Case {
        const char* who;
        User saver;
        uid_t owner;  // the file's owner after the save
    };
    const Case cases[] = {
        {"colleague in the team", {kColleague, kColleague, {kTeam}}, kColleague},
        {"author in the team", {kAuthor, kAuthor, {kTeam}}, kAuthor},
        {"superuser", {0, 0, {0}}, kAuthor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        SharedFolder shared(0664);
        ASSERT_TRUE(SaveAs(c.saver, shared.file(), "saved\r\n"));
        const Owned after = OwnerOf(shared.file());
        EXPECT_EQ(after.gid, kTeam);
        EXPECT_EQ(after.uid, c.owner);
        EXPECT_EQ(after.mode, 0664u);
        EXPECT_EQ(common::ReadFileBytes(shared.file()), "saved\r\n");
        EXPECT_EQ(shared.Names(), std::vector<std::string>{"t2.kbr1"});
        // The author, in the team, saves the file again.
        EXPECT_TRUE(SaveAs({kAuthor, kAuthor, {kTeam}}, shared.file(), "again\r\n"));
        EXPECT_EQ(common::ReadFileBytes(shared.file()), "again\r\n");
        EXPECT_EQ(OwnerOf(shared.file()).gid, kTeam);
    }
}

// A saver outside the team who may write the file and the folder (both
// writable by all):
// the file is written in place, keeping owner, group, permissions and
// itself, never handed to the saver's own group.
TEST(SharedFolderSave, AFileWhoseGroupTheSaverCannotGiveIsWrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as other users";
    for (const std::string& bytes :
         {std::string("a longer case than the author's own\r\n"), std::string("short\r\n"), std::string()}) {
        SharedFolder shared(0666, 0777);
        const Owned before = OwnerOf(shared.file());
        ASSERT_TRUE(SaveAs({kColleague, kColleague, {kColleague}}, shared.file(), bytes));
        const Owned after = OwnerOf(shared.file());
        EXPECT_EQ(after.uid, kAuthor);
        EXPECT_EQ(after.gid, kTeam);
        EXPECT_EQ(after.mode, 0666u);
        EXPECT_EQ(after.inode, before.inode);
        EXPECT_EQ(common::ReadFileBytes(shared.file()), bytes);
        EXPECT_EQ(shared.Names(), std::vector<std::string>{"t2.kbr1"});
    }
    // One the saver may not write is refused as read-only, untouched.
    SharedFolder shared(0664, 0777);
    EXPECT_FALSE(SaveAs({kColleague, kColleague, {kColleague}}, shared.file(), "x\r\n"));
    EXPECT_EQ(common::ReadFileBytes(shared.file()), "the author's case\r\n");
    EXPECT_EQ(OwnerOf(shared.file()).uid, kAuthor);
}

// A folder of the team that its members may not add files to (mode 2755):
// a colleague in the team saves the author's file (mode 664), which the
// group may write. No file can be made beside it, so it is written in
// place, keeping its owner, group and mode. One the group may not write is
// refused as read-only, untouched.
TEST(SharedFolderSave, AFolderTheGroupMayNotAddToHasItsFilesWrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as other users";
    const User colleague{kColleague, kColleague, {kTeam}};
    for (const std::string& bytes :
         {std::string("a longer case than the author's own\r\n"), std::string("short\r\n"), std::string()}) {
        SharedFolder shared(0664, 02755);
        const Owned before = OwnerOf(shared.file());
        ASSERT_TRUE(SaveAs(colleague, shared.file(), bytes));
        const Owned after = OwnerOf(shared.file());
        EXPECT_EQ(after.uid, kAuthor);
        EXPECT_EQ(after.gid, kTeam);
        EXPECT_EQ(after.mode, 0664u);
        EXPECT_EQ(after.inode, before.inode);
        EXPECT_EQ(common::ReadFileBytes(shared.file()), bytes);
        EXPECT_EQ(shared.Names(), std::vector<std::string>{"t2.kbr1"});
    }
    SharedFolder shared(0644, 02755);
    EXPECT_FALSE(SaveAs(colleague, shared.file(), "x\r\n"));
    EXPECT_EQ(common::ReadFileBytes(shared.file()), "the author's case\r\n");
    // A save stopped before it writes in place leaves the file untouched.
    SharedFolder stopped(0664, 02755);
    const std::atomic<bool> stop{true};
    EXPECT_TRUE(savetest::RunAs(colleague, [&] {
        return common::SaveFileStoppable(stopped.file(), "x\r\n", stop) == common::SaveEnd::Stopped;
    }));
    EXPECT_EQ(common::ReadFileBytes(stopped.file()), "the author's case\r\n");
}

namespace {
// The file holds the old bytes or the new ones whole, or it is one the
// readers refuse as unfinished.
void ExpectWholeOrRefused(const fs::path& file, const std::string& old, const std::string& saved) {
    const auto bytes = common::ReadFileBytes(file);
    ASSERT_TRUE(bytes);
    if (*bytes == old || *bytes == saved) return;
    const common::InputFileRead read = common::ReadInputFile(file, common::kMaxCaseFileBytes);
    EXPECT_FALSE(read.ok()) << "a mix of two cases opens: " << *bytes;
    EXPECT_EQ(read.reason, common::kUnfinishedSaveRefusal) << *bytes;
}
}  // namespace

// An in-place save stopped at each of its steps, killed or with the call
// failing: the file holds its old case, its new one, or is refused as
// unfinished, never the new case followed by the old one's tail, and keeps
// its owner, group and mode. The new case is shorter or longer than the
// old, or shorter than the mark itself.
TEST(SharedFolderSave, AnInPlaceSaveStoppedPartWayLeavesNoMixOfTwoCases) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as other users";
    const User colleague{kColleague, kColleague, {kTeam}};
    const std::string old =
        "220\r\nthe old case, a longer one than the new case\r\n0.9\r\n355\r\n"
        "and more lines of the old case that a mix would keep\r\n";
    for (const std::string& saved : {std::string("220\r\nthe new case\r\n1.0\r\n"), old + old, std::string("7\r\n")}) {
        for (const savetest::Stop how : {savetest::Stop::Kill, savetest::Stop::Fail}) {
            int unfinished = 0;
            for (int calls = 0;; ++calls) {
                SCOPED_TRACE("stopped at call " + std::to_string(calls) +
                             (how == savetest::Stop::Kill ? ", killed" : ", failing"));
                ASSERT_LT(calls, 50) << "the save never ends";
                SharedFolder shared(0664, 02755, old);
                const savetest::Stopped run = savetest::RunStopped(
                    colleague, calls, how, [&] { return common::SaveFileAtomic(shared.file(), saved); });
                ASSERT_TRUE(run.ran) << "cannot watch a save's calls here (seccomp)";
                ExpectWholeOrRefused(shared.file(), old, saved);
                const Owned after = OwnerOf(shared.file());
                EXPECT_EQ(after.uid, kAuthor);
                EXPECT_EQ(after.gid, kTeam);
                EXPECT_EQ(after.mode, 0664u);
                EXPECT_EQ(shared.Names(), std::vector<std::string>{"t2.kbr1"});
                const auto bytes = common::ReadFileBytes(shared.file());
                if (bytes && common::IsUnfinishedSave(*bytes)) ++unfinished;
                if (run.reached) {
                    EXPECT_TRUE(how == savetest::Stop::Kill || !run.saved) << "a failed call was taken for a save";
                    continue;
                }
                EXPECT_TRUE(run.saved);
                EXPECT_EQ(bytes, saved);
                break;
            }
            EXPECT_GT(unfinished, 0) << "no stop fell inside the write";
        }
    }
}

// Saves killed at each step of writing their temporary file: the file holds
// its old case or its new one, and the next save of it removes what the
// killed one left beside it.
TEST(SharedFolderSave, TheNextSaveRemovesTheTemporaryAKilledSaveLeft) {
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("mervane-killed-" + std::to_string(rd()));
    fs::create_directories(folder);
    const fs::path file = folder / "case1.kbrg";
    int left = 0;
    for (int calls = 0;; ++calls) {
        SCOPED_TRACE("killed at call " + std::to_string(calls));
        ASSERT_LT(calls, 50) << "the save never ends";
        ASSERT_TRUE(common::SaveFileAtomic(file, "old\r\n"));
        const savetest::Stopped run = savetest::RunStopped(std::nullopt, calls, savetest::Stop::Kill,
                                                           [&] { return common::SaveFileAtomic(file, "new\r\n"); });
        ASSERT_TRUE(run.ran) << "cannot watch a save's calls here (seccomp)";
        const auto bytes = common::ReadFileBytes(file);
        EXPECT_TRUE(bytes == "old\r\n" || bytes == "new\r\n") << *bytes;
        std::size_t names = 0;
        for (const auto& e : fs::directory_iterator(folder)) names += e.path() != file;
        left += names > 0;
        ASSERT_TRUE(common::SaveFileAtomic(file, "again\r\n"));
        std::vector<std::string> after;
        for (const auto& e : fs::directory_iterator(folder)) after.push_back(e.path().filename().string());
        EXPECT_EQ(after, std::vector<std::string>{"case1.kbrg"});
        if (!run.reached) break;
    }
    EXPECT_GT(left, 0) << "no kill fell while the temporary file was there";
    fs::remove_all(folder);
}

// The temporary file of a save still running (its lock held) stays, and so
// does every file that is no temporary of this file's saves; one an ended
// save left goes.
TEST(SharedFolderSave, ASaveRemovesOnlyTheTemporariesOfEndedSavesOfItsFile) {
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("mervane-temporaries-" + std::to_string(rd()));
    fs::create_directories(folder);
    const std::vector<std::string> kept = {".case1.kbrg.tmp12345678", ".case1.kbrg.tmpx1", ".case1.kbrg.tmp",
                                           ".case2.kbrg.tmp123",      "case1.kbrg.tmp5",   ".case1.kbrg.tmp123456789",
                                           ".case1.kbrg.tmp12.bak"};
    for (const std::string& name : kept) ASSERT_TRUE(common::SaveFileAtomic(folder / name, "x"));
    ASSERT_TRUE(common::SaveFileAtomic(folder / ".case1.kbrg.tmp42", "ended"));
    // A save running in another process holds its temporary's lock.
    const int running = ::open((folder / kept[0]).c_str(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);
    ASSERT_TRUE(common::SaveFileAtomic(folder / "case1.kbrg", "case\r\n"));
    ::close(running);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = kept;
    expected.push_back("case1.kbrg");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    fs::remove_all(folder);
}

// A save on the ordinary path (a temporary file renamed over the file)
// whose calls to give the new file the old one's owner, group and mode
// fail, each in turn: the save says so and leaves the old file, never one
// readable by more than the old one was (a results file of mode 640
// replaced by one of 644) reported as saved. Run by the superuser, who may
// give the file its owner.
TEST(SharedFolderSave, ASaveThatCannotKeepOwnerAndModeLeavesTheOldFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to give the file its owner";
    const std::string old = "the author's results\r\n", saved = "the new results\r\n";
    int refused = 0;
    for (int calls = 0;; ++calls) {
        SCOPED_TRACE("failing at call " + std::to_string(calls));
        ASSERT_LT(calls, 50) << "the save never ends";
        SharedFolder shared(0640, 0775, old);
        std::string said;
        const savetest::Stopped run = savetest::RunStopped(
            std::nullopt, calls, savetest::Stop::Fail,
            [&](std::string& text) { return common::SaveFileAtomic(shared.file(), saved, &text); }, EIO, &said);
        ASSERT_TRUE(run.ran) << "cannot watch a save's calls here (seccomp)";
        const Owned after = OwnerOf(shared.file());
        EXPECT_EQ(after.uid, kAuthor);
        EXPECT_EQ(after.gid, kTeam);
        EXPECT_EQ(after.mode, 0640u);
        EXPECT_EQ(common::ReadFileBytes(shared.file()), run.saved ? saved : old);
        EXPECT_EQ(shared.Names(), std::vector<std::string>{"t2.kbr1"});
        if (said.starts_with("cannot give the new file the ")) {
            ++refused;
            EXPECT_NE(said.find("(the file is as it was)"), std::string::npos) << said;
        }
        if (!run.reached) {
            EXPECT_TRUE(run.saved) << said;
            break;
        }
        EXPECT_FALSE(run.saved) << "a failed call was taken for a save";
    }
    EXPECT_EQ(refused, 2) << "no failure fell on giving the owner and the mode";
}
