#include "common/ui/SuiteStart.h"

#include "common/ui/AccessibleNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionSlider>
#include <QToolButton>

namespace common {

namespace {

constexpr const char* kButtonReturnName = "suiteButtonReturn";

// Return or Enter on a push or tool button with the keyboard clicks it. The
// input boxes keep their own Enter (to the next box): only a button's key is
// taken here.
class ButtonReturn : public QObject {
public:
    explicit ButtonReturn(QObject* parent) : QObject(parent) { setObjectName(kButtonReturnName); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))) return false;
        if (!button->hasFocus() || !button->isEnabled()) return false;
        if (key->isAutoRepeat()) return true;  // one press a key stroke
        button->click();
        return true;
    }
};

// The scroll bars of the desktop's style with a handle that stands out: a
// grey handle on a light track, as desktops draw them. The Fusion style draws
// its handle lighter than the track it runs in; where the handle is long (a
// view a little smaller than what it shows) the short darker track reads as
// the handle, at the wrong end, and the bar seems to run backwards.
class SuiteStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) return QProxyStyle::drawComplexControl(control, option, painter, widget);
        const QColor track(250, 250, 250), handle(196, 196, 196), outline(140, 140, 140);
        painter->fillRect(bar->rect, track);
        // The arrows as the style draws them; the track and handle here.
        QStyleOptionSlider arrows = *bar;
        arrows.subControls &= ~(SC_ScrollBarGroove | SC_ScrollBarSlider | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
        QProxyStyle::drawComplexControl(control, &arrows, painter, widget);
        if (!(bar->subControls & SC_ScrollBarSlider) || bar->maximum <= bar->minimum) return;
        const QRect slider = subControlRect(control, bar, SC_ScrollBarSlider, widget);
        const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
        const bool hovered = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_MouseOver);
        painter->save();
        painter->setPen(outline);
        painter->setBrush(pressed ? handle.darker(125) : hovered ? handle.darker(110) : handle);
        painter->drawRect(slider.adjusted(1, 1, -2, -2));
        painter->restore();
    }
};

}  // namespace

QPalette SuiteLightPalette() {
    const QColor black(0, 0, 0), white(255, 255, 255), face(240, 240, 240), greyed(102, 102, 102);
    QPalette p;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::WindowText, off ? greyed : black);
        p.setColor(group, QPalette::Base, off ? face : white);
        p.setColor(group, QPalette::AlternateBase, QColor(245, 245, 245));
        p.setColor(group, QPalette::Text, off ? greyed : black);
        p.setColor(group, QPalette::PlaceholderText, greyed);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::ButtonText, off ? greyed : black);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
        p.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(group, QPalette::Dark, QColor(160, 160, 160));
        p.setColor(group, QPalette::Shadow, QColor(105, 105, 105));
        p.setColor(group, QPalette::Highlight, off ? QColor(204, 204, 204) : QColor(0, 120, 215));
        p.setColor(group, QPalette::HighlightedText, off ? black : white);
        p.setColor(group, QPalette::Link, QColor(0, 0, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(group, QPalette::ToolTipText, black);
    }
    return p;
}

void UseSuiteLooksAndKeys() {
    // The style first: a new style would put the palette back to its own.
    if (!dynamic_cast<SuiteStyle*>(QApplication::style()))
        QApplication::setStyle(new SuiteStyle(QApplication::style()->name()));
    QApplication::setPalette(SuiteLightPalette());
    UseAccessibleRoles();
    if (!qApp->findChild<QObject*>(kButtonReturnName, Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new ButtonReturn(qApp));
}

void StartSuiteProgram(const QString& name) {
    QApplication::setApplicationName(name);
    QApplication::setOrganizationName("Mervane");
    UseSuiteLooksAndKeys();
}

}  // namespace common
