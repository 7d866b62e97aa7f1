#include "common/core/FileNames.h"
#include "kolbars/files/BatchFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include "common/core/BatchList.h"
#include "common/core/CheckedMath.h"
#include "common/core/LineAppend.h"
#include "common/core/NumberFormat.h"
#include "common/core/NumberParse.h"
#include "common/core/PlainText.h"
#include "common/core/ProfileTables.h"
#include "common/core/ReportText.h"
#include "common/core/ResultRow.h"
#include "common/core/Rounding.h"
#include "common/core/ShortWholeNumber.h"
#include "common/core/TextFile.h"
#include "common/core/ValueText.h"
#include "kolbars/engine/Recalculate.h"
#include "kolbars/engine/StiffenerInput.h"
#include "kolbars/engine/NumberText.h"
#include "kolbars/engine/StiffenerChecks.h"
#include "kolbars/files/FileText.h"
#include "kolbars/files/InputFiles.h"

namespace kolbars {

namespace {

struct BadBatch {
    std::string detail;
};

// A data row that can be read but not checked (an unknown profile code, a
// flag other than 0 or 1): that row is refused with its reason, the others
// run.
struct RowRefused {
    std::string reason;
};

// The fields of one data line, read with their line number in every message.
class LineFields {
public:
    // The fields view the line, which outlives this reader.
    LineFields(const std::vector<std::string_view>& fields, int line) : f_(fields), line_(line) {}

    std::string_view Text(int i) const { return f_[static_cast<std::size_t>(i)]; }

    // A number is read strictly, whatever the locale: "." or "," as the
    // decimal separator, and nothing else in the field.
    float Number(int i, const char* name) const { return NumberText(Text(i), name); }

    float NumberText(std::string_view text, const char* name) const {
        if (const auto whole = common::ShortWholeNumber(text)) return *whole;
        std::string copy(text);
        float v = 0;
        try {
            v = common::ParseNumber(copy, /*decimal comma: whole text must be a number*/ 1);
        } catch (const common::TypeMismatch&) {
            throw Bad(name, text, "is not a number");
        } catch (const common::CalcFailure&) {
            throw Bad(name, text, "is too large");
        }
        if (!std::isfinite(v)) throw Bad(name, text, "is too large");
        return v;
    }

    // Flags and codes: numbers rounded to the nearest whole number, halves to
    // the even neighbour.
    std::int16_t Whole(int i, const char* name) const {
        const std::optional<std::int16_t> r = common::WholeOf<std::int16_t>(Number(i, name));
        if (!r) throw Bad(name, Text(i), "is too large");
        return *r;
    }

    // A yes/no column: 0 or 1 after rounding. Any other value would be read
    // as yes by some steps and as no by others, so the row is refused.
    std::int16_t Flag(int i, const char* name) const {
        const double r = common::RoundHalfEven(Number(i, name));
        if (r != 0 && r != 1) throw RowRefused{Bad(name, Text(i), "must be 0 or 1").detail};
        return static_cast<std::int16_t>(r);
    }
    RowRefused Refuse(const std::string& why) const { return RowRefused{Bad(why).detail}; }

    BadBatch Bad(const char* name, std::string_view text, const char* why) const {
        return BadBatch{"line " + std::to_string(line_) + ", " + name + ": " + common::QuoteShort(text) + " " + why};
    }
    BadBatch Bad(const std::string& why) const { return BadBatch{"line " + std::to_string(line_) + ": " + why}; }

private:
    const std::vector<std::string_view>& f_;
    int line_;
};

struct ProfileCode {
    const char* code;
    std::int16_t kind;
    int dimensions;
};
// The trapezoid's dimensions are H x B x a x tw; the others' H x B x tw x tf
// (x aa for the built-up L), as far as they have them.
constexpr std::array<ProfileCode, 8> kProfileCodes = {{{"LR", kRolledL, 4},
                                                       {"LW", kBuiltUpL, 5},
                                                       {"TG", kBuiltUpT, 4},
                                                       {"FB", kBuiltUpFlatBar, 2},
                                                       {"BF", kBulbFlat, 2},
                                                       {"RHS", kRHS, 3},
                                                       {"TPZ", kTrapezoid, 4},
                                                       {"IG", kBuiltUpI, 4}}};

// The table row of a row's LR or BF profile, found by every dimension the
// row names it by. A profile the table does not hold is refused: no other row
// stands in for it. The refusal names it as the label beside the profile
// button does, with the window's decimal separator.
void RefindBatchProfile(const LineFields& f, const StiffenerState& state, const BatchRow& row, std::int16_t& found) {
    if (const auto missing = common::RefindTableProfile(state.Profiles, row.ProfileType, {row.H, row.B, row.tw, row.tf},
                                                        found, state.DecimalSeparator))
        throw f.Refuse("the profile " + missing->profile + missing->Reason());
}

// A table profile as the label beside the profile button names it, with the
// window's decimal separator.

void ReadProfile(const LineFields& f, const StiffenerState& state, BatchRow& row) {
    const std::string_view code = f.Text(16);
    const auto it =
        std::find_if(kProfileCodes.begin(), kProfileCodes.end(), [&](const ProfileCode& p) { return code == p.code; });
    if (it == kProfileCodes.end())
        throw f.Refuse("the profile code " + common::QuoteShort(code) + " is none of LR, LW, TG, FB, BF, RHS, TPZ, IG");
    std::vector<std::string_view> dims;
    common::Split(f.Text(17), 'x', dims);
    if (static_cast<int>(dims.size()) < it->dimensions)
        throw f.Refuse("the profile " + std::string(code) + " needs " + std::to_string(it->dimensions) +
                       " dimensions joined by \"x\", not " + common::QuoteShort(f.Text(17)));
    std::array<float, 5> d{};
    for (int i = 0; i < it->dimensions; ++i) d[i] = f.NumberText(dims[i], "profile dimension");
    row.ProfileType = it->kind;
    switch (it->kind) {
    case kRolledL: {
        row.H = d[0], row.B = d[1], row.tw = d[2], row.tf = d[3];
        RefindBatchProfile(f, state, row, row.LRow);
        break;
    }
    case kBuiltUpL: row.H = d[0], row.B = d[1], row.tw = d[2], row.tf = d[3], row.aa = d[4]; break;
    case kBuiltUpT:
    case kBuiltUpI: row.H = d[0], row.B = d[1], row.tw = d[2], row.tf = d[3]; break;
    case kBuiltUpFlatBar: row.H = d[0], row.tw = d[1]; break;
    case kBulbFlat: {
        row.H = d[0], row.tw = d[1];
        RefindBatchProfile(f, state, row, row.BulbFlatRow);
        break;
    }
    case kRHS: row.H = d[0], row.B = d[1], row.tw = d[2]; break;
    case kTrapezoid: row.H = d[0], row.B = d[1], row.a = d[2], row.tw = d[3]; break;
    default: break;
    }
}

void ReadDataFields(const LineFields& f, BatchRow& r, const StiffenerState& state);

BatchRow ReadDataRow(const LineFields& f, int line, const StiffenerState& state) {
    BatchRow r;
    r.Line = line;
    r.Text = f.Text(0);
    r.Identification = f.Text(1);
    try {
        ReadDataFields(f, r, state);
    } catch (const RowRefused& refused) {
        BatchRow kept;
        kept.Line = line;
        kept.Text = r.Text;
        kept.Identification = r.Identification;
        kept.Refusal = refused.reason;
        return kept;
    }
    return r;
}

void ReadDataFields(const LineFields& f, BatchRow& r, const StiffenerState& state) {
    r.SafetyFormat = f.Flag(2, "design format");
    r.UF = f.Number(3, "usage factor");
    r.fyp = f.Number(4, "fyp");
    r.fys = f.Number(5, "fys");
    r.E = f.Number(6, "E");
    r.gm = f.Number(7, "gm");
    r.OptimiseZStar = f.Flag(8, "z* optimisation");
    r.SnipedStiffener = f.Flag(9, "sniped");
    const std::int16_t own = f.Flag(10, "own values");
    if (r.SnipedStiffener == 0) r.OwnValuesContinuous = own;
    else r.OwnValuesSniped = own;
    if (own == 1) {
        r.Lk = f.Number(11, "own buckling length");
        r.FieldMoment = f.Number(12, "own field moment factor");
        if (r.SnipedStiffener == 0) r.SupportMoment = f.Number(13, "own support moment factor");
    }
    r.PlateEdges = f.Whole(14, "plate edges");
    r.ConsiderShear = f.Flag(15, "shear");
    ReadProfile(f, state, r);
    r.l = f.Number(18, "l");
    r.Lg = f.Number(19, "Lg");
    r.t = f.Number(20, "t");
    r.s1 = f.Number(21, "s1");
    r.s2 = f.Number(22, "s2");
    r.Lt = f.Number(23, "Lt");
    r.SigxA = f.Number(24, "SigxA");
    r.SigxB = f.Number(25, "SigxB");
    r.SigyA = f.Number(26, "SigyA");
    r.SigyC = f.Number(27, "SigyC");
    r.Tau = f.Number(28, "Tau");
    r.psd = f.Number(29, "psd");
}

// ------------------------------------------------------------ result file

// Values of the check that the result line writes; each must be a number.
struct CheckCells {
    double ZStar, se, Sigxsd, p0, Nsd, NRd1, NRd2, NksRd1, NksRd2, NkpRd1, NkpRd2, Ne;
    double M1Sdmax, M1Sdmin, M2Sdmax, M2Sdmin, Ms1Rd, Ms2Rd, Mst1Rd, Mst2Rd, Mp1Rd, Mp2Rd, u;
    double UFp1, UFp2, UF1s, UF1p, UF2s, UF2p, UFv, UFpyield, UFplat, UFt, UFyp, UFys, UFzp, UFzs, lk;
};

CheckCells CellsOf(const StiffenerState& s) {
    const StiffenerCheckValues& v = s.Values;
    const UsageFactors& u = s.UFs;
    return {double(s.Section.ZStar) * 1000,
            double(s.Section.se),
            s.Stresses.Sigxsd,
            v.p0,
            v.Nsd,
            double(v.NRd1),
            v.NRd2,
            v.NksRd1,
            v.NksRd2,
            v.NkpRd1,
            v.NkpRd2,
            double(v.Ne),
            v.M1Sdmax,
            v.M1Sdmin,
            v.M2Sdmax,
            double(v.M2Sdmin),
            v.Ms1Rd,
            v.Ms2Rd,
            v.Mst1Rd,
            v.Mst2Rd,
            v.Mp1Rd,
            v.Mp2Rd,
            double(v.u),
            u.UFp1,
            u.UFp2,
            u.UF1s,
            u.UF1p,
            u.UF2s,
            u.UF2p,
            u.UFv,
            u.UFpyield,
            u.UFplat,
            double(u.UFt),
            u.UFyp,
            u.UFys,
            u.UFzp,
            u.UFzs,
            v.lk};
}

bool AllFinite(const CheckCells& c) {
    const double* first = &c.ZStar;
    const std::size_t n = sizeof(CheckCells) / sizeof(double);
    return std::all_of(first, first + n, [](double v) { return std::isfinite(v); });
}

// An input cell of a row with the digits the case holds. A row's values of
// double precision are the doubles of its cells' shortest single texts (at
// most nine digits, CellValue), which the fifteen digits of the general form
// name exactly with no search for the shortest; a single's own digits are
// found as for any single.
std::string CellText(const StoredNumber& n, char sep) {
    if (n.StoredKind() == StoredNumber::Kind::Single) return common::RoundTripText(n.AsSingle(), sep);
    return common::GeneralText(n.Value(), sep);
}

// The comment cell. The error texts of Eq 7.16 and of the lateral-pressure
// roots keep the file's own wording; any other error text names itself.
std::string CheckComment(const StiffenerState& s, const BatchRowRun& run) {
    if (!run.evaluated) return "Calc Error, " + run.failure;
    if (!s.Status.NotEvaluated()) return kCalcOk;
    const std::string& e = s.Status.Reason();
    if (e.find("eq 7.16") != std::string::npos || e.find("eq 5.2") != std::string::npos ||
        e.find("eq 5.3") != std::string::npos)
        return kCalcErrorSigy;
    const std::string text = e.rfind("Error:", 0) == 0 ? e.substr(6) : e;
    return "Calc Error, " + std::string(common::TrimBlanks(text));
}

// Each length the check corrected, named with the row's value and the one
// checked ("s1 = 4000 > l: checked with s1 = 3200"), then what the check
// says.
std::string CommentCell(const StiffenerState& s, const BatchRowRun& run, char sep) {
    const std::string said = CheckComment(s, run);
    if (run.corrected == 0) return said;
    std::string notes;
    const auto note = [&](WindowHints::Box box, const char* name, float given, const char* broken,
                          const std::string& checked) {
        if ((run.corrected >> static_cast<unsigned>(box)) & 1u)
            common::AppendCorrectionNote(notes, name, common::RoundTripText(given, sep), broken, checked);
    };
    const StiffenerInput& in = s.Input;
    note(WindowHints::Box::S1, "s1", run.givenS1, "> l", CellText(in.s1, sep));
    note(WindowHints::Box::S2, "s2", run.givenS2, "> l", CellText(in.s2, sep));
    note(WindowHints::Box::Lg, "Lg", run.givenLg, "< s1 + s2", common::RoundTripText(in.Lg, sep));
    return common::CommentAfterNotes(notes, said);
}

std::string Join(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) line += '\t';
        line += cells[i];
    }
    return line;
}

}  // namespace

BatchOutcome ParseBatchInput(const std::string& bytes, const StiffenerState& state, BatchTable& table,
                             common::Notifier& /*notifier: reading tells nothing of its own*/,
                             common::TextEncoding encoding, common::RowProgress* progress) {
    const common::Charset charset = encoding.charset;
    const int lines = progress ? common::LineCountOf(bytes) : 0;
    BatchOutcome out;
    std::vector<BatchRow> rows;
    try {
        // One line at a time: a file refused at a line is read no further.
        common::LineCursor cursor(bytes);
        bool ended = false;
        std::string text;                      // the line being read, in UTF-8
        std::vector<std::string_view> fields;  // of the line being read; views `text`
        for (std::string_view raw; !ended && cursor.Next(raw);) {
            const int lineNo = cursor.LineNumber();
            common::RowsDone(progress, lineNo, lines);
            text = common::TextOf(raw, charset);
            const std::string_view line = common::TrimBlanks(text);
            common::Split(line, '\t', fields);
            const std::string_view first = fields[0];
            if (common::IsEndLine(first)) {
                ended = true;
                break;
            }
            if (static_cast<int>(rows.size()) >= kMaxBatchRows)
                throw BadBatch{"line " + std::to_string(lineNo) + ": " + common::kTooManyBatchRows};
            if (line.empty()) throw BadBatch{"line " + std::to_string(lineNo) + " is empty"};
            if (!first.empty() && first.front() == '%') {
                BatchRow c;
                c.Comment = true;
                c.Line = lineNo;
                c.Text = first;
                rows.push_back(std::move(c));
                continue;
            }
            if (static_cast<int>(fields.size()) < kBatchFields)
                throw BadBatch{"line " + std::to_string(lineNo) + " has " + std::to_string(fields.size()) +
                               " fields, a data row needs " + std::to_string(kBatchFields)};
            const LineFields f(fields, lineNo);
            rows.push_back(ReadDataRow(f, lineNo, state));
        }
        if (!ended) throw BadBatch{"the \"End\" line is missing"};
    } catch (const BadBatch& bad) {
        out.message = kErrorInInputFile;
        out.detail = bad.detail;
        return out;
    }
    table.Rows = std::move(rows);
    table.Encoding = encoding;
    out.ok = true;
    return out;
}

BatchOutcome ReadBatchInput(const std::filesystem::path& path, const StiffenerState& state, BatchTable& table,
                            common::Notifier& notifier, common::RowProgress* progress) {
    BatchOutcome out;
    const common::InputFileRead file =
        common::ReadInputFile(path, common::kMaxBatchFileBytes, common::Writers::People, /*keepUtf8*/ true);
    if (file.status == common::InputFileRead::Status::Missing) {
        out.message = kCantFindFile + path.string();
        return out;
    }
    if (!file.ok()) {
        out.message = common::FileMessage(kErrorInInputFile, path.string(), "");
        out.detail = file.reason;
        return out;
    }
    out = ParseBatchInput(file.bytes, state, table, notifier, file.encoding, progress);
    if (!out.ok) out.message = common::FileMessage(kErrorInInputFile, path.string(), "");
    return out;
}

std::vector<common::BatchListEntry> BatchListEntries(const BatchTable& table) {
    return common::DataRowEntries(
        table.Rows, [](const BatchRow& r) { return r.Comment; }, [](const BatchRow& r) { return r.Identification; });
}

int FirstDataRow(const BatchTable& table, int from) {
    for (int i = std::max(from, 0); i < static_cast<int>(table.Rows.size()); ++i)
        if (!table.Rows[static_cast<std::size_t>(i)].Comment) return i;
    return -1;
}

namespace {
// A cell's single as a stored number: the double that a case file or a box
// holding the same text stores.
StoredNumber CellNumber(float v) { return StoredNumber(common::CellValue(v).exact); }
}  // namespace

BatchRowRun LoadBatchRow(StiffenerState& state, const BatchTable& table, int index) {
    common::SilentNotifier quiet;
    return LoadBatchRow(state, table, index, quiet);
}

BatchRowRun LoadBatchRow(StiffenerState& state, const BatchTable& table, int index, common::Notifier& notifier) {
    BatchRowRun run;
    if (index < 0 || index >= static_cast<int>(table.Rows.size())) return run;
    const BatchRow& r = table.Rows[static_cast<std::size_t>(index)];
    if (r.Comment) return run;
    if (!r.Refusal.empty()) {
        run.failure = r.Refusal;
        return run;
    }

    // A row is a case of its own: what it does not hold (the table rows and
    // built-up records of the kinds not in force, the buckling lengths and
    // moment factors the row leaves to the recommended values) takes the new
    // case's value, never that of the row or case before. Only the view the
    // user looks at stays.
    const std::int16_t view = state.Input.ResultView;
    SetDefaultInput(state);
    StiffenerInput& in = state.Input;
    in.ResultView = view;
    in.Project = r.Text;
    in.Identification = r.Identification;
    in.SafetyFormat = r.SafetyFormat;
    in.UF = r.UF;
    in.fyp = r.fyp;
    in.fys = r.fys;
    in.E = r.E;
    in.gm = r.gm;
    in.OptimiseZStar = r.OptimiseZStar;
    in.SnipedStiffener = r.SnipedStiffener;
    in.OwnValuesContinuous = r.OwnValuesContinuous;
    in.OwnValuesSniped = r.OwnValuesSniped;
    in.PlateFixation = r.PlateEdges;
    in.ConsiderShear = r.ConsiderShear;
    in.s1 = CellNumber(r.s1);
    in.s2 = CellNumber(r.s2);
    in.SigxA = CellNumber(r.SigxA);
    in.SigxB = r.SigxB;
    in.SigyA = CellNumber(r.SigyA);
    in.SigyC = r.SigyC;
    in.Tau = r.Tau;
    in.psd = CellNumber(r.psd);
    in.t = CellNumber(r.t);
    in.l = CellNumber(r.l);
    in.lt = r.Lt;
    in.Lg = r.Lg;

    // What a batch file does not carry: the typed yield stresses of the
    // user's own grade, no stiffness control, a longitudinal web stiffener.
    in.StiffnessControl = 0;
    in.WebStiffenerTransverse = 0;
    in.PlateGrade = state.Materials.LastGrade();
    in.StiffenerGrade = state.MemberMaterials.LastGrade();

    if (r.SnipedStiffener == 0 && r.OwnValuesContinuous == 1) {
        in.lkc = CellNumber(r.Lk);
        in.Km2Continuous = r.FieldMoment;
        in.Km1Continuous = CellNumber(r.SupportMoment);
    }
    if (r.SnipedStiffener != 0) {
        if (r.OwnValuesSniped != 0) {
            in.lks = CellNumber(r.Lk);
            in.Km2Sniped = r.FieldMoment;
        }
        in.Km1Continuous = StoredNumber(0);
    }

    in.ProfileType = r.ProfileType;
    switch (r.ProfileType) {
    case kRolledL: in.LRow = r.LRow; break;
    case kBuiltUpL: in.BuiltUpL = {CellNumber(r.H), CellNumber(r.B), CellNumber(r.tw), CellNumber(r.tf), r.aa}; break;
    case kBuiltUpT: in.BuiltUpT = {CellNumber(r.H), CellNumber(r.B), CellNumber(r.tw), r.tf}; break;
    case kBuiltUpFlatBar: in.BuiltUpFlatBar = {CellNumber(r.H), r.tw}; break;
    case kBulbFlat: in.BulbFlatRow = r.BulbFlatRow; break;
    case kRHS: in.BuiltUpRHS = {CellNumber(r.H), CellNumber(r.B), r.tw}; break;
    case kTrapezoid: in.BuiltUpTrapezoid = {CellNumber(r.H), CellNumber(r.B), CellNumber(r.a), r.tw}; break;
    case kBuiltUpI: in.BuiltUpI = {CellNumber(r.H), CellNumber(r.B), CellNumber(r.tw), r.tf}; break;
    default: break;
    }
    run.loaded = true;

    // The batch check chain; a step that throws leaves the whole row not
    // evaluated, with its reason in the comment cell.
    const BatchChainOutcome chain = RunBatchCheckChain(state, notifier);
    run.corrected = state.Hints.CorrectedBoxes;
    run.givenS1 = r.s1, run.givenS2 = r.s2, run.givenLg = r.Lg;
    run.profileBuilt = chain.profileBuilt;
    std::string failure = chain.failure;
    if (failure.empty() && !AllFinite(CellsOf(state))) {
        // No value of such a run is shown as this row's.
        failure = "a result is not a number";
        MarkNoCheck(state, "Error:  " + failure + ". ");
    }
    if (!failure.empty()) {
        run.failure = failure;
        // Whatever shows the case next shows that its check failed, in the
        // words the same case's recheck gives (a refused value bare, a step
        // that threw as "Error:  ... . ").
        if (!state.Status.NotEvaluated()) state.Status.Fail("Error:  " + failure + ". ");
        return run;
    }
    run.evaluated = true;
    return run;
}

std::string BatchResultHeader() {
    // clang-format off
    static const char* const kHeader[kResultCells] = {
        "Project:", "Identification:", "Design-method:", "Allow/Basic Usage Factor", "Material-plate:",
        "Material-stiff:", "E-modulus:", "Materialfactor:", "z*-optimize:", "Cont Stiffener:", "Rec lk/m-values:",
        " Lk", " mf", " ms", "kpp:", "Webreduction Vsd>0.5*Vrd:", "Profile", "L", "Lg", "t", "s1", "s2", "Lt", "SigxA",
        "SigxB", "SigyA", "SigyC", "Tau", "pd", "z*", "se", "Sigxsd", "p0", "Nsd", "NRd1", "NRd2", "NksRd1", "NksRd2",
        "NkpRd1", "NkpRd2", "Ne", "M1Sdmax", "M1Sdmin", "M2Sdmax", "M2Sdmin", "Ms1Rd", "Ms2Rd", "Mst1Rd", "Mst2Rd",
        "Mp1Rd", "Mp2Rd", "u", "UFp1", "UFp2", "UF1s", "UF1p", "UF2s", "UF2p", "UFv", "Yield", "UFpyield", "UFplat",
        "UFt", "UFyp", "UFys", "UFzp", "UFzs", "Comment"};
    // clang-format on
    return Join(std::vector<std::string>(std::begin(kHeader), std::end(kHeader)));
}

namespace {

// Writes the cells of a result line one after the other, tab-separated; a
// cell is written from parts (texts, common::Num and StoredNum numbers) with
// the line's decimal separator.
class CellWriter {
public:
    CellWriter(std::string& out, char sep) : out_(out), sep_(sep) {}
    template <typename... Parts>
    void operator()(const Parts&... parts) {
        if (!first_) out_ += '\t';
        first_ = false;
        common::AppendText(out_, sep_, parts...);
    }

private:
    std::string& out_;
    char sep_;
    bool first_ = true;
};

// The profile cell (ProfileCell) written in place.
void WriteProfileCell(CellWriter& cell, const StiffenerState& s) {
    const StiffenerSection& st = s.CurrentStiffener;
    // Each dimension named as the case holds it: an RHS of B 16.1 is
    // "RHS200x16.1x8.0", never the 16 its dialog refuses.
    const auto H = NamedNum(st.H, "00"), B = NamedNum(st.B, "00"), tw = NamedNum(st.tw, "0.0"),
               tf = NamedNum(st.tf, "#0.0");
    switch (s.Input.ProfileType) {
    case kRolledL: cell("LR", H, 'x', B, 'x', tw, 'x', tf); break;
    case kBuiltUpL: cell("LW", H, 'x', B, 'x', tw, 'x', tf, 'x', NamedNum(st.a, "#0.0")); break;
    case kBuiltUpT: cell("TG", H, 'x', B, 'x', tw, 'x', tf); break;
    case kBuiltUpFlatBar: cell("FB", H, 'x', tw); break;
    case kBulbFlat: cell("BF", H, 'x', tw); break;
    case kRHS: cell("RHS", H, 'x', B, 'x', tw); break;
    case kTrapezoid: cell("TPZ", H, 'x', B, 'x', tw); break;
    case kBuiltUpI: cell("IG", H, 'x', B, 'x', tw, 'x', tf); break;
    default: cell(""); break;  // the table T and flat bar have no code
    }
}

}  // namespace

void AppendBatchResultLine(std::string& out, const StiffenerState& s, const BatchRowRun& run, char sep) {
    using common::Num;
    // An input cell with the digits the case holds.
    const auto G = [sep](float v) { return common::RoundTripText(v, sep); };
    const StiffenerInput& in = s.Input;
    const bool sniped = in.SnipedStiffener != 0;
    const char* const dash = " - ";
    CellWriter cell(out, sep);
    cell(in.Project);
    cell(in.Identification);
    cell(in.SafetyFormat == 0 ? "LRFD" : "WSD");
    // The case's own values (typed, read, or a grade's from the table) are
    // named with the digits the case holds (common::Val: gm 1.155 is "1.155",
    // E 206123 "206123"); the check's results below keep their patterns.
    using common::Val;
    cell(Val(in.UF, "0.##"));
    cell(Val(in.fyp, "0.##"));
    cell(Val(in.fys, "0.00"));
    cell(Val(in.E, "0.00E+0"));
    cell(Val(in.gm, "0.00"));
    cell(common::YesNo(in.OptimiseZStar != 0));
    cell(common::YesNo(!sniped));
    cell(common::YesNo((sniped ? in.OwnValuesSniped : in.OwnValuesContinuous) == 0));
    const CheckCells v = CellsOf(s);
    const bool ok = run.evaluated;
    const char* const na = "n/a";
    // Without an effective plate (Eq 7.16 has no root) the capacity check
    // was not evaluated: none of its values is written as if it had been.
    const bool capacity = ok && !s.CapacityStatus.NotEvaluated();
    // The user's own buckling length is a value of the case; the recommended
    // one is worked out by the check.
    const bool ownValues = (sniped ? in.OwnValuesSniped : in.OwnValuesContinuous) != 0;
    if (!capacity) cell(na);
    else if (ownValues) cell(NamedNum(sniped ? in.lks : in.lkc, "0"));
    else cell(Num(v.lk, "0"));
    // Recommended moment factors are written into the case by the check
    // itself: a row that could not be evaluated still holds the row before's.
    const bool factorsKnown = ok || ownValues;
    if (!factorsKnown) cell(na);
    else if (sniped) cell(Val(in.Km2Sniped, "0.0"));
    else cell(Val(in.Km2Continuous, "0.0"));
    if (sniped) cell(dash);
    else if (factorsKnown) cell(NamedNum(in.Km1Continuous, "0.0"));
    else cell(na);
    // kpp, as every number of the line, with the line's separator.
    cell(Num(in.PlateFixation == 0 ? 1.0 : 0.5, "0.0"));
    cell(common::YesNo(in.ConsiderShear != 0));
    if (run.profileBuilt) WriteProfileCell(cell, s);
    else cell(na);
    cell(CellText(in.l, sep));
    cell(G(in.Lg));
    cell(CellText(in.t, sep));
    cell(CellText(in.s1, sep));
    cell(CellText(in.s2, sep));
    cell(G(in.lt));
    cell(CellText(in.SigxA, sep));
    cell(G(in.SigxB));
    cell(CellText(in.SigyA, sep));
    cell(G(in.SigyC));
    cell(G(in.Tau));
    cell(CellText(in.psd, sep));

    // Cells 30 to 67: the check's values, or "n/a" for a row that could not
    // be evaluated (no value of another row is ever written for it).
    auto put = [&](double value, common::FixedPattern pattern, bool dashedWhenSniped = false, bool known = true) {
        if (!ok) cell(na);
        else if (dashedWhenSniped && sniped) cell(dash);
        else if (!known) cell(na);
        else cell(common::NumberPart<double>{value, pattern});
    };
    // A value of the capacity check.
    auto cap = [&](double value, common::FixedPattern pattern, bool dashedWhenSniped = false) {
        put(value, pattern, dashedWhenSniped, capacity);
    };
    cap(v.ZStar, "0.0");
    cap(v.se, "00.0");
    put(v.Sigxsd, "00.0");
    cap(v.p0, "0.000");
    cap(v.Nsd, "00.0");
    cap(v.NRd1, "00.0");
    cap(v.NRd2, "00.0");
    for (double x : {v.NksRd1, v.NksRd2, v.NkpRd1, v.NkpRd2, v.Ne}) cap(x, "0.0");
    cap(v.M1Sdmax, "0.0", true);
    cap(v.M1Sdmin, "0.0", true);
    cap(v.M2Sdmax, "0.0");
    cap(v.M2Sdmin, "0.0");
    cap(v.Ms1Rd, "0.0", true);
    for (double x : {v.Ms2Rd, v.Mst1Rd, v.Mst2Rd, v.Mp1Rd, v.Mp2Rd}) cap(x, "0.0");
    cap(v.u, "0.000");
    // A usage factor that a step of an evaluated row could not work out
    // holds the not-computed marker (Nsd >= Ne, no lateral capacity, no
    // section modulus sufficient, ksp without a value): "-2.00" would read as
    // a passing value.
    const auto computed = [](double x) { return x != common::kNotComputed; };
    const auto factor = [&](double x) { put(x, "0.00", false, computed(x)); };
    const auto capacityFactor = [&](double x) { put(x, "0.00", true, capacity && computed(x)); };
    // The transverse buckling and plate checks stand on the design stresses
    // and the plate fields alone: where the row failed in a step they do not
    // need (a stiffener that cannot be built), they ran and are written, as
    // the window and the page show them; a check that did not run holds the
    // not-computed marker.
    const auto plateFactor = [&](double x) {
        if (ok) factor(x);
        else if (computed(x) && std::isfinite(x)) cell(common::NumberPart<double>{x, "0.00"});
        else cell(na);
    };
    plateFactor(v.UFp1);
    plateFactor(v.UFp2);
    capacityFactor(v.UF1s);
    capacityFactor(v.UF1p);
    put(v.UF2s, "0.00", false, capacity && computed(v.UF2s));
    put(v.UF2p, "0.00", false, capacity && computed(v.UF2p));
    factor(v.UFv);
    cell("Yield");
    for (double x : {v.UFpyield, v.UFplat, v.UFt}) plateFactor(x);
    for (double x : {v.UFyp, v.UFys, v.UFzp, v.UFzs}) factor(x);
    cell(CommentCell(s, run, sep));
}

std::string BatchResultLine(const StiffenerState& s, const BatchRowRun& run, char sep) {
    std::string line;
    AppendBatchResultLine(line, s, run, sep);
    return line;
}

std::string RefusedResultLine(const BatchRow& row) {
    // Nothing of the case in force belongs to a refused row: only its own
    // names and the reason are written.
    std::vector<std::string> c(kResultCells, "n/a");
    c.front() = row.Text;
    c[1] = row.Identification;
    c.back() = "Refused, " + row.Refusal;
    return Join(c);
}

std::string BatchResultBytes(StiffenerState& state, BatchTable& table, char sep, common::RowProgress* progress) {
    // The lines are written one after the other into the file's bytes; one
    // line's text is built in place at a time.
    // The results are written in the form the batch file was read in, so
    // that every name it holds comes back as it stands.
    const common::Charset charset = table.Encoding.charset;
    std::string bytes = common::FileStart(table.Encoding), line;
    bytes.reserve((table.Rows.size() + 1) * 512);  // a result line is about 400 bytes
    table.ChosenRow = 0;
    common::AppendLineBytes(bytes, BatchResultHeader());
    // The result line is written from the values of each row; only the last
    // row checked stays in the case and shows its rows in the window.
    std::size_t lastChecked = table.Rows.size();
    for (std::size_t i = 0; i < table.Rows.size(); ++i)
        if (!table.Rows[i].Comment && table.Rows[i].Refusal.empty()) lastChecked = i;
    std::optional<RowTextsOff> quiet(std::in_place, state);
    const int rows = static_cast<int>(table.Rows.size());
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        common::RowsDone(progress, static_cast<int>(i), rows);
        const BatchRow& row = table.Rows[i];
        if (i == lastChecked) quiet.reset();
        if (row.Comment) {
            common::AppendLineBytes(bytes, row.Text, charset);
            continue;
        }
        StiffenerCheckValues& v = state.Values;
        v.Nsd = 0, v.NRd2 = 0, v.NksRd2 = 0, v.NkpRd2 = 0, v.Ne = 0;
        v.Ms1Rd = 0, v.Ms2Rd = 0, v.Mst2Rd = 0, v.Mp2Rd = 0;
        if (!row.Refusal.empty()) {
            common::AppendLineBytes(bytes, RefusedResultLine(row), charset);
            continue;
        }
        const BatchRowRun run = LoadBatchRow(state, table, static_cast<int>(i));
        line.clear();
        AppendBatchResultLine(line, state, run, sep);
        common::AppendLineBytes(bytes, line, charset);
    }
    common::RowsDone(progress, rows, rows);
    return bytes;
}

std::vector<common::NamedText> BatchResultTexts(const BatchTable& table) {
    return common::BatchRowTexts(table.Rows, [](const BatchRow& r) {
        if (r.Comment) return std::vector<common::NamedText>{{"comment", r.Text}};
        return std::vector<common::NamedText>{
            {"Project name", r.Text}, {"Identification", r.Identification}, {"Comment", r.Refusal}};
    });
}

std::filesystem::path BatchResultPath(const std::filesystem::path& batchPath) {
    return common::BatchResultName(batchPath.string(), kBatchInputExtension + 1, kBatchResultExtension + 1);
}

BatchWriteOutcome WriteBatchResults(const std::filesystem::path& batchPath, StiffenerState& state, BatchTable& table,
                                    char sep, common::RowProgress* progress) {
    BatchWriteOutcome out;
    out.path = BatchResultPath(batchPath);
    // A batch file of any name has results of another name; only a link can
    // make them the batch file itself.
    if (std::string same = common::ResultFileIsBatchFile(batchPath, out.path); !same.empty()) {
        out.message = kCantSaveFile + out.path.string();
        out.detail = std::move(same);
        return out;
    }
    const std::string bytes = BatchResultBytes(state, table, sep, progress);
    std::string why;
    if (!common::SaveRunFile(progress, out.path, bytes, &why)) {
        out.message = kCantSaveFile + out.path.string();
        out.detail = why;
        return out;
    }
    out.ok = true;
    return out;
}

}  // namespace kolbars
