#include "kolbarg/files/BatchResults.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>

#include "common/core/BatchList.h"
#include "common/core/FileNames.h"
#include "common/core/LineAppend.h"
#include "common/core/NumberFormat.h"
#include "common/core/NumberParse.h"
#include "common/core/ValueText.h"
#include "common/core/TextFile.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/files/BatchLoad.h"

namespace kolbarg {

namespace {

constexpr const char* kDash = " - ";
constexpr const char* kNotAvailable = "n/a";

// Writes the cells of a row in place, one after the other. A number of the
// check in its pattern; a value that is not finite is no result and makes
// the whole row "not evaluated".
struct CellWriter {
    std::vector<std::string>& cells;
    char sep;
    std::size_t next = 0;
    bool finite = true;

    std::string& Cell() { return cells[next++]; }
    void Text(std::string_view text) { Cell().assign(text); }
    template <typename T>
    void Number(T v, common::FixedPattern pattern) {
        if (!std::isfinite(v)) finite = false;
        common::WriteText(Cell(), sep, common::Num(v, pattern));
    }
    // A value of the case, named as it holds it (common::Val: a UF of 0.955
    // is "0.955", not the "0.96" of its pattern).
    template <typename T>
    void Named(T v, common::FixedPattern pattern) {
        if (!std::isfinite(v)) finite = false;
        common::WriteText(Cell(), sep, common::Val(v, pattern));
    }
    // The number, or the dash where the girder kind has no such value.
    template <typename T>
    void NumberOrDash(bool dash, T v, common::FixedPattern pattern) {
        if (dash) Text(kDash);
        else Number(v, pattern);
    }
    // An input value in the general form with the digits the case holds
    // (t 12.345678, not the "12.34568" of seven digits): a double with a
    // double's, a single (or a double a single holds) with a single's.
    template <typename T>
    void General(T v) {
        Cell() = common::ValueText(v, "", sep);
    }
};

}  // namespace

const std::vector<std::string>& BatchResultHeader() {
    // clang-format off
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
    // clang-format on
    return header;
}

namespace {

// BatchProfileText written into `out`.
void WriteBatchProfileText(std::string& out, const GirderState& state, bool girder, char sep) {
    const GirderInput& in = state.Input;
    const int kind = girder ? in.GirderType : in.StiffenerType;
    double H, B, tw, tf, aa = 0;
    if (girder) {
        H = in.GirderDims.H, B = in.GirderDims.B, tw = in.GirderDims.tw, tf = in.GirderDims.tf, aa = in.GirderDims.aa;
    } else {
        H = in.StiffenerDims.H, B = in.StiffenerDims.B, tw = in.StiffenerDims.tw, tf = in.StiffenerDims.tf;
    }
    using common::Val;
    using common::WriteText;
    // Each dimension named as the case holds it: a T of tf 0.05 is
    // "TG600x200x12.0x0.05", never the 0.1 its dialog would take.
    const auto h = Val(H, "00"), b = Val(B, "00"), w = Val(tw, "0.0"), f = Val(tf, "#0.0");
    switch (kind) {
    case kTableL: WriteText(out, sep, "LR", h, 'x', b, 'x', w, 'x', f); break;
    case kBuiltUpL:
        WriteText(out, sep, "LW", h, 'x', b, 'x', w, 'x', f);
        if (girder) common::AppendText(out, sep, 'x', Val(aa, "#0.0"));
        break;
    case kBuiltUpT: WriteText(out, sep, "TG", h, 'x', b, 'x', w, 'x', f); break;
    case kBuiltUpFlatBar: WriteText(out, sep, "FB", h, 'x', w); break;
    case kBulbFlat: WriteText(out, sep, "BF ", h, 'x', w); break;
    case kRhs: WriteText(out, sep, "RHS", h, 'x', b, 'x', w); break;
    case kTrapezoid: WriteText(out, sep, "TPZ", h, 'x', b, 'x', w); break;
    case kBuiltUpI:
        if (girder) out.clear();
        else WriteText(out, sep, "IG", h, 'x', b, 'x', w, 'x', f);
        break;
    default: out.clear(); break;
    }
}

}  // namespace

std::string BatchProfileText(const GirderState& state, bool girder, char sep) {
    std::string text;
    WriteBatchProfileText(text, state, girder, sep);
    return text;
}

void WriteBatchResultCells(const GirderState& st, char sep, std::vector<std::string>& c) {
    const GirderInput& in = st.Input;
    const GirderCheckValues& v = st.Values;
    const UsageFactors& uf = st.UFs;
    const EffectiveGirderSection& sec = st.Section;
    const bool sniped = in.SnipedGirder != 0;
    c.resize(kBatchResultCells);
    CellWriter w{c, sep};

    w.Text(in.Project);
    w.Text(in.Identification);
    w.Text(in.SafetyFormat == 0 ? "LRFD" : "WSD");
    w.Named(in.UF, "0.##");
    w.Named(in.fyp, "0.##");
    w.Named(in.fyg, "0.00");
    w.Named(in.E, "0.00E+0");
    w.Named(in.gm, "0.00");
    w.Text(common::YesNo(in.OptimiseZStar != 0));
    w.Text(in.EffectiveWidthMethod != 0 ? "Method 2" : "Method 1");
    w.Text(common::YesNo(!sniped));
    w.Text(common::YesNo((sniped ? in.OwnValuesSniped : in.OwnValuesContinuous) == 0));
    // The buckling length is the user's own or the girder's Lg: named.
    w.Named(v.LkInUse, "0");
    if (sniped) w.Named(in.Km2Sniped, "0.0");
    else w.Named(in.Km2Continuous, "0.0");
    if (sniped) w.Text(kDash);
    else w.Named(in.Km1Continuous, "0.0");
    w.Text(common::YesNo(in.StiffenerContinuous != 0));
    w.Text(common::YesNo(in.ConsiderShear != 0));
    w.Text(sniped ? kDash : common::YesNo(in.OnlyPoint2 == 1));
    WriteBatchProfileText(w.Cell(), st, true, sep);
    WriteBatchProfileText(w.Cell(), st, false, sep);
    for (double x : {in.L1, in.L2, in.Lg, in.Lp, in.Lt, in.s, in.t, in.Sigx1}) w.General(x);
    w.General(in.Sigx3);
    w.General(in.Sigy);
    w.General(in.Tau);
    w.General(in.psd);
    w.Number(v.Le, "00.0");
    w.Number(v.p0, "0.000");
    w.Number(1000 * sec.zStar, "0.0");
    w.Number(v.Sigxsd, "00.0");
    w.Number(v.NSd, "00.0");
    w.Number(v.NRd1, "00.0");
    w.Number(v.NRd2, "00.0");
    for (double x : {v.NksRd1, v.NksRd2, v.NkpRd1, v.NkpRd2, v.Ne}) w.Number(x, "0.0");
    w.NumberOrDash(sniped, v.M1Sdmax, "0.0");
    w.NumberOrDash(sniped, v.M1Sdmin, "0.0");
    w.Number(v.M2Sdmax, "0.0");
    w.Number(v.M2Sdmin, "0.0");
    w.NumberOrDash(sniped, v.Ms1Rd, "0.0");
    w.Number(v.Ms2Rd, "0.0");
    w.NumberOrDash(sniped, v.Mst1Rd, "0.0");
    w.Number(v.Mst2Rd, "0.0");
    w.NumberOrDash(sniped, v.Mp1Rd, "0.0");
    w.Number(v.Mp2Rd, "0.0");
    w.Number(v.u, "0.000");
    w.NumberOrDash(sniped, uf.UF1g, "0.00");
    w.NumberOrDash(sniped, uf.UF1p, "0.00");
    w.Number(uf.UF2g, "0.00");
    w.Number(uf.UF2p, "0.00");
    w.Number(uf.UFlv, "0.00");
    w.Text(" Yield");
    for (double x : {uf.UFyp, uf.UFyg, uf.UFzp, uf.UFzg, static_cast<double>(uf.UFaw)}) w.Number(x, "0.00");
    const std::size_t comment = w.next;
    w.Text(kCalcOk);
    w.Number(sec.le_yield, "0.0 ");
    for (double x : {sec.Ae_yield, sec.Iy_yield, sec.Wyp_yield, sec.Wyg_yield}) w.Number(x, "0.00#E+0");

    // A check that could not be evaluated leaves no result to report: every
    // cell the check writes says so instead of showing what an earlier row
    // left behind. The input cells stay, and so do the buckling length and
    // the profiles where the run built them.
    if (st.Status.NotEvaluated() || !w.finite) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const bool input = i < 12 || (i >= 13 && i <= 17) || (i >= 20 && i <= 31) || i == 60;
            const bool built = i == 12 || ((i == 18 || i == 19) && st.Results.ProfilesBuilt);
            if (!input && !built) c[i] = kDash;
        }
    } else if (st.EffectivePlateStatus.NotEvaluated()) {
        // Eq 7.16 without a real root: no effective plate flange. What rests
        // on it (le, p0 and z*, the resistances and Ne, the moments from p0)
        // is no result. Sigxs, NSd, u, UFlv and the yield cells rest on the
        // gross girder and the shear-lag width and stay; the buckling usage
        // factors keep 999.00.
        for (std::size_t i = 32; i <= 53; ++i)
            if ((i <= 34 || i >= 37) && c[i] != kDash) c[i] = kNotAvailable;
    }
    c[comment] = BatchCommentCell(st, w.finite);
}

std::vector<std::string> BatchResultCells(const GirderState& st, char sep) {
    std::vector<std::string> c;
    WriteBatchResultCells(st, sep, c);
    return c;
}

std::string BatchCommentCell(const GirderState& st, bool finite) {
    const GirderResults& r = st.Results;
    if (st.Status.NotEvaluated()) return kCalcError + st.Status.Reason();
    if (!finite) return std::string(kCalcError) + "a result is not a number";
    // Eq 7.16 without a real root keeps the file's own words.
    if (st.EffectivePlateStatus.NotEvaluated()) return kCalcErrorSigy;
    // A check that cannot pass (NSd >= Ne, no strength left, a negative
    // ratio) says why beside its usage factor.
    for (const common::ResultRow* row : {&r.BucklingRow1, &r.BucklingRow3, &r.BucklingRow2, &r.BucklingRow4,
                                         static_cast<const common::ResultRow*>(&r.ShearRow), &r.YieldRow2, &r.YieldRow1,
                                         &r.ModulusRow1, &r.ModulusRow2, &r.WebAreaRow}) {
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
    c[3] = common::ValueText(row.UF, "0.##", sep);
    c[4] = common::ValueText(row.fyp, "0.##", sep);
    c[5] = common::ValueText(row.fyg, "0.00", sep);
    c[6] = common::ValueText(row.E, "0.00E+0", sep);
    c[7] = common::ValueText(row.gm, "0.00", sep);
    const bool sniped = row.SnipedGirder != 0;
    c[8] = common::YesNo(row.OptimiseZStar != 0);
    c[9] = row.EffectiveWidthMethod != 0 ? "Method 2" : "Method 1";
    c[10] = common::YesNo(!sniped);
    const bool own = (sniped ? row.OwnValuesSniped : row.OwnValuesContinuous) != 0;
    c[11] = common::YesNo(!own);
    // The row's own values, or the recommended ones (Lk is its Lg), named
    // as a checked row names them.
    if (own) {
        c[12] = common::ValueText(row.Lk, "0", sep);
        c[13] = common::ValueText(sniped ? row.Km2Sniped : row.Km2Continuous, "0.0", sep);
        if (!sniped) c[14] = common::ValueText(row.Km1Continuous, "0.0", sep);
    } else {
        const RecommendedBuckling recommended = RecommendedValues(sniped, row.Lg);
        c[12] = common::ValueText(recommended.Lk, "0", sep);
        c[13] = common::ValueText(recommended.Km2, "0.0", sep);
        if (!sniped) c[14] = common::ValueText(recommended.Km1, "0.0", sep);
    }
    c[15] = common::YesNo(row.StiffenerContinuous != 0);
    c[16] = common::YesNo(row.ConsiderShear != 0);
    if (!sniped) c[17] = common::YesNo(row.OnlyPoint2 == 1);
    std::size_t i = 20;
    for (float x :
         {row.L1, row.L2, row.Lg, row.Lp, row.Lt, row.s, row.t, row.Sigx1, row.Sigx3, row.Sigy, row.Tau, row.psd})
        c[i++] = common::ValueText(x, "", sep);
    c[60] = " Yield";
    c[kCommentCell] = kCalcError + row.Refusal;
    return c;
}

void NameCorrections(const BatchRow& row, const GirderState& st, char sep, std::string& comment) {
    const GirderInput& in = st.Input;
    std::string notes;
    // The check corrects Lp first, then Lg; a value it left is the row's own.
    const auto note = [&](const char* name, float given, double checked, const char* broken) {
        if (checked != common::CellValue(given).exact)
            common::AppendCorrectionNote(notes, name, common::ValueText(given, "", sep), broken,
                                         common::ValueText(checked, "", sep));
    };
    note("Lp", row.Lp, in.Lp, "< L1 + L2");
    note("Lg", row.Lg, in.Lg, "< 2 s");
    if (!notes.empty()) comment = common::CommentAfterNotes(notes, comment);
}

std::string BatchResultBytes(BatchTable& table, GirderState& state, common::Notifier& notifier, char sep,
                             common::RowProgress* progress) {
    table.ChosenRow = 0;
    // The results are written in the form the batch file was read in, so
    // that every name it holds comes back as it stands.
    const common::Charset charset = table.Encoding.charset;
    std::string bytes = common::FileStart(table.Encoding);
    // One line at a time, in a line and cells that keep their storage.
    std::string line;
    std::vector<std::string> cells;
    auto add = [&](const std::vector<std::string>& lineCells) {
        line.clear();
        for (std::size_t i = 0; i < lineCells.size(); ++i) {
            if (i) line += '\t';
            line += lineCells[i];
        }
        common::AppendLineBytes(bytes, line, charset);
    };
    add(BatchResultHeader());
    const int rows = std::min<int>(table.RowCount, static_cast<int>(table.rows.size()));
    bytes.reserve(bytes.size() * (static_cast<std::size_t>(rows) + 1));  // a data line is about a header line
    // The result line is written from the values of each row; only the last
    // row checked stays in the case with its result rows written.
    int lastChecked = rows;
    for (int row = 0; row < rows; ++row) {
        const BatchRow& r = table.rows[static_cast<std::size_t>(row)];
        if (!r.IsComment && r.Refusal.empty()) lastChecked = row;
    }
    std::optional<RowTextsOff> quiet(std::in_place, state);
    for (int row = 0; row < rows; ++row) {
        common::RowsDone(progress, row, rows);
        if (row == lastChecked) quiet.reset();
        const BatchRow& r = table.rows[static_cast<std::size_t>(row)];
        if (r.IsComment) {
            common::AppendLineBytes(bytes, r.Project, charset);
            continue;
        }
        if (!r.Refusal.empty()) {
            add(RefusedRowCells(r, sep));
            continue;
        }
        LoadBatchRow(table, row, state, notifier);
        WriteBatchResultCells(state, sep, cells);
        NameCorrections(r, state, sep, cells[kCommentCell]);
        add(cells);
    }
    common::RowsDone(progress, rows, rows);
    return bytes;
}

std::string WriteBatchResults(const std::filesystem::path& resultPath, BatchTable& table, GirderState& state,
                              common::Notifier& notifier, char sep, common::RowProgress* progress) {
    // The message names the file and why it could not be written.
    const std::string message = std::string(kCantSaveFile) + resultPath.string() + "\n";
    if (!table.path.empty())
        if (const std::string same = common::ResultFileIsBatchFile(table.path, resultPath); !same.empty())
            return message + same;
    const std::string bytes = BatchResultBytes(table, state, notifier, sep, progress);
    std::string why;
    if (!common::SaveRunFile(progress, resultPath, bytes, &why)) return message + why;
    return {};
}

}  // namespace kolbarg
