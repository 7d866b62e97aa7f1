// A slow folder makes every file command of every program take its time:
// the window says it is busy. Open, Save and Save As of the four main
// windows and a batch window's Open Database File and Save Result to File
// run under the wait cursor, which is back whichever way they end and
// stands over no message; a save reads the case file once; a batch run
// stopped from its progress dialog leaves the list, the case and the
// result file as they were.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/core/TextFile.h"
#include "common/ui/BusyWork.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/RecentFileMenu.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "tests/common/SlowFolder.h"
#include "tests/common/ui/FileReads.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace {

// The shape of the cursor the program shows over every window now, if any.
std::optional<Qt::CursorShape> Override() {
    if (const QCursor* cursor = QApplication::overrideCursor()) return cursor->shape();
    return std::nullopt;
}

// The messages, each with the cursor that stood over it.
struct Notes : common::RecordingNotifier {
    void Warning(const std::string& text) override {
        cursors.push_back(Override());
        RecordingNotifier::Warning(text);
    }
    void Message(const std::string& text) override {
        cursors.push_back(Override());
        RecordingNotifier::Message(text);
    }
    std::vector<std::optional<Qt::CursorShape>> cursors;
};

// What the program shows while a command works, seen from its first chance to
// handle events within it (where it repaints its windows): the cursor, and
// where `stop` is set, the progress dialog stopped as the user's Cancel does.
class Inside {
public:
    explicit Inside(QWidget* window, bool stop = false) : window_(window), stop_(stop) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start(0);
    }
    std::optional<Qt::CursorShape> cursor;
    bool stopped = false;

private:
    void Look() {
        if (!cursor) cursor = Override();
        if (!stop_) return timer_.stop();
        if (auto* progress = window_->findChild<QProgressDialog*>("rowprogress")) {
            progress->cancel();
            stopped = true;
            timer_.stop();
        }
    }
    QWidget* window_;
    bool stop_;
    QTimer timer_;
};

struct Program {
    std::function<std::unique_ptr<QWidget>(Notes&, common::MemorySettingsStore&, common::ScriptedFileChooser&)> make;
    QString extension;       // "kbrg"
    const char* database;    // the Database menu's command; null: no batch window
    QString batchFixture;    // below the source tree's tests folder
    QString batchExtension;  // "fenki"
    QString resultExtension;
    const char* print;  // a command that prints the case
    QString title;      // the program's title
};

// The progress dialog of a window (a batch run's, a case-file command's)
// while it names `label`: how often the window handled its timers while
// the command ran, and where `stop` is set, the work stopped by the
// dialog's Cancel button once it shows.
class ProgressSeen {
public:
    ProgressSeen(QWidget* window, QString label, bool stop) : window_(window), label_(std::move(label)), stop_(stop) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start(20);
    }
    bool shown = false;
    int ticks = 0;
    bool stopped = false;

private:
    void Look() {
        ++ticks;
        for (auto* progress : window_->findChildren<QProgressDialog*>("rowprogress")) {
            if (!progress->isVisible() || progress->labelText() != label_ || shown) continue;
            shown = true;
            windowtest::SaveScreenshot("progress " + label_);
            if (auto* cancel = progress->findChild<QPushButton*>(); cancel && stop_) {
                cancel->click();
                stopped = true;
            }
        }
    }
    QWidget* window_;
    QString label_;
    bool stop_;
    QTimer timer_;
};

template <class Window, class Options>
std::unique_ptr<QWidget> Make(Notes& notes, common::MemorySettingsStore& settings, common::ScriptedFileChooser& files) {
    Options options;
    options.applicationFolder = QDir::currentPath();
    options.notifier = &notes;
    options.settings = &settings;
    options.fileChooser = &files;
    if constexpr (requires { options.showDatabaseMenu; }) options.showDatabaseMenu = true;
    auto window = std::make_unique<Window>(options);
    if (!windowtest::ShowActive(window.get())) qWarning("the main window did not become active");
    return window;
}

// clang-format off
const Program kPrograms[] = {
    {Make<kolbarg::MainWindow, kolbarg::MainWindowOptions>, "kbrg", "mnudatabase",
     "kolbarg/ui/fixtures/two-decks.fenki", "fenki", "fenko", "mnuprbu", "KolbarG"},
    {Make<kolbars::MainWindow, kolbars::MainWindowOptions>, "kbrs", "mnuDatabase",
     "kolbars/ui/fixtures/deck.tolmi", "tolmi", "tolmo", "mnuprbu", "KolbarS"},
    {Make<kolbar1::MainWindow, kolbar1::MainWindowOptions>, "kbr1", "mnuDatabase",
     "kolbar1/batch/fixtures/example.orva1i", "orva1i", "orva1o", "mnuprint", "Kolbar1"},
    {Make<kolbar2::MainWindow, kolbar2::MainWindowOptions>, "kbr2", nullptr, {}, {}, {}, "mnuprint", "Kolbar2"},
};
// clang-format on

// Triggers the command `name` of `window`.
void Run(QWidget* window, const char* name) {
    auto* action = window->findChild<QAction*>(name);
    QVERIFY2(action, name);
    action->trigger();
}

// A program's main window, with a folder of its own.
struct CaseScene {
    explicit CaseScene(const Program& p) : window(p.make(notes, settings, files)) {}
    QTemporaryDir dir;
    Notes notes;
    common::MemorySettingsStore settings;
    common::ScriptedFileChooser files;
    std::unique_ptr<QWidget> window;
};

// A program's main window with its batch window, a copy of the program's
// batch file "rows" in a folder of its own open in it and its results saved
// once; `batch` is null where the window has none.
struct BatchScene {
    explicit BatchScene(const Program& p)
        : batchPath(dir.filePath("rows." + p.batchExtension)), resultPath(dir.filePath("rows." + p.resultExtension)) {
        if (!dir.isValid() || !QFile::copy(QString(MERVANE_SOURCE_DIR "/tests/") + p.batchFixture, batchPath)) return;
        window = p.make(notes, settings, files);
        if (auto* action = window->findChild<QAction*>(p.database)) action->trigger();
        batch = window->findChild<QWidget*>("database");
        if (!batch) return;
        files.Answer(batchPath);
        Run(batch, "mnfileopen");
        QApplication::processEvents();
        Run(batch, "mnufilesave");
    }
    QTemporaryDir dir;
    Notes notes;
    common::MemorySettingsStore settings;
    common::ScriptedFileChooser files;
    QString batchPath;
    QString resultPath;
    std::unique_ptr<QWidget> window;
    QWidget* batch = nullptr;
};

QStringList EntriesOf(const QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
    return entries;
}

}  // namespace

class BusyFileWorkTest : public QObject {
    Q_OBJECT
private slots:
    // Save As, Save, Open and an Open that fails, in every program: busy
    // inside, not afterwards nor over a message; a Save reads the file it
    // replaces once and knows it afterwards by the bytes it wrote (no
    // question of a file changed by another program on the next Save).
    void fileCommandsShowTheyAreBusy() {
        for (const Program& p : kPrograms) {
            const QByteArray where = p.extension.toUtf8();
            CaseScene scene(p);
            QTemporaryDir& dir = scene.dir;
            QVERIFY(dir.isValid());
            Notes& notes = scene.notes;
            common::ScriptedFileChooser& files = scene.files;
            const std::unique_ptr<QWidget>& window = scene.window;
            notes.texts.clear();
            notes.cursors.clear();
            const QString name = "case." + p.extension;
            windowtest::FileReads reads(dir.path(), name.toStdString());
            QVERIFY(reads.Watching());
            auto command = [&](const char* action, const QString& answer) {
                if (!answer.isEmpty()) files.Answer(answer);
                Inside inside(window.get());
                Run(window.get(), action);
                QVERIFY2(inside.cursor == Qt::WaitCursor, where + " " + action);
                QVERIFY2(!Override(), where + " " + action);
            };
            command("mnusaveas", dir.filePath(name));
            command("mnusave", {});
            QVERIFY2(reads.Taken() <= 1, where);
            command("mnusave", {});
            QVERIFY2(reads.Taken() <= 1, where);
            QVERIFY2(notes.questions.empty(), where);
            // Open and a recent file read the case's file once, and know it
            // by the bytes read: the next Save asks nothing.
            command("mnuopen", dir.filePath(name));
            QVERIFY2(notes.texts.empty(), where);
            QVERIFY2(reads.Taken() == 1, where);
            command("mnusave", {});
            QVERIFY2(reads.Taken() <= 1, where);
            QVERIFY2(notes.questions.empty(), where);
            auto* recent = window->findChild<common::RecentFileMenu*>();
            QVERIFY2(recent && recent->Entry(1)->isVisible(), where);
            {
                Inside inside(window.get());
                recent->Entry(1)->trigger();
                QVERIFY2(inside.cursor == Qt::WaitCursor, where);
            }
            QVERIFY2(notes.texts.empty(), where);
            QVERIFY2(reads.Taken() == 1, where);
            command("mnusave", {});
            QVERIFY2(reads.Taken() <= 1, where);
            QVERIFY2(notes.questions.empty(), where);
            command("mnuopen", dir.filePath("missing." + p.extension));
            QVERIFY2(notes.texts.size() == 1, where);
            QVERIFY2(notes.cursors == decltype(notes.cursors){std::nullopt}, where);
        }
    }

    // Every progress dialog (the batch windows' rows counted, a case file
    // or a printed file read or written, a stop) is as wide as its title
    // needs, as far as the screen allows, whatever it says: the window
    // manager would cut a title wider than the dialog.
    void progressDialogsHoldTheirTitles() {
        QWidget owner;
        owner.setWindowTitle("KolbarG");
        owner.resize(300, 200);
        QVERIFY(windowtest::ShowActive(&owner));
        const QString titles[] = {"Open", "Save", "Save As", "Print", "Open Database File", "Save Result to File"};
        for (const QString& title : titles) {
            common::RowProgressDialog progress(&owner, title, "Checking", 0);
            QStringList narrow;
            const auto look = [&] {
                const QProgressDialog* shown = progress.Shown();
                if (!shown) {
                    narrow << "not shown";
                    return;
                }
                const int room =
                    owner.screen()->availableGeometry().width() - (shown->frameGeometry().width() - shown->width());
                if (shown->width() < std::min(common::TitleWidth(title), room))
                    narrow << QString("%1 wide saying \"%2\"").arg(shown->width()).arg(shown->labelText());
            };
            progress.Rows(1, 9999);
            look();
            progress.Working("Writing rows.fenko", [](const std::atomic<bool>&) {});
            look();
            if (QProgressDialog* shown = progress.Shown())
                if (auto* cancel = shown->findChild<QPushButton*>()) cancel->click();
            QCOMPARE(progress.Shown() ? progress.Shown()->labelText() : QString(),
                     QString(common::RowProgressDialog::kStopping));
            look();
            windowtest::SaveScreenshot("progress titled " + title);
            QVERIFY2(narrow.isEmpty(), qPrintable(title + ": " + narrow.join(", ")));
        }
    }

    // A batch window's Save Result to File stopped at its first row writes
    // nothing (the result file before stays byte for byte, no temporary file
    // is left); an Open Database File stopped keeps the file, the rows and
    // the case shown. Both run under the wait cursor, which is back after.
    void stoppedBatchRunsChangeNothing() {
        for (const Program& p : kPrograms) {
            if (!p.database) continue;
            const QByteArray where = p.batchExtension.toUtf8();
            BatchScene scene(p);
            QVERIFY2(scene.batch, where);
            QWidget* batch = scene.batch;
            auto& window = scene.window;
            auto& files = scene.files;
            auto& notes = scene.notes;
            const QString& batchPath = scene.batchPath;
            const QString& resultPath = scene.resultPath;
            QTemporaryDir& dir = scene.dir;
            const QString otherPath = dir.filePath("other." + p.batchExtension);
            QVERIFY(QFile::copy(batchPath, otherPath));
            QVERIFY2(QFile::exists(resultPath), where);
            const std::string before = "results of an earlier run\r\n";
            QVERIFY(common::SaveFileAtomic(resultPath.toStdString(), before));
            auto* list = batch->findChild<QComboBox*>("cbodatabase");
            auto* file = batch->findChild<QLabel*>("databasefile");
            const QStringList entries = EntriesOf(list);
            const QString shown = list->currentText();
            const QString title = window->windowTitle();
            notes.texts.clear();
            {
                Inside inside(batch, true);
                Run(batch, "mnufilesave");
                QVERIFY2(inside.stopped, where);
                QVERIFY2(inside.cursor == Qt::WaitCursor, where);
            }
            QVERIFY2(!Override(), where);
            QCOMPARE(*common::ReadFileBytes(resultPath.toStdString()), before);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
            {
                files.Answer(otherPath);
                Inside inside(batch, true);
                Run(batch, "mnfileopen");
                QVERIFY2(inside.stopped, where);
                QVERIFY2(inside.cursor == Qt::WaitCursor, where);
            }
            QVERIFY2(!Override(), where);
            QCOMPARE(file->text(), batchPath);
            QCOMPARE(EntriesOf(list), entries);
            QCOMPARE(list->currentText(), shown);
            QCOMPARE(window->windowTitle(), title);
            QVERIFY2(notes.texts.empty(), where);
        }
    }

    // On a slow folder, the results file written after the rows takes its
    // time: the dialog shows and names it while the window still handles
    // its events, and the file is written as on a quick folder; Cancel
    // during the write leaves the results file before byte for byte, and
    // no temporary file. (The folder stays slow for this process: this runs
    // last.)
    void slowResultWriteShowsItselfAndStops() {
        slowtest::SlowFolder* slow = slowtest::SlowFolder::Installed();
        if (!slow) QSKIP("no seccomp filter can be installed here");
        for (const Program& p : kPrograms) {
            if (!p.database) continue;
            const QByteArray where = p.batchExtension.toUtf8();
            BatchScene scene(p);
            QVERIFY2(scene.batch, where);
            const QString& resultPath = scene.resultPath;
            const std::optional<std::string> results = common::ReadFileBytes(resultPath.toStdString());
            QVERIFY2(results, where);
            const std::string before = "results of an earlier run\r\n";
            const QString writing = "Writing rows." + p.resultExtension;
            scene.notes.texts.clear();
            for (const bool stop : {true, false}) {
                QVERIFY(common::SaveFileAtomic(resultPath.toStdString(), before));
                slow->Slow(scene.dir.path().toStdString(), std::chrono::milliseconds(300));
                ProgressSeen seen(scene.batch, writing, stop);
                Run(scene.batch, "mnufilesave");
                const int delayed = slow->Delayed();
                slow->Slow({}, {});
                // The folder was slow: a stopped write made its temporary
                // file at least, one run to its end wrote, flushed and renamed
                // it too.
                QVERIFY2(delayed >= (stop ? 2 : 4), where);
                QVERIFY2(seen.shown, where);
                // The window's events went on while the file was written.
                QVERIFY2(seen.ticks >= 3, where);
                QCOMPARE(seen.stopped, stop);
                QVERIFY2(!Override(), where);
                QCOMPARE(*common::ReadFileBytes(resultPath.toStdString()), stop ? before : *results);
                QCOMPARE(QDir(scene.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
            }
            QVERIFY2(scene.notes.texts.empty(), where);
        }
    }

    // The print dialog's job is named after the program and the case's
    // file, a case of no file after the program alone.
    void printJobsAreNamedAfterTheCase() {
        for (const Program& p : kPrograms) {
            CaseScene scene(p);
            QVERIFY(scene.dir.isValid());
            auto jobName = [&] {
                QString name = "no print dialog";
                QTimer::singleShot(0, [&] {
                    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                        name = dialog->printer()->docName();
                        dialog->reject();
                    }
                });
                Run(scene.window.get(), p.print);
                return name;
            };
            QCOMPARE(jobName(), p.title);
            scene.files.Answer(scene.dir.filePath("deck 2." + p.extension));
            Run(scene.window.get(), "mnusaveas");
            QCOMPARE(jobName(), p.title + " - deck 2." + p.extension);
        }
    }

    // Save and Open of a case on a slow folder: the file calls go on while
    // the window handles its events, a dialog names the file past a moment,
    // and its Cancel leaves the file and the case as they were; a save not
    // stopped writes the file.
    void slowCaseFilesShowThemselvesAndStop() {
        slowtest::SlowFolder* slow = slowtest::SlowFolder::Installed();
        if (!slow) QSKIP("no seccomp filter can be installed here");
        for (const Program& p : kPrograms) {
            const QByteArray where = p.extension.toUtf8();
            CaseScene scene(p);
            QVERIFY(scene.dir.isValid());
            const QString name = "case." + p.extension;
            const std::string path = scene.dir.filePath(name).toStdString();
            scene.files.Answer(scene.dir.filePath(name));
            Run(scene.window.get(), "mnusaveas");
            const std::optional<std::string> first = common::ReadFileBytes(path);
            QVERIFY2(first, where);
            QVERIFY(QFile::copy(scene.dir.filePath(name), scene.dir.filePath("other." + p.extension)));
            auto* project = scene.window->findChild<QLineEdit*>("iproj");
            QVERIFY2(project, where);
            project->setText("Deck 7 after the survey");
            scene.notes.texts.clear();
            const QString title = scene.window->windowTitle();
            auto slowly = [&](const char* command, const QString& label, bool stop) {
                ProgressSeen seen(scene.window.get(), label, stop);
                slow->Slow(scene.dir.path().toStdString(), std::chrono::milliseconds(500));
                Run(scene.window.get(), command);
                slow->Slow({}, {});
                QVERIFY2(seen.shown, where + " " + command);
                QVERIFY2(seen.ticks >= 10, where + " " + command);
            };
            slowly("mnusave", "Writing " + name, true);
            QCOMPARE(*common::ReadFileBytes(path), *first);
            QCOMPARE(QDir(scene.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
            QCOMPARE(scene.window->windowTitle(), title);
            QVERIFY2(scene.notes.texts.empty(), where);
            slowly("mnusave", "Writing " + name, false);
            QVERIFY2(common::ReadFileBytes(path)->find("Deck 7 after the survey") != std::string::npos, where);
            QVERIFY2(scene.notes.texts.empty(), where);
            const QString saved = scene.window->windowTitle();
            scene.files.Answer(scene.dir.filePath("other." + p.extension));
            slowly("mnuopen", "Reading other." + p.extension, true);
            QCOMPARE(project->text(), QString("Deck 7 after the survey"));
            QCOMPARE(scene.window->windowTitle(), saved);
            QVERIFY2(scene.notes.texts.empty(), where);
            QVERIFY2(!Override(), where);
        }
    }

    // Escape while the results file is written on a slow folder: the
    // dialog stays, saying that it stops, until the write has stopped, and
    // meanwhile the main window takes no typing; the results file before
    // stays byte for byte, and no temporary file is left.
    void aStoppedWriteHoldsTheWindowsUntilItHasEnded() {
        slowtest::SlowFolder* slow = slowtest::SlowFolder::Installed();
        if (!slow) QSKIP("no seccomp filter can be installed here");
        for (const Program& p : kPrograms) {
            if (!p.database) continue;
            const QByteArray where = p.batchExtension.toUtf8();
            BatchScene scene(p);
            QVERIFY2(scene.batch, where);
            QLineEdit* box = nullptr;
            for (auto* b : scene.window->findChildren<QLineEdit*>())
                if (b->isVisible() && b->isEnabled() && !b->isReadOnly()) {
                    box = b;
                    break;
                }
            QVERIFY2(box, where);
            scene.window->activateWindow();
            box->setFocus(Qt::OtherFocusReason);
            const QString typed = box->text();
            const std::string before = "results of an earlier run\r\n";
            QVERIFY(common::SaveFileAtomic(scene.resultPath.toStdString(), before));
            QStringList labels;  // what the dialog said once stopped, as long as it stayed
            bool escaped = false;
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, [&] {
                auto* progress = scene.batch->findChild<QProgressDialog*>("rowprogress");
                if (!escaped) {
                    if (!progress || !progress->isVisible() || !progress->labelText().startsWith("Writing")) return;
                    QTest::keyClick(progress->windowHandle(), Qt::Key_Escape);
                    escaped = true;
                    return;
                }
                if (progress && progress->isVisible()) {
                    if (labels.isEmpty()) windowtest::SaveScreenshot("progress stopping");
                    labels << progress->labelText();
                }
                QTest::keyClick(scene.window->windowHandle(), Qt::Key_7);
            });
            look.start(20);
            // The dialog shows while the temporary file's bytes are written.
            slow->Slow(scene.dir.path().toStdString(), std::chrono::milliseconds(500));
            Run(scene.batch, "mnufilesave");
            slow->Slow({}, {});
            look.stop();
            QVERIFY2(escaped, where);
            QCOMPARE(box->text(), typed);
            QVERIFY2(!labels.isEmpty(), where);
            QCOMPARE(labels.last(), QString(common::RowProgressDialog::kStopping));
            QCOMPARE(*common::ReadFileBytes(scene.resultPath.toStdString()), before);
            QCOMPARE(QDir(scene.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
            QVERIFY2(!scene.batch->findChild<QProgressDialog*>("rowprogress"), where);
        }
    }

    // A large file on a share that takes its bytes at a pace (each 64 KiB a
    // fifth of a second): a stop ends the save within one piece, not once
    // the whole file has gone, and leaves the old file and no temporary.
    void aSlowSaveStopsBetweenItsPieces() {
        slowtest::SlowFolder* slow = slowtest::SlowFolder::Installed();
        if (!slow) QSKIP("no seccomp filter can be installed here");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string file = dir.filePath("rows.fenko").toStdString();
        const std::string before = "results of an earlier run\r\n";
        QVERIFY(common::SaveFileAtomic(file, before));
        // 40 pieces: some eight seconds in one write.
        const std::string bytes(40 * common::kSavePieceBytes, 'x');
        slow->Slow(dir.path().toStdString(), std::chrono::milliseconds(200), common::kSavePieceBytes);
        std::atomic<bool> stop{false};
        QElapsedTimer sinceStop;
        std::thread stopper([&] {
            while (slow->Delayed() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            sinceStop.start();
            stop = true;
        });
        const common::SaveEnd end = common::SaveFileStoppable(file, bytes, stop);
        const qint64 took = sinceStop.elapsed();
        stopper.join();
        slow->Slow({}, {});
        QCOMPARE(end, common::SaveEnd::Stopped);
        QVERIFY2(took < 1000, QByteArray::number(took));
        QCOMPARE(*common::ReadFileBytes(file), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"rows.fenko"});
    }
};

QTEST_MAIN(BusyFileWorkTest)
#include "BusyFileWorkTest.moc"
