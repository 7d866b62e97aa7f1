// Every text of every program's printed page ends inside the rules around it
// (the header's cells, the rule between the left and right blocks, the lines
// under the headings), measured in the printed type on the print command's
// page surface: for the cases that write the longest texts (a profile that
// cannot be built, checks that fail or are not evaluated, names as long as
// a box takes) in every print selection.
#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "common/core/ProfileTables.h"
#include "kolbar1/engine/PlateCheck.h"
#include "kolbar1/report/PlateDrawing.h"
#include "kolbar2/engine/StripCheck.h"
#include "kolbar2/report/Drawing.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/report/GirderReport.h"
#include "kolbars/engine/CapacityCurves.h"
#include "kolbars/engine/Recalculate.h"
#include "kolbars/report/StiffenerReport.h"
#include "tests/common/ui/PageOnPaper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>

namespace {

// One fixed stamp for every report, so the printed pages differ only by their case and selection.
const common::ReportStamp kStamp{"12.12.2026", 9, 5};
// A name of 120 letters W, one of the widest letters, set as both project and identification in
// the long-names cases, so the header's cells receive the longest texts these cases print.
const std::string kLongName(120, 'W');

// The faults of the page `report` prints, named after `what`.
QStringList Faults(const QString& what, const common::ReportRoutine& report) {
    // The directory and the PDF inside it are removed when `dir` goes out of scope, after the page
    // has been read.
    QTemporaryDir dir;
    const pagetest::PrintedPage page = pagetest::PrintInspected(dir.filePath("page.pdf"), report);
    // A page that did not print gives one fault in place of its rule checks, so a print failure
    // still fails the test.
    if (page.failed) return {what + ": the page did not print: " + page.error};
    // Kept to look at where MERVANE_SCREENSHOTS names a folder.
    if (const QString keep = qEnvironmentVariable("MERVANE_SCREENSHOTS"); !keep.isEmpty()) {
        // The kept file is named after the case with spaces turned to dashes: "long names,
        // selection 2" becomes "long-names,-selection-2.pdf".
        const QString kept = QDir(keep).filePath(QString(what).replace(' ', '-') + ".pdf");
        // QFile::copy does not overwrite an existing file, so a copy left by an earlier run is
        // removed first.
        QFile::remove(kept);
        QFile::copy(dir.filePath("page.pdf"), kept);
    }
    QStringList faults;
    // Each fault is prefixed with the case, so the joined report says which case and selection it
    // came from.
    for (const QString& fault : pagetest::TextsAcrossRules(page)) faults << what + ": " + fault;
    return faults;
}

}  // namespace

class PageRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Each test prints every case of one program and fails once, with all the faults collected,
    // rather than at the first.
    void stiffenerPageTextsEndInsideTheirRules();
    void girderPageTextsEndInsideTheirRules();
    void platePageTextsEndInsideTheirRules();
    void stripPageTextsEndInsideTheirRules();
};

void PageRulesTest::stiffenerPageTextsEndInsideTheirRules() {
    using kolbars::StiffenerInput;
    // Each case changes the default input through its lambda; the first keeps the defaults.
    const std::pair<const char*, std::function<void(StiffenerInput&)>> cases[] = {
        {"new project", [](StiffenerInput&) {}},
        // B - 2 tw = 0: the stiffener cannot be built, its yield stress and
        // everything the capacity check gives are "not evaluated".
        {"RHS 200x16x8",
         [](StiffenerInput& in) {
             in.ProfileType = kolbars::kRHS;
             in.BuiltUpRHS.H = 200;
             in.BuiltUpRHS.B = 16;
             in.BuiltUpRHS.tw = 8;
         }},
        {"Eq 7.16 without a root",
         [](StiffenerInput& in) {
             in.SigyA = -250;
             in.SigyC = -250;
         }},
        {"long names",
         [](StiffenerInput& in) {
             in.Project = kLongName;
             in.Identification = kLongName;
         }},
    };
    QStringList faults;
    for (const auto& [what, set] : cases) {
        // Every case is printed in each of these print selections.
        for (const std::int16_t selection : {0, 1, 2, 31, 32, 33}) {
            // A fresh state for each print, so no case or selection inherits the results of the
            // one before it.
            kolbars::StiffenerState st;
            kolbars::SetDefaultInput(st);
            // QVERIFY returns from the whole test at once when the materials or the profile tables
            // cannot be read.
            QVERIFY(common::ReadMaterials(MERVANE_DATA_DIR, st.Materials).ok());
            st.MemberMaterials = st.Materials;
            QVERIFY(common::ReadProfileTables(MERVANE_DATA_DIR, st.Profiles).ok());
            set(st.Input);
            // The selection is set after the case, so no case can change it.
            st.Input.PrintSelection = selection;
            common::SilentNotifier quiet;
            // Results are computed with a notifier that shows nothing, and then the report curves,
            // before the page is printed.
            kolbars::Recalculate(st, quiet);
            kolbars::ComputeReportCurves(st);
            // The report lambda captures `st` by reference; it runs inside Faults while `st` is
            // still alive.
            faults << Faults(QString("%1, selection %2").arg(what).arg(selection),
                             [&](common::DrawingSurface& s) { kolbars::PrintReport(s, st, kStamp); });
        }
    }
    // One failure lists every fault of every case, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void PageRulesTest::girderPageTextsEndInsideTheirRules() {
    using kolbarg::GirderInput;
    const std::pair<const char*, std::function<void(GirderInput&)>> cases[] = {
        {"new project", [](GirderInput&) {}},
        {"no plate thickness", [](GirderInput& in) { in.t = 0; }},
        {"long names",
         [](GirderInput& in) {
             in.Project = kLongName;
             in.Identification = kLongName;
         }},
    };
    QStringList faults;
    for (const auto& [what, set] : cases) {
        // The girder report is checked in selections 0 to 2 only.
        for (const std::int16_t selection : {0, 1, 2}) {
            kolbarg::GirderState st;
            QVERIFY(common::ReadMaterials(MERVANE_DATA_DIR, st.Materials).ok());
            st.MemberMaterials = st.Materials;
            QVERIFY(common::ReadProfileTables(MERVANE_DATA_DIR, st.Profiles).ok());
            // Here the materials and profiles are read before the default input is set, the
            // reverse of the stiffener test's order.
            kolbarg::SetDefaultInput(st);
            set(st.Input);
            st.Input.PrintSelection = selection;
            common::SilentNotifier quiet;
            kolbarg::Recalculate(st, quiet);
            faults << Faults(QString("%1, selection %2").arg(what).arg(selection),
                             [&](common::DrawingSurface& s) { kolbarg::PrintReport(s, st, kStamp); });
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void PageRulesTest::platePageTextsEndInsideTheirRules() {
    using kolbar1::Plate1Input;
    const std::pair<const char*, std::function<void(Plate1Input&)>> cases[] = {
        {"new project", [](Plate1Input&) {}},
        {"transverse compression over the plate's strength",
         [](Plate1Input& in) {
             in.SigyA = -300;
             in.SigyC = -300;
         }},
        {"the in-plane stresses reach the yield stress",
         [](Plate1Input& in) {
             in.SigxA = -500;
             in.SigxB = -300;
             in.SigyA = -50;
             in.SigyC = -50;
         }},
        {"no plate thickness", [](Plate1Input& in) { in.t = 0; }},
        {"long names",
         [](Plate1Input& in) {
             in.Project = kLongName;
             in.Identification = kLongName;
         }},
    };
    QStringList faults;
    for (const auto& [what, set] : cases) {
        // The plate report is printed with each decimal separator in place of print selections,
        // and the separator becomes part of the case name.
        for (const char sep : {'.', ','}) {
            kolbar1::Plate1State st;
            QVERIFY(common::ReadMaterials(MERVANE_DATA_DIR, st.Materials).ok());
            kolbar1::SetDefaultInput(st);
            // The separator is set before the case and the recalculation, so the whole page prints
            // with it.
            st.DecimalSeparator = sep;
            set(st.Input);
            common::SilentNotifier quiet;
            kolbar1::Recalculate(st, quiet);
            // The plate's PrintReport takes the state before the surface, the reverse of the other
            // programs' order.
            faults << Faults(QString("%1, '%2'").arg(what).arg(sep),
                             [&](common::DrawingSurface& s) { kolbar1::PrintReport(st, s, kStamp); });
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void PageRulesTest::stripPageTextsEndInsideTheirRules() {
    using kolbar2::Plate2Input;
    const std::pair<const char*, std::function<void(Plate2Input&)>> cases[] = {
        {"new project", [](Plate2Input&) {}},
        {"compression over the strip's strength",
         [](Plate2Input& in) {
             in.SigxA = common::StoredNumber(-200.0f);
             in.SigxB = -200;
         }},
        {"no plate thickness", [](Plate2Input& in) { in.t = 0; }},
        {"long names",
         [](Plate2Input& in) {
             in.Project = kLongName;
             in.Identification = kLongName;
         }},
    };
    QStringList faults;
    for (const auto& [what, set] : cases) {
        // The strip report has neither selections nor separators here, so each case is printed
        // once.
        kolbar2::Plate2State st;
        QVERIFY(common::ReadMaterials(MERVANE_DATA_DIR, st.Materials).ok());
        kolbar2::SetDefaultInput(st);
        set(st.Input);
        common::SilentNotifier quiet;
        kolbar2::Recalculate(st, quiet);
        faults << Faults(what, [&](common::DrawingSurface& s) { kolbar2::PrintReport(s, st, kStamp); });
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// QTEST_MAIN supplies main(), creating the application object Qt Test needs and running the four
// slots.
QTEST_MAIN(PageRulesTest)
#include "PageRulesTest.moc"
