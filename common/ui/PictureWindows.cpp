#include "common/ui/PictureWindows.h"

#include "common/ui/ExplanationWindow.h"

#include <QLabel>
#include <QPainter>

namespace common {

QPixmap Blank(int w, int h) {
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::white);
    return pixmap;
}

QFont PictureFont(int pixels, bool bold) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

ExplanationWindow* PictureWindow(const QString& caption, const QPixmap& picture, QWidget* owner) {
    auto* window = new ExplanationWindow(caption, QString(), owner);
    QLabel* label = window->Text();
    label->setObjectName("Picture1");
    label->setMinimumWidth(0);
    label->setWordWrap(false);
    label->setPixmap(picture);
    label->setFixedSize(picture.size());
    window->setWindowFlags(window->windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    return window;
}

// The table of basic usage factors of the WSD format.
QPixmap UsageFactorTable() {
    QPixmap pixmap = Blank(401, 205);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(PictureFont(12, true));
    p.drawText(QRect(8, 6, 385, 18), Qt::AlignLeft, "DNV-OS-C201, Sec 2, E201");
    p.setFont(PictureFont(12));
    p.drawText(QRect(8, 26, 385, 18), Qt::AlignLeft, "Table E1  Basic usage factor n0");
    const char* conditions[] = {"a)", "b)", "c)", "d)", "e)"};
    const char* factors[] = {"0.60", "0.80", "1.00", "1.00", "1.00"};
    const int left = 8, top = 52, first = 130, cell = 52, row = 22;
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(left, top, first + 5 * cell, 2 * row);
    p.drawLine(left, top + row, left + first + 5 * cell, top + row);
    p.drawText(QRect(left + 4, top, first - 8, row), Qt::AlignVCenter, "Loading condition");
    p.drawText(QRect(left + 4, top + row, first - 8, row), Qt::AlignVCenter, "n0");
    for (int i = 0; i < 5; ++i) {
        const int x = left + first + i * cell;
        p.drawLine(x, top, x, top + 2 * row);
        p.drawText(QRect(x, top, cell, row), Qt::AlignCenter, conditions[i]);
        p.drawText(QRect(x, top + row, cell, row), Qt::AlignCenter, factors[i]);
    }
    p.setFont(PictureFont(11));
    p.drawText(QRect(8, 110, 385, 90), Qt::TextWordWrap,
               "The footnotes of the table give raised factors for loading conditions with environmental "
               "loads, and the 0.75 factor below which environmental loads may be disregarded: see the "
               "standard.");
    return pixmap;
}

ExplanationWindow* UsageFactorWindow(QWidget* owner) {
    ExplanationWindow* window = PictureWindow("Basic Usage factor", UsageFactorTable(), owner);
    window->SetBackgroundCloses(true);
    return window;
}

}  // namespace common
