#pragma once
// The bending-moment and shear-force factors of a single-span beam under a
// line load, for the six load and support cases of the "Moment factors"
// explanation picture. q is the mean intensity of the line load over the
// span l (total load q l); a moment is M = q l^2 / km and a shear force
// V = ktau q l. Positions: 1 is end 1 (a support), 2 the field (the largest
// field moment), 3 end 3 (the other support). The linear load rises from 0
// at end 1 to its peak 2 q at end 3.
//
// The factors are worked from elementary beam theory (reactions, fixed-end
// moments, the field moment where the shear force is zero); the irrational
// ones are written with 15 significant digits:
//   case 2  km2 = 128/9
//   case 4  km2 = 1 / (0.2 sqrt(0.3) - 1/15)
//   case 5  km2 = 15 sqrt(5) / 2
//   case 6  km2 = 9 sqrt(3) / 2
#include <array>
#include <string>

namespace common {

enum class BeamEnd { Fixed, Simple };
enum class LineLoad { Uniform, RisingToEnd3 };

// km at a position without a support moment (a simply supported end): shown
// as "-".
inline constexpr double kNoMoment = 0;

struct MomentFactorCase {
    BeamEnd end1, end3;
    LineLoad load;
    double km1, km2, km3;  // support 1, field, support 3
    double kTau1, kTau3;   // shear force at end 1 and at end 3
};

inline constexpr std::array<MomentFactorCase, 6> kMomentFactorCases{{
    {BeamEnd::Fixed, BeamEnd::Fixed, LineLoad::Uniform, 12, 24, 12, 0.5, 0.5},
    {BeamEnd::Fixed, BeamEnd::Simple, LineLoad::Uniform, 8, 128.0 / 9.0, kNoMoment, 0.625, 0.375},
    {BeamEnd::Simple, BeamEnd::Simple, LineLoad::Uniform, kNoMoment, 8, kNoMoment, 0.5, 0.5},
    {BeamEnd::Fixed, BeamEnd::Fixed, LineLoad::RisingToEnd3, 15, 23.3220676986662, 10, 0.3, 0.7},
    {BeamEnd::Simple, BeamEnd::Fixed, LineLoad::RisingToEnd3, kNoMoment, 16.7705098312484, 7.5, 0.2, 0.8},
    {BeamEnd::Simple, BeamEnd::Simple, LineLoad::RisingToEnd3, kNoMoment, 7.79422863405995, kNoMoment, 1.0 / 3.0,
     2.0 / 3.0},
}};

// The text of a moment factor in the picture: "-" for kNoMoment, a whole
// factor without decimals ("12"), any other with one ("14.2").
std::string MomentFactorText(double km);
// The text of a shear-force factor: two decimals ("0.63").
std::string ShearFactorText(double kTau);

}  // namespace common
