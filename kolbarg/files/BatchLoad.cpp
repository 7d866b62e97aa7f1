#include "kolbarg/files/BatchLoad.h"

#include <string>

#include "common/core/NumberParse.h"
#include "kolbarg/engine/GirderEngine.h"

namespace kolbarg {

namespace {
// A cell's single for a field of double precision: the double that a case
// file or a box holding the same text stores.
double Cell(float v) { return common::CellValue(v).exact; }
}  // namespace

void ApplyBatchRow(const BatchTable& table, int row, GirderState& state) {
    if (row < 0 || row >= table.RowCount || row >= static_cast<int>(table.rows.size()))
        throw std::out_of_range("batch row " + std::to_string(row) + " is not in the table");
    const BatchRow& r = table.rows[static_cast<std::size_t>(row)];
    if (r.IsComment) throw std::out_of_range("batch row " + std::to_string(row) + " is a comment");
    if (!r.Refusal.empty()) throw BatchRowRefused(r.Refusal);
    const std::int16_t plateGrade = state.Materials.LastGrade();
    const std::int16_t girderGrade = state.MemberMaterials.LastGrade();
    if (plateGrade < 0 || girderGrade < 0) throw std::out_of_range("the material table holds no grade");

    // A row is a case of its own: what it does not hold (the table rows and
    // built-up records of the kinds not in force, the trapezoid's a of the
    // other member, the buckling lengths and moment factors of the other
    // girder end condition) takes the new case's value, never that of the row
    // or case before. Only the view the user looks at stays.
    GirderInput& in = state.Input;
    const std::int16_t view = in.ResultView;
    in = GirderInput{};
    in.ResultView = view;
    in.Project = r.Project;
    in.Identification = r.Identification;
    // Each row runs with its own design format.
    in.SafetyFormat = r.SafetyFormat;
    in.fyp = r.fyp;
    in.fyg = r.fyg;
    in.E = r.E;
    in.gm = r.gm;
    in.OptimiseZStar = r.OptimiseZStar;
    in.UF = Cell(r.UF);
    in.EffectiveWidthMethod = r.EffectiveWidthMethod;
    in.SnipedGirder = r.SnipedGirder;
    in.OwnValuesContinuous = r.OwnValuesContinuous;
    in.OwnValuesSniped = r.OwnValuesSniped;
    in.StiffenerContinuous = r.StiffenerContinuous;
    in.ConsiderShear = r.ConsiderShear;
    in.OnlyPoint2 = r.OnlyPoint2;
    in.L1 = Cell(r.L1);
    in.L2 = Cell(r.L2);
    in.Lg = Cell(r.Lg);
    in.Lp = Cell(r.Lp);
    in.Lt = Cell(r.Lt);
    in.s = Cell(r.s);
    in.t = Cell(r.t);
    in.PlateGrade = plateGrade;
    in.GirderGrade = girderGrade;
    in.Sigx1 = Cell(r.Sigx1);
    in.Sigx3 = r.Sigx3;
    in.Sigy = Cell(r.Sigy);
    in.Tau = r.Tau;
    in.psd = Cell(r.psd);
    in.LegacyLocalForces = {};

    // A sniped girder has no support moment: its row carries no km1, and the
    // continuous girder's km1 keeps a valid value (0 would be a divisor).
    if (in.SnipedGirder != 0) {
        if (in.OwnValuesSniped != 0) {
            in.LkSniped = Cell(r.Lk);
            in.Km2Sniped = r.Km2Sniped;
        }
    } else if (in.OwnValuesContinuous == 1) {
        in.LkContinuous = Cell(r.Lk);
        in.Km2Continuous = r.Km2Continuous;
        in.Km1Continuous = Cell(r.Km1Continuous);
    }

    const BatchSizes& g = r.GirderSizes;
    in.GirderType = r.GirderType;
    auto& gb = in.GirderBuiltUp;
    switch (r.GirderType) {
    case kTableL: in.GirderRows[kRowL] = r.GirderRowL; break;
    case kBuiltUpL: gb.L = {Cell(g.H), Cell(g.B), Cell(g.tw), Cell(g.tf), Cell(g.aa)}; break;
    case kBuiltUpT: gb.T = {Cell(g.H), Cell(g.B), Cell(g.tw), Cell(g.tf)}; break;
    case kBuiltUpFlatBar: gb.FlatBar = {Cell(g.H), Cell(g.tw)}; break;
    case kBulbFlat: in.GirderRows[kRowBulbFlat] = r.GirderRowBulb; break;
    case kRhs: gb.Rhs = {Cell(g.H), Cell(g.B), Cell(g.tw)}; break;
    case kTrapezoid: gb.Trapezoid = {Cell(g.H), Cell(g.B), Cell(g.a), Cell(g.tw)}; break;
    default: break;
    }
    // Only the L and T rows carry the web-class option; every other kind
    // takes its class-4 web into account, whatever an earlier row said.
    in.WebClass4Option = r.GirderType == kTableL || r.GirderType == kBuiltUpL || r.GirderType == kBuiltUpT
                             ? r.WebClass4Option
                             : std::int16_t{0};

    const BatchSizes& s = r.StiffenerSizes;
    in.StiffenerType = r.StiffenerType;
    auto& sb = in.StiffenerBuiltUp;
    switch (r.StiffenerType) {
    case kTableL: in.StiffenerRows[kRowL] = r.StiffenerRowL; break;
    case kBuiltUpL: sb.L = {Cell(s.H), Cell(s.B), Cell(s.tw), s.tf}; break;
    case kBuiltUpT: sb.T = {Cell(s.H), Cell(s.B), Cell(s.tw), s.tf}; break;
    case kBuiltUpFlatBar: sb.FlatBar = {Cell(s.H), s.tw}; break;
    case kBulbFlat: in.StiffenerRows[kRowBulbFlat] = r.StiffenerRowBulb; break;
    case kRhs: sb.Rhs = {Cell(s.H), Cell(s.B), s.tw}; break;
    case kTrapezoid: sb.Trapezoid = {Cell(s.H), Cell(s.B), Cell(s.a), s.tw}; break;
    case kBuiltUpI: sb.I = {Cell(s.H), Cell(s.B), Cell(s.tw), s.tf}; break;
    default: break;
    }
}

void LoadBatchRow(const BatchTable& table, int row, GirderState& state, common::Notifier& notifier) {
    ApplyBatchRow(table, row, state);
    Recalculate(state, notifier);
}

}  // namespace kolbarg
