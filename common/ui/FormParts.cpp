#include "common/ui/FormParts.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QToolButton>

namespace common {

namespace {
constexpr const char* kUnavailable = "Not available in this version";
}  // namespace

QAction* NamedAction(QMenu* menu, const char* name, const QString& caption) {
    return Named(menu->addAction(caption), name);
}

QGroupBox* NamedGroup(const QString& title, const char* name, QWidget* parent) {
    return Named(new QGroupBox(title, parent), name);
}

QGridLayout* CompactGrid(QWidget* parent) {
    auto* layout = new QGridLayout(parent);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(2);
    return layout;
}

QToolButton* InfoButton(const char* name, QWidget* parent) {
    auto* button = Named(new QToolButton(parent), name);
    button->setText("i");
    button->setToolTip("Explanation");
    button->setFixedSize(20, 20);
    return button;
}

void Unavailable(QWidget* widget) {
    widget->setEnabled(false);
    widget->setToolTip(kUnavailable);
}

void Unavailable(QAction* action) {
    action->setEnabled(false);
    action->setToolTip(kUnavailable);
}

}  // namespace common
