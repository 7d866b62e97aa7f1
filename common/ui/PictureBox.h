#pragma once
// A picture box: a widget whose drawing is kept in an image, so that it is
// drawn only when the program draws and comes back whole when the window is
// uncovered. Its surface() is the DrawingSurface the drawing routines take.
//
// The image has the screen's logical dots per inch (QScreen::logicalDotsPerInch),
// so twips, points and millimetres come out at their size on the screen
// (twips / 15 = pixels at 96 dpi), and the screen's device pixel ratio, so
// that on a scaled screen the drawing is as sharp as the screen. A fresh box: twips scale, "MS Sans Serif"
// 8.25 points (drawn in Liberation Sans), the desktop's window-text colour on
// its window colour, transparent fill, solid lines one pixel wide, no border.
//
// Cls fills the box with its background colour and then its picture (at the
// top left, natural size). A resize keeps what was drawn where it still fits,
// shows the picture in the area it adds, and emits areaResized() so that the
// owner may redraw.
//
// What a screen reader reads of the box: the texts drawn on it since the last
// Cls, line by line from the top and left to right on a line, are its
// accessible description (a result panel drawn as a picture reads as text).
// A box made readable (setReadable: a result panel) is besides a read-only
// text to assistive technology, those lines its text: the box takes the
// focus by Tab, shows it with a focus frame, and the arrow keys, Home, End,
// Ctrl+Home and Ctrl+End move a reading cursor through the lines, told to
// the reader as a text cursor moves; the drawing stays as it is.
#include "common/ui/PainterSurface.h"

#include <QFrame>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

namespace common {

class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    DrawingSurface& surface();
    // Where the stored pictures come from (PaintPicture and the background).
    void setPictureSource(PictureSource source);
    // Background colour for Cls (a colour value; system colours allowed).
    void setBackColour(Colour colour);
    // Border 0 none, 1 a single line; auto size as DrawingSurface::SetAutoSize.
    void setBorderStyle(int style);
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    // The background picture ("" for none), as DrawingSurface::SetPicture.
    void setPicture(const QString& name);

    // The backing store (what the box shows), for tests and screenshots: as
    // many pixels as the screen has for the box (devicePixelRatio() of the
    // image), drawn in the box's own pixels.
    const QImage& image() const { return backing(); }
    // The drawable area in the box's own (logical) pixels.
    QSize logicalArea() const;
    double dotsPerInch() const { return dpi_; }
    // The texts drawn since the last Cls, in reading order: one line of the
    // box a line, the texts on it left to right (the box's accessible
    // description).
    QString drawnText() const;
    // Read as a text (see above).
    void setReadable(bool on);
    bool readable() const { return readable_; }
    // Where the reading cursor stands in drawnText().
    int readingCursor() const { return cursor_; }
    void setReadingCursor(int position);

signals:
    void areaResized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Surface;
    friend class Surface;
    void clearImage();
    void syncImageSize();
    const QImage& backing() const;
    void applyPicture(const QImage& picture);
    // A text drawn at `left`, `top` (twips from the area's top left corner),
    // `width` and `height` twips.
    struct DrawnText {
        double left, top, width, height;
        std::string text;
    };
    void noteText(DrawnText text);
    void forgetTexts();
    std::vector<DrawnText> texts_;

    void textChanged(const QString& before);
    bool readable_ = false;
    int cursor_ = 0;
    double dpi_ = 96;
    Colour back_ = SystemColour(5);
    bool autoSize_ = false;
    QImage picture_;
    QImage image_;
    PictureSource pictures_ = DefaultPictureSource();
    std::unique_ptr<Surface> surface_;
};

}  // namespace common
