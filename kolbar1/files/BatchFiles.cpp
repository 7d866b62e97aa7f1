#include "common/core/FileNames.h"
#include "kolbar1/files/BatchFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>

#include "common/core/BatchList.h"
#include "common/core/CheckedMath.h"
#include "common/core/LineAppend.h"
#include "common/core/NumberFormat.h"
#include "common/core/NumberParse.h"
#include "common/core/PlainText.h"
#include "common/core/ReportText.h"
#include "common/core/Rounding.h"
#include "common/core/ShortWholeNumber.h"
#include "common/core/TextFile.h"
#include "common/core/ValueText.h"
#include "kolbar1/engine/PlateCheck.h"

namespace kolbar1 {

namespace {

constexpr int kDataFields = 15;
constexpr const char* kNotAvailable = "n/a";
constexpr const char* kColumnNames[] = {"UF",    "fyk",   "E",     "gm",    "L",   "s", "t",
                                        "SigxA", "SigxB", "SigyA", "SigyC", "Tau", "p"};

constexpr const char* kNotRead = "Database file not read";

// A number cell of a result row, after its tab: the value the row holds,
// named as it is (t 0.05, not 0.1), or the text the file gave where it was
// beyond the number range.
struct ValueCell {
    const std::optional<std::string>& typed;
    common::ValuePart<float> value;
};
template <class Out>  // a string, or the text AppendText gathers
void AppendTextPart(Out& out, char sep, const ValueCell& c) {
    common::AppendTextPart(out, sep, '\t');
    if (c.typed) common::AppendTextPart(out, sep, std::string_view(*c.typed));
    else common::AppendTextPart(out, sep, c.value);
}

// A usage factor's cell after its tab: the factor, or "n/a" where there is none.
struct FactorCell {
    const std::optional<double>& uf;
};
template <class Out>
void AppendTextPart(Out& out, char sep, const FactorCell& c) {
    common::AppendTextPart(out, sep, '\t');
    if (c.uf) common::AppendTextPart(out, sep, common::Num(*c.uf, "0.00"));
    else common::AppendTextPart(out, sep, std::string_view(kNotAvailable));
}

FileOutcome LineFailure(std::size_t line, const std::string& why) {
    return {false, kNotRead, "line " + std::to_string(line) + ": " + why};
}

void RefuseColumn(BatchRow& row, int k, std::string_view typed, const char* why) {
    row.Unread[static_cast<std::size_t>(k)] = std::string(typed);
    if (!row.Refusal.empty()) row.Refusal += "; ";
    row.Refusal.append(kColumnNames[k]);
    if (typed.empty()) row.Refusal.append(" is empty, not a number");
    else row.Refusal.append(" = ").append(common::ShortText(typed)).append(" ").append(why);
}

}  // namespace

FileOutcome ParseBatchInput(std::string_view bytes, common::DecimalMode, BatchTable& table,
                            common::TextEncoding encoding, common::RowProgress* progress) {
    const common::Charset charset = encoding.charset;
    const int lines = progress ? common::LineCountOf(bytes) : 0;
    // One line at a time: a file refused at a line is read no further.
    common::LineCursor cursor(bytes);
    std::vector<BatchRow> rows;
    std::vector<std::string_view> fields;  // of the line being read; views `line`
    std::string line, text;
    for (std::string_view raw; cursor.Next(raw);) {
        const std::size_t n = static_cast<std::size_t>(cursor.LineNumber()) - 1;
        common::RowsDone(progress, cursor.LineNumber(), lines);
        line = common::TextOf(raw, charset);
        common::Split(common::TrimBlanks(line), '\t', fields);
        if (common::IsEndLine(fields[0])) {
            table.Rows = std::move(rows);
            table.Encoding = encoding;
            return {};
        }
        if (static_cast<int>(rows.size()) == BatchTable::kMaxRows) return LineFailure(n + 1, common::kTooManyBatchRows);
        BatchRow row;
        row.Project = fields[0];
        if (!fields[0].empty() && fields[0][0] == '%') {
            row.Comment = true;
            rows.push_back(std::move(row));
            continue;
        }
        if (static_cast<int>(fields.size()) < kDataFields) return LineFailure(n + 1, "fewer than 15 fields");
        row.Identification = fields[1];
        float* const columns[] = {&row.UF,    &row.fyk,   &row.E,     &row.gm,    &row.L,   &row.s, &row.t,
                                  &row.SigxA, &row.SigxB, &row.SigyA, &row.SigyC, &row.Tau, &row.p};
        for (int k = 0; k < kDataFields - 2; ++k) {
            const std::string_view typed = fields[static_cast<std::size_t>(k + 2)];
            if (const auto whole = common::ShortWholeNumber(typed)) {
                *columns[k] = *whole;
                continue;
            }
            // The whole cell must be a number, in either decimal setting:
            // "abc", "nan", "0x10", "-120mm" or an empty cell is no 0.
            text.assign(typed);
            float v = 0;
            try {
                v = common::ParseNumber(text, /*whole text, "," or "."*/ 1);
            } catch (const common::TypeMismatch&) {
                RefuseColumn(row, k, typed, "is not a number");
                continue;
            } catch (const common::CalcFailure&) {
                RefuseColumn(row, k, typed, "is beyond the number range");
                continue;
            }
            if (!std::isfinite(v)) {
                RefuseColumn(row, k, typed, "is beyond the number range");
                continue;
            }
            *columns[k] = v;
        }
        rows.push_back(std::move(row));
    }
    return {false, kNotRead, "no End line"};
}

FileOutcome ReadBatchInput(Plate1State& state, const std::string& path, common::RowProgress* progress) {
    const common::InputFileRead file =
        common::ReadInputFile(path, common::kMaxBatchFileBytes, common::Writers::People, /*keepUtf8*/ true);
    if (file.status == common::InputFileRead::Status::Missing) return {false, "can't find file - " + path};
    if (!file.ok()) return {false, common::FileMessage(kNotRead, path, file.reason)};
    BatchTable table;
    FileOutcome r = ParseBatchInput(file.bytes, state.DecimalMode, table, file.encoding, progress);
    if (!r.ok) return {false, common::FileMessage(r.message, path, r.reason)};
    table.FileName = path;
    state.Batch = std::move(table);
    return r;
}

std::vector<common::BatchListEntry> BatchListEntries(const BatchTable& table) {
    return common::DataRowEntries(
        table.Rows, [](const BatchRow& r) { return r.Comment; }, [](const BatchRow& r) { return r.Identification; });
}

int FirstDataRow(const BatchTable& table) {
    for (std::size_t i = 0; i < table.Rows.size(); ++i)
        if (!table.Rows[i].Comment) return static_cast<int>(i);
    return -1;
}

std::string BatchRowRefusal(const BatchRow& b, char sep) {
    if (!b.Refusal.empty()) return b.Refusal;
    std::string why;
    if (!common::WholeOf<std::int16_t>(b.fyk))
        why = "fyk = " + common::GeneralText(b.fyk, sep) + " does not fit its whole-number field";
    if (!common::WholeOf<std::int32_t>(b.E)) {
        if (!why.empty()) why += "; ";
        why += "E = " + common::GeneralText(b.E, sep) + " does not fit its whole-number field";
    }
    return why;
}

FileOutcome LoadBatchRow(Plate1State& state, int row, common::Notifier& notifier) {
    if (row < 0 || row >= static_cast<int>(state.Batch.Rows.size()) || state.Batch.Rows[row].Comment)
        return {false, "Row " + std::to_string(row) + " is not a data row"};
    const BatchRow& b = state.Batch.Rows[static_cast<std::size_t>(row)];
    // A row is a case of its own: what it does not hold (the buckling-check
    // box) takes the new case's value, never that of the row or case before.
    Plate1Input in;
    if (const std::string refusal = BatchRowRefusal(b, state.DecimalSeparator); !refusal.empty()) {
        // The case keeps its inputs; its results say why this row has none.
        ShowNotEvaluated(state, refusal);
        return {false, "Database row " + std::to_string(row + 1) + " could not be loaded: " + refusal};
    }
    in.fyk = static_cast<std::int16_t>(common::RoundHalfEven(b.fyk));
    in.E = static_cast<std::int32_t>(common::RoundHalfEven(b.E));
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

std::vector<common::NamedText> BatchResultTexts(const BatchTable& table) {
    return common::BatchRowTexts(table.Rows, [](const BatchRow& r) {
        if (r.Comment) return std::vector<common::NamedText>{{"comment", r.Project}};
        return std::vector<common::NamedText>{
            {"Project name", r.Project}, {"Identification", r.Identification}, {"Comment", r.Refusal}};
    });
}

std::string ResultsPath(const std::string& batchFile) {
    if (batchFile.empty()) return {};
    return common::BatchResultName(batchFile, "orva1i", "orva1o");
}

std::string BatchResultsBytes(Plate1State& state, common::Notifier& notifier, common::RowProgress* progress) {
    const char sep = state.DecimalSeparator;
    // Each line is written into `line` (which keeps its storage from row to
    // row) and appended to the file's bytes; no list of cells or lines.
    // The results are written in the form the batch file was read in, so
    // that every name it holds comes back as it stands.
    const common::Charset charset = state.Batch.Encoding.charset;
    std::string out = common::FileStart(state.Batch.Encoding);
    std::string line =
        "Project:\tIdentification:\tAllow/Basic Usage Factor\tMaterial:\tE-modulus:\tMaterialfactor:\tL\ts\tt\t"
        "SigxA\tSigxB\tSigyA\tSigyC\tTau\tp\tUFyield\tUFbuck\tUFlat\tCalc\tComment";
    common::AppendLineBytes(out, line);
    BatchRow b;  // the row's own copy, whatever a warning shown while loading it does
    const int rows = static_cast<int>(state.Batch.Rows.size());
    for (int r = 0; r < rows; ++r) {
        common::RowsDone(progress, r, rows);
        b = state.Batch.Rows[static_cast<std::size_t>(r)];
        if (b.Comment) {
            common::AppendLineBytes(out, b.Project, charset);
            continue;
        }
        const FileOutcome load = LoadBatchRow(state, r, notifier);
        const bool loaded = load.ok;
        // A column the file gave beyond the number range shows as typed.
        const auto cell = [&b](int k, float v, common::FixedPattern pattern) {
            return ValueCell{b.Unread[static_cast<std::size_t>(k)], common::Val(v, pattern)};
        };
        if (loaded) {
            const Plate1Input& in = state.Input;
            using common::Val;
            common::WriteText(line, sep, in.Project, '\t', in.Identification, '\t', Val(in.UF, "0.00"), '\t',
                              Val(static_cast<double>(in.fyk), "0.##"), '\t', Val(static_cast<double>(in.E), "0.00E+0"),
                              '\t', Val(in.gm, "0.00"));
        } else {
            common::WriteText(line, sep, b.Project, '\t', b.Identification, cell(0, b.UF, "0.00"),
                              cell(1, b.fyk, "0.##"), cell(2, b.E, "0.00E+0"), cell(3, b.gm, "0.00"));
        }
        // A breadth above the length is checked as L, and its cell holds the
        // breadth checked, as the window's box shows it.
        const bool corrected = loaded && state.BreadthCorrected;
        common::AppendText(line, sep, cell(4, b.L, "00"), cell(5, corrected ? state.Input.s : b.s, "00"),
                           cell(6, b.t, "0.0"), cell(7, b.SigxA, "0.0"), cell(8, b.SigxB, "0.0"),
                           cell(9, b.SigyA, "0.0"), cell(10, b.SigyC, "0.0"), cell(11, b.Tau, "0.0"),
                           cell(12, b.p, "0.000"));
        const PlateCheckValues& c = state.Values;
        bool ok = loaded;
        for (const std::optional<double>& uf : {c.UFyield, c.UFbuck, c.UFlat})
            ok = ok && uf && *uf >= 0 && *uf <= static_cast<double>(b.UF);
        const std::optional<double> none;
        const auto factor = [&](const std::optional<double>& uf) { return FactorCell{loaded ? uf : none}; };
        common::AppendText(line, sep, factor(c.UFyield), factor(c.UFbuck), factor(c.UFlat), '\t', ok ? " OK" : " NOK");
        // What could not be evaluated says why, in the comment cell; so does
        // a breadth above the length, checked (and written) as L.
        // So does a yield stress that is not a whole number, which the case
        // holds (and the Material cell names) as the nearest one.
        const std::string why = loaded ? NotEvaluatedReasons(state) : BatchRowRefusal(b, sep);
        const bool wholeYield = loaded && b.fyk != static_cast<float>(state.Input.fyk);
        line += '\t';  // the Comment cell, empty when there is nothing to say
        if (wholeYield) {
            common::AppendText(line, sep, "fyk = ", common::RoundTripText(b.fyk, sep),
                               " is not a whole number: checked with fyk = ", std::to_string(state.Input.fyk));
            if (corrected || !why.empty()) line += "; ";
        }
        std::string notes;
        if (corrected)
            common::AppendCorrectionNote(notes, "s", common::RoundTripText(b.s, sep), "> L",
                                         common::ValueText(state.Input.s, "00", sep));
        line += common::CommentAfterNotes(notes, why);
        common::AppendLineBytes(out, line, charset);
    }
    common::RowsDone(progress, rows, rows);
    return out;
}

FileOutcome WriteBatchResults(Plate1State& state, const std::string& path, common::Notifier& notifier,
                              common::RowProgress* progress) {
    if (path.empty()) return {false, "No database file has been read "};
    if (const std::string same = common::ResultFileIsBatchFile(state.Batch.FileName, path); !same.empty())
        return {false, common::FileMessage("can't save file", path, same)};
    const std::string bytes = BatchResultsBytes(state, notifier, progress);
    std::string why;
    if (!common::SaveRunFile(progress, path, bytes, &why))
        return {false, common::FileMessage("can't save file", path, why)};
    return {};
}

}  // namespace kolbar1
