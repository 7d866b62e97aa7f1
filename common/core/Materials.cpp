#include "common/core/Materials.h"

#include <array>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/PlainText.h"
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
    int name = 0;
    std::array<int, 7> fy{};
    std::array<int, 6> t{};
};

// Two names of one grade: the same letters, whatever their case and the
// blanks around them, as a list of grades shows them.
bool SameGradeName(const std::string& a, const std::string& b) {
    return EqualsIgnoringCase(TrimBlanks(a), TrimBlanks(b));
}

bool IsUserGradeName(const std::string& name) { return SameGradeName(name, MaterialTable::kUserGradeName); }

// A grade whose name one before it has: a case file stores the grade's
// place in the table, so either could stand for the other.
void RefuseSecondName(const std::vector<MaterialGrade>& grades, const std::vector<GradeLines>& lines, std::size_t i) {
    for (std::size_t k = 0; k < i; ++k)
        if (SameGradeName(grades[k].name, grades[i].name))
            throw TableRowError(TableRead::Status::BadRow, lines[i].name,
                                "the grade " + QuoteShort(grades[i].name) + " has the name of the grade on line " +
                                    std::to_string(lines[k].name) + ": a table holds each grade once");
}

// The user's own grade stands last and only there: a case file stores the
// grade's place, and the last place is the one whose yield stress is typed.
void RefuseUserGradeBeforeTheLast(const MaterialGrade& grade, int line) {
    if (IsUserGradeName(grade.name))
        throw TableRowError(TableRead::Status::BadRow, line,
                            "the user's own grade " + QuoteShort(grade.name) +
                                " stands before the last grade: it is the table's last row");
}

void RefuseUnlessUserGrade(const MaterialGrade& last, int line) {
    if (!IsUserGradeName(last.name))
        throw TableRowError(TableRead::Status::BadRow, line,
                            "the last grade " + QuoteShort(last.name) +
                                " is not the user's own grade: the table ends with \"" + MaterialTable::kUserGradeName +
                                "\", the grade whose yield stress is typed");
}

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
            at.name = in.FieldLine();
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
        // Grade by grade, so that the first line at fault is named. The last
        // grade, the user's own, is known by its name; its numbers are read
        // but never used, and not checked.
        for (std::size_t i = 0; i < grades.size(); ++i) {
            r.row = static_cast<int>(i);
            RefuseSecondName(grades, lines, i);
            if (i + 1 == grades.size()) {
                RefuseUnlessUserGrade(grades[i], lines[i].name);
                break;
            }
            RefuseUserGradeBeforeTheLast(grades[i], lines[i].name);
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

std::string YieldDifference(const MaterialTable& table, int grade, const char* part, const char* symbol, float stored,
                            float looked, char sep) {
    if (!TableGrade(table, grade) || stored == looked) return {};
    const std::string owner = *part ? std::string(part) + " grade " : std::string("grade ");
    return "the " + owner + QuoteShort(table.grades[static_cast<std::size_t>(grade)].name) + " gives " + symbol +
           " = " + RoundTripText(looked, sep) + " MPa where the file holds " + RoundTripText(stored, sep) + " MPa";
}

std::string YieldDifferenceNote(const std::vector<std::string>& differences) {
    std::string said;
    for (const std::string& d : differences)
        if (!d.empty()) said += (said.empty() ? "" : "; ") + d;
    if (said.empty()) return {};
    return "The material table gives other yield stresses than the file holds: " + said +
           ". The file names its grades by their places in the table, and the table may have changed since the file was saved; "
           "the case is checked with the table's values.";
}

std::string WholeYieldNote(const MaterialTable& table, int grade, double held, std::int16_t taken, char sep) {
    if (TableGrade(table, grade) || held == static_cast<double>(taken)) return {};
    return "The yield stress is held as a whole number: the file holds fyk = " + RoundTripText(held, sep) +
           " MPa; the case is checked with fyk = " + std::to_string(taken) + " MPa.";
}

}  // namespace common
