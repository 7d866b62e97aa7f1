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

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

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
};

QTEST_MAIN(OpenFiltersTest)
#include "OpenFiltersTest.moc"
