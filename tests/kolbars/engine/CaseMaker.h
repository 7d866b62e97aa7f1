#pragma once
// Seeded stiffened-panel cases for the case-independence tests: every
// profile kind (table rows inside and outside their tables, built-up
// dimensions including refused ones), table and user grades over the
// thickness bands, t = 0, LRFD/WSD, continuous/sniped, z* with and without
// deformation, own and recommended values, every result view, shear on and
// off, and stresses and pressures of both signs, failing ones included.
#include <cmath>
#include <cstdio>
#include <string>

#include "kolbars/engine/StiffenerState.h"
#include "tests/common/FieldSnapshot.h"

namespace kolbars::pairs {

class CaseMaker : public fieldsnapshot::Picker {
public:
    using Picker::Picker;
    std::int16_t Flag() { return static_cast<std::int16_t>(Chance(0.5) ? 1 : 0); }
    // A stress of either sign, now and then 0 or far into compression.
    double Stress(double lo, double hi) {
        if (Chance(0.1)) return 0;
        if (Chance(0.1)) return -Between(250, 500);
        return std::round(Between(lo, hi));
    }
    // A built-up dimension, now and then refused (0 or negative).
    double Dim(std::initializer_list<double> good) { return Chance(0.06) ? Pick({0.0, -5.0}) : Pick(good); }

    StiffenerInput Case() {
        StiffenerInput in;
        in.PlateGrade = Pick<std::int16_t>({0, 1, 2, 2, 3});
        in.StiffenerGrade = Pick<std::int16_t>({0, 1, 2, 2, 3});
        in.fyp = Pick({235.0f, 315.0f, 355.0f, 420.0f});  // kept for the user-defined grade only
        in.fys = Pick({235.0f, 315.0f, 355.0f, 460.0f});
        in.SnipedStiffener = Flag();
        in.OwnValuesContinuous = Flag();
        in.OwnValuesSniped = Flag();
        in.OptimiseZStar = Flag();
        in.ResultView = Pick<std::int16_t>({0, 1, 2});
        in.SafetyFormat = Flag();
        in.IncludeDeformation = Flag();
        in.ConsiderShear = Flag();
        in.StiffnessControl = Flag();
        in.WebStiffenerTransverse = Flag();
        in.SigxA = Stress(-250, 150);
        in.SigxB = static_cast<float>(Stress(-250, 150));
        in.SigyA = Stress(-150, 80);
        in.SigyC = static_cast<float>(Stress(-150, 80));
        in.Tau = static_cast<float>(Chance(0.2) ? 0 : std::round(Between(-120, 120)));
        in.psd = Chance(0.2) ? 0.0 : Pick({-0.3, -0.05, -0.01, 0.02, 0.06, 0.4});
        in.PlateFixation = Pick({0.0f, 1.0f});
        in.kpp = Pick({1.0f, 0.9f});
        in.gm = in.SafetyFormat ? 1.0f : Pick({1.15f, 1.0f});
        in.UF = in.SafetyFormat ? Pick({0.8f, 0.9f}) : Pick({1.0f, 0.9f});
        in.t = Pick({0.0, 6.0, 10.0, 16.0, 20.0, 45.0, 70.0});  // grade NV-36 changes band above 40 and 63
        in.l = Pick({1500.0, 3000.0, 4200.0});
        in.lt = static_cast<float>(in.l);
        in.s1 = Pick({400.0, 600.0, 800.0, 2000.0});  // 2000 > l sometimes: the program corrects it
        in.s2 = Pick({450.0, 700.0, 900.0});
        in.Lg = Pick({1200.0f, 3000.0f, 6000.0f});
        in.Km1Continuous = Pick({8.0, 12.0, 16.0});
        in.Km2Continuous = Pick({12.0f, 24.0f});
        in.Km2Sniped = Pick({6.0f, 8.0f, 10.0f});
        in.lks = Pick({1500.0, 3000.0, 5000.0});
        in.lkc = Pick({1000.0, 3000.0, 5000.0});
        // Plates above 40 and 63 mm change the NV-36 yield band.
        in.BuiltUpL = {Dim({150, 250, 400}), Dim({60, 90, 150}), Dim({8, 11, 45}), Dim({10, 16, 70, 260}),
                       float(Pick({0.0, 20.0}))};
        in.BuiltUpT = {Dim({150, 250, 400}), Dim({80, 120}), Dim({8, 11, 45}), float(Dim({12, 18, 70}))};
        in.BuiltUpFlatBar = {Dim({100, 180, 300}), float(Dim({8, 12, 20, 45}))};
        in.BuiltUpRHS = {Dim({120, 200}), Dim({80, 100}), float(Dim({6, 10}))};
        in.BuiltUpTrapezoid = {Dim({150, 250}), Dim({100, 150}), Dim({0, 40, 60}), float(Dim({6, 8}))};
        in.BuiltUpI = {Dim({200, 300}), Dim({80, 120}), Dim({8, 10}), float(Dim({10, 15, 200}))};
        in.ProfileType = static_cast<std::int16_t>(Chance(0.03) ? 10 : Pick({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // Rows inside their fixture tables, and now and then outside them.
        in.LRow = Pick<std::int16_t>({0, 0, 0, 3, -1});
        in.TRow = Pick<std::int16_t>({0, 0, 0, 3});
        in.FlatBarRow = Pick<std::int16_t>({0, 0, 0, 7});
        in.BulbFlatRow = Pick<std::int16_t>({0, 4, 10, 10, 20});
        return in;
    }
};

// The case as opening a file puts it in the state (the folders stay).
inline void Enter(StiffenerState& s, const StiffenerInput& in) {
    StiffenerInput next = in;
    next.ApplicationFolder = s.Input.ApplicationFolder;
    next.CurrentFolder = s.Input.CurrentFolder;
    s.Input = next;
}

inline std::string Describe(const StiffenerInput& in) {
    char buf[400];
    std::snprintf(buf, sizeof buf,
                  "kind %d rows L%d T%d F%d BF%d, grades %d/%d, t %g, sniped %d, own %d/%d, z* %d, def %d, view %d, "
                  "WSD %d, shear %d, Sigx %g/%g, Sigy %g/%g, Tau %g, psd %g",
                  in.ProfileType, in.LRow, in.TRow, in.FlatBarRow, in.BulbFlatRow, in.PlateGrade, in.StiffenerGrade,
                  double(in.t), in.SnipedStiffener, in.OwnValuesContinuous, in.OwnValuesSniped, in.OptimiseZStar,
                  in.IncludeDeformation, in.ResultView, in.SafetyFormat, in.ConsiderShear, double(in.SigxA),
                  double(in.SigxB), double(in.SigyA), double(in.SigyC), double(in.Tau), double(in.psd));
    return buf;
}

}  // namespace kolbars::pairs
