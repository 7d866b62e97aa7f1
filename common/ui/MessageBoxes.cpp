#include "common/ui/MessageBoxes.h"

#include "common/ui/HandlerGuard.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace common {

namespace {
void ShowBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    WidenForTitle(box);
    box.exec();
}
}  // namespace

int TitleWidth(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtons;
}

void WidenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(TitleWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void ShowWarningBox(QWidget* parent, const QString& title, const QString& text) {
    ShowBox(parent, title, text, QMessageBox::Warning);
}

void ShowPlainBox(QWidget* parent, const QString& title, const QString& text) {
    ShowBox(parent, title, text, QMessageBox::NoIcon);
}

void BoxNotifier::Warning(const std::string& text) {
    ShowWarningBox(parent_, title_, QString::fromStdString(text));
    if (guard_) guard_->NoteBoxClosed();
}

void BoxNotifier::Message(const std::string& text) {
    ShowPlainBox(parent_, title_, QString::fromStdString(text));
    if (guard_) guard_->NoteBoxClosed();
}

SaveAnswer BoxNotifier::AskSave(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, title_, QString::fromStdString(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    WidenForTitle(box);
    const int answer = box.exec();
    if (guard_) guard_->NoteBoxClosed();
    if (answer == QMessageBox::Save) return SaveAnswer::Save;
    if (answer == QMessageBox::Discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;  // the Cancel button, Escape, the close box
}

WriteOverAnswer BoxNotifier::AskWriteOver(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, title_, QString::fromStdString(text), QMessageBox::NoButton, parent_);
    QPushButton* over = box.addButton("Write Over", QMessageBox::DestructiveRole);
    QPushButton* saveAs = box.addButton("Save As...", QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    over->setObjectName("writeover");
    saveAs->setObjectName("saveas");
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    WidenForTitle(box);
    box.exec();
    if (guard_) guard_->NoteBoxClosed();
    if (box.clickedButton() == over) return WriteOverAnswer::WriteOver;
    if (box.clickedButton() == saveAs) return WriteOverAnswer::SaveAs;
    return WriteOverAnswer::Cancel;  // the Cancel button, Escape, the close box
}

}  // namespace common
