#pragma once
// What a usage-factor chart must show at its opening size, the same for
// every program's chart.
#include "common/ui/ResultWindows.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QChart>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace windowtest {

// The chart at its opening size: a title on both axes; the x labels level
// and no more of them than fit side by side in the plot (KolbarG's upright
// labels, one every 50 steps, collapsed to ":"); every point of every curve
// inside the y range, the designed -1 to 3 widened as far as they need.
inline void ChartIsReadable(common::UsageFactorChartWindow* chart, const QString& screenshot, int yDecimals = 1) {
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QVERIFY(!chart->AxisX()->titleText().isEmpty());
    QCOMPARE(chart->AxisY()->titleText(), QString("Usage Factor"));
    QValueAxis* x = chart->AxisX();
    QCOMPARE(x->labelsAngle(), 0);
    const QFontMetrics metrics(x->labelsFont());
    const int label = std::max(metrics.horizontalAdvance(QString::number(int(x->min()))),
                               metrics.horizontalAdvance(QString::number(int(x->max()))));
    const int labels = int((x->max() - x->min()) / x->tickInterval()) + 1;
    const double plot = chart->Chart()->plotArea().width();
    QVERIFY2(labels * label * 1.5 <= plot,
             qPrintable(QString("%1 labels of %2 px in %3 px").arg(labels).arg(label).arg(plot)));
    QVERIFY(labels >= 3);
    double low = 0, high = 0;
    for (int k = 0; k < 4; ++k) {
        for (const QPointF& p : chart->Series(k)->points()) low = std::min(low, p.y()), high = std::max(high, p.y());
    }
    QVERIFY2(chart->AxisY()->min() <= low && high <= chart->AxisY()->max(),
             qPrintable(QString("curves %1 to %2, axis %3 to %4")
                            .arg(low)
                            .arg(high)
                            .arg(chart->AxisY()->min())
                            .arg(chart->AxisY()->max())));
    QVERIFY(chart->AxisY()->min() <= -1 && chart->AxisY()->max() >= 3);  // the designed range at least
    // The y axis labels as drawn, with `yDecimals` decimals each ("-1.0" ...
    // "3.0" for one, never "-1.00"; "-1" ... "3" for none).
    QStringList drawn;
    for (QGraphicsItem* item : chart->Chart()->scene()->items()) {
        if (!item->isVisible()) continue;
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) drawn << text->toPlainText();
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item)) drawn << simple->text();
    }
    const bool designed = chart->AxisY()->min() == -1 && chart->AxisY()->max() == 3;
    for (int k = -1; designed && k <= 3; ++k) {
        const QString label = QString::number(k) + (yDecimals > 0 ? "." + QString(yDecimals, '0') : QString());
        QVERIFY2(drawn.contains(label), qPrintable(label + " not among " + drawn.join(" ")));
    }
    const QRegularExpression decimals("^-?\\d+\\.(\\d+)$");
    for (const QString& text : drawn) {
        const QRegularExpressionMatch m = decimals.match(text);
        QVERIFY2(!m.hasMatch() || m.captured(1).size() == yDecimals, qPrintable(text));
    }
    SaveScreenshot(chart, screenshot);
}

}  // namespace windowtest
