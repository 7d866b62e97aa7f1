// The stiffener program's PDF manuals: rendered beside the programs by the
// build, readable as PDF with their known content, and opened by the Help
// menu of a freshly started window.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "kolbars/ui/MainWindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <vector>

namespace {

QString Documentation(const char* name) { return QDir::current().filePath(QString("Documentation/") + name); }

// Runs a poppler tool on a file and gives its standard output.
QString Run(const char* tool, const QStringList& args) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) return {};
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

class ManualsTest : public QObject {
    Q_OBJECT
private slots:
    void manualsBesideProgram_data();
    void manualsBesideProgram();
    void helpMenuOpensManuals();
};

void ManualsTest::manualsBesideProgram_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("texts");
    // The theory manual names the chapters and equations the result lines
    // cite; the database manual holds the batch columns, the profile codes and
    // the result file's header cells.
    QTest::newRow("theory") << QString("KolbarS Theory Manual.pdf") << QStringList{"KolbarS Theory Manual",
                                                                                   "DNV-RP-C201",
                                                                                   "DNV-OS-C101",
                                                                                   "DNV-OS-C201",
                                                                                   "Eq 7.50",
                                                                                   "Eq 7.61",
                                                                                   "Eq 9.3",
                                                                                   "z*"};
    QTest::newRow("database")
        << QString("KolbarS Database File.pdf")
        << QStringList{
               "KolbarS Database File",     ".tolmi", ".tolmo", "SigyC", "TPZ", "10000", "Allow/Basic Usage Factor",
               "Webreduction Vsd>0.5*Vrd:", "Calc OK"};
}

void ManualsTest::manualsBesideProgram() {
    QFETCH(QString, file);
    QFETCH(QStringList, texts);
    const QString path = Documentation(file.toUtf8().constData());
    QFile pdf(path);
    QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    pdf.close();

    const QString info = Run("pdfinfo", {path});
    QVERIFY2(!info.isEmpty(), "pdfinfo cannot read the manual");
    const QRegularExpressionMatch pages = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
    QVERIFY(pages.hasMatch());
    QVERIFY(pages.captured(1).toInt() >= 1);

    // The text layer may break a line anywhere; words are compared without
    // line ends.
    QString text = Run("pdftotext", {path, "-"});
    text.replace(QRegularExpression(R"(\s+)"), " ");
    for (const QString& expected : texts) QVERIFY2(text.contains(expected), qPrintable(expected));
}

void ManualsTest::helpMenuOpensManuals() {
    common::RecordingNotifier notifier;
    common::ScriptedFileChooser files;
    common::MemorySettingsStore settings;
    kolbars::MainWindowOptions options;
    options.applicationFolder = QDir::currentPath();
    options.notifier = &notifier;
    options.fileChooser = &files;
    options.settings = &settings;
    kolbars::MainWindow window(options);
    window.show();

    QAction* theory = window.findChild<QAction*>("mnuTheory");
    QAction* database = window.findChild<QAction*>("mnuDatabaseDoc");
    QVERIFY(theory && database);
    QVERIFY(theory->isEnabled());
    QVERIFY(database->isEnabled());

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    theory->trigger();
    database->trigger();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(catcher.urls.size(), std::size_t(2));
    QCOMPARE(catcher.urls[0].toLocalFile(), Documentation("KolbarS Theory Manual.pdf"));
    QCOMPARE(catcher.urls[1].toLocalFile(), Documentation("KolbarS Database File.pdf"));
}

QTEST_MAIN(ManualsTest)
#include "ManualsTest.moc"
