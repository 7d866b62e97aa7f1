#pragma once
// The stiffener in force: its dimensions, label and gross section without
// plate, rebuilt from the input record before every check.
#include <string>

#include "common/core/StoredNumber.h"

namespace kolbars {

using common::StoredNumber;

struct StiffenerState;

// Small picture of the profile kind shown on the main window's button.
enum class ProfilePicture { L, T, FlatBar, BulbFlat, RHS, Trapezoid, I };

struct StiffenerSection {
    // Working dimensions (mm); stored in the input file beside the record.
    StoredNumber H = 200;  // total height, plate to the flange's outer face
    StoredNumber B = 90;   // flange breadth (bulb flat: equivalent flange)
    StoredNumber tw = 9;   // web thickness
    StoredNumber tf = 12;  // flange thickness (bulb flat: equivalent; RHS, trapezoid: tw)
    StoredNumber Ax = 0;   // gross area, mm2
    StoredNumber c = 50;   // bulb dimension c; trapezoid: its dimension a
    StoredNumber r = 10;   // bulb radius
    StoredNumber a = 0;    // built-up L: reach of the flange past the web
    float StiffenerYieldThickness = 12;

    double hw = 0;  // web height used by the section with plate
    double Aw = 0;  // web area
    double Af = 0;  // area of one flange
    double g = 0;   // mass per metre, kg/m
    double ez = 0;  // centroid above the plate-side end of the web
    double Iy = 0;  // about the profile's own horizontal centroidal axis, mm4
    double Iz = 0;  // about the vertical axis (built-up I: one flange)

    std::string Label;  // caption of the main window's profile label
    ProfilePicture Picture = ProfilePicture::L;
};

// Rebuilds the current stiffener from the profile kind and its table row or
// built-up record, and looks up the stiffener's yield stress. An unknown kind
// or a table row outside its table is refused with common::CalcFailure
// (OutOfRange) and leaves the stiffener as it was. A section refused once its
// dimensions are known (no area, a zero division) leaves the stiffener as it
// was except for its yield-look-up thickness and yield stress, its picture
// and its label, which are those of the refused kind and dimensions.
void SetStiffenerProfile(StiffenerState& state, int kind);

}  // namespace kolbars

namespace kolbars {
// fyp from the plate grade and the plate thickness t (typed value kept for the
// user-defined grade).
void PlateYield(StiffenerState& state);
// fys from the stiffener grade and the stiffener's yield-look-up thickness.
void MemberYield(StiffenerState& state);
// Whether fys is the case's: the grade is the user's own (fys typed), or the
// stiffener was built, whose thickness a table grade's fys goes with. After a
// stiffener that could not be built it is that of the one built before.
bool StiffenerYieldCurrent(const StiffenerState& state);
// The text of the fys box: blank where fys is not the case's or there is none.
std::string StiffenerYieldText(const StiffenerState& state);
}  // namespace kolbars
