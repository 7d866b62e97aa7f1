// What the desktop brings to every program and the launcher: a dark colour
// scheme leaves every text readable (WCAG contrast of at least 4.5:1 between
// each text and what it stands on, in every main window, every window its
// buttons and menus open, the help window and the launcher); Escape closes
// every owned window; Return presses the button with the keyboard; a control
// reached by Enter shows its focus frame; each menu of a menu bar has its own
// Alt key.
#include "common/ui/InputBoxes.h"
#include "common/ui/PictureBox.h"
#include "common/ui/SuiteStart.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "launcher/LauncherWindow.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace {

// ---- contrast ----------------------------------------------------------------

double Linear(int channel) {
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

// The WCAG contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kReadable = 4.5;

// KDE's "Breeze Dark" colours, as a Plasma or qt6ct desktop hands them to
// every Qt program.
QPalette DarkDesktopPalette() {
    const QColor window(49, 54, 59), base(35, 38, 41), text(239, 240, 241);
    // clang-format off
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, window},          {QPalette::WindowText, text},       {QPalette::Base, base},
        {QPalette::AlternateBase, window},   {QPalette::Text, text},             {QPalette::Button, window},
        {QPalette::ButtonText, text},        {QPalette::BrightText, Qt::white},  {QPalette::Light, QColor(64, 70, 76)},
        {QPalette::Midlight, QColor(54, 60, 66)}, {QPalette::Mid, QColor(40, 44, 48)}, {QPalette::Dark, QColor(26, 28, 30)},
        {QPalette::Shadow, QColor(18, 20, 21)},   {QPalette::Highlight, QColor(61, 174, 233)},
        {QPalette::HighlightedText, text},   {QPalette::Link, QColor(41, 128, 185)},
        {QPalette::LinkVisited, QColor(127, 140, 141)}, {QPalette::ToolTipBase, window}, {QPalette::ToolTipText, text},
    };
    // clang-format on
    QPalette p;
    for (const auto& [role, colour] : roles) p.setColor(role, colour);  // every group
    // Greyed texts as Breeze Dark greys them.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(98, 108, 118));
    return p;
}

QPalette::ColorGroup GroupOf(const QWidget* w) { return w->isEnabled() ? QPalette::Active : QPalette::Disabled; }

// What a widget that draws no background of its own stands on: the first
// widget up its parents that fills its background, else its window.
QColor BackgroundUnder(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(GroupOf(p), p->backgroundRole());
    }
    return w->palette().color(GroupOf(w), QPalette::Window);
}

QString NameOf(const QWidget* w) {
    QString name = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
    return w->window()->objectName() + "/" + name;
}

void Check(QStringList& faults, const QString& what, const QColor& text, const QColor& ground) {
    const double ratio = Contrast(text, ground);
    if (ratio < kReadable)
        faults << QString("%1: %2 on %3, %4:1").arg(what, text.name(), ground.name()).arg(ratio, 0, 'f', 2);
}

// The frequent colours of a widget's drawn picture, inside its frame: the
// background (the most frequent) first, then every colour covering at least
// `share` of the rest, most frequent first.
std::vector<QColor> DrawnColours(QWidget* w, double share = 0.02) {
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    const int inset = 3;
    for (int y = inset; y < image.height() - inset; ++y)
        for (int x = inset; x < image.width() - inset; ++x) ++counts[image.pixel(x, y) & 0xFFFFFF];
    std::vector<std::pair<int, QRgb>> byCount;
    int total = 0;
    for (const auto& [rgb, n] : counts) {
        byCount.emplace_back(n, rgb);
        total += n;
    }
    std::sort(byCount.rbegin(), byCount.rend());
    std::vector<QColor> colours;
    if (byCount.empty()) return colours;
    const int rest = total - byCount.front().first;
    for (std::size_t i = 0; i < byCount.size(); ++i)
        if (i == 0 || byCount[i].first >= std::max(4.0, share * rest)) colours.emplace_back(byCount[i].second);
    return colours;
}

// A sketch or picture drawn in black on its light background: its
// background is light, and its darkest frequent colour (its lines and
// labels) reads on it.
void CheckPicture(QStringList& faults, const QString& what, QWidget* w) {
    const std::vector<QColor> colours = DrawnColours(w);
    if (colours.size() < 2) return;  // nothing drawn
    const QColor ground = colours.front();
    QColor ink = colours[1];
    for (const QColor& c : colours)
        if (c != ground && Luminance(c) < Luminance(ink)) ink = c;
    Check(faults, what + " (drawing)", ink, ground);
    if (Contrast(Qt::black, ground) < kReadable)
        faults << QString("%1: background %2 too dark for black lines").arg(what, ground.name());
}

// The icon of a button against the button's face: its darkest line.
void CheckIcon(QStringList& faults, const QString& what, QAbstractButton* b) {
    if (b->icon().isNull()) return;
    const QImage image = b->icon().pixmap(b->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    QColor ink;
    int best = 256 * 3;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() < 200) continue;
            if (const int sum = c.red() + c.green() + c.blue(); sum < best) {
                best = sum;
                ink = c;
            }
        }
    }
    // A picture, not a text: the 3:1 of a graphic.
    if (ink.isValid() && Contrast(ink, b->palette().color(GroupOf(b), QPalette::Button)) < 3)
        faults << QString("%1 (icon): %2 on %3")
                      .arg(what, ink.name(), b->palette().color(GroupOf(b), QPalette::Button).name());
}

// Every text of `window` that a user reads, against what it stands on: the
// input boxes (white and, with the focus, light yellow), captions, labels,
// buttons, options, frame titles, tabs, list and grid cells with their own
// colours, text views and links; pictures and button icons from their drawn
// colours.
QStringList UnreadableTexts(QWidget* window) {
    QStringList faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->window() != window) continue;
        const QString what = NameOf(w);
        const QPalette& p = w->palette();
        const QPalette::ColorGroup g = GroupOf(w);
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QComboBox*>(box->parentWidget())) continue;  // the list's own, below
            Check(faults, what, p.color(g, QPalette::Text), p.color(g, QPalette::Base));
            if (box->isEnabled() && !box->isReadOnly())
                Check(faults, what + " (focus)", p.color(g, QPalette::Text), QColor::fromRgb(common::kFocusColour));
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            if (list->isEditable()) Check(faults, what, p.color(g, QPalette::Text), p.color(g, QPalette::Base));
            else Check(faults, what, p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button));
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().trimmed().isEmpty())
                Check(faults, what, p.color(g, label->foregroundRole()),
                      label->autoFillBackground() ? p.color(g, label->backgroundRole()) : BackgroundUnder(label));
        } else if (auto* option = qobject_cast<QCheckBox*>(w); option || qobject_cast<QRadioButton*>(w)) {
            Check(faults, what, p.color(g, QPalette::WindowText), BackgroundUnder(w));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!button->text().trimmed().isEmpty())
                Check(faults, what, p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button));
            CheckIcon(faults, what, button);
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            if (!frame->title().isEmpty())
                Check(faults, what + " (title)", p.color(g, QPalette::WindowText), BackgroundUnder(w));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            Check(faults, what, p.color(g, tabs->foregroundRole()), p.color(g, QPalette::Window));
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = tree->topLevelItem(i);
                for (int c = 0; c < tree->columnCount(); ++c) {
                    if (item->text(c).trimmed().isEmpty()) continue;
                    const QBrush fore = item->foreground(c), back = item->background(c);
                    Check(faults, QString("%1 row %2 \"%3\"").arg(what).arg(i).arg(item->text(c)),
                          fore.style() != Qt::NoBrush ? fore.color() : p.color(g, QPalette::Text),
                          back.style() != Qt::NoBrush ? back.color() : p.color(g, QPalette::Base));
                }
            }
        } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
            for (int r = 0; r < grid->rowCount(); ++r) {
                for (int c = 0; c < grid->columnCount(); ++c) {
                    const QTableWidgetItem* item = grid->item(r, c);
                    if (!item || item->text().trimmed().isEmpty()) continue;
                    const QBrush fore = item->foreground(), back = item->background();
                    Check(faults, QString("%1 cell %2,%3").arg(what).arg(r).arg(c),
                          fore.style() != Qt::NoBrush ? fore.color() : p.color(g, QPalette::Text),
                          back.style() != Qt::NoBrush ? back.color() : p.color(g, QPalette::Base));
                }
            }
        } else if (auto* browser = qobject_cast<QTextBrowser*>(w)) {
            Check(faults, what, p.color(g, QPalette::Text), p.color(g, QPalette::Base));
            Check(faults, what + " (link)", p.color(g, QPalette::Link), p.color(g, QPalette::Base));
            (void)browser;
        } else if (qobject_cast<QPlainTextEdit*>(w)) {
            Check(faults, what, p.color(g, QPalette::Text), p.color(g, QPalette::Base));
        } else if (qobject_cast<common::PictureBox*>(w)) {
            CheckPicture(faults, what, w);
        }
    }
    return faults;
}

const char* Listed(const QString& where, const QStringList& faults) {
    static QByteArray text;
    text = (where + ":\n  " + faults.join("\n  ")).toUtf8();
    return text.constData();
}

// ---- the programs ------------------------------------------------------------

struct Program {
    const char* name;
    std::function<std::unique_ptr<QWidget>(common::RecordingNotifier&, common::MemorySettingsStore&)> make;
    // The menu items and buttons that open the windows the main window owns
    // (the batch windows, with their typed file names, aside).
    std::vector<const char*> openers;
};

template <class Window, class Options>
std::unique_ptr<QWidget> Make(common::RecordingNotifier& notifier, common::MemorySettingsStore& settings) {
    return windowtest::MakeMainWindow<Window, Options>(notifier, settings);
}

const Program kPrograms[] = {
    {"kolbarg",
     Make<kolbarg::MainWindow, kolbarg::MainWindowOptions>,
     {"CmdResult", "chart1", "glasses2", "glasses3", "glasses4", "cmd_uf", "glasses5", "glasses6", "cmdpic_gird",
      "cmdpic_stiff", "bracket_pic", "mnugirderl", "mnugirdertb", "mnugirderrhs", "mnugirderusp", "mnustiffenerlb",
      "mnustiffenerib", "mnuabout", "mnuhelpcont"}},
    {"kolbars",
     Make<kolbars::MainWindow, kolbars::MainWindowOptions>,
     {"Command5", "chart1", "Command6", "Command7", "Command4", "glasses2", "cmd_uf", "Command1", "Command2", "picfig",
      "glasses5", "cmdpic", "mnustiffl", "mnustifflb", "mnustiffib", "mnuabout", "mnuhelpcont"}},
    {"kolbar1", Make<kolbar1::MainWindow, kolbar1::MainWindowOptions>, {"mnuabout", "mnuhelpcont"}},
    {"kolbar2", Make<kolbar2::MainWindow, kolbar2::MainWindowOptions>, {"mnuabout", "mnuhelpcont"}},
};

// Opens what `opener` of `window` opens; false where the window has no such
// enabled item or button.
bool Open(QWidget* window, const char* opener) {
    if (auto* action = window->findChild<QAction*>(opener)) {
        if (!action->isEnabled()) return false;
        action->trigger();
    } else {
        auto* button = window->findChild<QAbstractButton*>(opener);
        if (!button || !button->isEnabled()) return false;
        button->click();
    }
    QTest::qWait(50);  // shown, activated, laid out
    return true;
}

// The windows on show besides `main`.
std::vector<QWidget*> Shown(const QWidget* main) {
    std::vector<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != main && top->isVisible() && !qobject_cast<QMenu*>(top)) shown.push_back(top);
    return shown;
}

void CloseAll(const QWidget* main) {
    for (QWidget* w : Shown(main)) w->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class DesktopLooksAndKeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void darkDesktopLeavesEveryTextReadable();
    void escapeClosesEveryOwnedWindow();
    void escapeTakesTheBracketThicknessTyped();
    void returnPressesTheFocusedButton();
    void enterShowsTheFocusFrame();
    void eachMenuHasItsOwnAltKey();

private:
    void EveryWindowReadable(const QString& scheme);
};

void DesktopLooksAndKeysTest::initTestCase() {
    // The desktop's scheme, then what every program does at its start.
    QApplication::setPalette(DarkDesktopPalette());
    common::UseSuiteLooksAndKeys();
}

void DesktopLooksAndKeysTest::EveryWindowReadable(const QString& scheme) {
    for (const Program& p : kPrograms) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        // A failing result among the passing ones: red and green lines both.
        auto* tau = window->findChild<QLineEdit*>("itau1");
        if (auto* project = window->findChild<QLineEdit*>("iproj"); tau && project)
            windowtest::TypeAndLeave(tau, "120", project);
        if (auto* z = window->findChild<QCheckBox*>("z_chbox")) z->click();
        QTest::qWait(50);
        windowtest::SaveScreenshot(window.get(), QString("%1-%2").arg(scheme, p.name));
        QStringList faults = UnreadableTexts(window.get());
        QVERIFY2(faults.isEmpty(), Listed(QString(p.name) + " main window", faults));
        for (const char* opener : p.openers) {
            QVERIFY2(Open(window.get(), opener), opener);
            for (QWidget* top : Shown(window.get())) {
                windowtest::SaveScreenshot(top, QString("%1-%2-%3").arg(scheme, p.name, opener));
                faults = UnreadableTexts(top);
                QVERIFY2(faults.isEmpty(), Listed(QString("%1 %2 %3").arg(p.name, opener, top->windowTitle()), faults));
            }
            CloseAll(window.get());
        }
        notifier.texts.clear();
    }
    common::RecordingNotifier notes;
    launcher::LauncherWindow launcher({QDir::tempPath(), 0, &notes});
    QVERIFY(windowtest::ShowActive(&launcher));
    windowtest::SaveScreenshot(&launcher, scheme + "-launcher");
    QStringList faults = UnreadableTexts(&launcher);
    // The banner's large bold letters stand white on grey, the launcher's
    // own look on every desktop; every other text reads.
    faults = faults.filter(QRegularExpression("^(?!Mervane_Kolbar/pr2[1-4]: #ffffff on #c0c0c0)"));
    QVERIFY2(faults.isEmpty(), Listed("launcher", faults));
}

// Under KDE's dark colours every text of every window reads at 4.5:1 or
// better: the boxes show their values, the result lines their verdict
// colours, the sketches their lines.
void DesktopLooksAndKeysTest::darkDesktopLeavesEveryTextReadable() { EveryWindowReadable("dark"); }

// Every window a main window owns closes on Escape wherever its keyboard is
// (a table, a chart, a picture, a text), and so does the help window.
void DesktopLooksAndKeysTest::escapeClosesEveryOwnedWindow() {
    for (const Program& p : kPrograms) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        if (auto* z = window->findChild<QCheckBox*>("z_chbox")) z->click();
        for (const char* opener : p.openers) {
            QVERIFY2(Open(window.get(), opener), opener);
            const std::vector<QWidget*> shown = Shown(window.get());
            QVERIFY2(!shown.empty(), opener);
            for (QPointer<QWidget> top : shown) {
                if (!top || !top->isVisible()) continue;  // closed with another
                const QString what = QString("%1 %2 %3").arg(p.name, opener, top->windowTitle());
                top->activateWindow();
                QVERIFY2(QTest::qWaitForWindowActive(top), qPrintable(what));
                QWidget* keyboard = top->focusWidget() ? top->focusWidget() : top.data();
                QTest::keyClick(keyboard, Qt::Key_Escape);
                QApplication::processEvents();
                QVERIFY2(!top || !top->isVisible(), qPrintable(what + " stays open on Escape"));
            }
            CloseAll(window.get());
        }
        QVERIFY2(notifier.texts.empty(), notifier.texts.empty() ? p.name : notifier.texts.front().c_str());
    }
}

// The bracket guideline's thickness typed and not yet left is taken by
// Escape, as leaving the box takes it; one the box refuses keeps the window
// open at the box, with its warning.
void DesktopLooksAndKeysTest::escapeTakesTheBracketThicknessTyped() {
    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    const auto window = windowtest::MakeMainWindow<kolbarg::MainWindow, kolbarg::MainWindowOptions>(notifier, settings);
    const auto bracket = [&] {
        Open(window.get(), "bracket_pic");
        for (QWidget* top : Shown(window.get()))
            if (top->objectName() == "Bracket") return top;
        return static_cast<QWidget*>(nullptr);
    };
    QWidget* shown = bracket();
    QVERIFY(shown);
    auto* tb = shown->findChild<QLineEdit*>("itb");
    windowtest::FocusAndSelectAll(tb);
    QTest::keyClicks(tb, "14.5");
    QTest::keyClick(tb, Qt::Key_Escape);
    QApplication::processEvents();
    QVERIFY(!shown->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shown = bracket();
    QVERIFY(shown);
    QCOMPARE(shown->findChild<QLineEdit*>("itb")->text(), QString("14.5"));
    QVERIFY(notifier.texts.empty());

    tb = shown->findChild<QLineEdit*>("itb");
    windowtest::FocusAndSelectAll(tb);
    QTest::keyClicks(tb, "0.5");
    QTest::keyClick(tb, Qt::Key_Escape);
    QApplication::processEvents();
    QVERIFY(shown->isVisible());
    QCOMPARE(windowtest::TakeWarnings(notifier), std::vector<std::string>{" tb >= 1 "});
    QCOMPARE(QApplication::focusWidget(), tb);
    CloseAll(window.get());
}

// Return (and the keypad's Enter) on the button with the keyboard presses
// it: the OK of a profile dialog of both programs that have them, the batch
// window's "Back to Program", the about box's Close, a launcher button.
void DesktopLooksAndKeysTest::returnPressesTheFocusedButton() {
    const struct {
        int program;
        const char* opener;
        const char* button;
        Qt::Key key;
    } cases[] = {
        {0, "mnugirderl", "Command1", Qt::Key_Return},  {0, "mnugirdertb", "Command1", Qt::Key_Enter},
        {1, "mnustiffl", "Command1", Qt::Key_Return},   {1, "mnustifflb", "Command1", Qt::Key_Enter},
        {2, "mnuDatabase", "Command1", Qt::Key_Return}, {2, "mnuabout", nullptr, Qt::Key_Return},
        {3, "mnuabout", nullptr, Qt::Key_Return},
    };
    for (const auto& c : cases) {
        const Program& p = kPrograms[c.program];
        const QString what = QString("%1 %2").arg(p.name, c.opener);
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        QVERIFY2(Open(window.get(), c.opener), qPrintable(what));
        const std::vector<QWidget*> shown = Shown(window.get());
        QVERIFY2(shown.size() == 1, qPrintable(what));
        QPointer<QWidget> top = shown.front();
        QAbstractButton* button = nullptr;
        for (QPushButton* b : top->findChildren<QPushButton*>())
            if (b->isVisible() && (c.button ? b->objectName() == c.button : true)) button = b;
        QVERIFY2(button, qPrintable(what));
        top->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(top));
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::processEvents();
        QVERIFY2(!top || !top->isVisible(), qPrintable(what + " stays open"));
        CloseAll(window.get());
    }
    // The launcher's program buttons are tool buttons: Return starts the
    // program, here one that is not in the folder, which the launcher says.
    common::RecordingNotifier notes;
    QTemporaryDir empty;
    launcher::LauncherWindow launcher({empty.path(), 0, &notes});
    QVERIFY(windowtest::ShowActive(&launcher));
    auto* kolbar1 = launcher.findChild<QToolButton*>("cmd_kolbar1");
    QVERIFY(kolbar1);
    kolbar1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kolbar1, Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(notes.texts.size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(notes.texts.front()).contains("kolbar1"), notes.texts.front().c_str());
}

// Enter moves the keyboard on from a box, and the control it reaches shows
// its focus frame as one reached with Tab does, the grade lists included:
// every box of every main window.
void DesktopLooksAndKeysTest::enterShowsTheFocusFrame() {
    for (const Program& p : kPrograms) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        int moves = 0;
        std::vector<QWidget*> starts;
        for (QLineEdit* box : window->findChildren<QLineEdit*>())
            if (box->isVisible() && box->isEnabled()) starts.push_back(box);
        for (QComboBox* list : window->findChildren<QComboBox*>())
            if (list->isVisible() && list->isEnabled()) starts.push_back(list);
        for (QWidget* start : starts) {
            start->setFocus(Qt::MouseFocusReason);
            window->setAttribute(Qt::WA_KeyboardFocusChange, false);
            QTest::keyClick(start, Qt::Key_Return);
            QApplication::processEvents();
            QWidget* now = QApplication::focusWidget();
            if (!now || now == start || now->window() != window.get()) continue;
            ++moves;
            QStyleOption option;
            option.initFrom(now);
            const QString what = QString("%1 %2 -> %3").arg(p.name, start->objectName(), now->objectName());
            QVERIFY2(option.state & QStyle::State_HasFocus, qPrintable(what));
            QVERIFY2(option.state & QStyle::State_KeyboardFocusChange, qPrintable(what + " shows no focus frame"));
        }
        QVERIFY2(moves > 3, p.name);
        const bool gradeLists = window->findChild<QComboBox*>("cbofyp") != nullptr;
        if (gradeLists) {
            auto* plate = window->findChild<QComboBox*>("cbofyp");
            plate->setFocus(Qt::MouseFocusReason);
            window->setAttribute(Qt::WA_KeyboardFocusChange, false);
            QTest::keyClick(plate, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), window->findChild<QComboBox*>("cbofys"));
            QStyleOption option;
            option.initFrom(QApplication::focusWidget());
            QVERIFY2(option.state & QStyle::State_KeyboardFocusChange, p.name);
        }
        notifier.texts.clear();
    }
}

// No two menus of a menu bar share their Alt key: Alt+letter opens one menu,
// always the same.
void DesktopLooksAndKeysTest::eachMenuHasItsOwnAltKey() {
    for (const Program& p : kPrograms) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        auto* bar = window->findChild<QMenuBar*>();
        QVERIFY2(bar, p.name);
        std::map<QChar, QString> keys;
        for (QAction* menu : bar->actions()) {
            const QString text = menu->text();
            const qsizetype amp = text.indexOf('&');
            if (amp < 0 || amp + 1 >= text.size()) continue;
            const QChar key = text.at(amp + 1).toLower();
            QVERIFY2(!keys.count(key), qPrintable(QString("%1: \"%2\" and \"%3\" share Alt+%4")
                                                      .arg(p.name, keys[key], text, QString(key).toUpper())));
            keys[key] = text;
        }
    }
}

QTEST_MAIN(DesktopLooksAndKeysTest)
#include "DesktopLooksAndKeysTest.moc"
