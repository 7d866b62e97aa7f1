#pragma once
// Everything the girder program keeps for the whole run: the input record,
// the tables, the sections in force, the check's results and the values the
// window shows after a recalculation. Owned by the main window and passed by
// reference; nothing here is global.
#include <cstdint>
#include <string>

#include "common/core/Materials.h"
#include "common/core/ProfileTables.h"
#include "kolbarg/engine/GirderInput.h"

namespace kolbarg {

// The girder profile in force. Its dimensions H, B, tw, tf, aa are
// GirderInput::GirderDims (one set of values); the rest is derived.
struct GirderSection {
    double c = 1;    // bulb width of a bulb flat
    double r = 10;   // bulb radius of a bulb flat
    double a = 0;    // web offset of a trapezoid
    double hw = 0;   // web height
    double A = 0;    // gross area of the profile alone, mm2
    double Aw = 0;   // web area, mm2
    double Af = 0;   // flange area, mm2
    double g = 0;    // mass per metre, kg/m
    double zg = 0;   // centroid above the web toe
    double Iy = 0;   // about the horizontal centroidal axis, mm4
    float Iz = 0;    // about the web plane, mm4
    double WebRatio = 0;
    float FlangeRatio = 0;
    float tg = 12;   // governing thickness for the yield stress
    std::string Label;  // the profile text ("Built-up: T 600x200x12.0x20.0")
};

// The stiffener in force. Its dimensions H, B, tw, tf are
// GirderInput::StiffenerDims.
struct StiffenerSection {
    double c = 0;
    float r = 0;
    double a = 0;
    float As = 0;   // area of the stiffener alone, mm2
    double Is = 0;  // with a plate flange t x s about their common axis, mm4
    std::string Label;
};

// Values of the neighbouring windows that a new project resets.
struct NeighbourValues {
    std::int16_t FigureNotToScale = 1;
    std::int16_t BracketType = 1;
    std::int16_t BracketGirderKind = 0;
    double BracketThickness = 12;
    std::uint32_t AboutLabelColour = 0x985500;  // RGB(0, 85, 152) as &HBBGGRR
};

struct GirderState {
    GirderInput Input;

    common::MaterialTable PlateMaterialTable;
    common::MaterialTable MemberMaterialTable;
    common::ProfileTables Profiles;

    GirderSection CurrentGirder;
    StiffenerSection CurrentStiffener;
    NeighbourValues Neighbours;

    // The decimal separator of the numbers the engine writes into texts.
    char DecimalSeparator = '.';
};

// Puts the input record and the neighbouring values of a new project in place.
// fyp and fyg, the tables, the results and the decimal separator stay.
void SetDefaultInput(GirderState& state);

}  // namespace kolbarg
