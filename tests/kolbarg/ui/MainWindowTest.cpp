// The girder program's main window, driven as a user would: type into a box,
// leave it, read the result list.
#include "tests/common/ToolBesideTables.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "tests/common/ui/DialogCloseChecks.h"
#include "tests/common/ui/MessageBoxCloser.h"
#include "tests/common/ui/GradeListChecks.h"
#include "tests/common/ui/TypedValueCommandChecks.h"
#include "tests/common/ui/UnsavedWorkChecks.h"
#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "common/core/ProfileTables.h"
#include "common/core/RecentFiles.h"
#include "common/core/NumberFormat.h"
#include "common/core/RecordingSurface.h"
#include "common/ui/FileChooser.h"
#include "common/ui/ExplanationWindow.h"
#include "common/ui/HelpWindow.h"
#include "common/ui/InputBoxes.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "kolbarg/files/BatchInput.h"
#include "kolbarg/files/FileCommands.h"
#include "kolbarg/files/InputFiles.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/engine/GirderState.h"
#include "kolbarg/ui/BatchWindow.h"
#include "kolbarg/ui/MainWindow.h"

#include <QAction>

#include <algorithm>
#include <functional>
#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QAbstractButton>
#include <QTimer>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QUrl>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include <cmath>
#include <deque>
#include <map>
#include <tuple>
#include <utility>
#include <memory>
#include <vector>

using kolbarg::MainWindow;

namespace {

// What a reader of the Error frame misses ("" where nothing): the reason's
// label stands in the frame's scroll area, no wider than its viewport. The
// text, wrapped at the label's width (between words, inside a word only
// where that word alone is wider), takes lines one line spacing apart from
// the label's top. A reason opens at its first line; the wheel turns down
// to the last, and the bar is dragged down from the top; at every stop each
// line lies wholly inside the viewport or wholly outside it, and each lies
// inside at some stop of the wheel.
QString ReasonUnread(QScrollArea* scroll, QLabel* label) {
    if (scroll->widget() != label) return "the reason is not in the frame's scroll area";
    QWidget* const viewport = scroll->viewport();
    QScrollBar* const bar = scroll->verticalScrollBar();
    if (bar->value() != 0) return QString("the reason opens scrolled down %1 px").arg(bar->value());
    const QRect area = label->contentsRect();
    const int left = label->mapTo(viewport, area.topLeft()).x();
    if (left < 0 || left + area.width() > viewport->width())
        return QString("the text is %1 px wide from x %2 in a viewport %3 px wide")
            .arg(area.width())
            .arg(left)
            .arg(viewport->width());
    QTextLayout layout(label->text(), label->font(), label);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(area.width());
    layout.endLayout();
    const int lines = layout.lineCount();
    const QFontMetricsF metrics(label->font(), label);
    const int spacing = static_cast<int>(std::ceil(std::max(metrics.lineSpacing(), metrics.height())));
    const int high = viewport->height();
    std::vector<bool> seen(lines, false);
    // The line the viewport cuts where the bar stands, if any; the lines
    // wholly inside are seen.
    const auto cut = [&]() -> QString {
        const int top = label->mapTo(viewport, area.topLeft()).y();
        for (int i = 0; i < lines; ++i) {
            const int y = top + i * spacing;
            const bool inside = y >= 0 && y + spacing <= high;
            if (!inside && y + spacing > 0 && y < high)
                return QString("line %1 of %2 is cut at %3 px down: %4 to %5 px in a viewport %6 px high")
                    .arg(i + 1)
                    .arg(lines)
                    .arg(bar->value())
                    .arg(y)
                    .arg(y + spacing)
                    .arg(high);
            if (inside) seen[i] = true;
        }
        return {};
    };
    for (int stop = 0; stop < 100; ++stop) {
        if (const QString fault = cut(); !fault.isEmpty()) return fault;
        const int before = bar->value();
        const QPointF at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QApplication::processEvents();
        if (bar->value() == before) break;
    }
    if (bar->value() != bar->maximum()) return "the wheel stops before the last line";
    for (int i = 0; i < lines; ++i)
        if (!seen[i]) return QString("line %1 of %2 never shows whole").arg(i + 1).arg(lines);
    // The bar dragged from the top down to the last line again, through
    // every place between.
    for (int value = 0; value <= bar->maximum(); ++value) {
        bar->setValue(value);
        QApplication::processEvents();
        if (const QString fault = cut(); !fault.isEmpty()) return fault;
    }
    return {};
}

struct Fixture : windowtest::MainWindowFinders<Fixture> {
    common::RecordingNotifier notifier;
    common::ScriptedFileChooser files;
    common::MemorySettingsStore settings;
    std::unique_ptr<MainWindow> window;

    explicit Fixture(bool databaseMenu = false, bool realBoxes = false, QString folder = QDir::currentPath()) {
        kolbarg::MainWindowOptions options;
        // The tests run in the build's program folder, where the tables and
        // the help collection lie beside the programs.
        options.applicationFolder = folder;
        if (!realBoxes) options.notifier = &notifier;
        options.fileChooser = &files;
        options.settings = &settings;
        options.showDatabaseMenu = databaseMenu;
        window = std::make_unique<MainWindow>(options);
    }
    // Shows the window and lets its first activation recalculate.
    bool Start() { return windowtest::ShowActive(window.get()); }
    // Focus into the box, type (the whole text is selected, so typing
    // replaces it), then leave the box for `next`.
    void Type(const char* name, const QString& text, const char* next = "iproj") {
        QLineEdit* box = Box(name);
        windowtest::FocusAndSelectAll(box);
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
        else QTest::keyClicks(box, text);
        Box(next)->setFocus(Qt::MouseFocusReason);
    }
    std::vector<std::string> Warnings() { return windowtest::TakeWarnings(notifier); }
    // Writes a case file of the window's case as `change` leaves it and
    // opens it with File > Open; what was written.
    kolbarg::GirderInput OpenChanged(const QString& path, const std::function<void(kolbarg::GirderInput&)>& change) {
        kolbarg::GirderInput written = window->State().Input;
        change(written);
        if (!common::SaveFileAtomic(path.toStdString(), kolbarg::InputFileBytes(written))) return written;
        files.answers.push_back(common::FileChoice{path, 1});
        Action("mnuopen")->trigger();
        return written;
    }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void keysStayInTheProfileDialogAfterItsMessage();
    void closingABuiltUpDialogKeepsTheCase();
    void failingLineSaysItFailsOnScreenAndOnPaper();
    void noEffectivePlateOnScreenAndOnPaper();
    void changedCaseIsNeverSetAsideWithoutAsking();
    void commandsActOnTheValueStillBeingTyped();
    void startShowsTheNewProjectAndItsResults();
    void plateThicknessRuleWarnsAndStillRecalculates();
    void commaAndPointAreBothDecimalSeparators();
    void decimalCommaLocaleRejectsText();
    void rangeRulesOfTheBoxes();
    void fileDimensionAgainstItsBoxsRuleGivesNoVerdict();
    void aLongReasonReadsWholeInTheErrorFrameAndTheList();
    void aClickOnTheErrorFramesBarLeavesNoBox();
    void enterAndArrowKeysMoveAsOrdered();
    void geometryCorrectionMovesTheFocus();
    void viewsSwitch();
    void optionsStoreTheirFields();
    void databaseMenuOnlyInTheBatchVariant();
    void unavailableCommandsAreDisabled();
    void helpOpensAtContentsAndSearch();
    void aboutAndExplanationWindows();
    void explanationWindowsCloseOnTheirOwnParts();
    void manualsOpenFromTheDocumentationFolder();
    void openSaveAndSaveAsRoundTrip();
    void missingFileNeverBecomesTheCaseFile();
    void localForcesOfAnOldestFormatCaseStayWithIt();
    void recentFilesFollowTheWorkedSequence();
    void batchWindowLoadsRowsAndWritesResults();
    void ownFactorsThenRecommendedShowAFreshCase();
    void backToTheLThroughItsDialogShowsTheBracketInfo();
    void lgt0WindowShowsWhatTheListShows();
    void batchWindowSaysWhyAFileOrRowIsRefused();
    void warningBoxesDoNotLoop();
    void missingTablesAreReportedAndTheWindowOpens();
    void aTableRefusedStopsOnlyItsOwnProfiles();
    void aCaseSavedBesideATableCutShortOpensAgain();
    void aRefusedTableReadsWholeAndShowsNoValue();
    void failedHandlerShowsItsErrorAndNoOldResults();
    void failedHandlerAfterAFailedCheckShowsItsOwnReason();
    void rightClickShowsTheProfileMenu();
    void stiffenedPlateFrameHasItsSeparatorLine();
    void gradeListsSetTheYieldBoxes();
    void profileMenuSetsTheKindAndTheBracketInfo();
    void kindChosenBesideARefusedValueIsShown();
    void onlyAReturnFromOwnWindowsRechecks();
    void windowPicture();
};

void MainWindowTest::startShowsTheNewProjectAndItsResults() {
    Fixture f;
    QCOMPARE(windowtest::ShownTitle(f.window.get()), QString("KolbarG: New File"));
    QVERIFY(f.notifier.texts.empty());  // the tables were read
    const std::pair<const char*, const char*> shown[] = {
        {"it", "20.0"},       {"is1", "600"},       {"il1", "3000"},     {"il2", "2000"},   {"ilt", "3000"},
        {"ilg", "6000"},      {"ilpp", "12000"},    {"ie", "2.10E+5"},   {"igm", "1.15"},   {"iufa", "1.00"},
        {"isigx1", "-100.0"}, {"isigx3", "-100.0"}, {"isigy1", "-30.0"}, {"itau1", "40.0"}, {"ip1", "0.050"},
        {"iproj", "Project"}, {"iident", "Test"},   {"ilkc", "6000"},    {"imcs", "12.0"},  {"imcf", "24.0"}};
    for (auto [name, text] : shown) {
        QVERIFY2(f.Box(name)->text() == text, name);
        QCOMPARE(common::BoxColour(f.Box(name)), common::kPlainColour);
    }
    QCOMPARE(f.Get<QTabWidget>("sstabcont")->currentIndex(), 0);
    QVERIFY(f.Get<QRadioButton>("Optcontyes")->isChecked());
    for (const char* name : {"ilkc", "imcs", "imcf"}) QVERIFY(!f.Box(name)->isEnabled());
    QVERIFY(f.Get<QRadioButton>("owidthyes")->isChecked());
    QVERIFY(!f.Get<QToolButton>("glasses3")->isHidden());
    QCOMPARE(f.Get<QLabel>("text_uf")->text(), QString("Allowable Usage Factor, UF ="));
    QVERIFY(f.Get<QRadioButton>("opt_lrfd")->isChecked());
    QVERIFY(f.Get<QRadioButton>("optbuckling")->isChecked());
    QCOMPARE(f.Get<QComboBox>("cbofyp")->currentIndex(), 2);
    QCOMPARE(f.Get<QComboBox>("cbofyp")->count(), int(f.window->State().Materials.grades.size()));
    QVERIFY(!f.Box("ifyp")->isEnabled());  // a table grade

    // No check runs before the first activation; then the default case is listed.
    QCOMPARE(f.List()->topLevelItemCount(), 0);
    QVERIFY(f.Start());
    const QStringList texts = f.Column(0);
    QVERIFY(texts.size() >= 7);
    QCOMPARE(texts[0], QString("GIRDER BUCKLING CONTROL:  (1 = Support, 2 = field  g = girder, p = plate)"));
    QVERIFY(texts[1].startsWith("Le = "));
    const kolbarg::GirderResults& r = f.window->State().Results;
    QVERIFY(!f.window->State().Status.NotEvaluated());
    QCOMPARE(texts[2], QString::fromStdString(r.BucklingRow1.Label + r.BucklingRow1.Values));
    QCOMPARE(f.Column(1)[2], QString::fromStdString(r.BucklingRow1.Ratio));
    QCOMPARE(f.List()->headerItem()->text(0), QString("Control"));
    QCOMPARE(f.List()->headerItem()->text(1), QString("Interaction Ratio"));
    QCOMPARE(f.List()->headerItem()->text(2), QString("Reference "));
    // Verdict colours: dark green within the usage factor, dark red above.
    const QColor colour = f.List()->topLevelItem(2)->foreground(1).color();
    QVERIFY(colour == QColor(0, 128, 0) || colour == QColor(128, 0, 0));
    QVERIFY(f.List()->topLevelItem(2)->font(1).bold());
    QVERIFY(f.List()->topLevelItem(0)->font(0).bold());
    QVERIFY(!f.Get<QGroupBox>("fr_err")->isVisible());
    // The yield stresses of the default grade fill their boxes.
    QVERIFY(f.window->State().Input.fyp > 0);
    QCOMPARE(f.Box("ifyp")->text().toFloat(), f.window->State().Input.fyp);
}

// "0" in t: the box keeps the text typed, warns, takes the focus back, and
// the case is checked with t = 0 all the same.
void MainWindowTest::plateThicknessRuleWarnsAndStillRecalculates() {
    for (const char* typed : {"0"}) {
        Fixture f;
        QVERIFY(f.Start());
        const QStringList before = f.Column(0) + f.Column(1);
        f.Type("it", typed, "isigx1");
        // The rule's warning; the check with t = 0 may add its own
        // "Error in calculation" (the plate flange cannot be worked out).
        const auto warnings = f.Warnings();
        QVERIFY(!warnings.empty());
        QCOMPARE(warnings[0], std::string(" 0.1 <= t "));
        for (size_t i = 1; i < warnings.size(); ++i) QCOMPARE(warnings[i], std::string("Error in calculation"));
        QCOMPARE(f.Box("it")->text(), QString("0"));
        QCOMPARE(f.window->State().Input.t, 0.0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Box("it")));
        QCOMPARE(common::BoxColour(f.Box("it")), common::kPlainColour);
        // Recalculated: the list is not the one of t = 20 any more, and a
        // check that failed says so instead of showing old results.
        QVERIFY(f.Column(0) + f.Column(1) != before);
        if (f.window->State().Status.NotEvaluated()) QVERIFY(f.Get<QGroupBox>("fr_err")->isVisible());
        // 0.1 is accepted (the single 0.1 is not below the limit).
        f.Type("it", "0.1", "isigx1");
        const auto later = f.Warnings();
        QVERIFY(std::find(later.begin(), later.end(), " 0.1 <= t ") == later.end());
        QCOMPARE(f.Box("it")->text(), QString("0.1"));
    }
}

void MainWindowTest::commaAndPointAreBothDecimalSeparators() {
    Fixture f;
    QVERIFY(f.Start());
    const std::tuple<const char*, double, const char*> cases[] = {
        {"12,5", 12.5, "12.5"}, {"12.5", 12.5, "12.5"}, {"  7.5 ", 7.5, "7.5"}};
    for (auto [typed, stored, shown] : cases) {
        f.Type("it", typed, "isigx1");
        QCOMPARE(f.window->State().Input.t, stored);
        QCOMPARE(f.Box("it")->text(), QString(shown));
    }
    f.Type("igm", "1,000");  // no digit grouping: reads as 1
    QCOMPARE(f.Box("igm")->text(), QString("1.00"));
    QVERIFY(f.Warnings().empty());
    f.Type("ip1", "-0,0125");
    QCOMPARE(f.Box("ip1")->text(), QString("-0.0125"));  // "##0.000" would write another psd, -0.013
    QCOMPARE(f.window->State().Input.psd, -0.0125);      // the number typed, as a case file gives it
}

void MainWindowTest::decimalCommaLocaleRejectsText() {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        Fixture f;
        QVERIFY(f.Start());
        QCOMPARE(f.window->DecimalMode(), common::DecimalMode(-1));
        QCOMPARE(f.Box("it")->text(), QString("20,0"));
        f.Type("it", "12.5", "isigx1");
        QCOMPARE(f.window->State().Input.t, 12.5);
        QCOMPARE(f.Box("it")->text(), QString("12,5"));
        const QStringList before = f.Column(0) + f.Column(1);
        f.Type("it", "abc", "isigx1");
        QCOMPARE(f.Warnings(), std::vector<std::string>{"Input string mismatch "});
        QCOMPARE(f.window->State().Input.t, 12.5);  // unchanged
        QCOMPARE(f.Box("it")->text(), QString("abc"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Box("it")));
        QCOMPARE(common::BoxColour(f.Box("it")), common::kFocusColour);  // stays light yellow
        // No check stands beside a box that holds no value: the list says why.
        QVERIFY(before.size() > 2);
        QCOMPARE(f.Column(0),
                 QStringList{"No results: the check could not be evaluated (t = \"abc\" is not a number)"});
        // E's rule is its value's, typed in the locale's form: 999,6 is
        // refused though its pattern writes it 1,00E+3, and shown as typed.
        f.Type("it", "20", "isigx1");
        f.Type("ie", "999,6", "il1");
        QCOMPARE(f.Box("ie")->text(), QString("999,6"));
        auto warnings = f.Warnings();
        QCOMPARE(std::count(warnings.begin(), warnings.end(), " 1000 <= E-modulus "), 1);
        QCOMPARE(f.window->State().Input.E, 999.6f);
        f.Type("ie", "1000", "il1");
        QCOMPARE(f.Box("ie")->text(), QString("1,00E+3"));
        warnings = f.Warnings();
        QCOMPARE(std::count(warnings.begin(), warnings.end(), " 1000 <= E-modulus "), 0);
    }
    QLocale::setDefault(saved);
}

// Both ends of every range pass; one step outside warns with the box's text.
// A case file whose built-up girder has tf = 0.05 mm (the dialog's box takes
// tf >= 0.1; the T can be built) opens with the value, and neither the list
// nor the ratios give a verdict; Save writes the value back as it was read.
void MainWindowTest::fileDimensionAgainstItsBoxsRuleGivesNoVerdict() {
    QTemporaryDir dir;
    const QString path = dir.filePath("thin flange.kbrg");
    Fixture f;
    QVERIFY(f.Start());
    const kolbarg::GirderInput written =
        f.OpenChanged(path, [](kolbarg::GirderInput& in) { in.GirderDims.tf = in.GirderBuiltUp.T.tf = 0.05f; });
    QCOMPARE(f.Warnings(), std::vector<std::string>{});
    const std::string refusal = "tf (girder) = 0.05 is refused (tf >= 0.1)";
    QCOMPARE(f.window->State().Status.Reason(), refusal);
    QVERIFY(f.Column(0).join("|").contains(QString::fromStdString(refusal)));
    for (const QString& ratio : f.Column(1)) QVERIFY2(ratio.isEmpty() || ratio == "N/A", qPrintable(ratio));
    windowtest::SaveScreenshot("kolbarg-file-refused-dimension");
    f.Action("mnusave")->trigger();
    QCOMPARE(*common::ReadFileBytes(path.toStdString()), kolbarg::InputFileBytes(written));
}

// A built-up T whose flange (B 10) is narrower than its web (tw 12): the
// profile's reason takes four lines and more, more than the Error frame
// holds. A reader scrolls it whole with the wheel, one whole line after
// another, in the frame at its size in the shown window: the reason opened,
// a refusal of a long word typed while the frame shows (its word broken
// inside, not running out sideways), and the reason again after a case
// without one hid the frame. The result list's line reads whole across the
// list.
void MainWindowTest::aLongReasonReadsWholeInTheErrorFrameAndTheList() {
    QTemporaryDir dir;
    const QString path = dir.filePath("narrow flange.kbrg");
    Fixture f;
    QVERIFY(f.Start());
    auto* frame = f.Get<QGroupBox>("fr_err");
    auto* label = f.Get<QLabel>("lab_err");
    auto* scroll = f.Get<QScrollArea>("lab_err_scroll");
    const auto narrowFlange = [](kolbarg::GirderInput& in) {
        in.GirderDims.B = in.GirderBuiltUp.T.B = 10;
        in.GirderDims.tw = in.GirderBuiltUp.T.tw = 12;
    };
    f.OpenChanged(path, narrowFlange);
    QApplication::processEvents();
    QVERIFY(frame->isVisible());
    QVERIFY2(label->text().contains("flange width B less than the web thickness tw"), qPrintable(label->text()));
    windowtest::SaveScreenshot("kolbarg-long-reason");
    QString unread = ReasonUnread(scroll, label);
    QVERIFY2(unread.isEmpty(), qPrintable(unread));
    // At 96 dots per inch and more the reason is taller than the frame.
    if (label->logicalDpiY() >= 96) QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QTreeWidgetItem* line = nullptr;
    for (int i = 0; i < f.List()->topLevelItemCount(); ++i)
        if (f.List()->topLevelItem(i)->text(0).contains("flange width B less than")) line = f.List()->topLevelItem(i);
    QVERIFY(line);
    const QString cut = windowtest::LineCut(f.List(), line);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));

    f.Type("it", QString(45, 'W'));
    QCOMPARE(f.Warnings(), std::vector<std::string>{"Input string mismatch "});
    QApplication::processEvents();
    QVERIFY2(label->text().contains("\"WWWWWWWWWW"), qPrintable(label->text()));
    windowtest::SaveScreenshot("kolbarg-long-word-reason");
    unread = ReasonUnread(scroll, label);
    QVERIFY2(unread.isEmpty(), qPrintable(unread));

    f.Type("it", "20");
    f.OpenChanged(dir.filePath("sound.kbrg"),
                  [](kolbarg::GirderInput& in) { in.GirderDims.B = in.GirderBuiltUp.T.B = 200; });
    QApplication::processEvents();
    QVERIFY2(!frame->isVisible(), qPrintable(label->text()));
    f.OpenChanged(path, narrowFlange);
    QApplication::processEvents();
    QVERIFY(frame->isVisible());
    unread = ReasonUnread(scroll, label);
    QVERIFY2(unread.isEmpty(), qPrintable(unread));
}

// A refusal whose reason is taller than the Error frame: the user clicks the
// arrows of the frame's bar to read on. Each click scrolls a line and leaves
// the box as it is: no refusal again, the focus still in the box.
void MainWindowTest::aClickOnTheErrorFramesBarLeavesNoBox() {
    Fixture f;
    QVERIFY(f.Start());
    auto* scroll = f.Get<QScrollArea>("lab_err_scroll");
    QLineEdit* box = f.Box("it");
    f.Type("it", QString(48, 'W'), "isigx1");
    QCOMPARE(f.Warnings(), std::vector<std::string>{"Input string mismatch "});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    QTest::qWait(20);  // laid out with the reason
    QScrollBar* bar = scroll->verticalScrollBar();
    QVERIFY(bar->isVisible() && bar->maximum() > 0);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QPoint down =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar).center();
    for (int click = 1; click <= 3; ++click) {
        const int before = bar->value();
        QTest::mouseClick(bar, Qt::LeftButton, {}, down);
        QCOMPARE(f.Warnings(), std::vector<std::string>{});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        QVERIFY2(bar->value() > before || bar->value() == bar->maximum(), qPrintable(QString::number(click)));
    }
    QVERIFY(bar->value() > 0);
}

void MainWindowTest::rangeRulesOfTheBoxes() {
    Fixture f;
    QVERIFY(f.Start());
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
        bool warns;
    };
    const std::map<std::string, const char*> rule = {{"igm", " 0.5 < gm < 2.5 "},   {"iufa", " 0.5 < UF < 1.5 "},
                                                     {"ie", " 1000 <= E-modulus "}, {"is1", " 10 <= s1  "},
                                                     {"il1", " l1 >= 50 "},         {"ilt", " 50 <= lt "},
                                                     {"ilg", " Lg >= 50 "}};
    const std::map<std::string, const char*> valid = {{"igm", "1.15"}, {"iufa", "1"},   {"ie", "210000"},
                                                      {"is1", "600"},  {"il1", "3000"}, {"ilt", "3000"},
                                                      {"ilg", "6000"}};
    const Case cases[] = {
        {"igm", "0.5", "0.50", false},    {"igm", "2.5", "2.50", false},      {"igm", "0.49", "0.49", true},
        {"igm", "2.51", "2.51", true},    {"iufa", "1.5", "1.50", false},     {"iufa", "1.51", "1.51", true},
        {"ie", "999.6", "999.6", true},  // refused though its pattern writes 1.00E+3
        {"ie", "1000", "1.00E+3", false}, {"ie", "210000", "2.10E+5", false}, {"is1", "5", "5", true},
        {"is1", "600", "600", false},     {"il1", "49", "49", true},          {"ilt", "49", "49", true},
        {"ilg", "6000", "6000", false},
    };
    for (const Case& c : cases) {
        f.Type(c.box, c.typed);
        QCOMPARE(f.Box(c.box)->text(), QString(c.shown));
        // Other texts (the check's own "Error in calculation" for an
        // absurd case) may follow; the rule's text is what counts here.
        const auto warnings = f.Warnings();
        const bool warned = std::find(warnings.begin(), warnings.end(), rule.at(c.box)) != warnings.end();
        QVERIFY2(warned == c.warns, (std::string(c.box) + " " + c.typed).c_str());
        if (c.warns) {
            QCOMPARE(warnings[0], std::string(rule.at(c.box)));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Box(c.box)));
            // The returned focus asks for a correction; leaving the box with
            // the value still wrong would warn again.
            f.Type(c.box, valid.at(c.box));
            f.Warnings();
        }
    }
    // A value that breaks its rule is stored all the same.
    QCOMPARE(f.window->State().Input.s, 600.0);
    f.Type("is1", "5");
    f.Warnings();
    QCOMPARE(f.window->State().Input.s, 5.0);
    f.Type("is1", "600");
    // The user's own grade: fyg's range is checked at both ends.
    auto* cbofys = f.Get<QComboBox>("cbofys");
    const int own = cbofys->count() - 1;
    cbofys->setCurrentIndex(own);
    emit cbofys->activated(own);
    QVERIFY(f.Box("ifys")->isEnabled());
    const std::pair<const char*, bool> fys[] = {{"40", true}, {"2001", true}, {"50", false}, {"2000", false}};
    for (auto [typed, warns] : fys) {
        f.Type("ifys", typed);
        QCOMPARE(f.Warnings(), warns ? std::vector<std::string>{" 50 <= fys <= 2000 "} : std::vector<std::string>{});
        if (warns) f.Type("ifys", "355");
        f.Warnings();
    }
    QCOMPARE(f.window->State().Input.fyg, 2000.0f);
}

void MainWindowTest::enterAndArrowKeysMoveAsOrdered() {
    Fixture f;
    QVERIFY(f.Start());
    auto box = [&](const char* name) { return static_cast<QWidget*>(f.Box(name)); };
    QCOMPARE(f.Press("ip1", Qt::Key_Return), box("iproj"));
    QCOMPARE(f.Press("ip1", Qt::Key_Down), box("il1"));
    QCOMPARE(f.Press("il1", Qt::Key_Up), box("ip1"));
    QCOMPARE(f.Press("il2", Qt::Key_Down), box("ilg"));
    QCOMPARE(f.Press("ie", Qt::Key_Return), box("il1"));  // recommended values
    QCOMPARE(f.Press("igm", Qt::Key_Return), box("iufa"));
    QCOMPARE(f.Press("iufa", Qt::Key_Return), f.Get("cbofyp"));
    QTest::keyClick(f.Get("cbofyp"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.Get("cbofys"));
    QTest::keyClick(f.Get("cbofys"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("ie"));

    // Own values of the continuous girder: Enter in ie goes to ilkc.
    f.Get<QRadioButton>("optcontno")->click();
    QCOMPARE(f.window->State().Input.OwnValuesContinuous, std::int16_t(1));
    QVERIFY(f.Box("ilkc")->isEnabled());
    QCOMPARE(f.Press("ie", Qt::Key_Return), box("ilkc"));
    QCOMPARE(f.Press("imcf", Qt::Key_Return), box("il1"));
    // Sniped with own values: to ilks.
    f.Get<QTabWidget>("sstabcont")->setCurrentIndex(1);
    QCOMPARE(f.window->State().Input.SnipedGirder, std::int16_t(1));
    f.Get<QRadioButton>("optsnipedno")->click();
    QCOMPARE(f.Press("ie", Qt::Key_Return), box("ilks"));

    // Enter in iproj stores the project and moves on; no check runs.
    f.Box("iproj")->setFocus(Qt::MouseFocusReason);
    f.Box("iproj")->setText("Deck 4");
    const QStringList before = f.Column(1);
    f.List()->clear();
    QTest::keyClick(f.Box("iproj"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("iident"));
    QCOMPARE(f.window->State().Input.Project, std::string("Deck 4"));
    QCOMPARE(f.List()->topLevelItemCount(), 0);
    Q_UNUSED(before);
}

void MainWindowTest::geometryCorrectionMovesTheFocus() {
    Fixture f;
    QVERIFY(f.Start());
    // L1 20000 with L2 2000 and Lp 12000: Lp is raised to 22000.
    f.Type("il1", "20000", "il2");
    QCOMPARE(f.Warnings(), std::vector<std::string>{" Lp >= (L1+L2),Program corrects the value  "});
    QCOMPARE(f.window->State().Input.Lp, 22000.0);
    QCOMPARE(f.Box("ilpp")->text(), QString("22000"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Box("ilpp")));
    QVERIFY(!f.window->State().Status.NotEvaluated());
}

void MainWindowTest::viewsSwitch() {
    Fixture f;
    QVERIFY(f.Start());
    f.Get<QRadioButton>("optyield")->click();
    QCOMPARE(f.window->State().Input.ResultView, std::int16_t(1));
    QCOMPARE(f.Column(0)[0], QString("GIRDER YIELD CHECK:"));
    QVERIFY(f.Column(0)[1].startsWith("(check at points 1-2, plate(p) and girder(g)). Effective width Le = "));
    QVERIFY(!f.Get<QCheckBox>("z_chbox")->isEnabled());
    // The safety format keeps the yield view and rewrites the references.
    f.Get<QRadioButton>("opt_wsd")->click();
    QCOMPARE(f.window->State().Input.gm, 1.0f);
    QCOMPARE(f.Box("igm")->text(), QString("1.00"));
    QCOMPARE(f.Get<QLabel>("text_uf")->text(), QString("Basic Usage Factor, n0 ="));
    QVERIFY(f.Get<QRadioButton>("optyield")->isChecked());
    QVERIFY(f.Column(0)[1].endsWith(" , ref DNV OS C201, sec 6, C400"));
    f.Get<QRadioButton>("opt_lrfd")->click();
    QCOMPARE(f.Box("igm")->text(), QString("1.15"));

    f.Get<QRadioButton>("Option1")->click();
    const QStringList both = f.Column(0);
    QCOMPARE(both[0], QString("GIRDER BUCKLING CONTROL:  (1 = Support, 2 = field  g = girder, p = plate)"));
    QVERIFY(both.filter(QRegularExpression("^GIRDER YIELD CHECK:\\(check at points 1-2")).size() == 1);
    QVERIFY(f.Get<QCheckBox>("z_chbox")->isEnabled());

    f.Get<QRadioButton>("optbuckling")->click();
    QVERIFY(f.Column(0)[1].startsWith("Le = "));
}

void MainWindowTest::optionsStoreTheirFields() {
    Fixture f;
    QVERIFY(f.Start());
    auto& in = f.window->State().Input;
    f.Get<QCheckBox>("stiff_chbox")->click();
    QCOMPARE(in.StiffenerContinuous, std::int16_t(1));
    f.Get<QCheckBox>("yield_chbox")->click();
    QCOMPARE(in.OnlyPoint2, std::int16_t(1));
    f.Get<QRadioButton>("owidthno")->click();
    QCOMPARE(in.EffectiveWidthMethod, std::int16_t(1));
    QVERIFY(f.Get<QToolButton>("glasses3")->isHidden());
    f.Get<QRadioButton>("owidthyes")->click();
    QVERIFY(!f.Get<QToolButton>("glasses3")->isHidden());
    // +/- twice restores the pressure and its display.
    auto* sign = f.Get<QPushButton>("Command3");
    sign->click();
    QCOMPARE(in.psd, -0.05);
    QCOMPARE(f.Box("ip1")->text(), QString("-0.050"));
    sign->click();
    QCOMPARE(f.Box("ip1")->text(), QString("0.050"));
    // Sniped tab: the sniped option shows the flag; the heading follows.
    in.OwnValuesSniped = 1;
    f.Get<QTabWidget>("sstabcont")->setCurrentIndex(1);
    QVERIFY(f.Get<QRadioButton>("optsnipedno")->isChecked());
    QVERIFY(f.Box("ilks")->isEnabled());
    QCOMPARE(f.Column(0)[0], QString("GIRDER BUCKLING CONTROL:  (2 = field  g = girder, p = plate)"));
    QVERIFY(!f.Get<QCheckBox>("z_chbox")->isEnabled());
    f.Get<QTabWidget>("sstabcont")->setCurrentIndex(0);
    QCOMPARE(in.SnipedGirder, std::int16_t(0));
    QVERIFY(f.Get<QRadioButton>("Optcontyes")->isChecked());
    // New brings the defaults back.
    f.Action("mnunew")->trigger();
    QCOMPARE(in.StiffenerContinuous, std::int16_t(0));
    QVERIFY(!f.Get<QCheckBox>("stiff_chbox")->isChecked());
    QVERIFY(!f.Get<QCheckBox>("yield_chbox")->isChecked());
}

void MainWindowTest::databaseMenuOnlyInTheBatchVariant() {
    Fixture plain;
    QVERIFY(plain.Start());
    QVERIFY(!plain.Get<QMenu>("mnudb")->menuAction()->isVisible());
    plain.window->Activate();
    QVERIFY(!plain.Get<QMenu>("mnudb")->menuAction()->isVisible());
    Fixture batch(true);
    QVERIFY(batch.Start());
    batch.window->Activate();
    QVERIFY(batch.Get<QMenu>("mnudb")->menuAction()->isVisible());
}

// Dialogs and drawings of later versions must not look as if they worked.
void MainWindowTest::unavailableCommandsAreDisabled() {
    Fixture f;
    // The profile dialogs, the bracket guideline, the print items and More
    // Results are there.
    for (const char* name : {"mnugirderl", "mnugirderrhs", "mnustiffenerib", "mnuprbu", "mnupryi", "mnuprbuyi"}) {
        QVERIFY2(f.Action(name)->isEnabled(), name);
    }
    for (const char* name : {"bracket_pic", "cmdpic_gird", "cmdpic_stiff", "CmdResult"}) {
        QVERIFY2(f.Get<QPushButton>(name)->isEnabled(), name);
    }
    // So are the pictures of the moment factors.
    for (const char* name : {"glasses5", "glasses6"}) {
        QVERIFY2(f.Get<QToolButton>(name)->isEnabled(), name);
    }
}

void MainWindowTest::helpOpensAtContentsAndSearch() {
    Fixture f;
    f.Action("mnuhelpcont")->trigger();
    QVERIFY(f.notifier.texts.empty());
    auto* help = f.window->findChild<common::HelpWindow*>("help");
    QVERIFY(help);
    QVERIFY(help->Ready());
    QVERIFY(help->isVisible());
    QCOMPARE(help->Tabs()->currentIndex(), 0);
    QTRY_VERIFY(help->Page()->toPlainText().contains("KolbarG: girder check"));
    f.Action("mnuhelpsearch")->trigger();
    QCOMPARE(f.window->findChildren<common::HelpWindow*>().size(), 1);  // one help window
    QCOMPARE(help->Tabs()->currentIndex(), 1);
    // The full-text search finds the batch page by a word only it holds.
    QHelpSearchEngine* search = help->Engine()->searchEngine();
    QTRY_VERIFY_WITH_TIMEOUT(help->Indexed(), 20000);
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    search->search("comment");
    QVERIFY(searched.wait(20000));
    QCOMPARE(search->searchResultCount(), 1);
    QCOMPARE(search->searchResults(0, 1).first().url().fileName(), QString("batch.html"));
}

void MainWindowTest::aboutAndExplanationWindows() {
    Fixture f;
    QVERIFY(f.Start());
    f.Action("mnuabout")->trigger();
    auto* about = f.window->findChild<QDialog*>("about");
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), QString("About K O L B A R G "));
    QStringList texts;
    for (QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
    QVERIFY(texts.contains("Version 2.2.1"));
    QVERIFY(texts.contains("Girder check based on DNV-RP-C201"));
    f.Action("mnuabout")->trigger();  // shown again: still one box
    QCOMPARE(f.window->findChildren<QDialog*>("about").size(), 1);

    // Lgt0 of the last check, in whole millimetres.
    f.Get<QToolButton>("glasses4")->click();
    auto* lgt = f.window->findChild<QDialog*>("Infolgt");
    QVERIFY(lgt && lgt->isVisible());
    QCOMPARE(lgt->findChild<QLabel*>("olgto")->text(),
             QString::fromStdString(common::FormatNumber(f.window->State().Values.Lgt0, "#0")));
    f.Get<QToolButton>("glasses2")->click();
    auto* stress = f.window->findChild<QDialog*>("InfoSTRESS");
    QVERIFY(stress && stress->windowTitle() == "Stresses");
    // The basic usage factors of the WSD format, as a picture of the table.
    f.Get<QToolButton>("cmd_uf")->click();
    auto* uf = f.window->findChild<QDialog*>("InfoUF");
    QVERIFY(uf && uf->isVisible() && uf->windowTitle() == "Basic Usage factor");
    QVERIFY(!uf->findChild<QLabel*>("Picture1")->pixmap().isNull());
    // The moment factors, from either tab's button: one window, which closes
    // on a click on its picture.
    f.Get<QToolButton>("glasses5")->click();
    f.Get<QToolButton>("glasses6")->click();
    QCOMPARE(f.window->findChildren<QDialog*>("Infomoment").size(), 1);
    QPointer<QDialog> moment = f.window->findChild<QDialog*>("Infomoment");
    QVERIFY(moment->isVisible());
    QCOMPARE(moment->windowTitle(), QString("Moment factors DNV-OS-C101, Sec 5, G 604"));
    QLabel* picture = moment->findChild<QLabel*>("Picture1");
    QVERIFY(!picture->pixmap().isNull());
    QTest::mouseClick(picture, Qt::LeftButton);
    QTRY_VERIFY(!moment);
}

// Each explanation window closes on a click on the parts it names and stays
// open on a click anywhere else: the two texts only on their text, the Lgt0
// window on any of its four labels or its background, the moment factors on
// the picture or the background, the usage factors on the picture or the
// background but not on the reference below it.
void MainWindowTest::explanationWindowsCloseOnTheirOwnParts() {
    Fixture f;
    QVERIFY(f.Start());
    struct Window {
        const char *button, *name;
        bool background;
        std::function<bool(common::ExplanationWindow*, QLabel*)> closes;
    };
    auto onlyText = [](common::ExplanationWindow* w, QLabel* l) { return l == w->Text(); };
    auto every = [](common::ExplanationWindow*, QLabel*) { return true; };
    const Window windows[] = {
        {"glasses2", "InfoSTRESS", false, onlyText},
        {"glasses3", "InfoMETHOD", false, onlyText},
        {"glasses4", "Infolgt", true, every},
        {"glasses5", "Infomoment", true, every},
        {"cmd_uf", "InfoUF", true, [](common::ExplanationWindow*, QLabel* l) { return l->objectName() == "Picture1"; }},
    };
    for (const Window& w : windows) {
        auto open = [&]() -> common::ExplanationWindow* {
            f.Get<QToolButton>(w.button)->click();
            auto* window = f.window->findChild<common::ExplanationWindow*>(w.name);
            return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
        };
        common::ExplanationWindow* window = open();
        QVERIFY2(window, w.name);
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        QVERIFY2(labels.size() >= 1, w.name);
        for (int k = 0; k < labels.size(); ++k) {
            window = open();
            QVERIFY2(window, w.name);
            QLabel* label = window->findChildren<QLabel*>().at(k);
            if (!label->isVisible()) continue;
            const bool closes = w.closes(window, label);
            const QByteArray what = QByteArray(w.name) + " on " + label->text().left(20).toUtf8();
            QPointer<common::ExplanationWindow> alive(window);
            QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
            QApplication::processEvents();
            if (closes) QTRY_VERIFY2(!alive || !alive->isVisible(), what);
            else QVERIFY2(alive && alive->isVisible(), what);
        }
        // The background: a corner of the window, inside its margin.
        window = open();
        QVERIFY2(window, w.name);
        QPointer<common::ExplanationWindow> alive(window);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(1, 1));
        QApplication::processEvents();
        if (w.background) QTRY_VERIFY2(!alive || !alive->isVisible(), w.name);
        else QVERIFY2(alive && alive->isVisible(), w.name);
        if (alive) alive->close();
        QApplication::processEvents();
    }
}

namespace {
// Takes the place of the desktop for file links.
class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { urls.push_back(url); }

public:
    std::vector<QUrl> urls;
};
}  // namespace

void MainWindowTest::manualsOpenFromTheDocumentationFolder() {
    Fixture f;
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    f.Action("mnuTheory")->trigger();
    f.Action("mnuDatabaseDoc")->trigger();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(catcher.urls.size(), size_t(2));
    const QDir docs(QDir::current().filePath("Documentation"));
    QCOMPARE(catcher.urls[0].toLocalFile(), docs.filePath("KolbarG Theory Manual.pdf"));
    QCOMPARE(catcher.urls[1].toLocalFile(), docs.filePath("KolbarG Database File.pdf"));
    // Both are built from the manual sources.
    for (const QUrl& url : catcher.urls) {
        QFile pdf(url.toLocalFile());
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(url.toLocalFile()));
        QVERIFY(pdf.read(5) == "%PDF-");
    }
}

namespace {
common::FileChoice Choice(const QString& path, int filterIndex = 1) { return {path, filterIndex}; }

// Writes a new-project case under `path`, with its identification.
// The new-project case as the program saves it: its stiffener built from
// the tables beside the programs, so that the file names a profile they hold,
// and the yield stresses their grades give.
void WriteCase(const QString& path, const std::string& identification) {
    auto state = std::make_unique<kolbarg::GirderState>();
    QVERIFY(common::ReadProfileTables(MERVANE_DATA_DIR, state->Profiles).ok());
    QVERIFY(common::ReadMaterials(MERVANE_DATA_DIR, state->Materials).ok());
    state->MemberMaterials = state->Materials;
    kolbarg::SetDefaultInput(*state);
    kolbarg::PlateYield(*state, state->Input.PlateGrade);
    kolbarg::SetGirderProfile(*state, state->Input.GirderType);
    kolbarg::SetStiffenerProfile(*state, state->Input.StiffenerType);
    state->Input.Identification = identification;
    QVERIFY(kolbarg::SaveInputFile(*state, path.toStdString()).saved);
}

std::vector<std::string> Recent(common::MemorySettingsStore& store) { return common::RecentFiles(store).Entries(); }

// The File menu's recent-file entry k, by its caption.
QAction* RecentEntry(Fixture& f, int k) {
    for (QAction* action : f.Get<QMenu>("mnufile")->actions()) {
        if (action->isVisible() && action->text().startsWith(QString("%1. ").arg(k))) return action;
    }
    return nullptr;
}
}  // namespace

void MainWindowTest::openSaveAndSaveAsRoundTrip() {
    QTemporaryDir dir;
    const QString a = dir.filePath("deck a.kbrg"), b = dir.filePath("deck b.kbrg");
    Fixture f;
    QVERIFY(f.Start());
    auto& in = f.window->State().Input;
    f.Type("it", "15,5", "isigx1");
    f.Type("iident", "Frame 12", "igm");

    // Save of a new case asks for a name, and asks again before it replaces
    // a file that is already there; the name enters the recent files.
    f.files.answers.push_back(Choice(a));
    f.Action("mnusave")->trigger();
    QVERIFY(f.files.saved.back().confirmOverwrite);
    QVERIFY(f.Warnings().empty());
    QVERIFY(QFile::exists(a));
    QCOMPARE(windowtest::ShownTitle(f.window.get()), "KolbarG: " + a);
    QCOMPARE(Recent(f.settings), std::vector<std::string>{a.toStdString()});
    QCOMPARE(f.files.saved.back().filters, QStringList{"KolbarG case (*.kbrg)"});

    // New, then Open: the case comes back and is shown.
    f.Action("mnunew")->trigger();
    QCOMPARE(in.t, 20.0);
    QCOMPARE(in.CurrentFile, std::string("New File"));
    f.files.answers.push_back(Choice(a));
    f.Action("mnuopen")->trigger();
    QVERIFY(f.Warnings().empty());
    QCOMPARE(in.t, 15.5);
    QCOMPARE(in.Identification, std::string("Frame 12"));
    QCOMPARE(f.Box("it")->text(), QString("15.5"));
    QCOMPARE(f.Box("iident")->text(), QString("Frame 12"));
    QCOMPARE(f.files.opened.back().filters.size(), 3);
    QVERIFY(f.Column(0)[1].startsWith("Le = "));  // checked again

    // Save As under a new name; Save then writes there without a dialog.
    f.files.answers.push_back(Choice(b));
    f.Action("mnusaveas")->trigger();
    QCOMPARE(in.CurrentFile, b.toStdString());
    QCOMPARE(Recent(f.settings), (std::vector<std::string>{b.toStdString(), a.toStdString()}));
    f.Type("it", "12", "isigx1");
    const size_t dialogs = f.files.saved.size();
    f.Action("mnusave")->trigger();
    QCOMPARE(f.files.saved.size(), dialogs);
    f.Action("mnunew")->trigger();
    f.files.answers.push_back(Choice(b));
    f.Action("mnuopen")->trigger();
    QCOMPARE(in.t, 12.0);

    // A cancelled dialog changes nothing.
    f.Action("mnuopen")->trigger();
    f.Action("mnusaveas")->trigger();
    QCOMPARE(in.CurrentFile, b.toStdString());
    QVERIFY(f.Warnings().empty());

    // A file that cannot be read: its name, the line and why; a folder is
    // no missing file. A byte-order mark before the version is no fault.
    const QString cut = dir.filePath("cut.kbrg");
    QVERIFY(common::SaveFileAtomic(cut.toStdString(), "221\r\nProject\r\nTest\r\n2\r\nx\r\n"));
    f.files.answers.push_back(Choice(cut));
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{"Error in input file - " + cut.toStdString() +
                                                    "\nline 5: Type mismatch: \"x\" is not a number"
                                                    "\nIt was read as KolbarG case (*.kbrg), the format its extension "
                                                    "names."});
    f.files.answers.push_back(Choice(dir.path()));
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{"Error in input file - " + dir.path().toStdString() +
                                                    "\nit is a folder, not a file"});
    const QString bom = dir.filePath("bom.kbrg");
    QVERIFY(common::SaveFileAtomic(bom.toStdString(), "\xEF\xBB\xBF" + *common::ReadFileBytes(b.toStdString())));
    f.files.answers.push_back(Choice(bom));
    f.Action("mnuopen")->trigger();
    QVERIFY(f.Warnings().empty());
    QCOMPARE(in.CurrentFile, bom.toStdString());
    QCOMPARE(in.t, 12.0);
}

// The local forces an oldest-format (.qng) case carries, which no box shows,
// belong to that case only: a .fg case opened after it is checked without
// them, and a Save, which writes the current format that has no place for
// them, says it leaves them out and leaves the window on the case saved.
void MainWindowTest::localForcesOfAnOldestFormatCaseStayWithIt() {
    QTemporaryDir dir;
    const QString fixtures = QString(MERVANE_TEST_DIR) + "/../files/fixtures/";
    const QString fg = dir.filePath("deck.fg"), qng = dir.filePath("bottom.qng");
    QVERIFY(QFile::copy(fixtures + "case.fg", fg));
    {
        // The stiffener of the file, a row of the tables beside the programs.
        QFile in(fixtures + "case.qng"), out(qng);
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        QByteArray bytes = in.readAll();
        QVERIFY(bytes.contains(",250,75,11,13,"));
        out.write(bytes.replace(",250,75,11,13,", ",150,90,9,9,"));
    }
    Fixture f;
    QVERIFY(f.Start());
    // The .qng case saved: the file holds it without its local forces (10 kNm,
    // 20 kNm and 5 kN in the file), and the user is told.
    // Opened, the file says once what it does not hold and the values taken.
    const std::string qngNote =
        "This QuenG file holds no value for some settings of the case; they are taken as: UF = 1.00; Lp = 12000 mm; "
        "\"Consider Vsd/Vrd > 0.5\" not ticked; \"Only point 2\" not ticked; safety format LRFD; \"Stiffener "
        "continuous through girder\" not ticked.\n\n"
        "The material table gives other yield stresses than the file holds: the plate grade \"NV-27\" gives fyp = "
        "265 MPa where the file holds 235 MPa. The file names its grades by their places in the table, and the table "
        "may have changed since the file was saved; the case is checked with the table's values.";
    // The stiffener is row 5 of the shipped bulb flats (HP 120x7); NV-27
    // gives 265 MPa up to 50 mm, where the file holds 315.
    const std::string fgNote =
        "This Fenk file holds no value for some settings of the case; they are taken as: the girder a built-up T of "
        "the stored dimensions; the stiffener BF 120x7.0, which row 5 of the bulb-flat table holds (the file names "
        "the stiffener by its row alone); Tau = 40.0 MPa; Lp = 12000 mm; \"Optimize z*\" not ticked; web in section "
        "class 4: Yes; effective width of plate: Yes (Method 1); \"Consider Vsd/Vrd > 0.5\" not ticked; \"Only "
        "point 2\" not ticked; safety format LRFD with gm = 1.00; \"Stiffener continuous through girder\" not "
        "ticked.\n\n"
        "The material table gives other yield stresses than the file holds: the girder grade \"NV-27\" gives fyg = "
        "265 MPa where the file holds 315 MPa. The file names its grades by their places in the table, and the table "
        "may have changed since the file was saved; the case is checked with the table's values.";
    f.files.answers.push_back(Choice(qng, 3));
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{qngNote});
    const QStringList withForces = f.Column(0) + f.Column(1);
    f.Action("mnusave")->trigger();
    const std::string kbrg = dir.filePath("bottom.kbrg").toStdString();
    QCOMPARE(f.Warnings(), std::vector<std::string>{
                               "The local forces of the QuenG case (support moment 10.0 kNm, field moment 20.0 kNm, "
                               "shear force 5.0 kN) are not kept in a .kbrg file: " +
                               kbrg + " holds the case without them, and opened again it is checked without them."});
    QCOMPARE(f.window->State().Input.CurrentFile, kbrg);
    // The window (its list, title and page) shows the case the file holds:
    // the same as the file opened again.
    const auto printed = [&f] {
        common::RecordingSurface page;
        f.window->PrintPage(page);
        return windowtest::PageTexts(page);
    };
    const QStringList afterSave = f.Column(0) + f.Column(1);
    const auto pageAfterSave = printed();
    QVERIFY(afterSave != withForces);
    QVERIFY(!f.window->isWindowModified());
    QCOMPARE(f.window->windowTitle(), QString::fromStdString("KolbarG: " + kbrg + "[*]"));
    f.files.answers.push_back(Choice(QString::fromStdString(kbrg)));
    f.Action("mnuopen")->trigger();
    QVERIFY(f.Warnings().empty());
    QCOMPARE(f.Column(0) + f.Column(1), afterSave);
    QCOMPARE(printed(), pageAfterSave);
    // Saved again, a case without local forces says nothing more.
    f.Action("mnusave")->trigger();
    QVERIFY(f.Warnings().empty());

    // The .fg file opened over the saved case (the .qng case without its
    // forces), and over the .qng case itself: the same results, and the same
    // word of what the format does not hold.
    f.files.answers.push_back(Choice(fg, 2));
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{fgNote});
    const QStringList overSaved = f.Column(0) + f.Column(1);
    f.files.answers.push_back(Choice(qng, 3));
    f.Action("mnuopen")->trigger();
    f.files.answers.push_back(Choice(fg, 2));
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(), (std::vector<std::string>{qngNote, fgNote}));
    QCOMPARE(f.Column(0) + f.Column(1), overSaved);
}

void MainWindowTest::missingFileNeverBecomesTheCaseFile() {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.kbrg"), missing = dir.filePath("gone.kbrg");
    Fixture f;
    QVERIFY(f.Start());
    f.files.answers.push_back(Choice(a));
    f.Action("mnusaveas")->trigger();
    f.Type("it", "17", "isigx1");
    const QStringList listed = f.Column(0) + f.Column(1);

    f.files.answers.push_back(Choice(missing));
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{"can't find file - " + missing.toStdString()});
    QCOMPARE(f.window->State().Input.CurrentFile, a.toStdString());
    QCOMPARE(f.window->State().Input.t, 17.0);
    QCOMPARE(f.Column(0) + f.Column(1), listed);

    // Save writes the case to its own file, never under the missing name.
    f.Action("mnusave")->trigger();
    QVERIFY(!QFile::exists(missing));
    f.Action("mnunew")->trigger();
    f.files.answers.push_back(Choice(a));
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.window->State().Input.t, 17.0);

    // A recent entry whose file was deleted: it moves to the top, then the
    // message; the case stays.
    f.settings.values.clear();
    common::RecentFiles(f.settings).Saved(missing.toStdString());
    common::RecentFiles(f.settings).Saved(a.toStdString());
    f.window->Activate();
    f.Action("mnunew")->trigger();
    QAction* second = RecentEntry(f, 2);
    QVERIFY(second);
    second->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{"can't find file - " + missing.toStdString()});
    QCOMPARE(Recent(f.settings), (std::vector<std::string>{missing.toStdString(), a.toStdString()}));
    QCOMPARE(f.window->State().Input.CurrentFile, std::string("New File"));
}

// Start A, B, C, D. Open E: E, A, B, C. Open B through the dialog: B, E, A,
// C. Choose entry 4 (C): C, B, E, A. Save As F: F, C, B, E. Save As B while
// F is the current file: B, F, C, B.
void MainWindowTest::recentFilesFollowTheWorkedSequence() {
    QTemporaryDir dir;
    std::map<char, QString> file;
    for (char name : {'A', 'B', 'C', 'D', 'E', 'F'}) {
        file[name] = dir.filePath(QString(name) + ".kbrg");
        if (name != 'F') WriteCase(file[name], std::string(1, name));
    }
    Fixture f;
    for (char name : {'D', 'C', 'B', 'A'}) common::RecentFiles(f.settings).Saved(file[name].toStdString());
    QVERIFY(f.Start());
    auto list = [&](const char* names) {
        std::vector<std::string> paths;
        for (const char* c = names; *c; ++c) paths.push_back(file[*c].toStdString());
        return paths;
    };
    auto shown = [&]() {
        std::vector<std::string> captions;
        for (QAction* action : f.Get<QMenu>("mnufile")->actions()) {
            if (action->isVisible() && action->text().size() > 3 && action->text()[1] == '.') {
                captions.push_back(action->text().toStdString());
            }
        }
        return captions;
    };
    QCOMPARE(shown().size(), size_t(4));

    f.files.answers.push_back(Choice(file['E']));
    f.Action("mnuopen")->trigger();
    QCOMPARE(Recent(f.settings), list("EABC"));
    f.files.answers.push_back(Choice(file['B']));
    f.Action("mnuopen")->trigger();
    QCOMPARE(Recent(f.settings), list("BEAC"));
    QCOMPARE(f.window->State().Input.Identification, std::string("B"));
    QAction* fourth = RecentEntry(f, 4);
    QVERIFY(fourth);
    fourth->trigger();
    QCOMPARE(Recent(f.settings), list("CBEA"));
    QCOMPARE(f.window->State().Input.Identification, std::string("C"));
    f.files.answers.push_back(Choice(file['F']));
    f.Action("mnusaveas")->trigger();
    QCOMPARE(Recent(f.settings), list("FCBE"));
    f.files.answers.push_back(Choice(file['B']));
    f.Action("mnusaveas")->trigger();
    QCOMPARE(Recent(f.settings), list("BFCB"));
    const std::vector<std::string> captions = {"1. " + file['B'].toStdString(), "2. " + file['F'].toStdString(),
                                               "3. " + file['C'].toStdString(), "4. " + file['B'].toStdString()};
    QCOMPARE(shown(), captions);
    QVERIFY(f.Warnings().empty());
}

void MainWindowTest::batchWindowLoadsRowsAndWritesResults() {
    QTemporaryDir dir;
    const QString batch = dir.filePath("two decks.fenki");
    QVERIFY(QFile::copy(QString(MERVANE_TEST_DIR) + "/fixtures/two-decks.fenki", batch));
    Fixture f(true);
    QVERIFY(f.Start());
    f.Action("mnudatabase")->trigger();
    auto* window = f.window->findChild<QMainWindow*>("database");
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Database "));
    auto* list = window->findChild<QComboBox*>("cbodatabase");
    QCOMPARE(list->count(), 1);  // a fresh window lists one blank entry
    QVERIFY(!list->isEnabled());

    f.files.answers.push_back(Choice(batch));
    window->findChild<QAction*>("mnfileopen")->trigger();
    QVERIFY(f.Warnings().empty());
    // The comment line is no case, so no entry.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QString("Deck A"));
    QCOMPARE(list->itemText(1), QString("Deck B"));
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(window->findChild<QLabel*>("databasefile")->text(), batch);
    // The first data row is the case, shown in the main window.
    auto& in = f.window->State().Input;
    QCOMPARE(in.Identification, std::string("Deck A"));
    QCOMPARE(f.Box("iident")->text(), QString("Deck A"));
    QCOMPARE(f.window->CurrentFolder(), dir.path());

    // Choosing a row loads it ("15,5" reads with either separator).
    list->setCurrentIndex(1);
    emit list->activated(1);
    QCOMPARE(in.Identification, std::string("Deck B"));
    QCOMPARE(in.t, 15.5);
    QCOMPARE(f.Box("it")->text(), QString("15.5"));
    const QStringList shownB = f.Column(1);
    qobject_cast<kolbarg::BatchWindow*>(window)->ChooseRow(0);  // a comment loads nothing
    QCOMPARE(in.Identification, std::string("Deck B"));
    QCOMPARE(f.Column(1), shownB);
    QCOMPARE(list->currentText(), QString("Deck B"));

    // Results: a header, the comment as its own line, one line per case.
    window->findChild<QAction*>("mnufilesave")->trigger();
    QVERIFY(f.Warnings().empty());
    const QString result = dir.filePath("two decks.fenko");
    QCOMPARE(window->findChild<QLabel*>("outputfile")->text(), result);
    QFile out(result);
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = out.readAll().split('\n');
    QCOMPARE(lines.size(), 5);  // four lines, each ending in CR LF
    QCOMPARE(lines[1], QByteArray("%Two decks of the test ship\r"));
    const QList<QByteArray> deckB = lines[3].trimmed().split('\t');
    QCOMPARE(deckB.size(), 72);
    QCOMPARE(deckB[0], QByteArray("Ship 7"));
    QCOMPARE(deckB[1], QByteArray("Deck B"));
    QCOMPARE(deckB[26], QByteArray("15.5"));  // cell 27, t, in its general form
    QCOMPARE(lines[0].trimmed().split('\t').size(), 72);

    // For a look by eye, beside the main window's picture.
    window->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("kolbarg-batch-window.png"));
    // "Back to Program" puts the window away; the table stays.
    window->findChild<QPushButton*>("Command1")->click();
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(f.window->Batch().RowCount, std::int16_t(3));
}

// Own moment factors, then back to the recommended ones: the boxes show 12 and
// 24 and the yield view is the new project's. On the shipped tables (fyg 315
// for the 20 mm flange; Wyg_yield = 3.511250E+6, q Lg^2 = 4.5E+9 Nmm):
//   UFyg = (30 + 4.5E9 / 12 / 3.511250E+6) / 315 * 1.15 = 136.80 / 273.91 = 0.50
//   UFzg = (4.5E9 / 12 / (315 / 1.15 - 30)) / 3.511250E+6 = 0.44
// (km1 10 / km2 20 left in place gave 0.58 and 0.53).
void MainWindowTest::ownFactorsThenRecommendedShowAFreshCase() {
    Fixture fresh;
    QVERIFY(fresh.Start());
    fresh.Get<QRadioButton>("optyield")->click();
    Fixture f;
    QVERIFY(f.Start());
    f.Get<QRadioButton>("optyield")->click();
    f.Get<QRadioButton>("optcontno")->click();
    f.Type("imcs", "10", "imcf");
    f.Type("imcf", "20");
    QCOMPARE(f.window->State().Input.Km2Continuous, 20.0f);
    QVERIFY(f.Column(1) != fresh.Column(1));
    f.Get<QRadioButton>("Optcontyes")->click();
    QCOMPARE(f.Box("imcs")->text(), QString("12.0"));
    QCOMPARE(f.Box("imcf")->text(), QString("24.0"));
    QCOMPARE(f.Column(0), fresh.Column(0));
    QCOMPARE(f.Column(1), fresh.Column(1));
    QCOMPARE(f.Column(2), fresh.Column(2));
    const QStringList labels = f.Column(0), ratios = f.Column(1);
    int girderSide = -1, modulusGirder = -1;
    for (int i = 0; i < labels.size(); ++i) {
        if (labels[i].startsWith("Point 1g: UF = Sigy/fyd")) girderSide = i;
        if (labels[i].contains("g: Sigyd = ")) modulusGirder = i;
    }
    QVERIFY(girderSide >= 0 && modulusGirder >= 0);
    QCOMPARE(ratios[girderSide], QString("0.50"));
    QCOMPARE(ratios[modulusGirder], QString("0.44"));
}

// A batch file that cannot be read names the line and why; a row whose
// profile is not in its table is listed, loads nothing when chosen and says
// why, and the case on show stays as it was.
void MainWindowTest::batchWindowSaysWhyAFileOrRowIsRefused() {
    QTemporaryDir dir;
    const std::string good =
        "Deck\tG1\t0\t1\t355\t355\t210000\t1.15\t0\t0\t0\t0\t\t\t\t0\t0\t0\tTG\t600x200x12x20\t0\tLR\t150x90x9x9\t"
        "3000\t2000\t6000\t12000\t3000\t600\t20\t-100\t-100\t-30\t40\t0.05\r\n";
    std::string refused = good;
    refused.replace(refused.find("G1"), 2, "G2");
    refused.replace(refused.find("150x90x9x9"), 10, "151x90x9x9");
    auto write = [&](const char* name, const std::string& bytes) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return dir.filePath(name);
    };
    Fixture f(true);
    QVERIFY(f.Start());
    f.Action("mnudatabase")->trigger();
    auto* window = f.window->findChild<QMainWindow*>("database");
    auto* list = window->findChild<QComboBox*>("cbodatabase");

    f.files.answers.push_back(Choice(write("bad.fenki", good + "\r\nEnd\r\n")));
    window->findChild<QAction*>("mnfileopen")->trigger();
    QCOMPARE(f.notifier.texts.back(), "Error in Database File - " + dir.filePath("bad.fenki").toStdString() +
                                          "\nline 2: empty line before the End line");
    QCOMPARE(list->count(), 1);
    // A byte-order mark is no part of the first project name.
    f.files.answers.push_back(Choice(write("bom.fenki", "\xEF\xBB\xBF" + good + "End\r\n")));
    window->findChild<QAction*>("mnfileopen")->trigger();
    QCOMPARE(f.window->State().Input.Project, std::string("Deck"));

    f.files.answers.push_back(Choice(write("rows.fenki", good + refused + "End\r\n")));
    window->findChild<QAction*>("mnfileopen")->trigger();
    QCOMPARE(list->count(), 2);
    auto& in = f.window->State().Input;
    QCOMPARE(in.Identification, std::string("G1"));
    const QStringList shown = f.Column(0) + f.Column(1);
    const std::size_t before = f.notifier.texts.size();
    list->setCurrentIndex(1);
    emit list->activated(1);
    QCOMPARE(f.notifier.texts.size(), before + 1);
    QCOMPARE(
        f.notifier.texts.back(),
        std::string("Girder G2 (row 2) cannot be checked: stiffener profile L 151x90x9.0x9.0 is not in the L table"));
    QCOMPARE(in.Identification, std::string("G1"));
    QCOMPARE(list->currentIndex(), 0);  // the row list names the case kept
    // The case in force stays, checked again and shown whole; the message
    // said why the row was not taken.
    QVERIFY(shown.size() > 2);
    QCOMPARE(f.Column(0) + f.Column(1), shown);
}

// Real message boxes, closed by a "user" as soon as they show. A box takes
// the focus from the box being left and gives the window its activation
// back when it closes; neither may start the handling that showed it again.
void MainWindowTest::warningBoxesDoNotLoop() {
    Fixture f(false, true);
    QVERIFY(f.Start());
    QStringList shown;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            QCOMPARE(box->windowTitle(), QString("KolbarG"));
            box->button(QMessageBox::Ok)->click();
        }
    });
    user.start(20);
    // Waits until no box has come for half a second; false when boxes keep
    // coming for five seconds (a loop).
    auto settles = [&] {
        for (int i = 0; i < 10; ++i) {
            const qsizetype n = shown.size();
            QTest::qWait(500);
            if (shown.size() == n) return true;
        }
        return false;
    };
    // Tau = 300 with fyp = 315 leaves no shear reduction (1 - 3 (300/315)^2
    // < 0): every check of this case ends in "Error in calculation".
    f.Type("itau1", "300", "ip1");
    QVERIFY(settles());
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.first(), QString("Error in calculation"));
    // The window gets its activation back after the box; whenever that
    // arrives, it starts no chain of boxes.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QVERIFY(settles());
    QVERIFY(shown.size() <= 2);
    // A real return of the user checks again, then quiet.
    const qsizetype beforeReturn = shown.size();
    f.window->Activate();
    QVERIFY(settles());
    QVERIFY(shown.size() > beforeReturn);
    QVERIFY(shown.size() - beforeReturn <= 2);
    QCOMPARE(shown.last(), QString("Error in calculation"));
    QVERIFY(f.Get<QGroupBox>("fr_err")->isVisible());
    user.stop();
}

// A girder row outside its table cannot be built: the handler that meets it
// ends at the window's boundary with the error shown, the program goes on and
// nothing of the last results stays on show.
void MainWindowTest::failedHandlerShowsItsErrorAndNoOldResults() {
    Fixture f;
    QVERIFY(f.Start());
    auto& in = f.window->State().Input;
    in.GirderType = kolbarg::kTableL;
    in.GirderRows[kolbarg::kRowL] = 99;
    f.Get<QRadioButton>("owidthno")->click();  // rebuilds the girder profile first
    QVERIFY(f.Get<QGroupBox>("fr_err")->isVisible());
    QVERIFY(!f.Get<QLabel>("lab_err")->text().isEmpty());
    for (const QString& ratio : f.Column(1)) QVERIFY(ratio.isEmpty());  // no usage factor on show
    QVERIFY(f.Column(0).join(' ').contains("could not be evaluated"));
    // Nor does the tripping-bracket window show Lgt0 of the earlier check.
    f.Get<QToolButton>("glasses4")->click();
    auto* lgt = f.window->findChild<QDialog*>("Infolgt");
    QVERIFY(lgt);
    QCOMPARE(lgt->findChild<QLabel*>("olgto")->text(), QString("not evaluated"));
    lgt->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The case can be mended and is checked again.
    in.GirderRows[kolbarg::kRowL] = 0;
    f.Get<QRadioButton>("owidthyes")->click();
    QVERIFY(!f.window->State().Status.NotEvaluated());
    QVERIFY(f.Column(0)[1].startsWith("Le = "));
    f.Get<QToolButton>("glasses4")->click();
    lgt = f.window->findChild<QDialog*>("Infolgt");
    QVERIFY(lgt);
    QVERIFY(QRegularExpression("^[0-9]+$").match(lgt->findChild<QLabel*>("olgto")->text()).hasMatch());
}

// A handler that fails after a check that could not be evaluated: the box
// and the state carry the handler's reason, not the one of the check before.
void MainWindowTest::failedHandlerAfterAFailedCheckShowsItsOwnReason() {
    Fixture f;
    QVERIFY(f.Start());
    auto& in = f.window->State().Input;
    in.Tau = 210;  // above fyp / sqrt(3): the effective width has no CtG
    f.Get<QRadioButton>("owidthno")->click();
    const std::string first = f.window->State().Status.Reason();
    QVERIFY(f.window->State().Status.NotEvaluated());
    QVERIFY(first.find("effective width") != std::string::npos);
    in.GirderType = kolbarg::kTableL;
    in.GirderRows[kolbarg::kRowL] = 99;
    f.Get<QRadioButton>("owidthyes")->click();  // rebuilds the girder profile first
    const std::string reason = f.window->State().Status.Reason();
    QVERIFY(f.window->State().Status.NotEvaluated());
    QVERIFY(!reason.empty() && reason != first);
    QCOMPARE(f.Get<QLabel>("lab_err")->text(), QString::fromStdString(common::kCheckNotEvaluated + reason));
    QVERIFY(f.Get<QGroupBox>("fr_err")->isVisible());
}

// Missing tables, an empty table (0 bytes or line ends only) and a damaged
// one alike: the message with the table, the line and the reason, then a
// window whose check fails cleanly.
// bfprof.dat cut to its first 10 rows: the new case (a built-up T girder, an
// L stiffener) is checked, saved, and opens again as it was saved, without a
// word: its bulb-flat rows (16 and 12), of kinds it does not use, are not
// looked up, and Save writes the same bytes again.
void MainWindowTest::aCaseSavedBesideATableCutShortOpensAgain() {
    QTemporaryDir folder;
    testtables::TablesWithOneReplaced(folder.path().toStdString(), "bfprof.dat",
                                      testtables::ShippedTableCut("bfprof.dat", 10));
    Fixture f(false, false, folder.path());
    QVERIFY(f.Start());
    QVERIFY(f.Warnings().empty());
    QVERIFY(!f.window->State().Status.NotEvaluated());
    const QString a = folder.filePath("deck.kbrg"), b = folder.filePath("again.kbrg");
    f.files.answers.push_back(Choice(a));
    f.Action("mnusave")->trigger();
    f.Action("mnunew")->trigger();
    f.files.answers.push_back(Choice(a));
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{});
    QCOMPARE(f.window->State().Input.CurrentFile, a.toStdString());
    f.files.answers.push_back(Choice(b));
    f.Action("mnusaveas")->trigger();
    QCOMPARE(common::ReadFileBytes(b.toStdString()), common::ReadFileBytes(a.toStdString()));
}

void MainWindowTest::missingTablesAreReportedAndTheWindowOpens() {
    // Every table is read and each one refused named in the one box of the
    // start. Without the material table no check runs; a profile table
    // refused stops only the profiles it holds: the new case (a built-up T
    // girder, an L stiffener) is refused with lprof.dat named, and checked
    // with bfprof.dat or tprof.dat refused.
    const struct {
        const char* table;  // "": no tables at all
        const char* bytes;
        std::vector<const char*> reasons;
        bool checked;  // the new case is checked
    } cases[] = {
        {"",
         "",
         {"DNVmat.dat: no such file", "bfprof.dat: no such file", "lprof.dat: no such file", "tprof.dat: no such file",
          "fprof.dat: no such file"},
         false},
        {"DNVmat.dat", "\r\n\r\n", {"DNVmat.dat: the table holds no rows"}, false},
        {"lprof.dat", "\r\n\r\n", {"lprof.dat: the table holds no rows"}, false},
        {"bfprof.dat", "\r\n\r\n", {"bfprof.dat: the table holds no rows"}, true},
        {"DNVmat.dat",
         "\"A\",355,16,-5,40,335,63,325,80,315,100,295,150,285\r\n\"Own\",1,1,1,1,1,1,1,1,1,1,1,1,1\r\n",
         {"DNVmat.dat, line 1: the yield stress fy2 -5 is outside 100 to 2000 MPa, the range of a steel"},
         false},
        {"lprof.dat",
         "150,90\r\n150,90,9,9\r\n",
         {"lprof.dat, line 1: the row is short: this line holds 2 of its 4 fields, and read on, the row would end "
          "inside line 2 (a row is 4 numbers and ends at a line end)"},
         false},
        {"tprof.dat",
         "100,100,11,11\r\n100,150,11,120\r\n",
         {"tprof.dat, line 2: the flange thickness tf 120 leaves no web below it in the height H 100"},
         true},
        {"bfprof.dat",
         "80,5,14,4,541\r\n100,6,155,4.5,774\r\n",
         {"bfprof.dat, line 2: the bulb width c 155 exceeds the height H 100"},
         true},
    };
    for (const auto& c : cases) {
        const char* table = c.table;
        QTemporaryDir folder;
        if (*table) testtables::TablesWithOneReplaced(folder.path().toStdString(), table, c.bytes);
        Fixture f(false, false, folder.path());
        std::string refusal;
        for (const char* reason : c.reasons)
            refusal += (refusal.empty() ? "" : "\n") +
                       ("Error in databasefile: " + folder.path().toStdString() + "/" + reason);
        QCOMPARE(f.Warnings(), std::vector<std::string>{refusal});
        QVERIFY(f.Start());  // the window opens and its check fails cleanly, saying why
        QCOMPARE(f.window->State().Status.NotEvaluated(), !c.checked);
        QVERIFY2(f.Warnings().empty(), table);
        if (c.checked) continue;
        // The material table names the start's refusal; a profile table its
        // own refusal, where the profile is looked up.
        const std::string said = f.window->State().Status.Reason();
        const std::string why = std::string(table) == "lprof.dat" ? "the L table was not read at start (" +
                                                                        refusal.substr(refusal.find(": ") + 2) + ")"
                                                                  : refusal;
        QVERIFY2(said == why, (said + " | " + why).c_str());
        QVERIFY(f.Get<QGroupBox>("fr_err")->isVisible());
        for (const QString& ratio : f.Column(1)) QVERIFY2(ratio.isEmpty() || ratio == "N/A", table);
        f.Action("mnuhelpcont")->trigger();
        const auto warnings = f.Warnings();
        QCOMPARE(warnings.size(), size_t(1));
        QVERIFY(QString::fromStdString(warnings[0]).startsWith("The help file cannot be found: "));
    }
}

// bfprof.dat cut to its first 300 bytes (inside its line 18): the start's box
// names it, and the L, T and flat-bar tables after it are read all the same.
// The new case (an L stiffener) is checked, saved and opens again without a
// word; a case with a bulb-flat stiffener is refused with the table's file,
// line and reason.
void MainWindowTest::aTableRefusedStopsOnlyItsOwnProfiles() {
    QTemporaryDir folder;
    testtables::TablesWithOneReplaced(folder.path().toStdString(), "bfprof.dat",
                                      testtables::ShippedTableBytes("bfprof.dat").substr(0, 300));
    Fixture f(false, false, folder.path());
    const std::string refusal = folder.path().toStdString() +
                                "/bfprof.dat, line 18: the file ends inside the row, after 1 of its 5 fields (a row "
                                "is 5 numbers)";
    QCOMPARE(f.Warnings(), std::vector<std::string>{"Error in databasefile: " + refusal});
    QVERIFY(f.Start());
    QVERIFY(!f.window->State().Status.NotEvaluated());
    const QString a = folder.filePath("deck.kbrg");
    f.files.answers.push_back(Choice(a));
    f.Action("mnusave")->trigger();
    f.Action("mnunew")->trigger();
    f.files.answers.push_back(Choice(a));
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{});
    QCOMPARE(f.window->State().Input.CurrentFile, a.toStdString());
    QVERIFY(!f.window->State().Status.NotEvaluated());
    f.OpenChanged(folder.filePath("bulb.kbrg"), [](kolbarg::GirderInput& in) {
        in.StiffenerType = kolbarg::kBulbFlat;
        in.StiffenerDims = {200, 0, 10, 0};
    });
    std::string said;
    for (const std::string& text : f.Warnings()) said += text + "|";
    QVERIFY2(said.find("the stiffener profile BF 200x10.0 of the file cannot be looked up: the bulb-flat table was "
                       "not read at start (" +
                       refusal + ")") != std::string::npos,
             said.c_str());
    QCOMPARE(f.window->State().Input.CurrentFile, a.toStdString());
}

// A table refused at start: its reason reads whole in the result list (the
// line wraps to the list's width) and in the Error frame (which scrolls
// rather than cut a line), and no box shows a value that was never read.
void MainWindowTest::aRefusedTableReadsWholeAndShowsNoValue() {
    QTemporaryDir folder;
    testtables::TablesWithOneReplaced(
        folder.path().toStdString(), "DNVmat.dat",
        "\"A\",355,16,345,40,335,63,325,80,3150,100,295,150,285\r\n\"User defined\",235,16,235,40,235,63,235,80,"
        "235,100,235,150,235\r\n");
    Fixture f(false, false, folder.path());
    QVERIFY(f.Start());
    const std::string refusal = "Error in databasefile: " + folder.path().toStdString() +
                                "/DNVmat.dat, line 1: the yield stress fy5 3150 is outside 100 to 2000 MPa, the range "
                                "of a steel";
    const auto warnings = f.Warnings();
    QVERIFY2(warnings == std::vector<std::string>{refusal}, warnings.empty() ? "none" : warnings[0].c_str());
    QCOMPARE(f.Column(0),
             QStringList{"No results: the check could not be evaluated (" + QString::fromStdString(refusal) + ")"});
    const QString cut = windowtest::NoResultsLineCut(f.List());
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Every line of the Error frame's text can be seen: the label holds it
    // whole, and where the frame shows only part of the label, the frame
    // scrolls over the rest.
    auto* error = f.Get<QLabel>("lab_err");
    QVERIFY(error->isVisible());
    QVERIFY2(windowtest::TextFits(error, error), qPrintable(error->text()));
    if (error->visibleRegion().boundingRect().height() < error->height()) {
        auto* scroll =
            error->parentWidget() ? qobject_cast<QScrollArea*>(error->parentWidget()->parentWidget()) : nullptr;
        QVERIFY2(scroll, "the frame cuts the text and does not scroll");
        QVERIFY(scroll->viewport()->height() + scroll->verticalScrollBar()->maximum() >= error->height());
    }
    for (const char* box : {"ifyp", "ifys"}) QCOMPARE(f.Box(box)->text(), QString());
    windowtest::SaveScreenshot(f.window.get(), "kolbarg-refused-table");
}

void MainWindowTest::rightClickShowsTheProfileMenu() {
    Fixture f;
    QVERIFY(f.Start());
    auto* profile = f.Get<QMenu>("mnuprofile");
    auto rightClick = [&](QWidget* w) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w, &event);
        const bool shown = profile->isVisible();
        profile->hide();
        return shown;
    };
    const std::pair<const char*, bool> cases[] = {
        {"fr3", true},          {"ListView1", true},   {"fr21", true},     {"it", true},      {"pic21", true},
        {"sstabcont", true},    {"stiff_chbox", true}, {"fr23", false},    {"fr_err", false}, {"opt_lrfd", false},
        {"shear_chbox", false}, {"cbofyp", false},     {"Command3", false}};
    for (auto [name, shows] : cases) QVERIFY2(rightClick(f.Get(name)) == shows, name);
    // A label inside a frame with the popup passes the click to its frame.
    QLabel* caption = nullptr;
    for (QLabel* label : f.Get("fr21")->findChildren<QLabel*>()) {
        if (label->text() == "t (thickness):") caption = label;
    }
    QVERIFY(caption);
    QVERIFY(rightClick(caption));
    QVERIFY(!rightClick(f.Get<QLabel>("text_gm")));
}

// The "Stiffened plate" frame parts the sketch from the profiles below it by
// a sunken line that ends at 0.95 of the frame's width; it is drawn.
void MainWindowTest::stiffenedPlateFrameHasItsSeparatorLine() {
    Fixture f;
    QVERIFY(f.Start());
    auto* frame = f.Get<QGroupBox>("fr31");
    auto* line = frame->findChild<QFrame*>("Line3");
    QVERIFY(line);
    QVERIFY(line->isVisible());
    QCOMPARE(line->frameShape(), QFrame::HLine);
    const QRect sketch = f.Get("pic21")->geometry();
    const QRect below = frame->findChild<QWidget*>("fr31_below")->geometry();
    QVERIFY(line->geometry().top() >= sketch.bottom() && line->geometry().bottom() <= below.top());
    QVERIFY(line->geometry().left() >= sketch.left());
    QVERIFY2(std::abs(line->geometry().right() + 1 - 0.95 * frame->width()) <= 2,
             qPrintable(QString("line ends at %1 of %2").arg(line->geometry().right() + 1).arg(frame->width())));
    // Across its middle a line of pixels unlike the frame's ground.
    const QImage drawn = frame->grab().toImage();
    const QColor ground = drawn.pixelColor(line->geometry().center().x(), sketch.bottom() + 1);
    int inked = 0;
    for (int y = line->geometry().top(); y <= line->geometry().bottom(); ++y)
        for (int x = line->geometry().left() + 4; x < line->geometry().right() - 4; x += 8)
            if (drawn.pixelColor(x, y) != ground) ++inked;
    QVERIFY2(inked >= (line->geometry().width() - 8) / 8, qPrintable(QString::number(inked)));
}

void MainWindowTest::gradeListsSetTheYieldBoxes() {
    Fixture f;
    QVERIFY(f.Start());
    auto& st = f.window->State();
    auto* plate = f.Get<QComboBox>("cbofyp");
    const int own = st.Materials.LastGrade();
    const float before = st.Input.fyp;
    plate->setCurrentIndex(own);
    emit plate->activated(own);
    QCOMPARE(st.Input.PlateGrade, std::int16_t(own));
    QVERIFY(f.Box("ifyp")->isEnabled());
    QCOMPARE(st.Input.fyp, before);  // the previous yield stress stays until one is typed
    f.Type("ifyp", "420");
    QCOMPARE(st.Input.fyp, 420.0f);
    // Enter with the girder's yield box closed (a table grade) goes on to E
    // and takes the value.
    QVERIFY(!f.Box("ifys")->isEnabled());
    f.Box("ifyp")->setFocus(Qt::MouseFocusReason);
    f.Box("ifyp")->selectAll();
    QTest::keyClicks(f.Box("ifyp"), "430");
    QTest::keyClick(f.Box("ifyp"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Box("ie")));
    QCOMPARE(st.Input.fyp, 430.0f);
    plate->setCurrentIndex(0);
    emit plate->activated(0);
    QVERIFY(!f.Box("ifyp")->isEnabled());
    // Grade 0 by its band for t = 20 mm, as the table gives it.
    QCOMPARE(st.Input.fyp, common::BandYield(st.Materials.grades[0], 20.0));
    QCOMPARE(f.Box("ifyp")->text(), QString::fromStdString(common::FormatNumber(st.Input.fyp, "#000")));
    // Either list rechecks the case with the grade it chose.
    windowtest::CheckChosenGradeRechecks(f, "cbofyp", "ifyp");
    if (QTest::currentTestFailed()) return;
    windowtest::CheckChosenGradeRechecks(f, "cbofys", "ifys");
}

// A girder item stores its kind before its dialog shows and keeps the
// tripping-bracket info button for the L, T and bulb-flat kinds only; the
// stiffener items leave that button alone.
void MainWindowTest::profileMenuSetsTheKindAndTheBracketInfo() {
    Fixture f;
    QVERIFY(f.Start());
    auto* info = f.Get<QToolButton>("glasses4");
    const struct {
        const char* item;
        bool girder;
        int kind;
        bool infoShown;
    } steps[] = {
        {"mnugirderrhs", true, 7, false}, {"mnugirderhp", true, 6, true},      {"mnugirderf", true, 4, false},
        {"mnugirderlb", true, 1, true},   {"mnugirderusp", true, 8, false},    {"mnustiffenerl", false, 0, false},
        {"mnugirdert", true, 2, true},    {"mnustiffenerrhs", false, 7, true}, {"mnugirderfb", true, 5, false},
    };
    for (const auto& step : steps) {
        f.Action(step.item)->trigger();
        const auto& in = f.window->State().Input;
        QCOMPARE(step.girder ? in.GirderType : in.StiffenerType, std::int16_t(step.kind));
        QVERIFY2(info->isHidden() != step.infoShown, step.item);
    }
}

// A case holding a value its box refuses (gm = 3.00, as a file or a batch
// row gives it): each girder and stiffener kind chosen from the Profile menu
// is shown as in a window without the refusal, with no verdict.
void MainWindowTest::kindChosenBesideARefusedValueIsShown() {
    Fixture plain;
    Fixture refused;
    QVERIFY(plain.Start());
    QVERIFY(refused.Start());
    refused.window->State().Input.gm = 3.0f;
    refused.window->InputToForm();
    refused.window->Recalculate();
    for (const char* item : {"mnugirderrhs", "mnugirderlb", "mnustiffenerusp", "mnugirderf", "mnustiffenerib"}) {
        plain.Action(item)->trigger();
        refused.Action(item)->trigger();
        QApplication::processEvents();
        QVERIFY2(refused.Column(0).join("|").contains("gm = 3.00 is refused"), item);
        for (const char* label : {"girderprof", "stiffenerprof"})
            QCOMPARE(refused.Get<QLabel>(label)->text(), plain.Get<QLabel>(label)->text());
    }
}

// Girder > RHS, then back to an L by a click into the L-table dialog left
// open: the dialog's kind is the case's again, the tripping-bracket info
// shows, and the geometry boxes stand where they stood throughout.
void MainWindowTest::backToTheLThroughItsDialogShowsTheBracketInfo() {
    Fixture f;
    QVERIFY(f.Start());
    auto* info = f.Get<QToolButton>("glasses4");
    auto* lt = f.Box("ilt");
    const QPoint at = lt->mapTo(f.window.get(), QPoint(0, 0));
    f.Action("mnugirderl")->trigger();
    QWidget* lDialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != f.window.get() && top->isVisible()) lDialog = top;
    QVERIFY(lDialog);
    f.Action("mnugirderrhs")->trigger();
    QCOMPARE(f.window->State().Input.GirderType, std::int16_t(7));
    QVERIFY(info->isHidden());
    QApplication::processEvents();  // the frame's grid laid out anew
    QCOMPARE(lt->mapTo(f.window.get(), QPoint(0, 0)), at);
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    lDialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(lDialog));
    QTRY_COMPARE(f.window->State().Input.GirderType, std::int16_t(0));
    QVERIFY(!info->isHidden());
    QApplication::processEvents();
    QCOMPARE(lt->mapTo(f.window.get(), QPoint(0, 0)), at);
}

// The Lgt0 window left open follows the case as the result list does: a
// girder without a flange has no Lgt0 (Eq 8.31 needs one), and both say
// "N/A", whether the girder was chosen or opened from a file.
void MainWindowTest::lgt0WindowShowsWhatTheListShows() {
    QTemporaryDir dir;
    const QString rhs = dir.filePath("rhs.kbrg");
    Fixture f;
    QVERIFY(f.Start());
    f.Get<QToolButton>("glasses4")->click();
    auto* lgt = f.window->findChild<QDialog*>("Infolgt");
    QVERIFY(lgt && lgt->isVisible());
    const auto shown = [lgt] {
        const QLabel* unit = lgt->findChild<QLabel*>("olgtounit");
        return lgt->findChild<QLabel*>("olgto")->text() + (unit->isHidden() ? "" : " " + unit->text());
    };
    const auto listed = [&f] { return QString::fromStdString(f.window->State().Results.TrippingLine.Values); };
    // The new case's built-up T: 0.55 x 200 x sqrt(E Af / (fy (Af + Aw / 3))), whole mm.
    QCOMPARE(shown(), listed());
    QVERIFY(QRegularExpression("^[0-9]+ mm$").match(shown()).hasMatch());
    f.Action("mnugirderrhs")->trigger();
    QCOMPARE(f.window->State().Input.GirderType, kolbarg::kRhs);
    QTRY_COMPARE(listed(), QString("N/A"));
    QCOMPARE(shown(), QString("N/A"));
    f.files.answers.push_back(Choice(rhs));
    f.Action("mnusaveas")->trigger();
    f.Action("mnunew")->trigger();
    QVERIFY(shown().endsWith(" mm"));
    f.files.answers.push_back(Choice(rhs));
    f.Action("mnuopen")->trigger();
    QVERIFY(f.Warnings().empty());
    QCOMPARE(f.window->State().Input.GirderType, kolbarg::kRhs);
    QCOMPARE(shown(), QString("N/A"));
    lgt->raise();
    windowtest::SaveScreenshot("kolbarg-lgt0-window-rhs");
}

// The case is rechecked when the user comes back from another window of the
// program (here the about box), not when the window is merely activated
// again after another program had the focus.
void MainWindowTest::onlyAReturnFromOwnWindowsRechecks() {
    Fixture f;
    QVERIFY(f.Start());
    QVERIFY(f.List()->topLevelItemCount() > 0);
    // Another program takes the focus and gives it back.
    f.List()->clear();
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!f.window->isActiveWindow());
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(f.window->isActiveWindow());
    QCOMPARE(f.List()->topLevelItemCount(), 0);
    // The about box has the focus, then the main window again.
    f.Action("mnuabout")->trigger();
    auto* about = f.window->findChild<QDialog*>("about");
    QVERIFY(about);
    about->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), about->windowHandle());
    QCOMPARE(f.List()->topLevelItemCount(), 0);
    f.window->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), f.window->windowHandle());
    QVERIFY(f.List()->topLevelItemCount() > 0);
}

// A picture of the window after start, for a look by eye.
void MainWindowTest::windowPicture() {
    Fixture f;
    QVERIFY(f.Start());
    const QDir folder(QCoreApplication::applicationDirPath());
    QVERIFY(f.window->grab().save(folder.filePath("kolbarg-main-window.png")));
    // On a real display (xvfb-run with QT_QPA_PLATFORM=xcb) also the screen
    // as the display server shows it.
    if (QGuiApplication::platformName() == "xcb") {
        QTest::qWait(500);
        QVERIFY(f.window->screen()->grabWindow(0).save(folder.filePath("kolbarg-main-screen.png")));
    }
}

// The new case gives UF1g = 0.71, UF1p = -0.01, UF2g = 0.19, UF2p = 0.18 and
// a shear ratio of 0.34 (the manual's worked example). Against UF = 0.50
// only UF1g fails (the shear limit is half of UF, 0.25): that line says so
// in the list and on the printed page, the others read as before.
void MainWindowTest::failingLineSaysItFailsOnScreenAndOnPaper() {
    Fixture f;
    QVERIFY(f.Start());
    const QStringList before = windowtest::ListColumn(f.List(), 2);
    QVERIFY(before.contains("  < 1.00 (Eq 7.50)"));
    f.Type("iufa", "0.5");
    const QStringList after = windowtest::ListColumn(f.List(), 2);
    QCOMPARE(after.mid(2, 5), QStringList({"  > 0.50 (Eq 7.50)", "  < 0.50 (Eq 7.51)", "  < 0.50 (Eq 7.52)",
                                           "  < 0.50 (Eq 7.53)", "  > 0.25  (Ch 7.8)"}));
    QCOMPARE(windowtest::ListColumn(f.List(), 1).mid(2, 5), QStringList({"0.71", "-0.01", "0.19", "0.18", "0.34"}));
    common::RecordingSurface page;
    f.window->PrintPage(page);
    const std::vector<std::string> texts = page.Texts();
    auto printed = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    QVERIFY(printed("  > 0.50 (Eq 7.50)"));
    QVERIFY(printed("  < 0.50 (Eq 7.52)"));
    QVERIFY(!printed("  < 0.50 (Eq 7.50)"));
}

// Sigy = -300 leaves Eq 7.16 without a real root: the list and the page say
// the same line over the buckling results, with Le, p0 and z* not evaluated
// (the width worked out from CyG = dy >= 1 is wider than the plate), and no
// buckling line shows "<" before its limit.
void MainWindowTest::noEffectivePlateOnScreenAndOnPaper() {
    Fixture f;
    QVERIFY(f.Start());
    f.Type("isigy1", "-300");
    QVERIFY(f.window->State().EffectivePlateStatus.NotEvaluated());
    const QStringList lines = windowtest::ListColumn(f.List(), 0);
    const QString summary = "Le = not evaluated    Sigxsd = -100.0 MPa    p0 = not evaluated    z* = not evaluated";
    QVERIFY2(lines.contains(summary), qPrintable(lines.join("\n")));
    const QStringList ratios = windowtest::ListColumn(f.List(), 1), references = windowtest::ListColumn(f.List(), 2);
    int notAvailable = 0;
    for (qsizetype i = 0; i < ratios.size(); ++i) {
        if (ratios[i] != "N/A") continue;
        ++notAvailable;
        QVERIFY2(!references[i].contains('<'), qPrintable(references[i]));
    }
    QVERIFY(notAvailable >= 2);
    common::RecordingSurface page;
    f.window->PrintPage(page);
    const std::vector<std::string> texts = page.Texts();
    QVERIFY(std::find(texts.begin(), texts.end(), summary.toStdString()) != texts.end());
}

// Closing, New, Open and a recent file ask before a changed case is set
// aside; each answer of the real question box does what it says.
void MainWindowTest::changedCaseIsNeverSetAsideWithoutAsking() {
    windowtest::UnsavedWorkChecks<kolbarg::MainWindow, kolbarg::MainWindowOptions>(
        {"kbrg", "igm", "1.33", "iufa", "girder"})
        .Run();
}

// Save and Print given by their keys act on the value typed into a box and
// not yet left, a text the box refuses stops them; New shows the new case's
// title, and the page names the file as it is spelt.
void MainWindowTest::commandsActOnTheValueStillBeingTyped() {
    windowtest::TypedValueCommandChecks<kolbarg::MainWindow, kolbarg::MainWindowOptions>(
        [](kolbarg::MainWindow& w) {
            common::RecordingSurface page;
            w.PrintPage(page);
            return windowtest::PageTexts(page);
        },
        {"kbrg", "ip1", "0.300", "it"})
        .Run();
}

// Sigx1 clicked into, then Girder profile > L-built-up, "abc" typed into a
// box of the dialog and Tab: after OK on "Input string mismatch " the dialog
// is the active window and a 7 typed goes into it, never over Sigx1.
// Every built-up dialog, girder and stiffener, over a case read from its file
// whose dimensions hold more digits than the boxes' patterns write (a T
// girder's H 600.5, which "##0" writes "601"): its boxes show them as the
// case holds them ("600.5"), and closed by OK, its close button or Escape,
// nothing typed, it leaves the case as it was, with
// no "*" and the same bytes saved. The close used to read H and B back from
// their rounded texts (the T girder's zp went from 79.1 to 79.2, and Save
// wrote H 601 and B 200). A dimension typed into the dialog is kept as typed
// by the close.
void MainWindowTest::closingABuiltUpDialogKeepsTheCase() {
    struct Pair {
        kolbarg::ProfileKind girder, stiffener;
        const char *girderItem, *girderName, *stiffenerItem, *stiffenerName;
    };
    using namespace kolbarg;
    const Pair pairs[] = {
        {kBuiltUpL, kBuiltUpL, "mnugirderlb", "girderlb", "mnustiffenerlb", "stifflb"},
        {kBuiltUpT, kBuiltUpT, "mnugirdertb", "girdertb", "mnustiffenertb", "stifftb"},
        {kBuiltUpFlatBar, kBuiltUpFlatBar, "mnugirderfb", "girderfb", "mnustiffenerfb", "stifffb"},
        {kRhs, kRhs, "mnugirderrhs", "girderrhs", "mnustiffenerrhs", "stiffrhs"},
        {kTrapezoid, kTrapezoid, "mnugirderusp", "girderusp", "mnustiffenerusp", "stiffusp"},
        {kBuiltUpT, kBuiltUpI, nullptr, nullptr, "mnustiffenerib", "stiffib"},
    };
    QTemporaryDir dir;
    for (const Pair& p : pairs) {
        Fixture f;
        QVERIFY(f.Start());
        GirderInput in = f.window->State().Input;
        in.GirderType = p.girder;
        in.GirderDims = {600.5, 200.25, 12.25, 20.25, 10.55};
        in.StiffenerType = p.stiffener;
        in.StiffenerDims = {200.4, 90.6, 9.25, 12.25};
        const QString path = dir.filePath(QString("%1.kbrg").arg(p.stiffenerName));
        QVERIFY(common::SaveFileAtomic(path.toStdString(), InputFileBytes(in)));
        f.files.Answer(path);
        f.Action("mnuopen")->trigger();
        (void)f.Warnings();  // the file holds no trapezoid's a: the reading names the one it takes
        QVERIFY2(windowtest::FileLines(path).contains("600.5"), p.stiffenerName);
        f.Action("mnusave")->trigger();  // the file as the program writes it
        for (const auto& [item, name] : {std::pair{p.girderItem, p.girderName}, {p.stiffenerItem, p.stiffenerName}}) {
            if (!item) continue;
            for (windowtest::DialogClose how :
                 {windowtest::DialogClose::Ok, windowtest::DialogClose::CloseButton, windowtest::DialogClose::Escape}) {
                const char* shownH = item == p.girderItem ? "600.5" : "200.4";
                const QByteArray failed = windowtest::LookedAtAndClosed(f, item, name, how, path, shownH);
                QVERIFY2(failed.isEmpty(), QByteArray(name) + " close " + QByteArray::number(int(how)) + ": " + failed);
            }
        }
        for (const auto& [item, name, typed] :
             {std::tuple{p.girderItem, p.girderName, "600.6"}, {p.stiffenerItem, p.stiffenerName, "200.6"}}) {
            if (!item) continue;
            const QByteArray failed = windowtest::TypedAndClosed(f, item, name, path, typed);
            QVERIFY2(failed.isEmpty(), QByteArray(name) + ": " + failed);
        }
    }
    // A case of the older .fg format: its built-up T girder (line 5) with the
    // same digits, saved as a .kbrg before the dialog is looked at.
    const QString old =
        windowtest::FixtureWithReplaced(MERVANE_TEST_DIR "/../files/fixtures/case.fg", "\r\n500,150,10,16,",
                                        "\r\n600.5,200.25,12.25,20.25,", dir.filePath("old.fg"));
    QVERIFY(!old.isEmpty());
    Fixture f;
    QVERIFY(f.Start());
    f.files.Answer(old);
    f.Action("mnuopen")->trigger();
    (void)f.Warnings();
    QCOMPARE(f.window->State().Input.GirderType, std::int16_t(kBuiltUpT));
    QCOMPARE(f.window->State().Input.GirderBuiltUp.T.H, 600.5);
    const QString path = dir.filePath("old.kbrg");
    f.files.Answer(path);
    f.Action("mnusaveas")->trigger();
    for (windowtest::DialogClose how :
         {windowtest::DialogClose::Ok, windowtest::DialogClose::CloseButton, windowtest::DialogClose::Escape}) {
        const QByteArray failed = windowtest::LookedAtAndClosed(f, "mnugirdertb", "girdertb", how, path, "600.5");
        QVERIFY2(failed.isEmpty(), "old.fg close " + QByteArray::number(int(how)) + ": " + failed);
    }
}

void MainWindowTest::keysStayInTheProfileDialogAfterItsMessage() {
    common::MessageBoxCloser user;
    Fixture f(false, true);
    QVERIFY(f.Start());
    QLineEdit* sigx1 = f.Box("isigx1");
    const QString sigxText = sigx1->text();
    sigx1->setFocus(Qt::MouseFocusReason);
    f.window->findChild<QAction*>("mnugirderlb")->trigger();
    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = QApplication::activeWindow()) != nullptr && dialog != f.window.get());
    QVERIFY(user.Settles());
    auto* h = dialog->findChild<QLineEdit*>("isth");
    QVERIFY(h);
    h->setFocus(Qt::MouseFocusReason);
    h->selectAll();
    QTest::keyClicks(h, "abc");
    QTest::keyClick(h, Qt::Key_Tab);
    QVERIFY(user.Settles());
    QVERIFY2(user.shown.contains("Input string mismatch "), qPrintable(user.shown.join('|')));
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QWidget* keys = QApplication::focusWidget();
    QVERIFY(keys && keys->window() == dialog);
    QTest::keyClicks(keys, "7");
    QCOMPARE(sigx1->text(), sigxText);
    dialog->close();
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
