// The file commands' one flow, driven for a small made-up program whose
// "files" are kept in memory: what the caption, the recent-file list, the
// folder of the dialogs and the unsaved mark show after each command, and
// that a failed read or write changes none of them; that a file is read and
// written under the wait cursor, its messages shown without it, and that a
// save reads the file on the disk once.
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/core/TextFile.h"
#include "common/ui/CaseFiles.h"
#include "common/ui/RecentFileMenu.h"
#include "common/ui/UnsavedWork.h"
#include "tests/common/ui/FileReads.h"
#include "tests/common/ui/ScriptedFileChooser.h"

using common::CaseFileOutcome;
using common::FileFormat;

namespace {

// Whether the program shows the wait cursor now.
bool Busy() { return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor; }

// The messages and questions, each with whether the wait cursor stood over it.
struct Notes : common::RecordingNotifier {
    void Warning(const std::string& text) override {
        busy.push_back(Busy());
        RecordingNotifier::Warning(text);
    }
    common::WriteOverAnswer AskWriteOver(const std::string& text) override {
        busy.push_back(Busy());
        return RecordingNotifier::AskWriteOver(text);
    }
    std::vector<bool> busy;
};

// A program whose case is one text, written to and read from `disk`; a path
// holding ".old" is written under ".cur", as the programs write an older
// format's name in their own.
struct Program {
    QWidget window;
    QMenu menu;
    common::MemorySettingsStore settings;
    common::ScriptedFileChooser files;
    Notes notes;
    common::RecentFileMenu* recent = new common::RecentFileMenu(&menu, nullptr, settings, &window);
    std::unique_ptr<common::UnsavedWork> unsaved;
    QString folder = "/start";

    std::string file = common::kNewFile;
    std::string text = "new";
    std::map<std::string, std::string> disk;
    std::vector<std::string> steps;  // what the program was asked to do, in order
    QLineEdit* textBox = nullptr;    // where given: the case's text, a box Save takes
    bool onDisk = false;             // the files are written to the disk too
    std::vector<bool> busySteps;     // of each read and write: the wait cursor stood

    common::CaseFiles flow{common::CaseFiles::Program{
                               .file = &file,
                               .captionPrefix = "Made: ",
                               .openFilters = {"Made case (*.cur)", "Old case (*.old)", "Oldest case (*.ost)"},
                               .saveFilter = "Made case (*.cur)",
                               .suffix = "cur",
                               .read =
                                   [this](const std::string& path, FileFormat format) {
                                       steps.push_back("read");
                                       busySteps.push_back(Busy());
                                       if (path.starts_with("/broken/")) throw std::runtime_error("broken reader");
                                       const auto it = disk.find(path);
                                       if (it == disk.end())
                                           return CaseFileOutcome{.message = "can't find file - " + path};
                                       text = it->second;
                                       file = path;
                                       return CaseFileOutcome{
                                           .ok = true, .path = path, .format = format, .read = it->second};
                                   },
                               .write =
                                   [this](const std::string& path) {
                                       busySteps.push_back(Busy());
                                       std::string target = path;
                                       if (const auto at = target.find(".old"); at != std::string::npos)
                                           target.replace(at, 4, ".cur");
                                       if (target.starts_with("/locked/"))
                                           return CaseFileOutcome{.message = "can't save file - " + path};
                                       disk[target] = text;
                                       if (onDisk) common::SaveFileAtomic(target, text);
                                       file = target;
                                       return CaseFileOutcome{.ok = true, .path = target, .written = text};
                                   },
                               .newCase =
                                   [this] {
                                       steps.push_back("new");
                                       file = common::kNewFile;
                                       text = "new";
                                   },
                               .recheck = [this] { steps.push_back("recheck"); },
                               .showRead = [this](const CaseFileOutcome&) { steps.push_back("show"); },
                               .takeTexts =
                                   [this] {
                                       steps.push_back("texts");
                                       if (!textBox) return std::vector<common::CaseText>{};
                                       text = textBox->text().toStdString();
                                       return std::vector<common::CaseText>{{textBox, "Project name"}};
                                   },
                           },
                           common::CaseFiles::Window{&window, files, notes, recent, unsaved, [this] { return folder; },
                                                     [this](const QString& f) { folder = f; }}};

    Program() {
        unsaved = std::make_unique<common::UnsavedWork>(
            window, notes,
            common::UnsavedWork::Hooks{[this] { return text; }, [] { return std::string("Save?"); },
                                       [this] { return flow.Save(); }});
        unsaved->MarkSaved();
        window.setWindowTitle("Made: New File[*]");
    }
    QString Caption() const { return window.windowTitle(); }
    std::vector<std::string> Recent() { return recent->List().Entries(); }
};

}  // namespace

class CaseFilesTest : public QObject {
    Q_OBJECT
private slots:
    void openNamesTheFileAndListsOnlyNewCurrentFiles();
    void failedReadOrWriteChangesNothing();
    void saveAsksOnceAndListsTheNameWritten();
    void oneCommandAsksOfTheCharactersOnce();
    void newAndBatchRowLeaveACaseWithoutFile();
    void filesAreReadAndWrittenUnderTheWaitCursor();
    void saveReadsItsFileOnce();
};

void CaseFilesTest::openNamesTheFileAndListsOnlyNewCurrentFiles() {
    Program p;
    p.disk = {{"/cases/a.cur", "A"}, {"/old/b.old", "B"}};
    p.files.Answer("/cases/a.cur");
    p.flow.Open();
    QCOMPARE(p.Caption(), QString("Made: /cases/a.cur[*]"));
    QCOMPARE(p.folder, QString("/cases"));
    QCOMPARE(p.Recent(), std::vector<std::string>{"/cases/a.cur"});
    QCOMPARE(p.steps, (std::vector<std::string>{"read", "show"}));
    QVERIFY(!p.unsaved->Changed());
    QCOMPARE(p.files.opened.at(0).folder, QString("/start"));

    // The case's own file again, and a file of an older format: the list
    // stays as it is.
    p.files.Answer("/cases/a.cur");
    p.flow.Open();
    p.files.Answer("/old/b.old", 2);
    p.flow.Open();
    QCOMPARE(p.text, std::string("B"));
    QCOMPARE(p.Caption(), QString("Made: /old/b.old[*]"));
    QCOMPARE(p.Recent(), std::vector<std::string>{"/cases/a.cur"});

    // A recent entry is read as the current format and moves to the top.
    p.recent->Saved("/cases/c.cur");
    p.disk["/cases/c.cur"] = "C";
    p.flow.OpenRecent(2, "/cases/a.cur");
    QCOMPARE(p.text, std::string("A"));
    QCOMPARE(p.Recent(), (std::vector<std::string>{"/cases/a.cur", "/cases/c.cur"}));
    QVERIFY(p.notes.texts.empty());
}

void CaseFilesTest::failedReadOrWriteChangesNothing() {
    Program p;
    p.disk = {{"/cases/a.cur", "A"}};
    p.files.Answer("/cases/a.cur");
    p.flow.Open();
    p.steps.clear();

    p.files.Answer("/cases/gone.cur");
    p.flow.Open();
    QCOMPARE(p.notes.texts, std::vector<std::string>{"can't find file - /cases/gone.cur"});
    QCOMPARE(p.steps, std::vector<std::string>{"read"});  // not shown, not rechecked
    QCOMPARE(p.Caption(), QString("Made: /cases/a.cur[*]"));
    QCOMPARE(p.file, std::string("/cases/a.cur"));

    p.files.Answer("/locked/x.cur");
    QVERIFY(!p.flow.SaveAs());
    QCOMPARE(p.notes.texts.back(), std::string("can't save file - /locked/x.cur"));
    QCOMPARE(p.Caption(), QString("Made: /cases/a.cur[*]"));
    QCOMPARE(p.folder, QString("/cases"));
    QCOMPARE(p.Recent(), std::vector<std::string>{"/cases/a.cur"});

    // A cancelled dialog: nothing at all.
    p.steps.clear();
    p.flow.Open();
    QVERIFY(!p.flow.SaveAs());
    QCOMPARE(p.steps, std::vector<std::string>{"texts"});
    QCOMPARE(p.notes.texts.size(), std::size_t(2));
}

void CaseFilesTest::saveAsksOnceAndListsTheNameWritten() {
    Program p;
    p.text = "typed";
    p.files.Answer("/cases/n.old");
    QVERIFY(p.flow.Save());
    QCOMPARE(p.files.saved.at(0).title, QString("Save"));
    QCOMPARE(p.disk.at("/cases/n.cur"), std::string("typed"));
    // The list names the file written, never the name typed that holds no case.
    QCOMPARE(p.Recent(), std::vector<std::string>{"/cases/n.cur"});
    QCOMPARE(p.Caption(), QString("Made: /cases/n.cur[*]"));
    QCOMPARE(p.folder, QString("/cases"));
    QVERIFY(!p.unsaved->Changed());

    // The case's own file: written there without a dialog; folder and list stay.
    p.text = "changed";
    p.folder = "/elsewhere";
    QVERIFY(p.flow.Save());
    QCOMPARE(p.files.saved.size(), std::size_t(1));
    QCOMPARE(p.disk.at("/cases/n.cur"), std::string("changed"));
    QCOMPARE(p.folder, QString("/elsewhere"));

    // Save As under the case's own name adds nothing to the list; another name does.
    p.files.Answer("/cases/n.cur");
    QVERIFY(p.flow.SaveAs());
    QCOMPARE(p.files.saved.at(1).title, QString("Save As"));
    QCOMPARE(p.Recent(), std::vector<std::string>{"/cases/n.cur"});
    p.files.Answer("/more/m.cur");
    QVERIFY(p.flow.SaveAs());
    QCOMPARE(p.Recent(), (std::vector<std::string>{"/more/m.cur", "/cases/n.cur"}));
    QCOMPARE(p.steps, (std::vector<std::string>{"texts", "texts", "texts", "texts"}));
}

// Save of a case whose file changed on disk goes on to Save As at the
// changed-file question: the one command asks once whether the characters
// the file cannot keep may be written as "?".
void CaseFilesTest::oneCommandAsksOfTheCharactersOnce() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Program p;
    QLineEdit box("Deck \xCE\xA9");  // "Deck Ω"
    p.textBox = &box;
    p.onDisk = true;
    const std::string first = dir.filePath("a.cur").toStdString();
    p.files.Answer(QString::fromStdString(first));
    p.notes.answers = {common::SaveAnswer::Save};
    QVERIFY(p.flow.SaveAs());
    QCOMPARE(p.notes.questions.size(), std::size_t(1));
    QVERIFY(common::SaveFileAtomic(first, "changed by another program"));

    p.notes.questions.clear();
    p.notes.answers = {common::SaveAnswer::Save};
    p.notes.writeOverAnswers = {common::WriteOverAnswer::SaveAs};
    p.files.Answer(dir.filePath("b.cur"));
    QVERIFY(p.flow.Save());
    QCOMPARE(p.notes.questions.size(), std::size_t(2));
    QVERIFY2(p.notes.questions[0].find("cannot keep") != std::string::npos, p.notes.questions[0].c_str());
    QCOMPARE(p.notes.questions[1], common::CaseFiles::ChangedFileQuestion(first));
    QCOMPARE(p.file, dir.filePath("b.cur").toStdString());
    QCOMPARE(*common::ReadFileBytes(first), std::string("changed by another program"));
}

void CaseFilesTest::newAndBatchRowLeaveACaseWithoutFile() {
    Program p;
    p.disk = {{"/cases/a.cur", "A"}};
    p.files.Answer("/cases/a.cur");
    p.flow.Open();
    p.steps.clear();
    p.flow.New();
    QCOMPARE(p.steps, (std::vector<std::string>{"new", "recheck"}));
    QCOMPARE(p.Caption(), QString("Made: New File[*]"));
    QVERIFY(!p.unsaved->Changed());

    // A batch row taken as the case: Save asks for a name rather than write
    // over the file the case came from.
    p.files.Answer("/cases/a.cur");
    p.flow.Open();
    p.text = "row";
    p.flow.TookBatchRow();
    QCOMPARE(p.file, std::string(common::kNewFile));
    QCOMPARE(p.Caption(), QString("Made: New File[*]"));
    QVERIFY(!p.unsaved->Changed());
    QVERIFY(!p.flow.Save());  // the dialog was cancelled
    QCOMPARE(p.files.saved.size(), std::size_t(1));
    QCOMPARE(p.disk.at("/cases/a.cur"), std::string("A"));
}

// Every read and write runs under the wait cursor, and whichever way the
// command ends (done, refused, a reader that throws) the cursor is back and
// no message is shown under it.
void CaseFilesTest::filesAreReadAndWrittenUnderTheWaitCursor() {
    Program p;
    p.disk = {{"/cases/a.cur", "A"}};
    const auto command = [&p](const char* path, const std::function<void()>& run) {
        p.files.Answer(path);
        try {
            run();
        } catch (const std::runtime_error&) {
        }
        QVERIFY2(!p.busySteps.empty() && p.busySteps.back(), path);
        QVERIFY2(!QApplication::overrideCursor(), path);
    };
    command("/cases/a.cur", [&p] { p.flow.Open(); });
    command("/cases/missing.cur", [&p] { p.flow.Open(); });
    command("/broken/b.cur", [&p] { p.flow.Open(); });
    command("/cases/b.cur", [&p] { p.flow.SaveAs(); });
    command("/locked/c.cur", [&p] { p.flow.SaveAs(); });
    QCOMPARE(p.busySteps.size(), std::size_t(5));
    QCOMPARE(p.notes.texts.size(), std::size_t(2));  // a file not found, one not written
    QCOMPARE(p.notes.busy, std::vector<bool>(2, false));
}

// A save reads the file it replaces once (whether another program changed
// it) and knows it afterwards by the bytes written: a second save finds it
// unchanged without a question, and a change by another program is still
// found.
void CaseFilesTest::saveReadsItsFileOnce() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Program p;
    p.onDisk = true;
    windowtest::FileReads reads(dir.path(), "a.cur");
    QVERIFY(reads.Watching());
    const std::string path = dir.filePath("a.cur").toStdString();
    p.files.Answer(dir.filePath("a.cur"));
    QVERIFY(p.flow.SaveAs());
    QCOMPARE(reads.Taken(), 0);
    for (const char* text : {"one", "two"}) {
        p.text = text;
        QVERIFY(p.flow.Save());
        QCOMPARE(reads.Taken(), 1);
        QVERIFY(p.notes.questions.empty());
        QCOMPARE(*common::ReadFileBytes(path), std::string(text));
        reads.Taken();  // the test's own read
    }
    QVERIFY(common::SaveFileAtomic(path, "changed by another program"));
    reads.Taken();
    QVERIFY(!p.flow.Save());  // the question is cancelled
    QCOMPARE(reads.Taken(), 1);
    QCOMPARE(p.notes.questions, std::vector<std::string>{common::CaseFiles::ChangedFileQuestion(path)});
    QCOMPARE(p.notes.busy, std::vector<bool>{false});
}

QTEST_MAIN(CaseFilesTest)
#include "CaseFilesTest.moc"
