/*
 * Records drawing instead of painting it. A QPainter begun on the device gets the recorder's own
 * engine, which keeps the current transform from each state change and maps every shape and each
 * text's start point through it, appending them to the public `texts` and `paths`. The device
 * reports a fixed size at 96 dpi so the painter can lay out fonts. Tests paint, end the painter
 * and then read the two lists.
 */
#pragma once
// A paint device that keeps what a QPainter draws on it, in device
// coordinates: the texts with the points they start at, and every line,
// rectangle, polygon and path as a path (a line as a two-point path). A test
// checks a drawing by what must hold of these, where the pixels cannot tell
// (which letters name a dimension, whether an outline crosses itself).
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>

#include <vector>

namespace windowtest {

struct RecordedText {
    QString text;
    QPointF at;
    // Taken from the item's font, since the engine tracks no font state.
    bool bold = false;
};

class PaintRecorder : public QPaintDevice {
public:
    explicit PaintRecorder(QSize size) : size_(size), engine_(*this) {}
    // `engine_` is mutable so this const override can hand out a writable pointer.
    QPaintEngine* paintEngine() const override { return &engine_; }

    std::vector<RecordedText> texts;
    std::vector<QPainterPath> paths;

    QStringList Texts() const {
        QStringList list;
        for (const RecordedText& t : texts) list << t.text;
        return list;
    }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // Millimetres from pixels at 96 dpi, width * 25.4 / 96 in integer arithmetic: 960 pixels
        // give 254 mm.
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        // With a ratio of 1, this is the scale factor itself.
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming all features keeps QPainter from transforming or breaking up shapes itself, so
        // the engine receives them untransformed and must map them.
        explicit Engine(PaintRecorder& owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& state) override {
            // Only the transform is kept; changes to pen, brush and font are ignored.
            if (state.state() & DirtyTransform) transform_ = state.transform();
        }
        // A pixmap is kept as the rectangle it fills, not as its content.
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Keep(Rect(r)); }
        void drawPath(const QPainterPath& path) override { Keep(path); }
        void drawRects(const QRectF* rects, int count) override {
            for (int i = 0; i < count; ++i) Keep(Rect(rects[i]));
        }
        void drawRects(const QRect* rects, int count) override {
            for (int i = 0; i < count; ++i) Keep(Rect(QRectF(rects[i])));
        }
        void drawLines(const QLineF* lines, int count) override {
            for (int i = 0; i < count; ++i) {
                QPainterPath path(lines[i].p1());
                path.lineTo(lines[i].p2());
                Keep(path);
            }
        }
        void drawLines(const QLine* lines, int count) override {
            for (int i = 0; i < count; ++i) {
                const QLineF line(lines[i]);
                drawLines(&line, 1);
            }
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
            QPainterPath path;
            path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
            // Polyline mode leaves the outline open; odd-even, winding and convex polygons are
            // closed.
            if (mode != PolylineMode) path.closeSubpath();
            Keep(path);
        }
        void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
            QPolygonF polygon;
            for (int i = 0; i < count; ++i) polygon << QPointF(points[i]);
            drawPolygon(polygon.constData(), count, mode);
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            // `p` is in the painter's logical coordinates, so it is mapped in the same way as the
            // shapes.
            owner_.texts.push_back({item.text(), transform_.map(p), item.font().bold()});
        }

    private:
        static QPainterPath Rect(const QRectF& r) {
            QPainterPath path;
            path.addRect(r);
            return path;
        }
        void Keep(const QPainterPath& path) { owner_.paths.push_back(transform_.map(path)); }
        PaintRecorder& owner_;
        QTransform transform_;
    };

    QSize size_;
    mutable Engine engine_;
};

}  // namespace windowtest
