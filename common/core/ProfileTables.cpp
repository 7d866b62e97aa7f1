#include "common/core/ProfileTables.h"

#include "common/core/NumberFormat.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"

namespace common {

namespace {

// Every number of a profile row must be above 0, and a web or flange no
// thicker than the height or width it belongs to.
template <class Table, class ReadRow>
TableRead ParseTable(const std::string& bytes, const std::string& name, Table& table, int fields, const char* shape,
                     ReadRow readRow) {
    TableRead r;
    r.file = name;
    Table fresh;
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
            in.BeginRow();
            readRow(in, fresh.rows[static_cast<std::size_t>(i)]);
            in.EndRow();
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

}  // namespace

TableRead ParseBulbFlatTable(const std::string& bytes, const std::string& name, BulbFlatTable& table) {
    return ParseTable(bytes, name, table, 5, "5 numbers", [](TableRows& in, BulbFlatRow& row) {
        row.H = in.Positive(kHeight);
        row.tw = in.Positive(kWebThickness);
        RefuseThickerThan(row.tw, kWebThickness, row.H, kHeight, in.FieldLine());
        row.c = in.Positive("the bulb width c");
        row.r = in.Positive("the bulb radius r");
        row.As = in.Positive("the area As");
    });
}

TableRead ParseFlangedTable(const std::string& bytes, const std::string& name, ProfileTable<FlangedRow, 41>& table) {
    return ParseTable(bytes, name, table, 4, "4 numbers", [](TableRows& in, FlangedRow& row) {
        row.H = in.Positive(kHeight);
        row.B = in.Positive("the flange width B");
        row.tw = in.Positive(kWebThickness);
        RefuseThickerThan(row.tw, kWebThickness, row.H, kHeight, in.FieldLine());
        row.tf = in.Positive("the flange thickness tf");
        RefuseThickerThan(row.tf, "the flange thickness tf", row.B, "the flange width B", in.FieldLine());
    });
}

TableRead ParseFlatBarTable(const std::string& bytes, const std::string& name, FlatBarTable& table) {
    return ParseTable(bytes, name, table, 2, "2 numbers", [](TableRows& in, FlatBarRow& row) {
        row.H = in.Positive(kHeight);
        row.tw = in.Positive("the thickness tw");
        RefuseThickerThan(row.tw, "the thickness tw", row.H, kHeight, in.FieldLine());
    });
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

std::string TableProfileLabel(int profileType, const StoredProfile& d) {
    const auto n = [](float v, const char* pattern) { return FormatNumber(v, pattern); };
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

std::optional<ProfileNotInTable> RefindTableProfile(const ProfileTables& tables, int profileType,
                                                    const StoredProfile& d, std::int16_t& row) {
    switch (profileType) {
    case 0:
        if (RefindRow(tables.l, row, [&](const auto& r) { return r.H == d.H && r.B == d.B && r.tw == d.tw; }))
            return std::nullopt;
        return ProfileNotInTable{TableProfileLabel(0, d), "L"};
    case 2:
        if (RefindRow(tables.t, row,
                      [&](const auto& r) { return r.H == d.H && r.B == d.B && r.tw == d.tw && r.tf == d.tf; }))
            return std::nullopt;
        return ProfileNotInTable{TableProfileLabel(2, d), "T"};
    case 4:
        if (RefindRow(tables.flat, row, [&](const auto& r) { return r.H == d.H && r.tw == d.tw; })) return std::nullopt;
        return ProfileNotInTable{TableProfileLabel(4, d), "flat-bar"};
    case 6:
        if (RefindRow(tables.bulb, row, [&](const auto& r) { return r.H == d.H && r.tw == d.tw; })) return std::nullopt;
        return ProfileNotInTable{TableProfileLabel(6, d), "bulb-flat"};
    default: return std::nullopt;
    }
}

TableRead ReadProfileTables(const std::filesystem::path& folder, ProfileTables& tables) {
    if (auto r = ReadBulbFlatTable(folder, tables.bulb); !r) return r;
    if (auto r = ReadLTable(folder, tables.l); !r) return r;
    if (auto r = ReadTTable(folder, tables.t); !r) return r;
    return ReadFlatBarTable(folder, tables.flat);
}

}  // namespace common
