// The golden batch file run through kolbars-batch: the result file must be
// the reviewed one byte for byte, and its key numbers are the hand values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include <unistd.h>

#include "common/core/TextFile.h"

namespace {

namespace fs = std::filesystem;

fs::path Golden(const std::string& name) { return fs::path(MERVANE_TEST_DIR) / "golden" / name; }

std::string Bytes(const fs::path& p) {
    const auto b = common::ReadFileBytes(p);
    return b ? *b : std::string();
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto at = line.find('\t', start);
        out.push_back(line.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// Result rows by identification; cells numbered from 1 as the header is.
std::map<std::string, std::vector<std::string>> RowsOf(const std::string& bytes) {
    std::map<std::string, std::vector<std::string>> rows;
    for (const std::string& line : common::SplitLines(bytes)) {
        auto cells = Cells(line);
        if (cells.size() == 68) {
            cells.insert(cells.begin(), "");
            rows[cells[2]] = cells;
        }
    }
    return rows;
}

TEST(BatchGolden, ResultFileIsTheReviewedOne) {
    const fs::path dir = fs::temp_directory_path() / ("kolbars_batch_golden_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(Golden("panels.tolmi"), dir / "panels.tolmi");
    const std::string command =
        std::string("\"") + KOLBARS_BATCH_EXE + "\" \"" + (dir / "panels.tolmi").string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Bytes(dir / "panels.tolmo"), Bytes(Golden("panels.tolmo")));
    EXPECT_EQ(Bytes(dir / "panels.tolmi"), Bytes(Golden("panels.tolmi")));  // the input is left alone
    fs::remove_all(dir);
}

TEST(BatchGolden, LayoutOfTheResultFile) {
    const auto lines = common::SplitLines(Bytes(Golden("panels.tolmo")));
    ASSERT_EQ(lines.size(), 17u);  // header, 13 data rows, 3 comments
    EXPECT_EQ(Cells(lines[0]).size(), 68u);
    EXPECT_EQ(Cells(lines[0]).front(), "Project:");
    EXPECT_EQ(Cells(lines[0]).back(), "Comment");
    // Comments stand at their places as one cell.
    EXPECT_EQ(lines[1], "% Continuous stiffeners");
    EXPECT_EQ(lines[8], "% Sniped stiffeners");
    EXPECT_EQ(lines[11], "% Working stress design and rows that fail");
    for (int i : {2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14, 15, 16}) EXPECT_EQ(Cells(lines[i]).size(), 68u) << i;
}

// Default panel as a batch row (built-up L 200x90x9x12 with a = 0, the same
// section as the rolled L of the new-project case), hand calculation:
//   profile Ax = 2772, ez = 132.961, Iy = 11588672 mm4;
//   Sigxsd = -100 (SigxA = SigxB); field 1 w/t = 30: lambda_p = 0.525*30*sqrt(355/210000)
//   = 0.6476, Cx1 = 1, SigyR1 = 198.01, Cy1 = 1.004517, se1 = 602.710; field 2 w/t = 35:
//   Cx2 = (0.7555 - 0.22)/0.7555^2 = 0.93819, SigyR2 = 169.951, se2 = 656.735;
//   se = (602.710 + 656.735)/2 = 629.72 -> "629.7".
//   ksp = sqrt(1 - 3*(40/355)^2) = 0.98077; UFp1 = 30/((198.01/1.15)*0.98077) = 0.1777 -> "0.18",
//   UFp2 = 30/((169.951/1.15)*0.98077) = 0.2070 -> "0.21".
//   Vrd = 1692*355/sqrt(3)/1.15/1000 = 301.56 kN, Vsd = 0.03*650*3000/2/1000 = 29.25 kN,
//   UFv = 0.0970 -> "0.10".
//   N0 = 100*650*20 = 1.3e6 N, Nsd = (1.3e6 + 100*2772)/1000 = 1577.2 kN.
//   pf = 12*Wes2*355/(1.15*3000^2*650) = 0.20089 (Wes2 = 317258); lk = 3000*(1 - 0.5*0.03/0.20089)
//   = 2776.0 -> "2776"; Ne = pi^2*210000*15366.45/(2776.0/61.670)^2/1000 = 15718 kN.
//   Plate yield sigj = sqrt(100^2 + 30^2 - 100*30 + 3*40^2) = 112.694, UFpyield = 112.694/308.696
//   = 0.3651 -> "0.37"; tmin = 15.8*0.7*sqrt(30)/sqrt(1.3*(308.696 - 112.694)) = 3.7952,
//   UFt = 3.7952/20 = 0.1898 -> "0.19".
TEST(BatchGolden, DefaultPanelRowHasTheHandValues) {
    auto rows = RowsOf(Bytes(Golden("panels.tolmo")));
    const auto& r = rows.at("Default L");
    EXPECT_EQ(r[3], "LRFD");
    EXPECT_EQ(r[4], "1.");  // UF = 1 keeps its decimal separator
    EXPECT_EQ(r[7], "2.10E+5");
    EXPECT_EQ(r[10], "Yes");  // continuous
    EXPECT_EQ(r[11], "Yes");  // recommended values
    EXPECT_EQ(r[12], "2776");
    EXPECT_EQ(r[13], "24.0");
    EXPECT_EQ(r[14], "12.0");
    EXPECT_EQ(r[15], "1.0");
    EXPECT_EQ(r[17], "LW200x90x9.0x12.0x0.0");
    EXPECT_EQ(r[31], "629.7");
    EXPECT_EQ(r[32], "-100.0");
    EXPECT_EQ(r[34], "1577.2");
    EXPECT_NEAR(std::stod(r[41]), 15718, 1);
    EXPECT_EQ(r[53], "0.18");
    EXPECT_EQ(r[54], "0.21");
    EXPECT_EQ(r[59], "0.10");
    EXPECT_EQ(r[60], "Yield");
    EXPECT_EQ(r[61], "0.37");
    EXPECT_EQ(r[63], "0.19");
    EXPECT_EQ(r[68], "Calc OK");
}

// The same panel in WSD with gm = 1.0 and n0 = 0.8: the transverse buckling
// factors lose the material factor: UFp1 = 30/(198.01*0.98077) = 0.1545 -> "0.15",
// UFp2 = 30/(169.951*0.98077) = 0.1800 -> "0.18"; the forces do not change
// (Nsd 1577.2) and the section neither (se 629.7).
TEST(BatchGolden, WsdRowHasTheHandValues) {
    auto rows = RowsOf(Bytes(Golden("panels.tolmo")));
    const auto& r = rows.at("Default L in WSD");
    EXPECT_EQ(r[3], "WSD");
    EXPECT_EQ(r[4], "0.8");
    EXPECT_EQ(r[8], "1.00");
    EXPECT_EQ(r[31], "629.7");
    EXPECT_EQ(r[34], "1577.2");
    EXPECT_EQ(r[53], "0.15");
    EXPECT_EQ(r[54], "0.18");
    EXPECT_EQ(r[68], "Calc OK");
}

// RHS 200x100x8 on t = 15, s1 = s2 = 600, l = 3000, fyp 355, gm 1.15,
// Sigx -90, Sigy -20, Tau 25, psd 0.04 (a closed profile: each plate field is
// w = s - B = 500 wide, and the plating under the box counts fully):
//   w/t = 33.333: lambda_p = 0.525*33.333*sqrt(355/210000) = 0.71952 > 0.673,
//   Cx = (0.71952 - 0.22)/0.71952^2 = 0.96487;
//   kp = 1 (psd 0.04 <= 2*(15/500)^2*355 = 0.639);
//   lambda_c = 1.1*33.333*0.041115 = 1.50756, mu = 0.21*(1.50756 - 0.2) = 0.27459,
//   kappa = (3.54733 - sqrt(3.54733^2 - 4*2.27274))/(2*2.27274) = 0.36927;
//   c_l = 1.3*(15/3000)*sqrt(210000/355) = 0.15809,
//   SigyR = (0.15809 + 0.36927*(1 - 0.15809))*355 = 166.49;
//   ci = 1 - 500/(120*15) = 0.72222, D = (20/166.49)^2 - 0.72222*90*20/(0.96487*355*166.49)
//   = 0.014431 - 0.022796 = -0.008365: Cy1 = sqrt(1.008365) = 1.00417, Cy2 = 1 (cut);
//   se = 100 + (500*0.96487*1.00417 + 500*0.96487)/2 = 100 + (484.45 + 482.44)/2 = 583.44 -> "583.4".
//   ksp = sqrt(1 - 3*(25/355)^2) = 0.99253; UFp1 = UFp2 = 20/((166.49/1.15)*0.99253)
//   = 0.1392 -> "0.14".
//   Ax = 200*100 - 184*84 = 4544; Nsd = 90*(4544 + 600*15)/1000 = 1218.96 -> "1219.0".
TEST(BatchGolden, RhsRowHasTheHandValues) {
    auto rows = RowsOf(Bytes(Golden("panels.tolmo")));
    const auto& r = rows.at("RHS");
    EXPECT_EQ(r[17], "RHS200x100x8.0");
    EXPECT_EQ(r[31], "583.4");
    EXPECT_EQ(r[32], "-90.0");
    EXPECT_EQ(r[34], "1219.0");
    EXPECT_EQ(r[53], "0.14");
    EXPECT_EQ(r[54], "0.14");
    EXPECT_EQ(r[68], "Calc OK");
}

// Trapezoid 200x150 (a 50, tw 8) on the same plate, psd -0.04 (kp = 1): the
// two fields are w = 600 - 150 - 2*50 = 350 wide, the plating under the
// trapezoid a third field of 150 + 2*50 = 250.
//   w = 350: lambda_p = 0.525*23.333*0.041115 = 0.5037, Cx = 1; lambda_c = 1.05529,
//   kappa = 0.62693, SigyR = (0.15809 + 0.62693*0.84191)*355 = 243.50;
//   D = (20/243.50)^2 - 0.80556*90*20/(355*243.50) = -0.010028: Cy1 = 1.00500,
//   Cy2 = 1 (cut); se1 = 351.75, se2 = 350.00.
//   w = 250: lambda_p = 0.3598, Cx = 1; lambda_c = 0.75378, kappa = 0.82103,
//   SigyR3 = 301.51; D = 0.004400 - 0.014481 < 0: Cy = 1.00503, cut to 1; se3 = 250.
//   se = 250 + (351.75 + 350.00)/2 = 600.88 -> "600.9".
TEST(BatchGolden, TrapezoidRowHasTheHandEffectiveWidth) {
    auto rows = RowsOf(Bytes(Golden("panels.tolmo")));
    EXPECT_EQ(rows.at("Trapezoid")[31], "600.9");
    EXPECT_EQ(rows.at("Trapezoid")[32], "-90.0");
}

TEST(BatchGolden, RowsOfEveryKind) {
    auto rows = RowsOf(Bytes(Golden("panels.tolmo")));
    // Own values of a continuous stiffener, z* optimised, pressure on the
    // stiffener side: the row's own lk and moment factors are written.
    const auto& own = rows.at("Own values, z*, pressure on stiffener side");
    EXPECT_EQ(own[9], "Yes");
    EXPECT_EQ(own[11], "No");
    EXPECT_EQ(own[12], "2500");
    EXPECT_EQ(own[13], "20.0");
    EXPECT_EQ(own[14], "10.0");
    EXPECT_EQ(own[17], "LR200x100x10.0x10.0");  // rolled L table row 200x100x10x10
    EXPECT_EQ(own[29], "-0.03");
    EXPECT_NE(own[30], "0.0");  // the optimum z*, not the default 0
    // Simply supported plate edges and the shear reduction.
    const auto& tee = rows.at("T with shear reduction, simple edges");
    EXPECT_EQ(tee[4], "0.9");
    EXPECT_EQ(tee[15], "0.5");
    EXPECT_EQ(tee[16], "Yes");
    EXPECT_EQ(tee[17], "TG250x100x10.0x15.0");
    EXPECT_EQ(rows.at("I built-up")[17], "IG300x120x10.0x15.0");
    EXPECT_EQ(rows.at("RHS")[17], "RHS200x100x8.0");
    EXPECT_EQ(rows.at("Trapezoid")[17], "TPZ200x150x8.0");  // written without its a
    EXPECT_EQ(rows.at("Trapezoid")[29], "-0.04");
    // Sniped: " - " in cells 14, 42, 43, 46, 55 and 56; recommended lk = l, mf 8.
    const auto& fb = rows.at("Flat bar, recommended");
    EXPECT_EQ(fb[10], "No");
    EXPECT_EQ(fb[12], "2400");
    EXPECT_EQ(fb[13], "8.0");
    for (int cell : {14, 42, 43, 46, 55, 56}) EXPECT_EQ(fb[cell], " - ") << cell;
    EXPECT_EQ(fb[17], "FB200x12.0");
    const auto& bulb = rows.at("Bulb flat, own values");
    EXPECT_EQ(bulb[11], "No");
    EXPECT_EQ(bulb[12], "2800");
    EXPECT_EQ(bulb[13], "10.0");
    EXPECT_EQ(bulb[17], "BF200x10.0");  // found in the table: its H and tw
    for (int cell : {14, 42, 43, 46, 55, 56}) EXPECT_EQ(bulb[cell], " - ") << cell;
    // "LR" dimensions of no table row: refused, no other row stands in (row 0
    // of the shipped L table, 150x90x9x9, used to be checked in its place).
    const auto& notInTable = rows.at("L not in the table");
    EXPECT_EQ(notInTable[1], "Deck C");
    for (int cell = 3; cell <= 67; ++cell) EXPECT_EQ(notInTable[cell], "n/a") << cell;
    EXPECT_EQ(notInTable[68], "Refused, line 15: the profile L 210x95x9.0x12.0 is not in the L table");
}

// SigyA = SigyC = -250 with the default panel: for field 1
// D = (250/198.01)^2 - 0.75*100*250/(355*198.01) = 1.5940 - 0.2667 = 1.327 > 1,
// so Cy = sqrt(1 - D) has no real root (Eq 7.16): there is no effective
// plate, and nothing of the capacity check that stands on it is written (lk,
// z*, se, p0, the forces and resistances, u, UF1s to UF2p); the design stress,
// the transverse buckling, the shear and the yield checks are. A zero plate
// thickness cannot be evaluated at all: no number of it is written.
TEST(BatchGolden, FailedRowsSayThatTheyFailed) {
    auto rows = RowsOf(Bytes(Golden("panels.tolmo")));
    const auto& root = rows.at("Eq 7.16 root");
    EXPECT_EQ(root[68], "Calc Error, Sigy-stress too high");
    for (int cell : {12, 30, 31, 33, 34, 41, 42, 52, 55, 56, 57, 58}) EXPECT_EQ(root[cell], "n/a") << cell;
    EXPECT_EQ(root[32], "-100.0");  // Sigxsd
    EXPECT_EQ(root[53], "1.48");    // UFp1
    EXPECT_EQ(root[59], "0.10");    // UFv
    const auto& zero = rows.at("Zero plate thickness");
    EXPECT_EQ(zero[68].rfind("Calc Error, ", 0), 0u) << zero[68];
    for (int cell = 30; cell <= 67; ++cell) {
        if (cell == 60) continue;
        EXPECT_EQ(zero[cell], "n/a") << cell;
    }
    // A trapezoid of no height cannot be built: its Profile cell reads "n/a"
    // and every later cell stays under its own header.
    const auto& flat = rows.at("Trapezoid of no height");
    EXPECT_EQ(flat[17], "n/a");
    EXPECT_EQ(flat[18], "3000");   // L
    EXPECT_EQ(flat[21], "600");    // s1
    EXPECT_EQ(flat[29], "-0.04");  // pd
    EXPECT_EQ(flat[60], "Yield");
    EXPECT_EQ(flat[68].rfind("Calc Error, the stiffener profile could not be evaluated", 0), 0u) << flat[68];
}

}  // namespace
