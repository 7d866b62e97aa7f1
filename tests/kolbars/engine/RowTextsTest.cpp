#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/kolbars/engine/EngineFixture.h"
#include "kolbars/engine/CapacityCurves.h"

namespace kolbars {
namespace {

using fixture::StartedState;

std::vector<double> Numbers(const StiffenerState& s) {
    const UsageFactors& u = s.UFs;
    return {
        u.UF1s,          u.UF1p,       u.UF2s,      u.UF2p,     u.InteractionUF, u.GoverningBucklingUF, u.UFv,
        u.UFpyield,      u.UFplat,     u.UFplat1,   u.UFplat2,  u.UFt,           u.PlateCurveUF,        u.UFp1,
        u.UFp2,          u.UFyp,       u.UFys,      u.UFzp,     u.UFzs,          u.StiffenerCurveUF,    u.UFstiffness,
        s.Section.ZStar, s.Values.Nsd, s.Values.lk, s.Values.p0};
}

std::vector<const common::ResultRow*> Rows(const StiffenerState& s) {
    const ResultRows& r = s.Results;
    return {&r.PlateYieldRow,      &r.LateralPressureRow, &r.PlateBucklingRow1,  &r.PlateBucklingRow2,
            &r.InteractionRowUF1s, &r.InteractionRowUF1p, &r.InteractionRowUF2s, &r.InteractionRowUF2p,
            &r.ShearRow,           &r.StiffnessRow,       &r.ThicknessRow,       &r.StiffenerYieldRowS,
            &r.StiffenerYieldRowP, &r.SectionModulusRowP, &r.SectionModulusRowS, &r.DeformationRow};
}

// The allowable usage factor beside every ratio is the case's own single,
// named with its digits: 0.955, where the single widened to a double wrote
// "0.95" (and Kolbar1 "0.96"). Every row that compares with the UF says so,
// evaluated or not; the section-modulus rows of WSD compare with 1.00.
TEST(RowTexts, UsageFactorIsNamedAsTheCaseHoldsIt) {
    for (const int format : {0, 1}) {
        SCOPED_TRACE(format);
        for (const bool evaluated : {true, false}) {
            StiffenerState s = StartedState();
            s.Input.UF = 0.955f;
            s.Input.SafetyFormat = static_cast<std::int16_t>(format);
            s.Input.psd = -0.05;
            if (!evaluated) s.Input.t = 0.05;  // refused: every row "not evaluated"
            common::SilentNotifier silent;
            Recalculate(s, silent);
            int compared = 0;
            for (const common::ResultRow* row : Rows(s)) {
                std::string text = row->Label + row->Values + row->Ratio + row->Reference;
                for (std::size_t at; (at = text.find("< 0.955")) != std::string::npos; ++compared) text.erase(at, 7);
                EXPECT_EQ(text.find("< 0.9"), std::string::npos) << text;  // no rounded UF left
            }
            // The shear row compares with half of it, 0.4775 (it said "0.48"),
            // its sign "<" or ">" by the verdict.
            EXPECT_EQ(s.Results.ShearRow.Reference.substr(3), " 0.4775  (Ch 7.8)");
            if (evaluated) {
                EXPECT_GE(compared, 6);
            }
        }
    }
}

// The rows that name a value of the case name it with the digits it holds:
// psd 0.035 (not "0.04" or "0.035" cut to "0.03"), t 20.04 (not "20.04" cut
// to "20.0"), s1 600.5 and l 3000.4 (not "601" and "3000"); the values the
// check works out (pRd, tmin, Iyeff, y) keep their patterns.
TEST(RowTexts, ValuesOfTheCaseNamedWithTheirDigits) {
    StiffenerState s = StartedState();
    s.Input.psd = 0.0355;
    s.Input.t = 20.04;
    s.Input.s1 = 600.5;
    s.Input.l = 3000.4;
    common::SilentNotifier silent;
    Recalculate(s, silent);
    const ResultRows& r = s.Results;
    struct Named {
        const char* row;
        const std::string& text;
        const char* part;
    };
    for (const Named& n : {Named{"lateral", r.LateralPressureRow.Values, "0.0355/"},
                           Named{"thickness", r.ThicknessRow.Values, "/20.04 = "},
                           Named{"deformation", r.DeformationRow.Values, "0.0355*(600.5+700)/2*3000.4^4/(384*E*"}})
        EXPECT_NE(n.text.find(n.part), std::string::npos) << n.row << ": " << n.text;
}

// A check run with its row texts left out works out the same usage factors,
// z* and error text as the one the user sees, and writes no row of its own:
// continuous and sniped, z* on, WSD, the stiffness check, a failed effective
// width and an axial force above the Euler force.
TEST(RowTextsOff, SameNumbersAndNoRows) {
    struct Case {
        const char* name;
        void (*edit)(StiffenerInput&);
    };
    const Case cases[] = {
        {"default", [](StiffenerInput&) {}},
        {"z* optimised", [](StiffenerInput& in) { in.OptimiseZStar = 1; }},
        {"z* with both sets",
         [](StiffenerInput& in) {
             in.OptimiseZStar = 1;
             in.psd = -0.05;
         }},
        {"sniped with stiffness",
         [](StiffenerInput& in) {
             in.SnipedStiffener = 1;
             in.StiffnessControl = 1;
         }},
        {"wsd", [](StiffenerInput& in) { in.SafetyFormat = 1; }},
        {"no effective plate",
         [](StiffenerInput& in) {
             in.SigyA = -250;
             in.SigyC = -250;
         }},
        {"above the Euler force",
         [](StiffenerInput& in) {
             in.l = 9000;
             in.SigxA = -300;
             in.SigxB = -300;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StiffenerState shown = StartedState();
        c.edit(shown.Input);
        StiffenerState quiet = shown;
        common::SilentNotifier silent;
        Recalculate(shown, silent);
        {
            const RowTextsOff off(quiet);
            Recalculate(quiet, silent);
        }
        EXPECT_TRUE(quiet.WriteRowTexts);
        EXPECT_EQ(Numbers(quiet), Numbers(shown));
        EXPECT_EQ(quiet.Status, shown.Status);
        EXPECT_EQ(quiet.CapacityStatus, shown.CapacityStatus);
        bool anyShown = false;
        for (const common::ResultRow* row : Rows(shown)) anyShown |= !row->Label.empty();
        // A line that is not evaluated never reads as a pass: no "<" before its limit.
        for (const common::ResultRow* row : Rows(shown)) {
            if (row->Ratio == "n/a") {
                EXPECT_EQ(row->Reference.find('<'), std::string::npos) << row->Label << row->Reference;
            }
        }
        EXPECT_TRUE(anyShown);
        // Only a step that could not be evaluated marks its rows, texts or not.
        for (const common::ResultRow* row : Rows(quiet)) {
            if (!row->Label.empty()) {
                EXPECT_EQ(row->Ratio, "n/a") << row->Label;
            }
        }
    }
}

// The switch is back on after a scope that ends by an exception, and a scope
// inside another puts back what the outer one set.
TEST(RowTextsOff, PutsTheSwitchBack) {
    StiffenerState s;
    try {
        const RowTextsOff off(s);
        EXPECT_FALSE(s.WriteRowTexts);
        { const RowTextsOff inner(s); }
        EXPECT_FALSE(s.WriteRowTexts);
        throw std::runtime_error("trial failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(s.WriteRowTexts);
}

// The capacity curve evaluates its trials without rows: the case's own rows
// stay as the last check wrote them.
TEST(RowTextsOff, CapacityCurveKeepsTheRowsOfTheCase) {
    StiffenerState s = fixture::Recalculated(StartedState());
    const StiffenerState before = s;
    ComputeStiffenerCapacityCurve(s);
    ASSERT_TRUE(s.Capacity.Stiffener.Computed);
    EXPECT_TRUE(s.WriteRowTexts);
    const auto now = Rows(s), then = Rows(before);
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i]->Label, then[i]->Label);
        EXPECT_EQ(now[i]->Values, then[i]->Values);
        EXPECT_EQ(now[i]->Ratio, then[i]->Ratio);
    }
}

}  // namespace
}  // namespace kolbars
