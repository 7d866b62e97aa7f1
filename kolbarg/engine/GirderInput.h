#pragma once
// The one girder case of the girder program: texts, material indexes, option
// flags, loads, geometry and the chosen girder and stiffener profiles. Lengths
// in mm, stresses and pressure in MPa, compression negative.
#include <array>
#include <cstdint>
#include <string>

#include "common/core/FileFormat.h"

namespace kolbarg {

// Profile kinds shared by girder (0 to 8) and stiffener (0 to 9).
enum ProfileKind : std::int16_t {
    kTableL = 0,
    kBuiltUpL = 1,
    kTableT = 2,
    kBuiltUpT = 3,
    kTableFlatBar = 4,
    kBuiltUpFlatBar = 5,
    kBulbFlat = 6,
    kRhs = 7,
    kTrapezoid = 8,
    kBuiltUpI = 9,  // stiffener only
};

// Positions in GirderRows / StiffenerRows.
enum ProfileRowSlot { kRowBulbFlat = 0, kRowL = 1, kRowT = 2, kRowFlatBar = 3 };

// The girder's dimensions in force (also the dimensions of CurrentGirder).
struct GirderDimensions {
    double H = 600, B = 200, tw = 12, tf = 20, aa = 0;
};

// The stiffener's dimensions in force (also those of CurrentStiffener).
struct StiffenerDimensions {
    double H = 200, B = 90, tw = 9, tf = 12;
};

// Dimensions last typed in the girder's built-up dialogs, one record per kind.
struct GirderBuiltUpL {
    double H = 600, B = 200, tw = 12, tf = 20, aa = 0;
};
struct GirderBuiltUpT {
    double H = 600, B = 200, tw = 12, tf = 20;
};
struct GirderBuiltUpFlatBar {
    double H = 600, tw = 12;
};
struct GirderBuiltUpRhs {
    double H = 600, B = 200, tw = 12;
};
struct GirderBuiltUpTrapezoid {
    double H = 600, B = 200, a = 50, tw = 12;
};

struct GirderBuiltUpRecords {
    GirderBuiltUpL L;
    GirderBuiltUpT T;
    GirderBuiltUpFlatBar FlatBar;
    GirderBuiltUpRhs Rhs;
    GirderBuiltUpTrapezoid Trapezoid;
};

// The stiffener's records: the last dimension of each is single precision.
struct StiffenerBuiltUpL {
    double H = 200, B = 90, tw = 9;
    float tf = 12;
};
struct StiffenerBuiltUpT {
    double H = 200, B = 90, tw = 9;
    float tf = 12;
};
struct StiffenerBuiltUpFlatBar {
    double H = 200;
    float tw = 9;
};
struct StiffenerBuiltUpRhs {
    double H = 200, B = 90;
    float tw = 9;
};
struct StiffenerBuiltUpTrapezoid {
    double H = 200, B = 90, a = 50;
    float tw = 9;
};
struct StiffenerBuiltUpI {
    double H = 200, B = 90, tw = 9;
    float tf = 12;
};

struct StiffenerBuiltUpRecords {
    StiffenerBuiltUpL L;
    StiffenerBuiltUpT T;
    StiffenerBuiltUpFlatBar FlatBar;
    StiffenerBuiltUpRhs Rhs;
    StiffenerBuiltUpTrapezoid Trapezoid;
    StiffenerBuiltUpI I;
};

// Local forces of the older file formats: a support moment and a field moment
// (kNm) and a local shear force (kN).
struct LocalForces {
    double SupportMoment = 0;
    double FieldMoment = 0;
    float ShearForce = 0;
};

struct GirderInput {
    // Texts
    std::string CurrentFile = common::kNewFile;
    std::string Project = "Project";
    std::string Identification = "Test";

    // Indexes and option flags
    std::int16_t PlateGrade = 2;
    std::int16_t GirderGrade = 2;
    std::int16_t SnipedGirder = 0;
    std::int16_t StiffenerContinuous = 0;
    std::int16_t OwnValuesContinuous = 0;
    std::int16_t OwnValuesSniped = 0;
    std::int16_t OptimiseZStar = 0;
    std::int16_t ResultView = 0;
    std::int16_t PrintSelection = 0;
    std::int16_t SafetyFormat = 0;  // 0 LRFD, 1 WSD
    std::int16_t ConsiderShear = 0;
    std::int16_t OnlyPoint2 = 0;
    std::int16_t WebClass4Option = 0;  // 0 Yes, 1 No
    std::int16_t ReservedFlag = 0;
    std::int16_t EffectiveWidthMethod = 0;  // 0 Method 1, 1 Method 2
    std::int16_t GirderType = kBuiltUpT;
    std::array<std::int16_t, 4> GirderRows{16, 4, 0, 0};  // bulb flat, L, T, flat bar
    std::int16_t StiffenerType = kTableL;
    std::array<std::int16_t, 4> StiffenerRows{12, 0, 0, 0};

    // Material and loads
    float E = 210000;
    float gm = 1.15f;
    double UF = 1.0;
    float fyp = 0;  // set by the plate look-up (typed for the user-defined grade)
    float fyg = 0;  // set by the girder look-up
    double Sigx1 = -100;
    float Sigx3 = -100;
    double Sigy = -30;
    float Tau = 40;
    double psd = 0.05;
    LocalForces LegacyLocalForces;

    // Geometry
    double t = 20;
    double s = 600;
    double L1 = 3000;
    double L2 = 2000;
    double Lg = 6000;
    double Lp = 12000;
    double Lt = 3000;
    double LkContinuous = 6000;
    double LkSniped = 6000;
    double Km1Continuous = 12;
    float Km2Continuous = 24;
    float Km2Sniped = 8;

    // Profiles
    GirderDimensions GirderDims;
    StiffenerDimensions StiffenerDims;
    GirderBuiltUpRecords GirderBuiltUp;
    StiffenerBuiltUpRecords StiffenerBuiltUp;
};

}  // namespace kolbarg
