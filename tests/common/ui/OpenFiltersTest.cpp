// File > Open of every program through Qt's own file dialog: the user picks
// the older or the oldest file type in the dialog's list and the reader of
// that type reads the file. The dialog keeps the filter texts with runs of
// blanks made one, so a program that looked its choice up by its own text
// ran the current reader on every older file.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/ui/FileChooser.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "tests/common/ui/FileDialogDriver.h"
#include "tests/common/ui/MessageBoxCloser.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

struct Case {
    const char* fixture;  // below the source tree's tests folder
    int row;              // 0-based row of the dialog's file-type list
    const char* identification;
    const char* shownFilter;  // the row's text as the dialog shows it
};

// Opens `c` through the program's Open command and its real dialog; true
// when the case's identification reached the window and nothing was refused.
template <class Window, class Options>
void OpenThroughDialog(const Case& c) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = QFileInfo(c.fixture).fileName();
    const QString path = dir.filePath(name);
    QVERIFY(QFile::copy(QString(MERVANE_SOURCE_DIR "/tests/") + c.fixture, path));

    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    Options options;
    options.applicationFolder = QDir::currentPath();
    options.notifier = &notifier;
    options.settings = &settings;  // no file chooser: the platform's dialogs
    Window window(options);
    window.show();
    notifier.texts.clear();
    auto* open = window.template findChild<QAction*>("mnuopen");
    QVERIFY(open);
    const auto answer = windowtest::AnswerNextFileDialog(c.row, path);
    open->trigger();
    QVERIFY(answer->answered);
    QVERIFY2(answer->shownFilters.value(c.row) == c.shownFilter, qPrintable(answer->shownFilters.join(" | ")));
    for (const std::string& text : notifier.texts)
        QVERIFY2(text.find("Error") == std::string::npos && text.find("can't") == std::string::npos, text.c_str());
    auto* ident = window.template findChild<QLineEdit*>("iident");
    QVERIFY(ident);
    QCOMPARE(ident->text(), QString(c.identification));
}

}  // namespace

class OpenFiltersTest : public QObject {
    Q_OBJECT
private slots:
    void filterPositionIgnoresBlankRuns() {
        const QStringList given = {"KolbarS (*.kbrs)", "OrvaS  (*.ops)", "QuenS  (*.qns)"};
        QCOMPARE(common::FilterPosition(given, "OrvaS (*.ops)"), 2);
        QCOMPARE(common::FilterPosition(given, "QuenS  (*.qns)"), 3);
        QCOMPARE(common::FilterPosition(given, "KolbarS (*.kbrs)"), 1);
        QCOMPARE(common::FilterPosition(given, "Other (*.txt)"), 0);
    }
    void stiffenerProgram() {
        using W = kolbars::MainWindow;
        using O = kolbars::MainWindowOptions;
        OpenThroughDialog<W, O>({"kolbars/files/fixtures/case.ops", 1, "Frame 12", "OrvaS case (*.ops)"});
        OpenThroughDialog<W, O>({"kolbars/files/fixtures/case.qns", 2, "Frame 3", "QuenS case (*.qns)"});
    }
    void girderProgram() {
        using W = kolbarg::MainWindow;
        using O = kolbarg::MainWindowOptions;
        OpenThroughDialog<W, O>({"kolbarg/files/fixtures/case.fg", 1, "G-7", "Fenk case (*.fg)"});
        // The reader's own fixture with its L stiffener one of the shipped
        // table (250 x 90 x 10): a profile the table does not hold is refused.
        OpenThroughDialog<W, O>({"common/ui/fixtures/shipped-tables.qng", 2, "B2", "QuenG case (*.qng)"});
    }
    void plateProgram() {
        using W = kolbar1::MainWindow;
        using O = kolbar1::MainWindowOptions;
        OpenThroughDialog<W, O>({"kolbar1/files/fixtures/case.op1", 1, "Field A", "Orva1 ver 5.0 (*.op1)"});
        OpenThroughDialog<W, O>({"kolbar1/files/fixtures/case.qn1", 2, "Field B", "Quen1 ver 1.2 (*.qn1)"});
    }
    void stripProgram() {
        using W = kolbar2::MainWindow;
        using O = kolbar2::MainWindowOptions;
        OpenThroughDialog<W, O>({"kolbar2/files/fixtures/strip.op2", 1, "Field A", "Orva2 ver 5.0 (*.op2)"});
        OpenThroughDialog<W, O>({"kolbar2/files/fixtures/strip.qn2", 2, "Strip 7", "Quen2 ver 1.2 (*.qn2)"});
    }
    // Save As through the real dialog: a name with a dot, or ending in one,
    // gets the program's extension (an older format's is replaced); a name
    // longer than the file system takes is refused with a word and nothing
    // is written.
    void saveAsNamesThroughTheDialog() {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        kolbar2::MainWindowOptions options;
        options.applicationFolder = QDir::currentPath();
        options.notifier = &notifier;
        options.settings = &settings;  // no file chooser: the platform's dialogs
        kolbar2::MainWindow window(options);
        window.show();
        auto* saveAs = window.findChild<QAction*>("mnusaveas");
        QVERIFY(saveAs);
        const std::pair<QString, QString> names[] = {
            {"Deck 2.5 rev.B", "Deck 2.5 rev.B.kbr2"}, {"k2 trail.", "k2 trail.kbr2"}, {"old.QN2", "old.kbr2"}};
        for (const auto& [typed, written] : names) {
            QTemporaryDir dir;
            const auto answer = windowtest::AnswerNextFileDialog(0, dir.filePath(typed));
            saveAs->trigger();
            QVERIFY(answer->answered);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
            QCOMPARE(window.windowTitle(), "Kolbar2: " + dir.filePath(written) + "[*]");
        }
        {
            // The name the dialog writes is the one it asks about: a file there
            // under it is replaced only with the user's word (here: No).
            QTemporaryDir dir;
            const QString there = dir.filePath("Deck 2.5 rev.B.kbr2");
            QFile other(there);
            QVERIFY(other.open(QIODevice::WriteOnly) && other.write("another case") > 0);
            other.close();
            QStringList asked;
            QTimer no;
            QObject::connect(&no, &QTimer::timeout, [&asked] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked << box->text();
                    box->button(QMessageBox::No)->click();
                }
            });
            no.start(20);
            // Typed and Enter pressed in the name box, as a user does.
            bool typed = false;
            QTimer user;
            QObject::connect(&user, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
                if (!name || !dialog->isVisible() || typed) return;
                typed = true;
                dialog->setDirectory(dir.path());
                name->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(name, "Deck 2.5 rev.B");
                if (QCompleter* completer = name->completer()) completer->popup()->hide();
                QTest::keyClick(name, Qt::Key_Return);
                if (dialog->isVisible()) dialog->reject();
            });
            user.start(20);
            saveAs->trigger();
            QVERIFY(typed);
            QCOMPARE(asked.size(), qsizetype{1});
            QVERIFY2(asked[0].contains("Deck 2.5 rev.B.kbr2"), qPrintable(asked[0]));
            QCOMPARE(windowtest::FileBytes(there), QByteArray("another case"));
            QVERIFY(notifier.texts.empty());
        }
        QTemporaryDir dir;
        common::MessageBoxCloser boxes;
        const QString tooLong = QString(130, QChar(0xF8));  // 260 bytes
        const auto answer = windowtest::AnswerNextFileDialog(0, dir.filePath(tooLong));
        saveAs->trigger();
        QVERIFY(answer->answered);
        QVERIFY(boxes.Settles());
        QCOMPARE(boxes.shown.size(), qsizetype{1});
        QCOMPARE(boxes.shown[0], common::NameTooLongMessage(dir.filePath(tooLong + ".kbr2"), 265, 255));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(notifier.texts.empty());
    }
    // A start folder that is not there (a fresh account's documents folder):
    // the dialog starts in the nearest folder above it that is, with no name.
    void dialogStartsInAFolderThatIsThere() {
        QTemporaryDir home;
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        QString shownFolder, shownName;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            shownFolder = dialog->directory().absolutePath();
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) shownName = name->text();
            dialog->reject();
        });
        poll.start(20);
        common::DialogFileChooser files;
        common::FileDialogSetup setup;
        setup.title = "Save";
        setup.folder = home.filePath("Documents");
        setup.filters = {"Kolbar1 case (*.kbr1)"};
        setup.defaultSuffix = "kbr1";
        QVERIFY(!files.Save(nullptr, setup));
        QCOMPARE(shownFolder, home.path());
        QCOMPARE(shownName, QString());
    }
};

QTEST_MAIN(OpenFiltersTest)
#include "OpenFiltersTest.moc"
