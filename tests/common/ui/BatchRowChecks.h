#pragma once
// A batch row never takes the place of the user's case without a word, and
// never takes its file: opening a batch file and choosing a row ask first
// whether to save a changed case (Cancel keeps it, with the list naming the
// row still shown), and a window that holds a batch row is a new case that
// Save asks a name for.
#include "tests/common/ui/WindowSnapshot.h"

#include <QAction>
#include <QComboBox>
#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace windowtest {

// What the check needs of a program: its case files' extension, a number
// box with a changed value and a box to leave it for, the Database menu
// command, a batch file of two data rows and the identification of each.
struct BatchRowProgram {
    QString extension;                  // "kbrs"
    const char* box;                    // a number box
    QString changed;                    // a value it accepts that neither row holds
    const char* next;                   // where the focus goes on leaving it
    const char* database;               // the main window's command that shows the batch window
    QString batchName;                  // "rows.tolmi"
    std::string batch;                  // the batch file's bytes
    QString first, second;              // the identifications of its two data rows
    const char* results = "ListView1";  // the main window's results, which the batch window leaves in view
};

// The batch file of `p` written into `dir`: its path, or empty where it
// could not be written.
inline QString WrittenBatch(const QTemporaryDir& dir, const BatchRowProgram& p) {
    const QString path = dir.filePath(p.batchName);
    return common::SaveFileAtomic(path.toStdString(), p.batch) ? path : QString();
}

// Triggers the command `name` of `window` and lets its events run.
inline void Trigger(QWidget* window, const char* name) {
    QAction* a = window->findChild<QAction*>(name);
    QVERIFY2(a, name);
    a->trigger();
    QApplication::processEvents();
}

// The batch window of `w` (its command `p.database`) with the batch file at
// `path` opened; null where there is none.
template <class Window>
QWidget* OpenInBatchWindow(Window& w, const BatchRowProgram& p, const QString& path) {
    Trigger(w.window.get(), p.database);
    QWidget* batch = w.window->template findChild<QWidget*>("database");
    if (!batch) return nullptr;
    w.files.Answer(path);
    Trigger(batch, "mnfileopen");
    return batch;
}

template <class Window>
void ExpectBatchRowsAskFirstIn(const BatchRowProgram& p) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString batchPath = WrittenBatch(dir, p);
    QVERIFY(!batchPath.isEmpty());
    const QString casePath = dir.filePath("case1." + p.extension);
    auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    Window w;
    QVERIFY(ShowActive(w.window.get()));
    auto action = [&](QWidget* window, const char* name) {
        QAction* a = window->findChild<QAction*>(name);
        QVERIFY2(a, name);
        a->trigger();
        QApplication::processEvents();
    };
    auto* box = w.window->template findChild<QLineEdit*>(p.box);
    auto* ident = w.window->template findChild<QLineEdit*>("iident");
    QVERIFY(box && ident);
    // The user's case, saved as case1, then changed.
    w.files.Answer(casePath);
    action(w.window.get(), "mnusaveas");
    const QByteArray saved = read(casePath);
    QVERIFY(!saved.isEmpty());
    TypeAndLeave(box, p.changed, w.window->template findChild<QWidget*>(p.next));
    QCOMPARE(box->text(), p.changed);
    action(w.window.get(), p.database);
    QWidget* batch = w.window->template findChild<QWidget*>("database");
    QVERIFY(batch && batch->isVisible());
    auto* list = batch->findChild<QComboBox*>("cbodatabase");
    QVERIFY(list);

    // Opening the batch file, cancelled: nothing read, nothing loaded.
    w.notifier.questions.clear();
    w.notifier.answers = {common::SaveAnswer::Cancel};
    w.files.Answer(batchPath);
    action(batch, "mnfileopen");
    QCOMPARE(w.notifier.questions.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(w.notifier.questions[0]).contains("case1." + p.extension),
             w.notifier.questions[0].c_str());
    QCOMPARE(box->text(), p.changed);
    QVERIFY(w.window->windowTitle().contains("case1." + p.extension));
    QVERIFY(!list->isEnabled());

    // Discarded: the first row comes, as a new case of no file.
    w.notifier.answers = {common::SaveAnswer::Discard};
    action(batch, "mnfileopen");
    QCOMPARE(w.notifier.questions.size(), std::size_t(2));
    QCOMPARE(ident->text(), p.first);
    QCOMPARE(list->currentText(), p.first);
    QVERIFY2(w.window->windowTitle().contains("New File") && !w.window->windowTitle().contains("case1"),
             qPrintable(w.window->windowTitle()));
    QCOMPARE(read(casePath), saved);
    // Ctrl+S asks for a name (cancelled here): case1 is not written over.
    w.files.saved.clear();
    action(w.window.get(), "mnusave");
    QCOMPARE(w.files.saved.size(), std::size_t(1));
    QCOMPARE(read(casePath), saved);

    // The row changed, then another row chosen and the question cancelled:
    // the changed row stays, and the list names it.
    QVERIFY(ShowActive(w.window.get()));
    TypeAndLeave(box, p.changed, w.window->template findChild<QWidget*>(p.next));
    w.notifier.answers = {common::SaveAnswer::Cancel};
    ChooseInBatchList(w.window.get(), 1);
    QApplication::processEvents();
    QCOMPARE(w.notifier.questions.size(), std::size_t(3));
    QVERIFY2(QString::fromStdString(w.notifier.questions[2]).contains("new"), w.notifier.questions[2].c_str());
    QCOMPARE(box->text(), p.changed);
    QCOMPARE(ident->text(), p.first);
    QCOMPARE(list->currentIndex(), 0);

    // Saved first (under a name of its own), then the second row comes.
    const QString rowPath = dir.filePath("row1." + p.extension);
    w.notifier.answers = {common::SaveAnswer::Save};
    w.files.Answer(rowPath);
    ChooseInBatchList(w.window.get(), 1);
    QApplication::processEvents();
    QCOMPARE(w.notifier.questions.size(), std::size_t(4));
    QVERIFY(!read(rowPath).isEmpty());
    QCOMPARE(ident->text(), p.second);
    QCOMPARE(list->currentIndex(), 1);
    QVERIFY(w.window->windowTitle().contains("New File"));
    QCOMPARE(read(casePath), saved);

    // A row as it came from the batch file is set aside without a question.
    ChooseInBatchList(w.window.get(), 0);
    QApplication::processEvents();
    QCOMPARE(w.notifier.questions.size(), std::size_t(4));
    QCOMPARE(ident->text(), p.first);
    CloseOtherWindows(w.window.get());
}

// The batch window left with "Back to Program" and opened again by the
// Database menu is the same window, with the batch file, the rows and the row
// chosen it had; its Save Result to File still runs that file.
template <class Window>
void ExpectBatchWindowKeepsItsFileAndRow(const BatchRowProgram& p) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString batchPath = WrittenBatch(dir, p);
    QVERIFY(!batchPath.isEmpty());
    Window w;
    QVERIFY(ShowActive(w.window.get()));
    auto action = [](QWidget* window, const char* name) {
        QAction* a = window->findChild<QAction*>(name);
        QVERIFY2(a, name);
        a->trigger();
        QApplication::processEvents();
    };
    action(w.window.get(), p.database);
    QPointer<QWidget> batch = w.window->template findChild<QWidget*>("database");
    QVERIFY(batch && batch->isVisible());
    // It opens beside the main window, clear of the results of the row chosen.
    auto* results = w.window->template findChild<QWidget*>(p.results);
    QVERIFY(results);
    const QRect resultsOnScreen(results->mapToGlobal(QPoint(0, 0)), results->size());
    QVERIFY2(
        !batch->frameGeometry().intersects(resultsOnScreen),
        qPrintable(QString("%1,%2 %3x%4").arg(batch->x()).arg(batch->y()).arg(batch->width()).arg(batch->height())));
    w.files.Answer(batchPath);
    action(batch, "mnfileopen");
    ChooseInBatchList(w.window.get(), 1);
    QApplication::processEvents();
    auto* list = batch->findChild<QComboBox*>("cbodatabase");
    QCOMPARE(list->currentText(), p.second);

    auto* back = batch->findChild<QAbstractButton*>("Command1");
    QVERIFY(back);
    back->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(batch && !batch->isVisible());
    action(w.window.get(), p.database);
    QCOMPARE(w.window->template findChild<QWidget*>("database"), batch.data());
    QVERIFY(batch->isVisible());
    QCOMPARE(list->count(), 2);
    QVERIFY(list->isEnabled());
    QCOMPARE(list->currentText(), p.second);
    QCOMPARE(batch->findChild<QLabel*>("databasefile")->text(), batchPath);
    QCOMPARE(w.window->template findChild<QLineEdit*>("iident")->text(), p.second);
    auto* output = batch->findChild<QLabel*>("outputfile");
    QVERIFY(output->text().trimmed().isEmpty());
    action(batch, "mnufilesave");
    QVERIFY2(QFileInfo(output->text()).absolutePath() == QFileInfo(batchPath).absolutePath() &&
                 QFileInfo::exists(output->text()),
             qPrintable(output->text()));
    CloseOtherWindows(w.window.get());
}

// The checks above on the batch file as given (it starts with a comment
// line), then on the same file without it: its first line a data row, which
// the list names first and the window can go back to.
template <class Window>
void ExpectBatchRowsAskFirst(const BatchRowProgram& p) {
    ExpectBatchRowsAskFirstIn<Window>(p);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(p.batch.starts_with('%'), "the batch file starts with a comment line");
    BatchRowProgram dataFirst = p;
    dataFirst.batch = p.batch.substr(p.batch.find('\n') + 1);
    ExpectBatchRowsAskFirstIn<Window>(dataFirst);
}

// A batch file keeps its names in the character set it is in: UTF-8 with
// the byte-order mark or without it (as Linux editors write it), or
// Windows-1252. The list and the case show the names, and Save Result to
// File writes the results in the batch file's own form, every character as
// it stands, with no question. A file in UTF-16 is refused as such, and one
// that is not valid in its character set with why.
template <class Window>
void ExpectUtf8BatchFileKeepsItsNames(const BatchRowProgram& p) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::string rows = p.batch.substr(p.batch.find('\n') + 1);  // after the comment line
    const std::size_t at = rows.find(p.first.toStdString());
    auto named = [&](const std::string& comment, const std::string& name) {
        std::string batch = rows;
        batch.replace(at, p.first.toUtf8().size(), name);
        return comment + "\r\n" + batch;
    };
    const QString batchPath = dir.filePath(p.batchName);

    Window w;
    QVERIFY(ShowActive(w.window.get()));
    const auto action = &Trigger;
    QWidget* window = OpenInBatchWindow(w, p, batchPath);
    QVERIFY(window);
    auto* list = window->findChild<QComboBox*>("cbodatabase");
    auto* output = window->findChild<QLabel*>("outputfile");

    struct Form {
        const char* what;
        std::string start;    // the bytes before the first line
        std::string comment;  // the comment line, in the file's bytes
        std::string name;     // the first row's identification, in the file's bytes
        QString shown;        // as the list shows it
    };
    const Form forms[] = {
        {"UTF-8 with the mark", "\xEF\xBB\xBF", "% Pr\xC3\xB8ve \xE6\xBC\xA2",
         "Pr\xC3\xB8ve \xC3\xA9 \xC2\xB5 \xE2\x82\xAC \xC2\xB0",
         QString::fromUtf8("Pr\u00f8ve \u00e9 \u00b5 \u20ac \u00b0")},
        {"UTF-8 without the mark", "", "% \xCE\xA9 \xE2\x9C\x93 \xE6\xBC\xA2",
         "\xC3\x81sa \xCE\xA9 \xE2\x9C\x93 \xE6\xBC\xA2", QString::fromUtf8("\u00c1sa \u03a9 \u2713 \u6f22")},
        {"Windows-1252", "", "% Pr\xF8ve", "Pr\xF8ve \xE9 \xB5 \x80 \xB0 \xC1",
         QString::fromUtf8("Pr\u00f8ve \u00e9 \u00b5 \u20ac \u00b0 \u00c1")},
    };
    for (const Form& f : forms) {
        QVERIFY(common::SaveFileAtomic(batchPath.toStdString(), f.start + named(f.comment, f.name)));
        w.notifier.texts.clear();
        w.notifier.questions.clear();
        w.files.Answer(batchPath);
        action(window, "mnfileopen");
        QVERIFY2(list->currentText() == f.shown, f.what);
        QVERIFY2(w.window->template findChild<QLineEdit*>("iident")->text() == f.shown, f.what);
        QVERIFY2(w.notifier.texts.empty(), w.notifier.texts.empty() ? f.what : w.notifier.texts.front().c_str());
        w.notifier.questions.clear();
        action(window, "mnufilesave");
        QVERIFY2(w.notifier.questions.empty(), w.notifier.questions.empty() ? "" : w.notifier.questions[0].c_str());
        const QByteArray written = FileBytes(output->text());
        QVERIFY2(written.startsWith(QByteArray::fromStdString(f.start + "Pro")), f.what);
        QVERIFY2(written.contains(QByteArray::fromStdString(f.comment + "\r\n")), f.what);
        QVERIFY2(written.contains(QByteArray::fromStdString(f.name + "\t")), written.left(400).constData());
    }

    // UTF-16, with its mark or without; bytes the file's character set has
    // no character for.
    auto utf16 = [&](bool mark) {
        const QString text = QString::fromStdString(named("% two", p.first.toStdString()));
        QByteArray bytes = mark ? QByteArray("\xFF\xFE", 2) : QByteArray();
        bytes += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return bytes.toStdString();
    };
    const std::pair<std::string, const char*> bad[] = {
        {utf16(true), "the file is UTF-16; save it as UTF-8 or Windows-1252"},
        {utf16(false), "the file is UTF-16; save it as UTF-8 or Windows-1252"},
        {"\xEF\xBB\xBF% Pr\xF8ve\r\n" + rows, "line 1: the byte 0xF8 is no part of a UTF-8 character"},
        {"% two\r\n" + rows + "%\x81\r\n", "the byte 0x81 is no Windows-1252"}};
    for (const auto& [bytes, why] : bad) {
        QVERIFY(common::SaveFileAtomic(batchPath.toStdString(), bytes));
        w.notifier.texts.clear();
        w.files.Answer(batchPath);
        action(window, "mnfileopen");
        QCOMPARE(w.notifier.texts.size(), std::size_t(1));
        QVERIFY2(w.notifier.texts[0].find(why) != std::string::npos, w.notifier.texts[0].c_str());
    }
    CloseOtherWindows(w.window.get());
}

// A row refused for one of its cells, chosen in the batch window, leaves
// the case in force whole: the list names that case's row again, the message
// says why the row was not taken, and the main window (after it is activated
// too), the page `page` prints of the window's case and the bytes Save As
// writes are those of the case before. `p.batch` is a file whose first data
// row is `p.first` and whose second is refused for `refusal`.
template <class Window>
void ExpectRefusedRowKeepsTheCaseWhole(const BatchRowProgram& p, const std::string& refusal,
                                       const std::function<std::string(Window&)>& page) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString batchPath = WrittenBatch(dir, p);
    QVERIFY(!batchPath.isEmpty());
    Window w;
    QVERIFY(ShowActive(w.window.get()));
    QWidget* batch = OpenInBatchWindow(w, p, batchPath);
    QVERIFY(batch);
    auto* list = batch->findChild<QComboBox*>("cbodatabase");
    QCOMPARE(list->currentText(), p.first);
    auto saveAs = [&](const QString& name) {
        w.files.Answer(dir.filePath(name));
        Trigger(w.window.get(), "mnusaveas");
        return FileBytes(dir.filePath(name));
    };
    const QByteArray before = saveAs("before." + p.extension);
    QVERIFY(!before.isEmpty());
    const QStringList shown = WindowSnapshot(w.window.get());
    const std::string printed = page(w);
    w.notifier.texts.clear();

    ChooseInBatchList(w.window.get(), 1);
    QApplication::processEvents();
    SaveScreenshot(w.window.get(), w.window->objectName() + "-refused-row");
    QVERIFY2(w.notifier.texts.size() == 1 && w.notifier.texts[0].find(refusal) != std::string::npos,
             w.notifier.texts.empty() ? "no message" : w.notifier.texts[0].c_str());
    QCOMPARE(list->currentText(), p.first);
    QCOMPARE(SnapshotDifference(shown, WindowSnapshot(w.window.get()), "refused row"), QString("refused row"));
    QVERIFY2(page(w) == printed, "the page is not the kept case's");
    QVERIFY(ShowActive(w.window.get()));
    QCOMPARE(SnapshotDifference(shown, WindowSnapshot(w.window.get()), "activated"), QString("activated"));
    QCOMPARE(saveAs("after." + p.extension), before);
    CloseOtherWindows(w.window.get());
}

}  // namespace windowtest
