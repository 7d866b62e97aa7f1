// The moment and shear-force factors of the "Moment factors" picture, checked
// against beam theory worked by hand and against a small independent beam
// solver.
//
// Definitions: span l, line load of mean intensity q (total load W = q l),
// M = q l^2 / km, V = ktau q l. Position 1 is end 1, 2 the field, 3 end 3.
// The linear load is w(x) = 2 q x / l (0 at end 1, peak q_p = 2 q at end 3),
// x measured from end 1. Sagging moments are positive; km is given for the
// magnitude.
//
// Hand derivation, case by case:
// 1. Fixed-fixed, uniform. By symmetry R1 = R3 = q l / 2 (ktau 0.50, 0.50).
//    Fixed-end moments q l^2/12 (km1 = km3 = 12). Field moment at x = l/2:
//    R1 l/2 - q l^2/8 - q l^2/12 = q l^2 (1/4 - 1/8 - 1/12) = q l^2/24 (km2 = 24).
// 2. End 1 fixed, end 3 simple, uniform. Compatibility of the propped
//    cantilever: the prop at end 3 carries R3 = 3 q l/8, so R1 = 5 q l/8
//    (ktau 0.625 -> "0.63", 0.375 -> "0.38"). Moment at the fixed end:
//    R3 l - q l^2/2 = -q l^2/8 (km1 = 8); none at end 3 ("-"). Field: the
//    shear is zero at 3l/8 from end 3, M = R3 (3l/8) - q (3l/8)^2/2
//    = 9 q l^2/64 - 9 q l^2/128 = 9 q l^2/128 (km2 = 128/9 = 14.22 -> "14.2").
// 3. Simple-simple, uniform. R1 = R3 = q l/2; field moment q l^2/8 (km2 = 8).
// 4. Fixed-fixed, linear load. Fixed-end moments of a triangular load:
//    q_p l^2/30 at the zero end, q_p l^2/20 at the peak end; with q_p = 2 q
//    they are q l^2/15 (km1 = 15) and q l^2/10 (km3 = 10). Reactions: the
//    simple-beam ones W/3 and 2W/3 plus the end-moment couple
//    (M3 - M1)/l = q l (1/10 - 1/15) = q l/30 towards end 3:
//    R1 = q l (1/3 - 1/30) = 0.30 q l, R3 = q l (2/3 + 1/30) = 0.70 q l.
//    Field: V(x) = R1 - q x^2/l = 0 at x = l sqrt(0.3); there
//    M = -q l^2/15 + 0.3 q l x - q x^3/(3 l) = q l^2 (0.2 sqrt(0.3) - 1/15)
//    = 0.042878 q l^2 (km2 = 23.32 -> "23.3").
// 5. End 1 simple, end 3 fixed, linear load rising to the fixed end. With
//    M(x) = R1 x - q_p x^3/(6 l), zero deflection at end 1 of the cantilever
//    fixed at end 3 needs  integral_0^l M(x) x dx = R1 l^3/3 - q_p l^4/30 = 0,
//    so R1 = q_p l/10 = 0.2 q l and R3 = W - R1 = 0.8 q l. Fixed-end moment
//    M(l) = q_p l^2 (1/10 - 1/6) = -q_p l^2/15 = -2 q l^2/15 (km3 = 7.5).
//    Field: V = R1 - q_p x^2/(2 l) = 0 at x = l/sqrt(5); there
//    M = q_p l^2 (1/(10 sqrt 5) - 1/(30 sqrt 5)) = q_p l^2/(15 sqrt 5)
//    = 2 q l^2/(15 sqrt 5) (km2 = 15 sqrt(5)/2 = 16.77 -> "16.8").
// 6. Simple-simple, linear load. R1 = W/3, R3 = 2W/3 (ktau 0.33, 0.67).
//    Field: V = q l/3 - q x^2/l = 0 at x = l/sqrt(3); there
//    M = q l x/3 - q x^3/(3 l) = q l^2 (2/(9 sqrt 3)) (km2 = 9 sqrt(3)/2 =
//    7.79 -> "7.8").
#include "common/ui/MomentFactors.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

using namespace common;

namespace {

// Simpson's rule over [a, b] with n (even) intervals.
double Integrate(const std::function<double(double)>& f, double a, double b, int n = 2000) {
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) sum += f(a + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

// The support moments, field moment and reactions of a beam of span 1 under
// the line load of mean intensity 1, found by direct integration of
// EI y'' = M (EI = 1): unknowns R1, the moment M1 at end 1 and the slope t0
// at end 1, with M(x) = M1 + R1 x - L(x) and L(x) = integral_0^x w(s)(x-s) ds.
struct BeamResult {
    double m1, m3, field, r1, r3;
};

BeamResult Solve(const MomentFactorCase& c) {
    const auto w = [&c](double s) { return c.load == LineLoad::Uniform ? 1.0 : 2.0 * s; };
    const auto L = [&w](double x) { return Integrate([&](double s) { return w(s) * (x - s); }, 0, x, 200); };
    const double total = Integrate(w, 0, 1);
    // Rows: three conditions a * (R1, M1, t0) = b.
    double a[3][3], b[3];
    // End 1: fixed, slope 0; simple, moment 0.
    if (c.end1 == BeamEnd::Fixed) a[0][0] = 0, a[0][1] = 0, a[0][2] = 1, b[0] = 0;
    else a[0][0] = 0, a[0][1] = 1, a[0][2] = 0, b[0] = 0;
    // End 3 deflection 0: t0 + M1/2 + R1/6 - integral (1-s) L(s) ds = 0.
    a[1][0] = 1.0 / 6, a[1][1] = 0.5, a[1][2] = 1,
    b[1] = Integrate([&](double s) { return (1 - s) * L(s); }, 0, 1, 400);
    // End 3: fixed, slope t0 + M1 + R1/2 - integral L = 0; simple, M(1) = 0.
    if (c.end3 == BeamEnd::Fixed) {
        a[2][0] = 0.5, a[2][1] = 1, a[2][2] = 1, b[2] = Integrate(L, 0, 1, 400);
    } else {
        a[2][0] = 1, a[2][1] = 1, a[2][2] = 0, b[2] = L(1);
    }
    // Cramer's rule.
    const auto det = [](const double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const double d = det(a);
    double x[3];
    for (int k = 0; k < 3; ++k) {
        double m[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m[i][j] = j == k ? b[i] : a[i][j];
        x[k] = det(m) / d;
    }
    const double r1 = x[0], m1 = x[1];
    const auto moment = [&](double at) { return m1 + r1 * at - L(at); };
    // The field moment where the shear R1 - integral_0^x w changes sign.
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (r1 - Integrate(w, 0, mid, 200) > 0 ? lo : hi) = mid;
    }
    return {m1, moment(1), moment(lo), r1, total - r1};
}

struct Row {
    BeamEnd end1, end3;
    LineLoad load;
    std::array<const char*, 5> texts;  // km1, km2, km3, ktau1, ktau3 as shown
};

// The cases and the texts of the table, as worked out above.
const Row kRows[] = {
    {BeamEnd::Fixed, BeamEnd::Fixed, LineLoad::Uniform, {"12", "24", "12", "0.50", "0.50"}},
    {BeamEnd::Fixed, BeamEnd::Simple, LineLoad::Uniform, {"8", "14.2", "-", "0.63", "0.38"}},
    {BeamEnd::Simple, BeamEnd::Simple, LineLoad::Uniform, {"-", "8", "-", "0.50", "0.50"}},
    {BeamEnd::Fixed, BeamEnd::Fixed, LineLoad::RisingToEnd3, {"15", "23.3", "10", "0.30", "0.70"}},
    {BeamEnd::Simple, BeamEnd::Fixed, LineLoad::RisingToEnd3, {"-", "16.8", "7.5", "0.20", "0.80"}},
    {BeamEnd::Simple, BeamEnd::Simple, LineLoad::RisingToEnd3, {"-", "7.8", "-", "0.33", "0.67"}},
};

}  // namespace

TEST(MomentFactorTable, RowsShowTheHandWorkedFactors) {
    ASSERT_EQ(std::size(kRows), kMomentFactorCases.size());
    for (std::size_t i = 0; i < kMomentFactorCases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i + 1));
        const MomentFactorCase& c = kMomentFactorCases[i];
        const Row& r = kRows[i];
        EXPECT_EQ(c.end1, r.end1);
        EXPECT_EQ(c.end3, r.end3);
        EXPECT_EQ(c.load, r.load);
        EXPECT_EQ(MomentFactorText(c.km1), r.texts[0]);
        EXPECT_EQ(MomentFactorText(c.km2), r.texts[1]);
        EXPECT_EQ(MomentFactorText(c.km3), r.texts[2]);
        EXPECT_EQ(ShearFactorText(c.kTau1), r.texts[3]);
        EXPECT_EQ(ShearFactorText(c.kTau3), r.texts[4]);
    }
}

// The exact closed forms of the derivation above.
TEST(MomentFactorTable, IrrationalFieldFactorsMatchTheirClosedForms) {
    EXPECT_DOUBLE_EQ(kMomentFactorCases[1].km2, 128.0 / 9.0);
    EXPECT_NEAR(kMomentFactorCases[3].km2, 1 / (0.2 * std::sqrt(0.3) - 1.0 / 15), 1e-12);
    EXPECT_NEAR(kMomentFactorCases[4].km2, 15 * std::sqrt(5.0) / 2, 1e-12);
    EXPECT_NEAR(kMomentFactorCases[5].km2, 9 * std::sqrt(3.0) / 2, 1e-12);
}

// Every factor against the beam solved by integration: support moments and
// reactions from compatibility, the field moment where the shear is zero. A
// simply supported end has no moment, which the table shows as "-".
TEST(MomentFactorTable, FactorsMatchTheBeamSolvedByIntegration) {
    for (std::size_t i = 0; i < kMomentFactorCases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i + 1));
        const MomentFactorCase& c = kMomentFactorCases[i];
        const BeamResult beam = Solve(c);
        const auto support = [](BeamEnd end, double moment, double km) {
            if (end == BeamEnd::Simple) {
                EXPECT_NEAR(moment, 0, 1e-12);
                EXPECT_EQ(km, kNoMoment);
            } else {
                EXPECT_LT(moment, 0);  // hogging
                EXPECT_NEAR(km, -1 / moment, 1e-8 * km);
            }
        };
        support(c.end1, beam.m1, c.km1);
        support(c.end3, beam.m3, c.km3);
        EXPECT_NEAR(c.km2, 1 / beam.field, 1e-8 * c.km2);
        EXPECT_NEAR(c.kTau1, beam.r1, 1e-10);
        EXPECT_NEAR(c.kTau3, beam.r3, 1e-10);
    }
}
