#include "kolbars/files/InputFiles.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "common/core/CheckedMath.h"
#include "common/core/Materials.h"
#include "common/core/NotHeldNote.h"
#include "common/core/NumberFormat.h"
#include "common/core/ReportText.h"
#include "common/core/Rounding.h"
#include "common/core/FileEnd.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"
#include "kolbars/files/FileText.h"

namespace kolbars {

namespace {

// Conversions of a value read into the kind of its field. A value that the
// field cannot hold refuses the file; nothing is wrapped or made infinite.
std::int16_t ToInt16Field(double v, const std::string& where) {
    const std::optional<std::int16_t> r = common::WholeOf<std::int16_t>(v);
    if (!r) throw InputFileError{where + ": " + common::GeneralText(v) + " is too large for its field"};
    return *r;
}

float ToSingleField(double v, const std::string& where) {
    const std::optional<float> f = common::SingleOf(v);
    if (!f) throw InputFileError{where + ": " + common::GeneralText(v) + " is too large for its field"};
    return *f;
}

// The stored sign of the pressure is the opposite of ours; 0 stays 0 (no "-0").
double Negated(double v) { return v == 0 ? 0.0 : -v; }

// ---------------------------------------------------------------- .kbrs lines

// The current format's lines, one value each; a value that its field cannot
// hold refuses the file with its line.
class LineReader : public common::LineFieldReader {
public:
    explicit LineReader(std::string_view bytes) : LineFieldReader(bytes), bytes_(bytes) {}
    const std::string& Line(const char* field) {
        ++read_;
        return LineFieldReader::Line(field);
    }
    double Number(const char* field) {
        ++read_;
        return LineFieldReader::Number(field);
    }
    // After the last field its version holds: a line that holds anything
    // refuses the file.
    void End() const { common::RefuseLinesAfter(bytes_, read_); }
    std::int16_t Int16(const char* field) {
        const double v = Number(field);
        return ToInt16Field(v, Where(field));
    }
    float Single(const char* field) {
        const double v = Number(field);
        return ToSingleField(v, Where(field));
    }
    StoredNumber Double(const char* field) {
        const double v = Number(field);
        return StoredNumber(v);
    }

private:
    std::string_view bytes_;
    int read_ = 0;  // the lines read
};

void ReadCurrentLines(const std::string& bytes, StiffenerInput& in, StiffenerSection& st);

void ReadCurrent(const std::string& bytes, StiffenerInput& in, StiffenerSection& st) {
    try {
        ReadCurrentLines(bytes, in, st);
    } catch (const common::LineFieldError& e) {
        throw InputFileError{e.what()};
    }
}

void ReadCurrentLines(const std::string& bytes, StiffenerInput& in, StiffenerSection& st) {
    LineReader f(bytes);
    const double version = f.Number("format version");
    if (!(version > 0 && version <= kInputFileVersion))
        throw InputFileError{"format version " + common::GeneralText(version) + " is not one this program reads"};

    in.Project = f.Line("Project");
    in.Identification = f.Line("Identification");
    in.PlateGrade = f.Int16("PlateGrade");
    in.StiffenerGrade = f.Int16("StiffenerGrade");
    in.SnipedStiffener = f.Int16("SnipedStiffener");
    in.OwnValuesContinuous = f.Int16("OwnValuesContinuous");
    in.OwnValuesSniped = f.Int16("OwnValuesSniped");
    in.OptimiseZStar = f.Int16("OptimiseZStar");
    in.ProfileType = f.Int16("ProfileType");
    in.BulbFlatRow = f.Int16("BulbFlatRow");
    in.LRow = f.Int16("LRow");
    in.TRow = f.Int16("TRow");
    in.FlatBarRow = f.Int16("FlatBarRow");
    if (version > 190) {
        in.StiffnessControl = f.Int16("StiffnessControl");
        in.WebStiffenerTransverse = f.Int16("WebStiffenerTransverse");
    } else {
        in.StiffnessControl = 0;
        in.WebStiffenerTransverse = 0;
    }
    in.gm = f.Single("gm");
    in.UF = f.Single("UF");
    in.fyp = f.Single("fyp");
    in.fys = f.Single("fys");
    in.E = f.Single("E");
    in.s1 = f.Double("s1");
    in.s2 = f.Double("s2");
    in.l = f.Double("l");
    in.lks = f.Double("lks");
    in.lkc = f.Double("lkc");
    in.lt = f.Single("lt");
    in.Lg = f.Single("Lg");
    in.t = f.Double("t");
    in.SigxA = f.Double("SigxA");
    in.SigxB = f.Single("SigxB");
    in.SigyA = f.Double("SigyA");
    in.SigyC = f.Single("SigyC");
    in.Tau = f.Single("Tau");
    in.psd = f.Double("psd");
    if (version < 220) in.psd = StoredNumber(Negated(in.psd.Value()));
    st.Ax = f.Double("Ax");
    st.H = f.Double("H");
    st.B = f.Double("B");
    st.tw = f.Double("tw");
    st.tf = f.Double("tf");
    st.r = f.Double("r");
    st.c = f.Double("c");
    st.a = version > 190 ? f.Double("a") : StoredNumber(0);
    in.Km1Continuous = f.Double("Km1Continuous");
    in.Km2Sniped = f.Single("Km2Sniped");
    in.Km2Continuous = f.Single("Km2Continuous");
    if (version >= 150) {
        in.PlateFixation = f.Single("PlateFixation");
        in.SafetyFormat = f.Int16("SafetyFormat");
    } else {
        in.PlateFixation = 0;
        in.kpp = 1.0f;
        in.SafetyFormat = 0;
    }
    in.ConsiderShear = version > 169 ? f.Int16("ConsiderShear") : std::int16_t{0};
    f.End();
}

// ------------------------------------------------------- .ops and .qns fields

class FieldReader {
public:
    explicit FieldReader(const std::string& bytes) : in_(bytes) {}

    std::string Text() {
        Next();
        try {
            return in_.ReadText();
        } catch (const common::SeqFieldError& e) {
            if (e.kind() == common::SeqFieldError::Kind::Cut) throw InputFileError{Where() + ": " + e.what()};
            throw InputFileError{"the file ends at line " + std::to_string(in_.FieldLine()) + ", before field " +
                                 std::to_string(field_)};
        }
    }
    void Skip() { Text(); }
    double Number() {
        Next();
        try {
            return in_.ReadNumber();
        } catch (const common::SeqFieldError& e) {
            if (e.kind() == common::SeqFieldError::Kind::PastEnd)
                throw InputFileError{"the file ends at line " + std::to_string(in_.FieldLine()) + ", before field " +
                                     std::to_string(field_)};
            throw InputFileError{Where() + ": " + e.what()};
        }
    }
    std::int16_t Int16() {
        const double v = Number();
        return ToInt16Field(v, Where());
    }
    float Single() {
        const double v = Number();
        return ToSingleField(v, Where());
    }
    StoredNumber Double() { return StoredNumber(Number()); }
    // After the last field: anything but blanks refuses the file.
    void End() const {
        if (!in_.AtEnd()) throw InputFileError{common::GoesOnAfterLastField(in_.NextFieldLine())};
    }

private:
    void Next() { ++field_; }
    std::string Where() const {
        return "line " + std::to_string(in_.FieldLine()) + ", field " + std::to_string(field_);
    }
    common::SeqReader in_;
    int field_ = 0;
};

// Runs of fields that both older formats hold in the same order.
void ReadNamesAndGrades(FieldReader& f, StiffenerInput& in) {
    in.Project = f.Text();
    in.Identification = f.Text();
    in.PlateGrade = f.Int16();
    in.StiffenerGrade = f.Int16();
}

void ReadProfileChoice(FieldReader& f, StiffenerInput& in) {
    in.ProfileType = f.Int16();
    in.BulbFlatRow = f.Int16();
    in.LRow = f.Int16();
    in.TRow = f.Int16();
    in.FlatBarRow = f.Int16();
}

// t, the five stresses, the pressure (stored with the opposite sign), the
// area and the four main dimensions of the profile.
void ReadLoadsAndProfile(FieldReader& f, StiffenerInput& in, StiffenerSection& st) {
    in.t = f.Double();
    in.SigxA = f.Double();
    in.SigxB = f.Single();
    in.SigyA = f.Double();
    in.SigyC = f.Single();
    in.Tau = f.Single();
    in.psd = StoredNumber(Negated(f.Number()));
    st.Ax = f.Double();
    st.H = f.Double();
    st.B = f.Double();
    st.tw = f.Double();
    st.tf = f.Double();
}

void ReadOlder(const std::string& bytes, StiffenerInput& in, StiffenerSection& st) {
    FieldReader f(bytes);
    ReadNamesAndGrades(f, in);              // 1 to 4
    f.Skip();                               // 5
    in.SnipedStiffener = f.Int16();         // 6
    in.OwnValuesContinuous = f.Int16();     // 7
    in.OwnValuesSniped = f.Int16();         // 8
    f.Skip();                               // 9
    ReadProfileChoice(f, in);               // 10 to 14
    in.UF = f.Single();                     // 15
    in.fyp = f.Single();                    // 16
    in.fys = f.Single();                    // 17
    in.E = f.Single();                      // 18
    in.l = f.Double();                      // 19
    in.s1 = f.Double();                     // 20
    in.s2 = f.Double();                     // 21
    in.lt = f.Single();                     // 22
    f.Skip();                               // 23
    f.Skip();                               // 24
    in.Lg = f.Single();                     // 25
    ReadLoadsAndProfile(f, in, st);         // 26 to 37
    st.c = f.Double();                      // 38
    f.Skip();                               // 39
    f.Skip();                               // 40
    const double lkcFraction = f.Number();  // 41: a fraction of the span
    f.Skip();                               // 42
    in.Km2Continuous = f.Single();          // 43
    in.Km1Continuous = f.Double();          // 44
    in.Km2Sniped = f.Single();              // 45
    const double lksFraction = f.Number();  // 46: a fraction of the span
    f.End();
    in.lkc = StoredNumber(in.l.Value() * lkcFraction);
    in.lks = StoredNumber(in.l.Value() * lksFraction);
    if (!std::isfinite(in.lkc.Value()) || !std::isfinite(in.lks.Value()))
        throw InputFileError{"the buckling lengths (fields 41 and 46, fractions of l) are too large"};
    in.gm = 1.0f;
    in.OptimiseZStar = 0;
    in.SafetyFormat = 0;
}

void ReadOldest(const std::string& bytes, StiffenerInput& in, StiffenerSection& st) {
    FieldReader f(bytes);
    ReadNamesAndGrades(f, in);           // 1 to 4
    in.SnipedStiffener = f.Int16();      // 5
    in.OwnValuesContinuous = f.Int16();  // 6
    in.OwnValuesSniped = f.Int16();      // 7
    in.OptimiseZStar = f.Int16();        // 8
    f.Skip();                            // 9
    ReadProfileChoice(f, in);            // 10 to 14
    in.gm = f.Single();                  // 15
    in.fyp = f.Single();                 // 16
    in.fys = f.Single();                 // 17
    in.E = f.Single();                   // 18
    in.s1 = f.Double();                  // 19
    in.s2 = f.Double();                  // 20
    f.Skip();                            // 21
    f.Skip();                            // 22
    in.l = f.Double();                   // 23
    in.lks = f.Double();                 // 24
    in.lkc = f.Double();                 // 25
    in.lt = f.Single();                  // 26
    in.Lg = f.Single();                  // 27
    ReadLoadsAndProfile(f, in, st);      // 28 to 39
    st.r = f.Double();                   // 40
    st.c = f.Double();                   // 41
    in.Km1Continuous = f.Double();       // 42
    in.Km2Sniped = f.Single();           // 43
    in.Km2Continuous = f.Single();       // 44
    f.End();
    in.UF = 1.0f;
    in.SafetyFormat = 0;
}

// ------------------------------------------------------------ after reading

// The table row of a table profile, found again by its stored dimensions; the
// last matching row wins. A profile the table does not hold (a table changed
// since the save, a file edited by hand) refuses the file: no other row
// stands in for it. The refusal names the profile as the label beside the
// profile button does, with the window's decimal separator.
void RefindTableRow(const StiffenerState& state, StiffenerInput& in, const StiffenerSection& st) {
    std::int16_t* row = in.ProfileType == kRolledL         ? &in.LRow
                        : in.ProfileType == kRolledT       ? &in.TRow
                        : in.ProfileType == kRolledFlatBar ? &in.FlatBarRow
                        : in.ProfileType == kBulbFlat      ? &in.BulbFlatRow
                                                           : nullptr;
    if (!row) return;
    if (const auto missing = common::RefindTableProfile(
            state.Profiles, in.ProfileType, {st.H.AsSingle(), st.B.AsSingle(), st.tw.AsSingle(), st.tf.AsSingle()},
            *row, state.DecimalSeparator))
        throw InputFileError{"the profile " + missing->profile + " of the file" + missing->Reason()};
}

// The dimensions of the built-up record of the kind in force, each beside
// the section's field that a file stores it in, with its name: the one
// pairing by which a file is written from the record and read back into it.
// `In` and `Section` are each const or not, as the direction needs.
template <class In, class Section, class Pair>
void BuiltUpPairs(In& in, Section& st, Pair pair) {
    switch (in.ProfileType) {
    case kBuiltUpL:
        pair(in.BuiltUpL.H, st.H, "H"), pair(in.BuiltUpL.B, st.B, "B"), pair(in.BuiltUpL.tw, st.tw, "tw");
        pair(in.BuiltUpL.tf, st.tf, "tf"), pair(in.BuiltUpL.a, st.a, "a");
        break;
    case kBuiltUpT:
        pair(in.BuiltUpT.H, st.H, "H"), pair(in.BuiltUpT.B, st.B, "B"), pair(in.BuiltUpT.tw, st.tw, "tw");
        pair(in.BuiltUpT.tf, st.tf, "tf");
        break;
    case kBuiltUpFlatBar: pair(in.BuiltUpFlatBar.H, st.H, "H"), pair(in.BuiltUpFlatBar.tw, st.tw, "tw"); break;
    case kRHS:
        pair(in.BuiltUpRHS.H, st.H, "H"), pair(in.BuiltUpRHS.B, st.B, "B"), pair(in.BuiltUpRHS.tw, st.tw, "tw");
        break;
    case kTrapezoid:
        pair(in.BuiltUpTrapezoid.H, st.H, "H"), pair(in.BuiltUpTrapezoid.B, st.B, "B");
        pair(in.BuiltUpTrapezoid.a, st.c, "a"), pair(in.BuiltUpTrapezoid.tw, st.tw, "tw");
        break;
    case kBuiltUpI:
        pair(in.BuiltUpI.H, st.H, "H"), pair(in.BuiltUpI.B, st.B, "B"), pair(in.BuiltUpI.tw, st.tw, "tw");
        pair(in.BuiltUpI.tf, st.tf, "tf");
        break;
    default: break;
    }
}

// A stored dimension into its record's field, as the field holds it: a
// number field keeps the number as read, a single field takes the single. A
// value beyond a single's range, which no dialog box takes, refuses the file
// (in a single field it would become an infinity that no later save could
// write).
void TakeDimension(StoredNumber& field, const StoredNumber& stored, const char* name) {
    (void)ToSingleField(stored.Value(), name);
    field = stored;
}
void TakeDimension(float& field, const StoredNumber& stored, const char* name) {
    field = ToSingleField(stored.Value(), name);
}

// The built-up record of the kind in force takes the stored working
// dimensions, each as the type its record holds it in: a case saved after
// typing opens again with the digits typed.
void FillBuiltUpRecord(StiffenerInput& in, const StiffenerSection& st) {
    BuiltUpPairs(in, st,
                 [](auto& field, const StoredNumber& stored, const char* name) { TakeDimension(field, stored, name); });
}

// Every value that indexes a table is checked before anything uses it.
void CheckIndexes(const StiffenerState& state, const StiffenerInput& in) {
    auto grade = [&](int g, const common::MaterialTable& table, const char* name) {
        if (g < 0 || g > table.LastGrade())
            throw InputFileError{std::string(name) + " " + std::to_string(g) + " is not in the material table"};
    };
    grade(in.PlateGrade, state.Materials, "PlateGrade");
    grade(in.StiffenerGrade, state.MemberMaterials, "StiffenerGrade");
    if (in.ProfileType < kRolledL || in.ProfileType > kBuiltUpI)
        throw InputFileError{"ProfileType " + std::to_string(in.ProfileType) + " is not a profile kind"};
    // Only the row of the kind in force is looked up: the rows of the other
    // kinds are kept as the file holds them, so a table that has lost the row
    // of a kind the case does not use refuses no case.
    auto row = [&](const auto& table, std::int16_t r, const char* name, const char* tableName) {
        if (!table.HasRow(r))
            throw InputFileError{std::string(name) + " " + std::to_string(r) +
                                 common::NotInTableText(tableName, table)};
    };
    switch (in.ProfileType) {
    case kBulbFlat: row(state.Profiles.bulb, in.BulbFlatRow, "BulbFlatRow", "bulb-flat"); break;
    case kRolledL: row(state.Profiles.l, in.LRow, "LRow", "L"); break;
    case kRolledT: row(state.Profiles.t, in.TRow, "TRow", "T"); break;
    case kRolledFlatBar: row(state.Profiles.flat, in.FlatBarRow, "FlatBarRow", "flat-bar"); break;
    default: break;
    }
}

// What an older format does not hold, with the value the case takes for it:
// the new case's, or the one the format stands for (gm 1.00 and LRFD for
// ".ops", UF 1.00 and LRFD for ".qns"). Said once after opening.
std::string NotHeldByOlderFormat(FileFormat format, const StiffenerInput& in, char sep) {
    if (format == FileFormat::Current) return {};
    common::NotHeldNote n(sep);
    const auto ticked = [](const char* box, std::int16_t v) {
        return std::string("\"") + box + "\" " + (v ? "ticked" : "not ticked");
    };
    if (format == FileFormat::Old) {
        n.Add("safety format LRFD with gm = " + n.Number(in.gm, "0.00"));
        n.Add(ticked("Optimize z*", in.OptimiseZStar));
    } else {
        n.Add("UF = " + n.Number(in.UF, "0.00"));
        n.Add("safety format LRFD");
    }
    n.Add(ticked("Stiffness Control", in.StiffnessControl));
    n.Add(std::string("web stiffener ") + (in.WebStiffenerTransverse ? "Transverse" : "Longitudinal"));
    n.Add(std::string("plate fixation: ") +
          (in.PlateFixation == 0 ? "Clamped edges (kpp=1.0)" : "Simply supported edges (kpp=0.5)"));
    n.Add(ticked("Consider Vsd/Vrd > 0.5", in.ConsiderShear));
    if (in.ProfileType == kBuiltUpL) n.Add("a = " + n.Number(in.BuiltUpL.a, "0") + " mm (built-up L stiffener)");
    return n.Note(format == FileFormat::Old ? "This OrvaS file" : "This QuenS file");
}

// A text written on a line of its own must not break the line layout.
std::string OneLine(std::string s) {
    for (char& ch : s)
        if (ch == '\r' || ch == '\n') ch = ' ';
    return s;
}

}  // namespace

std::string ParseInputFile(const std::string& bytes, FileFormat format, const StiffenerState& state,
                           StiffenerInput& input, StiffenerSection& stiffener) {
    switch (format) {
    case FileFormat::Current: ReadCurrent(bytes, input, stiffener); break;
    case FileFormat::Old: ReadOlder(bytes, input, stiffener); break;
    case FileFormat::Oldest: ReadOldest(bytes, input, stiffener); break;
    }
    // Every format stores the profile's dimensions beside its row number: the
    // row is found again by them (a profile the table does not hold refuses
    // the file), whatever row the file names.
    RefindTableRow(state, input, stiffener);
    CheckIndexes(state, input);
    FillBuiltUpRecord(input, stiffener);
    input.ResultView = 0;
    return NotHeldByOlderFormat(format, input, state.DecimalSeparator);
}

InputFileOutcome OpenInputFile(const std::filesystem::path& path, FileFormat format, StiffenerState& state) {
    InputFileOutcome out;
    out.path = path.string();
    const common::InputFileRead file = common::ReadInputFile(path, common::kMaxCaseFileBytes);
    if (file.status == common::InputFileRead::Status::Missing) {
        out.message = kCantFindFile + out.path;
        return out;
    }
    if (!file.ok()) {
        out.message = common::FileMessage(kErrorInInputFile, out.path, "");
        out.detail = file.reason;
        return out;
    }

    // The file is read into a new-project case, so that nothing of the case
    // in force leaks into it; the case in force changes only on success.
    StiffenerState fresh;
    fresh.Input.ApplicationFolder = state.Input.ApplicationFolder;
    fresh.Input.CurrentFolder = state.Input.CurrentFolder;
    fresh.Input.fyp = state.Input.fyp;
    fresh.Input.fys = state.Input.fys;
    SetDefaultInput(fresh);
    StiffenerInput input = fresh.Input;
    StiffenerSection stiffener = fresh.CurrentStiffener;
    std::string notHeld;
    try {
        notHeld = ParseInputFile(file.bytes, format, state, input, stiffener);
    } catch (const InputFileError& e) {
        out.message = common::FileMessage(kErrorInInputFile, out.path, "");
        out.detail = e.detail;
        out.notInFormat = true;
        return out;
    }

    input.CurrentFile = out.path;
    state.Input = std::move(input);
    state.CurrentStiffener = stiffener;
    state.Status.Clear();
    // The plate's yield stress by its grade and thickness (the user's own
    // grade keeps the value read), then the stiffener with its own. A built-up
    // stiffener that cannot be built (dimensions of 0) is the case as saved:
    // it is opened all the same, with the stored dimensions kept, and the
    // next check reports it.
    const float storedFyp = state.Input.fyp, storedFys = state.Input.fys;
    PlateYield(state);
    std::string unbuilt;
    try {
        SetStiffenerProfile(state, state.Input.ProfileType);
        state.StiffenerCurrent = true;
    } catch (const common::CalcFailure& e) {
        unbuilt = std::string("the stiffener cannot be built: ") + e.what();
        state.StiffenerCurrent = false;
    }
    // The stiffener's yield stress is looked up before its section can be
    // refused, so both stand for the case's grades and thicknesses here.
    const StiffenerInput& in = state.Input;
    const std::string yields =
        common::YieldDifferenceNote({common::YieldDifference(state.Materials, in.PlateGrade, "plate", "fyp", storedFyp,
                                                             in.fyp, state.DecimalSeparator),
                                     common::YieldDifference(state.MemberMaterials, in.StiffenerGrade, "stiffener",
                                                             "fys", storedFys, in.fys, state.DecimalSeparator)});
    out.detail = common::JoinNotes(common::JoinNotes(notHeld, yields), unbuilt);
    out.ok = true;
    out.read = file.Stored();
    // After an older-format file the caption has no program name (the open
    // command sets it before reading, and only the other readers reset it).
    out.caption = (format == FileFormat::Old ? std::string(": ") : std::string(kCaptionPrefix)) + out.path;
    return out;
}

// The dimensions a file stores for the case: those of the stiffener in
// force, with a built-up kind's own record over them. A built-up stiffener
// the check refused leaves the stiffener in force as it was (the one built
// before it); its typed dimensions are the case and are what the file keeps.
StiffenerSection StoredDimensions(const StiffenerInput& in, StiffenerSection st) {
    BuiltUpPairs(in, st, [](const auto& field, StoredNumber& stored, const char*) { stored = StoredNumber(field); });
    return st;
}

std::string InputFileBytes(const StiffenerInput& in, const StiffenerSection& built) {
    const StiffenerSection st = StoredDimensions(in, built);
    common::SeqWriter w;
    w.Integer(kInputFileVersion).EndLine();
    w.PlainLine(OneLine(in.Project));
    w.PlainLine(OneLine(in.Identification));
    for (std::int16_t v : {in.PlateGrade, in.StiffenerGrade, in.SnipedStiffener, in.OwnValuesContinuous,
                           in.OwnValuesSniped, in.OptimiseZStar, in.ProfileType, in.BulbFlatRow, in.LRow, in.TRow,
                           in.FlatBarRow, in.StiffnessControl, in.WebStiffenerTransverse})
        w.Integer(v).EndLine();
    for (float v : {in.gm, in.UF, in.fyp, in.fys, in.E}) w.Number(v).EndLine();
    auto number = [&](const StoredNumber& n) { w.PlainLine(GeneralNumberText(n)); };
    number(in.s1);
    number(in.s2);
    number(in.l);
    number(in.lks);
    number(in.lkc);
    w.Number(in.lt).EndLine();
    w.Number(in.Lg).EndLine();
    number(in.t);
    number(in.SigxA);
    w.Number(in.SigxB).EndLine();
    number(in.SigyA);
    w.Number(in.SigyC).EndLine();
    w.Number(in.Tau).EndLine();
    number(in.psd);
    for (const StoredNumber* n : {&st.Ax, &st.H, &st.B, &st.tw, &st.tf, &st.r, &st.c, &st.a}) number(*n);
    number(in.Km1Continuous);
    w.Number(in.Km2Sniped).EndLine();
    w.Number(in.Km2Continuous).EndLine();
    w.Number(in.PlateFixation).EndLine();
    w.Integer(in.SafetyFormat).EndLine();
    w.Integer(in.ConsiderShear).EndLine();
    return w.Bytes();
}

bool SaveNeedsName(const StiffenerInput& input) { return input.CurrentFile == common::kNewFile; }

InputFileOutcome WriteInputFile(const std::filesystem::path& target, StiffenerState& state) {
    InputFileOutcome out;
    out.path = target.string();
    std::string why;
    std::string bytes = InputFileBytes(state.Input, state.CurrentStiffener);
    if (!common::SaveFileAtomic(target, bytes, &why)) {
        out.message = kCantSaveFile + out.path;
        out.detail = why;
        return out;
    }
    out.written = std::move(bytes);
    state.Input.CurrentFile = out.path;
    out.caption = kCaptionPrefix + out.path;
    out.ok = true;
    return out;
}

}  // namespace kolbars
