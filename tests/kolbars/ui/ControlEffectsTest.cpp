// Every effect a recheck has on the stiffener window's controls, row by row
// of the window's declaration, shown through the real window: boxes typed
// into and left, options clicked, and what each control shows after.
#include "kolbars/ui/MainWindow.h"
#include "kolbars/ui/RecheckEffects.h"
#include "tests/common/ui/ControlEffectChecks.h"

#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Fixture = windowtest::EffectWindow<kolbars::MainWindow, kolbars::MainWindowOptions>;
using Case = windowtest::EffectCase<Fixture>;
using common::Effect;
constexpr auto Typed = windowtest::Typed<Fixture>;
constexpr auto Clicked = windowtest::Clicked<Fixture>;

// A field of the case set as a dialog or a file sets it, then a box left.
windowtest::EffectStep<Fixture> Rechecked(std::function<void(kolbars::StiffenerInput&)> set, QString shown) {
    return windowtest::Rechecked<Fixture>(std::move(set), "ip1", "0.03", std::move(shown));
}

}  // namespace

class ControlEffectsTest : public QObject {
    Q_OBJECT
private slots:
    void everyDeclaredEffectIsShown();
};

// The new project: NV-32 plate 20 mm and the first L of the table (fy 315),
// l = 3000, s1 = 600, s2 = 700, Lg = 3000, psd = 0.03 with Vsd/Vrd = 0.15;
// Vsd grows with psd, so psd 0.15 gives 0.75.
void ControlEffectsTest::everyDeclaredEffectIsShown() {
    const std::vector<Case> cases{
        // NV-32 is 315 MPa up to 50 mm and 295 MPa up to 63 mm.
        {"ifyp", Effect::Text, {Typed("it", "60", QString("295")), Typed("it", "20", QString("315"))}},
        // The stiffener grade set to NV-36 (355 MPa for its 12 mm) and back.
        {"ifys",
         Effect::Text,
         {Rechecked([](kolbars::StiffenerInput& in) { in.StiffenerGrade = 3; }, QString("355")),
          Rechecked([](kolbars::StiffenerInput& in) { in.StiffenerGrade = 2; }, QString("315"))}},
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
         {{[](Fixture& f) { f.Get<QTabWidget>("sstabcont")->setCurrentIndex(1); }, QString("3000")},
          Clicked("optsnipedno", QString("3000")),
          Typed("ilks", "2000", QString("2000")),
          Clicked("optsnipedyes", QString("3000"))}},
        {"imsf",
         Effect::Text,
         {{[](Fixture& f) { f.Get<QTabWidget>("sstabcont")->setCurrentIndex(1); }, QString("8.0")},
          Clicked("optsnipedno", QString("8.0")),
          Typed("imsf", "6", QString("6.0")),
          Clicked("optsnipedyes", QString("8.0"))}},
        // s1 and s2 above l, Lg below s1 + s2: corrected, shown and focused.
        {"is1", Effect::Text, {Typed("is1", "3600", QString("3000"))}},
        {"is1", Effect::Focus, {Typed("is1", "3600", true), Typed("ip1", "0.03", false)}},
        {"is2", Effect::Text, {Typed("is2", "3700", QString("3000"))}},
        {"is2", Effect::Focus, {Typed("is2", "3700", true), Typed("ip1", "0.03", false)}},
        {"ilg", Effect::Text, {Typed("ilg", "1000", QString("1300"))}},
        {"ilg", Effect::Focus, {Typed("ilg", "1000", true), Typed("ip1", "0.03", false)}},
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
         {Rechecked([](kolbars::StiffenerInput& in) { in.LRow = 3; }, QString("L 150x90x15.0x15.0")),
          Rechecked([](kolbars::StiffenerInput& in) { in.LRow = 0; }, QString("L 150x90x9.0x9.0"))}},
    };
    const QStringList failures = windowtest::EffectTableFailures<Fixture>(kolbars::RecheckEffects(), cases,
                                                                          [] { return std::make_unique<Fixture>(); });
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

QTEST_MAIN(ControlEffectsTest)
#include "ControlEffectsTest.moc"
