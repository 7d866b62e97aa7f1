// What a screen reader finds in every main window and profile dialog, read
// from the accessible tree as assistive technology reads it: each box, list,
// option and button has a name of its own (never its frame's title, its
// window's title or the value it shows, never one another control of the
// window has), each box its caption label as buddy, and the profile dialogs
// are dialogs. Each frame is named by its own title (never the title of the
// frame it stands in), and so is each frame that labels a control; in a
// profile dialog a reader meets each caption before its value. The batch
// windows' lists are named by their captions. The results Kolbar1 and
// Kolbar2 draw as a picture read as a text a reader moves through, the
// usage factor of the case in force.
#include "kolbar1/ui/BatchWindow.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/BatchWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "common/ui/AccessibleNames.h"
#include "common/ui/PictureBox.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

namespace {

struct Program {
    const char* name;
    std::vector<const char*> dialogMenus;  // the menus whose items open the profile dialogs
    std::function<std::unique_ptr<QWidget>(common::RecordingNotifier&, common::MemorySettingsStore&)> make;
};

template <class Window, class Options>
std::unique_ptr<QWidget> Make(common::RecordingNotifier& notifier, common::MemorySettingsStore& settings) {
    return windowtest::MakeMainWindow<Window, Options>(notifier, settings);
}

const Program kPrograms[] = {
    {"kolbarg", {"mnugirder", "mnustiffener"}, Make<kolbarg::MainWindow, kolbarg::MainWindowOptions>},
    {"kolbars", {"mnustiff"}, Make<kolbars::MainWindow, kolbars::MainWindowOptions>},
    {"kolbar1", {}, Make<kolbar1::MainWindow, kolbar1::MainWindowOptions>},
    {"kolbar2", {}, Make<kolbar2::MainWindow, kolbar2::MainWindowOptions>},
};

// The roles of the controls a user acts on.
bool InputRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table: return true;
    default: return false;
    }
}

// The input controls below `iface`, as the accessible tree holds them (the
// parts of a control, a combo box's list or a list's rows, are the control's).
void Inputs(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& found) {
    for (int k = 0; k < iface->childCount(); ++k) {
        QAccessibleInterface* child = iface->child(k);
        if (!child) continue;
        if (InputRole(child->role())) found.push_back(child);
        else Inputs(child, found);
    }
}

// The names a control takes from elsewhere when it has none of its own: the
// titles of the frames it stands in, its window's title.
QStringList BorrowedNames(const QWidget* control) {
    QStringList titles{control->window()->windowTitle()};
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (const auto* frame = qobject_cast<const QGroupBox*>(w)) titles << frame->title();
    return titles;
}

// The name a screen reader speaks for `iface`: the text of the labels it is
// labelled by (a caption whose buddy it is), one after another, else its own
// name. A frame it stands in labels it too, but the reader leaves out a label
// that holds the control: it has spoken the frame's title on the way in.
// A combo box's own name on Linux is its value.
QString SpokenName(QAccessibleInterface* iface) {
    const auto* control = qobject_cast<const QWidget*>(iface->object());
    QStringList labels;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
        const auto* by = qobject_cast<const QWidget*>(label->object());
        if (by && control && by->isAncestorOf(control)) continue;
        labels << common::SpokenCaption(label->text(QAccessible::Name));
    }
    labels.removeAll(QString());
    return labels.isEmpty() ? iface->text(QAccessible::Name).trimmed() : labels.join(' ');
}

QString Described(QAccessibleInterface* iface) {
    const QObject* object = iface->object();
    return QString("%1 \"%2\"").arg(object ? object->objectName() : QString("?"), SpokenName(iface));
}

// What the window `window` does not tell a screen reader.
QStringList NameFaults(QWidget* window) {
    QStringList faults;
    std::vector<QAccessibleInterface*> inputs;
    Inputs(QAccessible::queryAccessibleInterface(window), inputs);
    std::map<QString, QStringList> byName;
    for (QAccessibleInterface* iface : inputs) {
        const auto* control = qobject_cast<const QWidget*>(iface->object());
        const QString name = SpokenName(iface);
        if (name.isEmpty()) {
            faults << Described(iface) + " has no name";
            continue;
        }
        if (control && BorrowedNames(control).contains(name)) faults << Described(iface) + " is named by its frame";
        if (const auto* combo = qobject_cast<const QComboBox*>(control); combo && name == combo->currentText())
            faults << Described(iface) + " is named by its value";
        byName[name] << (control ? control->objectName() : QString("?"));
        // A box is reached by its caption's access key.
        if (qobject_cast<const QLineEdit*>(control)) {
            bool buddy = false;
            for (const QLabel* label : window->findChildren<QLabel*>()) buddy = buddy || label->buddy() == control;
            if (!buddy) faults << Described(iface) + " is no caption's buddy";
        }
    }
    for (const auto& [name, controls] : byName)
        if (controls.size() > 1) faults << "\"" + name + "\" names " + controls.join(", ");
    // A frame is named by its own title, and a control it labels is read
    // under that title (a check box in "Buckling/Section Scantling" never
    // under "Figure", the frame around that frame).
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        const QString title = common::SpokenCaption(frame->title());
        const QString name =
            QAccessible::queryAccessibleInterface(const_cast<QGroupBox*>(frame))->text(QAccessible::Name);
        if (!title.isEmpty() && name != title)
            faults << QString("frame %1 \"%2\" is named \"%3\"").arg(frame->objectName(), title, name);
        for (const auto& [label, relation] :
             QAccessible::queryAccessibleInterface(const_cast<QGroupBox*>(frame))->relations(QAccessible::Label))
            if (qobject_cast<const QGroupBox*>(label->object()))
                faults << QString("frame %1 \"%2\" is labelled \"%3\"")
                              .arg(frame->objectName(), title, label->text(QAccessible::Name));
    }
    for (QAccessibleInterface* iface : inputs)
        for (const auto& [label, relation] : iface->relations(QAccessible::Label))
            if (const auto* frame = qobject_cast<const QGroupBox*>(label->object());
                frame && label->text(QAccessible::Name) != common::SpokenCaption(frame->title()))
                faults << Described(iface) + " is labelled \"" + label->text(QAccessible::Name) + "\" by frame " +
                              frame->objectName();
    return faults;
}

// Where a reader moving through a dialog's frames meets a value before its
// caption: in each line of a frame's grid the controls come in the order
// of their columns.
QStringList ReadingOrderFaults(QWidget* window) {
    QStringList faults;
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        const auto* grid = qobject_cast<const QGridLayout*>(frame->layout());
        if (!grid) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(frame);
        const auto readAt = [iface](QWidget* w) {
            return iface->indexOfChild(QAccessible::queryAccessibleInterface(w));
        };
        for (int row = 0; row < grid->rowCount(); ++row) {
            QWidget* before = nullptr;
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QLayoutItem* item = grid->itemAtPosition(row, column);
                QWidget* w = item ? item->widget() : nullptr;
                if (!w || w == before) continue;
                if (before && readAt(w) < readAt(before))
                    faults << QString("in frame %1 \"%2\" is read before \"%3\"")
                                  .arg(frame->title(),
                                       QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name),
                                       QAccessible::queryAccessibleInterface(before)->text(QAccessible::Name));
                before = w;
            }
        }
    }
    return faults;
}

QByteArray Listed(const QString& where, const QStringList& faults) {
    return (where + ":\n  " + faults.join("\n  ")).toUtf8();
}

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasANameOfItsOwn();
    void captionThatChangesRenamesItsBox();
    void plateResultsReadAsText();
    void batchListsNamedByCaption();
};

void AccessibleNamesTest::everyControlHasANameOfItsOwn() {
    // Every window's faults, each window read.
    QByteArrayList everyFault;
    for (const Program& p : kPrograms) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = p.make(notifier, settings);
        if (const QStringList faults = NameFaults(window.get()); !faults.isEmpty())
            everyFault << Listed(p.name, faults);
        int dialogs = 0;
        for (const char* menuName : p.dialogMenus) {
            auto* menu = window->findChild<QMenu*>(menuName);
            QVERIFY2(menu, menuName);
            for (QAction* item : menu->actions()) {
                if (item->isSeparator() || item->menu() || !item->isEnabled()) continue;
                item->trigger();
                QTest::qWait(20);
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top == window.get() || !top->isVisible() || qobject_cast<QMenu*>(top)) continue;
                    const QString where = QString("%1 %2 \"%3\"").arg(p.name, item->objectName(), top->windowTitle());
                    QStringList dialogFaults = NameFaults(top) + ReadingOrderFaults(top);
                    if (QAccessible::queryAccessibleInterface(top)->role() != QAccessible::Dialog)
                        dialogFaults << "not told as a dialog";
                    if (!dialogFaults.isEmpty()) everyFault << Listed(where, dialogFaults);
                    ++dialogs;
                    top->close();
                }
            }
        }
        QCOMPARE(dialogs, QByteArray(p.name) == "kolbarg" ? 19 : QByteArray(p.name) == "kolbars" ? 10 : 0);
    }
    // Each window's faults on lines of their own: one message would be cut short.
    for (const QByteArray& fault : everyFault) qInfo().noquote() << fault;
    QVERIFY2(everyFault.isEmpty(), qPrintable(QString("%1 windows at fault").arg(everyFault.size())));
}

// The factor box of the girder program is titled by the safety format: its
// name follows the title.
void AccessibleNamesTest::captionThatChangesRenamesItsBox() {
    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    const auto window = Make<kolbarg::MainWindow, kolbarg::MainWindowOptions>(notifier, settings);
    auto* factor = window->findChild<QLineEdit*>("iufa");
    QCOMPARE(QAccessible::queryAccessibleInterface(factor)->text(QAccessible::Name),
             QString("Allowable Usage Factor, UF"));
    window->findChild<QAbstractButton*>("opt_wsd")->click();
    QCOMPARE(QAccessible::queryAccessibleInterface(factor)->text(QAccessible::Name), QString("Basic Usage Factor, n0"));
    QCOMPARE(QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("igm"))->text(QAccessible::Name),
             QString("Material Factor: gm"));
}

// The result panel of the plate programs, drawn as a picture, reads as its
// lines: a read-only text that Tab reaches and the arrow keys move through,
// a line at a time; after a recheck, the lines of the case now in force.
void AccessibleNamesTest::plateResultsReadAsText() {
    const struct {
        Program program;
        const char* box;
        const char* typed;
    } cases[] = {{kPrograms[2], "it", "5"}, {kPrograms[3], "it", "5"}};
    for (const auto& c : cases) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = c.program.make(notifier, settings);
        auto* panel = window->findChild<common::PictureBox*>("pic3");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(panel);
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), c.program.name);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY2(iface->state().readOnly && iface->state().focusable, c.program.name);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY2(text, c.program.name);
        const QString before = text->text(0, text->characterCount());
        QVERIFY2(before.contains("UF = "), c.program.name);
        QVERIFY2(before.count('\n') >= 1, qPrintable(before));
        // Tab reaches the panel; Down goes to the second line, which is read.
        panel->setFocus(Qt::TabFocusReason);
        QVERIFY2(panel->hasFocus(), c.program.name);
        QTest::keyClick(panel, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(text->cursorPosition(), 0);
        QTest::keyClick(panel, Qt::Key_Down);
        int start = -1, end = -1;
        const QString second = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        QCOMPARE(second.trimmed(), before.section('\n', 1, 1).trimmed());
        QTest::keyClick(panel, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(text->cursorPosition(), text->characterCount());
        windowtest::TypeAndLeave(window->findChild<QLineEdit*>(c.box), c.typed, window->findChild<QLineEdit*>("iproj"));
        const QString after = text->text(0, text->characterCount());
        QVERIFY2(after != before && after.contains("UF = "), c.program.name);
        QVERIFY2(text->cursorPosition() <= text->characterCount(), c.program.name);
    }
}

// The batch windows' "Show results for ..." lists are named by that caption,
// never by the row they show (a blank before a batch file is read).
void AccessibleNamesTest::batchListsNamedByCaption() {
    QByteArrayList everyFault;
    const auto look = [&](const char* program, QWidget* window, QWidget* batch) {
        QVERIFY2(batch, program);
        auto* list = batch->findChild<QComboBox*>("cbodatabase");
        QVERIFY2(list, program);
        QStringList faults = NameFaults(batch);
        const QString name = SpokenName(QAccessible::queryAccessibleInterface(list));
        if (!name.startsWith("Show results for")) faults << "the list is read as \"" + name + "\"";
        if (!faults.isEmpty()) everyFault << Listed(program, faults);
        batch->close();
        (void)window;
    };
    {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        kolbarg::MainWindowOptions options;
        options.applicationFolder = QDir::currentPath();
        options.showDatabaseMenu = true;
        options.notifier = &notifier;
        options.settings = &settings;
        kolbarg::MainWindow window(options);
        QVERIFY(windowtest::ShowActive(&window));
        window.findChild<QAction*>("mnudatabase")->trigger();
        QTest::qWait(20);
        look("kolbarg", &window, window.findChild<QMainWindow*>("database"));
    }
    {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = Make<kolbars::MainWindow, kolbars::MainWindowOptions>(notifier, settings);
        look("kolbars", window.get(), static_cast<kolbars::MainWindow*>(window.get())->ShowBatchWindow());
    }
    {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto window = Make<kolbar1::MainWindow, kolbar1::MainWindowOptions>(notifier, settings);
        look("kolbar1", window.get(), static_cast<kolbar1::MainWindow*>(window.get())->ShowBatchWindow());
    }
    for (const QByteArray& fault : everyFault) qInfo().noquote() << fault;
    QVERIFY2(everyFault.isEmpty(), qPrintable(QString("%1 windows at fault").arg(everyFault.size())));
}

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
