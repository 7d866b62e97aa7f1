/*
 * Keeps a picture box's drawing in an off-screen image that paintEvent copies to the widget, so
 * the box is drawn only when the program draws. The nested Surface adapts PainterSurface to that
 * image. For each operation it sizes the image to the widget, paints it with one painter and asks
 * for a repaint, and it records each drawn text as a DrawnText in twips. drawnText() puts those
 * records into reading order, line by line; the result is the accessible description and, for a
 * readable box, the text that ReadableBox exposes and that the arrow keys move a reading cursor
 * through. syncImageSize() runs on resize, on a border change and on every use of the backing
 * image.
 */
#include "common/ui/PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStringList>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace common {

namespace {

// The box's starting surface state; ToQColor maps system colour 8 to the palette's Text.
SurfaceState PictureBoxState() {
    SurfaceState s;
    s.FontName = "MS Sans Serif";
    s.FontSize = 8.25;
    s.ForeColor = SystemColour(8);
    return s;
}

// Falls back to the primary screen, then to 96 when there is no screen or it reports zero or less.
double ScreenDpi(const QWidget* widget) {
    const QScreen* screen = widget->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

// A readable picture box as assistive technology reads it: a read-only text
// of many lines, the lines drawn on it, with the box's reading cursor.
class ReadableBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Uses the EditableText role, and state() marks it read-only, so readers treat it as a
    // multi-line text they can move through but not change.
    explicit ReadableBox(PictureBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Text interface queries get this object; all other interface types go to the widget
    // interface.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    // The Value is the whole of drawnText(), so a reader asking for the value gets every line.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Text();
        return QAccessibleWidget::text(t);
    }

    // No selection is kept: an empty range at 0 is reported and the setters do nothing.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // The text cursor is the box's reading cursor; setting it goes through setReadingCursor, which
    // clamps it and tells readers.
    int cursorPosition() const override { return Box()->readingCursor(); }
    void setCursorPosition(int position) override { Box()->setReadingCursor(position); }
    // Offsets are clamped to the text, and a negative end means its end. Example: with 10
    // characters, (3, -1) gives characters 3 to 9, and (8, 4) raises the end to 8 and gives an
    // empty string.
    QString text(int startOffset, int endOffset) const override {
        const QString all = Text();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = endOffset < 0 ? static_cast<int>(all.size())
                                  : std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    // No character geometry: an empty rect for every character and -1 for every point.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No attributes: an empty range at the offset and an empty string.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    PictureBox* Box() const { return static_cast<PictureBox*>(widget()); }
    QString Text() const { return Box()->drawnText(); }
};

// Builds a ReadableBox only for a readable PictureBox whose own class name is the one asked for;
// subclasses and boxes that are not readable get nullptr here.
QAccessibleInterface* ReadableBoxInterface(const QString& className, QObject* object) {
    auto* box = qobject_cast<PictureBox*>(object);
    if (!box || !box->readable() || className != QLatin1String(box->metaObject()->className())) return nullptr;
    return new ReadableBox(box);
}

}  // namespace

// The surface of a picture box: paints into the box's image, one painter per
// operation, and asks the widget to show the change.
class PictureBox::Surface : public PainterSurface {
public:
    // Starts from PictureBoxState instead of PainterSurface's default state.
    explicit Surface(PictureBox& box) : PainterSurface(PictureBoxState()), box_(box) {}

protected:
    // The backing image carries the screen dpi in its dots per metre; these are set in the
    // constructor and copied on every resize.
    const QPaintDevice& MetricsDevice() const override { return box_.backing(); }
    // The image has the screen's device pixels; the area is its size in
    // the widget's own (logical) pixels.
    double AreaWidthTwips() const override { return PixelsToTwips(box_.logicalArea().width(), DpiX()); }
    double AreaHeightTwips() const override { return PixelsToTwips(box_.logicalArea().height(), DpiY()); }
    // Sizes the image first so drawing lands in the current area; throws when the painter cannot
    // begin on the image.
    QPainter& BeginPainting() override {
        box_.syncImageSize();
        if (!painter_.begin(&box_.image_)) throw std::runtime_error("The picture box cannot be drawn on.");
        return painter_;
    }
    // Ends the painter of this operation and schedules a repaint that copies the image to the
    // widget.
    void EndPainting() override {
        painter_.end();
        box_.update();
    }
    // The image is resized before it is cleared, so the background and picture cover the current
    // area.
    void ClearArea() override {
        box_.syncImageSize();
        box_.clearImage();
    }
    void SetBackground(const QImage& picture) override { box_.applyPicture(picture); }
    void SetBorder(bool on) override { box_.setBorderStyle(on ? 1 : 0); }
    void SetAutoSizing(bool on) override { box_.setAutoSize(on); }
    // Texts are recorded before painting. A Clear forgets all of them, and a non-empty Text
    // records its rectangle in area twips. Its far corner is X1+X2, Y1+Y2, and min and abs give a
    // positive width and height even when a conversion reverses an axis.
    void Render(const DrawOp& op) override {
        if (op.What == DrawOp::Kind::Clear) box_.forgetTexts();
        if (op.What == DrawOp::Kind::Text && !op.Text.empty()) {
            const double left = ToAreaTwipsX(op.X1), top = ToAreaTwipsY(op.Y1);
            const double right = ToAreaTwipsX(op.X1 + op.X2), bottom = ToAreaTwipsY(op.Y1 + op.Y2);
            box_.noteText({std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top),
                           op.Text});
        }
        PainterSurface::Render(op);
    }

private:
    PictureBox& box_;
    QPainter painter_;
};

// The image starts at 1x1. Its dots per metre hold the screen dpi, for example 96 / 0.0254 =
// 3779.5, rounded to 3780.
PictureBox::PictureBox(QWidget* parent) : QFrame(parent), dpi_(ScreenDpi(this)) {
    image_ = QImage(QSize(1, 1), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi_ / 0.0254));
    image_.setDotsPerMeterX(dotsPerMetre);
    image_.setDotsPerMeterY(dotsPerMetre);
    image_.fill(ToQColor(back_));
    // Made after the image and colour are set, because the surface reads the box's state.
    surface_ = std::make_unique<Surface>(*this);
    // Also syncs the image to the contents rect, which now excludes the frame.
    setBorderStyle(0);
    // paintEvent covers the contents with the image, so Qt need not erase them first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBox::~PictureBox() = default;

DrawingSurface& PictureBox::surface() { return *surface_; }

// Kept for setPicture and also passed to the surface, which uses it for PaintPicture.
void PictureBox::setPictureSource(PictureSource source) {
    pictures_ = source;
    surface_->SetPictureSource(std::move(source));
}

// Used from the next Cls or resize on; what is already drawn keeps its colour.
void PictureBox::setBackColour(Colour colour) { back_ = colour; }

// A frame changes the contents rect, so the image is resized at once.
void PictureBox::setBorderStyle(int style) {
    setFrameStyle(style == 0 ? QFrame::NoFrame : (QFrame::Box | QFrame::Plain));
    setLineWidth(1);
    syncImageSize();
}

// With a picture, auto size fixes the widget at the picture plus the frame on both sides: a 100x50
// picture with a 1-pixel frame gives 102x52. Turning it off leaves the fixed size as it is.
void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    if (on && !picture_.isNull()) {
        const int frame = 2 * frameWidth();
        setFixedSize(picture_.width() + frame, picture_.height() + frame);
    }
}

// An empty name removes the picture; any other name is looked up through the box's source.
void PictureBox::setPicture(const QString& name) { applyPicture(name.isEmpty() ? QImage() : pictures_(name)); }

// Reapplies auto size for the new picture, then clears so only the new picture shows.
void PictureBox::applyPicture(const QImage& picture) {
    picture_ = picture;
    if (autoSize_) setAutoSize(true);
    clearImage();
}

// Background colour, then the picture at the top left at natural size; everything drawn before is
// lost.
void PictureBox::clearImage() {
    image_.fill(ToQColor(back_));
    if (!picture_.isNull()) {
        QPainter p(&image_);
        p.drawImage(QPointF(0, 0), picture_);
    }
    update();
}

// The frame first, then the image at the contents' top left. The focus frame is inset one pixel
// and drawn only for a readable box that has the focus.
void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), image_);
    if (readable_ && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contentsRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

// The factory is installed once per process, on the first call, whether that call turns reading on
// or off; the factory itself checks readable().
void PictureBox::setReadable(bool on) {
    static const bool installed = [] {
        QAccessible::installFactory(ReadableBoxInterface);
        return true;
    }();
    (void)installed;
    readable_ = on;
    // Tab focus only, so a click does not take the focus.
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

// Clamped into 0 to the length of drawnText(). Readers are told only when the cursor actually
// moves and accessibility is active.
void PictureBox::setReadingCursor(int position) {
    const int last = static_cast<int>(drawnText().size());
    position = std::clamp(position, 0, last);
    if (position == cursor_) return;
    cursor_ = position;
    if (readable_ && QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, cursor_);
        QAccessible::updateAccessibility(&moved);
    }
}

// A box that is not readable, and any key but the six navigation keys, goes to QFrame. Lines end
// at '\n' in drawnText(), and start and column place the cursor on its line.
void PictureBox::keyPressEvent(QKeyEvent* event) {
    if (!readable_) return QFrame::keyPressEvent(event);
    const QString text = drawnText();
    // Where the line that holds `at` starts (a negative start would search
    // from the end).
    const auto startOf = [&](int at) { return at <= 0 ? 0 : static_cast<int>(text.lastIndexOf('\n', at - 1)) + 1; };
    // Example: for "ab\ncd" and cursor 4, lastIndexOf('\n', 3) is 2, so start is 3 and column 1.
    const int start = startOf(cursor_);
    const int column = cursor_ - start;
    const auto endOf = [&](int lineStart) {
        const qsizetype end = text.indexOf('\n', lineStart);
        return static_cast<int>(end < 0 ? text.size() : end);
    };
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left: setReadingCursor(cursor_ - 1); break;
    case Qt::Key_Right: setReadingCursor(cursor_ + 1); break;
    case Qt::Key_Home: setReadingCursor(ctrl ? 0 : start); break;
    case Qt::Key_End: setReadingCursor(ctrl ? static_cast<int>(text.size()) : endOf(start)); break;
    // Goes to the same column of the line above, or to that line's end (start - 1, its '\n') if it
    // is shorter. Example: "a\ncdef" with cursor 5 (start 2, column 3) gives min(0 + 3, 1) = 1.
    case Qt::Key_Up:
        if (start > 0) {
            const int previous = startOf(start - 1);
            setReadingCursor(std::min(previous + column, start - 1));
        }
        break;
    // Moves only when a '\n' ends this line; the target is capped at the end of the next line.
    case Qt::Key_Down:
        if (endOf(start) < text.size()) {
            const int next = endOf(start) + 1;
            setReadingCursor(std::min(next + column, endOf(next)));
        }
        break;
    default: return QFrame::keyPressEvent(event);
    }
    event->accept();
}

// Repaints so that the focus frame appears.
void PictureBox::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    if (readable_) update();
}

// Repaints so that the focus frame disappears.
void PictureBox::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    if (readable_) update();
}

// Keeps the image matched to the new contents size.
void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    syncImageSize();
}

const QImage& PictureBox::backing() const {
    // A hidden widget gets its resize event only when shown; its size is
    // already right, so the image follows the size whenever it is used.
    const_cast<PictureBox*>(this)->syncImageSize();
    return image_;
}

// backing() is called to size the image; the result is at least 1x1, like the image's logical
// size.
QSize PictureBox::logicalArea() const {
    backing();
    return contentsRect().size().expandedTo(QSize(1, 1));
}

void PictureBox::syncImageSize() {
    // The image has as many pixels as the screen shows of the box (its
    // device pixel ratio, 1.25 or 1.5 on a scaled screen), so that lines stay
    // sharp and the edges of the area are drawn, not scaled away.
    const QSize area = contentsRect().size().expandedTo(QSize(1, 1));
    // A device pixel ratio of zero or less counts as 1.
    const double ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    // Example: a 201 by 100 area at ratio 1.25 is 251.25 by 125, rounded to 251 by 125 pixels.
    const QSize pixels(std::max(1, static_cast<int>(std::lround(area.width() * ratio))),
                       std::max(1, static_cast<int>(std::lround(area.height() * ratio))));
    // The image is rebuilt only when its pixel size or ratio changed; otherwise it and its drawing
    // stay as they are.
    if (pixels != image_.size() || ratio != image_.devicePixelRatio()) {
        QImage next(pixels, QImage::Format_RGB32);
        next.setDevicePixelRatio(ratio);
        next.setDotsPerMeterX(image_.dotsPerMeterX());
        next.setDotsPerMeterY(image_.dotsPerMeterY());
        next.fill(ToQColor(back_));
        {
            // The picture is the background of the whole box: a larger box
            // shows more of it, under what was drawn.
            QPainter p(&next);
            if (!picture_.isNull()) p.drawImage(QPointF(0, 0), picture_);
            // The old drawing goes on top at its top left in logical pixels, and what falls
            // outside a smaller image is cut off.
            p.drawImage(QPointF(0, 0), image_);
        }
        image_ = std::move(next);
        // Emitted for every rebuild, including one where only the ratio changed.
        emit areaResized();
    }
}

// The old description is kept so the reader's update event can carry both texts.
void PictureBox::noteText(DrawnText text) {
    const QString before = accessibleDescription();
    texts_.push_back(std::move(text));
    // Each noted text makes drawnText() sort and group every recorded text again.
    setAccessibleDescription(drawnText());
    textChanged(before);
}

// Nothing recorded means no change and no event.
void PictureBox::forgetTexts() {
    if (texts_.empty()) return;
    const QString before = accessibleDescription();
    texts_.clear();
    setAccessibleDescription({});
    textChanged(before);
}

// The reading cursor kept inside the text, and a reader told of the text's
// change.
void PictureBox::textChanged(const QString& before) {
    // Clamped even when the box is not readable, so the cursor always stays inside the text.
    cursor_ = std::min(cursor_, static_cast<int>(accessibleDescription().size()));
    if (!readable_ || !QAccessible::isActive()) return;
    QAccessibleTextUpdateEvent changed(this, 0, before, accessibleDescription());
    QAccessible::updateAccessibility(&changed);
}

QString PictureBox::drawnText() const {
    // A text belongs to the line of the text above whose middle it overlaps.
    std::vector<const DrawnText*> order;
    for (const DrawnText& t : texts_) order.push_back(&t);
    // A stable sort keeps drawing order for equal tops.
    std::stable_sort(order.begin(), order.end(),
                     [](const DrawnText* a, const DrawnText* b) { return a->top < b->top; });
    std::vector<std::vector<const DrawnText*>> lines;
    for (const DrawnText* t : order) {
        if (!lines.empty()) {
            const DrawnText* first = lines.back().front();
            // Only the line's first, topmost text decides. Example: a first text with top 100 and
            // height 200 takes texts whose top is under 200; a text at 200 starts a new line.
            if (t->top < first->top + first->height / 2) {
                lines.back().push_back(t);
                continue;
            }
        }
        lines.push_back({t});
    }
    QStringList read;
    for (auto& line : lines) {
        // Left to right; a stable sort keeps drawing order for equal lefts.
        std::stable_sort(line.begin(), line.end(),
                         [](const DrawnText* a, const DrawnText* b) { return a->left < b->left; });
        QString joined;
        double end = 0;
        for (const DrawnText* t : line) {
            const QString text = QString::fromStdString(t->text);
            // Texts that follow on without a gap (printed on from the one
            // before) run together; others stand a blank apart.
            if (!joined.isEmpty() && t->left > end + 1 && !joined.endsWith(' ') && !text.startsWith(' ')) joined += ' ';
            joined += text;
            // A gap of one twip or less counts as touching. Example: "ab" ending at 500 followed
            // by "cd" at 500 reads "abcd"; at 520 it reads "ab cd".
            end = t->left + t->width;
        }
        // Blank lines are dropped, and runs of whitespace inside a line become one blank.
        if (!joined.trimmed().isEmpty()) read << joined.simplified();
    }
    return read.join('\n');
}

}  // namespace common
