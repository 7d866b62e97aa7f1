// Kolbar1 input files: the ".kbr1" format written and read, the older ".op1"
// and ".qn1" read, the choice of the reader, and failures that change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>
#include <unistd.h>

#include "tests/kolbar1/engine/Plate1Fixture.h"
#include "common/core/FileNames.h"
#include "common/core/TextFile.h"
#include "kolbar1/files/InputFiles.h"
#include "tests/common/FieldsByName.h"

namespace kolbar1 {
namespace {

namespace fs = std::filesystem;

class InputFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kolbar1_files_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        st = test::DefaultState();
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Put(const std::string& name, const std::string& bytes) {
        const auto p = (dir / name).string();
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    static std::string Fixture(const std::string& name) { return std::string(MERVANE_TEST_DIR) + "/fixtures/" + name; }
    fs::path dir;
    Plate1State st;
};

TEST_F(InputFiles, NewCaseIsWrittenAsSeventeenLinesWithPointDecimals) {
    st.DecimalSeparator = ',';  // the locale does not reach the file
    const auto path = (dir / "new.kbr1").string();
    ASSERT_TRUE(WriteInputFile(st, path).ok);
    EXPECT_EQ(*common::ReadFileBytes(path),
              "220\r\nProject\r\nTest\r\n2\r\n235\r\n210000\r\n1.15\r\n1\r\n2000\r\n1000\r\n10\r\n"
              "-30\r\n-30\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(st.Input.FileName, path);
    EXPECT_EQ(Caption(st), "Kolbar1: " + path);
}

TEST_F(InputFiles, RoundTripKeepsEveryValueAndTextsWithCommasAndQuotes) {
    Plate1Input& in = st.Input;
    in.Project = "D\u00e6k 3, \"aft\" part";  // \u00e6 is one Windows-1252 byte in the file
    in.Identification = "Field A,\"B\"";
    in.MaterialIndex = 4;
    in.fyk = 420;
    in.E = 206000;
    in.gm = 1.1f;
    in.UF = 0.87f;
    in.L = 2412.5f;
    in.s = 612.3f;
    in.t = 11.7f;
    in.SigxA = -123.4f;
    in.SigxB = 45.6f;
    in.SigyA = -0.1f;
    in.SigyC = 7;
    in.Tau = -33.3f;
    in.p = 0.035f;
    const auto path = (dir / "case.kbr1").string();
    ASSERT_TRUE(WriteInputFile(st, path).ok);
    EXPECT_EQ(common::ReadFileBytes(path)->substr(0, 13), "220\r\nD\xe6k 3, \"");
    Plate1State back = test::DefaultState();
    ASSERT_TRUE(OpenInputFile(back, path, FileFormat::Current).ok);
    const Plate1Input& b = back.Input;
    EXPECT_EQ(b.Project, in.Project);
    EXPECT_EQ(b.Identification, in.Identification);
    EXPECT_EQ(b.MaterialIndex, 4);
    EXPECT_EQ(b.fyk, 420);
    EXPECT_EQ(b.E, 206000);
    // clang-format off
    for (auto [x, y] : {std::pair{b.gm, in.gm}, {b.UF, in.UF}, {b.L, in.L}, {b.s, in.s}, {b.t, in.t},
                        {b.SigxA, in.SigxA}, {b.SigxB, in.SigxB}, {b.SigyA, in.SigyA}, {b.SigyC, in.SigyC},
                        {b.Tau, in.Tau}, {b.p, in.p}})
        // clang-format on
        EXPECT_EQ(x, y);
    EXPECT_EQ(b.FileName, path);
    EXPECT_EQ(back.Format, FileFormat::Current);
}

TEST_F(InputFiles, OlderFormatsReadTheirFieldsAndDefaults) {
    // case.op1: project and identification on one line, separated by a comma.
    ASSERT_TRUE(OpenInputFile(st, Fixture("case.op1"), FileFormat::Old).ok);
    EXPECT_EQ(st.Input.Project, "Deck 3");
    EXPECT_EQ(st.Input.Identification, "Field A");
    EXPECT_EQ(st.Input.UF, 0.9f);
    EXPECT_EQ(st.Input.gm, 1.0f);  // the format holds no material factor
    EXPECT_EQ(st.Input.L, 2000);
    EXPECT_EQ(st.Input.SigxB, -100.5f);
    EXPECT_EQ(st.Input.SigyC, -20);
    EXPECT_EQ(st.Input.p, 0.05f);
    EXPECT_EQ(st.Format, FileFormat::Old);

    // case.qn1: several fields on a line, E in exponent form.
    ASSERT_TRUE(OpenInputFile(st, Fixture("case.qn1"), FileFormat::Oldest).ok);
    EXPECT_EQ(st.Input.Project, "Deck 4");
    EXPECT_EQ(st.Input.Identification, "Field B");
    EXPECT_EQ(st.Input.E, 210000);
    EXPECT_EQ(st.Input.gm, 1.1f);
    EXPECT_EQ(st.Input.UF, 1.0f);  // the format holds no usage factor
    EXPECT_EQ(st.Input.s, 600);
    EXPECT_EQ(st.Input.Tau, 10);

    // No format holds the buckling-check box: every file leaves it as a new
    // case has it, never ticked from the case open before.
    const std::pair<const char*, FileFormat> files[] = {
        {"case.kbr1", FileFormat::Current}, {"case.op1", FileFormat::Old}, {"case.qn1", FileFormat::Oldest}};
    for (const auto& [file, format] : files) {
        st.Input.BucklingCheck = 1.0f;
        ASSERT_TRUE(OpenInputFile(st, Fixture(file), format).ok) << file;
        EXPECT_EQ(st.Input.BucklingCheck, 0.0f) << file;
    }
}

// The ".kbr1" beside an older file may hold another case: Save does not
// replace it without a word; the case keeps its file and format, and Save As
// to that name (the dialog has asked) replaces it.
// Both older formats, read from a file in which each field holds a value no
// other field holds: each field lands in the record's field of its name.
TEST_F(InputFiles, EveryFieldOfTheOlderFormatsReadsIntoItsOwnField) {
    using Field = filetest::NamedField<Plate1Input>;
    using filetest::FieldValue;
#define NUMBER(member) [](const Plate1Input& r) -> FieldValue { return double(r.member); }
    const auto words = [](const char* name, const char* text, std::string Plate1Input::*member) {
        return Field{name, std::string("\"") + text + "\"",
                     [member](const Plate1Input& r) -> FieldValue { return r.*member; }, std::string(text)};
    };
    const std::vector<Field> head = {words("Project", "Deck 9", &Plate1Input::Project),
                                     words("Identification", "Field 31", &Plate1Input::Identification),
                                     {"MaterialIndex", "3", NUMBER(MaterialIndex), 3.0},
                                     {"fyk", "333", NUMBER(fyk), 333.0},
                                     {"E", "207500", NUMBER(E), 207500.0}};
    const std::vector<Field> tail = {{"L", "2960", NUMBER(L), 2960.0},         {"s", "640", NUMBER(s), 640.0},
                                     {"t", "15.5", NUMBER(t), 15.5},           {"SigxA", "-91", NUMBER(SigxA), -91.0},
                                     {"SigxB", "-87.5", NUMBER(SigxB), -87.5}, {"SigyA", "-26", NUMBER(SigyA), -26.0},
                                     {"SigyC", "-14.5", NUMBER(SigyC), -14.5}, {"Tau", "31.5", NUMBER(Tau), 31.5},
                                     {"p", "0.0234375", NUMBER(p), 0.0234375}};
    std::vector<Field> op1 = head, qn1 = head;
    op1.push_back({"UF", "0.875", NUMBER(UF), 0.875});
    op1.push_back({"field 7", "\"unused\""});
    qn1.push_back({"gm", "1.125", NUMBER(gm), 1.125});
    op1.insert(op1.end(), tail.begin(), tail.end());
    qn1.insert(qn1.end(), tail.begin(), tail.end());
#undef NUMBER
    for (const auto& [name, fields, format] :
         {std::tuple("case.op1", op1, FileFormat::Old), std::tuple("case.qn1", qn1, FileFormat::Oldest)}) {
        SCOPED_TRACE(name);
        const std::string bytes = *common::ReadFileBytes(Fixture(name));
        filetest::ExpectEveryFieldByName<Plate1Input>(
            fields, [&](const std::vector<std::string>& texts) { return filetest::WithEveryField(bytes, texts); },
            [&, format = format](const std::string& file) -> std::optional<Plate1Input> {
                Plate1Input read;
                const FileOutcome out = ParseInputFile(file, format, st.Materials, read);
                if (!out.ok) {
                    ADD_FAILURE() << "refused: " << out.message << " " << out.reason;
                    return std::nullopt;
                }
                return read;
            });
    }
}

TEST_F(InputFiles, FailedReadsChangeNothing) {
    const Plate1Input before = st.Input;
    // The message: the program's words, the file, then the line and why.
    struct Case {
        std::string name, bytes, words, reason;
    };
    const std::string ok = *common::ReadFileBytes(Fixture("case.op1"));
    const std::string notCompatible = "Input file not compatible with this version";
    const std::string outOfRange = "Input file holds a value out of range";
    const Case cases[] = {
        {"short.kbr1", "220\r\nP\r\nI\r\n2\r\n235\r\n", notCompatible, "the file ends at line 5, before E"},
        {"text.kbr1", "220\r\nP\r\nI\r\n2\r\nabc\r\n210000\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n",
         notCompatible, "line 5 (fyk): \"abc\" is not a number"},
        {"big.kbr1", "220\r\nP\r\nI\r\n2\r\n40000\r\n210000\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n",
         outOfRange, "line 5 (fyk): 40000 does not fit its field"},
        {"neg.kbr1", "220\r\nP\r\nI\r\n-1\r\n235\r\n210000\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n",
         outOfRange, "MaterialIndex -1 is not a row of the material table"},
        {"huge.op1", "P,I,2,235,210000,1,x,1e39,1,1,1,1,1,1,1,1\r\n", outOfRange,
         "line 1 (L): 1E+39 does not fit its field"},
        {"words.op1", "P,I,2,235,210000,1,x,1,1,12mm,1,1,1,1,1,1\r\n", notCompatible,
         "line 1: Type mismatch: \"12mm\" is not a number"},
        // A damaged version line is the file's first value, not a whole line that anything fills.
        {"two.kbr1", "220,5\r\nP\r\nI\r\n2\r\n235\r\n210000\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n",
         notCompatible, "line 1 (format version): \"220,5\" holds more than one value"},
        {"blank.kbr1", "\r\nP\r\nI\r\n2\r\n235\r\n210000\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n",
         notCompatible, "line 1 (format version): \"\" holds no value"},
    };
    for (const auto& c : cases) {
        const std::string path = Put(c.name, c.bytes);
        const auto r =
            OpenInputFile(st, path, common::FormatOfFile(path, {"kbr1", "op1", "qn1"}, FileFormat::Current).format);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.message, c.words + " - " + path + "\n" + c.reason) << c.name;
        EXPECT_TRUE(r.notInFormat) << c.name;
        EXPECT_EQ(st.Input.FileName, before.FileName) << c.name;
        EXPECT_EQ(st.Input.Project, before.Project) << c.name;
    }
    const auto missing = (dir / "none.kbr1").string();
    EXPECT_EQ(OpenInputFile(st, missing, FileFormat::Current).message, "can't find file - " + missing);
    EXPECT_FALSE(OpenInputFile(st, missing, FileFormat::Current).notInFormat);
    const auto noFolder = (dir / "no" / "such.kbr1").string();
    EXPECT_EQ(WriteInputFile(st, noFolder).message.rfind("can't save file - " + noFolder + "\n", 0), 0u);
    EXPECT_EQ(st.Input.FileName, before.FileName);
}

TEST_F(InputFiles, MaterialOfTheFileDecidesWhetherItsYieldStays) {
    // Grade 0 of the fixture gives 235 at t = 12 whatever the file holds;
    // index 9 is beyond the five-row table: the user's own grade, fyk kept.
    const std::string body =
        "\r\n999\r\n210000\r\n1.15\r\n1\r\n2000\r\n800\r\n12\r\n-30\r\n-30\r\n0\r\n0\r\n0\r\n0\r\n";
    // The file names its grade by its place in the table, beside the yield it
    // gave: one the table does not give is said once after opening.
    const FileOutcome table = OpenInputFile(st, Put("grade.kbr1", "220\r\nP\r\nI\r\n0" + body), FileFormat::Current);
    ASSERT_TRUE(table.ok);
    EXPECT_EQ(
        table.note,
        "The material table gives other yield stresses than the file holds: the grade \"NV-NS\" gives fyk = 235 "
        "MPa where the file holds 999 MPa. "
        "The file names its grades by their places in the table, and the table may have changed since the file was saved; "
        "the case is checked with the table's values.");
    test::Check(st);
    EXPECT_EQ(st.Input.fyk, 235);
    // The table's own value, and the user's grade, say nothing.
    EXPECT_EQ(
        OpenInputFile(st, Put("same.kbr1", "220\r\nP\r\nI\r\n0\r\n235" + body.substr(5)), FileFormat::Current).note,
        "");
    EXPECT_EQ(OpenInputFile(st, Fixture("case.op1"), FileFormat::Old).note.find("material table"), std::string::npos);
    const FileOutcome own = OpenInputFile(st, Put("own.kbr1", "220\r\nP\r\nI\r\n9" + body), FileFormat::Current);
    ASSERT_TRUE(own.ok);
    EXPECT_EQ(own.note, "");
    EXPECT_EQ(st.Input.MaterialIndex, 4);
    test::Check(st);
    EXPECT_EQ(st.Input.fyk, 999);

    // fyk is held whole (halves to the even neighbour): the user's grade's
    // 355.5 is taken as 356 and 354.5 as 354, said once naming both, and Save
    // writes the value taken; a table grade's file value is named as the file
    // holds it (235.5, not the 236 it would be held as).
    struct Whole {
        const char *grade, *fyk;
        std::string note;
        std::int16_t taken;
    };
    for (const Whole& w :
         {Whole{"9", "355.5",
                "The yield stress is held as a whole number: the file holds fyk = 355.5 MPa; the case is checked "
                "with fyk = 356 MPa.",
                356},
          Whole{"9", "354.5",
                "The yield stress is held as a whole number: the file holds fyk = 354.5 MPa; the case is checked "
                "with fyk = 354 MPa.",
                354},
          Whole{"0", "235.5",
                "The material table gives other yield stresses than the file holds: the grade \"NV-NS\" gives fyk = "
                "235 MPa where the file holds 235.5 MPa. The file names its grades by their places in the table, and "
                "the table may have changed since the file was saved; the case is checked with the table's values.",
                235}}) {
        const FileOutcome r = OpenInputFile(
            st, Put("whole.kbr1", std::string("220\r\nP\r\nI\r\n") + w.grade + "\r\n" + w.fyk + body.substr(5)),
            FileFormat::Current);
        ASSERT_TRUE(r.ok) << w.fyk;
        EXPECT_EQ(r.note, w.note) << w.fyk;
        test::Check(st);
        EXPECT_EQ(st.Input.fyk, w.taken) << w.fyk;
        EXPECT_NE(InputFileBytes(st.Input).find("\r\n" + std::to_string(w.taken) + "\r\n210000\r\n"), std::string::npos)
            << w.fyk;
    }
}

}  // namespace
}  // namespace kolbar1
