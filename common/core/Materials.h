#pragma once
// The material table "DNVmat.dat": steel grades, each a name and the yield
// stress of seven plate-thickness bands. The last grade of the file is the
// user-defined grade, whose yield stress is typed.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/core/TableRead.h"

namespace common {

struct MaterialGrade {
    std::string name;
    std::array<float, 7> fy{};  // fy1 .. fy7, MPa
    std::array<float, 6> t{};   // t1 .. t6, mm: upper thickness limit of bands 1 .. 6
};

struct MaterialTable {
    static constexpr int kCapacity = 21;
    static constexpr const char* kFileName = "DNVmat.dat";
    std::vector<MaterialGrade> grades;

    // Index of the last grade (the user-defined one); -1 when there is none.
    std::int16_t LastGrade() const { return static_cast<std::int16_t>(grades.size()) - 1; }
    bool IsUserDefined(int grade) const { return grade >= LastGrade(); }
};

// Reads "DNVmat.dat" from the folder. A file without a grade (0 bytes, or
// line ends only) is refused as Empty. On failure `table` is unchanged.
TableRead ReadMaterials(const std::filesystem::path& folder, MaterialTable& table);
// The same from bytes already read (name used in the outcome only).
TableRead ParseMaterials(const std::string& bytes, const std::string& name, MaterialTable& table);

// The yield stress of the first band whose upper limit holds the thickness (a
// thickness equal to a limit belongs to the thinner band). The comparison is
// made in double precision: pass a single-precision thickness as it is.
float BandYield(const MaterialGrade& grade, double thickness);

// The yield stress a part gets: the band value of a table grade, or `typed`
// unchanged for the user-defined grade (grade >= LastGrade) and for a grade
// index outside the table.
float LookupYield(const MaterialTable& table, int grade, double thickness, float typed);

// The plate programs' characteristic yield strength fyk, a 16-bit integer: the
// band value of a table grade rounded to the nearest whole number, halves to
// the even neighbour (354.5 -> 354, 355.5 -> 356); `typed` unchanged for the
// user-defined grade and for a grade index outside the table. A band value
// outside the 16-bit range throws CalcFailure (Overflow).
std::int16_t LookupYieldInt16(const MaterialTable& table, int grade, double thickness, std::int16_t typed);

}  // namespace common
