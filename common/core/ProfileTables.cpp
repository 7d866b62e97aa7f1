#include "common/core/ProfileTables.h"

#include "common/core/NumberFormat.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"

namespace common {

namespace {

template <class Table, class ReadRow>
TableRead ParseTable(const std::string& bytes, const std::string& name, Table& table, ReadRow readRow) {
    TableRead r;
    r.file = name;
    Table fresh;
    SeqReader in(bytes);
    int i = 0;
    try {
        for (;; ++i) {
            r.row = i;
            if (in.AtEnd()) break;
            if (i >= Table::kRows) {
                r.status = TableRead::Status::TooManyRows;
                r.detail = "more rows than the table holds";
                return r;
            }
            readRow(in, fresh.rows[static_cast<std::size_t>(i)]);
        }
    } catch (const SeqFieldError& e) {
        r.status =
            e.kind() == SeqFieldError::Kind::PastEnd ? TableRead::Status::Truncated : TableRead::Status::NotANumber;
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

float F(SeqReader& in) { return ReadTableSingle(in); }

}  // namespace

TableRead ParseBulbFlatTable(const std::string& bytes, const std::string& name, BulbFlatTable& table) {
    return ParseTable(bytes, name, table, [](SeqReader& in, BulbFlatRow& row) {
        row.H = F(in);
        row.tw = F(in);
        row.c = F(in);
        row.r = F(in);
        row.As = F(in);
    });
}

TableRead ParseFlangedTable(const std::string& bytes, const std::string& name, ProfileTable<FlangedRow, 41>& table) {
    return ParseTable(bytes, name, table, [](SeqReader& in, FlangedRow& row) {
        row.H = F(in);
        row.B = F(in);
        row.tw = F(in);
        row.tf = F(in);
    });
}

TableRead ParseFlatBarTable(const std::string& bytes, const std::string& name, FlatBarTable& table) {
    return ParseTable(bytes, name, table, [](SeqReader& in, FlatBarRow& row) {
        row.H = F(in);
        row.tw = F(in);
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
