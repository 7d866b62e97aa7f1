// What every program's main window does alike, one table over the programs:
// Help opens the program's own help collection; in a decimal-comma setting
// every number box shows the comma once its value is taken; the project and
// identification boxes of the plate programs select nothing when they get
// the focus; every window a main window owns stays in front of it.
#include "common/core/RecordingSurface.h"
#include "common/ui/HelpWindow.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "kolbar1/ui/BatchWindow.h"
#include "kolbarg/ui/BatchWindow.h"
#include "kolbars/ui/BatchWindow.h"
#include "tests/kolbarg/files/BatchLines.h"
#include "tests/kolbars/files/BatchLines.h"
#include "kolbar1/files/InputFiles.h"
#include "kolbar2/files/InputFiles.h"
#include "kolbarg/files/InputFiles.h"
#include "kolbars/files/InputFiles.h"
#include "tests/common/CaseFileFields.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "tests/common/ui/LayoutChecks.h"
#include "tests/common/ui/RandomTyping.h"
#include "tests/common/ui/HelpSearchDriver.h"
#include "tests/common/ui/WindowSnapshot.h"

#include <cmath>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QPrintDialog>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QListWidget>
#include <QSignalSpy>
#include <QAbstractButton>
#include <QCheckBox>
#include <QWindow>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTreeWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <functional>
#include <memory>

namespace {

// A program's main window, shown, with its notifier.
struct Program {
    const char* name;  // as the help collection and its namespace name it
    const char* title;
    std::vector<const char*> dialogMenus;  // the menus whose items open the program's dialogs
    std::function<std::unique_ptr<QWidget>(common::RecordingNotifier&, common::MemorySettingsStore&)> make;
};

template <class Window, class Options>
std::unique_ptr<QWidget> Make(common::RecordingNotifier& notifier, common::MemorySettingsStore& settings) {
    return windowtest::MakeMainWindow<Window, Options>(notifier, settings);
}

const Program kPrograms[] = {
    {"kolbarg", "KolbarG Help", {"mnugirder", "mnustiffener"}, Make<kolbarg::MainWindow, kolbarg::MainWindowOptions>},
    {"kolbars", "KolbarS Help", {"mnustiff"}, Make<kolbars::MainWindow, kolbars::MainWindowOptions>},
    {"kolbar1", "Kolbar1 Help", {}, Make<kolbar1::MainWindow, kolbar1::MainWindowOptions>},
    {"kolbar2", "Kolbar2 Help", {}, Make<kolbar2::MainWindow, kolbar2::MainWindowOptions>},
};

}  // namespace

class EveryProgramWindowTest : public QObject {
    Q_OBJECT
private slots:
    void helpOpensTheProgramsOwnCollection();
    void commaSettingShowsTheCommaInEveryNumberBox();
    void freeTextBoxesSelectNothingOnFocus();
    void numberBoxesClickedSelectTheirWholeText();
    void commaSettingWritesTheCommaInEveryShownNumber();
    void formsStandClear();
    void momentFactorWarningNamesTheAcceptedRange();
    void helpNamesEveryMenuItemAndTheDesktopConventions();
    void ownedWindowsStayInFrontOfTheirMainWindow();
    void valueAgainstItsRuleLeavesNoVerdict();
    void valueAgainstItsRuleReadFromAFileLeavesNoVerdict();
    void valueAgainstItsRuleReadFromAnOlderFormatLeavesNoVerdict();
    void fileThatGoesOnAfterItsLastFieldIsRefused();
    void valueAgainstItsRuleInABatchRowLeavesNoVerdict();
    void refusedBoxOnATabPageIsNamedAndShown();
    void refusedValueNeverKeepsTheProgramOpen();
    void saveNamesTheCharactersTheCaseFileCannotHold();
    void helpSearchesFromTheUsersOwnCopy();
    void helpSearchListsEachPageOnce();
    void helpSearchFindsWordsWithHyphensAndDigits();
    void helpSearchWorksWhereTheCacheCannotBeWritten();
    void helpSearchFindsWhatThePagesShow();
    void typedValueIsTheNumberTheFileGivesBack();
    void boxShowsTheValueTheCaseHolds();
    void boxShowsTheValueAnOlderFormatHolds();
    void boxShowsTheValueABatchRowHolds();
};

void EveryProgramWindowTest::helpOpensTheProgramsOwnCollection() {
    for (const Program& p : kPrograms) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        window->findChild<QAction*>("mnuhelpcont")->trigger();
        auto* help = window->findChild<common::HelpWindow*>("help");
        QVERIFY2(help && help->Ready(), p.name);
        QCOMPARE(QFileInfo(help->Engine()->collectionFile()).fileName(), QString(p.name) + ".qhc");
        QCOMPARE(help->windowTitle(), QString(p.title));
        QTRY_COMPARE(help->Page()->source().host(), QString("org.mervane.") + p.name);
        QCOMPARE(help->Page()->documentTitle(), QString(p.title));
    }
}

// Each number box a user can type into gets its own value back with a
// decimal point typed; once taken, the box shows it in the setting's form
// (a comma, never a point) as the window showed it at the start.
void EveryProgramWindowTest::commaSettingShowsTheCommaInEveryNumberBox() {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Program& p : kPrograms) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        auto* project = window->findChild<QLineEdit*>("iproj");
        int commas = 0;
        for (QLineEdit* box : windowtest::TypingBoxes(window.get())) {
            if (windowtest::FreeTextBox(box)) continue;
            const QString shown = box->text();
            const QByteArray what = QByteArray(p.name) + " " + box->objectName().toUtf8() + " " + shown.toUtf8();
            QVERIFY2(!shown.contains('.'), what);
            commas += shown.contains(',');
            windowtest::TypeAndLeave(box, QString(shown).replace(',', '.'), project);
            QVERIFY2(notifier.texts.empty(),
                     what + ": " + QByteArray::fromStdString(notifier.texts.empty() ? "" : notifier.texts.front()));
            QVERIFY2(box->text() == shown, what + " shows " + box->text().toUtf8());
        }
        QVERIFY2(commas >= 2, p.name);
        // The boxes a user cannot type into now (disabled, on a hidden tab)
        // show their values in the same form.
        for (const QLineEdit* box : window->findChildren<QLineEdit*>())
            QVERIFY2(windowtest::FreeTextBox(box) || !box->text().contains('.'),
                     QByteArray(p.name) + " " + box->objectName().toUtf8() + " shows " + box->text().toUtf8());
    }
    QLocale::setDefault(saved);
}

// The plate programs' "Project name" and "Identification" are texts the
// user edits in place: focused by a click or by the Tab key they select
// nothing (the girder and stiffener programs leave the caret where the
// platform puts it).
void EveryProgramWindowTest::freeTextBoxesSelectNothingOnFocus() {
    for (const Program& p : {kPrograms[2], kPrograms[3]}) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        auto* project = window->findChild<QLineEdit*>("iproj");
        auto* ident = window->findChild<QLineEdit*>("iident");
        windowtest::TypeAndLeave(project, "Deck A", ident);
        windowtest::TypeAndLeave(ident, "Girder 7", project);
        for (QLineEdit* box : {project, ident}) {
            const QByteArray what = QByteArray(p.name) + " " + box->objectName().toUtf8();
            window->findChild<QLineEdit*>(box == project ? "iident" : "iproj")->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            box->setFocus(Qt::MouseFocusReason);
            QTest::qWait(20);
            QVERIFY2(box->hasFocus() && !box->hasSelectedText(), what + " by a click");
            box->clearFocus();
            QApplication::processEvents();
            box->setFocus(Qt::TabFocusReason);
            QTest::qWait(20);
            QVERIFY2(box->hasFocus() && !box->hasSelectedText(), what + " by Tab");
        }
    }
}

// A number box entered by a click has its whole text selected, as one
// entered by Tab: what the user types replaces the value ("3000" and "5"
// give 5, never 30005). Qt selects the text of a box the Tab key enters by
// itself, and a click places the caret, so only a click shows it.
void EveryProgramWindowTest::numberBoxesClickedSelectTheirWholeText() {
    for (const Program& p : kPrograms) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        auto* project = window->findChild<QLineEdit*>("iproj");
        QVERIFY(project);
        int clicked = 0;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            const QString name = box->objectName();
            if (name == "iproj" || name == "iident" || !box->isVisible() || !box->isEnabled() || box->isReadOnly() ||
                box->text().isEmpty())
                continue;
            const QByteArray what = QByteArray(p.name) + " " + name.toUtf8();
            project->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
            QTest::qWait(10);
            QVERIFY2(box->hasFocus(), what);
            QVERIFY2(box->selectedText() == box->text(),
                     what + ": \"" + box->selectedText().toUtf8() + "\" of \"" + box->text().toUtf8() + "\" selected");
            ++clicked;
        }
        QVERIFY2(clicked >= 5, p.name);
        // Typing over the box clicked last replaces its value.
        QLineEdit* last = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(last);
        QTest::keyClicks(last, "5");
        QCOMPARE(last->text(), QString("5"));
    }
}

// The numbers of a text that are written with a point: every number but an
// equation, chapter or clause reference ("Eq 7.50", "Ch 7.4", "ref eq 7.16",
// "F 300") and the program's version.
QStringList PointNumbers(QString text) {
    static const QRegularExpression references(
        "(Eq|eq|Ch|ch|sec|Version|RP-C|OS-C)\\s*[0-9]+(\\.[0-9]+)*(/[0-9]+(\\.[0-9]+)*)*");
    static const QRegularExpression pointNumber("[0-9]\\.[0-9]");
    text.remove(references);
    QStringList found;
    for (auto it = pointNumber.globalMatch(text); it.hasNext();) found << it.next().captured();
    return found;
}

// In the decimal-comma setting the girder and stiffener programs write every
// number they show with the comma, as the plate programs' checks do (their
// state's separator): the result list, More Results and the printed page of
// the new-project case (its buckling and yield results), one rule; the files
// keep the point their formats define (the batch and case file tests).
void EveryProgramWindowTest::commaSettingWritesTheCommaInEveryShownNumber() {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Shown {
        const Program& program;
        const char* bothView;     // the radio button of the buckling and yield view
        const char* moreResults;  // the button that opens More Results
    };
    const Shown programs[] = {{kPrograms[0], "Option1", "CmdResult"}, {kPrograms[1], "Option1", "Command5"}};
    for (const Shown& p : programs) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.program.make(notifier, settings);
        if (auto* both = window->findChild<QAbstractButton*>(p.bothView)) both->click();
        QStringList shown;
        auto* list = window->findChild<QTreeWidget*>("ListView1");
        QVERIFY2(list && list->topLevelItemCount() > 5, p.program.name);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            for (int c = 0; c < list->columnCount(); ++c) shown << "list: " + list->topLevelItem(i)->text(c);
        window->findChild<QAbstractButton*>(p.moreResults)->click();
        QWidget* more = window->findChild<QWidget*>("detailedresult");
        QVERIFY2(more, p.program.name);
        auto* grid = more->findChild<QTableWidget*>();
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->item(r, c)) shown << "More Results: " + grid->item(r, c)->text();
        common::RecordingSurface page;
        if (auto* g = qobject_cast<kolbarg::MainWindow*>(window.get())) {
            g->State().Input.PrintSelection = 2;
            g->PrintPage(page);
        } else if (auto* st = qobject_cast<kolbars::MainWindow*>(window.get())) {
            st->State().Input.PrintSelection = 2;
            st->PrintPage(page);
        }
        for (const std::string& t : page.Texts()) shown << "page: " + QString::fromStdString(t);
        int commas = 0;
        QStringList withPoints;
        for (const QString& text : shown) {
            commas += text.contains(QRegularExpression("[0-9],[0-9]"));
            if (!PointNumbers(text).isEmpty()) withPoints << text;
        }
        QVERIFY2(withPoints.isEmpty(), qPrintable(QString(p.program.name) + ":\n" + withPoints.join("\n")));
        QVERIFY2(commas > 20, p.program.name);
    }
    QLocale::setDefault(saved);
}

namespace {

QByteArray Listed(const QString& where, const QStringList& faults) {
    return (where + ":\n  " + faults.join("\n  ")).toUtf8();
}

}  // namespace

// On every main window (each tab page) and every dialog its menus open, no
// caption or box stands on another, every text has its room and every box
// the width its form gives it; also the stiffener dialogs with an error
// shown in place of the verdict.
void EveryProgramWindowTest::formsStandClear() {
    for (const Program& p : kPrograms) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        QStringList faults = windowtest::LayoutFaultsOnEveryPage(window.get());
        QVERIFY2(faults.isEmpty(), Listed(p.name, faults));
        const bool withError = QByteArray(p.name) == "kolbars";
        for (int pass = 0; pass < (withError ? 2 : 1); ++pass) {
            if (pass == 1) {
                // A stress the stiffener buckles under as a column.
                windowtest::TypeAndLeave(window->findChild<QLineEdit*>("isigx1"), "300",
                                         window->findChild<QLineEdit*>("iproj"));
                notifier.texts.clear();
            }
            for (const char* menuName : p.dialogMenus) {
                auto* menu = window->findChild<QMenu*>(menuName);
                QVERIFY2(menu, menuName);
                for (QAction* item : menu->actions()) {
                    if (item->isSeparator() || item->menu() || !item->isEnabled()) continue;
                    item->trigger();
                    QTest::qWait(50);  // shown, activated, laid out
                    for (QWidget* top : QApplication::topLevelWidgets()) {
                        if (top == window.get() || !top->isVisible()) continue;
                        // As it stands once its texts are set and laid out.
                        for (int wait = 0; wait < 20 && !(faults = windowtest::LayoutFaultsOnEveryPage(top)).isEmpty();
                             ++wait)
                            QTest::qWait(50);
                        const QString where = QString("%1 %2 %3").arg(p.name, item->objectName(), top->windowTitle());
                        windowtest::SaveScreenshot(
                            top, QString("%1-%2%3").arg(p.name, item->objectName(), pass ? "-error" : ""));
                        QVERIFY2(faults.isEmpty(), Listed(where, faults));
                        top->close();
                    }
                }
            }
        }
    }
}

// The moment factors of the girder and stiffener programs accept 3 and 40
// themselves; the warning says so.
void EveryProgramWindowTest::momentFactorWarningNamesTheAcceptedRange() {
    for (const Program& p : {kPrograms[0], kPrograms[1]}) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        window->findChild<QRadioButton*>("optcontno")->click();
        auto* project = window->findChild<QLineEdit*>("iproj");
        const std::tuple<const char*, const char*, bool> cases[] = {{"imcf", "3", false},  {"imcf", "40", false},
                                                                    {"imcf", "2.9", true}, {"imcf", "40.1", true},
                                                                    {"imcs", "3", false},  {"imcs", "40.1", true}};
        for (auto [box, typed, warns] : cases) {
            notifier.texts.clear();
            windowtest::TypeAndLeave(window->findChild<QLineEdit*>(box), typed, project);
            const bool warned = !notifier.texts.empty() && notifier.texts[0] == " 3 <= moment factor <= 40 ";
            QVERIFY2(warned == warns, qPrintable(QString("%1 %2 %3").arg(p.name, box, typed)));
            windowtest::TypeAndLeave(window->findChild<QLineEdit*>(box), "12", project);
        }
    }
}

// What a main window shows of its checks: the usage factors on show (a
// verdict each) and the line that says why there are none.
struct ShownChecks {
    QStringList verdicts;
    QString notEvaluated;
};

ShownChecks ListedChecks(QWidget* window) {
    ShownChecks shown;
    auto* list = window->findChild<QTreeWidget*>("ListView1");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        if (!item->text(1).trimmed().isEmpty()) shown.verdicts << item->text(1);
        if (item->text(0).contains("not evaluated") || item->text(0).contains("could not be evaluated"))
            shown.notEvaluated += item->text(0);
    }
    return shown;
}

ShownChecks PlateChecks(QWidget* window) {
    const kolbar1::Plate1State& state = static_cast<kolbar1::MainWindow*>(window)->State();
    ShownChecks shown;
    for (const common::ResultRow* row : {&state.Results.Yield, &state.Results.Buckling})
        if (!row->Ratio.empty()) shown.verdicts << QString::fromStdString(row->Ratio);
    if (!state.Status.Evaluated()) shown.notEvaluated = QString::fromStdString(state.Status.Message());
    return shown;
}

ShownChecks StripChecks(QWidget* window) {
    const kolbar2::Plate2State& state = static_cast<kolbar2::MainWindow*>(window)->State();
    ShownChecks shown;
    if (state.Values.BucklingRow.Shown() && !state.Values.BucklingRow.Ratio.empty())
        shown.verdicts << QString::fromStdString(state.Values.BucklingRow.Ratio);
    if (!state.Status.Evaluated()) shown.notEvaluated = QString::fromStdString(state.Status.Message());
    return shown;
}

// A box with a rule, a value against it, and the name the refusal gives the
// box's field. `before` is the control that makes the box one the user can
// type into: the last grade of a grade list (the user's own), the option of
// own moment factors, or the sniped tab and its option.
struct RuleBox {
    const char* box;
    const char* typed;
    const char* field;
    const char* before = nullptr;
    // The value as the refusal names it where the box's pattern writes
    // another ("0.04" typed shows "0.0"); else as the box shows it.
    const char* named = nullptr;
};

struct RuleBoxes {
    const Program& program;
    std::function<ShownChecks(QWidget*)> checks;
    std::vector<RuleBox> boxes;
};

// Every box with a rule in each program, with a value against it.
const std::vector<RuleBoxes>& RuleBoxTable() {
    static const std::vector<RuleBoxes> programs = {
        {kPrograms[0],
         ListedChecks,
         {{"igm", "2.6", "gm"},
          {"iufa", "12", "UF"},
          {"ifyp", "40", "fyp", "cbofyp"},
          {"ifys", "2001", "fyg", "cbofys"},
          {"ie", "999", "E"},
          {"ilkc", "49", "Lk (continuous girder)", "optcontno"},
          {"imcs", "2.9", "km1 (continuous girder)", "optcontno"},
          {"imcf", "40.1", "km2 (continuous girder)", "optcontno"},
          {"ilks", "49", "Lk (sniped girder)", "optsnipedno"},
          {"imsf", "0", "km2 (sniped girder)", "optsnipedno"},
          {"il1", "49", "L1"},
          {"il2", "49", "L2"},
          {"ilg", "49", "Lg"},
          {"ilt", "49", "Lt"},
          {"is1", "9", "s"},
          {"it", "0.04", "t", nullptr, "0.04"},
          {"isigx1", "abc", "Sigx1"},
          {"ip1", "1e39", "psd"}}},
        {kPrograms[1],
         ListedChecks,
         {{"igm", "0.4", "gm"},
          {"iufa", "12", "UF"},
          {"ifyp", "2001", "fyp", "cbofyp"},
          {"ifys", "40", "fys", "cbofys"},
          {"ie", "999", "E"},
          {"ilkc", "49", "lk (continuous stiffener)", "optcontno"},
          {"imcs", "2.9", "km1 (continuous stiffener)", "optcontno"},
          {"imcf", "40.1", "km2 (continuous stiffener)", "optcontno"},
          {"ilks", "49", "lk (sniped stiffener)", "optsnipedno"},
          {"imsf", "0", "km2 (sniped stiffener)", "optsnipedno"},
          {"il", "49", "l"},
          {"ilg", "49", "Lg"},
          {"it", "0.04", "t", nullptr, "0.04"},
          {"is1", "9", "s1"},
          {"is2", "9", "s2"},
          {"ilt", "49", "lt"},
          {"itau1", "500", "Tau"},
          {"isigx1", "abc", "SigxA"}}},
        {kPrograms[2],
         PlateChecks,
         {{"igm", "2.6", "gm"},
          {"iuf", "0.4", "UF"},
          {"ifyk", "40", "fyk", "cbofyk"},
          {"ie", "999", "E"},
          {"ia", "49", "L"},
          {"ib", "49", "s"},
          {"it", "0.04", "t", nullptr, "0.04"},
          {"isigx1", "abc", "SigxA"}}},
        {kPrograms[3],
         StripChecks,
         {{"igm", "2.6", "gm"},
          {"iuf", "1.6", "UF"},
          {"ifyk", "2001", "fyk", "cbofyk"},
          {"ie", "999", "E"},
          {"ib", "49", "s"},
          {"it", "0.04", "t", nullptr, "0.04"},
          {"isigx1", "abc", "SigxA"}}},
    };
    return programs;
}

void MakeTypable(QWidget* window, const char* control) {
    if (!control) return;
    if (auto* grades = window->findChild<QComboBox*>(control)) {
        const int own = grades->count() - 1;
        grades->setCurrentIndex(own);
        emit grades->activated(own);
        return;
    }
    if (QString(control).startsWith("optsniped")) window->findChild<QTabWidget*>("sstabcont")->setCurrentIndex(1);
    window->findChild<QRadioButton*>(control)->click();
    QApplication::processEvents();
}

// Gives the print command of the full report.
void TriggerPrint(QWidget* window) {
    for (const char* name : {"mnuprbuyi", "mnuprintbucklingscantling", "mnuprint1"}) {
        if (auto* action = window->findChild<QAction*>(name)) {
            action->trigger();
            QApplication::processEvents();
            return;
        }
    }
    QFAIL("no print command");
}

// Counts the printer dialogs that come up, each cancelled.
struct PrintDialogs {
    PrintDialogs() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            ++shown;
            dialog->reject();
        });
        timer.start(20);
    }
    QTimer timer;
    int shown = 0;
};

// The text of every help page of a program, tags dropped, entities read and
// every run of white space one blank.
QString HelpText(const char* program) {
    QString all;
    const QDir folder(QString(MERVANE_DATA_DIR "/help/") + program);
    for (const QString& file : folder.entryList({"*.html"}, QDir::Files)) {
        QFile page(folder.filePath(file));
        if (!page.open(QIODevice::ReadOnly)) continue;
        QString text = QString::fromUtf8(page.readAll()).remove(QRegularExpression("<[^>]*>"));
        text.replace("&gt;", ">").replace("&lt;", "<").replace("&amp;", "&").replace("&nbsp;", " ");
        all += text.simplified() + " ";
    }
    return all;
}

// A command of a menu: its path from the menu bar without the keyboard marks
// ({"Print", "Buckling"}) and how many commands its menu holds.
struct MenuItem {
    QStringList path;
    qsizetype siblings;
};

// Every command of `menu` and its submenus; the recent-file entries that are
// hidden name no command.
void MenuItems(const QMenu* menu, const QStringList& path, std::vector<MenuItem>& items) {
    QList<QAction*> commands;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && (action->menu() || action->isVisible())) commands << action;
    for (QAction* action : commands) {
        const QStringList name = path + QStringList{action->text().remove('&').trimmed()};
        if (action->menu()) MenuItems(action->menu(), name, items);
        else items.push_back({name, commands.size()});
    }
}

// Each program's help names every command of its menus as "Menu > Item"
// ("Print > Buckling"); a long list of kinds (the profiles) may be named once
// by its menu ("Profile > Girder Profile") with each kind's name. It names
// the access key of every menu that has one ("File (Alt+F)"), the desktop
// keys of the file commands, the unsaved-changes mark, the file the settings
// are kept in, why a command stops and what a screen reader gets.
void EveryProgramWindowTest::helpNamesEveryMenuItemAndTheDesktopConventions() {
    const char* settings[] = {"KolbarG.conf", "KolbarS.conf", "Kolbar1.conf", "Kolbar2.conf"};
    QStringList missing;
    for (std::size_t i = 0; i < std::size(kPrograms); ++i) {
        const Program& p = kPrograms[i];
        common::RecordingNotifier notifier;
        common::MemorySettingsStore store;
        const auto window = p.make(notifier, store);
        const QString help = HelpText(p.name);
        std::vector<MenuItem> items;
        for (QAction* top : window->findChild<QMenuBar*>()->actions()) {
            if (top->menu()) MenuItems(top->menu(), {top->text().remove('&')}, items);
            else items.push_back({{top->text().remove('&')}, 1});
            // The menu's access key, named with its menu as "File (Alt+F)".
            const qsizetype mark = top->text().indexOf('&');
            if (mark >= 0 && mark + 1 < top->text().size()) {
                const QString key =
                    QString("%1 (Alt+%2)").arg(top->text().remove('&')).arg(top->text()[mark + 1].toUpper());
                if (!help.contains(key)) missing << QString(p.name) + ": " + key;
            }
        }
        QVERIFY(items.size() >= 10);
        for (const MenuItem& item : items) {
            const bool named = item.siblings > 6 ? help.contains(item.path.mid(0, item.path.size() - 1).join(" > ")) &&
                                                       help.contains(item.path.last())
                                                 : help.contains(item.path.join(" > "));
            if (!named) missing << QString(p.name) + ": " + item.path.join(" > ");
        }
        for (const QString& convention :
             {QString("Ctrl+N"), QString("Ctrl+O"), QString("Ctrl+S"), QString("Ctrl+P"), QString("Ctrl+Q"),
              QString("\"*\""), QString("~/.config/Mervane/") + settings[i], QString("the command stops"),
              QString("screen reader")})
            if (!help.contains(convention)) missing << QString(p.name) + ": " + convention;
    }
    for (const QString& text : missing) qWarning("the help does not name %s", qPrintable(text));
    QVERIFY(missing.isEmpty());
}

// Every window a main window owns, opened by its own menu item or button,
// has the main window as parent and is of the type the window manager keeps
// in front of its owner (on X11 a plain child window carries no
// WM_TRANSIENT_FOR, and fell behind the main window after any message box or
// a click into it). Each is closed again before the next opens.
void EveryProgramWindowTest::ownedWindowsStayInFrontOfTheirMainWindow() {
    const std::vector<const char*> openers[] = {
        {"mnudatabase", "CmdResult", "chart1", "glasses2", "glasses3", "glasses4", "cmd_uf", "glasses5", "glasses6",
         "cmdpic_gird", "cmdpic_stiff", "bracket_pic", "mnugirderl", "mnustiffenerib", "mnuabout"},
        {"mnuDatabase", "Command5", "chart1", "Command6", "Command7", "Command4", "glasses2", "cmd_uf", "Command1",
         "Command2", "picfig", "glasses5", "cmdpic", "mnustiffl", "mnustiffib", "mnuabout"},
        {"mnuDatabase", "mnuabout"},
        {"mnuabout"},
    };
    for (std::size_t i = 0; i < std::size(kPrograms); ++i) {
        const Program& p = kPrograms[i];
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        // The chart belongs to an optimised z*.
        if (auto* z = window->findChild<QCheckBox*>("z_chbox")) z->click();
        auto shown = [&] {
            QSet<QWidget*> set;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != window.get() && top->isVisible()) set.insert(top);
            return set;
        };
        for (const char* opener : openers[i]) {
            const QString what = QString(p.name) + " " + opener;
            if (auto* action = window->findChild<QAction*>(opener)) {
                action->trigger();
            } else {
                auto* button = window->findChild<QAbstractButton*>(opener);
                QVERIFY2(button && button->isEnabled(), qPrintable(what));
                button->click();
            }
            QApplication::processEvents();
            const QSet<QWidget*> opened = shown();
            QVERIFY2(!opened.isEmpty(), qPrintable(what + " opens nothing"));
            for (QWidget* owned : opened) {
                const QString name = what + " -> " + owned->objectName();
                QVERIFY2(owned->parentWidget() == window.get(), qPrintable(name));
                QVERIFY2(owned->windowType() == Qt::Dialog, qPrintable(name));
                QVERIFY2(owned->windowHandle() && owned->windowHandle()->transientParent() == window->windowHandle(),
                         qPrintable(name));
                owned->close();
            }
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(shown().isEmpty(), qPrintable(what));
        }
        QVERIFY2(notifier.texts.empty(), notifier.texts.empty() ? p.name : notifier.texts.front().c_str());
    }
}

// Every box with a rule, in each program: a value against the rule stays in
// the box (and stored), its warning comes and the focus goes back, and while
// the box holds it no check shows a usage factor: the window says "not
// evaluated" and names the box's field. Print stops on the box, so no page
// carries a verdict either. Mended, the box gives the checks back.
void EveryProgramWindowTest::valueAgainstItsRuleLeavesNoVerdict() {
    const std::vector<RuleBoxes>& programs = RuleBoxTable();
    for (const RuleBoxes& p : programs) {
        for (const RuleBox& c : p.boxes) {
            const QByteArray what = QByteArray(p.program.name) + " " + c.box + " " + c.typed;
            common::RecordingNotifier notifier;
            common::MemorySettingsStore settings;
            const auto window = p.program.make(notifier, settings);
            PrintDialogs printing;
            auto* project = window->findChild<QLineEdit*>("iproj");
            MakeTypable(window.get(), c.before);
            auto* box = window->findChild<QLineEdit*>(c.box);
            QVERIFY2(box && box->isEnabled() && box->isVisible(), what);
            const QString valid = box->text();
            QVERIFY2(!p.checks(window.get()).verdicts.isEmpty(), what);
            notifier.texts.clear();
            windowtest::TypeAndLeave(box, c.typed, project);
            QVERIFY2(!notifier.texts.empty(), what);
            const std::string warning = notifier.texts.front();
            QVERIFY2(box->hasFocus(), what);
            QVERIFY2(box->text() != valid, what);
            const auto notEvaluated = [&] {
                const ShownChecks shown = p.checks(window.get());
                QVERIFY2(shown.verdicts.isEmpty(), what + ": " + shown.verdicts.join(' ').toUtf8());
                QVERIFY2(shown.notEvaluated.contains(QString(c.field) + " = "),
                         what + ": " + shown.notEvaluated.toUtf8());
            };
            notEvaluated();
            if (QTest::currentTestFailed()) return;
            // Print stops on the box: no printer dialog, no page.
            notifier.texts.clear();
            TriggerPrint(window.get());
            QVERIFY2(!notifier.texts.empty(), what);
            QVERIFY2(printing.shown == 0, what);
            notEvaluated();
            // Leaving it for another box, the value still refused, keeps the checks off.
            notifier.texts.clear();
            project->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            notEvaluated();
            notifier.texts.clear();
            windowtest::TypeAndLeave(box, valid, project);
            QVERIFY2(notifier.texts.empty() || notifier.texts.front() != warning, what);
            QVERIFY2(!p.checks(window.get()).verdicts.isEmpty(), what + " mended");
        }
    }
}

namespace {

// A program's main window whose file dialogs are answered from `files`.
std::unique_ptr<QWidget> MakeOpening(const Program& p, common::RecordingNotifier& notifier,
                                     common::MemorySettingsStore& settings, common::ScriptedFileChooser& files) {
    const auto make = [&]<class Window, class Options>(Options options) -> std::unique_ptr<QWidget> {
        options.applicationFolder = QDir::currentPath();
        options.notifier = &notifier;
        options.settings = &settings;
        options.fileChooser = &files;
        auto window = std::make_unique<Window>(options);
        (void)windowtest::ShowActive(window.get());
        return window;
    };
    const QByteArray name = p.name;
    if (name == "kolbarg") return make.template operator()<kolbarg::MainWindow>(kolbarg::MainWindowOptions{});
    if (name == "kolbars") return make.template operator()<kolbars::MainWindow>(kolbars::MainWindowOptions{});
    if (name == "kolbar1") return make.template operator()<kolbar1::MainWindow>(kolbar1::MainWindowOptions{});
    return make.template operator()<kolbar2::MainWindow>(kolbar2::MainWindowOptions{});
}

// The case of a window as its program's current format writes it, and the
// format's extension.
std::pair<std::string, QString> CaseFile(QWidget* window) {
    if (auto* g = qobject_cast<kolbarg::MainWindow*>(window))
        return {kolbarg::InputFileBytes(g->State().Input), "kbrg"};
    if (auto* s = qobject_cast<kolbars::MainWindow*>(window))
        return {kolbars::InputFileBytes(s->State().Input, s->State().CurrentStiffener), "kbrs"};
    if (auto* one = qobject_cast<kolbar1::MainWindow*>(window))
        return {kolbar1::InputFileBytes(one->State().Input), "kbr1"};
    auto* two = qobject_cast<kolbar2::MainWindow*>(window);
    return {kolbar2::InputFileBytes(two->State().Input), "kbr2"};
}

// Clicks into `box` and leaves it for `next` by Tab, typing nothing.
void ClickIntoAndLeave(QLineEdit* box, QLineEdit* next) {
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    next->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// The texts of the printed page, where the program draws it on a surface.
QStringList PageTexts(QWidget* window) {
    common::RecordingSurface page;
    if (auto* g = qobject_cast<kolbarg::MainWindow*>(window)) {
        g->State().Input.PrintSelection = 2;
        g->PrintPage(page);
    } else if (auto* st = qobject_cast<kolbars::MainWindow*>(window)) {
        st->State().Input.PrintSelection = 2;
        st->PrintPage(page);
    } else {
        return {};
    }
    QStringList texts;
    for (const std::string& t : page.Texts()) texts << QString::fromStdString(t);
    return texts;
}

}  // namespace

// The same values read from a case file: the case opens with the value in
// its box (to be mended there), and no check shows a verdict: the window
// names the box's field, as for the value typed, and so does the printed
// page. Clicking into the box and leaving it changes nothing of that; the
// value mended, the checks are back.
void EveryProgramWindowTest::valueAgainstItsRuleReadFromAFileLeavesNoVerdict() {
    QTemporaryDir dir;
    for (const RuleBoxes& p : RuleBoxTable()) {
        for (const RuleBox& c : p.boxes) {
            bool number = false;
            QString(c.typed).toDouble(&number);
            if (!number || QString(c.typed).contains('e')) continue;  // a file holds numbers its fields can hold
            const QByteArray what = QByteArray(p.program.name) + " " + c.box + " " + c.typed;
            QString path, shown, valid;
            {
                common::RecordingNotifier notifier;
                common::MemorySettingsStore settings;
                const auto typed = p.program.make(notifier, settings);
                MakeTypable(typed.get(), c.before);
                auto* box = typed->findChild<QLineEdit*>(c.box);
                valid = box->text();
                windowtest::TypeAndLeave(box, c.typed, typed->findChild<QLineEdit*>("iproj"));
                // The value as the refusal names it (the box keeps the text typed).
                const QString reason = p.checks(typed.get()).notEvaluated;
                const QString head = QString(c.field) + " = ";
                const qsizetype at = reason.indexOf(head);
                const qsizetype end = reason.indexOf(" is refused (", at);
                QVERIFY2(at >= 0 && end > at, what + ": " + reason.toUtf8());
                shown = reason.mid(at + head.size(), end - at - head.size());
                const auto [bytes, extension] = CaseFile(typed.get());
                path = dir.filePath(QString(c.box) + "." + extension);
                QVERIFY2(common::SaveFileAtomic(path.toStdString(), bytes), what);
            }
            common::RecordingNotifier notifier;
            common::MemorySettingsStore settings;
            common::ScriptedFileChooser files;
            const auto window = MakeOpening(p.program, notifier, settings, files);
            QVERIFY2(!p.checks(window.get()).verdicts.isEmpty(), what);
            files.Answer(path);
            windowtest::TriggerAction(window.get(), "mnuopen");
            auto* project = window->findChild<QLineEdit*>("iproj");
            project->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            auto* box = window->findChild<QLineEdit*>(c.box);
            // The box shows the value the refusal names: with its pattern's
            // text where that reads back as it ("040" for 40 where the window
            // writes #000), else with its own digits ("0.04", not "0.0").
            const QString boxText = box->text();
            QVERIFY2(boxText.toDouble() == shown.toDouble(), what + ": " + boxText.toUtf8() + " for " + shown.toUtf8());
            const ShownChecks opened = p.checks(window.get());
            QVERIFY2(opened.verdicts.isEmpty(), what + ": " + opened.verdicts.join(' ').toUtf8());
            const QString named = c.named ? QString(c.named) : shown;
            QVERIFY2(opened.notEvaluated.contains(QString(c.field) + " = " + named + " is refused ("),
                     what + ": " + opened.notEvaluated.toUtf8());
            const QStringList page = PageTexts(window.get());
            QVERIFY2(page.isEmpty() || page.join('\n').contains(QString(c.field) + " = " + named + " is refused ("),
                     what + ": " + page.join('\n').toUtf8());
            // Into the box and out again, nothing typed: still no verdict.
            ClickIntoAndLeave(box, project);
            const ShownChecks left = p.checks(window.get());
            QVERIFY2(left.verdicts.isEmpty(), what + " left: " + left.verdicts.join(' ').toUtf8());
            QVERIFY2(left.notEvaluated.contains(QString(c.field) + " = "),
                     what + " left: " + left.notEvaluated.toUtf8());
            // Mended, the checks are back.
            windowtest::TypeAndLeave(box, valid, project);
            QVERIFY2(!p.checks(window.get()).verdicts.isEmpty(), what + " mended");
        }
    }
}

namespace {

// A case file of each older format of each program, with a ruled field and a
// value against its rule.
struct OlderFile {
    int program;                      // in RuleBoxTable
    const char* file;                 // of tests/
    int filter;                       // the entry of the Open dialog's list
    int field;                        // of the value, from 1
    const char* value;                // against the rule
    std::map<int, std::string> more;  // fields of the fixture changed for the shipped tables
    const char* box;
    const char* refusal;
};
const std::vector<OlderFile>& OlderFiles() {
    static const std::vector<OlderFile> files = {
        {0, "kolbarg/files/fixtures/case.fg", 2, 13, "12", {}, "iufa", "UF = 12.00 is refused (0.5 < UF < 1.5)"},
        // Its stiffener a built-up T: the L 250 x 75 x 11 x 13 is no shipped profile.
        {0,
         "kolbarg/files/fixtures/case.qng",
         3,
         21,
         "2.6",
         {{16, "3"}},
         "igm",
         "gm = 2.60 is refused (0.5 < gm < 2.5)"},
        // The refusal names s as its value, with no zero ahead ("05" is the box's).
        {0, "kolbarg/files/fixtures/case.qng", 3, 25, "5", {{16, "3"}}, "is1", "s = 5 is refused (10 <= s1)"},
        {1, "kolbars/files/fixtures/case.ops", 2, 15, "12", {}, "iufa", "UF = 12.00 is refused (0.5 < UF < 1.5)"},
        {1, "kolbars/files/fixtures/case.qns", 3, 15, "0.4", {}, "igm", "gm = 0.40 is refused (0.5 < gm < 2.5)"},
        {2, "kolbar1/files/fixtures/case.op1", 2, 6, "0.4", {}, "iuf", "UF = 0.40 is refused (0.5 < UF < 1.5)"},
        {2, "kolbar1/files/fixtures/case.qn1", 3, 6, "2.6", {}, "igm", "gm = 2.60 is refused (0.5 < gm < 2.5)"},
        {3, "kolbar2/files/fixtures/strip.op2", 2, 6, "1.6", {}, "iuf", "UF = 1.60 is refused (0.5 < UF < 1.5)"},
        {3, "kolbar2/files/fixtures/strip.qn2", 3, 6, "2.6", {}, "igm", "gm = 2.60 is refused (0.5 < gm < 2.5)"},
    };
    return files;
}

// A main window of the program of `f` that opened the fixture of `f` with
// `value` in its field, chosen in the Open dialog's list of file types.
struct OpenedFile {
    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    common::ScriptedFileChooser files;
    std::unique_ptr<QWidget> window;
};
std::unique_ptr<OpenedFile> OpenOlderFile(const OlderFile& f, const std::string& value, const QTemporaryDir& dir) {
    const auto fixture = common::ReadFileBytes(std::string(MERVANE_TEST_DIR "/../../") + f.file);
    if (!fixture) return nullptr;
    const QString path = dir.filePath(QFileInfo(f.file).fileName());
    std::map<int, std::string> more = f.more;
    more[f.field] = value;
    if (!common::SaveFileAtomic(path.toStdString(), filetest::WithFields(*fixture, more))) return nullptr;
    auto opened = std::make_unique<OpenedFile>();
    opened->window = MakeOpening(RuleBoxTable()[static_cast<std::size_t>(f.program)].program, opened->notifier,
                                 opened->settings, opened->files);
    opened->files.Answer(path, f.filter);
    windowtest::TriggerAction(opened->window.get(), "mnuopen");
    return opened;
}

}  // namespace

// The same through the older formats, chosen in the Open dialog's list of
// file types: a program's own case file of the format with the value in its
// field opens with the value in the box and no verdict anywhere.
void EveryProgramWindowTest::valueAgainstItsRuleReadFromAnOlderFormatLeavesNoVerdict() {
    QTemporaryDir dir;
    for (const OlderFile& f : OlderFiles()) {
        const RuleBoxes& p = RuleBoxTable()[static_cast<std::size_t>(f.program)];
        const QByteArray what = QByteArray(f.file) + " " + f.value;
        const std::unique_ptr<OpenedFile> file = OpenOlderFile(f, f.value, dir);
        QVERIFY2(file, what);
        const common::RecordingNotifier& notifier = file->notifier;
        QWidget* window = file->window.get();
        auto* box = window->findChild<QLineEdit*>(f.box);
        QVERIFY2(
            box->text().toDouble() == QString(f.value).toDouble(),
            what + ": " + box->text().toUtf8() + " " + (notifier.texts.empty() ? "" : notifier.texts.back().c_str()));
        const ShownChecks opened = p.checks(window);
        QVERIFY2(opened.verdicts.isEmpty(), what + ": " + opened.verdicts.join(' ').toUtf8());
        QVERIFY2(opened.notEvaluated.contains(f.refusal), what + ": " + opened.notEvaluated.toUtf8());
        const QStringList page = PageTexts(window);
        QVERIFY2(page.isEmpty() || page.join('\n').contains(f.refusal), what + ": " + page.join('\n').toUtf8());
        // Into the box and out again, nothing typed: still no verdict.
        auto* project = window->findChild<QLineEdit*>("iproj");
        ClickIntoAndLeave(box, project);
        const ShownChecks left = p.checks(window);
        QVERIFY2(left.verdicts.isEmpty(), what + " left: " + left.verdicts.join(' ').toUtf8());
        QVERIFY2(left.notEvaluated.contains(f.refusal), what + " left: " + left.notEvaluated.toUtf8());
    }
}

namespace {

// A case file of a program's format, as the program writes it (the current
// one) or as its fixture holds it (the older ones), with the lines it holds
// (counted by hand).
struct FormatFile {
    int program;       // in kPrograms
    const char* file;  // of tests/, or the extension of the current format
    int filter;        // the entry of the Open dialog's list
    int lines;
    std::map<int, std::string> more;  // fields of the fixture changed for the shipped tables
};

// The bytes of `f`: its fixture, or the new case of its program.
std::string FormatBytes(const FormatFile& f) {
    if (f.filter == 1) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = kPrograms[f.program].make(notifier, settings);
        return CaseFile(window.get()).first;
    }
    const auto fixture = common::ReadFileBytes(std::string(MERVANE_TEST_DIR "/../../") + f.file);
    return fixture ? filetest::WithFields(*fixture, f.more) : std::string();
}

// What the window of `program` says opening `bytes` saved as `name`, chosen
// in the Open dialog's entry `filter`, every message joined; `opened` tells
// whether the case is the file's now, `kept` whether the case is the one
// before.
struct OpenOutcome {
    std::string said;
    bool opened = false, kept = false;
};
OpenOutcome OpenBytes(int program, const std::string& bytes, const QString& name, int filter,
                      const QTemporaryDir& dir) {
    const QString path = dir.filePath(name);
    OpenOutcome out;
    if (!common::SaveFileAtomic(path.toStdString(), bytes)) return out;
    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    common::ScriptedFileChooser files;
    const auto window = MakeOpening(kPrograms[program], notifier, settings, files);
    const std::string before = CaseFile(window.get()).first;
    const QString title = window->windowTitle();
    files.Answer(path, filter);
    windowtest::TriggerAction(window.get(), "mnuopen");
    for (const std::string& text : notifier.texts) out.said += text + "|";
    out.opened = window->windowTitle().contains(path);
    out.kept = window->windowTitle() == title && CaseFile(window.get()).first == before;
    return out;
}

}  // namespace

// A case file that goes on after its last field is refused, naming the first
// line past its end, in every format of the four programs, and the case shown
// stays: a line added or doubled would otherwise shift no value and be
// dropped at the next save, or shift every value after it. Blank lines and
// an end-of-file mark after the last field are its end. A file of another
// program (Kolbar1, Kolbar2 and KolbarS write version 220 on their first
// line, KolbarG 221) is refused too,
// where the lines of the one format run on past those of the other, or end
// before them.
void EveryProgramWindowTest::fileThatGoesOnAfterItsLastFieldIsRefused() {
    QTemporaryDir dir;
    const std::string goesOn =
        ": the file goes on after its last field: a file of another program, or a line added or doubled?";
    const std::vector<FormatFile> formats = {
        {0, "kbrg", 1, 57, {}},
        {0, "kolbarg/files/fixtures/case.fg", 2, 6, {}},
        {0, "kolbarg/files/fixtures/case.qng", 3, 4, {{16, "3"}}},
        {1, "kbrs", 1, 49, {}},
        {1, "kolbars/files/fixtures/case.ops", 2, 5, {}},
        {1, "kolbars/files/fixtures/case.qns", 3, 5, {}},
        {2, "kbr1", 1, 17, {}},
        {2, "kolbar1/files/fixtures/case.op1", 2, 15, {}},
        {2, "kolbar1/files/fixtures/case.qn1", 3, 8, {}},
        {3, "kbr2", 1, 12, {}},
        {3, "kolbar2/files/fixtures/strip.op2", 2, 10, {}},
        {3, "kolbar2/files/fixtures/strip.qn2", 3, 2, {}},
    };
    for (const FormatFile& f : formats) {
        const std::string bytes = FormatBytes(f);
        const QString name = QFileInfo(f.file).fileName();
        const QString file = f.filter == 1 ? "case." + name : name;
        const QByteArray what = QByteArray(kPrograms[f.program].name) + " " + f.file;
        QVERIFY2(!bytes.empty() && bytes.ends_with("\r\n"), what);
        QCOMPARE(static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')), f.lines);
        const OpenOutcome whole = OpenBytes(f.program, bytes + "\r\n  \r\n\t\r\n\x1a", file, f.filter, dir);
        QVERIFY2(whole.opened && whole.said.find("goes on") == std::string::npos, what + ": " + whole.said.c_str());
        struct More {
            std::string after;
            int line;  // of the first line past the end
        };
        for (const More& more :
             {More{"1\r\n", f.lines + 1}, More{"\r\n\r\nDeck\r\n", f.lines + 3}, More{"0", f.lines + 1}}) {
            const OpenOutcome refused = OpenBytes(f.program, bytes + more.after, file, f.filter, dir);
            const std::string said = "line " + std::to_string(more.line) + goesOn;
            QVERIFY2(refused.kept && refused.said.find(said) != std::string::npos,
                     what + " + " + more.after.c_str() + ": " + refused.said.c_str());
        }
    }
    // A line doubled: the KolbarG case with ConsiderShear on line 56 twice,
    // the KolbarS case with lks on line 25 twice.
    const auto doubled = [](std::string bytes, int line) {
        std::size_t at = 0;
        for (int k = 1; k < line; ++k) at = bytes.find('\n', at) + 1;
        const std::size_t end = bytes.find('\n', at) + 1;
        return bytes.insert(at, bytes.substr(at, end - at));
    };
    for (const auto& [format, line] : {std::pair{formats[0], 56}, std::pair{formats[3], 25}}) {
        const OpenOutcome refused =
            OpenBytes(format.program, doubled(FormatBytes(format), line), "doubled." + QString(format.file), 1, dir);
        const std::string said = "line " + std::to_string(format.lines + 1) + goesOn;
        QVERIFY2(refused.kept && refused.said.find(said) != std::string::npos, refused.said.c_str());
    }
    // The current file of each program opened in each other one: refused
    // where its lines run on past the reader's last, at the line after it;
    // where they end before the reader's last field; or at the first line
    // whose value its field cannot hold (E, 210000, where a whole-number
    // field of the girder or stiffener programs stands), or at the version
    // KolbarS does not read (KolbarG's 221).
    struct Other {
        int reader, writer;
        std::string said;
    };
    const std::vector<Other> others = {
        {0, 1, "line 21: "},
        {0, 2, "line 6: "},
        {0, 3, "line 6: "},
        {1, 0, "format version 221 is not one this program reads"},
        {1, 2, "line 6 ("},
        {1, 3, "line 6 ("},
        {2, 0, "line 18" + goesOn},
        {2, 1, "line 18" + goesOn},
        {2, 3, "the file ends at line 12"},
        {3, 0, "line 13" + goesOn},
        {3, 1, "line 13" + goesOn},
        {3, 2, "line 13" + goesOn},
    };
    const int current[] = {0, 3, 6, 9};  // the current format of each program in `formats`
    for (const Other& o : others) {
        const FormatFile& writer = formats[static_cast<std::size_t>(current[o.writer])];
        const QString name = QString("other.") + writer.file;
        const OpenOutcome refused = OpenBytes(o.reader, FormatBytes(writer), name, 1, dir);
        QVERIFY2(refused.kept && refused.said.find(o.said) != std::string::npos,
                 QByteArray(kPrograms[o.reader].name) + " opening " + writer.file + ": " + refused.said.c_str());
    }
}

namespace {

// The batch window of the main window of `w`, shown by its menu item
// `database`, with the batch file `bytes` saved at `path` opened by `open`;
// none where the window did not come.
template <class Batch, class Tested>
Batch* OpenedBatch(Tested& w, const QString& path, const std::string& bytes, const char* database,
                   void (Batch::*open)()) {
    if (!common::SaveFileAtomic(path.toStdString(), bytes)) return nullptr;
    (void)windowtest::ShowActive(w.window.get());
    windowtest::TriggerAction(w.window.get(), database);
    auto* batch = w.window->template findChild<Batch*>();
    if (!batch) return nullptr;
    w.files.Answer(path);
    (batch->*open)();
    QApplication::processEvents();
    return batch;
}

// A batch file of two rows, the second holding a value outside its box's
// rule, chosen in the batch window of `Window` (opened by `open`): the main
// window shows no verdict and names the box, also once the box has been
// clicked into and left; the first row is checked.
template <class Window, class Options, class Batch>
void BatchRowAgainstItsRule(const char* name, const QString& file, const std::string& bytes, const char* database,
                            void (Batch::*open)(), const char* box, const QString& refusal) {
    QTemporaryDir dir;
    windowtest::TestedWindow<Window, Options> w([](Options& options) { options.showDatabaseMenu = true; });
    Batch* batch = OpenedBatch(w, dir.filePath(file), bytes, database, open);
    QVERIFY2(batch, name);
    const auto checks = [&] {
        if (QByteArray(name) == "kolbar1") return PlateChecks(w.window.get());
        return ListedChecks(w.window.get());
    };
    QVERIFY2(!checks().verdicts.isEmpty(), name);
    batch->ChooseRow(1);
    QApplication::processEvents();
    const ShownChecks chosen = checks();
    QVERIFY2(chosen.verdicts.isEmpty(), qPrintable(QString(name) + ": " + chosen.verdicts.join(' ')));
    QVERIFY2(chosen.notEvaluated.contains(refusal), qPrintable(QString(name) + ": " + chosen.notEvaluated));
    // Into the box and out again, nothing typed: still no verdict.
    auto* ruled = w.window->template findChild<QLineEdit*>(box);
    auto* project = w.window->template findChild<QLineEdit*>("iproj");
    ClickIntoAndLeave(ruled, project);
    const ShownChecks left = checks();
    QVERIFY2(left.verdicts.isEmpty(), qPrintable(QString(name) + " left: " + left.verdicts.join(' ')));
    QVERIFY2(left.notEvaluated.contains(refusal), qPrintable(QString(name) + " left: " + left.notEvaluated));
}

}  // namespace

// A batch row holding a value outside its box's rule, chosen in the batch
// window: no verdict, the box named, whether or not the box was touched.
void EveryProgramWindowTest::valueAgainstItsRuleInABatchRowLeavesNoVerdict() {
    BatchRowAgainstItsRule<kolbarg::MainWindow, kolbarg::MainWindowOptions, kolbarg::BatchWindow>(
        "kolbarg", "rows.fenki",
        kolbarg::test::DataLine({{1, "A"}, {22, "150x90x9x9"}}) +
            kolbarg::test::DataLine({{1, "B"}, {3, "12"}, {22, "150x90x9x9"}}) + "End\r\n",
        "mnudatabase", &kolbarg::BatchWindow::OpenBatch, "iufa", "UF = 12.00 is refused (0.5 < UF < 1.5)");
    if (QTest::currentTestFailed()) return;
    BatchRowAgainstItsRule<kolbars::MainWindow, kolbars::MainWindowOptions, kolbars::BatchWindow>(
        "kolbars", "rows.tolmi",
        kolbars::test::DataLine({{1, "A"}}) + "\r\n" + kolbars::test::DataLine({{1, "B"}, {3, "12"}}) + "\r\nEnd\r\n",
        "mnuDatabase", &kolbars::BatchWindow::OpenBatchFile, "iufa", "UF = 12.00 is refused (0.5 < UF < 1.5)");
    if (QTest::currentTestFailed()) return;
    BatchRowAgainstItsRule<kolbar1::MainWindow, kolbar1::MainWindowOptions, kolbar1::BatchWindow>(
        "kolbar1", "rows.orva1i",
        "Deck\tA\t1\t235\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0\r\n"
        "Deck\tB\t0.4\t235\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0\r\nEnd\r\n",
        "mnuDatabase", &kolbar1::BatchWindow::OpenBatchFile, "iuf", "UF = 0.40 is refused (0.5 < UF < 1.5)");
}

// A refused moment factor on the sniped tab, then the other tab: no second
// warning, and no verdict on show. A command stopped by the box names it,
// its tab and its window, and turns the tab up with the focus in the box.
void EveryProgramWindowTest::refusedBoxOnATabPageIsNamedAndShown() {
    const std::pair<const Program&, const char*> programs[] = {{kPrograms[0], "Sniped girder"},
                                                               {kPrograms[1], "Sniped stiffener"}};
    for (const auto& [program, tab] : programs) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = program.make(notifier, settings);
        PrintDialogs printing;
        auto* tabs = window->findChild<QTabWidget*>("sstabcont");
        MakeTypable(window.get(), "optsnipedno");
        auto* km2 = window->findChild<QLineEdit*>("imsf");
        windowtest::TypeAndLeave(km2, "0", window->findChild<QLineEdit*>("iproj"));
        QCOMPARE(notifier.texts, std::vector<std::string>{" 3 <= moment factor <= 40 "});
        QVERIFY(km2->hasFocus());
        notifier.texts.clear();
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QApplication::processEvents();
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY2(notifier.texts.empty(), notifier.texts.front().c_str());
        QVERIFY(ListedChecks(window.get()).verdicts.isEmpty());
        QVERIFY(ListedChecks(window.get()).notEvaluated.contains("km2 ("));
        TriggerPrint(window.get());
        QCOMPARE(printing.shown, 0);
        QCOMPARE(notifier.texts.size(), std::size_t(2));
        QCOMPARE(notifier.texts[0], std::string(" 3 <= moment factor <= 40 "));
        const QString title = window->windowTitle().remove("[*]").trimmed();
        QCOMPARE(QString::fromStdString(notifier.texts[1]),
                 QString("The command stops: the box \"Field moment factor km2:\" on the tab \"%1\" of the window "
                         "\"%2\" holds a value it refuses (the warning before says why). Correct it there, then give "
                         "the command again.")
                     .arg(tab, title));
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(km2->isVisible() && km2->hasFocus());
        QCOMPARE(km2->text(), QString("0"));  // as typed
        // Mended, the checks are back.
        notifier.texts.clear();
        windowtest::TypeAndLeave(km2, "12", window->findChild<QLineEdit*>("iproj"));
        QVERIFY2(notifier.texts.empty(), notifier.texts.front().c_str());
        QVERIFY(!ListedChecks(window.get()).verdicts.isEmpty());
    }
}

// A value a box refuses never keeps the user in the program: closing (the
// window's close, File > Exit, the quit key) asks the save question even
// where the case is otherwise unchanged. Cancel stays, Save stops on the box
// with its warning, Discard ends the program. Other commands still stop on
// the box without a question.
void EveryProgramWindowTest::refusedValueNeverKeepsTheProgramOpen() {
    for (const Program& p : kPrograms) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        PrintDialogs printing;
        auto* uf = window->findChild<QLineEdit*>(QString(p.name) == "kolbarg" || QString(p.name) == "kolbars" ? "iufa"
                                                                                                              : "iuf");
        windowtest::TypeAndLeave(uf, "12", window->findChild<QLineEdit*>("iproj"));
        QCOMPARE(notifier.texts, std::vector<std::string>{" 0.5 < UF < 1.5 "});
        notifier.texts.clear();
        TriggerPrint(window.get());
        QVERIFY2(notifier.questions.empty(), p.name);
        QCOMPARE(notifier.texts, std::vector<std::string>{" 0.5 < UF < 1.5 "});
        notifier.texts.clear();
        notifier.answers = {common::SaveAnswer::Cancel, common::SaveAnswer::Save, common::SaveAnswer::Discard};
        QVERIFY2(!window->close(), p.name);
        QCOMPARE(notifier.questions.size(), std::size_t(1));
        QVERIFY2(notifier.texts.empty(), p.name);
        auto* exit = window->findChild<QAction*>("mnuexit");
        exit->trigger();
        QApplication::processEvents();
        QVERIFY2(window->isVisible(), p.name);
        QCOMPARE(notifier.questions.size(), std::size_t(2));
        QCOMPARE(notifier.texts, std::vector<std::string>{" 0.5 < UF < 1.5 "});
        QVERIFY(uf->hasFocus());
        QCOMPARE(uf->text(), QString("12"));  // as typed
        QVERIFY(windowtest::ShowActive(window.get()));
        QTest::keySequence(window->focusWidget(), exit->shortcut());
        QApplication::processEvents();
        QCOMPARE(notifier.questions.size(), std::size_t(3));
        QVERIFY2(!window->isVisible(), p.name);
        QCOMPARE(printing.shown, 0);
    }
}

// Project name and Identification with characters Windows-1252 has and some
// it has not: Save names those it has not, box by box, with their code
// points and names; Cancel goes back to the box with nothing written and
// the case still marked changed; Save all the same writes "?" for them and
// keeps every other character. A letter typed with its accent as a
// character of its own is saved as the accented letter.
namespace {
template <class Window, class Options>
void SaveWithCharactersTheFileCannotHold(const char* name, const char* extension) {
    windowtest::TestedWindow<Window, Options> t;
    QVERIFY(windowtest::ShowActive(t.window.get()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QString("case.") + extension);
    auto* project = t.window->template findChild<QLineEdit*>("iproj");
    auto* ident = t.window->template findChild<QLineEdit*>("iident");
    windowtest::TypeAndLeave(project, "x", ident);  // the case changed
    project->setText(QString::fromUtf8("P \u00e9 \u00f8 \u00b5 \u20ac \u00b0 \u03a9 \u2713 \u6f22 \U0001F600 end"));
    ident->setText(QString::fromUtf8("G\u00f8 \u2713"));
    ident->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();

    auto* save = t.window->template findChild<QAction*>("mnusave");
    QVERIFY2(save, name);
    t.notifier.answers = {common::SaveAnswer::Cancel};
    t.files.Answer(path);
    save->trigger();
    QApplication::processEvents();
    QCOMPARE(t.notifier.questions.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(t.notifier.questions[0]),
             QString::fromUtf8("The case file holds Windows-1252 characters only. It cannot keep these, which it "
                               "would hold as \"?\":\nProject name: \"\u03a9\" (U+03A9 GREEK CAPITAL LETTER OMEGA), "
                               "\"\u2713\" (U+2713 CHECK MARK), \"\u6f22\" (U+6F22), \"\U0001F600\" (U+1F600)\n"
                               "Identification: \"\u2713\" (U+2713 CHECK MARK)\nSave the case all the same?"));
    QVERIFY2(!QFile::exists(path), name);
    QVERIFY2(t.window->isWindowModified(), name);
    QVERIFY2(project->hasFocus(), name);

    t.notifier.answers = {common::SaveAnswer::Save};
    save->trigger();
    QApplication::processEvents();
    QCOMPARE(t.notifier.questions.size(), std::size_t{2});
    const QByteArray bytes = windowtest::FileBytes(path);
    QVERIFY2(bytes.contains("P \xE9 \xF8 \xB5 \x80 \xB0 ? ? ? ? end"), name);
    QVERIFY2(bytes.contains("G\xF8 ?"), name);
    QVERIFY2(!t.window->isWindowModified(), name);

    // An accent typed as a character of its own after its letter ("e" and
    // U+0301, as some keyboards and pastes give it) is the accented letter
    // the file holds: no question, "Ren\xE9" written. One that composes with
    // nothing is named by its code point and name.
    project->setText("P");
    // Types `letters` and then a key whose text is the mark alone, as a dead
    // key or an input method gives it (keyClicks types Latin-1 only), and
    // leaves the box with Tab; then saves.
    auto typeWithAcuteAndSave = [&](const char* letters) {
        ident->setFocus(Qt::MouseFocusReason);
        ident->selectAll();
        QTest::keyClicks(ident, letters);
        QTest::sendKeyEvent(QTest::Click, ident, Qt::Key_unknown, QString(QChar(0x0301)), Qt::NoModifier);
        QTest::keyClick(ident, Qt::Key_Tab);
        QApplication::processEvents();
        save->trigger();
        QApplication::processEvents();
    };
    typeWithAcuteAndSave("Rene");
    QCOMPARE(t.notifier.questions.size(), std::size_t{2});
    QVERIFY2(windowtest::FileBytes(path).contains("Ren\xE9"), name);
    QVERIFY2(!windowtest::FileBytes(path).contains("Rene"), name);
    t.notifier.answers = {common::SaveAnswer::Cancel};
    typeWithAcuteAndSave("x");
    QCOMPARE(t.notifier.questions.size(), std::size_t{3});
    QCOMPARE(QString::fromStdString(t.notifier.questions[2]),
             QString::fromUtf8("The case file holds Windows-1252 characters only. It cannot keep these, which it "
                               "would hold as \"?\":\nIdentification: U+0301 COMBINING ACUTE ACCENT\n"
                               "Save the case all the same?"));
}
}  // namespace

void EveryProgramWindowTest::saveNamesTheCharactersTheCaseFileCannotHold() {
    SaveWithCharactersTheFileCannotHold<kolbarg::MainWindow, kolbarg::MainWindowOptions>("kolbarg", "kbrg");
    SaveWithCharactersTheFileCannotHold<kolbars::MainWindow, kolbars::MainWindowOptions>("kolbars", "kbrs");
    SaveWithCharactersTheFileCannotHold<kolbar1::MainWindow, kolbar1::MainWindowOptions>("kolbar1", "kbr1");
    SaveWithCharactersTheFileCannotHold<kolbar2::MainWindow, kolbar2::MainWindowOptions>("kolbar2", "kbr2");
}

// The help of a program whose folder the user cannot write: the window opens
// the user's own copy of the collection (in the cache folder) and builds its
// search index there, so that the search finds its words and nothing is
// written beside the program; a result reads as the page does ("Calc OK" in
// quotes, no "&quot;", whole where the index cut it). A program updated
// later is copied again.
void EveryProgramWindowTest::helpSearchesFromTheUsersOwnCopy() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath("program"), cache = dir.filePath("cache");
    QVERIFY(QDir().mkpath(program));
    for (const char* name : {"kolbars.qhc", "kolbars.qch"})
        QVERIFY(QFile::copy(QDir::current().filePath(name), program + "/" + name));
    const QStringList before = QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.toUtf8());
    {
        common::HelpWindow help(program + "/kolbars.qhc", "KolbarS Help", nullptr);
        QVERIFY(help.Ready());
        QVERIFY2(help.Engine()->collectionFile().startsWith(cache), qPrintable(help.Engine()->collectionFile()));
        help.ShowSearch();
        QTRY_VERIFY_WITH_TIMEOUT(help.Indexed(), 20000);
        QHelpSearchEngine* search = help.Engine()->searchEngine();
        // Results of "sniped" and "adds" hold an entity the index's snippet cut
        // in two ("&quot" at the end, "quot;" at the start).
        const QRegularExpression entityPiece("&(quot|amp|lt|gt)|\\b(quot|amp|lt|gt);");
        QStringList shown;
        for (const char* word : {"sniped", "adds", "Calc"}) {
            QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
            search->search(word);
            QVERIFY(searched.wait(20000));
            QVERIFY2(search->searchResultCount() > 0, word);
            QCOMPARE(help.Results()->count(), search->searchResultCount());
            for (int i = 0; i < help.Results()->count(); ++i) {
                shown << help.Results()->item(i)->text();
                QVERIFY2(!shown.last().contains(entityPiece), qPrintable(shown.last()));
            }
        }
        QVERIFY2(shown.join('\n').contains("\"Calc OK\""), qPrintable(shown.join('\n')));
    }
    QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // The program's files newer than the copy: copied again, the old index gone.
    const QString copy = common::UserHelpCollection(program + "/kolbars.qhc", common::UserHelpFolder());
    QVERIFY(copy.startsWith(cache));
    QVERIFY(QDir(QFileInfo(copy).absolutePath() + "/.kolbars").exists());
    QFile qch(program + "/kolbars.qch");
    QVERIFY(qch.open(QIODevice::ReadWrite));
    qch.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    qch.close();
    QCOMPARE(common::UserHelpCollection(program + "/kolbars.qhc", common::UserHelpFolder()), copy);
    QVERIFY(!QDir(QFileInfo(copy).absolutePath() + "/.kolbars").exists());
    if (oldCache.isNull()) qunsetenv("XDG_CACHE_HOME");
    else qputenv("XDG_CACHE_HOME", oldCache);
}

// A search lists each page it finds once, under its title once: a page
// whose snippet is its heading alone ("Batch runs") does not read
// "Batch runs" twice.
void EveryProgramWindowTest::helpSearchListsEachPageOnce() {
    for (const Program& program : kPrograms) {
        common::HelpWindow help(QDir::current().filePath(QString(program.name) + ".qhc"), program.title, nullptr);
        QVERIFY2(help.Ready(), program.name);
        help.ShowSearch();
        QTRY_VERIFY_WITH_TIMEOUT(help.Indexed(), 20000);
        QHelpSearchEngine* search = help.Engine()->searchEngine();
        for (const char* word : {"batch", "input", "files"}) {
            QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
            search->search(word);
            QVERIFY(searched.wait(20000));
            QStringList titles;
            for (int i = 0; i < help.Results()->count(); ++i) {
                const QStringList lines = help.Results()->item(i)->text().split('\n');
                QVERIFY2(lines.count(lines.first()) == 1,
                         qPrintable(QString("%1, \"%2\": %3").arg(program.name, word, lines.join(" / "))));
                titles << lines.first();
            }
            QVERIFY2(titles.removeDuplicates() == 0, qPrintable(titles.join(" / ")));
        }
    }
}

using windowtest::TypedSearch;

// A word with a hyphen or a digit finds the pages that hold it: the index
// parts "UTF-8" into "utf" and "8", and its query language read the hyphen as
// syntax, so that "UTF-8", "byte-order mark" and "Windows-1252" found nothing
// though files.html and batch.html use them throughout.
void EveryProgramWindowTest::helpSearchFindsWordsWithHyphensAndDigits() {
    for (const char* name : {"kolbar1", "kolbars"}) {
        common::HelpWindow help(QDir::current().filePath(QString(name) + ".qhc"), "Help", nullptr);
        QVERIFY2(help.Ready(), name);
        help.ShowSearch();
        QTRY_VERIFY_WITH_TIMEOUT(help.Indexed(), 20000);
        for (const char* typed : {"UTF-8", "utf-8", "byte-order mark", "Windows-1252", "\"byte-order mark\""}) {
            const QStringList shown = TypedSearch(help, typed);
            const QString what = QString("%1, \"%2\": %3").arg(name, typed, shown.join(" / "));
            QVERIFY2(!shown.isEmpty() && shown.first() != common::kNoMatch && !shown.first().startsWith("no "),
                     qPrintable(what));
            QVERIFY2(shown.join('\n').contains("Files", Qt::CaseInsensitive), qPrintable(what));
        }
        QCOMPARE(TypedSearch(help, "Windows-9999"), QStringList{common::kNoMatch});
    }
}

// The search finds the words a page shows and shows its text as it reads:
// the entity names of the pages' markup ("gt", "amp") find nothing,
// a quote shows as a quote and no result shows an entity, and "CR LF" finds
// the files page that tells of line ends.
void EveryProgramWindowTest::helpSearchFindsWhatThePagesShow() {
    for (const Program& program : {kPrograms[0], kPrograms[1]}) {
        common::HelpWindow help(QDir::current().filePath(QString(program.name) + ".qhc"), program.title, nullptr);
        QVERIFY2(help.Ready(), program.name);
        help.ShowSearch();
        QTRY_VERIFY_WITH_TIMEOUT(help.Indexed(), 20000);
        for (const char* markup : {"gt", "amp"}) {
            const QStringList shown = TypedSearch(help, markup);
            QVERIFY2(shown == QStringList{common::kNoMatch}, qPrintable(markup + QString(": ") + shown.join(" / ")));
        }
        const QStringList files = TypedSearch(help, "CR LF");
        QVERIFY2(files.join('\n').contains("Files"), qPrintable(files.join(" / ")));
        const QString quoted = TypedSearch(help, "sniped Stiffness Control").join('\n');
        QVERIFY2(quoted.contains("\"Stiffness Control\"") || program.name == std::string("kolbarg"),
                 qPrintable(quoted));
        QVERIFY2(!quoted.contains("&quot") && !quoted.contains("quot;"), qPrintable(quoted));
        const QString refused = TypedSearch(help, "refused UF").join('\n');
        QVERIFY2(!refused.contains("&lt") && !refused.contains("&gt") && !refused.contains("&amp"),
                 qPrintable(refused));
    }
}

// A user whose cache cannot be written (a home of another user's, no cache of
// their own set): the help window keeps its copy and index in a temporary
// folder of its own, so that the search finds its words, writes nothing beside
// the program and leaves nothing behind. Where no folder at all can be written
// the search says that the help cannot be searched, never that nothing matched.
void EveryProgramWindowTest::helpSearchWorksWhereTheCacheCannotBeWritten() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath("program"), blocked = dir.filePath("not-a-folder");
    QVERIFY(QDir().mkpath(program));
    for (const char* name : {"kolbarg.qhc", "kolbarg.qch"})
        QVERIFY(QFile::copy(QDir::current().filePath(name), program + "/" + name));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList before = QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME"), oldTemp = qgetenv("TMPDIR");
    // A cache folder beneath a file cannot be made, whoever the user is.
    qputenv("XDG_CACHE_HOME", (blocked + "/cache").toUtf8());
    QCOMPARE(common::UserHelpFolder(), QString());
    qputenv("TMPDIR", dir.path().toUtf8());
    QString copy;
    {
        common::HelpWindow help(program + "/kolbarg.qhc", "KolbarG Help", nullptr);
        QVERIFY(help.Ready());
        copy = help.Engine()->collectionFile();
        QVERIFY2(copy.startsWith(dir.path() + "/mervane-help-"), qPrintable(copy));
        help.ShowSearch();
        QTRY_VERIFY_WITH_TIMEOUT(help.Indexed(), 20000);
        QVERIFY(help.Searchable());
        const QStringList shown = TypedSearch(help, "girder");
        QVERIFY2(!shown.isEmpty() && shown.first() != common::kNoMatch, qPrintable(shown.join(" / ")));
    }
    QVERIFY2(!QFileInfo::exists(copy), qPrintable(copy));
    QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // No folder to write: the program's own collection, read as it stands,
    // beside which no index can be built either (its index folder's place
    // taken by a file, as a folder the user cannot write would refuse it).
    qputenv("TMPDIR", (blocked + "/tmp").toUtf8());
    QVERIFY(QFile::copy(blocked, program + "/.kolbarg"));
    {
        common::HelpWindow help(program + "/kolbarg.qhc", "KolbarG Help", nullptr);
        QVERIFY(help.Ready());
        help.ShowSearch();
        QTest::qWait(500);
        QVERIFY(!help.Searchable());
        QCOMPARE(TypedSearch(help, "girder"), QStringList{common::kNoIndex});
    }
    for (const auto& [name, old] : {std::pair{"XDG_CACHE_HOME", oldCache}, std::pair{"TMPDIR", oldTemp}}) {
        if (old.isNull()) qunsetenv(name);
        else qputenv(name, old);
    }
}

// One text, one number: a value typed into a box is stored as the case file
// gives it back. The file saved holds the text typed ("0.03", not the digits
// of its single), and a fresh window that opens it shows what the window it
// was typed into shows, every result line included (KolbarS's shear line
// read 29.2/230.8 typed and 29.3/230.8 opened).
namespace {
template <class Window, class Options>
void TypedThenOpened(const char* name, const char* extension, const char* box, const QString& text) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString("case.") + extension);
    windowtest::TestedWindow<Window, Options> typed;
    (void)windowtest::ShowActive(typed.window.get());
    auto* project = typed.window->template findChild<QLineEdit*>("iproj");
    windowtest::TypeAndLeave(typed.window->template findChild<QLineEdit*>(box), text, project);
    typed.files.Answer(path);
    windowtest::TriggerAction(typed.window.get(), "mnusaveas");
    const QStringList fields = QString::fromLatin1(windowtest::FileBytes(path)).split(QRegularExpression("[,\r\n]"));
    QVERIFY2(fields.contains(text), qPrintable(QString(name) + ": " + fields.join('|')));
    const QStringList shown = windowtest::WindowSnapshot(typed.window.get());

    windowtest::TestedWindow<Window, Options> opened;
    (void)windowtest::ShowActive(opened.window.get());
    opened.files.Answer(path);
    windowtest::TriggerAction(opened.window.get(), "mnuopen");
    opened.window->template findChild<QLineEdit*>("iproj")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // Every box, caption and result line; the sketches are drawn at the
    // size each window's layout gives them.
    const auto noPictures = [](QStringList lines) {
        lines.removeIf([](const QString& line) { return line.startsWith("picture "); });
        return lines;
    };
    const QString when = QString(name) + " opened";
    QCOMPARE(windowtest::SnapshotDifference(noPictures(shown),
                                            noPictures(windowtest::WindowSnapshot(opened.window.get())), when),
             when);
}
}  // namespace

void EveryProgramWindowTest::typedValueIsTheNumberTheFileGivesBack() {
    TypedThenOpened<kolbars::MainWindow, kolbars::MainWindowOptions>("kolbars", "kbrs", "ip1", "0.03");
    if (QTest::currentTestFailed()) return;
    TypedThenOpened<kolbarg::MainWindow, kolbarg::MainWindowOptions>("kolbarg", "kbrg", "ip1", "0.03");
    if (QTest::currentTestFailed()) return;
    TypedThenOpened<kolbar1::MainWindow, kolbar1::MainWindowOptions>("kolbar1", "kbr1", "ip", "0.03");
    if (QTest::currentTestFailed()) return;
    TypedThenOpened<kolbar2::MainWindow, kolbar2::MainWindowOptions>("kolbar2", "kbr2", "isigx1", "-100.3");
}

namespace {

// The boxes of UF, t and s (whose pattern "#00" writes 5 as "05") of each
// program, in the order of kPrograms, and the name a refusal gives s.
struct ValueBoxes {
    const char* UF;
    const char* t;
    const char* s;
    const char* sField;
};
const ValueBoxes kValueBoxes[] = {
    {"iufa", "it", "is1", "s"}, {"iufa", "it", "is1", "s1"}, {"iuf", "it", "ib", "s"}, {"iuf", "it", "ib", "s"}};

// Whether the window's case, as its current format writes it, is `bytes`, and
// its title bears no mark of a change.
QByteArray Unchanged(QWidget* window, const std::string& bytes) {
    if (window->isWindowModified()) return "marked changed: " + window->windowTitle().toUtf8();
    if (CaseFile(window).first != bytes) return "the case changed";
    return {};
}

// Clicks into each of `boxes` and leaves it, typing nothing: what it shows
// stays, and the case stays as `bytes` and unmarked. Empty when so.
QByteArray LeftAsShown(QWidget* window, const std::vector<QLineEdit*>& boxes, const std::string& bytes) {
    auto* project = window->findChild<QLineEdit*>("iproj");
    for (QLineEdit* box : boxes) {
        const QString before = box->text();
        ClickIntoAndLeave(box, project);
        if (box->text() != before) return box->objectName().toUtf8() + " shows " + box->text().toUtf8();
        if (const QByteArray changed = Unchanged(window, bytes); !changed.isEmpty())
            return box->objectName().toUtf8() + " left: " + changed;
    }
    return {};
}

}  // namespace

// Every box shows the value its field holds: the pattern's text where it
// reads back as that value ("12.0", "1.00", "05"), else the value's own
// digits ("0.955" in a "0.00" box, "12.05" in "#0.0", a refused "0.04"),
// whether the value was typed and left with Tab, pasted, or read from the
// case file the program wrote. A refusal names s 5 as "5". Clicking into a
// box of a case just opened and leaving it changes nothing: no mark in the
// title, the same bytes saved.
void EveryProgramWindowTest::boxShowsTheValueTheCaseHolds() {
    struct Case {
        const char* ValueBoxes::*box;
        const char* typed;
        const char* shownTyped;   // a refused value keeps the text typed
        const char* shownOpened;  // the same value read from the file
        const char* named;        // as the refusal names it, where refused
    };
    const Case cases[] = {
        {&ValueBoxes::UF, "0.955", "0.955", "0.955", nullptr}, {&ValueBoxes::UF, "1", "1.00", "1.00", nullptr},
        {&ValueBoxes::t, "12.05", "12.05", "12.05", nullptr},  {&ValueBoxes::t, "12", "12.0", "12.0", nullptr},
        {&ValueBoxes::t, "0.04", "0.04", "0.04", "0.04"},      {&ValueBoxes::s, "5", "5", "05", "5"},
    };
    QTemporaryDir dir;
    for (std::size_t i = 0; i < std::size(kPrograms); ++i) {
        const RuleBoxes& p = RuleBoxTable()[i];
        for (const Case& c : cases) {
            const char* name = kValueBoxes[i].*c.box;
            const QByteArray what = QByteArray(p.program.name) + " " + name + " " + c.typed;
            std::string bytes;
            QString path;
            {
                common::RecordingNotifier notifier;
                common::MemorySettingsStore settings;
                const auto typed = p.program.make(notifier, settings);
                auto* box = typed->findChild<QLineEdit*>(name);
                windowtest::TypeAndLeave(box, c.typed, typed->findChild<QLineEdit*>("iproj"));
                QVERIFY2(box->text() == c.shownTyped, what + " typed: " + box->text().toUtf8());
                bytes = CaseFile(typed.get()).first;
                path = dir.filePath(QString("%1-%2.%3").arg(name).arg(c.typed).arg(CaseFile(typed.get()).second));
                QVERIFY2(common::SaveFileAtomic(path.toStdString(), bytes), what);
            }
            {
                common::RecordingNotifier notifier;
                common::MemorySettingsStore settings;
                const auto pasted = p.program.make(notifier, settings);
                auto* box = pasted->findChild<QLineEdit*>(name);
                QApplication::clipboard()->setText(c.typed);
                windowtest::FocusAndSelectAll(box);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                pasted->findChild<QLineEdit*>("iproj")->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                QVERIFY2(box->text() == c.shownTyped, what + " pasted: " + box->text().toUtf8());
                QVERIFY2(CaseFile(pasted.get()).first == bytes, what + " pasted: another case");
            }
            common::RecordingNotifier notifier;
            common::MemorySettingsStore settings;
            common::ScriptedFileChooser files;
            const auto window = MakeOpening(p.program, notifier, settings, files);
            files.Answer(path);
            windowtest::TriggerAction(window.get(), "mnuopen");
            auto* box = window->findChild<QLineEdit*>(name);
            QVERIFY2(box->text() == c.shownOpened, what + " opened: " + box->text().toUtf8());
            if (c.named) {
                const QString field = c.box == &ValueBoxes::s ? kValueBoxes[i].sField : "t";
                const QString refusal = field + " = " + c.named + " is refused (";
                const QString reason = p.checks(window.get()).notEvaluated;
                QVERIFY2(reason.contains(refusal), what + " opened: " + reason.toUtf8());
            }
            QVERIFY2(Unchanged(window.get(), bytes).isEmpty(), what + " opened: " + Unchanged(window.get(), bytes));
            std::vector<QLineEdit*> boxes;
            for (const char* ValueBoxes::*b : {&ValueBoxes::UF, &ValueBoxes::t, &ValueBoxes::s})
                boxes.push_back(window->findChild<QLineEdit*>(kValueBoxes[i].*b));
            const QByteArray left = LeftAsShown(window.get(), boxes, bytes);
            QVERIFY2(left.isEmpty(), what + ": " + left);
        }
    }
}

// Each older format of each program, its UF or gm field holding 0.955: the
// box shows "0.955", and clicking into it and out again changes nothing.
void EveryProgramWindowTest::boxShowsTheValueAnOlderFormatHolds() {
    QTemporaryDir dir;
    for (const OlderFile& f : OlderFiles()) {
        if (QByteArray(f.box) == "is1") continue;  // s holds no decimals
        const QByteArray what = QByteArray(f.file) + " " + f.box;
        const std::unique_ptr<OpenedFile> opened = OpenOlderFile(f, "0.955", dir);
        QVERIFY2(opened, what);
        QWidget* window = opened->window.get();
        auto* box = window->findChild<QLineEdit*>(f.box);
        QVERIFY2(box->text() == "0.955", what + ": " + box->text().toUtf8());
        const std::string bytes = CaseFile(window).first;
        const QByteArray left = LeftAsShown(window, {box}, bytes);
        QVERIFY2(left.isEmpty(), what + ": " + left);
    }
}

namespace {

// A batch file whose second row holds UF 0.955, chosen in the batch window
// of `Window` (opened by `open`): the UF box `box` shows "0.955", and
// clicking into it and out again leaves the case and the box as they were.
template <class Window, class Options, class Batch>
void BatchRowShown(const char* name, const QString& file, const std::string& bytes, const char* database,
                   void (Batch::*open)(), const char* box) {
    QTemporaryDir dir;
    windowtest::TestedWindow<Window, Options> w([](Options& options) { options.showDatabaseMenu = true; });
    Batch* batch = OpenedBatch(w, dir.filePath(file), bytes, database, open);
    QVERIFY2(batch, name);
    batch->ChooseRow(1);
    QApplication::processEvents();
    auto* uf = w.window->template findChild<QLineEdit*>(box);
    QVERIFY2(uf->text() == "0.955", qPrintable(QString(name) + ": " + uf->text()));
    const std::string held = CaseFile(w.window.get()).first;
    ClickIntoAndLeave(uf, w.window->template findChild<QLineEdit*>("iproj"));
    QVERIFY2(uf->text() == "0.955", qPrintable(QString(name) + " left: " + uf->text()));
    QVERIFY2(CaseFile(w.window.get()).first == held, name);
}

}  // namespace

// A batch row shown in the window: its UF of 0.955 in the box as "0.955".
void EveryProgramWindowTest::boxShowsTheValueABatchRowHolds() {
    BatchRowShown<kolbarg::MainWindow, kolbarg::MainWindowOptions, kolbarg::BatchWindow>(
        "kolbarg", "rows.fenki",
        kolbarg::test::DataLine({{1, "A"}, {22, "150x90x9x9"}}) +
            kolbarg::test::DataLine({{1, "B"}, {3, "0.955"}, {22, "150x90x9x9"}}) + "End\r\n",
        "mnudatabase", &kolbarg::BatchWindow::OpenBatch, "iufa");
    if (QTest::currentTestFailed()) return;
    BatchRowShown<kolbars::MainWindow, kolbars::MainWindowOptions, kolbars::BatchWindow>(
        "kolbars", "rows.tolmi",
        kolbars::test::DataLine({{1, "A"}}) + "\r\n" + kolbars::test::DataLine({{1, "B"}, {3, "0.955"}}) +
            "\r\nEnd\r\n",
        "mnuDatabase", &kolbars::BatchWindow::OpenBatchFile, "iufa");
    if (QTest::currentTestFailed()) return;
    BatchRowShown<kolbar1::MainWindow, kolbar1::MainWindowOptions, kolbar1::BatchWindow>(
        "kolbar1", "rows.orva1i",
        "Deck\tA\t1\t235\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0\r\n"
        "Deck\tB\t0.955\t235\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0\r\nEnd\r\n",
        "mnuDatabase", &kolbar1::BatchWindow::OpenBatchFile, "iuf");
}

QTEST_MAIN(EveryProgramWindowTest)
#include "EveryProgramWindowTest.moc"
