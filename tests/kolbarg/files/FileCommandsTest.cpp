#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/kolbarg/files/TestTables.h"
#include "common/core/TextFile.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/files/FileCommands.h"
#include "kolbarg/files/InputFiles.h"

namespace {

namespace fs = std::filesystem;
using kolbarg::GirderState;
using kolbarg::FileFormat;
using Status = kolbarg::OpenOutcome::Status;

class FileCommands : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kolbarg_file_commands_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        state.Materials = state.MemberMaterials = kolbarg::test::TestMaterials();
        state.Profiles = kolbarg::test::TestProfiles();
        state.Input.fyp = state.Input.fyg = 315;
        // The stiffener built from its table row, as the program does at start.
        kolbarg::SetStiffenerProfile(state, state.Input.StiffenerType);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const char* name, const std::string& bytes) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    // A file of the default case with another project name.
    std::string CaseFile(const char* name, const char* project) {
        kolbarg::GirderInput in;
        in.Project = project;
        in.StiffenerDims = state.Input.StiffenerDims;  // its table row's, as the program saves them
        return Write(name, kolbarg::InputFileBytes(in));
    }

    fs::path dir;
    GirderState state;
};

TEST_F(FileCommands, OpenCurrentFormat) {
    const std::string path = CaseFile("a.kbrg", "Case A");
    state.Input.ResultView = 2;
    auto o = kolbarg::OpenInputFile(state, path, FileFormat::Current);
    EXPECT_TRUE(o.opened());
    EXPECT_EQ(o.message, "");
    EXPECT_EQ(state.Input.Project, "Case A");
    EXPECT_EQ(state.Input.CurrentFile, path);
    EXPECT_EQ(state.Input.ResultView, 0);
    EXPECT_EQ(o.caption, "KolbarG: " + path);
    EXPECT_EQ(o.folder, dir.string());
    EXPECT_TRUE(o.addToRecent);
    // The current file again: read again, the recent list is left alone.
    state.Input.Project = "edited";
    o = kolbarg::OpenInputFile(state, path, FileFormat::Current);
    EXPECT_TRUE(o.opened());
    EXPECT_EQ(state.Input.Project, "Case A");
    EXPECT_FALSE(o.addToRecent);
}

TEST_F(FileCommands, OpenOlderFormats) {
    const std::string fg = Write("old.fg", *common::ReadFileBytes(fs::path(MERVANE_TEST_DIR) / "fixtures/case.fg"));
    const std::string qng = Write("old.qng", *common::ReadFileBytes(fs::path(MERVANE_TEST_DIR) / "fixtures/case.qng"));
    auto o = kolbarg::OpenInputFile(state, fg, FileFormat::Old);
    EXPECT_TRUE(o.opened());
    EXPECT_EQ(state.Input.Identification, "G-7");
    EXPECT_EQ(state.Input.CurrentFile, fg);
    EXPECT_EQ(o.caption, "KolbarG: " + fg);
    EXPECT_EQ(o.folder, "");  // the current folder is not moved
    EXPECT_FALSE(o.addToRecent);
    o = kolbarg::OpenInputFile(state, qng, FileFormat::Oldest);
    EXPECT_TRUE(o.opened());
    EXPECT_EQ(state.Input.Identification, "B2");
    EXPECT_FALSE(o.addToRecent);
    // Saved in the current format, the case is the one the file holds: the
    // local forces the format has no place for leave it.
    EXPECT_NE(state.Input.LegacyLocalForces.ShearForce, 0);
    const auto s = kolbarg::SaveInputFile(state, (dir / "old.kbrg").string());
    EXPECT_TRUE(s.saved);
    EXPECT_TRUE(s.caseChanged);
    EXPECT_EQ(state.Input.LegacyLocalForces.SupportMoment, 0);
    EXPECT_EQ(state.Input.LegacyLocalForces.FieldMoment, 0);
    EXPECT_EQ(state.Input.LegacyLocalForces.ShearForce, 0);
    EXPECT_EQ(state.Input.CurrentFile, s.path);
    EXPECT_FALSE(kolbarg::SaveInputFile(state, s.path).caseChanged);
}

// The note after saving an oldest-format case names the forces it leaves
// out with the digits the case held.
TEST_F(FileCommands, LeftOutLocalForcesNamedWithTheirDigits) {
    struct Case {
        double support, field;
        float shear;
        const char* named;
    };
    const Case cases[] = {
        {10.06, 20.04, 5.05f, "support moment 10.06 kNm, field moment 20.04 kNm, shear force 5.05 kN"},
        {10, -20, 5, "support moment 10.0 kNm, field moment -20.0 kNm, shear force 5.0 kN"},
        {0.04, 0, 0.25f, "support moment 0.04 kNm, field moment 0.0 kNm, shear force 0.25 kN"},
    };
    for (const Case& c : cases) {
        state.Input.LegacyLocalForces = {c.support, c.field, c.shear};
        const auto s = kolbarg::SaveInputFile(state, (dir / "forces.kbrg").string());
        ASSERT_TRUE(s.saved);
        EXPECT_NE(s.note.find(std::string("(") + c.named + ")"), std::string::npos) << s.note;
    }
}

TEST_F(FileCommands, OpenMissingFile) {
    const std::string path = (dir / "none.kbrg").string();
    state.Input.Project = "Unsaved work";
    state.Input.CurrentFile = "/cases/current.kbrg";
    const auto o = kolbarg::OpenInputFile(state, path, FileFormat::Current);
    EXPECT_EQ(o.status, Status::NotFound);
    EXPECT_FALSE(o.notInFormat);
    EXPECT_EQ(o.message, "can't find file - " + path);
    // A folder is refused unread: no format was tried.
    const auto folder = kolbarg::OpenInputFile(state, dir.string(), FileFormat::Current);
    EXPECT_EQ(folder.status, Status::Bad);
    EXPECT_FALSE(folder.notInFormat);
    EXPECT_EQ(o.caption, "");
    EXPECT_EQ(state.Input.Project, "Unsaved work");
    EXPECT_EQ(state.Input.CurrentFile, path);  // Save writes the case there
}

// A table profile the table does not hold is named as the label beside the
// profile button writes it, in the window's decimal setting.
TEST_F(FileCommands, ARefusedTableProfileIsNamedInTheWindowsDecimalSetting) {
    kolbarg::GirderInput in;
    in.StiffenerType = kolbarg::kTableL;
    in.StiffenerDims = {210, 95, 9, 12};
    const std::string path = Write("missing.kbrg", kolbarg::InputFileBytes(in));
    for (const auto& [separator, name] : {std::pair{'.', "L 210x95x9.0x12.0"}, std::pair{',', "L 210x95x9,0x12,0"}}) {
        state.DecimalSeparator = separator;
        const auto o = kolbarg::OpenInputFile(state, path, FileFormat::Current);
        EXPECT_EQ(o.status, Status::Bad);
        EXPECT_NE(o.message.find("the stiffener profile " + std::string(name) + " of the file is not in the L table"),
                  std::string::npos)
            << o.message;
    }
}

TEST_F(FileCommands, OpenBadFileKeepsTheCase) {
    struct Case {
        const char* name;
        std::string bytes;
        FileFormat format;
        std::string reason;
    };
    const Case cases[] = {
        // A file cut at a line end names the last line it holds and the value
        // it lacks: by its name in the current format, by its place in the
        // older ones.
        {"cut.kbrg", "221\r\nProject\r\nTest\r\n2\r\n", FileFormat::Current,
         "the file ends at line 4, before GirderGrade"},
        {"cut.fg", "\"Deck\",\"G-7\"\r\n3,1,6\r\n", FileFormat::Old, "the file ends at line 2, before field 6"},
        {"empty.fg", "", FileFormat::Old, "the file is empty, before field 1"},
        {"words.qng", "a,b,c,d,e\r\n", FileFormat::Oldest, "line 1: Type mismatch: \"c\" is not a number"},
    };
    for (const auto& c : cases) {
        const std::string path = Write(c.name, c.bytes);
        state.Input.Project = "Unsaved work";
        state.Input.CurrentFile = "/cases/current.kbrg";
        const std::string before = kolbarg::InputFileBytes(state.Input);
        const auto o = kolbarg::OpenInputFile(state, path, c.format);
        EXPECT_EQ(o.status, Status::Bad) << c.name;
        EXPECT_TRUE(o.notInFormat) << c.name;
        EXPECT_EQ(o.message, "Error in input file - " + path + "\n" + c.reason) << c.name;
        EXPECT_EQ(o.caption, "") << c.name;
        EXPECT_FALSE(o.addToRecent) << c.name;
        EXPECT_EQ(kolbarg::InputFileBytes(state.Input), before) << c.name;
        EXPECT_EQ(state.Input.CurrentFile, "/cases/current.kbrg") << c.name;
        EXPECT_EQ(common::ReadFileBytes(path), c.bytes) << c.name;  // the bad file is left alone
    }
}

TEST_F(FileCommands, OpenRecentFile) {
    const std::string path = CaseFile("r.kbrg", "Recent");
    auto o = kolbarg::OpenRecentFile(state, path);
    EXPECT_TRUE(o.opened());
    EXPECT_EQ(state.Input.Project, "Recent");
    EXPECT_EQ(o.folder, dir.string());
    EXPECT_FALSE(o.addToRecent);
    fs::remove(path);
    o = kolbarg::OpenRecentFile(state, path);
    EXPECT_EQ(o.message, "can't find file - " + path);
}

TEST_F(FileCommands, Save) {
    state.Input.Project = "Deck";
    auto s = kolbarg::SaveInputFile(state, (dir / "deck.kbrg").string());
    EXPECT_TRUE(s.saved);
    EXPECT_FALSE(s.caseChanged);
    EXPECT_EQ(s.path, (dir / "deck.kbrg").string());
    EXPECT_EQ(s.caption, "KolbarG: " + s.path);
    EXPECT_EQ(s.folder, dir.string());
    EXPECT_EQ(common::ReadFileBytes(s.path), kolbarg::InputFileBytes(state.Input));
    // Overwriting an existing file replaces it whole.
    state.Input.Project = "Deck, second version";
    s = kolbarg::SaveInputFile(state, s.path);
    EXPECT_TRUE(s.saved);
    EXPECT_EQ(common::ReadFileBytes(s.path), kolbarg::InputFileBytes(state.Input));
    // A save that cannot be done says so and changes nothing.
    const std::string bad = (dir / "missing folder" / "deck.kbrg").string();
    s = kolbarg::SaveInputFile(state, bad);
    EXPECT_FALSE(s.saved);
    EXPECT_EQ(s.message.rfind("can't save file - " + bad + "\n", 0), 0u) << s.message;
    EXPECT_NE(s.message.find("No such file or directory"), std::string::npos) << s.message;
    EXPECT_EQ(state.Input.CurrentFile, (dir / "deck.kbrg").string());
}

}  // namespace
