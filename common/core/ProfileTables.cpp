#include "common/core/ProfileTables.h"

#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"

namespace common {

namespace {

// Reads the rows of a profile table, each checked by `readRow`; the table
// takes them only when every row passes.
// A row whose key (the dimensions a file or a batch row names the profile
// by, `key` writing them as "H 180, tw 9") is that of a row before it is
// refused with both lines: a file's profile would find either row, so one
// could stand in for the other.
template <class Table, class ReadRow, class Key>
TableRead ParseTable(const std::string& bytes, const std::string& name, Table& table, int fields, const char* shape,
                     ReadRow readRow, Key key) {
    TableRead r;
    r.file = name;
    Table fresh;
    std::array<int, Table::kRows> lines{};
    TableRows in(bytes, fields, shape);
    int i = 0;
    try {
        for (;; ++i) {
            r.row = i;
            if (in.AtEnd()) break;
            if (i >= Table::kRows) {
                r.status = TableRead::Status::TooManyRows;
                r.line = in.NextLine();
                r.detail = "more than " + std::to_string(Table::kRows) + " rows";
                return r;
            }
            const auto at = static_cast<std::size_t>(i);
            lines[at] = in.NextLine();
            in.BeginRow();
            readRow(in, fresh.rows[at]);
            const std::string own = key(fresh.rows[at]);
            for (std::size_t k = 0; k < at; ++k)
                if (key(fresh.rows[k]) == own)
                    throw TableRowError(TableRead::Status::BadRow, lines[at],
                                        "the same profile as line " + std::to_string(lines[k]) + " (" + own +
                                            "): a table holds each profile once");
        }
    } catch (const TableRowError& e) {
        r.status = e.status();
        r.line = e.line();
        r.detail = e.what();
        return r;
    }
    if (i == 0) {
        r.status = TableRead::Status::Empty;
        r.detail = kEmptyTable;
        return r;
    }
    fresh.LastRow = static_cast<std::int16_t>(i - 1);
    table = fresh;
    r.row = -1;
    return r;
}

constexpr const char* kHeight = "the height H";
constexpr const char* kWebThickness = "the web thickness tw";
constexpr const char* kFlangeWidth = "the flange width B";
constexpr const char* kFlangeThickness = "the flange thickness tf";
constexpr const char* kBulbWidth = "the bulb width c";

// The largest height or flange width of a row, mm: the tallest rolled
// sections stand about 1.1 m, so a larger value is a slip of the pen (a
// missing decimal point, a value in micrometres).
constexpr float kLargestRolled = 2000;

// A height or flange width: above 0 and no larger than a rolled profile.
float Size(TableRows& in, const char* what) {
    const float v = in.Positive(what);
    RefuseAbove(v, what, kLargestRolled, "mm, more than a rolled profile measures", in.FieldLine());
    return v;
}

// A thickness (or the bulb's width or radius): above 0 and no larger than
// the height or width it belongs to.
float Within(TableRows& in, const char* what, float limit, const char* limitWhat) {
    const float v = in.Positive(what);
    RefuseExceeding(v, what, limit, limitWhat, in.FieldLine());
    return v;
}

[[noreturn]] void RefuseRow(TableRows& in, const std::string& why) {
    throw TableRowError(TableRead::Status::BadRow, in.FieldLine(), why);
}

std::string Text(double v) { return GeneralText(static_cast<float>(v)); }

// The keys a profile is found by: every dimension a file or a batch row names.
std::string FlangedKey(const FlangedRow& r) {
    return "H " + Text(r.H) + ", B " + Text(r.B) + ", tw " + Text(r.tw) + ", tf " + Text(r.tf);
}
template <class Row>
std::string HeightAndThicknessKey(const Row& r) {
    return "H " + Text(r.H) + ", tw " + Text(r.tw);
}

}  // namespace

// A bulb flat is a web of height H with a bulb of width c beyond it and
// radius r at its top; the programs replace the bulb by an equivalent flange
// of width B = tw + c - 0.45 r and thickness tf = (As - H tw) / (B - tw). The
// bulb must lie within the section: no wider than the height, its radius
// within its width, its underside (as the outline draws it, 1.7 r + 0.58
// (c - 0.3 r) below the top) above the foot of the web, and the area such
// that the equivalent flange is thicker than 0 and thinner than the height.
TableRead ParseBulbFlatTable(const std::string& bytes, const std::string& name, BulbFlatTable& table) {
    return ParseTable(
        bytes, name, table, 5, "5 numbers",
        [](TableRows& in, BulbFlatRow& row) {
            row.H = Size(in, kHeight);
            row.tw = Within(in, kWebThickness, row.H, kHeight);
            row.c = Within(in, kBulbWidth, row.H, kHeight);
            row.r = Within(in, "the bulb radius r", row.c, kBulbWidth);
            const double H = row.H, tw = row.tw, c = row.c, r = row.r;
            const double underside = 1.7 * r + 0.58 * (c - 0.3 * r);
            if (underside > H)
                RefuseRow(in, "the bulb reaches " + Text(underside) +
                                  " below the top (1.7 r + 0.58 (c - 0.3 r)), beyond the height H " + Text(H));
            row.As = in.Positive("the area As");
            const double As = row.As, web = H * tw, full = H * (tw + c - 0.45 * r);
            if (!(As > web))
                RefuseRow(in, "the area As " + Text(As) + " is not above the web's H tw = " + Text(web) +
                                  ", so the bulb would have no area");
            if (!(As < full))
                RefuseRow(in, "the area As " + Text(As) + " is not below H (tw + c - 0.45 r) = " + Text(full) +
                                  ", so the bulb's equivalent flange would fill the height");
        },
        HeightAndThicknessKey<BulbFlatRow>);
}

// A rolled L or T: the web no thicker than the height or the flange width, the
// flange no thicker than its width and thinner than the height, so that a web
// stands below it.
TableRead ParseFlangedTable(const std::string& bytes, const std::string& name, ProfileTable<FlangedRow, 41>& table) {
    return ParseTable(
        bytes, name, table, 4, "4 numbers",
        [](TableRows& in, FlangedRow& row) {
            row.H = Size(in, kHeight);
            row.B = Size(in, kFlangeWidth);
            row.tw = Within(in, kWebThickness, row.H, kHeight);
            RefuseExceeding(row.tw, kWebThickness, row.B, kFlangeWidth, in.FieldLine());
            row.tf = Within(in, kFlangeThickness, row.B, kFlangeWidth);
            if (!(row.tf < row.H))
                RefuseRow(in, std::string(kFlangeThickness) + " " + Text(row.tf) + " leaves no web below it in " +
                                  kHeight + " " + Text(row.H));
        },
        FlangedKey);
}

TableRead ParseFlatBarTable(const std::string& bytes, const std::string& name, FlatBarTable& table) {
    return ParseTable(
        bytes, name, table, 2, "2 numbers",
        [](TableRows& in, FlatBarRow& row) {
            row.H = Size(in, kHeight);
            row.tw = Within(in, "the thickness tw", row.H, kHeight);
        },
        HeightAndThicknessKey<FlatBarRow>);
}

TableRead ReadBulbFlatTable(const std::filesystem::path& folder, BulbFlatTable& table) {
    return ReadTableFile(folder, kBulbFlatFile, table, ParseBulbFlatTable);
}
TableRead ReadLTable(const std::filesystem::path& folder, LTable& table) {
    return ReadTableFile(folder, kLFile, table, ParseFlangedTable);
}
TableRead ReadTTable(const std::filesystem::path& folder, TTable& table) {
    return ReadTableFile(folder, kTFile, table, ParseFlangedTable);
}
TableRead ReadFlatBarTable(const std::filesystem::path& folder, FlatBarTable& table) {
    return ReadTableFile(folder, kFlatBarFile, table, ParseFlatBarTable);
}

std::string TableProfileLabel(int profileType, const StoredProfile& d, char decimalSeparator) {
    // A dimension the pattern would round to another value (a profile the
    // table does not hold: tf 9.04) is named with its own digits.
    const auto n = [&](float v, const char* pattern) { return ValueText(v, pattern, decimalSeparator); };
    switch (profileType) {
    case 0:
    case 2:
        return (profileType == 0 ? "L " : "T ") + n(d.H, "00") + "x" + n(d.B, "00") + "x" + n(d.tw, "0.0") + "x" +
               n(d.tf, "#0.0");
    case 4: return "Fb " + n(d.H, "00") + "x" + n(d.tw, "0.0");
    case 6: return "BF " + n(d.H, "00") + "x" + n(d.tw, "0.0");
    default: return {};
    }
}

std::string TableNotReadText(const char* table, const std::string& refusal) {
    std::string text = std::string("the ") + table + " table was not read at start";
    return refusal.empty() ? text : text + " (" + refusal + ")";
}

std::string NotInTableText(const char* table, bool tableRead, const std::string& refusal) {
    if (!tableRead) return " cannot be looked up: " + TableNotReadText(table, refusal);
    return std::string(" is not in the ") + table + " table";
}

std::string TableNotReadFor(const ProfileTables& tables, int profileType) {
    const auto notRead = [](const char* name, const auto& table) {
        return table.LastRow >= 0 ? std::string() : TableNotReadText(name, table.refusal);
    };
    switch (profileType) {
    case 0: return notRead("L", tables.l);
    case 2: return notRead("T", tables.t);
    case 4: return notRead("flat-bar", tables.flat);
    case 6: return notRead("bulb-flat", tables.bulb);
    default: return {};
    }
}

std::optional<ProfileNotInTable> RefindTableProfile(const ProfileTables& tables, int profileType,
                                                    const StoredProfile& d, std::int16_t& row, char sep) {
    switch (profileType) {
    case 0:
    case 2:
        if (RefindRow(profileType == 0 ? tables.l : tables.t, row,
                      [&](const auto& r) { return r.H == d.H && r.B == d.B && r.tw == d.tw && r.tf == d.tf; }))
            return std::nullopt;
        if (profileType == 0)
            return ProfileNotInTable{TableProfileLabel(0, d, sep), "L", tables.l.LastRow >= 0, tables.l.refusal};
        return ProfileNotInTable{TableProfileLabel(2, d, sep), "T", tables.t.LastRow >= 0, tables.t.refusal};
    case 4:
        if (RefindRow(tables.flat, row, [&](const auto& r) { return r.H == d.H && r.tw == d.tw; })) return std::nullopt;
        return ProfileNotInTable{TableProfileLabel(4, d, sep), "flat-bar", tables.flat.LastRow >= 0,
                                 tables.flat.refusal};
    case 6:
        if (RefindRow(tables.bulb, row, [&](const auto& r) { return r.H == d.H && r.tw == d.tw; })) return std::nullopt;
        return ProfileNotInTable{TableProfileLabel(6, d, sep), "bulb-flat", tables.bulb.LastRow >= 0,
                                 tables.bulb.refusal};
    default: return std::nullopt;
    }
}

namespace {

// A table refused holds no row, only why; one read holds its rows alone.
template <class Table, class Read>
void ReadOrRefuse(TablesRead& all, Table& table, Read read) {
    const TableRead r = read(table);
    if (r) return;
    table = Table{};
    table.refusal = r.PathAndReason();
    all.refused.push_back(r);
}

}  // namespace

TablesRead ReadProfileTables(const std::filesystem::path& folder, ProfileTables& tables) {
    TablesRead all;
    ReadOrRefuse(all, tables.bulb, [&](BulbFlatTable& t) { return ReadBulbFlatTable(folder, t); });
    ReadOrRefuse(all, tables.l, [&](LTable& t) { return ReadLTable(folder, t); });
    ReadOrRefuse(all, tables.t, [&](TTable& t) { return ReadTTable(folder, t); });
    ReadOrRefuse(all, tables.flat, [&](FlatBarTable& t) { return ReadFlatBarTable(folder, t); });
    return all;
}

}  // namespace common
