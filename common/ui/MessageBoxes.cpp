#include "common/ui/MessageBoxes.h"

#include "common/ui/HandlerGuard.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace common {

namespace {
void ShowBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, title, KeepPathsTogether(text), QMessageBox::Ok, parent);
    WidenForTitle(box);
    box.exec();
}
}  // namespace

QString KeepPathsTogether(const QString& text) {
    constexpr QChar kWordJoiner(0x2060), kZeroWidthSpace(0x200B);
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '/') {
            // A break may fall before a slash that goes on a word, never after one.
            if (i > 0 && !text[i - 1].isSpace() && text[i - 1] != '/') out += kZeroWidthSpace;
            out += c;
            out += kWordJoiner;
            continue;
        }
        out += c;
    }
    return out;
}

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
    QMessageBox box(QMessageBox::Warning, title_, KeepPathsTogether(QString::fromStdString(text)),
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

bool BoxNotifier::AskWriteAnyway(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, title_, KeepPathsTogether(QString::fromStdString(text)),
                    QMessageBox::Save | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    WidenForTitle(box);
    const int answer = box.exec();
    if (guard_) guard_->NoteBoxClosed();
    return answer == QMessageBox::Save;
}

}  // namespace common
