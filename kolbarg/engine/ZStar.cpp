// z* optimisation: scan the position of the axial force over the section
// height in 1 mm steps and keep the one whose largest usage factor is least.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "common/core/CheckedMath.h"
#include "common/core/ScanTie.h"
#include "kolbarg/engine/EngineText.h"
#include "kolbarg/engine/GirderEngine.h"

namespace kolbarg {

namespace {

// uf = n + (m0 + dz z) / d with d = MRd (1 - NSd/Ne)
struct Line {
    double n, m0, dz, d;
};

// Two neighbouring scan steps are worked out at once, with the same
// operations in the same order as for one (so the same values).
using Pair = double __attribute__((vector_size(16)));
using FloatPair = float __attribute__((vector_size(8)));

float Scan(GirderState& st, const Line (&lines)[4]) {
    const EffectiveGirderSection& es = st.Section;
    UsageFactorCurves& c = st.Curves;
    const GirderCheckValues& v = st.Values;
    const double A = 1 - common::Div(v.NSd, v.Ne, "NSd/Ne");

    // The scan range, kept inside the curve tables (positions 0 to 6000).
    const int wantFirst = -static_cast<int>(es.zlo);
    // (zhi bounded first so that the conversion to int is always defined)
    const int wantLast = static_cast<int>(std::clamp(es.zhi, -1e6, 1e6)) - 1;
    const int first = std::max(wantFirst, -UsageFactorCurves::kOffset);
    const int last = std::min(wantLast, UsageFactorCurves::kPositions - 1 - UsageFactorCurves::kOffset);
    if (first != wantFirst || last != wantLast) {
        st.Results.ScanNote = "z* scan limited to " + std::to_string(first + 1) + " .. " + std::to_string(last + 1) +
                              " mm: the section is deeper than the usage-factor curves reach";
    }
    c.ScanFirst = first;
    c.ScanLast = last;

    // The curves indexed by step (step i at position i + kOffset).
    constexpr int kOffset = UsageFactorCurves::kOffset;
    float* curve[4] = {c.CurveUF1g.data() + kOffset, c.CurveUF1p.data() + kOffset, c.CurveUF2g.data() + kOffset,
                       c.CurveUF2p.data() + kOffset};
    // At or above the elastic buckling load no position passes.
    if (!(A > 0)) {
        for (int i = first; i <= last; ++i)
            for (float* k : curve) k[i] = static_cast<float>(kUsageExceeded);
        return 2;
    }
    // The least of the largest usage factor of each step, the first on a tie.
    float best = 2;
    for (int i = first; i <= last; i += 2) {
        const bool both = i < last;  // an odd count ends on a single step
        // z of step i, metres, rounded as the curves hold it: float(i 0.001 + 0.001)
        const Pair steps = {static_cast<double>(i), static_cast<double>(i) + 1};
        const Pair z = __builtin_convertvector(__builtin_convertvector(steps * 0.001 + 0.001, FloatPair), Pair);
        FloatPair u[4];
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            const Line& l = lines[k];
            u[k] = __builtin_convertvector(l.n + (l.m0 + l.dz * z) / l.d, FloatPair);
        }
        FloatPair m = u[0];
#pragma GCC unroll 3
        for (int k = 1; k < 4; ++k) m = u[k] > m ? u[k] : m;
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            if (both) std::memcpy(curve[k] + i, &u[k], sizeof u[k]);
            else curve[k][i] = u[k][0];
        }
        if (m[0] < best) {
            best = m[0];
            st.Section.zStar = z[0];
        }
        if (both && m[1] < best) {
            best = m[1];
            st.Section.zStar = z[1];
        }
    }
    return best;
}

// NR: the resistance of the "-2 NSd/NRd" term, when the equation has one.
Line MakeLine(double NSd, double Nk, std::optional<double> NR, double M, double sign, double MRd, double A) {
    Line l;
    l.n = common::Div(NSd, Nk, "axial resistance");
    if (NR) l.n -= 2 * common::Div(NSd, *NR, "axial resistance");
    l.m0 = M;
    l.dz = sign * NSd;
    l.d = MRd * A;
    if (A > 0) common::Div(1, l.d, "bending resistance");
    return l;
}

double Amplification(const GirderCheckValues& v) { return 1 - common::Div(v.NSd, v.Ne, "NSd/Ne"); }

}  // namespace

float ComputeUsageCurvesEq750(GirderState& st) {
    const GirderCheckValues& v = st.Values;
    const double A = Amplification(v);
    const Line lines[4] = {MakeLine(v.NSd, v.NksRd1, {}, v.M1Sdmax, -1, v.Ms1Rd, A),
                           MakeLine(v.NSd, v.NkpRd1, v.NRd1, v.M1Sdmax, -1, v.Mp1Rd, A),
                           MakeLine(v.NSd, v.NksRd2, v.NRd2, v.M2Sdmax, +1, v.Mst2Rd, A),
                           MakeLine(v.NSd, v.NkpRd2, {}, v.M2Sdmax, +1, v.Mp2Rd, A)};
    return Scan(st, lines);
}

float ComputeUsageCurvesEq754(GirderState& st) {
    const GirderCheckValues& v = st.Values;
    const double A = Amplification(v);
    const Line lines[4] = {MakeLine(v.NSd, v.NksRd1, v.NRd1, v.M1Sdmin, +1, v.Mst1Rd, A),
                           MakeLine(v.NSd, v.NkpRd1, {}, v.M1Sdmin, +1, v.Mp1Rd, A),
                           MakeLine(v.NSd, v.NksRd2, {}, v.M2Sdmin, -1, v.Ms2Rd, A),
                           MakeLine(v.NSd, v.NkpRd2, v.NRd2, v.M2Sdmin, -1, v.Mp2Rd, A)};
    return Scan(st, lines);
}

void OptimizeZStar(GirderState& st) {
    const GirderCheckValues& v = st.Values;
    float a = 0, b = 0;
    if (v.psdPlusP0 >= 0) a = ComputeUsageCurvesEq750(st);
    if (v.psdMinusP0 <= 0) b = ComputeUsageCurvesEq754(st);
    // The curves and z* of the scan run last are the ones a new scan of the
    // same set would give: a set is scanned again only where the other set
    // was scanned after it.
    const bool scanned754 = v.psdMinusP0 <= 0;
    if (common::Eq750SetGoverns(a, b)) {
        if (scanned754) ComputeUsageCurvesEq750(st);
        CheckInteractionEq750(st);
    } else {
        if (!scanned754) ComputeUsageCurvesEq754(st);
        CheckInteractionEq754(st);
    }
}

}  // namespace kolbarg
