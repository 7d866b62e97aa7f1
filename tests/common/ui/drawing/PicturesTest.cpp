// The stock section pictures and the launcher's pictograms, checked by what
// must hold of the drawing as painted (through a recording paint device):
// every outline is a simple polygon (a trapezoid's walls do not cross), the
// profile hangs from its plate, the girder figures name the girder's
// dimensions and the stiffener figures the stiffener's (s, h, b; never Le,
// H, B), nothing is drawn outside the picture, and the plate strip's stress
// ramp stands on the strip's loaded edge. With MERVANE_SCREENSHOTS set every
// picture is also written there as a PNG, to look at. The profile buttons of
// both structure programs show the picture of their kind.
#include "common/ui/MomentFactors.h"
#include "common/ui/PictureWindows.h"
#include "common/ui/StockPictures.h"
#include "kolbars/ui/dialogs/StockPictures.h"
#include "launcher/Pictograms.h"
#include "tests/common/ui/PaintRecorder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

using windowtest::PaintRecorder;

// The pairs of segments of `polygon` that cross, other than neighbours.
int Crossings(const QPolygonF& polygon) {
    std::vector<QLineF> edges;
    for (qsizetype i = 0; i + 1 < polygon.size(); ++i)
        if (polygon[i] != polygon[i + 1]) edges.emplace_back(polygon[i], polygon[i + 1]);
    int crossings = 0;
    const auto n = edges.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the closing edge meets the first
            QPointF at;
            if (edges[i].intersects(edges[j], &at) != QLineF::BoundedIntersection) continue;
            // Touching at an end point is not crossing.
            const bool atEnd = at == edges[i].p1() || at == edges[i].p2() || at == edges[j].p1() || at == edges[j].p2();
            crossings += !atEnd;
        }
    }
    return crossings;
}

QStringList FaultsOfOutlines(const PaintRecorder& r, const QRectF& bounds) {
    QStringList faults;
    for (std::size_t k = 0; k < r.paths.size(); ++k) {
        for (const QPolygonF& polygon : r.paths[k].toSubpathPolygons()) {
            if (polygon.size() >= 4 && Crossings(polygon) > 0) faults << QString("outline %1 crosses itself").arg(k);
        }
        const QRectF box = r.paths[k].boundingRect();
        const QRectF room = bounds.adjusted(-0.5, -0.5, 0.5, 0.5);  // a line may be flat: no contains()
        if (box.left() < room.left() || box.right() > room.right() || box.top() < room.top() ||
            box.bottom() > room.bottom())
            faults << QString("drawing %1 (%2,%3 %4x%5) outside the picture")
                          .arg(k)
                          .arg(box.x())
                          .arg(box.y())
                          .arg(box.width())
                          .arg(box.height());
    }
    for (const windowtest::RecordedText& t : r.texts)
        if (!bounds.contains(t.at)) faults << QString("\"%1\" starts outside the picture").arg(t.text);
    return faults;
}

void Save(const QString& name, const std::function<void(QPainter&)>& draw, QSize size) {
    const QString folder = qEnvironmentVariable("MERVANE_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QImage image(size * 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(4, 4);
    draw(p);
    p.end();
    image.save(QDir(folder).filePath(name + ".png"));
}

// What a button shows as its face, at its icon size.
QImage Face(const QAbstractButton& button) {
    return button.icon().pixmap(button.iconSize()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void stockPicturesHoldTheirShapeAndNames();
    void dimensionNamesStandBesideWhatTheyName();
    void launcherPictogramsHoldTheirShape();
    void profileButtonsShowThePictureOfTheirKind();
    void momentFactorSketchesShowTheirSupportsAndLoad();
    void momentFactorTableTitleAloneStandsInBold();
};

void PicturesTest::stockPicturesHoldTheirShapeAndNames() {
    struct Figure {
        const char* name;
        bool stiffener, flanged, small;
    };
    // clang-format off
    const Figure figures[] = {
        {"pic_l", false, true, false},        {"pic_lb", false, true, false},       {"pic_t", false, true, false},
        {"pic_f", false, false, false},       {"pic_hp", false, false, false},      {"pic_rhs", false, true, false},
        {"pic_usp", false, true, false},
        {"pic_l_stiff", true, true, false},   {"pic_lb_stiff", true, true, false},  {"pic_t_stiff", true, true, false},
        {"pic_f_stiff", true, false, false},  {"pic_hp_stiff", true, false, false}, {"pic_rhs_Stiff", true, true, false},
        {"pic_usp_stiff", true, true, false}, {"pic_i_stiff", true, true, false},
        {"pic_gird_small_l", false, true, true}, {"pic_gird_small_t", false, true, true},
        {"pic_gird_small_fb", false, false, true}, {"pic_gird_small_hp", false, false, true},
        {"pic_gird_small_rhs", false, true, true}, {"pic_gird_small_u", false, true, true},
        {"pic_small_l", true, true, true}, {"pic_small_t", true, true, true}, {"pic_small_fb", true, false, true},
        {"pic_small_hp", true, false, true}, {"pic_small_rhs", true, true, true}, {"pic_small_u", true, true, true},
        {"pic_small_i", true, true, true},
    };
    // clang-format on
    const QStringList girderOnly{"Le", "H", "B", "Z", "y", "zp"}, stiffenerOnly{"s", "h", "b"};
    for (const Figure& f : figures) {
        const QSize size = f.small ? QSize(common::kButtonPictureSize, common::kButtonPictureSize)
                                   : QSize(common::kStockPictureWidth, common::kStockPictureHeight);
        PaintRecorder r(size);
        {
            QPainter p(&r);
            QVERIFY2(common::DrawStockPicture(p, f.name), f.name);
        }
        Save(
            f.name, [&f](QPainter& p) { common::DrawStockPicture(p, f.name); }, size);
        QStringList faults = FaultsOfOutlines(r, QRectF(QPointF(0, 0), size));

        // The plate first, the profile below it: its top on the plate's
        // underside, within the plate's breadth.
        QVERIFY2(r.paths.size() >= 2, f.name);
        const QRectF plate = r.paths[0].boundingRect(), profile = r.paths[1].boundingRect();
        if (std::abs(profile.top() - plate.bottom()) > 0.01 || profile.left() < plate.left() ||
            profile.right() > plate.right())
            faults << "the profile does not hang from the plate";

        // Where the web meets the plate, against the flange below: a rolled L's flange starts at the web's
        // side, a built-up L's stands out past it (its offset a), a T's reaches as far to either side.
        const QString kind = QString(f.name).section('_', -1) == "stiff" || QString(f.name).endsWith("_Stiff")
                                 ? QString(f.name).section('_', -2, -2)
                                 : QString(f.name).section('_', -1);
        if (kind == "l" || kind == "lb" || kind == "t") {
            double webLeft = profile.right(), webRight = profile.left();
            for (int k = 0; k < r.paths[1].elementCount(); ++k) {
                const QPointF at = r.paths[1].elementAt(k);
                if (std::abs(at.y() - plate.bottom()) > 0.01) continue;
                webLeft = std::min(webLeft, at.x()), webRight = std::max(webRight, at.x());
            }
            const double outLeft = webLeft - profile.left(), outRight = profile.right() - webRight;
            if (kind == "l" && std::abs(outLeft) > 0.01) faults << "the rolled L's flange stands out past its web";
            if (kind == "lb" && outLeft < 1) faults << "the built-up L's flange does not stand out past its web";
            if (kind == "t" && std::abs(outLeft - outRight) > 0.01) faults << "the T's flange is not centred";
        }

        const QStringList texts = r.Texts();
        QStringList expected;
        if (!f.small) {
            expected << "t"
                     << "tw";
            if (f.stiffener)
                expected << "s"
                         << "h";
            else
                expected << "Le"
                         << "H"
                         << "Z"
                         << "y"
                         << "zp";
            if (f.flanged) expected << (f.stiffener ? "b" : "B");
        }
        for (const QString& name : expected)
            if (texts.count(name) != 1) faults << QString("names \"%1\" %2 times").arg(name).arg(texts.count(name));
        for (const QString& name : f.stiffener ? girderOnly : stiffenerOnly)
            if (texts.contains(name)) faults << QString("names \"%1\"").arg(name);
        if (f.stiffener && (texts.contains("a") || texts.contains("c"))) faults << "names a girder's a or c";
        QVERIFY2(faults.isEmpty(), qPrintable(QString(f.name) + ": " + faults.join("; ")));
    }
}

namespace {

// The box a name of 12-pixel letters covers, from the point its baseline
// starts at (every letter taken as 8 pixels wide, 12 high).
QRectF NameBox(const windowtest::RecordedText& t) { return QRectF(t.at.x(), t.at.y() - 12, 8.0 * t.text.size(), 12); }

// The distance between two boxes (0 where they meet).
double Apart(const QRectF& a, const QRectF& b) {
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

// The straight lines of a drawing longer than a tick, each as its box.
std::vector<QRectF> Lines(const PaintRecorder& r, bool horizontal) {
    std::vector<QRectF> lines;
    for (const QPainterPath& path : r.paths) {
        if (path.elementCount() != 2) continue;
        const QPointF a = path.elementAt(0), b = path.elementAt(1);
        if (std::hypot(b.x() - a.x(), b.y() - a.y()) < 7) continue;
        if (horizontal ? a.y() == b.y() : a.x() == b.x()) lines.push_back(QRectF(a, b).normalized());
    }
    return lines;
}

}  // namespace

// Each name of a dimension stands beside what it names, found in the drawing
// itself: s or Le over the plate's breadth line, t at the plate's edge, H or
// h beside the depth line, tw at the web's leader, B or b at the end of the
// flange's breadth line, tf at the flange's end, a and c at their lines
// under the profile, Z at the end of the neutral axis, y at the foot of the
// vertical axis, zp beside its line from the plate to the axis.
void PicturesTest::dimensionNamesStandBesideWhatTheyName() {
    const char* figures[] = {"pic_l",       "pic_lb",       "pic_t",         "pic_f",         "pic_hp",
                             "pic_rhs",     "pic_usp",      "pic_l_stiff",   "pic_lb_stiff",  "pic_t_stiff",
                             "pic_f_stiff", "pic_hp_stiff", "pic_rhs_Stiff", "pic_usp_stiff", "pic_i_stiff"};
    for (const char* name : figures) {
        PaintRecorder r(QSize(common::kStockPictureWidth, common::kStockPictureHeight));
        {
            QPainter p(&r);
            QVERIFY2(common::DrawStockPicture(p, name), name);
        }
        QVERIFY2(r.paths.size() >= 2, name);
        const QRectF plate = r.paths[0].boundingRect(), profile = r.paths[1].boundingRect();
        const std::vector<QRectF> across = Lines(r, true), down = Lines(r, false);
        const auto find = [](const std::vector<QRectF>& lines, const std::function<bool(const QRectF&)>& is) {
            std::vector<QRectF> found;
            for (const QRectF& l : lines)
                if (is(l)) found.push_back(l);
            return found;
        };
        const auto at = [](double v, double w) { return std::abs(v - w) < 0.01; };
        // What each name names, as the boxes it may stand beside.
        std::map<QString, std::vector<QRectF>> named;
        const std::vector<QRectF> span =
            find(across, [&](const QRectF& l) { return at(l.left(), plate.left()) && at(l.right(), plate.right()); });
        named["s"] = named["Le"] = span;
        named["t"] = {QRectF(plate.right(), plate.top(), 0, plate.height())};
        const std::vector<QRectF> depth = find(
            down, [&](const QRectF& l) { return at(l.top(), plate.bottom()) && at(l.bottom(), profile.bottom()); });
        named["h"] = named["H"] = depth;
        named["tw"] = find(across, [&](const QRectF& l) {
            return l.width() <= 20 && l.top() > profile.top() && l.top() < profile.bottom();
        });
        const std::vector<QRectF> under =
            find(across, [&](const QRectF& l) { return l.top() > profile.bottom() && l.width() < plate.width(); });
        // The breadth line is the widest under the profile; the others (a, c) are short.
        std::vector<QRectF> breadth, offsets;
        for (const QRectF& l : under) (l.width() >= 40 ? breadth : offsets).push_back(QRectF(l.right(), l.top(), 0, 0));
        named["b"] = named["B"] = breadth;
        named["a"] = named["c"] = {};
        for (const QRectF& l : under)
            if (l.width() < 40) named["a"].push_back(l), named["c"].push_back(QRectF(l.right(), l.top(), 0, 0));
        named["tf"] = {QRectF(profile.right(), profile.bottom() - 10, 0, 10)};
        const std::vector<QRectF> axis = find(across, [&](const QRectF& l) {
            return at(l.left(), plate.left()) && !at(l.right(), plate.right()) && l.top() > plate.bottom();
        });
        for (const QRectF& l : axis) named["Z"].push_back(QRectF(l.right(), l.top(), 0, 0));
        for (const QRectF& l : down)
            if (l.bottom() > profile.bottom()) named["y"].push_back(QRectF(l.left(), l.bottom(), 0, 0));
        named["zp"] = find(down, [&](const QRectF& l) {
            return at(l.top(), plate.top()) && axis.size() == 1 && at(l.bottom(), axis.front().top());
        });

        QStringList faults;
        for (const windowtest::RecordedText& t : r.texts) {
            const auto it = named.find(t.text);
            if (it == named.end() || it->second.empty()) {
                faults << QString("\"%1\" names nothing drawn").arg(t.text);
                continue;
            }
            double nearest = 1e9;
            for (const QRectF& what : it->second) nearest = std::min(nearest, Apart(NameBox(t), what));
            if (nearest > 6)
                faults << QString("\"%1\" at (%2, %3) stands %4 px from what it names")
                              .arg(t.text)
                              .arg(t.at.x())
                              .arg(t.at.y())
                              .arg(nearest);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QString(name) + ": " + faults.join("; ")));
    }
}

void PicturesTest::launcherPictogramsHoldTheirShape() {
    using launcher::Pictogram;
    const std::pair<Pictogram, const char*> kinds[] = {{Pictogram::PlateField, "plate-field"},
                                                       {Pictogram::PlateStrip, "plate-strip"},
                                                       {Pictogram::StiffenedPanel, "stiffened-panel"},
                                                       {Pictogram::Girder, "girder"}};
    for (const auto& [kind, name] : kinds) {
        PaintRecorder r(QSize(96, 64));
        {
            QPainter p(&r);
            launcher::DrawPictogram(p, kind);
        }
        Save(
            QString("pictogram-") + name, [kind](QPainter& p) { launcher::DrawPictogram(p, kind); }, QSize(96, 64));
        QStringList faults = FaultsOfOutlines(r, QRectF(0, 0, 96, 64));
        QVERIFY(!r.paths.empty());
        const QRectF first = r.paths[0].boundingRect();
        switch (kind) {
        case Pictogram::PlateStrip: {
            // The ramp (first) stands on the strip's left edge (second) over
            // the strip's whole breadth.
            const QRectF strip = r.paths[1].boundingRect();
            if (std::abs(first.right() - strip.left()) > 0.01) faults << "the stress ramp does not meet its strip";
            if (first.top() != strip.top() || first.bottom() != strip.bottom())
                faults << "the stress ramp is not as broad as its strip";
            break;
        }
        case Pictogram::StiffenedPanel:
        case Pictogram::Girder: {
            // Every web hangs from the plate (first): a tall narrow box whose
            // top is the plate's underside.
            int webs = 0;
            for (std::size_t k = 1; k < r.paths.size(); ++k) {
                const QRectF box = r.paths[k].boundingRect();
                if (box.height() <= box.width()) continue;
                ++webs;
                if (std::abs(box.top() - first.bottom()) > 0.01 && box.bottom() > first.bottom())
                    faults << QString("web %1 does not hang from the plate").arg(k);
            }
            if (webs < 3) faults << "fewer than 3 webs";
            break;
        }
        case Pictogram::PlateField: break;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QString(name) + ": " + faults.join("; ")));
    }
}

// Both programs give a profile button its face one way: the icon is the
// program's picture of the kind, drawn directly, at the picture's size; a
// kind without a picture takes the face away.
void PicturesTest::profileButtonsShowThePictureOfTheirKind() {
    QPushButton button;
    QList<QImage> seen;
    const auto girder = common::StockButtonPictures();
    // The girder button's faces and the stiffener button's (which share
    // outlines with them), each family of distinct kinds.
    const std::vector<std::vector<const char*>> families{
        {"pic_gird_small_l", "pic_gird_small_t", "pic_gird_small_fb", "pic_gird_small_hp", "pic_gird_small_rhs",
         "pic_gird_small_u"},
        {"pic_small_l", "pic_small_t", "pic_small_fb", "pic_small_hp", "pic_small_rhs", "pic_small_u", "pic_small_i"}};
    for (const auto& family : families) {
        seen.clear();
        for (const char* name : family) {
            QImage drawn(common::kButtonPictureSize, common::kButtonPictureSize, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            {
                QPainter p(&drawn);
                QVERIFY2(common::DrawStockPicture(p, name), name);
            }
            QVERIFY2(common::SetProfileButtonPicture(button, girder, std::string(name)), name);
            QCOMPARE(button.iconSize(), QSize(40, 40));
            QVERIFY2(Face(button) == drawn, name);
            QVERIFY2(!seen.contains(drawn), name);
            seen << drawn;
        }
    }
    QVERIFY(!common::SetProfileButtonPicture(button, girder, std::string("pic_blank")));
    QVERIFY(button.icon().isNull());

    using kolbars::ProfilePicture;
    const auto stiffener = kolbars::ProfileButtonPictures();
    seen.clear();
    for (ProfilePicture kind : {ProfilePicture::L, ProfilePicture::T, ProfilePicture::FlatBar, ProfilePicture::BulbFlat,
                                ProfilePicture::RHS, ProfilePicture::Trapezoid, ProfilePicture::I}) {
        const QImage drawn = kolbars::ProfileButtonPicture(kind);
        const QString what = QString("stiffener kind %1").arg(int(kind));
        QCOMPARE(drawn.size(), QSize(32, 32));
        QVERIFY2(common::SetProfileButtonPicture(button, stiffener, kind), qPrintable(what));
        QCOMPARE(button.iconSize(), QSize(32, 32));
        QVERIFY2(Face(button) == drawn, qPrintable(what));
        QVERIFY2(!seen.contains(drawn), qPrintable(what));
        seen << drawn;
    }
    // The face the button has, set again at a check, keeps its icon (a new
    // icon each time leaves Qt's pixmap cache the pictures drawn of the old
    // ones); another kind gets its own.
    const qint64 icon = button.icon().cacheKey();
    QVERIFY(common::SetProfileButtonPicture(button, stiffener, ProfilePicture::I));
    QCOMPARE(button.icon().cacheKey(), icon);
    QVERIFY(common::SetProfileButtonPicture(button, stiffener, ProfilePicture::L));
    QVERIFY(button.icon().cacheKey() != icon);
    QVERIFY(Face(button) == kolbars::ProfileButtonPicture(ProfilePicture::L));
    // A kind shown before gets its icon back, however often the kinds change.
    const qint64 iconL = button.icon().cacheKey();
    for (int round = 0; round < 3; ++round) {
        QVERIFY(common::SetProfileButtonPicture(button, stiffener, ProfilePicture::I));
        QCOMPARE(button.icon().cacheKey(), icon);
        QVERIFY(common::SetProfileButtonPicture(button, stiffener, ProfilePicture::L));
        QCOMPARE(button.icon().cacheKey(), iconL);
    }
    QVERIFY(!common::SetProfileButtonPicture(button, girder, std::string("pic_blank")));
    QVERIFY(button.icon().isNull());
}

// Each sketch of the moment-factor table shows its case: a fixed end is a
// wall with its hatching on the outer side, away from the span; a simple end
// a triangle under the beam's end; the load a band of even height, or one
// that rises from nothing at end 1 to its peak at end 3.
void PicturesTest::momentFactorSketchesShowTheirSupportsAndLoad() {
    using common::BeamEnd;
    const int x1 = 20, x3 = 196, y = 40;
    for (std::size_t i = 0; i < common::kMomentFactorCases.size(); ++i) {
        const common::MomentFactorCase& c = common::kMomentFactorCases[i];
        const QByteArray what = "case " + QByteArray::number(int(i) + 1);
        PaintRecorder r(QSize(220, 80));
        {
            QPainter p(&r);
            common::DrawMomentFactorSketch(p, c, x1, x3, y);
        }
        QVERIFY2(!r.paths.empty(), what);
        for (const auto& [end, x, outward] : {std::tuple(c.end1, x1, -1), std::tuple(c.end3, x3, 1)}) {
            int walls = 0, outer = 0, inner = 0, triangles = 0;
            for (const QPainterPath& path : r.paths) {
                const QPolygonF points = path.toFillPolygon();
                if (path.elementCount() == 2) {
                    const QPointF a = path.elementAt(0), b = path.elementAt(1);
                    if (a.x() == x && b.x() == x && std::abs(a.y() - b.y()) >= 20) ++walls;
                    if (a.x() == x && a.y() != b.y() && b.x() != x) ++(outward * (b.x() - x) > 0 ? outer : inner);
                } else if (points.size() >= 4 && points.size() <= 5 && points.contains(QPointF(x, y + 1))) {
                    bool below = true;
                    for (const QPointF& q : points) below = below && q.y() >= y + 1;
                    triangles += below;
                }
            }
            const bool fixed = end == BeamEnd::Fixed;
            QVERIFY2(walls == (fixed ? 1 : 0), what);
            QVERIFY2(outer == (fixed ? 5 : 0), what);
            QVERIFY2(inner == 0, what);
            QVERIFY2(triangles == (fixed ? 0 : 1), what);
        }
        // The load is drawn first, above the beam, over the whole span.
        const QPolygonF load = r.paths[0].toFillPolygon();
        const QRectF box = load.boundingRect();
        QVERIFY2(box.left() == x1 && box.right() == x3 && box.bottom() < y, what);
        double top1 = y, top3 = y;
        for (const QPointF& q : load) {
            if (q.x() == x1) top1 = std::min(top1, q.y());
            if (q.x() == x3) top3 = std::min(top3, q.y());
        }
        if (c.load == common::LineLoad::Uniform) QVERIFY2(top1 == top3 && top1 < box.bottom(), what);
        else QVERIFY2(top1 == box.bottom() && top3 < box.bottom(), what);
    }
}

// The table's title in bold over the plain type of its heads, factors and
// notes.
void PicturesTest::momentFactorTableTitleAloneStandsInBold() {
    PaintRecorder r(common::MomentFactorTableSize());
    {
        QPainter p(&r);
        common::DrawMomentFactorTable(p);
    }
    QStringList bold, plain;
    for (const windowtest::RecordedText& t : r.texts) (t.bold ? bold : plain) << t.text;
    QCOMPARE(bold, QStringList{"Bending-moment and shear-force factors, single span under a line load"});
    QVERIFY(plain.contains("Case"));
    QVERIFY(plain.contains("Load and supports"));
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
