#include "kolbars/files/InputFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "kolbars/engine/Recalculate.h"
#include "tests/common/CaseFileFields.h"
#include "tests/common/FieldsByName.h"
#include "tests/kolbars/files/FilesFixture.h"

namespace kolbars::test {
namespace {

using InputFiles = FilesTest;

std::vector<std::string> Lines(const std::string& bytes) { return common::SplitLines(bytes); }

// The whole case as the current layout writes it: two cases that write the
// same 49 lines are the same case as far as the file is concerned.
std::string CaseBytes(const StiffenerState& s) { return InputFileBytes(s.Input, s.CurrentStiffener); }

TEST_F(InputFiles, NewCaseWritesFortyNineLinesOfVersion220) {
    const auto lines = Lines(CaseBytes(state));
    ASSERT_EQ(lines.size(), 49u);
    // Line: expected text, from the new-project values of the record.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "220"},   {2, "Project"}, {3, "Test"},  {4, "2"},     {5, "2"},     {6, "0"},     {7, "0"},
        {8, "0"},     {9, "0"},       {10, "0"},    {11, "10"},   {12, "0"},    {13, "0"},    {14, "0"},
        {15, "0"},    {16, "1"},      {17, "1.15"}, {18, "1"},    {19, "315"},  {20, "315"},  {21, "210000"},
        {22, "600"},  {23, "700"},    {24, "3000"}, {25, "3000"}, {26, "3000"}, {27, "3000"}, {28, "3000"},
        {29, "20"},   {30, "-100"},   {31, "-100"}, {32, "-30"},  {33, "-30"},  {34, "40"},   {35, "0.03"},
        {36, "2079"}, {37, "150"},    {38, "90"},   {39, "9"},    {40, "9"},    {41, "10"},   {42, "50"},
        {43, "0"},    {44, "12"},     {45, "8"},    {46, "24"},   {47, "0"},    {48, "0"},    {49, "0"}};
    for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;
    // Lines 37 to 40 hold the profile in force: row 0 of the shipped L table,
    // 150 x 90 x 9 x 9, and line 36 its area 150*9 + (90 - 9)*9 = 2079 mm2.
    // Lines 19 and 20: grade 2 (NV-32) yields 315 MPa up to 50 mm, for the
    // plate (t 20) and the stiffener (yield thickness 9) alike.
    // Every line ends with CR LF.
    const std::string bytes = CaseBytes(state);
    EXPECT_EQ(bytes.substr(0, 5), "220\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "0\r\n");
}

TEST_F(InputFiles, WrittenCaseReadsBackTheSame) {
    // A case away from the defaults in every stored field, with values typed
    // as singles (0.1 must come back as 0.1, not with the digits of a double).
    StiffenerInput& in = state.Input;
    in.Project = "Deck 7, aft";
    in.Identification = "Frame 12";
    in.PlateGrade = 3;
    in.StiffenerGrade = in.PlateGrade;
    in.SnipedStiffener = 1;
    in.OwnValuesContinuous = 1;
    in.OwnValuesSniped = 1;
    in.OptimiseZStar = 1;
    in.ProfileType = kBuiltUpT;
    in.BuiltUpT = {StoredNumber(250.0f), StoredNumber(100.0f), StoredNumber(10.5f), 14.2f};
    in.BulbFlatRow = 4;
    in.LRow = 2;
    in.TRow = 1;
    in.FlatBarRow = 3;
    in.StiffnessControl = 1;
    in.WebStiffenerTransverse = 0;
    in.gm = 1.1f;
    in.UF = 0.9f;
    in.E = 206000;
    in.s1 = StoredNumber(650.5f);
    in.s2 = StoredNumber(720.0f);
    in.l = StoredNumber(3200.0f);
    in.lks = StoredNumber(2800.0f);
    in.lkc = StoredNumber(2400.0f);
    in.lt = 2500;
    in.Lg = 4000;
    in.t = StoredNumber(14.1f);
    in.SigxA = StoredNumber(-120.3f);
    in.SigxB = -80.7f;
    in.SigyA = StoredNumber(-20.0f);
    in.SigyC = -0.1f;
    in.Tau = 25.5f;
    in.psd = StoredNumber(-0.1f);
    in.Km1Continuous = StoredNumber(10.5f);
    in.Km2Sniped = 8.5f;
    in.Km2Continuous = 20.25f;
    in.PlateFixation = 1;
    in.SafetyFormat = 1;
    in.ConsiderShear = 1;
    PlateYield(state);
    SetStiffenerProfile(state, in.ProfileType);

    const auto path = dir / "case.kbrs";
    ASSERT_TRUE(WriteInputFile(path, state).ok);
    const std::string written = ReadBytes(path);
    ASSERT_EQ(Lines(written).size(), 49u);
    EXPECT_EQ(Lines(written)[34], "-0.1");  // psd, line 35
    EXPECT_EQ(Lines(written)[28], "14.1");  // t, line 29

    StiffenerState other = state;
    SetDefaultInput(other);
    const auto out = OpenInputFile(path, FileFormat::Current, other);
    ASSERT_TRUE(out.ok) << out.message << " " << out.detail;
    EXPECT_EQ(other.Input.CurrentFile, path.string());
    EXPECT_EQ(out.caption, "KolbarS: " + path.string());
    EXPECT_EQ(CaseBytes(other), written);
    EXPECT_EQ(other.Input.BuiltUpT.tf, 14.2f);
    EXPECT_EQ(other.Input.psd.Value(), -0.1);  // 220 is not negated
}

TEST_F(InputFiles, VersionDecidesWhichLinesExist) {
    struct Case {
        int version;
        std::size_t lines;
        bool newerLines;  // stiffness control, web stiffener, a (> 190)
        bool fixation;    // plate fixation and design format (>= 150)
        bool shear;       // shear reduction (> 169)
        double psd;       // the stored 0.05, negated below 220
    };
    const Case cases[] = {
        {220, 49, true, true, true, 0.05},    {219, 49, true, true, true, -0.05},
        {191, 49, true, true, true, -0.05},   {190, 46, false, true, true, -0.05},
        {170, 46, false, true, true, -0.05},  {169, 45, false, true, false, -0.05},
        {150, 45, false, true, false, -0.05}, {149, 43, false, false, false, -0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        const std::string bytes = FileOfVersion(c.version);
        ASSERT_EQ(Lines(bytes).size(), c.lines);
        const auto path = dir / ("v" + std::to_string(c.version) + ".kbrs");
        WriteBytes(path, bytes);
        StiffenerState s = state;
        const auto out = OpenInputFile(path, FileFormat::Current, s);
        ASSERT_TRUE(out.ok) << out.detail;
        const StiffenerInput& in = s.Input;
        EXPECT_EQ(in.StiffnessControl, c.newerLines ? 1 : 0);
        EXPECT_EQ(in.WebStiffenerTransverse, c.newerLines ? 1 : 0);  // 0, unlike the new-project 1
        EXPECT_EQ(in.BuiltUpL.a, c.newerLines ? 30.0f : 0.0f);       // kind 1 takes the stored a
        EXPECT_EQ(in.PlateFixation, c.fixation ? 1.0f : 0.0f);
        EXPECT_EQ(in.SafetyFormat, c.fixation ? 1 : 0);
        if (!c.fixation) {
            EXPECT_EQ(in.kpp, 1.0f);
        }
        EXPECT_EQ(in.ConsiderShear, c.shear ? 1 : 0);
        EXPECT_DOUBLE_EQ(in.psd.Value(), c.psd);
        // The lines common to all versions land in the same fields.
        EXPECT_EQ(in.Project, "Deck 7");
        EXPECT_EQ(in.Identification, "Frame 12, port");
        EXPECT_EQ(in.PlateGrade, 3);
        EXPECT_EQ(in.ProfileType, kBuiltUpL);
        EXPECT_EQ(in.gm, 1.15f);
        EXPECT_EQ(in.fyp, 355.0f);  // looked up: grade 3 (NV-36) at t 14.5, band up to 50 mm
        EXPECT_EQ(in.lkc.Value(), 2400);
        EXPECT_EQ(in.Km2Continuous, 20.0f);
        EXPECT_EQ(in.BuiltUpL.H.Value(), 250);
        EXPECT_EQ(in.BuiltUpL.tf.Value(), 14);
        EXPECT_EQ(in.ResultView, 0);
    }
}

// A file of any version that goes on after the last line its version holds
// is refused, naming the line after it; the case stays as it was.
TEST_F(InputFiles, LinesAfterTheLastOfItsVersionRefuseTheFile) {
    const std::pair<int, int> versions[] = {{220, 50}, {190, 47}, {169, 46}, {149, 44}};
    for (const auto& [version, line] : versions) {
        SCOPED_TRACE("version " + std::to_string(version));
        const auto path = dir / "longer.kbrs";
        WriteBytes(path, FileOfVersion(version) + "anything\r\nmore\r\n");
        StiffenerState s = state;
        const auto out = OpenInputFile(path, FileFormat::Current, s);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.detail, "line " + std::to_string(line) +
                                  ": the file goes on after its last field: a file of another program, or a line "
                                  "added or doubled?");
        EXPECT_EQ(CaseBytes(s), CaseBytes(state));
    }
}

// Rolled-L table of three rows, rows 0 and 2 alike in H, B and tw and not in tf.
void UseSmallLTable(StiffenerState& s) {
    common::LTable l;
    ASSERT_TRUE(common::ParseFlangedTable("150,90,9,9\r\n200,90,9,14\r\n150,90,9,12\r\n", "l", l).ok());
    s.Profiles.l = l;
}

// Every format stores the table profile's dimensions beside its row number:
// the row is found again by all four, and a profile no row holds (a tf the
// table has not) is refused, whatever row the file names.
TEST_F(InputFiles, TableRowIsFoundAgainByTheStoredDimensionsInEveryFormat) {
    UseSmallLTable(state);
    struct Case {
        const char* H;
        const char* tf;
        int storedRow;
        int expectedRow;
    };
    const Case cases[] = {
        {"150", "12", 0, 2},   // rows 0 and 2 differ in tf: each is its own profile
        {"150", "9", 2, 0},    //
        {"200", "14", 0, 1},   // moved to another row
        {"150", "99", 0, -1},  // no row has this tf: refused, no other row stands in
        {"180", "9", 1, -1},   // no row has this H
    };
    struct Format {
        FileFormat format;
        const char* name;
        int type, row, H, B, tw, tf;  // the lines (current) or fields (older) of these values
    };
    const Format formats[] = {{FileFormat::Current, "l.kbrs", 9, 11, 36, 37, 38, 39},
                              {FileFormat::Old, "l.ops", 10, 12, 34, 35, 36, 37},
                              {FileFormat::Oldest, "l.qns", 10, 12, 36, 37, 38, 39}};
    for (const Format& f : formats) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.name) + " " + c.H + "x90x9x" + c.tf);
            const std::map<int, std::string> values = {{f.type, "0"}, {f.row, std::to_string(c.storedRow)},
                                                       {f.H, c.H},    {f.B, "90"},
                                                       {f.tw, "9"},   {f.tf, c.tf}};
            std::string bytes;
            if (f.format == FileFormat::Current) {
                std::vector<std::string> lines = common::SplitLines(ReadBytes(Fixture("full220.kbrs")));
                for (const auto& [line, value] : values) lines[static_cast<std::size_t>(line)] = value;
                bytes = common::JoinLines(lines);
            } else {
                bytes = filetest::WithFields(ReadBytes(Fixture(f.format == FileFormat::Old ? "case.ops" : "case.qns")),
                                             values);
            }
            const auto path = dir / f.name;
            WriteBytes(path, bytes);
            StiffenerState s = state;
            const InputFileOutcome out = OpenInputFile(path, f.format, s);
            if (c.expectedRow < 0) {
                EXPECT_FALSE(out.ok);
                const std::string label = std::string("L ") + c.H + "x90x9.0x" + c.tf + ".0";
                EXPECT_EQ(out.detail, "the profile " + label + " of the file is not in the L table");
                EXPECT_EQ(s.Input.Project, state.Input.Project);  // the case in force stays
                continue;
            }
            ASSERT_TRUE(out.ok) << out.detail;
            EXPECT_EQ(s.Input.LRow, c.expectedRow);
            EXPECT_EQ(double(s.CurrentStiffener.tf), std::stod(c.tf));
        }
    }
    // In the decimal-comma setting the refusal names the profile as the
    // label beside the button does.
    std::vector<std::string> lines = common::SplitLines(ReadBytes(Fixture("full220.kbrs")));
    lines[9] = "0", lines[36] = "180", lines[37] = "90", lines[38] = "9", lines[39] = "99";
    WriteBytes(dir / "comma.kbrs", common::JoinLines(lines));
    state.DecimalSeparator = ',';
    EXPECT_EQ(OpenInputFile(dir / "comma.kbrs", FileFormat::Current, state).detail,
              "the profile L 180x90x9,0x99,0 of the file is not in the L table");
    // A table refused at start holds no row: the refusal says so.
    state.DecimalSeparator = '.';
    state.Profiles.l = {};
    EXPECT_EQ(OpenInputFile(dir / "comma.kbrs", FileFormat::Current, state).detail,
              "the profile L 180x90x9.0x99.0 of the file cannot be looked up: the L table was not read at start");
}

TEST_F(InputFiles, OtherTableKindsAndBuiltUpKindsAfterARead) {
    // Bulb flat 120 x 7 and flat bar are searched by H and tw, the T by all four.
    const auto& bulb = state.Profiles.bulb;
    int bulbRow = -1;
    for (int i = 0; i <= bulb.LastRow; ++i)
        if (bulb.rows[i].H == 120 && bulb.rows[i].tw == 7) bulbRow = i;
    ASSERT_GE(bulbRow, 0) << "the shipped bulb table holds 120 x 7";
    std::vector<std::string> lines = common::SplitLines(ReadBytes(Fixture("full220.kbrs")));
    lines[9] = "6";
    lines[10] = "0";
    lines[36] = "120";
    lines[38] = "7";
    auto path = dir / "bulb.kbrs";
    WriteBytes(path, common::JoinLines(lines));
    ASSERT_TRUE(OpenInputFile(path, FileFormat::Current, state).ok);
    EXPECT_EQ(state.Input.BulbFlatRow, bulbRow);

    // Trapezoid: its a is the stored c; built-up records of other kinds keep
    // the new-project dimensions.
    lines = common::SplitLines(ReadBytes(Fixture("full220.kbrs")));
    lines[9] = "8";
    path = dir / "tpz.kbrs";
    WriteBytes(path, common::JoinLines(lines));
    ASSERT_TRUE(OpenInputFile(path, FileFormat::Current, state).ok);
    EXPECT_EQ(state.Input.BuiltUpTrapezoid.H.Value(), 250);
    EXPECT_EQ(state.Input.BuiltUpTrapezoid.B.Value(), 100);
    EXPECT_EQ(state.Input.BuiltUpTrapezoid.a.Value(), 50);
    EXPECT_EQ(state.Input.BuiltUpTrapezoid.tw, 10.0f);
    EXPECT_EQ(state.Input.BuiltUpI.H.Value(), 200);
    EXPECT_EQ(state.Input.BuiltUpL.a, 0.0f);
}

// A case far from the defaults, so that a field inherited from it would show.
void MakeCaseInForce(StiffenerState& s) {
    s.Input.StiffnessControl = 1;
    s.Input.WebStiffenerTransverse = 0;
    s.Input.PlateFixation = 1;
    s.Input.kpp = 0.5f;
    s.Input.ConsiderShear = 1;
    s.Input.BuiltUpL = {StoredNumber(300), StoredNumber(120), StoredNumber(11), StoredNumber(16), 40.0f};
    s.Input.BuiltUpT = {StoredNumber(310), StoredNumber(130), StoredNumber(12), 17.0f};
    s.CurrentStiffener.r = StoredNumber(7);
    s.CurrentStiffener.a = StoredNumber(40);
}

std::string Replaced(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

TEST_F(InputFiles, OlderFormatReadsItsFieldsIntoANewCase) {
    MakeCaseInForce(state);
    const auto path = Fixture("case.ops");
    const auto out = OpenInputFile(path, FileFormat::Old, state);
    ASSERT_TRUE(out.ok) << out.detail;
    EXPECT_EQ(out.caption, ": " + path.string());
    const StiffenerInput& in = state.Input;
    EXPECT_EQ(in.Project, "Deck 7");
    EXPECT_EQ(in.Identification, "Frame 12");
    EXPECT_EQ(in.PlateGrade, 3);
    EXPECT_EQ(in.StiffenerGrade, 5);
    EXPECT_EQ(in.SnipedStiffener, 0);
    EXPECT_EQ(in.OwnValuesContinuous, 1);
    EXPECT_EQ(in.OwnValuesSniped, 0);
    EXPECT_EQ(in.ProfileType, kBuiltUpT);
    EXPECT_EQ(in.BulbFlatRow, 4);
    EXPECT_EQ(in.LRow, 2);
    EXPECT_EQ(in.TRow, 1);
    EXPECT_EQ(in.FlatBarRow, 3);
    EXPECT_EQ(in.UF, 0.9f);
    EXPECT_EQ(in.E, 206000.0f);
    EXPECT_EQ(in.l.Value(), 3000);
    EXPECT_EQ(in.s1.Value(), 650);
    EXPECT_EQ(in.s2.Value(), 720);
    EXPECT_EQ(in.lt, 2500.0f);
    EXPECT_EQ(in.Lg, 4000.0f);
    EXPECT_EQ(in.t.Value(), 14.5);
    EXPECT_EQ(in.SigxA.Value(), -120);
    EXPECT_EQ(in.SigxB, -80.0f);
    EXPECT_EQ(in.SigyA.Value(), -20);
    EXPECT_EQ(in.SigyC, -10.0f);
    EXPECT_EQ(in.Tau, 25.0f);
    EXPECT_DOUBLE_EQ(in.psd.Value(), 0.05);  // stored -0.05, always negated
    EXPECT_EQ(in.Km2Continuous, 20.0f);
    EXPECT_EQ(in.Km1Continuous.Value(), 10);
    EXPECT_EQ(in.Km2Sniped, 8.5f);
    EXPECT_DOUBLE_EQ(in.lkc.Value(), 1500);  // 0.5 x 3000
    EXPECT_DOUBLE_EQ(in.lks.Value(), 2400);  // 0.8 x 3000
    EXPECT_EQ(in.gm, 1.0f);                  // whatever the file held
    EXPECT_EQ(in.OptimiseZStar, 0);
    EXPECT_EQ(in.SafetyFormat, 0);
    EXPECT_EQ(in.ResultView, 0);
    // The built-up T in force takes the stored dimensions.
    EXPECT_EQ(in.BuiltUpT.H.Value(), 250);
    EXPECT_EQ(in.BuiltUpT.B.Value(), 100);
    EXPECT_EQ(in.BuiltUpT.tw.Value(), 10);
    EXPECT_EQ(in.BuiltUpT.tf, 14.0f);
    // What the format does not hold comes from the new-project values, not
    // from the case that was open before.
    EXPECT_EQ(in.StiffnessControl, 0);
    EXPECT_EQ(in.WebStiffenerTransverse, 1);
    EXPECT_EQ(in.PlateFixation, 0.0f);
    EXPECT_EQ(in.kpp, 1.0f);
    EXPECT_EQ(in.ConsiderShear, 0);
    EXPECT_EQ(in.BuiltUpL.H.Value(), 200);
    EXPECT_EQ(in.BuiltUpL.a, 0.0f);
    // Said once after opening: those values, and the yield stresses the
    // shipped table gives the file's grades (NV-36 355 MPa up to 50 mm; S235
    // 235 MPa up to 16 mm, the T's flange 14 mm), which the file holds the
    // other way round.
    EXPECT_EQ(
        out.detail,
        "This OrvaS file holds no value for some settings of the case; they are taken as: safety format LRFD "
        "with gm = 1.00; \"Optimize z*\" not ticked; \"Stiffness Control\" not ticked; web stiffener "
        "Transverse; plate fixation: Clamped edges (kpp=1.0); \"Consider Vsd/Vrd > 0.5\" not ticked.\n\n"
        "The material table gives other yield stresses than the file holds: the plate grade \"NV-36\" gives fyp "
        "= 355 MPa where the file holds 315 MPa; the stiffener grade \"S235\" gives fys = 235 MPa where the "
        "file holds 355 MPa. "
        "The file names its grades by their places in the table, and the table may have changed since the file was saved; "
        "the case is checked with the table's values.");
    EXPECT_EQ(in.fyp, 355.0f);
    EXPECT_EQ(in.fys, 235.0f);
    // A built-up L takes the new case's flange offset a, which neither
    // older format holds.
    const auto builtUpL = dir / "l.ops";
    WriteBytes(builtUpL, Replaced(ReadBytes(path), ",0,3,4,2,1,3", ",0,1,4,2,1,3"));
    const auto l = OpenInputFile(builtUpL, FileFormat::Old, state);
    ASSERT_TRUE(l.ok) << l.detail;
    EXPECT_NE(l.detail.find("; \"Consider Vsd/Vrd > 0.5\" not ticked; a = 0 mm (built-up L stiffener).\n\n"),
              std::string::npos)
        << l.detail;
}

TEST_F(InputFiles, OldestFormatReadsItsFieldsIntoANewCase) {
    MakeCaseInForce(state);
    const auto path = Fixture("case.qns");
    const auto out = OpenInputFile(path, FileFormat::Oldest, state);
    ASSERT_TRUE(out.ok) << out.detail;
    EXPECT_EQ(out.caption, "KolbarS: " + path.string());
    EXPECT_EQ(state.Input.CurrentFile, path.string());
    const StiffenerInput& in = state.Input;
    EXPECT_EQ(in.Project, "Deck 8");
    EXPECT_EQ(in.Identification, "Frame 3");
    EXPECT_EQ(in.PlateGrade, 4);
    EXPECT_EQ(in.StiffenerGrade, 2);
    EXPECT_EQ(in.SnipedStiffener, 1);
    EXPECT_EQ(in.OwnValuesContinuous, 1);
    EXPECT_EQ(in.OwnValuesSniped, 0);
    EXPECT_EQ(in.OptimiseZStar, 1);
    EXPECT_EQ(in.ProfileType, kBulbFlat);
    EXPECT_EQ(in.BulbFlatRow, 10);  // BF 180x9 found by its stored H and tw; the file said row 7
    EXPECT_EQ(in.gm, 1.1f);
    EXPECT_EQ(in.E, 208000.0f);
    EXPECT_EQ(in.s1.Value(), 610);
    EXPECT_EQ(in.s2.Value(), 690);
    EXPECT_EQ(in.l.Value(), 2800);
    EXPECT_EQ(in.lks.Value(), 2600);
    EXPECT_EQ(in.lkc.Value(), 2400);
    EXPECT_EQ(in.lt, 2200.0f);
    EXPECT_EQ(in.Lg, 3500.0f);
    EXPECT_EQ(in.t.Value(), 16);
    EXPECT_EQ(in.SigxA.Value(), -90);
    EXPECT_EQ(in.SigxB, -85.0f);
    EXPECT_EQ(in.SigyA.Value(), -25);
    EXPECT_EQ(in.SigyC, -15.0f);
    EXPECT_EQ(in.Tau, 30.0f);
    EXPECT_DOUBLE_EQ(in.psd.Value(), -0.02);
    EXPECT_EQ(in.Km1Continuous.Value(), 11);
    EXPECT_EQ(in.Km2Sniped, 7.5f);
    EXPECT_EQ(in.Km2Continuous, 22.0f);
    EXPECT_EQ(in.UF, 1.0f);
    EXPECT_EQ(in.SafetyFormat, 0);
    EXPECT_EQ(in.StiffnessControl, 0);
    EXPECT_EQ(in.WebStiffenerTransverse, 1);
    EXPECT_EQ(in.PlateFixation, 0.0f);
    EXPECT_EQ(in.ConsiderShear, 0);
    EXPECT_EQ(in.BuiltUpT.H.Value(), 200);
    // NV-40 gives 390 MPa at t = 16 mm, the file holds 355; NV-32 gives the
    // 315 MPa the file holds for the bulb's 9 mm web.
    EXPECT_EQ(
        out.detail,
        "This QuenS file holds no value for some settings of the case; they are taken as: UF = 1.00; safety "
        "format LRFD; \"Stiffness Control\" not ticked; web stiffener Transverse; plate fixation: Clamped edges "
        "(kpp=1.0); \"Consider Vsd/Vrd > 0.5\" not ticked.\n\n"
        "The material table gives other yield stresses than the file holds: the plate grade \"NV-40\" gives fyp "
        "= 390 MPa where the file holds 355 MPa. "
        "The file names its grades by their places in the table, and the table may have changed since the file was saved; "
        "the case is checked with the table's values.");
}

// ------------------------------------------------------------ fields by name

// A case as a file gives it, before the window takes it.
struct ReadCase {
    StiffenerInput in;
    StiffenerSection st;
};
using Field = filetest::NamedField<ReadCase>;
using filetest::FieldValue;

// Every field any format holds, each with a value no other holds: grades 3
// and 5, the built-up I (kind 9) so that no table row is looked up again,
// and rows each table holds. "psd" is stored with the opposite sign, "psd
// 220" as it is; ".ops" stores the buckling lengths as fractions of l (2960
// x 0.375 = 1110, 2960 x 0.625 = 1850).
std::vector<Field> StiffenerFields() {
#define NUMBER(member) [](const ReadCase& r) -> FieldValue { return double(r.member); }
#define STORED(member) [](const ReadCase& r) -> FieldValue { return r.member.Value(); }
#define FLAG(member) filetest::Flag<ReadCase>(#member, NUMBER(in.member))
    return {
        {"Project", "\"Deck 9\"", [](const ReadCase& r) -> FieldValue { return r.in.Project; }, std::string("Deck 9")},
        {"Identification", "\"Frame 31\"", [](const ReadCase& r) -> FieldValue { return r.in.Identification; },
         std::string("Frame 31")},
        {"PlateGrade", "3", NUMBER(in.PlateGrade), 3.0},
        {"StiffenerGrade", "5", NUMBER(in.StiffenerGrade), 5.0},
        FLAG(SnipedStiffener),
        FLAG(OwnValuesContinuous),
        FLAG(OwnValuesSniped),
        FLAG(OptimiseZStar),
        FLAG(StiffnessControl),
        FLAG(WebStiffenerTransverse),
        FLAG(SafetyFormat),
        FLAG(ConsiderShear),
        {"ProfileType", "9", NUMBER(in.ProfileType), 9.0},
        {"BulbFlatRow", "12", NUMBER(in.BulbFlatRow), 12.0},
        {"LRow", "4", NUMBER(in.LRow), 4.0},
        {"TRow", "2", NUMBER(in.TRow), 2.0},
        {"FlatBarRow", "6", NUMBER(in.FlatBarRow), 6.0},
        {"gm", "1.125", NUMBER(in.gm), 1.125},
        {"UF", "0.875", NUMBER(in.UF), 0.875},
        {"fyp", "333", NUMBER(in.fyp), 333.0},
        {"fys", "377", NUMBER(in.fys), 377.0},
        {"E", "207500", NUMBER(in.E), 207500.0},
        {"s1", "640", STORED(in.s1), 640.0},
        {"s2", "710", STORED(in.s2), 710.0},
        {"l", "2960", STORED(in.l), 2960.0},
        {"lks", "2650", STORED(in.lks), 2650.0},
        {"lkc", "2420", STORED(in.lkc), 2420.0},
        {"lkc / l", "0.375", STORED(in.lkc), 1110.0},
        {"lks / l", "0.625", STORED(in.lks), 1850.0},
        {"lt", "2230", NUMBER(in.lt), 2230.0},
        {"Lg", "3540", NUMBER(in.Lg), 3540.0},
        {"t", "15.5", STORED(in.t), 15.5},
        {"SigxA", "-91", STORED(in.SigxA), -91.0},
        {"SigxB", "-87.5", NUMBER(in.SigxB), -87.5},
        {"SigyA", "-26", STORED(in.SigyA), -26.0},
        {"SigyC", "-14.5", NUMBER(in.SigyC), -14.5},
        {"Tau", "31.5", NUMBER(in.Tau), 31.5},
        {"psd", "0.0234375", STORED(in.psd), -0.0234375},
        {"psd 220", "0.0234375", STORED(in.psd), 0.0234375},
        {"Ax", "1610", STORED(st.Ax), 1610.0},
        {"H", "183", STORED(st.H), 183.0},
        {"B", "37", STORED(st.B), 37.0},
        {"tw", "9.5", STORED(st.tw), 9.5},
        {"tf", "17.5", STORED(st.tf), 17.5},
        {"r", "8.25", STORED(st.r), 8.25},
        {"c", "26", STORED(st.c), 26.0},
        {"a", "13.5", STORED(st.a), 13.5},
        {"Km1Continuous", "11.5", STORED(in.Km1Continuous), 11.5},
        {"Km2Sniped", "7.25", NUMBER(in.Km2Sniped), 7.25},
        {"Km2Continuous", "21.75", NUMBER(in.Km2Continuous), 21.75},
        {"PlateFixation", "0.625", NUMBER(in.PlateFixation), 0.625}};
#undef NUMBER
#undef STORED
#undef FLAG
}

// The current layout of a version: the lines it holds.
std::vector<std::string> CurrentLines(int version) {
    std::vector<std::string> names = {"Project",
                                      "Identification",
                                      "PlateGrade",
                                      "StiffenerGrade",
                                      "SnipedStiffener",
                                      "OwnValuesContinuous",
                                      "OwnValuesSniped",
                                      "OptimiseZStar",
                                      "ProfileType",
                                      "BulbFlatRow",
                                      "LRow",
                                      "TRow",
                                      "FlatBarRow"};
    if (version > 190) names.insert(names.end(), {"StiffnessControl", "WebStiffenerTransverse"});
    names.insert(names.end(), {"gm",
                               "UF",
                               "fyp",
                               "fys",
                               "E",
                               "s1",
                               "s2",
                               "l",
                               "lks",
                               "lkc",
                               "lt",
                               "Lg",
                               "t",
                               "SigxA",
                               "SigxB",
                               "SigyA",
                               "SigyC",
                               "Tau",
                               version < 220 ? "psd" : "psd 220",
                               "Ax",
                               "H",
                               "B",
                               "tw",
                               "tf",
                               "r",
                               "c"});
    if (version > 190) names.push_back("a");
    names.insert(names.end(), {"Km1Continuous", "Km2Sniped", "Km2Continuous"});
    if (version >= 150) names.insert(names.end(), {"PlateFixation", "SafetyFormat"});
    if (version > 169) names.push_back("ConsiderShear");
    return names;
}

// The case `bytes` holds in `format`, read into the new-project case.
std::optional<ReadCase> ReadAs(const StiffenerState& state, FileFormat format, const std::string& bytes) {
    StiffenerState fresh = state;
    SetDefaultInput(fresh);
    ReadCase r{fresh.Input, fresh.CurrentStiffener};
    try {
        ParseInputFile(bytes, format, state, r.in, r.st);
    } catch (const InputFileError& e) {
        ADD_FAILURE() << "refused: " << e.detail;
        return std::nullopt;
    }
    return r;
}

// Every format and every version of the current one, read from a file in
// which each field holds a value no other field holds: each field lands in
// the record's field of its name (the flags set one at a time). The fields
// named "field n" are passed over.
TEST_F(InputFiles, EveryFieldOfEveryFormatReadsIntoItsOwnField) {
    const std::vector<Field> all = StiffenerFields();
    const auto check = [&](const std::vector<std::string>& names, const std::string& fixture, FileFormat format,
                           int version) {
        filetest::ExpectEveryFieldByName<ReadCase>(
            filetest::LayoutOf(all, names),
            [&](const std::vector<std::string>& texts) {
                if (format != FileFormat::Current) return filetest::WithEveryField(fixture, texts);
                std::vector<std::string> lines{std::to_string(version)};
                for (const std::string& t : texts) lines.push_back(t.front() == '"' ? t.substr(1, t.size() - 2) : t);
                return common::JoinLines(lines);
            },
            [&](const std::string& bytes) { return ReadAs(state, format, bytes); });
    };
    for (int version : {220, 219, 191, 190, 170, 169, 150, 149}) {
        SCOPED_TRACE(".kbrs version " + std::to_string(version));
        check(CurrentLines(version), "", FileFormat::Current, version);
    }
    // The run of fields both older formats hold in the same order.
    const std::vector<std::string> loads = {"t",   "SigxA", "SigxB", "SigyA", "SigyC", "Tau",
                                            "psd", "Ax",    "H",     "B",     "tw",    "tf"};
    const auto joined = [](std::vector<std::string> a, const std::vector<std::string>& b,
                           const std::vector<std::string>& c) {
        a.insert(a.end(), b.begin(), b.end());
        a.insert(a.end(), c.begin(), c.end());
        return a;
    };
    // clang-format off
    {
        SCOPED_TRACE(".ops");  // no gm, r, a, lks nor lkc in mm
        check(joined({"Project", "Identification", "PlateGrade", "StiffenerGrade", "field 5", "SnipedStiffener",
                      "OwnValuesContinuous", "OwnValuesSniped", "field 9", "ProfileType", "BulbFlatRow", "LRow",
                      "TRow", "FlatBarRow", "UF", "fyp", "fys", "E", "l", "s1", "s2", "lt", "field 23", "field 24",
                      "Lg"},
                     loads,
                     {"c", "field 39", "field 40", "lkc / l", "field 42", "Km2Continuous", "Km1Continuous",
                      "Km2Sniped", "lks / l"}),
              ReadBytes(Fixture("case.ops")), FileFormat::Old, 0);
    }
    {
        SCOPED_TRACE(".qns");  // no UF nor a
        check(joined({"Project", "Identification", "PlateGrade", "StiffenerGrade", "SnipedStiffener",
                      "OwnValuesContinuous", "OwnValuesSniped", "OptimiseZStar", "field 9", "ProfileType",
                      "BulbFlatRow", "LRow", "TRow", "FlatBarRow", "gm", "fyp", "fys", "E", "s1", "s2", "field 21",
                      "field 22", "l", "lks", "lkc", "lt", "Lg"},
                     loads,
                     {"r", "c", "Km1Continuous", "Km2Sniped", "Km2Continuous"}),
              ReadBytes(Fixture("case.qns")), FileFormat::Oldest, 0);
    }
    // clang-format on
}

// With the user's own grade for plate and stiffener, the yield stresses are
// the file's, not a table's: each format gives back its fyp and its fys, each
// in its own field (the fixtures hold 315 and 355, one way or the other).
TEST_F(InputFiles, UsersOwnYieldStressesComeBackFromEveryFormat) {
    const std::int16_t user = static_cast<std::int16_t>(state.Materials.grades.size() - 1);
    ASSERT_EQ(state.Materials.grades[static_cast<std::size_t>(user)].name, "User defined");
    const std::string own = std::to_string(user);
    auto lines = Lines(ReadBytes(Fixture("full220.kbrs")));
    lines[3] = lines[4] = own;  // the two grades
    struct Case {
        const char* name;
        std::string bytes;
        FileFormat format;
        float fyp, fys;
    };
    const Case cases[] = {
        {"current.kbrs", common::JoinLines(lines), FileFormat::Current, 315, 355},
        {"old.ops", Replaced(ReadBytes(Fixture("case.ops")), "3,5,", own + "," + own + ","), FileFormat::Old, 315, 355},
        {"oldest.qns", Replaced(ReadBytes(Fixture("case.qns")), "4,2,", own + "," + own + ","), FileFormat::Oldest, 355,
         315},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / c.name;
        WriteBytes(path, c.bytes);
        StiffenerState s = state;
        const auto out = OpenInputFile(path, c.format, s);
        ASSERT_TRUE(out.ok) << out.detail;
        EXPECT_EQ(s.Input.PlateGrade, user);
        EXPECT_EQ(s.Input.StiffenerGrade, user);
        EXPECT_EQ(s.Input.fyp, c.fyp);
        EXPECT_EQ(s.Input.fys, c.fys);
        EXPECT_EQ(out.detail.find("material table"), std::string::npos) << out.detail;
    }
}

// A table cut short, or not read at start, refuses no case that does not use
// its rows: the rows of the kinds not in force (the new case's bulb-flat row
// 10 beside its L) are not looked up, and the file saves again to the same
// bytes. A profile in force that its table does not hold is refused in the
// words of the table's state.
TEST_F(InputFiles, ATableEditRefusesNoCaseThatDoesNotUseItsRows) {
    const std::string saved = CaseBytes(state);
    ASSERT_EQ(state.Input.ProfileType, kRolledL);
    ASSERT_EQ(state.Input.BulbFlatRow, 10);
    StiffenerState cut = state;
    cut.Profiles.bulb.LastRow = 9;  // bfprof.dat cut to its first 10 rows
    StiffenerState notRead = state;
    notRead.Profiles.bulb = {};  // refused at start
    notRead.Profiles.flat = {};
    WriteBytes(dir / "saved.kbrs", saved);
    for (const StiffenerState* tables : {&cut, &notRead}) {
        StiffenerState s = *tables;
        const auto out = OpenInputFile(dir / "saved.kbrs", FileFormat::Current, s);
        ASSERT_TRUE(out.ok) << out.detail;
        EXPECT_EQ(out.detail, "");
        EXPECT_EQ(CaseBytes(s), saved);
        s = *tables;
        EXPECT_TRUE(OpenInputFile(Fixture("case.ops"), FileFormat::Old, s).ok);  // a built-up T
    }
    // The oldest fixture's bulb flat BF 180x9, row 10, in force.
    const std::pair<const StiffenerState*, const char*> refused[] = {
        {&cut, "the profile BF 180x9.0 of the file is not in the bulb-flat table"},
        {&notRead, "the profile BF 180x9.0 of the file cannot be looked up: the bulb-flat table was not read at start"},
    };
    for (const auto& [tables, why] : refused) {
        StiffenerState s = *tables;
        const auto out = OpenInputFile(Fixture("case.qns"), FileFormat::Oldest, s);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.detail, why);
    }
}

// A file names its grade by its place in the table: a table grade whose
// stored yield stress the table does not give says so once after opening,
// and the case takes the table's (NV-32 315 MPa at the new case's 20 mm).
TEST_F(InputFiles, AStoredYieldTheTableDoesNotGiveIsSaid) {
    auto lines = Lines(CaseBytes(state));
    ASSERT_EQ(lines[18], "315");  // fyp
    lines[18] = "355";
    WriteBytes(dir / "moved.kbrs", common::JoinLines(lines));
    const auto out = OpenInputFile(dir / "moved.kbrs", FileFormat::Current, state);
    ASSERT_TRUE(out.ok) << out.detail;
    EXPECT_EQ(
        out.detail,
        "The material table gives other yield stresses than the file holds: the plate grade \"NV-32\" gives "
        "fyp = 315 MPa where the file holds 355 MPa. "
        "The file names its grades by their places in the table, and the table may have changed since the file was saved; "
        "the case is checked with the table's values.");
    EXPECT_EQ(state.Input.fyp, 315.0f);
}

// Each bad file: the message names the file, and the case in force is
// exactly as it was; a good file opened right after reads normally.
TEST_F(InputFiles, BadFileChangesNothing) {
    const std::string good = ReadBytes(Fixture("full220.kbrs"));
    auto withLine = [&](int line, const std::string& text) {
        auto lines = common::SplitLines(good);
        lines[line - 1] = text;
        return common::JoinLines(lines);
    };
    auto firstLines = [&](int n) {
        auto lines = common::SplitLines(good);
        lines.resize(n);
        return common::JoinLines(lines);
    };
    struct Case {
        const char* what;
        FileFormat format;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty file", FileFormat::Current, ""},
        {"truncated after 30 lines", FileFormat::Current, firstLines(30)},
        {"truncated before the last line", FileFormat::Current, firstLines(48)},
        {"version not a number", FileFormat::Current, withLine(1, "abc")},
        {"version of a newer program", FileFormat::Current, withLine(1, "221")},
        {"version 0", FileFormat::Current, withLine(1, "0")},
        {"number with text after it", FileFormat::Current, withLine(22, "650 mm")},
        {"number field empty", FileFormat::Current, withLine(24, "")},
        {"two numbers on a line", FileFormat::Current, withLine(24, "3000,12")},
        {"plate grade below the table", FileFormat::Current, withLine(4, "-1")},
        {"plate grade past the table", FileFormat::Current, withLine(4, "16")},
        {"stiffener grade past the table", FileFormat::Current, withLine(5, "99")},
        {"profile kind 10", FileFormat::Current, withLine(10, "10")},
        {"profile kind -1", FileFormat::Current, withLine(10, "-1")},
        {"integer too large for 16 bits", FileFormat::Current, withLine(6, "40000")},
        {"single too large", FileFormat::Current, withLine(17, "1e39")},
        {"double infinite", FileFormat::Current, withLine(22, "1e999")},
        {"older format truncated", FileFormat::Old, ReadBytes(Fixture("case.ops")).substr(0, 120)},
        {"older format with a text for a number", FileFormat::Old, "\"a\",\"b\",x,2\r\n"},
        {"oldest format truncated", FileFormat::Oldest, "\"a\",\"b\",2,2,0\r\n"},
        {"oldest format, grade past the table", FileFormat::Oldest,
         "\"a\",\"b\",17" + ReadBytes(Fixture("case.qns")).substr(ReadBytes(Fixture("case.qns")).find(",2,1,1"))},
        {"a file of the older format read as current", FileFormat::Current, ReadBytes(Fixture("case.ops"))},
        {"older format, buckling length beyond any number", FileFormat::Old,
         Replaced(Replaced(ReadBytes(Fixture("case.ops")), "206000,3000,", "206000,1e300,"), ",0.5,", ",1e300,")},
    };
    state.Input.Project = "The case in force";
    state.Input.CurrentFile = "/work/case in force.kbrs";
    const std::string before = CaseBytes(state);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir / "bad.kbrs";
        WriteBytes(path, c.bytes);
        const auto out = OpenInputFile(path, c.format, state);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.message, "Error in input file - " + path.string());
        EXPECT_FALSE(out.detail.empty());
        EXPECT_EQ(CaseBytes(state), before);
        EXPECT_EQ(state.Input.CurrentFile, "/work/case in force.kbrs");
    }
    const auto missing = OpenInputFile(dir / "nowhere.kbrs", FileFormat::Current, state);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, "can't find file - " + (dir / "nowhere.kbrs").string());
    EXPECT_EQ(CaseBytes(state), before);

    ASSERT_TRUE(OpenInputFile(Fixture("full220.kbrs"), FileFormat::Current, state).ok);
    EXPECT_EQ(state.Input.Project, "Deck 7");
}

TEST_F(InputFiles, BuiltUpStiffenerThatCannotBeBuiltIsOpenedAsSaved) {
    // A built-up L whose dimensions were all typed as 0: the file is the
    // user's case and opens; the stored dimensions stay for the next save.
    auto lines = common::SplitLines(ReadBytes(Fixture("full220.kbrs")));
    for (int line : {37, 38, 39, 40}) lines[line - 1] = "0";
    const auto path = dir / "zero.kbrs";
    WriteBytes(path, common::JoinLines(lines));
    const auto out = OpenInputFile(path, FileFormat::Current, state);
    ASSERT_TRUE(out.ok) << out.detail;
    EXPECT_EQ(state.Input.BuiltUpL.H.Value(), 0);
    EXPECT_EQ(state.CurrentStiffener.H.Value(), 0);
    const auto again = dir / "again.kbrs";
    ASSERT_TRUE(WriteInputFile(again, state).ok);
    EXPECT_EQ(Lines(ReadBytes(again))[36], "0");
    EXPECT_EQ(Lines(ReadBytes(again))[39], "0");
    common::SilentNotifier silent;
    Recalculate(state, silent);
    EXPECT_TRUE(state.Status.NotEvaluated());
}

TEST_F(InputFiles, RefusedBuiltUpStiffenerIsSavedWithItsOwnDimensions) {
    // A built-up L of 50 mm plates with no web is refused by the check, which
    // leaves the rolled L checked before it in force; the file keeps
    // the typed 50/90/50/50 (H, B, tw, tf on lines 37 to 40) and opens
    // them again.
    common::SilentNotifier silent;
    Recalculate(state, silent);
    state.Input.ProfileType = kBuiltUpL;
    state.Input.BuiltUpL = {50, 90, 50, 50, 0};
    Recalculate(state, silent);
    ASSERT_NE(state.Status.Reason().find("the stiffener profile could not"), std::string::npos)
        << state.Status.Reason();
    const auto path = dir / "refused.kbrs";
    ASSERT_TRUE(WriteInputFile(path, state).ok);
    const auto lines = Lines(ReadBytes(path));
    EXPECT_EQ((std::vector<std::string>{lines[36], lines[37], lines[38], lines[39]}),
              (std::vector<std::string>{"50", "90", "50", "50"}));
    ASSERT_TRUE(OpenInputFile(path, FileFormat::Current, state).ok);
    EXPECT_EQ(state.Input.BuiltUpL.H.Value(), 50);
    EXPECT_EQ(state.Input.BuiltUpL.tw.Value(), 50);
}

// The dimensions of the built-up record of `kind`, each with its name.
template <class In, class F>
void EachBuiltUpDimension(In& in, int kind, F f) {
    switch (kind) {
    case kBuiltUpL:
        f("H", in.BuiltUpL.H), f("B", in.BuiltUpL.B), f("tw", in.BuiltUpL.tw), f("tf", in.BuiltUpL.tf),
            f("a", in.BuiltUpL.a);
        break;
    case kBuiltUpT:
        f("H", in.BuiltUpT.H), f("B", in.BuiltUpT.B), f("tw", in.BuiltUpT.tw), f("tf", in.BuiltUpT.tf);
        break;
    case kBuiltUpFlatBar: f("H", in.BuiltUpFlatBar.H), f("tw", in.BuiltUpFlatBar.tw); break;
    case kRHS: f("H", in.BuiltUpRHS.H), f("B", in.BuiltUpRHS.B), f("tw", in.BuiltUpRHS.tw); break;
    case kTrapezoid:
        f("H", in.BuiltUpTrapezoid.H), f("B", in.BuiltUpTrapezoid.B), f("a", in.BuiltUpTrapezoid.a),
            f("tw", in.BuiltUpTrapezoid.tw);
        break;
    case kBuiltUpI:
        f("H", in.BuiltUpI.H), f("B", in.BuiltUpI.B), f("tw", in.BuiltUpI.tw), f("tf", in.BuiltUpI.tf);
        break;
    default: break;
    }
}

// Digits typed into a dimension box, more than a single holds, one set a
// dimension so that no two read alike.
double TypedDimension(const std::string& name) {
    const std::map<std::string, double> typed{
        {"H", 214.0567891}, {"B", 93.1234567}, {"tw", 9.0567891}, {"tf", 14.0567891}, {"a", 41.0567891}};
    return typed.at(name);
}

// Every dimension of every built-up kind reads back from a file as the type
// its record holds it in: a number field (which the dialog fills with the
// double typed) with every digit written, a single field as the single. A
// case saved after typing opens with the digits typed, and saves them again.
TEST_F(InputFiles, BuiltUpDimensionsReadBackAsTheirRecordHoldsThem) {
    for (const int kind : {kBuiltUpL, kBuiltUpT, kBuiltUpFlatBar, kRHS, kTrapezoid, kBuiltUpI}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        StiffenerState typed = state;
        typed.Input.ProfileType = static_cast<std::int16_t>(kind);
        EachBuiltUpDimension(typed.Input, kind, [](const char* name, auto& field) {
            field = std::remove_cvref_t<decltype(field)>(TypedDimension(name));
        });
        const std::string saved = InputFileBytes(typed.Input, typed.CurrentStiffener);
        const std::optional<ReadCase> read = ReadAs(state, FileFormat::Current, saved);
        ASSERT_TRUE(read);
        EachBuiltUpDimension(read->in, kind, [](const char* name, const auto& field) {
            const auto due = std::remove_cvref_t<decltype(field)>(TypedDimension(name));
            EXPECT_EQ(double(field), double(due)) << name;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, StoredNumber>) {
                EXPECT_EQ(field.StoredKind(), StoredNumber::Kind::Double) << name;
            }
        });
        EXPECT_EQ(InputFileBytes(read->in, read->st), saved);
    }
    // The older formats hold H, B, tw, tf and the trapezoid's a (c) as typed
    // numbers (".ops" fields 10 and 34 to 38, ".qns" 10 and 36 to 41).
    struct Older {
        const char* fixture;
        FileFormat format;
        int kindField, hField, cField;
    };
    for (const Older& f :
         {Older{"case.ops", FileFormat::Old, 10, 34, 38}, Older{"case.qns", FileFormat::Oldest, 10, 36, 41}}) {
        for (const int kind : {kBuiltUpL, kBuiltUpT, kBuiltUpFlatBar, kRHS, kTrapezoid, kBuiltUpI}) {
            SCOPED_TRACE(std::string(f.fixture) + ", kind " + std::to_string(kind));
            const std::map<int, std::string> fields{{f.kindField, std::to_string(kind)}, {f.hField, "214.0567891"},
                                                    {f.hField + 1, "93.1234567"},        {f.hField + 2, "9.0567891"},
                                                    {f.hField + 3, "14.0567891"},        {f.cField, "41.0567891"}};
            const std::optional<ReadCase> read =
                ReadAs(state, f.format, filetest::WithFields(ReadBytes(Fixture(f.fixture)), fields));
            ASSERT_TRUE(read);
            EachBuiltUpDimension(read->in, kind, [&](const char* name, const auto& field) {
                if (std::string(name) == "a" && kind == kBuiltUpL) return;  // not held: the new case's
                const auto due = std::remove_cvref_t<decltype(field)>(TypedDimension(name));
                EXPECT_EQ(double(field), double(due)) << name;
            });
        }
    }
}

TEST_F(InputFiles, NumbersReadInEveryWrittenForm) {
    // Leading zero or not, exponent forms, blanks around the field, a
    // trailing comma: all read as the same value.
    const std::vector<std::pair<std::string, double>> cases = {{".05", 0.05},  {"0.05", 0.05},     {"5E-02", 0.05},
                                                               {"5e-2", 0.05}, {"  0.05  ", 0.05}, {"0.05,", 0.05},
                                                               {"-.5", -0.5},  {"1.5E+3", 1500}};
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        auto lines = common::SplitLines(ReadBytes(Fixture("full220.kbrs")));
        lines[34] = text;
        const auto path = dir / "forms.kbrs";
        WriteBytes(path, common::JoinLines(lines));
        ASSERT_TRUE(OpenInputFile(path, FileFormat::Current, state).ok);
        EXPECT_DOUBLE_EQ(state.Input.psd.Value(), value);
    }
}

TEST_F(InputFiles, FailedSaveKeepsTheOldFileAndTheCase) {
    EXPECT_TRUE(SaveNeedsName(state.Input));  // "New File"
    const auto out = WriteInputFile(dir / "no such folder" / "case.kbrs", state);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, "can't save file - " + (dir / "no such folder" / "case.kbrs").string());
    EXPECT_EQ(state.Input.CurrentFile, "New File");

    // Over an existing file: the old bytes stay whole when the save fails
    // (a read-only folder), and no temporary file is left behind.
    const auto folder = dir / "locked";
    std::filesystem::create_directories(folder);
    const auto target = folder / "case.kbrs";
    WriteBytes(target, "old contents\r\n");
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool canStillWrite = common::SaveFileAtomic(folder / "probe", "x");  // running as root
    if (!canStillWrite) {
        EXPECT_FALSE(WriteInputFile(target, state).ok);
        EXPECT_EQ(ReadBytes(target), "old contents\r\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

TEST_F(InputFiles, ProjectTextWithALineBreakKeepsTheLayout) {
    state.Input.Project = "two\nlines";
    const auto path = dir / "p.kbrs";
    ASSERT_TRUE(WriteInputFile(path, state).ok);
    EXPECT_EQ(Lines(ReadBytes(path)).size(), 49u);
    ASSERT_TRUE(OpenInputFile(path, FileFormat::Current, state).ok);
    EXPECT_EQ(state.Input.Project, "two lines");
    EXPECT_EQ(state.Input.Identification, "Test");
}

// Built-up L 200x90x9x12 with a = 0 is the section of the new-project case's
// L; with grade 3 (NV-36, 355 MPa up to 50 mm) for plate and stiffener its
// hand calculation gives pf = 12*317258*355/(1.15*3000^2*650) = 0.20089
// and the recommended lk = 3000*(1 - 0.5*0.03/0.20089) = 2776.0.
TEST_F(InputFiles, SavedCaseHoldsTheRecommendedValuesInForce) {
    state.Input.PlateGrade = state.Input.StiffenerGrade = 3;
    state.Input.ProfileType = kBuiltUpL;
    state.Input.BuiltUpL = {StoredNumber(200), StoredNumber(90), StoredNumber(9), StoredNumber(12), 0.0f};
    state.Input.Km1Continuous = StoredNumber(10.0f);  // typed, then recommended values chosen
    state.Input.Km2Continuous = 20;
    state.Input.lkc = StoredNumber(2000.0f);
    state.Input.Km2Sniped = 6;
    state.Input.lks = StoredNumber(1000.0f);
    common::SilentNotifier silent;
    Recalculate(state, silent);
    ASSERT_FALSE(state.Status.NotEvaluated()) << state.Status.Reason();
    const auto path = dir / "recommended.kbrs";
    ASSERT_TRUE(WriteInputFile(path, state).ok);
    const auto lines = Lines(ReadBytes(path));
    EXPECT_EQ(lines[43], "12");                       // Km1Continuous
    EXPECT_EQ(lines[45], "24");                       // Km2Continuous
    EXPECT_EQ(lines[44], "8");                        // Km2Sniped
    EXPECT_EQ(lines[24], "3000");                     // lks = l
    EXPECT_NEAR(std::stod(lines[25]), 2776.0, 0.05);  // lkc
}

TEST_F(InputFiles, FilterEntriesChooseTheReader) {
    EXPECT_EQ(FormatOfFilterEntry(1), FileFormat::Current);
    EXPECT_EQ(FormatOfFilterEntry(2), FileFormat::Old);
    EXPECT_EQ(FormatOfFilterEntry(3), FileFormat::Oldest);
    EXPECT_EQ(FormatOfFilterEntry(0), FileFormat::Current);
}

}  // namespace
}  // namespace kolbars::test
