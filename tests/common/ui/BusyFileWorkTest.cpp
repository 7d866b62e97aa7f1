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
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "tests/common/ui/FileReads.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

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
     "kolbarg/ui/fixtures/two-decks.fenki", "fenki", "fenko"},
    {Make<kolbars::MainWindow, kolbars::MainWindowOptions>, "kbrs", "mnuDatabase",
     "kolbars/ui/fixtures/deck.tolmi", "tolmi", "tolmo"},
    {Make<kolbar1::MainWindow, kolbar1::MainWindowOptions>, "kbr1", "mnuDatabase",
     "kolbar1/batch/fixtures/example.orva1i", "orva1i", "orva1o"},
    {Make<kolbar2::MainWindow, kolbar2::MainWindowOptions>, "kbr2", nullptr, {}, {}, {}},
};
// clang-format on

// Triggers the command `name` of `window`.
void Run(QWidget* window, const char* name) {
    auto* action = window->findChild<QAction*>(name);
    QVERIFY2(action, name);
    action->trigger();
}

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
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            Notes notes;
            common::MemorySettingsStore settings;
            common::ScriptedFileChooser files;
            auto window = p.make(notes, settings, files);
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
            command("mnuopen", dir.filePath(name));
            QVERIFY2(notes.texts.empty(), where);
            command("mnuopen", dir.filePath("missing." + p.extension));
            QVERIFY2(notes.texts.size() == 1, where);
            QVERIFY2(notes.cursors == decltype(notes.cursors){std::nullopt}, where);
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
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            const QString batchPath = dir.filePath("rows." + p.batchExtension);
            const QString otherPath = dir.filePath("other." + p.batchExtension);
            for (const QString& to : {batchPath, otherPath})
                QVERIFY(QFile::copy(QString(MERVANE_SOURCE_DIR "/tests/") + p.batchFixture, to));
            Notes notes;
            common::MemorySettingsStore settings;
            common::ScriptedFileChooser files;
            auto window = p.make(notes, settings, files);
            Run(window.get(), p.database);
            auto* batch = window->findChild<QWidget*>("database");
            QVERIFY2(batch, where);
            files.Answer(batchPath);
            Run(batch, "mnfileopen");
            QApplication::processEvents();
            Run(batch, "mnufilesave");
            const QString resultPath = dir.filePath("rows." + p.resultExtension);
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
};

QTEST_MAIN(BusyFileWorkTest)
#include "BusyFileWorkTest.moc"
