#include "kolbars/ui/Explanations.h"

#include "common/ui/ExplanationWindow.h"
#include "common/ui/PictureWindows.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace kolbars {

namespace {

using common::Blank;
using common::PictureFont;

const QColor kSteel(90, 90, 90);
const QColor kChecked(0, 85, 152);
const QColor kField(255, 236, 160);

// Side views of a plate with stiffeners between two girders: sniped above,
// continuous below.
QPixmap ContinuousSniped() {
    QPixmap pixmap = Blank(300, 313);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    auto view = [&](int top, bool sniped) {
        p.setFont(PictureFont(12, true));
        p.setPen(Qt::black);
        p.drawText(QRect(10, top, 280, 18), Qt::AlignLeft, sniped ? "Sniped stiffener" : "Continuous stiffener");
        const int plate = top + 30;
        p.fillRect(10, plate, 280, 5, kSteel);     // the plate
        p.fillRect(30, plate + 5, 8, 70, kSteel);  // girder webs
        p.fillRect(262, plate + 5, 8, 70, kSteel);
        p.fillRect(22, plate + 75, 24, 5, kSteel);  // girder flanges
        p.fillRect(254, plate + 75, 24, 5, kSteel);
        if (sniped) {
            QPainterPath stiffener;
            stiffener.moveTo(52, plate + 5);
            stiffener.lineTo(248, plate + 5);
            stiffener.lineTo(236, plate + 30);
            stiffener.lineTo(64, plate + 30);
            stiffener.closeSubpath();
            p.fillPath(stiffener, kChecked);
        } else {
            p.fillRect(10, plate + 5, 280, 25, kChecked);
            p.fillRect(30, plate + 5, 8, 25, kSteel.darker(130));
            p.fillRect(262, plate + 5, 8, 25, kSteel.darker(130));
        }
    };
    view(4, true);
    p.setFont(PictureFont(11));
    p.setPen(Qt::black);
    p.drawText(QRect(10, 118, 280, 44), Qt::TextWordWrap,
               "A sniped stiffener is taken only as a buckling stiffener: it takes no part in the global "
               "strength, and As = 0 in Eq 7.1 of DNV-RP-C201.");
    view(180, false);
    return pixmap;
}

// Plan view of a stiffened panel: girders at distance L, stiffeners across
// them, the stiffener under check with its plate fields s1 and s2, and the
// panel height Lg.
QPixmap GirderDefinition() {
    QPixmap pixmap = Blank(340, 328);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(PictureFont(12));
    const int left = 60, right = 280, top = 30, bottom = 250;
    const int stiffeners[] = {55, 95, 135, 175, 215};
    const int checked = 2;
    // The plate fields on either side of the stiffener under check.
    p.fillRect(left, stiffeners[checked - 1], right - left, stiffeners[checked] - stiffeners[checked - 1], kField);
    p.fillRect(left, stiffeners[checked], right - left, stiffeners[checked + 1] - stiffeners[checked],
               kField.darker(110));
    p.setPen(QPen(kSteel, 2));
    for (int i = 0; i < 5; ++i) {
        if (i == checked) continue;
        p.drawLine(left, stiffeners[i], right, stiffeners[i]);
    }
    p.setPen(QPen(kChecked, 4));
    p.drawLine(left, stiffeners[checked], right, stiffeners[checked]);
    p.setPen(QPen(Qt::black, 5));
    p.drawLine(left, top, left, bottom);  // girders
    p.drawLine(right, top, right, bottom);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(QRect(right + 6, (stiffeners[checked - 1] + stiffeners[checked]) / 2 - 8, 40, 16), Qt::AlignLeft, "s1");
    p.drawText(QRect(right + 6, (stiffeners[checked] + stiffeners[checked + 1]) / 2 - 8, 40, 16), Qt::AlignLeft, "s2");
    // L between the girders, Lg over the whole panel height.
    p.drawLine(left, bottom + 18, right, bottom + 18);
    p.drawText(QRect(left, bottom + 20, right - left, 16), Qt::AlignCenter, "L");
    p.drawLine(left - 30, top, left - 30, bottom);
    p.drawText(QRect(4, (top + bottom) / 2 - 8, 22, 16), Qt::AlignRight, "Lg");
    p.drawText(QRect(10, bottom + 42, 320, 34), Qt::TextWordWrap | Qt::AlignHCenter,
               "The girder span Lg is the total panel height.");
    return pixmap;
}

}  // namespace

common::ExplanationWindow* MakeExplanation(const QString& key, QWidget* owner) {
    common::ExplanationWindow* window = nullptr;
    if (key == "InfoUF") {
        window = common::UsageFactorWindow(owner);
    } else if (key == "Infomoment") {
        window = common::MomentFactorWindow(owner);
    } else if (key == "infoCONT") {
        window = common::PictureWindow("Continuous/Sniped stiffener", ContinuousSniped(), owner);
    } else if (key == "InfoKolbarS") {
        window = common::PictureWindow("Girder definition", GirderDefinition(), owner);
        // Centred on the screen, wherever the main window stands.
        window->adjustSize();
        if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
    } else if (key == "InfoSTRESS") {
        window = new common::ExplanationWindow(
            "Stresses",
            "The Sigx-, Sigy- and Tau-stresses are global stresses and not a result from lateral bending of the "
            "stiffener ",
            owner);
        window->Text()->setObjectName("stress_text");
    }
    if (window) window->setObjectName(key);
    return window;
}

}  // namespace kolbars
