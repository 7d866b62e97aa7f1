#include "kolbarg/ui/dialogs/ProfileDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/ResultRow.h"
#include "common/ui/AccessibleNames.h"
#include "common/ui/BoxNumbers.h"
#include "common/ui/HandlerGuard.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/LocaleNumbers.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/OwnedWindows.h"
#include "common/ui/FormParts.h"
#include "common/ui/PictureBox.h"
#include "common/ui/ScreenPlacement.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/engine/SectionPanels.h"
#include "kolbarg/report/Drawings.h"

namespace kolbarg {

namespace {
// The OK check of the stiffener T-built-up dialog: bounds of its own.
struct OkRule {
    const char* box;
    double bound;
    const char* warning;
};
const OkRule kStiffenerTOkRules[] = {
    {"isth", 5, " H >= 5 "}, {"istb", 5, " B >= 5 "}, {"isttw", 1, " tw >= 1 "}, {"isttf", 1, " tf >= 1 "}};

}  // namespace

ProfileDialog::ProfileDialog(const ProfileDialogInfo& info, DialogContext& context)
    : QWidget(context.owner, common::OwnedWindowFlags(common::TitleBar::Dialog)), info_(info), context_(context) {
    setObjectName(info.name);
    setWindowTitle(info.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    common::KeepOnScreen(this, context.owner, false);  // placed on its owner by PlaceOnOwner
    notifier_ = WindowNotifier(this, context, ownNotifier_);
    Build();
    // The section panel follows every check while the dialog is open.
    if (context.followCase) context.followCase(this, [this] { ShowCheckedCase(); });
}

void ProfileDialog::ShowCheckedCase() {
    const GirderState& st = context_.state;
    const bool inForce = (info_.girder ? st.Input.GirderType : st.Input.StiffenerType) == info_.kind;
    // A kind that is not the one in force has no section in the case: none
    // of its values stands (activating the dialog makes it the one in force).
    const bool built = sectionBuilt_;
    if (!inForce) sectionBuilt_ = false;
    ShowPanel();
    sectionBuilt_ = built;
    if (info_.girder && inForce) DrawFigure();
}

ProfileDialog::~ProfileDialog() {
    // No box handling while the window goes.
    delete inputBoxes_;
    inputBoxes_ = nullptr;
}

void ProfileDialog::Build() {
    // Two columns: the profile's data on the left; the classes, the figure
    // and OK on the right.
    auto* columns = new QHBoxLayout(common::ScrollingContent(this));
    auto* outer = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(outer);
    columns->addLayout(right);
    const bool girder = info_.girder;
    auto valueLabel = [this](const char* name, QWidget* parent) {
        auto* label = WithName(common::PlainLabel({}, parent), name);
        label->setMinimumWidth(110);
        labels_[name] = label;
        return label;
    };

    if (info_.table) {
        cbo_ = WithName(new QComboBox(this), "cbo");
        cbo_->setMaxVisibleItems(20);
        outer->addWidget(cbo_);
        connect(cbo_, &QComboBox::activated, this, [this](int row) { ChooseRow(row); });
    }

    // The frame of the profile's data.
    const char* frameCaption = girder ? "Girder"
                               : (info_.kind == kTableL || info_.kind == kTableT || info_.kind == kTableFlatBar)
                                   ? "Stiffener "
                                   : "Stiffener data ";
    auto* data = WithName(new QGroupBox(frameCaption, this), girder ? "fr_girder" : "fr21");
    auto* grid = new QGridLayout(data);
    int row = 0;
    // A line's caption, value and unit are made in reading order: a screen
    // reader moves through a frame's children in the order they were made.
    auto line = [&](const char* caption, const std::function<QWidget*()>& value, const char* unit = nullptr) {
        grid->addWidget(new QLabel(caption, data), row, 0);
        grid->addWidget(value(), row, 1);
        if (unit) grid->addWidget(new QLabel(unit, data), row, 2);
        ++row;
    };
    if (info_.table) {
        struct Dim {
            const char* caption;
            const char* name;
        };
        std::vector<Dim> dims;
        switch (info_.kind) {
        case kTableL:
        case kTableT: dims = {{"H =", "sth"}, {"B =", "stb"}, {"tw =", "sttw"}, {"tf =", "sttf"}}; break;
        case kTableFlatBar: dims = {{"H =", "sth"}, {"tw =", "sttw"}}; break;
        default:
            if (girder) {
                dims = {{"H =", "sth"},   {"B =", "stb"}, {"tw =", "sttw"},
                        {"tf =", "sttf"}, {"c =", "stc"}, {"r =", "strr"}};
            } else {
                dims = {{"H =", "sth"}, {"tw =", "sttw"}, {"c=", "stc"}, {"r=", "strr"}};
            }
            break;
        }
        for (const Dim& d : dims) line(d.caption, [&] { return valueLabel(d.name, data); });
    } else {
        inputBoxes_ = new common::InputBoxes(context_.guard, this);
        for (const DimensionBox& box : info_.boxes) {
            line(
                box.label,
                [&] {
                    auto* edit = WithName(new QLineEdit(data), box.name);
                    edit->setMaximumWidth(80);
                    boxes_[box.name] = edit;
                    return edit;
                },
                "mm");
        }
        for (const DimensionBox& box : info_.boxes) {
            common::InputBoxes::Options options;
            options.accept = [this, &box] { AcceptBox(box); };
            const std::string next = box.enterTo;
            options.enterTarget = [this, next]() -> QWidget* { return boxes_[next]; };
            inputBoxes_->Add(boxes_[box.name], std::move(options));
        }
    }
    if (girder) {
        line("g =", [&] { return valueLabel("stg", data); });
        line("Ax =", [&] { return valueLabel("sta", data); });
        line("Iy =", [&] { return valueLabel("stiy", data); });
        if (info_.panel.iz) line("Iz =", [&] { return valueLabel("stiz", data); });
    } else {
        line("As =", [&] { return valueLabel("sta", data); });
        line("Is =", [&] { return valueLabel("stiy", data); });
        auto* iis = WithName(new QLabel(data), "iis");
        iis->setWordWrap(true);
        labels_["iis"] = iis;
        grid->addWidget(iis, row++, 0, 1, 3);
    }
    outer->addWidget(data);

    if (girder) {
        auto* eff = WithName(new QGroupBox("Girder including effective plate", this), "fr_effective");
        auto* g = new QGridLayout(eff);
        int r = 0;
        auto put = [&](const char* caption, const char* name) {
            g->addWidget(new QLabel(caption, eff), r, 0);
            g->addWidget(valueLabel(name, eff), r, 1);
            ++r;
        };
        put("zp =", "zp");
        put("zp =", "ez");
        put("Ae =", "ae");
        put("Ie =", "iy");
        if (info_.panel.twoCases) {
            g->addWidget(new QLabel("Plate in Compression:", eff), r++, 0, 1, 2);
            put("Wep =", "wep2");
            put("Weg =", "weg2");
            g->addWidget(new QLabel("Plate in Tension:", eff), r++, 0, 1, 2);
            put("Wep =", "wep1");
            put("Weg =", "weg1");
        } else {
            put("Wep =", "wep2");
            put("Weg =", "weg2");
        }
        outer->addWidget(eff);

        auto* classes = WithName(new QGroupBox(info_.classCaption, this), "fr_classes");
        auto* c = new QGridLayout(classes);
        r = 0;
        c->addWidget(new QLabel("Moment (M):", classes), r++, 0, 1, 2);
        c->addWidget(new QLabel("Plate in compression:", classes), r, 0);
        c->addWidget(valueLabel("webclass2", classes), r++, 1);
        c->addWidget(new QLabel("Plate in tension:", classes), r, 0);
        c->addWidget(valueLabel("webclass1", classes), r++, 1);
        if (info_.panel.flangeClass) c->addWidget(valueLabel("flangeclass1", classes), r++, 1);
        c->addWidget(new QLabel("Axial force (N):", classes), r, 0);
        c->addWidget(valueLabel("webclassn", classes), r++, 1);
        right->addWidget(classes);

        if (info_.webClassOption) {
            auto* web = WithName(new QGroupBox("Web in Section class 4", this), "fr_webclass4");
            auto* w = new QGridLayout(web);
            auto* text = new QLabel(info_.webClassText, web);
            text->setWordWrap(true);
            w->addWidget(text, 0, 0, 1, 2);
            oclassyes_ = WithName(new QRadioButton("Yes", web), "oclassyes");
            oclassno_ = WithName(new QRadioButton("No", web), "oclassno");
            w->addWidget(oclassyes_, 1, 0);
            w->addWidget(new QLabel("(According to Eurocode 3/NS3472)", web), 1, 1);
            w->addWidget(oclassno_, 2, 0);
            connect(oclassyes_, &QRadioButton::clicked, this, [this] { SetWebClassOption(0); });
            connect(oclassno_, &QRadioButton::clicked, this, [this] { SetWebClassOption(1); });
            right->addWidget(web);
        }
    }

    // The figure box: the girder's section or the stock picture of its kind
    // (a click switches between them); the stiffener dialogs' box holds the
    // stock picture of the kind from the start, so that the dialog has its
    // final size before it is placed.
    pic1_ = WithName(new common::PictureBox(this), "pic1");
    if (girder) {
        pic1_->setFixedSize(227, 228);
        pic1_->setBorderStyle(1);
        // The figure's labels are lettered in the box's bold font.
        pic1_->surface().SetBold(true);
    } else {
        ShowStockPicture();
    }
    right->addWidget(pic1_, 0, Qt::AlignHCenter);
    if (girder) {
        figtoscale_ = WithName(new QLabel(this), "figtoscale");
        right->addWidget(figtoscale_, 0, Qt::AlignHCenter);
        pic1_->installEventFilter(this);
    }

    Command1_ = WithName(new QPushButton("OK", this), "Command1");
    Command1_->setAutoDefault(false);
    // Tab reaches OK, but a click leaves the focus in the box: the close
    // takes what the box holds, so that no warning of leaving it can take
    // the click.
    Command1_->setFocusPolicy(Qt::TabFocus);
    right->addStretch(1);
    right->addWidget(Command1_, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    connect(Command1_, &QPushButton::clicked, this, [this] {
        // The stiffener's T-built-up dialog checks all four boxes on OK.
        okChecks_ = !info_.girder && info_.kind == kBuiltUpT;
        close();
    });

    // A screen reader names each dimension box by its caption, the table's
    // list as the profiles it lists and the class-4 question's options with it.
    common::NameByCaptions(this);
    if (cbo_) common::NameControl(cbo_, "Profile");
    if (oclassyes_) {
        oclassyes_->setAccessibleName("Web in Section class 4: Yes");
        oclassno_->setAccessibleName("Web in Section class 4: No");
    }
}

void ProfileDialog::PlaceOnOwner() {
    adjustSize();
    // A wrapped text (the note on the class-4 web) would squeeze the figure's
    // caption over the figure.
    common::HoldLayout(this);
    QWidget* owner = context_.owner;
    if (!owner) return;
    const QRect o = owner->frameGeometry();
    const QRect d = frameGeometry();
    const int top = o.top() + o.height() / 2 - d.height() / 2;
    const int left = o.left() + static_cast<int>((o.width() - d.width()) * info_.k);
    move(left, top);
    // Never off the screen: as small as its available area, the controls
    // scrolling, where the dialog is larger.
    common::FitOnScreen(this, owner);
}

void ProfileDialog::ShowStockPicture() {
    // The stiffener's stock picture, without border, at its own size.
    pic1_->setBorderStyle(0);
    pic1_->setPicture(info_.stockPicture);
    pic1_->setAutoSize(true);
}

void ProfileDialog::Run(const std::function<void()>& handler) {
    if (context_.runHandler) context_.runHandler(handler);
    else handler();
}

void ProfileDialog::Warn(const std::string& text) { notifier_->Warning(text); }

void ProfileDialog::Rebuild() {
    GirderState& st = context_.state;
    sectionBuilt_ = true;
    try {
        if (info_.girder) SetGirderProfile(st, st.Input.GirderType);
        else SetStiffenerProfile(st, st.Input.StiffenerType);
    } catch (const common::CalcFailure&) {
        // A section that cannot be built (a stored row outside its table):
        // the recheck that follows reports it as the case's failure.
        sectionBuilt_ = false;
    }
}

// ---------------------------------------------------------------- activation

void ProfileDialog::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (UserActivated(this, event, context_.guard)) {
        common::HandlerGuard::Scope scope(context_.guard);
        Activate();
    }
}

void ProfileDialog::Activate() {
    Run([this] {
        GirderState& st = context_.state;
        const auto kind = static_cast<std::int16_t>(info_.kind);
        if (info_.girder) {
            st.Input.GirderType = kind;
        } else {
            ShowStockPicture();
            st.Input.StiffenerType = kind;
        }
        Rebuild();
        if (info_.girder && info_.kind == kBuiltUpT) {
            // The T-built-up dialog fills its boxes before the recheck.
            FillBoxes();
            context_.recalculate();
        } else {
            context_.recalculate();
            if (info_.table) {
                FillList();
                ShowDimensions();
            } else {
                FillBoxes();
            }
        }
        ShowPanel();
        if (info_.girder) {
            DrawFigure();
        } else {
            labels_["iis"]->setText(kStiffenerIsText);
        }
    });
}

// ---------------------------------------------------------------- filling

void ProfileDialog::SetTexts(const std::vector<ControlText>& texts) {
    for (const ControlText& t : texts) {
        const QString text = QString::fromStdString(t.text);
        if (auto l = labels_.find(t.control); l != labels_.end()) l->second->setText(text);
        else if (auto b = boxes_.find(t.control); b != boxes_.end()) b->second->setText(text);
    }
}

void ProfileDialog::FillList() {
    if (!cbo_) return;
    const GirderState& st = context_.state;
    QSignalBlocker block(cbo_);
    cbo_->clear();
    for (const std::string& entry : ProfileListEntries(st.Profiles, info_.kind, st.DecimalSeparator)) {
        cbo_->addItem(QString::fromStdString(entry));
    }
    const auto& rows = info_.girder ? st.Input.GirderRows : st.Input.StiffenerRows;
    const int slot = RowSlotOfKind(info_.kind);
    const int stored = slot >= 0 ? rows[static_cast<std::size_t>(slot)] : -1;
    // A stored row the table does not list selects nothing.
    cbo_->setCurrentIndex(stored >= 0 && stored < cbo_->count() ? stored : -1);
}

void ProfileDialog::ShowDimensions() {
    const GirderState& st = context_.state;
    SetTexts(info_.girder ? GirderDimensionLabels(st, info_.kind) : StiffenerDimensionLabels(st, info_.kind));
    ShowWebClassOption();
}

bool ProfileDialog::ShowsHeldDimension(const QLineEdit* edit, const std::string& name) const {
    const GirderState& st = context_.state;
    for (const ControlText& t :
         info_.girder ? GirderBuiltUpBoxTexts(st, info_.kind) : StiffenerBuiltUpBoxTexts(st, info_.kind))
        if (t.control == name) return common::ShowsWrittenText(edit, {QString::fromStdString(t.text)});
    return false;
}

void ProfileDialog::FillBoxes() {
    const GirderState& st = context_.state;
    SetTexts(info_.girder ? GirderBuiltUpBoxTexts(st, info_.kind) : StiffenerBuiltUpBoxTexts(st, info_.kind));
    ShowWebClassOption();
}

void ProfileDialog::ShowWebClassOption() {
    if (!oclassyes_) return;
    QSignalBlocker a(oclassyes_), b(oclassno_);
    if (context_.state.Input.WebClass4Option != 0) oclassno_->setChecked(true);
    else oclassyes_->setChecked(true);
}

void ProfileDialog::ShowPanel() {
    const GirderState& st = context_.state;
    std::vector<ControlText> texts = info_.girder ? GirderSectionPanel(st, info_.kind) : StiffenerProperties(st);
    // A profile that could not be built (a web of no height, a stored row
    // its table does not hold) has no value of its own: the section in force
    // is still the previous profile's. A built girder whose check did not
    // reach the effective section, or whose step there failed, keeps its
    // gross values. Every value that does not stand reads "not evaluated".
    const bool rest = sectionBuilt_ && (!info_.girder || SectionIsCurrent(st));
    if (!rest) {
        static const char* const kGross[] = {"sta", "stg", "stiy", "stiz"};
        for (ControlText& t : texts) {
            if (t.control == "sttf") {
                // The bulb's flange thickness is a dimension of the chosen
                // row: without a row it is empty like the others.
                if (!sectionBuilt_) t.text.clear();
                continue;
            }
            if (sectionBuilt_ && std::find(std::begin(kGross), std::end(kGross), t.control) != std::end(kGross))
                continue;
            // The class texts keep their caption ("Webclass: ").
            const std::size_t caption = t.text.find(": ");
            const bool classText = t.control.find("class") != std::string::npos && caption != std::string::npos;
            t.text = (classText ? t.text.substr(0, caption + 2) : std::string()) + common::kNotEvaluated;
        }
    }
    SetTexts(texts);
}

void ProfileDialog::DrawFigure() {
    if (!figtoscale_) return;
    pic1_->surface().Cls();
    const ProfileFigure figure = DrawProfileFigure(pic1_->surface(), context_.state);
    figtoscale_->setText(QString::fromStdString(figure.Caption));
}

// ---------------------------------------------------------------- user actions

void ProfileDialog::AcceptBox(const DimensionBox& box) {
    Run([this, &box] {
        QLineEdit* edit = boxes_[box.name];
        GirderState& st = context_.state;
        // Left as written, the box keeps the dimension the case holds:
        // rechecked.
        if (ShowsHeldDimension(edit, box.name)) {
            common::SetBoxColour(edit, common::kPlainColour);
            context_.recalculate();
            ShowPanel();
            if (info_.girder) DrawFigure();
            return;
        }
        // A text that is no number or none a single holds: nothing stored, no
        // recheck, the box keeps the typed text and is told why.
        const std::optional<common::TypedValue> typed = common::TypedNumber(edit, context_.decimalMode, *notifier_);
        if (!typed) return;
        StoreDimension(st.Input, info_, box.name, *typed);
        const double value = StoredDimension(st.Input, info_, box.name);
        if (value < box.bound) {
            Warn(common::RuleText(box.warning, st.DecimalSeparator));
            if (box.reset) {
                // The box shows what the record holds: the value put in
                // place of the one refused.
                const auto reset = static_cast<float>(box.resetValue);
                StoreDimension(st.Input, info_, box.name, common::CellValue(reset));
                edit->setText(QString::fromStdString(common::BoxText(reset, box.pattern, st.DecimalSeparator)));
            }
            // A dimension refused and kept shows the text typed, as the user
            // wrote it.
            common::RefuseTyped(edit);
        } else {
            edit->setText(QString::fromStdString(common::BoxText(value, box.pattern, st.DecimalSeparator)));
        }
        common::SetBoxColour(edit, common::kPlainColour);
        Rebuild();
        context_.recalculate();
        ShowPanel();
        if (info_.girder) DrawFigure();
    });
}

void ProfileDialog::ChooseRow(int row) {
    common::HandlerGuard::Scope scope(context_.guard);
    Run([this, row] {
        GirderState& st = context_.state;
        const int slot = RowSlotOfKind(info_.kind);
        if (slot < 0 || row < 0) return;
        auto& rows = info_.girder ? st.Input.GirderRows : st.Input.StiffenerRows;
        rows[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(row);
        Rebuild();
        ShowDimensions();
        context_.recalculate();
        ShowPanel();
        if (info_.girder) DrawFigure();
    });
}

void ProfileDialog::SetWebClassOption(std::int16_t value) {
    common::HandlerGuard::Scope scope(context_.guard);
    Run([this, value] {
        context_.state.Input.WebClass4Option = value;
        context_.recalculate();
        ShowPanel();
    });
}

void ProfileDialog::ToggleFigure() {
    std::int16_t& flag = context_.state.Neighbours.FigureNotToScale;
    flag = flag == 0 ? 1 : 0;
    DrawFigure();
    figtoscale_->setText(flag == 1 ? "Figure not to scale" : "Figure to scale");
}

bool ProfileDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pic1_ && event->type() == QEvent::MouseButtonPress) {
        ToggleFigure();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- closing

void ProfileDialog::CloseDiscardingBoxes() {
    recheckOnClose_ = false;
    close();
}

void ProfileDialog::keyPressEvent(QKeyEvent* event) {
    // Escape does what the window's close button does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProfileDialog::ReadOnClose(const char* box, double bound, const char* warning,
                                const std::vector<QLineEdit*>& warned) {
    QLineEdit* edit = boxes_[box];
    // A box showing the dimension the case holds, nothing typed since, keeps
    // it: its pattern may have rounded it (H 600.5 shown "601"), and a dialog
    // looked at and closed leaves the case as it was. Its rule still holds.
    if (!ShowsHeldDimension(edit, box)) {
        std::string text = edit->text().toStdString();
        const common::TypedReading read = common::ReadTypedNumber(text, context_.decimalMode);
        if (read.refusal != common::TypedReading::Refusal::None)
            return;  // no number in the box: the stored value stays (its taking said so)
        StoreDimension(context_.state.Input, info_, box, read.Value());
    }
    const double value = StoredDimension(context_.state.Input, info_, box);
    const bool warnedBefore = std::find(warned.begin(), warned.end(), edit) != warned.end();
    if (value < bound && !warnedBefore) Warn(common::RuleText(warning, context_.state.DecimalSeparator));
}

void ProfileDialog::closeEvent(QCloseEvent* event) {
    // Closing is never cancelled: OK, the close button and Escape all end
    // here, and the dialog closes with the values its boxes then hold.
    event->accept();
    const bool okChecks = std::exchange(okChecks_, false);
    if (!recheckOnClose_ || !inputBoxes_) return;
    common::HandlerGuard::Scope scope(context_.guard);
    // First what the user typed and has not left, and every box still
    // holding a text it refused, taken as leaving the box would take it. A
    // box warned of there is not warned again below: one warning a box and
    // close.
    const std::vector<QLineEdit*> warned = inputBoxes_->TakePending();
    if (okChecks) {
        for (const OkRule& rule : kStiffenerTOkRules) ReadOnClose(rule.box, rule.bound, rule.warning, warned);
    }
    for (const CloseCheck& check : info_.closeChecks) ReadOnClose(check.box, check.bound, check.warning, warned);
    inputBoxes_->ForgetRefusals();
    if (!okChecks && info_.closeChecks.empty()) return;
    Run([this] {
        Rebuild();
        context_.recalculate();
    });
}

}  // namespace kolbarg
