#pragma once
// The section-property panels of the profile dialogs: the girder's gross
// properties, the girder with its effective plate flange and its section
// classes, and the stiffener's area and moment of inertia, as texts.
#include <vector>

#include "kolbarg/engine/DialogLists.h"

namespace kolbarg {

// The girder panel of a girder dialog, in the order the labels are written:
// sttf (bulb flat), sta, stg, stiy, stiz, ae, zp, ez, iy, wep1, wep2, weg1,
// weg2, webclass1, webclass2, webclassn, flangeclass1 (each where the dialog
// has it). The values are those the last check left.
std::vector<ControlText> GirderSectionPanel(const GirderState& st, int kind);

// The stiffener panel: sta (As) and stiy (Is).
std::vector<ControlText> StiffenerProperties(const GirderState& st);

// The explanation under the stiffener panel.
inline constexpr const char* kStiffenerIsText = "Is = Moment of Inertia of stiffener and plate with width equal to s";

}  // namespace kolbarg
