// The worked example of the theory manual is the new-project case run through
// the whole check with the shipped tables: every number the manual marks is
// the program's own, formatted as the manual shows it. The same case on the
// tests' own tables (355 MPa) is worked by hand in RecalculateTest.DefaultCaseByHand.
#include <cmath>

#include <gtest/gtest.h>

#include "common/core/NumberFormat.h"
#include "tests/kolbarg/engine/EngineFixture.h"
#include "tests/common/ManualPages.h"

namespace kolbarg {
namespace {

// Formats v by a pattern such as "0", "0.00" or "0.000E+0", always with '.' as the decimal point,
// so each number is turned into a string before it is compared with the manual.
std::string F(double v, const char* pattern) { return common::FormatNumber(v, pattern, '.'); }
// Joins a result row's label, values, ratio and reference with no separator, so a whole row is
// compared as one string and a change in any part, or in its padding, changes the match.
std::string Line(const common::ResultRow& r) { return r.Label + r.Values + r.Ratio + r.Reference; }

// Runs the new-project case through the whole check and compares the values the manual marks with
// the program's own results, formatted as the manual prints them.
TEST(TheoryManualTest, WorkedExampleIsTheNewCase) {
    // Built on the shipped tables under MERVANE_DATA_DIR rather than the tests' own tables; that
    // is why the yield stress in the hand values below is 315 and not 355.
    auto st = fixture::NewState(MERVANE_DATA_DIR);
    // Collects the notices Recalculate raises; none of them are checked here.
    common::RecordingNotifier n;
    // Computes every value read below, so it must run before any of the references that follow are
    // used.
    Recalculate(*st, n);
    // A case that was not evaluated would leave every compared value meaningless, so the test
    // stops here and prints the status text instead of reporting a long list of mismatches.
    ASSERT_FALSE(st->Status.NotEvaluated()) << StatusText(*st);
    // These short aliases keep the key/value table below readable; they are const references into
    // st and are only valid after Recalculate has run.
    const GirderInput& in = st->Input;
    const GirderSection& g = st->CurrentGirder;
    const StiffenerSection& sf = st->CurrentStiffener;
    const EffectiveGirderSection& x = st->Section;
    const GirderCheckValues& v = st->Values;
    const UsageFactors& u = st->UFs;
    const GirderResults& r = st->Results;
    // By hand, the values that differ from the 355 MPa case only through the
    // yield stress (the section moduli are those worked there):
    //   UFyp = 120.497 / 315 x 1.15 = 0.43990; UFyg = 136.800 / 315 x 1.15 = 0.49943;
    //   tw_req = 0.5 x 6000 x 2500 x 0.05 / (0.5 x 315 / 1.15) / 580 = 4.72079, UFaw = 0.39340;
    //   Vrd = 6960 x 315 / sqrt(3) / 1.15 / 1000 = 1100.68 kN, UFlv = 375 / 1100.68 = 0.34070.
    EXPECT_NEAR(u.UFyp, 0.43990, 1e-5);
    EXPECT_NEAR(u.UFyg, 0.49943, 1e-5);
    // UFaw is tw_req / tw: with the default web thickness of 12, 4.72079 / 12 = 0.39340.
    EXPECT_NEAR(u.UFaw, 0.39340, 1e-5);
    // Only the yield stress changes from the 355 MPa default case, where UFlv = 0.302310, so the
    // value here scales by fy: 0.302310 x 355 / 315 = 0.34070.
    EXPECT_NEAR(u.UFlv, 0.34070, 1e-5);
    // The shear term: tauRd = 315 / sqrt(3) / 1.15 = 158.144 governs, u = (40 / 158.144)^2 = 0.06398;
    // Eq 7.50 without it: 1828.8 / 11835.8 + 521.74 / (951.79 x 0.983395) = 0.71195.
    EXPECT_NEAR(st->Values.u, 0.06398, 1e-5);
    // UF1g is checked without u; the table below prints UF1g + u only as a separate "uf1gu" entry.
    // The tolerance of 1e-4 is ten times that of the checks above.
    EXPECT_NEAR(u.UF1g, 0.71195, 1e-4);
    // psd times the mean plate width gives a line load on the girder in N/mm; it is also the base
    // of the m1 and m2 moments, q Lg^2 / Km, that are worked out in the table.
    const double q = in.psd * v.LMean;  // N/mm
    // Exponent pattern for the large values (inertias, moduli, moments): one digit before the
    // point and three after, so these values are compared to four significant digits.
    const char* const E3 = "0.000E+0";
    // Each key names a number marked in the manual page, paired with the string the program
    // produces for it. Some entries are derived inside the table rather than read from the
    // results: m1, m2, amp = 1 - NSd/Ne, and uf1gu = UF1g + u. UF1g also appears twice, at four
    // and at three decimals, because the manual prints it both ways.
    manualtest::ExpectManualMatches(MERVANE_DATA_DIR "/manuals/kolbarg/theory.html",
                                    {
                                        {"grade", st->Materials.grades.at(in.PlateGrade).name},
                                        {"fyp", F(in.fyp, "0")},
                                        {"fyg", F(in.fyg, "0")},
                                        {"e", F(in.E, "0")},
                                        {"gm", F(in.gm, "0.00")},
                                        {"uf", F(in.UF, "0.00")},
                                        {"t", F(in.t, "0")},
                                        {"s", F(in.s, "0")},
                                        {"l1", F(in.L1, "0")},
                                        {"l2", F(in.L2, "0")},
                                        {"lg", F(in.Lg, "0")},
                                        {"lp", F(in.Lp, "0")},
                                        {"lt", F(in.Lt, "0")},
                                        {"sigx1", F(in.Sigx1, "0.0")},
                                        {"sigx3", F(in.Sigx3, "0.0")},
                                        {"sigy", F(in.Sigy, "0.0")},
                                        {"tau", F(in.Tau, "0.0")},
                                        {"psd", F(in.psd, "0.00")},
                                        {"girder", g.Label},
                                        {"stiffener", sf.Label},
                                        {"a", F(g.A, "0")},
                                        {"aw", F(g.Aw, "0")},
                                        {"af", F(g.Af, "0")},
                                        {"hw", F(g.hw, "0")},
                                        {"iz", F(g.Iz, E3)},
                                        {"as", F(sf.As, "0")},
                                        {"is", F(sf.Is, E3)},
                                        // Plate flange
                                        {"sigxsd", F(v.Sigxsd, "0.0")},
                                        {"lmean", F(v.LMean, "0")},
                                        {"cxg", F(v.CxG, "0.0000")},
                                        {"cyg1", F(v.CyG1, "0.0000")},
                                        {"cyg2", F(v.CyG2, "0.0000")},
                                        {"ctg", F(v.CtG, "0.0000")},
                                        {"le", F(v.Le, "0.0")},
                                        {"lebending", F(v.LeBending, "0.0")},
                                        {"leyield", F(x.le_yield, "0.0")},
                                        // Section
                                        {"aeyield", F(x.Ae_yield, "0")},
                                        {"wyp", F(x.Wyp_yield, E3)},
                                        {"wyg", F(x.Wyg_yield, E3)},
                                        {"aegross", F(x.AeGross, "0")},
                                        {"ae", F(x.Ae, "0")},
                                        {"zp", F(x.zp, "0.00")},
                                        {"zt", F(x.zt, "0.00")},
                                        {"ie", F(x.Ie, E3)},
                                        {"wep1", F(x.Wep1, E3)},
                                        {"weg1", F(x.WeG1, E3)},
                                        {"zpl", F(x.zpl, "0.00")},
                                        {"classwebc", F(x.WebClassCompression, "0")},
                                        {"classwebt", F(x.WebClassTension, "0")},
                                        {"classweba", F(x.WebClassAxial, "0")},
                                        {"classflange", F(x.FlangeClass, "0")},
                                        // Yield, section modulus, web area
                                        {"q", F(q, "0.0")},
                                        {"m1", F(q * in.Lg * in.Lg / in.Km1Continuous, E3)},
                                        {"m2", F(q * in.Lg * in.Lg / in.Km2Continuous, E3)},
                                        {"ufyp", F(u.UFyp, "0.0000")},
                                        {"ufyg", F(u.UFyg, "0.0000")},
                                        {"ufzp", F(u.UFzp, "0.0000")},
                                        {"ufzg", F(u.UFzg, "0.0000")},
                                        {"ufaw", F(u.UFaw, "0.0000")},
                                        {"yieldrow2", Line(r.YieldRow2)},
                                        {"yieldrow1", Line(r.YieldRow1)},
                                        {"modulusrow1", Line(r.ModulusRow1)},
                                        {"modulusrow2", Line(r.ModulusRow2)},
                                        {"webarearow", Line(r.WebAreaRow)},
                                        // Capacity
                                        {"km1", F(in.Km1Continuous, "0")},
                                        {"km2", F(in.Km2Continuous, "0")},
                                        {"lk", F(v.LkInUse, "0")},
                                        {"ige", F(v.iGe, "0.000")},
                                        {"fe", F(v.fe, "0.00")},
                                        {"fetg", F(v.fETG, "0.00")},
                                        {"ftg", F(v.fTG, "0.00")},
                                        {"lamdast", F(v.lamdast, "0.0000")},
                                        {"fks", F(v.fks, "0.00")},
                                        {"lamdapl", F(v.lamdapl, "0.0000")},
                                        {"fkp", F(v.fkp, "0.00")},
                                        {"taucrl", F(v.Taucrl, "0.00")},
                                        {"taucrg", F(v.Taucrg, "0.00")},
                                        {"qf", F(v.Q, "0.0000")},
                                        {"cf", F(v.C, "0.0000")},
                                        {"p0side1", F(v.p0Side1, "0.00000")},
                                        {"p0side2", F(v.p0Side2, "0.00000")},
                                        {"p0", F(v.p0, "0.00000")},
                                        {"psdplusp0", F(v.psdPlusP0, "0.00000")},
                                        {"psdminusp0", F(v.psdMinusP0, "0.00000")},
                                        {"m1sdmax", F(v.M1Sdmax, "0.00")},
                                        {"m2sdmax", F(v.M2Sdmax, "0.00")},
                                        {"nsd", F(v.NSd, "0.0")},
                                        {"nksrd1", F(v.NksRd1, "0.0")},
                                        {"nksrd2", F(v.NksRd2, "0.0")},
                                        {"nkprd1", F(v.NkpRd1, "0.0")},
                                        {"nkprd2", F(v.NkpRd2, "0.0")},
                                        {"nrd1", F(v.NRd1, "0.0")},
                                        {"nrd2", F(v.NRd2, "0.0")},
                                        {"ne", F(v.Ne, "0.0")},
                                        {"amp", F(1 - v.NSd / v.Ne, "0.000000")},
                                        {"ms1rd", F(v.Ms1Rd, "0.00")},
                                        {"mst2rd", F(v.Mst2Rd, "0.00")},
                                        {"mp1rd", F(v.Mp1Rd, "0.00")},
                                        {"mp2rd", F(v.Mp2Rd, "0.00")},
                                        {"zstar", F(x.zStar, "0.000")},
                                        {"uf1g", F(u.UF1g, "0.0000")},
                                        // The shear term is worked out but not added to the usage factors.
                                        {"u", F(v.u, "0.0000")},
                                        {"uf1g3", F(u.UF1g, "0.000")},
                                        {"uf1gu", F(u.UF1g + v.u, "0.000")},
                                        {"uf1p", F(u.UF1p, "0.0000")},
                                        {"uf2g", F(u.UF2g, "0.0000")},
                                        {"uf2p", F(u.UF2p, "0.0000")},
                                        {"row1", Line(r.BucklingRow1)},
                                        {"row2", Line(r.BucklingRow2)},
                                        {"row3", Line(r.BucklingRow3)},
                                        {"row4", Line(r.BucklingRow4)},
                                        {"vsd", F(x.Vsd, "0.0")},
                                        {"vrd", F(x.Vrd, "0.00")},
                                        {"uflv", F(u.UFlv, "0.0000")},
                                        {"shearrow", Line(r.ShearRow)},
                                        {"lgt0", F(v.Lgt0, "0")},
                                    });
}

}  // namespace
}  // namespace kolbarg
