#include "kolbar1/files/BatchFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/NumberParse.h"
#include "common/core/TextFile.h"
#include "kolbar1/engine/PlateCheck.h"

namespace kolbar1 {

namespace {

constexpr int kDataFields = 15;
constexpr const char* kNotAvailable = "n/a";

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string StripSpaces(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

FileOutcome LineFailure(std::size_t line, const std::string& why) {
    return {false, "Database file not read: line " + std::to_string(line) + ": " + why};
}

std::string Join(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '\t';
        out += fields[i];
    }
    return out;
}

}  // namespace

FileOutcome ParseBatchInput(std::string_view bytes, common::DecimalMode mode, BatchTable& table) {
    const auto lines = common::SplitLines(bytes);
    std::vector<BatchRow> rows;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto fields = SplitTabs(StripSpaces(lines[n]));
        if (Lower(fields[0]) == "end") {
            table.Rows = std::move(rows);
            return {};
        }
        if (static_cast<int>(rows.size()) == BatchTable::kMaxRows)
            return LineFailure(n + 1, "more than 10000 rows before the End line");
        BatchRow row;
        row.Project = fields[0];
        if (!fields[0].empty() && fields[0][0] == '%') {
            row.Comment = true;
            rows.push_back(std::move(row));
            continue;
        }
        if (static_cast<int>(fields.size()) < kDataFields) return LineFailure(n + 1, "fewer than 15 fields");
        row.Identification = fields[1];
        float* const columns[] = {&row.UF,    &row.fyk,   &row.E,     &row.gm,    &row.L,   &row.s,  &row.t,
                                  &row.SigxA, &row.SigxB, &row.SigyA, &row.SigyC, &row.Tau, &row.p};
        for (int k = 0; k < kDataFields - 2; ++k) {
            std::string text = fields[static_cast<std::size_t>(k + 2)];
            float v = 0;
            try {
                v = common::ParseNumber(text, mode);
            } catch (const common::TypeMismatch&) {
                return LineFailure(n + 1, "field " + std::to_string(k + 3) + " is not a number");
            }
            if (!std::isfinite(v)) return LineFailure(n + 1, "field " + std::to_string(k + 3) + " is out of range");
            *columns[k] = v;
        }
        rows.push_back(std::move(row));
    }
    return {false, "Database file not read: no End line"};
}

FileOutcome ReadBatchInput(Plate1State& state, const std::string& path) {
    const auto bytes = common::ReadFileBytes(path);
    if (!bytes) return {false, "can't find file - " + path};
    BatchTable table;
    FileOutcome r = ParseBatchInput(*bytes, state.DecimalMode, table);
    if (!r.ok) return r;
    table.FileName = path;
    state.Batch = std::move(table);
    return r;
}

std::vector<std::string> BatchListEntries(const BatchTable& table) {
    std::vector<std::string> entries;
    for (const auto& row : table.Rows) entries.push_back(row.Comment ? row.Project : row.Identification);
    return entries;
}

int FirstDataRow(const BatchTable& table) {
    for (std::size_t i = 0; i < table.Rows.size(); ++i)
        if (!table.Rows[i].Comment) return static_cast<int>(i);
    return -1;
}

FileOutcome LoadBatchRow(Plate1State& state, int row, common::Notifier& notifier) {
    if (row < 0 || row >= static_cast<int>(state.Batch.Rows.size()) || state.Batch.Rows[row].Comment)
        return {false, "Row " + std::to_string(row) + " is not a data row"};
    const BatchRow& b = state.Batch.Rows[static_cast<std::size_t>(row)];
    Plate1Input in = state.Input;
    try {
        in.fyk = common::ToInt16(b.fyk, "fyk");
        in.E = common::ToInt32(b.E, "E");
    } catch (const common::CalcFailure& e) {
        const std::string why = "row " + std::to_string(row) + " could not be loaded (" + e.what() + ")";
        state.Check = PlateCheckValues{};
        state.Check.FailureText = why;
        state.SketchCurrent = false;
        BuildResultPanel(state);
        return {false, "Database " + why};
    }
    in.Project = b.Project;
    in.Identification = b.Identification;
    in.UF = b.UF;
    in.gm = b.gm;
    in.L = b.L;
    in.s = b.s;
    in.t = b.t;
    in.SigxA = b.SigxA;
    in.SigxB = b.SigxB;
    in.SigyA = b.SigyA;
    in.SigyC = b.SigyC;
    in.Tau = b.Tau;
    in.MaterialIndex = std::max<std::int16_t>(state.Materials.LastGrade(), 0);
    in.p = b.p;
    state.Input = std::move(in);
    Recalculate(state, notifier);
    return {};
}

std::string ResultsPath(const std::string& batchFile) {
    if (batchFile.empty()) return {};
    std::filesystem::path p(batchFile);
    if (Lower(p.extension().string()) == ".orva1i") return p.replace_extension(".orva1o").string();
    return batchFile + ".orva1o";
}

std::string BatchResultsBytes(Plate1State& state, common::Notifier& notifier) {
    const char sep = state.DecimalSeparator;
    auto F = [sep](double v, const char* pattern) { return common::FormatNumber(v, pattern, sep); };
    auto Fs = [sep](float v, const char* pattern) { return common::FormatNumber(v, pattern, sep); };
    std::vector<std::string> lines;
    lines.push_back(Join({"Project:", "Identification:", "Allow/Basic Usage Factor", "Material:", "E-modulus:",
                          "Materialfactor:", "L", "s", "t", "SigxA", "SigxB", "SigyA", "SigyC", "Tau", "p", "UFyield",
                          "UFbuck", "UFlat", "Calc"}));
    for (int r = 0; r < static_cast<int>(state.Batch.Rows.size()); ++r) {
        const BatchRow b = state.Batch.Rows[static_cast<std::size_t>(r)];
        if (b.Comment) {
            lines.push_back(b.Project);
            continue;
        }
        std::vector<std::string> f;
        const bool loaded = LoadBatchRow(state, r, notifier).ok;
        if (loaded) {
            const Plate1Input& in = state.Input;
            f = {in.Project, in.Identification, Fs(in.UF, "0.00"), F(in.fyk, "0.##"), F(in.E, "0.00E+0"),
                 Fs(in.gm, "0.00")};
        } else {
            f = {b.Project, b.Identification, Fs(b.UF, "0.00"), Fs(b.fyk, "0.##"), Fs(b.E, "0.00E+0"),
                 Fs(b.gm, "0.00")};
        }
        for (const auto& [v, pattern] : {std::pair{b.L, "00"}, {b.s, "00"}, {b.t, "0.0"}, {b.SigxA, "0.0"},
                                         {b.SigxB, "0.0"}, {b.SigyA, "0.0"}, {b.SigyC, "0.0"}, {b.Tau, "0.0"},
                                         {b.p, "0.000"}})
            f.push_back(Fs(v, pattern));
        const PlateCheckValues& c = state.Check;
        bool ok = loaded;
        for (const std::optional<double>& uf : {c.UFyield, c.UFbuck, c.UFlat}) {
            if (loaded && uf) {
                f.push_back(F(*uf, "0.00"));
                ok = ok && *uf >= 0 && *uf <= static_cast<double>(b.UF);
            } else {
                f.push_back(kNotAvailable);
                ok = false;
            }
        }
        f.push_back(ok ? " OK" : " NOK");
        lines.push_back(Join(f));
    }
    return common::JoinLines(lines);
}

FileOutcome WriteBatchResults(Plate1State& state, const std::string& path, common::Notifier& notifier) {
    if (path.empty()) return {false, "No database file has been read "};
    const std::string bytes = BatchResultsBytes(state, notifier);
    if (!common::SaveFileAtomic(path, bytes)) return {false, "can't save file - " + path};
    return {};
}

}  // namespace kolbar1
