#include "kolbarg/files/InputFiles.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <filesystem>
#include <vector>

#include "common/core/NotHeldNote.h"
#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "common/core/CheckedMath.h"
#include "common/core/Rounding.h"
#include "common/core/FileEnd.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"
#include "kolbarg/engine/DialogLists.h"
#include "kolbarg/engine/GirderEngine.h"

namespace kolbarg {

namespace {

using Kind = InputFileError::Kind;

[[noreturn]] void Bad(const std::string& what) { throw InputFileError(Kind::Bad, what); }

// Reads the fields of an input file into typed record fields. Every failure
// of the underlying reader, and every number that does not fit its field,
// becomes InputFileError::Kind::Bad.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : in_(std::string(bytes)) {}

    // `field` names the field where the file ends before it ("Lg"); the
    // formats read without names count the fields ("field 17").
    void Line(std::string& s, const char* field = nullptr) {
        s = Guard(field, [&] { return in_.ReadLine(); });
    }
    void Text(std::string& s, const char* field = nullptr) {
        s = Guard(field, [&] { return in_.ReadText(); });
    }
    void SkipText() {
        Guard(nullptr, [&] { return in_.ReadText(); });
    }
    void SkipNumber() { Number(nullptr); }
    // After the last field: anything but blanks refuses the file.
    void End() const {
        if (!in_.AtEnd()) Bad(common::GoesOnAfterLastField(in_.NextFieldLine()));
    }

    void Int(std::int16_t& v, const char* field = nullptr) {
        const double d = Number(field);
        const std::optional<std::int16_t> whole = common::WholeOf<std::int16_t>(d);
        if (!whole) Bad(Where() + common::ValueText(d, "") + " is beyond the range of a whole-number field");
        v = *whole;
    }
    void Num(double& v, const char* field = nullptr) { v = Number(field); }
    void Num(float& v, const char* field = nullptr) {
        const double d = Number(field);
        const std::optional<float> single = common::SingleOf(d);
        if (!single) Bad(Where() + common::ValueText(d, "") + " is beyond the single-precision range");
        v = *single;
    }

private:
    double Number(const char* field) {
        return Guard(field, [&] { return in_.ReadNumber(); });
    }
    std::string Where() const { return "line " + std::to_string(in_.FieldLine()) + ": "; }

    template <class F>
    auto Guard(const char* field, F f) -> decltype(f()) {
        ++fields_;
        try {
            return f();
        } catch (const common::SeqFieldError& e) {
            // A file cut at a line end: the last line it holds and the field
            // that would follow it, as the other programs say it.
            if (e.kind() == common::SeqFieldError::Kind::PastEnd) {
                const int last = in_.LastLine();
                Bad((last == 0 ? std::string("the file is empty") : "the file ends at line " + std::to_string(last)) +
                    ", before " + (field ? std::string(field) : "field " + std::to_string(fields_)));
            }
            Bad(Where() + e.what());
        }
    }

    common::SeqReader in_;
    int fields_ = 0;  // fields asked for, the one being read included
};

// Writes typed record fields as the lines of a current-format file.
class FieldWriter {
public:
    void Line(const std::string& s, const char*) { out_.PlainLine(s); }
    void Int(std::int16_t v, const char*) { out_.Integer(v).EndLine(); }
    // A value that a single holds exactly (a batch row or a box gave it as a
    // single) is written as the shortest text that reads back to that single:
    // "0.05", not "0.05000000074505806". The field is read back as a double,
    // so that text is written only where the double it reads as is written
    // with that same text again: 49199992 keeps its digits, where the
    // single's "4.919999E+07" would read back as 49199990, another case.
    void Num(double v, const char*) {
        // A value beyond the single range has no single to compare (casting
        // it is undefined): it is written with the digits of its double.
        if (const std::optional<float> single = common::SingleOf(v); single && static_cast<double>(*single) == v) {
            const std::string text = common::SeqNumberText(*single);
            // A plain decimal of at most nine digits reads back as the double
            // whose shortest text it is; only an exponent form can differ.
            if (text.find('E') == std::string::npos) {
                out_.PlainLine(text);
                return;
            }
            double back = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
            if (error == std::errc() && end == text.data() + text.size() && common::SeqNumberText(back) == text) {
                out_.Number(back).EndLine();
                return;
            }
        }
        out_.Number(v).EndLine();
    }
    void Num(float v, const char*) { out_.Number(v).EndLine(); }
    const std::string& Bytes() const { return out_.Bytes(); }

private:
    common::SeqWriter out_;
};

// The fields of the current format after the version, in file order, with
// the version gates. One list serves the reader and the writer: `in` is the
// record (const for writing) and `Gate(present, field, ...)` handles a field
// that only some versions hold.
template <class V, class In>
void VisitCurrentFormat(V& v, In& in, int version) {
    v.Line(in.Project, "Project");
    v.Line(in.Identification, "Identification");
    v.Int(in.PlateGrade, "PlateGrade");
    v.Int(in.GirderGrade, "GirderGrade");
    v.Int(in.SnipedGirder, "SnipedGirder");
    v.Int(in.OwnValuesContinuous, "OwnValuesContinuous");
    v.Int(in.OwnValuesSniped, "OwnValuesSniped");
    v.Int(in.StiffenerContinuous, "StiffenerContinuous");
    v.Int(in.ReservedFlag, "ReservedFlag");
    v.Int(in.OptimiseZStar, "OptimiseZStar");
    v.Int(in.WebClass4Option, "WebClass4Option");
    v.Int(in.EffectiveWidthMethod, "EffectiveWidthMethod");
    v.Int(in.GirderType, "GirderType");
    for (auto& row : in.GirderRows) v.Int(row, "a girder table row");
    v.Int(in.StiffenerType, "StiffenerType");
    for (auto& row : in.StiffenerRows) v.Int(row, "a stiffener table row");
    v.Num(in.gm, "gm");
    v.Num(in.UF, "UF");
    v.Num(in.fyp, "fyp");
    v.Num(in.fyg, "fyg");
    v.Num(in.E, "E");
    v.Num(in.s, "s");
    v.Num(in.L1, "L1");
    v.Num(in.L2, "L2");
    v.Num(in.LkSniped, "LkSniped");
    v.Num(in.LkContinuous, "LkContinuous");
    v.Num(in.Lt, "Lt");
    v.Num(in.Lg, "Lg");
    v.Num(in.Lp, "Lp");
    v.Num(in.t, "t");
    v.Num(in.Sigx1, "Sigx1");
    v.Num(in.Sigx3, "Sigx3");
    v.Num(in.Sigy, "Sigy");
    v.Num(in.Tau, "Tau");
    v.Num(in.psd, "psd");
    if (version < 220) v.Legacy(in);
    v.Num(in.GirderDims.H, "girder H");
    v.Num(in.GirderDims.B, "girder B");
    v.Num(in.GirderDims.tw, "girder tw");
    v.Num(in.GirderDims.tf, "girder tf");
    v.Gate(version > 190, in.GirderDims.aa, "girder aa");
    v.Num(in.StiffenerDims.H, "stiffener H");
    v.Num(in.StiffenerDims.B, "stiffener B");
    v.Num(in.StiffenerDims.tw, "stiffener tw");
    v.Num(in.StiffenerDims.tf, "stiffener tf");
    v.Num(in.Km1Continuous, "Km1Continuous");
    v.Num(in.Km2Sniped, "Km2Sniped");
    v.Num(in.Km2Continuous, "Km2Continuous");
    v.Gate(version >= 160, in.SafetyFormat, "SafetyFormat");
    v.Gate(version >= 170, in.ConsiderShear, "ConsiderShear");
    v.Gate(version >= 196, in.OnlyPoint2, "OnlyPoint2");
}

struct CurrentReader : FieldReader {
    using FieldReader::FieldReader;
    // Files before version 220 stored the pressure with the opposite sign and
    // three local-force values after it.
    void Legacy(GirderInput& in) {
        in.psd = -in.psd;
        Num(in.LegacyLocalForces.SupportMoment, "SupportMoment");
        Num(in.LegacyLocalForces.FieldMoment, "FieldMoment");
        Num(in.LegacyLocalForces.ShearForce, "ShearForce");
    }
    template <class T>
    void Gate(bool present, T& field, const char* name) {
        if (present) Num(field, name);
        else field = 0;
    }
    void Gate(bool present, std::int16_t& field, const char* name) {
        if (present) Int(field, name);
        else field = 0;
    }
};

struct CurrentWriter : FieldWriter {
    void Legacy(const GirderInput&) {}
    template <class T>
    void Gate(bool present, const T& field, const char* name) {
        if (present) Num(field, name);
    }
    void Gate(bool present, std::int16_t field, const char* name) {
        if (present) Int(field, name);
    }
};

bool IsFlag(std::int16_t v) { return v == 0 || v == 1; }

// Why the stored table row of a profile kind is not one its table holds;
// empty when it is. Only the kind in force is asked: the rows of the other
// kinds are kept as the file holds them and looked up by nothing, so a table
// that has lost the row of a kind the case does not use refuses no case.
std::string RowFault(const char* owner, std::int16_t kind, const std::array<std::int16_t, 4>& rows,
                     const common::ProfileTables& p) {
    const int slot = RowSlotOfKind(kind);
    if (slot < 0) return {};
    const std::int16_t row = rows[static_cast<std::size_t>(slot)];
    const auto fault = [&](const auto& table, const char* name) {
        if (table.HasRow(row)) return std::string();
        return std::string(owner) + " row " + std::to_string(row) + common::NotInTableText(name, table);
    };
    switch (slot) {
    case kRowBulbFlat: return fault(p.bulb, "bulb-flat");
    case kRowL: return fault(p.l, "L");
    case kRowT: return fault(p.t, "T");
    default: return fault(p.flat, "flat-bar");
    }
}

// The table row of a table profile, found again by its stored dimensions. A
// profile the table does not hold (a table changed since the save, a file
// edited by hand) refuses the file: no other row stands in for it.
template <class Dims>
void RefindRows(const char* owner, std::int16_t type, const Dims& d, std::array<std::int16_t, 4>& rows,
                const common::ProfileTables& t, char sep) {
    const int slot = RowSlotOfKind(type);
    if (slot < 0) return;
    const auto F = [](double v) { return static_cast<float>(v); };
    if (const auto missing = common::RefindTableProfile(t, type, {F(d.H), F(d.B), F(d.tw), F(d.tf)},
                                                        rows[static_cast<std::size_t>(slot)], sep))
        Bad(std::string("the ") + owner + " profile " + missing->profile + " of the file" + missing->Reason());
}

using NotHeld = common::NotHeldNote;

// The fixed values of settings some formats do not hold, as the note names them.
void NoteTau(NotHeld& n, const GirderInput& in) { n.Add("Tau = " + n.Number(in.Tau, "0.0") + " MPa"); }
void NoteLp(NotHeld& n, const GirderInput& in) { n.Add("Lp = " + n.Number(in.Lp, "0") + " mm"); }
void NoteShear(NotHeld& n, const GirderInput& in) {
    n.Add(std::string("\"Consider Vsd/Vrd > 0.5\" ") + (in.ConsiderShear ? "ticked" : "not ticked"));
}
void NoteOnlyPoint2(NotHeld& n, const GirderInput& in) {
    n.Add(std::string("\"Only point 2\" ") + (in.OnlyPoint2 ? "ticked" : "not ticked"));
}
void NoteSafetyFormat(NotHeld& n, const GirderInput& in) {
    n.Add(std::string("safety format ") + (in.SafetyFormat ? "WSD" : "LRFD"));
}
void NoteStiffenerContinuous(NotHeld& n, const GirderInput& in) {
    n.Add(std::string("\"Stiffener continuous through girder\" ") + (in.StiffenerContinuous ? "ticked" : "not ticked"));
}
// Dimensions no format holds: the built-up L girder's flange offset where a
// format or version lacks it, and the trapezoid's offset a in every format.
void NoteOffsets(NotHeld& n, const GirderInput& in, bool withAa) {
    if (withAa && in.GirderType == kBuiltUpL)
        n.Add("aa = " + n.Number(in.GirderDims.aa, "0") + " mm (built-up L girder)");
    if (in.GirderType == kTrapezoid)
        n.Add("a = " + n.Number(in.GirderBuiltUp.Trapezoid.a, "0") + " mm (trapezoid girder)");
    if (in.StiffenerType == kTrapezoid)
        n.Add("a = " + n.Number(in.StiffenerBuiltUp.Trapezoid.a, "0") + " mm (trapezoid stiffener)");
}

// A .fg file names a table stiffener by its row alone: what that row holds
// now, which a table edited since the save makes another profile. Empty for
// a built-up stiffener. The row has been range-checked.
std::string TableStiffenerTaken(const GirderInput& in, const common::ProfileTables& p, char sep) {
    const int slot = RowSlotOfKind(in.StiffenerType);
    if (slot < 0) return {};
    const int row = in.StiffenerRows[static_cast<std::size_t>(slot)];
    const auto at = static_cast<std::size_t>(row);
    common::StoredProfile d;
    const char* table = "";
    switch (in.StiffenerType) {
    case kTableL: d = {p.l.rows[at].H, p.l.rows[at].B, p.l.rows[at].tw, p.l.rows[at].tf}, table = "L"; break;
    case kTableT: d = {p.t.rows[at].H, p.t.rows[at].B, p.t.rows[at].tw, p.t.rows[at].tf}, table = "T"; break;
    case kTableFlatBar: d = {p.flat.rows[at].H, 0, p.flat.rows[at].tw, 0}, table = "flat-bar"; break;
    default: d = {p.bulb.rows[at].H, 0, p.bulb.rows[at].tw, 0}, table = "bulb-flat"; break;
    }
    return "the stiffener " + common::TableProfileLabel(in.StiffenerType, d, sep) + ", which row " +
           std::to_string(row) + " of the " + table + " table holds (the file names the stiffener by its row alone)";
}

void CommitRead(GirderInput& input, GirderInput& next, const InputFileTables& tables) {
    next.ResultView = 0;
    const std::string fault = InputRangeFault(next, tables);
    if (!fault.empty()) Bad(fault);
    input = std::move(next);
}

// The note after opening: what the file could not hold, then the yield
// stresses of table grades that the table gives otherwise than the file
// holds (the committed record's grades are in range).
std::string NoteAfterOpening(const NotHeld& n, const std::string& file, const GirderInput& in,
                             const InputFileTables& tables) {
    const char sep = tables.decimalSeparator;
    const float fyp = common::LookupYield(tables.materials, in.PlateGrade, in.t, in.fyp);
    const float tg = GirderYieldThickness(in.GirderType, in.GirderDims.tw, in.GirderDims.tf);
    const float fyg = common::LookupYield(tables.materials, in.GirderGrade, tg, in.fyg);
    const std::string yields = common::YieldDifferenceNote(
        {common::YieldDifference(tables.materials, in.PlateGrade, "plate", "fyp", in.fyp, fyp, sep),
         common::YieldDifference(tables.materials, in.GirderGrade, "girder", "fyg", in.fyg, fyg, sep)});
    return common::JoinNotes(n.Note(file), yields);
}

template <class Parse>
std::string ReadFile(const std::string& path, GirderInput& input, const InputFileTables& tables, Parse parse,
                     std::string* stored) {
    const common::InputFileRead file = common::ReadInputFile(path, common::kMaxCaseFileBytes);
    if (file.status == common::InputFileRead::Status::Missing)
        throw InputFileError(Kind::NotFound, "no such file: " + path);
    if (!file.ok()) throw InputFileError(Kind::Unreadable, file.reason);
    std::string note = parse(file.bytes, input, tables);
    input.CurrentFile = path;
    if (stored) *stored = file.Stored();
    return note;
}

}  // namespace

std::string InputFileBytes(const GirderInput& input) {
    CurrentWriter w;
    w.Int(kInputFileVersion, "the version");
    VisitCurrentFormat(w, input, kInputFileVersion);
    return w.Bytes();
}

void RefindProfiles(GirderInput& in, const common::ProfileTables& tables, char sep) {
    const auto& g = in.GirderDims;
    RefindRows("girder", in.GirderType, g, in.GirderRows, tables, sep);
    auto& gb = in.GirderBuiltUp;
    switch (in.GirderType) {
    case kBuiltUpL: gb.L = {g.H, g.B, g.tw, g.tf, g.aa}; break;
    case kBuiltUpT: gb.T = {g.H, g.B, g.tw, g.tf}; break;
    case kBuiltUpFlatBar: gb.FlatBar = {g.H, g.tw}; break;
    case kRhs: gb.Rhs = {g.H, g.B, g.tw}; break;
    case kTrapezoid:
        gb.Trapezoid.H = g.H;
        gb.Trapezoid.B = g.B;
        gb.Trapezoid.tw = g.tw;
        break;
    default: break;
    }
    const auto& s = in.StiffenerDims;
    RefindRows("stiffener", in.StiffenerType, s, in.StiffenerRows, tables, sep);
    auto& sb = in.StiffenerBuiltUp;
    const auto single = [](double v) {
        const std::optional<float> f = common::SingleOf(v);
        if (!f) Bad("a stiffener dimension is too large for its field: " + common::ValueText(v, ""));
        return *f;
    };
    switch (in.StiffenerType) {
    case kBuiltUpL: sb.L = {s.H, s.B, s.tw, single(s.tf)}; break;
    case kBuiltUpT: sb.T = {s.H, s.B, s.tw, single(s.tf)}; break;
    case kBuiltUpI: sb.I = {s.H, s.B, s.tw, single(s.tf)}; break;
    case kBuiltUpFlatBar: sb.FlatBar = {s.H, single(s.tw)}; break;
    case kRhs: sb.Rhs = {s.H, s.B, single(s.tw)}; break;
    case kTrapezoid:
        sb.Trapezoid.H = s.H;
        sb.Trapezoid.B = s.B;
        sb.Trapezoid.tw = single(s.tw);
        break;
    default: break;
    }
}

std::string InputRangeFault(const GirderInput& in, const InputFileTables& tables) {
    const int lastGrade = tables.materials.LastGrade();
    if (in.PlateGrade < 0 || in.PlateGrade > lastGrade)
        return "plate grade " + std::to_string(in.PlateGrade) + " is not in the material table";
    if (in.GirderGrade < 0 || in.GirderGrade > lastGrade)
        return "girder grade " + std::to_string(in.GirderGrade) + " is not in the material table";
    if (in.GirderType < 0 || in.GirderType > 8)
        return "girder profile kind " + std::to_string(in.GirderType) + " is not 0 to 8";
    if (in.StiffenerType < 0 || in.StiffenerType > 9)
        return "stiffener profile kind " + std::to_string(in.StiffenerType) + " is not 0 to 9";
    if (std::string f = RowFault("girder", in.GirderType, in.GirderRows, tables.profiles); !f.empty()) return f;
    if (std::string f = RowFault("stiffener", in.StiffenerType, in.StiffenerRows, tables.profiles); !f.empty())
        return f;
    const std::pair<const char*, std::int16_t> flags[] = {
        {"SnipedGirder", in.SnipedGirder},
        {"StiffenerContinuous", in.StiffenerContinuous},
        {"OwnValuesContinuous", in.OwnValuesContinuous},
        {"OwnValuesSniped", in.OwnValuesSniped},
        {"OptimiseZStar", in.OptimiseZStar},
        {"SafetyFormat", in.SafetyFormat},
        {"ConsiderShear", in.ConsiderShear},
        {"OnlyPoint2", in.OnlyPoint2},
        {"WebClass4Option", in.WebClass4Option},
        {"EffectiveWidthMethod", in.EffectiveWidthMethod},
    };
    for (const auto& [name, value] : flags)
        if (!IsFlag(value)) return std::string(name) + " is " + std::to_string(value) + ", not 0 or 1";
    return {};
}

// Every reader starts from the new-case record, never from the case open
// before: a field the file does not hold takes one value, the new case's or
// the one its format stands for, so that a file always gives the same case.

std::string ParseInputFile(std::string_view bytes, GirderInput& input, const InputFileTables& tables) {
    GirderInput next;
    CurrentReader r(bytes);
    std::int16_t version = 0;
    r.Int(version, "the version");
    VisitCurrentFormat(r, next, version);
    r.End();
    next.LegacyLocalForces = {};
    RefindProfiles(next, tables.profiles, tables.decimalSeparator);
    NotHeld n(tables.decimalSeparator);
    if (version < 160) NoteSafetyFormat(n, next);
    if (version < 170) NoteShear(n, next);
    if (version < 196) NoteOnlyPoint2(n, next);
    NoteOffsets(n, next, version <= 190);
    CommitRead(input, next, tables);
    return NoteAfterOpening(n, "This KolbarG file (version " + std::to_string(version) + ")", input, tables);
}

std::string ParseOldInputFile(std::string_view bytes, GirderInput& input, const InputFileTables& tables) {
    GirderInput next;
    FieldReader r(bytes);
    r.Text(next.Project);
    r.Text(next.Identification);
    r.Int(next.PlateGrade);
    r.Int(next.GirderGrade);
    r.Int(next.StiffenerType);
    for (auto& row : next.StiffenerRows) r.Int(row);
    r.Int(next.SnipedGirder);
    r.Int(next.OwnValuesContinuous);
    r.Int(next.OwnValuesSniped);
    r.Num(next.UF);
    r.Num(next.fyp);
    r.Num(next.fyg);
    r.Num(next.E);
    for (double* v : {&next.L1, &next.L2, &next.Lg, &next.Lt, &next.s, &next.t}) r.Num(*v);
    r.SkipNumber();
    r.Num(next.Sigx1);
    r.Num(next.Sigx3);
    r.Num(next.Sigy);
    r.Num(next.psd);
    next.psd = -next.psd;
    r.SkipNumber();
    for (double* v : {&next.GirderDims.H, &next.GirderDims.B, &next.GirderDims.tw, &next.GirderDims.tf}) r.Num(*v);
    r.SkipNumber();
    r.SkipText();
    r.SkipText();
    for (int k = 0; k < 4; ++k) r.SkipNumber();
    r.Num(next.LkContinuous);
    r.SkipText();
    r.Num(next.Km2Continuous);
    r.Num(next.Km1Continuous);
    r.Num(next.Km2Sniped);
    r.Num(next.LkSniped);
    r.End();
    next.StiffenerContinuous = 0;
    next.SafetyFormat = 0;
    next.gm = 1.0f;
    // The format names no girder kind: its girder is a built-up T of the
    // stored dimensions (no other kind in force stands in for it).
    next.GirderType = kBuiltUpT;
    const GirderDimensions& g = next.GirderDims;
    next.GirderBuiltUp.T = {g.H, g.B, g.tw, g.tf};
    // The stored stiffener row is checked before the note names what it holds.
    if (const std::string fault = InputRangeFault(next, tables); !fault.empty()) Bad(fault);
    NotHeld n(tables.decimalSeparator);
    n.Add("the girder a built-up T of the stored dimensions");
    if (std::string taken = TableStiffenerTaken(next, tables.profiles, tables.decimalSeparator); !taken.empty())
        n.Add(std::move(taken));
    const std::int16_t st = next.StiffenerType;
    if (st == kBuiltUpL || st == kBuiltUpT || st == kBuiltUpFlatBar || st == kRhs || st == kTrapezoid ||
        st == kBuiltUpI)
        n.Add("the built-up stiffener with the dimensions of a new case");
    NoteTau(n, next);
    NoteLp(n, next);
    n.Add(std::string("\"Optimize z*\" ") + (next.OptimiseZStar ? "ticked" : "not ticked"));
    n.Add(std::string("web in section class 4: ") + (next.WebClass4Option ? "No" : "Yes"));
    n.Add(std::string("effective width of plate: ") + (next.EffectiveWidthMethod ? "No (Method 2)" : "Yes (Method 1)"));
    NoteShear(n, next);
    NoteOnlyPoint2(n, next);
    n.Add("safety format LRFD with gm = " + n.Number(next.gm, "0.00"));
    NoteStiffenerContinuous(n, next);
    CommitRead(input, next, tables);
    return NoteAfterOpening(n, "This Fenk file", input, tables);
}

std::string ParseOldestInputFile(std::string_view bytes, GirderInput& input, const InputFileTables& tables) {
    GirderInput next;
    FieldReader r(bytes);
    r.Text(next.Project);
    r.Text(next.Identification);
    for (std::int16_t* v :
         {&next.PlateGrade, &next.GirderGrade, &next.SnipedGirder, &next.OwnValuesContinuous, &next.OwnValuesSniped,
          &next.OptimiseZStar, &next.WebClass4Option, &next.EffectiveWidthMethod, &next.GirderType})
        r.Int(*v);
    for (auto& row : next.GirderRows) r.Int(row);
    r.Int(next.StiffenerType);
    for (auto& row : next.StiffenerRows) r.Int(row);
    r.Num(next.gm);
    r.Num(next.fyp);
    r.Num(next.fyg);
    r.Num(next.E);
    for (double* v : {&next.s, &next.L1, &next.L2, &next.LkSniped, &next.LkContinuous, &next.Lt, &next.Lg}) r.Num(*v);
    r.SkipNumber();
    r.Num(next.t);
    r.Num(next.Sigx1);
    r.Num(next.Sigx3);
    r.Num(next.Sigy);
    r.Num(next.Tau);
    r.Num(next.psd);
    next.psd = -next.psd;
    r.Num(next.LegacyLocalForces.SupportMoment);
    r.Num(next.LegacyLocalForces.FieldMoment);
    r.Num(next.LegacyLocalForces.ShearForce);
    auto& g = next.GirderDims;
    for (double* v : {&g.H, &g.B, &g.tw, &g.tf}) r.Num(*v);
    auto& s = next.StiffenerDims;
    for (double* v : {&s.H, &s.B, &s.tw, &s.tf}) r.Num(*v);
    r.Num(next.Km1Continuous);
    r.Num(next.Km2Sniped);
    r.Num(next.Km2Continuous);
    r.End();
    next.StiffenerContinuous = 0;
    next.SafetyFormat = 0;
    next.UF = 1;
    // The file names its profile kinds: its dimensions are the case's, as in
    // the current format.
    RefindProfiles(next, tables.profiles, tables.decimalSeparator);
    NotHeld n(tables.decimalSeparator);
    n.Add("UF = " + n.Number(next.UF, "0.00"));
    NoteLp(n, next);
    NoteShear(n, next);
    NoteOnlyPoint2(n, next);
    NoteSafetyFormat(n, next);
    NoteStiffenerContinuous(n, next);
    NoteOffsets(n, next, true);
    CommitRead(input, next, tables);
    return NoteAfterOpening(n, "This QuenG file", input, tables);
}

std::string ReadInputFile(const std::string& path, GirderInput& input, const InputFileTables& tables,
                          std::string* stored) {
    return ReadFile(path, input, tables, ParseInputFile, stored);
}
std::string ReadOldInputFile(const std::string& path, GirderInput& input, const InputFileTables& tables,
                             std::string* stored) {
    return ReadFile(path, input, tables, ParseOldInputFile, stored);
}
std::string ReadOldestInputFile(const std::string& path, GirderInput& input, const InputFileTables& tables,
                                std::string* stored) {
    return ReadFile(path, input, tables, ParseOldestInputFile, stored);
}

std::string WriteInputFile(const std::string& target, GirderInput& input) {
    std::string bytes;
    try {
        bytes = InputFileBytes(input);
    } catch (const common::CalcFailure& e) {
        // A value that is no number would make a file that cannot be read back.
        throw InputFileError(Kind::CannotSave, e.what());
    }
    std::string error;
    if (!common::SaveFileAtomic(target, bytes, &error)) throw InputFileError(Kind::CannotSave, error);
    input.CurrentFile = target;
    return bytes;
}

std::string FileCaption(const std::string& path) { return "KolbarG: " + path; }

}  // namespace kolbarg
