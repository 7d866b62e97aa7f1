#include "kolbar2/ui/MainWindow.h"

#include "common/core/NotHeldNote.h"

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/NumberParse.h"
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
#include "common/ui/NumberBoxes.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PrintCommand.h"
#include "common/ui/PlateWindowParts.h"
#include "common/ui/RecentFileMenu.h"
#include "common/ui/ScreenPlacement.h"
#include "common/ui/TwipsLayout.h"
#include "common/ui/UnsavedWork.h"
#include "common/ui/WindowServices.h"
#include "kolbar2/engine/StripCheck.h"
#include "kolbar2/files/InputFiles.h"
#include "kolbar2/report/Drawing.h"
#include "kolbar2/ui/RecheckEffects.h"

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

namespace kolbar2 {

namespace {

constexpr const char* kProgramTitle = "Kolbar2";

}  // namespace

MainWindow::MainWindow(MainWindowOptions options)
    : print_(std::move(options.print)),
      openManual_(std::move(options.openManual)),
      basics_(this, kProgramTitle, kProgramTitle, options.applicationFolder, options.notifier, options.fileChooser,
              options.settings) {
    // Nothing may end the program; the message names what went wrong.
    basics_.SetFailureShow([this](const char* what) { basics_.notifier().Warning(what); });
    // The first activation lays the window out and runs the first check.
    basics_.WatchReturns([this] { Activate(); }, true);

    setObjectName("kolbar2");
    setFont(common::FormFont());
    BuildMenus();
    BuildControls();
    QStringList openFilters;
    for (const FileTypeEntry& entry : kOpenFileTypes)
        openFilters << QString("%1 (%2)").arg(entry.caption, entry.pattern);
    caseFiles_ = std::make_unique<common::CaseFiles>(
        common::CaseFiles::Program{
            .file = &state_.Input.FileName,
            .captionPrefix = kCaptionPrefix,
            .openFilters = openFilters,
            .saveFilter = "Kolbar2 case (*.kbr2)",
            .suffix = "kbr2",
            .read =
                [this](const std::string& path, FileFormat format) {
                    const FileOutcome out = OpenInputFile(path, format, state_);
                    common::CaseFileOutcome read{.ok = out.ok,
                                                 .message = out.message,
                                                 .path = path,
                                                 .format = out.format,
                                                 .notInFormat = out.notInFormat,
                                                 .read = out.read};
                    if (!out.warnings.empty()) {
                        read.note = "The file holds values the input boxes do not accept:";
                        for (const std::string& w : out.warnings) read.note += "\n" + w;
                    }
                    read.note = common::JoinNotes(read.note, out.note);
                    return read;
                },
            .write =
                [this](const std::string& path) {
                    const FileOutcome out = WriteInputFile(path, state_);
                    return common::CaseFileOutcome{
                        .ok = out.ok, .message = out.message, .path = state_.Input.FileName, .written = out.written};
                },
            .newCase =
                [this] {
                    SetDefaultInput(state_);
                    InputToForm();
                },
            .recheck = [this] { Recalculate(); },
            .showRead =
                [this](const common::CaseFileOutcome& read) {
                    if (!read.note.empty()) basics_.notifier().Warning(read.note);
                    InputToForm();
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
        [](const Plate2Input& in) { return InputFileBytes(in); }, "plate strip",
        [this] {
            const std::string& file = state_.Input.FileName;
            return file == common::kNewFile ? std::string() : file;
        },
        [this] { return SaveCase(); });
    basics_.AnswerSessionEnd(*unsaved_);
}

MainWindow::~MainWindow() = default;

// Closing the main window ends the program, once a changed case was saved
// or let go.
void MainWindow::closeEvent(QCloseEvent* event) { basics_.CloseProgram(event, *unsaved_); }

// ---------------------------------------------------------------- menus

void MainWindow::BuildMenus() {
    const auto action = common::NamedAction;
    QMenu* file = common::Named(menuBar()->addMenu("&File"), "mnufile");
    QAction* mnunew = action(file, "mnunew", "&New");
    QAction* mnuopen = action(file, "mnuopen", "&Open");
    QAction* mnusave = action(file, "mnusave", "&Save");
    QAction* mnusaveas = action(file, "mnusaveas", "Save &As");
    file->addSeparator()->setObjectName("mnuline");
    QAction* mnuprint1 = action(file, "mnuprint1", "Print");
    QAction* mnuspace = file->addSeparator();
    mnuspace->setObjectName("mnuspace");
    QAction* mnuexit = action(file, "mnuexit", "&Exit");
    common::GiveFileCommandKeys({mnunew, mnuopen, mnusave, mnusaveas, mnuprint1, mnuexit});
    recentMenu_ = new common::RecentFileMenu(file, mnuspace, basics_.settings(), this);

    QAction* mnuprint = menuBar()->addAction("&Print");
    mnuprint->setObjectName("mnuprint");

    basics_.OnCommand(mnunew, [this] { NewCase(); });
    basics_.OnCommand(mnuopen, [this] { OpenCase(); });
    basics_.OnCommand(mnusave, [this] { SaveCase(); });
    basics_.OnCommand(mnusaveas, [this] { SaveCaseAs(); });
    basics_.OnCommand(mnuprint1, [this] { PrintCommand(); });
    basics_.OnCommand(mnuprint, [this] { PrintCommand(); });
    connect(mnuexit, &QAction::triggered, this, &QWidget::close);
    connect(recentMenu_, &common::RecentFileMenu::Chosen, this,
            [this](int k, const QString& path) { RunHandler([this, k, path] { OpenRecent(k, path); }); });

    common::AddHelpMenu(this, basics_, "&Help", kProgramTitle,
                        [this] {
                            common::ShowOwnedAboutBox(
                                aboutBox_, {"K O L B A R 2 ", "Plate buckling based on DNV-RP-C201", "Version 2.2"},
                                this);
                        },
                        {.searchCaption = "&Search for Help On ...", .databaseFile = false, .openManual = openManual_});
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
    auto* central = common::Named(new QWidget(this), "centralwidget");
    common::ScrollingForm(this, central);

    // The controls stand at their design rectangles in twips; LayOut places
    // the outer frames and the pictures.
    const common::TwipsLayout twips(this);
    auto label = [&twips](const char* name, const QString& text, QWidget* parent, int l, int t, int w, int h) {
        QLabel* made = common::Named(common::PlainLabel(text, parent), name);
        twips.Place(made, {l, t, w, h});
        return made;
    };
    auto outerFrame = [&](const QString& title, const char* name) {
        return common::MakePlateFrame(title, name, central);
    };
    auto frame = [&twips](const QString& title, const char* name, QWidget* parent, int l, int t, int w, int h) {
        auto* box = common::Named(new QGroupBox(title, parent), name);
        twips.Place(box, {l, t, w, h});
        return box;
    };
    auto lineEdit = [&twips](const char* name, QWidget* parent, int l, int t, int w, int h) {
        auto* box = common::Named(new QLineEdit(parent), name);
        twips.Place(box, {l, t, w, h});
        return box;
    };

    fr1_ = outerFrame("Input", "fr1");
    pic1_ = common::Named(new QWidget(fr1_), "pic1");
    common::UseWindowLook(pic1_, this);
    twips.Place(pic1_, {135, 270, 5535, 5055});

    label("Label2", "Project name:", pic1_, 0, 0, 2055, 255);
    iproj_ = lineEdit("iproj", pic1_, 0, 225, 5445, 285);
    label("Label1", "Identification:", pic1_, 0, 540, 1695, 255);
    iident_ = lineEdit("iident", pic1_, 0, 765, 5460, 285);

    QGroupBox* frame1 = frame("Safety format", "Frame1", pic1_, 0, 1125, 5460, 1005);
    label("Label77", "Material Factor, gm =", frame1, 90, 270, 1980, 255);
    boxes_[Box::gm] = lineEdit("igm", frame1, 2295, 225, 645, 285);
    label("Label71", "Allowable Usage Factor, UF =", frame1, 90, 630, 2175, 255);
    boxes_[Box::UF] = lineEdit("iuf", frame1, 2295, 585, 645, 285);
    label("Label42", "LRFD: gm = 1.15  UF = 1.0", frame1, 3015, 240, 2400, 210)
        ->setToolTip("Load and Resistance Factor Design");
    QLabel* wsd = label("Label25", "WSD:  gm = 1.0  UF according  to WSD standard", frame1, 3060, 540, 2310, 435);
    wsd->setToolTip("Working Stress Design");
    wsd->setWordWrap(true);

    QGroupBox* fr11 = frame("Material (MPa)", "fr11", pic1_, 0, 2160, 5490, 1065);
    cbofyk_ = common::Named(new QComboBox(fr11), "cbofyk");
    twips.Place(cbofyk_, {135, 270, 1665, 345});
    label("Label3", "fy =", fr11, 2025, 315, 600, 255);
    boxes_[Box::fyk] = lineEdit("ifyk", fr11, 2340, 270, 735, 285);
    boxes_[Box::fyk]->setEnabled(false);
    label("Label4", "Young's modulus:", fr11, 135, 675, 1470, 210);
    label("Label18", "E =", fr11, 1980, 675, 300, 255);
    boxes_[Box::E] = lineEdit("ie", fr11, 2340, 630, 915, 285);

    QGroupBox* fr12 = frame("Geometry (mm)", "fr12", pic1_, 0, 3240, 1590, 1725);
    label("Label7", "s =", fr12, 75, 315, 375, 255);
    boxes_[Box::s] = lineEdit("ib", fr12, 540, 315, 735, 285);
    label("Label8", "t =", fr12, 75, 675, 375, 255);
    boxes_[Box::t] = lineEdit("it", fr12, 540, 675, 735, 285);

    QGroupBox* fr13 = frame("Stresses (MPa)", "fr13", pic1_, 1665, 3240, 3810, 1725);
    label("Label9", "SigxA =", fr13, 135, 285, 645, 255);
    boxes_[Box::SigxA] = lineEdit("isigx1", fr13, 855, 270, 855, 285);
    label("Label10", "SigxB =", fr13, 135, 645, 735, 255);
    boxes_[Box::SigxB] = lineEdit("isigx2", fr13, 855, 630, 855, 285);

    fr2_ = outerFrame("Geometry && Stresses", "fr2");
    pic2_ = common::Named(new common::PictureBox(fr2_), "pic2");
    common::SetUpPlatePicture(pic2_);

    fr3_ = outerFrame("Output", "fr3");
    pic3_ = common::Named(new common::PictureBox(fr3_), "pic3");
    // The results are drawn; a screen reader reads them as a text it can
    // move through, line by line.
    pic3_->setReadable(true);
    common::SetUpPlatePicture(pic3_);
    // A caption wider in this font than in the design font is not cut and
    // does not run behind the box beside it.
    for (QWidget* container : pic1_->findChildren<QWidget*>()) common::FitLabels(container);
    buckling_chbox_ = common::Named(new QCheckBox("Perform buckling check:", pic3_), "buckling_chbox");
    buckling_chbox_->setLayoutDirection(Qt::RightToLeft);
    twips.Place(buckling_chbox_, {1350, 765, 2490, 285});
    buckling_chbox_->setFocusPolicy(Qt::NoFocus);
    basics_.OnClick(buckling_chbox_, [this] {
        state_.Input.BucklingCheck = buckling_chbox_->isChecked() ? 1.0f : 0.0f;
        Recalculate();
    });

    // The boxes: where Enter goes, and what leaving them does.
    common::AddNumberBoxes<Plate2Input, Box>(
        basics_.inputBoxes(), NumberBoxes(), boxes_, [this](const std::function<void()>& h) { RunHandler(h); },
        [this](const kolbar2::NumberBox& row) { AcceptNumber(row.box); },
        [this](Box next) -> QWidget* { return boxes_[next]; }, cbofyk_, [this] { return iproj_; });
    auto textBox = [this](QLineEdit* box, std::string Plate2Input::*field, QWidget* enter) {
        common::InputBoxes::Options options;
        options.accept = [this, box, field] { AcceptText(box, field); };
        options.enterTarget = [this, box, field, enter]() -> QWidget* {
            state_.Input.*field = box->text().toStdString();
            return enter;
        };
        options.selectAllOnFocus = false;
        options.selectNothingOnFocus = true;
        basics_.inputBoxes().Add(box, std::move(options));
    };
    textBox(iproj_, &Plate2Input::Project, iident_);
    textBox(iident_, &Plate2Input::Identification, boxes_[Box::gm]);
    basics_.inputBoxes().SetArrowRing({boxes_[Box::s], boxes_[Box::t], boxes_[Box::SigxA], boxes_[Box::SigxB]});

    cbofyk_->installEventFilter(this);
    connect(cbofyk_, &QComboBox::activated, this,
            [this](int row) { RunHandler([this, row] { ChooseMaterial(row); }); });

    // Tab: the boxes of the case first, then the yield box, the material and the safety format.
    QWidget* order[] = {iproj_,
                        iident_,
                        boxes_[Box::E],
                        boxes_[Box::s],
                        boxes_[Box::t],
                        boxes_[Box::SigxA],
                        boxes_[Box::SigxB],
                        boxes_[Box::fyk],
                        cbofyk_,
                        boxes_[Box::gm],
                        boxes_[Box::UF]};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cbofyk_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            common::GiveFocusByKey(boxes_[Box::E]);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- start-up and layout

void MainWindow::StartUp() {
    const QScreen* screen = this->screen();
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    LayOut();  // sizes the window; the drawing boxes get their scales before the first recalculation
    if (screen) move(screen->availableGeometry().center() - rect().center());

    state_.DecimalMode = common::DetectLocaleDecimalMode();
    state_.DecimalSeparator = common::DisplaySeparator(state_.DecimalMode);
    currentFolder_ = common::StartFolder(basics_.settings());
    recentMenu_->Refresh();

    SetDefaultInput(state_);
    const common::TableRead read = common::ReadMaterials(basics_.applicationFolder().toStdString(), state_.Materials);
    if (!read.ok()) {
        // Without the table no grade can be chosen; the check says so on every recalculation.
        basics_.notifier().Warning(common::DatabaseFileMessage(read));
    }
    try {
        PlateYield(state_);
    } catch (const common::CalcFailure&) {
        // Recalculate reports it.
    }
    {
        common::HandlerGuard::Scope scope(basics_.guard());
        InputToForm();
    }
    SetCaption();
}

void MainWindow::LayOut() {
    // The window's outer size in twips as designed, whatever the screen left
    // of it; the frames are placed in the client area. Without a window
    // frame (no window manager yet) a title bar of 30 pixels is counted.
    const double dpi = common::ScreenDpi(this);
    const QSize client = common::PlateWindowSize(dpi);
    const QSize frame = client + (frameGeometry().size() - size());
    const int FW = common::PxToTwips(frame.width(), dpi);
    const int FH = common::PxToTwips(std::max(frame.height(), client.height() + 30), dpi);
    const common::PlateLayout layout =
        common::LayOutPlateWindow(FW, FH, common::kPlateInputFrameWidth, common::kPlateInputFrameHeight,
                                  common::kPlateResultPictureLeft, common::kPlate2Layout);
    common::PlacePlateFrames({fr1_, fr2_, pic2_, fr3_, pic3_}, layout, dpi);
    common::FormHoldsItsControls(fr1_->parentWidget());
    // The window holds its form and menu bar, no larger than the screen's
    // work area: the form scrolls where it is smaller.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) setFixedSize(common::OnScreen(this, client));
    // The sketch: 100 units across from the left, y upward from the bottom,
    // equal units both ways. The result panel: 110 across and 14 down.
    common::DrawingSurface& sketch = pic2_->surface();
    sketch.Scale(0, 100.0 * layout.pic2.height() / layout.pic2.width(), 100, 0);
    pic3_->surface().Scale(0, 0, 110, 14);
}

void MainWindow::SetCaption() { caseFiles_->ShowCaption(); }

void MainWindow::SetCurrentFolder(const QString& folder) {
    currentFolder_ = folder;
    common::RememberFolder(basics_.settings(), folder);
}

void MainWindow::Activate() {
    RunHandler([this] {
        LayOut();
        Recalculate();
        recentMenu_->Refresh();
    });
}

// ---------------------------------------------------------------- boxes

void MainWindow::AcceptText(QLineEdit* box, std::string Plate2Input::*field) {
    state_.Input.*field = box->text().toStdString();
    common::SetBoxColour(box, common::kPlainColour);
}

void MainWindow::AcceptNumber(kolbar2::Box which) {
    basics_.ShowCase([&] { TakeNumber(which); });
    if (unsaved_) unsaved_->Track();
}

void MainWindow::TakeNumber(kolbar2::Box which) {
    QLineEdit* box = boxes_[which];
    // Left as written, the box keeps the value the case holds: rechecked.
    if (common::ShowsHeldValue(NumberBoxOf(which), box, state_.Input, state_.DecimalSeparator, refused_)) {
        common::SetBoxColour(box, common::kPlainColour);
        RecheckCase();
        return;
    }
    const std::string typed = box->text().toStdString();
    const BoxOutcome out = AcceptInputValue(state_, which, typed, basics_.notifier());
    box->setText(QString::fromStdString(out.text));
    if (out.result != BoxOutcome::Result::Accepted) {
        // The value is not taken: the box gets the focus back and stays
        // yellow, and no result shows until it holds one the case can take.
        if (out.result == BoxOutcome::Result::Mismatch) refused_.NotANumber(which, typed);
        else if (out.result == BoxOutcome::Result::Beyond) refused_.BeyondRange(which, typed);
        else
            refused_.AgainstRule(which, out.named,
                                 common::RuleText(NumberBoxOf(which).warning, state_.DecimalSeparator));
        common::RefuseTyped(box);
        common::SetBoxColour(box, common::kFocusColour);
        ShowRefusal();
        return;
    }
    refused_.Taken(which);
    if (which == Box::t) boxes_[Box::fyk]->setText(QString::fromStdString(out.fykText));
    if (Refused()) ShowRefusal();
    DrawPanel();
    DrawSketch();
    common::SetBoxColour(box, common::kPlainColour);
}

bool MainWindow::Refused() const { return !BoxRefusals(state_, refused_.Typed()).empty(); }

void MainWindow::ShowRefusal() {
    RefuseCase(state_, BoxRefusals(state_, refused_.Typed()));
    DrawPanel();
    DrawSketch();
}

void MainWindow::ChooseMaterial(int row) {
    QLineEdit* ifyk = boxes_[Box::fyk];
    const auto lookUp = [this] {
        try {
            PlateYield(state_);
        } catch (const common::CalcFailure&) {
            // Recalculate reports it.
        }
        return static_cast<float>(state_.Input.fyk);
    };
    if (!common::ChooseGrade(state_.Materials, row, state_.Input.MaterialIndex, ifyk, lookUp, state_.DecimalSeparator))
        return;
    if (row == state_.Materials.LastGrade()) {
        // The user's own grade: fy is typed.
        ifyk->setFocus(Qt::OtherFocusReason);
    } else if (refused_.Taken(Box::fyk)) {
        common::SetBoxColour(ifyk, common::kPlainColour);
    }
    Recalculate();
}

// ---------------------------------------------------------------- recalculation

void MainWindow::Recalculate() {
    RecheckCase();
    if (unsaved_) unsaved_->Track();
}

void MainWindow::RecheckCase() {
    basics_.ShowCase([this] {
        refused_.Lapse(boxes_);
        // A value a box refuses, typed or read from a file: the reasons stand
        // in place of the result.
        if (Refused()) {
            ShowRefusal();
            return;
        }
        kolbar2::Recalculate(state_, basics_.notifier());
        DrawPanel();
        DrawSketch();
    });
}

void MainWindow::DrawPanel() {
    common::DrawingSurface& surface = pic3_->surface();
    surface.Cls();
    double y = 1;
    const PanelLayout layout = DrawResultText(surface, state_, y, 1, 0);
    common::ApplyControlEffects(*this, RecheckEffects(), layout);
}

void MainWindow::DrawSketch() {
    common::DrawingSurface& surface = pic2_->surface();
    surface.Cls();
    // A box holding a value the case does not take shows no sketch of the
    // values the case still holds.
    if (Refused()) return;
    DrawPlateSketch(surface, state_, 2, 0, 0);
}

void MainWindow::InputToForm() {
    // Every box shows the case again: no refused value is left in any.
    refused_.Clear(boxes_);
    iproj_->setText(QString::fromStdString(state_.Input.Project));
    iident_->setText(QString::fromStdString(state_.Input.Identification));
    const int row = state_.Input.MaterialIndex;
    {
        QSignalBlocker block(cbofyk_);
        cbofyk_->clear();
        for (const common::MaterialGrade& grade : state_.Materials.grades)
            cbofyk_->addItem(QString::fromStdString(grade.name));
        cbofyk_->setCurrentIndex(row < cbofyk_->count() ? row : -1);
    }
    // Selecting the entry is the user's choice of it: a table grade looks
    // its yield stress up by t, and the texts are taken after it, so that
    // the greyed box shows the fyk the check uses, never the one the file
    // held for the grade.
    if (row >= 0 && row < cbofyk_->count()) ChooseMaterial(row);
    const FormTexts f = InputToFormTexts(state_);
    boxes_[Box::fyk]->setText(QString::fromStdString(f.fyk));
    boxes_[Box::E]->setText(QString::fromStdString(f.E));
    boxes_[Box::gm]->setText(QString::fromStdString(f.gm));
    boxes_[Box::UF]->setText(QString::fromStdString(f.UF));
    boxes_[Box::t]->setText(QString::fromStdString(f.t));
    boxes_[Box::s]->setText(QString::fromStdString(f.s));
    boxes_[Box::SigxA]->setText(QString::fromStdString(f.SigxA));
    boxes_[Box::SigxB]->setText(QString::fromStdString(f.SigxB));
    if (buckling_chbox_->isChecked() != f.BucklingChecked) {
        {
            QSignalBlocker block(buckling_chbox_);
            buckling_chbox_->setChecked(f.BucklingChecked);
        }
        state_.Input.BucklingCheck = f.BucklingChecked ? 1.0f : 0.0f;
        Recalculate();
    }
}

// ---------------------------------------------------------------- file commands

void MainWindow::NewCase() { caseFiles_->New(); }

void MainWindow::OpenCase() { caseFiles_->Open(); }

void MainWindow::OpenRecent(int entry, const QString& path) { caseFiles_->OpenRecent(entry, path); }

bool MainWindow::SaveCase() { return caseFiles_->Save(); }

bool MainWindow::SaveCaseAs() { return caseFiles_->SaveAs(); }

void MainWindow::PrintCommand() {
    if (print_) {
        print_();
        return;
    }
    common::PrintReportCopies(this, kProgramTitle, state_.Input.FileName, [this](common::DrawingSurface& surface) {
        PrintReport(surface, state_, common::PrintStamp());
    });
}

// ---------------------------------------------------------------- help

}  // namespace kolbar2
