// What the stiffener profile dialogs show and store, without windows.
//
// Fixture tables (fixtures/): bulb flats 120x6 (c 17, r 5, As 970),
// 140x7.5 (c 19, r 5.5, As 1250) and 200x10 (c 30, r 10, As 2510); rolled L
// 200x90x9x14 and 250x90x10x15; rolled T 200x100x10x15 and 300x120x12x20;
// flat bars 100x8 and 200x10.
#include <gtest/gtest.h>

#include "kolbars/engine/StiffenerProfile.h"
#include "kolbars/ui/dialogs/ProfileDialogLogic.h"

namespace kolbars::dialogs {
namespace {

StiffenerState Started() {
    StiffenerState s;
    SetDefaultInput(s);
    const std::string dir = std::string(MERVANE_TEST_DIR) + "/fixtures";
    EXPECT_TRUE(common::ReadProfileTables(dir, s.Profiles).ok());
    EXPECT_TRUE(common::ReadMaterials(dir, s.Materials).ok());
    s.MemberMaterials = s.Materials;
    return s;
}

std::string TextOf(const std::vector<LabelText>& texts, const std::string& name) {
    for (const LabelText& t : texts)
        if (t.name == name) return t.text;
    return "<none>";
}

std::vector<std::string> Names(const std::vector<LabelText>& texts) {
    std::vector<std::string> names;
    for (const LabelText& t : texts) names.push_back(t.name);
    return names;
}

TEST(ProfileDialogKinds, CaptionsPlacementAndPanelsOfTheTenDialogs) {
    struct Case {
        int kind;
        const char* form;
        const char* caption;
        double k;
        bool table, iz, verdict;
    };
    const Case cases[] = {
        {0, "stiffl", "L-table", 0.1, true, true, true},
        {1, "stifflb", "L-built-up", 0.2, false, true, true},
        {2, "stifft", "T-table", 0.3, true, true, true},
        {3, "stifftb", "T-built-up", 0.4, false, true, true},
        {4, "stifff", "Flatbar-table", 0.5, true, false, false},
        {5, "stifffb", "Flatbar-built-up", 0.6, false, false, false},
        {6, "stiffhp", "Bulb Flats ", 0.7, true, true, true},
        {7, "stiffrhs", "RHS", 0.7, false, false, true},
        {8, "stiffusp", "Trapez-profile", 0.8, false, false, true},
        {9, "stiffib", "I-built-up", 1.0, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const DialogKind* d = DialogFor(c.kind);
        ASSERT_NE(d, nullptr);
        EXPECT_STREQ(d->form, c.form);
        EXPECT_STREQ(d->caption, c.caption);
        EXPECT_DOUBLE_EQ(d->placement, c.k);
        EXPECT_EQ(d->table, c.table);
        EXPECT_EQ(d->hasIz, c.iz);
        EXPECT_EQ(d->hasVerdict, c.verdict);
    }
    EXPECT_EQ(DialogFor(-1), nullptr);
    EXPECT_EQ(DialogFor(10), nullptr);
}

TEST(ProfileDialogKinds, EnterOrderOfTheBuiltUpBoxes) {
    auto order = [](int kind) {
        std::vector<std::string> names;
        for (const BoxRule& r : DialogFor(kind)->boxes) names.push_back(r.box);
        return names;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(order(kBuiltUpL), (V{"isth", "istb", "isttw", "isttf", "istaa"}));
    EXPECT_EQ(order(kBuiltUpT), (V{"isth", "istb", "isttw", "isttf"}));
    EXPECT_EQ(order(kBuiltUpFlatBar), (V{"isth", "isttw"}));
    EXPECT_EQ(order(kRHS), (V{"isth", "istb", "isttw"}));
    EXPECT_EQ(order(kTrapezoid), (V{"isth", "istb", "ista", "isttw"}));
    EXPECT_EQ(order(kBuiltUpI), (V{"isth", "istb", "isttw", "isttf"}));
}

TEST(ProfileListEntries, OneEntryPerRowInTableOrderWithShortestNumbers) {
    const StiffenerState s = Started();
    using V = std::vector<std::string>;
    EXPECT_EQ(ProfileListEntries(s.Profiles, kBulbFlat, '.'), (V{"BF 120x6", "BF 140x7.5", "BF 200x10"}));
    EXPECT_EQ(ProfileListEntries(s.Profiles, kRolledL, '.'), (V{"L200x90x9x14", "L250x90x10x15"}));
    EXPECT_EQ(ProfileListEntries(s.Profiles, kRolledT, '.'), (V{"T200x100x10x15", "T300x120x12x20"}));
    EXPECT_EQ(ProfileListEntries(s.Profiles, kRolledFlatBar, '.'), (V{"Fb100x8", "Fb200x10"}));
    // The locale's separator.
    EXPECT_EQ(ProfileListEntries(s.Profiles, kBulbFlat, ',')[1], "BF 140x7,5");
    // Built-up kinds have no list; an empty table gives an empty list.
    EXPECT_TRUE(ProfileListEntries(s.Profiles, kBuiltUpT, '.').empty());
    common::ProfileTables empty;
    EXPECT_TRUE(ProfileListEntries(empty, kBulbFlat, '.').empty());
}

TEST(ProfileListEntries, StoredRowOfEachTableKind) {
    StiffenerInput in;
    in.BulbFlatRow = 3;
    in.LRow = 4;
    in.TRow = 5;
    in.FlatBarRow = 6;
    EXPECT_EQ(StoredRowValue(in, kBulbFlat), 3);
    EXPECT_EQ(StoredRowValue(in, kRolledL), 4);
    EXPECT_EQ(StoredRowValue(in, kRolledT), 5);
    EXPECT_EQ(StoredRowValue(in, kRolledFlatBar), 6);
    EXPECT_EQ(StoredRow(in, kBuiltUpL), nullptr);
}

TEST(ProfileDimensionTexts, BulbFlatShowsBWithOneDecimalTheLWhole) {
    StiffenerState s = Started();
    s.Input.BulbFlatRow = 2;
    SetStiffenerProfile(s, kBulbFlat);
    // Bulb 200x10, c 30, r 10: equivalent flange B = tw + c - 0.45 r = 35.5,
    // tf = (As - H tw) / (B - tw) = (2510 - 2000) / 25.5 = 20.
    const auto bulb = ProfileDimensionTexts(s.CurrentStiffener, kBulbFlat, '.');
    EXPECT_EQ(
        bulb,
        (std::vector<LabelText>{
            {"sth", "200 mm"}, {"sttw", "10.0 mm"}, {"stc", "30.0 mm"}, {"strr", "10.0 mm"}, {"stb", "35.5 mm"}}));
    s.Input.LRow = 0;
    SetStiffenerProfile(s, kRolledL);
    EXPECT_EQ(ProfileDimensionTexts(s.CurrentStiffener, kRolledL, ','),
              (std::vector<LabelText>{{"sth", "200 mm"}, {"stb", "90 mm"}, {"sttw", "9,0 mm"}, {"sttf", "14,0 mm"}}));
    s.Input.FlatBarRow = 0;
    SetStiffenerProfile(s, kRolledFlatBar);
    EXPECT_EQ(ProfileDimensionTexts(s.CurrentStiffener, kRolledFlatBar, '.'),
              (std::vector<LabelText>{{"sth", "100 mm"}, {"sttw", "8.0 mm"}}));
}

// A table row's dimensions are values the case takes from the table: named
// with their digits (tw 9.25, not the "9.3" of "##0.0"; H 200.5, not "201");
// the bulb's equivalent flange B, worked out from the row, keeps its pattern
// (tw + c - 0.45 r = 10.25 + 30.25 - 4.5 = 36.0, "36.0").
TEST(ProfileDimensionTexts, TableDimensionsNamedWithTheirDigits) {
    StiffenerState s = Started();
    s.Profiles.l.rows[0].H = 200.5f;
    s.Profiles.l.rows[0].tw = 9.25f;
    s.Profiles.l.rows[0].tf = 14.05f;
    s.Input.LRow = 0;
    SetStiffenerProfile(s, kRolledL);
    EXPECT_EQ(
        ProfileDimensionTexts(s.CurrentStiffener, kRolledL, '.'),
        (std::vector<LabelText>{{"sth", "200.5 mm"}, {"stb", "90 mm"}, {"sttw", "9.25 mm"}, {"sttf", "14.05 mm"}}));
    s.Profiles.bulb.rows[2].tw = 10.25f;
    s.Profiles.bulb.rows[2].c = 30.25f;
    s.Input.BulbFlatRow = 2;
    SetStiffenerProfile(s, kBulbFlat);
    const auto bulb = ProfileDimensionTexts(s.CurrentStiffener, kBulbFlat, '.');
    ASSERT_EQ(bulb.size(), 5u);
    EXPECT_EQ(bulb[1].text, "10.25 mm");
    EXPECT_EQ(bulb[2].text, "30.25 mm");
    EXPECT_EQ(bulb[4].text, "36.0 mm");
}

TEST(BuiltUpBoxTexts, PatternsOfTheBoxes) {
    StiffenerState s = Started();
    s.Input.BuiltUpL = {200.4f, 90.6f, 9.25f, 12, 2.5f};
    SetStiffenerProfile(s, kBuiltUpL);
    // H and B whole, thicknesses and the L's a with one decimal, where that
    // writes the value itself; else the value's own digits (200.4, which
    // "##0" writes 200).
    EXPECT_EQ(BuiltUpBoxTexts(s.CurrentStiffener, kBuiltUpL, '.'),
              (std::vector<LabelText>{
                  {"isth", "200.4"}, {"istb", "90.6"}, {"isttw", "9.25"}, {"isttf", "12.0"}, {"istaa", "2.5"}}));
    EXPECT_DOUBLE_EQ(double(s.Input.BuiltUpL.H), double(200.4f));
    s.Input.BuiltUpTrapezoid = {200, 90, 50.4f, 9};
    SetStiffenerProfile(s, kTrapezoid);
    EXPECT_EQ(BuiltUpBoxTexts(s.CurrentStiffener, kTrapezoid, '.'),
              (std::vector<LabelText>{{"isth", "200"}, {"istb", "90"}, {"ista", "50.4"}, {"isttw", "9.0"}}));
}

// Built-up T 200x90x9x12, worked by hand:
//   web hw = 200 - 12 = 188, Aw = 188 x 9 = 1692; flange Af = 90 x 12 = 1080
//   Ax = 2772 mm2; g = 7850 kg/m3 x 2772e-6 m2 = 21.76 kg/m
//   ez = (1692 x 94 + 1080 x 194) / 2772 = 132.961 mm
//   Iy = 9 x 188^3 / 12 + 90 x 12^3 / 12 + 1692 (94 - 132.961)^2 + 1080 (194 - 132.961)^2
//      = 4983504 + 12960 + 2568393 + 4023815 = 1.1588672E+7 mm4
//   Iz = Af B^2 / 12 = 1080 x 8100 / 12 = 729000 mm4 (the flange is centred)
// The effective-plate values are set by hand to exercise the patterns.
TEST(PropertyTexts, BuiltUpTPanelWorkedByHand) {
    StiffenerState s = Started();
    SetStiffenerProfile(s, kBuiltUpT);
    s.Section.se = 512.34f;
    s.Section.Ae = 12345.6;
    s.Section.zp = 45.67;
    s.Section.Ie = 1.23456e7;
    s.Section.Wep2 = 2.5e5;
    s.Section.Wes2 = -2;  // a value the check marked as not computed is shown as it is
    const auto texts = PropertyTexts(s, kBuiltUpT, '.');
    EXPECT_EQ(texts, (std::vector<LabelText>{
                         {"sta", "2772 mm2"},
                         {"stg", "21.8 kg/m"},
                         {"stiy", "1.159E+7 mm4"},
                         {"stiz", "7.290E+5 mm4"},
                         {"se", "512.3 mm"},
                         {"ae", "1.235E+4 mm2"},
                         {"zp", "45.7 mm (el)"},
                         {"iy", "1.235E+7 mm4"},
                         {"wep2", "2.500E+5 mm3"},
                         {"wes2", "-2.000E+0 mm3"},
                     }));
    EXPECT_EQ(TextOf(PropertyTexts(s, kBuiltUpT, ','), "se"), "512,3 mm");
}

TEST(PropertyTexts, MembersDifferInIzAndTheBulbFlange) {
    StiffenerState s = Started();
    // Built-up I 200x90x9x12: Iz of one flange = 1080 x 90^2 / 12 = 729000.
    SetStiffenerProfile(s, kBuiltUpI);
    EXPECT_EQ(TextOf(PropertyTexts(s, kBuiltUpI, '.'), "stiz"), "7.290E+5 mm4 (one flange)");
    using V = std::vector<std::string>;
    const V withoutIz{"sta", "stg", "stiy", "se", "ae", "zp", "iy", "wep2", "wes2"};
    for (int kind : {kRolledFlatBar, kBuiltUpFlatBar, kRHS, kTrapezoid}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Names(PropertyTexts(s, kind, '.')), withoutIz);
    }
    // The bulb flat shows its equivalent tf (20, see above) first.
    s.Input.BulbFlatRow = 2;
    SetStiffenerProfile(s, kBulbFlat);
    const auto bulb = PropertyTexts(s, kBulbFlat, '.');
    ASSERT_FALSE(bulb.empty());
    EXPECT_EQ(bulb.front(), (LabelText{"sttf", "20.0 mm"}));
    EXPECT_EQ(TextOf(bulb, "sta"), "2510 mm2");
    EXPECT_TRUE(PropertyTexts(s, 10, '.').empty());
}

TEST(VerdictLines, FlangeAndWebLinesWithTheirVerdicts) {
    EffectiveStiffenerSection sec;
    sec.LocalFlangeText = "Flange: c = 40.5 <= 40.5";
    sec.LocalFlangeOutstand = 40.5f;
    sec.LocalFlangeLimit = 40.5f;  // equal to its limit: OK
    sec.LocalWebText = "Web: hw = 188.0 <= 150.0";
    sec.LocalWebHeight = 188;
    sec.LocalWebLimit = 150;  // above its limit: NOK
    using V = std::vector<VerdictLine>;
    const V both{{"Flange: c = 40.5 <= 40.5", true, " (Eq 9.1)"}, {"Web: hw = 188.0 <= 150.0", false, " (Eq 9.2)"}};
    for (int kind : {kRolledL, kBuiltUpL, kRolledT, kBuiltUpT, kBuiltUpI}) EXPECT_EQ(VerdictLines(sec, kind), both);
    EXPECT_TRUE(VerdictLines(sec, kRolledFlatBar).empty());
    EXPECT_TRUE(VerdictLines(sec, kBuiltUpFlatBar).empty());
    // A kind without a flange line shows the web line alone, on top.
    sec.LocalFlangeText = " ";
    EXPECT_EQ(VerdictLines(sec, kBulbFlat), (V{{"Web: hw = 188.0 <= 150.0", false, " (Eq 9.2)"}}));
    // One float step above the limit is NOK.
    sec.LocalWebHeight = std::nextafter(150.0f, 200.0f);
    EXPECT_FALSE(VerdictLines(sec, kRHS).front().ok);
    sec.LocalWebHeight = 150.0f;
    EXPECT_TRUE(VerdictLines(sec, kRHS).front().ok);
}

TEST(AcceptDimension, RangeRulesOfTheBoxes) {
    // A replaced value is stored as the text the box then shows ("0.1") is
    // stored when typed or read from a file: the field's single or the
    // double of that text.
    const double kReplaced = -1e9;
    struct Case {
        int kind;
        const char* box;
        float typed;
        const char* shown;
        const char* warning;  // nullptr: none
        double stored;
    };
    const Case cases[] = {
        {kBuiltUpL, "isth", 3, "3", " H >= 5 ", 3},                  // kept as typed
        {kBuiltUpL, "isth", 5, "5", nullptr, 5},                     // the limit itself passes
        {kBuiltUpT, "isth", 4.9f, "4.9", " H >= 5 ", double(4.9f)},  // "##0" writes 5
        {kBuiltUpT, "istb", 4, "4", " B >= 5 ", 4},
        {kBuiltUpL, "isttw", 0, "0.1", " tw >= 0.1 ", kReplaced},  // replaced, and the box shows it
        {kBuiltUpI, "isttw", -2, "0.1", " tw >= 0.1 ", kReplaced},
        {kBuiltUpT, "isttw", 0.1f, "0.1", nullptr, double(0.1f)},
        {kBuiltUpT, "isttf", 0.1f, "0.1", nullptr, double(0.1f)},
        {kBuiltUpI, "isttf", 0.05f, "0.1", " tf >= 0.1 ", kReplaced},
        {kBuiltUpL, "istaa", -2, "0.0", " a >= 0 ", 0},  // the L's a becomes 0
        {kTrapezoid, "ista", -2, "-2", " a >= 0 ", -2},  // the trapezoid's stays
        {kTrapezoid, "ista", 0, "0", nullptr, 0},
        {kBuiltUpFlatBar, "isttw", 0, "0.1", " tw >= 0.1 ", kReplaced},
        {kRHS, "isttw", 8, "8.0", nullptr, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(DialogFor(c.kind)->form) + " " + c.box + " " + std::to_string(c.typed));
        StiffenerInput in;
        const BoxRule* rule = nullptr;
        for (const BoxRule& r : DialogFor(c.kind)->boxes)
            if (std::string(r.box) == c.box) rule = &r;
        ASSERT_NE(rule, nullptr);
        const AcceptResult r = AcceptDimension(in, c.kind, *rule, c.typed, '.');
        EXPECT_EQ(r.shown, c.shown);
        EXPECT_EQ(r.warning.has_value(), c.warning != nullptr);
        if (c.warning && r.warning) {
            EXPECT_EQ(*r.warning, c.warning);
        }
        double stored = c.stored;
        if (stored == kReplaced) {
            StiffenerInput typed;
            std::string text = c.shown;
            StoreBuiltUpValue(typed, c.kind, rule->dimension,
                              common::ReadTypedNumber(text, common::DecimalMode{0}).Value());
            stored = BuiltUpValue(typed, c.kind, rule->dimension);
        }
        EXPECT_DOUBLE_EQ(BuiltUpValue(in, c.kind, rule->dimension), stored);
    }
}

TEST(AcceptDimension, EachBoxWritesItsOwnRecord) {
    StiffenerInput in;
    for (int kind : {kBuiltUpL, kBuiltUpT, kBuiltUpFlatBar, kRHS, kTrapezoid, kBuiltUpI}) {
        float v = 10;
        for (const BoxRule& rule : DialogFor(kind)->boxes) AcceptDimension(in, kind, rule, v += 1, '.');
    }
    EXPECT_DOUBLE_EQ(in.BuiltUpL.H, 11);
    EXPECT_DOUBLE_EQ(in.BuiltUpL.B, 12);
    EXPECT_DOUBLE_EQ(in.BuiltUpL.tw, 13);
    EXPECT_DOUBLE_EQ(in.BuiltUpL.tf, 14);
    EXPECT_DOUBLE_EQ(in.BuiltUpL.a, 15);
    EXPECT_DOUBLE_EQ(in.BuiltUpT.H, 11);
    EXPECT_DOUBLE_EQ(in.BuiltUpT.tf, 14);
    EXPECT_DOUBLE_EQ(in.BuiltUpFlatBar.H, 11);
    EXPECT_DOUBLE_EQ(in.BuiltUpFlatBar.tw, 12);
    EXPECT_DOUBLE_EQ(in.BuiltUpRHS.B, 12);
    EXPECT_DOUBLE_EQ(in.BuiltUpRHS.tw, 13);
    EXPECT_DOUBLE_EQ(in.BuiltUpTrapezoid.a, 13);
    EXPECT_DOUBLE_EQ(in.BuiltUpTrapezoid.tw, 14);
    EXPECT_DOUBLE_EQ(in.BuiltUpI.H, 11);
    EXPECT_DOUBLE_EQ(in.BuiltUpI.tf, 14);
    // A typed value is stored as the double a case file holding its text gives.
    EXPECT_EQ(in.BuiltUpT.H.StoredKind(), StoredNumber::Kind::Double);
    AcceptDimension(in, kBuiltUpT, DialogFor(kBuiltUpT)->boxes[0], common::TypedValue(200.7f, 200.7), '.');
    EXPECT_EQ(in.BuiltUpT.H.Value(), 200.7);
}

TEST(CloseRereads, HAndBAgainWithTheirClosePatterns) {
    EXPECT_TRUE(CloseRereads(kRolledL).empty());
    const auto flat = CloseRereads(kBuiltUpFlatBar);
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_STREQ(flat[0].box, "isth");
    for (int kind : {kBuiltUpL, kBuiltUpT, kRHS, kTrapezoid, kBuiltUpI}) {
        SCOPED_TRACE(kind);
        const auto reads = CloseRereads(kind);
        ASSERT_EQ(reads.size(), 2u);
        StiffenerInput in;
        // B is written back with one decimal at close; exactly 5 passes.
        const AcceptResult b = StoreOnClose(in, kind, reads[1], 5, '.');
        EXPECT_EQ(b.shown, "5.0");
        EXPECT_FALSE(b.warning);
        const AcceptResult h = StoreOnClose(in, kind, reads[0], 3, '.');
        EXPECT_EQ(h.shown, "3");
        EXPECT_EQ(h.warning.value_or(""), " H >= 5 ");
        EXPECT_DOUBLE_EQ(BuiltUpValue(in, kind, Dimension::H), 3);
    }
}

TEST(PlaceDialog, CentredOnTheHeightAndAShareOfTheFreeWidth) {
    // Main window at (100, 50), 1000 x 800; dialog 400 x 300.
    // top = 50 + 800/2 - 300/2 = 300; left = 100 + (1000 - 400) k.
    EXPECT_EQ(PlaceDialog(100, 50, 1000, 800, 400, 300, 0.4).left, 340);
    EXPECT_EQ(PlaceDialog(100, 50, 1000, 800, 400, 300, 0.4).top, 300);
    // k = 1: the right edges meet (700 + 400 = 1100 = 100 + 1000).
    EXPECT_EQ(PlaceDialog(100, 50, 1000, 800, 400, 300, 1.0).left, 700);
    EXPECT_EQ(PlaceDialog(100, 50, 1000, 800, 400, 300, 0.1).left, 160);
}

TEST(FigureScaleCaption, FollowsTheFlag) {
    EXPECT_STREQ(FigureScaleCaption(1), "Figure not to scale");
    EXPECT_STREQ(FigureScaleCaption(0), "Figure to scale");
}

}  // namespace
}  // namespace kolbars::dialogs
