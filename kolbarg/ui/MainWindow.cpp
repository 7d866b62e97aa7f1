#include "kolbarg/ui/MainWindow.h"

#include "common/core/ResultRow.h"
#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/ui/WholeTextLabel.h"
#include "common/ui/AboutBox.h"
#include "common/ui/AccessibleNames.h"
#include "common/ui/ScreenPlacement.h"
#include "common/ui/ExplanationWindow.h"
#include "common/ui/PictureWindows.h"
#include "common/ui/BoxNumbers.h"
#include "common/ui/CaseOptions.h"
#include "common/ui/ControlEffects.h"
#include "common/ui/CaseFiles.h"
#include "common/ui/DesktopConventions.h"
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
#include "common/ui/TwipsLayout.h"
#include "common/ui/UnsavedWork.h"
#include "common/ui/WindowServices.h"
#include "common/ui/ResultList.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/files/BatchInput.h"
#include "kolbarg/files/FileCommands.h"
#include "kolbarg/files/InputFiles.h"
#include "kolbarg/report/Drawings.h"
#include "kolbarg/report/GirderReport.h"
#include "kolbarg/ui/BatchWindow.h"
#include "kolbarg/ui/Explanations.h"
#include "kolbarg/ui/GraphicsWindows.h"
#include "common/ui/StockPictures.h"
#include "kolbarg/ui/ReasonFrame.h"
#include "kolbarg/ui/RecheckEffects.h"
#include "kolbarg/ui/ResultLines.h"
#include "kolbarg/ui/dialogs/ProfileDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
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
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <limits>
#include <utility>

namespace kolbarg {

using common::kCaptionFirst;
using common::kNoMenu;
using common::kWrap;
using common::Named;
using common::PlainLabel;

namespace {

constexpr const char* kProgramTitle = "KolbarG";

// The object names of the input boxes, in the order of Box.
constexpr const char* kBoxNames[] = {"iproj", "iident", "igm",  "iufa",   "ifyp",   "ifys",   "ie",    "ilkc",
                                     "imcs",  "imcf",   "ilks", "imsf",   "il1",    "il2",    "ilg",   "ilpp",
                                     "ilt",   "is1",    "it",   "isigx1", "isigx3", "isigy1", "itau1", "ip1"};
static_assert(std::size(kBoxNames) == static_cast<std::size_t>(Box::psd) + 1);

// The face of the bracket button: a tripping bracket between web and plate.
QIcon BracketPicture() {
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(3, 25, 25, 25);  // plate
    painter.drawLine(4, 3, 4, 25);    // web
    painter.setBrush(QColor(160, 160, 160));
    const QPointF bracket[] = {{4, 8}, {4, 25}, {21, 25}};
    painter.drawPolygon(bracket, 3);
    return QIcon(pixmap);
}

}  // namespace

MainWindow::MainWindow(MainWindowOptions options)
    : showDatabaseMenu_(options.showDatabaseMenu),
      basics_(this, kProgramTitle, kProgramTitle, options.applicationFolder, options.notifier, options.fileChooser,
              options.settings) {
    basics_.SetFailureShow([this](const char* what) { ShowCalcFailure(QString::fromStdString(what)); });
    // The first activation runs the first check.
    basics_.WatchReturns([this] { Activate(); }, true);
    batch_ = std::make_unique<BatchTable>();

    setObjectName("kolbarg");
    setFont(common::FormFont());
    BuildMenus();
    BuildControls();
    ConnectControls();
    caseFiles_ = std::make_unique<common::CaseFiles>(
        common::CaseFiles::Program{
            .file = &state_.Input.CurrentFile,
            .captionPrefix = "KolbarG: ",
            .openFilters = {"KolbarG case (*.kbrg)", "Fenk case (*.fg)", "QuenG case (*.qng)"},
            .saveFilter = "KolbarG case (*.kbrg)",
            .suffix = kInputFileExtension,
            .read =
                [this](const std::string& path, FileFormat format) {
                    const std::string oldFile = state_.Input.CurrentFile;
                    const OpenOutcome outcome = OpenInputFile(state_, path, format);
                    if (!outcome.opened()) {
                        // A file that is not there must not become the case's
                        // file: a later Save would write the old case under its name.
                        state_.Input.CurrentFile = oldFile;
                        return common::CaseFileOutcome{.message = outcome.message, .notInFormat = outcome.notInFormat};
                    }
                    // An older format leaves the folder the dialogs start in.
                    return common::CaseFileOutcome{.ok = true,
                                                   .path = path,
                                                   .caption = outcome.caption,
                                                   .format = format,
                                                   .takesFolder = !outcome.folder.empty(),
                                                   .note = outcome.note,
                                                   .read = outcome.read};
                },
            .write =
                [this](const std::string& path) {
                    const SaveOutcome outcome = SaveInputFile(state_, path);
                    if (!outcome.saved) return common::CaseFileOutcome{.message = outcome.message};
                    return common::CaseFileOutcome{.ok = true,
                                                   .path = outcome.path,
                                                   .caption = outcome.caption,
                                                   .note = outcome.note,
                                                   .caseChanged = outcome.caseChanged,
                                                   .written = outcome.written};
                },
            .newCase =
                [this] {
                    SetDefaultInput(state_);
                    InputToForm();
                    ShowCheckOptions();
                },
            .recheck = [this] { Recalculate(); },
            .showRead =
                [this](const common::CaseFileOutcome& read) {
                    dialogs_->CloseAll();
                    ShowReadCase();
                    // Once, over the case read: what the file could not hold.
                    if (!read.note.empty()) basics_.notifier().Warning(read.note);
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
        [](const GirderInput& in) { return InputFileBytes(in); }, "girder",
        [this] {
            const std::string& file = state_.Input.CurrentFile;
            return file == common::kNewFile ? std::string() : file;
        },
        [this] { return SaveCase(); });
    basics_.AnswerSessionEnd(*unsaved_);
    dialogs_ = std::make_unique<ProfileDialogs>(DialogContext{
        state_, this, basics_.guard(), &basics_.notifier(), state_.DecimalMode, [this] { Recalculate(); },
        [this](const std::function<void()>& handler) { RunHandler([&] { ShowCase(handler); }); },
        [this](QWidget* window, std::function<void()> show) { basics_.FollowCase(window, std::move(show)); }});
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------- menus

void MainWindow::BuildMenus() {
    const auto action = common::NamedAction;

    mnufile_ = Named(menuBar()->addMenu("&File"), "mnufile");
    QAction* mnunew = action(mnufile_, "mnunew", "&New");
    QAction* mnuopen = action(mnufile_, "mnuopen", "&Open");
    QAction* mnusave = action(mnufile_, "mnusave", "&Save");
    QAction* mnusaveas = action(mnufile_, "mnusaveas", "Save &As");
    QAction* spacer = mnufile_->addSeparator();
    spacer->setObjectName("spacer");
    QAction* mnuexit = action(mnufile_, "mnuexit", "&Exit");
    recentMenu_ = new common::RecentFileMenu(mnufile_, spacer, basics_.settings(), this);
    basics_.OnCommand(mnunew, [this] { NewCase(); });
    basics_.OnCommand(mnuopen, [this] { OpenCase(); });
    basics_.OnCommand(mnusave, [this] { SaveCase(); });
    basics_.OnCommand(mnusaveas, [this] { SaveCaseAs(); });
    connect(recentMenu_, &common::RecentFileMenu::Chosen, this,
            [this](int k, const QString& path) { RunHandler([this, k, path] { OpenRecent(k, path); }); });
    connect(mnuexit, &QAction::triggered, this, &QWidget::close);

    mnuprofile_ = Named(menuBar()->addMenu("&Profile"), "mnuprofile");
    QMenu* girder = Named(mnuprofile_->addMenu("Girder Profile"), "mnugirder");
    const char* girderItems[][2] = {
        {"mnugirderl", "&L-table"},    {"mnugirderlb", "L-built-up"},    {"mnugirdert", "&T-table"},
        {"mnugirdertb", "T-built-up"}, {"mnugirderf", "&Flatbar-table"}, {"mnugirderfb", "Flatbar-built-up"},
        {"mnugirderhp", "&Bulb Flat"}, {"mnugirderrhs", "&RHS"},         {"mnugirderusp", "&Trapez-profile"}};
    // Each item makes its kind the current one and shows that kind's dialog.
    auto profileItems = [&](QMenu* menu, const char* const(*items)[2], int count, bool isGirder) {
        for (int kind = 0; kind < count; ++kind) {
            QAction* item = action(menu, items[kind][0], items[kind][1]);
            basics_.OnCommand(item, [this, isGirder, kind] {
                dialogs_->ShowKind(isGirder, kind);
                // The tripping-bracket info belongs to the L, T and bulb-flat girders.
                if (isGirder) ShowInfoButton();
            });
        }
    };
    profileItems(girder, girderItems, 9, true);
    QMenu* stiffener = Named(mnuprofile_->addMenu("&Stiffener profile"), "mnustiffener");
    const char* stiffenerItems[][2] = {{"mnustiffenerl", "&L-table"},          {"mnustiffenerlb", "L-built-up"},
                                       {"mnustiffenert", "&T-table"},          {"mnustiffenertb", "T-built-up"},
                                       {"mnustiffenrf", "&Flatbar-table"},     {"mnustiffenerfb", "Flatbar-built-up"},
                                       {"mnustiffenerhp", "&Bulb Flat"},       {"mnustiffenerrhs", "&RHS"},
                                       {"mnustiffenerusp", "&Trapez-profile"}, {"mnustiffenerib", "I-built-up"}};
    profileItems(stiffener, stiffenerItems, 10, false);

    mnudb_ = Named(menuBar()->addMenu("&Database"), "mnudb");
    mnudbAction_ = mnudb_->menuAction();
    QAction* mnudatabase = action(mnudb_, "mnudatabase", "&Open Database");
    basics_.OnCommand(mnudatabase, [this] { ShowBatchWindow(); });

    // Alt+R: Alt+P belongs to the Profile menu.
    QMenu* print = Named(menuBar()->addMenu("P&rint"), "mnuprint");
    const char* printItems[][2] = {{"mnuprbu", "Buckling"}, {"mnupryi", "Yield"}, {"mnuprbuyi", "Buckling/Yield"}};
    for (std::int16_t selection = 0; selection < 3; ++selection) {
        QAction* item = action(print, printItems[selection][0], printItems[selection][1]);
        // The full report is the one printed by the platform's print keys.
        if (selection == 2) common::GiveFileCommandKeys({mnunew, mnuopen, mnusave, mnusaveas, item, mnuexit});
        basics_.OnCommand(item, [this, selection] { PrintCommand(selection); });
    }

    common::AddHelpMenu(this, basics_, "&Help", kProgramTitle, [this] { ShowAbout(); });
}

// ---------------------------------------------------------------- controls

void MainWindow::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName("centralwidget");
    common::ScrollingForm(this, central);

    // The frames; their contents follow below.
    const common::FrameRow<MainWindow> frames[] = {
        {&MainWindow::fr1_, "fr1", "General Input", nullptr},
        {&MainWindow::fr11_, "fr11", "Safety format", "fr1"},
        {&MainWindow::fr12_, "fr12", "Material (MPa)", "fr1"},
        {&MainWindow::fr13_, "fr13", "Effective width of plate (ref ch 8.4 in DNV-RP-C201)", "fr1"},
        {&MainWindow::fr2_, "fr2", "Geometry && Stresses/Local forces", nullptr},
        {&MainWindow::fr21_, "fr21", "Geometry (mm)", "fr2"},
        {&MainWindow::fr22_, "fr22", "Stress  (MPa)", "fr2"},
        {&MainWindow::fr_err_, "fr_err", "Error", "fr2"},
        {&MainWindow::fr31_, "fr31", "Stiffened plate", "fr2"},
        {&MainWindow::fr23_, "fr23", "Buckling/Section Scantling", "fr2"},
        {&MainWindow::fr3_, "fr3", "Result", nullptr},
    };
    common::BuildFrames(*this, central, frames);

    // The controls in the order of the Tab key; an input box's row is its
    // caption's, the box in the cell beside it. LayOut places the frames
    // and the controls without a cell.
    using Row = common::FormRow<MainWindow, Box>;
    using enum common::Unkept;
    auto place = [this, central](const auto& rows) { common::PlaceRows(*this, central, rows, boxes_, kBoxNames); };
    // clang-format off
    const Row general[] = {
        {kLabel, "Label_proj", "Project name:", "fr1", {}, nullptr, 0, kNoMenu},
        {Box::Project, nullptr, nullptr, "fr1", {}},
        {kLabel, "Label_ident", "Identification:", "fr1", {}, nullptr, 0, kNoMenu},
        {Box::Identification, nullptr, nullptr, "fr1", {}},

        {&MainWindow::opt_lrfd_, "opt_lrfd", "LRFD", "fr11", {0, 0}, "Load and  Resistance Factor Design"},
        {&MainWindow::opt_wsd_, "opt_wsd", "WSD", "fr11", {1, 0}, "Working Stress Design"},
        {kLabel, "text_gm", "Material Factor: gm =", "fr11", {0, 1, Qt::AlignRight}, nullptr, 0, kNoMenu},
        {&MainWindow::text_uf_, "text_uf", "Allowable Usage Factor, UF =", "fr11", {1, 1, Qt::AlignRight}, nullptr, 0,
         kNoMenu},
        {&MainWindow::cmd_uf_, "cmd_uf", nullptr, "fr11", {1, 3}},
        {Box::gm, nullptr, nullptr, "fr11", {0, 2}},
        {Box::UF, nullptr, nullptr, "fr11", {1, 2}},

        {&MainWindow::cbofyp_, "cbofyp", nullptr, "fr12", {0, 1}},
        {&MainWindow::cbofys_, "cbofys", nullptr, "fr12", {1, 1}},
        {kLabel, nullptr, "Plate:", "fr12", {0, 0}},
        {Box::fyp, nullptr, "fyp:", "fr12", {0, 2, Qt::AlignRight}, nullptr, 70},
        {kLabel, nullptr, "Girder:", "fr12", {1, 0}},
        {Box::fyg, nullptr, "fyg:", "fr12", {1, 2, Qt::AlignRight}, nullptr, 70},
        {Box::E, nullptr, "Young's modulus E:", "fr12", {2, 0, {1, 3}, Qt::AlignRight}, nullptr, 70},

        {&MainWindow::sstabcont_, "sstabcont", nullptr, "fr1", {}},
    };
    // clang-format on
    place(general);

    // One page per girder end: the recommended-values question, then the
    // buckling length and moment factors with their recommended values.
    std::tie(Frame3_, fr1c_) = common::AddFramesPage(sstabcont_, "Continuous girder", "Frame3", "fr1c");
    std::tie(Frame4_, fr1s_) = common::AddFramesPage(sstabcont_, "Sniped girder", "Frame4", "fr1s");
    const char* const question = "Use recommended values for moment factor and buckling length:";
    // clang-format off
    const Row rest[] = {
        {kLabel, nullptr, question, "Frame3", {0, 0, {1, 3}}, nullptr, 0, kWrap},
        {&MainWindow::Optcontyes_, "Optcontyes", "Yes", "Frame3", {1, 0}},
        {&MainWindow::optcontno_, "optcontno", "No", "Frame3", {1, 1}},
        {Box::LkContinuous, "olk", "Buckling length Lk:", "fr1c", {0, 0}, nullptr, 70},
        {kLabel, nullptr, "Lk = Lg", "fr1c", {0, 2}},
        {Box::Km1Continuous, nullptr, "Support moment factor km1:", "fr1c", {1, 0}, nullptr, 70},
        {kLabel, nullptr, "km1 = 12", "fr1c", {1, 2}},
        {Box::Km2Continuous, nullptr, "Field moment factor km2:", "fr1c", {2, 0}, nullptr, 70},
        {kLabel, nullptr, "km2 = 24", "fr1c", {2, 2}},
        {&MainWindow::glasses5_, "glasses5", nullptr, "fr1c", {2, 3}},
        {kLabel, nullptr, question, "Frame4", {0, 0, {1, 3}}, nullptr, 0, kWrap},
        {&MainWindow::optsnipedyes_, "optsnipedyes", "Yes", "Frame4", {1, 0}},
        {&MainWindow::optsnipedno_, "optsnipedno", "No", "Frame4", {1, 1}},
        {Box::LkSniped, nullptr, "Buckling length Lk:", "fr1s", {0, 0}, nullptr, 70},
        {kLabel, nullptr, "Lk = Lg", "fr1s", {0, 2}},
        {Box::Km2Sniped, nullptr, "Field moment factor km2:", "fr1s", {1, 0}, nullptr, 70},
        {kLabel, nullptr, "km2 = 8", "fr1s", {1, 2}, nullptr, 0, kNoMenu},
        {&MainWindow::glasses6_, "glasses6", nullptr, "fr1s", {1, 3}},

        {kLabel, nullptr, "Stiffened plate effective against Sigy-stress:", "fr13", {0, 0, {1, 2}}},
        {&MainWindow::owidthyes_, "owidthyes", "Yes (Method 1)", "fr13", {1, 0}},
        {&MainWindow::owidthno_, "owidthno", "No (Method 2)", "fr13", {1, 1}},
        {&MainWindow::glasses3_, "glasses3", nullptr, "fr13", {1, 2}},

        {Box::L1, nullptr, "L1 (side 1):", "fr21", {0, 0}, "Girder spacing on side 1 of the girder", 62},
        {Box::L2, nullptr, "L2 (side 2):", "fr21", {1, 0}, "Girder spacing on side 2 of the girder", 62},
        {Box::Lg, nullptr, "Lg (span):", "fr21", {2, 0}, "Span of the girder", 62},
        {Box::Lp, nullptr, "Lp (panel):", "fr21", {3, 0}, "Length of the panel", 62},
        {Box::Lt, nullptr, "Lt (brackets):", "fr21", {4, 0}, "Distance between the tripping brackets", 62},
        {Box::s, nullptr, "s (spacing):", "fr21", {5, 0}, "Stiffener spacing", 62},
        {Box::t, nullptr, "t (thickness):", "fr21", {6, 0}, "Plate thickness", 62},
        {&MainWindow::glasses4_, "glasses4", nullptr, "fr21", {4, 2}},

        {Box::Sigx1, nullptr, "Sigx1:", "fr22", {0, 0}, nullptr, 62},
        {Box::Sigx3, nullptr, "Sigx3:", "fr22", {1, 0}, nullptr, 62},
        {Box::Sigy, nullptr, "Sigy:", "fr22", {2, 0}, nullptr, 62},
        {Box::Tau, nullptr, "Tau:", "fr22", {3, 0}, nullptr, 62},
        {Box::psd, nullptr, "psd (pressure):", "fr22", {4, 0}, nullptr, 62},
        {&MainWindow::Command3_, "Command3", "+/-", "fr22", {4, 2},
         "Turns the lateral pressure to the other side of the plate", 30},
        {&MainWindow::glasses2_, "glasses2", nullptr, "fr22", {0, 2}},
    };
    // clang-format on
    place(rest);
    {
        auto* layout = new QVBoxLayout(fr_err_);
        layout->setContentsMargins(6, 0, 6, 2);
        auto* label = Named(new ReasonLabel(fr_err_), "lab_err");
        lab_err_ = label;
        QPalette palette = lab_err_->palette();
        palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
        lab_err_->setPalette(palette);
        // A reason longer than the frame holds scrolls in it by whole lines;
        // one wider (a long word) breaks inside the word: no line is cut.
        errScroll_ = Named(new ReasonScroll(label, fr_err_), "lab_err_scroll");
        errScroll_->viewport()->setAutoFillBackground(false);
        lab_err_->setAutoFillBackground(false);
        layout->addWidget(errScroll_);
        fr_err_->setContextMenuPolicy(Qt::PreventContextMenu);
        fr_err_->hide();
    }

    pic21_ = Named(new common::PictureBox(fr31_), "pic21");
    // A box whose image had to be made anew (a new size) gets the sketch
    // again, where the check draws it: a redraw never moves it, nor cuts
    // the Lt dimension at the right edge.
    connect(pic21_, &common::PictureBox::areaResized, this, [this] { DrawSketch(); });
    // The line that parts the sketch from the profiles below it.
    auto* const line3 = Named(new QFrame(fr31_), "Line3");
    line3->setFrameShape(QFrame::HLine);
    line3->setFrameShadow(QFrame::Sunken);
    // clang-format off
    const Row below[] = {
        {kPanel, "fr31_below", nullptr, "fr31", {}},
        {kLabel, "prof", "Girder profile:", "fr31_below", {0, 0}},
        {&MainWindow::girderprof_, "girderprof", "", "fr31_below", {0, 1}, nullptr, 0, kWrap},
        {&MainWindow::cmdpic_gird_, "cmdpic_gird", "Girder...", "fr31_below", {0, 2}, nullptr, 72},
        {kLabel, nullptr, "Stiffener profile:", "fr31_below", {1, 0}},
        {&MainWindow::stiffenerprof_, "stiffenerprof", "", "fr31_below", {1, 1}, nullptr, 0, kWrap},
        {&MainWindow::cmdpic_stiff_, "cmdpic_stiff", "Stiffener...", "fr31_below", {1, 2}, nullptr, 72},
        {&MainWindow::stiff_chbox_, "stiff_chbox", "Stiffener continuous through girder (Eq 8.4)", "fr31_below",
         {2, 0, {1, 3}, Qt::AlignLeft}, " (See also DNV-OS-C101, Sec5 G501)  ", 0, kCaptionFirst},

        {&MainWindow::optbuckling_, "optbuckling", "Buckling", "fr23", {0, 0}},
        {&MainWindow::optyield_, "optyield", "Yield", "fr23", {0, 1}},
        {&MainWindow::Option1_, "Option1", "Buckling + Yield  ", "fr23", {0, 2}},
        {&MainWindow::z_chbox_, "z_chbox", "Optimize z*:", "fr23", {1, 0, Qt::AlignLeft}, "z* positive against plate",
         0, kCaptionFirst},
        {&MainWindow::shear_chbox_, "shear_chbox", "Consider Vsd/Vrd > 0.5", "fr23", {1, 1, Qt::AlignLeft}, nullptr,
         0, kCaptionFirst},
        {&MainWindow::yield_chbox_, "yield_chbox", "Only point 2:", "fr23", {1, 2, Qt::AlignLeft}, nullptr, 0,
         kCaptionFirst},
        {&MainWindow::chart1_, "chart1", "Diagram of Usage Factors", "fr23", {0, 3}},
        {&MainWindow::CmdResult_, "CmdResult", "More Results", "fr23", {1, 3}},
        {&MainWindow::bracket_pic_, "bracket_pic", nullptr, "fr23", {0, 4, {2, 1}}},
    };
    // clang-format on
    place(below);
    // A long profile label ("Built-up: T 600.123456789x...") reads whole.
    common::KeepLabelTextWhole(girderprof_);
    common::KeepLabelTextWhole(stiffenerprof_);
    common::RequireEveryBox(boxes_, kBoxNames);
    iproj_ = boxes_[Box::Project];
    iident_ = boxes_[Box::Identification];

    QWidget* const profiles = fr31_->findChild<QWidget*>("fr31_below");
    common::StretchColumn(1, {fr11_, fr12_, profiles});
    common::StretchColumn(2, {Frame3_, fr1c_, Frame4_, fr1s_, fr23_});
    profiles->layout()->setContentsMargins(0, 0, 0, 0);
    fr13_->setToolTip("Ref ch 6.6.5.4 in NORSOK N - 004");
    fr23_->setContextMenuPolicy(Qt::PreventContextMenu);
    static_cast<QGridLayout*>(fr23_->layout())->setHorizontalSpacing(8);
    bracket_pic_->setIcon(BracketPicture());
    bracket_pic_->setIconSize(QSize(28, 28));
    bracket_pic_->setFixedSize(40, 40);
    chart1_->setEnabled(false);  // the buckling list enables it

    // fr3: Result
    ListView1_ = common::MakeResultList(fr3_);
}

// What a screen reader calls the controls: a box its caption (once the form
// is placed); the controls without one, and the captions both girder ends
// share, here.
void MainWindow::NameControls() {
    QWidget* const central = findChild<QWidget*>("centralwidget");
    common::NameByCaptions(central);
    // clang-format off
    common::NameControls(central, {
        {"ilkc", "Buckling length Lk, continuous girder"},
        {"imcf", "Field moment factor km2, continuous girder"},
        {"ilks", "Buckling length Lk, sniped girder"},
        {"imsf", "Field moment factor km2, sniped girder"},
        {"Optcontyes", "Recommended values for the continuous girder: Yes"},
        {"optcontno", "Recommended values for the continuous girder: No"},
        {"optsnipedyes", "Recommended values for the sniped girder: Yes"},
        {"optsnipedno", "Recommended values for the sniped girder: No"},
        {"cmd_uf", "i: definition of the usage factor"},
        {"glasses5", "i: moment factors of the continuous girder"},
        {"glasses6", "i: moment factors of the sniped girder"},
        {"glasses3", "i: Method 1"},
        {"glasses4", "i: recommended distance between tripping brackets, Lgt0"},
        {"glasses2", "i: the stresses"},
        {"Command3", "+/-: turn the lateral pressure to the other side"},
        {"bracket_pic", "Tripping bracket guideline"},
        {"cmdpic_gird", "Girder profile dialog"},
        {"cmdpic_stiff", "Stiffener profile dialog"},
    });
    // clang-format on
}

// What the controls do: the input boxes' behaviour and order, the handlers of
// the options and buttons, the explanations and the right-click menus.
void MainWindow::ConnectControls() {
    QWidget* const central = findChild<QWidget*>("centralwidget");
    // Input boxes: behaviour and order.
    auto textBox = [this](QLineEdit* box, std::string GirderInput::*field, Box next) {
        common::InputBoxes::Options options;
        options.accept = [this, box, field] { AcceptText(box, field); };
        options.enterTarget = [this, next] { return static_cast<QWidget*>(boxes_[next]); };
        options.selectAllOnFocus = false;
        basics_.inputBoxes().Add(box, std::move(options));
    };
    textBox(iproj_, &GirderInput::Project, Box::Identification);
    textBox(iident_, &GirderInput::Identification, Box::gm);
    common::AddNumberBoxes<GirderInput, Box>(
        basics_.inputBoxes(), NumberBoxes(), boxes_, [this](const std::function<void()>& h) { RunHandler(h); },
        [this](const NumberBox& numberBox) { AcceptNumber(numberBox); },
        [this](Box next) -> QWidget* {
            // The girder's yield box is closed for a table grade: Enter in the
            // plate's goes on to E, so the value typed is still taken.
            if (next == Box::fyg && !boxes_[next]->isEnabled()) return boxes_[Box::E];
            return boxes_[next];
        },
        cbofyp_, [this] { return EnterTargetOfE(); });
    std::vector<QLineEdit*> ring;
    for (Box name : {Box::L1, Box::L2, Box::Lg, Box::Lp, Box::Lt, Box::s, Box::t, Box::Sigx1, Box::Sigx3, Box::Sigy,
                     Box::Tau, Box::psd}) {
        ring.push_back(boxes_[name]);
    }
    basics_.inputBoxes().SetArrowRing(ring);
    cbofyp_->installEventFilter(this);
    cbofys_->installEventFilter(this);

    // Options, check boxes, tab, grades, buttons.
    // The commands (OnCommand) act on the value still being typed into a box.
    basics_.OnCommand(cmdpic_gird_, [this] { dialogs_->ShowGirderDialog(state_.Input.GirderType); });
    basics_.OnCommand(cmdpic_stiff_, [this] { dialogs_->ShowStiffenerDialog(state_.Input.StiffenerType); });
    basics_.OnCommand(bracket_pic_, [this] { dialogs_->ShowBracket(); });
    basics_.OnCommand(chart1_, [this] { ShowChartWindow(); });
    basics_.OnCommand(CmdResult_, [this] { ShowMoreResults(); });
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
    });
    basics_.OnClick(Option1_, [this] {
        state_.Input.ResultView = kBothView;
        Recalculate();
    });
    basics_.OnClick(optyield_, [this] {
        state_.Input.ResultView = kYieldView;
        Recalculate();
        z_chbox_->setEnabled(false);
        chart1_->setEnabled(false);
    });
    const auto continuous = common::BoxesOf(boxes_, {Box::LkContinuous, Box::Km2Continuous, Box::Km1Continuous});
    const auto sniped = common::BoxesOf(boxes_, {Box::LkSniped, Box::Km2Sniped});
    const auto ownValues = [this, recalculate](std::int16_t GirderInput::*field, std::int16_t value,
                                               const std::vector<QLineEdit*>& boxes) {
        return common::OwnValuesOption(state_.Input, field, value, boxes, recalculate);
    };
    basics_.OnClick(Optcontyes_, ownValues(&GirderInput::OwnValuesContinuous, 0, continuous));
    basics_.OnClick(optcontno_, ownValues(&GirderInput::OwnValuesContinuous, 1, continuous));
    basics_.OnClick(optsnipedyes_, ownValues(&GirderInput::OwnValuesSniped, 0, sniped));
    basics_.OnClick(optsnipedno_, ownValues(&GirderInput::OwnValuesSniped, 1, sniped));
    auto widthMethod = [this](std::int16_t method) {
        return [this, method] {
            state_.Input.EffectiveWidthMethod = method;
            SetGirderProfile(state_, state_.Input.GirderType);
            Recalculate();
            glasses3_->setVisible(method == 0);
        };
    };
    basics_.OnClick(owidthyes_, widthMethod(0));
    basics_.OnClick(owidthno_, widthMethod(1));
    const auto flag = [this, recalculate](QCheckBox* box, std::int16_t GirderInput::*field) {
        return common::TickOption(state_.Input, field, box, recalculate);
    };
    basics_.OnClick(shear_chbox_, flag(shear_chbox_, &GirderInput::ConsiderShear));
    basics_.OnClick(yield_chbox_, flag(yield_chbox_, &GirderInput::OnlyPoint2));
    basics_.OnClick(stiff_chbox_, flag(stiff_chbox_, &GirderInput::StiffenerContinuous));
    basics_.OnClick(z_chbox_, [this] {
        state_.Input.OptimiseZStar = z_chbox_->checkState() != Qt::Unchecked ? 1 : 0;
        if (chart_ && chart_->isVisible()) chart_->close();
        Recalculate();
    });
    basics_.OnClick(Command3_, [this] {
        state_.Input.psd = -state_.Input.psd;
        boxes_[Box::psd]->setText(shown_(state_.Input.psd, "##0.000"));
        Recalculate();
    });
    connect(sstabcont_, &QTabWidget::currentChanged, this, [this](int tab) {
        RunHandler([this, tab] {
            state_.Input.SnipedGirder = tab == 0 ? 0 : 1;
            ShowTabOptions();
            Recalculate();
        });
    });
    // Each grade list: its table, the case's grade, the yield box and the look-up.
    const common::GradeList grades[] = {
        {cbofyp_, &state_.Materials, &state_.Input.PlateGrade, boxes_[Box::fyp],
         [this](int k) {
             PlateYield(state_, k);
             return state_.Input.fyp;
         }},
        {cbofys_, &state_.MemberMaterials, &state_.Input.GirderGrade, boxes_[Box::fyg], [this](int k) {
             MemberYield(state_, k);
             return state_.Input.fyg;
         }}};
    for (const common::GradeList& list : grades)
        common::ConnectGradeList(basics_, list, state_.DecimalSeparator, recalculate);

    basics_.OnClick(glasses2_, [this] { ShowExplanation("InfoSTRESS"); });
    basics_.OnClick(glasses3_, [this] { ShowExplanation("InfoMETHOD"); });
    // Lgt0 is a result: of the value still being typed too.
    basics_.OnCommand(glasses4_, [this] { ShowExplanation("Infolgt"); });
    basics_.OnClick(cmd_uf_, [this] { ShowExplanation("InfoUF"); });
    basics_.OnClick(glasses5_, [this] { ShowExplanation("Infomoment"); });
    basics_.OnClick(glasses6_, [this] { ShowExplanation("Infomoment"); });

    // Right-click: the Profile menu, over almost every part of the window.
    auto popup = [this](QWidget* widget) { common::ContextMenuFrom(widget, mnuprofile_); };
    for (QWidget* w : std::initializer_list<QWidget*>{
             central,       sstabcont_,   fr1_,      fr11_,       fr12_,      fr13_,         fr1c_,        fr1s_,
             fr2_,          fr21_,        fr22_,     fr3_,        fr31_,      Frame3_,       Frame4_,      cmdpic_gird_,
             cmdpic_stiff_, glasses2_,    glasses3_, Optcontyes_, optcontno_, optsnipedyes_, optsnipedno_, owidthyes_,
             owidthno_,     stiff_chbox_, z_chbox_,  pic21_,      ListView1_}) {
        popup(w);
    }
    for (auto& [name, box] : boxes_) popup(box);
    for (QWidget* w : std::initializer_list<QWidget*>{
             opt_lrfd_, opt_wsd_, optbuckling_, optyield_, Option1_, shear_chbox_, yield_chbox_, cbofyp_, cbofys_,
             chart1_, CmdResult_, bracket_pic_, Command3_, cmd_uf_, glasses4_, glasses5_, glasses6_, lab_err_}) {
        w->setContextMenuPolicy(Qt::PreventContextMenu);
    }
}

QWidget* MainWindow::EnterTargetOfE() {
    const GirderInput& in = state_.Input;
    if (in.SnipedGirder == 0 && in.OwnValuesContinuous == 1) return boxes_[Box::LkContinuous];
    if (in.SnipedGirder == 1 && in.OwnValuesSniped == 1) return boxes_[Box::LkSniped];
    return boxes_[Box::L1];
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (common::GradeListEnter(watched, event, cbofyp_, cbofys_, boxes_[Box::E])) return true;
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- layout

void MainWindow::LayOut() {
    const common::TwipsLayout twips(this);

    // The outer size in twips is the same at every dots per inch: 1024 by
    // 0.95 x 768 pixels at 96 dpi, scaled by dpi / 96.
    const double W = 1024 * 15.0;
    const double H = 0.95 * 768 * 15.0;
    const float m = static_cast<float>(0.01 * W);

    const double fr11w = 5460;
    const double fr1w = fr11w + 2 * m;
    // The error frame is 240 twips taller than designed, so that an error of
    // three lines stands whole in it; the frames below it and the top frames
    // grow by as much, the result list gets that much less.
    const double errorExtra = 240;
    const double fr1h = 7125 + errorExtra;
    twips.Place(fr1_, m, 0, fr1w, fr1h);
    twips.Place(findChild<QWidget*>("Label_proj"), 135, 255, 2000, 240);
    twips.Place(iproj_, 135, 480, fr11w, 285);
    twips.Place(findChild<QWidget*>("Label_ident"), 135, 780, 2000, 240);
    twips.Place(iident_, 135, 1005, fr11w, 285);
    twips.Place(fr11_, 135, 1305, fr11w, 870);
    twips.Place(fr12_, 135, 2160, fr11w, 1320);
    twips.Place(sstabcont_, 135, 3525, fr11w, 2580);
    twips.Place(fr13_, 180, 6165, fr11w, 870);
    const double fr2w = W - fr1w - 4 * m;
    twips.Place(fr2_, 1.05 * fr1w, 0, fr2w, fr1h);
    const double fr21w = 3345;
    twips.Place(fr21_, 90, 1.5 * m, fr21w, 2970);
    twips.Place(fr22_, 90, 3195, fr21w, 2085);
    twips.Place(fr_err_, 90, 5265, fr21w, 735 + errorExtra);
    const double fr31w = fr2w - fr21w - 1.5 * m;
    twips.Place(fr31_, 3510, 1.5 * m, fr31w, 5775);
    twips.Place(fr23_, 90, 6030 + errorExtra, 0.98 * fr2w, 960);
    // In a font wider than the design font the row of options, check boxes
    // and buttons takes smaller type rather than run into each other.
    common::SetSmallerUntilFits(fr23_, [this] {
        chart1_->setMinimumWidth(chart1_->fontMetrics().horizontalAdvance(chart1_->text()) + 16);
        return fr23_->layout()->minimumSize().width() <= fr23_->width();
    });
    twips.Place(pic21_, 135, 225, 0.95 * fr31w, 3585);
    // Between the sketch and the profiles, ending at 0.95 of the frame's width.
    twips.Place(fr31_->findChild<QFrame*>("Line3"), 135, 3825, 0.95 * fr31w - 135, 30);
    twips.Place(findChild<QWidget*>("fr31_below"), 135, 3870, 0.95 * fr31w, 1860);
    const double fr3h = H - fr1h - 6 * m;
    const double fr3w = W - 3 * m;
    twips.Place(fr3_, m, fr1h, fr3w, fr3h);
    const double listH = 0.9 * fr3h;
    twips.Place(ListView1_, 0.01 * fr3w, (fr3h - listH) * 1.3 / 2, 0.98 * fr3w, listH);
    common::FormHoldsItsControls(fr1_->parentWidget());
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        // The title bar is the window manager's: the client gets the rest,
        // as far as the screen's work area has room for it.
        resize(common::OnScreen(this, QSize(twips.Px(W), twips.Px(H) - 30)));
    }
}

// ---------------------------------------------------------------- start-up

void MainWindow::StartUp() {
    currentFolder_ = common::StartFolder(basics_.settings());
    state_.DecimalMode = common::DetectLocaleDecimalMode();
    state_.DecimalSeparator = common::DisplaySeparator(state_.DecimalMode);
    LayOut();
    // Without the batch variant the Database menu is hidden for good.
    if (!showDatabaseMenu_) mnudbAction_->setVisible(false);
    recentMenu_->Refresh();

    SetDefaultInput(state_);
    const std::filesystem::path folder = basics_.applicationFolder().toStdString();
    // Every table is read, and each one refused is named with its line and
    // reason in the one box of the start. Without the material table no check
    // runs; a profile table refused stops only the profiles it holds, which
    // name it when they are looked up. A later step that fails says the
    // message alone.
    std::string refusal = "Error in databasefile";
    try {
        common::TablesRead read;
        read.Add(common::ReadMaterials(folder, state_.Materials));
        if (read) read.Add(common::ReadMaterials(folder, state_.MemberMaterials));
        const bool materials = read.ok();
        read.Add(common::ReadProfileTables(folder, state_.Profiles));
        if (!materials) {
            refusal = common::DatabaseFileMessage(read);
            throw std::runtime_error(refusal);
        }
        if (!read) basics_.notifier().Message(common::DatabaseFileMessage(read));
        PlateYield(state_, state_.Input.PlateGrade);
        MemberYield(state_, state_.Input.GirderGrade);
        try {
            SetGirderProfile(state_, state_.Input.GirderType);
            SetStiffenerProfile(state_, state_.Input.StiffenerType);
        } catch (const common::CalcFailure&) {
            // A profile of a table refused: the first check names the table.
            if (read) throw;
        }
        ShowInfoButton();
        InputToForm();
        ShowCheckOptions();
        SetCaption();
    } catch (const std::exception&) {
        tablesRefusal_ = refusal;
        basics_.notifier().Message(refusal);
        // That box closed before the window was first shown: the window's
        // first activation is the user's and runs the first check.
        basics_.guard().TakeActivation();
    }
    ShowProfileLabels();
}

void MainWindow::SetCurrentFolder(const QString& folder) {
    currentFolder_ = folder;
    common::RememberFolder(basics_.settings(), folder);
}

void MainWindow::SetCaption() { caseFiles_->ShowCaption(); }

// ---------------------------------------------------------------- activation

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

void MainWindow::AcceptText(QLineEdit* box, std::string GirderInput::*field) {
    state_.Input.*field = box->text().toStdString();
    common::SetBoxColour(box, common::kPlainColour);
    if (box == iproj_) {
        pic21_->setBorderStyle(1);
        pic21_->update();
    }
}

void MainWindow::AcceptNumber(const NumberBox& numberBox) {
    // The box's warning comes once the views show the case it leaves.
    ShowCase([&] {
        QLineEdit* box = boxes_[numberBox.box];
        // Left as written, the box keeps the value the case holds (its
        // pattern may show it rounded): rechecked.
        if (common::ShowsHeldValue(numberBox, box, state_.Input, state_.DecimalSeparator, refused_)) {
            common::SetBoxColour(box, common::kPlainColour);
            Recalculate();
            return;
        }
        // A refused value: its warning, the focus back, and the checks not
        // evaluated until the box holds a value the case takes.
        const bool stored = common::TakeNumber(numberBox, box, state_.Input, state_.DecimalMode,
                                               state_.DecimalSeparator, basics_.notifier(), refused_)
                                .has_value();
        if (stored) common::SetBoxColour(box, common::kPlainColour);
        Recalculate();
    });
}

// ---------------------------------------------------------------- recalculation

void MainWindow::Recalculate() {
    RecheckCase();
    if (unsaved_) unsaved_->Track();
}

void MainWindow::RecheckCase() {
    ShowCase([this] {
        // The girder kind may have changed in a profile dialog.
        ShowInfoButton();
        fr_err_->hide();
        if (!tablesRefusal_.empty()) {
            // No check runs on tables that were never read.
            ShowCalcFailure(QString::fromStdString(tablesRefusal_));
            return;
        }
        // Nor on a girder or stiffener of a profile table refused at start:
        // the table is named with its file and line.
        for (const std::int16_t kind : {state_.Input.GirderType, state_.Input.StiffenerType}) {
            if (const std::string why = common::TableNotReadFor(state_.Profiles, kind); !why.empty()) {
                ShowCalcFailure(QString::fromStdString(why));
                return;
            }
        }
        refused_.Lapse(boxes_);
        // A value a box refuses, typed or read from a file or a batch row:
        // the reasons stand in place of every result.
        if (const std::string why = BoxRefusals(state_, refused_.Typed()); !why.empty()) {
            RefuseCase(state_, why);
            // The refusal built this case's sections before it stopped: their
            // labels and the options of a case read or a batch row are this
            // case's, not those of the case before. A box the user was
            // refused keeps the text typed.
            if (!refused_.Any()) ApplyBoxValues();
            ShowProfileLabels();
            ShowCalcFailure(QString::fromStdString(why));
            return;
        }
        try {
            kolbarg::Recalculate(state_, basics_.notifier());
        } catch (const std::exception& e) {
            ShowCalcFailure(QString::fromStdString(e.what()));
            return;
        }
        ApplyBoxValues();
        ShowProfileLabels();
        ShowView();
        if (state_.Input.ResultView == kBucklingView) DrawSketch();
        RefreshResultWindows();
    });
}

void MainWindow::DrawSketch() {
    common::DrawingSurface& surface = pic21_->surface();
    surface.Scale(0, 75, 100, 0);
    surface.Cls();
    DrawPanelSketch(surface, state_.Input, 0, 5);
}

// The open chart and More Results windows show the check just made (curves
// and values, or that there are none), never those of an earlier case.
void MainWindow::RefreshResultWindows() {
    if (chart_ && chart_->isVisible()) chart_->Fill();
    if (moreResults_ && moreResults_->isVisible()) moreResults_->Fill();
}

void MainWindow::ShowChartWindow() {
    common::ShowOwned<ChartWindow>(chart_, [this] { return MakeChartWindow(this, state_); });
}

void MainWindow::ShowMoreResults() {
    common::ShowOwned<MoreResultsWindow>(moreResults_, [this] { return MakeMoreResultsWindow(this, state_); });
}

void MainWindow::PrintCommand(std::int16_t selection) {
    state_.Input.PrintSelection = selection;
    common::PrintReportCopies(this, kProgramTitle, state_.Input.CurrentFile,
                              [this](common::DrawingSurface& s) { PrintPage(s); });
}

void MainWindow::PrintPage(common::DrawingSurface& surface) { PrintReport(surface, state_, common::PrintStamp()); }

void MainWindow::ShowView() {
    const ResultListing listing = ResultsForView(state_);
    ShowResults(listing);
    fr_err_->hide();
    if (state_.Status.NotEvaluated() || (listing.bucklingPart && state_.EffectivePlateStatus.NotEvaluated())) {
        errScroll_->Show(QString::fromStdString(StatusText(state_)));
        fr_err_->show();
    }
}

void MainWindow::ShowCalcFailure(const QString& text) {
    // Nothing of the previous results may stand as if it were current: the
    // report, the chart and More Results say the check was not evaluated.
    // The window's own failure stands in place of any reason the last run
    // gave, and no usage factor of that run stays for an owned window to
    // judge by.
    ShowNotEvaluated(state_, text.toStdString());
    RefreshResultWindows();
    if (state_.Input.ResultView == kBucklingView) DrawSketch();
    common::ShowNoResults(ListView1_, text);
    errScroll_->Show(QString::fromStdString(state_.Status.Message()));
    fr_err_->show();
}

void MainWindow::ApplyBoxValues() { common::ApplyControlEffects(*this, RecheckEffects(), state_); }

void MainWindow::ShowResults(const ResultListing& listing) {
    common::FillResultList(ListView1_, listing.lines, listing.ratioWidth, ListView1_->viewport()->width());
}

void MainWindow::ShowProfileLabels() {
    girderprof_->setText(QString::fromStdString(state_.CurrentGirder.Label));
    stiffenerprof_->setText(QString::fromStdString(state_.CurrentStiffener.Label));
    // The profile buttons show the picture of their kind, or their name
    // while there is none.
    const std::pair<QPushButton*, const std::string*> faces[] = {{cmdpic_gird_, &state_.Hints.GirderPicture},
                                                                 {cmdpic_stiff_, &state_.Hints.StiffenerPicture}};
    const auto pictures = common::StockButtonPictures();
    for (auto [button, picture] : faces) {
        const bool shown = common::SetProfileButtonPicture(*button, pictures, *picture);
        button->setText(shown ? QString() : (button == cmdpic_gird_ ? "Girder..." : "Stiffener..."));
    }
}

// ---------------------------------------------------------------- the case into the controls

void MainWindow::InputToForm() {
    GirderInput& in = state_.Input;
    // Every box shows the case again: no refused value is left in any.
    refused_.Clear(boxes_);
    iproj_->setText(QString::fromStdString(in.Project));
    iident_->setText(QString::fromStdString(in.Identification));
    common::FillGradeList(cbofyp_, state_.Materials);
    common::FillGradeList(cbofys_, state_.MemberMaterials);
    boxes_[Box::fyp]->setEnabled(in.PlateGrade == state_.Materials.LastGrade());
    boxes_[Box::fyg]->setEnabled(in.GirderGrade == state_.MemberMaterials.LastGrade());
    boxes_[Box::fyp]->setText(shown_(in.fyp, "#000"));
    boxes_[Box::fyg]->setText(shown_(in.fyg, "#000"));
    boxes_[Box::E]->setText(shown_(in.E, "0.00E+0"));
    // The record's own factors stand whatever the safety-format options did.
    const double keptUF = in.UF;  // as the case holds it: showing a case changes none of its values
    const float keptGm = in.gm;
    common::ShowSafetyFormat(in.SafetyFormat, opt_lrfd_, opt_wsd_, text_uf_, cmd_uf_);
    in.UF = keptUF;
    in.gm = keptGm;
    boxes_[Box::gm]->setText(shown_(in.gm, "0.00"));
    boxes_[Box::UF]->setText(shown_(in.UF, "0.00"));
    {
        QSignalBlocker a(cbofyp_), b(cbofys_);
        cbofyp_->setCurrentIndex(in.PlateGrade);
        cbofys_->setCurrentIndex(in.GirderGrade);
    }
    {
        QSignalBlocker block(sstabcont_);
        sstabcont_->setCurrentIndex(in.SnipedGirder == 0 ? 0 : 1);
    }
    ShowTabOptions();
    boxes_[Box::LkContinuous]->setText(shown_(in.LkContinuous, "#00"));
    boxes_[Box::Km2Continuous]->setText(shown_(in.Km2Continuous, "#0.0"));
    boxes_[Box::Km1Continuous]->setText(shown_(in.Km1Continuous, "#0.0"));
    boxes_[Box::LkSniped]->setText(shown_(in.LkSniped, "#0"));
    boxes_[Box::Km2Sniped]->setText(shown_(in.Km2Sniped, "#0.0"));
    if (in.EffectiveWidthMethod == 0) owidthyes_->setChecked(true);
    else owidthno_->setChecked(true);
    glasses3_->setVisible(in.EffectiveWidthMethod == 0);
    boxes_[Box::s]->setText(shown_(in.s, "#00"));
    boxes_[Box::L1]->setText(shown_(in.L1, "#00"));
    boxes_[Box::L2]->setText(shown_(in.L2, "#00"));
    boxes_[Box::Lt]->setText(shown_(in.Lt, "#00"));
    boxes_[Box::Lg]->setText(shown_(in.Lg, "#00"));
    boxes_[Box::Lp]->setText(shown_(in.Lp, "#00"));
    boxes_[Box::t]->setText(shown_(in.t, "#0.0"));
    boxes_[Box::Sigx1]->setText(shown_(in.Sigx1, "##0.0"));
    boxes_[Box::Sigx3]->setText(shown_(in.Sigx3, "##0.0"));
    boxes_[Box::Sigy]->setText(shown_(in.Sigy, "##0.0"));
    boxes_[Box::Tau]->setText(shown_(in.Tau, "##0.0"));
    boxes_[Box::psd]->setText(shown_(in.psd, "##0.000"));
    stiff_chbox_->setChecked(in.StiffenerContinuous == 1);
    if (in.ResultView == kBucklingView) optbuckling_->setChecked(true);
}

// The recommended-values options and boxes of the tab in force.
void MainWindow::ShowTabOptions() {
    const GirderInput& in = state_.Input;
    if (in.SnipedGirder == 0) {
        common::ShowOwnValues(in.OwnValuesContinuous, Optcontyes_, optcontno_,
                              common::BoxesOf(boxes_, {Box::LkContinuous, Box::Km1Continuous, Box::Km2Continuous}));
    } else {
        common::ShowOwnValues(in.OwnValuesSniped, optsnipedyes_, optsnipedno_,
                              common::BoxesOf(boxes_, {Box::LkSniped, Box::Km2Sniped}));
    }
}

void MainWindow::ShowCheckOptions() {
    // The tick of every option box is the case's, also where the box is
    // disabled (z* of a sniped girder): a case read or made anew shows no
    // tick of the case before.
    z_chbox_->setChecked(state_.Input.OptimiseZStar == 1);
    shear_chbox_->setChecked(state_.Input.ConsiderShear != 0);
    yield_chbox_->setChecked(state_.Input.OnlyPoint2 != 0);
}

// ---------------------------------------------------------------- files

void MainWindow::ShowInfoButton() {
    const int kind = state_.Input.GirderType;
    glasses4_->setVisible(kind == 0 || kind == 1 || kind == 2 || kind == 3 || kind == 6);
}

void MainWindow::ShowReadCase() {
    ShowInfoButton();
    PlateYield(state_, state_.Input.PlateGrade);
    MemberYield(state_, state_.Input.GirderGrade);
    InputToForm();
    ShowCheckOptions();
    Recalculate();
}

void MainWindow::ShowCheckedCase() {
    ShowCase([this] {
        ApplyBoxValues();
        ShowProfileLabels();
        // A batch row holding a value its box refuses was not checked: it
        // shows as the same value typed does.
        if (const std::string why = BoxRefusals(state_); !why.empty()) ShowCalcFailure(QString::fromStdString(why));
        else ShowView();
        InputToForm();
        ShowCheckOptions();
        if (state_.Input.ResultView == kBucklingView) DrawSketch();
        RefreshResultWindows();
    });
}

void MainWindow::NewCase() { caseFiles_->New(); }

void MainWindow::OpenCase() { caseFiles_->Open(); }

void MainWindow::OpenRecent(int k, const QString& chosen) { caseFiles_->OpenRecent(k, chosen); }

bool MainWindow::SaveCase() { return caseFiles_->Save(); }

bool MainWindow::SaveCaseAs() { return caseFiles_->SaveAs(); }

bool MainWindow::MayReplaceCase() { return unsaved_->MaySetAside(); }

void MainWindow::TookBatchRow() { caseFiles_->TookBatchRow(); }

void MainWindow::ShowBatchWindow() {
    // Beside the result list, which shows the row chosen.
    common::ShowBatchWindow<BatchWindow>(batchWindow_, *this, *ListView1_,
                                         [this] { return new BatchWindow(*this, *batch_); });
}

// ---------------------------------------------------------------- small windows

Lgt0Text MainWindow::ShownLgt0() {
    // A check that stopped before the tripping brackets leaves Lgt0 of an
    // earlier case behind: it is not shown as this one's.
    const GirderCheckValues& v = state_.Values;
    if (state_.Status.NotEvaluated() || state_.Results.TrippingLine.Values.empty()) return {};
    if (!v.Lgt0Recommended) return {"N/A", false};
    return {common::FormatText(v.Lgt0, "#0", state_.DecimalSeparator), true};
}

void MainWindow::ShowExplanation(const QString& key) {
    common::ShowOwned<QWidget>(explanations_[key], [&]() -> QWidget* {
        common::ExplanationWindow* made = MakeExplanation(key, this, ShownLgt0());
        if (!made) return nullptr;
        // Clear of the other explanation buttons: a click on one of them
        // opens its window.
        common::PlaceClearOf(made, *this, {glasses2_, glasses3_, glasses4_, glasses5_, glasses6_, cmd_uf_});
        // The Lgt0 window shows the case on screen after every check.
        if (key == "Infolgt") basics_.FollowCase(made, [this, made] { ShowLgt0(made, ShownLgt0()); });
        return made;
    });
}

void MainWindow::ShowAbout() {
    common::ShowOwnedAboutBox(aboutBox_, {"K O L B A R G ", "Girder check based on DNV-RP-C201", "Version 2.2.1"},
                              this);
}

}  // namespace kolbarg
