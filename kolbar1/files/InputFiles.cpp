#include "kolbar1/files/InputFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/core/CheckedMath.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"

namespace kolbar1 {

namespace {

constexpr const char* kNotCompatible = "Input file not compatible with this version ";
constexpr const char* kOutOfRange = "Input file holds a value out of range ";

std::string LowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

std::int16_t ReadInt16(common::SeqReader& in, const char* what) { return common::ToInt16(in.ReadNumber(), what); }
std::int32_t ReadInt32(common::SeqReader& in, const char* what) { return common::ToInt32(in.ReadNumber(), what); }
float ReadSingle(common::SeqReader& in, const char* what) { return common::ToSingle(in.ReadNumber(), what); }

void ReadGeometryAndStresses(common::SeqReader& in, Plate1Input& v) {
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

bool IsWholeNumber(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

InputFormat FormatOfFilterEntry(int entry) {
    if (entry == 2) return InputFormat::Old;
    if (entry == 3) return InputFormat::Oldest;
    return InputFormat::Current;
}

InputFormat DetectInputFormat(const std::string& path, std::string_view bytes, InputFormat selected) {
    const std::string ext = LowerExtension(path);
    if (ext == ".kbr1") return InputFormat::Current;
    if (ext == ".op1") return InputFormat::Old;
    if (ext == ".qn1") return InputFormat::Oldest;
    const auto lines = common::SplitLines(bytes);
    if (!lines.empty() && IsWholeNumber(lines.front())) {
        Plate1Input scratch;
        if (ParseInputFile(bytes, InputFormat::Current, common::MaterialTable{}, scratch).ok)
            return InputFormat::Current;
    }
    return selected;
}

FileOutcome ParseInputFile(std::string_view bytes, InputFormat format, const common::MaterialTable& materials,
                           Plate1Input& input) {
    Plate1Input v = input;
    common::SeqReader in{std::string(bytes)};
    try {
        if (format == InputFormat::Current) {
            in.ReadText();  // the format version, not tested
            v.Project = in.ReadLine();
            v.Identification = in.ReadLine();
        } else {
            v.Project = in.ReadText();
            v.Identification = in.ReadText();
        }
        v.MaterialIndex = ReadInt16(in, "MaterialIndex");
        v.fyk = ReadInt16(in, "fyk");
        v.E = ReadInt32(in, "E");
        switch (format) {
        case InputFormat::Current:
            v.gm = ReadSingle(in, "gm");
            v.UF = ReadSingle(in, "UF");
            break;
        case InputFormat::Old:
            v.UF = ReadSingle(in, "UF");
            in.ReadText();  // a field this program does not use
            v.gm = 1.0f;
            break;
        case InputFormat::Oldest:
            v.gm = ReadSingle(in, "gm");
            v.UF = 1.0f;
            break;
        }
        ReadGeometryAndStresses(in, v);
    } catch (const common::SeqFieldError&) {
        return {false, kNotCompatible};
    } catch (const common::CalcFailure&) {
        return {false, kOutOfRange};
    }
    if (v.MaterialIndex < 0) return {false, kOutOfRange};
    // A table shorter than the one the file was written with: the user's own
    // grade, with the stored fyk.
    const std::int16_t last = materials.LastGrade();
    if (last >= 0 && v.MaterialIndex > last) v.MaterialIndex = last;
    input = std::move(v);
    return {};
}

FileOutcome OpenInputFile(Plate1State& state, const std::string& path, InputFormat selected) {
    const auto bytes = common::ReadFileBytes(path);
    if (!bytes) return {false, "can't find file - " + path};
    const InputFormat format = DetectInputFormat(path, *bytes, selected);
    Plate1Input input = state.Input;
    FileOutcome r = ParseInputFile(*bytes, format, state.Materials, input);
    if (!r.ok) return r;
    input.FileName = path;
    state.Input = std::move(input);
    state.FileFormat = format;
    return r;
}

std::string InputFileBytes(const Plate1Input& v) {
    auto n = [](float x) { return common::SeqNumberText(x); };
    const std::vector<std::string> lines = {
        std::to_string(kInputFileVersion), v.Project, v.Identification, std::to_string(v.MaterialIndex),
        std::to_string(v.fyk), std::to_string(v.E), n(v.gm), n(v.UF), n(v.L), n(v.s), n(v.t),
        n(v.SigxA), n(v.SigxB), n(v.SigyA), n(v.SigyC), n(v.Tau), n(v.p)};
    return common::JoinLines(lines);
}

std::string SaveTargetPath(const std::string& path, InputFormat formatOfPath) {
    const std::string ext = LowerExtension(path);
    if (ext == ".kbr1") return path;
    if (ext == ".op1" || ext == ".qn1" || formatOfPath != InputFormat::Current)
        return std::filesystem::path(path).replace_extension(".kbr1").string();
    return path;
}

FileOutcome WriteInputFile(Plate1State& state, const std::string& path, InputFormat formatOfPath) {
    const std::string target = SaveTargetPath(path, formatOfPath);
    if (!common::SaveFileAtomic(target, InputFileBytes(state.Input))) return {false, "can't save file - " + target};
    state.Input.FileName = target;
    state.FileFormat = InputFormat::Current;
    return {};
}

std::string Caption(const Plate1State& state) { return kCaptionPrefix + state.Input.FileName; }

}  // namespace kolbar1
