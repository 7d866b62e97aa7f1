#pragma once
// The Error frame's reason: a label that reads whole however long the reason
// is, in a scroll area that never shows a line cut in half.
#include <QLabel>
#include <QScrollArea>

class QPaintEvent;
class QResizeEvent;

namespace kolbarg {

// The reason's text broken into lines at the label's width: between words,
// and inside a word only where that word alone is wider than the label (a
// quoted value or a path), so that no text runs out sideways. The lines
// stand one pitch apart from the label's top; the label is as high as its
// lines at a given width (height for width) and never needs to be wider
// than one character.
class ReasonLabel : public QLabel {
public:
    explicit ReasonLabel(QWidget* parent);
    // From one line's top to the next: the font's line spacing (never less
    // than a line's height) in whole pixels.
    int LinePitch() const;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The scroll area the reason stands in: as wide as the frame (the label is
// laid to its width, never wider), scrolling down where the reason is
// taller. Its viewport is a whole number of lines high and it scrolls by
// whole lines (the wheel, the arrows, a page and a dragged bar alike), so
// every line shows whole or not at all.
class ReasonScroll : public QScrollArea {
public:
    ReasonScroll(ReasonLabel* label, QWidget* parent);
    // Shows `text` from its first line.
    void Show(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The viewport's height cut down to whole lines; the bar's step a line.
    void FitWholeLines();
    ReasonLabel* label_;
};

}  // namespace kolbarg
