#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/kolbarg/files/RecordText.h"
#include "tests/kolbarg/files/TestTables.h"
#include "tests/common/FieldsByName.h"
#include "common/core/TextFile.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/engine/GirderState.h"
#include "kolbarg/files/InputFiles.h"

namespace {

namespace fs = std::filesystem;
using kolbarg::GirderInput;
using kolbarg::InputFileError;
using kolbarg::test::RecordText;

struct Tables {
    common::MaterialTable materials = kolbarg::test::TestMaterials();
    common::ProfileTables profiles = kolbarg::test::TestProfiles();
    kolbarg::InputFileTables Get() const { return {materials, profiles}; }
};

// The new-project case, with the yield stresses the look-up of grade 2 gives
// and the stiffener of row 0 of the test L table built, as the program saves
// it (100 x 75 x 8 x 10).
GirderInput DefaultCase() {
    kolbarg::GirderState st;
    st.Profiles = kolbarg::test::TestProfiles();
    st.Input.Project = "something else";
    st.Input.fyp = 315;
    st.Input.fyg = 315;
    kolbarg::SetDefaultInput(st);
    kolbarg::SetStiffenerProfile(st, st.Input.StiffenerType);
    return st.Input;
}

std::string Fixture(const char* name) {
    const auto bytes = common::ReadFileBytes(fs::path(MERVANE_TEST_DIR) / "fixtures" / name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or("");
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// The stored fields of two records agree when the writer gives the same bytes
// for both (every stored field has its own line, checked in DefaultCaseLines).
void ExpectSameStoredFields(const GirderInput& a, const GirderInput& b) {
    EXPECT_EQ(kolbarg::InputFileBytes(a), kolbarg::InputFileBytes(b));
}

TEST(InputFiles, DefaultCaseLines) {
    const std::vector<std::string> expected = {
        "221",  "Project", "Test", "2",    "2",      "0",    "0",    "0",     "0",
        "0",    "0",       "0",    "0",               // grades and flags
        "3",    "16",      "4",    "0",    "0",       // built-up T girder, its rows
        "0",    "12",      "0",    "0",    "0",       // L stiffener from the table, its rows
        "1.15", "1",       "315",  "315",  "210000",  // gm, UF, fyp, fyg, E
        "600",  "3000",    "2000", "6000", "6000",   "3000", "6000", "12000", "20",  // s .. t
        "-100", "-100",    "-30",  "40",   "0.05",                                   // Sigx1, Sigx3, Sigy, Tau, psd
        "600",  "200",     "12",   "20",   "0",                                      // girder H, B, tw, tf, aa
        "100",  "75",      "8",    "10",                                             // stiffener H, B, tw, tf
        "12",   "8",       "24",                                                     // km1 cont, km2 sniped, km2 cont
        "0",    "0",       "0"};                                                     // LRFD, shear, only point 2
    ASSERT_EQ(expected.size(), 57u);
    EXPECT_EQ(kolbarg::InputFileBytes(DefaultCase()), Lines(expected));
}

// Every field on the line the layout gives it: each field holds its own line
// number, so that two fields written or read the other way round show (the
// default case holds equal values side by side: fyp and fyg, Sigx1 and Sigx3,
// the buckling lengths).
TEST(InputFiles, EveryFieldOnTheLineTheLayoutGivesIt) {
    GirderInput in = DefaultCase();
    in.Project = "line 2";
    in.Identification = "line 3";
    std::int16_t* flags[] = {&in.PlateGrade,      &in.GirderGrade,          &in.SnipedGirder, &in.OwnValuesContinuous,
                             &in.OwnValuesSniped, &in.StiffenerContinuous,  &in.ReservedFlag, &in.OptimiseZStar,
                             &in.WebClass4Option, &in.EffectiveWidthMethod, &in.GirderType};
    std::int16_t line = 4;
    for (std::int16_t* flag : flags) *flag = line++;
    for (auto& row : in.GirderRows) row = line++;
    in.StiffenerType = line++;
    for (auto& row : in.StiffenerRows) row = line++;
    ASSERT_EQ(line, 24);
    in.gm = 24, in.UF = 25, in.fyp = 26, in.fyg = 27, in.E = 28, in.s = 29, in.L1 = 30, in.L2 = 31;
    in.LkSniped = 32, in.LkContinuous = 33, in.Lt = 34, in.Lg = 35, in.Lp = 36, in.t = 37;
    in.Sigx1 = 38, in.Sigx3 = 39, in.Sigy = 40, in.Tau = 41, in.psd = 42;
    in.GirderDims = {43, 44, 45, 46, 47};
    in.StiffenerDims = {48, 49, 50, 51};
    in.Km1Continuous = 52, in.Km2Sniped = 53, in.Km2Continuous = 54;
    in.SafetyFormat = 55, in.ConsiderShear = 56, in.OnlyPoint2 = 57;
    std::vector<std::string> expected = {"221", "line 2", "line 3"};
    for (int n = 4; n <= 57; ++n) expected.push_back(std::to_string(n));
    const std::string bytes = kolbarg::InputFileBytes(in);
    EXPECT_EQ(bytes, Lines(expected));
    // And read back, each line into its field: the grades, kinds, rows, table
    // stiffener and flags of the default case (a file must name ones that
    // exist), the numbers as above.
    const auto defaults = common::SplitLines(kolbarg::InputFileBytes(DefaultCase()));
    std::copy(defaults.begin() + 3, defaults.begin() + 23, expected.begin() + 3);
    std::copy(defaults.begin() + 47, defaults.begin() + 51, expected.begin() + 47);
    std::copy(defaults.begin() + 54, defaults.begin() + 57, expected.begin() + 54);
    const Tables t;
    GirderInput read;
    kolbarg::ParseInputFile(Lines(expected), read, t.Get());
    const double numbers[] = {read.gm,
                              read.UF,
                              read.fyp,
                              read.fyg,
                              read.E,
                              read.s,
                              read.L1,
                              read.L2,
                              read.LkSniped,
                              read.LkContinuous,
                              read.Lt,
                              read.Lg,
                              read.Lp,
                              read.t,
                              read.Sigx1,
                              read.Sigx3,
                              read.Sigy,
                              read.Tau,
                              read.psd,
                              read.GirderDims.H,
                              read.GirderDims.B,
                              read.GirderDims.tw,
                              read.GirderDims.tf,
                              read.GirderDims.aa};
    for (std::size_t k = 0; k < std::size(numbers); ++k) EXPECT_EQ(numbers[k], 24.0 + double(k)) << "line " << 24 + k;
    EXPECT_EQ(read.Km1Continuous, 52);
    EXPECT_EQ(read.Km2Sniped, 53);
    EXPECT_EQ(read.Km2Continuous, 54);
}

TEST(InputFiles, RoundTripGivesTheSameRecord) {
    const Tables t;
    GirderInput saved = DefaultCase();
    saved.Project = "Deck, \"aft\" part";        // commas and quotes survive a text line
    saved.Identification = "Girder \xc3\xa6 1";  // a Windows-1252 letter
    saved.SnipedGirder = 1;
    saved.OwnValuesSniped = 1;
    saved.OptimiseZStar = 1;
    saved.SafetyFormat = 1;
    saved.gm = 1.0f;
    saved.UF = 0.85;
    saved.Sigx3 = -87.3f;  // single precision
    saved.Tau = 12.7f;
    saved.psd = -0.0125;
    saved.Lt = 2718.28;
    saved.GirderType = kolbarg::kTrapezoid;
    saved.GirderDims = {400, 250, 8, 8, 0};
    saved.ResultView = 2;
    GirderInput read;  // defaults differ from the saved case
    read.ResultView = 1;
    read.LegacyLocalForces = {1, 2, 3};
    read.GirderBuiltUp.Trapezoid.a = 80;
    kolbarg::ParseInputFile(kolbarg::InputFileBytes(saved), read, t.Get());
    ExpectSameStoredFields(read, saved);
    EXPECT_EQ(read.Project, saved.Project);
    EXPECT_EQ(read.Identification, saved.Identification);
    EXPECT_EQ(read.Sigx3, -87.3f);
    EXPECT_EQ(read.Tau, 12.7f);
    EXPECT_EQ(read.psd, -0.0125);
    EXPECT_EQ(read.ResultView, 0);
    EXPECT_EQ(read.LegacyLocalForces.SupportMoment, 0);
    EXPECT_EQ(read.LegacyLocalForces.ShearForce, 0);
    // The trapezoid record takes H, B, tw from the file and the new case's a
    // (the format does not hold it), whatever a the record read into had.
    EXPECT_EQ(read.GirderBuiltUp.Trapezoid.H, 400);
    EXPECT_EQ(read.GirderBuiltUp.Trapezoid.B, 250);
    EXPECT_EQ(read.GirderBuiltUp.Trapezoid.tw, 8);
    EXPECT_EQ(read.GirderBuiltUp.Trapezoid.a, 50);
    // The default case written and read back into a fresh record.
    GirderInput fresh;
    kolbarg::ParseInputFile(kolbarg::InputFileBytes(DefaultCase()), fresh, t.Get());
    ExpectSameStoredFields(fresh, DefaultCase());
}

// Values a batch row or a box gave as singles are written as the shortest
// text of that single; a double that no single holds keeps its digits, and a
// file with the long form still reads.
TEST(InputFiles, SinglesAreWrittenShort) {
    GirderInput in = DefaultCase();
    in.psd = static_cast<double>(0.05f);  // 0.05000000074505806
    in.UF = static_cast<double>(0.7f);    // 0.699999988079071
    in.Sigy = static_cast<double>(-30.3f);
    in.Lt = static_cast<double>(2718.28f);
    in.Lp = 12000.1;  // a double value, no single
    // Singles whose shortest text would read back as another double, or be
    // written otherwise by the next save ("1E+07", then "10000000"): written
    // with the digits of the double, once and for all.
    in.Lg = static_cast<double>(49199992.0f);
    in.L1 = static_cast<double>(271118592.0f);
    in.L2 = static_cast<double>(1e7f);
    const std::string bytes = kolbarg::InputFileBytes(in);
    for (const char* line : {"\r\n0.05\r\n", "\r\n0.7\r\n", "\r\n-30.3\r\n", "\r\n2718.28\r\n", "\r\n12000.1\r\n",
                             "\r\n49199992\r\n", "\r\n271118592\r\n", "\r\n10000000\r\n"})
        EXPECT_NE(bytes.find(line), std::string::npos) << line;
    EXPECT_EQ(bytes.find("0.0500000"), std::string::npos);
    EXPECT_EQ(bytes.find("0.69999"), std::string::npos);

    const Tables t;
    GirderInput read;
    kolbarg::ParseInputFile(bytes, read, t.Get());
    EXPECT_EQ(static_cast<float>(read.psd), 0.05f);
    EXPECT_EQ(static_cast<float>(read.UF), 0.7f);
    EXPECT_EQ(read.Lp, 12000.1);
    EXPECT_EQ(read.Lg, 49199992.0);
    EXPECT_EQ(read.L1, 271118592.0);
    EXPECT_EQ(kolbarg::InputFileBytes(read), bytes);  // saved again, the same file
    // Written before: the long form reads back to the same double.
    std::string old = bytes;
    old.replace(old.find("\r\n0.05\r\n"), 10, "\r\n0.05000000074505806\r\n");
    kolbarg::ParseInputFile(old, read, t.Get());
    EXPECT_EQ(read.psd, static_cast<double>(0.05f));
}

TEST(InputFiles, Version190) {
    // 58 lines: three local-force lines after the pressure, no aa, no OnlyPoint2.
    const Tables t;
    const std::string bytes = Fixture("v190.kbrg");
    ASSERT_EQ(common::SplitLines(bytes).size(), 58u);
    GirderInput in;
    in.OnlyPoint2 = 1;
    in.GirderDims.aa = 9;
    kolbarg::ParseInputFile(bytes, in, t.Get());
    EXPECT_EQ(in.Project, "Deck 4, girder \"A\"");
    EXPECT_EQ(in.Identification, "v190 case");
    EXPECT_EQ(in.PlateGrade, 1);
    EXPECT_EQ(in.GirderGrade, 3);
    EXPECT_EQ(in.OwnValuesContinuous, 1);
    EXPECT_EQ(in.StiffenerContinuous, 1);
    EXPECT_EQ(in.OptimiseZStar, 1);
    EXPECT_EQ(in.WebClass4Option, 1);
    EXPECT_EQ(in.GirderType, kolbarg::kTableT);
    // T girder 300 x 100 x 10 x 15 is row 1 of the T table; the file said row 0.
    EXPECT_EQ(in.GirderRows[kolbarg::kRowT], 1);
    EXPECT_EQ(in.GirderRows[kolbarg::kRowBulbFlat], 16);
    EXPECT_EQ(in.psd, -0.03);  // stored with the old sign
    EXPECT_EQ(in.Tau, 45.0f);
    EXPECT_EQ(in.GirderDims.aa, 0);
    EXPECT_EQ(in.LegacyLocalForces.FieldMoment, 0);
    // Built-up T stiffener: its record takes the stored dimensions.
    EXPECT_EQ(in.StiffenerBuiltUp.T.H, 220);
    EXPECT_EQ(in.StiffenerBuiltUp.T.B, 100);
    EXPECT_EQ(in.StiffenerBuiltUp.T.tw, 10);
    EXPECT_EQ(in.StiffenerBuiltUp.T.tf, 14.0f);
    EXPECT_EQ(in.Km1Continuous, 11);
    EXPECT_EQ(in.Km2Sniped, 8.0f);
    EXPECT_EQ(in.Km2Continuous, 22.0f);
    EXPECT_EQ(in.SafetyFormat, 1);
    EXPECT_EQ(in.ConsiderShear, 1);
    EXPECT_EQ(in.OnlyPoint2, 0);
}

TEST(InputFiles, Version219) {
    // 60 lines: local forces, aa and all three late flags. The file's L
    // stiffener 200 x 90 x 9 x 12 stands in row 2 of this table.
    Tables t;
    t.profiles.l.rows[2] = {200, 90, 9, 12};
    const std::string bytes = Fixture("v219.kbrg");
    ASSERT_EQ(common::SplitLines(bytes).size(), 60u);
    GirderInput in;
    kolbarg::ParseInputFile(bytes, in, t.Get());
    EXPECT_EQ(in.SnipedGirder, 1);
    EXPECT_EQ(in.OwnValuesSniped, 1);
    EXPECT_EQ(in.gm, 1.1f);
    EXPECT_EQ(in.LkSniped, 5000);
    EXPECT_EQ(in.psd, -0.05);
    EXPECT_EQ(in.LegacyLocalForces.SupportMoment, 0);
    EXPECT_EQ(in.GirderType, kolbarg::kBuiltUpL);
    EXPECT_EQ(in.GirderDims.aa, 7);
    EXPECT_EQ(in.GirderBuiltUp.L.H, 600);
    EXPECT_EQ(in.GirderBuiltUp.L.tf, 20);
    EXPECT_EQ(in.GirderBuiltUp.L.aa, 7);
    EXPECT_EQ(in.StiffenerType, kolbarg::kTableL);
    EXPECT_EQ(in.StiffenerRows[kolbarg::kRowL], 2);
    EXPECT_EQ(in.SafetyFormat, 0);
    EXPECT_EQ(in.ConsiderShear, 1);
    EXPECT_EQ(in.OnlyPoint2, 1);
}

TEST(InputFiles, VersionGatesAndSignOfPressure) {
    // The default case's lines with another version number and the lines the
    // version leaves out or adds: psd is line 42, aa line 47, flags 55 to 57.
    // The gated lines hold values the default case has not (aa 7, each flag
    // 1), so that a line read or passed over shows; the versions on either
    // side of every gate.
    const Tables t;
    auto withVersion = [](int version) {
        auto lines = common::SplitLines(kolbarg::InputFileBytes(DefaultCase()));
        lines[0] = std::to_string(version);
        lines[46] = "7";
        lines[54] = lines[55] = lines[56] = "1";
        if (version < 196) lines.erase(lines.begin() + 56);
        if (version < 170) lines.erase(lines.begin() + 55);
        if (version < 160) lines.erase(lines.begin() + 54);
        if (version <= 190) lines.erase(lines.begin() + 46);
        if (version < 220) lines.insert(lines.begin() + 42, {"5", "6", "7"});
        return Lines(lines);
    };
    struct Case {
        int version;
        double psd, aa;
        std::int16_t safety, shear, point2;
    };
    // Any version number is read by these rules, 0 and negative ones too
    // (they read as the oldest layout).
    const Case cases[] = {{-221, -0.05, 0, 0, 0, 0}, {0, -0.05, 0, 0, 0, 0},   {150, -0.05, 0, 0, 0, 0},
                          {159, -0.05, 0, 0, 0, 0},  {160, -0.05, 0, 1, 0, 0}, {169, -0.05, 0, 1, 0, 0},
                          {170, -0.05, 0, 1, 1, 0},  {190, -0.05, 0, 1, 1, 0}, {191, -0.05, 7, 1, 1, 0},
                          {195, -0.05, 7, 1, 1, 0},  {196, -0.05, 7, 1, 1, 1}, {219, -0.05, 7, 1, 1, 1},
                          {220, 0.05, 7, 1, 1, 1},   {300, 0.05, 7, 1, 1, 1}};
    for (const auto& c : cases) {
        GirderInput in;
        in.SafetyFormat = in.ConsiderShear = in.OnlyPoint2 = 1;
        in.GirderDims.aa = 9;
        kolbarg::ParseInputFile(withVersion(c.version), in, t.Get());
        EXPECT_EQ(in.psd, c.psd) << c.version;
        EXPECT_EQ(in.GirderDims.aa, c.aa) << c.version;
        EXPECT_EQ(in.SafetyFormat, c.safety) << c.version;
        EXPECT_EQ(in.ConsiderShear, c.shear) << c.version;
        EXPECT_EQ(in.OnlyPoint2, c.point2) << c.version;
        EXPECT_EQ(in.Km2Continuous, 24.0f) << c.version;  // the lines after the gates stay in step
    }
}

TEST(InputFiles, TableRowsAreFoundAgain) {
    const Tables t;
    struct Case {
        const char* name;
        std::int16_t type;
        kolbarg::GirderDimensions dims;
        std::int16_t storedRow;
        int slot;
        std::int16_t expectedRow;
    };
    const Case cases[] = {
        {"L moved to another row", kolbarg::kTableL, {250, 75, 11, 13, 0}, 0, kolbarg::kRowL, 3},
        {"L rows differing in tf only: each its own", kolbarg::kTableL, {350, 75, 13, 15, 0}, 6, kolbarg::kRowL, 5},
        {"the other of them", kolbarg::kTableL, {350, 75, 13, 16, 0}, 5, kolbarg::kRowL, 6},
        {"L with a tf no row has: refused", kolbarg::kTableL, {250, 75, 11, 99, 0}, 3, kolbarg::kRowL, -1},
        {"single-precision 12.7 against its double",
         kolbarg::kTableL,
         {200, 75, static_cast<double>(12.7f), 12, 0},
         0,
         kolbarg::kRowL,
         2},
        {"single-precision 12.7 against 12.7", kolbarg::kTableL, {200, 75, 12.7, 12, 0}, 0, kolbarg::kRowL, 2},
        {"L not in the table: refused", kolbarg::kTableL, {250, 80, 11, 13, 0}, 7, kolbarg::kRowL, -1},
        {"T compares all four", kolbarg::kTableT, {400, 100, 10, 15, 0}, 0, kolbarg::kRowT, 2},
        {"T with another tf: refused", kolbarg::kTableT, {400, 100, 10, 16, 0}, 0, kolbarg::kRowT, -1},
        {"flat bar", kolbarg::kTableFlatBar, {200, 0, 12, 0, 0}, 0, kolbarg::kRowFlatBar, 2},
        {"bulb flat", kolbarg::kBulbFlat, {440, 0, 14.5, 0, 0}, 0, kolbarg::kRowBulbFlat, 17},
    };
    for (const auto& c : cases) {
        GirderInput saved = DefaultCase();
        saved.GirderType = c.type;
        saved.GirderRows[c.slot] = c.storedRow;
        saved.GirderDims = c.dims;
        saved.StiffenerType = c.type;
        saved.StiffenerRows[c.slot] = c.storedRow;
        saved.StiffenerDims = {c.dims.H, c.dims.B, c.dims.tw, c.dims.tf};
        GirderInput in;
        if (c.expectedRow < 0) {
            // No other row stands in for a profile the table does not hold:
            // the file is refused with the profile named, the case kept.
            in.Project = "kept";
            try {
                kolbarg::ParseInputFile(kolbarg::InputFileBytes(saved), in, t.Get());
                ADD_FAILURE() << c.name << ": read";
            } catch (const kolbarg::InputFileError& e) {
                const std::string profile = c.type == kolbarg::kTableT ? "T 400x100x10.0x16.0"
                                            : c.dims.tf == 99          ? "L 250x75x11.0x99.0"
                                                                       : "L 250x80x11.0x13.0";
                const std::string table = c.type == kolbarg::kTableT ? "T" : "L";
                EXPECT_EQ(std::string(e.what()),
                          "the girder profile " + profile + " of the file is not in the " + table + " table")
                    << c.name;
            }
            EXPECT_EQ(in.Project, "kept") << c.name;
            continue;
        }
        kolbarg::ParseInputFile(kolbarg::InputFileBytes(saved), in, t.Get());
        EXPECT_EQ(in.GirderRows[c.slot], c.expectedRow) << c.name;
        EXPECT_EQ(in.StiffenerRows[c.slot], c.expectedRow) << c.name;
    }
}

// A table refused at start holds no row (nor does one after it, never read):
// the refusal of a file's profile says that, not that the table lacks it.
TEST(InputFiles, ProfileOfATableNotReadAtStart) {
    const GirderInput saved = DefaultCase();  // an L stiffener of the table
    Tables t;
    t.profiles.l = {};
    GirderInput in;
    try {
        kolbarg::ParseInputFile(kolbarg::InputFileBytes(saved), in, t.Get());
        ADD_FAILURE() << "read";
    } catch (const kolbarg::InputFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "the stiffener profile L 100x75x8.0x10.0 of the file cannot be looked up: the L table was not read "
                  "at start");
    }
}

TEST(InputFiles, BuiltUpRecordsOfTheKindInForce) {
    const Tables t;
    GirderInput saved = DefaultCase();
    saved.GirderType = kolbarg::kRhs;
    saved.GirderDims = {300, 200, 10, 10, 0};
    saved.StiffenerType = kolbarg::kBuiltUpI;
    saved.StiffenerDims = {250, 100, 8, 12.5};
    GirderInput in;
    kolbarg::ParseInputFile(kolbarg::InputFileBytes(saved), in, t.Get());
    EXPECT_EQ(in.GirderBuiltUp.Rhs.H, 300);
    EXPECT_EQ(in.GirderBuiltUp.Rhs.B, 200);
    EXPECT_EQ(in.GirderBuiltUp.Rhs.tw, 10);
    EXPECT_EQ(in.GirderBuiltUp.T.H, 600);  // other kinds keep their records
    EXPECT_EQ(in.StiffenerBuiltUp.I.H, 250);
    EXPECT_EQ(in.StiffenerBuiltUp.I.tf, 12.5f);
    EXPECT_EQ(in.StiffenerBuiltUp.L.H, 200);
}

// Every dimension of every built-up kind of girder and stiffener reads back
// from a saved case as the type its record holds it in (the girder's numbers
// with every digit, the stiffener's last dimension as a single), so a case
// saved after typing opens with the digits typed.
TEST(InputFiles, BuiltUpDimensionsReadBackAsTheirRecordHoldsThem) {
    const Tables t;
    const double H = 614.0567891, B = 203.1234567, tw = 12.0567891, tf = 14.0567891, aa = 31.0567891;
    const auto expectHeld = [](const char* name, const auto& field, double typed) {
        EXPECT_EQ(double(field), double(std::remove_cvref_t<decltype(field)>(typed))) << name;
    };
    for (const int kind : {kolbarg::kBuiltUpL, kolbarg::kBuiltUpT, kolbarg::kBuiltUpFlatBar, kolbarg::kRhs,
                           kolbarg::kTrapezoid, kolbarg::kBuiltUpI}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        GirderInput saved = DefaultCase();
        if (kind != kolbarg::kBuiltUpI) saved.GirderType = static_cast<std::int16_t>(kind);
        saved.StiffenerType = static_cast<std::int16_t>(kind);
        saved.GirderDims = {H, B, tw, tf, aa};
        saved.StiffenerDims = {H, B, tw, tf};
        GirderInput in;
        kolbarg::ParseInputFile(kolbarg::InputFileBytes(saved), in, t.Get());
        const auto& g = in.GirderBuiltUp;
        const auto& s = in.StiffenerBuiltUp;
        switch (kind) {
        case kolbarg::kBuiltUpL:
            expectHeld("girder H", g.L.H, H), expectHeld("girder B", g.L.B, B), expectHeld("girder tw", g.L.tw, tw);
            expectHeld("girder tf", g.L.tf, tf), expectHeld("girder aa", g.L.aa, aa);
            expectHeld("stiffener H", s.L.H, H), expectHeld("stiffener B", s.L.B, B);
            expectHeld("stiffener tw", s.L.tw, tw), expectHeld("stiffener tf", s.L.tf, tf);
            break;
        case kolbarg::kBuiltUpT:
            expectHeld("girder H", g.T.H, H), expectHeld("girder B", g.T.B, B), expectHeld("girder tw", g.T.tw, tw);
            expectHeld("girder tf", g.T.tf, tf);
            expectHeld("stiffener H", s.T.H, H), expectHeld("stiffener B", s.T.B, B);
            expectHeld("stiffener tw", s.T.tw, tw), expectHeld("stiffener tf", s.T.tf, tf);
            break;
        case kolbarg::kBuiltUpFlatBar:
            expectHeld("girder H", g.FlatBar.H, H), expectHeld("girder tw", g.FlatBar.tw, tw);
            expectHeld("stiffener H", s.FlatBar.H, H), expectHeld("stiffener tw", s.FlatBar.tw, tw);
            break;
        case kolbarg::kRhs:
            expectHeld("girder H", g.Rhs.H, H), expectHeld("girder B", g.Rhs.B, B),
                expectHeld("girder tw", g.Rhs.tw, tw);
            expectHeld("stiffener H", s.Rhs.H, H), expectHeld("stiffener B", s.Rhs.B, B);
            expectHeld("stiffener tw", s.Rhs.tw, tw);
            break;
        case kolbarg::kTrapezoid:
            expectHeld("girder H", g.Trapezoid.H, H), expectHeld("girder B", g.Trapezoid.B, B);
            expectHeld("girder tw", g.Trapezoid.tw, tw);
            expectHeld("stiffener H", s.Trapezoid.H, H), expectHeld("stiffener B", s.Trapezoid.B, B);
            expectHeld("stiffener tw", s.Trapezoid.tw, tw);
            break;
        case kolbarg::kBuiltUpI:
            expectHeld("stiffener H", s.I.H, H), expectHeld("stiffener B", s.I.B, B);
            expectHeld("stiffener tw", s.I.tw, tw), expectHeld("stiffener tf", s.I.tf, tf);
            break;
        }
    }
}

// A case that leaves something in every field a file may not hold: another
// girder and stiffener, every built-up record and table row, the options
// ticked, loads typed, local forces of an oldest-format case, the view.
GirderInput UsedCase(int variant) {
    GirderInput in = DefaultCase();
    in.CurrentFile = "/cases/before.kbrg";
    in.GirderType = variant == 0 ? kolbarg::kRhs : kolbarg::kTrapezoid;
    in.GirderRows = {3, 2, 1, 1};
    in.StiffenerType = variant == 0 ? kolbarg::kBuiltUpI : kolbarg::kTrapezoid;
    in.StiffenerRows = {2, 3, 1, 1};
    in.GirderDims = {111, 22, 3, 4, 5};
    in.StiffenerDims = {66, 7, 8, 9};
    in.GirderBuiltUp = {{650, 180, 11, 18, 25}, {700, 250, 14, 22}, {400, 15}, {500, 250, 10}, {450, 300, 80, 9}};
    in.StiffenerBuiltUp = {{210, 95, 9, 11}, {220, 100, 10, 14}, {150, 12},
                           {160, 80, 7},     {180, 80, 70, 8},   {230, 110, 9, 13}};
    in.StiffenerContinuous = in.OptimiseZStar = in.ConsiderShear = in.OnlyPoint2 = 1;
    in.WebClass4Option = in.EffectiveWidthMethod = in.SafetyFormat = in.ReservedFlag = 1;
    in.SnipedGirder = in.OwnValuesContinuous = in.OwnValuesSniped = static_cast<std::int16_t>(variant);
    in.ResultView = 2;
    in.PrintSelection = 1;
    in.gm = 1.3f;
    in.UF = 0.8;
    in.Tau = variant == 0 ? 80 : -25;
    in.Lp = 15000;
    in.LkContinuous = in.LkSniped = 4321;
    in.Km1Continuous = 9;
    in.Km2Continuous = in.Km2Sniped = 11;
    in.LegacyLocalForces = {10, 20, 5};
    return in;
}

using Parser = std::string (*)(std::string_view, GirderInput&, const kolbarg::InputFileTables&);

std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// The default case's lines under another version number, with the lines the
// version lacks left out and the ones it has added (psd is line 42, aa line
// 47, the late flags 55 to 57), the gated lines holding values the default
// case has not.
std::string DefaultCaseOfVersion(int version, const std::function<void(GirderInput&)>& change = {}) {
    GirderInput in = DefaultCase();
    if (change) change(in);
    auto lines = common::SplitLines(kolbarg::InputFileBytes(in));
    lines[0] = std::to_string(version);
    lines[46] = "7";
    lines[54] = lines[55] = lines[56] = "1";
    if (version < 196) lines.erase(lines.begin() + 56);
    if (version < 170) lines.erase(lines.begin() + 55);
    if (version < 160) lines.erase(lines.begin() + 54);
    if (version <= 190) lines.erase(lines.begin() + 46);
    if (version < 220) lines.insert(lines.begin() + 42, {"5", "6", "7"});
    return Lines(lines);
}

// Cases with dimensions some versions or every format leave out: a built-up
// L girder with its flange offset, trapezoids with their a.
void BuiltUpL(GirderInput& in) {
    in.GirderType = kolbarg::kBuiltUpL;
    in.GirderDims = {600, 200, 12, 20, 30};
}
void Trapezoids(GirderInput& in) {
    in.GirderType = in.StiffenerType = kolbarg::kTrapezoid;
    in.GirderDims = {500, 300, 10, 10, 0};
    in.StiffenerDims = {180, 80, 8, 8};
}

// A table cut short, or not read at start, refuses no case that does not use
// its rows: the rows of the kinds not in force (the default case's girder
// bulb-flat row 16, a built-up T girder and an L stiffener) are not looked up,
// and the file saves again to the same bytes. Only a profile in force that
// its table does not hold is refused, in the words of the table's state.
TEST(InputFiles, ATableEditRefusesNoCaseThatDoesNotUseItsRows) {
    const std::string saved = kolbarg::InputFileBytes(DefaultCase());
    Tables cut;
    cut.profiles.bulb.LastRow = 9;  // bfprof.dat cut to its first 10 rows
    Tables notRead;
    notRead.profiles.flat = {};  // fprof.dat refused at start
    notRead.profiles.bulb = {};
    struct Case {
        const char* name;
        std::string bytes;
        Parser parse;
    };
    const Case cases[] = {
        {"current format", saved, kolbarg::ParseInputFile},
        {"version 190", DefaultCaseOfVersion(190), kolbarg::ParseInputFile},
        {"QuenG", Fixture("case.qng"), kolbarg::ParseOldestInputFile},
        {"Fenk, L stiffener", Replaced(Fixture("case.fg"), "3,1,6,", "3,1,0,"), kolbarg::ParseOldInputFile},
    };
    for (const Tables* t : {&cut, &notRead})
        for (const Case& c : cases) {
            GirderInput in;
            EXPECT_NO_THROW(c.parse(c.bytes, in, t->Get())) << c.name;
            if (c.parse == kolbarg::ParseInputFile && c.bytes == saved) {
                EXPECT_EQ(kolbarg::InputFileBytes(in), saved) << c.name;
            }
        }
    GirderInput in;
    EXPECT_EQ(kolbarg::InputRangeFault(DefaultCase(), cut.Get()), "");
    // The Fenk L stiffener is the one its row holds now, and the note says
    // which (row 2 of the test L table: 200 x 75 x 12.7 x 12).
    EXPECT_NE(kolbarg::ParseOldInputFile(cases[3].bytes, in, cut.Get())
                  .find("; the stiffener L 200x75x12.7x12.0, which row 2 of the L table holds (the file names the "
                        "stiffener by its row alone); "),
              std::string::npos);

    // A Fenk stiffener in force, named by its row alone.
    const std::string bulb12 = Replaced(Fixture("case.fg"), "3,1,6,5,", "3,1,6,12,");
    const std::pair<const Tables*, const char*> refused[] = {
        {&cut, "stiffener row 12 is not in the bulb-flat table"},
        {&notRead, "stiffener row 12 cannot be looked up: the bulb-flat table was not read at start"},
    };
    for (const auto& [t, why] : refused) {
        in.Project = "kept";
        try {
            kolbarg::ParseOldInputFile(bulb12, in, t->Get());
            ADD_FAILURE() << why;
        } catch (const InputFileError& e) {
            EXPECT_EQ(std::string(e.what()), why);
        }
        EXPECT_EQ(in.Project, "kept");
    }
}

// Each format and each version gate read after two different cases gives the
// record it gives read into a new-case record, and says the same of it: no
// field the file does not hold keeps the value of the case open before.
TEST(InputFiles, EveryFormatGivesOneCaseWhateverWasOpen) {
    const Tables t;
    struct File {
        std::string name;
        std::string bytes;
        Parser parse;
    };
    std::vector<File> files = {{"case.fg", Fixture("case.fg"), kolbarg::ParseOldInputFile},
                               {"case.qng", Fixture("case.qng"), kolbarg::ParseOldestInputFile},
                               {"v190.kbrg", Fixture("v190.kbrg"), kolbarg::ParseInputFile},
                               {"trapezoids", DefaultCaseOfVersion(221, Trapezoids), kolbarg::ParseInputFile}};
    for (int version : {221, 220, 219, 196, 195, 191, 190, 170, 169, 160, 159})
        files.push_back({"built-up L v" + std::to_string(version), DefaultCaseOfVersion(version, BuiltUpL),
                         kolbarg::ParseInputFile});
    for (const File& f : files) {
        GirderInput alone;
        const std::string note = f.parse(f.bytes, alone, t.Get());
        for (int variant : {0, 1}) {
            GirderInput used = UsedCase(variant);
            EXPECT_EQ(f.parse(f.bytes, used, t.Get()), note) << f.name << " after case " << variant;
            EXPECT_EQ(RecordText(used), RecordText(alone)) << f.name << " after case " << variant;
        }
    }
}

TEST(InputFiles, OldFormat) {
    const Tables t;
    GirderInput in = UsedCase(0);
    const std::string note = kolbarg::ParseOldInputFile(Fixture("case.fg"), in, t.Get());
    EXPECT_EQ(in.Project, "Old deck, frame 12");  // the quoted text keeps its comma
    EXPECT_EQ(in.Identification, "G-7");
    EXPECT_EQ(in.PlateGrade, 3);
    EXPECT_EQ(in.GirderGrade, 1);
    EXPECT_EQ(in.StiffenerType, kolbarg::kBulbFlat);
    EXPECT_EQ(in.StiffenerRows, (std::array<std::int16_t, 4>{5, 2, 1, 0}));
    EXPECT_EQ(in.SnipedGirder, 1);
    EXPECT_EQ(in.OwnValuesSniped, 1);
    EXPECT_EQ(in.UF, 0.9);
    EXPECT_EQ(in.fyp, 355.0f);
    EXPECT_EQ(in.fyg, 315.0f);
    EXPECT_EQ(in.E, 206000.0f);
    const double geometry[] = {in.L1, in.L2, in.Lg, in.Lt, in.s, in.t};
    const double expected[] = {2800, 2400, 5600, 2800, 700, 15};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(geometry[k], expected[k]) << k;
    EXPECT_EQ(in.Sigx1, -80);
    EXPECT_EQ(in.Sigx3, -60.0f);
    EXPECT_EQ(in.Sigy, -20);
    EXPECT_EQ(in.psd, -0.04);
    EXPECT_EQ(in.LkContinuous, 5000);
    EXPECT_EQ(in.Km2Continuous, 20.0f);
    EXPECT_EQ(in.Km1Continuous, 10);
    EXPECT_EQ(in.Km2Sniped, 9.0f);
    EXPECT_EQ(in.LkSniped, 4500);
    // Set by the reader.
    EXPECT_EQ(in.StiffenerContinuous, 0);
    EXPECT_EQ(in.SafetyFormat, 0);
    EXPECT_EQ(in.gm, 1.0f);
    EXPECT_EQ(in.ResultView, 0);
    // The girder the file describes, as a built-up T of its dimensions.
    EXPECT_EQ(in.GirderType, kolbarg::kBuiltUpT);
    EXPECT_EQ(in.GirderBuiltUp.T.H, 500);
    EXPECT_EQ(in.GirderBuiltUp.T.B, 150);
    EXPECT_EQ(in.GirderBuiltUp.T.tw, 10);
    EXPECT_EQ(in.GirderBuiltUp.T.tf, 16);
    // Not in the format: the new case's values, and no local forces.
    EXPECT_EQ(in.Tau, 40.0f);
    EXPECT_EQ(in.Lp, 12000);
    EXPECT_EQ(in.OptimiseZStar, 0);
    EXPECT_EQ(in.WebClass4Option, 0);
    EXPECT_EQ(in.EffectiveWidthMethod, 0);
    EXPECT_EQ(in.ConsiderShear, 0);
    EXPECT_EQ(in.OnlyPoint2, 0);
    EXPECT_EQ(in.GirderRows, (std::array<std::int16_t, 4>{16, 4, 0, 0}));
    EXPECT_EQ(in.StiffenerDims.H, 200);
    EXPECT_EQ(in.GirderBuiltUp.Rhs.H, 600);
    EXPECT_EQ(in.LegacyLocalForces.SupportMoment, 0);
    EXPECT_EQ(in.LegacyLocalForces.FieldMoment, 0);
    EXPECT_EQ(in.LegacyLocalForces.ShearForce, 0.0f);
    // The stiffener is named by its row alone: the note names the profile the
    // row holds (row 5 of the test bulb table, H 100 + 20 x 5, tw 6 + 0.5 x 5).
    // NV-27 gives 265 MPa up to 50 mm (tg 16), the file holds 315.
    EXPECT_EQ(note,
              "This Fenk file holds no value for some settings of the case; they are taken as: the girder a built-up "
              "T of the stored dimensions; the stiffener BF 200x8.5, which row 5 of the bulb-flat table holds (the "
              "file names the stiffener by its row alone); Tau = 40.0 MPa; Lp = 12000 mm; \"Optimize z*\" not "
              "ticked; web in section class 4: Yes; effective width of plate: Yes (Method 1); \"Consider Vsd/Vrd > "
              "0.5\" not ticked; \"Only point 2\" not ticked; safety format LRFD with gm = 1.00; \"Stiffener "
              "continuous through girder\" not ticked.\n\n"
              "The material table gives other yield stresses than the file holds: the girder grade \"NV-27\" gives "
              "fyg = 265 MPa where the file holds 315 MPa. The file names its grades by their places in the table, and "
              "the table may have changed since the file was saved; the case is checked with the table's values.");
    // A built-up stiffener's dimensions, which the format does not hold, are a new case's.
    std::string builtUp = Fixture("case.fg");
    builtUp.replace(builtUp.find("3,1,6,"), 6, "3,1,3,");
    in = UsedCase(0);
    EXPECT_NE(kolbarg::ParseOldInputFile(builtUp, in, t.Get())
                  .find("the girder a built-up T of the stored dimensions; the built-up stiffener with the dimensions "
                        "of a new case; Tau"),
              std::string::npos);
    EXPECT_EQ(in.StiffenerType, kolbarg::kBuiltUpT);
    EXPECT_EQ(in.StiffenerBuiltUp.T.H, 200);
    EXPECT_EQ(in.StiffenerBuiltUp.T.tf, 12.0f);
}

TEST(InputFiles, OldestFormat) {
    const Tables t;
    GirderInput in = UsedCase(1);
    const std::string note = kolbarg::ParseOldestInputFile(Fixture("case.qng"), in, t.Get());
    EXPECT_EQ(in.Project, "Bottom girder");
    EXPECT_EQ(in.Identification, "B2");
    EXPECT_EQ(in.PlateGrade, 1);
    EXPECT_EQ(in.GirderGrade, 3);
    EXPECT_EQ(in.OwnValuesContinuous, 1);
    EXPECT_EQ(in.OptimiseZStar, 1);
    EXPECT_EQ(in.WebClass4Option, 1);
    EXPECT_EQ(in.EffectiveWidthMethod, 1);
    EXPECT_EQ(in.GirderType, kolbarg::kBuiltUpT);
    EXPECT_EQ(in.gm, 1.1f);
    EXPECT_EQ(in.fyp, 235.0f);
    EXPECT_EQ(in.s, 650);
    EXPECT_EQ(in.LkSniped, 6100);
    EXPECT_EQ(in.LkContinuous, 5900);
    EXPECT_EQ(in.Lg, 6200);
    EXPECT_EQ(in.t, 18);
    EXPECT_EQ(in.Tau, 30.0f);
    EXPECT_EQ(in.psd, -0.06);
    // The local forces stay in force until a new case or a current-format read.
    EXPECT_EQ(in.LegacyLocalForces.SupportMoment, 10);
    EXPECT_EQ(in.LegacyLocalForces.FieldMoment, 20);
    EXPECT_EQ(in.LegacyLocalForces.ShearForce, 5.0f);
    EXPECT_EQ(in.Km2Sniped, 7.5f);
    EXPECT_EQ(in.Km2Continuous, 22.0f);
    EXPECT_EQ(in.UF, 1);
    EXPECT_EQ(in.SafetyFormat, 0);
    EXPECT_EQ(in.StiffenerContinuous, 0);
    // Not in the format: the new case's values.
    EXPECT_EQ(in.Lp, 12000);
    EXPECT_EQ(in.ConsiderShear, 0);
    EXPECT_EQ(in.OnlyPoint2, 0);
    EXPECT_EQ(in.GirderDims.aa, 0);
    // The stored dimensions are the case's: the built-up T girder's record and
    // the L stiffener's row (250 x 75 x 11 is row 3; the file said row 1).
    EXPECT_EQ(in.GirderBuiltUp.T.H, 550);
    EXPECT_EQ(in.GirderBuiltUp.T.B, 180);
    EXPECT_EQ(in.GirderBuiltUp.T.tw, 11);
    EXPECT_EQ(in.GirderBuiltUp.T.tf, 18);
    EXPECT_EQ(in.StiffenerRows[kolbarg::kRowL], 3);
    // NV-27 gives 265 MPa at t = 18 mm, the file holds 235; NV-36 gives the
    // 355 MPa the file holds at tg 18.
    EXPECT_EQ(note,
              "This QuenG file holds no value for some settings of the case; they are taken as: UF = 1.00; Lp = "
              "12000 mm; \"Consider Vsd/Vrd > 0.5\" not ticked; \"Only point 2\" not ticked; safety format LRFD; "
              "\"Stiffener continuous through girder\" not ticked.\n\n"
              "The material table gives other yield stresses than the file holds: the plate grade \"NV-27\" gives "
              "fyp = 265 MPa where the file holds 235 MPa. The file names its grades by their places in the table, and "
              "the table may have changed since the file was saved; the case is checked with the table's values.");
}

// ------------------------------------------------------------ fields by name

using Field = filetest::NamedField<GirderInput>;
using filetest::FieldValue;

// The test tables with T rows to 12 and flat-bar rows to 11, so that every
// row field can name a row no other field names.
common::ProfileTables WideProfiles() {
    common::ProfileTables p = kolbarg::test::TestProfiles();
    for (std::size_t i = 4; i <= 12; ++i) {
        p.t.rows[i] = p.t.rows[0];
        p.t.rows[i].H = 200.0f + 100.0f * static_cast<float>(i);
    }
    p.t.LastRow = 12;
    for (std::size_t i = 4; i <= 11; ++i) {
        p.flat.rows[i].H = 100.0f + 50.0f * static_cast<float>(i);
        p.flat.rows[i].tw = 10.0f + static_cast<float>(i);
    }
    p.flat.LastRow = 11;
    return p;
}

// Every field any format holds, each with a value no other holds: grades 2
// and 4, a built-up RHS girder (kind 7) and a built-up I stiffener (kind 9),
// so that no table row is looked up again, and rows each table holds. "psd"
// is stored with the opposite sign, "psd 220" as it is; the local forces of
// a current file before version 220 are read past ("... read past").
std::vector<Field> GirderFields() {
#define NUMBER(member) [](const GirderInput& r) -> FieldValue { return double(r.member); }
#define FLAG(member) filetest::Flag<GirderInput>(#member, NUMBER(member))
    const auto words = [](const char* name, const char* text, std::string GirderInput::*member) {
        return Field{name, std::string("\"") + text + "\"",
                     [member](const GirderInput& r) -> FieldValue { return r.*member; }, std::string(text)};
    };
    return {words("Project", "Deck 9", &GirderInput::Project),
            words("Identification", "G-31", &GirderInput::Identification),
            {"PlateGrade", "2", NUMBER(PlateGrade), 2.0},
            {"GirderGrade", "4", NUMBER(GirderGrade), 4.0},
            FLAG(SnipedGirder),
            FLAG(OwnValuesContinuous),
            FLAG(OwnValuesSniped),
            FLAG(StiffenerContinuous),
            FLAG(ReservedFlag),
            FLAG(OptimiseZStar),
            FLAG(WebClass4Option),
            FLAG(EffectiveWidthMethod),
            FLAG(SafetyFormat),
            FLAG(ConsiderShear),
            FLAG(OnlyPoint2),
            {"GirderType", "7", NUMBER(GirderType), 7.0},
            {"GirderRows[bulb]", "15", NUMBER(GirderRows[0]), 15.0},
            {"GirderRows[L]", "6", NUMBER(GirderRows[1]), 6.0},
            {"GirderRows[T]", "10", NUMBER(GirderRows[2]), 10.0},
            {"GirderRows[flat]", "11", NUMBER(GirderRows[3]), 11.0},
            {"StiffenerType", "9", NUMBER(StiffenerType), 9.0},
            {"StiffenerRows[bulb]", "17", NUMBER(StiffenerRows[0]), 17.0},
            {"StiffenerRows[L]", "5", NUMBER(StiffenerRows[1]), 5.0},
            {"StiffenerRows[T]", "12", NUMBER(StiffenerRows[2]), 12.0},
            {"StiffenerRows[flat]", "8", NUMBER(StiffenerRows[3]), 8.0},
            {"gm", "1.125", NUMBER(gm), 1.125},
            {"UF", "0.875", NUMBER(UF), 0.875},
            {"fyp", "333", NUMBER(fyp), 333.0},
            {"fyg", "377", NUMBER(fyg), 377.0},
            {"E", "207500", NUMBER(E), 207500.0},
            {"s", "640", NUMBER(s), 640.0},
            {"L1", "2960", NUMBER(L1), 2960.0},
            {"L2", "2150", NUMBER(L2), 2150.0},
            {"LkSniped", "2650", NUMBER(LkSniped), 2650.0},
            {"LkContinuous", "2420", NUMBER(LkContinuous), 2420.0},
            {"Lt", "2230", NUMBER(Lt), 2230.0},
            {"Lg", "3540", NUMBER(Lg), 3540.0},
            {"Lp", "11250", NUMBER(Lp), 11250.0},
            {"t", "15.5", NUMBER(t), 15.5},
            {"Sigx1", "-91", NUMBER(Sigx1), -91.0},
            {"Sigx3", "-87.5", NUMBER(Sigx3), -87.5},
            {"Sigy", "-26", NUMBER(Sigy), -26.0},
            {"Tau", "31.5", NUMBER(Tau), 31.5},
            {"psd", "0.0234375", NUMBER(psd), -0.0234375},
            {"psd 220", "0.0234375", NUMBER(psd), 0.0234375},
            {"SupportMoment", "41.5", NUMBER(LegacyLocalForces.SupportMoment), 41.5},
            {"FieldMoment", "43.5", NUMBER(LegacyLocalForces.FieldMoment), 43.5},
            {"ShearForce", "47.25", NUMBER(LegacyLocalForces.ShearForce), 47.25},
            {"SupportMoment read past", "41.5", NUMBER(LegacyLocalForces.SupportMoment), 0.0},
            {"FieldMoment read past", "43.5", NUMBER(LegacyLocalForces.FieldMoment), 0.0},
            {"ShearForce read past", "47.25", NUMBER(LegacyLocalForces.ShearForce), 0.0},
            {"GirderDims.H", "555", NUMBER(GirderDims.H), 555.0},
            {"GirderDims.B", "185", NUMBER(GirderDims.B), 185.0},
            {"GirderDims.tw", "11.5", NUMBER(GirderDims.tw), 11.5},
            {"GirderDims.tf", "19.5", NUMBER(GirderDims.tf), 19.5},
            {"GirderDims.aa", "24.5", NUMBER(GirderDims.aa), 24.5},
            {"StiffenerDims.H", "183", NUMBER(StiffenerDims.H), 183.0},
            {"StiffenerDims.B", "37", NUMBER(StiffenerDims.B), 37.0},
            {"StiffenerDims.tw", "9.5", NUMBER(StiffenerDims.tw), 9.5},
            {"StiffenerDims.tf", "17.5", NUMBER(StiffenerDims.tf), 17.5},
            {"Km1Continuous", "12.25", NUMBER(Km1Continuous), 12.25},
            {"Km2Sniped", "7.25", NUMBER(Km2Sniped), 7.25},
            {"Km2Continuous", "21.75", NUMBER(Km2Continuous), 21.75}};
#undef NUMBER
#undef FLAG
}

// The current layout of a version: the lines it holds.
std::vector<std::string> CurrentLines(int version) {
    std::vector<std::string> names = {"Project",
                                      "Identification",
                                      "PlateGrade",
                                      "GirderGrade",
                                      "SnipedGirder",
                                      "OwnValuesContinuous",
                                      "OwnValuesSniped",
                                      "StiffenerContinuous",
                                      "ReservedFlag",
                                      "OptimiseZStar",
                                      "WebClass4Option",
                                      "EffectiveWidthMethod",
                                      "GirderType",
                                      "GirderRows[bulb]",
                                      "GirderRows[L]",
                                      "GirderRows[T]",
                                      "GirderRows[flat]",
                                      "StiffenerType",
                                      "StiffenerRows[bulb]",
                                      "StiffenerRows[L]",
                                      "StiffenerRows[T]",
                                      "StiffenerRows[flat]",
                                      "gm",
                                      "UF",
                                      "fyp",
                                      "fyg",
                                      "E",
                                      "s",
                                      "L1",
                                      "L2",
                                      "LkSniped",
                                      "LkContinuous",
                                      "Lt",
                                      "Lg",
                                      "Lp",
                                      "t",
                                      "Sigx1",
                                      "Sigx3",
                                      "Sigy",
                                      "Tau",
                                      version < 220 ? "psd" : "psd 220"};
    if (version < 220)
        names.insert(names.end(), {"SupportMoment read past", "FieldMoment read past", "ShearForce read past"});
    names.insert(names.end(), {"GirderDims.H", "GirderDims.B", "GirderDims.tw", "GirderDims.tf"});
    if (version > 190) names.push_back("GirderDims.aa");
    names.insert(names.end(), {"StiffenerDims.H", "StiffenerDims.B", "StiffenerDims.tw", "StiffenerDims.tf",
                               "Km1Continuous", "Km2Sniped", "Km2Continuous"});
    if (version >= 160) names.push_back("SafetyFormat");
    if (version >= 170) names.push_back("ConsiderShear");
    if (version >= 196) names.push_back("OnlyPoint2");
    return names;
}

// Every format and every version of the current one, read from a file in
// which each field holds a value no other field holds: each field lands in
// the record's field of its name (the flags set one at a time). The fields
// named "field n" are passed over.
TEST(InputFiles, EveryFieldOfEveryFormatReadsIntoItsOwnField) {
    const common::MaterialTable materials = kolbarg::test::TestMaterials();
    const common::ProfileTables profiles = WideProfiles();
    const kolbarg::InputFileTables tables{materials, profiles};
    const std::vector<Field> all = GirderFields();
    using Parse = std::string (*)(std::string_view, GirderInput&, const kolbarg::InputFileTables&);
    const auto check = [&](const std::vector<std::string>& names, const std::string& fixture, Parse parse,
                           int version) {
        filetest::ExpectEveryFieldByName<GirderInput>(
            filetest::LayoutOf(all, names),
            [&](const std::vector<std::string>& texts) {
                if (version == 0) return filetest::WithEveryField(fixture, texts);
                std::vector<std::string> lines{std::to_string(version)};
                for (const std::string& t : texts) lines.push_back(t.front() == '"' ? t.substr(1, t.size() - 2) : t);
                return Lines(lines);
            },
            [&](const std::string& bytes) -> std::optional<GirderInput> {
                GirderInput in = UsedCase(0);
                try {
                    parse(bytes, in, tables);
                } catch (const InputFileError& e) {
                    ADD_FAILURE() << "refused: " << e.what();
                    return std::nullopt;
                }
                return in;
            });
    };
    for (int version : {221, 220, 219, 196, 195, 191, 190, 170, 169, 160, 159}) {
        SCOPED_TRACE(".kbrg version " + std::to_string(version));
        check(CurrentLines(version), "", kolbarg::ParseInputFile, version);
    }
    // clang-format off
    {
        SCOPED_TRACE(".fg");  // no girder kind nor rows, gm, Tau or Lp
        check({"Project", "Identification", "PlateGrade", "GirderGrade", "StiffenerType", "StiffenerRows[bulb]",
               "StiffenerRows[L]", "StiffenerRows[T]", "StiffenerRows[flat]", "SnipedGirder", "OwnValuesContinuous",
               "OwnValuesSniped", "UF", "fyp", "fyg", "E", "L1", "L2", "Lg", "Lt", "s", "t", "field 23", "Sigx1",
               "Sigx3", "Sigy", "psd", "field 28", "GirderDims.H", "GirderDims.B", "GirderDims.tw", "GirderDims.tf",
               "field 33", "field 34", "field 35", "field 36", "field 37", "field 38", "field 39", "LkContinuous",
               "field 41", "Km2Continuous", "Km1Continuous", "Km2Sniped", "LkSniped"},
              Fixture("case.fg"), kolbarg::ParseOldInputFile, 0);
    }
    {
        SCOPED_TRACE(".qng");  // no UF nor Lp; the local forces kept
        check({"Project", "Identification", "PlateGrade", "GirderGrade", "SnipedGirder", "OwnValuesContinuous",
               "OwnValuesSniped", "OptimiseZStar", "WebClass4Option", "EffectiveWidthMethod", "GirderType",
               "GirderRows[bulb]", "GirderRows[L]", "GirderRows[T]", "GirderRows[flat]", "StiffenerType",
               "StiffenerRows[bulb]", "StiffenerRows[L]", "StiffenerRows[T]", "StiffenerRows[flat]", "gm", "fyp",
               "fyg", "E", "s", "L1", "L2", "LkSniped", "LkContinuous", "Lt", "Lg", "field 32", "t", "Sigx1", "Sigx3",
               "Sigy", "Tau", "psd", "SupportMoment", "FieldMoment", "ShearForce", "GirderDims.H", "GirderDims.B",
               "GirderDims.tw", "GirderDims.tf", "StiffenerDims.H", "StiffenerDims.B", "StiffenerDims.tw",
               "StiffenerDims.tf", "Km1Continuous", "Km2Sniped", "Km2Continuous"},
              Fixture("case.qng"), kolbarg::ParseOldestInputFile, 0);
    }
    // clang-format on
}

// What a current-format file of an early version, or of a trapezoid, does
// not hold is named once with the value taken; a version-221 file of other
// kinds holds the whole case.
TEST(InputFiles, NoteOfWhatAVersionDoesNotHold) {
    const Tables t;
    const std::string head = "This KolbarG file (version ";
    const std::string taken = ") holds no value for some settings of the case; they are taken as: ";
    struct Case {
        std::string bytes;
        std::string note;
    };
    const Case cases[] = {
        {DefaultCaseOfVersion(221), ""},
        {DefaultCaseOfVersion(221, BuiltUpL), ""},
        {DefaultCaseOfVersion(196), ""},
        {DefaultCaseOfVersion(195), head + "195" + taken + "\"Only point 2\" not ticked."},
        {DefaultCaseOfVersion(190, BuiltUpL),
         head + "190" + taken + "\"Only point 2\" not ticked; aa = 0 mm (built-up L girder)."},
        {DefaultCaseOfVersion(159),
         head + "159" + taken +
             "safety format LRFD; \"Consider Vsd/Vrd > 0.5\" not ticked; \"Only point 2\" not ticked."},
        {DefaultCaseOfVersion(221, Trapezoids),
         head + "221" + taken + "a = 50 mm (trapezoid girder); a = 50 mm (trapezoid stiffener)."},
    };
    for (const Case& c : cases) {
        GirderInput in = UsedCase(1);
        EXPECT_EQ(kolbarg::ParseInputFile(c.bytes, in, t.Get()), c.note) << c.bytes.substr(0, 4);
    }
}

// The oldest format finds its L stiffener by all four stored dimensions: the
// file's 250 x 75 x 11 with a tf no row has is refused, no other row stands
// in for it.
TEST(InputFiles, OldestFormatRefusesAnLWhoseTfNoRowHas) {
    const Tables t;
    std::string bytes = Fixture("case.qng");
    const std::size_t at = bytes.find(",250,75,11,13,");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 14, ",250,75,11,99,");
    GirderInput in;
    in.Project = "kept";
    try {
        kolbarg::ParseOldestInputFile(bytes, in, t.Get());
        ADD_FAILURE() << "read";
    } catch (const InputFileError& e) {
        EXPECT_EQ(std::string(e.what()), "the stiffener profile L 250x75x11.0x99.0 of the file is not in the L table");
    }
    EXPECT_EQ(in.Project, "kept");
}

TEST(InputFiles, BadFilesChangeNothing) {
    const Tables t;
    const auto good = common::SplitLines(kolbarg::InputFileBytes(DefaultCase()));
    auto with = [&](int line, const std::string& text) {
        auto lines = good;
        lines[static_cast<std::size_t>(line - 1)] = text;
        return Lines(lines);
    };
    auto firstLines = [&](int n) { return Lines({good.begin(), good.begin() + n}); };
    struct Case {
        const char* name;
        std::string bytes;
        Parser parse;
    };
    const Parser kbrg = kolbarg::ParseInputFile;
    const Case cases[] = {
        {"empty file", "", kbrg},
        {"version only", "221\r\n", kbrg},
        {"cut after the pressure", firstLines(42), kbrg},
        {"last line missing", firstLines(56), kbrg},
        {"version not a number", with(1, "v221"), kbrg},
        {"grade not a number", with(4, "two"), kbrg},
        {"integer beyond 16 bits", with(5, "40000"), kbrg},
        {"plate grade past the table", with(4, "5"), kbrg},
        {"girder grade negative", with(5, "-1"), kbrg},
        {"girder kind 9", with(14, "9"), kbrg},
        {"stiffener kind 10", with(19, "10"), kbrg},
        {"sniped flag 2", with(6, "2"), kbrg},
        {"safety format 7", with(55, "7"), kbrg},
        {"number with a unit", with(37, "20mm"), kbrg},
        {"single-precision overflow", with(28, "1e39"), kbrg},
        {"double overflow", with(29, "1e400"), kbrg},
        {"empty number line: the rest moves up and runs out", with(30, ""), kbrg},
        {"old format cut short", "\"a\",\"b\",1,1,0,0,0,0,0,0,0,0\r\n", kolbarg::ParseOldInputFile},
        {"old format grade past the table", "\"a\",\"b\",9" + Fixture("case.fg").substr(29),
         kolbarg::ParseOldInputFile},
        // The format names its table stiffener by its row alone.
        {"old format bulb-flat stiffener row past the table", Replaced(Fixture("case.fg"), "3,1,6,5,", "3,1,6,21,"),
         kolbarg::ParseOldInputFile},
        {"old format flat-bar stiffener row negative",
         Replaced(Fixture("case.fg"), "3,1,6,5,2,1,0,", "3,1,4,5,2,1,-1,"), kolbarg::ParseOldInputFile},
        {"oldest format empty", "", kolbarg::ParseOldestInputFile},
        {"oldest format girder kind 12", "a,b,1,1,0,0,0,0,0,0,12" + Fixture("case.qng").substr(34),
         kolbarg::ParseOldestInputFile},
    };
    for (const auto& c : cases) {
        GirderInput in = DefaultCase();
        in.Project = "Unsaved work";
        in.CurrentFile = "/cases/current.kbrg";
        in.ResultView = 2;
        const std::string before = kolbarg::InputFileBytes(in);
        try {
            c.parse(c.bytes, in, t.Get());
            ADD_FAILURE() << c.name << ": read went through";
        } catch (const InputFileError& e) {
            EXPECT_EQ(e.kind(), InputFileError::Kind::Bad) << c.name;
        }
        EXPECT_EQ(kolbarg::InputFileBytes(in), before) << c.name;
        EXPECT_EQ(in.CurrentFile, "/cases/current.kbrg") << c.name;
        EXPECT_EQ(in.ResultView, 2) << c.name;
    }
}

// A number the file holds beyond its field is named with its own digits.
TEST(InputFiles, ANumberBeyondItsFieldIsNamedWithItsDigits) {
    const Tables t;
    const auto good = common::SplitLines(kolbarg::InputFileBytes(DefaultCase()));
    struct Case {
        int line;
        const char* text;
        const char* said;
    };
    const Case cases[] = {
        {5, "32767.6", "line 5: 32767.6 is beyond the range of a whole-number field"},
        {5, "-40000", "line 5: -40000 is beyond the range of a whole-number field"},
        {28, "3.5e38", "line 28: 3.5E+38 is beyond the single-precision range"},
    };
    for (const Case& c : cases) {
        auto lines = good;
        lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        GirderInput in = DefaultCase();
        try {
            kolbarg::ParseInputFile(Lines(lines), in, t.Get());
            ADD_FAILURE() << c.text << ": read went through";
        } catch (const InputFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
    }
}

TEST(InputFiles, BlankLinesBeforeNumbersAreSkipped) {
    // A number field skips blank lines before it; a text line is read as it is.
    const Tables t;
    auto lines = common::SplitLines(kolbarg::InputFileBytes(DefaultCase()));
    lines.insert(lines.begin() + 3, "");
    lines[20] = "  " + lines[20];
    GirderInput in;
    kolbarg::ParseInputFile(Lines(lines), in, t.Get());
    ExpectSameStoredFields(in, DefaultCase());
}

class InputFilesOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kolbarg_input_files_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    Tables t;
};

TEST_F(InputFilesOnDisk, SaveAndOpen) {
    GirderInput in = DefaultCase();
    const std::string path = (dir / "deck.kbrg").string();
    kolbarg::WriteInputFile(path, in);
    EXPECT_EQ(in.CurrentFile, path);
    EXPECT_EQ(common::ReadFileBytes(path), kolbarg::InputFileBytes(in));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
    GirderInput back;
    kolbarg::ReadInputFile(path, back, t.Get());
    EXPECT_EQ(back.CurrentFile, path);
    ExpectSameStoredFields(back, in);
    EXPECT_EQ(kolbarg::FileCaption(path), "KolbarG: " + path);
}

TEST_F(InputFilesOnDisk, MissingFileAndFailedSave) {
    GirderInput in = DefaultCase();
    in.CurrentFile = "/cases/current.kbrg";
    try {
        kolbarg::ReadInputFile((dir / "none.kbrg").string(), in, t.Get());
        ADD_FAILURE();
    } catch (const InputFileError& e) {
        EXPECT_EQ(e.kind(), InputFileError::Kind::NotFound);
    }
    try {
        kolbarg::ReadInputFile(dir.string(), in, t.Get());  // a folder is no input file
        ADD_FAILURE();
    } catch (const InputFileError& e) {
        // Not read at all, so not a file that fails its format.
        EXPECT_EQ(e.kind(), InputFileError::Kind::Unreadable);
    }
    std::string path = (dir / "no such folder" / "deck.kbrg").string();
    const std::string asked = path;
    try {
        kolbarg::WriteInputFile(path, in);
        ADD_FAILURE();
    } catch (const InputFileError& e) {
        EXPECT_EQ(e.kind(), InputFileError::Kind::CannotSave);
    }
    EXPECT_EQ(path, asked);
    EXPECT_EQ(in.CurrentFile, "/cases/current.kbrg");
    // A value that is no number is not written: the old file stays whole.
    std::string kept = (dir / "kept.kbrg").string();
    kolbarg::WriteInputFile(kept, in);
    const auto before = common::ReadFileBytes(kept);
    in.Lt = std::nan("");
    try {
        kolbarg::WriteInputFile(kept, in);
        ADD_FAILURE();
    } catch (const InputFileError& e) {
        EXPECT_EQ(e.kind(), InputFileError::Kind::CannotSave);
    }
    EXPECT_EQ(common::ReadFileBytes(kept), before);
}

}  // namespace
