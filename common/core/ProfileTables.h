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
    // Why the table holds no row: its file refused at start, with the path,
    // line and reason ("/x/lprof.dat, line 18: ..."); empty when it was read.
    std::string refusal;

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

// Why a table ("L", "T", "flat-bar", "bulb-flat") holds no row: "the L table
// was not read at start", followed by its refusal in brackets where it has one
// ("(/x/lprof.dat, line 18: the file ends inside the row, ...)").
std::string TableNotReadText(const char* table, const std::string& refusal);

// Why a table profile was not found in `table`: " is not in the L table", or,
// where the table holds no row (its file was refused at start), " cannot be
// looked up: " and the TableNotReadText, which names the file, its line and
// the reason.
std::string NotInTableText(const char* table, bool tableRead, const std::string& refusal = {});
template <class Row, int N>
std::string NotInTableText(const char* name, const ProfileTable<Row, N>& table) {
    return NotInTableText(name, table.LastRow >= 0, table.refusal);
}

// Why a profile of kind `profileType` (0 L, 2 T, 4 flat bar, 6 bulb flat)
// cannot be taken from its table: the table was refused at start (its
// TableNotReadText); empty where the table was read, or for a kind that is no
// table profile.
std::string TableNotReadFor(const ProfileTables& tables, int profileType);

// A table profile that its table does not hold: its name and the table's.
struct ProfileNotInTable {
    std::string profile;    // its TableProfileLabel
    const char* table;      // "L", "T", "flat-bar", "bulb-flat"
    bool tableRead = true;  // false: the table holds no row
    std::string refusal;    // the table's refusal at start, where it was refused
    std::string Reason() const { return NotInTableText(table, tableRead, refusal); }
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

// The four in the start-up order bulb flat, L, T, flat bar, every one of
// them: a table refused holds no row and keeps its refusal (`refusal`), so
// that a lookup in it names its file and line, while the others serve.
TablesRead ReadProfileTables(const std::filesystem::path& folder, ProfileTables& tables);

// From bytes already read (name used in the outcome only).
TableRead ParseBulbFlatTable(const std::string& bytes, const std::string& name, BulbFlatTable& table);
TableRead ParseFlangedTable(const std::string& bytes, const std::string& name, ProfileTable<FlangedRow, 41>& table);
TableRead ParseFlatBarTable(const std::string& bytes, const std::string& name, FlatBarTable& table);

}  // namespace common
