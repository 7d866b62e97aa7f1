#include "common/core/Materials.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/core/CheckedMath.h"

namespace {

using common::MaterialTable;
using common::TableRead;

const std::filesystem::path kTables = std::filesystem::path(MERVANE_TEST_DIR) / "fixtures" / "tables";

// Grade "A": every band has its own yield stress, limits 10, 20, ... 60 mm.
const std::string kGradeA = "\"A\",310,10,300,20,290,30,280,40,270,50,260,60,250\r\n";
const std::string kUser = "\"User defined\",235,16,235,40,235,63,235,80,235,100,235,150,235\r\n";

MaterialTable Parse(const std::string& bytes) {
    MaterialTable table;
    const TableRead r = common::ParseMaterials(bytes, "test", table);
    EXPECT_TRUE(r.ok()) << r.detail;
    return table;
}

// A table that a failed read must leave exactly as it was.
MaterialTable Sentinel() { return Parse("\"Kept\",301,2,303,4,305,6,307,8,309,10,311,12,313\r\n" + kUser); }

void ExpectSentinel(const MaterialTable& table) {
    ASSERT_EQ(table.LastGrade(), 1);
    EXPECT_EQ(table.grades[0].name, "Kept");
    EXPECT_EQ(table.grades[0].fy[6], 313.0f);
    EXPECT_EQ(table.grades[1].name, "User defined");
}

TEST(Materials, ReadsNameAndThirteenNumbersInFileOrder) {
    const MaterialTable table = Parse(kGradeA + kUser);
    ASSERT_EQ(table.LastGrade(), 1);
    const auto& g = table.grades[0];
    EXPECT_EQ(g.name, "A");
    const float fy[7] = {310, 300, 290, 280, 270, 260, 250};
    const float t[6] = {10, 20, 30, 40, 50, 60};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(g.fy[k], fy[k]) << "fy" << k + 1;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(g.t[k], t[k]) << "t" << k + 1;
    EXPECT_FALSE(table.IsUserDefined(0));
    EXPECT_TRUE(table.IsUserDefined(1));
}

TEST(Materials, FirstBandWhoseLimitHoldsTheThicknessGivesTheYieldStress) {
    const MaterialTable table = Parse(kGradeA + kUser);
    struct Case {
        double t;
        float fy;
    };
    const Case cases[] = {
        {0.1, 310},  {10.0, 310},  // up to and including t1: fy1
        {10.1, 300}, {20.0, 300},  // t1 + 0.1: fy2
        {20.5, 290}, {30.0, 290}, {35.0, 280}, {40.0, 280},
        {45.0, 270}, {50.0, 270},                             // fifth band: above t4, up to t5
        {55.0, 260}, {60.0, 260}, {60.1, 250}, {500.0, 250},  // above t6: fy7
    };
    for (const auto& c : cases) {
        EXPECT_EQ(common::BandYield(table.grades[0], c.t), c.fy) << "t = " << c.t;
        EXPECT_EQ(common::LookupYield(table, 0, c.t, -1.0f), c.fy) << "t = " << c.t;
    }
}

TEST(Materials, SingleAndDoubleThicknessAgreeInTheFifthBand) {
    const MaterialTable table = Parse(kGradeA + kUser);
    const float member = common::LookupYield(table, 0, 45.0f, -1.0f);  // girder: single tg
    const float plate = common::LookupYield(table, 0, 45.0, -1.0f);    // plate: double t
    EXPECT_EQ(member, 270.0f);
    EXPECT_EQ(plate, 270.0f);
}

TEST(Materials, UserDefinedGradeAndIndexesOutsideTheTableKeepTheTypedValue) {
    const MaterialTable table = Parse(kGradeA + kUser);
    for (double t : {1.0, 10.0, 45.0, 300.0}) {
        EXPECT_EQ(common::LookupYield(table, 1, t, 321.5f), 321.5f) << "last grade, t = " << t;
        EXPECT_EQ(common::LookupYield(table, 20, t, 321.5f), 321.5f) << "index 20, t = " << t;
        EXPECT_EQ(common::LookupYield(table, -1, t, 321.5f), 321.5f) << "index -1, t = " << t;
    }
}

TEST(Materials, OneGradeIsTheUserGradeAndNoLookupChangesAnything) {
    const MaterialTable table = Parse(kUser);
    EXPECT_EQ(table.LastGrade(), 0);
    EXPECT_TRUE(table.IsUserDefined(0));
    EXPECT_EQ(common::LookupYield(table, 0, 5.0, 355.0f), 355.0f);
    EXPECT_EQ(common::LookupYieldInt16(table, 0, 5.0, std::int16_t{355}), 355);
}

// A file with no grade is refused as it stands, the table read before kept:
// a table without grades leaves every grade index pointing nowhere.
TEST(Materials, EmptyFileIsRefused) {
    for (const std::string bytes : {"", "\r\n\r\n", "  \t\r\n", "\x1a"}) {
        MaterialTable table = Sentinel();
        const TableRead r = common::ParseMaterials(bytes, "/x/DNVmat.dat", table);
        EXPECT_EQ(r.status, TableRead::Status::Empty);
        EXPECT_EQ(r.PathAndReason(), "/x/DNVmat.dat: the table holds no rows");
        ExpectSentinel(table);
    }
}

TEST(Materials, TwentyOneGradesAreReadWholeAndATwentySecondFails) {
    std::string bytes;
    for (int i = 0; i < 20; ++i) bytes += "\"A" + std::to_string(i) + kGradeA.substr(2);
    bytes += kUser;
    MaterialTable table;
    ASSERT_TRUE(common::ParseMaterials(bytes, "test", table).ok());
    EXPECT_EQ(table.LastGrade(), 20);
    EXPECT_EQ(table.grades[20].name, "User defined");

    table = Sentinel();
    const TableRead r = common::ParseMaterials(bytes + kUser, "test", table);
    EXPECT_EQ(r.status, TableRead::Status::TooManyRows);
    EXPECT_EQ(r.row, 21);
    ExpectSentinel(table);
}

// Every refusal names the table, the line at fault and the reason. A row must
// end at a line end, so a row cut short is not read on into the next; a
// table grade's yield stresses lie in a steel's range and its thickness limits
// are above 0, no thicker than a plate and ascending.
TEST(Materials, BadFilesFailWithLineAndReasonAndLeaveTheTableAsItWas) {
    struct Case {
        const char* what;
        std::string bytes;
        TableRead::Status status;
        int row;
        const char* message;
    };
    const Case cases[] = {
        {"name only", kGradeA + "\"B\"\r\n", TableRead::Status::Truncated, 1,
         "/x/DNVmat.dat, line 2: the file ends inside the row, after 1 of its 14 fields (a row is a name and 13 "
         "numbers)"},
        {"cut after five numbers", kGradeA + "\"B\",355,16,345,40,335\r\n", TableRead::Status::Truncated, 1,
         "/x/DNVmat.dat, line 2: the file ends inside the row, after 6 of its 14 fields (a row is a name and 13 "
         "numbers)"},
        // A short row is named at its own line with what it lacks, not by the
        // next row's name read as its number.
        {"row cut short before the next grade", kGradeA + "\"B\",355,16\r\n" + kUser, TableRead::Status::BadRow, 1,
         "/x/DNVmat.dat, line 2: the row is short: this line holds a name and 2 numbers where a row has 13 (a row is "
         "a name and 13 numbers and ends at a line end)"},
        {"last number lost", kGradeA + "\"B\",355,16,345,40,335,63,325,80,315,100,295,150\r\n" + kUser,
         TableRead::Status::BadRow, 1,
         "/x/DNVmat.dat, line 2: the row is short: this line holds a name and 12 numbers where a row has 13 (a row "
         "is a name and 13 numbers and ends at a line end)"},
        {"row over two lines cut short", kGradeA + "\"B\",355,16,345\r\n40,335,63\r\n" + kUser,
         TableRead::Status::BadRow, 1,
         "/x/DNVmat.dat, line 2: the row is short: lines 2 to 3 hold a name and 6 numbers where a row has 13 (a row "
         "is a name and 13 numbers and ends at a line end)"},
        {"name's quote not closed", kGradeA + "\"B,355,16,345,40,335,63,325,80,315,100,295,150,285\r\n" + kUser,
         TableRead::Status::BadRow, 1,
         "/x/DNVmat.dat, line 2: the double quote of the name is not closed on this line, so the row holds a name "
         "and no number where a row has 13 (a row is a name and 13 numbers and ends at a line end)"},
        // The user's grade cut inside its last number: 23 for 235.
        {"last row cut inside its last number", kGradeA + kUser.substr(0, kUser.size() - 3),
         TableRead::Status::Truncated, 1,
         "/x/DNVmat.dat, line 2: the row does not end at a line end, so the table may have been cut inside "
         "its last number"},
        {"word for a number", "\"B\",355,16,345,forty,335,63,325,80,315,100,295,150,285\r\n",
         TableRead::Status::NotANumber, 0, "/x/DNVmat.dat, line 1: the thickness limit t2 \"forty\" is not a number"},
        {"decimal comma", "\"B\",355,16,345,40,335,63,325,80,315,100,295,150,285,5\r\n" + kUser,
         TableRead::Status::BadRow, 0,
         "/x/DNVmat.dat, line 1: the row ends inside this line, before \"5\" (a row is a name and 13 numbers and "
         "ends at a line end)"},
        {"too large for single", "\"B\",1e39,16,345,40,335,63,325,80,315,100,295,150,285\r\n",
         TableRead::Status::NotANumber, 0, "/x/DNVmat.dat, line 1: the yield stress fy1 1E+39 is too large"},
        {"negative yield stress", kGradeA + "\"B\",355,16,-5,40,335,63,325,80,315,100,295,150,285\r\n" + kUser,
         TableRead::Status::BadRow, 1,
         "/x/DNVmat.dat, line 2: the yield stress fy2 -5 is outside 100 to 2000 MPa, the range of a steel"},
        {"yield stress at the top of the single range",
         "\"B\",3e38,16,345,40,335,63,325,80,315,100,295,150,285\r\n" + kUser, TableRead::Status::BadRow, 0,
         "/x/DNVmat.dat, line 1: the yield stress fy1 3E+38 is outside 100 to 2000 MPa, the range of a steel"},
        {"yield stress below any steel's",
         kGradeA + "\"B\",355,16,345,40,335,63,325,80,315,100,295,150,99.5\r\n" + kUser, TableRead::Status::BadRow, 1,
         "/x/DNVmat.dat, line 2: the yield stress fy7 99.5 is outside 100 to 2000 MPa, the range of a steel"},
        {"limits in descending order", "\"B\",355,150,345,100,335,80,325,63,315,40,295,16,285\r\n" + kUser,
         TableRead::Status::BadRow, 0,
         "/x/DNVmat.dat, line 1: the thickness limit t2 100 is not above t1 150 (the limits ascend from band to "
         "band)"},
        {"a band of no width", "\"B\",355,16,345,40,335,63,325,63,315,100,295,150,285\r\n" + kUser,
         TableRead::Status::BadRow, 0,
         "/x/DNVmat.dat, line 1: the thickness limit t4 63 is not above t3 63 (the limits ascend from band to band)"},
        {"limit thicker than a plate", "\"B\",355,16,345,40,335,63,325,80,315,100,295,1500,285\r\n" + kUser,
         TableRead::Status::BadRow, 0,
         "/x/DNVmat.dat, line 1: the thickness limit t6 1500 is above 1000 mm, thicker than a plate is made"},
        {"zero thickness limit", "\"B\",355,16,345,40,335,\r\n0,325,80,315,100,295,150,285\r\n" + kUser,
         TableRead::Status::BadRow, 0, "/x/DNVmat.dat, line 2: the thickness limit t3 0 is not above 0"},
        // The user's own grade is known by its name, not by its place: a table
        // that lost it (its last line cut) would make its last steel the
        // user's, and a case of that steel would be checked with a typed value.
        {"user's grade missing", kGradeA + "\"S460M\",460,16,440,40,430,63,410,80,400,100,385,120,385\r\n",
         TableRead::Status::BadRow, 1,
         "/x/DNVmat.dat, line 2: the last grade \"S460M\" is not the user's own grade: the table ends with \"User "
         "defined\", the grade whose yield stress is typed"},
        {"one table grade alone", kGradeA, TableRead::Status::BadRow, 0,
         "/x/DNVmat.dat, line 1: the last grade \"A\" is not the user's own grade: the table ends with \"User "
         "defined\", the grade whose yield stress is typed"},
        {"user's grade before another", kUser + kGradeA + kUser, TableRead::Status::BadRow, 0,
         "/x/DNVmat.dat, line 1: the user's own grade \"User defined\" stands before the last grade: it is the "
         "table's last row"},
        {"user's grade first", kUser + kGradeA, TableRead::Status::BadRow, 0,
         "/x/DNVmat.dat, line 1: the user's own grade \"User defined\" stands before the last grade: it is the "
         "table's last row"},
        // A case file names its grade by its place: two grades of one name
        // would look alike in the list while one stands for the other.
        {"a grade twice", kGradeA + "\"B\",355,16,345,40,335,63,325,80,315,100,295,150,285\r\n" + kGradeA + kUser,
         TableRead::Status::BadRow, 2,
         "/x/DNVmat.dat, line 3: the grade \"A\" has the name of the grade on line 1: a table holds each grade once"},
        {"one name at another yield, other letter case and blanks",
         "\"S355\",355,16,345,40,335,63,325,80,315,100,295,150,285\r\n"
         "\" s355 \",390,16,345,40,335,63,325,80,315,100,295,150,285\r\n" +
             kUser,
         TableRead::Status::BadRow, 1,
         "/x/DNVmat.dat, line 2: the grade \" s355 \" has the name of the grade on line 1: a table holds each grade "
         "once"},
    };
    for (const auto& c : cases) {
        MaterialTable table = Sentinel();
        const TableRead r = common::ParseMaterials(c.bytes, "/x/DNVmat.dat", table);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.row, c.row) << c.what;
        EXPECT_EQ(r.PathAndReason(), c.message) << c.what;
        EXPECT_FALSE(r.ok()) << c.what;
        ExpectSentinel(table);
    }
}

// The user's own grade, the last, needs its numbers, but their values are
// never used and not checked.
// It is known by its name, whatever the letter case and the blanks around it.
TEST(Materials, TheUserGradesValuesAreNotChecked) {
    const MaterialTable table = Parse(kGradeA + "\" user DEFINED\",-5,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(table.LastGrade(), 1);
    EXPECT_EQ(table.grades[1].fy[0], -5.0f);
    EXPECT_TRUE(table.IsUserDefined(1));
}

TEST(Materials, ReadsTheFileOfAFolder) {
    MaterialTable table;
    const TableRead r = common::ReadMaterials(kTables / "good", table);
    ASSERT_TRUE(r.ok()) << r.detail;
    // Quoted and bare names; the second grade runs over three lines.
    ASSERT_EQ(table.LastGrade(), 2);
    EXPECT_EQ(table.grades[0].name, "Grade A");
    EXPECT_EQ(table.grades[1].name, "Grade B");
    EXPECT_EQ(table.grades[1].fy[2], 335.0f);
    EXPECT_EQ(table.grades[1].t[5], 150.0f);
    EXPECT_EQ(table.grades[1].fy[6], 285.0f);
    EXPECT_EQ(table.grades[2].name, "User defined");
}

// An empty file is refused like a missing one: a table without grades would
// leave every grade index pointing nowhere.
TEST(Materials, MissingEmptyTruncatedAndNonNumericFiles) {
    struct Case {
        const char* folder;
        TableRead::Status status;
        int lastGrade;
    };
    const Case cases[] = {
        {"none", TableRead::Status::Missing, 1},
        {"empty", TableRead::Status::Empty, 1},
        {"truncated", TableRead::Status::Truncated, 1},
        {"nonnumeric", TableRead::Status::NotANumber, 1},
    };
    for (const auto& c : cases) {
        MaterialTable table = Sentinel();
        const TableRead r = common::ReadMaterials(kTables / c.folder, table);
        EXPECT_EQ(r.status, c.status) << c.folder;
        EXPECT_EQ(table.LastGrade(), c.lastGrade) << c.folder;
        if (!r.ok()) {
            ExpectSentinel(table);
            EXPECT_NE(r.file.find("DNVmat.dat"), std::string::npos) << c.folder;
            EXPECT_FALSE(r.detail.empty()) << c.folder;
        }
    }
}

TEST(Materials, PlateYieldRoundsTheBandValueHalfToEven) {
    // fy1 354.5 up to 10 mm, fy2 355.5 above: halves go to the even neighbour.
    const MaterialTable table = Parse("\"P\",354.5,10,355.5,20,100.4,30,100.6,40,200,50,200,60,200\r\n" + kUser);
    struct Case {
        double t;
        std::int16_t fyk;
    };
    const Case cases[] = {{10.0, 354}, {15.0, 356}, {25.0, 100}, {35.0, 101}};
    for (const auto& c : cases) EXPECT_EQ(common::LookupYieldInt16(table, 0, c.t, 0), c.fyk) << "t = " << c.t;
    // The user's own grade keeps the typed integer whatever the thickness.
    EXPECT_EQ(common::LookupYieldInt16(table, 1, 15.0, std::int16_t{236}), 236);
}

// No table the reader takes holds such a grade; the look-up fails cleanly all
// the same.
TEST(Materials, PlateYieldOutsideTheIntegerRangeFails) {
    MaterialTable table = Parse(kGradeA + kUser);
    table.grades[0].fy[0] = 40000;
    EXPECT_THROW(common::LookupYieldInt16(table, 0, 5.0, 0), common::CalcFailure);
    EXPECT_EQ(common::LookupYieldInt16(table, 0, 15.0, 0), 300);
}

// The shipped table: every grade consistent, the defaults real grades.
TEST(ShippedMaterials, GradesAreConsistent) {
    MaterialTable table;
    const TableRead r = common::ReadMaterials(MERVANE_DATA_DIR, table);
    ASSERT_TRUE(r.ok()) << r.detail;
    ASSERT_LE(table.LastGrade(), 20);
    ASSERT_GT(table.LastGrade(), 2) << "grade index 2 is every program's default and must be a table grade";
    EXPECT_EQ(table.grades.back().name, "User defined");
    for (const auto& g : table.grades) {
        EXPECT_FALSE(g.name.empty());
        for (int k = 0; k < 7; ++k) EXPECT_GT(g.fy[k], 0.0f) << g.name << " fy" << k + 1;
        for (int k = 0; k < 6; ++k) EXPECT_GE(g.fy[k], g.fy[k + 1]) << g.name << " band " << k + 1;
        EXPECT_GT(g.t[0], 0.0f) << g.name;
        for (int k = 0; k < 5; ++k) EXPECT_LT(g.t[k], g.t[k + 1]) << g.name << " t" << k + 1;
    }
}

TEST(ShippedMaterials, StandardValuesAtTheBandLimits) {
    MaterialTable table;
    ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, table).ok());
    auto grade = [&](const std::string& name) {
        for (int i = 0; i < table.LastGrade(); ++i)
            if (table.grades[static_cast<std::size_t>(i)].name == name) return i;
        ADD_FAILURE() << name << " missing";
        return 0;
    };
    // EN 10025-2 S355: 355 up to 16 mm, 345 up to 40, 335 up to 63, 285 above 150.
    // NV-NS: 235 up to 50 mm. The default grade 2 at the default plate thickness 10 mm.
    struct Case {
        const char* name;
        double t;
        float fy;
    };
    const Case cases[] = {
        {"S355", 16.0, 355},  {"S355", 16.1, 345},  {"S355", 40.0, 345},  {"S355", 63.0, 335},
        {"S355", 200.0, 285}, {"S235", 10.0, 235},  {"S275", 30.0, 265},  {"S460N", 50.0, 430},
        {"NV-NS", 50.0, 235}, {"NV-36", 20.0, 355}, {"NV-32", 10.0, 315},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::LookupYield(table, grade(c.name), c.t, -1.0f), c.fy) << c.name << " t = " << c.t;
    EXPECT_EQ(table.grades[2].name, "NV-32");
}

}  // namespace
