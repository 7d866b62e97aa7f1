#include "common/ui/FormParts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace common {

namespace {
constexpr const char* kUnavailable = "Not available in this version";
}  // namespace

QFont FormFont() {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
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

void ContextMenuFrom(QWidget* widget, QMenu* menu) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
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
    box->setFixedHeight(19);
    return box;
}

void LaySafetyFormat(QGridLayout* layout, QWidget* lrfd, QWidget* gmTitle, QWidget* gm, QWidget* wsd,
                     QWidget* ufTitle, QWidget* uf, QWidget* ufInfo) {
    layout->addWidget(lrfd, 0, 0);
    layout->addWidget(gmTitle, 0, 1, Qt::AlignRight);
    layout->addWidget(gm, 0, 2);
    layout->addWidget(wsd, 1, 0);
    layout->addWidget(ufTitle, 1, 1, Qt::AlignRight);
    layout->addWidget(uf, 1, 2);
    layout->addWidget(ufInfo, 1, 3);
    layout->setColumnStretch(1, 1);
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
}

}  // namespace common
