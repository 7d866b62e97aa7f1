// The girder program's main window, driven as a user would: type into a box,
// leave it, read the result list.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/core/NumberFormat.h"
#include "common/ui/FileChooser.h"
#include "common/ui/HelpWindow.h"
#include "common/ui/InputBoxes.h"
#include "kolbarg/ui/MainWindow.h"

#include <QAction>
#include <QApplication>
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
#include <QUrl>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <deque>
#include <map>
#include <memory>

using kolbarg::MainWindow;

namespace {

// Answers the file dialogs from a queue; an empty queue cancels.
class ScriptedFiles : public common::FileChooser {
public:
    std::optional<common::FileChoice> Open(QWidget*, const common::FileDialogSetup& setup) override {
        opened.push_back(setup);
        return Next();
    }
    std::optional<common::FileChoice> Save(QWidget*, const common::FileDialogSetup& setup) override {
        saved.push_back(setup);
        return Next();
    }
    std::optional<common::FileChoice> Next() {
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<common::FileChoice>> answers;
    std::vector<common::FileDialogSetup> opened, saved;
};

struct Fixture {
    common::RecordingNotifier notifier;
    ScriptedFiles files;
    common::MemorySettingsStore settings;
    std::unique_ptr<MainWindow> window;

    explicit Fixture(bool databaseMenu = false) {
        kolbarg::MainWindowOptions options;
        // The tests run in the build's program folder, where the tables and
        // the help collection lie beside the programs.
        options.applicationFolder = QDir::currentPath();
        options.notifier = &notifier;
        options.fileChooser = &files;
        options.settings = &settings;
        options.showDatabaseMenu = databaseMenu;
        window = std::make_unique<MainWindow>(options);
    }
    // Shows the window and lets its first activation recalculate.
    bool Start() {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    QLineEdit* Box(const char* name) { return window->findChild<QLineEdit*>(name); }
    template <class W = QWidget>
    W* Get(const char* name) {
        return window->findChild<W*>(name);
    }
    QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
    QTreeWidget* List() { return window->findChild<QTreeWidget*>("ListView1"); }
    QStringList Column(int column) {
        QStringList texts;
        for (int i = 0; i < List()->topLevelItemCount(); ++i) texts << List()->topLevelItem(i)->text(column);
        return texts;
    }
    // Focus into the box, type (the whole text is selected, so typing
    // replaces it), then leave the box for `next`.
    void Type(const char* name, const QString& text, const char* next = "iproj") {
        QLineEdit* box = Box(name);
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();  // the selection of the whole text
        box->selectAll();
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
        else QTest::keyClicks(box, text);
        Box(next)->setFocus(Qt::MouseFocusReason);
    }
    std::vector<std::string> Warnings() {
        auto texts = notifier.texts;
        notifier.texts.clear();
        return texts;
    }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startShowsTheNewProjectAndItsResults();
    void plateThicknessRuleWarnsAndStillRecalculates();
    void commaAndPointAreBothDecimalSeparators();
    void decimalCommaLocaleRejectsText();
    void rangeRulesOfTheBoxes();
    void enterAndArrowKeysMoveAsOrdered();
    void geometryCorrectionMovesTheFocus();
    void viewsSwitch();
    void optionsStoreTheirFields();
    void databaseMenuOnlyInTheBatchVariant();
    void unavailableCommandsAreDisabled();
    void helpOpensAtContentsAndSearch();
    void aboutAndExplanationWindows();
    void manualsOpenFromTheDocumentationFolder();
    void windowPicture();
};

void MainWindowTest::startShowsTheNewProjectAndItsResults() {
    Fixture f;
    QCOMPARE(f.window->windowTitle(), QString("KolbarG: New File"));
    QVERIFY(f.notifier.texts.empty());  // the tables were read
    const std::pair<const char*, const char*> shown[] = {
        {"it", "20.0"},      {"is1", "600"},       {"il1", "3000"},       {"il2", "2000"},  {"ilt", "3000"},
        {"ilg", "6000"},     {"ilpp", "12000"},    {"ie", "2.10E+5"},     {"igm", "1.15"},  {"iufa", "1.00"},
        {"isigx1", "-100.0"}, {"isigx3", "-100.0"}, {"isigy1", "-30.0"}, {"itau1", "40.0"}, {"ip1", "0.050"},
        {"iproj", "Project"}, {"iident", "Test"},   {"ilkc", "6000"},    {"imcs", "12.0"}, {"imcf", "24.0"}};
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
    QCOMPARE(f.Get<QComboBox>("cbofyp")->count(), int(f.window->State().PlateMaterialTable.grades.size()));
    QVERIFY(!f.Box("ifyp")->isEnabled());  // a table grade

    // No check runs before the first activation; then the default case is listed.
    QCOMPARE(f.List()->topLevelItemCount(), 0);
    QVERIFY(f.Start());
    const QStringList texts = f.Column(0);
    QVERIFY(texts.size() >= 7);
    QCOMPARE(texts[0], QString("GIRDER BUCKLING CONTROL:  (1 = Support, 2 = field  g = girder, p = plate)"));
    QVERIFY(texts[1].startsWith("Le = "));
    const kolbarg::GirderResults& r = f.window->State().Results;
    QVERIFY(!r.CalcFailed);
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

// "abc" and "0" both read as 0 where the locale writes a decimal point: the
// box shows 0.0, warns, takes the focus back, and the case is checked with
// t = 0 all the same.
void MainWindowTest::plateThicknessRuleWarnsAndStillRecalculates() {
    for (const char* typed : {"abc", "0"}) {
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
        QCOMPARE(f.Box("it")->text(), QString("0.0"));
        QCOMPARE(f.window->State().Input.t, 0.0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Box("it")));
        QCOMPARE(common::BoxColour(f.Box("it")), common::kPlainColour);
        // Recalculated: the list is not the one of t = 20 any more, and a
        // check that failed says so instead of showing old results.
        QVERIFY(f.Column(0) + f.Column(1) != before);
        if (f.window->State().Results.CalcFailed) QVERIFY(f.Get<QGroupBox>("fr_err")->isVisible());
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
        {"12,5", 12.5, "12.5"}, {"12.5", 12.5, "12.5"}, {"  7.5mm", 7.5, "7.5"}};
    for (auto [typed, stored, shown] : cases) {
        f.Type("it", typed, "isigx1");
        QCOMPARE(f.window->State().Input.t, stored);
        QCOMPARE(f.Box("it")->text(), QString(shown));
    }
    f.Type("igm", "1,000");  // no digit grouping: reads as 1
    QCOMPARE(f.Box("igm")->text(), QString("1.00"));
    QVERIFY(f.Warnings().empty());
    f.Type("ip1", "-0,0125");
    QCOMPARE(f.Box("ip1")->text(), QString("-0.013"));  // "##0.000", rounded half away from zero
    QCOMPARE(f.window->State().Input.psd, double(-0.0125f));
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
        QCOMPARE(f.Column(0) + f.Column(1), before);  // no recalculation
    }
    QLocale::setDefault(saved);
}

// Both ends of every range pass; one step outside warns with the box's text.
void MainWindowTest::rangeRulesOfTheBoxes() {
    Fixture f;
    QVERIFY(f.Start());
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
        bool warns;
    };
    const std::map<std::string, const char*> rule = {
        {"igm", " 0.5 < gm < 2.5 "}, {"iufa", " 0.5 < UF < 1.5 "}, {"ie", " 1000 <= E-modulus "},
        {"is1", " 10 <= s1  "},      {"il1", " l1 >= 50 "},        {"ilt", " 50 <= lt "},
        {"ilg", " Lg >= 50 "}};
    const std::map<std::string, const char*> valid = {{"igm", "1.15"}, {"iufa", "1"},   {"ie", "210000"},
                                                      {"is1", "600"},  {"il1", "3000"}, {"ilt", "3000"},
                                                      {"ilg", "6000"}};
    const Case cases[] = {
        {"igm", "0.5", "0.50", false},  {"igm", "2.5", "2.50", false},
        {"igm", "0.49", "0.49", true},  {"igm", "2.51", "2.51", true},
        {"iufa", "1.5", "1.50", false}, {"iufa", "1.51", "1.51", true},
        {"ie", "999.6", "1.00E+3", false},  // the shown text reads back as 1000
        {"ie", "999.4", "9.99E+2", true},   {"ie", "210000", "2.10E+5", false},
        {"is1", "5", "05", true},       {"is1", "600", "600", false},
        {"il1", "49", "49", true},      {"ilt", "49", "49", true},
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
    auto press = [&](const char* from, Qt::Key key) {
        f.Box(from)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(f.Box(from), key);
        return QApplication::focusWidget();
    };
    auto box = [&](const char* name) { return static_cast<QWidget*>(f.Box(name)); };
    QCOMPARE(press("ip1", Qt::Key_Return), box("iproj"));
    QCOMPARE(press("ip1", Qt::Key_Down), box("il1"));
    QCOMPARE(press("il1", Qt::Key_Up), box("ip1"));
    QCOMPARE(press("il2", Qt::Key_Down), box("ilg"));
    QCOMPARE(press("ie", Qt::Key_Return), box("il1"));  // recommended values
    QCOMPARE(press("igm", Qt::Key_Return), box("iufa"));
    QCOMPARE(press("iufa", Qt::Key_Return), f.Get("cbofyp"));
    QTest::keyClick(f.Get("cbofyp"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.Get("cbofys"));
    QTest::keyClick(f.Get("cbofys"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("ie"));

    // Own values of the continuous girder: Enter in ie goes to ilkc.
    f.Get<QRadioButton>("optcontno")->click();
    QCOMPARE(f.window->State().Input.OwnValuesContinuous, std::int16_t(1));
    QVERIFY(f.Box("ilkc")->isEnabled());
    QCOMPARE(press("ie", Qt::Key_Return), box("ilkc"));
    QCOMPARE(press("imcf", Qt::Key_Return), box("il1"));
    // Sniped with own values: to ilks.
    f.Get<QTabWidget>("sstabcont")->setCurrentIndex(1);
    QCOMPARE(f.window->State().Input.SnipedGirder, std::int16_t(1));
    f.Get<QRadioButton>("optsnipedno")->click();
    QCOMPARE(press("ie", Qt::Key_Return), box("ilks"));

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
    QVERIFY(!f.window->State().Results.CalcFailed);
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
    for (const char* name : {"mnugirderl", "mnugirderrhs", "mnustiffenerib", "mnuprbu", "mnupryi", "mnuprbuyi"}) {
        QVERIFY2(!f.Action(name)->isEnabled(), name);
    }
    for (const char* name : {"chart1", "CmdResult", "bracket_pic", "cmdpic_gird", "cmdpic_stiff"}) {
        QVERIFY2(!f.Get<QPushButton>(name)->isEnabled(), name);
    }
    for (const char* name : {"cmd_uf", "glasses5", "glasses6"}) {
        QVERIFY2(!f.Get<QToolButton>(name)->isEnabled(), name);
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

// A picture of the window after start, for a look by eye.
void MainWindowTest::windowPicture() {
    Fixture f;
    QVERIFY(f.Start());
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("kolbarg-main-window.png");
    QVERIFY(f.window->grab().save(path));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
