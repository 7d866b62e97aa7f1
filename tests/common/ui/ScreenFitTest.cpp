// Every window of the four programs on a screen of the size MERVANE_TEST_SCREEN
// gives (1600x1000 without; 800x600, 1024x700, 1280x800, 1366x768) at the font
// resolution MERVANE_TEST_DPI gives (72, 96 or 144 dots per inch; 96
// without), and at the scale factor QT_SCALE_FACTOR gives: each main window
// lies inside the screen's available area, shows its whole form without
// scroll bars where the area has room for it, and every box, button and
// result of it can be scrolled to there; each window it owns (the profile
// dialogs, the bracket guideline, batch windows, charts, More Results,
// explanations, curves, help, about) lies inside the area, its title bar
// on the screen, and every control of it is shown inside the window or can
// be scrolled to; no caption or box of any of them stands on another; and
// each does so again opened after all the others. So too Qt's own file and
// print dialogs (the latter also grown by its options), and every kind of
// message box the programs show, with the longest texts they write: its
// text can be read whole, its buttons pressed and a question that ends it
// read beside them; a box whose text the area holds scrolls nothing.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/core/TableRead.h"
#include "common/core/TextFile.h"
#include "common/ui/FileChooser.h"
#include "common/ui/FormParts.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/PrintCommand.h"
#include "common/ui/UnsavedWork.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "launcher/LauncherWindow.h"
#include "tests/common/ui/LayoutChecks.h"
#include "tests/common/ui/OffscreenScreen.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QChartView>
#include <QDialogButtonBox>
#include <QLabel>
#include <QApplication>
#include <QFontInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

QSize Screen() {
    const QStringList asked = qEnvironmentVariable("MERVANE_TEST_SCREEN", "1600x1000").split('x');
    return asked.size() == 2 ? QSize(asked[0].toInt(), asked[1].toInt()) : QSize(1600, 1000);
}

int Dpi() {
    const int asked = qEnvironmentVariableIntValue("MERVANE_TEST_DPI");
    return asked > 0 ? asked : 96;
}

// The screen, resolution and scale in a screenshot's name.
QString Shot() {
    return QString("%1x%2-%3dpi-x%4")
        .arg(Screen().width())
        .arg(Screen().height())
        .arg(Dpi())
        .arg(QGuiApplication::primaryScreen()->devicePixelRatio());
}

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString Where(const QString& what, const QRect& r) {
    return QString("%1 at %2,%3 %4x%5").arg(what).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QByteArray Listed(const QString& where, const QStringList& faults) {
    const QSize screen = Screen();
    return (QString("%1x%2 at %3 dpi, scale %4, %5:\n  ")
                .arg(screen.width())
                .arg(screen.height())
                .arg(Dpi())
                .arg(QGuiApplication::primaryScreen()->devicePixelRatio())
                .arg(where) +
            faults.join("\n  "))
        .toUtf8();
}

// A control a user reads, types into or works: what the layout checks look
// at, and the lists, texts and charts that scroll by themselves.
bool Reached(const QWidget* w, const QWidget* window) {
    if (windowtest::layoutcheck::Looked(w, window)) return true;
    if (w->window() != window || !w->isVisible() || !qobject_cast<const QAbstractScrollArea*>(w) ||
        qobject_cast<const QScrollArea*>(w))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) && !qobject_cast<const QScrollArea*>(p)) return false;
    return true;
}

// What a user reads or types into on `window`, scrolled to one by one: each
// comes wholly inside the window, the screen's area and the viewport of the
// scroll area it stands in, if any (one larger than that viewport shows as
// much of itself as the viewport holds).
QStringList Unreachable(QWidget* window) {
    QStringList faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!Reached(w, window)) continue;
        QRect visible = QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) & Area();
        QScrollArea* scroll = nullptr;
        for (QWidget* p = w->parentWidget(); p && p != window && !scroll; p = p->parentWidget())
            if (auto* s = qobject_cast<QScrollArea*>(p); s && s->widget() && s->widget()->isAncestorOf(w)) scroll = s;
        if (scroll) {
            // The whole control, as far as the viewport holds it (a text
            // box would be scrolled only as far as its cursor).
            const QRect r(w->mapTo(scroll->widget(), QPoint(0, 0)), w->size());
            scroll->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
            QApplication::processEvents();
            visible &= QRect(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
        }
        const QRect shown(w->mapToGlobal(QPoint(0, 0)), w->size());
        const QRect seen = shown & visible;
        const bool whole = visible.contains(shown);
        const bool asMuchAsHeld = seen.width() == std::min(shown.width(), visible.width()) &&
                                  seen.height() == std::min(shown.height(), visible.height()) && !seen.isEmpty();
        if (!whole && !asMuchAsHeld)
            faults << Where(windowtest::layoutcheck::Name(w), shown) + " not inside " +
                          Where("the shown part", visible);
        if (scroll) scroll->ensureVisible(0, 0);
    }
    return faults;
}

// The texts a chart draws itself, each whole in its room: every line of its
// title across the chart inside its margins, and each axis's title along
// its side of the plot (a chart elides a text longer than its room).
QStringList ChartTextsCut(const QWidget* window) {
    QStringList faults;
    for (const QChartView* view : window->findChildren<QChartView*>()) {
        const QChart* chart = view->chart();
        if (!chart || !view->isVisible()) continue;
        const QFontMetrics title(chart->titleFont());
        const qreal across = chart->size().width() - chart->margins().left() - chart->margins().right();
        for (const QString& line : chart->title().split("<br>")) {
            QTextDocument plain;
            plain.setHtml(line);
            if (title.horizontalAdvance(plain.toPlainText()) > across)
                faults << QString("the chart's title line \"%1\" needs %2 across, has %3")
                              .arg(plain.toPlainText())
                              .arg(title.horizontalAdvance(plain.toPlainText()))
                              .arg(across);
        }
        for (const QAbstractAxis* axis : chart->axes()) {
            const qreal room =
                axis->orientation() == Qt::Horizontal ? chart->plotArea().width() : chart->plotArea().height();
            const int needed = QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText());
            if (axis->isTitleVisible() && needed > room)
                faults
                    << QString("the axis title \"%1\" needs %2, has %3").arg(axis->titleText()).arg(needed).arg(room);
        }
    }
    return faults;
}

// The controls of `window` (a window it owns, or a dialog) scroll only
// the way the area cannot hold them: down only where the window is as
// high as the area, across only where it is as wide (a window made no
// larger than the area grows the other way by the scroll bar it shows,
// where the area has room for that).
QStringList ScrollsWithoutNeed(const QWidget* window) {
    QStringList faults;
    const auto* scroll = window->findChild<const QScrollArea*>("formscroll", Qt::FindDirectChildrenOnly);
    if (!scroll || qobject_cast<const QMainWindow*>(window)) return faults;
    const QRect frame = window->frameGeometry();
    if (scroll->horizontalScrollBar()->isVisible() && frame.width() < Area().width())
        faults << Where("controls that scroll across in a window", frame) + " narrower than " +
                      Where("the area", Area());
    if (scroll->verticalScrollBar()->isVisible() && frame.height() < Area().height())
        faults << Where("controls that scroll down in a window", frame) + " lower than " + Where("the area", Area());
    return faults;
}

// The texts of `window` (the about box) wrap to its width where the area
// is narrower than they: nothing of it scrolls across.
QStringList ScrollsAcross(const QWidget* window) {
    const auto* scroll = window->findChild<const QScrollArea*>("formscroll", Qt::FindDirectChildrenOnly);
    if (!scroll || !scroll->horizontalScrollBar()->isVisible()) return {};
    return {Where("texts that scroll across in a window", window->frameGeometry()) + " in " +
            Where("the area", Area())};
}

// The buttons of `window` (a dialog's Open, Print and Cancel, the about
// box's Close) in view, inside the window and the area and outside what
// scrolls.
QStringList ButtonsOutOfView(const QWidget* window) {
    QStringList faults;
    for (const QDialogButtonBox* buttons : window->findChildren<QDialogButtonBox*>()) {
        if (!buttons->isVisible()) continue;
        const QRect at(buttons->mapToGlobal(QPoint(0, 0)), buttons->size());
        bool scrolls = false;
        for (const QWidget* p = buttons->parentWidget(); p && p != window; p = p->parentWidget())
            scrolls = scrolls || qobject_cast<const QScrollArea*>(p);
        if (scrolls || !(Area() & window->frameGeometry()).contains(at))
            faults << Where("the buttons", at) + " not in view";
    }
    return faults;
}

// The lists of `window` that show their current item whole where the
// window is narrower than the area (Qt's print dialog left its printer
// list at the width of a short name: "Print to F").
QStringList ListsCut(const QWidget* window) {
    QStringList faults;
    if (window->frameGeometry().width() >= Area().width()) return faults;
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        if (!list->isVisible() || list->isEditable()) continue;
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.currentText = list->currentText();
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        const int needed = list->fontMetrics().horizontalAdvance(list->currentText());
        if (needed > field.width())
            faults
                << QString("the list \"%1\" needs %2, has %3").arg(list->currentText()).arg(needed).arg(field.width());
    }
    return faults;
}

// Where the area has room for the main window's whole form under its menu
// bar, inside the window's frame, the window holds it: the viewport shows
// the whole form and no scroll bar shows. Where it has not, nothing is
// asked here (Unreachable asks that every control can be scrolled to).
QStringList ScrollsWithRoom(QWidget* window) {
    auto* main = qobject_cast<QMainWindow*>(window);
    auto* scroll = window->findChild<QScrollArea*>("formscroll");
    if (!main || !scroll) return {"no scrolling form"};
    const QSize form = scroll->widget()->minimumSize();
    const QSize needed = form + QSize(0, main->menuBar()->height()) + window->frameGeometry().size() - window->size();
    const bool room = needed.width() <= Area().width() && needed.height() <= Area().height();
    // At 96 dpi and below every main window fits a screen of 1600 x 1000.
    if (Dpi() <= 96 && Area().height() >= 1000 - 40 && QGuiApplication::primaryScreen()->devicePixelRatio() == 1 &&
        !room)
        return {QString("a form of %1x%2 under a menu bar of %3 has no room in %4")
                    .arg(form.width())
                    .arg(form.height())
                    .arg(main->menuBar()->height())
                    .arg(Where("the area", Area()))};
    if (!room) return {};
    QStringList faults;
    if (scroll->horizontalScrollBar()->isVisible()) faults << "a horizontal scroll bar with room for the form";
    if (scroll->verticalScrollBar()->isVisible()) faults << "a vertical scroll bar with room for the form";
    const QSize shown = scroll->viewport()->size();
    if (shown.width() < form.width() || shown.height() < form.height())
        faults << QString("a viewport of %1x%2 for a form of %3x%4 in a window of %5x%6")
                      .arg(shown.width())
                      .arg(shown.height())
                      .arg(form.width())
                      .arg(form.height())
                      .arg(window->width())
                      .arg(window->height());
    return faults;
}

// How a window the main window owns is opened: a menu item or a button by
// its object name, every item of a menu, or a call.
struct Opener {
    enum Kind { kAction, kButton, kMenu, kCall } kind;
    const char* name;
    std::function<void(QWidget&)> call = {};
};

struct Program {
    const char* name;
    std::function<std::unique_ptr<QWidget>(common::RecordingNotifier&, common::MemorySettingsStore&)> make;
    std::vector<Opener> owned;
};

template <class Window, class Options>
std::unique_ptr<QWidget> Make(common::RecordingNotifier& notifier, common::MemorySettingsStore& settings) {
    Options options;
    options.applicationFolder = QDir::currentPath();
    if constexpr (requires { options.showDatabaseMenu; }) options.showDatabaseMenu = true;
    options.notifier = &notifier;
    options.settings = &settings;
    auto window = std::make_unique<Window>(options);
    if (!windowtest::ShowActive(window.get())) qWarning("the main window did not become active");
    return window;
}

template <class Window>
Opener Call(const char* name, std::function<void(Window&)> call) {
    return {Opener::kCall, name, [call](QWidget& w) { call(static_cast<Window&>(w)); }};
}

const std::vector<Program>& Programs() {
    using K = Opener::Kind;
    static const std::vector<Program> programs = {
        {"KolbarG",
         Make<kolbarg::MainWindow, kolbarg::MainWindowOptions>,
         {{K::kMenu, "mnugirder"},
          {K::kMenu, "mnustiffener"},
          {K::kAction, "mnudatabase"},
          {K::kButton, "CmdResult"},
          {K::kButton, "chart1"},
          {K::kButton, "glasses2"},
          {K::kButton, "glasses3"},
          {K::kButton, "glasses4"},
          {K::kButton, "glasses5"},
          {K::kButton, "bracket_pic"},
          {K::kButton, "opt_wsd"},
          {K::kButton, "cmd_uf"},
          {K::kAction, "mnuhelpcont"},
          {K::kAction, "mnuabout"}}},
        {"KolbarS",
         Make<kolbars::MainWindow, kolbars::MainWindowOptions>,
         {{K::kMenu, "mnustiff"},
          Call<kolbars::MainWindow>("batch", [](auto& w) { w.ShowBatchWindow(); }),
          {K::kButton, "Command5"},
          {K::kButton, "chart1"},
          {K::kButton, "Command6"},
          {K::kButton, "Command7"},
          {K::kButton, "Command4"},
          {K::kButton, "glasses2"},
          {K::kButton, "glasses5"},
          {K::kButton, "picfig"},
          {K::kButton, "opt_wsd"},
          {K::kButton, "cmd_uf"},
          {K::kAction, "mnuhelpcont"},
          {K::kAction, "mnuabout"}}},
        {"Kolbar1",
         Make<kolbar1::MainWindow, kolbar1::MainWindowOptions>,
         {Call<kolbar1::MainWindow>("batch", [](auto& w) { w.ShowBatchWindow(); }),
          {K::kAction, "mnuhelpcont"},
          {K::kAction, "mnuabout"}}},
        {"Kolbar2",
         Make<kolbar2::MainWindow, kolbar2::MainWindowOptions>,
         {{K::kAction, "mnuhelpcont"}, {K::kAction, "mnuabout"}}},
    };
    return programs;
}

// The windows other than `main` now shown.
std::vector<QWidget*> OthersShown(const QWidget* main) {
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && !qobject_cast<QMenu*>(w)) shown.push_back(w);
    return shown;
}

// A path as deep and as long as a user's folders make it, its file name one
// word of 120 letters that no line can break.
std::string LongPath() {
    std::string path = "/home/engineer";
    for (const char* folder : {"Projects", "2026", "Offshore platform upgrade", "Module support frame",
                               "Deck structure", "Girders and stiffeners", "Revision C", "Checks after comments"})
        path += std::string("/") + folder;
    return path + "/" + std::string(120, 'g') + ".kbrg";
}

// The questions and messages of the programs with the longest texts they
// write, as the user sees them: each kind of box (a warning, a plain
// message, and the questions with their buttons).
struct BoxCase {
    const char* kind;
    std::function<void(common::BoxNotifier&)> show;
};

std::vector<BoxCase> LongBoxes() {
    const std::string path = LongPath();
    common::TablesRead tables;
    for (const char* table : {"DNVmat.dat", "bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat"})
        tables.Add(
            {common::TableRead::Status::BadRow, path + "/../" + table, "the yield stress is not a number", 3, 4});
    // Five texts, each with every Greek capital, named by code point and name.
    std::vector<common::NamedText> texts;
    std::string greek;
    for (char32_t c = U'\u0391'; c <= U'\u03A9'; ++c)
        if (c != U'\u03A2') greek += QString::fromUcs4(&c, 1).toStdString();
    for (const char* name : {"Project name", "Identification", "Identification of row 3", "Identification of row 4",
                             "Identification of row 5", "Identification of row 6"})
        texts.push_back({name, greek});
    const std::string lost = common::LostCharactersQuestion("The case file", texts) + "\nSave the case all the same?";
    std::string lines;
    for (int k = 1; k <= 60; ++k) lines += "Row " + std::to_string(k) + ": the plate thickness t is not a number\n";
    return {
        {"warning", [=](auto& n) { n.Warning(common::DatabaseFileMessage(tables)); }},
        {"error",
         [=](auto& n) { n.Warning(common::FileMessage("Error reading the file", path, "line 12: " + lines)); }},
        {"message", [=](auto& n) { n.Message(lines); }},
        {"save question", [=](auto& n) { n.AskSave(common::SaveQuestion("girder", path)); }},
        {"write-over question", [=](auto& n) { n.AskWriteOver(path + " changed since it was read.\n" + lines); }},
        {"lost characters question", [=](auto& n) { n.AskWriteAnyway(lost); }},
        // The file dialog's question before a file is replaced.
        {"replace question",
         [=](auto&) {
             common::FittingMessageBox box(QMessageBox::Warning, "KolbarG",
                                           common::KeepPathsTogether(common::ReplaceQuestion(
                                               QString::fromStdString(path + "/" + std::string(200, 'r') + ".kbrg"))),
                                           QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
             box.exec();
         }},
    };
}

// Where the text of `box` ends with a question (its last line, ending in
// "?"), the question is shown whole, inside the box and the screen's area,
// outside any scroll area: the buttons that answer it are never beside a
// text scrolled away from it.
QStringList QuestionOutOfView(const QMessageBox* box) {
    const QString question = box->text().section('\n', -1).remove(QChar(0x2060)).remove(QChar(0x200B)).trimmed();
    if (!question.endsWith('?') || !box->text().contains('\n')) return {};
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        const QString shown = label->text().remove(QChar(0x2060)).remove(QChar(0x200B)).trimmed();
        if (!label->isVisible() || !shown.endsWith(question)) continue;
        bool scrolls = false;
        for (const QWidget* p = label->parentWidget(); p && p != box; p = p->parentWidget())
            scrolls = scrolls || qobject_cast<const QAbstractScrollArea*>(p);
        const QRect at(label->mapToGlobal(QPoint(0, 0)), label->size());
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (!scrolls && (Area() & QRect(box->mapToGlobal(QPoint(0, 0)), box->size())).contains(at) &&
            label->height() >= needed)
            return {};
    }
    return {"the question \"" + question + "\" is not in view"};
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void screenIsTheOneAsked();
    void mainWindowsFitAndReachEveryControl();
    void launcherFits();
    void ownedWindowsFit();
    void messageBoxesFit();
    void messageBoxScrollsOnlyWhatTheAreaCannotHold();
    void qtDialogsFit();
};

void ScreenFitTest::screenIsTheOneAsked() {
    // The forms' font is drawn in the face MERVANE_TEST_FONT names, where it
    // names one (a font setup with no other face): the checks below are of
    // that face's measure, not of a fallback's.
    if (const QString face = qEnvironmentVariable("MERVANE_TEST_FONT"); !face.isEmpty())
        QCOMPARE(QFontInfo(common::FormFont()).family(), face);
    // A scale factor multiplies the resolution the fonts are drawn at.
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX() *
                    QGuiApplication::primaryScreen()->devicePixelRatio()),
             qRound(Dpi() * scale));
    // In device pixels, to the pixel the scaling rounds to.
    const QSize device =
        QGuiApplication::primaryScreen()->geometry().size() * QGuiApplication::primaryScreen()->devicePixelRatio();
    QVERIFY2(qAbs(device.width() - Screen().width()) <= 1 && qAbs(device.height() - Screen().height()) <= 1,
             qPrintable(QString("%1x%2").arg(device.width()).arg(device.height())));
}

void ScreenFitTest::mainWindowsFitAndReachEveryControl() {
    // Every window's faults, each window looked at.
    QStringList everyFault;
    for (const Program& p : Programs()) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        QTest::qWait(50);
        const QRect frame = window->frameGeometry();
        QVERIFY2(Area().contains(frame),
                 Listed(p.name, {Where("window", frame) + " outside " + Where("area", Area())}));
        // Under a window manager the window is sized again once it is framed.
        QStringList faults;
        for (int wait = 0; wait < 40 && !(faults = ScrollsWithRoom(window.get())).isEmpty(); ++wait) QTest::qWait(50);
        faults << windowtest::LayoutFaultsOnEveryPage(window.get());
        faults << windowtest::OnEveryPage(window.get(), Unreachable);
        windowtest::SaveScreenshot(window.get(), QString("fit-%1-%2").arg(p.name, Shot()));
        if (!faults.isEmpty()) everyFault << QString::fromUtf8(Listed(p.name, faults));
    }
    for (const QString& fault : everyFault) qInfo().noquote() << fault;
    QVERIFY2(everyFault.isEmpty(), qPrintable(QString("%1 windows at fault").arg(everyFault.size())));
}

// The launcher lies inside the area, its banner and buttons read whole, and
// each can be scrolled to where the area is smaller than the window.
void ScreenFitTest::launcherFits() {
    common::RecordingNotifier notifier;
    launcher::LauncherOptions options;
    options.notifier = &notifier;
    launcher::LauncherWindow window(options);
    QVERIFY(windowtest::ShowActive(&window));
    QTest::qWait(50);
    QStringList faults;
    for (int wait = 0; wait < 30 && !Area().contains(window.frameGeometry()); ++wait) QTest::qWait(50);
    if (!Area().contains(window.frameGeometry()))
        faults << Where("window", window.frameGeometry()) + " outside " + Where("area", Area());
    faults << windowtest::LayoutFaults(&window) << Unreachable(&window);
    windowtest::SaveScreenshot(&window, QString("fit-launcher-%1").arg(Shot()));
    QVERIFY2(faults.isEmpty(), Listed("the launcher", faults));
}

void ScreenFitTest::ownedWindowsFit() {
    // Every window's faults, each window looked at.
    QStringList everyFault;
    for (const Program& p : Programs()) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        // The chart belongs to an optimised z*.
        if (auto* z = window->findChild<QAbstractButton*>("z_chbox")) z->click();
        // Each window is opened in turn, and then each again, in the other
        // order, after every other has been opened and closed: where a
        // window opens may not depend on what was opened before.
        std::vector<const Opener*> order;
        for (const Opener& o : p.owned) order.push_back(&o);
        for (auto it = p.owned.rbegin(); it != p.owned.rend(); ++it) order.push_back(&*it);
        for (std::size_t k = 0; k < order.size(); ++k) {
            const Opener& o = *order[k];
            const QString again = k < p.owned.size() ? QString() : QString(" again");
            std::vector<std::function<void()>> opens;
            QString what = o.name;
            switch (o.kind) {
            case Opener::kAction: {
                auto* action = window->findChild<QAction*>(o.name);
                QVERIFY2(action, o.name);
                opens.push_back([action] { action->trigger(); });
                break;
            }
            case Opener::kButton: {
                auto* button = window->findChild<QAbstractButton*>(o.name);
                QVERIFY2(button, o.name);
                opens.push_back([button] {
                    if (button->isVisible() && button->isEnabled()) button->click();
                });
                break;
            }
            case Opener::kMenu: {
                auto* menu = window->findChild<QMenu*>(o.name);
                QVERIFY2(menu, o.name);
                for (QAction* item : menu->actions())
                    if (!item->isSeparator() && !item->menu() && item->isEnabled())
                        opens.push_back([item] { item->trigger(); });
                break;
            }
            case Opener::kCall: opens.push_back([&o, &window] { o.call(*window); }); break;
            }
            for (const auto& open : opens) {
                open();
                QTest::qWait(50);  // shown, placed, laid out
                for (QWidget* top : OthersShown(window.get())) {
                    const QString where = QString("%1 %2 \"%3\"%4").arg(p.name, what, top->windowTitle(), again);
                    QStringList faults;
                    for (int wait = 0; wait < 20 && !(faults = windowtest::LayoutFaultsOnEveryPage(top)).isEmpty();
                         ++wait)
                        QTest::qWait(50);
                    // The whole frame, its title bar first, on the screen,
                    // once the window manager has framed and mapped it.
                    for (int wait = 0; wait < 30 && !Area().contains(top->frameGeometry()); ++wait) QTest::qWait(50);
                    if (!Area().contains(top->frameGeometry()))
                        faults << Where("window", top->frameGeometry()) + " outside " + Where("area", Area());
                    faults << windowtest::OnEveryPage(top, Unreachable) << ChartTextsCut(top);
                    // Its controls scroll only the way the area cannot hold them, its
                    // buttons in view beside them; the about box's texts wrap to a
                    // screen narrower than they, so that it never scrolls across.
                    faults << ScrollsWithoutNeed(top) << ButtonsOutOfView(top);
                    if (top->objectName() == "about") faults << ScrollsAcross(top);
                    windowtest::SaveScreenshot(
                        top, QString("fit-%1-%2-%3%4")
                                 .arg(p.name, top->objectName(), Shot(), again.isEmpty() ? "" : "-again"));
                    if (!faults.isEmpty()) everyFault << QString::fromUtf8(Listed(where, faults));
                    top->close();
                }
            }
        }
    }
    // Each window's faults on lines of their own: one message would be cut short.
    for (const QString& fault : everyFault) qInfo().noquote() << fault;
    QVERIFY2(everyFault.isEmpty(), qPrintable(QString("%1 windows at fault").arg(everyFault.size())));
}

void ScreenFitTest::messageBoxesFit() {
    QMainWindow owner;
    owner.setWindowTitle("KolbarG");
    owner.resize(400, 300);
    QVERIFY(windowtest::ShowActive(&owner));
    common::BoxNotifier notifier(&owner, "KolbarG");
    QStringList everyFault;
    for (const BoxCase& c : LongBoxes()) {
        int seen = 0;
        bool reading = false;
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || reading) return;
            reading = true;
            ++seen;
            QTest::qWait(50);  // shown, placed, laid out
            // Placed again once the window manager has framed it.
            for (int wait = 0; wait < 30 && !Area().contains(box->frameGeometry()); ++wait) QTest::qWait(50);
            QStringList faults;
            if (!Area().contains(box->frameGeometry()))
                faults << Where("box", box->frameGeometry()) + " outside " + Where("area", Area());
            faults << windowtest::LayoutFaultsOnEveryPage(box) << Unreachable(box) << QuestionOutOfView(box);
            // Its lines wrap at the box's width: a text may scroll down, never across.
            for (const QScrollArea* scroll : box->findChildren<QScrollArea*>())
                if (scroll->horizontalScrollBar()->isVisible()) faults << "a text that scrolls across";
            windowtest::SaveScreenshot(box, QString("fit-box-%1-%2").arg(c.kind, Shot()).replace(' ', '-'));
            if (!faults.isEmpty()) everyFault << QString::fromUtf8(Listed(c.kind, faults));
            if (QAbstractButton* escape = box->escapeButton()) escape->click();
            else box->reject();
            reading = false;
        });
        user.start(20);
        c.show(notifier);
        QVERIFY2(seen == 1, c.kind);
    }
    for (const QString& fault : everyFault) qInfo().noquote() << fault;
    QVERIFY2(everyFault.isEmpty(), qPrintable(QString("%1 boxes at fault").arg(everyFault.size())));
}

// Boxes whose text every screen holds: squeezed on the way (as a window
// manager may map a box smaller before it takes the box's size), each is
// laid out again to its whole text, with no scroll bar and its question
// in view.
void ScreenFitTest::messageBoxScrollsOnlyWhatTheAreaCannotHold() {
    QMainWindow owner;
    owner.setWindowTitle("KolbarS");
    owner.resize(400, 300);
    QVERIFY(windowtest::ShowActive(&owner));
    const QString texts[] = {
        "Error:  Nsd >= Ne, the stiffener buckles as a column (Eq 7.72). Decrease Sigx-stress. ",
        common::ReplaceQuestion("/media/engineer/FAT stick/Deck checks/case.kbrg"),
    };
    for (const QString& text : texts) {
        common::FittingMessageBox box(QMessageBox::Warning, "KolbarS", common::KeepPathsTogether(text),
                                      QMessageBox::Yes | QMessageBox::No, &owner);
        common::WidenForTitle(box);
        box.show();
        QTest::qWait(50);
        const QSize whole = box.size();
        box.setFixedSize(whole.width() / 2, whole.height() / 2);
        QCoreApplication::postEvent(&box, new QEvent(QEvent::LayoutRequest));
        QTest::qWait(50);
        QStringList faults;
        if (const auto* scroll = box.findChild<QScrollArea*>("textscroll"); scroll && scroll->isVisible())
            faults << "a scroll area for a text the area holds";
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        if (!label || !label->isVisible() || label->height() < label->heightForWidth(label->width()))
            faults << "the text not shown whole";
        if (box.size() != whole)
            faults << QString("%1x%2, not %3x%4 as at first")
                          .arg(box.width())
                          .arg(box.height())
                          .arg(whole.width())
                          .arg(whole.height());
        faults << QuestionOutOfView(&box);
        windowtest::SaveScreenshot(&box, QString("fit-box-squeezed-%1").arg(Shot()));
        QVERIFY2(faults.isEmpty(), Listed(text, faults));
        box.close();
    }
}

// Qt's own dialogs as the programs open them, over a main window: the
// file dialog (Open and Save As), the print dialog and the print dialog
// grown by "Options >>". Each lies inside the area, its title bar on the
// screen, and its name box, lists, Open, Print and Cancel are in view or
// can be scrolled to; its buttons stay in view and its controls scroll
// only downwards where the area has the width for that.
void ScreenFitTest::qtDialogsFit() {
    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    const auto window = Programs()[0].make(notifier, settings);
    QStringList everyFault;
    const auto look = [&](QWidget* dialog, const QString& what) {
        QTest::qWait(50);  // shown, placed, laid out
        // Placed again once the window manager has framed it.
        for (int wait = 0; wait < 30 && !Area().contains(dialog->frameGeometry()); ++wait) QTest::qWait(50);
        QStringList faults;
        if (!Area().contains(dialog->frameGeometry()))
            faults << Where("dialog", dialog->frameGeometry()) + " outside " + Where("area", Area());
        faults << Unreachable(dialog);
        // Its controls scroll down, never across, wherever the area leaves
        // the dialog room to grow as wide as they and the scroll bar beside
        // them need.
        faults << ScrollsWithoutNeed(dialog);
        // Its buttons (Open, Save, Print, Cancel) in view beside what scrolls.
        faults << ButtonsOutOfView(dialog);
        // Its lists show their item whole where the area has the width.
        faults << ListsCut(dialog);
        windowtest::SaveScreenshot(dialog, QString("fit-dialog-%1-%2").arg(what, Shot()).replace(' ', '-'));
        if (!faults.isEmpty()) everyFault << QString::fromUtf8(Listed(what, faults));
    };
    common::DialogFileChooser files;
    common::FileDialogSetup setup;
    setup.filters = QStringList{"KolbarG Files (*.kbrg)", "All Files (*)"};
    for (const bool save : {false, true}) {
        int seen = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            ++seen;
            look(dialog, save ? "save dialog" : "open dialog");
            dialog->reject();
        });
        setup.title = save ? "Save As" : "Open";
        if (save) files.Save(window.get(), setup);
        else files.Open(window.get(), setup);
        QVERIFY2(seen == 1, save ? "no save dialog" : "no open dialog");
    }
    int seen = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        ++seen;
        look(dialog, "print dialog");
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->text().remove('&').startsWith("Options")) {
                button->click();
                ++seen;
                look(dialog, "print options");
                break;
            }
        dialog->reject();
    });
    common::PrintReportCopies(window.get(), "KolbarG", "", [](common::DrawingSurface&) {});
    QVERIFY2(seen == 2, "no print dialog with Options");
    for (const QString& fault : everyFault) qInfo().noquote() << fault;
    QVERIFY2(everyFault.isEmpty(), qPrintable(QString("%1 dialogs at fault").arg(everyFault.size())));
}

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!windowtest::UseOffscreenScreen(dir, Screen(), Dpi())) return 1;
    QApplication app(argc, argv);
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreenFitTest.moc"
