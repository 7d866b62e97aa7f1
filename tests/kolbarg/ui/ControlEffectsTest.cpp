// Every effect a recheck has on the girder window's controls, row by row of
// the window's declaration, shown through the real window: boxes typed into
// and left, options clicked, and what each control shows after.
#include "kolbarg/ui/MainWindow.h"
#include "kolbarg/ui/RecheckEffects.h"
#include "tests/common/ui/ControlEffectChecks.h"

#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Fixture = windowtest::EffectWindow<kolbarg::MainWindow, kolbarg::MainWindowOptions>;
using Case = windowtest::EffectCase<Fixture>;
using common::Effect;
constexpr auto Typed = windowtest::Typed<Fixture>;
constexpr auto Clicked = windowtest::Clicked<Fixture>;

windowtest::EffectStep<Fixture> SnipedTab(QString shown) {
    return {[](Fixture& f) { f.Get<QTabWidget>("sstabcont")->setCurrentIndex(1); }, std::move(shown)};
}

}  // namespace

class ControlEffectsTest : public QObject {
    Q_OBJECT
private slots:
    void everyDeclaredEffectIsShown();
};

// The new project: NV-32 plate 20 mm and girder with 20 mm flanges (fy 315),
// L1 = 3000, L2 = 2000, Lp = 12000, Lg = 6000, s = 600, psd = 0.05. The
// girder's web carries Vsd = 7500 psd kN of Vrd = 1240.45 kN: Vsd/Vrd is
// 0.30 at psd 0.05 and 0.60 at 0.1.
void ControlEffectsTest::everyDeclaredEffectIsShown() {
    const std::vector<Case> cases{
        // NV-32 is 315 MPa up to 50 mm and 295 MPa up to 63 mm.
        {"ifyp", Effect::Text, {Typed("it", "60", QString("295")), Typed("it", "20", QString("315"))}},
        // The girder grade set to NV-36 (355 MPa for its 20 mm) and back.
        {"ifys",
         Effect::Text,
         {windowtest::Rechecked<Fixture, kolbarg::GirderInput>([](kolbarg::GirderInput& in) { in.GirderGrade = 3; },
                                                               "ip1", "0.05", QString("355")),
          windowtest::Rechecked<Fixture, kolbarg::GirderInput>([](kolbarg::GirderInput& in) { in.GirderGrade = 2; },
                                                               "ip1", "0.05", QString("315"))}},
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
         {SnipedTab("6000"), Clicked("optsnipedno", QString("6000")), Typed("ilks", "5000", QString("5000")),
          Clicked("optsnipedyes", QString("6000"))}},
        {"imsf",
         Effect::Text,
         {SnipedTab("8.0"), Clicked("optsnipedno", QString("8.0")), Typed("imsf", "6", QString("6.0")),
          Clicked("optsnipedyes", QString("8.0"))}},
        // Offered only where Vsd/Vrd is above 0.5.
        {"shear_chbox",
         Effect::Enabled,
         {Typed("ip1", "0.05", false), Typed("ip1", "0.1", true), Typed("ip1", "0.05", false)}},
        // Lp below L1 + L2 and Lg below 2 s: corrected, shown and focused.
        {"ilpp", Effect::Text, {Typed("ilpp", "4000", QString("5000"))}},
        {"ilpp", Effect::Focus, {Typed("ilpp", "4000", true), Typed("ip1", "0.05", false)}},
        {"ilg", Effect::Text, {Typed("ilg", "1000", QString("1200"))}},
        {"ilg", Effect::Focus, {Typed("ilg", "1000", true), Typed("ip1", "0.05", false)}},
    };
    const QStringList failures = windowtest::EffectTableFailures<Fixture>(kolbarg::RecheckEffects(), cases,
                                                                          [] { return std::make_unique<Fixture>(); });
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

QTEST_MAIN(ControlEffectsTest)
#include "ControlEffectsTest.moc"
