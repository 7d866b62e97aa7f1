// Every effect a recheck has on each program's main window, row by row of
// the window's declaration: each row has a case of steps done through the
// real window (typing into boxes, options clicked), each step followed by
// what the control must show. A step's expectation is the value worked out
// for that case, so a row left out of a declaration, or applied wrongly,
// fails its case; a row without a case, or a case without a row, fails too.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/ui/ControlEffects.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar1/ui/RecheckEffects.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbar2/ui/RecheckEffects.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbarg/ui/RecheckEffects.h"
#include "kolbars/ui/MainWindow.h"
#include "kolbars/ui/RecheckEffects.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using common::Effect;
using Shown = std::variant<bool, QString>;  // a flag, or the text the control shows

// A program's main window started beside the tables, as a case's steps
// drive it.
struct Driver : windowtest::MainWindowFinders<Driver> {
    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    std::unique_ptr<QWidget> window;

    // Types over the box's text and leaves it for `next`.
    void Type(const char* name, const QString& text, const char* next = "iproj") {
        windowtest::TypeAndLeave(Box(name), text, Box(next));
    }
    void Click(const char* name) { Get<QAbstractButton>(name)->click(); }
    template <class Window>
    auto& In() {
        return static_cast<Window*>(window.get())->State().Input;
    }
};

template <class Window, class Options>
std::unique_ptr<Driver> Started() {
    auto d = std::make_unique<Driver>();
    Options options;
    options.applicationFolder = QDir::currentPath();  // the tables beside the programs
    options.notifier = &d->notifier;
    options.settings = &d->settings;
    d->window = std::make_unique<Window>(options);
    windowtest::ShowActive(d->window.get());
    return d;
}

struct Step {
    std::function<void(Driver&)> action;
    Shown shown;
};

struct Case {
    const char* control;
    Effect effect;
    std::vector<Step> steps;
};

// The usual steps: a box typed into and left, a control clicked, the
// sniped tab chosen, and a field of the case set as a dialog or a file sets
// it followed by a box typed into and left (the recheck).
Step Typed(const char* box, const char* text, Shown shown) {
    return {[box, text](Driver& d) { d.Type(box, text); }, std::move(shown)};
}
Step Clicked(const char* control, Shown shown) {
    return {[control](Driver& d) { d.Click(control); }, std::move(shown)};
}
Step SnipedTab(Shown shown) {
    return {[](Driver& d) { d.Get<QTabWidget>("sstabcont")->setCurrentIndex(1); }, std::move(shown)};
}
Step Rechecked(std::function<void(Driver&)> set, const char* box, const char* text, Shown shown) {
    return {[set, box, text](Driver& d) {
                set(d);
                d.Type(box, text);
            },
            std::move(shown)};
}

const char* EffectName(Effect effect) {
    switch (effect) {
    case Effect::Enabled: return "enabled";
    case Effect::Visible: return "visible";
    case Effect::Checked: return "checked";
    case Effect::Focus: return "focus";
    case Effect::Text: return "text";
    }
    return "?";
}

// What `control` of `window` shows of `effect`, as a step states it.
Shown ShownEffect(const QWidget& window, const QWidget& control, Effect effect) {
    switch (effect) {
    case Effect::Enabled: return control.isEnabled();
    case Effect::Visible: return control.isVisibleTo(&window);
    case Effect::Checked: {
        const auto* button = qobject_cast<const QAbstractButton*>(&control);
        return button && button->isChecked();
    }
    case Effect::Focus: return QApplication::focusWidget() == &control;
    case Effect::Text: return common::ControlText(control);
    }
    return false;
}

QString ShownText(const Shown& v) {
    if (const bool* flag = std::get_if<bool>(&v)) return *flag ? "true" : "false";
    return "\"" + std::get<QString>(v) + "\"";
}

// The rows of `declared` without a case and the cases without a row, then
// every step whose control does not show what it states, each case on a
// fresh window from `start`: none when all hold.
template <class State>
void CheckEffectTable(std::span<const common::ControlEffect<State>> declared, const std::vector<Case>& cases,
                      std::unique_ptr<Driver> (*start)()) {
    QStringList failures;
    std::set<std::pair<std::string, Effect>> rows, tested;
    for (const auto& row : declared) rows.insert({row.control, row.effect});
    for (const Case& c : cases) tested.insert({c.control, c.effect});
    for (const auto& row : rows)
        if (!tested.count(row)) failures << QString("no case for %1 %2").arg(row.first.c_str(), EffectName(row.second));
    for (const auto& c : tested)
        if (!rows.count(c)) failures << QString("%1 %2 is not declared").arg(c.first.c_str(), EffectName(c.second));
    for (const Case& c : cases) {
        const std::unique_ptr<Driver> d = start();
        const QWidget* control = common::EffectControl(*d->window, c.control);
        int step = 0;
        for (const Step& s : c.steps) {
            ++step;
            s.action(*d);
            QApplication::processEvents();
            const Shown shown = ShownEffect(*d->window, *control, c.effect);
            if (shown != s.shown)
                failures << QString("%1 %2, step %3: %4 where %5 is due")
                                .arg(c.control, EffectName(c.effect))
                                .arg(step)
                                .arg(ShownText(shown), ShownText(s.shown));
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// A flag of the girder or the stiffener case set as a file or a dialog sets it.
Step GirderSet(std::int16_t kolbarg::GirderInput::*field, int value, Shown shown) {
    return Rechecked(
        [field, value](Driver& d) { d.In<kolbarg::MainWindow>().*field = static_cast<std::int16_t>(value); }, "ip1",
        "0.05", std::move(shown));
}
// L1 11000 (Lp 12000 below L1 + L2 = 13000) and Lg 1000 (below 2 s = 1200)
// set as a file sets them: the next check corrects both.
Step BothLengths(Shown shown) {
    return Rechecked(
        [](Driver& d) {
            d.In<kolbarg::MainWindow>().L1 = 11000;
            d.In<kolbarg::MainWindow>().Lg = 1000;
        },
        "ip1", "0.05", std::move(shown));
}
Step StiffenerSet(std::int16_t kolbars::StiffenerInput::*field, int value, Shown shown) {
    return Rechecked(
        [field, value](Driver& d) { d.In<kolbars::MainWindow>().*field = static_cast<std::int16_t>(value); }, "ip1",
        "0.03", std::move(shown));
}
Step ContinuousTab(Shown shown) {
    return {[](Driver& d) { d.Get<QTabWidget>("sstabcont")->setCurrentIndex(0); }, std::move(shown)};
}

// One step of a shear case: a box typed into or the shear box clicked, then
// on which side of 0.5 the program's own Vsd/Vrd lies (0: exactly on it,
// 1: just above it), the shear box's state and the shear row's ratio and
// reference.
struct ShearStep {
    std::function<void(Driver&)> action;
    int side;
    bool enabled, checked;
    const char* ratio;
    const char* reference;
};

// Steps of `steps` on a fresh window from `start`, with `ratio` reading its
// Vsd/Vrd and `label` starting its shear row: every difference from what a
// step states, none when all hold.
void CheckShearSteps(std::unique_ptr<Driver> (*start)(), double (*ratio)(Driver&), const char* label,
                     const std::vector<ShearStep>& steps) {
    QStringList failures;
    const std::unique_ptr<Driver> d = start();
    const auto* box = d->Get<QAbstractButton>("shear_chbox");
    int step = 0;
    for (const ShearStep& s : steps) {
        ++step;
        s.action(*d);
        QApplication::processEvents();
        const double r = ratio(*d);
        if (s.side == 0 ? r != 0.5 : !(r > 0.5 && r < 0.5 + 1e-6))
            failures << QString("step %1: Vsd/Vrd = %2 is not where the case stands").arg(step).arg(r, 0, 'g', 17);
        if (box->isEnabled() != s.enabled || box->isChecked() != s.checked)
            failures << QString("step %1: the shear box is %2 and %3")
                            .arg(step)
                            .arg(box->isEnabled() ? "enabled" : "disabled", box->isChecked() ? "ticked" : "clear");
        QStringList row;
        for (int i = 0; i < d->List()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = d->List()->topLevelItem(i);
            if (item->text(0).startsWith(label)) row << item->text(1) << item->text(2);
        }
        if (row != QStringList{s.ratio, s.reference})
            failures << QString("step %1: the shear row reads \"%2\"").arg(step).arg(row.join("\", \""));
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

}  // namespace

class ControlEffectsTest : public QObject {
    Q_OBJECT
private slots:
    void girderWindow();
    void stiffenerWindow();
    void plate1Window();
    void plate2Window();
    void shearLimitAtHalfTheResistance();
};

// The new project: NV-32 plate 20 mm and girder with 20 mm flanges (fy 315),
// L1 = 3000, L2 = 2000, Lp = 12000, Lg = 6000, s = 600, psd = 0.05. The
// girder's web carries Vsd = 7500 psd kN of Vrd = 1100.68 kN: Vsd/Vrd is
// 0.34 at psd 0.05 and 0.68 at 0.1.
void ControlEffectsTest::girderWindow() {
    CheckEffectTable(
        kolbarg::RecheckEffects(),
        {
            // NV-32 is 315 MPa up to 50 mm and 295 MPa up to 63 mm.
            {"ifyp", Effect::Text, {Typed("it", "60", QString("295")), Typed("it", "20", QString("315"))}},
            // The girder grade set to NV-36 (355 MPa for its 20 mm) and back.
            {"ifys",
             Effect::Text,
             {GirderSet(&kolbarg::GirderInput::GirderGrade, 3, QString("355")),
              GirderSet(&kolbarg::GirderInput::GirderGrade, 2, QString("315"))}},
            // The recommended buckling length is Lg, the moment factors 24 and 12.
            {"ilkc", Effect::Text, {Typed("ilg", "7000", QString("7000")), Typed("ilg", "6000", QString("6000"))}},
            {"imcf",
             Effect::Text,
             {Clicked("optcontno", QString("24.0")), Typed("imcf", "20", QString("20.0")),
              Clicked("Optcontyes", QString("24.0"))}},
            {"imcs",
             Effect::Text,
             {Clicked("optcontno", QString("12.0")), Typed("imcs", "10", QString("10.0")),
              Clicked("Optcontyes", QString("12.0"))}},
            // The sniped girder's recommended length is Lg and its factor 8.
            {"ilks",
             Effect::Text,
             {SnipedTab(QString("6000")), Clicked("optsnipedno", QString("6000")),
              Typed("ilks", "5000", QString("5000")), Clicked("optsnipedyes", QString("6000"))}},
            {"imsf",
             Effect::Text,
             {SnipedTab(QString("8.0")), Clicked("optsnipedno", QString("8.0")), Typed("imsf", "6", QString("6.0")),
              Clicked("optsnipedyes", QString("8.0"))}},
            // Offered only where Vsd/Vrd is above 0.5.
            {"shear_chbox",
             Effect::Enabled,
             {Typed("ip1", "0.05", false), Typed("ip1", "0.1", true), Typed("ip1", "0.05", false)}},
            // Lp below L1 + L2 and Lg below 2 s: corrected, shown and focused;
            // both in one check (L1 11000 and Lg 1000, as a file sets them),
            // each box shows its corrected value and the focus goes to Lg.
            {"ilpp", Effect::Text, {Typed("ilpp", "4000", QString("5000")), BothLengths(QString("13000"))}},
            {"ilpp", Effect::Focus, {Typed("ilpp", "4000", true), Typed("ip1", "0.05", false), BothLengths(false)}},
            {"ilg", Effect::Text, {Typed("ilg", "1000", QString("1200")), BothLengths(QString("1200"))}},
            {"ilg", Effect::Focus, {Typed("ilg", "1000", true), Typed("ip1", "0.05", false), BothLengths(true)}},
            // z* is optimised for a continuous girder only, the chart with it.
            {"z_chbox", Effect::Enabled, {SnipedTab(false), ContinuousTab(true)}},
            {"z_chbox",
             Effect::Checked,
             {GirderSet(&kolbarg::GirderInput::OptimiseZStar, 1, true),
              GirderSet(&kolbarg::GirderInput::OptimiseZStar, 0, false)}},
            {"chart1",
             Effect::Enabled,
             {GirderSet(&kolbarg::GirderInput::OptimiseZStar, 1, true),
              GirderSet(&kolbarg::GirderInput::OptimiseZStar, 0, false)}},
        },
        Started<kolbarg::MainWindow, kolbarg::MainWindowOptions>);
}

// The new project: NV-32 plate 20 mm and the first L of the table (fy 315),
// l = 3000, s1 = 600, s2 = 700, Lg = 3000, psd = 0.03 with Vsd/Vrd = 0.15;
// Vsd grows with psd, so psd 0.15 gives 0.75.
void ControlEffectsTest::stiffenerWindow() {
    CheckEffectTable(
        kolbars::RecheckEffects(),
        {
            // NV-32 is 315 MPa up to 50 mm and 295 MPa up to 63 mm.
            {"ifyp", Effect::Text, {Typed("it", "60", QString("295")), Typed("it", "20", QString("315"))}},
            // The stiffener grade set to NV-36 (355 MPa for its 12 mm) and back.
            {"ifys",
             Effect::Text,
             {StiffenerSet(&kolbars::StiffenerInput::StiffenerGrade, 3, QString("355")),
              StiffenerSet(&kolbars::StiffenerInput::StiffenerGrade, 2, QString("315"))}},
            // Without pressure the recommended buckling length is l itself.
            {"ilkc", Effect::Text, {Typed("ip1", "0", QString("3000")), Typed("il", "3500", QString("3500"))}},
            // The recommended moment factors 12 and 24 stand in for the user's.
            {"imcs",
             Effect::Text,
             {Clicked("optcontno", QString("12.0")), Typed("imcs", "10", QString("10.0")),
              Clicked("Optcontyes", QString("12.0"))}},
            {"imcf",
             Effect::Text,
             {Clicked("optcontno", QString("24.0")), Typed("imcf", "20", QString("20.0")),
              Clicked("Optcontyes", QString("24.0"))}},
            // The sniped stiffener's recommended length is l and its factor 8.
            {"ilks",
             Effect::Text,
             {SnipedTab(QString("3000")), Clicked("optsnipedno", QString("3000")),
              Typed("ilks", "2000", QString("2000")), Clicked("optsnipedyes", QString("3000"))}},
            {"imsf",
             Effect::Text,
             {SnipedTab(QString("8.0")), Clicked("optsnipedno", QString("8.0")), Typed("imsf", "6", QString("6.0")),
              Clicked("optsnipedyes", QString("8.0"))}},
            // s1 and s2 above l, Lg below s1 + s2: corrected and shown, all in the one check, the focus in
            // the box corrected last (s1 3600 leaves s1 + s2 = 3700 above Lg 3000, which follows it).
            {"is1", Effect::Text, {Typed("is1", "3600", QString("3000"))}},
            {"is1",
             Effect::Focus,
             {Typed("ilg", "4000", false), Typed("is1", "3600", true), Typed("ip1", "0.03", false)}},
            {"is2", Effect::Text, {Typed("is2", "3700", QString("3000"))}},
            {"is2",
             Effect::Focus,
             {Typed("ilg", "4000", false), Typed("is2", "3700", true), Typed("ip1", "0.03", false)}},
            {"ilg", Effect::Text, {Typed("ilg", "1000", QString("1300")), Typed("is1", "3600", QString("3700"))}},
            {"ilg",
             Effect::Focus,
             {Typed("ilg", "1000", true), Typed("ip1", "0.03", false), Typed("is1", "3600", true)}},
            // The deformation box goes with the buckling list.
            {"def_chbox",
             Effect::Visible,
             {Clicked("optyield", false), Clicked("optbuckling", true), Clicked("optyield", false),
              Clicked("Option1", false)}},
            // Offered only where Vsd/Vrd is above 0.5.
            {"shear_chbox",
             Effect::Enabled,
             {Typed("ip1", "0.03", false), Typed("ip1", "0.15", true), Typed("ip1", "0.05", false)}},
            // The profile label names the stiffener checked: the fourth L of the table and back.
            {"stiffprof",
             Effect::Text,
             {StiffenerSet(&kolbars::StiffenerInput::LRow, 3, QString("L 150x90x15.0x15.0")),
              StiffenerSet(&kolbars::StiffenerInput::LRow, 0, QString("L 150x90x9.0x9.0"))}},
            // z* is optimised for a continuous stiffener only, the chart with it.
            {"z_chbox", Effect::Enabled, {SnipedTab(false), ContinuousTab(true)}},
            {"z_chbox",
             Effect::Checked,
             {StiffenerSet(&kolbars::StiffenerInput::OptimiseZStar, 1, true),
              StiffenerSet(&kolbars::StiffenerInput::OptimiseZStar, 0, false)}},
            {"chart1",
             Effect::Enabled,
             {StiffenerSet(&kolbars::StiffenerInput::OptimiseZStar, 1, true),
              StiffenerSet(&kolbars::StiffenerInput::OptimiseZStar, 0, false)}},
        },
        Started<kolbars::MainWindow, kolbars::MainWindowOptions>);
}

// The new project: NV-32 (315 MPa at 10 mm, eps = sqrt(235 / 315) = 0.864),
// L = 2000, s = 1000, t = 10 under uniform longitudinal compression, whose
// buckling check may be skipped below s/t = 42 eps = 36.3.
void ControlEffectsTest::plate1Window() {
    CheckEffectTable(kolbar1::RecheckEffects(),
                     {
                         // " l >= s ": a breadth above the length is set to it, shown and focused.
                         {"ib", Effect::Text, {Typed("ib", "2500", QString("2000"))}},
                         {"ib", Effect::Focus, {Typed("ib", "2500", true), Typed("ip", "0", false)}},
                         // s/t = 30 and 100 against 36.3.
                         {"buckling_chbox",
                          Effect::Visible,
                          {Typed("ib", "300", true), Typed("ib", "1000", false), Typed("ib", "300", true)}},
                     },
                     Started<kolbar1::MainWindow, kolbar1::MainWindowOptions>);
}

// The strip is checked for buckling whatever its proportions: the box that
// would let the check be skipped is never shown, a stocky strip's neither
// (s/t = 5 for s = 50 and t = 10).
void ControlEffectsTest::plate2Window() {
    CheckEffectTable(kolbar2::RecheckEffects(),
                     {
                         {"buckling_chbox", Effect::Visible, {{[](Driver&) {}, false}, Typed("ib", "50", false)}},
                     },
                     Started<kolbar2::MainWindow, kolbar2::MainWindowOptions>);
}

// The shear box is offered, and its tick lifts the shear limit from 0.5 UF
// to UF, only where Vsd/Vrd is above 0.5: at exactly 0.5 the box is
// disabled and the row stands against 0.5 UF, a tick from the case before
// notwithstanding. Each program is taken to a psd (a single, as typed) at
// which its Vsd/Vrd is exactly 0.5, and to the next single above it.
//
// KolbarS with gm = 0.86: Vrd = 141*9*315/sqrt(3)/0.86/1000 = 268.35709 kN
// as a single (mantissa 8793525 = 975*9019), Vsd = psd*650*3000/2/1000 =
// 975 psd kN exactly, so psd = 0.137619019 (9019/2^16) gives Vsd = Vrd/2
// exactly, and 0.137619033, the next single, 0.50000005.
//
// KolbarG: Vrd = 580*12*315/(sqrt(3)*1.15)/1000 = 1100.6807 kN as a single,
// Vsd = psd*2500*6000/2/1000 = 7500 psd kN exactly; the ratio is kept as a
// single: psd = 0.0733787119 gives 0.5000000068, which is 0.5 as a single,
// and 0.0733787194, the next single, 0.50000006.
// psd is typed as the exact values of two neighbouring singles (a box stores
// the number its text is, as a case file would): one puts Vsd/Vrd exactly on
// 0.5, the other one step above it.
void ControlEffectsTest::shearLimitAtHalfTheResistance() {
    const auto typed = [](const char* box, const char* text) { return [box, text](Driver& d) { d.Type(box, text); }; };
    const auto tick = [](Driver& d) { d.Click("shear_chbox"); };
    const auto stiffenerAbove = [](Driver& d) {
        d.Type("igm", "0.86");
        d.Type("ip1", "0.13761903345584869384765625");
    };
    CheckShearSteps(Started<kolbars::MainWindow, kolbars::MainWindowOptions>,
                    [](Driver& d) { return static_cast<kolbars::MainWindow&>(*d.window).State().UFs.UFv; },
                    "Shear check:",
                    {
                        {stiffenerAbove, 1, true, false, "0.50", "  > 0.50  (Ch 7.8)"},
                        {tick, 1, true, true, "0.50", "  < 1.00  (Ch 7.8)"},
                        {typed("ip1", "0.1376190185546875"), 0, false, true, "0.50", "  < 0.50  (Ch 7.8)"},
                        {typed("ip1", "0.13761903345584869384765625"), 1, true, true, "0.50", "  < 1.00  (Ch 7.8)"},
                    });
    CheckShearSteps(Started<kolbarg::MainWindow, kolbarg::MainWindowOptions>,
                    [](Driver& d) { return double(static_cast<kolbarg::MainWindow&>(*d.window).State().UFs.UFlv); },
                    "Shear control",
                    {
                        {typed("ip1", "0.073378719389438629150390625"), 1, true, false, "0.50", "  > 0.50  (Ch 7.8)"},
                        {tick, 1, true, true, "0.50", "  < 1.00  (Ch 7.8)"},
                        {typed("ip1", "0.0733787119388580322265625"), 0, false, true, "0.50", "  < 0.50  (Ch 7.8)"},
                        {typed("ip1", "0.073378719389438629150390625"), 1, true, true, "0.50", "  < 1.00  (Ch 7.8)"},
                    });
}

QTEST_MAIN(ControlEffectsTest)
#include "ControlEffectsTest.moc"
