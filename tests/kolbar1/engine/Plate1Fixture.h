#pragma once
// A small material table of the tests' own and a state with the new-case
// values (grade 2 at t = 10 mm gives fyk 235).
#include <gtest/gtest.h>

#include "common/core/Materials.h"
#include "kolbar1/engine/PlateCheck.h"

namespace kolbar1::test {

// name, fy1, t1, fy2, t2, ..., t6, fy7
inline constexpr const char* kMaterials =
    "\"NV-NS\",235,16,235,40,225,63,215,80,205,100,195,150,185\r\n"
    "\"NV-32\",315,16,305,40,295,63,285,80,275,100,265,150,255\r\n"
    "\"NV-NS 235\",235,16,235,40,235,63,235,80,235,100,235,150,235\r\n"
    "\"Odd bands\",354.5,10,355.5,20,300,30,300,40,300,50,300,60,777\r\n"
    "\"User defined\",0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

inline Plate1State DefaultState(char sep = '.') {
    Plate1State st;
    EXPECT_TRUE(common::ParseMaterials(kMaterials, "fixture", st.Materials).ok());
    SetDefaultInput(st);
    st.DecimalSeparator = sep;
    PlateYield(st, st.Input.MaterialIndex);
    return st;
}

// A state whose stresses are set (user's own grade, fyk 235, gm 1.15).
inline Plate1State Stressed(float xA, float xB, float yA, float yC, float tau, float p = 0) {
    Plate1State st = DefaultState();
    st.Input.SigxA = xA;
    st.Input.SigxB = xB;
    st.Input.SigyA = yA;
    st.Input.SigyC = yC;
    st.Input.Tau = tau;
    st.Input.p = p;
    return st;
}

inline void Check(Plate1State& st) {
    common::SilentNotifier quiet;
    Recalculate(st, quiet);
}

}  // namespace kolbar1::test
