#pragma once
// Everything the girder program keeps for the whole run: the input record,
// the tables, the sections in force, the check's results and the values the
// window shows after a recalculation. Owned by the main window and passed by
// reference; nothing here is global.
#include <array>
#include <cstdint>
#include <string>

#include "common/core/Evaluation.h"
#include "common/core/Materials.h"
#include "common/core/NumberParse.h"
#include "common/core/ProfileTables.h"
#include "common/core/RestoredAtExit.h"
#include "common/core/ResultRow.h"
#include "kolbarg/engine/GirderInput.h"

namespace kolbarg {

// The girder profile in force. Its dimensions H, B, tw, tf, aa are
// GirderInput::GirderDims (one set of values); the rest is derived.
struct GirderSection {
    double c = 1;   // bulb width of a bulb flat
    double r = 10;  // bulb radius of a bulb flat
    double a = 0;   // web offset of a trapezoid
    double hw = 0;  // web height
    double A = 0;   // gross area of the profile alone, mm2
    double Aw = 0;  // web area, mm2
    double Af = 0;  // flange area, mm2
    double g = 0;   // mass per metre, kg/m
    double zg = 0;  // centroid above the web toe
    double Iy = 0;  // about the horizontal centroidal axis, mm4
    float Iz = 0;   // about the web plane, mm4
    double WebRatio = 0;
    float FlangeRatio = 0;
    float tg = 12;      // governing thickness for the yield stress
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

// The girder with its effective plate flange (heights from the plate's outer
// face; zp from the plate's mid-plane).
struct EffectiveGirderSection {
    double le_yield = 0;
    double Ae_yield = 0;
    double Iy_yield = 0;
    double WypField = 0;
    float WygField = 0;
    double Wyp_yield = 0;
    double Wyg_yield = 0;
    double AeGross = 0;
    double Ae = 0;
    float Ae1 = 0;
    double zp = 0;
    double zt = 0;
    double Ie = 0;
    double zStar = 0;      // z*, metres
    double zhi = 0;        // whole mm from the neutral axis towards the plate
    std::int16_t zlo = 0;  // whole mm towards the girder's free edge
    double Wep1 = 0, WeG1 = 0, Wep2 = 0, WeG2 = 0;
    double zpl = 0;
    double WebClassCompression = 0;
    double WebClassTension = 0;
    double WebClassAxial = 0;
    std::int16_t FlangeClass = 0;
    double Vsd = 0;
    float Vrd = 0;
    float WebAreaReduction = 0;  // per cent
};

// The girder-with-plate outline for the section drawings.
struct SectionOutline {
    std::array<std::array<float, 2>, 81> OutlinePoints{};  // [k][0] x, [k][1] y
    std::int16_t OutlineBoxes = 0;
    std::int16_t OutlinePolyline = 0;
    double OutlineHeight = 0;
    float OutlineWidth = 0;
    double OutlineNeutralAxis = 0;
    double OutlineLabelX = 0;
};

// Usage factors; kNotComputed (-2) marks one the run did not compute.
struct UsageFactors {
    double UF1g = 0, UF1p = 0, UF2p = 0;
    float UF2g = 0;
    float UFlv = 0;
    double UFyg = 0, UFyp = 0, UFzg = 0, UFzp = 0;
    float UFaw = 0;
};

// The usage factors of every z* scan step i, at position i + 3000.
struct UsageFactorCurves {
    static constexpr int kPositions = 6001;
    static constexpr int kOffset = 3000;
    std::array<float, kPositions> CurveUF1g{}, CurveUF1p{}, CurveUF2g{}, CurveUF2p{};
    // The scan range of the last scan, steps i = ScanFirst .. ScanLast (empty
    // when ScanLast < ScanFirst).
    int ScanFirst = 0;
    int ScanLast = -1;
};

// Intermediate values of the check (kN, kNm, MPa, mm).
struct GirderCheckValues {
    // design stress and plate flange
    double Sigxsd = 0;
    float SigySd = 0;
    double CxG = 0, CtG = 0, CyG1 = 0, CyG2 = 0;
    double Le = 0, LeBending = 0, LMean = 0, L1Net = 0, L2Net = 0, sNet = 0;
    // girder capacity
    double LkInUse = 0, iGe = 0, fe = 0, fETG = 0, fTG = 0, lamdast = 0, fks = 0;
    float lamdapl = 0, fkp = 0;
    double Q = 0, C = 0, Taucrl = 0;
    float Taucrg = 0;
    double p0Side1 = 0, p0Side2 = 0, p0 = 0, psdPlusP0 = 0;
    float psdMinusP0 = 0;
    double Lgt0 = 0;
    bool Lgt0Recommended = false;  // Eq 8.31 gave Lgt0: the girder has a flange (else Lgt0 is 0, "N/A")
    double NSd = 0;
    float NRd1 = 0;
    double NRd2 = 0, NksRd1 = 0, NksRd2 = 0, NkpRd1 = 0, NkpRd2 = 0, Ne = 0;
    double M1Sdmax = 0, M1Sdmin = 0, M2Sdmax = 0;
    float M2Sdmin = 0;
    double Ms1Rd = 0, Ms2Rd = 0, Mst1Rd = 0;
    float Mst2Rd = 0;
    double Mp1Rd = 0;
    float Mp2Rd = 0;
    float u = 0;
};

struct ShearResultRow : common::ResultRow {
    std::string Extra;
};

struct TextLine {
    std::string Label, Values, Reference;
};

// The result rows and texts the views show.
struct GirderResults {
    common::ResultRow BucklingRow1, BucklingRow2, BucklingRow3, BucklingRow4;
    ShearResultRow ShearRow;
    TextLine TrippingLine;
    common::ResultRow YieldRow1, YieldRow2, ModulusRow1, ModulusRow2, WebAreaRow;
    float ZsMax = 0;  // larger required section modulus, mm3 (bracket guideline)
    // True when this run built the girder and the stiffener profiles.
    bool ProfilesBuilt = false;
    // A note on the z* scan (empty unless the scan had to be limited).
    std::string ScanNote;
};

// What the window takes from the last recalculation (GirderState::Hints):
// boxes of the main window whose values the check sets, and the focus the
// geometry correction asks for.
enum class FocusRequest : std::int16_t { None, Lp, Lg };

// The boxes a geometry correction rewrote (several in one check), each of
// which shows the value the check went on with, whichever has the focus.
struct CorrectedLengths {
    bool Lp = false;
    bool Lg = false;
};

struct BoxValues {
    std::string ifyp, ifys;  // yield stresses, "#000"
    // Recommended buckling lengths and moment factors: written only while the
    // recommended values are in force (the flags say which).
    bool ContinuousWritten = false;
    std::string ilkc, imcf, imcs;
    bool SnipedWritten = false;
    std::string ilks, imsf;
    bool ShearCheckEnabled = false;               // shear_chbox
    CorrectedLengths Corrected;                   // the boxes the geometry correction rewrote
    FocusRequest Focus = FocusRequest::None;      // the box it rewrote last
    std::string GirderPicture, StiffenerPicture;  // stock picture names
    // Profile text for the bracket guideline (kept for the kinds that do not
    // write it).
    std::string BracketGirderLabel;
};

// Values of the neighbouring windows that a new project resets.
struct NeighbourValues {
    std::int16_t FigureNotToScale = 1;
    std::int16_t BracketType = 1;
    std::int16_t BracketGirderKind = 0;
    double BracketThickness = 12;
};

// The members that mean the same in every program's state carry the same
// name there (Input, Materials, Profiles, Section, Values, UFs, Results,
// Hints, Status, ...).
struct GirderState {
    GirderInput Input;

    common::MaterialTable Materials;        // plate grades
    common::MaterialTable MemberMaterials;  // girder grades
    common::ProfileTables Profiles;

    GirderSection CurrentGirder;
    StiffenerSection CurrentStiffener;
    NeighbourValues Neighbours;

    EffectiveGirderSection Section;
    SectionOutline Outline;
    UsageFactors UFs;
    UsageFactorCurves Curves;
    GirderCheckValues Values;
    GirderResults Results;
    BoxValues Hints;

    // Whether the last run evaluated the whole check. When a step could not
    // be evaluated its reason says why, and the rows that were not reached
    // say "not evaluated" in red.
    common::Evaluation Status;
    // Whether the last run found an effective plate flange. It fails on its
    // own, with the whole check run to its end, when Eq 7.16 has no real
    // root: nothing that rests on the flange (Le, the section with it, its
    // classes in bending, the resistances, p0, the moments, z*) is a result
    // of this run, and its reason is the note the views show.
    common::Evaluation EffectivePlateStatus;

    // The decimal separator of the numbers the engine writes into texts, and
    // the setting typed numbers are read in (the main window sets both from
    // the locale).
    char DecimalSeparator = '.';
    common::DecimalMode DecimalMode = 0;

    // False while a batch run checks rows whose result rows nobody reads: the
    // checks work out every usage factor, error text and value as always and
    // mark the rows of a step that could not be evaluated, but leave the other
    // row texts empty. Set it with `RowTextsOff`, which puts it back when its
    // scope ends.
    bool WriteRowTexts = true;
};

// True when the run found the effective plate flange and everything built on
// it: the check did not stop, and Eq 7.16 had a real root.
inline bool EffectivePlateFound(const GirderState& st) {
    return !st.Status.NotEvaluated() && !st.EffectivePlateStatus.NotEvaluated();
}

// What the last run could not evaluate, in its own words: why the check
// stopped, else the note of Eq 7.16 without a real root; empty when
// everything was evaluated.
inline const std::string& StatusText(const GirderState& st) {
    return st.Status.NotEvaluated() ? st.Status.Reason() : st.EffectivePlateStatus.Reason();
}

// The checks of `state` leave their row texts out for the length of a scope.
class RowTextsOff : common::SwitchedOff {
public:
    explicit RowTextsOff(GirderState& state) : SwitchedOff(state.WriteRowTexts) {}
};

// Puts the input record and the neighbouring values of a new project in place.
// fyp and fyg, the tables, the results and the decimal separator stay.
void SetDefaultInput(GirderState& state);

}  // namespace kolbarg
