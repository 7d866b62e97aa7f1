/*
 * Parses a tab-separated batch file into a BatchTable. Lines are split by hand on CR, LF or CRLF,
 * lines whose first field starts with '%' become comment rows, and every other line before the End
 * line is read as a data row of at least 35 fields through RowReader. Number faults throw
 * BatchFileError with the line, while profile faults are caught per row and kept as its Refusal.
 * Rows are collected locally and moved into the table only at the End line.
 */
#include "common/core/FileNames.h"
#include "kolbarg/files/BatchInput.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "common/core/BatchList.h"
#include "common/core/PlainText.h"
#include "common/core/ProfileTables.h"
#include "common/core/Rounding.h"
#include "common/core/ShortWholeNumber.h"
#include "common/core/TextFile.h"

namespace kolbarg {

namespace {

using Kind = BatchFileError::Kind;

// The fewest fields a data row may have; columns 0 to 34 are read and any later fields are
// ignored.
constexpr int kDataFields = 35;

[[noreturn]] void Bad(int line, const std::string& what) { throw BatchFileError(Kind::Bad, what, line); }

using common::ShortWholeNumber;

// Reads one line's fields. Every number must be a whole number in either
// decimal notation ("," or "."), whatever the locale: a text that is no
// number stops the read instead of silently becoming 0.
class RowReader {
public:
    // Holds a reference to the split fields, so they must outlive the reader; columns are indexed
    // without a check because ReadDataRow first makes sure there are at least 35 fields.
    RowReader(const std::vector<std::string_view>& fields, int line) : fields_(fields), line_(line) {}

    float Number(int column, const char* what) const { return Parse(fields_[column], column, what); }

    float Parse(std::string_view field, int column, const char* what) const {
        // A short whole number is taken directly; any other text goes to the general parser, whose
        // type and range failures become line errors naming the column and its meaning.
        if (const auto whole = ShortWholeNumber(field)) return *whole;
        std::string text(field);
        float v = 0;
        try {
            v = common::ParseNumber(text, 1);
        } catch (const common::TypeMismatch&) {
            Bad(line_, std::string("column ") + std::to_string(column) + " (" + what +
                           ") is not a number: " + common::QuoteShort(common::Cp1252ToUtf8(field)));
        } catch (const common::CalcFailure&) {
            Bad(line_, std::string("column ") + std::to_string(column) + " (" + what + ") is out of range");
        }
        // A parse that yields infinity or NaN is refused as out of range as well.
        if (!std::isfinite(v))
            Bad(line_, std::string("column ") + std::to_string(column) + " (" + what + ") is out of range");
        return v;
    }

    // A whole number, halves to even.
    std::int16_t Whole(int column, const char* what) const {
        // An empty result from WholeOf, a value that does not fit an int16, is refused as out of
        // range.
        const std::optional<std::int16_t> v = common::WholeOf<std::int16_t>(Number(column, what));
        if (!v) Bad(line_, std::string("column ") + std::to_string(column) + " (" + what + ") is out of range");
        return *v;
    }

    // A flag: 0 or 1 once rounded.
    std::int16_t Flag(int column, const char* what) const {
        // Rounded first, so 0.4 gives 0 and 0.5 gives 0 (half to even), while 1.5 rounds to 2 and
        // is refused.
        const std::int16_t v = Whole(column, what);
        if (v != 0 && v != 1)
            Bad(line_, std::string("column ") + std::to_string(column) + " (" + what + ") must be 0 or 1");
        return v;
    }

    int line() const { return line_; }
    std::string_view Field(int column) const { return fields_[column]; }

private:
    const std::vector<std::string_view>& fields_;
    int line_;
};

// The profile codes of the batch file and the dimensions each one gives, in
// the order they are written.
enum Dim { kH, kB, kA, kTw, kTf, kAa };
// type is the kind stored in the row, girder and stiffener say for which member the code is
// allowed, and each dims list gives, in order, the size that each x-separated part fills.
struct ProfileCode {
    const char* code;
    std::int16_t type;
    bool girder, stiffener;
    std::vector<Dim> girderDims, stiffenerDims;
};

const std::vector<ProfileCode>& ProfileCodes() {
    // Built once on first use; "IG" is allowed only for a stiffener.
    static const std::vector<ProfileCode> codes = {
        {"LR", 0, true, true, {kH, kB, kTw, kTf}, {kH, kB, kTw, kTf}},
        {"LW", 1, true, true, {kH, kB, kTw, kTf, kAa}, {kH, kB, kTw, kTf}},
        {"TG", 3, true, true, {kH, kB, kTw, kTf}, {kH, kB, kTw, kTf}},
        {"FB", 5, true, true, {kH, kTw}, {kH, kTw}},
        {"BF", 6, true, true, {kH, kTw}, {kH, kTw}},
        {"RHS", 7, true, true, {kH, kB, kTw}, {kH, kB, kTw}},
        {"TPZ", 8, true, true, {kH, kB, kA, kTw}, {kH, kB, kA, kTw}},
        {"IG", 9, false, true, {}, {kH, kB, kTw, kTf}},
    };
    return codes;
}

float& DimRef(BatchSizes& s, Dim d) {
    // kAa, and any value the switch does not name, ends at aa.
    switch (d) {
    case kH: return s.H;
    case kB: return s.B;
    case kA: return s.a;
    case kTw: return s.tw;
    case kTf: return s.tf;
    case kAa: break;
    }
    return s.aa;
}

struct ProfileRead {
    std::int16_t type = 0;
    BatchSizes sizes;
    std::int16_t rowL = 0, rowBulb = 0;
};

// Finds the code allowed for this member, splits the next column on 'x' and fills the sizes in the
// order the code lists them, ignoring extra parts. For example girder "LW" with "300x90x10x15x5"
// sets H 300, B 90, tw 10, tf 15 and aa 5.
ProfileRead ReadProfile(const RowReader& r, int codeColumn, bool girder, const common::ProfileTables& tables,
                        char sep) {
    const std::string_view code = r.Field(codeColumn);
    const ProfileCode* found = nullptr;
    for (const auto& c : ProfileCodes())
        if (code == c.code && (girder ? c.girder : c.stiffener)) found = &c;
    const char* owner = girder ? "girder" : "stiffener";
    if (!found)
        Bad(r.line(),
            std::string("unknown ") + owner + " profile code " + common::QuoteShort(common::Cp1252ToUtf8(code)));

    ProfileRead p;
    p.type = found->type;
    const auto parts = common::Split(r.Field(codeColumn + 1), 'x');
    const auto& dims = girder ? found->girderDims : found->stiffenerDims;
    // Too few parts is a fault of the row; a part that is no number is reported against the size
    // column, codeColumn + 1.
    if (parts.size() < dims.size())
        Bad(r.line(), std::string(owner) + " dimensions of \"" + found->code + "\" need " +
                          std::to_string(dims.size()) + " parts joined by x");
    for (std::size_t i = 0; i < dims.size(); ++i)
        DimRef(p.sizes, dims[i]) = r.Parse(parts[i], codeColumn + 1, "profile dimension");

    // A table profile is found by every dimension the row names it by; one
    // the table does not hold is refused: no other row stands in for it.
    std::int16_t* row = p.type == 0 ? &p.rowL : p.type == 6 ? &p.rowBulb : nullptr;
    if (row) {
        if (const auto missing =
                common::RefindTableProfile(tables, p.type, {p.sizes.H, p.sizes.B, p.sizes.tw, p.sizes.tf}, *row, sep))
            Bad(r.line(), std::string(owner) + " profile " + missing->profile + missing->Reason());
    }
    return p;
}

BatchRow ReadDataRow(const std::vector<std::string_view>& fields, int line, const common::ProfileTables& tables,
                     common::Charset charset, char sep) {
    if (fields.size() < static_cast<std::size_t>(kDataFields))
        Bad(line, "a data row needs 35 fields, this one has " + std::to_string(fields.size()));
    const RowReader r(fields, line);
    BatchRow row;
    row.IsComment = false;
    row.Project = common::TextOf(fields[0], charset);
    row.Identification = common::TextOf(fields[1], charset);
    // Columns 0 and 1 are texts, 2 to 17 settings and material values, 18 and 19 the girder code
    // and sizes, 20 the web-class option, 21 and 22 the stiffener code and sizes, and 23 to 34 the
    // geometry and loads.
    row.SafetyFormat = r.Flag(2, "design format");
    row.UF = r.Number(3, "UF");
    row.fyp = r.Number(4, "fyp");
    row.fyg = r.Number(5, "fyg");
    row.E = r.Number(6, "E");
    row.gm = r.Number(7, "gm");
    row.OptimiseZStar = r.Flag(8, "z* optimisation");
    row.EffectiveWidthMethod = r.Flag(9, "effective width method");
    row.SnipedGirder = r.Flag(10, "sniped girder");
    // Columns 11 to 14 depend on the end condition: a sniped girder never reads km1 in column 14,
    // and with own values off columns 12 to 14 are not read at all, so they may hold any text.
    if (row.SnipedGirder == 0) {
        row.OwnValuesContinuous = r.Flag(11, "own values");
        if (row.OwnValuesContinuous == 1) {
            row.Lk = r.Number(12, "Lk");
            row.Km2Continuous = r.Number(13, "km2");
            row.Km1Continuous = r.Number(14, "km1");
        }
    } else {
        row.OwnValuesSniped = r.Flag(11, "own values");
        if (row.OwnValuesSniped == 1) {
            row.Lk = r.Number(12, "Lk");
            row.Km2Sniped = r.Number(13, "km2");
        }
    }
    row.StiffenerContinuous = r.Flag(15, "stiffener continuous");
    row.ConsiderShear = r.Flag(16, "consider shear");
    row.OnlyPoint2 = r.Flag(17, "only point 2");

    // A profile that cannot be used refuses this row alone, with its reason.
    auto profile = [&](int column, bool girder) -> std::optional<ProfileRead> {
        try {
            return ReadProfile(r, column, girder, tables, sep);
        } catch (const BatchFileError& e) {
            if (row.Refusal.empty()) row.Refusal = e.what();
            return std::nullopt;
        }
    };
    if (const auto g = profile(18, true)) {
        row.GirderType = g->type;
        row.GirderSizes = g->sizes;
        row.GirderRowL = g->rowL;
        row.GirderRowBulb = g->rowBulb;
        // Column 20 is read only for a girder code that was found and is of type 0, 1 or 3;
        // otherwise it stays 0 and may hold any text.
        if (g->type == 0 || g->type == 1 || g->type == 3) row.WebClass4Option = r.Flag(20, "web class 4 option");
    }
    if (const auto s = profile(21, false)) {
        row.StiffenerType = s->type;
        row.StiffenerSizes = s->sizes;
        row.StiffenerRowL = s->rowL;
        row.StiffenerRowBulb = s->rowBulb;
    }

    // The two arrays and the loop count of 12 must stay in step, filling columns 23 to 34 in this
    // order.
    float* const geometry[] = {&row.L1, &row.L2,    &row.Lg,    &row.Lp,   &row.Lt,  &row.s,
                               &row.t,  &row.Sigx1, &row.Sigx3, &row.Sigy, &row.Tau, &row.psd};
    const char* const names[] = {"L1", "L2", "Lg", "Lp", "Lt", "s", "t", "Sigx1", "Sigx3", "Sigy", "Tau", "psd"};
    for (int k = 0; k < 12; ++k) *geometry[k] = r.Number(23 + k, names[k]);
    return row;
}

}  // namespace

std::optional<int> BatchTable::FirstDataRow() const {
    // Looks only at positions below RowCount that the vector also holds, so an empty table gives
    // nothing.
    for (int i = 0; i < RowCount && i < static_cast<int>(rows.size()); ++i)
        if (!rows[static_cast<std::size_t>(i)].IsComment) return i;
    return std::nullopt;
}

std::vector<std::string> BatchTable::ListEntries() const {
    std::vector<std::string> entries;
    for (int i = 0; i < RowCount && i < static_cast<int>(rows.size()); ++i) {
        const BatchRow& r = rows[static_cast<std::size_t>(i)];
        entries.push_back(r.IsComment ? r.Project : r.Identification);
    }
    return entries;
}

std::string BatchErrorMessage(const BatchFileError& e, const std::string& path) {
    // A missing file gives the "can't find" text followed by the path; any other fault gets a line
    // prefix only when its line is above 0.
    if (e.kind() == BatchFileError::Kind::NotFound) return kCantFindFile + path;
    return common::FileMessage(kErrorInDatabaseFile, path,
                               (e.line() > 0 ? "line " + std::to_string(e.line()) + ": " : std::string()) + e.what());
}

void ParseBatchInput(std::string_view bytes, BatchTable& table, const common::ProfileTables& tables,
                     common::TextEncoding encoding, char sep, common::RowProgress* progress) {
    const common::Charset charset = encoding.charset;
    // Lines are counted up front only when there is progress to tell; otherwise the total passed
    // on is 0.
    const int lines = progress ? common::LineCountOf(bytes) : 0;
    std::vector<BatchRow> rows;
    std::vector<std::string_view> fields;  // of the line being read, kept from line to line
    // Starts from the table's format so a file of only comments keeps it; each data row replaces
    // it, so the last data row read wins.
    std::int16_t safetyFormat = table.SafetyFormat;
    int line = 0;
    // Lines are split without decoding: the texts are converted field by field.
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        const std::string_view raw = bytes.substr(pos, end - pos);
        pos = end;
        // CRLF, a lone CR and a lone LF each end one line, and a last line with no ending still
        // counts: "a\r\nb" gives two lines.
        if (pos < bytes.size() && bytes[pos] == '\r') {
            ++pos;
            if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
        } else if (pos < bytes.size()) {
            ++pos;  // a bare line feed
        }
        ++line;
        // Told before the line is parsed, so a cancellation throws before anything reaches the
        // table.
        common::RowsDone(progress, line, lines);

        const std::string_view text = common::TrimBlanks(raw);
        // A line of only blanks is a fault too; blank lines are allowed only after the End line,
        // which is never reached.
        if (text.empty()) Bad(line, "empty line before the End line");
        common::Split(text, '\t', fields);
        // The table is changed only here; whatever follows the End line is never read. RowCount
        // fits an int16 since rows never exceed kMaxRows.
        if (common::IsEndLine(fields[0])) {
            table.rows = std::move(rows);
            table.RowCount = static_cast<std::int16_t>(table.rows.size());
            table.SafetyFormat = safetyFormat;
            table.Encoding = encoding;
            return;
        }
        // Checked before either kind of row is added, so comment lines count toward the limit as
        // well.
        if (static_cast<int>(rows.size()) >= BatchTable::kMaxRows) Bad(line, common::kTooManyBatchRows);
        // A comment keeps only its first field, "%" included; text after its first tab is dropped.
        if (!fields[0].empty() && fields[0].front() == '%') {
            BatchRow comment;
            comment.IsComment = true;
            comment.Project = common::TextOf(fields[0], charset);
            rows.push_back(std::move(comment));
            continue;
        }
        rows.push_back(ReadDataRow(fields, line, tables, charset, sep));
        safetyFormat = rows.back().SafetyFormat;
    }
    // Reaching the end of the bytes without an End line is a whole-file fault, and the table stays
    // as it was.
    Bad(0, "the file ends without an End line");
}

void ReadBatchInput(const std::filesystem::path& path, BatchTable& table, const common::ProfileTables& tables, char sep,
                    common::RowProgress* progress) {
    const common::InputFileRead file =
        common::ReadInputFile(path, common::kMaxBatchFileBytes, common::Writers::People, /*keepUtf8*/ true);
    // A missing file maps to NotFound so the caller can warn; any other failed read is a Bad fault
    // of the whole file.
    if (file.status == common::InputFileRead::Status::Missing)
        throw BatchFileError(Kind::NotFound, "no such file: " + path.string());
    if (!file.ok()) Bad(0, file.reason);
    ParseBatchInput(file.bytes, table, tables, file.encoding, sep, progress);
    // The path is stored only after a full parse, so a throw keeps the previous path.
    table.path = path.string();
}

std::vector<common::NamedText> BatchResultTexts(const BatchTable& table) {
    // Comment rows give their text named "comment", data rows their project name and
    // identification.
    return common::BatchRowTexts(table.rows, [](const BatchRow& r) {
        if (r.IsComment) return std::vector<common::NamedText>{{"comment", r.Project}};
        return std::vector<common::NamedText>{{"Project name", r.Project}, {"Identification", r.Identification}};
    });
}

std::filesystem::path BatchResultPath(const std::filesystem::path& batchPath) {
    // The batch and result extensions are handed to the shared naming rule.
    return common::BatchResultName(batchPath.string(), "fenki", "fenko");
}

}  // namespace kolbarg
