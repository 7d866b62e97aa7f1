#pragma once
// Everything Kolbar1 knows about the case it checks: the input record, the
// material table, the intermediate check values and what the last run could
// evaluate, the result panel as plain data and the batch table. One object of it lives in the main window and is
// passed by reference to the engine and the file code.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Evaluation.h"
#include "common/core/FileFormat.h"
#include "common/core/Materials.h"
#include "common/core/NumberParse.h"
#include "common/core/ResultRow.h"
#include "common/core/TextFile.h"

namespace kolbar1 {

// One plate field. Compression is negative. SigxA and SigyA may hold a whole
// number (the defaults) or a single-precision number (typed, read or loaded
// from a batch row); a float keeps either exactly.
struct Plate1Input {
    std::string FileName = common::kNewFile;
    std::string Project = "Project";
    std::string Identification = "Test";
    std::int16_t MaterialIndex = 2;  // row of the material table; the last row is the user's own grade
    std::int16_t fyk = 0;            // MPa; from the table by t, typed for the user's own grade
    std::int32_t E = 210000;         // MPa
    float gm = 1.15f;                // material factor
    float UF = 1.0f;                 // allowable usage factor
    float L = 2000;                  // mm, along the longitudinal stresses
    float s = 1000;                  // mm, breadth
    float t = 10;                    // mm
    float SigxA = -30;               // MPa, longitudinal stress at edge A
    float SigxB = -30;               // MPa, longitudinal stress at edge B
    float SigyA = 0;                 // MPa, transverse stress at edge A
    float SigyC = 0;                 // MPa, transverse stress at edge C
    float Tau = 0;                   // MPa
    float p = 0;                     // MPa, lateral pressure
    float BucklingCheck = 0.0f;      // 1.0: the box "Perform buckling check" ticked
};

// Intermediate results of the last check. A usage factor that the last run
// could not evaluate is empty; nothing of an earlier run stands in for it
// (Plate1State's Status, LateralStatus and BucklingStatus say what the run
// reached, and the texts it had not written are empty).
struct PlateCheckValues {
    common::ResultRow YieldRow;
    common::ResultRow BucklingRow;
    common::ResultRow LateralRow;
    std::string SigjText;
    std::int16_t BucklingCase = 0;  // 1 .. 7
    double eps = 0;
    float StLimit = 0;
    float SigxMax = 0, SigyMax = 0;
    float Sigx1 = 0;
    float psi = 0;
    float SigySd = 0;
    float SigySdDistance = 0;  // mm
    double SigjLateral = 0;
    double Sigj = 0;
    std::string SigjPoint;  // "A", "B", "C", "D" or "Mid"
    float pRd = 0;
    std::optional<double> UFyield, UFbuck, UFlat;
    double SigxRd = 0, SigyRd = 0;
    float TauRd = 0;
    float Cx = 0, Ctau = 0;
    double ci = 0;
    float beff = 0, be1 = 0, be2 = 0, bEndA = 0, bStartB = 0, bc = 0, bt = 0;
    bool EffectiveWidthsCurrent = false;  // the seven widths belong to this run
};

// One run of text in the result panel.
struct PanelText {
    std::string Text;
    bool Bold = false;
    std::int16_t Colour = 0;  // palette: 0 black, 2 green, 4 red
};

// The result panel as the screen and the report write it: three groups, each
// under an underlined bold heading. The window (or the report page) does the
// layout; everything it writes comes from here and, for a check that could
// not be evaluated, from Plate1State::Status (its Message() in red in place
// of the rows).
struct ResultPanel {
    bool Written = false;  // false: the panel is clear (no check has run)

    static constexpr std::string_view YieldHeading = "STRESS CONTROL:";
    static constexpr std::string_view YieldNote = " (max of the four corners and mid of the plate)";
    common::ResultRow Yield;

    static constexpr std::string_view BucklingHeading = "BUCKLING CONTROL:";
    bool CheckBoxShown = false;               // s/t < StLimit eps: the check may be skipped (screen only)
    std::vector<PanelText> NotNecessaryLine;  // empty unless CheckBoxShown
    bool BucklingLineShown = false;           // the line under the heading: a slender plate, or the box ticked
    bool BucklingRowShown = false;            // ... and the check wrote its row
    common::ResultRow Buckling;

    bool LateralShown = false;  // p > 0
    static constexpr std::string_view LateralHeading = "LATERAL CONTROL:";
    std::string SigjText;
    common::ResultRow Lateral;
};

// The format of an input file.
// Current .kbr1, Old .op1, Oldest .qn1.
using common::FileFormat;
using common::FormatOfFilterEntry;

// One row of a batch file: a data row or a comment row.
struct BatchRow {
    bool Comment = false;
    std::string Project;  // a comment row: its whole first field, "%" included
    std::string Identification;
    float UF = 0, fyk = 0, E = 0, gm = 0, L = 0, s = 0, t = 0;
    float SigxA = 0, SigxB = 0, SigyA = 0, SigyC = 0, Tau = 0, p = 0;
    // A data row whose numbers cannot all be held is kept but refused: why,
    // and the typed text of each column that could not be read (by column
    // 2 .. 14 less two; none where the column was read).
    std::string Refusal;
    std::array<std::optional<std::string>, 13> Unread;
};

struct BatchTable {
    static constexpr int kMaxRows = 10000;  // rows 0 .. 9999 before the "End" line
    std::vector<BatchRow> Rows;
    std::string FileName;           // the batch file last read; empty before any
    common::TextEncoding Encoding;  // the form it was read in, which its results take
};

struct Plate1State {
    Plate1Input Input;
    common::MaterialTable Materials;
    PlateCheckValues Values;
    // What the last run reached, and why not further. Status is the whole
    // check: Evaluated once the yield check (and every step up to it) is
    // done; NotEvaluated when it could not be, or when a refused box, a batch
    // row that cannot be loaded, a material table not read or a stopped
    // command left no check to run. The two parts fail on their own while
    // the rest of the run goes on: the lateral capacity (Evaluated also when
    // p = 0) and the governing buckling case. All three are NotRun before the
    // first run; Recalculate leaves both parts NotRun when the whole failed.
    common::Evaluation Status;
    common::Evaluation LateralStatus;
    common::Evaluation BucklingStatus;
    ResultPanel Results;
    BatchTable Batch;

    std::int16_t SketchOffset = 0;  // 0 or -6 on screen
    bool SketchCurrent = false;     // the plate sketch may be drawn from Values
    bool BreadthCorrected = false;  // the last recalculation set s := L

    std::int16_t CurrentFontSize = 11;
    std::int16_t PrintLineWidth = 4;

    char DecimalSeparator = '.';  // the locale's, for every displayed number
    common::DecimalMode DecimalMode = 0;
    FileFormat Format = FileFormat::Current;  // format in which FileName was read
};

}  // namespace kolbar1
