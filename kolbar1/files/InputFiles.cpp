/*
 * Reads and writes the single-case input files. ParseInputFile chooses a field reader by format:
 * LineFields for the current one-value-per-line format, or FreeFields for the older free-field
 * formats. Both readers go through the same Checked/ReadInt16/ReadSingle helpers, and both rethrow
 * their own errors as Refused, so the parser catches one type and turns it into a FileOutcome.
 * OpenInputFile parses into a copy of the case and moves it into the state only on success, adding
 * notes on the yield stress. InputFileBytes and WriteInputFile write the current format in the
 * field order the parser reads.
 */
#include "kolbar1/files/InputFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <type_traits>

#include "common/core/CheckedMath.h"
#include "common/core/Materials.h"
#include "common/core/NotHeldNote.h"
#include "common/core/NumberFormat.h"
#include "common/core/ReportText.h"
#include "common/core/FileEnd.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"

namespace kolbar1 {

namespace {

// The words of a refusal: kNotCompatible when the bytes do not follow the format, kOutOfRange when
// a number does not fit its field.
constexpr const char* kNotCompatible = "Input file not compatible with this version ";
constexpr const char* kOutOfRange = "Input file holds a value out of range ";
constexpr const char* kCantReadFile = "can't read file";
constexpr const char* kCantSaveFile = "can't save file";

// A refused read: the program's words, and where and why.
struct Refused {
    const char* words;
    std::string reason;
};

// The fields of the older formats: free fields, any number to a line.
class FreeFields {
public:
    explicit FreeFields(std::string_view bytes) : in_{std::string(bytes)} {}
    // The field name is ignored here; it keeps the call shape of LineFields so the templates below
    // work with either reader.
    std::string Text(const char*) {
        return Guard([&] { return in_.ReadText(); });
    }
    double Number(const char*) {
        return Guard([&] { return in_.ReadNumber(); });
    }
    std::string Where(const char* what) const { return "line " + std::to_string(in_.FieldLine()) + " (" + what + ")"; }
    void End() const {
        // Anything after the last expected field refuses the file, naming the line where the next
        // field starts.
        if (!in_.AtEnd()) throw Refused{kNotCompatible, common::GoesOnAfterLastField(in_.NextFieldLine())};
    }

private:
    template <class F>
    auto Guard(F f) -> decltype(f()) {
        try {
            return f();
        } catch (const common::SeqFieldError& e) {
            // The line is taken after the failed read, so it is the line of the field that broke.
            throw Refused{kNotCompatible, "line " + std::to_string(in_.FieldLine()) + ": " + e.what()};
        }
    }
    common::SeqReader in_;
};

// The lines of the current format, one value each.
class LineFields : public common::LineFieldReader {
public:
    using LineFieldReader::LineFieldReader;
    std::string Text(const char* what) {
        // Each call consumes one line, so read_ is the count of lines used; End passes it on to
        // find any further line.
        ++read_;
        return Guard([&] { return LineFieldReader::Text(what); });
    }
    double Number(const char* what) {
        ++read_;
        return Guard([&] { return LineFieldReader::Number(what); });
    }
    std::string Line(const char* what) {
        ++read_;
        return Guard([&] { return LineFieldReader::Line(what); });
    }
    // After the last field of `bytes`, the file read: a line that holds
    // anything refuses it.
    void End(std::string_view bytes) {
        Guard([&] {
            // With the 17 fields of the current format read, a non-empty 18th line is refused.
            common::RefuseLinesAfter(bytes, read_);
            return 0;
        });
    }

private:
    template <class F>
    auto Guard(F f) -> std::decay_t<decltype(f())> {
        try {
            return f();
        } catch (const common::LineFieldError& e) {
            throw Refused{kNotCompatible, e.what()};
        }
    }
    int read_ = 0;  // the lines read
};

// A value its field cannot hold: the file holds a value out of range.
template <class Fields, class Convert>
auto Checked(Fields& in, const char* what, Convert convert) {
    // The number is read outside the try: a field that is not a number is refused by the reader as
    // incompatible, and only a failed conversion becomes "out of range".
    const double v = in.Number(what);
    try {
        return convert(v, what);
    } catch (const common::CalcFailure&) {
        throw Refused{kOutOfRange, in.Where(what) + ": " + common::GeneralText(v) + " does not fit its field"};
    }
}
template <class Fields>
std::int16_t ReadInt16(Fields& in, const char* what) {
    return Checked(in, what, common::ToInt16);
}
// The same, keeping the value the file holds in `read`.
template <class Fields>
std::int16_t ReadInt16(Fields& in, const char* what, double& read) {
    return Checked(in, what, [&read](double v, const char* w) {
        // Assigned before the conversion, so fykRead keeps the fractional value the int16 field
        // cannot hold.
        read = v;
        return common::ToInt16(v, w);
    });
}
template <class Fields>
std::int32_t ReadInt32(Fields& in, const char* what) {
    return Checked(in, what, common::ToInt32);
}
template <class Fields>
float ReadSingle(Fields& in, const char* what) {
    return Checked(in, what, [](double v, const char* w) { return common::ToSingle(v, w); });
}

template <class Fields>
void ReadGeometryAndStresses(Fields& in, Plate1Input& v) {
    // Same order as InputFileBytes writes these nine values; changing one without the other
    // misreads every file.
    v.L = ReadSingle(in, "L");
    v.s = ReadSingle(in, "s");
    v.t = ReadSingle(in, "t");
    v.SigxA = ReadSingle(in, "SigxA");
    v.SigxB = ReadSingle(in, "SigxB");
    v.SigyA = ReadSingle(in, "SigyA");
    v.SigyC = ReadSingle(in, "SigyC");
    v.Tau = ReadSingle(in, "Tau");
    v.p = ReadSingle(in, "p");
}

}  // namespace

FileOutcome ParseInputFile(std::string_view bytes, FileFormat format, const common::MaterialTable& materials,
                           Plate1Input& input) {
    // The new-case record, never the case before: what a format does not
    // hold (the buckling-check box of every format) takes one value.
    Plate1Input v;
    // Every format's branch reads fyk, so on success this always holds the file's own value.
    double fykRead = 0;
    try {
        if (format == FileFormat::Current) {
            LineFields in(bytes);
            // The version line is read but not compared, so a file with any version number and the
            // right fields is accepted.
            in.Text("format version");  // not tested
            v.Project = in.Line("Project");
            v.Identification = in.Line("Identification");
            v.MaterialIndex = ReadInt16(in, "MaterialIndex");
            v.fyk = ReadInt16(in, "fyk", fykRead);
            v.E = ReadInt32(in, "E");
            v.gm = ReadSingle(in, "gm");
            v.UF = ReadSingle(in, "UF");
            ReadGeometryAndStresses(in, v);
            in.End(bytes);
        } else {
            FreeFields in(bytes);
            v.Project = in.Text("Project");
            v.Identification = in.Text("Identification");
            v.MaterialIndex = ReadInt16(in, "MaterialIndex");
            v.fyk = ReadInt16(in, "fyk", fykRead);
            v.E = ReadInt32(in, "E");
            // Old format: UF, then one field that is skipped, with gm fixed at 1.0. The other
            // older format stores gm and fixes UF at 1.0.
            if (format == FileFormat::Old) {
                v.UF = ReadSingle(in, "UF");
                in.Text("unused field");
                v.gm = 1.0f;
            } else {
                v.gm = ReadSingle(in, "gm");
                v.UF = 1.0f;
            }
            ReadGeometryAndStresses(in, v);
            in.End();
        }
    } catch (const Refused& r) {
        return {false, r.words, r.reason};
    }
    // Checked after parsing, since the int16 conversion accepts negatives; the read fails before
    // `input` is touched.
    if (v.MaterialIndex < 0)
        return {false, kOutOfRange,
                "MaterialIndex " + std::to_string(v.MaterialIndex) + " is not a row of the material table"};
    // A table shorter than the one the file was written with: the user's own
    // grade, with the stored fyk.
    const std::int16_t last = materials.LastGrade();
    // An index of 8 with a last grade of 5 becomes 5. When LastGrade is negative, the index is
    // kept as read.
    if (last >= 0 && v.MaterialIndex > last) v.MaterialIndex = last;
    input = std::move(v);
    FileOutcome read;
    read.fykRead = fykRead;
    return read;
}

FileOutcome OpenInputFile(Plate1State& state, const std::string& path, FileFormat format) {
    const common::InputFileRead file = common::ReadInputFile(path, common::kMaxCaseFileBytes);
    if (file.status == common::InputFileRead::Status::Missing) return {false, "can't find file - " + path};
    if (!file.ok()) return {false, common::FileMessage(kCantReadFile, path, file.reason)};
    // A copy: the parser overwrites it only on success, and state.Input is replaced only at the
    // end of this function.
    Plate1Input input = state.Input;
    FileOutcome r = ParseInputFile(file.bytes, format, state.Materials, input);
    if (!r.ok) {
        FileOutcome refused{false, common::FileMessage(r.message, path, r.reason)};
        // Marks a file that was found and read but refused by this format, unlike a missing or
        // unreadable file.
        refused.notInFormat = true;
        return refused;
    }
    input.FileName = path;
    // The table's yield stress for this grade and thickness, with the file's fyk passed in as
    // well; it is compared below against the file's unrounded value.
    const std::int16_t fyk = common::LookupYieldInt16(state.Materials, input.MaterialIndex, input.t, input.fyk);
    // The file's own value: a table grade's 355.5 is not the 356 the case
    // would hold it as.
    const float held = static_cast<float>(r.fykRead);
    r.note = common::JoinNotes(
        common::YieldDifferenceNote({common::YieldDifference(state.Materials, input.MaterialIndex, "", "fyk", held, fyk,
                                                             state.DecimalSeparator)}),
        common::WholeYieldNote(state.Materials, input.MaterialIndex, r.fykRead, input.fyk, state.DecimalSeparator));
    state.Input = std::move(input);
    state.Format = format;
    r.read = file.Stored();
    return r;
}

std::string InputFileBytes(const Plate1Input& v) {
    auto n = [](float x) { return common::SeqNumberText(x); };
    // Same field order as the current-format branch of ParseInputFile: the version, the two texts,
    // MaterialIndex, fyk, E, gm, UF, then the nine geometry and stress values.
    const std::vector<std::string> lines = {std::to_string(kInputFileVersion),
                                            v.Project,
                                            v.Identification,
                                            std::to_string(v.MaterialIndex),
                                            std::to_string(v.fyk),
                                            std::to_string(v.E),
                                            n(v.gm),
                                            n(v.UF),
                                            n(v.L),
                                            n(v.s),
                                            n(v.t),
                                            n(v.SigxA),
                                            n(v.SigxB),
                                            n(v.SigyA),
                                            n(v.SigyC),
                                            n(v.Tau),
                                            n(v.p)};
    return common::JoinLines(lines);
}

FileOutcome WriteInputFile(Plate1State& state, const std::string& target) {
    std::string why;
    FileOutcome saved;
    saved.written = InputFileBytes(state.Input);
    // The file name and format change only after the bytes are safely on disk; a failed save
    // leaves the state as it was.
    if (!common::SaveFileAtomic(target, saved.written, &why))
        return {false, common::FileMessage(kCantSaveFile, target, why)};
    state.Input.FileName = target;
    state.Format = FileFormat::Current;
    return saved;
}

std::string Caption(const Plate1State& state) { return kCaptionPrefix + state.Input.FileName; }

}  // namespace kolbar1
