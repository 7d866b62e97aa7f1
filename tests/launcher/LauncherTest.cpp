// The launcher window: its texts, its layout, and the start of the programs,
// checked with stand-in scripts in a temporary folder so that no real
// program ever starts.
#include "launcher/LauncherWindow.h"
#include "launcher/Pictograms.h"
#include "launcher/ProgramStart.h"

#include "common/core/Notifier.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace launcher;

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void showsItsTextsAndButtons();
    void laysOutTheDesign();
    void aSmallScreenScrollsThePanel_data();
    void aSmallScreenScrollsThePanel();
    void batchButtonsFollowTheMode_data();
    void batchButtonsFollowTheMode();
    void eachButtonStartsItsProgram_data();
    void eachButtonStartsItsProgram();
    void twoClicksStartTwoInstances();
    void unstartableProgramIsToldAndOthersGoOn_data();
    void unstartableProgramIsToldAndOthersGoOn();
    void onlyTheLauncherFolderIsSearched();
    void exitClosesTheWindow();
    void loadArrowsEndInAShortHead();
};

namespace {

// A stand-in program: it appends its own name to "started.txt" in its own
// folder and ends.
void WriteStandIn(const QString& folder, const QString& name) {
    QFile file(QDir(folder).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho \"$(basename \"$0\")\" >> \"$(dirname \"$0\")/started.txt\"\n");
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QStringList Started(const QString& folder) {
    QFile file(QDir(folder).filePath("started.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

// Gives a stand-in that would have been started time to write.
void Settle() { QTest::qWait(400); }

QAbstractButton* ButtonOf(LauncherWindow& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(name);
    if (!button) qWarning("no button %s", name);
    return button;
}

bool At96Dpi() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->logicalDotsPerInchX() == 96;
}

}  // namespace

void LauncherTest::showsItsTextsAndButtons() {
    common::RecordingNotifier notes;
    LauncherWindow window({QDir::tempPath(), 0, &notes});
    QCOMPARE(window.windowTitle(), QString("Mervane DNV-RP-C201"));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.BatchMode(), int16_t{0});

    const struct {
        const char* name;
        const char* text;
        double points;
    } banner[] = {
        {"pr21", "Mervane DNV-RP-C201, ver 2.2", 27.75},
        {"pr22", "Buckling Strength of Plated Structures", 12},
        {"pr23", "according to", 12},
        {"pr24", "DNV-RP-C201/OS-C101/102 ", 12},
    };
    for (const auto& line : banner) {
        auto* label = window.findChild<QLabel*>(line.name);
        QVERIFY2(label, line.name);
        QCOMPARE(label->text(), QString(line.text));
        QCOMPARE(label->font().family(), QString("Arial"));
        QCOMPARE(label->font().pointSizeF(), line.points);
        QVERIFY(label->font().bold());
        QVERIFY(label->alignment() & Qt::AlignHCenter);
    }

    // The user sees the four program buttons and Exit; the batch buttons
    // are there but hidden, with their tooltips.
    const struct {
        const char* name;
        const char* caption;
        bool seen;
        const char* toolTip;
    } buttons[] = {
        {"cmd_kolbar1", "Kolbar1", true, ""},
        {"Command4", "Kolbar2 ", true, ""},
        {"cmd_kolbars", "KolbarS", true, ""},
        {"cmd_kolbarg", "KolbarG", true, ""},
        {"Command9", "Exit", true, ""},
        {"cmd_kolbar1_db", "Kolbar1 - DB", false, " Batch version 1-1000 plates "},
        {"cmd_kolbars_db", "KolbarS - DB ", false, " Batch version 1-1000 stiffeners "},
        {"cmd_kolbarg_db", "KolbarG - DB ", false, " Batch version 1-1000 girder "},
    };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const auto& b : buttons) {
        QAbstractButton* button = ButtonOf(window, b.name);
        QVERIFY2(button, b.name);
        QCOMPARE(button->text(), QString(b.caption));
        QCOMPARE(button->isVisible(), b.seen);
        QCOMPARE(button->toolTip(), QString(b.toolTip));
        QCOMPARE(button->font().pointSizeF(), 15.75);
        if (std::string(b.name) == "Command9") continue;
        QVERIFY2(!button->icon().isNull(), b.name);
        // The caption under the pictogram keeps the room of two of its
        // lines: its own and half a line above and below it.
        if (!b.seen) continue;
        auto* tool = qobject_cast<QToolButton*>(button);
        QVERIFY2(tool, b.name);
        const int room = tool->height() - tool->iconSize().height();
        QVERIFY2(room >= 2 * QFontMetrics(tool->font()).height(),
                 qPrintable(QString("%1: %2 px under a pictogram of %3 x %4")
                                .arg(b.name)
                                .arg(room)
                                .arg(tool->iconSize().width())
                                .arg(tool->iconSize().height())));
    }
    QVERIFY(notes.texts.empty());
}

void LauncherTest::laysOutTheDesign() {
    if (!At96Dpi()) QSKIP("the hand-worked places hold at 96 dots per inch");
    LauncherWindow window({QDir::tempPath(), 0, nullptr});
    // 96 dpi: 15 twips to a pixel. Outer window 1024 x round(0.95 x 768 =
    // 729.6) = 730; the client is 30 less for the title bar.
    QCOMPARE(window.size(), QSize(1024, 700));
    // Panel 9360 x 8145 twips = 624 x 543. Left 1024/2 - 624/2 = 200; top
    // 730/2 - 543 x 1.1 / 2 = 365 - 298.65 = 66.35 -> 66.
    auto* pic1 = window.findChild<QWidget*>("pic1");
    QCOMPARE(pic1->geometry(), QRect(200, 66, 624, 543));
    // Banner 11070 x 2430 twips = 738 x 162, wider than the panel.
    QCOMPARE(window.findChild<QWidget*>("pic2")->geometry(), QRect(0, 0, 738, 162));
    // Banner lines centred on the panel: (624 - width) / 2, width = twips / 15.
    const struct {
        const char* name;
        QRect place;
    } places[] = {
        {"pr21", {40, 9, 543, 48}},             // 8145 x 720 twips; (624-543)/2 = 40.5 -> 40
        {"pr22", {96, 57, 432, 23}},            // 6480 x 345 at top 855
        {"pr23", {96, 78, 432, 23}},            // top 1170
        {"pr24", {48, 105, 528, 23}},           // 7920 wide at top 1575
        {"cmd_kolbar1", {111, 189, 167, 113}},  // 1665, 2835, 2500 x 1700
        {"Command4", {348, 189, 167, 113}},     // 5220, 2835
        {"cmd_kolbars", {108, 336, 167, 113}},  // 1620, 5040
        {"cmd_kolbarg", {348, 336, 167, 113}},  // 5220, 5040
        {"Command9", {216, 477, 175, 33}},      // 3240, 7155, 2625 x 495
    };
    for (const auto& p : places) {
        auto* w = window.findChild<QWidget*>(p.name);
        QVERIFY2(w, p.name);
        QCOMPARE(w->geometry(), p.place);
    }
    // The pictogram of a program button: its height 1700 - 840 = 860 twips
    // = 57 px, three halves of it wide (85 px), the caption under it.
    for (const char* name : {"cmd_kolbar1", "Command4", "cmd_kolbars", "cmd_kolbarg"})
        QCOMPARE(window.findChild<QToolButton*>(name)->iconSize(), QSize(85, 57));
}

// The window as designed where the screen's free area holds it; else as
// large as the area lets it be, the panel centred in it and scrolled where it
// is larger: the 96-dpi design, and the 144-dpi one (1536 x 1094, the panel
// 936 x 815) on a 1024 x 700 screen, where the panel is taller than the room.
void LauncherTest::aSmallScreenScrollsThePanel_data() {
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("reach");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("96 dpi, room") << QSize(1024, 730) << QSize(624, 543) << QSize(1600, 1000) << QSize(1024, 700)
                                  << QSize(824, 609) << QPoint(200, 66);
    QTest::newRow("96 dpi, exactly") << QSize(1024, 730) << QSize(624, 543) << QSize(1024, 730) << QSize(1024, 700)
                                     << QSize(824, 609) << QPoint(200, 66);
    QTest::newRow("96 dpi, narrow") << QSize(1024, 730) << QSize(624, 543) << QSize(800, 1000) << QSize(800, 700)
                                    << QSize(712, 621) << QPoint(88, 78);
    QTest::newRow("144 dpi, 1024 x 700") << QSize(1536, 1094) << QSize(936, 815) << QSize(1024, 700) << QSize(1024, 670)
                                         << QSize(980, 815) << QPoint(44, 0);
}

void LauncherTest::aSmallScreenScrollsThePanel() {
    QFETCH(QSize, designed);
    QFETCH(QSize, panel);
    QFETCH(QSize, area);
    const launcher::LauncherPlacement at = launcher::PlaceLauncher(designed, 30, panel, area);
    QTEST(at.client, "client");
    QTEST(at.reach, "reach");
    QTEST(at.panel, "at");
    // The window fits the area with its title bar.
    QVERIFY(at.client.width() <= area.width() && at.client.height() + 30 <= area.height());
}

void LauncherTest::batchButtonsFollowTheMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("kolbar2");
    QTest::newRow("normal") << 0 << QStringList{"cmd_kolbar1", "Command4", "cmd_kolbars", "cmd_kolbarg"}
                            << QStringList{"cmd_kolbar1_db", "cmd_kolbars_db", "cmd_kolbarg_db"} << "kolbar2";
    QTest::newRow("batch") << 1 << QStringList{"cmd_kolbar1_db", "Command4", "cmd_kolbars_db", "cmd_kolbarg_db"}
                           << QStringList{"cmd_kolbar1", "cmd_kolbars", "cmd_kolbarg"} << "kolbar2-db";
    // Any other value works as the normal mode.
    QTest::newRow("other") << 7 << QStringList{"cmd_kolbar1", "Command4", "cmd_kolbars", "cmd_kolbarg"}
                           << QStringList{"cmd_kolbar1_db", "cmd_kolbars_db", "cmd_kolbarg_db"} << "kolbar2";
}

void LauncherTest::batchButtonsFollowTheMode() {
    QFETCH(int, mode);
    QFETCH(QStringList, seen);
    QFETCH(QStringList, hidden);
    QFETCH(QString, kolbar2);
    QTemporaryDir folder;
    WriteStandIn(folder.path(), "kolbar2");
    WriteStandIn(folder.path(), "kolbar2-db");
    common::RecordingNotifier notes;
    LauncherWindow window({folder.path(), static_cast<int16_t>(mode), &notes});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString& name : seen) QVERIFY2(ButtonOf(window, qPrintable(name))->isVisible(), qPrintable(name));
    for (const QString& name : hidden) QVERIFY2(!ButtonOf(window, qPrintable(name))->isVisible(), qPrintable(name));
    // In the batch mode each batch button takes its twin's place.
    if (mode == 1) {
        QCOMPARE(ButtonOf(window, "cmd_kolbar1_db")->pos(), ButtonOf(window, "cmd_kolbar1")->pos());
        QCOMPARE(ButtonOf(window, "cmd_kolbars_db")->pos(), ButtonOf(window, "cmd_kolbars")->pos());
        QCOMPARE(ButtonOf(window, "cmd_kolbarg_db")->pos(), ButtonOf(window, "cmd_kolbarg")->pos());
    }
    ButtonOf(window, "Command4")->click();
    QTRY_COMPARE_WITH_TIMEOUT(Started(folder.path()), QStringList{kolbar2}, 5000);
    Settle();
    QCOMPARE(Started(folder.path()), QStringList{kolbar2});
    QVERIFY(notes.texts.empty());
}

void LauncherTest::eachButtonStartsItsProgram_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("executable");
    QTest::newRow("Kolbar1") << "cmd_kolbar1"
                             << "kolbar1";
    QTest::newRow("Kolbar2") << "Command4"
                             << "kolbar2";
    QTest::newRow("KolbarS") << "cmd_kolbars"
                             << "kolbars";
    QTest::newRow("KolbarG") << "cmd_kolbarg"
                             << "kolbarg";
}

void LauncherTest::eachButtonStartsItsProgram() {
    QFETCH(QString, button);
    QFETCH(QString, executable);
    QTemporaryDir folder;
    for (const char* name :
         {"kolbar1", "kolbar2", "kolbars", "kolbarg", "kolbar1-db", "kolbar2-db", "kolbars-db", "kolbarg-db"}) {
        WriteStandIn(folder.path(), name);
    }
    common::RecordingNotifier notes;
    LauncherWindow window({folder.path(), 0, &notes});
    window.show();
    ButtonOf(window, qPrintable(button))->click();
    QTRY_COMPARE_WITH_TIMEOUT(Started(folder.path()), QStringList{executable}, 5000);
    Settle();
    QCOMPARE(Started(folder.path()), QStringList{executable});
    QVERIFY(notes.texts.empty());
    QVERIFY(window.isVisible());  // the launcher goes on
}

void LauncherTest::twoClicksStartTwoInstances() {
    QTemporaryDir folder;
    WriteStandIn(folder.path(), "kolbarg");
    common::RecordingNotifier notes;
    LauncherWindow window({folder.path(), 0, &notes});
    QAbstractButton* button = ButtonOf(window, "cmd_kolbarg");
    button->click();
    button->click();
    const QStringList twice{"kolbarg", "kolbarg"};
    QTRY_COMPARE_WITH_TIMEOUT(Started(folder.path()), twice, 5000);
    QVERIFY(notes.texts.empty());
}

void LauncherTest::unstartableProgramIsToldAndOthersGoOn_data() {
    // How kolbar2 is spoiled in the launcher's folder.
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<QString>("text");
    QTest::newRow("absent") << "absent"
                            << "can't find file - ";
    QTest::newRow("a folder") << "folder"
                              << "can't find file - ";
    QTest::newRow("not executable") << "plain"
                                    << "can't start program - ";
}

void LauncherTest::unstartableProgramIsToldAndOthersGoOn() {
    QFETCH(QString, spoil);
    QFETCH(QString, text);
    QTemporaryDir folder;
    WriteStandIn(folder.path(), "kolbar1");
    const QString path = QDir(folder.path()).filePath("kolbar2");
    if (spoil == "folder") {
        QVERIFY(QDir(folder.path()).mkdir("kolbar2"));
    } else if (spoil == "plain") {
        WriteStandIn(folder.path(), "kolbar2");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    }
    common::RecordingNotifier notes;
    LauncherWindow window({folder.path(), 0, &notes});
    window.show();
    ButtonOf(window, "Command4")->click();
    QCOMPARE(notes.texts, std::vector<std::string>{(text + path).toStdString()});
    ButtonOf(window, "cmd_kolbar1")->click();
    QTRY_COMPARE_WITH_TIMEOUT(Started(folder.path()), QStringList{"kolbar1"}, 5000);
    QCOMPARE(notes.texts.size(), std::size_t{1});
    QVERIFY(window.isVisible());

    // The start itself says the same, and refuses names with a folder in
    // them even where such a file exists.
    const StartResult direct = StartProgram(folder.path(), "kolbar2");
    QCOMPARE(StartFailureText(direct), text + path);
    QVERIFY(QDir(folder.path()).mkdir("sub"));
    WriteStandIn(folder.path() + "/sub", "kolbarg");
    for (const char* name : {"sub/kolbarg", "../kolbarg", "", ".."}) {
        QCOMPARE(StartProgram(folder.path(), name).outcome, StartOutcome::Missing);
    }
    Settle();
    QCOMPARE(Started(folder.path() + "/sub"), QStringList{});
}

void LauncherTest::onlyTheLauncherFolderIsSearched() {
    // A decoy kolbars lies in the current folder and on PATH; the launcher's
    // folder has none. Nothing may start, and the message names the
    // launcher's folder.
    QTemporaryDir folder;
    QTemporaryDir decoys;
    WriteStandIn(decoys.path(), "kolbars");
    const QString oldPath = qEnvironmentVariable("PATH");
    const QString oldCurrent = QDir::currentPath();
    qputenv("PATH", (decoys.path() + ":" + oldPath).toLocal8Bit());
    QVERIFY(QDir::setCurrent(decoys.path()));
    common::RecordingNotifier notes;
    {
        LauncherWindow window({folder.path(), 0, &notes});
        ButtonOf(window, "cmd_kolbars")->click();
    }
    Settle();
    qputenv("PATH", oldPath.toLocal8Bit());
    QVERIFY(QDir::setCurrent(oldCurrent));
    QCOMPARE(Started(decoys.path()), QStringList{});
    QCOMPARE(notes.texts,
             std::vector<std::string>{("can't find file - " + QDir(folder.path()).filePath("kolbars")).toStdString()});
}

void LauncherTest::exitClosesTheWindow() {
    QTemporaryDir folder;
    common::RecordingNotifier notes;
    LauncherWindow window({folder.path(), 0, &notes});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(ButtonOf(window, "Command9"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(notes.texts.empty());
}

// A load arrow of the pictograms is a shaft with a short head at its point:
// along the first half of the arrow nothing of it stands beyond the shaft's
// width, and its last seven units spread to the head's width. The plate
// field's left arrow runs from (4, 32) to (22, 32) in the pictogram's units,
// its top one from (48, 1) to (48, 11).
void LauncherTest::loadArrowsEndInAShortHead() {
    QImage image(96, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        DrawPictogram(p, Pictogram::PlateField);
    }
    const auto red = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.alpha() > 96 && c.red() > c.green() + 40;
    };
    // Left arrow: the tail half (x 4 to 12) only on the shaft (y 30 to 34).
    for (int x = 5; x <= 12; ++x) {
        QVERIFY2(red(x, 32), qPrintable(QString("no shaft at x %1").arg(x)));
        for (int y = 20; y < 44; ++y)
            if (std::abs(y - 32) > 2)
                QVERIFY2(!red(x, y), qPrintable(QString("beyond the shaft at %1, %2").arg(x).arg(y)));
    }
    // Its head: two pixels beside the axis, six before the point.
    QVERIFY(red(16, 30) && red(16, 34));
    // Top arrow: the head near its point (48, 11), the shaft alone above it.
    QVERIFY(red(46, 6) && red(50, 6));
    QVERIFY(!red(45, 2) && !red(51, 2));
}

QTEST_MAIN(LauncherTest)
#include "LauncherTest.moc"
