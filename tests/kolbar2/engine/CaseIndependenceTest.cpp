// A result depends only on the case: for many seeded pairs of plate strips
// (A, B) that differ in everything that matters (every stress case, edge
// stresses of both signs, refused values, LRFD/WSD, table and user grades),
// B checked after A leaves what B leaves on a fresh state, in every field
// the panel, the sketch, the report and the boxes read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kolbar2/engine/InputBoxes.h"
#include "kolbar2/engine/ResultPanel.h"
#include "tests/common/FieldSnapshot.h"
#include "tests/kolbar2/engine/Plate2Fixture.h"

namespace kolbar2::test {
namespace {

using fieldsnapshot::Fields;

class CaseMaker : public fieldsnapshot::Picker {
public:
    using Picker::Picker;
    float Stress() { return Pick({-250.0f, -120.0f, -40.0f, 0.0f, 30.0f, 150.0f}); }

    Plate2Input Case() {
        Plate2Input in;
        in.MaterialIndex = Pick<std::int16_t>({0, 1, 2, 3, kUserGrade, kUserGrade});
        in.fyk = Pick<std::int16_t>({235, 355, 0});  // typed for the user's grade; 0 is refused
        const bool wsd = Pick({false, true});
        in.gm = wsd ? 1.0f : Pick({1.15f, 0.0f});
        in.UF = wsd ? Pick({0.8f, 0.9f}) : 1.0f;
        in.L = Pick({1000.0f, 2000.0f});
        in.s = Pick({0.0f, 150.0f, 400.0f, 900.0f});
        in.t = Pick({0.0f, 6.0f, 10.0f, 20.0f, 45.0f, 70.0f});  // the table grades change band with t
        in.SigxA = Pick({true, false}) ? common::StoredNumber(static_cast<float>(Stress()))
                                       : common::StoredNumber(double(Stress()) - 0.1);
        in.SigxB = Stress();
        in.BucklingCheck = Pick({0.0f, 1.0f});
        return in;
    }
};

void Enter(Plate2State& st, const Plate2Input& in) { st.Input = in; }

// The panel as the screen lays it out, with a text width of one unit a
// character.
PanelLayout Panel(const Plate2State& st) {
    Plate2State copy = st;
    double y = 0;
    return ShowResultText(copy, y, 0, 0, 120, [](std::string_view t) { return double(t.size()); });
}

Fields Snapshot(const Plate2State& st) {
    Fields f;
    f.Add("Status.NotRun", st.Status.NotRun());
    f.Add("Status.Evaluated", st.Status.Evaluated());
    f.Add("Status.Reason", st.Status.Reason());
    f.Add("Input.fyk", st.Input.fyk);
    f.Add("Input.L", st.Input.L);  // the sketch's length
    f.Add("Values.BucklingRow", st.Values.BucklingRow);
    const FormTexts boxes = InputToFormTexts(st);
    // clang-format off
    for (auto [n, v] : {std::pair{"fyk", &boxes.fyk}, {"E", &boxes.E}, {"gm", &boxes.gm}, {"UF", &boxes.UF},
                        {"s", &boxes.s}, {"t", &boxes.t}, {"SigxA", &boxes.SigxA}, {"SigxB", &boxes.SigxB}})
        // clang-format on
        f.Add(std::string("boxes.") + n, *v);
    f.Add("boxes.MaterialRow", boxes.MaterialRow);
    const PanelLayout panel = Panel(st);
    f.Add("panel.size", int(panel.texts.size()));
    for (const PanelText& t : panel.texts) {
        f.Add("panel.text", t.text);
        f.Add("panel.x", t.x);
        f.Add("panel.colour", t.colour);
        f.Add("panel.bold", t.bold);
    }
    // The check values stand for the case only when it was checked; a strip
    // without compression (case 5) writes its row alone, and the sketch
    // draws the effective widths for a compressed strip with rho < 1 only
    // (bc in case 2, the only case that reads it).
    const PlateCheckValues& c = st.Values;
    if (st.Status.Evaluated()) {
        f.Add("Values.BucklingCase", c.BucklingCase);
        if (c.BucklingCase >= 1 && c.BucklingCase <= 4) {
            for (auto [n, v] : {std::pair{"eps", double(c.eps)},
                                {"Sigx1", double(c.Sigx1)},
                                {"lambdap", double(c.lambdap)},
                                {"rho", double(c.rho)},
                                {"SigxRd", double(c.SigxRd)},
                                {"UFbuck", c.UFbuck}})
                f.Add(std::string("Values.") + n, v);
            if (c.rho < 1) {
                f.Add("Values.beff", c.beff);
                f.Add("Values.beffFromA", c.beffFromA);
                f.Add("Values.bcFromA", c.bcFromA);
                if (c.BucklingCase == 2) f.Add("Values.bc", c.bc);
            }
        }
    }
    return f;
}

std::string Describe(const Plate2Input& in) {
    char buf[300];
    std::snprintf(buf, sizeof buf, "grade %d fyk %d gm %g UF %g s %g t %g SigxA %g SigxB %g", in.MaterialIndex, in.fyk,
                  double(in.gm), double(in.UF), double(in.s), double(in.t), in.SigxA.Value(), double(in.SigxB));
    return buf;
}

void Check(Plate2State& st) {
    common::SilentNotifier quiet;
    Recalculate(st, quiet);
}

TEST(CaseIndependenceTest, CheckDependsOnlyOnTheCase) {
    auto maker = std::make_shared<CaseMaker>(20261212);
    fieldsnapshot::ExpectPairsHistoryFree<Plate2State, Plate2Input>(
        FixtureState(), 3000,
        {[maker] { return maker->Case(); }, Enter, Check,
         [](const Plate2State& st, const Plate2State&) { return Snapshot(st); }, Describe});
}

}  // namespace
}  // namespace kolbar2::test
