#pragma once
// Small material and profile tables for the file tests, built in code so that
// every row a test relies on is visible here.
#include "common/core/Materials.h"
#include "common/core/ProfileTables.h"

namespace kolbarg::test {

// Grades with the class-rule yield stress up to 50 mm, as the shipped NV
// grades (so the yields a file of the shipped table stores agree with these),
// 10 MPa less for each thicker band.
inline common::MaterialTable TestMaterials() {
    common::MaterialTable m;
    auto grade = [](const char* name, float fy) {
        common::MaterialGrade g;
        g.name = name;
        const float limits[6] = {50, 63, 80, 100, 150, 200};
        for (int k = 0; k < 7; ++k) g.fy[k] = fy - 10.0f * static_cast<float>(k);
        for (int k = 0; k < 6; ++k) g.t[k] = limits[k];
        return g;
    };
    m.grades = {grade("NV-NS", 235), grade("NV-27", 265), grade("NV-32", 315), grade("NV-36", 355),
                grade("User defined", 0)};
    return m;  // grades 0 to 4; 4 is the user-defined grade
}

// Bulb flats: row i has H = 100 + 20 i, tw = 6 + 0.5 i (rows 0 to 20), so
// row 16 is 420 x 14 and row 17 440 x 14.5. L rows: H = 100 + 50 i, B = 75,
// tw = 8 + i, tf = 10 + i (rows 0 to 7); rows 5 and 6 share H, B, tw and
// differ in tf only, two profiles. No two rows share the key a profile is
// found by, as no table read can.
inline common::ProfileTables TestProfiles() {
    common::ProfileTables p;
    for (int i = 0; i <= 20; ++i) {
        auto& r = p.bulb.rows[i];
        r.H = 100.0f + 20.0f * static_cast<float>(i);
        r.tw = 6.0f + 0.5f * static_cast<float>(i);
        r.c = 20.0f + static_cast<float>(i);
        r.r = 8.0f;
        r.As = r.H * r.tw + 300.0f;
    }
    p.bulb.LastRow = 20;
    for (int i = 0; i <= 7; ++i) {
        auto& r = p.l.rows[i];
        r.H = 100.0f + 50.0f * static_cast<float>(i);
        r.B = 75.0f;
        r.tw = 8.0f + static_cast<float>(i);
        r.tf = 10.0f + static_cast<float>(i);
    }
    p.l.rows[6].H = p.l.rows[5].H;
    p.l.rows[6].tw = p.l.rows[5].tw;
    p.l.rows[2].tw = 12.7f;  // a dimension with no exact binary form
    p.l.LastRow = 7;
    for (int i = 0; i <= 3; ++i) {
        auto& r = p.t.rows[i];
        r.H = 200.0f + 100.0f * static_cast<float>(i);
        r.B = 100.0f;
        r.tw = 10.0f;
        r.tf = 15.0f;
    }
    p.t.LastRow = 3;
    for (int i = 0; i <= 3; ++i) {
        p.flat.rows[i].H = 100.0f + 50.0f * static_cast<float>(i);
        p.flat.rows[i].tw = 10.0f + static_cast<float>(i);
    }
    p.flat.LastRow = 3;
    return p;
}

}  // namespace kolbarg::test
