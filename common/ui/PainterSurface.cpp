#include "common/ui/PainterSurface.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPalette>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace common {

PictureSource DefaultPictureSource() {
    return [](const QString& name) { return QImage(QStringLiteral(":/pictures/%1.png").arg(name)); };
}

QColor ToQColor(Colour c) {
    if (IsSystemColour(c)) {
        const QPalette palette = QGuiApplication::palette();
        switch (c & ~kSystemColourFlag) {
        case 0: return QColor(0xC8, 0xC8, 0xC8);
        case 5: return palette.color(QPalette::Base);
        case 8: return palette.color(QPalette::Text);
        case 15: return palette.color(QPalette::Button);
        case 18: return palette.color(QPalette::ButtonText);
        default: return QColor(0x80, 0x80, 0x80);
        }
    }
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QString FontFamilyFor(const std::string& name) {
    const QString n = QString::fromStdString(name).trimmed();
    if (n.compare(QLatin1String("arial"), Qt::CaseInsensitive) == 0 ||
        n.compare(QLatin1String("ms sans serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return n;
}

QFont ToQFont(const SurfaceState& state) {
    QFont font(FontFamilyFor(state.FontName));
    font.setPointSizeF(state.FontSize * state.TypeScale);
    // A bitmap font keeps its few pixel sizes whatever size is asked: an
    // outline font, where the system has one, follows the page's measure.
    font.setStyleStrategy(QFont::ForceOutline);
    font.setBold(state.Bold);
    font.setItalic(state.Italic);
    font.setUnderline(state.Underline);
    // Text is placed by its measured width: no hinting that could change it
    // from one device to another.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// ---------------------------------------------------------------------------

double PainterSurface::DpiX() const { return MetricsDevice().logicalDpiX(); }
double PainterSurface::DpiY() const { return MetricsDevice().logicalDpiY(); }

QImage PainterSurface::Picture(const std::string& name) const {
    if (name.empty() || !pictures_) return {};
    return pictures_(QString::fromStdString(name));
}

double PainterSurface::AreaWidthTwips() const { return PixelsToTwips(MetricsDevice().width(), DpiX()); }
double PainterSurface::AreaHeightTwips() const { return PixelsToTwips(MetricsDevice().height(), DpiY()); }

DrawingSurface::Extent PainterSurface::MeasureText(std::string_view text) const {
    // The device is const here; Qt's metrics only read its resolution.
    QFontMetricsF fm(ToQFont(State()), const_cast<QPaintDevice*>(&MetricsDevice()));
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return {PixelsToTwips(fm.horizontalAdvance(t), DpiX()), PixelsToTwips(fm.height(), DpiY())};
}

QPointF PainterSurface::ToPixels(double x, double y) const {
    return {TwipsToPixels(ToAreaTwipsX(x), DpiX()), TwipsToPixels(ToAreaTwipsY(y), DpiY())};
}

void PainterSurface::Render(const DrawOp& op) {
    switch (op.What) {
    case DrawOp::Kind::Clear: ClearArea(); return;
    case DrawOp::Kind::EndDoc: EndDocument(); return;
    case DrawOp::Kind::SetPicture: SetBackground(Picture(op.Text)); return;
    case DrawOp::Kind::SetBorder: SetBorder(op.X1 != 0); return;
    case DrawOp::Kind::SetAutoSize: SetAutoSizing(op.X1 != 0); return;
    default: break;
    }
    QPainter& p = BeginPainting();
    try {
        Draw(p, op);
    } catch (...) {
        EndPainting();
        throw;
    }
    EndPainting();
}

void PainterSurface::Draw(QPainter& p, const DrawOp& op) {
    const SurfaceState& s = op.State;
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(ToQColor(op.LineColour.value_or(s.ForeColor)));
    pen.setWidthF(std::max(1.0, s.DrawWidth * PixelsPerDrawWidth()));
    switch (s.Draw) {
    case DrawStyle::Dashed: pen.setStyle(Qt::DashLine); break;
    case DrawStyle::Dotted: pen.setStyle(Qt::DotLine); break;
    case DrawStyle::DashDot: pen.setStyle(Qt::DashDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const QBrush fill = s.Fill == FillStyle::Solid ? QBrush(ToQColor(s.FillColor)) : QBrush(Qt::NoBrush);

    switch (op.What) {
    case DrawOp::Kind::Line:
        p.setPen(pen);
        p.drawLine(ToPixels(op.X1, op.Y1), ToPixels(op.X2, op.Y2));
        break;
    case DrawOp::Kind::Box:
        p.setPen(pen);
        p.setBrush(fill);
        p.drawRect(QRectF(ToPixels(op.X1, op.Y1), ToPixels(op.X2, op.Y2)).normalized());
        break;
    case DrawOp::Kind::Circle: {
        // The radius is measured along x; the circle is round on the device.
        const double twips = std::abs(op.X2 * TwipsPerUnitX());
        p.setPen(pen);
        p.setBrush(fill);
        p.drawEllipse(ToPixels(op.X1, op.Y1), TwipsToPixels(twips, DpiX()), TwipsToPixels(twips, DpiY()));
        break;
    }
    case DrawOp::Kind::Text: {
        const QFont font = ToQFont(s);
        p.setFont(font);
        p.setPen(ToQColor(s.ForeColor));
        const QFontMetricsF fm(font, p.device());
        const QPointF topLeft = ToPixels(op.X1, op.Y1);
        p.drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), QString::fromStdString(op.Text));
        break;
    }
    case DrawOp::Kind::Picture: {
        const QImage picture = Picture(op.Text);
        if (!picture.isNull())
            p.drawImage(QRectF(ToPixels(op.X1, op.Y1), ToPixels(op.X1 + op.X2, op.Y1 + op.Y2)).normalized(), picture);
        break;
    }
    default: break;
    }
}

// ---------------------------------------------------------------------------

namespace {
SurfaceState PrinterState() {
    SurfaceState s;
    s.FontName = "Arial";
    s.FontSize = 10;
    s.ForeColor = kBlack;
    return s;
}
}  // namespace

PrintedPages::~PrintedPages() { Abandon(); }

QPainter& PrintedPages::Page() {
    if (!painter_.isActive()) {
        if (!painter_.begin(&device_)) throw std::runtime_error("The printer could not start the document.");
    } else if (!pageOpen_ && !device_.newPage()) {
        throw std::runtime_error("The printer could not start the next page.");
    }
    pageOpen_ = true;
    return painter_;
}

void PrintedPages::EndPage() {
    if (!pageOpen_) Page();  // an empty page is still a page
    pageOpen_ = false;
}

void PrintedPages::Finish() {
    if (!painter_.isActive()) Page();
    pageOpen_ = false;
    if (!painter_.end()) throw std::runtime_error("The page could not be sent to the printer.");
}

void PrintedPages::Abandon() {
    pageOpen_ = false;
    if (!painter_.isActive()) return;
    if (auto* printer = dynamic_cast<QPrinter*>(&device_)) printer->abort();
    painter_.end();
}

PagePainterSurface::PagePainterSurface(QPagedPaintDevice& device)
    : PainterSurface(PrinterState()), own_(std::make_unique<PrintedPages>(device)), pages_(*own_) {}

PagePainterSurface::PagePainterSurface(PrintedPages& shared) : PainterSurface(PrinterState()), pages_(shared) {}

PagePainterSurface::~PagePainterSurface() = default;

const QPaintDevice& PagePainterSurface::MetricsDevice() const { return pages_.Device(); }

QPainter& PagePainterSurface::BeginPainting() { return pages_.Page(); }

double PagePainterSurface::PixelsPerDrawWidth() const { return DpiX() / kPrinterDotsPerInch; }

void PagePainterSurface::EndDocument() {
    if (own_) own_->Finish();
    else pages_.EndPage();
}

void PagePainterSurface::Abandon() {
    if (own_) own_->Abandon();
}

double PagePainterSurface::PageWidthTwips() const {
    return pages_.Device().pageLayout().fullRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double PagePainterSurface::PageHeightTwips() const {
    return pages_.Device().pageLayout().fullRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

}  // namespace common
