#include "kolbars/ui/MainWindow.h"

#include "common/core/ResultRow.h"
#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "common/ui/WholeTextLabel.h"
#include "common/ui/AboutBox.h"
#include "common/ui/AccessibleNames.h"
#include "common/ui/ScreenPlacement.h"
#include "common/ui/CaseFiles.h"
#include "common/ui/DesktopConventions.h"
#include "common/ui/ActivationWatch.h"
#include "common/ui/ExplanationWindow.h"
#include "common/ui/BoxNumbers.h"
#include "common/ui/CaseOptions.h"
#include "common/ui/ControlEffects.h"
#include "common/ui/FileChooser.h"
#include "common/ui/FormParts.h"
#include "common/ui/GradeLists.h"
#include "common/ui/HandlerGuard.h"
#include "common/ui/HelpCommands.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/LocaleNumbers.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/OwnedWindows.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PrintCommand.h"
#include "common/ui/RecentFileMenu.h"
#include "common/ui/UnsavedWork.h"
#include "common/ui/TwipsLayout.h"
#include "common/ui/ResultList.h"
#include "common/ui/WindowServices.h"
#include "kolbars/engine/Recalculate.h"
#include "kolbars/engine/StiffenerProfile.h"
#include "kolbars/files/InputFiles.h"
#include "kolbars/engine/CapacityCurves.h"
#include "kolbars/report/StiffenerReport.h"
#include "kolbars/ui/BatchWindow.h"
#include "kolbars/ui/Explanations.h"
#include "kolbars/ui/GraphicsWindows.h"
#include "kolbars/ui/dialogs/StockPictures.h"
#include "kolbars/ui/ProfileDialogHost.h"
#include "kolbars/ui/RecheckEffects.h"
#include "kolbars/ui/ResultLines.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kolbars {

using common::kCaptionFirst;
using common::kWrap;
using common::Named;
using common::Unavailable;

namespace {

constexpr const char* kProgramTitle = "KolbarS";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The object names of the input boxes, in the order of Box.
constexpr const char* kBoxNames[] = {"iproj", "iident", "igm",    "iufa",   "ifyp",   "ifys",   "ie",    "ilkc",
                                     "imcs",  "imcf",   "ilks",   "imsf",   "il",     "ilg",    "it",    "is1",
                                     "is2",   "ilt",    "isigx1", "isigx2", "isigy1", "isigy3", "itau1", "ip1"};
static_assert(std::size(kBoxNames) == static_cast<std::size_t>(Box::psd) + 1);

}  // namespace

MainWindow::MainWindow(MainWindowOptions options)
    : showDatabaseMenu_(options.showDatabaseMenu),
      basics_(this, kProgramTitle, kProgramTitle, options.applicationFolder, options.notifier, options.fileChooser,
              options.settings) {
    basics_.SetFailureShow([this](const char* what) { ShowCalcFailure(Q(what)); });
    // The start-up runs the first check itself.
    basics_.WatchReturns([this] { Activate(); }, false);
    // The separator is known before the dialogs are made.
    state_.DecimalMode = common::DetectLocaleDecimalMode();
    // Every number shown (the rows, More Results, the page) is written with it.
    state_.DecimalSeparator = common::DisplaySeparator(state_.DecimalMode);
    profileDialogs_ = options.profileDialogs ? options.profileDialogs(*this) : BuiltInProfileDialogs(*this);

    setObjectName("kolbars");
    setFont(common::FormFont());
    BuildMenus();
    BuildControls();
    ConnectControls();
    // A failure's message, with its detail on a line of its own.
    const auto told = [](const InputFileOutcome& outcome) {
        std::string text = outcome.message;
        if (!outcome.detail.empty()) text += "\n" + outcome.detail;
        return text;
    };
    caseFiles_ = std::make_unique<common::CaseFiles>(
        common::CaseFiles::Program{
            .file = &state_.Input.CurrentFile,
            .captionPrefix = kCaptionPrefix,
            .openFilters = {"KolbarS case (*.kbrs)", "OrvaS case (*.ops)", "QuenS case (*.qns)"},
            .saveFilter = "KolbarS case (*.kbrs)",
            .suffix = kDefaultExtension,
            .read =
                [this, told](const std::string& path, FileFormat format) {
                    const InputFileOutcome outcome = OpenInputFile(path, format, state_);
                    // A case that could not be read stays as it was, with its
                    // own file name: a later Save cannot write it under the
                    // name of the file that failed.
                    if (!outcome.ok)
                        return common::CaseFileOutcome{.message = told(outcome), .notInFormat = outcome.notInFormat};
                    return common::CaseFileOutcome{.ok = true,
                                                   .path = outcome.path,
                                                   .caption = outcome.caption,
                                                   .format = format,
                                                   .note = outcome.detail,
                                                   .read = outcome.read};
                },
            .write =
                [this, told](const std::string& path) {
                    const InputFileOutcome outcome = WriteInputFile(path, state_);
                    if (!outcome.ok) return common::CaseFileOutcome{.message = told(outcome)};
                    return common::CaseFileOutcome{
                        .ok = true, .path = outcome.path, .caption = outcome.caption, .written = outcome.written};
                },
            // The open profile dialogs close first, so that what their
            // closing stores cannot overwrite the case read from the file.
            .beforeRead = [this] { CloseProfileDialogs(); },
            .newCase = [this] { NewCaseValues(); },
            .recheck = [this] { Recalculate(); },
            .showRead =
                [this](const common::CaseFileOutcome& read) {
                    InputToForm();
                    if (!read.note.empty()) basics_.notifier().Warning(read.note);
                    Recalculate();
                },
            .takeTexts = common::CaseFiles::TextsInto(state_.Input, iproj_, iident_),
        },
        common::CaseFiles::Window{this, basics_.files(), basics_.notifier(), recentMenu_, unsaved_,
                                  [this] { return currentFolder_; },
                                  [this](const QString& folder) { SetCurrentFolder(folder); }});
    StartUp();
    NameControls();
    unsaved_ = common::UnsavedWork::ForCase(
        *this, basics_.notifier(), state_.Input, iproj_, iident_,
        [this](const StiffenerInput& in) { return InputFileBytes(in, state_.CurrentStiffener); }, "stiffened panel",
        [this] { return SaveNeedsName(state_.Input) ? std::string() : state_.Input.CurrentFile; },
        [this] { return SaveCase(); });
    basics_.AnswerSessionEnd(*unsaved_);
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowErrorBoxOnce(const std::string& text) {
    std::string shownFor = InputFileBytes(state_.Input, state_.CurrentStiffener);
    if (shownFor == errorBoxCase_) return;
    errorBoxCase_ = std::move(shownFor);
    basics_.notifier().Warning(text);
}

// ---------------------------------------------------------------- menus

void MainWindow::BuildMenus() {
    const auto action = common::NamedAction;

    mnufile_ = Named(menuBar()->addMenu("&File"), "mnufile");
    QAction* mnunew = basics_.OnCommand(action(mnufile_, "mnunew", "&New"), [this] { NewCase(); });
    QAction* mnuopen = basics_.OnCommand(action(mnufile_, "mnuopen", "&Open"), [this] { OpenCase(); });
    QAction* mnusave = basics_.OnCommand(action(mnufile_, "mnusave", "&Save"), [this] { SaveCase(); });
    QAction* mnusaveas = basics_.OnCommand(action(mnufile_, "mnusaveas", "Save &As"), [this] { SaveCaseAs(); });
    mnufile_->addSeparator()->setObjectName("mnuline");
    QMenu* print1 = Named(mnufile_->addMenu("Print"), "mnuprint1");
    basics_.OnCommand(action(print1, "mnuprbu", "Buckling"), [this] { PrintCommand(0, true); });
    basics_.OnCommand(action(print1, "mnupryi", "Yield"), [this] { PrintCommand(1, true); });
    QAction* mnuprbuyi =
        basics_.OnCommand(action(print1, "mnuprbuyi", "Buckling/Yield"), [this] { PrintCommand(2, true); });
    // The curves are printed from the Print menu's own submenu; this item
    // only points there.
    Unavailable(action(print1, "mnuprCapCurve", "Capacity Curve"));
    QAction* spacer = mnufile_->addSeparator();
    spacer->setObjectName("spacer");
    QAction* mnuexit = action(mnufile_, "mnuexit", "&Exit");
    // The full report is the one printed by the platform's print keys.
    common::GiveFileCommandKeys({mnunew, mnuopen, mnusave, mnusaveas, mnuprbuyi, mnuexit});
    recentMenu_ = new common::RecentFileMenu(mnufile_, spacer, basics_.settings(), this);
    connect(recentMenu_, &common::RecentFileMenu::Chosen, this,
            [this](int k, const QString& path) { RunHandler([this, k, path] { OpenRecent(k, path); }); });
    connect(mnuexit, &QAction::triggered, this, &QWidget::close);

    mnustiff_ = Named(menuBar()->addMenu("Stiffener profile"), "mnustiff");
    const char* items[][2] = {{"mnustiffl", "&L-table"},          {"mnustifflb", "L-built-up"},
                              {"mnustifft", "&T-table"},          {"mnustifftb", "T-built-up"},
                              {"mnustifff", "&Flatbar-table"},    {"mnustifffb", "Flatbar-built-up"},
                              {"mnustiffhp", "&Bulb Flat"},       {"mnustiffrhs", "&RHS"},
                              {"mnustiffusp", "&Trapez-profile"}, {"mnustiffib", "I-built-up"}};
    for (int kind = 0; kind < 10; ++kind) {
        QAction* a = action(mnustiff_, items[kind][0], items[kind][1]);
        profileActions_.push_back(a);
        if (!ProfileDialogsAvailable()) {
            Unavailable(a);
        } else {
            basics_.OnCommand(a, [this, kind] { ShowProfileDialog(kind); });
        }
    }

    mnudb_ = Named(menuBar()->addMenu("Database"), "mnudb");
    mnudbAction_ = mnudb_->menuAction();
    basics_.OnCommand(action(mnudb_, "mnuDatabase", "&Open Database"), [this] { ShowBatchWindow(); });

    QMenu* print = Named(menuBar()->addMenu("Print"), "mnuprint");
    basics_.OnCommand(action(print, "mnuprintbuckling", "Buckling"), [this] { PrintCommand(0, false); });
    basics_.OnCommand(action(print, "mnuprintscantling", "Yield"), [this] { PrintCommand(1, false); });
    basics_.OnCommand(action(print, "mnuprintbucklingscantling", "Buckling/Yield"), [this] { PrintCommand(2, false); });
    QMenu* curves = Named(print->addMenu("Capacity Curve"), "mnuCapCurve");
    basics_.OnCommand(action(curves, "mnuCapCurvePlate", "Plate"), [this] { PrintCommand(31, false); });
    basics_.OnCommand(action(curves, "mnuCapCurveStiff", "Stiffener"), [this] { PrintCommand(32, false); });
    basics_.OnCommand(action(curves, "mnuCapCurvePlateStiff", "Plate/Stiffener"), [this] { PrintCommand(33, false); });

    common::AddHelpMenu(this, basics_, "Help", kProgramTitle, [this] { ShowAbout(); });
}

// ---------------------------------------------------------------- controls

void MainWindow::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName("centralwidget");
    common::ScrollingForm(this, central);

    // fr1: General Input, its contents in pic1.
    fr1_ = common::NamedGroup("General Input", "fr1", central);
    pic1_ = Named(new QWidget(fr1_), "pic1");
    // The other frames; their contents follow below.
    const common::FrameRow<MainWindow> frames[] = {
        {&MainWindow::fr11_, "fr11", "Safety format", "pic1"},
        {&MainWindow::fr12_, "fr12", "Material", "pic1"},
        {&MainWindow::fr2_, "fr2", "Geometry && Stresses", nullptr},
        {&MainWindow::fr21_, "fr21", "Geometry (mm)", "fr2"},
        {&MainWindow::fr22_, "fr22", "Stresses (MPa)", "fr2"},
        {&MainWindow::fr23_, "fr23", "Fixation parameter for plate (F300)", "fr2"},
        {&MainWindow::fr24_, "fr24", "Webstiffener", "fr2"},
        {&MainWindow::fr31_, "fr31", "Figure", "fr2"},
        {&MainWindow::fr32_, "fr32", "Buckling/Section Scantling", "fr31"},
        {&MainWindow::fr3_, "fr3", "Result", nullptr},
    };
    common::BuildFrames(*this, central, frames);

    // The controls in the order of the Tab key; an input box's row is its
    // caption's, the box in the cell beside it. The layout code places the
    // controls without a cell.
    using Row = common::FormRow<MainWindow, Box>;
    using enum common::Unkept;
    auto place = [this, central](const auto& rows) { common::PlaceRows(*this, central, rows, boxes_, kBoxNames); };
    // clang-format off
    const Row general[] = {
        {kLabel, "Label1", "Project name:", "pic1", {}},
        {Box::Project, nullptr, nullptr, "pic1", {}},
        {kLabel, "Label2", "Identification:", "pic1", {}},
        {Box::Identification, nullptr, nullptr, "pic1", {}},

        {&MainWindow::opt_lrfd_, "opt_lrfd", "LRFD", "fr11", {0, 0}, "Load and  Resistance Factor Design"},
        {&MainWindow::opt_wsd_, "opt_wsd", "WSD", "fr11", {1, 0}, "Working Stress Design"},
        {kLabel, "text_gm", "Material Factor: gm =", "fr11", {0, 1, Qt::AlignRight}},
        {&MainWindow::text_uf_, "text_uf", "Allowable Usage Factor, UF =", "fr11", {1, 1, Qt::AlignRight}},
        {&MainWindow::cmd_uf_, "cmd_uf", nullptr, "fr11", {1, 3}},
        {Box::gm, nullptr, nullptr, "fr11", {0, 2}, nullptr, 60},
        {Box::UF, nullptr, nullptr, "fr11", {1, 2}, nullptr, 60},

        {&MainWindow::cbofyp_, "cbofyp", nullptr, "fr12", {0, 1}},
        {&MainWindow::cbofys_, "cbofys", nullptr, "fr12", {1, 1}},
        {kLabel, "Label3", "Plate:", "fr12", {0, 0}},
        {Box::fyp, "Label4", "fyp (MPa):", "fr12", {0, 2, Qt::AlignRight}, nullptr, 70},
        {kLabel, "Label5", "Stiffener:", "fr12", {1, 0}},
        {Box::fys, "Label6", "fys (MPa):", "fr12", {1, 2, Qt::AlignRight}, nullptr, 70},
        {Box::E, "Label9", "Young's modulus E (MPa):", "fr12", {2, 0, {1, 3}, Qt::AlignRight}, nullptr, 70},

        {&MainWindow::sstabcont_, "sstabcont", nullptr, "pic1", {}},
    };
    // clang-format on
    place(general);

    // Tab 0: the continuous stiffener; tab 1: the sniped stiffener. Each
    // page: the recommended-values question, then the own values.
    std::tie(Frame3_, fr1c_) = common::AddFramesPage(sstabcont_, "Continuous stiffener ", "Frame3", "fr1c");
    std::tie(Frame4_, fr1s_) = common::AddFramesPage(sstabcont_, " Sniped stiffener", "Frame4", "fr1s");
    const char* const question = "Use recommended values for moment factor and buckling length:";
    // clang-format off
    const Row rest[] = {
        {kLabel, "Label10", question, "Frame3", {0, 0, {1, 4}}, nullptr, 0, kWrap},
        {&MainWindow::Optcontyes_, "Optcontyes", "Yes", "Frame3", {1, 0}},
        {&MainWindow::optcontno_, "optcontno", "No", "Frame3", {1, 1}},
        {kLabel, "Label12", "Definition:", "Frame3", {1, 2, Qt::AlignRight}},
        {&MainWindow::Command2_, "Command2", nullptr, "Frame3", {1, 3}},
        {Box::lkc, "olk", "Buckling length lk (mm):", "fr1c", {0, 0}, nullptr, 70},
        {Box::Km1Continuous, "Label13", "Support moment factor km1:", "fr1c", {1, 0}, nullptr, 70},
        {Box::Km2Continuous, "Label16", "Field moment factor km2:", "fr1c", {2, 0}, nullptr, 70},
        {&MainWindow::glasses5_, "glasses5", nullptr, "fr1c", {2, 2}},
        {kLabel, "Label17", question, "Frame4", {0, 0, {1, 4}}, nullptr, 0, kWrap},
        {&MainWindow::optsnipedyes_, "optsnipedyes", "Yes", "Frame4", {1, 0}},
        {&MainWindow::optsnipedno_, "optsnipedno", "No", "Frame4", {1, 1}},
        {kLabel, "Label18", "Definition:", "Frame4", {1, 2, Qt::AlignRight}},
        {&MainWindow::Command1_, "Command1", nullptr, "Frame4", {1, 3}},
        {Box::lks, "Label19", "Buckling length lk (mm):", "fr1s", {0, 0}, nullptr, 70},
        {Box::Km2Sniped, "Label20", "Field moment factor km2:", "fr1s", {1, 0}, nullptr, 70},
        {&MainWindow::chkStiffness_, "chkStiffness", "Stiffness Control", "fr1s", {2, 0, {1, 2}, Qt::AlignLeft},
         nullptr, 0, kCaptionFirst},

        {Box::l, "Label21", "l (stiffener span):", "fr21", {0, 0}, "Span of the stiffener", 62},
        {Box::Lg, "Label22", "Lg (girder span):", "fr21", {1, 0}, "Span of the girder: the total panel height", 62},
        {Box::t, "Label23", "t (plate thickness):", "fr21", {2, 0}, "Plate thickness", 62},
        {Box::s1, "Label24", "s1 (spacing):", "fr21", {3, 0}, "Spacing of plate field 1", 62},
        {Box::s2, "Label26", "s2 (spacing):", "fr21", {4, 0}, "Spacing of plate field 2", 62},
        {Box::lt, "Label27", "Lt (brackets):", "fr21", {5, 0},
         "Lateral-torsional buckling length: distance between tripping brackets", 62},
        {&MainWindow::picfig_, "picfig", nullptr, "fr21", {0, 2}, "Girder definition"},

        {Box::SigxA, "Label30", "SigxA:", "fr22", {0, 0}, nullptr, 58},
        {Box::SigxB, "Label31", "SigxB:", "fr22", {0, 2}, nullptr, 58},
        {Box::SigyA, "Label33", "SigyA:", "fr22", {1, 0}, nullptr, 58},
        {Box::SigyC, "Label34", "SigyC:", "fr22", {1, 2}, nullptr, 58},
        {Box::Tau, "Label35", "Tau:", "fr22", {2, 0}, nullptr, 58},
        {Box::psd, "Label36", "psd:", "fr22", {2, 2}, nullptr, 58},
        {&MainWindow::Command3_, "Command3", "+/-", "fr22", {2, 4},
         "Turns the lateral pressure to the other side of the plate", 30},
        {&MainWindow::glasses2_, "glasses2", nullptr, "fr22", {0, 4}},

        {&MainWindow::optkpp_clamped_, "optkpp_clamped", "Clamped edges (kpp=1.0)", "fr23", {0, 0}},
        {&MainWindow::optkpp_simple_, "optkpp_simple", "Simply supported edges (kpp=0.5)", "fr23", {1, 0}},
        {&MainWindow::optTrans_, "optTrans", "Transverse", "fr24", {0, 0}},
        {&MainWindow::optLong_, "optLong", "Longitudinal ", "fr24", {0, 1}},
    };
    // clang-format on
    place(rest);

    sketch_ = Named(new common::PictureBox(fr31_), "pic21");
    sketch_->setBackColour(0xFFFFFF);
    sketch_->setPictureSource(StockPictureSource());
    pic21_ = sketch_;
    connect(sketch_, &common::PictureBox::areaResized, this, [this] { DrawSketch(); });
    // clang-format off
    const Row figure[] = {
        {kPanel, "fr31_profile", nullptr, "fr31", {}},
        {kLabel, "prof", "Stiffener profile:", "fr31_profile", {}},
        {&MainWindow::stiffprof_, "stiffprof", "", "fr31_profile", {}, nullptr, 0, kWrap},
        {&MainWindow::cmdpic_, "cmdpic", nullptr, "fr31_profile", {}, "The dialog of the stiffener profile in force"},

        {&MainWindow::optbuckling_, "optbuckling", "Buckling", "fr32", {0, 0}},
        {&MainWindow::optyield_, "optyield", "Yield", "fr32", {0, 1}},
        {&MainWindow::Option1_, "Option1", "Buckling + Yield  ", "fr32", {0, 2}},
        {&MainWindow::z_chbox_, "z_chbox", "Optimize z*:", "fr32", {1, 0, Qt::AlignLeft}, "z* positive against plate",
         0, kCaptionFirst},
        {&MainWindow::def_chbox_, "def_chbox", "- Incl. deformation", "fr32", {1, 1, {1, 2}, Qt::AlignLeft}},
        {&MainWindow::shear_chbox_, "shear_chbox", "Consider Vsd/Vrd > 0.5", "fr32", {2, 0, {1, 2}, Qt::AlignLeft},
         nullptr, 0, kCaptionFirst},
        {&MainWindow::chart1_, "chart1", "Diagram of Usage Factors", "fr32", {3, 0, {1, 2}}},
        {&MainWindow::Command5_, "Command5", "More Results", "fr32", {3, 2}},
        {&MainWindow::Command6_, "Command6", "Plate Curve", "fr32", {4, 0}},
        {&MainWindow::Command7_, "Command7", "Stiff Curve", "fr32", {4, 1}},
        {&MainWindow::Command4_, "Command4", "Plate/Stiff Curve", "fr32", {4, 2}},
    };
    // clang-format on
    place(figure);
    // A long profile label ("Built-up: T 250.123456789x...") reads whole.
    common::KeepLabelTextWhole(stiffprof_);
    common::RequireEveryBox(boxes_, kBoxNames);
    iproj_ = boxes_[Box::Project];
    iident_ = boxes_[Box::Identification];

    common::StretchColumn(1, {fr11_, fr12_});
    common::StretchColumn(2, {Frame3_, fr1c_, Frame4_, fr1s_, fr21_});
    {
        // The stiffener profile: its title, its name over the spare width,
        // the button of its dialog.
        auto* profile = fr31_->findChild<QWidget*>("fr31_profile");
        auto* layout = new QHBoxLayout(profile);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(profile->findChild<QLabel*>("prof"));
        layout->addWidget(stiffprof_, 1);
        layout->addWidget(cmdpic_);
        cmdpic_->setFixedSize(44, 40);
        if (!ProfileDialogsAvailable()) Unavailable(cmdpic_);
    }
    static_cast<QGridLayout*>(fr32_->layout())->setVerticalSpacing(1);

    // fr3: Result
    ListView1_ = common::MakeResultList(fr3_);
}

// What a screen reader calls the controls: a box its caption (once the form
// is placed); the controls without one, and the captions both stiffener ends
// share, here.
void MainWindow::NameControls() {
    QWidget* const central = findChild<QWidget*>("centralwidget");
    common::NameByCaptions(central);
    // clang-format off
    common::NameControls(central, {
        {"ilkc", "Buckling length lk, continuous stiffener"},
        {"imcf", "Field moment factor km2, continuous stiffener"},
        {"ilks", "Buckling length lk, sniped stiffener"},
        {"imsf", "Field moment factor km2, sniped stiffener"},
        {"Optcontyes", "Recommended values for the continuous stiffener: Yes"},
        {"optcontno", "Recommended values for the continuous stiffener: No"},
        {"optsnipedyes", "Recommended values for the sniped stiffener: Yes"},
        {"optsnipedno", "Recommended values for the sniped stiffener: No"},
        {"Command2", "i: definition of the continuous stiffener"},
        {"Command1", "i: definition of the sniped stiffener"},
        {"cmd_uf", "i: definition of the usage factor"},
        {"glasses5", "i: moment factors"},
        {"glasses2", "i: the stresses"},
        {"picfig", "i: girder definition"},
        {"cmdpic", "Stiffener profile dialog"},
        {"Command3", "+/-: turn the lateral pressure to the other side"},
    });
    // clang-format on
}

// What the controls do: the input boxes' behaviour and order, the handlers of
// the options and buttons, the explanations and the right-click menus.
void MainWindow::ConnectControls() {
    QWidget* const central = findChild<QWidget*>("centralwidget");
    // Input boxes: behaviour and order.
    auto textBox = [this](QLineEdit* box, std::string StiffenerInput::*field, Box next) {
        common::InputBoxes::Options options;
        options.accept = [this, box, field] { AcceptText(box, field); };
        options.enterTarget = [this, box, field, next] {
            AcceptText(box, field);
            return static_cast<QWidget*>(boxes_[next]);
        };
        options.selectAllOnFocus = false;
        basics_.inputBoxes().Add(box, std::move(options));
    };
    textBox(iproj_, &StiffenerInput::Project, Box::Identification);
    textBox(iident_, &StiffenerInput::Identification, Box::gm);
    common::AddNumberBoxes<StiffenerInput, Box>(
        basics_.inputBoxes(), NumberBoxes(), boxes_, [this](const std::function<void()>& h) { RunHandler(h); },
        [this](const NumberBox& numberBox) { AcceptNumber(numberBox); },
        [this](Box next) -> QWidget* { return boxes_[next]; }, cbofyp_, [this] { return EnterTargetOfE(); });
    std::vector<QLineEdit*> ring;
    for (Box name : {Box::l, Box::Lg, Box::t, Box::s1, Box::s2, Box::lt, Box::SigxA, Box::SigyA, Box::Tau, Box::SigxB,
                     Box::SigyC, Box::psd}) {
        ring.push_back(boxes_[name]);
    }
    basics_.inputBoxes().SetArrowRing(ring);
    for (Box name : {Box::SigxA, Box::SigxB, Box::SigyA, Box::SigyC, Box::Tau, Box::psd}) {
        boxes_[name]->installEventFilter(this);
    }
    cbofyp_->installEventFilter(this);
    cbofys_->installEventFilter(this);

    // Options, check boxes, tab, grades, buttons.
    // The commands (OnCommand) act on the value still being typed into a box.
    basics_.OnCommand(chart1_, [this] { ShowChart(); });
    basics_.OnCommand(Command5_, [this] { ShowMoreResults(); });
    basics_.OnCommand(Command6_, [this] { ShowCapacityCurve(CurveDiagram::Plate); });
    basics_.OnCommand(Command7_, [this] { ShowCapacityCurve(CurveDiagram::Stiffener); });
    basics_.OnCommand(Command4_, [this] { ShowCapacityCurve(CurveDiagram::Both); });
    const auto recalculate = [this] { Recalculate(); };
    const auto recalculateAndShow = [this] {
        Recalculate();
        InputToForm();
    };
    basics_.OnClick(opt_lrfd_, common::SafetyFormatOption(state_.Input, 0, recalculateAndShow));
    basics_.OnClick(opt_wsd_, common::SafetyFormatOption(state_.Input, 1, recalculateAndShow));
    basics_.OnClick(optbuckling_, [this] {
        state_.Input.ResultView = kBucklingView;
        Recalculate();
        fr23_->hide();
    });
    basics_.OnClick(optyield_, [this] {
        state_.Input.ResultView = kYieldView;
        state_.Input.StiffnessControl = 0;
        chkStiffness_->setChecked(false);
        fr24_->hide();
        Recalculate();
        fr23_->show();
        z_chbox_->setEnabled(false);
        chart1_->setEnabled(false);
    });
    basics_.OnClick(Option1_, [this] {
        state_.Input.ResultView = kBothView;
        fr23_->show();
        Recalculate();
    });
    const auto continuous = common::BoxesOf(boxes_, {Box::lkc, Box::Km2Continuous, Box::Km1Continuous});
    const auto sniped = common::BoxesOf(boxes_, {Box::lks, Box::Km2Sniped});
    const auto ownValues = [this, recalculate](std::int16_t StiffenerInput::*field, std::int16_t value,
                                               const std::vector<QLineEdit*>& boxes) {
        return common::OwnValuesOption(state_.Input, field, value, boxes, recalculate);
    };
    basics_.OnClick(Optcontyes_, ownValues(&StiffenerInput::OwnValuesContinuous, 0, continuous));
    basics_.OnClick(optcontno_, ownValues(&StiffenerInput::OwnValuesContinuous, 1, continuous));
    basics_.OnClick(optsnipedyes_, ownValues(&StiffenerInput::OwnValuesSniped, 0, sniped));
    basics_.OnClick(optsnipedno_, ownValues(&StiffenerInput::OwnValuesSniped, 1, sniped));
    auto setField = [this](auto StiffenerInput::*field, auto value) {
        return [this, field, value] {
            state_.Input.*field = value;
            Recalculate();
        };
    };
    basics_.OnClick(optkpp_clamped_, setField(&StiffenerInput::PlateFixation, 0.0f));
    basics_.OnClick(optkpp_simple_, setField(&StiffenerInput::PlateFixation, 1.0f));
    basics_.OnClick(optTrans_, setField(&StiffenerInput::WebStiffenerTransverse, std::int16_t{1}));
    basics_.OnClick(optLong_, setField(&StiffenerInput::WebStiffenerTransverse, std::int16_t{0}));
    const auto flag = [this, recalculate](QCheckBox* box, std::int16_t StiffenerInput::*field) {
        return common::TickOption(state_.Input, field, box, recalculate);
    };
    basics_.OnClick(shear_chbox_, flag(shear_chbox_, &StiffenerInput::ConsiderShear));
    basics_.OnClick(z_chbox_, [this, set = flag(z_chbox_, &StiffenerInput::OptimiseZStar)] {
        set();
        if (chart_ && chart_->isVisible()) chart_->close();
    });
    basics_.OnClick(def_chbox_, flag(def_chbox_, &StiffenerInput::IncludeDeformation));
    basics_.OnClick(chkStiffness_, [this] {
        StiffenerInput& in = state_.Input;
        if (!chkStiffness_->isChecked()) {
            in.StiffnessControl = 0;
            fr24_->hide();
        } else if (in.ResultView != kYieldView) {
            in.StiffnessControl = 1;
            fr24_->show();
            if (in.WebStiffenerTransverse == 1) optTrans_->setChecked(true);
            else optLong_->setChecked(true);
        } else {
            basics_.notifier().Message(" Only valid for Stiffener Buckling Control");
            chkStiffness_->setChecked(false);
            in.StiffnessControl = 0;
            fr24_->hide();
        }
        Recalculate();
    });
    basics_.OnClick(Command3_, [this] {
        state_.Input.psd = -double(state_.Input.psd);
        boxes_[Box::psd]->setText(shown_(state_.Input.psd, "##0.000"));
        Recalculate();
    });
    basics_.OnCommand(cmdpic_, [this] { ShowStiffenerDialog(); });
    connect(sstabcont_, &QTabWidget::currentChanged, this, [this](int tab) {
        RunHandler([this, tab] {
            state_.Input.SnipedStiffener = tab == 0 ? 0 : 1;
            ShowTabOptions();
            Recalculate();
        });
    });
    // Each grade list: its table, the case's grade, the yield box and the look-up.
    const common::GradeList grades[] = {
        {cbofyp_, &state_.Materials, &state_.Input.PlateGrade, boxes_[Box::fyp],
         [this](int) {
             PlateYield(state_);
             return state_.Input.fyp;
         }},
        {cbofys_, &state_.MemberMaterials, &state_.Input.StiffenerGrade, boxes_[Box::fys], [this](int) {
             MemberYield(state_);
             return state_.Input.fys;
         }}};
    for (const common::GradeList& list : grades)
        common::ConnectGradeList(basics_, list, state_.DecimalSeparator, recalculate);

    basics_.OnClick(glasses2_, [this] { ShowExplanation("InfoSTRESS"); });
    basics_.OnClick(cmd_uf_, [this] { ShowExplanation("InfoUF"); });
    basics_.OnClick(Command1_, [this] { ShowExplanation("infoCONT"); });
    basics_.OnClick(Command2_, [this] { ShowExplanation("infoCONT"); });
    basics_.OnClick(picfig_, [this] { ShowExplanation("InfoKolbarS"); });
    basics_.OnClick(glasses5_, [this] { ShowExplanation("Infomoment"); });

    // Right-click: the Stiffener profile menu, over most parts of the window.
    auto popup = [this](QWidget* widget) { common::ContextMenuFrom(widget, mnustiff_); };
    for (QWidget* w : std::initializer_list<QWidget*>{
             central,    fr1_,          fr11_,        fr12_,           fr1c_,          fr1s_,     fr2_,
             fr21_,      fr22_,         fr3_,         fr31_,           fr32_,          Frame3_,   Frame4_,
             chart1_,    cmd_uf_,       cmdpic_,      Command1_,       Command2_,      glasses2_, picfig_,
             def_chbox_, z_chbox_,      opt_lrfd_,    opt_wsd_,        optbuckling_,   optyield_, Optcontyes_,
             optcontno_, optsnipedyes_, optsnipedno_, optkpp_clamped_, optkpp_simple_, pic1_,     pic21_,
             sstabcont_, stiffprof_,    text_uf_}) {
        popup(w);
    }
    for (auto& [name, box] : boxes_) popup(box);
    for (QLabel* l : findChildren<QLabel*>()) {
        if (l->objectName().startsWith("Label") || l->objectName() == "olk" || l->objectName() == "prof" ||
            l->objectName() == "text_gm") {
            popup(l);
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ListView1_, cbofyp_, cbofys_, Command3_, Command4_, Command5_,
                                                      Command6_, Command7_, glasses5_, chkStiffness_, shear_chbox_,
                                                      Option1_, optTrans_, optLong_, fr23_, fr24_}) {
        w->setContextMenuPolicy(Qt::PreventContextMenu);
    }
}

QWidget* MainWindow::EnterTargetOfE() {
    const StiffenerInput& in = state_.Input;
    if (in.SnipedStiffener == 0 && in.OwnValuesContinuous == 1) return boxes_[Box::lkc];
    if (in.SnipedStiffener == 1 && in.OwnValuesSniped == 1) return boxes_[Box::lks];
    return boxes_[Box::l];
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (common::GradeListEnter(watched, event, cbofyp_, cbofys_, boxes_[Box::E])) return true;
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    if (watched == cbofyp_ || watched == cbofys_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Left and Right walk along the six stress boxes, and out of them to the
    // geometry boxes.
    if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
        static const Box order[] = {Box::lt,    Box::SigxA, Box::SigxB, Box::SigyA,
                                    Box::SigyC, Box::Tau,   Box::psd,   Box::l};
        for (int i = 1; i <= 6; ++i) {
            if (watched == boxes_[order[i]]) {
                boxes_[order[key->key() == Qt::Key_Left ? i - 1 : i + 1]]->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- layout

void MainWindow::LayOut() {
    const common::TwipsLayout twips(this);
    auto whole = [](double x) { return std::nearbyint(x); };  // halves to even

    // The outer size in twips is the same at every dots per inch: 1024 by
    // 0.95 x 768 pixels at 96 dpi, scaled by dpi / 96. A maximised window
    // keeps its size and is laid out from it.
    double W = 1024 * 15.0;
    double H = 0.95 * 768 * 15.0;
    if (windowState() & Qt::WindowMaximized) {
        const double twipsPerPixel = 1440.0 / common::ScreenDpi(this);
        W = width() * twipsPerPixel;
        H = (height() + 30) * twipsPerPixel;
    }
    const double m = 0.01 * W;
    const double fr1w = whole(0.38 * W);
    const double fr1h = 6300;
    twips.Place(fr1_, m, 0, fr1w, fr1h);
    const double pic1w = 0.96 * fr1w;
    twips.Place(pic1_, 0.025 * fr1w, 0.03 * whole(0.6 * H), pic1w, 6030);
    const double inner = pic1w * 39.0 / 40.0;
    twips.Place(findChild<QWidget*>("Label1"), 0, 30, inner, 240);
    twips.Place(iproj_, 0, 270, inner, 285);
    twips.Place(findChild<QWidget*>("Label2"), 0, 570, inner, 240);
    twips.Place(iident_, 0, 810, inner, 285);
    twips.Place(fr11_, 0, 1125, inner, 960);
    twips.Place(fr12_, 0, 2070, inner, 1320);
    twips.Place(sstabcont_, 0, 3420, inner, 2625);

    const double fr2w = whole(0.62 * W - 3 * m);
    twips.Place(fr2_, 0.38 * W + 1.5 * m, 0, fr2w, fr1h);
    const double fr21w = 0.4 * fr2w;
    const double fr21h = 3090;
    twips.Place(fr21_, 135, 0.03 * fr1h, fr21w, fr21h);
    twips.Place(fr22_, 135, fr21h + 1.5 * m, fr21w, 1410);
    twips.Place(fr23_, 135, 4770, fr21w, 780);
    twips.Place(fr24_, 135, 5535, fr21w, 645);
    const double fr31w = 0.56 * fr2w;
    twips.Place(fr31_, 135 + fr21w + 0.5 * m, 0.03 * fr1h, fr31w, 0.96 * fr1h);
    twips.Place(pic21_, 90, 225, 0.95 * fr31w, 3000);
    twips.Place(findChild<QWidget*>("fr31_profile"), 90, 3270, 0.95 * fr31w, 660);
    twips.Place(fr32_, 135, 3960, 0.96 * fr31w, 2010);

    const double fr3h = H - fr1h - 5 * m;
    const double fr3w = W - 2.5 * m;
    twips.Place(fr3_, m, fr1h, fr3w, fr3h);
    twips.Place(ListView1_, 135, 0.06 * fr3h, 0.98 * fr3w, 0.9 * fr3h);
    common::FormHoldsItsControls(fr1_->parentWidget());
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        // The title bar is the window manager's: the client gets the rest,
        // as far as the screen's work area has room for it.
        resize(common::OnScreen(this, QSize(twips.Px(W), twips.Px(H) - 30)));
    }
}

// ---------------------------------------------------------------- start-up

void MainWindow::StartUp() {
    SetDefaultInput(state_);
    state_.Input.ApplicationFolder = basics_.applicationFolder().toStdString();
    currentFolder_ = common::StartFolder(basics_.settings());
    state_.Input.CurrentFolder = currentFolder_.toStdString();
    const std::filesystem::path folder = basics_.applicationFolder().toStdString();
    // Every table is read, and each one refused is named with its line and
    // reason in the one box of the start. Without the material table no check
    // runs; a profile table refused stops only the profiles it holds, which
    // name it when they are looked up. A later step that fails says the
    // message alone.
    std::string refusal = "Error in databasefile";
    try {
        common::TablesRead read = common::ReadProfileTables(folder, state_.Profiles);
        const common::TableRead materials = common::ReadMaterials(folder, state_.Materials);
        read.Add(materials);
        if (!materials) {
            refusal = common::DatabaseFileMessage(read);
            throw std::runtime_error(refusal);
        }
        if (!read) basics_.notifier().Message(common::DatabaseFileMessage(read));
        state_.MemberMaterials = state_.Materials;
        PlateYield(state_);
        try {
            SetStiffenerProfile(state_, state_.Input.ProfileType);
        } catch (const common::CalcFailure&) {
            // A profile of a table refused: the first check names the table.
            if (read) throw;
        }
        MemberYield(state_);
        common::FillGradeList(cbofyp_, state_.Materials);
        common::FillGradeList(cbofys_, state_.MemberMaterials);
        tablesRefusal_.clear();
    } catch (const std::exception&) {
        // The window opens without the tables; every check says what is
        // missing instead of running on empty tables.
        tablesRefusal_ = refusal;
        basics_.notifier().Message(refusal);
    }
    InputToForm();
    caseFiles_->ShowCaption();
    LayOut();
    // Without the batch variant the Database menu is hidden for good.
    if (!showDatabaseMenu_) mnudbAction_->setVisible(false);
    recentMenu_->Refresh();
    // The first check, so that the list belongs to the case even where the
    // window system never activates the window.
    RunHandler([this] { Recalculate(); });
}

void MainWindow::SetCurrentFolder(const QString& folder) {
    currentFolder_ = folder;
    state_.Input.CurrentFolder = folder.toStdString();
    common::RememberFolder(basics_.settings(), folder);
}

// ---------------------------------------------------------------- activation

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Only a maximised window follows its size; otherwise the layout is
    // the designed one.
    if (windowState() & Qt::WindowMaximized) LayOut();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        LayOut();  // back from maximised: the designed size and layout
}

// Closing the main window ends the program, once a changed case was saved
// or let go.
void MainWindow::closeEvent(QCloseEvent* event) { basics_.CloseProgram(event, *unsaved_); }

void MainWindow::Activate() {
    RunHandler([this] {
        Recalculate();
        recentMenu_->Refresh();
    });
}

// ---------------------------------------------------------------- boxes

void MainWindow::AcceptText(QLineEdit* box, std::string StiffenerInput::*field) {
    state_.Input.*field = box->text().toStdString();
    common::SetBoxColour(box, common::kPlainColour);
}

void MainWindow::AcceptNumber(const NumberBox& numberBox) {
    basics_.ShowCase([&] {
        QLineEdit* box = boxes_[numberBox.box];
        // Left as written, the box keeps the value the case holds (its
        // pattern may show it rounded): rechecked. A Tau against its rule
        // keeps no refusal with the box (the rule rests on fyp and gm): it
        // is refused again, so that its warning comes and a command stops on
        // it, with the value the case holds: its text, read back, could be
        // rounded within the rule (158.15 shown "158.1" under TauRd 158.14).
        if (common::ShowsHeldValue(numberBox, box, state_.Input, state_.DecimalSeparator, refused_)) {
            common::SetBoxColour(box, common::kPlainColour);
            if (numberBox.box == Box::Tau) {
                if (const auto warning = TauRangeWarning(state_.Input)) {
                    basics_.notifier().Warning(*warning);
                    common::RefuseTyped(box);
                }
            }
            Recalculate();
            return;
        }
        // A refused value: its warning, the focus back, and the checks not
        // evaluated until the box holds a value the case takes.
        const QString typedText = box->text();
        const std::optional<float> typed = common::TakeNumber(numberBox, box, state_.Input, state_.DecimalMode,
                                                              state_.DecimalSeparator, basics_.notifier(), refused_);
        if (!typed) {
            Recalculate();
            return;
        }
        const float value = *typed;
        StiffenerInput& in = state_.Input;
        // The box's own rule: its warning and a refusal like a range's. The
        // box shows the text typed again, not the value written back with
        // its pattern, which leaving it again would read (l 49.6 shown "50").
        const auto refuse = [&](const std::string& warning) {
            refused_.AgainstRule(numberBox.box, numberBox.store.named(in, numberBox.pattern, state_.DecimalSeparator),
                                 warning);
            basics_.notifier().Warning(warning);
            box->setText(typedText);
            common::RefuseTyped(box);
        };
        switch (numberBox.box) {
        case Box::s1:
        case Box::s2: state_.Stresses.SpacingSum = double(in.s1) + double(in.s2); break;
        case Box::l:
            // The lateral-torsional buckling length never exceeds a new span.
            if (value < numberBox.min) {
                refuse(common::RuleText(numberBox.warning, state_.DecimalSeparator));
            } else {
                if (double(in.lt) > double(in.l)) in.lt = static_cast<float>(double(in.l));
                boxes_[Box::lt]->setText(shown_(in.lt, "#00"));
            }
            break;
        case Box::Tau:
            common::SetBoxColour(box, common::kPlainColour);
            // Tau's rule rests on fyp and gm too: the case's own check
            // (BoxRefusals) refuses it for as long as they break it. Kept
            // with the box, the refusal outlived a new gm (the WSD option)
            // or grade, with the TauRd of the case before as its reason.
            if (const auto warning = TauRangeWarning(in)) {
                basics_.notifier().Warning(*warning);
                box->setText(typedText);
                common::RefuseTyped(box);
            }
            break;
        default: break;
        }
        common::SetBoxColour(box, common::kPlainColour);
        Recalculate();
    });
}

// ---------------------------------------------------------------- recalculation

void MainWindow::Recalculate() {
    RecheckCase();
    if (unsaved_) unsaved_->Track();
}

void MainWindow::RecheckCase() {
    basics_.ShowCase([this] {
        if (!tablesRefusal_.empty()) {
            // No check runs on tables that were never read; the start-up's box
            // said why, the list says it again.
            ShowNoCheck(tablesRefusal_);
            return;
        }
        // Nor on a profile of a table refused at start: the list names the
        // table, its file and line, and no box comes on every check.
        if (const std::string why = common::TableNotReadFor(state_.Profiles, state_.Input.ProfileType); !why.empty()) {
            ShowNoCheck(why);
            return;
        }
        refused_.Lapse(boxes_);
        // No check rests on a value its box refuses, typed or read from a file
        // or a batch row: the reasons stand in place of the results (a typed
        // one's warning was the message).
        if (const std::string why = BoxRefusals(state_, refused_.Typed()); !why.empty()) {
            RefuseCase(state_, why);
            // The refusal built this case's stiffener before it stopped: a
            // kind or row chosen beside a refused box is shown.
            ShowProfile();
            ShowNoCheck(why);
            return;
        }
        try {
            RecalculateChecks(state_, basics_.notifier());
        } catch (const std::exception& e) {
            // The drawings and windows read the status: nothing of an
            // earlier run may stand in them as current.
            MarkNoCheck(state_, e.what());
            ShowNotEvaluated(Q(e.what()), common::kCheckNotEvaluated + std::string(e.what()));
            return;
        }
        ShowCheckedCase();
    });
}

void MainWindow::ShowNoCheck(const std::string& why) {
    // No check at all: the reason stands in place of every result (the
    // status and the capacity check's alike), and no box comes with it.
    MarkNoCheck(state_, why);
    ShowNotEvaluated(Q(why), {});
}

void MainWindow::ShowCheckedCase() {
    // A batch row holding a value its box refuses was not checked: it shows
    // as the same value typed does, with the error box of a row that failed.
    if (const std::string why = BoxRefusals(state_); !why.empty()) {
        ShowNoCheck(why);
        ShowErrorBoxOnce(common::kCheckNotEvaluated + why);
        return;
    }
    // The greyed recommended values are those the check worked with (the
    // interaction rows and the page use them); a length the capacity check
    // did not work out is blank (RecheckEffects), whatever else failed.
    ShowResults();
    DrawSketch();
    RefillOpenWindows();
    // The error box stands over the finished list, which already shows what
    // could not be evaluated.
    struct OncePerCase : common::Notifier {
        MainWindow& window;
        bool asked = false;
        explicit OncePerCase(MainWindow& w) : window(w) {}
        void Warning(const std::string& text) override {
            asked = true;
            window.ShowErrorBoxOnce(text);
        }
    } oncePerCase{*this};
    ShowCalcError(state_, oncePerCase);
    if (!oncePerCase.asked) NoErrorBox();  // nothing to show: the next error of this case shows
}

void MainWindow::ShowCalcFailure(const QString& text) {
    // Nothing of the previous results may stand as if it were current: not
    // in the list, nor in an open window, a print or a save.
    MarkNoCheck(state_, text.toStdString());
    common::ShowNoResults(ListView1_, text);
    RefillOpenWindows();
    NoShearRatio();
    basics_.notifier().Warning(common::kCheckNotEvaluated + text.toStdString());
}

void MainWindow::ShowNotEvaluated(const QString& why, const std::string& warning) {
    // Nothing of the previous results (of this case or of an earlier batch
    // row) may stand as if it were current.
    ShowNoResults(why);  // the case may not be drawable: no sketch rather than an old one
    {
        QSignalBlocker block(z_chbox_);
        z_chbox_->setChecked(state_.Input.OptimiseZStar == 1);
    }
    // Offered as for this case (a sniped stiffener has no z* to optimise),
    // never as for the case before.
    if (state_.Input.ResultView != kYieldView) z_chbox_->setEnabled(ZBoxesOf(state_).enabled);
    chart1_->setEnabled(false);  // no usage factors to chart
    ClearRecommendedValues();
    if (chart_ && chart_->isVisible()) chart_->Fill();
    if (moreResults_ && moreResults_->isVisible()) moreResults_->Fill();
    if (!warning.empty()) ShowErrorBoxOnce(warning);
}

void MainWindow::RefillOpenWindows() {
    // Every view runs the whole check: an open chart follows it whichever
    // view is chosen.
    if (chart_ && chart_->isVisible()) chart_->Fill();
    // More Results also reads the values again when the user comes back to
    // it; an open one beside the main window must not show the case before.
    if (moreResults_ && moreResults_->isVisible()) moreResults_->Fill();
}

void MainWindow::ClearRecommendedValues() {
    const StiffenerInput& in = state_.Input;
    if (in.OwnValuesContinuous == 0)
        for (Box name : {Box::lkc, Box::Km1Continuous, Box::Km2Continuous}) boxes_[name]->clear();
    if (in.OwnValuesSniped == 0)
        for (Box name : {Box::lks, Box::Km2Sniped}) boxes_[name]->clear();
}

// What a check writes back into the window: the yield stresses, the
// recommended buckling lengths and moment factors, a corrected length, the
// deformation and shear boxes, the profile label and picture.
void MainWindow::ApplyCheckValues() {
    common::ApplyControlEffects(*this, RecheckEffects(), state_);
    ShowProfile();
}

void MainWindow::ShowResults() {
    ApplyCheckValues();
    ShowListing(ResultsForView(state_, state_.DecimalSeparator));
}

void MainWindow::ShowNoResults(const QString& reason) {
    common::ShowNoResults(ListView1_, reason);
    NoShearRatio();
    sketch_->surface().Cls();
    sketch_->update();
}

void MainWindow::NoShearRatio() {
    // No shear ratio stands for the case: "Consider Vsd/Vrd > 0.5" is not
    // offered (a table refused at start, a check or a row that could not be
    // evaluated).
    state_.Hints.ShearBoxEnabled = false;
    shear_chbox_->setEnabled(false);
}

void MainWindow::ShowListing(const ResultListing& listing) {
    // Before the window is first shown the viewport has no size of its own
    // yet: the list's own width serves then.
    const int width = std::max(ListView1_->viewport()->width(), ListView1_->width() - 2 * ListView1_->frameWidth());
    common::FillResultList(ListView1_, listing.lines, 0.10, width);
}

// ---------------------------------------------------------------- the case into the controls

void MainWindow::InputToForm() {
    StiffenerInput& in = state_.Input;
    // Every box shows the case again: no refused value is left in any.
    refused_.Clear(boxes_);
    iproj_->setText(Q(in.Project));
    iident_->setText(Q(in.Identification));
    boxes_[Box::fyp]->setEnabled(in.PlateGrade == state_.Materials.LastGrade());
    boxes_[Box::fys]->setEnabled(in.StiffenerGrade == state_.MemberMaterials.LastGrade());
    boxes_[Box::fyp]->setText(Q(common::YieldText(in.fyp, state_.DecimalSeparator)));
    boxes_[Box::fys]->setText(Q(StiffenerYieldText(state_)));
    {
        QSignalBlocker a(cbofyp_), b(cbofys_);
        cbofyp_->setCurrentIndex(in.PlateGrade);
        cbofys_->setCurrentIndex(in.StiffenerGrade);
    }
    boxes_[Box::E]->setText(shown_(in.E, "0.00E+0"));
    common::ShowSafetyFormat(in.SafetyFormat, opt_lrfd_, opt_wsd_, text_uf_, cmd_uf_);
    boxes_[Box::gm]->setText(shown_(in.gm, "0.00"));
    boxes_[Box::UF]->setText(shown_(in.UF, "0.00"));
    fr24_->hide();
    {
        QSignalBlocker block(sstabcont_);
        sstabcont_->setCurrentIndex(in.SnipedStiffener == 0 ? 0 : 1);
    }
    if (in.SnipedStiffener == 0 && in.OwnValuesContinuous == 0) in.OwnValuesSniped = 0;
    ShowTabOptions();
    boxes_[Box::s1]->setText(shown_(in.s1, "#00"));
    boxes_[Box::s2]->setText(shown_(in.s2, "#00"));
    boxes_[Box::lt]->setText(shown_(in.lt, "#00"));
    boxes_[Box::Lg]->setText(shown_(in.Lg, "#00"));
    boxes_[Box::lks]->setText(shown_(in.lks, "#0"));
    boxes_[Box::lkc]->setText(shown_(in.lkc, "#00"));
    boxes_[Box::Km1Continuous]->setText(shown_(in.Km1Continuous, "#0.0"));
    boxes_[Box::Km2Sniped]->setText(shown_(in.Km2Sniped, "#0.0"));
    boxes_[Box::Km2Continuous]->setText(shown_(in.Km2Continuous, "#0.0"));
    boxes_[Box::t]->setText(shown_(in.t, "#0.0"));
    boxes_[Box::l]->setText(shown_(in.l, "#00"));
    boxes_[Box::SigxA]->setText(shown_(in.SigxA, "##0.0"));
    boxes_[Box::SigxB]->setText(shown_(in.SigxB, "##0.0"));
    boxes_[Box::SigyA]->setText(shown_(in.SigyA, "##0.0"));
    boxes_[Box::SigyC]->setText(shown_(in.SigyC, "##0.0"));
    boxes_[Box::Tau]->setText(shown_(in.Tau, "##0.0"));
    boxes_[Box::psd]->setText(shown_(in.psd, "##0.000"));
    // The result view the case asks for, with the frames that go with it.
    if (in.ResultView == kBucklingView) optbuckling_->setChecked(true);
    else if (in.ResultView == kYieldView) optyield_->setChecked(true);
    else Option1_->setChecked(true);
    fr23_->setVisible(in.ResultView != kBucklingView);
    if (in.PlateFixation == 0) optkpp_clamped_->setChecked(true);
    else optkpp_simple_->setChecked(true);
    shear_chbox_->setChecked(in.ConsiderShear != 0);
    def_chbox_->setChecked(in.IncludeDeformation != 0);
    ShowProfile();
}

void MainWindow::ShowProfile() {
    stiffprof_->setText(Q(state_.CurrentStiffener.Label));
    common::SetProfileButtonPicture(*cmdpic_, ProfileButtonPictures(), state_.CurrentStiffener.Picture);
}

// The options of the tab in force: recommended or own values with the boxes
// that go with them; on the sniped tab the stiffness control and its frame.
void MainWindow::ShowTabOptions() {
    const StiffenerInput& in = state_.Input;
    if (in.SnipedStiffener == 0) {
        fr24_->hide();
        common::ShowOwnValues(in.OwnValuesContinuous, Optcontyes_, optcontno_,
                              common::BoxesOf(boxes_, {Box::lkc, Box::Km1Continuous, Box::Km2Continuous}));
    } else {
        common::ShowOwnValues(in.OwnValuesSniped, optsnipedyes_, optsnipedno_,
                              common::BoxesOf(boxes_, {Box::lks, Box::Km2Sniped}));
        chkStiffness_->setChecked(in.StiffnessControl != 0);
        fr24_->setVisible(in.StiffnessControl != 0);
        if (in.WebStiffenerTransverse == 1) optTrans_->setChecked(true);
        else optLong_->setChecked(true);
    }
}

// ---------------------------------------------------------------- profile dialogs

void MainWindow::ShowProfileDialog(int kind) {
    if (!profileDialogs_ || kind < 0 || kind > 9) return;
    state_.Input.ProfileType = static_cast<std::int16_t>(kind);
    profileDialogs_->Show(kind);
}

void MainWindow::ShowStiffenerDialog() {
    if (profileDialogs_) profileDialogs_->ShowCurrent();
}

void MainWindow::CloseProfileDialogs() {
    if (profileDialogs_) profileDialogs_->CloseAll();
}

// ---------------------------------------------------------------- file commands

void MainWindow::NewCase() { caseFiles_->New(); }

void MainWindow::NewCaseValues() {
    SetDefaultInput(state_);
    state_.Input.ApplicationFolder = basics_.applicationFolder().toStdString();
    state_.Input.CurrentFolder = currentFolder_.toStdString();
    try {
        PlateYield(state_);
        SetStiffenerProfile(state_, state_.Input.ProfileType);
        MemberYield(state_);
    } catch (const std::exception&) {
        // Without the tables the stiffener cannot be built: the check
        // below says so.
    }
    InputToForm();
}

void MainWindow::OpenCase() { caseFiles_->Open(); }

void MainWindow::OpenRecent(int k, const QString& path) { caseFiles_->OpenRecent(k, path); }

bool MainWindow::SaveCase() { return caseFiles_->Save(); }

bool MainWindow::SaveCaseAs() { return caseFiles_->SaveAs(); }

bool MainWindow::MayReplaceCase() { return unsaved_->MaySetAside(); }

void MainWindow::TookBatchRow() { caseFiles_->TookBatchRow(); }

BatchWindow* MainWindow::ShowBatchWindow() {
    // Beside the result list, which shows the row chosen.
    return common::ShowBatchWindow<BatchWindow>(batchWindow_, *this, *ListView1_, [this] {
        auto* made = new BatchWindow(*this);
        made->setObjectName("database");
        return made;
    });
}

// ---------------------------------------------------------------- small windows

void MainWindow::ShowExplanation(const QString& key) {
    common::ShowOwned<QWidget>(explanations_[key], [&]() -> QWidget* {
        QWidget* made = MakeExplanation(key, this);
        // Clear of the other explanation buttons: a click on one of them
        // opens its window.
        if (made) common::PlaceClearOf(made, *this, {glasses2_, cmd_uf_, Command1_, Command2_, picfig_, glasses5_});
        return made;
    });
}

void MainWindow::ShowAbout() {
    common::ShowOwnedAboutBox(
        aboutBox_, {"K O L B A R S ", "Plate/Stiff check based on DNV-RP-C201/OS-C101/OS-C201", "Version 2.2"}, this);
}

// ---------------------------------------------------------------- drawings

namespace {

// The busy cursor while the engine computes a curve.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

constexpr const char* kNoPlateCurve = " No plate capacity curve if psd = 0 ";
constexpr const char* kNoPlateCurveForTmin = " No plate capacity curve for tmin if psd = 0 ";

}  // namespace

ChartWindow* MainWindow::Chart() const { return chart_; }
MoreResultsWindow* MainWindow::MoreResults() const { return moreResults_; }
CapacityCurveWindow* MainWindow::CurveWindow() const { return curveWindow_; }

void MainWindow::DrawSketch() {
    common::DrawingSurface& s = sketch_->surface();
    s.Cls();
    s.Scale(0, 75, 100, 0);
    DrawPanelSketch(s, state_.Input, 0, 2);
    sketch_->update();
}

ChartWindow* MainWindow::ShowChart() {
    return common::ShowOwned<ChartWindow>(chart_, [this] { return MakeChartWindow(this, state_); });
}

MoreResultsWindow* MainWindow::ShowMoreResults() {
    MoreResultsWindow* shown =
        common::ShowOwned<MoreResultsWindow>(moreResults_, [this] { return MakeMoreResultsWindow(this, state_); });
    shown->Fill();
    return shown;
}

CapacityCurveWindow* MainWindow::ShowCapacityCurve(CurveDiagram which) {
    // The notes come before the curve window, which closes when a box takes
    // the focus from it.
    const bool pressure = state_.Input.psd != 0;
    if (which == CurveDiagram::Plate && !pressure) {
        basics_.notifier().Message(kNoPlateCurve);
        return nullptr;
    }
    {
        BusyCursor busy;
        // The engine works on a copy of the case and writes back only the
        // curve it computed.
        if (which != CurveDiagram::Stiffener) {
            if (pressure) {
                ComputePlateCapacityCurve(state_);
            } else {
                basics_.notifier().Message(kNoPlateCurveForTmin);
                // A plate curve of an earlier case must not be drawn as
                // belonging to this one.
                state_.Capacity.Plate = CapacityCurve{};
            }
        }
        if (which != CurveDiagram::Plate) ComputeStiffenerCapacityCurve(state_);
    }
    // The window closes when the main window takes the activation, also by
    // the click on a curve button: that click shows the new diagram.
    common::ShowOwned<CapacityCurveWindow>(curveWindow_, [this] { return new CapacityCurveWindow(this); });
    curveWindow_->Draw(state_, which);
    return curveWindow_;
}

void MainWindow::PrintCommand(int selection, bool fileMenu) {
    const bool pressure = state_.Input.psd != 0;
    if (fileMenu && selection == 1 && !pressure) {
        state_.Input.PrintSelection = 1;
        basics_.notifier().Warning("No lateral pressure ==> No main scantling calculations");
        return;
    }
    if (fileMenu && selection == 2 && !pressure) selection = 0;
    if (selection == 31 && !pressure) {
        basics_.notifier().Message(kNoPlateCurve);
        return;
    }
    state_.Input.PrintSelection = static_cast<std::int16_t>(selection);
    if (selection >= 31) {
        if (selection == 33 && !pressure) {
            basics_.notifier().Message(kNoPlateCurve);
            state_.Capacity.Plate = CapacityCurve{};  // not the curve of an earlier case
        }
        BusyCursor busy;
        ComputeReportCurves(state_);
    }
    common::PrintReportCopies(this, kProgramTitle, state_.Input.CurrentFile,
                              [this](common::DrawingSurface& s) { PrintPage(s); });
}

void MainWindow::PrintPage(common::DrawingSurface& surface) {
    if (auto* painter = dynamic_cast<common::PainterSurface*>(&surface))
        painter->SetPictureSource(StockPictureSource());
    // Printing reads the case: nothing on screen changes with it.
    PrintReport(surface, state_, common::PrintStamp());
}

}  // namespace kolbars
