#pragma once
// The material table "DNVmat.dat": steel grades, each a name and the yield
// stress of seven plate-thickness bands. The last grade of the file is the
// user-defined grade, whose yield stress is typed; it is known by its name,
// "User defined", and stands last, or the table is refused.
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
    // The name of the user's own grade (letter case and blanks around it aside).
    static constexpr const char* kUserGradeName = "User defined";
    std::vector<MaterialGrade> grades;

    // Index of the last grade (the user-defined one); -1 when there is none.
    std::int16_t LastGrade() const { return static_cast<std::int16_t>(grades.size()) - 1; }
    bool IsUserDefined(int grade) const { return grade >= LastGrade(); }
};

// Reads "DNVmat.dat" from the folder. A file without a grade (0 bytes, or
// line ends only) is refused as Empty; a table whose last grade is not the
// user's own ("User defined"), or that holds it before the last line, and a
// table with two grades of one name (letter case and blanks around it aside)
// are refused as BadRow naming the lines: a case file names its grade by its
// place in the table, so that a grade left out or given twice would put
// another grade, or the user's typed yield stress, in its place without a
// word. On failure `table` is unchanged.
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

// A case file stores its grade by its place in the table, and beside it the
// yield stress the grade gave when the file was saved. After opening, one
// stored yield stress that differs from the one the table gives now: "the
// plate grade "S355" gives fyp = 345 MPa where the file holds 355 MPa" (the
// values with the digits they have); empty when the two agree, and for the
// user's own grade and an index outside the table, whose value is the typed
// one. `part` names the grade ("plate", "girder"; empty for a plate program's
// one grade), `symbol` the yield stress ("fyp").
std::string YieldDifference(const MaterialTable& table, int grade, const char* part, const char* symbol, float stored,
                            float looked, char decimalSeparator = '.');

// The note of the differences, said once after opening: empty when there is
// none.
std::string YieldDifferenceNote(const std::vector<std::string>& differences);

// The plate programs hold fyk as a whole number (halves to the even
// neighbour). After opening a file whose own grade's yield stress is not
// whole, said once: "The yield stress is held as a whole number: the file
// holds fyk = 355.5 MPa; the case is checked with fyk = 356 MPa." Empty where
// the file holds the value taken, and for a table grade, whose value the
// table gives (YieldDifference names that one).
std::string WholeYieldNote(const MaterialTable& table, int grade, double held, std::int16_t taken,
                           char decimalSeparator = '.');

}  // namespace common
