#include "common/ui/AccessibleNames.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

#include <stdexcept>
#include <string>

namespace common {

namespace {

// The boxes and lists a caption names.
bool TakesACaption(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// The label in the nearest cell left of `control` in its row of `grid`; none
// where that cell holds another control.
QLabel* CaptionInGrid(const QGridLayout* grid, const QWidget* control) {
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(control), &row, &column, &rowSpan, &columnSpan);
    QWidget* nearest = nullptr;
    int nearestColumn = -1;
    for (int k = 0; k < grid->count(); ++k) {
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(k, &r, &c, &rs, &cs);
        QWidget* w = grid->itemAt(k)->widget();
        if (!w || w == control || r > row || row >= r + rs || c + cs > column || c <= nearestColumn) continue;
        nearest = w;
        nearestColumn = c;
    }
    auto* label = qobject_cast<QLabel*>(nearest);
    return label && !label->text().trimmed().isEmpty() ? label : nullptr;
}

// In a form placed by rectangles: the nearest label left of `control` on its
// line, else the one just above it that stands over it.
QLabel* CaptionByPlace(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (!parent) return nullptr;
    const QRect g = control->geometry();
    QLabel* before = nullptr;
    QLabel* above = nullptr;
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // A caption the eye does not see (NameControl's) stands nowhere.
        const bool unseen = label->isHidden() && label->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (label->text().trimmed().isEmpty() || unseen) continue;
        const QRect l = label->geometry();
        if (l.top() <= g.center().y() && g.center().y() <= l.bottom() && l.left() < g.left()) {
            if (!before || l.right() > before->geometry().right()) before = label;
        } else if (l.center().y() < g.top() && g.top() - l.bottom() <= g.height() && l.left() < g.right() &&
                   g.left() < l.right()) {
            if (!above || l.bottom() > above->geometry().bottom()) above = label;
        }
    }
    return before ? before : above;
}

// A window of dialog type that is no QDialog, told by its title bar: a
// dialog with a close button only, else a window.
QAccessibleInterface* OwnedWindowRole(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow() || widget->windowType() != Qt::Dialog) return nullptr;
    if (qobject_cast<QDialog*>(widget) || qobject_cast<QMainWindow*>(widget)) return nullptr;
    // Asked for the widget's own class first: a class of Qt's own keeps its interface.
    if (className != QLatin1String(widget->metaObject()->className())) return nullptr;
    const bool dialog = !(widget->windowFlags() & Qt::WindowMaximizeButtonHint);
    return new QAccessibleWidget(widget, dialog ? QAccessible::Dialog : QAccessible::Window);
}

// A frame (a group box) named by its own title. Qt names a frame without a
// name of its own by its parent's caption and has it labelled by it: a
// frame inside another takes the outer frame's title ("General Input" for
// "Safety format"), and the controls inside it, which it labels, are read
// under that title too.
class TitledGroup : public QAccessibleWidget {
public:
    explicit TitledGroup(QGroupBox* group) : QAccessibleWidget(group, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return SpokenCaption(static_cast<const QGroupBox*>(widget())->title());
        return QAccessibleWidget::text(t);
    }
    // Nor labelled by the frame around it: a reader speaks a label before
    // the name.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        found.removeIf([this](const auto& relation) {
            const auto* by = qobject_cast<const QGroupBox*>(relation.first->object());
            return (relation.second & QAccessible::Label) && by && by->isAncestorOf(widget());
        });
        return found;
    }
};

QAccessibleInterface* GroupByItsTitle(const QString& className, QObject* object) {
    auto* group = qobject_cast<QGroupBox*>(object);
    // A frame with a check box in its title keeps Qt's own interface.
    if (!group || group->isCheckable() || className != QLatin1String(group->metaObject()->className())) return nullptr;
    return new TitledGroup(group);
}

}  // namespace

QString SpokenCaption(QString caption) {
    caption.replace("&&", QString(QChar(0x1)));
    caption.remove('&');
    caption.replace(QChar(0x1), "&");
    caption = caption.simplified();
    while (caption.endsWith(':') || caption.endsWith('=')) caption = caption.chopped(1).trimmed();
    return caption;
}

void NameByCaption(QWidget* control, QLabel* caption) {
    caption->setBuddy(control);
    control->setAccessibleName(SpokenCaption(caption->text()));
    if (control->accessibleDescription().isEmpty() && !caption->toolTip().isEmpty())
        control->setAccessibleDescription(caption->toolTip().trimmed());
}

void NameByCaptions(QWidget* root) {
    QList<QWidget*> named;
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->buddy()) named << label->buddy();
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (!TakesACaption(control) || named.contains(control) || !control->parentWidget()) continue;
        // A combo box's own line edit is the combo box's.
        if (qobject_cast<QComboBox*>(control->parentWidget())) continue;
        const auto* grid = qobject_cast<const QGridLayout*>(control->parentWidget()->layout());
        QLabel* caption = grid && grid->indexOf(control) >= 0 ? CaptionInGrid(grid, control) : CaptionByPlace(control);
        if (caption) NameByCaption(control, caption);
    }
}

void NameControl(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
    QWidget* parent = control->parentWidget();
    if (!parent) return;
    // The reader finds a caption among the control's siblings only.
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() != control) continue;
        label->setAccessibleName(name);
        return;
    }
    if (!qobject_cast<QComboBox*>(control)) return;
    auto* caption = new QLabel(QString(name).replace('&', "&&"), parent);
    caption->setObjectName(control->objectName() + "_caption");
    caption->hide();
    caption->setBuddy(control);
}

void NameControls(QWidget* root, std::initializer_list<std::pair<const char*, const char*>> names) {
    for (const auto& [object, name] : names) {
        auto* control = root->findChild<QWidget*>(object);
        if (!control) throw std::logic_error(std::string("no control ") + object + " to name");
        NameControl(control, name);
    }
}

void CaptionChanged(QLabel* caption) {
    if (QWidget* control = caption->buddy()) control->setAccessibleName(SpokenCaption(caption->text()));
}

void UseAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(OwnedWindowRole);
        QAccessible::installFactory(GroupByItsTitle);
        return true;
    }();
    (void)installed;
}

}  // namespace common
