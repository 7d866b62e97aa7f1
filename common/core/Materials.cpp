#include "common/core/Materials.h"

#include <array>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"

namespace common {

namespace {

const char* const kYieldStress[7] = {"the yield stress fy1", "the yield stress fy2", "the yield stress fy3",
                                     "the yield stress fy4", "the yield stress fy5", "the yield stress fy6",
                                     "the yield stress fy7"};
const char* const kThicknessLimit[6] = {"the thickness limit t1", "the thickness limit t2", "the thickness limit t3",
                                        "the thickness limit t4", "the thickness limit t5", "the thickness limit t6"};

// The lines of a grade's numbers, for the refusal of a value.
struct GradeLines {
    std::array<int, 7> fy{};
    std::array<int, 6> t{};
};

// A steel's yield stress, MPa: the mildest structural steels yield at about
// 175 MPa in thick plate, the strongest quenched grades at about 1300.
constexpr float kLowestYield = 100, kHighestYield = 2000;
// The thickest plate or profile a band limit can name, mm.
constexpr float kThickestLimit = 1000;

// A table grade's yield stresses lie in a steel's range, and its thickness
// limits are above 0 and ascend from band to band: a limit not above the one
// before it leaves a band that no thickness falls into.
void CheckTableGrade(const MaterialGrade& grade, const GradeLines& lines) {
    for (int k = 0; k < 7; ++k) {
        RefuseOutside(grade.fy[k], kYieldStress[k], kLowestYield, kHighestYield, "MPa, the range of a steel",
                      lines.fy[k]);
        if (k == 6) break;
        RefuseUnlessAboveZero(grade.t[k], kThicknessLimit[k], lines.t[k]);
        RefuseAbove(grade.t[k], kThicknessLimit[k], kThickestLimit, "mm, thicker than a plate is made", lines.t[k]);
        if (k > 0 && !(grade.t[k] > grade.t[k - 1]))
            throw TableRowError(TableRead::Status::BadRow, lines.t[k],
                                std::string(kThicknessLimit[k]) + " " + GeneralText(grade.t[k]) + " is not above t" +
                                    std::to_string(k) + " " + GeneralText(grade.t[k - 1]) +
                                    " (the limits ascend from band to band)");
    }
}

}  // namespace

TableRead ParseMaterials(const std::string& bytes, const std::string& name, MaterialTable& table) {
    TableRead r;
    r.file = name;
    std::vector<MaterialGrade> grades;
    std::vector<GradeLines> lines;
    TableRows in(bytes, 14, "a name and 13 numbers", true);
    try {
        while (!in.AtEnd()) {
            r.row = static_cast<int>(grades.size());
            if (r.row >= MaterialTable::kCapacity) {
                r.status = TableRead::Status::TooManyRows;
                r.line = in.NextLine();
                r.detail = "more than 21 grades";
                return r;
            }
            in.BeginRow();
            MaterialGrade g;
            GradeLines at;
            g.name = in.Name();
            for (int k = 0; k < 7; ++k) {
                g.fy[k] = in.Number(kYieldStress[k]);
                at.fy[k] = in.FieldLine();
                if (k == 6) break;
                g.t[k] = in.Number(kThicknessLimit[k]);
                at.t[k] = in.FieldLine();
            }
            grades.push_back(std::move(g));
            lines.push_back(at);
        }
        // The last grade, the user's own, is not checked: its numbers are
        // read but never used.
        for (std::size_t i = 0; i + 1 < grades.size(); ++i) {
            r.row = static_cast<int>(i);
            CheckTableGrade(grades[i], lines[i]);
        }
    } catch (const TableRowError& e) {
        r.status = e.status();
        r.line = e.line();
        r.detail = e.what();
        return r;
    }
    if (grades.empty()) {
        r.status = TableRead::Status::Empty;
        r.row = 0;
        r.detail = kEmptyTable;
        return r;
    }
    table.grades = std::move(grades);
    r.row = -1;
    return r;
}

TableRead ReadMaterials(const std::filesystem::path& folder, MaterialTable& table) {
    return ReadTableFile(folder, MaterialTable::kFileName, table, ParseMaterials);
}

float BandYield(const MaterialGrade& grade, double thickness) {
    for (int k = 0; k < 6; ++k)
        if (thickness <= static_cast<double>(grade.t[k])) return grade.fy[k];
    return grade.fy[6];
}

namespace {
// The table grade whose bands apply; none for the user-defined grade and for
// an index outside the table.
const MaterialGrade* TableGrade(const MaterialTable& table, int grade) {
    if (grade < 0 || grade >= table.LastGrade()) return nullptr;
    return &table.grades[static_cast<std::size_t>(grade)];
}
}  // namespace

float LookupYield(const MaterialTable& table, int grade, double thickness, float typed) {
    const MaterialGrade* g = TableGrade(table, grade);
    return g ? BandYield(*g, thickness) : typed;
}

std::int16_t LookupYieldInt16(const MaterialTable& table, int grade, double thickness, std::int16_t typed) {
    const MaterialGrade* g = TableGrade(table, grade);
    return g ? ToInt16(BandYield(*g, thickness), "yield strength") : typed;
}

}  // namespace common
