#pragma once
// What the programs' window tests do again and again: show a main window
// and wait for it, type into a box as the user does, take the warnings a
// recording notifier kept, read a column of the result list.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/ui/WholeTextLabel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace windowtest {

// The labels under `root` whose caption is wider than the label, or that a
// control beside them covers: each as its caption.
inline QStringList LabelsNotFitting(const QWidget* root) {
    QStringList bad;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty()) continue;
        const QString text = label->text();
        const QFontMetrics metrics = label->fontMetrics();
        const int advance = metrics.horizontalAdvance(text);
        bool fits = label->wordWrap() || advance <= label->width();
        // Where a one-line caption is drawn: from the left edge, centred down.
        const QRect g = label->geometry();
        const QRect drawn(g.x(), g.y() + (g.height() - metrics.height()) / 2, std::min(advance, g.width()),
                          std::min(metrics.height(), g.height()));
        for (const QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != label && other->isVisibleTo(root) &&
                other->geometry().intersects(label->wordWrap() ? g : drawn))
                fits = false;
        if (!fits) bad << text;
    }
    return bad;
}

// The darkest grey level (0 black .. 255 white) in the rendered picture of
// a widget: how dark its text is drawn.
inline int DarkestGrey(QWidget* widget) {
    const QImage picture = widget->grab().toImage();
    int darkest = 255;
    for (int y = 3; y < picture.height() - 3; ++y)  // inside the border
        for (int x = 3; x < picture.width() - 3; ++x) darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    return darkest;
}

// The window's caption as its title bar shows it: the caption's place of the
// unsaved-changes mark ("[*]") reads "*" while the window is modified and
// nothing otherwise.
inline QString ShownTitle(QWidget* window) {
    (void)window->winId();  // a window not shown yet gets its title bar now
    return window->windowHandle()->title();
}

// Shows `window`, makes it the active one and waits until it is.
inline bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// A program's main window as it starts beside the tables and help of the
// build's folder, shown and active, telling `notifier` and keeping its
// settings in `settings`.
template <class Window, class Options>
std::unique_ptr<QWidget> MakeMainWindow(common::RecordingNotifier& notifier, common::MemorySettingsStore& settings) {
    Options options;
    options.applicationFolder = QDir::currentPath();  // the tables and help beside the programs
    options.notifier = &notifier;
    options.settings = &settings;
    auto window = std::make_unique<Window>(options);
    if (!ShowActive(window.get())) qWarning("the main window did not become active");
    return window;
}

// When MERVANE_SCREENSHOTS names a folder (a run under Xvfb, to look at the
// windows), the whole screen as it stands is saved there as <name>.png.
inline void SaveScreenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("MERVANE_SCREENSHOTS");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (folder.isEmpty() || !screen) return;
    QTest::qWait(200);
    screen->grabWindow(0).save(QDir(folder).filePath(name + ".png"));
}

// The same for one widget as drawn, enlarged `zoom` times for a close look.
inline void SaveScreenshot(QWidget* widget, const QString& name, int zoom = 1) {
    const QString folder = qEnvironmentVariable("MERVANE_SCREENSHOTS");
    if (folder.isEmpty()) return;
    const QPixmap shot = widget->grab();
    shot.scaled(shot.size() * zoom).save(QDir(folder).filePath(name + ".png"));
}

// The label's whole text, wrapped as the label wraps it, fits in the label,
// and the label lies within `within` (its window when null).
inline bool TextFits(const QLabel* label, const QWidget* within = nullptr) {
    if (!within) within = label->window();
    const QRect inside(label->mapTo(within, QPoint(0, 0)), label->size());
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000), flags, label->text());
    return within->contentsRect().contains(inside) && text.width() <= label->width() &&
           text.height() <= label->height();
}

// How `label` fails to give `text` (set on it here) whole: its lines as it
// shows them, where they neither hold the whole text inside the label nor
// end in "…" with the whole text in the label's tool tip; empty where the
// text reads whole.
inline QString LabelTextFault(QLabel* label, const QString& text) {
    label->setText(text);
    label->repaint();
    const QStringList lines = common::LabelLinesShown(label);
    QString shown = lines.join(QString()), wanted = text;
    shown.remove(u' ');
    wanted.remove(u' ');
    if (common::LabelShowsWholeText(label) && shown == wanted) return {};
    if (!lines.isEmpty() && lines.last().endsWith(QChar(0x2026)) && label->toolTip() == text) return {};
    return lines.join(" | ") + " (tip \"" + label->toolTip() + "\")";
}

// Focus into `box` by the mouse and select its whole text, so that typing
// replaces it.
inline void FocusAndSelectAll(QLineEdit* box) {
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    box->selectAll();
}

// Types `text` over the whole text of `box` and leaves the box for `next`,
// as the user does; the events of leaving are handled before it returns.
inline void TypeAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
    FocusAndSelectAll(box);
    QTest::keyClicks(box, text);
    next->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

// The bytes of a file, none when it cannot be read.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Chooses the menu item `action` of `window` and handles what it brings.
inline void TriggerAction(QWidget* window, const char* action) {
    window->findChild<QAction*>(action)->trigger();
    QApplication::processEvents();
}

// The warnings shown so far; the notifier starts afresh.
inline std::vector<std::string> TakeWarnings(common::RecordingNotifier& notifier) {
    return std::exchange(notifier.texts, {});
}

// Where the one "No results" line of a result list is not read whole: empty
// when it spans the columns and its row is as high as its text wrapped to the
// list's width (at the least); else what is wrong.
inline QString LineCut(QTreeWidget* list, QTreeWidgetItem* item);
inline QString NoResultsLineCut(QTreeWidget* list) {
    if (list->topLevelItemCount() != 1) return QStringLiteral("the list holds no single line");
    return LineCut(list, list->topLevelItem(0));
}

// What cuts a line of a result list that spans its columns and wraps: empty
// where it reads whole.
inline QString LineCut(QTreeWidget* list, QTreeWidgetItem* item) {
    if (!item->isFirstColumnSpanned()) return QStringLiteral("the line does not span the columns");
    // The line's type as the list shows it: what its own font sets, over the list's.
    const QFontMetrics metrics(item->font(0).resolve(list->font()));
    const QRect text =
        metrics.boundingRect(QRect(0, 0, list->viewport()->width(), 100000), Qt::TextWordWrap, item->text(0));
    const int row = list->visualItemRect(item).height();
    if (row < text.height())
        return QStringLiteral("the row is %1 px high for a text of %2 px").arg(row).arg(text.height());
    return {};
}

// The texts of one column of a list, top to bottom.
inline QStringList ListColumn(const QTreeWidget* list, int column) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
    return texts;
}

// A program's main window, shown and active, with the tables beside the
// programs (the tests run in the build's program folder), warnings recorded
// (with `ownBoxes` shown in the program's own message boxes instead) and
// settings in memory.
template <class Window, class Options>
struct ShownMainWindow {
    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    std::unique_ptr<Window> window;

    explicit ShownMainWindow(bool ownBoxes = false) {
        Options options;
        options.applicationFolder = QDir::currentPath();
        if (!ownBoxes) options.notifier = &notifier;
        options.settings = &settings;
        window = std::make_unique<Window>(options);
        QVERIFY(ShowActive(window.get()));
    }
    template <class W = QWidget>
    W* Get(const char* name) {
        return window->template findChild<W*>(name);
    }
};

// The lookups of a main-window test fixture that keeps its window in a
// member `window`: a number box, any named child, a menu command, the
// result list and one of its columns. The fixture derives from
// MainWindowFinders<itself>, so its own members keep their order.
template <class Fixture>
struct MainWindowFinders {
    QLineEdit* Box(const char* name) { return Win()->template findChild<QLineEdit*>(name); }
    template <class W = QWidget>
    W* Get(const char* name) {
        return Win()->template findChild<W*>(name);
    }
    QAction* Action(const char* name) { return Win()->template findChild<QAction*>(name); }
    QTreeWidget* List() { return Win()->template findChild<QTreeWidget*>("ListView1"); }
    QStringList Column(int column) { return ListColumn(List(), column); }
    // Clicks into the box `from`, presses `key` there and returns where the
    // focus went.
    QWidget* Press(const char* from, Qt::Key key) {
        Box(from)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(Box(from), key);
        return QApplication::focusWidget();
    }

private:
    auto* Win() { return static_cast<Fixture*>(this)->window.get(); }
};

}  // namespace windowtest
