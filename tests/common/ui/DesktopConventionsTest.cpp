// What a user expects of each program's main window as of any desktop
// program: the platform's keys for New, Open, Save, Print and Quit on the
// menu items and working from the window; a title bar that marks a case
// with unsaved changes and loses the mark on Save, Open and New; open and
// save dialogs that start in the user's documents folder the first time and
// then in the folder last used, never in the program's own folder; file
// filters that each say what the files are; an about box with a Close
// button, owned by the window like every program's. And the launcher's
// caption and quit keys.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/ui/AboutBox.h"
#include "common/ui/CaseFiles.h"
#include "common/ui/DesktopConventions.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "launcher/LauncherWindow.h"
#include "tests/common/ui/PrintDialogDriver.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The user's side of a window: the settings it keeps, the dialogs it asks.
struct Seams {
    common::RecordingNotifier notifier;
    common::ScriptedFileChooser files;
    common::MemorySettingsStore* settings;
};

struct Program {
    const char* name;
    std::function<std::unique_ptr<QMainWindow>(Seams&)> make;
    QString extension;  // of its case files
    const char* box;    // a number box, a value it takes and where to leave it for
    QString changed;
    const char* next;
    QString caption;    // of a new case
    const char* print;  // the item that prints the full report
    QStringList openFilters;
    const char* batch;  // the command that opens the batch window; empty: none
    QString batchFilter;
    const char* older;  // a case file of an older format (from the source tree), read under its Open entry
    int olderEntry;
    const char* other;  // one of the other older format, and its Open entry
    int otherEntry;
};

template <class Window, class Options>
std::unique_ptr<QMainWindow> Make(Seams& seams) {
    Options options;
    options.applicationFolder = QDir::currentPath();
    options.notifier = &seams.notifier;
    options.fileChooser = &seams.files;
    options.settings = seams.settings;
    return std::make_unique<Window>(options);
}

const Program kPrograms[] = {
    // clang-format off
    {"KolbarG", Make<kolbarg::MainWindow, kolbarg::MainWindowOptions>, "kbrg", "igm", "1.33", "iufa",
     "KolbarG: New File", "mnuprbuyi", {"KolbarG case (*.kbrg)", "Fenk case (*.fg)", "QuenG case (*.qng)"},
     "mnudatabase", "KolbarG batch input (*.fenki)", "tests/kolbarg/files/fixtures/case.fg", 2,
     "tests/common/ui/fixtures/shipped-tables.qng", 3},
    {"KolbarS", Make<kolbars::MainWindow, kolbars::MainWindowOptions>, "kbrs", "igm", "1.33", "iufa",
     "KolbarS: New File", "mnuprbuyi", {"KolbarS case (*.kbrs)", "OrvaS case (*.ops)", "QuenS case (*.qns)"},
     "mnuDatabase", "KolbarS batch file (*.tolmi)", "tests/kolbars/files/fixtures/case.qns", 3,
     "tests/kolbars/files/fixtures/case.ops", 2},
    {"Kolbar1", Make<kolbar1::MainWindow, kolbar1::MainWindowOptions>, "kbr1", "igm", "1.33", "iuf",
     "Kolbar1: New File", "mnuprint1",
     {"Kolbar1 case (*.kbr1)", "Orva1 ver 5.0 (*.op1)", "Quen1 ver 1.2 (*.qn1)"}, "mnuDatabase",
     // clang-format on
     "Kolbar1 database (*.orva1i)",
     "tests/kolbar1/files/fixtures/case.op1",
     2,
     "tests/kolbar1/files/fixtures/case.qn1",
     3},
    // clang-format off
    {"Kolbar2", Make<kolbar2::MainWindow, kolbar2::MainWindowOptions>, "kbr2", "igm", "1.33", "iuf",
     "Kolbar2: New File", "mnuprint1",
     {"Kolbar2 case (*.kbr2)", "Orva2 ver 5.0 (*.op2)", "Quen2 ver 1.2 (*.qn2)"}, "", "",
     "tests/kolbar2/ui/fixtures/deck.op2", 2, "tests/kolbar2/files/fixtures/strip.qn2", 3},
    // clang-format on
};

// One program's window with its seams, shown and active.
struct Scene {
    explicit Scene(const Program& p, common::MemorySettingsStore& store) : program(p) {
        seams.settings = &store;
        window = program.make(seams);
        shown = windowtest::ShowActive(window.get());
    }
    QAction* Action(const char* name) const { return window->findChild<QAction*>(name); }
    QLineEdit* Box(const char* name) const { return window->findChild<QLineEdit*>(name); }
    void Change() { Change(program.changed); }
    void Change(const QString& value) { windowtest::TypeAndLeave(Box(program.box), value, Box(program.next)); }
    void Trigger(const char* name) {
        Action(name)->trigger();
        QApplication::processEvents();
    }
    // The keys the menu shows beside the item `name`, pressed in the window.
    void Press(const char* name) {
        QTest::keySequence(window.get(), Action(name)->shortcut());
        QApplication::processEvents();
    }

    const Program& program;
    Seams seams;
    std::unique_ptr<QMainWindow> window;
    bool shown = false;
};

QString Documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
// Where the dialogs start the first time: the documents folder where it is
// there, else the home folder.
QString FirstFolder() { return QFileInfo(Documents()).isDir() ? Documents() : QDir::homePath(); }

}  // namespace

class DesktopConventionsTest : public QObject {
    Q_OBJECT
private slots:
    void fileCommandsHaveThePlatformKeys();
    void titleBarMarksUnsavedChanges();
    void dialogsStartInTheFolderLastUsed();
    void everyFileFilterSaysWhatItHolds();
    void saveOfAnOlderFormatNeverReplacesAnotherCaseUnasked();
    void saveKeepsEveryOlderFormatsFileWhateverItsLetters();
    void saveAsksBeforeWritingOverAFileChangedElsewhere();
    void dialogsStartInAFolderThatIsThere();
    void aboutBoxHasACloseButtonAndItsOwner();
    void everyCopyAskedForReachesTheFile();
    void launcherCaptionAndQuitKeys();
};

// Each file command carries its platform keys, which its menu shows beside
// it; the keys run the command from the window.
void DesktopConventionsTest::fileCommandsHaveThePlatformKeys() {
    for (const Program& program : kPrograms) {
        common::MemorySettingsStore store;
        Scene scene(program, store);
        QVERIFY2(scene.shown, program.name);
        const std::pair<const char*, QKeySequence::StandardKey> commands[] = {
            {"mnunew", QKeySequence::New},       {"mnuopen", QKeySequence::Open},      {"mnusave", QKeySequence::Save},
            {"mnusaveas", QKeySequence::SaveAs}, {program.print, QKeySequence::Print}, {"mnuexit", QKeySequence::Quit}};
        for (auto [name, key] : commands) {
            QAction* item = scene.Action(name);
            QVERIFY2(item, name);
            const QList<QKeySequence> platform = QKeySequence::keyBindings(key);
            const QKeySequence expected =
                platform.isEmpty() && key == QKeySequence::Quit ? QKeySequence("Ctrl+Q") : platform.value(0);
            QVERIFY2(!expected.isEmpty() || key == QKeySequence::SaveAs, name);
            QVERIFY2(item->shortcut() == expected,
                     qPrintable(QString(program.name) + " " + name + ": " + item->shortcut().toString()));
            // The item stands in a menu, which shows its keys beside it.
            bool inMenu = false;
            for (QObject* owner : item->associatedObjects()) inMenu = inMenu || qobject_cast<QMenu*>(owner);
            QVERIFY2(inMenu, name);
        }
        // Ctrl+O asks for a file (cancelled), Ctrl+S asks for a name for the
        // new case (cancelled), Ctrl+Q closes the unchanged case's window.
        scene.Press("mnuopen");
        QVERIFY2(scene.seams.files.opened.size() == 1, program.name);
        scene.Press("mnusave");
        QVERIFY2(scene.seams.files.saved.size() == 1, program.name);
        scene.Press("mnuexit");
        QVERIFY2(!scene.window->isVisible(), program.name);
    }
}

// A typed change marks the title bar; Save, New and Open clear it; typing a
// value back to the saved one clears it too.
void DesktopConventionsTest::titleBarMarksUnsavedChanges() {
    for (const Program& program : kPrograms) {
        QTemporaryDir dir;
        common::MemorySettingsStore store;
        Scene scene(program, store);
        QVERIFY2(scene.shown, program.name);
        QMainWindow* window = scene.window.get();
        QVERIFY2(!window->isWindowModified(), program.name);
        QCOMPARE(windowtest::ShownTitle(window), program.caption);

        scene.Change();
        QVERIFY2(window->isWindowModified(), program.name);
        QCOMPARE(windowtest::ShownTitle(window), program.caption + "*");

        const QString path = dir.filePath("case." + program.extension);
        scene.seams.files.Answer(path);
        scene.Trigger("mnusaveas");
        QVERIFY2(!window->isWindowModified(), program.name);
        QCOMPARE(windowtest::ShownTitle(window), program.caption.left(program.caption.indexOf(':') + 2) + path);

        // The project name counts as it is typed; typed back, the case is
        // the saved one again.
        QLineEdit* project = scene.Box("iproj");
        const QString saved = project->text();
        windowtest::FocusAndSelectAll(project);
        QTest::keyClicks(project, "Deck 9");
        QVERIFY2(window->isWindowModified(), program.name);
        windowtest::TypeAndLeave(project, saved, scene.Box(program.next));
        QVERIFY2(!window->isWindowModified(), program.name);

        // Save writes under the known name; New and Open (the change let
        // go) show a case as it is on disk.
        scene.Change("1.25");
        QVERIFY2(window->isWindowModified(), program.name);
        scene.Trigger("mnusave");
        QVERIFY2(!window->isWindowModified(), program.name);

        // (KolbarG's New keeps the caption it had.)
        scene.Change(program.changed);
        scene.Trigger("mnunew");
        QVERIFY2(!window->isWindowModified(), program.name);
        QVERIFY2(!windowtest::ShownTitle(window).endsWith("*"), program.name);

        scene.Change(program.changed);
        QVERIFY2(window->isWindowModified(), program.name);
        scene.seams.files.Answer(path);
        scene.Trigger("mnuopen");
        QVERIFY2(!window->isWindowModified(), program.name);
        QCOMPARE(scene.Box(program.box)->text(), QString("1.25"));
        QCOMPARE(scene.seams.notifier.questions.size(), std::size_t(2));
    }
}

// The first Open and Save As start in the documents folder; the folder of
// the file then chosen is where both start next time, also in a new run.
// A remembered folder that is gone falls back to the documents folder.
void DesktopConventionsTest::dialogsStartInTheFolderLastUsed() {
    QVERIFY(!FirstFolder().isEmpty());
    for (const Program& program : kPrograms) {
        QTemporaryDir dir;
        common::MemorySettingsStore store;
        {
            Scene scene(program, store);
            QVERIFY2(scene.shown, program.name);
            scene.Trigger("mnuopen");  // cancelled
            scene.Trigger("mnusave");  // a new case: asks for a name, cancelled
            QCOMPARE(scene.seams.files.opened.at(0).folder, FirstFolder());
            QCOMPARE(scene.seams.files.saved.at(0).folder, FirstFolder());
            QVERIFY(scene.seams.files.opened.at(0).folder != QDir::currentPath());
            scene.seams.files.Answer(dir.filePath("first." + program.extension));
            scene.Trigger("mnusaveas");
            QCOMPARE(scene.seams.files.saved.at(1).folder, FirstFolder());
            scene.Trigger("mnuopen");
            QCOMPARE(scene.seams.files.opened.at(1).folder, dir.path());
        }
        {
            Scene again(program, store);
            again.Trigger("mnuopen");
            again.Trigger("mnusaveas");
            QCOMPARE(again.seams.files.opened.at(0).folder, dir.path());
            QCOMPARE(again.seams.files.saved.at(0).folder, dir.path());
        }
        store.Set(common::kLastFolderKey, dir.filePath("gone").toStdString());
        Scene gone(program, store);
        gone.Trigger("mnuopen");
        QCOMPARE(gone.seams.files.opened.at(0).folder, FirstFolder());
    }
}

// Every filter of every dialog is a description followed by its pattern;
// Open offers the older formats after the current one.
void DesktopConventionsTest::everyFileFilterSaysWhatItHolds() {
    const QRegularExpression described("^\\S.*\\S \\(\\*\\.\\w+\\)$");
    for (const Program& program : kPrograms) {
        common::MemorySettingsStore store;
        Scene scene(program, store);
        QVERIFY2(scene.shown, program.name);
        scene.Trigger("mnuopen");
        scene.Trigger("mnusave");
        scene.Trigger("mnusaveas");
        QList<QStringList> filters = {scene.seams.files.opened.at(0).filters, scene.seams.files.saved.at(0).filters,
                                      scene.seams.files.saved.at(1).filters};
        QCOMPARE(filters[0], program.openFilters);
        QCOMPARE(filters[1], QStringList{program.openFilters[0]});
        QCOMPARE(filters[2], QStringList{program.openFilters[0]});
        if (*program.batch) {
            scene.Trigger(program.batch);
            QAction* open = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top != scene.window.get())
                    if (auto* item = top->findChild<QAction*>("mnfileopen")) open = item;
            QVERIFY2(open, program.name);
            open->trigger();
            QCOMPARE(scene.seams.files.opened.back().filters, QStringList{program.batchFilter});
            filters << scene.seams.files.opened.back().filters;
            QCOMPARE(scene.seams.files.opened.back().folder, FirstFolder());
        }
        for (const QStringList& list : filters)
            for (const QString& filter : list) QVERIFY2(described.match(filter).hasMatch(), qPrintable(filter));
    }
}

// Save of a case read from an older format writes the current format beside
// its file; where a file of that name is already there (another case), Save
// asks for a name as Save As does, and a cancelled dialog writes nothing.
void DesktopConventionsTest::saveOfAnOlderFormatNeverReplacesAnotherCaseUnasked() {
    for (const Program& program : kPrograms) {
        QTemporaryDir dir;
        const QString source = QString(MERVANE_SOURCE_DIR "/") + program.older;
        const QString old = dir.filePath("deck." + QFileInfo(source).suffix());
        const QString beside = dir.filePath("deck." + program.extension);
        QVERIFY2(QFile::copy(source, old), program.name);
        common::MemorySettingsStore store;
        Scene scene(program, store);
        QVERIFY2(scene.shown, program.name);
        scene.seams.files.Answer(old, program.olderEntry);
        scene.Trigger("mnuopen");
        // Read, and at most told what the older format does not hold and the
        // yield stresses the table gives its grades otherwise.
        for (const std::string& said : windowtest::TakeWarnings(scene.seams.notifier))
            QVERIFY2(said.find("holds no value for some settings") != std::string::npos ||
                         said.starts_with("The material table gives other yield stresses than the file holds"),
                     said.c_str());

        const QByteArray another = "another case, not to be replaced\r\n";
        {
            QFile file(beside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(another);
        }
        scene.Trigger("mnusave");  // the dialog asks, and is cancelled
        QCOMPARE(scene.seams.files.saved.size(), std::size_t{1});
        QVERIFY2(scene.seams.files.saved[0].confirmOverwrite, program.name);
        QCOMPARE(scene.seams.files.saved[0].folder, dir.path());
        QFile kept(beside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), another);
        kept.close();

        // The older file's own name chosen in the dialog: it would be written
        // under the name of the file already there, which was not chosen.
        scene.seams.files.Answer(old);
        scene.Trigger("mnusave");
        QCOMPARE(windowtest::TakeWarnings(scene.seams.notifier),
                 std::vector<std::string>{"can't save file - " + beside.toStdString() +
                                          "\na file of this name is already there: save the case with Save As to "
                                          "replace it"});
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), another);
        kept.close();

        const QString other = dir.filePath("deck-2." + program.extension);
        scene.seams.files.Answer(other);
        scene.Trigger("mnusave");  // a name of the user's
        QVERIFY2(QFile::exists(other), program.name);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), another);
        kept.close();

        // With no file under the name, Save writes beside the older file at once.
        QVERIFY(QFile::remove(beside));
        QVERIFY(QFile::remove(other));
        scene.seams.files.Answer(old, program.olderEntry);
        scene.Trigger("mnuopen");
        windowtest::TakeWarnings(scene.seams.notifier);  // a note of what the format does not hold
        scene.Trigger("mnusave");
        QCOMPARE(scene.seams.files.saved.size(), std::size_t{3});
        QVERIFY2(QFile::exists(beside), program.name);
        QVERIFY2(windowtest::TakeWarnings(scene.seams.notifier).empty(), program.name);
    }
}

// Ctrl+S on a case read in an older format writes the current format beside
// its file, for every older format of every program and a name in small,
// capital and mixed letters: the older file stays as it was, byte for byte.
void DesktopConventionsTest::saveKeepsEveryOlderFormatsFileWhateverItsLetters() {
    for (const Program& program : kPrograms) {
        const std::pair<const char*, int> formats[] = {{program.older, program.olderEntry},
                                                       {program.other, program.otherEntry}};
        for (const auto& [fixture, entry] : formats) {
            const QString source = QString(MERVANE_SOURCE_DIR "/") + fixture;
            const QString ext = QFileInfo(source).suffix();
            for (const QString& name :
                 {"deck." + ext, "DECK." + ext.toUpper(), "Deck." + ext.left(1).toUpper() + ext.mid(1)}) {
                const QByteArray what = (QString(program.name) + " " + name).toUtf8();
                QTemporaryDir dir;
                const QString old = dir.filePath(name);
                QVERIFY2(QFile::copy(source, old), what);
                const QByteArray bytes = windowtest::FileBytes(old);
                common::MemorySettingsStore store;
                Scene scene(program, store);
                QVERIFY2(scene.shown, what);
                scene.seams.files.Answer(old, entry);
                scene.Trigger("mnuopen");
                scene.Change();
                scene.Press("mnusave");
                windowtest::TakeWarnings(scene.seams.notifier);  // a note of what the format leaves out
                QVERIFY2(windowtest::FileBytes(old) == bytes, what);
                const QString beside = dir.filePath(QFileInfo(name).completeBaseName() + "." + program.extension);
                QVERIFY2(QFile::exists(beside), what);
                QVERIFY2(scene.seams.files.saved.empty(), what);
                QCOMPARE(scene.window->windowTitle(), QString(program.name) + ": " + beside + "[*]");
                QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), qsizetype{2});
            }
        }
    }
}

// Two windows on one case: Save asks before it writes over the file the other
// window saved since (Cancel, the default, writes nothing; Save As asks for a
// name; Write Over replaces it); a window's own last save asks nothing.
void DesktopConventionsTest::saveAsksBeforeWritingOverAFileChangedElsewhere() {
    for (const Program& program : kPrograms) {
        QTemporaryDir dir;
        const QString path = dir.filePath("deck." + program.extension);
        const std::string question = common::CaseFiles::ChangedFileQuestion(path.toStdString());
        common::MemorySettingsStore storeA, storeB;
        Scene a(program, storeA);
        a.seams.files.Answer(path);
        a.Trigger("mnusaveas");
        Scene b(program, storeB);
        b.seams.files.Answer(path);
        b.Trigger("mnuopen");
        // The user works in one window, then in the other.
        const auto in = [](Scene& scene) { QVERIFY(windowtest::ShowActive(scene.window.get())); };
        in(a);
        a.Change("1.25");
        a.Trigger("mnusave");
        QVERIFY2(a.seams.notifier.questions.empty(), program.name);
        const QByteArray first = windowtest::FileBytes(path);

        in(b);
        b.Change("1.4");
        b.Trigger("mnusave");
        QCOMPARE(b.seams.notifier.questions, std::vector<std::string>{question});
        QCOMPARE(windowtest::FileBytes(path), first);
        QVERIFY2(b.window->isWindowModified(), program.name);
        b.seams.notifier.writeOverAnswers = {common::WriteOverAnswer::SaveAs};
        b.Trigger("mnusave");
        QCOMPARE(b.seams.files.saved.size(), std::size_t{1});
        QCOMPARE(b.seams.files.saved[0].title, QString("Save As"));
        QCOMPARE(windowtest::FileBytes(path), first);
        b.seams.notifier.writeOverAnswers = {common::WriteOverAnswer::WriteOver};
        b.Trigger("mnusave");
        QVERIFY2(windowtest::FileBytes(path) != first, program.name);
        QVERIFY2(!b.window->isWindowModified(), program.name);
        QVERIFY2(windowtest::TakeWarnings(b.seams.notifier).empty(), program.name);

        in(a);
        a.Change("1.3");
        a.Trigger("mnusave");
        QCOMPARE(a.seams.notifier.questions, std::vector<std::string>{question});
        in(b);
        b.Change("1.2");
        b.Trigger("mnusave");
        QCOMPARE(b.seams.notifier.questions.size(), std::size_t{3});
        QVERIFY2(!b.window->isWindowModified(), program.name);
    }
}

// A fresh account without a documents folder: the dialogs start in the home
// folder, never in a folder that is not there.
void DesktopConventionsTest::dialogsStartInAFolderThatIsThere() {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    QVERIFY(!QFileInfo::exists(Documents()));
    for (const Program& program : kPrograms) {
        common::MemorySettingsStore store;
        Scene scene(program, store);
        scene.Trigger("mnuopen");
        scene.Trigger("mnusave");
        QCOMPARE(scene.seams.files.opened.at(0).folder, home.path());
        QCOMPARE(scene.seams.files.saved.at(0).folder, home.path());
    }
    qputenv("HOME", oldHome);
    if (oldConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", oldConfig);
}

// Every program's about box is owned by its main window, leaves the window
// usable, and closes with its Close button.
void DesktopConventionsTest::aboutBoxHasACloseButtonAndItsOwner() {
    for (const Program& program : kPrograms) {
        common::MemorySettingsStore store;
        Scene scene(program, store);
        QVERIFY2(scene.shown, program.name);
        scene.Trigger("mnuabout");
        auto* about = scene.window->findChild<common::AboutBox*>("about");
        QVERIFY2(about && about->isVisible(), program.name);
        QCOMPARE(about->parentWidget(), scene.window.get());
        QVERIFY2(!about->isModal() && about->windowModality() == Qt::NonModal, program.name);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // Asked for again from the main window, the same box comes to the
        // front with the keyboard.
        QVERIFY2(windowtest::ShowActive(scene.window.get()), program.name);
        scene.Trigger("mnuabout");
        QCOMPARE(scene.window->findChildren<common::AboutBox*>("about").size(), 1);
        QTRY_VERIFY2(QApplication::activeWindow() == about, program.name);
        // Only the title is in the large bold type: the description, the
        // version and the rights line are in the box's own font.
        const QFont title = about->TitleLabel()->font();
        QVERIFY2(title.bold() && title.pointSizeF() > about->font().pointSizeF(), program.name);
        for (QLabel* line : {about->DescriptionLabel(), about->VersionLabel(), about->RightsLabel()}) {
            QVERIFY2(line->font() == about->font(), qPrintable(QString(program.name) + ": " + line->text()));
            QVERIFY2(!line->font().bold(), qPrintable(line->text()));
        }
        QPushButton* close = about->CloseButton();
        QVERIFY2(close && close->isVisible(), program.name);
        QCOMPARE(close->text().remove('&'), QString("Close"));
        QTest::mouseClick(close, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY2(!scene.window->findChild<common::AboutBox*>("about") ||
                     !scene.window->findChild<common::AboutBox*>("about")->isVisible(),
                 program.name);
    }
}

// Print with the printer that writes a file: every copy asked for in the
// printer dialog is a page of the one file (a job per copy wrote the file
// anew, leaving one page).
void DesktopConventionsTest::everyCopyAskedForReachesTheFile() {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) QSKIP("pdfinfo (poppler-utils) is not installed");
    for (const Program& program : kPrograms) {
        common::MemorySettingsStore store;
        Scene scene(program, store);
        QVERIFY2(scene.shown, program.name);
        for (const int copies : {2, 1, 3}) {
            QTemporaryDir folder;
            const QString pdf = folder.filePath("report.pdf");
            QVERIFY2(windowtest::PrintToPdfThroughDialog([&] { scene.Trigger(program.print); }, pdf, copies),
                     program.name);
            QCOMPARE(windowtest::PdfPageCount(pdf), copies);
        }
    }
}

void DesktopConventionsTest::launcherCaptionAndQuitKeys() {
    QTemporaryDir folder;
    common::RecordingNotifier notes;
    launcher::LauncherWindow window({folder.path(), 0, &notes});
    QCOMPARE(window.windowTitle(), QString("Mervane DNV-RP-C201"));
    QVERIFY(windowtest::ShowActive(&window));
    auto* quit = window.findChild<QAction*>("quit");
    QVERIFY(quit);
    QCOMPARE(quit->shortcut(), QKeySequence::keyBindings(QKeySequence::Quit).value(0, QKeySequence("Ctrl+Q")));
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(DesktopConventionsTest)
#include "DesktopConventionsTest.moc"
