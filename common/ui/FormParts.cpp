/*
 * Builds the controls of the programs' forms: the form font, plain labels, named groups, info
 * buttons and line edits on compact grids, with sizes given in form units and turned into pixels
 * by FormPx. MakeFormControl creates one control of a FormKind, names and sizes it, applies the
 * look bits, and hands it to Place::Put, which gives a parent with no layout a CompactGrid.
 * Place::Put, FormParent and StretchColumn throw std::logic_error on a missing parent or grid, so
 * a wrong table entry fails while the form is built, not later.
 */
#include "common/ui/FormParts.h"

#include "common/ui/AccessibleNames.h"
#include "common/ui/ScreenPlacement.h"
#include "common/ui/TwipsLayout.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace common {

namespace {
// The one tooltip both overloads of Unavailable give.
constexpr const char* kUnavailable = "Not available in this version";
}  // namespace

QFont FormFont() {
    // The style hint lets Qt pick another sans-serif font where this family is not installed.
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

void SetSmallerUntilFits(QWidget* widget, const std::function<bool()>& fits) {
    // The design font is stored on the first call only, so each later call starts again from the
    // original size instead of shrinking what an earlier call left.
    if (!widget->property("designFont").isValid()) widget->setProperty("designFont", widget->font());
    QFont font = widget->property("designFont").value<QFont>();
    widget->setFont(font);
    // The font shrinks in steps of 0.25 points and stops at 6 points even if it still does not
    // fit: from 8 points that is at most 8 steps.
    while (!fits() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        widget->setFont(font);
    }
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QAction* NamedAction(QMenu* menu, const char* name, const QString& caption) {
    return Named(menu->addAction(caption), name);
}

QGroupBox* NamedGroup(const QString& title, const char* name, QWidget* parent) {
    return Named(new QGroupBox(title, parent), name);
}

QGridLayout* CompactGrid(QWidget* parent) {
    auto* layout = new QGridLayout(parent);
    // Margins and spacing are fixed pixels; unlike the control sizes, they are not scaled through
    // FormPx.
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(2);
    return layout;
}

QToolButton* InfoButton(const char* name, QWidget* parent) {
    auto* button = Named(new QToolButton(parent), name);
    button->setText("i");
    button->setToolTip("Explanation");
    button->setFixedSize(FormPx(parent, 20), FormPx(parent, 20));
    // Hidden for a case it does not apply to, it keeps its cell: the boxes
    // of its grid stand where they stand with it.
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

void ContextMenuFrom(QWidget* widget, QMenu* menu) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // With the menu as the context object, the connection ends when the menu is destroyed; the
    // click position is mapped to screen coordinates for popup.
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [widget, menu](const QPoint& pos) { menu->popup(widget->mapToGlobal(pos)); });
}

void Unavailable(QWidget* widget) {
    widget->setEnabled(false);
    widget->setToolTip(kUnavailable);
}

void Unavailable(QAction* action) {
    action->setEnabled(false);
    action->setToolTip(kUnavailable);
}

QLineEdit* FormLineEdit(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Only the height is fixed; the width is left to the grid or to the caller.
    box->setFixedHeight(FormPx(parent, 19));
    return box;
}

void Place::Put(QWidget* control, QWidget* parent) const {
    // A Place not in a grid leaves the control wherever the caller puts it.
    if (!inGrid_) return;
    if (!parent->layout()) CompactGrid(parent);
    auto* grid = qobject_cast<QGridLayout*>(parent->layout());
    // A parent that already has some other layout cannot take a grid cell.
    if (!grid) {
        throw std::logic_error("no grid in " + parent->objectName().toStdString() + " for " +
                               control->objectName().toStdString());
    }
    grid->addWidget(control, row_, column_, span_.rows, span_.columns, alignment_);
}

QWidget* FormParent(QWidget* root, const char* parent, const char* name) {
    // A null parent name means the root itself; findChild searches all of the root's descendants.
    QWidget* widget = parent ? root->findChild<QWidget*>(parent) : root;
    if (!widget) throw std::logic_error(std::string("no parent ") + parent + " for " + (name ? name : "a control"));
    return widget;
}

QWidget* MakeFormControl(FormKind kind, const char* name, const char* caption, QWidget* parent, const Place& place,
                         const char* tip, int width, unsigned look) {
    QWidget* control = nullptr;
    switch (kind) {
    case FormKind::kLabel: {
        QLabel* label = PlainLabel(caption, parent);
        label->setWordWrap((look & kWrap) != 0);
        control = label;
        break;
    }
    case FormKind::kPanel: control = new QWidget(parent); break;
    case FormKind::kBox: control = FormLineEdit(name, parent); break;
    case FormKind::kCombo: control = new QComboBox(parent); break;
    case FormKind::kRadio: control = new QRadioButton(caption, parent); break;
    case FormKind::kCheck: control = new QCheckBox(caption, parent); break;
    case FormKind::kPush: control = new QPushButton(caption, parent); break;
    case FormKind::kInfo: control = InfoButton(name, parent); break;
    case FormKind::kTabs: control = new QTabWidget(parent); break;
    }
    // Without a name the control cannot be found by EffectControl or FormParent.
    if (name) control->setObjectName(name);
    if (tip) control->setToolTip(tip);
    // A width of 0 or less leaves the width to the layout.
    if (width > 0) control->setFixedWidth(FormPx(parent, width));
    // Right-to-left puts a check or radio button's caption before its indicator.
    if (look & kCaptionFirst) control->setLayoutDirection(Qt::RightToLeft);
    // PreventContextMenu shows no menu and also keeps the request from reaching the parent.
    if (look & kNoMenu) control->setContextMenuPolicy(Qt::PreventContextMenu);
    place.Put(control, parent);
    return control;
}

void StretchColumn(int column, std::initializer_list<QWidget*> frames) {
    for (QWidget* frame : frames) {
        auto* grid = qobject_cast<QGridLayout*>(frame->layout());
        if (!grid) throw std::logic_error("no grid in " + frame->objectName().toStdString());
        // Stretch 1 lets this column take the frame's spare width.
        grid->setColumnStretch(column, 1);
    }
}

std::pair<QGroupBox*, QGroupBox*> AddFramesPage(QTabWidget* tabs, const QString& title, const char* upper,
                                                const char* lower) {
    // The page is created without a parent; addTab gives it to the tab widget.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    // The frames have no titles; the form finds them by their object names.
    QGroupBox* upperFrame = NamedGroup("", upper, page);
    QGroupBox* lowerFrame = NamedGroup("", lower, page);
    layout->addWidget(upperFrame);
    layout->addWidget(lowerFrame);
    // The trailing stretch keeps both frames at the top of the page.
    layout->addStretch(1);
    tabs->addTab(page, title);
    return {upperFrame, lowerFrame};
}

void ShowSafetyFormat(int format, QAbstractButton* lrfd, QAbstractButton* wsd, QLabel* factorTitle,
                      QWidget* factorInfo) {
    // The order of checking and titling is kept: checking a button runs the
    // window's own handlers, which may read the title.
    if (format == 0) {
        lrfd->setChecked(true);
        factorTitle->setText("Allowable Usage Factor, UF =");
        factorInfo->setVisible(false);
    } else {
        factorTitle->setText("Basic Usage Factor, n0 =");
        wsd->setChecked(true);
        factorInfo->setVisible(true);
    }
    // Called after either branch, once the new title is set.
    CaptionChanged(factorTitle);
}

}  // namespace common
