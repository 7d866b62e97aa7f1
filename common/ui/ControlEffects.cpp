/*
 * Finds a window's controls by object name and gives each one an effect or a text, choosing what
 * to do by the Effect and by the control's Qt class. ApplyControlEffects in the header calls
 * EffectControl, then ApplyFlag or ApplyText, for each row, and the window tests read texts back
 * through ControlText.
 */
#include "common/ui/ControlEffects.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <stdexcept>

namespace common {

QWidget* EffectControl(const QWidget& window, const char* control) {
    // findChild searches every descendant, not only direct children, so names must be unique under
    // the window or which control is returned is not fixed.
    QWidget* found = window.findChild<QWidget*>(QString::fromLatin1(control));
    if (!found) throw std::logic_error(std::string("the window has no control named ") + control);
    return found;
}

void ApplyFlag(QWidget& control, Effect effect, bool on) {
    switch (effect) {
    case Effect::Enabled: control.setEnabled(on); break;
    case Effect::Visible: control.setVisible(on); break;
    case Effect::Checked:
        // Only buttons take Checked; on any other control the row changes nothing.
        if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
            // The program sets what the case holds: no handler runs for it.
            const QSignalBlocker block(button);
            button->setChecked(on);
        }
        break;
    case Effect::Focus:
        // Focus false does nothing: focus is never taken away from a control.
        if (on) control.setFocus(Qt::OtherFocusReason);
        break;
    // Text rows go to ApplyText instead.
    case Effect::Text: break;
    }
}

void ApplyText(QWidget& control, const QString& text) {
    if (auto* box = qobject_cast<QLineEdit*>(&control)) box->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&control)) label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&control)) button->setText(text);
}

QString ControlText(const QWidget& control) {
    if (auto* box = qobject_cast<const QLineEdit*>(&control)) return box->text();
    if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    // Any other kind reads as an empty string, the same as a label that shows nothing.
    return {};
}

}  // namespace common
