// The worked example of the theory manual is the new-project case run through
// the whole check with the shipped tables: every number the manual marks is
// the program's own, formatted as the manual shows it. The same case on the
// tests' own tables (355 MPa) is worked by hand in
// DefaultCase.RunsWholeAndMatchesTheHandCalculation.
#include <gtest/gtest.h>

#include "common/core/NumberFormat.h"
#include "tests/kolbars/engine/EngineFixture.h"
#include "tests/common/ManualPages.h"

namespace kolbars {
namespace {

// Formats a value with a pattern such as "0.00", "0.0000" or "0.000E+0", so each number is
// compared as the text the manual prints rather than as a double with a tolerance.
std::string F(double v, const char* pattern) { return common::FormatNumber(v, pattern, '.'); }
// The four parts are joined with nothing between them, so a manual line is compared whole: any
// change in label wording, spacing, value text, ratio or reference breaks the match.
std::string Line(const common::ResultRow& r) { return r.Label + r.Values + r.Ratio + r.Reference; }

// The new-project case with some inputs changed, checked as the window does.
template <class Change>
StiffenerState NewCaseWith(Change change) {
    // The recorded notes are dropped when the function returns; only the recalculated state goes
    // back to the caller.
    common::RecordingNotifier notes;
    // The data directory loads the shipped tables, so the numbers differ from those of the tests'
    // own 355 MPa tables that StartedState() uses without an argument.
    StiffenerState s = fixture::StartedState(MERVANE_DATA_DIR);
    // The change must come before Recalculate: inputs edited afterwards would leave every derived
    // value stale.
    change(s.Input);
    Recalculate(s, notes);
    return s;
}

// The values the manual's notes quote, each from a run of the case the note
// names; the claims the notes make about those runs are checked here too.
std::vector<manualtest::Computed> NoteValues() {
    // The note values are pushed in the order of the blocks below, and the main run's values are
    // appended after them by the test.
    std::vector<manualtest::Computed> values;
    {
        // Eq 7.16 without a root in field 2 only: field 1's transverse
        // buckling is checked, the capacity check is not evaluated.
        const StiffenerState s = NewCaseWith([](StiffenerInput& in) {
            // Uneven spacing with equal transverse compression at both ends is the case the note
            // describes: Eq 7.16 finds a root in field 1 but none in field 2.
            in.s1 = 300;
            in.s2 = 900;
            in.SigyA = -160;
            in.SigyC = -160;
        });
        // A missing root in any field marks the effective plate as absent for the whole stiffener,
        // not only for field 2.
        EXPECT_TRUE(s.Plates.NoEffectivePlate);
        // The capacity check keeps its own status, while the main status below carries the Eq 7.16
        // message.
        EXPECT_TRUE(s.CapacityStatus.NotEvaluated());
        // find rather than equality: the reason may carry other text around the field 2 message.
        EXPECT_NE(s.Status.Reason().find("Cy neg root for plate: 2"), std::string::npos) << s.Status.Reason();
        // EXPECT_EQ compares exactly, because an interaction factor that was never computed must
        // hold the sentinel itself, not a number near it.
        for (double uf : {s.UFs.UF1s, s.UFs.UF1p, s.UFs.UF2s, s.UFs.UF2p}) EXPECT_EQ(uf, common::kNotComputed);
        // A positive UFp1 shows that field 1's transverse plate buckling check still ran despite
        // field 2's missing root.
        EXPECT_GT(s.UFs.UFp1, 0);
        values.push_back({"noroot-ufp1", F(s.UFs.UFp1, "0.00")});
        values.push_back({"noroot-ufp2", F(s.UFs.UFp2, "0.00")});
        // The shear check rests on the web, not on the effective plate: it
        // is listed as the batch file writes it.
        EXPECT_TRUE(s.Results.ShearRow.Shown());
        // The shown ratio must be UFv at two decimals, the same text the note quotes below; a
        // blank or "n/a" here would contradict the note.
        EXPECT_EQ(s.Results.ShearRow.Ratio, F(s.UFs.UFv, "0.00"));
        values.push_back({"noroot-ufv", F(s.UFs.UFv, "0.00")});
    }
    {
        // A stocky stiffener of a weaker steel than its plate: fkp = fyp
        // puts NkpRd above NRd.
        common::RecordingNotifier notes;
        // This block cannot use NewCaseWith: its change only sees the inputs, but the grade index
        // below needs the material table that is held in the state.
        StiffenerState s = fixture::StartedState(MERVANE_DATA_DIR);
        StiffenerInput& in = s.Input;
        in.ProfileType = kBuiltUpL;
        // A grade past the table's is the user's own yield stress.
        in.PlateGrade = in.StiffenerGrade = static_cast<std::int16_t>(s.Materials.LastGrade());
        in.fyp = 460;
        in.fys = 235;
        // A short span of 800 makes the stiffener stocky; the next checks require lamdapl at or
        // below 0.2.
        in.l = 800;
        Recalculate(s, notes);
        EXPECT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
        EXPECT_EQ(F(in.fyp, "0"), "460");
        EXPECT_EQ(F(in.fys, "0"), "235");
        EXPECT_LE(s.Values.lamdapl, 0.2);
        // This is the note's claim: with fkp = fyp = 460 from the stronger plate, NkpRd1 exceeds
        // NRd1, which rests on the 235 MPa stiffener.
        EXPECT_GT(s.Values.NkpRd1, s.Values.NRd1);
        // The profile label is quoted so the manual names the section the run used.
        values.push_back({"fkpnote-stiffener", s.CurrentStiffener.Label});
        values.push_back({"fkpnote-lamdapl", F(s.Values.lamdapl, "0.0000")});
        values.push_back({"fkpnote-nkprd", F(s.Values.NkpRd1, "0.0")});
        values.push_back({"fkpnote-nrd", F(s.Values.NRd1, "0.0")});
    }
    {
        // Cy of field 1 is not cut at 1: se exceeds the mean spacing.
        const StiffenerState s = NewCaseWith([](StiffenerInput& in) { in.s2 = 600; });
        // se above 600 with both spacings at 600 shows Cy1 was kept above 1; a cut at 1 would give
        // se = 600 exactly.
        EXPECT_GT(s.Section.se, 600.0);
        values.push_back({"equal-cy1", F(s.Values.Cy1, "0.0000")});
        values.push_back({"equal-se", F(s.Section.se, "0.0")});
    }
    {
        // sigma_pd1 below zero is taken as 0.001.
        const StiffenerState s = NewCaseWith([](StiffenerInput& in) {
            // Longitudinal stress of 320 at both ends drives sigma_pd1 below zero, the case in
            // which the note says it is taken as 0.001.
            in.SigxA = -320;
            in.SigxB = -320;
        });
        values.push_back({"nobending-uft", F(s.UFs.UFt, "0.00")});
        // The whole thickness row is compared, so the manual shows how the row reads when the
        // floor of 0.001 is used.
        values.push_back({"nobending-row", Line(s.Results.ThicknessRow)});
    }
    // Each entry pairs a key with formatted text; the main test passes the whole list to the
    // manual comparison.
    return values;
}

TEST(TheoryManualTest, WorkedExampleIsTheNewCase) {
    common::RecordingNotifier notes;
    // The default new-project case on the shipped tables, with no inputs changed.
    StiffenerState s = fixture::StartedState(MERVANE_DATA_DIR);
    Recalculate(s, notes);
    // ASSERT rather than EXPECT: if the run was not evaluated, every comparison below would only
    // repeat the one failure.
    ASSERT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
    const StiffenerInput& in = s.Input;
    const StiffenerSection& k = s.CurrentStiffener;
    const DesignStresses& d = s.Stresses;
    const PlateFields& p = s.Plates;
    const EffectiveStiffenerSection& x = s.Section;
    const StiffenerCheckValues& v = s.Values;
    const UsageFactors& u = s.UFs;
    const ResultRows& r = s.Results;
    // By hand: sigj = sqrt(100^2 + 30^2 - 3000 + 3 x 40^2) = 112.694 in every corner,
    //   UFpyield = 112.694 / (315 / 1.15) = 0.41142;
    //   sigpd1 = 1.3 (273.913 - 112.694) = 209.585, tmin = 15.8 x 0.7 x sqrt(30) / sqrt(209.585)
    //   = 4.18447, UFt = 0.20922;
    //   Vrd = 1269 x 315 / sqrt(3) / 1.15 / 1000 = 200.684 kN, Vsd = 0.03 x 650 x 3000 / 2 / 1000
    //   = 29.25 kN, UFv = 0.14575.
    EXPECT_NEAR(u.UFpyield, 0.41142, 1e-5);
    // The tolerance of 1e-5 matches the five decimals of the hand values above; for example
    // 0.41142 = 112.694 / 273.913.
    EXPECT_NEAR(u.UFt, 0.20922, 1e-5);
    EXPECT_NEAR(u.UFv, 0.14575, 1e-5);
    // Scientific pattern for the large section values (moments of inertia and moduli), three
    // decimals with an exponent, as in "2.337E+6".
    const char* const E3 = "0.000E+0";
    // The note values are computed first, in separate runs, and the main run's values are appended
    // after them.
    std::vector<manualtest::Computed> computed = NoteValues();
    // Every entry reads from the one run above, except "grade", whose name comes from the table at
    // PlateGrade (at throws if the index is out of range), and "ksp", which is worked here from
    // Tau and fyp: with Tau 40 and fyp 315, sqrt(1 - 3 * (40/315)^2) = 0.9755.
    computed.insert(computed.end(), {
                                        {"grade", s.Materials.grades.at(in.PlateGrade).name},
                                        {"fyp", F(in.fyp, "0")},
                                        {"iz", F(k.Iz, E3)},
                                        {"fys", F(in.fys, "0")},
                                        {"e", F(in.E, "0")},
                                        {"gm", F(in.gm, "0.00")},
                                        {"uf", F(in.UF, "0.00")},
                                        {"t", F(in.t, "0")},
                                        {"s1", F(in.s1, "0")},
                                        {"s2", F(in.s2, "0")},
                                        {"l", F(in.l, "0")},
                                        {"lt", F(in.lt, "0")},
                                        {"lg", F(in.Lg, "0")},
                                        {"sigxa", F(in.SigxA, "0.0")},
                                        {"sigxb", F(in.SigxB, "0.0")},
                                        {"sigya", F(in.SigyA, "0.0")},
                                        {"sigyc", F(in.SigyC, "0.0")},
                                        {"tau", F(in.Tau, "0.0")},
                                        {"psd", F(in.psd, "0.00")},
                                        {"stiffener", k.Label},
                                        {"ax", F(k.Ax, "0")},
                                        {"aw", F(k.Aw, "0")},
                                        {"af", F(k.Af, "0")},
                                        {"ez", F(k.ez, "0.000")},
                                        {"iy", F(k.Iy, E3)},
                                        // Stresses and effective width
                                        {"sigxsd", F(d.Sigxsd, "0.0")},
                                        {"sigysd1", F(d.SigySd1, "0.0")},
                                        {"sigysd2", F(d.SigySd2, "0.0")},
                                        {"lambdap1", F(p.LambdaP1, "0.0000")},
                                        {"lambdap2", F(p.LambdaP2, "0.0000")},
                                        {"cx1", F(v.Cx1, "0.0000")},
                                        {"cx2", F(v.Cx2, "0.0000")},
                                        {"sigyr1", F(p.SigyR1, "0.00")},
                                        {"sigyr2", F(p.SigyR2, "0.00")},
                                        {"cy1", F(v.Cy1, "0.0000")},
                                        {"cy2", F(v.Cy2, "0.0000")},
                                        {"se", F(x.se, "0.0")},
                                        // Section
                                        {"ae", F(x.Ae, "0.0")},
                                        {"zp", F(x.zp, "0.000")},
                                        {"zt", F(x.zt, "0.000")},
                                        {"ie", F(x.Ie, E3)},
                                        {"ier", F(x.ie, "0.000")},
                                        {"wep2", F(x.Wep2, E3)},
                                        {"wes2", F(x.Wes2, E3)},
                                        {"iyeff", F(x.Iyeff, E3)},
                                        {"wpfield", F(x.WpField, E3)},
                                        {"wsfield", F(x.WsField, E3)},
                                        {"vsd", F(x.Vsd, "0.00")},
                                        {"vrd", F(x.Vrd, "0.00")},
                                        {"ufv", F(u.UFv, "0.0000")},
                                        // Plate checks
                                        {"ufpyield", F(u.UFpyield, "0.0000")},
                                        {"uft", F(u.UFt, "0.0000")},
                                        {"ksp", F(std::sqrt(1 - 3 * std::pow(double(in.Tau) / in.fyp, 2)), "0.0000")},
                                        {"sigyrd1", F(v.SigyRd1, "0.00")},
                                        {"sigyrd2", F(v.SigyRd2, "0.00")},
                                        {"ufp1", F(u.UFp1, "0.0000")},
                                        {"ufp2", F(u.UFp2, "0.0000")},
                                        {"taucrg", F(v.Taucrg, "0.0")},
                                        {"taucrl", F(v.Taucrl, "0.0")},
                                        {"taurd", F(v.TauRd, "0.00")},
                                        {"platerow", Line(r.PlateYieldRow)},
                                        {"lateralrow", Line(r.LateralPressureRow)},
                                        {"thicknessrow", Line(r.ThicknessRow)},
                                        {"buckrow1", Line(r.PlateBucklingRow1)},
                                        {"buckrow2", Line(r.PlateBucklingRow2)},
                                        // Capacity
                                        {"pf", F(v.pf, "0.00000")},
                                        {"lk", F(v.lk, "0.0")},
                                        {"km1", F(in.Km1Continuous, "0")},
                                        {"km2", F(in.Km2Continuous, "0")},
                                        {"n", F(v.n, "0.0000")},
                                        {"cc", F(v.C, "0.0000")},
                                        {"beta", F(v.Beta, "0.0000")},
                                        {"fet", F(v.fET, "0.00")},
                                        {"ft", F(v.fT, "0.00")},
                                        {"fe", F(v.fe, "0.00")},
                                        {"lamdast", F(v.lamdast, "0.0000")},
                                        {"fks", F(v.fks, "0.00")},
                                        {"lamdapl", F(v.lamdapl, "0.0000")},
                                        {"fkp", F(v.fkp, "0.00")},
                                        {"frsupport", F(v.frSupport, "0.00")},
                                        {"frfield", F(v.frField, "0.00")},
                                        {"nsd", F(v.Nsd, "0.0")},
                                        {"p0", F(v.p0, "0.00000")},
                                        {"psdplusp0", F(v.psdPlusP0, "0.00000")},
                                        {"psdminusp0", F(v.psdMinusP0, "0.00000")},
                                        {"m1sdmax", F(v.M1Sdmax, "0.00")},
                                        {"m2sdmax", F(v.M2Sdmax, "0.00")},
                                        {"nksrd1", F(v.NksRd1, "0.0")},
                                        {"nkprd1", F(v.NkpRd1, "0.0")},
                                        {"nrd1", F(v.NRd1, "0.0")},
                                        {"nrd2", F(v.NRd2, "0.0")},
                                        {"ne", F(v.Ne, "0.0")},
                                        {"ms1rd", F(v.Ms1Rd, "0.00")},
                                        {"mst2rd", F(v.Mst2Rd, "0.00")},
                                        {"mp1rd", F(v.Mp1Rd, "0.00")},
                                        {"mp2rd", F(v.Mp2Rd, "0.00")},
                                        {"u", F(v.u, "0.0000")},
                                        {"uf1s", F(u.UF1s, "0.0000")},
                                        {"uf1p", F(u.UF1p, "0.0000")},
                                        {"uf2s", F(u.UF2s, "0.0000")},
                                        {"uf2p", F(u.UF2p, "0.0000")},
                                        {"row1s", Line(r.InteractionRowUF1s)},
                                        {"row1p", Line(r.InteractionRowUF1p)},
                                        {"row2s", Line(r.InteractionRowUF2s)},
                                        {"row2p", Line(r.InteractionRowUF2p)},
                                        {"shearrow", Line(r.ShearRow)},
                                        // Stiffener yield
                                        {"ufyp", F(u.UFyp, "0.0000")},
                                        {"ufys", F(u.UFys, "0.0000")},
                                        {"ufzp", F(u.UFzp, "0.0000")},
                                        {"ufzs", F(u.UFzs, "0.0000")},
                                        {"yieldrows", Line(r.StiffenerYieldRowS)},
                                        {"yieldrowp", Line(r.StiffenerYieldRowP)},
                                        {"modrowp", Line(r.SectionModulusRowP)},
                                        {"modrows", Line(r.SectionModulusRowS)},
                                    });
    // The manual page is read from the data directory and every marked value in it is compared
    // against the key list; the comparison is keyed, so the order of the entries does not matter
    // to it.
    manualtest::ExpectManualMatches(MERVANE_DATA_DIR "/manuals/kolbars/theory.html", computed);
}

}  // namespace
}  // namespace kolbars
