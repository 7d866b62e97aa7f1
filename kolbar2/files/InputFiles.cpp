#include "kolbar2/files/InputFiles.h"

#include "common/core/Materials.h"
#include "common/core/NotHeldNote.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "common/core/NumberFormat.h"
#include "common/core/ReportText.h"
#include "common/core/Rounding.h"
#include "common/core/FileEnd.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"

namespace kolbar2 {

namespace {

// A stored number as an input file holds it ("." decimals, general form):
// an integer, a single or a double, each with its own digits.
std::string StoredText(const common::StoredNumber& n) {
    switch (n.StoredKind()) {
    case common::StoredNumber::Kind::Integer: return std::to_string(static_cast<long long>(n.Value()));
    case common::StoredNumber::Kind::Single: return common::SeqNumberText(n.AsSingle());
    case common::StoredNumber::Kind::Double: break;
    }
    return common::SeqNumberText(n.Value());
}

// The fields of one file as read, before they are checked and converted.
struct RawCase {
    std::string project, identification;
    double material = 0, fyk = 0, E = 0, gm = 0, UF = 0, L = 0, s = 0, t = 0, sigxA = 0, sigxB = 0;
};

// A file that cannot be taken: its message.
struct Refused {
    std::string message;
};

// The lines of the current layout.
constexpr int kCurrentLines = 12;

// The current layout: one value to a line, a line holding more or fewer is
// refused with its line, and so is a file that goes on after its last line.
RawCase ReadCurrentLines(const std::string& bytes) {
    common::LineFieldReader in(bytes);
    RawCase c;
    in.Text("format version");  // 220 when written here; read but not tested
    c.project = in.Line("Project");
    c.identification = in.Line("Identification");
    c.material = in.Number("material");
    c.fyk = in.Number("fyk");
    c.E = in.Number("E");
    c.gm = in.Number("gm");
    c.UF = in.Number("UF");
    c.s = in.Number("s");
    c.t = in.Number("t");
    c.sigxA = in.Number("SigxA");
    c.sigxB = in.Number("SigxB");
    common::RefuseLinesAfter(bytes, kCurrentLines);
    return c;
}

// The older layouts: free fields, any number to a line.
RawCase ReadOlderFields(common::SeqReader& in, FileFormat format) {
    RawCase c;
    c.project = in.ReadText();
    c.identification = in.ReadText();
    c.material = in.ReadNumber();
    c.fyk = in.ReadNumber();
    c.E = in.ReadNumber();
    if (format == FileFormat::Old) {
        c.gm = 1.0;
        c.UF = in.ReadNumber();
        in.ReadText();  // a field of the old layout that is not used
        c.L = in.ReadNumber();
    } else {
        c.gm = in.ReadNumber();
        c.UF = 1.0;
    }
    c.s = in.ReadNumber();
    c.t = in.ReadNumber();
    c.sigxA = in.ReadNumber();
    // The older layouts hold one stress, uniform across the strip.
    c.sigxB = static_cast<double>(static_cast<float>(c.sigxA));
    return c;
}

RawCase ReadOlderFields(const std::string& bytes, FileFormat format) {
    common::SeqReader in(bytes);
    try {
        RawCase c = ReadOlderFields(in, format);
        if (!in.AtEnd()) {
            const int line = in.NextFieldLine();
            throw common::LineFieldError(line, common::GoesOnAfterLastField(line));
        }
        return c;
    } catch (const common::SeqFieldError& e) {
        throw common::LineFieldError(in.FieldLine(), "line " + std::to_string(in.FieldLine()) + ": " + e.what());
    }
}

RawCase ReadFields(const std::string& bytes, FileFormat format, const std::filesystem::path& path) {
    try {
        return format == FileFormat::Current ? ReadCurrentLines(bytes) : ReadOlderFields(bytes, format);
    } catch (const common::LineFieldError& e) {
        throw Refused{common::FileMessage(kNotCompatible, path.string(), e.what())};
    }
}

std::string OutOfRange(const std::filesystem::path& path, const std::string& rule) {
    return "Value out of range in input file - " + path.string() + " (" + rule + ")";
}

template <class Whole>
Whole WholeNumber(double v, const std::filesystem::path& path, const std::string& name) {
    const std::optional<Whole> r = common::WholeOf<Whole>(v);
    if (!r) throw Refused{OutOfRange(path, name + " too large")};
    return *r;
}

float Single(double v, const std::filesystem::path& path, const std::string& name) {
    const std::optional<float> f = common::SingleOf(v);
    if (!f) throw Refused{OutOfRange(path, name + " too large")};
    return *f;
}

// Converts and checks the fields. Values the program cannot hold, and a
// material outside the loaded table, refuse the file; values that the input
// boxes would not accept are taken (the user can correct them) and listed.
Plate2Input Convert(const RawCase& c, FileFormat format, const Plate2State& state, const std::filesystem::path& path,
                    std::vector<std::string>& warnings) {
    // The new-case record, never the case before: what a format does not
    // hold (L, outside the old format) takes one value.
    Plate2Input in;
    in.Project = c.project;
    in.Identification = c.identification;
    in.MaterialIndex = WholeNumber<std::int16_t>(c.material, path, "material");
    if (in.MaterialIndex < 0 || in.MaterialIndex > state.Materials.LastGrade())
        throw Refused{"Material " + std::to_string(in.MaterialIndex) + " of input file - " + path.string() +
                      " is not in the material table "};
    in.fyk = WholeNumber<std::int16_t>(c.fyk, path, "fyk");
    in.E = WholeNumber<std::int32_t>(c.E, path, "E");
    in.gm = Single(c.gm, path, "gm");
    in.UF = Single(c.UF, path, "UF");
    if (format == FileFormat::Old) in.L = Single(c.L, path, "L");
    in.s = Single(c.s, path, "s");
    in.t = Single(c.t, path, "t");
    in.SigxA = c.sigxA;  // a double
    Single(c.sigxA, path, "SigxA");
    in.SigxB = Single(c.sigxB, path, "SigxB");

    // A rule's numbers in the separator the boxes write.
    const auto warn = [&](const char* rule) { warnings.push_back(common::RuleText(rule, state.DecimalSeparator)); };
    // The yield stress counts only for the user's own grade; a table grade looks it up again.
    if (in.MaterialIndex == state.Materials.LastGrade() && !(in.fyk >= 50 && in.fyk <= 2000))
        warn(" 50 <= fyk <= 2000 ");
    if (!(in.E >= 1000)) warn(" 1000 <= E-modulus ");
    if (!(in.gm >= 0.5f && in.gm <= 2.5f)) warn(" 0.5 < gm < 2.5 ");
    if (!(in.UF >= 0.5f && in.UF <= 1.5f)) warn(" 0.5 < UF < 1.5 ");
    if (!(in.s >= 50)) warn(" 50 <= s ");
    if (!(in.t >= 0.1f)) warn(" 0.1 <= t ");
    return in;
}

// A text written on a line of its own must not break the line layout.
std::string OneLine(std::string s) {
    for (char& ch : s)
        if (ch == '\r' || ch == '\n') ch = ' ';
    return s;
}

}  // namespace

FileOutcome OpenInputFile(const std::filesystem::path& path, FileFormat format, Plate2State& state) {
    FileOutcome out;
    out.format = format;
    const common::InputFileRead file = common::ReadInputFile(path, common::kMaxCaseFileBytes);
    if (file.status == common::InputFileRead::Status::Missing) {
        out.message = kCantFindFile + path.string();
        return out;
    }
    if (!file.ok()) {
        out.message = common::FileMessage(kCantOpenFile, path.string(), file.reason);
        return out;
    }
    try {
        const RawCase raw = ReadFields(file.bytes, out.format, path);
        Plate2Input in = Convert(raw, out.format, state, path, out.warnings);
        in.FileName = path.string();
        const std::int16_t fyk = common::LookupYieldInt16(state.Materials, in.MaterialIndex, in.t, in.fyk);
        // The file's own value: a table grade's 355.5 is not the 356 the case
        // would hold it as.
        const float held = static_cast<float>(raw.fyk);
        out.note = common::JoinNotes(
            common::YieldDifferenceNote({common::YieldDifference(state.Materials, in.MaterialIndex, "", "fyk", held,
                                                                 fyk, state.DecimalSeparator)}),
            common::WholeYieldNote(state.Materials, in.MaterialIndex, raw.fyk, in.fyk, state.DecimalSeparator));
        state.Input = std::move(in);
        // The results are the previous case's until the caller rechecks.
        state.Status.Clear();
        state.Values.BucklingRow = common::ResultRow{};
        out.ok = true;
        out.read = file.Stored();
    } catch (const Refused& r) {
        out.message = r.message;
        out.warnings.clear();
        out.notInFormat = true;
    }
    return out;
}

std::string InputFileBytes(const Plate2Input& in) {
    common::SeqWriter w;
    w.Integer(kCurrentVersion).EndLine();
    w.PlainLine(OneLine(in.Project));
    w.PlainLine(OneLine(in.Identification));
    w.Integer(in.MaterialIndex).EndLine();
    w.Integer(in.fyk).EndLine();
    w.Integer(in.E).EndLine();
    w.Number(in.gm).EndLine();
    w.Number(in.UF).EndLine();
    w.Number(in.s).EndLine();
    w.Number(in.t).EndLine();
    w.PlainLine(StoredText(in.SigxA));
    w.Number(in.SigxB).EndLine();
    return w.Bytes();
}

FileOutcome WriteInputFile(const std::filesystem::path& target, Plate2State& state) {
    FileOutcome out;
    std::string why;
    std::string bytes = InputFileBytes(state.Input);
    if (!common::SaveFileAtomic(target, bytes, &why)) {
        out.message = common::FileMessage(kCantSaveFile, target.string(), why);
        return out;
    }
    out.written = std::move(bytes);
    state.Input.FileName = target.string();
    out.ok = true;
    return out;
}

std::string Caption(const Plate2Input& input) { return kCaptionPrefix + input.FileName; }

}  // namespace kolbar2
