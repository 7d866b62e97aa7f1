// A result depends only on the case: for many seeded pairs of plate fields
// (A, B) that differ in everything that matters (every buckling case,
// pressure on either face, s > L, refused values, LRFD/WSD, table and user
// grades), B checked after A leaves what B leaves on a fresh state, in every
// field the result panel, the report, the sketch and a batch line read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/common/FieldSnapshot.h"
#include "tests/kolbar1/engine/Plate1Fixture.h"

namespace kolbar1::test {
namespace {

using fieldsnapshot::Fields;

class CaseMaker : public fieldsnapshot::Picker {
public:
    using Picker::Picker;
    float Stress() { return Pick({-250.0f, -120.0f, -60.0f, -20.0f, 40.0f, 150.0f}); }

    Plate1Input Case() {
        Plate1Input in;
        in.MaterialIndex = Pick<std::int16_t>({0, 1, 2, 3, 4, 4});  // 4: the user's own grade
        in.fyk = Pick<std::int16_t>({235, 355, 0});                 // typed; 0 is refused
        const bool wsd = Pick({false, true});
        in.gm = wsd ? 1.0f : 1.15f;
        in.UF = wsd ? Pick({0.8f, 0.9f}) : 1.0f;
        in.L = Pick({1000.0f, 2000.0f, 4000.0f});
        in.s = Pick({0.0f, 500.0f, 1000.0f, 3000.0f});  // 3000 > L sometimes: corrected to L
        in.t = Pick({0.0f, 5.0f, 10.0f, 20.0f, 45.0f, 70.0f});
        // Each buckling case by which stresses are zero.
        const int pattern = Pick({1, 2, 3, 4, 5, 6, 7});
        const float x = Stress(), y = Stress();
        in.SigxA = pattern == 2 || pattern == 3 || pattern == 6 ? 0 : x;
        in.SigxB = pattern == 5 || pattern == 7 ? Stress() : in.SigxA;
        in.SigyA = pattern == 1 || pattern == 3 || pattern == 5 ? 0 : y;
        in.SigyC = pattern == 6 || pattern == 7 ? Stress() : in.SigyA;
        in.Tau = pattern == 1 || pattern == 2 || pattern == 5 || pattern == 6 ? 0 : Pick({-80.0f, 30.0f, 0.0f});
        in.p = Pick({-0.3f, -0.05f, 0.0f, 0.0f, 0.05f, 0.3f, 2.0f});
        in.BucklingCheck = Pick({0.0f, 1.0f});
        return in;
    }
};

void Enter(Plate1State& st, const Plate1Input& in) { st.Input = in; }

// What the panel, the report, the sketch and a batch line read.
Fields Snapshot(const Plate1State& st) {
    Fields f;
    const Plate1Input& in = st.Input;
    f.Add("Input.fyk", in.fyk);
    f.Add("Input.s", in.s);
    f.Add("Input.BucklingCheck", in.BucklingCheck);
    f.Add("BreadthCorrected", st.BreadthCorrected);
    f.Add("CurrentFontSize", st.CurrentFontSize);

    const ResultPanel& p = st.Results;
    f.Add("Results.Written", p.Written);
    f.Add("Results.Yield", p.Yield);
    f.Add("Results.CheckBoxShown", p.CheckBoxShown);
    f.Add("Results.NotNecessaryLine.size", int(p.NotNecessaryLine.size()));
    for (const PanelText& t : p.NotNecessaryLine) {
        f.Add("Results.NotNecessaryLine.Text", t.Text);
        f.Add("Results.NotNecessaryLine.Bold", t.Bold);
        f.Add("Results.NotNecessaryLine.Colour", t.Colour);
    }
    f.Add("Results.BucklingRowShown", p.BucklingRowShown);
    f.Add("Results.Buckling", p.Buckling);
    f.Add("Results.LateralShown", p.LateralShown);
    f.Add("Results.SigjText", p.SigjText);
    f.Add("Results.Lateral", p.Lateral);

    const PlateCheckValues& c = st.Values;
    f.Add("Values.YieldRow", c.YieldRow);
    f.Add("Values.BucklingRow", c.BucklingRow);
    f.Add("Values.LateralRow", c.LateralRow);
    f.Add("Values.SigjText", c.SigjText);
    for (auto [n, uf] : {std::pair{"UFyield", &c.UFyield}, {"UFbuck", &c.UFbuck}, {"UFlat", &c.UFlat}})
        f.Add(std::string("Values.") + n, uf->has_value() ? std::to_string(**uf) : std::string("none"));
    f.Add("Values.EffectiveWidthsCurrent", c.EffectiveWidthsCurrent);
    for (auto [n, e] : {std::pair{"Status", &st.Status},
                        {"LateralStatus", &st.LateralStatus},
                        {"BucklingStatus", &st.BucklingStatus}}) {
        f.Add(std::string(n) + ".NotRun", e->NotRun());
        f.Add(std::string(n) + ".Evaluated", e->Evaluated());
        f.Add(std::string(n) + ".Reason", e->Reason());
    }

    // The sketch is drawn from these only when it is current; the widths
    // only when longitudinal compression reduced the plate.
    f.Add("SketchCurrent", st.SketchCurrent);
    if (st.SketchCurrent) {
        f.Add("SketchOffset", st.SketchOffset);
        f.Add("Values.BucklingCase", c.BucklingCase);
        f.Add("Values.SigySd", c.SigySd);
        f.Add("Values.SigySdDistance", c.SigySdDistance);
        if (c.EffectiveWidthsCurrent && c.Cx < 1) {
            for (auto [n, v] : {std::pair{"Cx", c.Cx},
                                {"psi", c.psi},
                                {"be1", c.be1},
                                {"be2", c.be2},
                                {"bt", c.bt},
                                {"bEndA", c.bEndA},
                                {"bStartB", c.bStartB}})
                f.Add(std::string("Values.") + n, v);
        }
    }
    return f;
}

std::string Describe(const Plate1Input& in) {
    char buf[300];
    std::snprintf(buf, sizeof buf,
                  "grade %d fyk %d gm %g UF %g L %g s %g t %g Sigx %g/%g Sigy %g/%g Tau %g p %g check %g",
                  in.MaterialIndex, in.fyk, double(in.gm), double(in.UF), double(in.L), double(in.s), double(in.t),
                  double(in.SigxA), double(in.SigxB), double(in.SigyA), double(in.SigyC), double(in.Tau), double(in.p),
                  double(in.BucklingCheck));
    return buf;
}

TEST(CaseIndependenceTest, CheckDependsOnlyOnTheCase) {
    auto maker = std::make_shared<CaseMaker>(20261212);
    fieldsnapshot::ExpectPairsHistoryFree<Plate1State, Plate1Input>(
        DefaultState(), 3000,
        {[maker] { return maker->Case(); }, Enter, [](Plate1State& st) { Check(st); },
         [](const Plate1State& st, const Plate1State&) { return Snapshot(st); }, Describe});
}

}  // namespace
}  // namespace kolbar1::test
