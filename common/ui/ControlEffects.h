#pragma once
// What a recheck does to a window's controls, declared as data: each row
// names a control (its object name), the effect (enabled, visible, checked,
// focus, or the text it shows) and the value of the program's state it
// follows. One function applies a program's rows to its window, so every
// effect of a check on a control is applied, and applied the same way.
#include <QString>
#include <QWidget>

#include <optional>
#include <span>
#include <string>

namespace common {

enum class Effect { Enabled, Visible, Checked, Focus, Text };

// What a row gives: a flag or a text, or none to leave the control alone.
using EffectFlag = std::optional<bool>;
using EffectText = std::optional<std::string>;

// The state's value a control follows; none leaves the control as it is (an
// effect that this run does not have: a recommended value not in force, a
// box that no correction rewrote).
template <class State>
struct ControlEffect {
    const char* control;
    Effect effect;
    std::optional<bool> (*flag)(const State&) = nullptr;         // Enabled, Visible, Checked, Focus
    std::optional<std::string> (*text)(const State&) = nullptr;  // Text
};

template <class State>
constexpr ControlEffect<State> FlagEffect(const char* control, Effect effect,
                                          std::optional<bool> (*flag)(const State&)) {
    return {control, effect, flag, nullptr};
}

template <class State>
constexpr ControlEffect<State> TextEffect(const char* control, std::optional<std::string> (*text)(const State&)) {
    return {control, Effect::Text, nullptr, text};
}

// The control of `window` named `control`; throws std::logic_error when the
// window has none, so that a mistyped row stops every window test.
QWidget* EffectControl(const QWidget& window, const char* control);

// One effect on one control: a flag (Enabled, Visible, Checked without
// emitting a click or a toggle, Focus when true) or a text (a line edit's,
// a label's or a button's).
void ApplyFlag(QWidget& control, Effect effect, bool on);
void ApplyText(QWidget& control, const QString& text);

// Applies every row of `effects` to the controls of `window`, in order.
template <class State>
void ApplyControlEffects(QWidget& window, std::span<const ControlEffect<State>> effects, const State& state) {
    for (const ControlEffect<State>& row : effects) {
        QWidget* control = EffectControl(window, row.control);
        if (row.effect == Effect::Text) {
            if (const std::optional<std::string> text = row.text(state))
                ApplyText(*control, QString::fromStdString(*text));
        } else if (const std::optional<bool> on = row.flag(state)) {
            ApplyFlag(*control, row.effect, *on);
        }
    }
}

// The text a control of any kind shows (a line edit's, a label's or a
// button's), for the window tests that read an effect back.
QString ControlText(const QWidget& control);

}  // namespace common
