#include "common/core/Materials.h"

#include "common/core/CheckedMath.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"

namespace common {

TableRead ParseMaterials(const std::string& bytes, const std::string& name, MaterialTable& table) {
    TableRead r;
    r.file = name;
    std::vector<MaterialGrade> grades;
    SeqReader in(bytes);
    try {
        while (!in.AtEnd()) {
            if (static_cast<int>(grades.size()) >= MaterialTable::kCapacity) {
                r.status = TableRead::Status::TooManyRows;
                r.row = static_cast<int>(grades.size());
                r.detail = "more than 21 grades";
                return r;
            }
            r.row = static_cast<int>(grades.size());
            MaterialGrade g;
            g.name = in.ReadText();
            for (int k = 0; k < 7; ++k) {
                g.fy[k] = ReadTableSingle(in);
                if (k < 6) g.t[k] = ReadTableSingle(in);
            }
            grades.push_back(std::move(g));
        }
    } catch (const SeqFieldError& e) {
        r.status =
            e.kind() == SeqFieldError::Kind::PastEnd ? TableRead::Status::Truncated : TableRead::Status::NotANumber;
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
