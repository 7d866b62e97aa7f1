#pragma once
// Everything Kolbar2 knows about the plate strip it checks: the input record,
// the material table, the values of the last check and whether they are the
// current input's, and the few program-wide working values the panel, sketch
// and report share. One object, owned by the main window and passed by
// reference.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/Evaluation.h"
#include "common/core/FileFormat.h"
#include "common/core/Materials.h"
#include "common/core/NumberParse.h"
#include "common/core/ResultRow.h"
#include "common/core/StoredNumber.h"

namespace kolbar2 {

struct Plate2Input {
    std::string FileName = common::kNewFile;
    std::string Project = "Project";
    std::string Identification = "Test";
    std::int16_t MaterialIndex = 2;  // row of the material table; the last row is the user's own grade
    std::int16_t fyk = 0;            // MPa; looked up by PlateYield except for the user's own grade
    std::int32_t E = 210000;         // MPa
    float gm = 1.15f;                // material factor
    float UF = 1.0f;                 // allowable usage factor
    float L = 2000;                  // mm; not used by the check, the sketch keeps it at 2 s
    float s = 400;                   // mm, breadth of the strip (edge A to edge B)
    float t = 10;                    // mm
    // MPa at the supported edge A, compression negative; the defaults store a
    // 16-bit integer, the input box a single, the file readers the number read.
    common::StoredNumber SigxA = std::int16_t{-30};
    float SigxB = -30;        // MPa at the free edge B
    float BucklingCheck = 0;  // 1.0 on, 0.0 off; the panel sets 1.0
};

// Results of the last strip check. A case without compression (case 5)
// writes only the row texts; the other values then keep the last check that
// had compression, which the sketch does not show for case 5.
struct PlateCheckValues {
    std::int16_t BucklingCase = 0;  // 1 to 5
    float eps = 0;                  // Sqr(235 / fyk)
    float Sigx1 = 0;                // the more compressive edge stress, as a magnitude once compressed
    float lambdap = 0;              // slenderness of the strip
    float rho = 0;                  // reduction factor
    float SigxRd = 0;               // design resistance fyk rho / gm, MPa
    double UFbuck = 0;              // Sigx1 / SigxRd
    float beff = 0;                 // effective width of the compressed part, mm
    float beffFromA = 0;            // extent of the effective zone from edge A, mm
    float bcFromA = 0;              // s, or the compressed width when edge A is the more compressed
    float bc = 0;                   // compressed width s / (1 - psi), written only when psi <= 0
    common::ResultRow BucklingRow;  // the one row of the check
};

struct Plate2State {
    Plate2Input Input;
    common::MaterialTable Materials;
    PlateCheckValues Values;
    // Whether Values belong to the current input: NotRun before the first
    // check of a case, Evaluated once the check ran to its end, NotEvaluated
    // when the current input could not be checked (Values are then an
    // earlier case's; Reason() is the whole text the panel shows in red).
    common::Evaluation Status;

    // How the user's locale writes numbers: the separator of every display
    // text and the parser's mode (set once at start-up).
    char DecimalSeparator = '.';
    common::DecimalMode DecimalMode = 0;

    std::int16_t CurrentFontSize = 11;  // points; the panel, sketch and report set it again
    std::int16_t PrintLineWidth = 4;    // base line width of the report page
};

// The defaults of a new case; fyk, the material table and the results are
// left alone (the caller derives fyk with PlateYield).
void SetDefaultInput(Plate2State& state);

// fyk := the band yield stress of the chosen grade at the thickness t, rounded
// half to even; unchanged for the user's own grade (the last row). A material
// index outside the loaded table, or a band value beyond the 16-bit range,
// throws common::CalcFailure and leaves fyk as it was.
void PlateYield(Plate2State& state);

}  // namespace kolbar2
