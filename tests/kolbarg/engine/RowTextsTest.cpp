#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/kolbarg/engine/EngineFixture.h"

namespace kolbarg {
namespace {

using fixture::NewState;

std::vector<double> Numbers(const GirderState& s) {
    const UsageFactors& u = s.UFs;
    const GirderCheckValues& v = s.Values;
    return {u.UF1g, u.UF1p,          u.UF2g,          u.UF2p, u.UFlv, u.UFyg, u.UFyp, u.UFzg, u.UFzp,
            u.UFaw, s.Section.zStar, s.Results.ZsMax, v.NSd,  v.Ne,   v.Le,   v.p0,   v.u};
}

std::vector<const common::ResultRow*> Rows(const GirderState& s) {
    const GirderResults& r = s.Results;
    return {&r.BucklingRow1,
            &r.BucklingRow2,
            &r.BucklingRow3,
            &r.BucklingRow4,
            static_cast<const common::ResultRow*>(&r.ShearRow),
            &r.YieldRow1,
            &r.YieldRow2,
            &r.ModulusRow1,
            &r.ModulusRow2,
            &r.WebAreaRow};
}

// A check run with its row texts left out works out the same usage factors,
// z* and error text as the one the user sees and writes no row of its own:
// only a row whose check cannot pass is marked, with the same reason.
TEST(RowTextsOff, SameNumbersAndNoRows) {
    struct Case {
        const char* name;
        void (*edit)(GirderInput&);
        bool marked;  // some row of the case is "N/A"
    };
    const Case cases[] = {
        {"default", [](GirderInput&) {}, false},
        {"z* optimised", [](GirderInput& in) { in.OptimiseZStar = 1; }, false},
        {"sniped wsd",
         [](GirderInput& in) {
             in.SnipedGirder = 1;
             in.SafetyFormat = 1;
         },
         false},
        // Side 1 of Eq 7.16 has no real root.
        {"Eq 7.16",
         [](GirderInput& in) {
             in.Sigy = -300;
             in.L2 = 1000;
             in.Lp = 12000;
         },
         true},
        // Ne = 110387 / 100 = 1103.9 < NSd = 1828.8.
        {"NSd above Ne",
         [](GirderInput& in) {
             in.OwnValuesContinuous = 1;
             in.LkContinuous = 60000;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = NewState();
        c.edit(shown->Input);
        auto quiet = std::make_unique<GirderState>(*shown);
        common::SilentNotifier silent;
        Recalculate(*shown, silent);
        {
            const RowTextsOff off(*quiet);
            Recalculate(*quiet, silent);
        }
        EXPECT_TRUE(quiet->WriteRowTexts);
        EXPECT_EQ(Numbers(*quiet), Numbers(*shown));
        EXPECT_EQ(StatusText(*quiet), StatusText(*shown));
        EXPECT_EQ(quiet->Status.NotEvaluated(), shown->Status.NotEvaluated());
        bool anyMarked = false;
        const auto loud = Rows(*shown), silentRows = Rows(*quiet);
        for (std::size_t i = 0; i < loud.size(); ++i) {
            const common::ResultRow& q = *silentRows[i];
            const common::ResultRow& s = *loud[i];
            EXPECT_EQ(q.Ratio == "N/A", s.Ratio == "N/A") << s.Label;
            if (s.Ratio == "N/A") {
                anyMarked = true;
                EXPECT_EQ(q.Values, s.Values) << s.Label;
                EXPECT_EQ(q.Colour, common::kColourRed) << s.Label;
            } else {
                EXPECT_TRUE(q.Label.empty() && q.Values.empty() && q.Ratio.empty() && q.Reference.empty()) << s.Label;
            }
        }
        EXPECT_EQ(anyMarked, c.marked);
    }
}

// The switch is back on after a scope that ends by an exception, and a scope
// inside another puts back what the outer one set.
TEST(RowTextsOff, PutsTheSwitchBack) {
    GirderState s;
    try {
        const RowTextsOff off(s);
        EXPECT_FALSE(s.WriteRowTexts);
        { const RowTextsOff inner(s); }
        EXPECT_FALSE(s.WriteRowTexts);
        throw std::runtime_error("row failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(s.WriteRowTexts);
}

}  // namespace
}  // namespace kolbarg
