// The launcher on a screen smaller than its window (800 x 600 at 144 dots per
// inch), in the suite's looks: its panel scrolls both ways, and each scroll
// bar shows its handle where the view is: at the start with the panel's left
// (top) edge in view, at the end with its right (bottom) edge, the handle
// drawn darker than the track it runs in so that the user sees it there.
#include "launcher/LauncherWindow.h"

#include "common/ui/SuiteStart.h"
#include "tests/common/ui/OffscreenScreen.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// The handle's place on `bar` as the style lays it out for its value.
QRect HandleRect(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

// The mean grey of the drawn bar along its middle line, inside `handle` and
// on the track outside it (the arrows left out).
std::pair<double, double> HandleAndTrackGrey(QScrollBar* bar, const QRect& handle) {
    const QImage image = bar->grab().toImage().scaled(bar->size());
    const bool across = bar->orientation() == Qt::Horizontal;
    const int length = across ? bar->width() : bar->height();
    const int thickness = across ? bar->height() : bar->width();
    const int arrow = thickness;  // the arrow buttons are square
    double inSum = 0, outSum = 0;
    int in = 0, out = 0;
    for (int k = arrow + 2; k < length - arrow - 2; ++k) {
        const QPoint p = across ? QPoint(k, thickness / 2) : QPoint(thickness / 2, k);
        const int grey = qGray(image.pixel(p));
        const int along = across ? p.x() : p.y();
        const int from = across ? handle.left() : handle.top();
        const int to = across ? handle.right() : handle.bottom();
        if (along > from + 2 && along < to - 2) inSum += grey, ++in;
        else if (along < from - 1 || along > to + 1) outSum += grey, ++out;
    }
    return {in ? inSum / in : 0, out ? outSum / out : 255};
}

}  // namespace

class LauncherScrollTest : public QObject {
    Q_OBJECT
private slots:
    void eachBarShowsItsHandleWhereTheViewIs();
};

void LauncherScrollTest::eachBarShowsItsHandleWhereTheViewIs() {
    common::UseSuiteLooksAndKeys();
    launcher::LauncherWindow window({QDir::tempPath(), 0, nullptr});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* scroll = window.findChild<QScrollArea*>("launcherscroll");
    QVERIFY(scroll);
    QWidget* canvas = scroll->widget();
    const QSize view = scroll->viewport()->size();
    for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()}) {
        const bool across = bar->orientation() == Qt::Horizontal;
        const QByteArray which = across ? "horizontal" : "vertical";
        QVERIFY2(bar->isVisible() && bar->maximum() > 0, which);
        for (const bool atEnd : {false, true}) {
            bar->setValue(atEnd ? bar->maximum() : bar->minimum());
            QApplication::processEvents();
            const QByteArray where = which + (atEnd ? " at its end" : " at its start");
            // The view: the panel's near edge at the start, its far edge at the end.
            const int shown = across ? -canvas->x() : -canvas->y();
            QCOMPARE(shown, bar->value());
            const int farEdge = across ? canvas->x() + canvas->width() : canvas->y() + canvas->height();
            if (atEnd) QCOMPARE(farEdge, across ? view.width() : view.height());
            else QCOMPARE(shown, 0);
            // The handle: at that end of the bar, and seen there.
            const QRect handle = HandleRect(bar);
            const int track = across ? bar->width() : bar->height();
            const int middle = across ? handle.center().x() : handle.center().y();
            QVERIFY2(atEnd ? middle > track / 2 : middle < track / 2, where);
            const auto [handleGrey, trackGrey] = HandleAndTrackGrey(bar, handle);
            QVERIFY2(handleGrey + 20 < trackGrey,
                     where + ": handle " + QByteArray::number(handleGrey) + ", track " + QByteArray::number(trackGrey));
        }
    }
}

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!windowtest::UseOffscreenScreen(dir, QSize(800, 600), 144)) return 1;
    QApplication app(argc, argv);
    LauncherScrollTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LauncherScrollTest.moc"
