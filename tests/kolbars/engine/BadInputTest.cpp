// Values the input boxes warn about but keep: every run ends normally, no
// usage factor is NaN or infinite, and a run that could not evaluate a check
// says so instead of showing a passing value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/kolbars/engine/EngineFixture.h"
#include "kolbars/engine/CapacityCurves.h"

namespace kolbars {
namespace {

struct BadCase {
    const char* name;
    std::function<void(StiffenerState&)> set;
};

TEST(BadInput, EveryRunEndsNormally) {
    const BadCase cases[] = {
        {"t = 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.t = 0;
         }},
        {"t < 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.t = -5.0f;
         }},
        {"l = 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.l = 0;
             in.s1 = 0;
             in.s2 = 0;
         }},
        {"s1 = s2 = 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.s1 = 0;
             in.s2 = 0;
         }},
        {"E = 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.E = 0;
         }},
        {"gm = 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.gm = 0;
         }},
        {"user grade fyp = 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.PlateGrade = 3;
             in.fyp = 0;
         }},
        {"user grade fys = 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.StiffenerGrade = 3;
             in.fys = 0;
         }},
        {"Lg = 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.Lg = 0;
             in.s1 = 0;
             in.s2 = 0;
         }},
        {"lt = 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.lt = 0;
         }},
        {"own lk = 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.OwnValuesContinuous = 1;
             in.lkc = 0;
         }},
        {"own km = 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.OwnValuesContinuous = 1;
             in.Km2Continuous = 0;
         }},
        {"sniped km1 = 0",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.SnipedStiffener = 1;
             in.Km1Continuous = 0;
         }},
        {"built-up T of zero size",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.ProfileType = kBuiltUpT;
             in.BuiltUpT = {0, 0, 0, 0};
         }},
        {"bulb flat row with c = 0.45 r",
         [](StiffenerState& st) {
             st.Profiles.bulb.rows[11] = {200, 10, 4.5f, 10, 2510};
             st.Profiles.bulb.LastRow = 11;
             st.Input.ProfileType = kBulbFlat;
             st.Input.BulbFlatRow = 11;
         }},
        {"huge stresses",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.SigxA = 1e30;
             in.SigyA = -1e30;
             in.Tau = 1e30f;
         }},
        {"huge pressure",
         [](StiffenerState& st) {
             StiffenerInput& in = st.Input;
             in.psd = 1e30;
         }},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        StiffenerState s = fixture::StartedState();
        c.set(s);
        s.Input.OptimiseZStar = 1;
        common::RecordingNotifier notes;
        ASSERT_NO_THROW(Recalculate(s, notes));
        const UsageFactors& u = s.UFs;
        bool anyNotComputed = false;
        for (double v : {u.UF1s, u.UF1p, u.UF2s, u.UF2p, u.GoverningBucklingUF, u.UFv, u.UFpyield, u.UFplat,
                         double(u.UFt), u.UFp1, u.UFp2, u.UFyp, u.UFys, u.UFzp, u.UFzs, u.StiffenerCurveUF}) {
            EXPECT_TRUE(std::isfinite(v));
            anyNotComputed = anyNotComputed || v == common::kNotComputed;
        }
        // A value the run could not compute comes with a reason, except the
        // support rows of a sniped stiffener, which are never computed.
        if (anyNotComputed && s.Input.SnipedStiffener == 0) {
            EXPECT_TRUE(s.Status.NotEvaluated());
        }
        ASSERT_NO_THROW(ComputeStiffenerCapacityCurve(s, CurveBounds{20, 20}));
        ASSERT_NO_THROW(ComputePlateCapacityCurve(s, CurveBounds{20, 20}));
    }
}

// A flange thicker than the whole built-up T leaves a web of negative
// height: the stiffener is refused, and the check stops at the profile with
// its reason instead of a negative, green shear usage factor.
TEST(BadInput, WebOfNoAreaStopsTheCheck) {
    StiffenerState s = fixture::StartedState();
    s.Input.ProfileType = kBuiltUpT;
    s.Input.BuiltUpT = {100, 90, 9, 150};
    common::RecordingNotifier notes;
    ASSERT_NO_THROW(Recalculate(s, notes));
    EXPECT_NE(s.Status.Reason().find("the stiffener profile could not be evaluated (web height hw not positive)"),
              std::string::npos)
        << s.Status.Reason();
    EXPECT_NE(s.Results.ShearRow.Colour, common::kColourGreen) << s.Results.ShearRow.Ratio;
    EXPECT_TRUE(s.CapacityStatus.NotEvaluated());
}

}  // namespace
}  // namespace kolbars
