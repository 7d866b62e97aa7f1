// Every text a user reads on a control - captions, options, buttons, group
// titles, list entries, tab and column names, menu items, window titles - of
// the four main windows, the launcher, and every dialog and window their
// menus and buttons open (profile dialogs, the bracket, batch windows, about
// boxes, explanation windows), compared with its list under tests/common/ui/fixtures/texts, a
// line a control (its path as the control places name it), so that a
// misspelt caption names itself. The lists were read line by line against
// the programs' own wording. Run from build/bin (where the tables are)
// with MERVANE_WRITE_TEXTS=1, the test writes them anew (then
// read the difference before committing it). Also: no group of options
// offers two options of one caption.
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "launcher/LauncherWindow.h"
#include "tests/common/ui/WidgetPath.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <set>

namespace {

using windowtest::PathOf;

// What opens a window: a menu item or a button of the main window, named;
// a step may first trigger another item (the girder kind whose bracket
// button shows).
struct Opener {
    std::vector<const char*> steps;
};

struct Program {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    std::vector<Opener> openers;
};

template <class Window, class Options>
std::unique_ptr<QWidget> Make() {
    static common::RecordingNotifier notifier;
    static common::MemorySettingsStore settings;
    return windowtest::MakeMainWindow<Window, Options>(notifier, settings);
}

std::vector<Opener> Items(std::initializer_list<const char*> names) {
    std::vector<Opener> openers;
    for (const char* name : names) openers.push_back({{name}});
    return openers;
}

std::vector<Opener> Join(std::vector<Opener> a, const std::vector<Opener>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Program& ProgramAt(int k) {
    static const Program programs[] = {
        {"kolbarg", Make<kolbarg::MainWindow, kolbarg::MainWindowOptions>,
         Join(Items({"mnugirderl",     "mnugirderlb",     "mnugirdert",      "mnugirdertb",    "mnugirderf",
                     "mnugirderfb",    "mnugirderhp",     "mnugirderrhs",    "mnugirderusp",   "mnustiffenerl",
                     "mnustiffenerlb", "mnustiffenert",   "mnustiffenertb",  "mnustiffenrf",   "mnustiffenerfb",
                     "mnustiffenerhp", "mnustiffenerrhs", "mnustiffenerusp", "mnustiffenerib", "mnudatabase",
                     "mnuabout",       "glasses2",        "glasses3",        "glasses5"}),
              {{{"mnugirderl", "bracket_pic"}}, {{"mnugirderl", "glasses4"}}, {{"opt_wsd", "cmd_uf"}}})},
        {"kolbars", Make<kolbars::MainWindow, kolbars::MainWindowOptions>,
         Join(Items({"mnustiffl", "mnustifflb", "mnustifft", "mnustifftb", "mnustifff", "mnustifffb", "mnustiffhp",
                     "mnustiffrhs", "mnustiffusp", "mnustiffib", "mnuDatabase", "mnuabout", "glasses2", "Command2",
                     "picfig", "glasses5"}),
              {{{"opt_wsd", "cmd_uf"}}})},
        {"kolbar1", Make<kolbar1::MainWindow, kolbar1::MainWindowOptions>, Items({"mnuDatabase", "mnuabout"})},
        {"kolbar2", Make<kolbar2::MainWindow, kolbar2::MainWindowOptions>, Items({"mnuabout"})},
    };
    return programs[k];
}

QString Quoted(QString text) { return '"' + text.replace('\n', "\\n") + '"'; }

// The items of `menu` and of its submenus that the menu shows, each with
// its menus' path.
void MenuTexts(const QMenu* menu, const QString& path, QStringList& lines) {
    for (const QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible()) continue;  // an unused recent-file slot, say
        const QString where = path + " > " + item->text();
        if (item->menu()) MenuTexts(item->menu(), where, lines);
        else lines << "menu " + where;
    }
}

// Every text of `window` a user reads, a line a control, in the order of the
// widget tree, then its menus.
QStringList Texts(const QWidget* window) {
    QStringList lines{"title " + Quoted(window->windowTitle())};
    std::function<void(const QWidget*)> walk = [&](const QWidget* parent) {
        for (const QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isWindow()) continue;
            const QString path = PathOf(w, window);
            QStringList texts;
            QString kind;
            if (auto* label = qobject_cast<const QLabel*>(w)) {
                kind = "label", texts << label->text();
            } else if (auto* radio = qobject_cast<const QRadioButton*>(w)) {
                kind = "option", texts << radio->text();
            } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
                kind = "button", texts << button->text();
            } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
                kind = "group", texts << group->title();
            } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
                kind = "list";
                for (int k = 0; k < combo->count(); ++k) texts << combo->itemText(k);
            } else if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
                kind = "tabs";
                for (int k = 0; k < tabs->count(); ++k) texts << tabs->tabText(k);
            } else if (auto* table = qobject_cast<const QTableWidget*>(w)) {
                kind = "columns";
                for (int k = 0; k < table->columnCount(); ++k)
                    if (auto* item = table->horizontalHeaderItem(k)) texts << item->text();
            } else if (auto* tree = qobject_cast<const QTreeWidget*>(w)) {
                kind = "columns";
                for (int k = 0; k < tree->columnCount(); ++k) texts << tree->headerItem()->text(k);
            }
            texts.removeAll(QString());
            if (!texts.isEmpty()) {
                QStringList quoted;
                for (const QString& t : texts) quoted << Quoted(t);
                lines << QString("%1 %2 %3").arg(path, kind, quoted.join(' '));
            }
            walk(w);
        }
    };
    walk(window);
    if (auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (const QAction* top : bar->actions())
            if (top->menu()) MenuTexts(top->menu(), top->text(), lines);
    }
    return lines;
}

// The groups of options of `window` (the radio buttons of one parent, which
// exclude each other, and every button group) that offer two options of one
// caption.
QStringList TwinOptions(const QWidget* window) {
    QStringList faults;
    auto check = [&](const QList<QAbstractButton*>& options, const QString& where) {
        std::set<QString> seen;
        for (const QAbstractButton* option : options) {
            const QString caption = option->text().remove('&').trimmed();
            if (caption.isEmpty()) continue;
            if (!seen.insert(caption).second) faults << QString("%1: two options \"%2\"").arg(where, caption);
        }
    };
    std::vector<const QWidget*> parents{window};
    for (const QWidget* w : window->findChildren<QWidget*>()) parents.push_back(w);
    for (const QWidget* parent : parents) {
        QList<QAbstractButton*> radios;
        for (QRadioButton* r : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (r->autoExclusive() && !r->group()) radios << r;
        check(radios, PathOf(parent, window));
    }
    for (const QButtonGroup* group : window->findChildren<QButtonGroup*>())
        check(group->buttons(), "button group " + group->objectName());
    return faults;
}

QString FixturePath(const QString& name) {
    return QString(MERVANE_SOURCE_DIR "/tests/common/ui/fixtures/texts/%1.txt").arg(name);
}

// `lines` against the fixture `name`, or written into it.
void CompareWithFixture(const QString& name, const QStringList& lines) {
    const QString text = lines.join('\n') + '\n';
    QFile file(FixturePath(name));
    if (qEnvironmentVariableIsSet("MERVANE_WRITE_TEXTS")) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        return;
    }
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(FixturePath(name)));
    const QStringList expected = QString::fromUtf8(file.readAll()).split('\n');
    const QStringList actual = text.split('\n');
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        if (expected[i] != actual[i]) {
            QFAIL(
                qPrintable(QString("%1, line %2: %3 instead of %4").arg(name).arg(i + 1).arg(actual[i], expected[i])));
        }
    }
    QCOMPARE(actual.size(), expected.size());
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}

// Runs one step on `window`: a menu item is triggered, a button clicked.
bool Step(QWidget* window, const char* step) {
    if (auto* item = window->findChild<QAction*>(step)) {
        if (!item->isEnabled()) return false;
        item->trigger();
    } else if (auto* button = window->findChild<QAbstractButton*>(step)) {
        if (!button->isVisible() || !button->isEnabled()) return false;
        button->click();
    } else {
        return false;
    }
    Settle();
    return true;
}

QWidgetList ShownWindows(const QWidget* besides) {
    QWidgetList shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != besides && top->isVisible() && !qobject_cast<QMenu*>(top)) shown << top;
    return shown;
}

}  // namespace

class ControlTextsTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextReadsAsItDid();
};

void ControlTextsTest::everyTextReadsAsItDid() {
    for (int k = 0; k < 4; ++k) {
        const Program& p = ProgramAt(k);
        const auto window = p.make();
        Settle();
        QVERIFY2(TwinOptions(window.get()).isEmpty(),
                 qPrintable(p.name + (": " + TwinOptions(window.get()).join("; "))));
        CompareWithFixture(p.name, Texts(window.get()));
        for (const Opener& opener : p.openers) {
            const QString name = QString("%1-%2").arg(p.name, opener.steps.back());
            // The steps before the last open what it needs; the window the
            // last one opens is read.
            QWidgetList before;
            for (const char* step : opener.steps) {
                before = ShownWindows(window.get());
                QVERIFY2(Step(window.get(), step), qPrintable(QString("%1: %2 could not be run").arg(name, step)));
            }
            QWidgetList opened;
            for (QWidget* top : ShownWindows(window.get()))
                if (!before.contains(top)) opened << top;
            QVERIFY2(opened.size() == 1, qPrintable(QString("%1: %2 windows opened").arg(name).arg(opened.size())));
            const QStringList twins = TwinOptions(opened[0]);
            QVERIFY2(twins.isEmpty(), qPrintable(name + ": " + twins.join("; ")));
            CompareWithFixture(name, Texts(opened[0]));
            for (QWidget* top : ShownWindows(window.get())) top->close();
            Settle();
        }
    }
    QTemporaryDir folder;
    common::RecordingNotifier notes;
    launcher::LauncherWindow launcherWindow({folder.path(), 0, &notes});
    launcherWindow.show();
    Settle();
    QVERIFY2(TwinOptions(&launcherWindow).isEmpty(), "launcher");
    CompareWithFixture("launcher", Texts(&launcherWindow));
}

QTEST_MAIN(ControlTextsTest)
#include "ControlTextsTest.moc"
