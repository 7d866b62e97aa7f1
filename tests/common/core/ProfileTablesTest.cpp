#include "common/core/ProfileTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using common::BulbFlatTable;
using common::FlatBarTable;
using common::LTable;
using common::TableRead;
using common::TTable;

const std::filesystem::path kTables = std::filesystem::path(MERVANE_TEST_DIR) / "fixtures" / "tables";

template <class Table>
Table Filled() {  // a table with a recognisable content that failed reads must keep
    Table t;
    t.LastRow = 0;
    t.rows[0].H = 999;
    t.rows[0].tw = 9;
    return t;
}

template <class Table>
void ExpectKept(const Table& t, const char* what) {
    EXPECT_EQ(t.LastRow, 0) << what;
    EXPECT_EQ(t.rows[0].H, 999.0f) << what;
    EXPECT_EQ(t.rows[0].tw, 9.0f) << what;
}

TEST(ProfileTables, FiveNumbersOnOneLineOrOnePerLineReadTheSameRow) {
    const std::string layouts[] = {
        "200,10,28,8,2566\r\n",
        "200 10 28 8 2566\r\n",
        "200\r\n10\r\n28\r\n8\r\n2566\r\n",
        "200, 10\r\n28 ,8,\r\n2566\r\n\r\n",
    };
    for (const auto& bytes : layouts) {
        BulbFlatTable t;
        ASSERT_TRUE(common::ParseBulbFlatTable(bytes, "test", t).ok()) << bytes;
        EXPECT_EQ(t.LastRow, 0) << bytes;
        EXPECT_EQ(t.rows[0].H, 200.0f);
        EXPECT_EQ(t.rows[0].tw, 10.0f);
        EXPECT_EQ(t.rows[0].c, 28.0f);
        EXPECT_EQ(t.rows[0].r, 8.0f);
        EXPECT_EQ(t.rows[0].As, 2566.0f);
    }
}

// A file with no row is refused as it stands, the table read before kept.
TEST(ProfileTables, AFileWithNoNumbersIsRefused) {
    for (const std::string bytes : {"", "\r\n", "  \r\n\t\r\n", "\x1a"}) {
        auto bulb = Filled<BulbFlatTable>();
        auto l = Filled<LTable>();
        auto flat = Filled<FlatBarTable>();
        const TableRead r = common::ParseBulbFlatTable(bytes, "/x/bfprof.dat", bulb);
        EXPECT_EQ(r.status, TableRead::Status::Empty);
        EXPECT_EQ(r.PathAndReason(), "/x/bfprof.dat: the table holds no rows");
        EXPECT_EQ(common::ParseFlangedTable(bytes, "test", l).status, TableRead::Status::Empty);
        EXPECT_EQ(common::ParseFlatBarTable(bytes, "test", flat).status, TableRead::Status::Empty);
        ExpectKept(bulb, "bulb");
        ExpectKept(l, "L");
        ExpectKept(flat, "flat");
    }
}

// N rows of a table of `columns` numbers (2 flat bar, 4 L or T, 5 bulb
// flat); row i is a section of height 100 + i and web thickness 10.
std::string Rows(int n, int columns) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        const int H = 100 + i;
        if (columns == 2) s += std::to_string(H) + ",10";
        if (columns == 4) s += std::to_string(H) + ",90,10,12";
        if (columns == 5) s += std::to_string(H) + ",10,20,5," + std::to_string(H * 10 + 200);
        s += "\r\n";
    }
    return s;
}

// `n` is the limit data/README.md promises the user, written out here: a
// smaller table in the code would refuse a file the README accepts.
template <class Table, class Parse>
void CheckCapacity(Parse parse, int columns, int n, const char* what) {
    Table t;
    const TableRead full = parse(Rows(n, columns), "test", t);
    ASSERT_TRUE(full.ok()) << what << ": " << full.detail;
    EXPECT_EQ(t.LastRow, n - 1) << what;
    EXPECT_EQ(t.rows[static_cast<std::size_t>(n - 1)].H, static_cast<float>(100 + n - 1)) << what;
    EXPECT_EQ(t.rows[static_cast<std::size_t>(n - 1)].tw, 10.0f) << what;
    EXPECT_TRUE(t.HasRow(n - 1));

    Table kept = Filled<Table>();
    const TableRead over = parse(Rows(n + 1, columns), "test", kept);
    EXPECT_EQ(over.status, TableRead::Status::TooManyRows) << what;
    EXPECT_EQ(over.row, n) << what;
    ExpectKept(kept, what);
}

TEST(ProfileTables, FullTablesAreReadWholeAndOneRowMoreFails) {
    CheckCapacity<BulbFlatTable>(common::ParseBulbFlatTable, 5, 61, "61 bulb flats");
    CheckCapacity<LTable>(common::ParseFlangedTable, 4, 41, "41 L");
    CheckCapacity<TTable>(common::ParseFlangedTable, 4, 41, "41 T");
    CheckCapacity<FlatBarTable>(common::ParseFlatBarTable, 2, 41, "41 flat bars");
}

TEST(ProfileTables, ReadingAgainReplacesTheRowsAndClearsTheRest) {
    LTable t;
    ASSERT_TRUE(common::ParseFlangedTable(Rows(3, 4), "test", t).ok());
    ASSERT_TRUE(common::ParseFlangedTable("150,90,12,12\r\n", "test", t).ok());
    EXPECT_EQ(t.LastRow, 0);
    EXPECT_EQ(t.rows[0].B, 90.0f);
    EXPECT_EQ(t.rows[1].H, 0.0f);
    EXPECT_EQ(t.rows[2].tf, 0.0f);
}

// Parses `bytes` into a table with content, which a refusal must leave as it was.
template <class Table, class Parse>
TableRead ParseIntoFilled(Parse parse, const std::string& bytes, const char* what) {
    auto t = Filled<Table>();
    const TableRead r = parse(bytes, "/x/p.dat", t);
    if (!r.ok()) ExpectKept(t, what);
    return r;
}

// Every refusal names the table, the line at fault and the reason. A row
// must end at a line end, every number be above 0, and no web or flange be
// thicker than the height or width it belongs to.
TEST(ProfileTables, BadRowsFailWithLineAndReasonAndLeaveTheTableAsItWas) {
    using Parse = TableRead (*)(const std::string&, const char*);
    const Parse bulb = [](const std::string& b, const char* what) {
        return ParseIntoFilled<BulbFlatTable>(common::ParseBulbFlatTable, b, what);
    };
    const Parse flanged = [](const std::string& b, const char* what) {
        return ParseIntoFilled<LTable>(common::ParseFlangedTable, b, what);
    };
    const Parse flat = [](const std::string& b, const char* what) {
        return ParseIntoFilled<FlatBarTable>(common::ParseFlatBarTable, b, what);
    };
    struct Case {
        const char* what;
        Parse parse;
        std::string bytes;
        TableRead::Status status;
        int row;
        const char* message;
    };
    const Case cases[] = {
        {"row cut short", bulb, "200,10,28,8,2566\r\n220,11,31\r\n", TableRead::Status::Truncated, 1,
         "/x/p.dat, line 2: the file ends inside the row, after 3 of its 5 fields (a row is 5 numbers)"},
        // Cut inside its last number, the row would read as L 400x100x13x1.
        {"last row cut inside its last number", flanged, "150,90,9,9\r\n400,100,13,1", TableRead::Status::Truncated, 1,
         "/x/p.dat, line 2: the row does not end at a line end, so the table may have been cut inside "
         "its last number"},
        {"last row of one field a line without its line end", flat, "60\r\n6\r\n80\r\n8", TableRead::Status::Truncated,
         1,
         "/x/p.dat, line 4: the row does not end at a line end, so the table may have been cut inside "
         "its last number"},
        {"unit after a number", bulb, "200,10,28,8,2566mm\r\n", TableRead::Status::NotANumber, 0,
         "/x/p.dat, line 1: the area As \"2566mm\" is not a number"},
        {"decimal comma", bulb, "200,10,28,8,2566\r\n220,11,31,9,3120,5\r\n", TableRead::Status::BadRow, 1,
         "/x/p.dat, line 2: the row ends inside this line, before \"5\" (a row is 5 numbers and ends at a line end)"},
        {"too large for single", bulb, "200,10,28,8,1e40\r\n", TableRead::Status::NotANumber, 0,
         "/x/p.dat, line 1: the area As 1E+40 is too large"},
        {"web thicker than the height", bulb, "200,10,28,8,2566\r\n80,90,14,4,541\r\n", TableRead::Status::BadRow, 1,
         "/x/p.dat, line 2: the web thickness tw 90 exceeds the height H 80"},
        {"negative bulb width", bulb, "200,10,-28,8,2566\r\n", TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the bulb width c -28 is not above 0"},
        // Rows 1 and 3 cut to two fields: the first would read as 100x100x120x120.
        {"two rows cut short", flanged, "100,100\r\n120,120,13,13\r\n140,140\r\n150,150,7.1,10.7\r\n",
         TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the row is short: this line holds 2 of its 4 fields, and read on, the row would end "
         "inside line 2 (a row is 4 numbers and ends at a line end)"},
        // Cut to its height, the row would read as 150x150x90x10.
        {"row cut to one field", flanged, "150\r\n150,90,10,10\r\n", TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the row is short: this line holds 1 of its 4 fields, and read on, the row would end "
         "inside line 2 (a row is 4 numbers and ends at a line end)"},
        // Read on, the third row would take the fourth's height as its tf.
        {"a row cut short in the shipped L table", flanged,
         "150,90,9,9\r\n150,90,10,10\r\n150,90,12\r\n150,90,15,15\r\n150,100,10,10\r\n", TableRead::Status::BadRow, 2,
         "/x/p.dat, line 3: the row is short: this line holds 3 of its 4 fields, and read on, the row would end "
         "inside line 4 (a row is 4 numbers and ends at a line end)"},
        // One field a line is a row that runs on, not a row cut short.
        {"one field a line, a bad value on the last", flanged, "150\r\n90\r\n9\r\n150\r\n", TableRead::Status::BadRow,
         0, "/x/p.dat, line 4: the flange thickness tf 150 exceeds the flange width B 90"},
        {"negative web", flanged, "150,90,9,9\r\n150,90,-5,9\r\n", TableRead::Status::BadRow, 1,
         "/x/p.dat, line 2: the web thickness tw -5 is not above 0"},
        {"zero height", flanged, "0,90,9,9\r\n", TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the height H 0 is not above 0"},
        {"flange thicker than its width", flanged, "150,90,9,95\r\n", TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the flange thickness tf 95 exceeds the flange width B 90"},
        {"flange thicker than the height", flanged, "100,150,9,120\r\n", TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the flange thickness tf 120 leaves no web below it in the height H 100"},
        {"flange as thick as the height", flanged, "100,150,9,100\r\n", TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the flange thickness tf 100 leaves no web below it in the height H 100"},
        {"web thicker than the flange is wide", flanged, "150,20,30,10\r\n", TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the web thickness tw 30 exceeds the flange width B 20"},
        {"height beyond a rolled profile", flanged, "150,90,9,9\r\n3000,90,9,9\r\n", TableRead::Status::BadRow, 1,
         "/x/p.dat, line 2: the height H 3000 is above 2000 mm, more than a rolled profile measures"},
        {"flange width beyond a rolled profile", flanged, "150,3E+38,9,9\r\n", TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the flange width B 3E+38 is above 2000 mm, more than a rolled profile measures"},
        // HP 100x6 (c 15.5, r 4.5, As 774) with its bulb changed.
        {"bulb wider than the height", bulb, "80,5,14,4,541\r\n100,6,155,4.5,774\r\n", TableRead::Status::BadRow, 1,
         "/x/p.dat, line 2: the bulb width c 155 exceeds the height H 100"},
        {"bulb radius beyond its width", bulb, "100,6,15.5,16,774\r\n", TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the bulb radius r 16 exceeds the bulb width c 15.5"},
        // 1.7 x 60 + 0.58 x (90 - 18) = 143.76
        {"bulb below the foot of the web", bulb, "100,6,90,60,774\r\n", TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the bulb reaches 143.76 below the top (1.7 r + 0.58 (c - 0.3 r)), beyond the height H "
         "100"},
        {"area of the web alone", bulb, "100,6,15.5,4.5,600\r\n", TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the area As 600 is not above the web's H tw = 600, so the bulb would have no area"},
        // 100 x (6 + 15.5 - 0.45 x 4.5) = 1947.5
        {"area that fills the height", bulb, "100,6,15.5,4.5,2000\r\n", TableRead::Status::BadRow, 0,
         "/x/p.dat, line 1: the area As 2000 is not below H (tw + c - 0.45 r) = 1947.5, so the bulb's equivalent "
         "flange would fill the height"},
        {"flat bar thicker than high", flat, "60,6\r\n10,12\r\n", TableRead::Status::BadRow, 1,
         "/x/p.dat, line 2: the thickness tw 12 exceeds the height H 10"},
        // A profile is found by every dimension a file or a batch row names it
        // by; two rows with the same ones would let one stand in for the
        // other. Both lines are named.
        {"bulb flat of the same H and tw", bulb, "180,9,25,7,2066\r\n200,10,28,8,2566\r\n180,9,27,7.5,2150\r\n",
         TableRead::Status::BadRow, 2,
         "/x/p.dat, line 3: the same profile as line 1 (H 180, tw 9): a table holds each profile once"},
        {"L of the same four dimensions", flanged, "150,90,9,9\r\n\r\n150,90,9,9.0\r\n", TableRead::Status::BadRow, 1,
         "/x/p.dat, line 3: the same profile as line 1 (H 150, B 90, tw 9, tf 9): a table holds each profile once"},
        {"flat bar of the same H and tw", flat, "60,6\r\n100,8\r\n60,6\r\n", TableRead::Status::BadRow, 2,
         "/x/p.dat, line 3: the same profile as line 1 (H 60, tw 6): a table holds each profile once"},
    };
    for (const auto& c : cases) {
        const TableRead r = c.parse(c.bytes, c.what);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.row, c.row) << c.what;
        EXPECT_EQ(r.PathAndReason(), c.message) << c.what;
    }
}

// An L or T differing in one dimension only, tf included, is a profile of its
// own: both rows are read.
TEST(ProfileTables, RowsDifferingInOneDimensionAreTwoProfiles) {
    LTable l;
    const TableRead r = common::ParseFlangedTable("150,90,9,9\r\n150,90,9,12\r\n150,90,10,9\r\n", "l", l);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(l.LastRow, 2);
    BulbFlatTable bulb;
    ASSERT_TRUE(common::ParseBulbFlatTable("180,9,25,7,2066\r\n180,10,25,7,2250\r\n", "b", bulb).ok());
    EXPECT_EQ(bulb.LastRow, 1);
}

// A stored profile is found again at the last row with its dimensions; one
// no row holds leaves the row as it was.
TEST(ProfileTables, AProfileIsFoundAgainAtTheLastRowWithItsDimensions) {
    // Set by hand: a table read from its file holds no row twice.
    LTable l;
    const float heights[] = {150, 200, 150, 120};
    for (std::size_t i = 0; i < std::size(heights); ++i) {
        l.rows[i].H = heights[i];
        l.rows[i].B = 90;
    }
    l.LastRow = 3;
    std::int16_t row = 0;
    const auto same = [](float H) { return [H](const auto& r) { return r.H == H && r.B == 90; }; };
    EXPECT_TRUE(common::RefindRow(l, row, same(150)));
    EXPECT_EQ(row, 2);
    EXPECT_TRUE(common::RefindRow(l, row, same(200)));
    EXPECT_EQ(row, 1);
    EXPECT_FALSE(common::RefindRow(l, row, same(180)));
    EXPECT_EQ(row, 1);
    // Only the rows read count: a row past the last read one is not found.
    l.LastRow = 1;
    EXPECT_TRUE(common::RefindRow(l, row, same(150)));
    EXPECT_EQ(row, 0);
}

// The limits themselves are taken: a web as thick as the height or the flange
// width, a flange as thick as its width, a bulb as wide as the height and its
// radius as its width, the largest rolled size, a bulb whose underside meets
// the foot of the web (1.7 x 20 + 0.58 x (50 - 6) = 59.52, and 1.7 x 20 +
// 0.58 x (56 - 6) = 63 exactly).
TEST(ProfileTables, ValuesAtTheirLimitsAreTaken) {
    FlatBarTable flat;
    EXPECT_TRUE(common::ParseFlatBarTable("12,12\r\n2000,10\r\n", "test", flat).ok());
    LTable l;
    EXPECT_TRUE(common::ParseFlangedTable("90,90,90,89\r\n150,2000,10,12\r\n", "test", l).ok());
    BulbFlatTable bulb;
    const TableRead r = common::ParseBulbFlatTable(
        "100,6,100,20,1000\r\n100,7,15.5,15.5,874\r\n"
        "59.52,6,50,20,1000\r\n63,6,56,20,1000\r\n",
        "test", bulb);
    EXPECT_TRUE(r.ok()) << r.detail;
}

// Each reader on a folder: its file missing, empty (refused like a missing
// one), cut short or not numeric. The table read before stays.
TEST(ProfileTables, EachReaderMeetsMissingEmptyTruncatedAndNonNumericFiles) {
    struct Case {
        const char* folder;
        TableRead::Status status;
    };
    const Case cases[] = {
        {"none", TableRead::Status::Missing},
        {"empty", TableRead::Status::Empty},
        {"truncated", TableRead::Status::Truncated},
        {"nonnumeric", TableRead::Status::NotANumber},
    };
    for (const auto& c : cases) {
        const auto folder = kTables / c.folder;
        auto bulb = Filled<BulbFlatTable>();
        auto l = Filled<LTable>();
        auto t = Filled<TTable>();
        auto flat = Filled<FlatBarTable>();
        const TableRead results[] = {common::ReadBulbFlatTable(folder, bulb), common::ReadLTable(folder, l),
                                     common::ReadTTable(folder, t), common::ReadFlatBarTable(folder, flat)};
        const char* files[] = {"bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(results[i].status, c.status) << c.folder << " " << files[i];
            EXPECT_NE(results[i].file.find(files[i]), std::string::npos);
            EXPECT_FALSE(results[i].detail.empty()) << c.folder << " " << files[i];
        }
        ExpectKept(bulb, c.folder);
        ExpectKept(l, c.folder);
        ExpectKept(t, c.folder);
        ExpectKept(flat, c.folder);
    }
}

TEST(ProfileTables, ReadsAllFourFromAFolder) {
    common::ProfileTables tables;
    const common::TablesRead r = common::ReadProfileTables(kTables / "good", tables);
    ASSERT_TRUE(r.ok()) << common::DatabaseFileMessage(r);
    EXPECT_EQ(tables.bulb.LastRow, 1);  // the second row has one number per line
    EXPECT_EQ(tables.bulb.rows[1].H, 220.0f);
    EXPECT_EQ(tables.bulb.rows[1].As, 3120.0f);
    EXPECT_EQ(tables.l.LastRow, 1);  // the second row is separated by blanks
    EXPECT_EQ(tables.l.rows[1].tf, 14.0f);
    EXPECT_EQ(tables.t.LastRow, 0);
    EXPECT_EQ(tables.t.rows[0].B, 90.0f);
    EXPECT_EQ(tables.flat.LastRow, 1);
    EXPECT_EQ(tables.flat.rows[1].tw, 12.0f);
}

// Every table is read whatever the others gave: a table refused holds no row
// and its refusal, so that a lookup in it names its file and line, while a
// lookup in a table read works. The shipped bulb-flat table cut inside its
// line 18 leaves the L, T and flat-bar tables whole.
TEST(ProfileTables, EveryTableIsReadAndARefusedOneNamesItsFileAndLine) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "cut-bulb-flats";
    std::filesystem::create_directories(folder);
    for (const char* name : {"bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat"})
        std::filesystem::copy_file(std::filesystem::path(MERVANE_DATA_DIR) / name, folder / name,
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(folder / "bfprof.dat", 300);
    common::ProfileTables tables;
    tables.bulb = Filled<BulbFlatTable>();  // a table refused keeps nothing of before
    const common::TablesRead r = common::ReadProfileTables(folder, tables);
    ASSERT_EQ(r.refused.size(), 1u);
    const std::string bulbRefusal = (folder / "bfprof.dat").string() +
                                    ", line 18: the file ends inside the row, after 1 of its 5 fields (a row is 5 "
                                    "numbers)";
    EXPECT_EQ(r.refused[0].PathAndReason(), bulbRefusal);
    EXPECT_EQ(common::DatabaseFileMessage(r), "Error in databasefile: " + bulbRefusal);
    EXPECT_EQ(tables.bulb.LastRow, -1);
    EXPECT_EQ(tables.bulb.rows[0].H, 0.0f);
    EXPECT_EQ(tables.bulb.refusal, bulbRefusal);
    EXPECT_GT(tables.l.LastRow, 0);
    EXPECT_GT(tables.t.LastRow, 0);
    EXPECT_GT(tables.flat.LastRow, 0);
    EXPECT_TRUE(tables.l.refusal.empty());

    std::int16_t row = -1;
    EXPECT_FALSE(common::RefindTableProfile(tables, 0, {150, 90, 9, 9}, row));
    EXPECT_GE(row, 0);
    const auto bulb = common::RefindTableProfile(tables, 6, {200, 0, 10, 0}, row);
    ASSERT_TRUE(bulb);
    EXPECT_EQ(bulb->Reason(), " cannot be looked up: the bulb-flat table was not read at start (" + bulbRefusal + ")");
    EXPECT_EQ(common::NotInTableText("bulb-flat", tables.bulb), bulb->Reason());
    EXPECT_EQ(common::NotInTableText("L", tables.l), " is not in the L table");
}

// Several tables refused: each is named, one a line, in the order read.
TEST(ProfileTables, EachTableRefusedIsNamed) {
    common::ProfileTables tables;
    const common::TablesRead r = common::ReadProfileTables(kTables / "badl", tables);
    ASSERT_EQ(r.refused.size(), 3u);
    EXPECT_EQ(r.refused[0].status, TableRead::Status::Truncated);
    EXPECT_NE(r.refused[0].file.find("lprof.dat"), std::string::npos);
    EXPECT_EQ(r.refused[1].status, TableRead::Status::Missing);
    EXPECT_NE(r.refused[1].file.find("tprof.dat"), std::string::npos);
    EXPECT_NE(r.refused[2].file.find("fprof.dat"), std::string::npos);
    EXPECT_EQ(tables.bulb.LastRow, 0);
    const std::string message = common::DatabaseFileMessage(r);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 2) << message;
    EXPECT_EQ(message.find("Error in databasefile: "), 0u);
}

// The shipped tables: within their limits, as many rows as every default row
// needs, sensible sections, and the rows the programs' examples name.
class ShippedProfiles : public ::testing::Test {
protected:
    void SetUp() override {
        const common::TablesRead r = common::ReadProfileTables(MERVANE_DATA_DIR, tables);
        ASSERT_TRUE(r.ok()) << common::DatabaseFileMessage(r);
    }
    common::ProfileTables tables;
};

TEST_F(ShippedProfiles, RowCountsCoverTheDefaultRows) {
    // Default rows: girder bulb 16, L 4, T 0, flat 0; stiffener bulb 10 or 12, others 0.
    EXPECT_GE(tables.bulb.LastRow, 16);
    EXPECT_LE(tables.bulb.LastRow, 60);
    EXPECT_GE(tables.l.LastRow, 4);
    EXPECT_LE(tables.l.LastRow, 40);
    EXPECT_GE(tables.t.LastRow, 0);
    EXPECT_LE(tables.t.LastRow, 40);
    EXPECT_GE(tables.flat.LastRow, 0);
    EXPECT_LE(tables.flat.LastRow, 40);
}

TEST_F(ShippedProfiles, BulbFlatsGiveAnEquivalentFlangeThatKeepsTheArea) {
    for (int i = 0; i <= tables.bulb.LastRow; ++i) {
        const auto& row = tables.bulb.rows[static_cast<std::size_t>(i)];
        const double B = row.tw + row.c - 0.45 * row.r;
        const double tf = (row.As - row.H * row.tw) / (B - row.tw);
        EXPECT_GT(row.As, row.H * row.tw) << "row " << i;
        EXPECT_GT(B, row.tw) << "row " << i;
        EXPECT_GT(tf, 0.0) << "row " << i;
        EXPECT_LT(tf, row.H / 2) << "row " << i;
        EXPECT_NEAR(B * tf + (row.H - tf) * row.tw, row.As, 1e-6 * row.As) << "row " << i;
        if (i > 0) {
            const auto& prev = tables.bulb.rows[static_cast<std::size_t>(i - 1)];
            EXPECT_TRUE(prev.H < row.H || (prev.H == row.H && prev.tw < row.tw)) << "row " << i << " out of order";
        }
    }
    // HP 200x10 by hand: B = 10 + 28 - 0.45 * 8 = 34.4; tf = (2566 - 2000) / 24.4 = 23.197.
    bool found = false;
    for (int i = 0; i <= tables.bulb.LastRow; ++i) {
        const auto& row = tables.bulb.rows[static_cast<std::size_t>(i)];
        if (row.H != 200.0f || row.tw != 10.0f) continue;
        found = true;
        const double B = row.tw + row.c - 0.45 * row.r;
        EXPECT_NEAR(B, 34.4, 1e-5);
        EXPECT_NEAR((row.As - row.H * row.tw) / (B - row.tw), 23.197, 1e-3);
    }
    EXPECT_TRUE(found);
}

TEST_F(ShippedProfiles, FlangedAndFlatRowsAreSensible) {
    for (const auto* table : {&tables.l, &tables.t}) {
        for (int i = 0; i <= table->LastRow; ++i) {
            const auto& row = table->rows[static_cast<std::size_t>(i)];
            EXPECT_GT(row.tw, 0.0f) << "row " << i;
            EXPECT_GT(row.tf, 0.0f) << "row " << i;
            EXPECT_GT(row.B, row.tw) << "row " << i;
            EXPECT_GT(row.H, 2 * row.tf) << "row " << i;
        }
    }
    for (int i = 0; i <= tables.flat.LastRow; ++i) {
        const auto& row = tables.flat.rows[static_cast<std::size_t>(i)];
        EXPECT_GT(row.tw, 0.0f) << "row " << i;
        EXPECT_GT(row.H, 2 * row.tw) << "row " << i;
    }
}

template <class Table, class Match>
bool HasRow(const Table& t, Match match) {
    for (int i = 0; i <= t.LastRow; ++i)
        if (match(t.rows[static_cast<std::size_t>(i)])) return true;
    return false;
}

TEST_F(ShippedProfiles, RowsNamedInTheProgramsExamplesExist) {
    struct Bulb {
        float H, tw;
    };
    for (const Bulb b : {Bulb{200, 10}, Bulb{200, 9}})
        EXPECT_TRUE(HasRow(tables.bulb, [&](const auto& r) { return r.H == b.H && r.tw == b.tw; }))
            << "BF " << b.H << "x" << b.tw;
    // The batch look-up of an L matches H, B and tw.
    struct L {
        float H, B, tw;
    };
    for (const L l : {L{150, 90, 12}, L{200, 90, 9}, L{150, 90, 9}})
        EXPECT_TRUE(HasRow(tables.l, [&](const auto& r) { return r.H == l.H && r.B == l.B && r.tw == l.tw; }))
            << "L " << l.H << "x" << l.B << "x" << l.tw;
    EXPECT_TRUE(HasRow(tables.l, [](const auto& r) { return r.H == 200 && r.B == 90 && r.tw == 9 && r.tf == 14; }));
    EXPECT_TRUE(HasRow(tables.l, [](const auto& r) { return r.H == 150 && r.B == 90 && r.tw == 12 && r.tf == 12; }));
    EXPECT_TRUE(HasRow(tables.t, [](const auto& r) { return r.H == 250 && r.B == 90 && r.tw == 10 && r.tf == 15; }));
    struct Flat {
        float H, tw;
    };
    for (const Flat f : {Flat{150, 12}, Flat{100, 8}})
        EXPECT_TRUE(HasRow(tables.flat, [&](const auto& r) { return r.H == f.H && r.tw == f.tw; }))
            << "Fb " << f.H << "x" << f.tw;
}

}  // namespace
