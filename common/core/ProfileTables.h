#pragma once
// The four rolled-profile tables read at start-up from the application
// folder: bulb flats "bfprof.dat" (H, tw, c, r, As; at most 61 rows), rolled L
// "lprof.dat" and rolled T "tprof.dat" (H, B, tw, tf; at most 41 rows each)
// and flat bars "fprof.dat" (H, tw; at most 41 rows). Rows after LastRow hold 0.
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "common/core/TableRead.h"

namespace common {

struct BulbFlatRow {
    float H = 0, tw = 0, c = 0, r = 0, As = 0;
};
struct FlangedRow {
    float H = 0, B = 0, tw = 0, tf = 0;
};  // rolled L and T
struct FlatBarRow {
    float H = 0, tw = 0;
};

template <class Row, int N>
struct ProfileTable {
    static constexpr int kRows = N;
    std::array<Row, N> rows{};
    std::int16_t LastRow = -1;  // index of the last row read; -1 when empty

    // A row index that lies inside the table and was read from the file.
    bool HasRow(int i) const { return i >= 0 && i <= LastRow; }
    // A row index inside the table's bounds (rows after LastRow hold 0).
    static bool InBounds(int i) { return i >= 0 && i < N; }
};

using BulbFlatTable = ProfileTable<BulbFlatRow, 61>;
using LTable = ProfileTable<FlangedRow, 41>;
using TTable = ProfileTable<FlangedRow, 41>;
using FlatBarTable = ProfileTable<FlatBarRow, 41>;

struct ProfileTables {
    BulbFlatTable bulb;
    LTable l;
    TTable t;
    FlatBarTable flat;
};

inline constexpr const char* kBulbFlatFile = "bfprof.dat";
inline constexpr const char* kLFile = "lprof.dat";
inline constexpr const char* kTFile = "tprof.dat";
inline constexpr const char* kFlatBarFile = "fprof.dat";

// Finds a profile of a file again: the last row of the table (0 to LastRow)
// for which `match` holds becomes `row`. False, `row` unchanged, when none
// does: the caller refuses the profile, no other row stands in for it.
template <class Table, class Match>
bool RefindRow(const Table& table, std::int16_t& row, Match match) {
    // From the last row back: the first match is the last in the table.
    for (int i = (table.LastRow < Table::kRows ? table.LastRow : Table::kRows - 1); i >= 0; --i) {
        if (!match(table.rows[static_cast<std::size_t>(i)])) continue;
        row = static_cast<std::int16_t>(i);
        return true;
    }
    return false;
}

// The dimensions a case file stores for a table profile, as singles.
struct StoredProfile {
    float H = 0, B = 0, tw = 0, tf = 0;
};

// The label of a table profile of kind `profileType` (0 L, 2 T, 4 flat bar,
// 6 bulb flat) as the programs write it beside the profile button, with the
// window's decimal separator: "L 210x95x9.0x12.0", "T 400x100x10.0x16.0",
// "Fb 200x10.0", "BF 370x16.5" (with a comma "L 210x95x9,0x12,0"); empty for
// a kind that is no table profile. Every refusal of a profile its table does
// not hold names it so.
std::string TableProfileLabel(int profileType, const StoredProfile& d, char decimalSeparator = '.');

// Why a table profile was not found in `table` ("L", "T", "flat-bar",
// "bulb-flat"): " is not in the L table", or, where the table holds no row
// (it was refused at start, or one read before it was, so it was never
// read), " cannot be looked up: the L table was not read at start".
std::string NotInTableText(const char* table, bool tableRead);

// A table profile that its table does not hold: its name and the table's.
struct ProfileNotInTable {
    std::string profile;    // its TableProfileLabel
    const char* table;      // "L", "T", "flat-bar", "bulb-flat"
    bool tableRead = true;  // false: the table holds no row
    std::string Reason() const { return NotInTableText(table, tableRead); }
};

// Finds the table profile of kind `profileType` (0 L, 2 T, 4 flat bar, 6 bulb
// flat) again by every dimension a file or a batch row names it by (H, B, tw
// and tf for an L or a T; H and tw for a flat bar or a bulb flat), the key no
// two rows of a table read share: the matching row becomes `row`. What is missing when none matches (`row` unchanged);
// nothing for a kind that is no table profile. The missing profile's name is
// written with `decimalSeparator`.
std::optional<ProfileNotInTable> RefindTableProfile(const ProfileTables& tables, int profileType,
                                                    const StoredProfile& stored, std::int16_t& row,
                                                    char decimalSeparator = '.');

// Each reader fills its table from its file in the folder; a file without a
// row is refused as Empty, and a row with the key of a row before it (the
// dimensions RefindTableProfile matches on) as a BadRow naming both lines. On failure the table is unchanged.
TableRead ReadBulbFlatTable(const std::filesystem::path& folder, BulbFlatTable& table);
TableRead ReadLTable(const std::filesystem::path& folder, LTable& table);
TableRead ReadTTable(const std::filesystem::path& folder, TTable& table);
TableRead ReadFlatBarTable(const std::filesystem::path& folder, FlatBarTable& table);

// The four in the start-up order bulb flat, L, T, flat bar; stops at the first
// failure (the tables read before it keep their new contents).
TableRead ReadProfileTables(const std::filesystem::path& folder, ProfileTables& tables);

// From bytes already read (name used in the outcome only).
TableRead ParseBulbFlatTable(const std::string& bytes, const std::string& name, BulbFlatTable& table);
TableRead ParseFlangedTable(const std::string& bytes, const std::string& name, ProfileTable<FlangedRow, 41>& table);
TableRead ParseFlatBarTable(const std::string& bytes, const std::string& name, FlatBarTable& table);

}  // namespace common
