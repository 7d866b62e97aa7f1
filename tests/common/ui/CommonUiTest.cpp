// The shared window pieces: input-box behaviour, the handler guard, the
// recent-file menu, the about box, the explanation windows and the locale's
// decimal separator.
#include "common/ui/AboutBox.h"
#include "common/ui/ActivationWatch.h"
#include "common/ui/MainWindowBasics.h"
#include "common/ui/BoxNumbers.h"
#include "common/core/Notifier.h"
#include "common/ui/ExplanationWindow.h"
#include "common/ui/FormParts.h"
#include "common/ui/HelpWindow.h"
#include "common/ui/HandlerGuard.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/LocaleNumbers.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/OwnedWindows.h"
#include "common/ui/PictureWindows.h"
#include "common/ui/RecentFileMenu.h"
#include "common/core/ResultRow.h"
#include "common/ui/ResultList.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "tests/common/ui/ChartChecks.h"
#include "common/ui/ResultWindows.h"
#include "common/ui/ScreenPlacement.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QPointer>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QFile>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <QMouseEvent>
#include <QCloseEvent>

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

using namespace common;

class CommonUiTest : public QObject {
    Q_OBJECT
private slots:
    void focusColourAndSelection();
    void enterAndArrowsMoveTheFocus();
    void onlyTheBoxWithTheKeyboardIsYellow();
    void noResultsLineWrapsToTheList();
    void leavingRunsAcceptOnceEvenWhenItMovesTheFocus();
    void aBoxLeftKeepsNoUndoStepsOfItsTyping();
    void aBoxShowsItsStartAndTipsItsWholeText();
    void activationAfterABoxIsSwallowedOnce();
    void userReturnCountsOnlyFromTheProgramsOwnWindows();
    void firstShowingCountsWithoutAnActivation();
    void endingTheProgramHidesItsWindowsWithoutTheirCloseChecks();
    void recentMenuShowsTheStoreInOrder();
    void qtSettingsStoreKeepsTheGroupAndKeys();
    void settingsUnderTheLowerCaseNameAreCarriedOverOnce();
    void twoCopiesKeepEachOthersRecentFiles();
    void settingsThatCannotBeKeptAreToldOnce();
    void aboutBoxClosesOnlyOnItsHeadingParts();
    void aboutBoxLinksOpenTheirTargets();
    void explanationClosesOnItsTextOnly();
    void momentFactorWindowClosesOnPictureOrBackground();
    void momentFactorTableHasItsGridAndNoOtherLine();
    void decimalModeFollowsTheLocale();
    void typedNumberBeyondASingleIsRefusedWithAWarning();
    void messageBoxesShowTheirWholeTitle();
    void keysGoBackToTheWindowABoxCameFrom();
    void messageBoxesKeepAPathWholeAfterItsSlashes();
    void resultListLinesReadWhole();
    void chartHoldsEveryCurveWithLevelLabels();
    void besideOwnerLeavesThePartReadInView();
    void formRowsPlaceEachControlWhereTheySay();
    void faultsOfAFormTableThrowAtStart();
    void searchResultsReadAsThePageWhereTheIndexCutAnEntity();
    void searchQueryKeepsWordsTheIndexParts();
};

namespace {

// A window with three boxes a -> b -> c -> a; the arrows cycle a, b, c.
struct ThreeBoxes {
    QWidget window;
    QLineEdit* a = new QLineEdit(&window);
    QLineEdit* b = new QLineEdit(&window);
    QLineEdit* c = new QLineEdit(&window);
    HandlerGuard guard;
    InputBoxes boxes{guard};
    std::vector<std::string> accepted;

    ThreeBoxes() {
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit* e : {a, b, c}) layout->addWidget(e);
        a->setObjectName("a");
        b->setObjectName("b");
        c->setObjectName("c");
        add(a, b);
        add(b, c);
        add(c, a);
        boxes.SetArrowRing({a, b, c});
        window.show();
        window.activateWindow();
    }
    void add(QLineEdit* box, QLineEdit* next) {
        InputBoxes::Options options;
        options.accept = [this, box] {
            accepted.push_back(box->objectName().toStdString());
            SetBoxColour(box, kPlainColour);
        };
        options.enterTarget = [next] { return next; };
        boxes.Add(box, options);
    }
};

}  // namespace

void CommonUiTest::focusColourAndSelection() {
    ThreeBoxes w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.b->setText("12.5");
    QCOMPARE(BoxColour(w.b), kPlainColour);
    w.b->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.b->hasFocus());
    // &HC0FFFF in the old BGR notation: red 255, green 255, blue 192.
    QCOMPARE(BoxColour(w.b), 0xFFFFC0u);
    QTRY_COMPARE(w.b->selectedText(), QString("12.5"));
    QTest::keyClicks(w.b, "7");
    QCOMPARE(w.b->text(), QString("7"));  // typing replaced the value
}

// Only the box with the keyboard is yellow. The box that had it keeps its
// colour while another window (a question, the batch window) is in front;
// when the keyboard comes back to another box (the command stopped there,
// a batch row moved it), the first turns white.
void CommonUiTest::onlyTheBoxWithTheKeyboardIsYellow() {
    ThreeBoxes w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.b->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.b->hasFocus());
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(BoxColour(w.b), kFocusColour);  // where the keyboard goes back to
    w.a->setFocus(Qt::OtherFocusReason);     // while the window is not active
    other.close();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTRY_VERIFY(w.a->hasFocus());
    QCOMPARE(BoxColour(w.a), kFocusColour);
    QCOMPARE(BoxColour(w.b), kPlainColour);
    QCOMPARE(BoxColour(w.c), kPlainColour);
}

// The one line of a list without results reads whole: it takes the width of
// every column and wraps at its blanks, its row as high as its lines, anew
// when the list changes width; the usual rows keep one line each.
void CommonUiTest::noResultsLineWrapsToTheList() {
    QTreeWidget* list = MakeResultList(nullptr);
    std::unique_ptr<QTreeWidget> owned(list);
    list->resize(300, 300);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    const QString reason =
        "Error in databasefile: /home/user/programs/lprof.dat, line 3: the web thickness tw 160 "
        "exceeds the height H 150";
    ShowNoResults(list, reason);
    QApplication::processEvents();
    QCOMPARE(list->topLevelItem(0)->text(0), "No results: the check could not be evaluated (" + reason + ")");
    QString cut = windowtest::NoResultsLineCut(list);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    const int narrow = list->visualItemRect(list->topLevelItem(0)).height();
    list->resize(1500, 300);
    QApplication::processEvents();
    cut = windowtest::NoResultsLineCut(list);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QVERIFY(list->visualItemRect(list->topLevelItem(0)).height() < narrow);
    // Results again: one line a row.
    FillResultList(list, {{ResultLine::Kind::Row, "UF1 = a long label", "0.50", "< 1.00", kColourGreen}}, 0.08,
                   list->viewport()->width());
    QApplication::processEvents();
    QVERIFY(!list->topLevelItem(0)->isFirstColumnSpanned());
    QVERIFY(list->visualItemRect(list->topLevelItem(0)).height() < 2 * list->fontMetrics().lineSpacing());
}

void CommonUiTest::enterAndArrowsMoveTheFocus() {
    ThreeBoxes w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.a->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.a->hasFocus());
    struct Step {
        Qt::Key key;
        QLineEdit* to;
    };
    const Step steps[] = {{Qt::Key_Return, w.b}, {Qt::Key_Enter, w.c}, {Qt::Key_Return, w.a},
                          {Qt::Key_Up, w.c},     {Qt::Key_Down, w.a},  {Qt::Key_Down, w.b}};
    for (const Step& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(step.to));
    }
    // Every box left by a key ran its accept handling once; Enter was swallowed.
    QCOMPARE(w.accepted, (std::vector<std::string>{"a", "b", "c", "a", "c", "a"}));
    QCOMPARE(w.b->text(), QString());
}

// An accept handling that gives the focus back to its own box (as a warning
// does) must not start the handling of the box that had just received it.
void CommonUiTest::leavingRunsAcceptOnceEvenWhenItMovesTheFocus() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* a = new QLineEdit(&window);
    auto* b = new QLineEdit(&window);
    layout->addWidget(a);
    layout->addWidget(b);
    HandlerGuard guard;
    InputBoxes boxes(guard);
    int acceptsA = 0, acceptsB = 0;
    InputBoxes::Options oa;
    oa.accept = [&] {
        ++acceptsA;
        QVERIFY(guard.Busy());
        a->setFocus(Qt::OtherFocusReason);  // "the value breaks its rule"
    };
    InputBoxes::Options ob;
    ob.accept = [&] {
        ++acceptsB;
        b->setFocus(Qt::OtherFocusReason);
    };
    boxes.Add(a, oa);
    boxes.Add(b, ob);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    a->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(a->hasFocus());
    b->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(a->hasFocus());
    QCOMPARE(acceptsA, 1);
    QCOMPARE(acceptsB, 0);
    QCOMPARE(BoxColour(b), kPlainColour);  // b was left by the program: white again
    QVERIFY(!guard.Busy());
}

// A box that keeps the text typed into it (a value taken as typed, or one
// refused) keeps no undo steps of that typing once it is left, so that a long
// session of typing into it does not pile them up; its text, caret and
// modified flag stay as they were.
void CommonUiTest::aBoxLeftKeepsNoUndoStepsOfItsTyping() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* a = new QLineEdit(&window);
    auto* b = new QLineEdit(&window);
    layout->addWidget(a);
    layout->addWidget(b);
    HandlerGuard guard;
    InputBoxes boxes(guard);
    int accepts = 0;
    InputBoxes::Options keep;
    keep.accept = [&] { ++accepts; };  // the text stands as typed
    boxes.Add(a, keep);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (int n = 0; n < 3; ++n) {
        a->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(a->hasFocus());
        a->selectAll();
        QTest::keyClicks(a, "12.5x");
        QTest::keyClick(a, Qt::Key_Left);
        QVERIFY(a->isUndoAvailable());
        b->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(b->hasFocus());
        QCOMPARE(accepts, n + 1);
        QCOMPARE(a->text(), QString("12.5x"));
        QVERIFY(!a->isUndoAvailable());
        QCOMPARE(a->cursorPosition(), 0);  // a box left shows its text from the start
        QVERIFY(a->isModified());
    }
}

// A box narrower than its text: written by the program or left by the user,
// it shows the text from the start, and its tip holds the text whole before
// the program's own tip; one that fits has the program's tip alone, a tip the
// program sets later included. While the user is at the box, typing in its
// middle, and while another window has the keyboard, the cursor stays put.
void CommonUiTest::aBoxShowsItsStartAndTipsItsWholeText() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("-123.4"));
    box->setToolTip("Stress");
    layout->addWidget(box);
    layout->addWidget(other);
    HandlerGuard guard;
    InputBoxes boxes(guard);
    boxes.Add(box, {});
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(other->hasFocus());
    const QString whole = "-123.456789";
    for (const QString& written : {whole, whole}) {  // the second time the text does not change
        box->setText(written);
        QCOMPARE(box->cursorPosition(), 0);
        QVERIFY(!common::WholeTextFits(box));
        QCOMPARE(box->toolTip(), whole + "\nStress");
    }
    box->setText("-1.5");
    QVERIFY(common::WholeTextFits(box));
    QCOMPARE(box->toolTip(), QString("Stress"));
    box->setToolTip("Stress in MPa");
    box->setText(whole);
    QCOMPARE(box->toolTip(), whole + "\nStress in MPa");
    box->setText("<b>1</b>23456789");
    QCOMPARE(box->toolTip(), "<p style='white-space:pre'>&lt;b&gt;1&lt;/b&gt;23456789</p>\nStress in MPa");

    box->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box->hasFocus());
    box->setText(whole);
    box->setCursorPosition(3);
    QTest::keyClicks(box, "00");
    QCOMPARE(box->text(), QString("-12003.456789"));
    QCOMPARE(box->cursorPosition(), 5);
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    QCOMPARE(box->cursorPosition(), 5);
    QApplication::setActiveWindow(&window);
    QTRY_VERIFY(box->hasFocus());
    other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(box->cursorPosition(), 0);
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->toolTip(), "-12003.456789\nStress in MPa");
}

void CommonUiTest::activationAfterABoxIsSwallowedOnce() {
    HandlerGuard guard;
    QVERIFY(guard.TakeActivation());
    guard.NoteBoxClosed();
    QVERIFY(!guard.TakeActivation());  // the box's own closing
    QVERIFY(guard.TakeActivation());   // the next one is the user's
    {
        HandlerGuard::Scope scope(guard);
        QVERIFY(!guard.TakeActivation());  // never inside a handler
    }
    // A key the user presses ends the grace even when no activation came.
    guard.NoteBoxClosed();
    QWidget w;
    QTest::keyClick(&w, Qt::Key_A);
    QVERIFY(guard.TakeActivation());
    // The click that left a box before it came up reaches its window once
    // the box is gone, before the window is active again: the activation
    // after it is still the box's (one box per click). A click into the
    // active window ends the grace.
    guard.NoteBoxClosed();
    QTest::mouseClick(&w, Qt::LeftButton);
    QVERIFY(!w.isActiveWindow());
    QVERIFY(!guard.TakeActivation());
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    guard.NoteBoxClosed();
    QTest::mouseClick(&w, Qt::LeftButton);
    QVERIFY(guard.TakeActivation());
}

// The window becomes active again: after another of the program's windows it
// is the user's return; with nothing of the program between (the user was
// in another application) or after one of the program's message boxes it is
// not.
void CommonUiTest::userReturnCountsOnlyFromTheProgramsOwnWindows() {
    const auto activate = [](QWidget& w) {
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    };
    for (const bool firstShowCounts : {true, false}) {
        HandlerGuard guard;
        QWidget main;
        int returns = 0;
        new UserReturnWatch(
            &main, guard, [&] { ++returns; }, firstShowCounts);
        main.show();
        QVERIFY(activate(main));
        const int atStart = firstShowCounts ? 1 : 0;
        QCOMPARE(returns, atStart);

        QEvent fromOtherApplication(QEvent::ActivationChange);
        QApplication::sendEvent(&main, &fromOtherApplication);
        QCOMPARE(returns, atStart);

        QWidget other;
        other.show();
        QVERIFY(activate(other));
        QVERIFY(activate(main));
        QCOMPARE(returns, atStart + 1);

        QVERIFY(activate(other));
        guard.NoteBoxClosed();
        QVERIFY(activate(main));
        QCOMPARE(returns, atStart + 1);
    }
}

namespace {

// A window manager that never activates the window it was given (focus
// stealing prevention, focus under the mouse): the window sees no
// activation.
struct NoActivation : QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ActivationChange; }
};

}  // namespace

// The first showing counts once the window is on the screen, also where no
// activation comes, and only once: a later activation is no second return.
void CommonUiTest::firstShowingCountsWithoutAnActivation() {
    for (const bool firstShowCounts : {true, false}) {
        HandlerGuard guard;
        QWidget main;
        int returns = 0;
        new UserReturnWatch(
            &main, guard, [&] { ++returns; }, firstShowCounts);
        NoActivation windowManager;
        main.installEventFilter(&windowManager);  // before the watch sees the event
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTest::qWait(50);
        QCOMPARE(returns, firstShowCounts ? 1 : 0);
        main.removeEventFilter(&windowManager);
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(returns, firstShowCounts ? 1 : 0);
    }
}

// The case was saved or let go before: the other windows go with the main
// window without their own close checks (which would warn about values of
// a case already set aside).
void CommonUiTest::endingTheProgramHidesItsWindowsWithoutTheirCloseChecks() {
    struct Checked : QWidget {
        using QWidget::QWidget;
        int closes = 0;
        void closeEvent(QCloseEvent* event) override {
            ++closes;
            event->accept();
        }
    };
    QWidget main;
    Checked ownerless;
    Checked owned(&main, Qt::Window);
    for (QWidget* w : std::initializer_list<QWidget*>{&main, &ownerless, &owned}) w->show();
    EndProgram(&main);
    QVERIFY(!ownerless.isVisible() && !owned.isVisible());
    QCOMPARE(ownerless.closes + owned.closes, 0);
}

void CommonUiTest::recentMenuShowsTheStoreInOrder() {
    MemorySettingsStore store;
    QMenu menu;
    QAction* exit = menu.addAction("&Exit");
    RecentFileMenu recent(&menu, exit, store);
    recent.Refresh();
    QVERIFY(!recent.Separator()->isVisible());
    for (int k = 1; k <= 4; ++k) QVERIFY(!recent.Entry(k)->isVisible());

    store.Set("RecentFile1", "/cases/B&W deck.kbrg");
    store.Set("RecentFile2", "/cases/a.kbrg");
    recent.Refresh();
    QVERIFY(recent.Separator()->isVisible());
    QCOMPARE(recent.Entry(1)->text(), QString("1. /cases/B&&W deck.kbrg"));
    QCOMPARE(recent.Entry(2)->text(), QString("2. /cases/a.kbrg"));
    QVERIFY(!recent.Entry(3)->isVisible());
    QCOMPARE(recent.ShownPaths(), (std::vector<std::string>{"/cases/B&W deck.kbrg", "/cases/a.kbrg", "", ""}));
    QCOMPARE(menu.actions().last(), exit);  // the entries stand above Exit

    QSignalSpy chosen(&recent, &RecentFileMenu::Chosen);
    recent.Entry(1)->trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen[0][0].toInt(), 1);
    QCOMPARE(chosen[0][1].toString(), QString("/cases/B&W deck.kbrg"));

    // A path of 1,008 letters: the entry is shortened in the middle, its
    // number and file name whole, the menu stays narrower than the screen,
    // the full path is its tip and it is still the file chosen. Two files of
    // one deep folder stay told apart.
    const QString deep = "/" + QString("very long folder name/").repeated(45);
    const QString one = deep + "Deck 4 & B12.kbrg", two = deep + "Deck 5.kbrg";
    QCOMPARE(one.size(), qsizetype{1008});
    store.Set("RecentFile1", one.toStdString());
    store.Set("RecentFile2", two.toStdString());
    recent.Refresh();
    const QString shown = recent.Entry(1)->text();
    QVERIFY2(shown.startsWith("1. /very long") && shown.endsWith("/Deck 4 && B12.kbrg"), qPrintable(shown));
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(recent.Entry(2)->text().endsWith("/Deck 5.kbrg"), qPrintable(recent.Entry(2)->text()));
    QCOMPARE(recent.Entry(1)->toolTip(), one);
    QVERIFY(menu.toolTipsVisible());
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    QVERIFY2(menu.sizeHint().width() < screenWidth, qPrintable(QString::number(menu.sizeHint().width())));
    recent.Entry(1)->trigger();
    QCOMPARE(chosen[1][1].toString(), one);
    // A long name in a long folder: the folder gives way, the name stays
    // whole, however much of the room it takes.
    const QString name = "long name case with a few more words and more words.kbrs";
    for (const QString& folder : {QString("/home/engineer/projects/shared/a rather long folder/"),
                                  "/" + QString("very long folder name/").repeated(45)}) {
        store.Set("RecentFile1", (folder + name).toStdString());
        recent.Refresh();
        QVERIFY2(recent.Entry(1)->text().startsWith("1. /") ||
                     recent.Entry(1)->text().startsWith("1. " + QString(QChar(0x2026))),
                 qPrintable(recent.Entry(1)->text()));
        QVERIFY2(recent.Entry(1)->text().endsWith("/" + name), qPrintable(recent.Entry(1)->text()));
    }
    // A file name wider than the screen keeps its start and its extension.
    store.Set("RecentFile1", ("/d/" + QString(300, 'x') + ".kbrg").toStdString());
    recent.Refresh();
    QVERIFY2(recent.Entry(1)->text().startsWith(QString("1. ") + QChar(0x2026) + "/xxx"),
             qPrintable(recent.Entry(1)->text()));
    QVERIFY(recent.Entry(1)->text().endsWith("x.kbrg"));
    QVERIFY(menu.sizeHint().width() < screenWidth);
}

void CommonUiTest::qtSettingsStoreKeepsTheGroupAndKeys() {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    {
        QtSettingsStore store("KolbarG");
        RecentFiles list(store);
        list.Saved("/w/one.kbrg");
        list.Saved("/w/two.kbrg");
    }
    QSettings settings(QSettings::UserScope, "Mervane", "KolbarG");
    settings.beginGroup("Recent Files");
    QCOMPARE(settings.value("RecentFile1").toString(), QString("/w/two.kbrg"));
    QCOMPARE(settings.value("RecentFile2").toString(), QString("/w/one.kbrg"));
    QCOMPARE(settings.childKeys(), (QStringList{"RecentFile1", "RecentFile2"}));
}

// Kolbar1 kept its settings in kolbar1.conf: the first start under the name
// Kolbar1 takes them over (the old file stays as it was); later starts keep
// what Kolbar1.conf holds.
void CommonUiTest::settingsUnderTheLowerCaseNameAreCarriedOverOnce() {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    {
        QSettings old(QSettings::UserScope, "Mervane", "kolbar1");
        old.setValue("Recent Files/RecentFile1", "/w/deck.kbr1");
        old.setValue("Folders/Last", "/w");
    }
    {
        QtSettingsStore store("Kolbar1");
        QCOMPARE(store.Get("RecentFile1"), std::string("/w/deck.kbr1"));
        store.Set("RecentFile1", "/w/side.kbr1");
    }
    QVERIFY(QFile::exists(dir.filePath("Mervane/Kolbar1.conf")));
    QSettings carried(QSettings::UserScope, "Mervane", "Kolbar1");
    QCOMPARE(carried.value("Folders/Last").toString(), QString("/w"));
    QSettings old(QSettings::UserScope, "Mervane", "kolbar1");
    QCOMPARE(old.value("Recent Files/RecentFile1").toString(), QString("/w/deck.kbr1"));
    // Once only: what the new file holds stands.
    QtSettingsStore again("Kolbar1");
    QCOMPARE(again.Get("RecentFile1"), std::string("/w/side.kbr1"));
}

// Two copies of one program on one settings file (reached here through two
// names of its folder, so that each store keeps a cache of its own, as a
// second process does): each step of either list is taken from the file as
// the other copy left it, so neither loses the other's files.
// A settings file that cannot be written (a folder in its place, or a file
// in the place of its folder): the first value that cannot be kept is told,
// naming the file and why, and no later one again; the values hold for the
// run. A file that can be written tells nothing.
void CommonUiTest::settingsThatCannotBeKeptAreToldOnce() {
    struct Case {
        const char* in;      // what stands where the file's folder or the file is to be
        bool folder;         // a folder stands in place of the file (else a file in place of its folder)
        const char* reason;  // why the file cannot be written
    };
    const Case cases[] = {
        {"Mervane/KolbarG.conf", true, "a folder stands in its place"},
        {"Mervane", false, "a file stands in the place of its folder"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        if (c.folder) QVERIFY(QDir(dir.path()).mkpath(c.in));
        else QVERIFY(QFile(dir.filePath(c.in)).open(QIODevice::WriteOnly));
        RecordingNotifier notifier;
        QtSettingsStore store("KolbarG", &notifier);
        RecentFiles list(store);
        list.Saved("/w/one.kbrg");
        list.Saved("/w/two.kbrg");
        store.Set("LastFolder", "/w");
        QCOMPARE(notifier.texts.size(), std::size_t{1});
        QCOMPARE(notifier.texts[0], "The recent files and the last folder cannot be kept for the next start - " +
                                        dir.filePath("Mervane/KolbarG.conf").toStdString() +
                                        "\nthe settings file cannot be written: " + c.reason);
        QCOMPARE(list.Entries().front(), std::string("/w/two.kbrg"));
    }
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    RecordingNotifier notifier;
    QtSettingsStore store("KolbarG", &notifier);
    store.Set("LastFolder", "/w");
    QVERIFY(notifier.texts.empty());
}

void CommonUiTest::twoCopiesKeepEachOthersRecentFiles() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("settings"));
    QVERIFY(QFile::link(dir.filePath("settings"), dir.filePath("other")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("settings"));
    QtSettingsStore storeA("KolbarG");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("other"));
    QtSettingsStore storeB("KolbarG");
    RecentFiles a(storeA), b(storeB);
    const auto held = [&dir] {
        QSettings file(dir.filePath("settings/Mervane/KolbarG.conf"), QSettings::IniFormat);
        file.beginGroup("Recent Files");
        std::vector<std::string> paths;
        for (int n = 1; n <= kRecentFileCount; ++n)
            paths.push_back(file.value(QString("RecentFile%1").arg(n)).toString().toStdString());
        return paths;
    };
    using Paths = std::vector<std::string>;
    a.Opened("/w/a.kbrg", {});
    a.Opened("/w/b.kbrg", {});
    QCOMPARE(held(), (Paths{"/w/b.kbrg", "/w/a.kbrg", "", ""}));
    b.Opened("/w/c.kbrg", {});
    QCOMPARE(held(), (Paths{"/w/c.kbrg", "/w/b.kbrg", "/w/a.kbrg", ""}));
    a.Saved("/w/deck d.kbrg");
    QCOMPARE(held(), (Paths{"/w/deck d.kbrg", "/w/c.kbrg", "/w/b.kbrg", "/w/a.kbrg"}));
    // Entry 3 chosen in B's menu, which shows the list as the file holds it.
    QCOMPARE(b.Entries(), (Paths{"/w/deck d.kbrg", "/w/c.kbrg", "/w/b.kbrg", "/w/a.kbrg"}));
    // QSettings tells a changed file by its size and time to the
    // millisecond; this change keeps the size, so it comes a moment later,
    // as a user's always does.
    QTest::qWait(20);
    b.Chosen("/w/b.kbrg", 3);
    QCOMPARE(held(), (Paths{"/w/b.kbrg", "/w/deck d.kbrg", "/w/c.kbrg", "/w/a.kbrg"}));
    QCOMPARE(a.Entries(), held());
}

void CommonUiTest::aboutBoxClosesOnlyOnItsHeadingParts() {
    QWidget owner;
    auto check = [&](auto part, bool closes) {
        AboutBox box({"K O L B A R G ", "Girder check based on DNV-RP-C201", "Version 2.2.1"}, &owner,
                     [](const QUrl&) { return true; });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick((box.*part)(), Qt::LeftButton);
        QCOMPARE(box.isVisible(), !closes);
    };
    check(&AboutBox::TitleLabel, true);
    check(&AboutBox::DescriptionLabel, true);
    check(&AboutBox::VersionLabel, true);
    check(&AboutBox::SmallPicture, true);
    check(&AboutBox::RightsLabel, false);
    check(&AboutBox::LargePicture, false);

    AboutBox box({"K O L B A R G ", "d", "v"}, &owner);
    QCOMPARE(box.windowTitle(), QString("About K O L B A R G "));
    QCOMPARE(box.TitleLabel()->palette().color(QPalette::WindowText), QColor(0, 85, 152));
}

void CommonUiTest::aboutBoxLinksOpenTheirTargets() {
    std::vector<QUrl> opened;
    auto record = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    {
        // The project has no real addresses: the box offers no link.
        AboutBox box({"K O L B A R G ", "d", "v"}, nullptr, record);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(!box.WebLink()->isVisible());
        QVERIFY(!box.MailLink()->isVisible());
        windowtest::SaveScreenshot(&box, "about-box", 2);
        QTest::mouseClick(box.WebLink(), Qt::LeftButton);
        QTest::mouseClick(box.MailLink(), Qt::LeftButton);
        QVERIFY(opened.empty());
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            QVERIFY2(!label->isVisible() || !label->text().contains("example"), qPrintable(label->text()));
        }
    }
    AboutBox box({"K O L B A R G ", "d", "v"}, nullptr, record,
                 common::ProjectLinks{"https://kolbar.test/suite", "help@kolbar.test"});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(!box.WebLink()->text().contains("://"));  // shown without its scheme
    // The heading (title, description, version), then the rights line and
    // the two links, each wholly below the one before, and Close last.
    const QWidget* lines[] = {box.TitleLabel(), box.DescriptionLabel(), box.VersionLabel(), box.RightsLabel(),
                              box.WebLink(),    box.MailLink(),         box.CloseButton()};
    for (std::size_t k = 1; k < std::size(lines); ++k) {
        const int top = lines[k]->mapTo(&box, QPoint(0, 0)).y();
        const int bottomBefore = lines[k - 1]->mapTo(&box, QPoint(0, lines[k - 1]->height())).y();
        QVERIFY2(lines[k]->isVisible() && top >= bottomBefore, qPrintable(QString("line %1 of 7").arg(k + 1)));
    }
    auto move = [](QWidget* over) {
        QMouseEvent event(QEvent::MouseMove, QPointF(2, 2), over->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &event);
    };
    move(box.WebLink());
    QVERIFY(box.WebLink()->font().underline());
    move(&box);  // onto the background: the underline goes
    QVERIFY(!box.WebLink()->font().underline());
    QTest::mouseClick(box.WebLink(), Qt::LeftButton);
    QTest::mouseClick(box.MailLink(), Qt::LeftButton);
    QCOMPARE(opened.size(), size_t(2));
    QCOMPARE(opened[0].scheme(), QString("https"));
    QCOMPARE(opened[1].scheme(), QString("mailto"));
    QCOMPARE(opened[1].path(), box.MailLink()->text());
    QVERIFY(box.isVisible());
}

void CommonUiTest::explanationClosesOnItsTextOnly() {
    auto* window = new ExplanationWindow("Stresses", "The Sigx-, Sigy- and Tau-stresses ...", nullptr);
    QPointer<ExplanationWindow> alive(window);
    QLabel* label = window->AddLine("DNV-OS-C201, Sec 2, E201", false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(alive && alive->isVisible());
    QTest::mouseClick(window->Text(), Qt::LeftButton);
    QTRY_VERIFY(!alive);  // closed and gone
}

// The moment-factor table is drawn (and written beside the test for a look
// by eye); its window closes on a click on the picture or on its background.
void CommonUiTest::momentFactorWindowClosesOnPictureOrBackground() {
    const QImage table = MomentFactorTable().toImage();
    QVERIFY(!table.isNull());
    QVERIFY(table.save(QDir(QCoreApplication::applicationDirPath()).filePath("moment-factors.png")));
    int dark = 0;
    for (int y = 0; y < table.height(); ++y)
        for (int x = 0; x < table.width(); ++x) dark += qGray(table.pixel(x, y)) < 128;
    QVERIFY(dark > 1000);  // lines and figures, not a blank sheet

    for (bool onPicture : {true, false}) {
        QPointer<ExplanationWindow> window = MomentFactorWindow(nullptr);
        QCOMPARE(window->windowTitle(), QString("Moment factors DNV-OS-C101, Sec 5, G 604"));
        QLabel* picture = window->findChild<QLabel*>("Picture1");
        QVERIFY(picture && picture->pixmap().size() == table.size());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (onPicture) QTest::mouseClick(picture, Qt::LeftButton);
        else QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_VERIFY(!window);
    }
}

// The table of the moment-factor picture: a frame, two header rows and six
// case rows (9 lines across, the one under "km" and "ktau" included) and the
// columns case, sketch, km 1 2 3, ktau 1 3 (8 lines down). Beside every line
// of the six case rows the cells are blank (the sketch column beside its
// lines down): a line drawn anywhere else in them crosses those strips.
void CommonUiTest::momentFactorTableHasItsGridAndNoOtherLine() {
    const QImage table = MomentFactorTable().toImage();
    auto dark = [&](int x, int y) { return qGray(table.pixel(x, y)) < 200; };
    // The lines of at least `length` dark pixels in a row (across) or in a
    // column (down), neighbouring rows or columns taken as one line.
    auto lines = [&](bool across, int length) {
        const int n = across ? table.height() : table.width();
        const int m = across ? table.width() : table.height();
        std::vector<int> found;
        for (int i = 0; i < n; ++i) {
            int run = 0, longest = 0;
            for (int j = 0; j < m; ++j) {
                run = (across ? dark(j, i) : dark(i, j)) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            if (longest < length) continue;
            if (!found.empty() && i - found.back() <= 1) found.back() = i;
            else found.push_back(i);
        }
        return found;
    };
    const std::vector<int> rows = lines(true, 300), columns = lines(false, 300);
    QCOMPARE(int(rows.size()), 9);
    QCOMPARE(int(columns.size()), 8);
    const QRect inside(QPoint(columns.front() + 2, rows[2] + 2), QPoint(columns.back() - 2, rows.back() - 2));
    // The ends of the beam in the sketch of the case row holding y: the
    // longest dark run across the sketch column.
    auto beamOf = [&](int y) {
        std::pair<int, int> beam{-100, -100};
        std::size_t k = 2;
        while (k + 1 < rows.size() && rows[k + 1] < y) ++k;
        if (k + 1 >= rows.size()) return beam;
        int longest = 0;
        for (int yy = rows[k] + 2; yy < rows[k + 1] - 1; ++yy) {
            for (int x = columns[1] + 2, run = 0; x < columns[2] - 1; ++x) {
                run = dark(x, yy) ? run + 1 : 0;
                if (run > longest) longest = run, beam = {x - run + 1, x};
            }
        }
        return beam;
    };
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const auto nearLine = [](const std::vector<int>& at, int v) {
                int best = 1000;
                for (int line : at) best = std::min(best, std::abs(v - line));
                return best;
            };
            const int dx = nearLine(columns, x), dy = nearLine(rows, y);
            // The sketches' supports reach close to the lines across: the
            // strips leave out 10 pixels around the ends of the beam.
            const bool sketch = x > columns[1] && x < columns[2];
            bool support = false;
            if (sketch && dy >= 2 && dy <= 4) {
                const auto [b0, b1] = beamOf(y);
                support = std::abs(x - b0) <= 10 || std::abs(x - b1) <= 10;
            }
            const bool strip = (dx >= 2 && dx <= 4) || (!support && dy >= 2 && dy <= 4);
            if (strip && dx > 1 && dy > 1) QVERIFY2(!dark(x, y), qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
        }
    }
}

void CommonUiTest::decimalModeFollowsTheLocale() {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(DetectLocaleDecimalMode(), DecimalMode(0));
    QCOMPARE(DisplaySeparator(0), '.');
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(DetectLocaleDecimalMode(), DecimalMode(-1));  // "1,1" sorts before "1.1"
    QCOMPARE(DisplaySeparator(-1), ',');
    QLocale::setDefault(saved);
}

// A number no single can hold (FLT_MAX is 3.40282e38) is refused for its
// size: a warning, the focus back, nothing to store.
void CommonUiTest::typedNumberBeyondASingleIsRefusedWithAWarning() {
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    common::RecordingNotifier notifier;
    for (const char* text : {"1e40", "-1.7e295", "3.5e38"}) {
        other->setFocus();
        box->setText(text);
        QVERIFY2(!common::TypedNumber(box, 0, notifier).has_value(), text);
        QCOMPARE(notifier.texts, std::vector<std::string>{common::kBeyondNumberRange});
        QVERIFY2(box->hasFocus(), text);
        QCOMPARE(box->text(), QString(text));
        notifier.texts.clear();
    }
    box->setText("3.4e38");
    QCOMPARE(common::TypedNumber(box, 0, notifier)->single, 3.4e38f);
    QVERIFY(notifier.texts.empty());
}

// A short warning (" H >= 5 ") still gets a box wide enough for the whole
// program name in its title bar.
void CommonUiTest::messageBoxesShowTheirWholeTitle() {
    for (const QString title : {"KolbarG", "Mervane-Kolbar"}) {
        int width = 0;
        QString shownTitle;
        QTimer::singleShot(100, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shownTitle = box->windowTitle();
                width = box->width();
                box->button(QMessageBox::Ok)->click();
            }
        });
        common::ShowWarningBox(nullptr, title, " H >= 5 ");
        QCOMPARE(shownTitle, title);
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        QVERIFY2(width >= QFontMetrics(font).horizontalAdvance(title) + 160, qPrintable(QString::number(width)));
    }
    // The save question too, whose caption is a long file-less title here.
    const QString title = "Mervane-Kolbar: a long caption for a short question";
    int width = 0;
    QTimer::singleShot(100, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = box->width();
            box->button(QMessageBox::Cancel)->click();
        }
    });
    common::BoxNotifier notifier(nullptr, title);
    QCOMPARE(notifier.AskSave("Save it now?"), common::SaveAnswer::Cancel);
    QVERIFY2(width >= common::TitleWidth(title), qPrintable(QString::number(width)));
}

// A path in a message box is never broken right after a "/" ("file: /" and
// "tmp/..." on the next line): at every width it breaks at a blank or before
// a slash inside a long path. The box lays out its text so, and shows the
// same characters.
void CommonUiTest::messageBoxesKeepAPathWholeAfterItsSlashes() {
    const QString text =
        "can't save file - /tmp/mervane-deck-girders-of-the-second-hold/build/bin/Documentation/"
        "KolbarG Theory Manual.pdf/x/yy/zzz\nit is a folder";
    auto lineEnds = [](const QString& laidOut, int width) {
        QStringList ends;
        for (const QString& paragraph : laidOut.split('\n')) {
            QTextLayout layout(paragraph, QApplication::font());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                QString piece = paragraph.mid(line.textStart(), line.textLength());
                piece.remove(QChar(0x2060)).remove(QChar(0x200B));
                ends << piece.trimmed().right(1);
            }
            layout.endLayout();
        }
        return ends;
    };
    bool plainBreaksAfterSlash = false;
    for (int width = 60; width <= 700; width += 9) {
        QVERIFY2(!lineEnds(common::KeepPathsTogether(text), width).contains("/"), qPrintable(QString::number(width)));
        plainBreaksAfterSlash = plainBreaksAfterSlash || lineEnds(text, width).contains("/");
    }
    QVERIFY(plainBreaksAfterSlash);  // the layout on its own would break there
    QString shown;
    QTimer::singleShot(100, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    common::ShowWarningBox(nullptr, "KolbarG", text);
    QCOMPARE(shown, common::KeepPathsTogether(text));
    QCOMPARE(shown.remove(QChar(0x2060)).remove(QChar(0x200B)), text);
}

// A line wider than the "Control" column is readable whole: every cell of
// its row tells the whole row as a tool tip, and the column grows to the
// text (the list scrolls sideways). Short lines leave the columns as set.
// A box of the main window's notifier that comes while the user types in a
// window the main window owns (a dialog, the batch window): the box is that
// window's, and once it is closed (OK, or an answer to the save question)
// the keys the user types go into the box of that window again, never into
// the main window's box that had the focus before. The same for a box of
// the main window itself.
void CommonUiTest::keysGoBackToTheWindowABoxCameFrom() {
    QWidget main;
    auto* mainBox = new QLineEdit("-100.0", &main);
    main.resize(400, 200);
    QWidget owned(&main, OwnedWindowFlags());
    auto* ownedBox = new QLineEdit(&owned);
    auto* other = new QLineEdit(&owned);
    auto* layout = new QVBoxLayout(&owned);
    layout->addWidget(ownedBox);
    layout->addWidget(other);
    QVERIFY(windowtest::ShowActive(&main));
    mainBox->setFocus();
    owned.show();
    QTest::qWait(100);  // shown and framed, where a window manager frames it
    owned.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &owned);
    ownedBox->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), ownedBox);

    HandlerGuard guard;
    BoxNotifier notifier(&main, "KolbarS", &guard);
    QWidget* boxParent = nullptr;
    auto answer = [&](QMessageBox::StandardButton button) {
        QTimer::singleShot(50, [&boxParent, button] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxParent = box->parentWidget();
                box->button(button)->click();
            }
        });
    };
    const std::vector<std::pair<const char*, std::function<void()>>> boxes = {
        {"warning", [&] { notifier.Warning("Input string mismatch "); }},
        {"message", [&] { notifier.Message("can't save file - /tmp/x is a folder"); }},
        {"save question", [&] { (void)notifier.AskSave("Save changes?"); }},
        {"plain box", [&] { ShowWarningBox(&main, "KolbarS", " H >= 5 "); }},
    };
    for (const auto& [what, show] : boxes) {
        boxParent = nullptr;
        answer(std::string_view(what) == "save question" ? QMessageBox::Cancel : QMessageBox::Ok);
        show();
        QVERIFY2(boxParent == &owned, what);
        QTRY_COMPARE(QApplication::activeWindow(), &owned);
        QCOMPARE(QApplication::focusWidget(), ownedBox);
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QCOMPARE(mainBox->text(), QString("-100.0"));
        QCOMPARE(ownedBox->text(), QString("7"));
        ownedBox->clear();
    }

    // From the main window: the keys stay there.
    owned.hide();
    main.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    mainBox->setFocus();
    answer(QMessageBox::Ok);
    notifier.Warning(" 0.5 < UF < 1.5 ");
    QCOMPARE(boxParent, &main);
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    QCOMPARE(QApplication::focusWidget(), mainBox);
}

void CommonUiTest::resultListLinesReadWhole() {
    QWidget window;
    window.resize(500, 300);
    QTreeWidget* list = MakeResultList(&window);
    list->setGeometry(0, 0, 500, 300);
    (void)windowtest::ShowActive(&window);
    const int width = list->viewport()->width();
    using Kind = ResultLine::Kind;
    const std::vector<ResultLine> shortLines = {{Kind::Heading, "Buckling", "", "", 0},
                                                {Kind::Row, "Plate", "0.50 < 1.00", "(Eq 7.50)", kColourGreen}};
    FillResultList(list, shortLines, 0.09, width);
    const int set[] = {list->columnWidth(0), list->columnWidth(1), list->columnWidth(2)};
    QVERIFY(set[0] + set[1] + set[2] <= width);
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    QCOMPARE(list->topLevelItem(1)->toolTip(2), QString("Plate   0.50 < 1.00   (Eq 7.50)"));

    const QString text =
        "Stiffener induced failure: Eq 7.16 has no real root: Sigy-stress too high for the plate = 300";
    std::vector<ResultLine> longLines = shortLines;
    longLines.push_back({Kind::Row, text.toStdString(), "not evaluated", "(Eq 7.16)", kColourRed});
    FillResultList(list, longLines, 0.09, width);
    QApplication::processEvents();
    QTreeWidgetItem* item = list->topLevelItem(2);
    for (int column = 0; column < 3; ++column) QCOMPARE(item->toolTip(column), text + "   not evaluated   (Eq 7.16)");
    // The columns stay as set: the usage factor and its limit stay in view
    // beside their line, and the list does not scroll sideways.
    for (int column = 0; column < 3; ++column) QCOMPARE(list->columnWidth(column), set[column]);
    QVERIFY(!list->horizontalScrollBar()->isVisible());

    const QString why = "the effective width cannot be worked out: the stresses reach the yield stress of the plate";
    ShowNoResults(list, why);
    QVERIFY(list->topLevelItem(0)->toolTip(0).contains(why));
}

// Curves from -2.4 to 5.2 over 1201 steps: the y axis widens from its
// designed -1 to 3 to hold them (a curve below -1 was cut off), and the x
// labels stand level, no more than fit.
void CommonUiTest::chartHoldsEveryCurveWithLevelLabels() {
    ChartLayout layout;
    layout.Caption = "Diagram of Usage Factors";
    layout.XTitle = "z*";
    layout.YTitle = "Usage Factor";
    layout.SeriesNames = {"a", "b", "c", "d"};
    layout.StepsPerLabel = 25;
    ChartCurves curves;
    for (int i = -600; i <= 600; ++i) curves.Steps.push_back(i);
    curves.Values.resize(4);
    for (std::size_t k = 0; k < 4; ++k)
        for (int i = -600; i <= 600; ++i) curves.Values[k].push_back(k == 2 ? 1.4 + 3.8 * i / 600.0 : 0.5);
    auto* chart = new UsageFactorChartWindow(nullptr, layout, [curves] { return curves; });
    chart->show();
    windowtest::ChartIsReadable(chart, "common-chart-wide-range");
    // -3 to 6 in whole units is nine divisions, more than eight: steps of 2.
    QCOMPARE(chart->AxisY()->min(), -4.0);
    QCOMPARE(chart->AxisY()->max(), 6.0);
    QCOMPARE(chart->AxisY()->tickCount(), 6);
    chart->close();
}

// The window goes right of its owner, else left, below or above, wherever
// it lies inside the screen's area and off the part kept clear.
void CommonUiTest::besideOwnerLeavesThePartReadInView() {
    const QRect area(0, 0, 1280, 800);
    const QRect panel(100, 500, 700, 200);
    const QRect frame(0, 0, 500, 200);
    const struct {
        QRect owner;
        QPoint corner;
    } cases[] = {
        {QRect(50, 50, 700, 700), QPoint(750, 50)},   // room on the right
        {QRect(600, 50, 680, 700), QPoint(100, 50)},  // only on the left
        {QRect(0, 0, 1280, 250), QPoint(0, 250)},     // below
        {QRect(0, 0, 1280, 800), QPoint(0, 300)},     // no room: over the owner, just above the panel
    };
    for (const auto& c : cases) {
        const QPoint at = BesideOwner(frame, c.owner, panel, area);
        QCOMPARE(at, c.corner);
    }
    // A panel on the right of an owner almost as large as the screen: no
    // room wholly beside it. Pushed into the screen, the right (780,100)
    // would cover the panel and the bottom (100,600) too; the left (0,100)
    // covers 400 x 200 of the owner, over its top edge (100,0) only 500 x 100:
    // the left all the same, as a side comes before the title bar and menus.
    const QRect rightPanel(550, 250, 600, 500);
    QCOMPARE(BesideOwner(frame, QRect(100, 100, 1100, 650), rightPanel, area), QPoint(0, 100));
    // Only over its top edge: the owner spans the width and the panel its
    // lower part.
    QCOMPARE(BesideOwner(frame, QRect(0, 100, 1280, 650), QRect(0, 300, 1280, 400), area), QPoint(0, 0));
    // The owner fills the screen and the panel leaves no room above or below
    // it: over the owner, to the right of the panel.
    QCOMPARE(BesideOwner(frame, QRect(0, 0, 1280, 800), QRect(100, 50, 600, 700), area), QPoint(700, 50));
}

namespace {

// A form of one frame, a kept option and two input boxes, for the row tables.
enum class TinyBox { a, b };
constexpr const char* kTinyBoxNames[] = {"ia", "ib"};
struct TinyForm {
    QWidget root;
    QGroupBox* frame = nullptr;
    QRadioButton* option = nullptr;
    std::map<TinyBox, QLineEdit*> boxes;

    TinyForm() {
        const FrameRow<TinyForm> frames[] = {{&TinyForm::frame, "fr", "Frame", nullptr}};
        BuildFrames(*this, &root, frames);
    }
    template <std::size_t N>
    void Place(const FormRow<TinyForm, TinyBox> (&rows)[N]) {
        PlaceRows(*this, &root, rows, boxes, kTinyBoxNames);
    }
};

// Row, column, spans and alignment of `widget` in its parent's grid.
QString Cell(QWidget* widget) {
    auto* grid = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
    if (!grid) return "no grid";
    const int index = grid->indexOf(widget);
    if (index < 0) return "not in the grid";
    int row, column, rows, columns;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    const int alignment = grid->itemAt(index)->alignment();
    return QString("%1,%2 %3x%4 %5").arg(row).arg(column).arg(rows).arg(columns).arg(alignment);
}

}  // namespace

void CommonUiTest::formRowsPlaceEachControlWhereTheySay() {
    using enum Unkept;
    TinyForm form;
    const FormRow<TinyForm, TinyBox> rows[] = {
        {&TinyForm::option, "opt", "Yes", "fr", {0, 0}, "Take it"},
        // A caption over three columns: its box stands in the fourth.
        {TinyBox::a, "Label_a", "Length a:", "fr", {1, 0, {1, 3}, Qt::AlignRight}, "The length", 62, kNoMenu},
        {TinyBox::b, nullptr, nullptr, "fr", {}},
        {kLabel, "note", "Read me", "fr", {2, 1}, nullptr, 0, kWrap},
    };
    form.Place(rows);
    RequireEveryBox(form.boxes, kTinyBoxNames);

    QCOMPARE(form.option, form.root.findChild<QRadioButton*>("opt"));
    QCOMPARE(form.option->text(), QString("Yes"));
    QCOMPARE(form.option->toolTip(), QString("Take it"));
    QCOMPARE(Cell(form.option), QString("0,0 1x1 0"));

    auto* caption = form.root.findChild<QLabel*>("Label_a");
    QVERIFY(caption);
    QCOMPARE(caption->text(), QString("Length a:"));
    QCOMPARE(caption->toolTip(), QString("The length"));
    QCOMPARE(caption->contextMenuPolicy(), Qt::PreventContextMenu);
    QCOMPARE(Cell(caption), QString("1,0 1x3 %1").arg(int(Qt::AlignRight)));
    QLineEdit* a = form.boxes.at(TinyBox::a);
    QCOMPARE(a->objectName(), QString("ia"));
    QCOMPARE(Cell(a), QString("1,3 1x1 0"));
    QCOMPARE(a->minimumWidth(), 62);
    QCOMPARE(a->maximumWidth(), 62);
    QVERIFY(a->toolTip().isEmpty());

    QLineEdit* b = form.boxes.at(TinyBox::b);
    QCOMPARE(b->objectName(), QString("ib"));
    QCOMPARE(Cell(b), QString("not in the grid"));
    QVERIFY(form.root.findChild<QLabel*>("note")->wordWrap());
}

void CommonUiTest::faultsOfAFormTableThrowAtStart() {
    using Row = FormRow<TinyForm, TinyBox>;
    const std::vector<std::pair<const char*, std::function<void(TinyForm&)>>> faults = {
        {"a parent no widget is named",
         [](TinyForm& f) {
             f.Place({Row{TinyBox::a, nullptr, nullptr, "fr2", {0, 0}}});
         }},
        {"a box made twice",
         [](TinyForm& f) {
             f.Place({Row{TinyBox::a, nullptr, nullptr, "fr", {0, 0}}, Row{TinyBox::b, nullptr, nullptr, "fr", {0, 1}},
                      Row{TinyBox::a, nullptr, nullptr, "fr", {1, 0}}});
         }},
        {"a box no row makes",
         [](TinyForm& f) {
             f.Place({Row{TinyBox::a, nullptr, nullptr, "fr", {0, 0}}});
             RequireEveryBox(f.boxes, kTinyBoxNames);
         }},
        {"a captioned box without a cell",
         [](TinyForm& f) {
             f.Place({Row{TinyBox::a, nullptr, "a:", "fr", {}}});
         }},
        {"a cell in a frame laid out otherwise",
         [](TinyForm& f) {
             new QVBoxLayout(f.frame);
             f.Place({Row{&TinyForm::option, "opt", "Yes", "fr", {0, 0}}});
         }},
    };
    QStringList passed;
    for (const auto& [fault, build] : faults) {
        TinyForm form;
        try {
            build(form);
            passed << fault;
        } catch (const std::logic_error&) {
        }
    }
    QVERIFY2(passed.isEmpty(), qPrintable("not thrown: " + passed.join(", ")));
}

// A help search result reads as its page: the index's snippet holds the page's
// text escaped, and cuts it between words, so that an entity may lose its ";"
// (at the snippet's end) or its "&" (after the "..." that starts it).
// A typed word holding a character the index parts words at is searched as
// the phrase of its parts; the query language's own forms stay as typed.
void CommonUiTest::searchQueryKeepsWordsTheIndexParts() {
    const std::pair<const char*, const char*> cases[] = {
        {"girder", "girder"},
        {"UTF-8", "\"UTF-8\""},
        {"  byte-order   mark ", "\"byte-order\" mark"},
        {"Windows-1252 OR UTF", "\"Windows-1252\" OR UTF"},
        {"\"byte order mark\"", "\"byte order mark\""},
        {"stiff*", "stiff*"},
        {"fy-*", "\"fy-\"*"},
        {"say\"hi", "\"say\"\"hi\""},
        {"- ( ) ,", ""},
        {"", ""},
    };
    for (const auto& [typed, query] : cases) QCOMPARE(common::SearchQuery(typed), QString(query));
}

void CommonUiTest::searchResultsReadAsThePageWhereTheIndexCutAnEntity() {
    QCOMPARE(SearchResultText("...For a sniped stiffener &quot..."), "...For a sniped stiffener \"...");
    QCOMPARE(SearchResultText("...Manual and Help &gt;"), "...Manual and Help >");
    QCOMPARE(SearchResultText("...File &gt"), "...File >");
    QCOMPARE(SearchResultText("...quot;Stiffness Control&quot; adds the <b>stiffness</b> check of..."),
             "...\"Stiffness Control\" adds the stiffness check of...");
    QCOMPARE(SearchResultText("...gt; No main scantling calculations&quot;, and File &gt; Print..."),
             "...> No main scantling calculations\", and File > Print...");
    QCOMPARE(SearchResultText("...used (0.5 &lt; UF &lt..."), "...used (0.5 < UF <...");
    QCOMPARE(SearchResultText("A &amp; B, R&amp;D, a bolt; a salt; ...amp"), "A & B, R&D, a bolt; a salt; ...amp");
    // The page's own text, as the window puts it in the index.
    QCOMPARE(SearchResultText("...refused (0.5 < <b>UF</b> < 1.5) in Geometry & Stresses..."),
             "...refused (0.5 < UF < 1.5) in Geometry & Stresses...");
}

QTEST_MAIN(CommonUiTest)
#include "CommonUiTest.moc"
