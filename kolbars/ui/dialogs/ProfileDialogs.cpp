#include "kolbars/ui/dialogs/ProfileDialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/ResultRow.h"
#include "common/ui/AccessibleNames.h"
#include "common/ui/HandlerGuard.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/FormParts.h"
#include "common/ui/LocaleNumbers.h"
#include "common/ui/OwnedWindows.h"
#include "common/ui/PictureBox.h"
#include "common/ui/ActivationWatch.h"
#include "common/ui/ScreenPlacement.h"
#include "kolbars/report/Drawings.h"
#include "common/ui/StockPictures.h"
#include "kolbars/ui/dialogs/StockPictures.h"
#include "kolbars/engine/StiffenerProfile.h"
#include "kolbars/ui/dialogs/VerdictView.h"

namespace kolbars::dialogs {

// The box of the profile figure: the stock picture of the kind or the
// section to scale; a click switches the figure mode that the figures and
// the printed report share.
class FigureArea : public common::PictureBox {
public:
    explicit FigureArea(ProfileDialog* dialog) : common::PictureBox(dialog), dialog_(dialog) {
        setObjectName("pic1");
        setFixedSize(common::kStockPictureWidth + 2, common::kStockPictureHeight + 2);
        setPictureSource(StockPictureSource());
        setBackColour(0xFFFFFF);
        setToolTip("Click: switch between the figure to scale and the figure not to scale");
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            dialog_->ToggleFigureScale();
            // Taken here: the dialog under the figure must not see the click
            // again (the flat-bar table's dialog switches on its own surface).
            event->accept();
            return;
        }
        common::PictureBox::mousePressEvent(event);
    }

private:
    ProfileDialog* dialog_;
};

namespace {

QLabel* ValueLabel(const char* name, QWidget* parent) {
    auto* label = common::PlainLabel({}, parent);
    label->setObjectName(name);
    label->setMinimumWidth(120);
    return label;
}

struct DimensionLabel {
    const char* caption;
    const char* name;
};

std::vector<DimensionLabel> DimensionLabels(int kind) {
    switch (kind) {
    case kRolledL:
    case kRolledT: return {{"H =", "sth"}, {"B =", "stb"}, {"tw =", "sttw"}, {"tf =", "sttf"}};
    case kRolledFlatBar: return {{"H =", "sth"}, {"tw =", "sttw"}};
    case kBulbFlat:
        return {{"H =", "sth"}, {"tw =", "sttw"}, {"c =", "stc"}, {"r =", "strr"}, {"B =", "stb"}, {"tf =", "sttf"}};
    default: return {};
    }
}

}  // namespace

// ---------------------------------------------------------------- the dialog

ProfileDialog::ProfileDialog(const DialogServices& services, const DialogKind& kind)
    : QDialog(services.mainWindow, common::OwnedWindowFlags(common::TitleBar::Dialog)),
      ctx_(services),
      kind_(kind),
      separator_(common::DisplaySeparator(services.decimalMode)),
      guard_(new common::HandlerGuard(this)),
      ownReturn_(new common::OwnWindowReturn(this, true)) {
    setObjectName(kind.form);
    setWindowTitle(kind.caption);
    setModal(false);
    // Placed beside the main window by its kind's rule (Place), then kept
    // on the screen.
    common::KeepOnScreen(this, services.mainWindow, false);
    Build();
    // The panel follows every check while the dialog is open.
    if (ctx_.followCase) ctx_.followCase(this, [this] { ShowCheckedCase(); });
}

void ProfileDialog::Step(const std::function<void()>& step) {
    if (ctx_.showCase) ctx_.showCase(step);
    else step();
}

void ProfileDialog::ShowCheckedCase() {
    // A kind that is not the one in force has no section in the case: none
    // of its values stands (activating the dialog makes it the one in force).
    if (ctx_.state.Input.ProfileType != kind_.kind) {
        const bool built = built_;
        built_ = false;
        ShowStiffenerProperties();
        built_ = built;
        return;
    }
    ShowStiffenerProperties();
    DrawProfileFigure();
}

ProfileDialog::~ProfileDialog() = default;

void ProfileDialog::Warn(const std::string& text) {
    ctx_.notifier.Warning(text);
    // The box has taken the focus; its closing brings an activation that is
    // no return of the user to the dialog.
    guard_->NoteBoxClosed();
}

void ProfileDialog::Build() {
    inputBoxes_ = new common::InputBoxes(*guard_, this);
    auto* outer = new QHBoxLayout(common::ScrollingContent(this));
    auto* left = new QVBoxLayout;
    outer->addLayout(left);

    // Frame "Stiffener": the profile's dimensions and its gross values.
    auto* frame3 = new QGroupBox("Stiffener", this);
    frame3->setObjectName("Frame3");
    auto* grid = new QGridLayout(frame3);
    int row = 0;
    if (kind_.table) {
        cbo_ = new QComboBox(frame3);
        cbo_->setObjectName("cbo");
        grid->addWidget(cbo_, row++, 0, 1, 3);
        connect(cbo_, &QComboBox::activated, this, [this](int index) {
            common::HandlerGuard::Scope scope(*guard_);
            SelectProfileRow(index);
        });
        for (const DimensionLabel& d : DimensionLabels(kind_.kind)) {
            grid->addWidget(new QLabel(d.caption, frame3), row, 0);
            labels_[d.name] = ValueLabel(d.name, frame3);
            grid->addWidget(labels_[d.name], row++, 1);
        }
    } else {
        std::vector<QLineEdit*> order;
        for (const BoxRule& rule : kind_.boxes) {
            grid->addWidget(new QLabel(rule.caption, frame3), row, 0);
            auto* box = new QLineEdit(frame3);
            box->setObjectName(rule.box);
            box->setMaximumWidth(80);
            boxes_[rule.box] = box;
            grid->addWidget(box, row, 1);
            grid->addWidget(new QLabel("mm", frame3), row++, 2);
            order.push_back(box);
        }
        for (std::size_t i = 0; i < kind_.boxes.size(); ++i) {
            const BoxRule& rule = kind_.boxes[i];
            QLineEdit* next = order[(i + 1) % order.size()];
            common::InputBoxes::Options options;
            options.accept = [this, &rule] { AcceptBox(rule); };
            options.enterTarget = [next] { return static_cast<QWidget*>(next); };
            inputBoxes_->Add(order[i], std::move(options));
        }
    }
    std::vector<DimensionLabel> gross = {{"Ax =", "sta"}, {"g =", "stg"}, {"Iy =", "stiy"}};
    if (kind_.hasIz) gross.push_back({"Iz =", "stiz"});
    for (const DimensionLabel& d : gross) {
        grid->addWidget(new QLabel(d.caption, frame3), row, 0);
        labels_[d.name] = ValueLabel(d.name, frame3);
        grid->addWidget(labels_[d.name], row++, 1, 1, 2);
    }
    left->addWidget(frame3);

    // Frame "Stiffener incl effective plate".
    auto* frame4 = new QGroupBox("Stiffener incl effective plate", this);
    frame4->setObjectName("Frame4");
    auto* grid4 = new QGridLayout(frame4);
    row = 0;
    for (const DimensionLabel& d : std::vector<DimensionLabel>{
             {"se =", "se"}, {"Ae =", "ae"}, {"zp =", "zp"}, {"Ie =", "iy"}, {"Wes =", "wes2"}, {"Wep =", "wep2"}}) {
        grid4->addWidget(new QLabel(d.caption, frame4), row, 0);
        labels_[d.name] = ValueLabel(d.name, frame4);
        grid4->addWidget(labels_[d.name], row++, 1);
    }
    if (kind_.kind == kTrapezoid) {
        auto* note = new QLabel("Note: se calculated both inside and between trapez profile", frame4);
        note->setWordWrap(true);
        grid4->addWidget(note, row++, 0, 1, 2);
    }
    left->addWidget(frame4);

    // Frame "Local buckling check, ref ch 9.1.1" (not on the flat-bar dialogs).
    if (kind_.hasVerdict) {
        auto* frame2 = new QGroupBox("Local buckling check, ref ch 9.1.1", this);
        frame2->setObjectName("Frame2");
        auto* box2 = new QVBoxLayout(frame2);
        pic2_ = new VerdictView(frame2);
        pic2_->setObjectName("pic2");
        box2->addWidget(pic2_);
        left->addWidget(frame2);
    }

    failure_ = common::PlainLabel({}, this);
    failure_->setObjectName("failure");
    failure_->setWordWrap(true);
    failure_->setStyleSheet("color: rgb(128, 0, 0); font-weight: bold;");
    failure_->hide();
    left->addWidget(failure_);

    // The figure, its caption and the OK button.
    auto* right = new QVBoxLayout;
    outer->addLayout(right);
    pic1_ = new FigureArea(this);
    right->addWidget(pic1_);
    figtoscale_ = new QLabel(this);
    figtoscale_->setObjectName("figtoscale");
    right->addWidget(figtoscale_);
    right->addStretch();
    Command1_ = new QPushButton("OK", this);
    Command1_->setObjectName("Command1");
    // Enter in a box moves to the next box and never presses OK.
    Command1_->setAutoDefault(false);
    Command1_->setDefault(false);
    // Tab reaches OK, but a click leaves the focus in the box: the close
    // takes what the box holds, so that no warning of leaving it can take
    // the click.
    Command1_->setFocusPolicy(Qt::TabFocus);
    connect(Command1_, &QPushButton::clicked, this, [this] { close(); });
    right->addWidget(Command1_);

    // A screen reader names each dimension box by its caption, the table's
    // list as the profiles it lists.
    common::NameByCaptions(this);
    if (cbo_) common::NameControl(cbo_, "Profile");
}

QLabel* ProfileDialog::Label(const std::string& name) const {
    auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

QLineEdit* ProfileDialog::Box(const std::string& name) const {
    auto it = boxes_.find(name);
    return it == boxes_.end() ? nullptr : it->second;
}

QWidget* ProfileDialog::Figure() const { return pic1_; }

QString ProfileDialog::FailureText() const { return failure_->isHidden() ? QString() : failure_->text(); }

void ProfileDialog::Place() {
    const QRect main = ctx_.mainWindow ? ctx_.mainWindow->frameGeometry() : QRect();
    const QSize size = frameGeometry().size().isValid() && isVisible() ? frameGeometry().size() : sizeHint();
    const Placement p =
        PlaceDialog(main.left(), main.top(), main.width(), main.height(), size.width(), size.height(), kind_.placement);
    // Beside the main window, but never off its screen.
    move(p.left, p.top);
    common::FitOnScreen(this, ctx_.mainWindow);
}

void ProfileDialog::showEvent(QShowEvent* event) {
    if (!placed_) {
        Place();
        placed_ = true;
    }
    QDialog::showEvent(event);
}

void ProfileDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Coming back from another application is no activation: only the
        // first showing and a return from the program's own windows are.
        const bool fromOwnWindow = ownReturn_->Take();
        if (guard_->TakeActivation() && fromOwnWindow) Activate();
    }
}

void ProfileDialog::done(int result) {
    // Every way of closing ends here (OK, the close box, Escape, the
    // program): the boxes are re-read once more unless the program closes
    // the dialog itself.
    if (isVisible() && storeOnClose_) {
        common::HandlerGuard::Scope scope(*guard_);
        RecheckOnClose();
    }
    // Closed, no box of the dialog stands in the way of a command.
    inputBoxes_->ForgetRefusals();
    storeOnClose_ = true;
    placed_ = false;
    QDialog::done(result);
}

void ProfileDialog::mousePressEvent(QMouseEvent* event) {
    // The flat-bar table's dialog also switches the figure mode on a click
    // of its own surface; a click on one of its controls (a label, a frame)
    // reaches here too, and is not one.
    if (kind_.kind == kRolledFlatBar && event->button() == Qt::LeftButton &&
        common::OnNoControl(this, event->position().toPoint()))
        ToggleFigureScale();
    QDialog::mousePressEvent(event);
}

void ProfileDialog::CloseWithoutStoring() {
    if (!isVisible()) return;
    storeOnClose_ = false;
    close();
}

// ---------------------------------------------------------------- handlers

void ProfileDialog::Activate() {
    common::HandlerGuard::Scope scope(*guard_);
    Step([&] {
        StiffenerInput& in = ctx_.state.Input;
        // The built-up flat bar's dialog switches the figure mode on every activation.
        if (kind_.kind == kBuiltUpFlatBar) in.FigureNotToScale = in.FigureNotToScale == 0 ? 1 : 0;
        in.ProfileType = static_cast<std::int16_t>(kind_.kind);
        const bool built = Rebuild();
        Recalculate();
        if (kind_.table) {
            FillProfileCombo();
            if (built) ShowProfileDimensions();
            else ClearDimensions();
        } else {
            FillBuiltUpBoxes(built);
        }
        ShowStiffenerProperties();
        DrawProfileFigure();
    });
}

bool ProfileDialog::Rebuild() {
    try {
        SetStiffenerProfile(ctx_.state, ctx_.state.Input.ProfileType);
        built_ = true;
        failureText_.clear();
    } catch (const std::exception& e) {
        built_ = false;
        failureText_ = QString("The stiffener could not be built: ") + QString::fromStdString(e.what());
    }
    return built_;
}

void ProfileDialog::Recalculate() {
    try {
        if (ctx_.recalculate) ctx_.recalculate();
    } catch (const std::exception& e) {
        // The main window reports its own failures; none may end the dialog.
        built_ = false;
        failureText_ = QString("The case could not be checked: ") + QString::fromStdString(e.what());
    }
}

void ProfileDialog::FillProfileCombo() {
    const QSignalBlocker block(cbo_);
    cbo_->clear();
    for (const std::string& entry : ProfileListEntries(ctx_.state.Profiles, kind_.kind, separator_))
        cbo_->addItem(QString::fromStdString(entry));
    // A stored row outside the list shows no entry.
    const int row = StoredRowValue(ctx_.state.Input, kind_.kind);
    cbo_->setCurrentIndex(row >= 0 && row < cbo_->count() ? row : -1);
}

void ProfileDialog::ShowProfileDimensions() {
    for (const LabelText& t : ProfileDimensionTexts(ctx_.state.CurrentStiffener, kind_.kind, separator_))
        if (QLabel* label = Label(t.name)) label->setText(QString::fromStdString(t.text));
}

void ProfileDialog::ClearDimensions() {
    for (const DimensionLabel& d : DimensionLabels(kind_.kind))
        if (QLabel* label = Label(d.name)) label->clear();
}

void ProfileDialog::FillBuiltUpBoxes(bool built) {
    // A stiffener that could not be built leaves the one built before in the
    // section: its boxes show the dimensions the case holds.
    const std::vector<LabelText> texts = built ? BuiltUpBoxTexts(ctx_.state.CurrentStiffener, kind_.kind, separator_)
                                               : StoredBuiltUpBoxTexts(ctx_.state.Input, kind_.kind, separator_);
    for (const LabelText& t : texts)
        if (QLineEdit* box = Box(t.name)) box->setText(QString::fromStdString(t.text));
}

void ProfileDialog::ShowStiffenerProperties() {
    const std::vector<LabelText> texts = PropertyTexts(ctx_.state, kind_.kind, separator_);
    for (const LabelText& t : texts) {
        QLabel* label = Label(t.name);
        if (!label) continue;
        // A stiffener that could not be built has no value of its own: each
        // reads "not evaluated", never one of the stiffener built before.
        // The bulb's flange thickness is a dimension of its row: without a
        // row it is empty like the other dimensions.
        if (built_) label->setText(QString::fromStdString(t.text));
        else if (t.name == "sttf") label->clear();
        else label->setText(common::kNotEvaluated);
    }
    if (pic2_) pic2_->SetLines(VerdictLines(ctx_.state.Section, kind_.kind, built_ && ctx_.state.SectionCurrent));
    // Under the panel: why the stiffener has no values, or the error text of
    // a check that could not be evaluated in full (the values above are then
    // those of the steps that could).
    const QString failure = !failureText_.isEmpty() ? failureText_ : QString::fromStdString(ctx_.state.Status.Reason());
    failure_->setText(failure);
    failure_->setVisible(!failure.isEmpty());
    // The error's lines in place of nothing: the rows above keep their room.
    common::HoldLayout(this);
}

void ProfileDialog::DrawProfileFigure() {
    if (!pic1_) return;
    // A fresh box each time: the drawing sets the picture, border and scale.
    common::DrawingSurface& surface = pic1_->surface();
    surface.Cls();
    // A stiffener that could not be built has no section of its own: only
    // the stock picture may stand, never the outline of the one before.
    if (built_ || ctx_.state.Input.FigureNotToScale != 0) {
        const ProfileFigure figure = kolbars::DrawProfileFigure(surface, ctx_.state);
        if (!figure.Caption.empty()) figtoscale_->setText(QString::fromStdString(figure.Caption));
    } else {
        surface.SetPicture("pic_blank");
    }
    pic1_->update();
}

void ProfileDialog::SelectProfileRow(int index) {
    Step([&] {
        std::int16_t* stored = StoredRow(ctx_.state.Input, kind_.kind);
        if (!stored || index < 0) return;
        *stored = static_cast<std::int16_t>(index);
        const bool built = Rebuild();
        if (built) ShowProfileDimensions();
        else ClearDimensions();
        Recalculate();
        ShowStiffenerProperties();
        DrawProfileFigure();
    });
}

std::optional<common::TypedValue> ProfileDialog::ReadBox(QLineEdit* box, bool warn) {
    std::string text = box->text().toStdString();
    const common::TypedReading read = common::ReadTypedNumber(text, ctx_.decimalMode);
    if (read.refusal == common::TypedReading::Refusal::None) return read.Value();
    // Not a number, or none a single can hold: nothing is stored.
    if (warn) Warn(read.Warning());
    return std::nullopt;
}

// Whether the box `name` shows the dimension the case holds as the dialog
// writes it (the built stiffener's or the record's), nothing typed since.
bool ProfileDialog::ShowsHeldDimension(const QLineEdit* box, const std::string& name) const {
    const auto written = [&](bool built) {
        const std::vector<LabelText> texts = built
                                                 ? BuiltUpBoxTexts(ctx_.state.CurrentStiffener, kind_.kind, separator_)
                                                 : StoredBuiltUpBoxTexts(ctx_.state.Input, kind_.kind, separator_);
        for (const LabelText& t : texts)
            if (t.name == name) return QString::fromStdString(t.text);
        return QString();
    };
    return common::ShowsWrittenText(box, {written(true), written(false)});
}

void ProfileDialog::AcceptBox(const BoxRule& rule) {
    Step([&] {
        QLineEdit* box = Box(rule.box);
        if (!box) return;
        // Left as written, the box keeps the dimension the case holds:
        // rechecked.
        if (ShowsHeldDimension(box, rule.box)) {
            common::SetBoxColour(box, common::kPlainColour);
            Recalculate();
            ShowStiffenerProperties();
            DrawProfileFigure();
            return;
        }
        const std::optional<common::TypedValue> value = ReadBox(box);
        if (!value) {
            // The box keeps its text and its colour.
            common::RefuseTyped(box);
            return;
        }
        const AcceptResult result = AcceptDimension(ctx_.state.Input, kind_.kind, rule, *value, separator_);
        // A dimension refused and kept shows the text typed, as the user
        // wrote it. One put in place of the refused one is shown.
        if (!result.warning || rule.replacement) box->setText(QString::fromStdString(result.shown));
        common::SetBoxColour(box, common::kPlainColour);
        if (result.warning) {
            Warn(common::RuleText(*result.warning, separator_));
            common::RefuseTyped(box);
        }
        Rebuild();
        Recalculate();
        ShowStiffenerProperties();
        DrawProfileFigure();
    });
}

void ProfileDialog::RecheckOnClose() {
    Step([&] {
        // First what the user typed and has not left, and every box still
        // holding a text it refused, taken as leaving the box would take it.
        // The close goes on whatever they give, and a box warned here is not
        // warned again below: one warning a box and close.
        const std::vector<QLineEdit*> warned = inputBoxes_->TakePending();
        for (const CloseRead& read : CloseRereads(kind_.kind)) {
            QLineEdit* box = Box(read.box);
            if (!box) continue;
            const bool warn = std::find(warned.begin(), warned.end(), box) == warned.end();
            // A box showing the dimension the case holds, nothing typed since,
            // keeps it: a dialog looked at and closed leaves the case as it
            // was, byte for byte. Its rule still holds.
            if (ShowsHeldDimension(box, read.box)) {
                const double held = BuiltUpValue(ctx_.state.Input, kind_.kind, read.dimension);
                if (!(held >= read.limit) && warn) Warn(read.message);
                continue;
            }
            // Text that is no number is warned as on leaving the box, nothing is
            // stored, and the close goes on.
            const std::optional<common::TypedValue> value = ReadBox(box, warn);
            if (!value) continue;
            const AcceptResult result = StoreOnClose(ctx_.state.Input, kind_.kind, read, *value, separator_);
            box->setText(QString::fromStdString(result.shown));
            if (result.warning && warn) Warn(common::RuleText(*result.warning, separator_));
        }
        Rebuild();
        Recalculate();
    });
}

void ProfileDialog::ToggleFigureScale() {
    common::HandlerGuard::Scope scope(*guard_);
    std::int16_t& flag = ctx_.state.Input.FigureNotToScale;
    flag = flag == 0 ? 1 : 0;
    DrawProfileFigure();
    figtoscale_->setText(FigureScaleCaption(flag));
}

// ---------------------------------------------------------------- the set

ProfileDialog* MakeProfileDialog(int kind, const DialogServices& services) {
    const DialogKind* numberBox = DialogFor(kind);
    return numberBox ? new ProfileDialog(services, *numberBox) : nullptr;
}

ProfileDialogs::ProfileDialogs(DialogServices services) : services_(std::move(services)) {}

ProfileDialogs::~ProfileDialogs() {
    // The main window owns the dialogs as its children; one that outlives
    // this object must not reach its context any more.
    for (QPointer<ProfileDialog>& d : dialogs_) delete d.data();
}

ProfileDialog* ProfileDialogs::Dialog(int kind) const {
    return kind >= 0 && kind < int(dialogs_.size()) ? dialogs_[std::size_t(kind)] : nullptr;
}

void ProfileDialogs::ShowCurrent() {
    const int kind = services_.state.Input.ProfileType;
    if (!DialogFor(kind)) return;
    QPointer<ProfileDialog>& dialog = dialogs_[std::size_t(kind)];
    if (!dialog) dialog = MakeProfileDialog(kind, services_);
    if (!dialog->isVisible()) dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void ProfileDialogs::Show(int kind) {
    if (!DialogFor(kind)) return;
    services_.state.Input.ProfileType = static_cast<std::int16_t>(kind);
    ShowCurrent();
}

void ProfileDialogs::CloseAllWithoutStoring() {
    for (const QPointer<ProfileDialog>& d : dialogs_)
        if (d) d->CloseWithoutStoring();
}

}  // namespace kolbars::dialogs
