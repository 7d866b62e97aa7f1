#include "kolbar1/ui/MainWindow.h"

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "common/core/PlainText.h"
#include "common/core/Rounding.h"
#include "common/ui/AccessibleNames.h"
#include "common/ui/CaseFiles.h"
#include "common/ui/DesktopConventions.h"
#include "common/ui/FileChooser.h"
#include "common/ui/FormParts.h"
#include "common/ui/HandlerGuard.h"
#include "common/ui/GradeLists.h"
#include "common/ui/HelpCommands.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/LocaleNumbers.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/OwnedWindows.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PlateWindowParts.h"
#include "common/ui/PrintCommand.h"
#include "common/ui/RecentFileMenu.h"
#include "common/ui/TwipsLayout.h"
#include "common/ui/UnsavedWork.h"
#include "common/ui/WindowServices.h"
#include "kolbar1/engine/PlateCheck.h"
#include "kolbar1/files/BatchFiles.h"
#include "kolbar1/files/InputFiles.h"
#include "kolbar1/report/PlateDrawing.h"
#include "kolbar1/ui/BatchWindow.h"
#include "kolbar1/ui/RecheckEffects.h"
#include "common/ui/ScreenPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>

#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace kolbar1 {

namespace {

constexpr const char* kProgramTitle = "Kolbar1";
constexpr unsigned kCorrectedColour = 0x00FF00;  // the breadth box after " l >= s ": green

// The object names of the input boxes, in the order of Box.
constexpr const char* kBoxNames[] = {"iproj", "iident", "igm",    "iuf",    "ifyk",   "ie",   "ia", "ib",
                                     "it",    "isigx1", "isigx2", "isigy1", "isigy3", "itau", "ip"};
static_assert(std::size(kBoxNames) == static_cast<std::size_t>(Box::p) + 1);

}  // namespace

MainWindow::MainWindow(MainWindowOptions options)
    : showDatabaseMenu_(options.showDatabaseMenu),
      basics_(this, kProgramTitle, kProgramTitle, options.applicationFolder, options.notifier, options.fileChooser,
              options.settings) {
    basics_.SetFailureShow([this](const char* what) {
        // Whatever stopped a command, the results on show must not be taken
        // for the case's: the panel says the check was not evaluated.
        ShowNotEvaluated(state_, what);
        DrawPanelAndSketch();
    });
    // The first activation lays the window out and runs the first check.
    basics_.WatchReturns([this] { Activate(); }, true);

    setObjectName("kolbar1");
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFont(common::FormFont());
    BuildMenus();
    BuildControls();
    caseFiles_ = std::make_unique<common::CaseFiles>(
        common::CaseFiles::Program{
            .file = &state_.Input.FileName,
            .captionPrefix = kCaptionPrefix,
            .openFilters = {"Kolbar1 case (*.kbr1)", "Orva1 ver 5.0 (*.op1)", "Quen1 ver 1.2 (*.qn1)"},
            .saveFilter = "Kolbar1 case (*.kbr1)",
            .suffix = "kbr1",
            .read =
                [this](const std::string& path, FileFormat format) {
                    const FileOutcome r = OpenInputFile(state_, path, format);
                    return common::CaseFileOutcome{.ok = r.ok,
                                                   .message = r.message,
                                                   .path = path,
                                                   .format = state_.Format,
                                                   .notInFormat = r.notInFormat,
                                                   .note = r.note,
                                                   .read = r.read};
                },
            .write =
                [this](const std::string& path) {
                    const FileOutcome r = WriteInputFile(state_, path);
                    return common::CaseFileOutcome{
                        .ok = r.ok, .message = r.message, .path = state_.Input.FileName, .written = r.written};
                },
            .newCase =
                [this] {
                    ForgetBreadthCorrection();
                    SetDefaultInput(state_);
                    state_.Format = FileFormat::Current;
                    InputToForm();
                },
            .recheck = [this] { Recalculate(); },
            // Rechecked before the controls are filled, whose material
            // choice rechecks once more.
            .showRead =
                [this](const common::CaseFileOutcome& read) {
                    if (!read.note.empty()) basics_.notifier().Warning(read.note);
                    ForgetBreadthCorrection();
                    Recalculate();
                    InputToForm();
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
        [](const Plate1Input& in) { return InputFileBytes(in); }, "plate field",
        [this] {
            const std::string& file = state_.Input.FileName;
            return file == common::kNewFile ? std::string() : file;
        },
        [this] { return SaveCase(); });
    basics_.AnswerSessionEnd(*unsaved_);
}

// Closing the main window ends the program, once a changed case was saved
// or let go.
void MainWindow::closeEvent(QCloseEvent* event) { basics_.CloseProgram(event, *unsaved_); }

MainWindow::~MainWindow() {
    // The batch window belongs to the program: it closes with the main window.
    if (batchWindow_) delete batchWindow_.data();
}

// ---------------------------------------------------------------- menus

void MainWindow::BuildMenus() {
    const auto action = common::NamedAction;

    mnufile_ = common::Named(menuBar()->addMenu("&File"), "mnufile");
    QAction* mnunew = basics_.OnCommand(action(mnufile_, "mnunew", "&New"), [this] { NewCase(); });
    QAction* mnuopen = basics_.OnCommand(action(mnufile_, "mnuopen", "&Open"), [this] { OpenCase(); });
    QAction* mnusave = basics_.OnCommand(action(mnufile_, "mnusave", "&Save"), [this] { SaveCase(); });
    QAction* mnusaveas = basics_.OnCommand(action(mnufile_, "mnusaveas", "Save &As"), [this] { SaveCaseAs(); });
    mnufile_->addSeparator()->setObjectName("mnuline");
    QAction* mnuprint1 = action(mnufile_, "mnuprint1", "Print");
    basics_.OnCommand(mnuprint1, [this] { PrintCommand(); });
    QAction* space = mnufile_->addSeparator();
    space->setObjectName("mnuspace");
    QAction* mnuexit = action(mnufile_, "mnuexit", "&Exit");
    common::GiveFileCommandKeys({mnunew, mnuopen, mnusave, mnusaveas, mnuprint1, mnuexit});
    connect(mnuexit, &QAction::triggered, this, &QWidget::close);
    recentMenu_ = new common::RecentFileMenu(mnufile_, space, basics_.settings(), this);
    connect(recentMenu_, &common::RecentFileMenu::Chosen, this,
            [this](int k, const QString& path) { RunHandler([this, k, path] { OpenRecent(k, path); }); });

    QMenu* db = common::Named(menuBar()->addMenu("&Database"), "mnudb");
    mnudbAction_ = db->menuAction();
    basics_.OnCommand(action(db, "mnuDatabase", "Open Database"), [this] { ShowBatchWindow(); });

    QAction* print = menuBar()->addAction("&Print");
    print->setObjectName("mnuprint");
    basics_.OnCommand(print, [this] { PrintCommand(); });

    common::AddHelpMenu(this, basics_, "&Help", kProgramTitle,
                        [this] {
                            common::ShowOwnedAboutBox(
                                aboutBox_, {"K O L B A R 1 ", "Plate buckling based on DNV-RP-C201", "Version 2.2"},
                                this);
                        },
                        {.searchCaption = "&Search for Help On ..."});
}

// ---------------------------------------------------------------- controls

// What a screen reader calls the controls: a box its caption (once the form
// is placed), the grade list, and the pictures, whose drawn texts are their
// descriptions: the result panel reads as its lines.
void MainWindow::NameControls() {
    QWidget* const central = findChild<QWidget*>("centralwidget");
    common::NameByCaptions(central);
    common::NameControls(central, {{"cbofyk", "Material grade"}, {"pic2", "Sketch"}, {"pic3", "Results"}});
}

void MainWindow::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName("centralwidget");
    common::ScrollingForm(this, central);
    const auto group = common::NamedGroup;
    // The controls of the input frame stand at their design rectangles in
    // twips, placed anew each time the window is laid out.
    auto label = [this](const QString& text, QWidget* parent, int l, int t, int w, int h) {
        return designed_.Add(common::PlainLabel(text, parent), {l, t, w, h});
    };
    auto lineEdit = [this](Box name, QWidget* parent, int l, int t, int w, int h) {
        const char* objectName = kBoxNames[static_cast<std::size_t>(name)];
        if (boxes_.count(name)) throw std::logic_error(std::string("input box ") + objectName + " made twice");
        auto* box = new QLineEdit(parent);
        box->setObjectName(objectName);
        designed_.Add(box, {l, t, w, h});
        boxes_[name] = box;
        return box;
    };
    fr1_ = common::MakePlateFrame("Input", "fr1", central);
    pic1_ = common::Named(new QWidget(fr1_), "pic1");
    common::UseWindowLook(pic1_, this);
    designed_.Add(pic1_, {135, 270, 5535, 5055});
    label("Project name:", pic1_, 0, 0, 2055, 255);
    iproj_ = lineEdit(Box::Project, pic1_, 0, 225, 5445, 285);
    label("Identification:", pic1_, 0, 540, 1695, 255);
    iident_ = lineEdit(Box::Identification, pic1_, 0, 765, 5460, 285);

    auto* frame1 = group("Safety format", "Frame1", pic1_);
    designed_.Add(frame1, {0, 1170, 5460, 1005});
    label("Material Factor gm =", frame1, 90, 270, 1845, 255);
    lineEdit(Box::gm, frame1, 2250, 225, 600, 285);
    label("Allowable Usage Factor UF =", frame1, 90, 630, 2220, 255);
    lineEdit(Box::UF, frame1, 2250, 585, 600, 285);
    label("LRFD: gm = 1.15  UF = 1.0", frame1, 2940, 240, 2400, 210)->setToolTip("Load and Resistance Factor Design");
    auto* wsd = label("WSD:  gm = 1.0  UF according  to WSD standard", frame1, 2955, 525, 2430, 435);
    wsd->setToolTip("Working Stress Design");
    wsd->setWordWrap(true);

    auto* fr11 = group("Material (MPa)", "fr11", pic1_);
    designed_.Add(fr11, {0, 2160, 5490, 1065});
    cbofyk_ = common::Named(new QComboBox(fr11), "cbofyk");
    designed_.Add(cbofyk_, {90, 270, 1815, 345});
    label("fy =", fr11, 2070, 315, 330, 255);
    lineEdit(Box::fyk, fr11, 2520, 270, 735, 285);
    label("Young's modulus:", fr11, 135, 675, 1245, 210);
    label("E =", fr11, 2070, 675, 300, 255);
    lineEdit(Box::E, fr11, 2520, 630, 1050, 285);

    auto* fr12 = group("Geometry (mm)", "fr12", pic1_);
    designed_.Add(fr12, {0, 3240, 1590, 1725});
    const std::pair<const char*, Box> geometry[] = {{"L =", Box::L}, {"s =", Box::s}, {"t =", Box::t}};
    const int geometryTop[] = {315, 630, 990};
    for (int i = 0; i < 3; ++i) {
        label(geometry[i].first, fr12, 120, geometryTop[i], 375, 255);
        lineEdit(geometry[i].second, fr12, 585, geometryTop[i], 735, 285);
    }

    auto* fr13 = group("Stresses (MPa)", "fr13", pic1_);
    designed_.Add(fr13, {1665, 3240, 3810, 1725});
    const std::pair<const char*, Box> stresses[] = {
        {"SigxA =", Box::SigxA}, {"SigxB =", Box::SigxB}, {"SigyA =", Box::SigyA}, {"SigyC =", Box::SigyC}};
    const int stressTop[] = {270, 630, 960, 1320};
    for (int i = 0; i < 4; ++i) {
        label(stresses[i].first, fr13, 135, stressTop[i] == 630 ? 645 : stressTop[i], 735, 255);
        lineEdit(stresses[i].second, fr13, 855, stressTop[i], 855, 285);
    }
    label("Tau =", fr13, 1950, 285, 615, 255);
    lineEdit(Box::Tau, fr13, 2520, 285, 855, 285);
    label("p =", fr13, 1995, 645, 390, 255);
    lineEdit(Box::p, fr13, 2520, 645, 855, 285);
    label("Note: p=0.10 MPa is about 10m water pressure", fr13, 1800, 990, 1950, 660)->setWordWrap(true);
    common::RequireEveryBox(boxes_, kBoxNames);

    fr2_ = common::MakePlateFrame("Geometry && Stresses", "fr2", central);
    pic2_ = common::Named(new common::PictureBox(fr2_), "pic2");
    fr3_ = common::MakePlateFrame("Output", "fr3", central);
    pic3_ = common::Named(new common::PictureBox(fr3_), "pic3");
    // The results are drawn; a screen reader reads them as a text it can
    // move through, line by line.
    pic3_->setReadable(true);
    for (common::PictureBox* pic : {pic2_, pic3_}) {
        common::SetUpPlatePicture(pic);
        connect(pic, &common::PictureBox::areaResized, this, [this] { DrawPanelAndSketch(); });
    }
    buckling_chbox_ = common::Named(new QCheckBox("Perform buckling check:", pic3_), "buckling_chbox");
    buckling_chbox_->setLayoutDirection(Qt::RightToLeft);  // caption before the box
    buckling_chbox_->hide();

    // Input-box behaviour: the two text boxes store their text on leaving
    // and on Enter; the number boxes parse, show, test and recheck.
    auto textBox = [this](QLineEdit* box, std::string Plate1Input::*field, Box next) {
        common::InputBoxes::Options options;
        options.accept = [this, box, field] {
            state_.Input.*field = box->text().toStdString();
            common::SetBoxColour(box, common::kPlainColour);
        };
        options.enterTarget = [this, box, field, next]() -> QWidget* {
            state_.Input.*field = box->text().toStdString();
            return boxes_[next];
        };
        options.selectAllOnFocus = false;
        options.selectNothingOnFocus = true;
        basics_.inputBoxes().Add(box, std::move(options));
    };
    textBox(iproj_, &Plate1Input::Project, Box::Identification);
    textBox(iident_, &Plate1Input::Identification, Box::gm);
    // Installed before the box behaviour's, so this window sees the breadth
    // box's events after it.
    boxes_[Box::s]->installEventFilter(this);
    common::AddNumberBoxes<Plate1Input, Box>(
        basics_.inputBoxes(), NumberBoxes(), boxes_, [this](const std::function<void()>& h) { RunHandler(h); },
        [this](const NumberBox& numberBox) { AcceptNumber(numberBox); },
        [this](Box next) -> QWidget* { return boxes_[next]; }, cbofyk_, {});
    std::vector<QLineEdit*> ring;
    for (Box name : {Box::L, Box::s, Box::t, Box::SigxA, Box::SigxB, Box::SigyA, Box::SigyC, Box::Tau, Box::p})
        ring.push_back(boxes_[name]);
    basics_.inputBoxes().SetArrowRing(ring);
    boxes_[Box::E]->installEventFilter(this);  // Down leads into the ring at ia
    cbofyk_->installEventFilter(this);         // Enter moves to ie

    // The Tab order of the input controls.
    std::vector<QWidget*> tab = {iproj_, iident_, cbofyk_};
    for (Box name :
         {Box::E, Box::L, Box::s, Box::t, Box::SigxA, Box::SigxB, Box::SigyA, Box::SigyC, Box::Tau, Box::p, Box::fyk})
        tab.push_back(boxes_[name]);
    tab.push_back(buckling_chbox_);
    tab.push_back(boxes_[Box::UF]);
    tab.push_back(boxes_[Box::gm]);
    for (std::size_t i = 1; i < tab.size(); ++i) setTabOrder(tab[i - 1], tab[i]);

    connect(cbofyk_, &QComboBox::activated, this, [this](int k) { RunHandler([this, k] { ChooseMaterial(k); }); });
    basics_.OnClick(buckling_chbox_, [this] {
        state_.Input.BucklingCheck = buckling_chbox_->isChecked() ? 1.0f : 0.0f;
        Recalculate();
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The breadth box set to the length keeps its green, also when it gets
    // the focus back from the warning box (the box behaviour, watching
    // first, has just made it light yellow).
    if (event->type() == QEvent::FocusIn && watched == boxes_[Box::s] && breadthCorrected_)
        common::SetBoxColour(boxes_[Box::s], kCorrectedColour);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == cbofyk_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            common::GiveFocusByKey(boxes_[Box::E]);
            return true;
        }
        if (watched == boxes_[Box::E] && key->key() == Qt::Key_Down) {
            common::GiveFocusByKey(boxes_[Box::L]);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- layout

void MainWindow::LayOut() {
    const double dpi = common::ScreenDpi(this);
    designed_.Place(common::TwipsLayout(this));
    // A caption wider in this font than in the design font is not cut and
    // does not run behind the box beside it.
    for (QWidget* container : pic1_->findChildren<QWidget*>()) common::FitLabels(container);
    common::FitLabels(pic1_);

    // The window: 1024 x 0.95 x 768 pixels at 96 dpi, scaled with the
    // screen, as its outer size (the frame, once known, is taken off); no
    // larger than the screen's work area, its form scrolling where it is
    // smaller.
    const QSize size = common::PlateWindowSize(dpi);
    // FW and FH are the window's outer size as designed, whatever the screen
    // left of it; positions are in twips of the area under the menu bar
    // (no title bar is added here, unlike Kolbar2: the output frame's height
    // rests on it).
    const int FW = common::PxToTwips(size.width(), dpi);
    const int FH = common::PxToTwips(size.height(), dpi);
    const common::PlateLayout layout =
        common::LayOutPlateWindow(FW, FH, common::kPlateInputFrameWidth, common::kPlateInputFrameHeight,
                                  common::kPlateResultPictureLeft, common::kPlate1Layout);
    common::PlacePlateFrames({fr1_, fr2_, pic2_, fr3_, pic3_}, layout, dpi);
    common::FormHoldsItsControls(fr1_->parentWidget());
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        const int frameW = std::max(0, frameGeometry().width() - width());
        const int frameH = std::max(0, frameGeometry().height() - height());
        setFixedSize(common::OnScreen(this, QSize(size.width() - frameW, size.height() - frameH)));
    }
}

// ---------------------------------------------------------------- start-up

void MainWindow::StartUp() {
    state_.DecimalMode = common::DetectLocaleDecimalMode();
    state_.DecimalSeparator = common::DisplaySeparator(state_.DecimalMode);
    currentFolder_ = common::StartFolder(basics_.settings());
    LayOut();
    // Without the batch variant the Database menu is hidden for good.
    if (!showDatabaseMenu_) mnudbAction_->setVisible(false);
    recentMenu_->Refresh();
    SetDefaultInput(state_);
    const common::TableRead read = common::ReadMaterials(basics_.applicationFolder().toStdString(), state_.Materials);
    if (!read.ok()) {
        // Without the material table no yield stress is known: the window
        // opens with a notice in the result panel and the commands that
        // need a check do nothing harmful (the check fails with its text).
        basics_.notifier().Message(common::DatabaseFileMessage(read));
        basics_.guard().NoteBoxClosed();
        ShowNotEvaluated(state_, "the material table \"DNVmat.dat\" could not be read");
        InputToForm();  // the new-project values, with an empty material list
        SetCaption();
        return;
    }
    tablesRead_ = true;
    RunHandler([this] {
        PlateYield(state_, state_.Input.MaterialIndex);
        InputToForm();
    });
    SetCaption();
}

void MainWindow::SetCaption() { caseFiles_->ShowCaption(); }

void MainWindow::SetCurrentFolder(const QString& folder) {
    currentFolder_ = folder;
    common::RememberFolder(basics_.settings(), folder);
}

// ---------------------------------------------------------------- activation

void MainWindow::Activate() {
    RunHandler([this] {
        LayOut();
        Recalculate();
        recentMenu_->Refresh();
    });
}

// ---------------------------------------------------------------- recalculation

void MainWindow::Recalculate() {
    RecheckCase();
    if (unsaved_) unsaved_->Track();
}

void MainWindow::RecheckCase() {
    basics_.ShowCase([this] {
        if (!tablesRead_) {
            DrawPanelAndSketch();
            return;
        }
        refused_.Lapse(boxes_);
        // A value a box refuses, typed or read from a file or a batch row:
        // the reasons stand in place of the results.
        if (!BoxRefusals(state_, refused_.Typed()).empty()) {
            ShowRefusal();
            return;
        }
        kolbar1::Recalculate(state_, basics_.notifier());
        if (state_.BreadthCorrected) breadthCorrected_ = true;
        DrawPanelAndSketch(true);
        // The corrected breadth box, written and focused, shows green.
        if (state_.BreadthCorrected) common::SetBoxColour(boxes_[Box::s], kCorrectedColour);
    });
}

void MainWindow::DrawPanelAndSketch(bool rechecked) {
    // The result panel: 110 units across, 14 down.
    common::DrawingSurface& panel = pic3_->surface();
    panel.Cls();
    panel.Scale(0, 0, 110, 14);
    double y = 1;
    const CheckBoxPlace place = ShowResultText(state_, panel, y, 1, kScreenMode);
    if (place.Shown) {
        buckling_chbox_->move(static_cast<int>(std::lround(place.Left * pic3_->width() / 110.0)),
                              static_cast<int>(std::lround(place.Top * pic3_->height() / 14.0)));
        buckling_chbox_->adjustSize();
    }
    common::ApplyControlEffects(*this, RecheckEffects(), PanelShown{state_, place, rechecked});

    // The plate sketch: 100 units across, 70 up. A case whose check failed
    // shows no sketch rather than one of an earlier case.
    common::DrawingSurface& sketch = pic2_->surface();
    sketch.Cls();
    sketch.Scale(0, 70, 100, 0);
    if (state_.SketchCurrent) DrawPlateSketch(state_, sketch, 1, state_.SketchOffset);
}

// ---------------------------------------------------------------- boxes

void MainWindow::AcceptNumber(const NumberBox& numberBox) {
    basics_.ShowCase([&] {
        QLineEdit* box = boxes_[numberBox.box];
        // Left as written, the box keeps the value the case holds: rechecked.
        if (common::ShowsHeldValue(numberBox, box, state_.Input, state_.DecimalSeparator, refused_)) {
            if (numberBox.box == Box::s) breadthCorrected_ = false;
            common::SetBoxColour(box, common::kPlainColour);
            Recalculate();
            return;
        }
        // A refused value: the box's message, the focus back, and no result on
        // show until the box holds a value the case can be checked with. A text
        // that is no number, or a number beyond what its field holds, is not
        // stored and stays as typed, so the box never shows a value that the
        // case does not hold.
        if (!common::TakePlateNumber(numberBox, box, state_.Input, state_.DecimalMode, state_.DecimalSeparator,
                                     basics_.notifier(), refused_, [this] { ShowRefusal(); }))
            return;
        if (numberBox.box == Box::s) breadthCorrected_ = false;  // left: the correction was seen
        if (numberBox.box == Box::t) {
            PlateYield(state_, state_.Input.MaterialIndex);
            boxes_[Box::fyk]->setText(QString::number(state_.Input.fyk));
            Recalculate();
            common::SetBoxColour(box, common::kPlainColour);
            return;
        }
        common::SetBoxColour(box, common::kPlainColour);
        Recalculate();
    });
}

// A case that replaces the one shown starts with the breadth box as any box
// (light yellow with the focus, else plain): the green of a corrected
// breadth is the correction of the case before.
void MainWindow::ForgetBreadthCorrection() {
    breadthCorrected_ = false;
    QLineEdit* ib = boxes_[Box::s];
    common::SetBoxColour(ib, ib->hasFocus() ? common::kFocusColour : common::kPlainColour);
}

void MainWindow::ShowRefusal() {
    ShowNotEvaluated(state_, BoxRefusals(state_, refused_.Typed()));
    DrawPanelAndSketch();
}

void MainWindow::ChooseMaterial(int index) {
    QLineEdit* ifyk = boxes_[Box::fyk];
    const auto lookUp = [this, index] {
        PlateYield(state_, index);
        return static_cast<float>(state_.Input.fyk);
    };
    if (!common::ChooseGrade(state_.Materials, index, state_.Input.MaterialIndex, ifyk, lookUp,
                             state_.DecimalSeparator))
        return;
    if (index != state_.Materials.LastGrade()) {
        refused_.Taken(Box::fyk);
        common::SetBoxColour(ifyk, common::kPlainColour);
    }
    Recalculate();
}

void MainWindow::InputToForm() {
    const Plate1Input& in = state_.Input;
    // Every box shows the case again: no refused value is left in any.
    refused_.Clear(boxes_);
    iproj_->setText(QString::fromStdString(in.Project));
    iident_->setText(QString::fromStdString(in.Identification));
    {
        QSignalBlocker block(cbofyk_);
        cbofyk_->clear();
        for (const auto& grade : state_.Materials.grades) cbofyk_->addItem(QString::fromStdString(grade.name));
        cbofyk_->setCurrentIndex(in.MaterialIndex);
    }
    // Blank where no yield stress was read (the material table refused).
    boxes_[Box::fyk]->setText(
        QString::fromStdString(common::YieldText(static_cast<double>(in.fyk), state_.DecimalSeparator)));
    ChooseMaterial(in.MaterialIndex);
    boxes_[Box::E]->setText(shown_(static_cast<double>(in.E), "0.00E+0"));
    boxes_[Box::gm]->setText(shown_(in.gm, "0.00"));
    boxes_[Box::UF]->setText(shown_(in.UF, "0.00"));
    boxes_[Box::t]->setText(shown_(in.t, "#0.0"));
    boxes_[Box::L]->setText(shown_(in.L, "#00"));
    boxes_[Box::s]->setText(shown_(in.s, "#00"));
    boxes_[Box::SigxA]->setText(shown_(in.SigxA, "##0.0"));
    boxes_[Box::SigxB]->setText(shown_(in.SigxB, "##0.0"));
    boxes_[Box::SigyA]->setText(shown_(in.SigyA, "##0.0"));
    boxes_[Box::SigyC]->setText(shown_(in.SigyC, "##0.0"));
    boxes_[Box::Tau]->setText(shown_(in.Tau, "##0.0"));
    boxes_[Box::p]->setText(shown_(in.p, "##0.000"));
    buckling_chbox_->setChecked(in.BucklingCheck != 0);
}

// ---------------------------------------------------------------- file commands

void MainWindow::NewCase() { caseFiles_->New(); }

void MainWindow::OpenCase() { caseFiles_->Open(); }

void MainWindow::OpenRecent(int entry, const QString& chosen) { caseFiles_->OpenRecent(entry, chosen); }

bool MainWindow::SaveCase() { return caseFiles_->Save(); }

bool MainWindow::SaveCaseAs() { return caseFiles_->SaveAs(); }

void MainWindow::PrintCommand() {
    const common::ReportStamp now = common::PrintStamp();
    common::PrintReportCopies(this, kProgramTitle, state_.Input.FileName, [this, now](common::DrawingSurface& printer) {
        kolbar1::PrintReport(state_, printer, now);
    });
}

// ---------------------------------------------------------------- batch

BatchWindow* MainWindow::ShowBatchWindow() {
    // Beside the result panel, whose reason for a row that could not be
    // checked is read with the window open.
    return common::ShowBatchWindow<BatchWindow>(batchWindow_, *this, *pic3_, [this] { return new BatchWindow(*this); });
}

bool MainWindow::MayReplaceCase() {
    bool may = false;
    RunHandler([this, &may] { may = unsaved_->MaySetAside(); });
    return may;
}

void MainWindow::TookBatchRow() { caseFiles_->TookBatchRow(); }

bool MainWindow::LoadBatchRowIntoWindow(int row) {
    bool loaded = false;
    RunHandler([this, row, &loaded] {
        basics_.ShowCase([&] {
            const FileOutcome r = LoadBatchRow(state_, row, basics_.notifier());
            if (!r.ok) {
                // The row is not taken: the case in force stays, as the list
                // (which names its row again) and the boxes show it, and is
                // checked again, so that the panel, the sketch, a print and a
                // save are all of that one case. The message says why the
                // row was not taken.
                RecheckCase();
                basics_.notifier().Warning(r.message);
                return;
            }
            ForgetBreadthCorrection();
            InputToForm();
            TookBatchRow();
            loaded = true;
        });
    });
    return loaded;
}

}  // namespace kolbar1
