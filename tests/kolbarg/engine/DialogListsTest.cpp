// The lists, dimension labels and boxes of the profile dialogs.
#include "kolbarg/engine/DialogLists.h"

#include <gtest/gtest.h>

#include "tests/kolbarg/engine/ControlTexts.h"
#include "tests/kolbarg/engine/EngineFixture.h"

namespace kolbarg {
namespace {

using fixture::TextOf;

// The fixture tables: L 200x90x9x12, 250x90x10x15, 300x100x11x16; T row 0
// 300x150x10x15; flat bars 100x10, 200x12, 600x12; bulb flats 120x7,
// 140x7.5, ...
TEST(DialogListsTest, ListEntriesInTheirGeneralForm) {
    auto st = fixture::NewState();
    const auto l = ProfileListEntries(st->Profiles, kTableL, '.');
    ASSERT_EQ(l.size(), static_cast<size_t>(st->Profiles.l.LastRow + 1));
    EXPECT_EQ(l[0], "L200x90x9x12");
    EXPECT_EQ(l[2], "L300x100x11x16");
    EXPECT_EQ(ProfileListEntries(st->Profiles, kTableT, '.')[0], "T300x150x10x15");
    EXPECT_EQ(ProfileListEntries(st->Profiles, kTableFlatBar, '.')[1], "Fb200x12");
    const auto bulb = ProfileListEntries(st->Profiles, kBulbFlat, ',');
    EXPECT_EQ(bulb[0], "BF 120x7");
    EXPECT_EQ(bulb[1], "BF 140x7,5");  // the decimal kept, with the locale's separator
    EXPECT_TRUE(ProfileListEntries(st->Profiles, kBuiltUpT, '.').empty());

    // A table of one row lists one entry.
    common::ProfileTables one;
    one.l.rows[0] = {150, 90, 12.5f, 12.5f};
    one.l.LastRow = 0;
    EXPECT_EQ(ProfileListEntries(one, kTableL, '.'), std::vector<std::string>{"L150x90x12.5x12.5"});
    // Every digit the table holds: seven would name another single.
    one.l.rows[0] = {150.25f, 90, 12.345678f, 9.04f};
    EXPECT_EQ(ProfileListEntries(one, kTableL, ','), std::vector<std::string>{"L150,25x90x12,345678x9,04"});
}

// The dimensions of the table row in force are named with their digits where
// the label's pattern would round them; the bulb girder's flange width, which
// the section works out (tw + c - 0.45 r), keeps its pattern.
TEST(DialogListsTest, DimensionLabelsNameTheTablesDigits) {
    auto st = fixture::NewState();
    st->Profiles.t.rows[0] = {300.5f, 150, 10.25f, 15.05f};
    st->Input.GirderRows[kRowT] = 0;
    SetGirderProfile(*st, kTableT);
    const auto labels = GirderDimensionLabels(*st, kTableT);
    EXPECT_EQ(TextOf(labels, "sth"), "300.5 mm");
    EXPECT_EQ(TextOf(labels, "stb"), "150 mm");
    EXPECT_EQ(TextOf(labels, "sttw"), "10.25 mm");
    EXPECT_EQ(TextOf(labels, "sttf"), "15.05 mm");
    // Bulb row 1 with c 16.85, r 4.95: B = 7.5 + 16.85 - 2.2275 = 22.1225.
    auto& bulb = st->Profiles.bulb.rows[1];
    bulb.c = 16.85f;
    bulb.r = 4.95f;
    st->Input.GirderRows[kRowBulbFlat] = 1;
    SetGirderProfile(*st, kBulbFlat);
    const auto b = GirderDimensionLabels(*st, kBulbFlat);
    EXPECT_EQ(TextOf(b, "stc"), "16.85 mm");
    EXPECT_EQ(TextOf(b, "strr"), "4.95 mm");
    EXPECT_EQ(TextOf(b, "stb"), "22.1 mm");
}

TEST(DialogListsTest, DimensionLabelsOfTheChosenRow) {
    auto st = fixture::NewState();
    st->Input.GirderRows[kRowT] = 0;
    SetGirderProfile(*st, kTableT);
    const auto labels = GirderDimensionLabels(*st, kTableT);
    EXPECT_EQ(TextOf(labels, "sth"), "300 mm");
    EXPECT_EQ(TextOf(labels, "stb"), "150 mm");
    EXPECT_EQ(TextOf(labels, "sttw"), "10.0 mm");
    EXPECT_EQ(TextOf(labels, "sttf"), "15.0 mm");

    // Bulb flat row 1: H 140, tw 7.5, c 16.8, r 4.9; the girder dialog also
    // shows the equivalent flange width B = tw + c - 0.45 r = 22.095.
    st->Input.GirderRows[kRowBulbFlat] = 1;
    SetGirderProfile(*st, kBulbFlat);
    const auto bulb = GirderDimensionLabels(*st, kBulbFlat);
    EXPECT_EQ(TextOf(bulb, "sth"), "140 mm");
    EXPECT_EQ(TextOf(bulb, "sttw"), "7.5 mm");
    EXPECT_EQ(TextOf(bulb, "stc"), "16.8 mm");
    EXPECT_EQ(TextOf(bulb, "strr"), "4.9 mm");
    EXPECT_EQ(TextOf(bulb, "stb"), "22.1 mm");
    st->Input.StiffenerRows[kRowBulbFlat] = 1;
    SetStiffenerProfile(*st, kBulbFlat);
    EXPECT_EQ(TextOf(StiffenerDimensionLabels(*st, kBulbFlat), "stb"), "<absent>");

    // A stored row the table does not list shows no dimensions.
    st->Input.StiffenerRows[kRowFlatBar] = 40;
    for (const ControlText& t : StiffenerDimensionLabels(*st, kTableFlatBar)) EXPECT_EQ(t.text, "") << t.control;
}

TEST(DialogListsTest, BuiltUpBoxesShowTheRecordWithTheirPatterns) {
    auto st = fixture::NewState();
    st->Input.GirderBuiltUp.L = {600, 200, 12, 20.25, 12.5};
    SetGirderProfile(*st, kBuiltUpL);
    const auto l = GirderBuiltUpBoxTexts(*st, kBuiltUpL);
    EXPECT_EQ(TextOf(l, "isth"), "600");
    EXPECT_EQ(TextOf(l, "istb"), "200");
    EXPECT_EQ(TextOf(l, "isttw"), "12.0");
    EXPECT_EQ(TextOf(l, "isttf"), "20.25");  // "#0.0" writes "20.3", another tf
    EXPECT_EQ(TextOf(l, "istaa"), "12.5");
    // Stiffener trapezoid: a 50 shows "50", tw 9 shows "9.0".
    SetStiffenerProfile(*st, kTrapezoid);
    const auto u = StiffenerBuiltUpBoxTexts(*st, kTrapezoid);
    EXPECT_EQ(TextOf(u, "ista"), "50");
    EXPECT_EQ(TextOf(u, "isttw"), "9.0");
    EXPECT_EQ(TextOf(u, "isttf"), "<absent>");
}

TEST(DialogListsTest, BoxesWriteTheirOwnRecord) {
    GirderInput in;
    struct Case {
        bool girder;
        int kind;
        const char* box;
        float value;
    };
    const Case cases[] = {
        {true, kBuiltUpL, "istaa", 7},   {true, kTrapezoid, "ista", 33},          {true, kRhs, "istb", 150},
        {false, kBuiltUpI, "isttf", 14}, {false, kBuiltUpFlatBar, "isttw", 6.5f}, {false, kTrapezoid, "ista", 44}};
    for (const Case& c : cases) {
        const ProfileDialogInfo* d = FindProfileDialog(c.girder, c.kind);
        ASSERT_NE(d, nullptr);
        StoreDimension(in, *d, c.box, c.value);
        EXPECT_EQ(StoredDimension(in, *d, c.box), c.value) << d->name << " " << c.box;
    }
    EXPECT_EQ(in.GirderBuiltUp.L.aa, 7);
    EXPECT_EQ(in.GirderBuiltUp.Trapezoid.a, 33);
    EXPECT_EQ(in.StiffenerBuiltUp.Trapezoid.a, 44);
    EXPECT_EQ(in.StiffenerBuiltUp.T.tf, 12);  // other kinds keep their values
    EXPECT_EQ(FindProfileDialog(true, 9), nullptr);
    EXPECT_EQ(FindProfileDialog(false, -1), nullptr);
    // Every box is read by its field as by its name, each its own field.
    for (const auto* list : {&GirderDialogs(), &StiffenerDialogs()}) {
        for (const ProfileDialogInfo& d : *list) {
            float value = 3.5f;
            for (const DimensionBox& box : d.boxes) {
                EXPECT_NE(box.field, DimensionField::None) << d.name << " " << box.name;
                StoreDimension(in, d, box.name, value);
                value += 1;
            }
            value = 3.5f;
            for (const DimensionBox& box : d.boxes) {
                EXPECT_EQ(StoredDimension(in, d, box.field), value) << d.name << " " << box.name;
                value += 1;
            }
        }
    }
}

// The Enter cycle of every built-up dialog closes on its first box, and the
// rule texts are the ones the users know.
TEST(DialogListsTest, EnterCyclesAndRules) {
    struct Case {
        bool girder;
        int kind;
        std::vector<std::string> cycle;
    };
    const Case cases[] = {{true, kBuiltUpL, {"isth", "istb", "isttw", "isttf", "istaa"}},
                          {true, kTrapezoid, {"isth", "istb", "ista", "isttw"}},
                          {false, kBuiltUpI, {"isth", "istb", "isttw", "isttf"}},
                          {false, kBuiltUpFlatBar, {"isth", "isttw"}},
                          {false, kRhs, {"isth", "istb", "isttw"}}};
    for (const Case& c : cases) {
        const ProfileDialogInfo* d = FindProfileDialog(c.girder, c.kind);
        ASSERT_EQ(d->boxes.size(), c.cycle.size()) << d->name;
        for (size_t i = 0; i < c.cycle.size(); ++i) {
            EXPECT_EQ(d->boxes[i].name, c.cycle[i]) << d->name;
            EXPECT_EQ(d->boxes[i].enterTo, c.cycle[(i + 1) % c.cycle.size()]) << d->name;
        }
    }
    const ProfileDialogInfo* lb = FindProfileDialog(true, kBuiltUpL);
    EXPECT_STREQ(lb->boxes[4].warning, " a >= 0 ");
    EXPECT_TRUE(lb->boxes[4].reset);  // the L's a goes back to 0
    const ProfileDialogInfo* usp = FindProfileDialog(true, kTrapezoid);
    EXPECT_FALSE(usp->boxes[2].reset);  // the trapezoid's a stays as typed
    EXPECT_STREQ(usp->boxes[3].warning, " tw >= 0.1 ");
    EXPECT_STREQ(FindProfileDialog(false, kTrapezoid)->closeChecks[2].warning, " a > 0 ");
    EXPECT_TRUE(FindProfileDialog(true, kTableT)->closeChecks.empty());
    EXPECT_EQ(FindProfileDialog(false, kBuiltUpI)->k, 1.0);
    EXPECT_STREQ(FindProfileDialog(true, kBuiltUpT)->caption, "Girder: T-built-up");
}

}  // namespace
}  // namespace kolbarg
