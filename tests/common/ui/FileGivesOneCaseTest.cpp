// A case file gives one case, whatever case the window held before: every
// format of every program, and every version gate of the current formats,
// opened in a fresh window and after two different cases (another profile,
// ticked options, typed loads, settings no file holds), shows the same
// window, says the same once, and is saved as the same bytes.
#include "common/core/TextFile.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/files/InputFiles.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "tests/common/ui/WindowSnapshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A file as the user opens it: its name, its bytes and the entry of the Open
// dialog's file-type list it is opened under (1 current, 2 older, 3 oldest).
struct CaseFile {
    QString name;
    QByteArray bytes;
    int filter = 1;
};

QByteArray SourceFile(const char* below) {
    QFile file(QString(MERVANE_SOURCE_DIR "/tests/") + below);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray JoinedLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return QByteArray::fromStdString(bytes);
}

template <class Window, class Options>
using Held = windowtest::TestedWindow<Window, Options>;

// What a window shows and says after opening a file, and what Save As writes.
struct Seen {
    QStringList window;
    std::vector<std::string> said;
    QByteArray saved;
};

// The focus into the identification box and back to the project box, in
// every window before it opens the file: which box is highlighted, and the
// frame the sketch of KolbarG gets once the project box is left, are the
// user's doing in the window, not the case's.
void SettleFocus(QWidget* window) {
    for (const char* box : {"iident", "iproj"}) {
        window->findChild<QLineEdit*>(box)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
}

template <class Window, class Options>
Seen OpenAndSave(Held<Window, Options>& h, const QString& path, int filter, const QString& savePath) {
    h.notifier.texts.clear();
    h.files.Answer(path, filter);
    windowtest::TriggerAction(h.window.get(), "mnuopen");
    Seen seen{windowtest::WindowSnapshot(h.window.get()), h.notifier.texts, {}};
    h.files.Answer(savePath);
    windowtest::TriggerAction(h.window.get(), "mnusaveas");
    seen.saved = windowtest::FileBytes(savePath);
    return seen;
}

// The bytes Save As writes for the case `setUp` makes in a fresh window.
template <class Window, class Options>
QByteArray SavedCase(const std::function<void(Window&)>& setUp, const QString& ext) {
    QTemporaryDir dir;
    Held<Window, Options> h;
    (void)windowtest::ShowActive(h.window.get());
    setUp(*h.window);
    QApplication::processEvents();
    const QString path = dir.filePath("made." + ext);
    h.files.Answer(path);
    windowtest::TriggerAction(h.window.get(), "mnusaveas");
    return windowtest::FileBytes(path);
}

// Each file opened in a fresh window, and in a window that held each case
// `priors` makes first: the same window, messages and saved bytes.
template <class Window, class Options>
void ExpectOneCasePerFile(const std::vector<CaseFile>& files, const std::vector<std::function<void(Window&)>>& priors,
                          const QString& ext) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    int n = 0;
    for (const CaseFile& f : files) {
        const QString path = dir.filePath(f.name);
        QVERIFY2(!f.bytes.isEmpty(), qPrintable(f.name));
        QVERIFY(common::SaveFileAtomic(path.toStdString(), f.bytes.toStdString()));
        Seen alone;
        {
            Held<Window, Options> h;
            (void)windowtest::ShowActive(h.window.get());
            SettleFocus(h.window.get());
            alone = OpenAndSave(h, path, f.filter, dir.filePath(QString("saved-%1.%2").arg(n++).arg(ext)));
        }
        // The file was read: it is the case shown and it was saved.
        QVERIFY2(alone.window.first().contains(path), qPrintable(f.name + ": " + alone.window.first()));
        QVERIFY2(!alone.saved.isEmpty(), qPrintable(f.name));
        for (std::size_t k = 0; k < priors.size(); ++k) {
            Held<Window, Options> h;
            (void)windowtest::ShowActive(h.window.get());
            priors[k](*h.window);
            SettleFocus(h.window.get());
            const Seen after = OpenAndSave(h, path, f.filter, dir.filePath(QString("saved-%1.%2").arg(n++).arg(ext)));
            const QString when = f.name + " after case " + QString::number(k + 1);
            if (qEnvironmentVariableIsSet("MERVANE_SNAPSHOTS"))
                qInfo().noquote() << windowtest::SnapshotDifference(alone.window, after.window, when);
            QCOMPARE(windowtest::SnapshotDifference(alone.window, after.window, when), when);
            QVERIFY2(after.said == alone.said,
                     qPrintable(when + ": " + QString::fromStdString(after.said.empty() ? "" : after.said[0])));
            QVERIFY2(after.saved == alone.saved, qPrintable(when + ": saved bytes differ"));
        }
    }
}

// Types `text` into the box `name` and leaves it for the box `next` (not the
// project box, whose leaving frames the sketch, a thing of the window alone).
void Type(QWidget* window, const char* name, const QString& text, const char* next) {
    windowtest::TypeAndLeave(window->findChild<QLineEdit*>(name), text, window->findChild<QLineEdit*>(next));
}

void Click(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(name);
    QVERIFY2(button, name);
    if (button->isVisibleTo(window) && button->isEnabled()) button->click();
    QApplication::processEvents();
}

// Versions of a current-format file on either side of each of its gates:
// `gate(lines, version)` removes or adds the lines a version lacks or has.
std::vector<CaseFile> VersionGates(const QString& stem, const QString& ext, const QByteArray& bytes,
                                   const std::vector<int>& versions,
                                   const std::function<void(std::vector<std::string>&, int)>& gate) {
    std::vector<CaseFile> files;
    for (int version : versions) {
        std::vector<std::string> lines = common::SplitLines(bytes.toStdString());
        lines[0] = std::to_string(version);
        gate(lines, version);
        files.push_back({QString("%1-v%2.%3").arg(stem).arg(version).arg(ext), JoinedLines(lines)});
    }
    return files;
}

}  // namespace

class FileGivesOneCaseTest : public QObject {
    Q_OBJECT
private slots:
    void girderProgram();
    void stiffenerProgram();
    void plateProgram();
    void stripProgram();
};

void FileGivesOneCaseTest::girderProgram() {
    using W = kolbarg::MainWindow;
    using O = kolbarg::MainWindowOptions;
    using namespace kolbarg;
    // The oldest-format fixture with a stiffener of the tables beside the programs.
    const QByteArray qng = SourceFile("kolbarg/files/fixtures/case.qng").replace(",250,75,11,13,", ",150,90,9,9,");
    std::vector<CaseFile> files = {{"deck.fg", SourceFile("kolbarg/files/fixtures/case.fg"), 2},
                                   {"bottom.qng", qng, 3}};
    // Current-format files on either side of every version gate (aa after
    // 190, the safety format from 160, the shear box from 170, only point 2
    // from 196, the local forces and the pressure's sign before 220), of a
    // built-up L girder with its flange offset and of trapezoids.
    const auto gate = [](std::vector<std::string>& lines, int version) {
        if (version < 196) lines.erase(lines.begin() + 56);
        if (version < 170) lines.erase(lines.begin() + 55);
        if (version < 160) lines.erase(lines.begin() + 54);
        if (version <= 190) lines.erase(lines.begin() + 46);
        if (version < 220) lines.insert(lines.begin() + 42, {"5", "6", "7"});
    };
    const QByteArray builtUpL = SavedCase<W, O>(
        [](W& w) {
            GirderInput& in = w.State().Input;
            in.GirderType = kBuiltUpL;
            in.GirderBuiltUp.L = {600, 200, 12, 20, 30};
            in.OptimiseZStar = in.ConsiderShear = in.OnlyPoint2 = 1;
            in.SafetyFormat = 1;
            w.InputToForm();
            w.ShowCheckOptions();
            w.Recalculate();
        },
        "kbrg");
    for (CaseFile& f :
         VersionGates("girder", "kbrg", builtUpL, {221, 219, 196, 195, 191, 190, 170, 169, 160, 159}, gate))
        files.push_back(f);
    const QByteArray trapezoids = SavedCase<W, O>(
        [](W& w) {
            GirderInput& in = w.State().Input;
            in.GirderType = kTrapezoid;
            in.GirderBuiltUp.Trapezoid = {500, 300, 50, 10};
            in.StiffenerType = kTrapezoid;
            w.InputToForm();
            w.Recalculate();
        },
        "kbrg");
    files.push_back({"trapezoids.kbrg", trapezoids});
    // A case holding a value its box refuses (its sections are still built
    // and labelled), and one holding a dimension its dialog refuses.
    for (const auto& [name, gm, tw] : {std::tuple{"refusedgm.kbrg", 3.0f, 12.0}, {"refuseddim.kbrg", 1.15f, 0.0}}) {
        files.push_back({name, SavedCase<W, O>(
                                   [gm, tw](W& w) {
                                       GirderInput& in = w.State().Input;
                                       in.GirderType = kBuiltUpL;
                                       in.GirderBuiltUp.L = {600, 200, tw, 20, 30};
                                       in.gm = gm;
                                       w.InputToForm();
                                       w.Recalculate();
                                   },
                                   "kbrg")});
    }

    const std::vector<std::function<void(W&)>> priors = {
        // Another girder and stiffener, every built-up record and table row
        // changed, the options ticked and loads typed.
        [](W& w) {
            GirderInput& in = w.State().Input;
            in.GirderType = kRhs;
            in.GirderBuiltUp.Rhs = {500, 250, 10};
            in.GirderBuiltUp.T = {700, 250, 14, 22};
            in.GirderBuiltUp.L = {650, 180, 11, 18, 25};
            in.GirderBuiltUp.FlatBar = {400, 15};
            in.GirderBuiltUp.Trapezoid = {450, 300, 80, 9};
            in.StiffenerType = kBuiltUpT;
            in.StiffenerBuiltUp.T = {220, 100, 10, 14};
            in.StiffenerBuiltUp.Trapezoid = {180, 80, 70, 8};
            in.GirderRows = {3, 2, 1, 1};
            in.StiffenerRows = {2, 3, 1, 1};
            in.WebClass4Option = 1;
            w.InputToForm();
            w.ShowCheckOptions();
            w.Recalculate();
            Type(&w, "itau1", "80", "ilpp");
            Type(&w, "ilpp", "15000", "itau1");
            QCOMPARE(w.State().Input.Tau, 80.0f);
            QCOMPARE(w.State().Input.Lp, 15000.0);
            for (const char* option : {"shear_chbox", "z_chbox", "yield_chbox", "stiff_chbox", "owidthno", "opt_wsd"})
                Click(&w, option);
        },
        // The oldest-format case with its local forces, then trapezoids of
        // another offset and a negative Tau.
        [qng](W& w) {
            QTemporaryDir dir;
            const QString path = dir.filePath("before.qng");
            QVERIFY(common::SaveFileAtomic(path.toStdString(), qng.toStdString()));
            GirderInput& in = w.State().Input;
            const InputFileTables tables{w.State().Materials, w.State().Profiles};
            (void)ReadOldestInputFile(path.toStdString(), in, tables);
            in.GirderType = kTrapezoid;
            in.GirderBuiltUp.Trapezoid = {450, 300, 90, 9};
            in.StiffenerType = kTrapezoid;
            in.StiffenerBuiltUp.Trapezoid = {180, 80, 70, 8};
            w.InputToForm();
            w.ShowCheckOptions();
            w.Recalculate();
            Type(&w, "itau1", "-25", "ip1");
            QCOMPARE(w.State().Input.Tau, -25.0f);
            Click(&w, "z_chbox");
        },
    };
    ExpectOneCasePerFile<W, O>(files, priors, "kbrg");
}

void FileGivesOneCaseTest::stiffenerProgram() {
    using W = kolbars::MainWindow;
    using O = kolbars::MainWindowOptions;
    using namespace kolbars;
    std::vector<CaseFile> files = {{"panel.ops", SourceFile("kolbars/files/fixtures/case.ops"), 2},
                                   {"panel.qns", SourceFile("kolbars/files/fixtures/case.qns"), 3}};
    // Current-format files on either side of every version gate: the
    // stiffness control, the web stiffener's direction and the L's offset
    // after 190, the plate fixation and safety format from 150, the shear box
    // after 169, the pressure's sign before 220.
    const auto gate = [](std::vector<std::string>& lines, int version) {
        if (version <= 169) lines.erase(lines.begin() + 48);
        if (version < 150) lines.erase(lines.begin() + 46, lines.begin() + 48);
        if (version <= 190) {
            lines.erase(lines.begin() + 42);
            lines.erase(lines.begin() + 14, lines.begin() + 16);
        }
    };
    const QByteArray builtUpL = SavedCase<W, O>(
        [](W& w) {
            StiffenerInput& in = w.State().Input;
            in.ProfileType = kBuiltUpL;
            in.BuiltUpL = {StoredNumber(220), StoredNumber(100), StoredNumber(10), StoredNumber(14), 20};
            in.OptimiseZStar = in.ConsiderShear = in.StiffnessControl = 1;
            in.WebStiffenerTransverse = 0;
            in.SafetyFormat = 1;
            in.PlateFixation = 1;
            w.InputToForm();
            w.Recalculate();
        },
        "kbrs");
    for (CaseFile& f : VersionGates("panel", "kbrs", builtUpL, {220, 219, 191, 190, 170, 169, 150, 149}, gate))
        files.push_back(f);
    // A case holding a value its box refuses, and one holding a dimension
    // its dialog refuses.
    for (const auto& [name, gm, tw] : {std::tuple{"refusedgm.kbrs", 3.0f, 10.0}, {"refuseddim.kbrs", 1.15f, 0.0}}) {
        files.push_back(
            {name, SavedCase<W, O>(
                       [gm, tw](W& w) {
                           StiffenerInput& in = w.State().Input;
                           in.ProfileType = kBuiltUpL;
                           in.BuiltUpL = {StoredNumber(220), StoredNumber(100), StoredNumber(tw), StoredNumber(14), 20};
                           in.gm = gm;
                           w.InputToForm();
                           w.Recalculate();
                       },
                       "kbrs")});
    }

    const std::vector<std::function<void(W&)>> priors = {
        [](W& w) {
            StiffenerInput& in = w.State().Input;
            in.ProfileType = kBuiltUpT;
            in.BuiltUpT = {StoredNumber(250), StoredNumber(120), StoredNumber(11), 16};
            in.BuiltUpTrapezoid.a = StoredNumber(70);
            in.BuiltUpL.a = 35;
            in.LRow = 3;
            in.BulbFlatRow = 4;
            in.OptimiseZStar = in.ConsiderShear = in.StiffnessControl = in.IncludeDeformation = 1;
            in.WebStiffenerTransverse = 0;
            in.SafetyFormat = 1;
            in.PlateFixation = 1;
            in.kpp = 0.5f;
            in.Tau = 80;
            w.InputToForm();
            w.Recalculate();
        },
        [](W& w) {
            StiffenerInput& in = w.State().Input;
            in.ProfileType = kTrapezoid;
            in.BuiltUpTrapezoid = {StoredNumber(180), StoredNumber(80), StoredNumber(60), 8};
            in.SnipedStiffener = 1;
            in.OwnValuesSniped = 1;
            in.lks = StoredNumber(2500);
            in.Tau = -25;
            w.InputToForm();
            w.Recalculate();
        },
    };
    ExpectOneCasePerFile<W, O>(files, priors, "kbrs");
}

void FileGivesOneCaseTest::plateProgram() {
    using W = kolbar1::MainWindow;
    using O = kolbar1::MainWindowOptions;
    // The fixtures' slender plates, and the same plates made stocky (s = 300,
    // t = 20, no transverse or shear stress), whose buckling line shows only
    // with the box ticked.
    const QByteArray kbr1 = SourceFile("kolbar1/files/fixtures/case.kbr1");
    const QByteArray op1 = SourceFile("kolbar1/files/fixtures/case.op1");
    const QByteArray qn1 = SourceFile("kolbar1/files/fixtures/case.qn1");
    const std::vector<CaseFile> files = {
        {"field.kbr1", kbr1, 1},
        {"field.op1", op1, 2},
        {"field.qn1", qn1, 3},
        {"stocky.kbr1",
         QByteArray(kbr1)
             .replace("\r\n800\r\n12\r\n", "\r\n300\r\n20\r\n")
             .replace("\r\n-20\r\n5\r\n15\r\n", "\r\n0\r\n0\r\n0\r\n"),
         1},
        {"stocky.op1",
         QByteArray(op1)
             .replace("\r\n800\r\n12\r\n", "\r\n300\r\n20\r\n")
             .replace("\r\n-20\r\n5\r\n", "\r\n0\r\n0\r\n"),
         2},
        {"stocky.qn1", QByteArray(qn1).replace("2400,600,14", "2400,300,20").replace("0,0,10,0", "0,0,0,0"), 3}};
    QVERIFY(files[3].bytes != kbr1 && files[4].bytes != op1 && files[5].bytes != qn1);
    const std::vector<std::function<void(W&)>> priors = {
        // A stocky plate with the buckling-check box ticked by the user.
        [](W& w) {
            Type(&w, "it", "20", "ib");
            Type(&w, "ib", "300", "igm");
            Type(&w, "igm", "1.0", "iuf");
            QCOMPARE(w.State().Input.t, 20.0f);
            QCOMPARE(w.State().Input.s, 300.0f);
            // Cleared: the slender plate of the start showed its check
            // without ticking the box; the user ticks it.
            QVERIFY(w.BucklingBox()->isVisibleTo(&w));
            QVERIFY(!w.BucklingBox()->isChecked());
            Click(&w, "buckling_chbox");
            QVERIFY(w.BucklingBox()->isChecked());
        },
        [](W& w) {
            kolbar1::Plate1Input& in = w.State().Input;
            in.BucklingCheck = 1.0f;
            in.SigyA = -40;
            in.UF = 0.8f;
            w.InputToForm();
            w.Recalculate();
        },
    };
    ExpectOneCasePerFile<W, O>(files, priors, "kbr1");
}

void FileGivesOneCaseTest::stripProgram() {
    using W = kolbar2::MainWindow;
    using O = kolbar2::MainWindowOptions;
    const std::vector<CaseFile> files = {{"strip.kbr2", SourceFile("kolbar2/files/fixtures/strip.kbr2"), 1},
                                         {"v210.kbr2", SourceFile("kolbar2/files/fixtures/version210.kbr2"), 1},
                                         {"strip.op2", SourceFile("kolbar2/files/fixtures/strip.op2"), 2},
                                         {"strip.qn2", SourceFile("kolbar2/files/fixtures/strip.qn2"), 3}};
    const std::vector<std::function<void(W&)>> priors = {
        [](W& w) {
            kolbar2::Plate2Input& in = w.State().Input;
            in.s = 900;
            in.L = 700;
            in.t = 6;
            in.SigxA = -150.0f;
            w.InputToForm();
            w.Recalculate();
        },
        [](W& w) {
            kolbar2::Plate2Input& in = w.State().Input;
            in.L = 12000;
            in.gm = 1.0f;
            in.BucklingCheck = 0;
            w.InputToForm();
            w.Recalculate();
        },
    };
    ExpectOneCasePerFile<W, O>(files, priors, "kbr2");
}

QTEST_MAIN(FileGivesOneCaseTest)
#include "FileGivesOneCaseTest.moc"
