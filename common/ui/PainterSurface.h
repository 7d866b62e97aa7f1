#pragma once
// QPainter back ends of the drawing surface.
//
// Units on the device: a twip is dpi / 1440 device pixels (twips / 15 = pixels
// at 96 dots per inch), with the device's logical dots per inch across and
// down. Fonts: "Arial" (in any case) and "MS Sans Serif" are drawn in
// Liberation Sans, which has Arial's metrics (fonts-liberation2); other names
// go to Qt as they are. Line widths: on the screen DrawWidth is in screen
// pixels; on paper one unit of DrawWidth is one dot of a 600-dot-per-inch
// printer (1/600 inch), whatever the resolution of the printer or PDF, so a
// page looks the same on every printer.
//
// Stored pictures are found by name through a PictureSource; the default one
// reads the Qt resource ":/pictures/<name>.png". An unknown name draws nothing.
#include "common/core/DrawingSurface.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPaintDevice;

namespace common {

using PictureSource = std::function<QImage(const QString& name)>;
PictureSource DefaultPictureSource();

inline constexpr double kPrinterDotsPerInch = 600;

// Device pixels of a length in twips at `dpi` dots per inch.
inline double TwipsToPixels(double twips, double dpi) { return twips * dpi / kTwipsPerInch; }
inline double PixelsToTwips(double pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

// The Qt colour of a colour value; system colours come from the application's
// palette (0 scroll bars: a light grey, 5 window: Base, 8 window text: Text,
// 15 button face: Button, 18 button text: ButtonText; others mid grey).
QColor ToQColor(Colour c);
// The Qt font of a surface state (family mapped as above).
QFont ToQFont(const SurfaceState& state);
QString FontFamilyFor(const std::string& name);

// The painting shared by every QPainter back end.
class PainterSurface : public DrawingSurface {
public:
    explicit PainterSurface(SurfaceState initial = {}) : DrawingSurface(std::move(initial)) {}
    void SetPictureSource(PictureSource source) { pictures_ = std::move(source); }

protected:
    // The device whose metrics the surface uses.
    virtual const QPaintDevice& MetricsDevice() const = 0;
    // A painter that draws on the device, active until EndPainting().
    virtual QPainter& BeginPainting() = 0;
    virtual void EndPainting() {}
    // Device pixels of one DrawWidth unit.
    virtual double PixelsPerDrawWidth() const { return 1; }
    // Operations that only some devices know.
    virtual void ClearArea() {}
    virtual void EndDocument() {}
    virtual void SetBackground(const QImage& /*picture*/) {}
    virtual void SetBorder(bool /*on*/) {}
    virtual void SetAutoSizing(bool /*on*/) {}

    double DpiX() const;
    double DpiY() const;
    QImage Picture(const std::string& name) const;

    double AreaWidthTwips() const override;
    double AreaHeightTwips() const override;
    Extent MeasureText(std::string_view text) const override;
    void Render(const DrawOp& op) override;

private:
    void Draw(QPainter& p, const DrawOp& op);
    QPointF ToPixels(double x, double y) const;
    PictureSource pictures_ = DefaultPictureSource();
};

// The pages of one document on a printer or PDF writer, drawn one after
// another: the document starts at the first drawing, EndPage closes a page
// and the next drawing starts the next page of the same document; Finish
// ends the document (a document with no drawing is one empty page). Throws
// std::runtime_error when the device cannot start the document, a page or
// its end.
class PrintedPages {
public:
    explicit PrintedPages(QPagedPaintDevice& device) : device_(device) {}
    ~PrintedPages();
    PrintedPages(const PrintedPages&) = delete;
    PrintedPages& operator=(const PrintedPages&) = delete;

    QPagedPaintDevice& Device() const { return device_; }
    // The painter of the page being drawn, starting the document or the next
    // page where needed.
    QPainter& Page();
    void EndPage();
    void Finish();
    // Drops the document in progress: a printer job is aborted, a PDF ended as
    // far as it was drawn (its writer decides whether it is kept).
    void Abandon();

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    bool pageOpen_ = false;
};

// A printer page or a PDF page. On its own device the document starts at the
// first drawing and ends at EndDoc (the page goes to the printer); a later
// drawing starts the next document. On the pages of a document it shares,
// EndDoc ends its page and a later drawing starts the next page. Throws
// std::runtime_error when the device cannot start or finish a document or
// page. The drawable area is the device's printable area; the page width and
// height are the paper's.
class PagePainterSurface : public PainterSurface {
public:
    // A fresh printer surface: twips, black text in Arial 10, lines 1 wide.
    explicit PagePainterSurface(QPagedPaintDevice& device);
    explicit PagePainterSurface(PrintedPages& shared);
    ~PagePainterSurface() override;
    // Drops the document in progress (see PrintedPages::Abandon); on shared
    // pages the owner of the pages decides.
    void Abandon();

protected:
    const QPaintDevice& MetricsDevice() const override;
    QPainter& BeginPainting() override;
    double PixelsPerDrawWidth() const override;
    void EndDocument() override;
    double PageWidthTwips() const override;
    double PageHeightTwips() const override;

private:
    std::unique_ptr<PrintedPages> own_;
    PrintedPages& pages_;
};

}  // namespace common
