// The key numbers of the expected result files, worked out by hand from the
// rows of the golden batch files. The golden run compares the whole result
// file byte for byte; this test pins what a regenerated expected file must
// still say.
//
// Hand calculation of row "TG-LR" of profiles.fenki (also "sound" of
// eq716.fenki): fyp 355, E 210000, t 20, s 600, L1 3000, L2 2000, Lg 6000,
// continuous, Method 1, Sigx1 = Sigx3 = -100, Sigy -30, Tau 40, psd 0.05.
//   Sigxsd: s25 = s75 = -100                                   -> -100.0
//   lambda_p = 0.525 (600/20) sqrt(355/210000) = 0.64757 <= 0.673, Cx = 1
//   CxG = sqrt(1 - (100/355)^2) = 0.959505
//   h_alpha = 0.75; psd 0.05 <= 2 (20/600)^2 355 = 0.7889, kp = 1
//   lambda_c = 1.1 (600/20) sqrt(355/210000) = 1.356808, mu = 0.242930
//   kappa = (1 + mu + lc^2 - sqrt((1 + mu + lc^2)^2 - 4 lc^2)) / (2 lc^2) = 0.439663
//   ci = 1 - 600/2400 = 0.75
//   side 1: r = 1.3 (20/3000) sqrt(210000/355) = 0.210789,
//           sigma_yR = (r + kappa (1 - r)) 355 = 198.0103,
//           dy = (30/198.0103)^2 - 0.75 100 30 / (355 198.0103) = -0.009054, CyG1 = 1.004517
//   side 2: r = 0.316183, sigma_yR = 218.9754, dy = -0.010175, CyG2 = 1.005074
//   CtG = sqrt(1 - 3 (40/355)^2) = 0.980771
//   Le = 0.959505 0.980771 (1.004517 3000 + 1.005074 2000) / 2 = 2363.79   -> 2363.8
//   le_yield: l = 0.6 6000 = 3600; x1 = 1.2, Cs1 = 0.38 + 0.29 0.2 = 0.438;
//             x2 = 1.8, Cs2 = 0.38 + 0.29 0.8 = 0.612;
//             (0.438 3000 + 0.612 2000) / 2 = 1269.0                    -> "1269.0 "
// The other rows follow the same steps; their values are listed with them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/core/TextFile.h"

namespace {

namespace fs = std::filesystem;

struct ResultFile {
    std::vector<std::string> lines;
    std::map<std::string, std::vector<std::string>> rows;  // data rows by Identification
};

ResultFile Load(const char* name) {
    ResultFile f;
    const auto bytes = common::ReadFileBytes(fs::path(MERVANE_TEST_DIR) / "golden" / name);
    EXPECT_TRUE(bytes.has_value()) << name;
    f.lines = common::SplitLines(bytes.value_or(""));
    for (std::size_t i = 1; i < f.lines.size(); ++i) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = f.lines[i].find('\t', start);
            cells.push_back(f.lines[i].substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        if (cells.size() == 72) f.rows[cells[1]] = cells;
    }
    return f;
}

struct Key {
    const char* row;
    int cell;  // numbered from 1
    const char* text;
};

void ExpectKeys(const ResultFile& f, const std::vector<Key>& keys) {
    for (const auto& k : keys) {
        const auto it = f.rows.find(k.row);
        ASSERT_NE(it, f.rows.end()) << k.row;
        EXPECT_EQ(it->second[static_cast<std::size_t>(k.cell - 1)], k.text) << k.row << " cell " << k.cell;
    }
}

TEST(GoldenKeys, EveryProfileCode) {
    const ResultFile f = Load("profiles.fenko");
    // Header, two comments in their places, eight data rows; nothing after "end".
    ASSERT_EQ(f.lines.size(), 12u);
    EXPECT_EQ(f.lines[1], "%Every profile code: continuous girders, LRFD");
    EXPECT_EQ(f.lines[4], "%Flat bars, bulb flats and T stiffeners");
    EXPECT_EQ(f.lines[7], "%End is a comment here, not the end");
    ExpectKeys(f,
               {
                   // Profile texts: H and B "00", tw "0.0", tf and aa "#0.0".
                   {"TG-LR", 19, "TG600x200x12.0x20.0"},
                   {"TG-LR", 20, "LR150x90x9.0x9.0"},
                   {"LW-BF", 19, "LW500x150x10.0x16.0x20.0"},
                   {"LW-BF", 20, "BF 200x9.0"},
                   {"FB-FB", 19, "FB400x20.0"},
                   {"FB-FB", 20, "FB200x12.0"},
                   {"BF-TG", 19, "BF 240x10.0"},
                   {"BF-TG", 20, "TG200x90x9.0x12.0"},
                   {"RHS-RHS", 19, "RHS400x200x10.0"},
                   {"RHS-RHS", 20, "RHS150x100x8.0"},
                   {"TPZ-TPZ", 19, "TPZ400x200x10.0"},
                   {"TPZ-TPZ", 20, "TPZ150x100x8.0"},
                   {"LR-IG", 19, "LR150x90x9.0x9.0"},
                   {"LR-IG", 20, "IG200x90x9.0x12.0"},
                   {"TG-LW", 19, "TG700x250x14.0x25.0"},
                   {"TG-LW", 20, "LW200x90x9.0x12.0"},
                   // Inputs as written: "0.##" keeps its point, E "0.00E+0", general cells.
                   {"TG-LR", 3, "LRFD"},
                   {"TG-LR", 4, "1."},
                   {"TG-LR", 5, "355."},
                   {"TG-LR", 6, "355.00"},
                   {"TG-LR", 7, "2.10E+5"},
                   {"TG-LR", 8, "1.15"},
                   {"FB-FB", 4, "0.9"},
                   {"BF-TG", 7, "2.06E+5"},
                   {"LW-BF", 10, "Method 2"},
                   {"LW-BF", 16, "Yes"},
                   {"FB-FB", 17, "Yes"},
                   {"FB-FB", 18, "Yes"},
                   {"TG-LR", 32, "0.05"},
                   {"LR-IG", 27, "12"},
                   {"TG-LW", 30, "-35"},
                   // Sigxsd: the more compressive of the quarter points.
                   //   LW-BF: -80 .. -60: s25 = -75; BF-TG: -70 .. -50: -65; RHS, TPZ: -100 .. -80: -95;
                   //   TG-LW: -110 .. -90: -105.
                   {"TG-LR", 36, "-100.0"},
                   {"LW-BF", 36, "-75.0"},
                   {"FB-FB", 36, "-90.0"},
                   {"BF-TG", 36, "-65.0"},
                   {"RHS-RHS", 36, "-95.0"},
                   {"TPZ-TPZ", 36, "-95.0"},
                   {"LR-IG", 36, "-60.0"},
                   {"TG-LW", 36, "-105.0"},
                   // Le. Method 1 rows as TG-LR above: RHS-RHS with sNet = 600 - 100 = 500 gives 2371.89;
                   //   LR-IG (t 12, sNet = 600 - 90 = 510, CxG 0.978978, CtG 0.995228,
                   //   CyG1 = CyG2 = 1.001404): 1951.35 (2000 + 2000) / 2 ... = 1951.348; FB-FB 2861.45; TG-LW 2806.96.
                   // Method 2 rows: CyGi = (lg - 0.22) / lg^2 with lg = 0.525 (LiNet / t) sqrt(fyp / E):
                   //   LW-BF (t 16, L1Net = L2Net = 2800): lg = 3.8057, CyG = 0.24757, CxG = 0.97573,
                   //   CtG = 0.98915, Le = 2800 0.97573 0.24757 0.98915 = 674.96; BF-TG 662.61;
                   //   TPZ-TPZ (trapezoid girder: LiNet = Li - 200 - 100): 903.00.
                   {"TG-LR", 33, "2363.8"},
                   {"LW-BF", 33, "675.0"},
                   {"FB-FB", 33, "2861.5"},
                   {"BF-TG", 33, "662.6"},
                   {"RHS-RHS", 33, "2371.9"},
                   {"TPZ-TPZ", 33, "903.0"},
                   {"LR-IG", 33, "1951.3"},
                   {"TG-LW", 33, "2807.0"},
                   // The RHS and trapezoid rows follow an LW row with the class-4 web off,
                   // yet take their class-4 webs into account (they have no such option).
                   // RHS 400 x 200 x 10: hw/tw = 38 > 42 eps = 34.2; lambda_p = 38 /
                   // (28.4 eps 2) = 0.822272, rho = 0.890762, both webs lose 0.109238 * 2
                   // * 10 * 380 = 830.21 mm2; A = 80000 - 180 * 380 = 11600:
                   // NRd2 = (355 * 20 * 2371.89 + 355 * (11600 - 830.21)) / 1.15 / 1000 = 17968.4.
                   // Trapezoid 400 x 200 x 50 x 10: hw/tw = 39, lambda_p = 0.843911,
                   // rho = 0.876051, 966.80 mm2 less: NRd2 falls by 355 * 966.80 / 1150 =
                   // 298.4 kN to 8320.6.
                   {"RHS-RHS", 38, "17968.4"},
                   {"RHS-RHS", 39, "17968.4"},
                   {"TPZ-TPZ", 39, "8320.6"},
                   // le_yield, l = 0.6 Lg: LW-BF l 3360, x = 1.2 both sides, Cs 0.438: 0.438 2800 = 1226.4;
                   //   FB-FB x = 1.2: 1314.0; BF-TG l 3000, x = 1.2: 1095.0; LR-IG l 2400, x = 1.2: 876.0;
                   //   TG-LW l 4200, x = 1.4, Cs = 0.496: 1488.0.
                   {"TG-LR", 68, "1269.0 "},
                   {"LW-BF", 68, "1226.4 "},
                   {"FB-FB", 68, "1314.0 "},
                   {"BF-TG", 68, "1095.0 "},
                   {"RHS-RHS", 68, "1269.0 "},
                   {"TPZ-TPZ", 68, "1269.0 "},
                   {"LR-IG", 68, "876.0 "},
                   {"TG-LW", 68, "1488.0 "},
                   {"TG-LR", 61, " Yield"},
                   {"TG-LR", 67, "Calc OK"},
                   {"TG-LW", 67, "Calc OK"},
               });
}

TEST(GoldenKeys, SnipedContinuousWsdAndLrfd) {
    const ResultFile f = Load("sniped_wsd.fenko");
    ASSERT_EQ(f.lines.size(), 6u);
    ExpectKeys(f, {
                      // clang-format off
        // Each row keeps its own design format.
        {"sniped-rec", 3, "WSD"}, {"cont-own", 3, "WSD"}, {"cont-lrfd", 3, "LRFD"},
        {"sniped-rec", 4, "0.8"}, {"sniped-rec", 8, "1.00"},
        {"sniped-rec", 11, "No"}, {"cont-own", 11, "Yes"},
        // Recommended values: Lk = Lg, km2 = 8 for a sniped girder; own values as typed.
        {"sniped-rec", 12, "Yes"}, {"sniped-rec", 13, "6000"}, {"sniped-rec", 14, "8.0"},
        {"sniped-own", 12, "No"}, {"sniped-own", 13, "5000"}, {"sniped-own", 14, "10.0"},
        {"cont-own", 12, "No"}, {"cont-own", 13, "5500"}, {"cont-own", 14, "20.0"}, {"cont-own", 15, "10.0"},
        {"cont-lrfd", 13, "6000"}, {"cont-lrfd", 14, "24.0"}, {"cont-lrfd", 15, "12.0"},
        // cont-lrfd after the own factors 20 / 10 of cont-own: its girder-side
        // yield and section-modulus checks use its own recommended 12 / 24,
        // with the default case's values (same girder, plate and loads):
        // UFyg = 136.800 / 355 * 1.15 = 0.443 and UFzg = 0.383.
        {"cont-lrfd", 63, "0.44"}, {"cont-lrfd", 65, "0.38"},
        // Point 1 of a sniped girder is not checked.
        {"sniped-own", 15, " - "}, {"sniped-own", 18, " - "}, {"sniped-own", 45, " - "},
        {"sniped-own", 46, " - "}, {"sniped-own", 49, " - "}, {"sniped-own", 51, " - "},
        {"sniped-own", 53, " - "}, {"sniped-own", 56, " - "}, {"sniped-own", 57, " - "},
        {"cont-own", 18, "Yes"}, {"cont-lrfd", 18, "No"},
        // Sigxsd: -100 .. -50 and -50 .. -100 both give -87.5; 50 .. 100 gives 0.
        {"sniped-rec", 36, "-100.0"}, {"sniped-own", 36, "-87.5"}, {"cont-own", 36, "-87.5"},
        {"cont-lrfd", 36, "00.0"},
        // Le: sniped rows by Method 1 as TG-LR (sniped-own with Sigxsd -87.5: 2382.99);
        //   cont-own by Method 2, lg1 = 3.2378, lg2 = 2.1585: 805.89;
        //   cont-lrfd with CxG = 1: dy1 = (30/198.0103)^2 = 0.022954, dy2 = 0.018769,
        //   Le = 0.980771 (0.988456 3000 + 0.990571 2000) / 2 = 2425.70.
        {"sniped-rec", 33, "2363.8"}, {"sniped-own", 33, "2383.0"}, {"cont-own", 33, "805.9"},
        {"cont-lrfd", 33, "2425.7"},
        // le_yield of a sniped girder, l = Lg = 6000: x1 = 2 (0.67), x2 = 3 (0.84):
        //   (0.67 3000 + 0.84 2000) / 2 = 1845.0.
        {"sniped-rec", 68, "1845.0 "}, {"sniped-own", 68, "1845.0 "}, {"cont-own", 68, "1269.0 "},
        {"cont-own", 32, "-0.05"},
    });
    // clang-format on
}

TEST(GoldenKeys, RowsThatFail) {
    const ResultFile f = Load("eq716.fenko");
    ASSERT_EQ(f.lines.size(), 4u);
    ExpectKeys(f,
               {
                   // Sigy -300: dy1 = (300/198.0103)^2 - 0.75 100 300 / (355 198.0103) = 1.975359 >= 1
                   // and dy2 = 1.587507 >= 1: no root on either side, so no effective plate flange
                   // (the factors would keep dy, and Le = 0.959505 0.980771 (1.975359 3000 +
                   // 1.587507 2000) / 2 = 4282.31 from a girder spacing of 2500 mm). le and
                   // everything on it are "n/a": p0 and z*, NRd, NksRd and NkpRd (Ae, fe from Ie),
                   // Ne (Ie), the moments (from p0) and Ms, Mst, Mp (We); Sigxs and NSd rest on
                   // the gross girder and stay.
                   {"eq716", 33, "n/a"},
                   {"eq716", 34, "n/a"},
                   {"eq716", 35, "n/a"},
                   {"eq716", 36, "-100.0"},
                   {"eq716", 38, "n/a"},
                   {"eq716", 44, "n/a"},
                   {"eq716", 45, "n/a"},
                   {"eq716", 49, "n/a"},
                   {"eq716", 54, "n/a"},
                   {"eq716", 67, "Calc Error, Sigy-stress too high"},
                   // No buckling usage factor stands, none passes.
                   {"eq716", 56, "999.00"},
                   {"eq716", 57, "999.00"},
                   {"eq716", 58, "999.00"},
                   {"eq716", 59, "999.00"},
                   // The shear of the web and the yield check (shear-lag width) rest on the gross
                   // girder: Vsd/Vrd as in "sound", 0.30; le_yield 1269.0.
                   {"eq716", 60, "0.30"},
                   {"eq716", 68, "1269.0 "},
                   // Tau 250 > 355 / sqrt(3) = 204.96: CtG has no real value. Nothing is reported
                   // as a result, nothing as passing; the comment says why, and the buckling
                   // length and profiles the run built stay.
                   {"shear", 67,
                    "Calc Error, Error in calculation of the effective width (ch 8.4.2): check Sigx, Tau and the plate "
                    "geometry"},
                   {"shear", 13, "6000"},
                   {"shear", 19, "TG600x200x12.0x20.0"},
                   {"shear", 33, " - "},
                   {"shear", 56, " - "},
                   {"shear", 62, " - "},
                   {"shear", 31, "250"},
                   // The row after them is checked on its own.
                   {"sound", 33, "2363.8"},
                   {"sound", 67, "Calc OK"},
               });
}

TEST(GoldenKeys, AxialForceShearAndWebArea) {
    // Worked by hand from the girder's gross section (hw = H - tf for the L and
    // T kinds, Aw = hw tw, A = Aw + B tf) and the rows' loads, LMean = (L1 + L2) / 2:
    //   NSd = -Sigy (A + t LMean) / 1000 continuous, -Sigy t LMean / 1000 sniped;
    //   UFlv = Vsd / Vrd, Vsd = psd LMean Lg / 2 / 1000, Vrd = Aw fyg / (sqrt(3) gm) / 1000,
    //   set to 0 when only point 2 is checked;
    //   UFaw = (0.5 Lg LMean |psd| / tau_d / hw) / tw, tau_d = 0.5 fyg / gm (LRFD),
    //   0.46 fyg for a WSD usage factor from 0.7 up to 0.9.
    // TG-LR, T 600x200x12x20: hw 580, Aw 6960, A 10960, LMean 2500:
    //   NSd = 30 (10960 + 20 2500) / 1000 = 1828.8;
    //   Vsd = 0.05 2500 6000 / 2000 = 375, Vrd = 6960 355 / (1.732051 1.15) / 1000 = 1240.45,
    //   UFlv = 0.3023; tau_d = 154.348, UFaw = 375000 / 154.348 / 580 / 12 = 0.3491.
    // eq716, the same girder with Sigy -300: NSd = 300 60960 / 1000 = 18288.0.
    // LW-BF, L 500x150x10x16x20: hw 484, Aw 4840, A 7240, LMean 2800, t 16, fyg 315, psd 0.04:
    //   NSd = 20 (7240 + 16 2800) / 1000 = 1040.8;
    //   Vsd = 0.04 2800 5600 / 2000 = 313.6, Vrd = 4840 315 / (1.732051 1.15) / 1000 = 765.42,
    //   UFlv = 0.4097; tau_d = 136.957, UFaw = 313600 / 136.957 / 484 / 10 = 0.4731.
    // sniped-rec, WSD, gm 1, UF 0.8: NSd = 30 20 2500 / 1000 = 1500.0;
    //   Vrd = 6960 355 / 1.732051 / 1000 = 1426.51, UFlv = 375 / 1426.51 = 0.2629;
    //   tau_d = 0.46 355 = 163.3, UFaw = 375000 / 163.3 / 580 / 12 = 0.3299.
    // cont-own, WSD, the LW girder above with Lg 6000, LMean 2500, only point 2:
    //   NSd = 30 (7240 + 20 2500) / 1000 = 1717.2; UFlv 0;
    //   UFaw = 375000 / 163.3 / 484 / 10 = 0.4745.
    // z* of a sniped girder is its neutral axis above the plate's mid-plane (mm in
    // the cell): plate Le t at 0, web 6960 at 300, flange 4000 at 600:
    //   sniped-rec, Le 2363.79: 4488000 / (47275.8 + 10960) = 77.07;
    //   sniped-own, Le 2382.99: 4488000 / (47659.8 + 10960) = 76.56; continuous rows 0.
    ExpectKeys(Load("profiles.fenko"), {
                                           {"TG-LR", 37, "1828.8"},
                                           {"TG-LR", 60, "0.30"},
                                           {"TG-LR", 66, "0.35"},
                                           {"LW-BF", 37, "1040.8"},
                                           {"LW-BF", 60, "0.41"},
                                           {"LW-BF", 66, "0.47"},
                                       });
    ExpectKeys(Load("eq716.fenko"), {{"eq716", 37, "18288.0"}});
    ExpectKeys(Load("sniped_wsd.fenko"), {
                                             // clang-format off
        {"sniped-rec", 37, "1500.0"}, {"sniped-rec", 60, "0.26"}, {"sniped-rec", 66, "0.33"},
        {"cont-own", 37, "1717.2"}, {"cont-own", 60, "0.00"}, {"cont-own", 66, "0.47"},
        {"sniped-rec", 35, "77.1"}, {"sniped-own", 35, "76.6"}, {"cont-own", 35, "0.0"},
    });
    // clang-format on
}

}  // namespace

namespace {

// Two webs whose web is in class 4 in bending, on the plate of row TG-LR
// (Le = 2363.79, LeBending = 0.3 * 6000 = 1800; fy 355, gm 1.15). Worked
// independently by cutting the section into strips 0.001 mm high: plate
// 1800 x 20, bottom wall, both webs, top wall or flange, less the hole of
// both webs (h0 = (1 - rho) bc, be1 = 0.4 rho bc from the compressed edge).
//   RHS 1185 x 219 x 8: A = 22208, zp = 192.567; plate in tension: bc = 986.433,
//     psi = -0.185079, lambda_p = 2.072676, rho = 0.446430:
//     Wp = 3.896327E+7, Wg = 5.177299E+6 -> Mst1Rd = 355 Wg / 1.15 / 1E6 = 1598.2,
//     Mp1Rd = 12027.8; plate in compression: rho = 1, the gross section:
//     Wp = 3.624069E+7, Wg = 8.631671E+6 -> Mst2Rd = 2664.6, Mp2Rd = 11187.3.
//     (One web and a flange without the bottom wall gave about 0.7 of these.)
//   Trapezoid 1000 x 300, a = 120, tw 8: A = 18385.87, zp = 159.960; tension:
//     bc = 842.040, psi = -0.178092, lambda_p = 1.765382, rho = 0.516650:
//     Mst1Rd = 1524.8, Mp1Rd = 9970.9; compression gross: Mst2Rd = 2193.9,
//     Mp2Rd = 9279.7.
TEST(GoldenKeys, TwoWebsInClassFourBending) {
    const ResultFile f = Load("two_webs.fenko");
    ASSERT_EQ(f.lines.size(), 4u);
    ExpectKeys(f, {
                      // clang-format off
        {"RHS-class4", 33, "2363.8"}, {"RHS-class4", 51, "1598.2"}, {"RHS-class4", 49, "1598.2"},
        {"RHS-class4", 53, "12027.8"}, {"RHS-class4", 52, "2664.6"}, {"RHS-class4", 54, "11187.3"},
        {"RHS-class4", 67, "Calc OK"},
        {"TPZ-class4", 51, "1524.8"}, {"TPZ-class4", 53, "9970.9"}, {"TPZ-class4", 52, "2193.9"},
        {"TPZ-class4", 54, "9279.7"}, {"TPZ-class4", 67, "Calc OK"},
    });
    // clang-format on
}

}  // namespace
