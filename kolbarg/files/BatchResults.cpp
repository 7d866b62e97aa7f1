#include "BatchResults.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>

#include "common/core/NumberFormat.h"
#include "common/core/TextFile.h"
#include "kolbarg/files/BatchLoad.h"

namespace kolbarg {

namespace {

constexpr const char* kDash = " - ";

const char* YesNo(bool yes) { return yes ? "Yes" : "No"; }

// A number of the check in its pattern; a value that is not finite is no
// result and makes the whole row "not evaluated".
struct CellFormatter {
    char sep;
    bool finite = true;
    std::string operator()(double v, const char* pattern) {
        if (!std::isfinite(v)) finite = false;
        return common::FormatNumber(v, pattern, sep);
    }
    std::string operator()(float v, const char* pattern) {
        if (!std::isfinite(v)) finite = false;
        return common::FormatNumber(v, pattern, sep);
    }
};

// The batch loads single-precision values into double fields: their general
// text is that of the single value (at most seven significant digits).
std::string General(double v, char sep) { return common::GeneralText(static_cast<float>(v), sep); }

}  // namespace

const std::vector<std::string>& BatchResultHeader() {
    static const std::vector<std::string> header = {
        "Project:", "Identification:", "Design-method:", "Allow/Basic Usage Factor", "Material-plate:",
        "Material-stiff:", "E-modulus:", "Materialfactor:", "z*-optimize:", "Effective width of plate:",
        "Cont Girder:", "Rec lk/m-values:", " Lk", " mf", " ms", "Stiffener cont through girder:",
        "Webreduction Vsd>0.5*Vrd:", "Only control point 2:", "Girder", "Stiffener",
        "L1", "L2", "Lg", "Lp", "Lt", "s", "t", "Sigx1", "Sigx3", "Sigy", "Tau", "pd",
        "le", "p0", "z*", "Sigxs", "NSd", "NRd1", "NRd2", "NksRd1", "NksRd2", "NkpRd1", "NkpRd2", "Ne",
        "M1Sdmax", "M1Sdmin", "M2Sdmax", "M2Sdmin", "Ms1Rd", "Ms2Rd", "Mst1Rd", "Mst2Rd", "Mp1Rd", "Mp2Rd",
        "u", "UF1g", "UF1p", "UF2g", "UF2p", "UFlv ", "Yield", "UFyp", "UFyg", "UFzp", "UFzg", "UFaw",
        "Comment", " le_yield", "Ae_yield", "Iy_yield", "Wyp_yield", "Wyg_yield"};
    return header;
}

std::string BatchProfileText(const GirderState& state, bool girder, char sep) {
    const GirderInput& in = state.Input;
    const int kind = girder ? in.GirderType : in.StiffenerType;
    double H, B, tw, tf, aa = 0;
    if (girder) {
        H = in.GirderDims.H, B = in.GirderDims.B, tw = in.GirderDims.tw, tf = in.GirderDims.tf, aa = in.GirderDims.aa;
    } else {
        H = in.StiffenerDims.H, B = in.StiffenerDims.B, tw = in.StiffenerDims.tw, tf = in.StiffenerDims.tf;
    }
    const auto h = [&] { return common::FormatNumber(H, "00", sep); };
    const auto b = [&] { return common::FormatNumber(B, "00", sep); };
    const auto w = [&] { return common::FormatNumber(tw, "0.0", sep); };
    const auto f = [&] { return common::FormatNumber(tf, "#0.0", sep); };
    switch (kind) {
        case kTableL: return "LR" + h() + "x" + b() + "x" + w() + "x" + f();
        case kBuiltUpL: {
            std::string text = "LW" + h() + "x" + b() + "x" + w() + "x" + f();
            if (girder) text += "x" + common::FormatNumber(aa, "#0.0", sep);
            return text;
        }
        case kBuiltUpT: return "TG" + h() + "x" + b() + "x" + w() + "x" + f();
        case kBuiltUpFlatBar: return "FB" + h() + "x" + w();
        case kBulbFlat: return "BF " + h() + "x" + w();
        case kRhs: return "RHS" + h() + "x" + b() + "x" + w();
        case kTrapezoid: return "TPZ" + h() + "x" + b() + "x" + w();
        case kBuiltUpI: return girder ? std::string() : "IG" + h() + "x" + b() + "x" + w() + "x" + f();
        default: return {};
    }
}

std::vector<std::string> BatchResultCells(const GirderState& st, char sep) {
    const GirderInput& in = st.Input;
    const GirderCheckValues& v = st.Values;
    const UsageFactors& uf = st.UFs;
    const EffectiveGirderSection& sec = st.Section;
    const bool sniped = in.SnipedGirder != 0;
    CellFormatter fmt{sep};

    std::vector<std::string> c;
    c.reserve(kBatchResultCells);
    c.push_back(in.Project);
    c.push_back(in.Identification);
    c.push_back(in.SafetyFormat == 0 ? "LRFD" : "WSD");
    c.push_back(fmt(in.UF, "0.##"));
    c.push_back(fmt(in.fyp, "0.##"));
    c.push_back(fmt(in.fyg, "0.00"));
    c.push_back(fmt(in.E, "0.00E+0"));
    c.push_back(fmt(in.gm, "0.00"));
    c.push_back(YesNo(in.OptimiseZStar != 0));
    c.push_back(in.EffectiveWidthMethod != 0 ? "Method 2" : "Method 1");
    c.push_back(YesNo(!sniped));
    c.push_back(YesNo((sniped ? in.OwnValuesSniped : in.OwnValuesContinuous) == 0));
    c.push_back(fmt(v.LkInUse, "0"));
    c.push_back(sniped ? fmt(in.Km2Sniped, "0.0") : fmt(in.Km2Continuous, "0.0"));
    c.push_back(sniped ? kDash : fmt(in.Km1Continuous, "0.0"));
    c.push_back(YesNo(in.StiffenerContinuous != 0));
    c.push_back(YesNo(in.ConsiderShear != 0));
    c.push_back(sniped ? kDash : YesNo(in.OnlyPoint2 == 1));
    c.push_back(BatchProfileText(st, true, sep));
    c.push_back(BatchProfileText(st, false, sep));
    for (double x : {in.L1, in.L2, in.Lg, in.Lp, in.Lt, in.s, in.t, in.Sigx1, static_cast<double>(in.Sigx3), in.Sigy,
                     static_cast<double>(in.Tau), in.psd})
        c.push_back(General(x, sep));
    c.push_back(fmt(v.Le, "00.0"));
    c.push_back(fmt(v.p0, "0.000"));
    c.push_back(fmt(1000 * sec.zStar, "0.0"));
    c.push_back(fmt(v.Sigxsd, "00.0"));
    c.push_back(fmt(v.NSd, "00.0"));
    c.push_back(fmt(v.NRd1, "00.0"));
    c.push_back(fmt(v.NRd2, "00.0"));
    for (double x : {v.NksRd1, v.NksRd2, v.NkpRd1, v.NkpRd2, v.Ne}) c.push_back(fmt(x, "0.0"));
    c.push_back(sniped ? kDash : fmt(v.M1Sdmax, "0.0"));
    c.push_back(sniped ? kDash : fmt(v.M1Sdmin, "0.0"));
    c.push_back(fmt(v.M2Sdmax, "0.0"));
    c.push_back(fmt(v.M2Sdmin, "0.0"));
    c.push_back(sniped ? kDash : fmt(v.Ms1Rd, "0.0"));
    c.push_back(fmt(v.Ms2Rd, "0.0"));
    c.push_back(sniped ? kDash : fmt(v.Mst1Rd, "0.0"));
    c.push_back(fmt(v.Mst2Rd, "0.0"));
    c.push_back(sniped ? kDash : fmt(v.Mp1Rd, "0.0"));
    c.push_back(fmt(v.Mp2Rd, "0.0"));
    c.push_back(fmt(v.u, "0.000"));
    c.push_back(sniped ? kDash : fmt(uf.UF1g, "0.00"));
    c.push_back(sniped ? kDash : fmt(uf.UF1p, "0.00"));
    c.push_back(fmt(uf.UF2g, "0.00"));
    c.push_back(fmt(uf.UF2p, "0.00"));
    c.push_back(fmt(uf.UFlv, "0.00"));
    c.push_back(" Yield");
    for (double x : {uf.UFyp, uf.UFyg, uf.UFzp, uf.UFzg, static_cast<double>(uf.UFaw)}) c.push_back(fmt(x, "0.00"));
    const std::size_t comment = c.size();
    c.push_back(kCalcOk);
    c.push_back(fmt(sec.le_yield, "0.0 "));
    for (double x : {sec.Ae_yield, sec.Iy_yield, sec.Wyp_yield, sec.Wyg_yield}) c.push_back(fmt(x, "0.00#E+0"));

    // A check that could not be evaluated leaves no result to report: every
    // cell the check writes says so instead of showing what an earlier row
    // left behind. The input cells stay, and so do the buckling length and
    // the profiles where the run built them.
    if (st.Results.CalcFailed || !fmt.finite) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const bool input = i < 12 || (i >= 13 && i <= 17) || (i >= 20 && i <= 31) || i == 60;
            const bool built = i == 12 || ((i == 18 || i == 19) && st.Results.ProfilesBuilt);
            if (!input && !built) c[i] = kDash;
        }
    }
    c[comment] = BatchCommentCell(st, fmt.finite);
    return c;
}

std::string BatchCommentCell(const GirderState& st, bool finite) {
    const GirderResults& r = st.Results;
    if (r.CalcFailed) return kCalcError + r.CalcErrorText;
    if (!finite) return std::string(kCalcError) + "a result is not a number";
    // Eq 7.16 without a real root keeps the file's own words.
    if (!r.CalcErrorText.empty()) return kCalcErrorSigy;
    // A check that cannot pass (NSd >= Ne, no strength left, a negative
    // ratio) says why beside its usage factor.
    for (const common::ResultRow* row : {&r.BucklingRow1, &r.BucklingRow3, &r.BucklingRow2, &r.BucklingRow4,
                                         static_cast<const common::ResultRow*>(&r.ShearRow), &r.YieldRow2,
                                         &r.YieldRow1, &r.ModulusRow1, &r.ModulusRow2, &r.WebAreaRow}) {
        if (row->Ratio != "N/A") continue;
        std::string why = row->Values;
        if (why.size() >= 3 && why.compare(why.size() - 3, 3, " = ") == 0) why.resize(why.size() - 3);
        return kCalcError + why;
    }
    return kCalcOk;
}

std::vector<std::string> RefusedRowCells(const BatchRow& row, char sep) {
    std::vector<std::string> c(kBatchResultCells, kDash);
    c[0] = row.Project;
    c[1] = row.Identification;
    c[2] = row.SafetyFormat == 0 ? "LRFD" : "WSD";
    c[3] = common::FormatNumber(row.UF, "0.##", sep);
    c[4] = common::FormatNumber(row.fyp, "0.##", sep);
    c[5] = common::FormatNumber(row.fyg, "0.00", sep);
    c[6] = common::FormatNumber(row.E, "0.00E+0", sep);
    c[7] = common::FormatNumber(row.gm, "0.00", sep);
    const bool sniped = row.SnipedGirder != 0;
    c[8] = YesNo(row.OptimiseZStar != 0);
    c[9] = row.EffectiveWidthMethod != 0 ? "Method 2" : "Method 1";
    c[10] = YesNo(!sniped);
    const bool own = (sniped ? row.OwnValuesSniped : row.OwnValuesContinuous) != 0;
    c[11] = YesNo(!own);
    if (own) {
        c[12] = common::FormatNumber(row.Lk, "0", sep);
        c[13] = common::FormatNumber(sniped ? row.Km2Sniped : row.Km2Continuous, "0.0", sep);
        if (!sniped) c[14] = common::FormatNumber(row.Km1Continuous, "0.0", sep);
    }
    c[15] = YesNo(row.StiffenerContinuous != 0);
    c[16] = YesNo(row.ConsiderShear != 0);
    if (!sniped) c[17] = YesNo(row.OnlyPoint2 == 1);
    std::size_t i = 20;
    for (float x : {row.L1, row.L2, row.Lg, row.Lp, row.Lt, row.s, row.t, row.Sigx1, row.Sigx3, row.Sigy, row.Tau,
                    row.psd})
        c[i++] = common::GeneralText(x, sep);
    c[60] = " Yield";
    c[66] = kCalcError + row.Refusal;
    return c;
}

std::string BatchResultBytes(BatchTable& table, GirderState& state, common::Notifier& notifier, char sep) {
    table.ChosenRow = 0;
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(table.RowCount) + 1);
    auto join = [](const std::vector<std::string>& cells) {
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i) line += '\t';
            line += cells[i];
        }
        return line;
    };
    lines.push_back(join(BatchResultHeader()));
    const int rows = std::min<int>(table.RowCount, static_cast<int>(table.rows.size()));
    // The result line is written from the values of each row; only the last
    // row checked stays in the case with its result rows written.
    int lastChecked = rows;
    for (int row = 0; row < rows; ++row) {
        const BatchRow& r = table.rows[static_cast<std::size_t>(row)];
        if (!r.IsComment && r.Refusal.empty()) lastChecked = row;
    }
    std::optional<RowTextsOff> quiet(std::in_place, state);
    for (int row = 0; row < rows; ++row) {
        if (row == lastChecked) quiet.reset();
        const BatchRow& r = table.rows[static_cast<std::size_t>(row)];
        if (r.IsComment) {
            lines.push_back(r.Project);
            continue;
        }
        if (!r.Refusal.empty()) {
            lines.push_back(join(RefusedRowCells(r, sep)));
            continue;
        }
        LoadBatchRow(table, row, state, notifier);
        lines.push_back(join(BatchResultCells(state, sep)));
    }
    return common::JoinLines(lines);
}

std::string WriteBatchResults(const std::filesystem::path& resultPath, BatchTable& table, GirderState& state,
                              common::Notifier& notifier, char sep) {
    // The message names the file and why it could not be written.
    const std::string message = std::string(kCantSaveFile) + resultPath.string() + "\n";
    std::error_code ec;
    if (!table.path.empty() && std::filesystem::exists(resultPath, ec) &&
        std::filesystem::equivalent(resultPath, table.path, ec))
        return message + "it is the batch file itself";
    const std::string bytes = BatchResultBytes(table, state, notifier, sep);
    std::string why;
    if (!common::SaveFileAtomic(resultPath, bytes, &why)) return message + why;
    return {};
}

}  // namespace kolbarg
