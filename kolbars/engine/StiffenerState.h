#pragma once
// Everything the stiffener check keeps between the input and the windows: one
// object per program, passed by reference; no globals. Every record is
// rewritten by the checks that own it; a check that a run does not reach
// keeps what an earlier run left.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/core/Evaluation.h"
#include "common/core/Materials.h"
#include "common/core/NumberParse.h"
#include "common/core/ProfileTables.h"
#include "common/core/ResultRow.h"
#include "common/core/RestoredAtExit.h"
#include "kolbars/engine/StiffenerInput.h"
#include "kolbars/engine/StiffenerProfile.h"

namespace kolbars {

using common::ResultRow;

// Stresses the checks use, derived from the edge and end values.
struct DesignStresses {
    double SpacingSum = 0;
    double MeanSpacing = 0;
    double Sigxsd = 0;  // longitudinal stress at the stiffener
    double SigxPlate1 = 0;
    double SigxPlate2 = 0;
    float SigyMax = 0;
    double Sigy1 = 0;
    float Sigy2 = 0;
    double SigxMin1 = 0;
    float SigxMin2 = 0;
    double SigySd1 = 0;  // design transverse stress of plate field 1
    float SigySd2 = 0;
};

// Breadths and transverse resistances of the plate fields.
struct PlateFields {
    double FieldWidth1 = 0;
    double FieldWidth2 = 0;
    double FieldWidth3 = 0;  // trapezoid only: plating under the trapezoid
    float MeanFieldWidth = 0;
    double LambdaP1 = 0, LambdaP2 = 0;  // plate slenderness of Eq 7.14
    double SigyR1 = 0;
    double SigyR2 = 0;
    float SigyR3 = 0;
    // Eq 7.16 had no real root for a plate field: the effective width, and
    // with it the section with effective plate, is not known.
    bool NoEffectivePlate = false;
};

// The stiffener with its plate flange.
struct EffectiveStiffenerSection {
    float se = 0;  // effective width of plate
    double Ae = 0, zp = 0, zt = 0, Ie = 0, ie = 0;
    double Wep2 = 0, Wes2 = 0, Wep1 = 0, Wes1 = 0;
    float AeSupport = 0;
    double AxSupport = 0;
    float WebReduction = 0;  // per cent
    double PlateFlangeWidth = 0;
    double Iyeff = 0;
    float WpField = 0, WsField = 0;
    double WpSupport = 0, WsSupport = 0;
    double Vsd = 0;        // kN
    float Vrd = 0;         // kN
    float ZStar = 0;       // m
    double zlo = 0;        // plate-side bound of the z* range, mm
    std::int16_t zhi = 0;  // stiffener-side bound, mm
    float LocalWebHeight = 0, LocalWebLimit = 0;
    float LocalFlangeOutstand = 0, LocalFlangeLimit = 0;
    std::string LocalWebText;
    std::string LocalFlangeText;
};

struct OutlinePoint {
    float x = 0, y = 0;
};

// The stiffener with its effective plate as the drawings show it (mm; origin
// at the left end of the plate strip on the plate's bottom face, y towards
// the stiffener). Point 0 is never used: the rows count from 1.
struct SectionOutline {
    std::array<OutlinePoint, 81> OutlinePoints{};
    int RectangleCount = 0;
    int PolygonCount = 0;
    double OutlineHeight = 0;
    float OutlineWidth = 0;
    double NeutralAxisHeight = 0;
    double LabelX = 0;
};

// Intermediate values of the chapter 7 check (More Results, batch file).
struct StiffenerCheckValues {
    double Nsd = 0, Tautf = 0;
    float Taucrg = 0;
    double kg = 0, Taucrl = 0, kl = 0, p0 = 0, c01 = 0;
    float c02 = 0;
    double kc1 = 0, kc2 = 0;
    float Is = 0;
    double Cx1 = 0, Cy1 = 0, Cx2 = 0, Cy2 = 0;
    double fe = 0, lamdast = 0, fks = 0;
    float lamdapl = 0;
    double fkp = 0;
    double lamdae1 = 0, lamdae2 = 0;
    float fep1 = 0, fep2 = 0;
    double nPL1 = 0, nPL2 = 0;
    double n = 0, C = 0, Beta = 0;
    float fET = 0;
    double fT = 0;
    float Ne = 0;
    double lk = 0;
    float pf = 0;
    float RecommendedLkContinuous = 0;
    double frSupport = 0, frField = 0;
    double psdPlusP0 = 0;
    float psdMinusP0 = 0;
    double M1Sdmax = 0, M1Sdmin = 0, M2Sdmax = 0;
    float M2Sdmin = 0;
    float NRd1 = 0;
    double NRd2 = 0, NksRd1 = 0, NksRd2 = 0, NkpRd1 = 0, NkpRd2 = 0;
    double Ms1Rd = 0, Ms2Rd = 0, Mst1Rd = 0, Mst2Rd = 0, Mp1Rd = 0, Mp2Rd = 0;
    float u = 0;
    // Transverse and shear buckling of the plate fields.
    double SigyRd1 = 0, SigyRd2 = 0;
    double TauRdy = 0, TauRd = 0;
};

// Usage factors; kNotComputed (-2) marks a value the run did not reach.
struct UsageFactors {
    double UF1s = 0, UF1p = 0, UF2s = 0, UF2p = 0;
    double InteractionUF = 0;
    double GoverningBucklingUF = 0;
    double UFv = 0;
    double UFpyield = 0, UFplat = 0, UFplat1 = 0, UFplat2 = 0;
    float UFt = 0;
    float PlateCurveUF = 0;
    double UFp1 = 0, UFp2 = 0;
    double UFyp = 0, UFys = 0, UFzp = 0, UFzs = 0;
    double StiffenerCurveUF = 0;
    float UFstiffness = 0;
};

// Usage factors of the interaction sets over z*; index i holds z* = (i + 1) / 1000 m.
struct UsageFactorCurves {
    static constexpr int kLow = -3000;
    static constexpr int kHigh = 3000;
    static constexpr int kSize = kHigh - kLow + 1;
    std::vector<float> UF1sCurve = std::vector<float>(kSize, 0.0f);
    std::vector<float> UF1pCurve = std::vector<float>(kSize, 0.0f);
    std::vector<float> UF2sCurve = std::vector<float>(kSize, 0.0f);
    std::vector<float> UF2pCurve = std::vector<float>(kSize, 0.0f);
    float InteractionUFAtZ = 0;
    // Working room of the z* optimisation, not a result: the curves of the
    // first set scanned over the range, held while the other set is scanned.
    // Written before it is read, in the same optimisation.
    std::vector<float> HeldScan;
    static std::size_t Slot(int i) { return static_cast<std::size_t>(i - kLow); }
};

// One capacity curve: point i is (10 i, Sigy magnitude at the limit).
struct CapacityCurve {
    std::vector<std::array<float, 2>> Points;  // 0 .. n; point n stays (0, 0)
    double SigxLimit = 0;                      // negative multiple of 10 MPa
    float SigyLimit = 0;                       // most negative Sigy reached; -0.1 for none
    bool Computed = false;
    // False when a search met its step bound before the usage factor reached
    // the allowed value; `Message` then says which.
    bool Complete = false;
    std::string Message;
};

struct CapacityCurves {
    CapacityCurve Stiffener;
    CapacityCurve Plate;
};

// The result rows as the checks leave them; a row with an empty label was
// not produced by the last check that owns it.
struct ResultRows {
    ResultRow PlateYieldRow;
    ResultRow LateralPressureRow;
    ResultRow PlateBucklingRow1, PlateBucklingRow2;
    ResultRow InteractionRowUF1s, InteractionRowUF1p, InteractionRowUF2s, InteractionRowUF2p;
    ResultRow ShearRow;
    std::string WebReductionNote;  // fifth text of the shear row
    ResultRow StiffnessRow;
    std::string ThicknessNote;  // heading text ahead of the thickness row
    ResultRow ThicknessRow;
    ResultRow StiffenerYieldRowS, StiffenerYieldRowP;
    ResultRow SectionModulusRowP, SectionModulusRowS;
    ResultRow DeformationRow;
};

// The stiffness check of a web stiffener keeps its full-flange section here,
// apart from the effective section that the other views read.
struct StiffnessSection {
    double zp = 0;
    double Ie = 0;
    float IsR = 0;
};

// What the window takes from the last recalculation.
struct WindowHints {
    enum class Box { None, S1, S2, Lg };
    bool DeformationBoxVisible = true;  // def_chbox
    bool ShearBoxEnabled = false;       // shear_chbox: UFv > 0.5
    Box CorrectedBox = Box::None;       // the box the geometry correction rewrote last, which takes the focus
    unsigned CorrectedBoxes = 0;        // 1 << Box of every box it rewrote
};

struct StiffenerState {
    StiffenerInput Input;
    common::MaterialTable Materials;        // plate steel
    common::MaterialTable MemberMaterials;  // stiffener steel (a copy of the plate table)
    common::ProfileTables Profiles;
    StiffenerSection CurrentStiffener;

    DesignStresses Stresses;
    PlateFields Plates;
    EffectiveStiffenerSection Section;
    SectionOutline Outline;
    StiffenerCheckValues Values;
    UsageFactors UFs;
    UsageFactorCurves Curves;
    CapacityCurves Capacity;
    ResultRows Results;
    StiffnessSection Stiffness;
    WindowHints Hints;

    // Whether the last check could be evaluated; when not, its reason is the
    // error text the error box, the printout and the batch comment show (the
    // first cause: a later step that fails because of it, or on its own,
    // does not hide it).
    common::Evaluation Status;
    // False when the last check (or the file opened) could not build the
    // stiffener of the case: `CurrentStiffener` is then the one built before
    // it, and nothing may show its dimensions as this case's.
    bool StiffenerCurrent = true;
    // False when the last check could not evaluate the stiffener with its
    // plate flange (or did not reach it): `Section` then holds the values of
    // a failed step or of the case before, and nothing may show them as
    // this case's.
    bool SectionCurrent = true;
    // The stiffener capacity of the last check (with the z* optimisation when
    // asked for); not evaluated: se, p0 and z* of the buckling check are not
    // valid.
    common::Evaluation CapacityStatus;
    // False while a capacity curve or a batch run evaluates trials whose rows
    // nobody reads: the checks work out every usage factor, error text and
    // value as always but leave the row texts empty. Set it with
    // `RowTextsOff`, which puts it back when its scope ends.
    bool WriteRowTexts = true;
    // The separator every number shown is written with, in the result rows,
    // More Results and the printed page alike: the locale's in the
    // decimal-comma setting (the main window sets it). The files write ".".
    // Typed numbers are read in that setting.
    char DecimalSeparator = '.';
    common::DecimalMode DecimalMode = 0;
};

// The checks of `state` leave their row texts out for the length of a scope.
class RowTextsOff : common::SwitchedOff {
public:
    explicit RowTextsOff(StiffenerState& state) : SwitchedOff(state.WriteRowTexts) {}
};

}  // namespace kolbars
