#pragma once
// The table test of a program's declared control effects: each row of the
// declaration has a case of steps done through the real window (typing
// into boxes, options clicked), each step followed by what the control
// must show. A step's expectation is the value worked out for that case, so
// a row left out of the declaration, or applied wrongly, fails its case.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/ui/ControlEffects.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace windowtest {

template <class Fixture>
struct EffectStep {
    std::function<void(Fixture&)> action;
    std::variant<bool, QString> shown;  // a flag, or the text the control shows
};

template <class Fixture>
struct EffectCase {
    const char* control;
    common::Effect effect;
    std::vector<EffectStep<Fixture>> steps;
};

// A program's main window started beside the tables, as a case's steps
// drive it.
template <class Window, class Options>
struct EffectWindow : MainWindowFinders<EffectWindow<Window, Options>> {
    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    std::unique_ptr<Window> window;

    EffectWindow() {
        Options options;
        options.applicationFolder = QDir::currentPath();  // the tables beside the programs
        options.notifier = &notifier;
        options.settings = &settings;
        window = std::make_unique<Window>(options);
        ShowActive(window.get());
    }
    auto& In() { return window->State().Input; }
    // Types over the box's text and leaves it for `next`.
    void Type(const char* name, const QString& text, const char* next = "iproj") {
        TypeAndLeave(this->Box(name), text, this->Box(next));
    }
    void Click(const char* name) { this->template Get<QAbstractButton>(name)->click(); }
};

// The usual steps: a box typed into and left, a control clicked, and a field
// of the case set as a dialog or a file sets it followed by `box` typed into
// and left (the recheck).
template <class Fixture>
EffectStep<Fixture> Typed(const char* box, const char* text, std::variant<bool, QString> shown) {
    return {[box, text](Fixture& f) { f.Type(box, text); }, std::move(shown)};
}
template <class Fixture>
EffectStep<Fixture> Clicked(const char* control, std::variant<bool, QString> shown) {
    return {[control](Fixture& f) { f.Click(control); }, std::move(shown)};
}
template <class Fixture, class Input>
EffectStep<Fixture> Rechecked(std::function<void(Input&)> set, const char* box, const char* text,
                              std::variant<bool, QString> shown) {
    return {[set, box, text](Fixture& f) {
                set(f.In());
                f.Type(box, text);
            },
            std::move(shown)};
}

inline const char* EffectName(common::Effect effect) {
    switch (effect) {
    case common::Effect::Enabled: return "enabled";
    case common::Effect::Visible: return "visible";
    case common::Effect::Checked: return "checked";
    case common::Effect::Focus: return "focus";
    case common::Effect::Text: return "text";
    }
    return "?";
}

// What `control` of `window` shows of `effect`, as a step states it.
inline std::variant<bool, QString> ShownEffect(const QWidget& window, const QWidget& control, common::Effect effect) {
    switch (effect) {
    case common::Effect::Enabled: return control.isEnabled();
    case common::Effect::Visible: return control.isVisibleTo(&window);
    case common::Effect::Checked: {
        const auto* button = qobject_cast<const QAbstractButton*>(&control);
        return button && button->isChecked();
    }
    case common::Effect::Focus: return QApplication::focusWidget() == &control;
    case common::Effect::Text: return common::ControlText(control);
    }
    return false;
}

inline QString ShownText(const std::variant<bool, QString>& v) {
    if (const bool* flag = std::get_if<bool>(&v)) return *flag ? "true" : "false";
    return "\"" + std::get<QString>(v) + "\"";
}

// The rows of `declared` without a case and the cases without a row, then
// every step whose control does not show what it states: empty when all
// hold. `make` gives a fresh, started window for each case.
template <class Fixture, class State>
QStringList EffectTableFailures(std::span<const common::ControlEffect<State>> declared,
                                const std::vector<EffectCase<Fixture>>& cases,
                                const std::function<std::unique_ptr<Fixture>()>& make) {
    QStringList failures;
    std::set<std::pair<std::string, common::Effect>> rows, tested;
    for (const auto& row : declared) rows.insert({row.control, row.effect});
    for (const auto& c : cases) tested.insert({c.control, c.effect});
    for (const auto& row : rows)
        if (!tested.count(row)) failures << QString("no case for %1 %2").arg(row.first.c_str(), EffectName(row.second));
    for (const auto& c : tested)
        if (!rows.count(c)) failures << QString("%1 %2 is not declared").arg(c.first.c_str(), EffectName(c.second));
    for (const EffectCase<Fixture>& c : cases) {
        const std::unique_ptr<Fixture> f = make();
        QWidget& window = *f->window;
        const QWidget* control = common::EffectControl(window, c.control);
        int step = 0;
        for (const EffectStep<Fixture>& s : c.steps) {
            ++step;
            s.action(*f);
            QApplication::processEvents();
            const auto shown = ShownEffect(window, *control, c.effect);
            if (shown != s.shown)
                failures << QString("%1 %2, step %3: %4 where %5 is due")
                                .arg(c.control, EffectName(c.effect))
                                .arg(step)
                                .arg(ShownText(shown), ShownText(s.shown));
        }
    }
    return failures;
}

}  // namespace windowtest
