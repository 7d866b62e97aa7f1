#pragma once
// A small window that explains one input: a text (and optionally further
// lines) that closes when its text, or any other part named, is clicked.
#include <QDialog>

#include <vector>

class QLabel;
class QVBoxLayout;

namespace common {

class ExplanationWindow : public QDialog {
    Q_OBJECT
public:
    ExplanationWindow(const QString& caption, const QString& text, QWidget* owner);

    QLabel* Text() const { return text_; }
    // Adds a line below the text; `closes` makes a click on it close too.
    QLabel* AddLine(const QString& text, bool closes);
    // Adds `row` (a line of several parts) below the text.
    void AddRow(QWidget* row);
    // A click on `part` closes the window too.
    void AddCloser(QObject* part);
    // Whether a click on the window's background closes it.
    void SetBackgroundCloses(bool closes) { backgroundCloses_ = closes; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QVBoxLayout* lines_;  // the text and the lines below it
    QLabel* text_;
    std::vector<QObject*> closers_;
    bool backgroundCloses_ = false;
};

}  // namespace common
