// Where every control of the four main windows stands, pixel for pixel: at
// the window's start size, after the user resizes it, maximised and back
// again. Each window is compared with its list of rectangles under
// tests/common/ui/fixtures/places, a line a widget (its path of object
// names, an unnamed one by its class and place among its parent's
// children), so that a box placed 50 pixels wide instead of 70, or a frame
// that moved, names itself. MERVANE_WRITE_PLACES=1 writes the lists anew.
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "tests/common/ui/WidgetPath.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QFile>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using windowtest::PathOf;

struct Program {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

template <class Window, class Options>
std::unique_ptr<QWidget> Make() {
    static common::RecordingNotifier notifier;
    static common::MemorySettingsStore settings;
    return windowtest::MakeMainWindow<Window, Options>(notifier, settings);
}

const Program kPrograms[] = {
    {"kolbarg", Make<kolbarg::MainWindow, kolbarg::MainWindowOptions>},
    {"kolbars", Make<kolbars::MainWindow, kolbars::MainWindowOptions>},
    {"kolbar1", Make<kolbar1::MainWindow, kolbar1::MainWindowOptions>},
    {"kolbar2", Make<kolbar2::MainWindow, kolbar2::MainWindowOptions>},
};

// Every widget of `window` with its rectangle in its parent, in the order
// of the widget tree; the menus' own pop-ups, which stand nowhere, left out.
QStringList Places(const QWidget* window, const QString& state) {
    QStringList lines{QString("[%1] window %2x%3").arg(state).arg(window->width()).arg(window->height())};
    std::function<void(const QWidget*)> walk = [&](const QWidget* parent) {
        for (const QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isWindow()) continue;
            const QRect g = w->geometry();
            lines << QString("%1 %2 %3 %4 %5")
                         .arg(PathOf(w, window))
                         .arg(g.x())
                         .arg(g.y())
                         .arg(g.width())
                         .arg(g.height());
            walk(w);
        }
    };
    walk(window);
    return lines;
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}

QString FixturePath(const char* program) {
    return QString(MERVANE_SOURCE_DIR "/tests/common/ui/fixtures/places/%1.txt").arg(program);
}

}  // namespace

class ControlPlacesTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlStandsWhereItStood();
};

void ControlPlacesTest::everyControlStandsWhereItStood() {
    for (const Program& p : kPrograms) {
        const auto window = p.make();
        Settle();
        QStringList lines = Places(window.get(), "start");
        window->resize(window->width() - 100, window->height() - 80);
        Settle();
        lines << Places(window.get(), "resized");
        window->showMaximized();
        Settle();
        lines << Places(window.get(), "maximised");
        window->showNormal();
        Settle();
        lines << Places(window.get(), "normal");

        const QString text = lines.join('\n') + '\n';
        QFile file(FixturePath(p.name));
        if (qEnvironmentVariableIsSet("MERVANE_WRITE_PLACES")) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text.toUtf8());
            continue;
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(FixturePath(p.name)));
        const QStringList expected = QString::fromUtf8(file.readAll()).split('\n');
        const QStringList actual = text.split('\n');
        for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i) {
            if (expected[i] != actual[i]) {
                QFAIL(qPrintable(
                    QString("%1, line %2: %3 instead of %4").arg(p.name).arg(i + 1).arg(actual[i], expected[i])));
            }
        }
        QCOMPARE(actual.size(), expected.size());
    }
}

QTEST_MAIN(ControlPlacesTest)
#include "ControlPlacesTest.moc"
