#include "Materials.h"

#include "SeqFields.h"
#include "TextFile.h"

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
                g.fy[k] = static_cast<float>(in.ReadNumber());
                if (k < 6) g.t[k] = static_cast<float>(in.ReadNumber());
            }
            grades.push_back(std::move(g));
        }
    } catch (const SeqFieldError& e) {
        r.status = e.kind() == SeqFieldError::Kind::PastEnd ? TableRead::Status::Truncated
                                                            : TableRead::Status::NotANumber;
        r.detail = e.what();
        return r;
    }
    table.grades = std::move(grades);
    r.row = -1;
    return r;
}

TableRead ReadMaterials(const std::filesystem::path& folder, MaterialTable& table) {
    const auto path = folder / MaterialTable::kFileName;
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        TableRead r;
        r.status = TableRead::Status::Missing;
        r.file = path.string();
        r.detail = "cannot open";
        r.row = 0;
        return r;
    }
    return ParseMaterials(*bytes, path.string(), table);
}

float BandYield(const MaterialGrade& grade, double thickness) {
    for (int k = 0; k < 6; ++k)
        if (thickness <= static_cast<double>(grade.t[k])) return grade.fy[k];
    return grade.fy[6];
}

float LookupYield(const MaterialTable& table, int grade, double thickness, float typed) {
    if (grade < 0 || grade >= table.LastGrade()) return typed;
    return BandYield(table.grades[static_cast<std::size_t>(grade)], thickness);
}

}  // namespace common
