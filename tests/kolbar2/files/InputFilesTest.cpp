#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>
#include <string>

#include <gtest/gtest.h>

#include "common/core/Materials.h"
#include "common/core/TextFile.h"
#include "kolbar2/engine/Plate2State.h"
#include "kolbar2/files/InputFiles.h"
#include "tests/common/FieldsByName.h"

namespace kolbar2 {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(MERVANE_TEST_DIR) / "fixtures";

// Five grades; row 4 is the user's own.
Plate2State Fresh() {
    Plate2State state;
    common::ParseMaterials(
        "\"NV-NS\",235,16,235,40,225,63,215,80,215,100,200,150,185\r\n"
        "\"NV-27\",265,16,265,40,255,63,245,80,235,100,225,150,215\r\n"
        "\"NV-36\",355,16,355,40,345,63,335,80,325,100,315,150,295\r\n"
        "\"NV-40\",390,16,390,40,380,63,370,80,360,100,350,150,330\r\n"
        "\"User defined\",0,0,0,0,0,0,0,0,0,0,0,0,0\r\n",
        "test", state.Materials);
    SetDefaultInput(state);
    state.Input.fyk = 355;
    return state;
}

// A folder of its own per test, removed afterwards.
class InputFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kolbar2_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path Copy(const char* fixture, const char* as) {
        fs::copy_file(kFixtures / fixture, dir_ / as);
        return dir_ / as;
    }
    static std::string Bytes(const fs::path& p) { return common::ReadFileBytes(p).value_or("<missing>"); }
    fs::path dir_;
};

TEST_F(InputFiles, NewCaseIsSavedAsTwelveLines) {
    Plate2State state = Fresh();
    // The order: version, the two texts unquoted, MaterialIndex, fyk, E, gm, UF, s, t, SigxA,
    // SigxB; no line holds L (2000).
    EXPECT_EQ(InputFileBytes(state.Input),
              "220\r\nProject\r\nTest\r\n2\r\n355\r\n210000\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n-30\r\n");

    const fs::path target = dir_ / "new.kbr2";
    const FileOutcome out = WriteInputFile(target, state);
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_EQ(state.Input.FileName, target.string());
    EXPECT_EQ(Caption(state.Input), "Kolbar2: " + target.string());
    EXPECT_EQ(common::SplitLines(Bytes(target)).size(), 12u);

    // A line break inside a text cannot shift the lines after it.
    state.Input.Identification = "two\r\nlines";
    const std::vector<std::string> lines = common::SplitLines(InputFileBytes(state.Input));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[2], "two  lines");
    EXPECT_EQ(lines[3], "2");
}

TEST_F(InputFiles, CurrentLayoutRoundTrip) {
    Plate2State state = Fresh();
    Plate2Input& in = state.Input;
    in.Project = "Deck 3, \"aft\" \xC3\xA6";  // commas, quotes and a Windows-1252 letter survive
    in.Identification = "Strip, 7";
    in.MaterialIndex = 4;
    in.fyk = 275;
    in.E = 206000;
    in.gm = 1.1f;
    in.UF = 0.9f;
    in.s = 450.5f;
    in.t = 11.3f;
    in.SigxA = common::StoredNumber(-80.7f);
    in.SigxB = 12.25f;
    const fs::path path = dir_ / "trip.kbr2";
    ASSERT_TRUE(WriteInputFile(path, state).ok);

    Plate2State back = Fresh();
    back.Input.L = 777;
    back.Input.BucklingCheck = 1;
    back.Status.Pass();  // as an earlier case left it
    back.Values.BucklingRow.Label = "UF = Sigx/SigxRd = ";
    const FileOutcome out = OpenInputFile(path, FileFormat::Current, back);
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_TRUE(out.warnings.empty());
    const Plate2Input& b = back.Input;
    EXPECT_EQ(b.Project, in.Project);
    EXPECT_EQ(b.Identification, in.Identification);
    EXPECT_EQ(b.MaterialIndex, 4);
    EXPECT_EQ(b.fyk, 275);
    EXPECT_EQ(b.E, 206000);
    EXPECT_EQ(b.gm, 1.1f);
    EXPECT_EQ(b.UF, 0.9f);
    EXPECT_EQ(b.s, 450.5f);
    EXPECT_EQ(b.t, 11.3f);
    EXPECT_EQ(b.SigxA.AsSingle(), -80.7f);
    EXPECT_EQ(b.SigxB, 12.25f);
    // Not stored: the new case's, never the values of the case before.
    EXPECT_EQ(b.L, 2000);
    EXPECT_EQ(b.BucklingCheck, 0);
    EXPECT_EQ(b.FileName, path.string());
    EXPECT_TRUE(back.Status.NotRun());  // nothing of the earlier case looks current
    EXPECT_FALSE(back.Values.BucklingRow.Shown());
}

TEST_F(InputFiles, CurrentLayoutFixtureReadsLinesWhole) {
    Plate2State state = Fresh();
    const fs::path path = kFixtures / "strip.kbr2";
    ASSERT_TRUE(OpenInputFile(path, FileFormat::Current, state).ok);
    EXPECT_EQ(state.Input.Project, "Deck 3, \"aft\"");
    EXPECT_EQ(state.Input.Identification, "Strip 7");
    EXPECT_EQ(state.Input.MaterialIndex, 4);
    EXPECT_EQ(state.Input.fyk, 275);
    EXPECT_EQ(state.Input.s, 450.0f);
    EXPECT_EQ(state.Input.t, 11.5f);
    EXPECT_EQ(state.Input.SigxA.Value(), -80.5);
    EXPECT_EQ(state.Input.SigxB, 20.0f);
    EXPECT_EQ(Caption(state.Input), "Kolbar2: " + path.string());
}

TEST_F(InputFiles, VersionLineIsReadButNotTested) {
    // version210.kbr2 is the new case's 12 lines under the version 210: it reads as any
    // ".kbr2" file does, and a save writes 220.
    Plate2State state = Fresh();
    state.Input.Project = "Kept";
    const fs::path path = kFixtures / "version210.kbr2";
    const FileOutcome out = OpenInputFile(path, FileFormat::Current, state);
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_EQ(state.Input.Project, "Project");
    EXPECT_EQ(state.Input.Identification, "Test");
    EXPECT_EQ(state.Input.MaterialIndex, 2);
    EXPECT_EQ(state.Input.gm, 1.15f);
    EXPECT_EQ(state.Input.SigxB, -30.0f);
    EXPECT_EQ(InputFileBytes(state.Input).substr(0, 5), "220\r\n");
}

TEST_F(InputFiles, OlderLayoutsFillWhatTheyLack) {
    // strip.op2: "Deck 3,Field A" on one line, material 2, fyk 355, E 210000, UF 0.9, an unused
    // field, L 1500, s 500, t 12, SigxA -50.
    Plate2State op = Fresh();
    const FileOutcome a = OpenInputFile(kFixtures / "strip.op2", FileFormat::Old, op);
    ASSERT_TRUE(a.ok) << a.message;
    EXPECT_EQ(a.format, FileFormat::Old);
    EXPECT_EQ(op.Input.Project, "Deck 3");
    EXPECT_EQ(op.Input.Identification, "Field A");
    EXPECT_EQ(op.Input.UF, 0.9f);
    EXPECT_EQ(op.Input.gm, 1.0f);
    EXPECT_EQ(op.Input.L, 1500);
    EXPECT_EQ(op.Input.s, 500);
    EXPECT_EQ(op.Input.t, 12);
    EXPECT_EQ(op.Input.SigxA.Value(), -50);
    EXPECT_EQ(op.Input.SigxB, -50);

    // strip.qn2: quoted texts with commas, material 4 (own grade), fyk 275, E 206000, gm 1.1,
    // s 450, t 11.5, SigxA -80.
    Plate2State qn = Fresh();
    qn.Input.L = 1234;
    const FileOutcome b = OpenInputFile(kFixtures / "strip.qn2", FileFormat::Oldest, qn);
    ASSERT_TRUE(b.ok) << b.message;
    EXPECT_EQ(qn.Input.Project, "Bottom, aft");
    EXPECT_EQ(qn.Input.Identification, "Strip 7");
    EXPECT_EQ(qn.Input.fyk, 275);
    EXPECT_EQ(qn.Input.gm, 1.1f);
    EXPECT_EQ(qn.Input.UF, 1.0f);
    EXPECT_EQ(qn.Input.SigxB, -80);
    EXPECT_EQ(qn.Input.L, 2000);  // not in the layout: the new case's, not the 1234 of the case before
}

TEST_F(InputFiles, OpenFileTypesStandInTheOrderOfTheFormats) {
    EXPECT_STREQ(kOpenFileTypes[0].caption, "Kolbar2 case");
    EXPECT_STREQ(kOpenFileTypes[0].pattern, "*.kbr2");
    EXPECT_STREQ(kOpenFileTypes[1].caption, "Orva2 ver 5.0");
    EXPECT_STREQ(kOpenFileTypes[1].pattern, "*.op2");
}

TEST_F(InputFiles, OlderLayoutUnderAnotherNameIsNotTakenAsCurrent) {
    // An .op2 file without its extension, opened with the first (current) entry: its first
    // line holds two fields where the version stands alone, so the read fails.
    // Nothing is taken and a later Save cannot scramble the file.
    const fs::path path = Copy("strip.op2", "legacy.dat");
    Plate2State state = Fresh();
    const Plate2Input before = state.Input;
    const FileOutcome out = OpenInputFile(path, FileFormat::Current, state);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, "Input file not compatible with this version - " + path.string() +
                               "\nline 1 (format version): \"Deck 3,Field A\" holds more than one value");
    EXPECT_EQ(state.Input.FileName, before.FileName);
    EXPECT_EQ(state.Input.Project, before.Project);
    // The same file with its layout chosen reads.
    EXPECT_TRUE(OpenInputFile(path, FileFormat::Old, state).ok);
}

TEST_F(InputFiles, BadFilesChangeNothing) {
    const fs::path dir = dir_;
    auto write = [&](const char* name, const char* bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    };
    struct Case {
        const char* name;
        fs::path path;
        FileFormat entry;
        std::string message;
    };
    // The layout refused: the file and where and why, on a line of its own.
    const auto notCompatible = [](const fs::path& path, const std::string& reason) {
        return "Input file not compatible with this version - " + path.string() + "\n" + reason;
    };
    const Case cases[] = {
        {"missing", dir / "none.kbr2", FileFormat::Current, "can't find file - " + (dir / "none.kbr2").string()},
        {"short", kFixtures / "short.kbr2", FileFormat::Current,
         notCompatible(kFixtures / "short.kbr2", "the file ends at line 7, before UF")},
        {"empty", write("empty.kbr2", ""), FileFormat::Current,
         notCompatible(dir / "empty.kbr2", "the file is empty, before format version")},
        {"two values on the version line",
         write("two.kbr2", "220,5\r\nP\r\nI\r\n2\r\n355\r\n210000\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n-30\r\n"),
         FileFormat::Current,
         notCompatible(dir / "two.kbr2", "line 1 (format version): \"220,5\" holds more than one value")},
        {"blank version line",
         write("blank.kbr2", "\r\nP\r\nI\r\n2\r\n355\r\n210000\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n-30\r\n"),
         FileFormat::Current, notCompatible(dir / "blank.kbr2", "line 1 (format version): \"\" holds no value")},
        {"not a number",
         write("nan.kbr2", "220\r\nP\r\nI\r\n2\r\nabc\r\n210000\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n-30\r\n"),
         FileFormat::Current, notCompatible(dir / "nan.kbr2", "line 5 (fyk): \"abc\" is not a number")},
        {"older layout cut short", write("cut.op2", "P,I,2,355\r\n210000\r\n"), FileFormat::Old,
         notCompatible(dir / "cut.op2", "line 3: Input past end of file")},
        {"material outside the table",
         write("mat.kbr2", "220\r\nP\r\nI\r\n9\r\n355\r\n210000\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n-30\r\n"),
         FileFormat::Current,
         "Material 9 of input file - " + (dir / "mat.kbr2").string() + " is not in the material table "},
        {"negative material", write("neg.op2", "P,I,-1,355,210000,1,x,2000,400,10,-30\r\n"), FileFormat::Old,
         "Material -1 of input file - " + (dir / "neg.op2").string() + " is not in the material table "},
        {"fyk beyond 16 bits",
         write("big.kbr2", "220\r\nP\r\nI\r\n4\r\n40000\r\n210000\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n-30\r\n"),
         FileFormat::Current, "Value out of range in input file - " + (dir / "big.kbr2").string() + " (fyk too large)"},
        {"stress beyond single", write("huge.qn2", "P,I,2,355,210000,1.15,400,10,-1e300\r\n"), FileFormat::Oldest,
         "Value out of range in input file - " + (dir / "huge.qn2").string() + " (SigxA too large)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Plate2State state = Fresh();
        state.Input.Project = "Kept";
        state.Input.FileName = "kept.kbr2";
        const FileOutcome out = OpenInputFile(c.path, c.entry, state);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.message, c.message);
        // Only a file read says it is not of the layout tried.
        EXPECT_EQ(out.notInFormat, c.path.filename() != "none.kbr2");
        EXPECT_EQ(state.Input.Project, "Kept");
        EXPECT_EQ(state.Input.FileName, "kept.kbr2");
        EXPECT_EQ(state.Input.s, 400);
    }
}

TEST_F(InputFiles, ValuesOutsideTheBoxRangesAreReadAndListed) {
    // A case saved while a box held a rejected value opens, so it can be corrected.
    std::ofstream(dir_ / "narrow.kbr2", std::ios::binary)
        << "220\r\nP\r\nI\r\n4\r\n20\r\n999\r\n3\r\n0.4\r\n30\r\n0.05\r\n-30\r\n-30\r\n";
    Plate2State state = Fresh();
    const FileOutcome out = OpenInputFile(dir_ / "narrow.kbr2", FileFormat::Current, state);
    ASSERT_TRUE(out.ok);
    const std::vector<std::string> expected = {" 50 <= fyk <= 2000 ", " 1000 <= E-modulus ", " 0.5 < gm < 2.5 ",
                                               " 0.5 < UF < 1.5 ",    " 50 <= s ",           " 0.1 <= t "};
    EXPECT_EQ(out.warnings, expected);
    EXPECT_EQ(state.Input.s, 30);
}

// The file names its grade by its place in the table, beside the yield it
// gave: a table grade whose stored yield the table does not give says so once
// after opening (NV-27 265 MPa at t = 11.5 mm, the fixture holds 275), and
// the table's own value and the user's grade say nothing. The program holds
// fyk whole: the user's grade's 275.5 is taken as 276 (274.5 as 274, halves
// to the even neighbour) and said so once, naming both; a table grade's file
// value is named as the file holds it (265.5, not the 266 it would be held
// as).
TEST_F(InputFiles, AStoredYieldTheTableDoesNotGiveIsSaid) {
    std::string bytes = Bytes(kFixtures / "strip.kbr2");
    const std::size_t grade = bytes.find("\r\n4\r\n275\r\n");
    ASSERT_NE(grade, std::string::npos);
    struct Case {
        const char* grade;
        std::string note;
        std::int16_t held;
    };
    const std::string tableSays =
        "The file names its grades by their places in the table, and the table may have "
        "changed since the file was saved; the case is checked with the table's values.";
    const Case cases[] = {
        {"1\r\n275",
         "The material table gives other yield stresses than the file holds: the grade \"NV-27\" gives fyk "
         "= 265 MPa where the file holds 275 MPa. " +
             tableSays,
         275},
        {"1\r\n265", "", 265},
        {"4\r\n275", "", 275},
        {"4\r\n275.5",
         "The yield stress is held as a whole number: the file holds fyk = 275.5 MPa; the case is checked with fyk = "
         "276 MPa.",
         276},
        {"4\r\n274.5",
         "The yield stress is held as a whole number: the file holds fyk = 274.5 MPa; the case is checked with fyk = "
         "274 MPa.",
         274},
        {"1\r\n265.5",
         "The material table gives other yield stresses than the file holds: the grade \"NV-27\" gives fyk "
         "= 265 MPa where the file holds 265.5 MPa. " +
             tableSays,
         266},
    };
    for (const Case& c : cases) {
        std::string file = bytes;
        file.replace(grade + 2, 6, c.grade);
        std::ofstream(dir_ / "grade.kbr2", std::ios::binary) << file;
        Plate2State state = Fresh();
        const FileOutcome out = OpenInputFile(dir_ / "grade.kbr2", FileFormat::Current, state);
        ASSERT_TRUE(out.ok) << c.grade;
        EXPECT_EQ(out.note, c.note) << c.grade;
        EXPECT_EQ(state.Input.fyk, c.held) << c.grade;
    }
}

TEST_F(InputFiles, FailedSaveKeepsTheNameAndSaysSo) {
    Plate2State state = Fresh();
    const fs::path path = dir_ / "no such folder" / "x.kbr2";
    const FileOutcome out = WriteInputFile(path, state);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message.rfind("can't save file - " + path.string() + "\n", 0), 0u) << out.message;
    EXPECT_NE(out.message.find("No such file or directory"), std::string::npos) << out.message;
    EXPECT_EQ(state.Input.FileName, "New File");
}

TEST_F(InputFiles, SaveReplacesAnExistingFileWhole) {
    const fs::path path = Copy("strip.kbr2", "over.kbr2");
    Plate2State state = Fresh();
    ASSERT_TRUE(WriteInputFile(path, state).ok);
    EXPECT_EQ(Bytes(path), InputFileBytes(state.Input));
    for (const auto& e : fs::directory_iterator(dir_)) EXPECT_EQ(e.path().filename(), "over.kbr2");
}

// Both older formats, read from a file in which each field holds a value no
// other field holds: each field lands in the record's field of its name (the
// one stress of the strip on both edges).
TEST_F(InputFiles, EveryFieldOfTheOlderFormatsReadsIntoItsOwnField) {
    using Field = filetest::NamedField<Plate2Input>;
    using filetest::FieldValue;
#define NUMBER(member) [](const Plate2Input& r) -> FieldValue { return double(r.member); }
    const auto words = [](const char* name, const char* text, std::string Plate2Input::*member) {
        return Field{name, std::string("\"") + text + "\"",
                     [member](const Plate2Input& r) -> FieldValue { return r.*member; }, std::string(text)};
    };
    const std::vector<Field> head = {words("Project", "Deck 9", &Plate2Input::Project),
                                     words("Identification", "Strip 31", &Plate2Input::Identification),
                                     {"MaterialIndex", "3", NUMBER(MaterialIndex), 3.0},
                                     {"fyk", "333", NUMBER(fyk), 333.0},
                                     {"E", "207500", NUMBER(E), 207500.0}};
    const std::vector<Field> tail = {
        {"s", "640", NUMBER(s), 640.0},
        {"t", "15.5", NUMBER(t), 15.5},
        {"SigxA", "-91.5", [](const Plate2Input& r) -> FieldValue { return r.SigxA.Value(); }, -91.5}};
    std::vector<Field> op2 = head, qn2 = head;
    op2.push_back({"UF", "0.875", NUMBER(UF), 0.875});
    op2.push_back({"field 7", "\"unused\""});
    op2.push_back({"L", "2960", NUMBER(L), 2960.0});
    qn2.push_back({"gm", "1.125", NUMBER(gm), 1.125});
    op2.insert(op2.end(), tail.begin(), tail.end());
    qn2.insert(qn2.end(), tail.begin(), tail.end());
#undef NUMBER
    for (const auto& [name, fields, format] :
         {std::tuple("strip.op2", op2, FileFormat::Old), std::tuple("strip.qn2", qn2, FileFormat::Oldest)}) {
        SCOPED_TRACE(name);
        const std::string bytes = Bytes(kFixtures / name);
        filetest::ExpectEveryFieldByName<Plate2Input>(
            fields, [&](const std::vector<std::string>& texts) { return filetest::WithEveryField(bytes, texts); },
            [&, format = format](const std::string& file) -> std::optional<Plate2Input> {
                const fs::path path = dir_ / "fields.case";
                std::ofstream(path, std::ios::binary) << file;
                Plate2State state = Fresh();
                const FileOutcome out = OpenInputFile(path, format, state);
                if (!out.ok) {
                    ADD_FAILURE() << "refused: " << out.message;
                    return std::nullopt;
                }
                EXPECT_EQ(state.Input.SigxB, -91.5f) << "the strip's one stress on both edges";
                return state.Input;
            });
    }
}

}  // namespace
}  // namespace kolbar2
