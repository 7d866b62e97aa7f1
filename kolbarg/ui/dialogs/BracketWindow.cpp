#include "kolbarg/ui/dialogs/BracketWindow.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/NumberFormat.h"
#include "common/core/NumberParse.h"
#include "common/ui/BoxNumbers.h"
#include "common/ui/FormParts.h"
#include "common/ui/HandlerGuard.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/LocaleNumbers.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/OwnedWindows.h"
#include "common/ui/PictureBox.h"
#include "common/ui/ScreenPlacement.h"
#include "kolbarg/report/Drawings.h"
#include "kolbarg/ui/dialogs/BracketGuideline.h"
#include "kolbarg/ui/dialogs/BracketPictures.h"

namespace kolbarg {

BracketWindow::BracketWindow(DialogContext& context)
    : QWidget(context.owner, common::OwnedWindowFlags(common::TitleBar::Dialog)), context_(context) {
    setObjectName("Bracket");
    setWindowTitle("Girder Bracket Guideline");
    setAttribute(Qt::WA_DeleteOnClose);
    common::KeepOnScreen(this, context.owner);
    notifier_ = WindowNotifier(this, context, ownNotifier_);
    auto* outer = new QVBoxLayout(common::ScrollingContent(this));
    auto label = [this](const char* name, const QString& text = {}) {
        auto* l = WithName(common::PlainLabel(text, this), name);
        labels_[name] = l;
        return l;
    };

    auto* top = new QHBoxLayout;
    auto* frame = WithName(new QGroupBox("Bracket type", this), "Frame1");
    auto* buttons = new QHBoxLayout(frame);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "cmd_pic" + std::to_string(i + 1);
        cmd_pic_[i] = WithName(new QToolButton(frame), name.c_str());
        cmd_pic_[i]->setText(QString::number(i + 1));
        cmd_pic_[i]->setIcon(BracketButtonIcon(i + 1));
        cmd_pic_[i]->setIconSize(QSize(kBracketButtonPicture, kBracketButtonPicture));
        cmd_pic_[i]->setToolTip(QString("Bracket type %1").arg(i + 1));
        cmd_pic_[i]->setCheckable(true);
        cmd_pic_[i]->setFixedSize(47, 47);
        group->addButton(cmd_pic_[i]);
        buttons->addWidget(cmd_pic_[i]);
        connect(cmd_pic_[i], &QToolButton::clicked, this, [this, i] { SetType(i + 1); });
    }
    top->addWidget(frame);
    // The picture of the chosen type, from the three the window holds
    // ("pic1" to "pic3").
    pic_ = WithName(new common::PictureBox(this), "pic");
    pic_->setPictureSource([](const QString& name) {
        return name.startsWith("pic") ? BracketPicture(name.mid(3).toInt()).toImage() : QImage();
    });
    pic_->setBorderStyle(1);
    pic_->setFixedSize(kBracketPictureWidth + 2 * pic_->frameWidth(), kBracketPictureHeight + 2 * pic_->frameWidth());
    top->addWidget(pic_);
    outer->addLayout(top);

    auto* girderLine = new QHBoxLayout;
    girderLine->addWidget(label("Label3", "Girder: "));
    girderLine->addWidget(label("girder"), 1);
    outer->addLayout(girderLine);
    outer->addWidget(label("Label9", "Scantling requirement (DNV-Ship Rules, Pt3, Ch 1, Sec 3):"));
    outer->addWidget(label("txt_rec1"));
    auto* tbLine = new QHBoxLayout;
    tbLine->addWidget(label("Label7", "Bracket thickness tb ="));
    itb_ = WithName(new QLineEdit(this), "itb");
    itb_->setMaximumWidth(70);
    tbLine->addWidget(itb_);
    tbLine->addWidget(label("Label2", "mm"));
    tbLine->addStretch(1);
    outer->addLayout(tbLine);
    opt_gird_0_ = WithName(new QRadioButton("Bottom/Deck girder", this), "opt_gird_0");
    opt_gird_1_ = WithName(new QRadioButton("Other type of girder", this), "opt_gird_1");
    outer->addWidget(opt_gird_0_);
    outer->addWidget(opt_gird_1_);
    connect(opt_gird_0_, &QRadioButton::clicked, this, [this] { SetGirderKind(0); });
    connect(opt_gird_1_, &QRadioButton::clicked, this, [this] { SetGirderKind(1); });
    outer->addWidget(label("txt_rec3"));
    auto* areas = new QGridLayout;
    areas->addWidget(label("osa", "Stiffener Area A(s1) ="), 0, 0);
    areas->addWidget(label("os1"), 0, 1);
    areas->addWidget(label("osb", "Stiffener Area A(s2) ="), 1, 0);
    areas->addWidget(label("os2"), 1, 1);
    outer->addLayout(areas);
    outer->addWidget(label("Label8", "Buckling requirement (DNV-RP-C201,ch 9.2):"));
    outer->addWidget(label("od01"));
    outer->addWidget(label("od02"));
    outer->addWidget(label("od03"));
    auto* verdicts = new QGridLayout;
    verdicts->addWidget(label("c11", "Bracket thickness:  "), 0, 0);
    verdicts->addWidget(label("c1"), 0, 1);
    verdicts->addWidget(label("Label1", "Bracket dimension d/d0:  "), 1, 0);
    verdicts->addWidget(label("c2"), 1, 1);
    verdicts->setColumnStretch(1, 1);
    outer->addLayout(verdicts);
    for (const char* name : {"c1", "c2"}) {
        QFont bold = labels_[name]->font();
        bold.setBold(true);
        labels_[name]->setFont(bold);
    }
    outer->addWidget(label("txt_rec2"));
    // The arm-length text wraps within the window: a guideline that cannot
    // be worked out says why at length.
    labels_["txt_rec3"]->setWordWrap(true);
    auto* note = label("Label6", "Note: Stiffener to be buckling checked with KolbarS as a sniped stiffener.");
    note->setWordWrap(true);
    outer->addWidget(note);

    inputBoxes_ = new common::InputBoxes(context.guard, this);
    common::InputBoxes::Options options;
    options.accept = [this] { AcceptThickness(); };
    options.enterTarget = [this]() -> QWidget* { return cmd_pic_[0]; };
    inputBoxes_->Add(itb_, std::move(options));
    // Escape takes a thickness still being typed, as leaving the box would,
    // and closes; a thickness the box refuses keeps the window open at it.
    common::CloseOnEscape(this, [this] {
        common::HandlerGuard::Scope scope(context_.guard);
        return inputBoxes_->TakePending().empty();
    });

    // Load: the box shows the thickness the guideline is worked with, with
    // one decimal ("12.0") where it has no more, else in full ("12.25").
    const char sep = context.state.DecimalSeparator;
    const auto tb = static_cast<float>(context.state.Neighbours.BracketThickness);
    const QString full = common::FormatText(tb, "", sep);
    const qsizetype point = full.indexOf(QLatin1Char(sep));
    const bool oneDecimal = !full.contains('E') && (point < 0 || full.size() - point <= 2);
    itb_->setText(oneDecimal ? common::FormatText(tb, "0.0", sep) : full);
    ShowBracketGuideline();
    // The guideline reads the girder and the check: an open window follows
    // every check, never keeping a length or verdict of the case before.
    if (context.followCase) context.followCase(this, [this] { ShowBracketGuideline(); });
}

BracketWindow::~BracketWindow() {
    delete inputBoxes_;
    inputBoxes_ = nullptr;
}

void BracketWindow::ShowBracketGuideline() {
    const GirderState& st = context_.state;
    const NeighbourValues& n = st.Neighbours;
    BracketInputs in;
    in.tw = st.Input.GirderDims.tw;
    in.H = st.Input.GirderDims.H;
    in.hw = st.CurrentGirder.hw;
    in.Zs = st.Results.ZsMax;
    // A check that stopped before its yield check (which follows the
    // section) left Zs at 0, which is no result of the girder: it would give
    // a negative arm length and an OK.
    in.zsKnown = SectionIsCurrent(st);
    in.E = st.Input.E;
    in.fyp = st.Input.fyp;
    in.tb = n.BracketThickness;
    in.tbRefused = tbRefused_;
    in.type = n.BracketType >= 1 && n.BracketType <= 3 ? n.BracketType : 1;
    in.girderKind = n.BracketGirderKind;
    const BracketGuideline g = ComputeBracketGuideline(in, st.DecimalSeparator);

    labels_["girder"]->setText(QString::fromStdString(st.Hints.BracketGirderLabel));
    for (int i = 0; i < 3; ++i) cmd_pic_[i]->setChecked(in.type == i + 1);
    pic_->setPicture(QString("pic%1").arg(in.type));
    auto set = [this](const char* name, const std::string& text) {
        labels_[name]->setText(QString::fromStdString(text));
    };
    set("txt_rec1", g.recommendedThickness);
    set("txt_rec3", g.armLength);
    set("od01", g.limit1);
    set("od02", g.limit2);
    set("od03", g.limit3);
    set("os1", g.area1);
    set("os2", g.area2);
    labels_["osa"]->setVisible(g.showArea1);
    labels_["osb"]->setVisible(g.showArea2);
    set("txt_rec2", g.note);
    auto verdict = [this](const char* name, const std::string& text, bool ok) {
        QLabel* l = labels_[name];
        l->setText(QString::fromStdString(text));
        QPalette palette = l->palette();
        // Green (0, 128, 0) and red (128, 0, 0) of the 16-colour palette.
        palette.setColor(QPalette::WindowText, ok ? QColor(0, 128, 0) : QColor(128, 0, 0));
        l->setPalette(palette);
    };
    verdict("c1", g.thicknessVerdict, g.thicknessOk);
    verdict("c2", g.edgeVerdict, g.edgeOk);
    // A text that wraps onto more lines than before makes the window taller.
    common::HoldLayout(this);
}

void BracketWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (UserActivated(this, event, context_.guard)) {
        common::HandlerGuard::Scope scope(context_.guard);
        Activate();
    }
}

void BracketWindow::Activate() {
    if (context_.state.Neighbours.BracketGirderKind == 1) opt_gird_1_->setChecked(true);
    else opt_gird_0_->setChecked(true);
    ShowBracketGuideline();
}

void BracketWindow::SetType(int type) {
    context_.state.Neighbours.BracketType = static_cast<std::int16_t>(type);
    ShowBracketGuideline();
}

void BracketWindow::SetGirderKind(int kind) {
    context_.state.Neighbours.BracketGirderKind = static_cast<std::int16_t>(kind);
    ShowBracketGuideline();
}

void BracketWindow::AcceptThickness() {
    const std::string shown = itb_->text().toStdString();
    std::string text = shown;
    const common::TypedReading reading = common::ReadTypedNumber(text, context_.decimalMode);
    // The window shows what it makes of the thickness before any message
    // about it comes: a warning box over the verdict of the thickness before
    // would read as that verdict's.
    if (reading.refusal != common::TypedReading::Refusal::None) {
        // The thickness stored before is not the one the box shows: no
        // verdict rests on either.
        tbRefused_ = reading.refusal == common::TypedReading::Refusal::BeyondRange
                         ? "tb = " + shown + " is beyond the number range"
                         : "tb = \"" + shown + "\" is not a number";
        ShowBracketGuideline();
        notifier_->Warning(reading.Warning());
        common::RefuseTyped(itb_);
        return;
    }
    tbRefused_.clear();
    reading.Value().StoreInto(context_.state.Neighbours.BracketThickness);
    const double tb = context_.state.Neighbours.BracketThickness;
    // The box shows the thickness as it is used, not rounded.
    itb_->setText(common::FormatText(tb, "", context_.state.DecimalSeparator));
    ShowBracketGuideline();
    if (tb < 1) {
        notifier_->Warning(" tb >= 1 ");
        common::RefuseTyped(itb_);
    }
    common::SetBoxColour(itb_, common::kPlainColour);
}

}  // namespace kolbarg
