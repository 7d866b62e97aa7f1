#pragma once
// Whether a girder or stiffener section of given dimensions can be built: the
// rules by which its parts meet without overlapping, shared by the section
// builders of KolbarG and KolbarS.

namespace common {

// The section shapes the builders know: flat bar (a web alone), L, T and I
// (a web with one flange at its top, an I with a second at its foot), the
// rectangular hollow section and the trapezoid (two webs under a top flange).
enum class SectionShape { FlatBar, L, T, I, Rhs, Trapezoid };

// H the height, B the flange width (the outer width of an RHS or of a
// trapezoid's top flange), tw and tf the web and flange thicknesses, a the
// built-up L's flange offset (the reach of its flange past the back of the
// web) or the trapezoid's horizontal run of each web.
struct SectionSizes {
    double H = 0, B = 0, tw = 0, tf = 0, a = 0;
};

// Why the section cannot be built, naming the dimensions at fault, or nullptr
// when it can. The builders refuse a web of no thickness or height and a
// flange of negative size before they ask; this adds:
// - L, T, I with a flange (B and tf above 0): the flange covers its web,
//   B >= tw (B = tw is a flange flush with the web, a solid bar);
// - L: the flange reaches over the web, 0 <= a <= B - tw (a = 0 a plain L,
//   a = B - tw the web at the flange's other end);
// - RHS: the walls do not overlap, 2 tw < B and 2 tw < H (walls that only
//   touch leave no hollow: that section is a flat bar);
// - trapezoid: the webs do not overlap under the flange, 2 tw < B, nor at the
//   plate, 2 tw < B + 2 a.
// A NaN dimension is refused by the rule it enters.
const char* SectionCannotBeBuilt(SectionShape shape, const SectionSizes& d);

}  // namespace common
