#include "common/ui/PlateWindowParts.h"

#include "common/core/Rounding.h"
#include "common/ui/PictureBox.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace common {

QGroupBox* MakePlateFrame(const QString& title, const char* name, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    QFont captionFont("Liberation Sans");
    captionFont.setStyleHint(QFont::SansSerif);
    captionFont.setPointSizeF(9.75);
    frame->setFont(captionFont);
    // The caption takes the frame's WindowText; the frame's children are
    // given the window's own font and palette back when they are added.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 0, 255));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 0, 255));
    frame->setPalette(palette);
    return frame;
}

namespace {

// The text colour of every state set explicitly, so that it holds against
// the colour the frame around gives its contents.
void SetTextColours(QWidget* widget, const QPalette& from) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, from.color(group, QPalette::WindowText));
    widget->setPalette(palette);
}

}  // namespace

void UseWindowLook(QWidget* inner, const QWidget* window) {
    inner->setFont(window->font());
    SetTextColours(inner, window->palette());
}

void SetUpPlatePicture(PictureBox* picture) {
    picture->setBackColour(kWhite);
    picture->setBorderStyle(1);
    // The border in the window's text colour, not the frame caption's blue.
    if (const QWidget* window = picture->window()) SetTextColours(picture, window->palette());
}

void FitLabels(QWidget* container) {
    const auto siblings = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->isVisibleTo(container)) continue;
        const QRect place = label->geometry();
        if (label->wordWrap()) {
            // A note of several lines keeps its place: its lines fit its height.
            SetSmallerUntilFits(label, [label, place] {
                const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, place.width(), 100000),
                                                                     Qt::TextWordWrap, label->text());
                return text.width() <= place.width() && text.height() <= place.height();
            });
            continue;
        }
        // The room: up to the nearest control to the right on the same line
        // (a caption whose place runs under its box ends before the box).
        int right = container->width() > 0 ? container->width() : place.right() + 1000;
        bool boxed = false;
        for (QWidget* other : siblings) {
            if (other == label || !other->isVisibleTo(container)) continue;
            const QRect g = other->geometry();
            if (g.left() > place.left() && g.top() < place.bottom() && g.bottom() > place.top()) {
                right = std::min(right, g.left());
                boxed = true;
            }
        }
        const int before = right - 2 - place.left();
        const int room = boxed && before < place.width() ? before : std::max(place.width(), before);
        SetSmallerUntilFits(
            label, [label, room] { return label->fontMetrics().horizontalAdvance(label->text()) + 1 <= room; });
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
        label->resize(std::max(place.width(), std::min(room, needed)), place.height());
    }
}

QSize PlateWindowSize(double dpi) {
    const double f = dpi / 96.0;
    return {static_cast<int>(std::lround(f * 1024)), static_cast<int>(std::lround(f * 0.95 * 768))};
}

namespace {
int Whole(double twips) { return static_cast<int>(RoundHalfEven(twips)); }
}  // namespace

PlateLayout LayOutPlateWindow(int FW, int FH, int W1, int H1, int pic3Left, const PlateLayoutFactors& k) {
    PlateLayout out;
    out.fr1 = QRect(Whole(0.01 * FW), 0, W1, H1);

    const int W2 = Whole((FW - W1) - k.sketchGap * FW);
    const int H2 = H1;
    out.fr2 = QRect(Whole(W1 + 0.02 * FW), 0, W2, H2);
    const double pic2W = 0.96 * W2, pic2H = 0.92 * H2;
    out.pic2 = QRect(Whole((W2 - pic2W) / 2), Whole((H2 - pic2H) * 1.3 / 2), Whole(pic2W), Whole(pic2H));

    const int W3 = Whole(k.outputWidth * FW);
    const int H3 = Whole((FH - H2) - k.outputGap * FH);
    out.fr3 = QRect(Whole(0.01 * FW), Whole(k.outputTop * H1), W3, H3);
    const double pic3W = 0.98 * W3, pic3H = 0.9 * H3;
    out.pic3 = QRect(pic3Left, Whole((H3 - pic3H) * 1.3 / 2), Whole(pic3W), Whole(pic3H));
    return out;
}

QRect TwipsToPx(const QRect& r, double dpi) {
    return QRect(TwipsToPx(r.x(), dpi), TwipsToPx(r.y(), dpi), TwipsToPx(r.width(), dpi), TwipsToPx(r.height(), dpi));
}

void PlacePlateFrames(const PlateFrames& w, const PlateLayout& l, double dpi) {
    w.fr1->setGeometry(TwipsToPx(l.fr1, dpi));
    w.fr2->setGeometry(TwipsToPx(l.fr2, dpi));
    w.pic2->setGeometry(TwipsToPx(l.pic2, dpi));
    w.fr3->setGeometry(TwipsToPx(l.fr3, dpi));
    w.pic3->setGeometry(TwipsToPx(l.pic3, dpi));
}

}  // namespace common
