// A message box about a case comes after the window shows that case: what
// the user reads in the window while a box is up (the list, the result
// panel, the pictures, the boxes, the title) is what the window shows once
// the box is gone, in every program.
#include "tests/common/ui/MessageBoxCloser.h"
#include "tests/common/ui/WindowSnapshot.h"
#include "common/core/TextFile.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

// The user who reads the window while each message is up: every message
// is kept with a snapshot of the window as it stands then.
class WindowReader : public common::RecordingNotifier {
public:
    void Warning(const std::string& text) override {
        RecordingNotifier::Warning(text);
        Read();
    }
    void Message(const std::string& text) override {
        RecordingNotifier::Message(text);
        Read();
    }
    const QWidget* window = nullptr;
    std::vector<QStringList> seen;  // one snapshot per text

private:
    void Read() { seen.push_back(window ? windowtest::WindowSnapshot(window) : QStringList()); }
};

template <class Window, class Options>
struct Tested : windowtest::TestedWindow<Window, Options, WindowReader> {
    using Base = windowtest::TestedWindow<Window, Options, WindowReader>;
    using Base::notifier;
    using Base::window;

    Tested() {
        notifier.window = window.get();
        (void)windowtest::ShowActive(window.get());
        Forget();
    }
    void Forget() {
        notifier.texts.clear();
        notifier.seen.clear();
    }
    void Type(const char* box, const QString& text, const char* next = "iproj") {
        windowtest::TypeAndLeave(window->template findChild<QLineEdit*>(box), text,
                                 window->template findChild<QLineEdit*>(next));
    }
    // Each message that came while the window showed something else than
    // it shows now, with the difference. The colour of a box that the
    // focus is just entering is no view of the case.
    static QStringList Views(QStringList lines) {
        static const QRegularExpression colours(R"(( #[0-9a-f]{6}){3} .*$)");
        for (QString& line : lines)
            if (line.startsWith("box ")) line.remove(colours);
        return lines;
    }
    QString Stale() const {
        const QStringList now = Views(windowtest::WindowSnapshot(window.get()));
        QString out;
        for (std::size_t i = 0; i < notifier.seen.size(); ++i) {
            const QString when = "while \"" + QString::fromStdString(notifier.texts[i]) + "\" was up";
            const QString difference = windowtest::SnapshotDifference(Views(notifier.seen[i]), now, when);
            if (difference != when) out += difference + "\n";
        }
        return out;
    }
};

}  // namespace

class MessagesAfterViewsTest : public QObject {
    Q_OBJECT
private slots:
    void girderCheckThatFails();
    void girderBoxOverTheListOfItsCase();
    void plateFieldBoxRefusedAfterAnother();
    void plateStripFileWithWarnings();
    void stiffenerLengthCorrected();
};

// A WSD girder with t 12.5 and Sigx1 = Sigx3 = -250: "Error in calculation"
// comes over the list of this case, not over the green rows of the case
// before.
void MessagesAfterViewsTest::girderCheckThatFails() {
    Tested<kolbarg::MainWindow, kolbarg::MainWindowOptions> w;
    w.window->findChild<QRadioButton*>("opt_wsd")->click();
    w.Type("it", "12.5");
    w.Type("isigx1", "-250");
    w.Forget();
    w.Type("isigx3", "-250");
    QVERIFY(std::find(w.notifier.texts.begin(), w.notifier.texts.end(), "Error in calculation") !=
            w.notifier.texts.end());
    QCOMPARE(w.Stale(), QString());
}

// The same with the program's own modal box, read while it is up: the
// result list behind it is the list it stays once the box is closed.
void MessagesAfterViewsTest::girderBoxOverTheListOfItsCase() {
    common::MessageBoxCloser user;
    common::MemorySettingsStore settings;
    kolbarg::MainWindowOptions options;
    options.applicationFolder = QDir::currentPath();
    options.settings = &settings;  // no notifier: real message boxes
    kolbarg::MainWindow window(options);
    QVERIFY(windowtest::ShowActive(&window));
    auto* list = window.findChild<QTreeWidget*>("ListView1");
    std::vector<QStringList> seen;
    user.whileUp = [&] { seen.push_back(windowtest::ListColumn(list, 0)); };
    window.findChild<QRadioButton*>("opt_wsd")->click();
    windowtest::TypeBoxes(&window, {{"it", "12.5"}, {"isigx1", "-250"}, {"isigx3", "-250"}});
    QVERIFY(user.Settles());
    QVERIFY2(user.shown.contains("Error in calculation"), qPrintable(user.shown.join(" | ")));
    QCOMPARE(seen.size(), static_cast<std::size_t>(user.shown.size()));
    const qsizetype error = user.shown.indexOf("Error in calculation");
    QCOMPARE(seen[static_cast<std::size_t>(error)], windowtest::ListColumn(list, 0));
}

// Kolbar1: "O.25" typed into t and refused by the print command, then -8:
// the warning " 0.1 <= t " comes over the panel that names -8, not over the
// reason given for "O.25".
void MessagesAfterViewsTest::plateFieldBoxRefusedAfterAnother() {
    Tested<kolbar1::MainWindow, kolbar1::MainWindowOptions> w;
    auto* t = w.window->findChild<QLineEdit*>("it");
    windowtest::FocusAndSelectAll(t);
    QTest::keyClicks(t, "O.25");
    w.window->findChild<QAction*>("mnuprint1")->trigger();
    QCOMPARE(w.notifier.texts.size(), std::size_t{1});  // refused: nothing printed
    w.Forget();
    windowtest::FocusAndSelectAll(t);
    QTest::keyClicks(t, "-8");
    QTest::keyClick(t, Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(w.notifier.texts, std::vector<std::string>{" 0.1 <= t "});
    QCOMPARE(w.Stale(), QString());
}

// Kolbar2: a file whose gm is -0 opened after another case: its warnings
// come over the title and the output of the file just opened, not over the
// green usage factor of the case before.
void MessagesAfterViewsTest::plateStripFileWithWarnings() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strip = QString(MERVANE_SOURCE_DIR) + "/tests/kolbar2/files/fixtures/strip.kbr2";
    QStringList lines = QString::fromLatin1(windowtest::FileBytes(strip)).split("\r\n");
    QCOMPARE(lines.value(6), QString("1.1"));  // gm
    lines[6] = "-0";
    const QString bad = dir.filePath("bad.kbr2");
    QVERIFY(common::SaveFileAtomic(bad.toStdString(), lines.join("\r\n").toStdString()));

    Tested<kolbar2::MainWindow, kolbar2::MainWindowOptions> w;
    w.files.Answer(strip);
    w.window->findChild<QAction*>("mnuopen")->trigger();
    QVERIFY(w.notifier.texts.empty());
    w.files.Answer(bad);
    w.window->findChild<QAction*>("mnuopen")->trigger();
    QVERIFY(!w.notifier.texts.empty());
    QVERIFY(windowtest::ShownTitle(w.window.get()).contains("bad.kbr2"));
    QCOMPARE(w.Stale(), QString());
}

// KolbarS: s1 typed longer than the span; the correction's warning comes
// over the box that shows the corrected value and the list of the corrected
// case.
void MessagesAfterViewsTest::stiffenerLengthCorrected() {
    Tested<kolbars::MainWindow, kolbars::MainWindowOptions> w;
    w.Type("is1", "5000");
    QCOMPARE(w.notifier.texts, std::vector<std::string>{" s1 <= l, Program corrects the value  "});
    QCOMPARE(w.Stale(), QString());
}

QTEST_MAIN(MessagesAfterViewsTest)
#include "MessagesAfterViewsTest.moc"
