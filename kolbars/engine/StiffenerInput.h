#pragma once
// The stiffener program's input record: the whole case that the user edits,
// that the input files store and that every check reads.
#include <cstdint>
#include <string>

#include "common/core/FileFormat.h"
#include "common/core/StoredNumber.h"

namespace kolbars {

using common::StoredNumber;

struct StiffenerState;

// Profile kinds of the stiffener.
enum ProfileKind : std::int16_t {
    kRolledL = 0,
    kBuiltUpL = 1,
    kRolledT = 2,
    kBuiltUpT = 3,
    kRolledFlatBar = 4,
    kBuiltUpFlatBar = 5,
    kBulbFlat = 6,
    kRHS = 7,
    kTrapezoid = 8,
    kBuiltUpI = 9,
};

// Dimensions of the built-up kinds, mm; the last field of each is a single.
struct BuiltUpLProfile {
    StoredNumber H = 200, B = 90, tw = 9, tf = 12;
    float a = 0;
};
struct BuiltUpTProfile {
    StoredNumber H = 200, B = 90, tw = 9;
    float tf = 12;
};
struct BuiltUpFlatBarProfile {
    StoredNumber H = 200;
    float tw = 9;
};
struct BuiltUpRHSProfile {
    StoredNumber H = 200, B = 90;
    float tw = 9;
};
struct BuiltUpTrapezoidProfile {
    StoredNumber H = 200, B = 90, a = 50;
    float tw = 9;
};
struct BuiltUpIProfile {
    StoredNumber H = 200, B = 90, tw = 9;
    float tf = 12;
};

// RGB colour packed as 0x00BBGGRR.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); }

struct StiffenerInput {
    std::string ApplicationFolder;
    std::string CurrentFolder;
    std::uint32_t AboutTextColour = Rgb(0, 85, 152);
    std::string CurrentFile = common::kNewFile;
    std::int16_t FigureNotToScale = 1;
    std::string Project = "Project";
    std::string Identification = "Test";
    std::int16_t PlateGrade = 2;
    std::int16_t StiffenerGrade = 2;
    std::int16_t SnipedStiffener = 0;      // 0 continuous, 1 sniped
    std::int16_t OwnValuesContinuous = 0;  // 1: the user's lkc, Km1Continuous, Km2Continuous
    std::int16_t OwnValuesSniped = 0;      // 1: the user's lks, Km2Sniped
    std::int16_t OptimiseZStar = 0;
    std::int16_t ResultView = 0;      // 0 buckling, 1 yield, 2 both
    std::int16_t PrintSelection = 0;  // 0, 1, 2, 31, 32, 33
    std::int16_t SafetyFormat = 0;    // 0 LRFD, 1 WSD
    std::int16_t IncludeDeformation = 0;
    std::int16_t ConsiderShear = 0;
    std::int16_t StiffnessControl = 0;
    std::int16_t WebStiffenerTransverse = 1;  // 1 transverse (Eq 9.3), 0 longitudinal (Eq 9.4)
    StoredNumber SigxA = -100;
    float SigxB = -100;
    StoredNumber SigyA = -30;
    float SigyC = -30;
    float Tau = 40;
    StoredNumber psd = 0.03;  // positive on the plate side
    float PlateFixation = 0;  // 0 clamped, otherwise simply supported
    float kpp = 1.0f;
    float E = 210000;
    float gm = 1.15f;
    float UF = 1.0f;
    float fyp = 0;  // set by the material look-up
    float fys = 0;
    StoredNumber t = 20;
    StoredNumber l = 3000;
    float lt = 3000;
    StoredNumber s1 = 600;
    StoredNumber s2 = 700;
    float Lg = 3000;
    StoredNumber Km1Continuous = 12;
    float Km2Continuous = 24;
    float Km2Sniped = 8;
    StoredNumber lks = 3000;
    StoredNumber lkc = 3000;
    BuiltUpLProfile BuiltUpL;
    BuiltUpTProfile BuiltUpT;
    BuiltUpFlatBarProfile BuiltUpFlatBar;
    BuiltUpRHSProfile BuiltUpRHS;
    BuiltUpTrapezoidProfile BuiltUpTrapezoid;
    BuiltUpIProfile BuiltUpI;
    std::int16_t ProfileType = kRolledL;
    std::int16_t BulbFlatRow = 10;
    std::int16_t LRow = 0;
    std::int16_t TRow = 0;
    std::int16_t FlatBarRow = 0;
};

// Gives every field of the input record its new-project value (the folders,
// fyp and fys excepted), sets the working dimensions of the current stiffener
// to those of the default profile and sets the status to not run.
void SetDefaultInput(StiffenerState& state);

}  // namespace kolbars
