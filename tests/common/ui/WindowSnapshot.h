#pragma once
// What a window shows, as one list of lines: every box (text, enabled,
// colours), every caption, every choice, the result list (texts and
// colours), the pictures (as drawn) and the menu commands. Two windows show
// the same when their snapshots are equal; a difference names the widget.
#include "common/core/TextFile.h"
#include "common/ui/PictureBox.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>
#include <memory>
#include <QTemporaryDir>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

namespace windowtest {

inline QString Name(const QObject* o) {
    QString path = o->objectName();
    for (const QObject* p = o->parent(); p; p = p->parent())
        if (!p->objectName().isEmpty()) path = p->objectName() + "/" + path;
    return path;
}

inline QString Colours(const QWidget* w) {
    const QPalette& p = w->palette();
    return p.color(QPalette::Base).name() + " " + p.color(QPalette::Text).name() + " " +
           p.color(QPalette::WindowText).name() + " " + w->styleSheet();
}

// A widget the window does not show counts only as hidden: what it holds
// is shown again (and set) when it shows.
inline bool Shown(const QWidget* w, const QWidget* root) { return w->window() == root && w->isVisibleTo(root); }

inline QStringList WindowSnapshot(const QWidget* root) {
    // Only the window's own widgets that it shows: dialogs it owns are windows
    // of their own.
    QStringList lines;
    lines << "title " + root->windowTitle();
    for (const QLineEdit* b : root->findChildren<QLineEdit*>())
        if (Shown(b, root))
            lines << QString("box %1 \"%2\" %3 %4 %5 %6")
                         .arg(Name(b), b->text())
                         .arg(b->isEnabled())
                         .arg(b->isReadOnly())
                         .arg(b->isVisibleTo(root))
                         .arg(Colours(b));
    for (const QLabel* l : root->findChildren<QLabel*>())
        if (Shown(l, root))
            lines << QString("label %1 \"%2\" %3 %4").arg(Name(l), l->text()).arg(l->isVisibleTo(root)).arg(Colours(l));
    for (const QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (Shown(b, root))
            lines << QString("button %1 \"%2\" %3 %4 %5")
                         .arg(Name(b), b->text())
                         .arg(b->isChecked())
                         .arg(b->isEnabled())
                         .arg(b->isVisibleTo(root));
    for (const QComboBox* c : root->findChildren<QComboBox*>())
        if (Shown(c, root))
            lines << QString("choice %1 %2 \"%3\" %4")
                         .arg(Name(c))
                         .arg(c->currentIndex())
                         .arg(c->currentText())
                         .arg(c->isEnabled());
    for (const QGroupBox* g : root->findChildren<QGroupBox*>())
        if (Shown(g, root)) lines << QString("frame %1 \"%2\" %3").arg(Name(g), g->title()).arg(g->isVisibleTo(root));
    for (const QTabWidget* t : root->findChildren<QTabWidget*>())
        if (Shown(t, root)) lines << QString("tabs %1 %2").arg(Name(t)).arg(t->currentIndex());
    for (const QTreeWidget* list : root->findChildren<QTreeWidget*>())
        if (Shown(list, root))
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = list->topLevelItem(i);
                QString line = "row " + Name(list) + " " + QString::number(i);
                for (int c = 0; c < list->columnCount(); ++c)
                    line += " \"" + item->text(c) + "\" " + item->foreground(c).color().name();
                lines << line;
            }
    for (const common::PictureBox* p : root->findChildren<common::PictureBox*>())
        if (Shown(p, root)) {
            const QImage& image = p->image();
            const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            lines << "picture " + Name(p) + " " + QString::number(image.width()) + "x" +
                         QString::number(image.height()) + " " +
                         QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
        }
    for (const QAction* a : root->findChildren<QAction*>()) {
        const auto* owner = qobject_cast<const QWidget*>(a->parent());
        if (!a->objectName().isEmpty() && owner && owner->window() == root)
            lines << QString("command %1 \"%2\" %3 %4 %5")
                         .arg(Name(a), a->text())
                         .arg(a->isEnabled())
                         .arg(a->isChecked())
                         .arg(a->isVisible());
    }
    return lines;
}

// The lines of `after` that differ from `before`, each beside its old line,
// for the failure message.
inline QString SnapshotDifference(const QStringList& before, const QStringList& after, const QString& when = {}) {
    QString out = when;
    const qsizetype n = std::max(before.size(), after.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString a = i < before.size() ? before[i] : QString("(none)");
        const QString b = i < after.size() ? after[i] : QString("(none)");
        if (a != b) out += "\n  was: " + a + "\n  now: " + b;
    }
    return out;
}

// A program's main window for these checks: the tables beside the programs
// (the tests run in the build's program folder), warnings recorded, file
// dialogs scripted, settings in memory; `adjust` changes the options
// further. Not shown yet. `Recorder` keeps the warnings (a RecordingNotifier
// or one that does more at each).
template <class Window, class Options, class Recorder = common::RecordingNotifier>
struct TestedWindow {
    Recorder notifier;
    common::ScriptedFileChooser files;
    common::MemorySettingsStore settings;
    std::unique_ptr<Window> window;

    explicit TestedWindow(const std::function<void(Options&)>& adjust = {}) {
        Options options;
        options.applicationFolder = QDir::currentPath();
        options.notifier = &notifier;
        options.fileChooser = &files;
        options.settings = &settings;
        if (adjust) adjust(options);
        window = std::make_unique<Window>(options);
    }
};

// Typed boxes: each name with its text, typed over the box's text and left
// for the project box "iproj", as the user does.
using TypedBoxes = std::vector<std::pair<const char*, QString>>;

inline void TypeBoxes(QWidget* window, const TypedBoxes& typed) {
    for (const auto& [name, text] : typed)
        TypeAndLeave(window->findChild<QLineEdit*>(name), text, window->findChild<QLineEdit*>("iproj"));
}

// While it lives, a modal window that a click opens is closed again at once
// (a command that asks must not hang the test).
class ModalCloser {
public:
    ModalCloser() {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
                else modal->close();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// Closes every visible top-level window but `keep`, as its close button does.
inline void CloseOtherWindows(QWidget* keep) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != keep && w->isVisible()) w->close();
    QApplication::processEvents();
}

// Clicks every visible, enabled check box under `root` twice, and every
// radio button that is not chosen and then the one that was: each option
// is back where it was; the same for every list choice. Gives the number of options switched.
inline int ToggleOptionsBackAndForth(QWidget* root) {
    ModalCloser closer;
    int switched = 0;
    for (QCheckBox* box : root->findChildren<QCheckBox*>()) {
        if (!box->isVisibleTo(root) || !box->isEnabled()) continue;
        box->click();
        ++switched;
        QApplication::processEvents();
        if (box->isVisibleTo(root) && box->isEnabled()) box->click();
        QApplication::processEvents();
    }
    for (QRadioButton* other : root->findChildren<QRadioButton*>()) {
        if (!other->isVisibleTo(root) || !other->isEnabled() || other->isChecked()) continue;
        QRadioButton* chosen = nullptr;
        for (QRadioButton* sibling : other->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (sibling->isChecked()) chosen = sibling;
        if (!chosen) continue;
        other->click();
        ++switched;
        QApplication::processEvents();
        if (chosen->isVisibleTo(root) && chosen->isEnabled()) chosen->click();
        QApplication::processEvents();
    }
    // Each list choice (the grades) to another entry and back.
    for (QComboBox* list : root->findChildren<QComboBox*>()) {
        if (!list->isVisibleTo(root) || !list->isEnabled() || list->count() < 2) continue;
        const int was = list->currentIndex();
        list->setCurrentIndex(was == 0 ? 1 : 0);
        ++switched;
        QApplication::processEvents();
        list->setCurrentIndex(was);
        QApplication::processEvents();
    }
    return switched;
}

// Clicks every visible, enabled tool button under `root` (the explanation
// and picture buttons) and closes what each opens. Gives the number clicked.
inline int ClickToolButtonsAndClose(QWidget* root) {
    ModalCloser closer;
    int clicked = 0;
    for (QToolButton* button : root->findChildren<QToolButton*>()) {
        if (!button->isVisibleTo(root) || !button->isEnabled()) continue;
        button->click();
        ++clicked;
        QApplication::processEvents();
        CloseOtherWindows(root);
    }
    return clicked;
}

// A program's main window after printing, after opening and closing its
// other windows and dialogs, and after switching every option there and
// back shows what it showed before, and a fresh window given the same case
// shows the same. `Holder` owns a shown main window in its member `window`;
// `typeCase` types the case into it, `print` prints it into a PDF file as the
// Print menu does once the printer dialog is closed, and `openWindows` opens
// and closes the program's own windows. The explanation and picture buttons
// are clicked here.
template <class Holder>
void ExpectWindowShowsOnlyTheCase(const std::function<void(Holder&)>& typeCase,
                                  const std::function<void(Holder&, const QString& pdf)>& print,
                                  const std::function<void(Holder&)>& openWindows, int leastOptions) {
    Holder used;
    // An offscreen window may never become active: it is shown either way.
    (void)ShowActive(used.window.get());
    typeCase(used);
    QWidget* window = used.window.get();
    const QStringList before = WindowSnapshot(window);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    print(used, dir.filePath("page.pdf"));
    QVERIFY(QFileInfo(dir.filePath("page.pdf")).size() > 0);
    QCOMPARE(SnapshotDifference(before, WindowSnapshot(window), "after printing"), QString("after printing"));

    {
        ModalCloser closer;
        openWindows(used);
        QApplication::processEvents();
        CloseOtherWindows(window);
    }
    ClickToolButtonsAndClose(window);
    (void)ShowActive(window);
    QCOMPARE(SnapshotDifference(before, WindowSnapshot(window), "after the other windows"),
             QString("after the other windows"));

    QVERIFY(ToggleOptionsBackAndForth(window) >= leastOptions);
    (void)ShowActive(window);
    QCOMPARE(SnapshotDifference(before, WindowSnapshot(window), "after the options"), QString("after the options"));

    Holder fresh;
    (void)ShowActive(fresh.window.get());
    typeCase(fresh);
    QCOMPARE(SnapshotDifference(before, WindowSnapshot(fresh.window.get()), "in a fresh window"),
             QString("in a fresh window"));
}

// Choosing the rows of a batch file in the batch window, in file order and
// back, the main window shows for each row what a fresh window shows with
// only that row chosen. The file `fileName` holding `bytes` is written to a
// scratch folder; `open` opens it in the holder's batch window, `choose`
// chooses a row there.
template <class Holder>
void ExpectBatchRowsShowOnlyTheirCase(const QString& fileName, const std::string& bytes, const std::vector<int>& rows,
                                      const std::function<void(Holder&, const QString& path)>& openPath,
                                      const std::function<void(Holder&, int)>& choose) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    QVERIFY(common::SaveFileAtomic(path.toStdString(), bytes));
    const auto open = [&](Holder& h) { openPath(h, path); };
    std::map<int, QStringList> alone;
    for (int row : rows) {
        Holder fresh;
        (void)ShowActive(fresh.window.get());
        open(fresh);
        choose(fresh, row);
        QApplication::processEvents();
        alone[row] = WindowSnapshot(fresh.window.get());
        CloseOtherWindows(fresh.window.get());
    }
    Holder used;
    (void)ShowActive(used.window.get());
    open(used);
    std::vector<int> order = rows;
    order.insert(order.end(), rows.rbegin(), rows.rend());
    for (int row : order) {
        choose(used, row);
        QApplication::processEvents();
        SaveScreenshot(used.window.get(), used.window->objectName() + "-batch-row-" + QString::number(row));
        const QString when = "row " + QString::number(row);
        if (qEnvironmentVariableIsSet("MERVANE_SNAPSHOTS"))  // the whole difference, to read
            qInfo().noquote() << SnapshotDifference(alone[row], WindowSnapshot(used.window.get()), when);
        QCOMPARE(SnapshotDifference(alone[row], WindowSnapshot(used.window.get()), when), when);
    }
}

// Chooses entry `row` of the batch window's list "cbodatabase" as a click
// on it does.
inline void ChooseInBatchList(QWidget* window, int row) {
    auto* list = window->findChild<QComboBox*>("cbodatabase");
    QVERIFY(list);
    list->setCurrentIndex(row);
    emit list->activated(row);
}

// "Save Result to File" goes through every row of the batch file; after it
// the main window shows what a fresh window shows with only the chosen row
// chosen, and the list still names that row. `open` opens the batch file in
// the holder's batch window, `save` saves the results there.
template <class Holder>
void ExpectSavingShowsTheChosenRow(const std::vector<int>& rows, const std::function<void(Holder&)>& open,
                                   const std::function<void(Holder&)>& save) {
    for (int row : rows) {
        const QString when = "after saving with row " + QString::number(row) + " chosen";
        QStringList alone;
        {
            Holder fresh;
            (void)ShowActive(fresh.window.get());
            open(fresh);
            ChooseInBatchList(fresh.window.get(), row);
            QApplication::processEvents();
            alone = WindowSnapshot(fresh.window.get());
            CloseOtherWindows(fresh.window.get());
        }
        Holder used;
        (void)ShowActive(used.window.get());
        open(used);
        ChooseInBatchList(used.window.get(), row);
        save(used);
        QApplication::processEvents();
        QCOMPARE(SnapshotDifference(alone, WindowSnapshot(used.window.get()), when), when);
        QCOMPARE(used.window->template findChild<QComboBox*>("cbodatabase")->currentIndex(), row);
        CloseOtherWindows(used.window.get());
    }
}

}  // namespace windowtest
