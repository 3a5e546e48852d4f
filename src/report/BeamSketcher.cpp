/*
 * Draws scaled beam sketches, schemes and result diagrams onto a SketchCanvas from the lengths,
 * counts and spacings held in the BeamSketcher members. Each sketch first sets Scale from the
 * total length and then lays the beam over a fixed pixel width, mostly 360 px, starting at
 * OriginX/OriginY; the cantilever methods also store WallX/WallY for later drawing. Result curves
 * go through a Frame built by cantileverFrame, spanFrame or highGirderFrame (pixel origin, pixel
 * length, pixels per metre, support x positions), and then through drawDiagram. drawDiagram scales
 * the values to a fixed amplitude and places value labels largest first through a LabelPlacer.
 * Dimension rows are collected in a Chain and drawn by drawDimensionChain, and a second row goes
 * under the bottom that the first call returns.
 */
#include "BeamSketcher.h"

#include "SketchCanvas.h"
#include "sketchparts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Supports are drawn larger than a few pixels so that they survive printing.
constexpr int kSupportHalfWidth = 5;
// Height of the support triangle below the beam line; the half width above gives a triangle 11 px
// wide.
constexpr int kSupportHeight = 8;
constexpr int kUniformPitch = 15;     // px between the arrows of a uniform load
constexpr int kDiagramAmplitude = 40; // px of the largest value of a diagram
// Values whose largest magnitude rounds to 0.000 are drawn flat rather than blown up to the full amplitude.
constexpr double kFlatBelow = 0.0005;
constexpr double kMinorShare = 0.01; // values under this share of the largest get no label
// Within this many pixels, a label with the same text as one already written is skipped.
constexpr int kRepeatPx = 30;

// Converts metres to a millimetre label with one decimal through shortRounded, e.g. 1.25 m gives
// 1000 × 1.25 = 1250.
QString mm(double metres)
{
    return shortRounded(1000 * metres, 1);
}

// std::tan works in radians, so the angle is converted first, e.g. 45° becomes π/4 and gives 1.
double tanDegrees(double degrees)
{
    return std::tan(degrees * std::numbers::pi / 180);
}

// A chain of dimensions from pixel positions and lengths (m), leaving out segments of no length.
struct Chain
{
    // Pixel positions of the chain; start() must run before add(), since add() reads xs.back().
    std::vector<int> xs;
    // One text per segment, so texts always holds one entry fewer than xs.
    std::vector<QString> texts;

    void start(int x) { xs = {x}; }
    void add(int x, const QString& text)
    {
        // A point at the same pixel as the previous one would make a zero-width segment, so
        // neither its position nor its text is kept.
        if (x == xs.back()) {
            return;
        }
        xs.push_back(x);
        texts.push_back(text);
    }
};

} // namespace

void BeamSketcher::drawLine(SketchCanvas& canvas, double x1, double y1, double x2, double y2) const
{
    canvas.line({px(x1), px(y1)}, {px(x2), px(y2)});
}

void BeamSketcher::drawSupport(SketchCanvas& canvas, QPoint p) const
{
    // The pen width is saved and restored, so a support drawn in the middle of bold beam drawing
    // leaves the caller's width unchanged.
    const int width = canvas.penWidth();
    canvas.setPenWidth(1);
    canvas.polygon(
        {p, {p.x() - kSupportHalfWidth, p.y() + kSupportHeight}, {p.x() + kSupportHalfWidth, p.y() + kSupportHeight}});
    canvas.setPenWidth(width);
}

void BeamSketcher::drawLoadArrow(SketchCanvas& canvas, QPoint p, int length) const
{
    // A length of zero or less falls back to ArrowLen. The arrow points down from p to a tip l px
    // lower, with two head strokes 3 px to each side and 5 px back.
    const int l = length > 0 ? length : ArrowLen;
    const QPoint tip(p.x(), p.y() + l);
    canvas.line(p, tip);
    canvas.line({p.x() - 3, tip.y() - 5}, tip);
    canvas.line({p.x() + 3, tip.y() - 5}, tip);
}

void BeamSketcher::drawTick(SketchCanvas& canvas, QPoint p) const
{
    drawDimensionTick(canvas, p);
}

void BeamSketcher::drawWall(SketchCanvas& canvas, QPoint p) const
{
    // The 16 px vertical face, with four 5 px hatch strokes to its right, spaced 4 px apart.
    canvas.line({p.x(), p.y() - 8}, {p.x(), p.y() + 8});
    for (int k = 0; k < 4; ++k) {
        const int y = p.y() - 6 + 4 * k;
        canvas.line({p.x(), y + 3}, {p.x() + 5, y - 2});
    }
}

std::vector<double> BeamSketcher::ropePoints() const
{
    std::vector<double> out;
    // Distances from the wall: the first at FirstDistance, then one every FSpacebetween. For
    // example, 3 points from 0.5 m every 1.0 m give 0.5, 1.5 and 2.5. The list is empty when
    // BackstopNumber is 0 or less.
    for (int k = 0; k < BackstopNumber; ++k) {
        out.push_back(FirstDistance + k * FSpacebetween);
    }
    return out;
}

void BeamSketcher::drawUniformLoad(SketchCanvas& canvas, int x1, int x2, int y) const
{
    const int top = y - ArrowLen;
    canvas.line({x1, top}, {x2, top});
    int x = x1;
    // Arrows every 15 px from x1 while they stay within x2. When the loop ends, x is the first
    // position past x2, so x - 15 is the last arrow drawn.
    for (; x <= x2; x += kUniformPitch) {
        drawLoadArrow(canvas, {x, top});
    }
    // Adds an end arrow when the last regular arrow stops more than 5 px short. With x1 = 0 and x2
    // = 100, the arrows stop at 90, leaving a 10 px gap, so one more arrow goes at 100. With x2 =
    // 360 the arrows end exactly at 360 and none is added.
    if (x2 - (x - kUniformPitch) > 5) {
        drawLoadArrow(canvas, {x2, top});
    }
}

void BeamSketcher::drawPointLoad(SketchCanvas& canvas, int x, int y, const QString& label) const
{
    // Point loads are bold and reach above the uniform load band, so the two read apart.
    const int length = 2 * ArrowLen;
    canvas.setPenWidth(2);
    drawLoadArrow(canvas, {x, y - length}, length);
    canvas.setPenWidth(1);
    const QSize size = canvas.textSize(label);
    canvas.text({x - size.width() / 2, y - length - size.height()}, label);
}

void BeamSketcher::drawCantileverSketch(SketchCanvas& canvas)
{
    if (HangLen + AnchorLen <= 0) {
        return;
    }
    Scale = 1;
    // The whole length, projecting part plus anchored part, fills 360 px. The wall stands at the
    // share of that width taken by HangLen, measured from the free end at x0.
    Scale = 360 / toPx100(HangLen + AnchorLen);
    const int x0 = OriginX;
    const int y = OriginY;
    const int xe = x0 + 360;
    WallX = x0 + px(toPx100(HangLen));
    WallY = y;
    const int xInner = WallX - px(toPx100(InnerDis));
    // The tube loads stand InnerDis and InnerDis + RowDis out from the wall, toward the free end.
    const int xOuter = WallX - px(toPx100(InnerDis + RowDis));

    drawUniformLoad(canvas, x0, xe, y);
    canvas.setPenWidth(2);
    canvas.line({x0, y}, {xe, y});
    canvas.setPenWidth(1);
    drawPointLoad(canvas, xInner, y, QStringLiteral("P"));
    drawPointLoad(canvas, xOuter, y, QStringLiteral("P"));
    // "q" over the middle of the beam, or over the anchored part when a tube load stands there.
    int xq = (x0 + xe) / 2;
    // 12 px is the clearance within which the label would collide with a point-load arrow.
    if (std::abs(xq - xInner) < 12 || std::abs(xq - xOuter) < 12) {
        xq = (WallX + xe) / 2;
    }
    const QSize qSize = canvas.textSize(QStringLiteral("q"));
    canvas.text({xq - qSize.width() / 2, y - ArrowLen - qSize.height()}, QStringLiteral("q"));

    drawSupport(canvas, {xe, y});
    drawSupport(canvas, {WallX, y});
    const std::vector<double> points = ropePoints();
    for (double d : points) {
        // Each rope point is drawn as a support, measured from the wall toward the free end.
        drawSupport(canvas, {WallX - px(toPx100(d)), y});
    }

    // From the free end: the projecting length left beyond the outermost point, the spacings, the innermost
    // point's distance from the wall, the anchored length.
    Chain supports;
    supports.start(x0);
    // Walks the points from the outermost inward, so that the positions grow left to right. With
    // HangLen 3 and points 0.5, 1.5, 2.5, the labels read 500, 1000, 1000, then 500 to the wall,
    // then AnchorLen to the end.
    for (std::size_t k = points.size(); k-- > 0;) {
        const double beyond = k + 1 == points.size() ? HangLen - points[k] : FSpacebetween;
        supports.add(WallX - px(toPx100(points[k])), mm(beyond));
    }
    supports.add(WallX, mm(points.empty() ? HangLen : points.front()));
    supports.add(xe, mm(AnchorLen));
    // The returned bottom is used to drop the tube chain below this row.
    const int bottom = drawDimensionChain(canvas, y + ArrowLen, supports.xs, supports.texts);

    // Where the standing tubes load the beam.
    Chain tubes;
    tubes.start(x0);
    // Dimensions that come out at the same pixel are dropped by Chain.add, e.g. InnerDis 0 puts
    // xInner on the wall.
    tubes.add(xOuter, mm(HangLen - InnerDis - RowDis));
    tubes.add(xInner, mm(RowDis));
    tubes.add(WallX, mm(InnerDis));
    const int th = canvas.textSize(QStringLiteral("0")).height();
    // The tube row goes either two arrow lengths down or one text height under the support row,
    // whichever is lower, so the rows never overlap.
    drawDimensionChain(canvas, std::max(y + 2 * ArrowLen, bottom + th + 2), tubes.xs, tubes.texts);
}

void BeamSketcher::drawCantileverScheme(SketchCanvas& canvas, double width)
{
    if (HangLen + AnchorLen <= 0 || width <= 0) {
        return;
    }
    Scale = 1;
    // Same layout as the sketch, but over the caller's width instead of 360 px.
    Scale = width / toPx100(HangLen + AnchorLen);
    const int x0 = OriginX;
    const int y = OriginY;
    const int xe = x0 + px(width);
    WallX = x0 + px(toPx100(HangLen));
    WallY = y;

    // Ropes above and struts below, each from its point on the beam to the wall.
    const std::vector<double> points = ropePoints();
    std::vector<int> wallEnds;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const int x = WallX - px(toPx100(points[k]));
        if (SteelUp) {
            // The fixing height at the wall: with ParallelUp it is tan(AngleUp) times the
            // horizontal pixel distance to the wall, so all ropes stay parallel; otherwise it is
            // the fixed PivotDistanceUp for every rope.
            const double rise = ParallelUp ? tanDegrees(AngleUp) * (WallX - x) : toPx100(PivotDistanceUp);
            canvas.line({x, y}, {WallX, px(WallY - rise)});
            // The fixing heights are collected so that the wall face can later span all of them.
            wallEnds.push_back(px(WallY - rise));
        }
        if (backstop_down) {
            // The struts mirror the ropes below the beam, with their own angle or fixed distance.
            const double drop = Paralleldown ? tanDegrees(Angledown) * (WallX - x) : toPx100(PivotDistancedown);
            canvas.line({x, y}, {WallX, px(WallY + drop)});
            wallEnds.push_back(px(WallY + drop));
        }
        // Numbered from the free end: the innermost point is the last.
        const QString label = QString::number(static_cast<int>(points.size() - k));
        const QSize size = canvas.textSize(label);
        canvas.text({x - size.width() - 2, y - 15}, label);
    }

    // The building's face between the highest and the lowest fixing, a wall symbol at each fixing.
    int top = y;
    int bottom = y;
    for (int e : wallEnds) {
        top = std::min(top, e);
        bottom = std::max(bottom, e);
    }
    canvas.line({WallX, top}, {WallX, bottom});
    drawWall(canvas, {WallX, y});
    // Sorting and removing duplicates gives one wall symbol per distinct fixing height. The one at
    // the beam level is skipped, because it was already drawn.
    std::sort(wallEnds.begin(), wallEnds.end());
    wallEnds.erase(std::unique(wallEnds.begin(), wallEnds.end()), wallEnds.end());
    for (int e : wallEnds) {
        if (e != y) {
            drawWall(canvas, {WallX, e});
        }
    }

    // The scaffold frame on the beam: its two standing tubes and the ledger joining their tops.
    Rwidth = toPx100(RowDis);
    RHeight = 0.8 * Rwidth;
    const int xInner = WallX - px(toPx100(InnerDis));
    const int xOuter = xInner - px(Rwidth);
    const int yTop = y - px(RHeight);
    canvas.setPenWidth(2);
    canvas.line({xInner, y}, {xInner, yTop});
    canvas.line({xOuter, y}, {xOuter, yTop});
    canvas.line({xOuter, yTop}, {xInner, yTop});
    canvas.line({x0, y}, {xe, y});
    canvas.setPenWidth(1);

    const QSize a = canvas.textSize(QStringLiteral("A"));
    canvas.text({WallX + 8, y + 2}, QStringLiteral("A"));
    canvas.text({xe + 4, y - a.height() / 2}, QStringLiteral("B"));
}

void BeamSketcher::drawSchemePreview(SketchCanvas& canvas)
{
    // Leaves an OriginX margin on both sides of the canvas.
    drawCantileverScheme(canvas, canvas.size().width() - 2 * OriginX);
}

BeamSketcher::Frame BeamSketcher::cantileverFrame(const ResultCurve& points)
{
    Frame f;
    const double length = HangLen + AnchorLen;
    if (length <= 0 || points.empty()) {
        return f;
    }
    Scale = 1;
    Scale = 360 / toPx100(length);
    f.x0 = OriginX;
    f.y0 = OriginY;
    f.length = 360;
    // One scale for the curve and the supports, so that they meet whatever the last point's x.
    f.xFactor = 360 / length;
    WallX = OriginX + px(toPx100(HangLen));
    WallY = OriginY;
    // Supports are the anchored end, the wall and every rope point. The free end at x0 carries
    // none.
    f.supports = {OriginX + 360, WallX};
    for (double d : ropePoints()) {
        f.supports.push_back(WallX - px(toPx100(d)));
    }
    return f;
}

BeamSketcher::Frame BeamSketcher::spanFrame(const ResultCurve& points, double width)
{
    Frame f;
    if (SpanLen <= 0 || width <= 0 || points.empty()) {
        return f;
    }
    Scale = 1;
    Scale = width / toPx1000(SpanLen);
    f.x0 = OriginX;
    f.y0 = OriginY;
    // Three equal spans of `width` px each. The supports stand at 0, width, 2·width and 3·width.
    f.length = px(3 * width);
    // With width 120 and SpanLen 2 m, this gives 60 px/m and a 360 px axis.
    f.xFactor = width / SpanLen;
    for (int k = 0; k <= 3; ++k) {
        f.supports.push_back(OriginX + px(k * width));
    }
    return f;
}

BeamSketcher::Frame BeamSketcher::highGirderFrame(int n, double la, double B)
{
    Frame f;
    if (la <= 0) {
        return f;
    }
    Scale = 1;
    Scale = 360 / toPx100(la);
    f.x0 = OriginX;
    f.y0 = OriginY;
    f.length = 360;
    f.xFactor = 360 / la;
    // The n inner supports divide B, centred in la, into n + 1 equal parts. With la 6, B 4 and n
    // 1, edge is 1 and spacing is 2, so the only inner support is at 3 m (180 px).
    const double edge = (la - B) / 2;
    // A negative n counts as 0 in the divisor, and the loop below then adds no inner supports.
    const double spacing = B / (std::max(n, 0) + 1);
    f.supports.push_back(OriginX);
    for (int k = 1; k <= n; ++k) {
        f.supports.push_back(OriginX + px((edge + k * spacing) * f.xFactor));
    }
    f.supports.push_back(OriginX + 360);
    return f;
}

void BeamSketcher::drawDiagram(SketchCanvas& canvas, const ResultCurve& points, const Frame& frame, Labels labels)
{
    // An empty Frame, returned when the length or the curve is missing, draws nothing.
    if (frame.length <= 0) {
        return;
    }
    canvas.line({frame.x0, frame.y0}, {frame.x0 + frame.length, frame.y0});
    for (int x : frame.supports) {
        drawSupport(canvas, {x, frame.y0});
    }

    double largest = 0;
    for (const ResultPoint& p : points) {
        largest = std::max(largest, std::abs(p.value));
    }
    // The largest magnitude maps to 40 px. For example, a largest value of 8 gives a factor of 5,
    // so −4 plots 20 px below the axis. Positive values go up, because y is subtracted.
    const double yFactor = largest < kFlatBelow ? 0 : kDiagramAmplitude / largest;
    const int n = points.size();
    // at is indexed like points, from 1 to n. at[0] is never filled or drawn.
    std::vector<QPoint> at(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        // Negative x positions are mirrored onto the positive axis by std::abs.
        at[i] = {frame.x0 + px(std::abs(points[i].x) * frame.xFactor), frame.y0 - px(points[i].value * yFactor)};
    }
    std::vector<QPoint> curve;
    // The polyline starts and ends on the axis under the first and last points, which closes the
    // diagram to the beam line.
    curve.push_back({at[1].x(), frame.y0});
    curve.insert(curve.end(), at.begin() + 1, at.end());
    curve.push_back({at[n].x(), frame.y0});
    canvas.polyline(curve);

    // Candidates for value labels; the largest values are placed first and a label that would cover another is
    // left out, so the extremes always show.
    struct Candidate
    {
        double magnitude;
        QPoint anchor; // the point the label belongs to
        int align;     // -1 ends at the point, 0 centred on it, 1 starts at it
        bool above;
        QString text;
    };
    std::vector<Candidate> candidates;
    auto add = [&](int i, QPoint anchor, int align) {
        // The label shows the magnitude; the sign is conveyed by whether the label sits above or
        // below the curve.
        const QString text = shortRounded(std::abs(points[i].value), 3);
        // Values that are a small fraction of the largest say nothing the curve does not, and crowd the axis.
        if (text != QLatin1String("0") && std::abs(points[i].value) >= kMinorShare * largest) {
            candidates.push_back({std::abs(points[i].value), anchor, align, points[i].value > 0, text});
        }
    };
    switch (labels) {
    case Labels::MemberEnds:
        // A member whose ends carry the same value is labelled once, over its middle.
        for (int i = 1; i <= n; i += 2) {
            const int j = std::min(i + 1, n);
            if (shortRounded(points[i].value, 3) == shortRounded(points[j].value, 3)) {
                add(i, {(at[i].x() + at[j].x()) / 2, at[i].y()}, 0);
            } else {
                // Unequal ends: the start label runs right from its point, and the end label ends
                // at its point.
                add(i, at[i], 1);
                add(j, at[j], -1);
            }
        }
        break;
    case Labels::Centred:
        for (int i = 1; i <= n; ++i) {
            // Consecutive points on the same pixel are labelled once.
            if (i == 1 || at[i] != at[i - 1]) {
                add(i, at[i], 0);
            }
        }
        break;
    case Labels::Extremes:
        for (int i = 1; i <= n; ++i) {
            const double v = points[i].value;
            // The first and last points compare against themselves on their missing side. Only
            // positive peaks and negative troughs count, so a zero plateau gets no label.
            const double before = i > 1 ? points[i - 1].value : v;
            const double after = i < n ? points[i + 1].value : v;
            const bool peak = v >= before && v >= after && v > 0;
            const bool trough = v <= before && v <= after && v < 0;
            if (peak || trough) {
                add(i, at[i], 0);
            }
        }
        break;
    }
    // The sort is stable, so among equal magnitudes the earlier point keeps its place and is
    // placed first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.magnitude > b.magnitude; });
    LabelPlacer placer(canvas);
    for (int x : frame.supports) {
        // The support triangles are reserved, so labels are kept off them.
        placer.reserve(QRect(x - kSupportHalfWidth, frame.y0, 2 * kSupportHalfWidth + 1, kSupportHeight + 1));
    }
    // The same value again close by (both ends of a very short member) is written once.
    std::vector<std::pair<QString, int>> written;
    for (const Candidate& c : candidates) {
        const bool repeated = std::any_of(written.begin(), written.end(), [&](const auto& w) {
            return w.first == c.text && std::abs(w.second - c.anchor.x()) < kRepeatPx;
        });
        if (repeated) {
            continue;
        }
        const QSize size = canvas.textSize(c.text);
        // Left edge by alignment: 2 px right of the point, 2 px left of it, or centred on it.
        const int left = c.align > 0
            ? c.anchor.x() + 2
            : (c.align < 0 ? c.anchor.x() - size.width() - 2 : c.anchor.x() - size.width() / 2);
        const int top = c.above ? c.anchor.y() - size.height() - 1 : c.anchor.y() + 2;
        // Beside a support or another label, the text may stand a little further out.
        const int side = c.align == 0 ? size.width() / 2 + 2 : 8 * c.align;
        const int away = c.above ? -4 : 4;
        // The positions tried are: as computed, shifted sideways, shifted the other way (centred
        // labels only), and 4 px further away from the curve.
        const std::vector<QPoint> places{
            {left, top}, {left + side, top}, {left - (c.align == 0 ? side : 0), top}, {left, top + away}};
        if (placer.placeFirst(places, c.text)) {
            // Only a label that was actually placed is recorded, so a rejected one does not block
            // a later repeat.
            written.push_back({c.text, c.anchor.x()});
        }
    }
}

void BeamSketcher::drawShearDiagram(SketchCanvas& canvas, const ResultCurve& points, bool cantilever, double width)
{
    // The shear variant takes cantilever before width, while the moment and deflection variants
    // take width first.
    drawDiagram(canvas, points, cantilever ? cantileverFrame(points) : spanFrame(points, width), Labels::MemberEnds);
}

void BeamSketcher::drawMomentDiagram(SketchCanvas& canvas, const ResultCurve& points, double width, bool cantilever)
{
    drawDiagram(canvas, points, cantilever ? cantileverFrame(points) : spanFrame(points, width), Labels::Centred);
}

void BeamSketcher::drawDeflectionDiagram(SketchCanvas& canvas, const ResultCurve& points, double width, bool cantilever)
{
    drawDiagram(canvas, points, cantilever ? cantileverFrame(points) : spanFrame(points, width), Labels::Extremes);
}

void BeamSketcher::drawSimpleBeam(SketchCanvas& canvas)
{
    // At least one span is drawn even when SpanCount is 0 or less. A SpanWidth of 0 or less leaves
    // Scale at 1.
    const int spans = std::max(SpanCount, 1);
    Scale = 1;
    Scale = SpanWidth > 0 ? 360 / toPx1000(spans * SpanWidth) : 1;
    const int x0 = OriginX;
    const int y = OriginY;
    std::vector<int> ends;
    for (int k = 0; k <= spans; ++k) {
        // Span ends divide 360 px evenly. A point load stands on each end, but supports stand only
        // at the two outer ends.
        ends.push_back(x0 + px(360.0 * k / spans));
    }
    canvas.setPenWidth(2);
    canvas.line({x0, y}, {ends.back(), y});
    canvas.setPenWidth(1);
    for (int x : ends) {
        drawPointLoad(canvas, x, y, QStringLiteral("P"));
    }
    drawSupport(canvas, {ends.front(), y});
    drawSupport(canvas, {ends.back(), y});
    const QSize a = canvas.textSize(QStringLiteral("A"));
    canvas.text({ends.front() - a.width() - 6, y + 2}, QStringLiteral("A"));
    canvas.text({ends.back() + 6, y + 2}, QStringLiteral("B"));

    const int bottom = drawDimensionChain(canvas, y + ArrowLen, ends, std::vector<QString>(spans, QStringLiteral("C")));
    const QString total = QStringLiteral("L=%1C").arg(SpanCount);
    // The total-length row goes under the per-span row, by the same rule as in the cantilever
    // sketch.
    drawDimensionChain(canvas, std::max(y + 2 * ArrowLen, bottom + a.height() + 2), {ends.front(), ends.back()},
                       {total});
}

void BeamSketcher::drawBarSketch3(SketchCanvas& canvas)
{
    Scale = 1;
    Scale = SpanWidth > 0 ? 300 / toPx1000(3 * SpanWidth) : 1;
    const int x0 = OriginX;
    const int y = OriginY;
    const int loads = std::max(LoadCount, 0);
    std::vector<int> ends;
    for (int k = 0; k <= 3; ++k) {
        // Three fixed 100 px spans with a support at each end.
        ends.push_back(x0 + 100 * k);
    }
    drawUniformLoad(canvas, x0, ends.back(), y);
    canvas.setPenWidth(2);
    canvas.line({x0, y}, {ends.back(), y});
    canvas.setPenWidth(1);
    for (int span = 0; span < 3; ++span) {
        for (int j = 1; j <= loads; ++j) {
            // The loads divide each span evenly, e.g. LoadCount 2 puts them at one third and two
            // thirds of each span.
            drawPointLoad(canvas, ends[span] + px(100.0 * j / (loads + 1)), y, QStringLiteral("P"));
        }
    }
    const QSize q = canvas.textSize(QStringLiteral("q"));
    canvas.text({ends.back() + 6, y - ArrowLen - q.height() / 2}, QStringLiteral("q"));
    for (int x : ends) {
        drawSupport(canvas, {x, y});
    }
    drawDimensionChain(canvas, y + ArrowLen, ends, std::vector<QString>(3, QStringLiteral("L")));
}

void BeamSketcher::drawBarSketch1(SketchCanvas& canvas)
{
    Scale = 1;
    Scale = SpanWidth > 0 ? 300 / toPx1000(SpanWidth) : 1;
    const int x0 = OriginX;
    const int y = OriginY;
    const int xe = x0 + 300;
    // LoadCount loads split the span into LoadCount + 1 parts, e.g. 2 loads give three parts
    // labelled L/3, at 100 and 200 px.
    const int divisions = std::max(LoadCount, 0) + 1;
    std::vector<int> xs;
    for (int j = 0; j <= divisions; ++j) {
        xs.push_back(x0 + px(300.0 * j / divisions));
    }
    drawUniformLoad(canvas, x0, xe, y);
    canvas.setPenWidth(2);
    canvas.line({x0, y}, {xe, y});
    canvas.setPenWidth(1);
    for (int j = 1; j < divisions; ++j) {
        drawPointLoad(canvas, xs[j], y, QStringLiteral("P"));
    }
    const QSize q = canvas.textSize(QStringLiteral("q"));
    canvas.text({xe + 6, y - ArrowLen - q.height() / 2}, QStringLiteral("q"));
    drawSupport(canvas, {x0, y});
    drawSupport(canvas, {xe, y});
    const QString part = QStringLiteral("L/%1").arg(divisions);
    const int bottom = drawDimensionChain(canvas, y + ArrowLen, xs, std::vector<QString>(divisions, part));
    drawDimensionChain(canvas, std::max(y + 2 * ArrowLen, bottom + q.height() + 2), {x0, xe}, {QStringLiteral("L")});
}

void BeamSketcher::drawThreeSpanSketch(SketchCanvas& canvas)
{
    if (SpanLen <= 0) {
        return;
    }
    Scale = 1;
    // Each of the three spans takes 120 px.
    Scale = 120 / toPx1000(SpanLen);
    const int x0 = OriginX;
    const int y = OriginY;
    std::vector<int> ends;
    for (int k = 0; k <= 3; ++k) {
        ends.push_back(x0 + 120 * k);
    }
    canvas.setPenWidth(2);
    canvas.line({x0, y}, {ends.back(), y});
    canvas.setPenWidth(1);
    if (LoadSpacing > 0) {
        // The loads as the three-span beam places them: from the start every spacing, up to the last support.
        const int count = static_cast<int>(std::floor(3 * SpanLen / LoadSpacing + 1e-7));
        LabelPlacer labels(canvas);
        const int length = ArrowLen + 5;
        for (int k = 0; k <= count; ++k) {
            const int x = x0 + px(toPx1000(k * LoadSpacing));
            canvas.setPenWidth(2);
            drawLoadArrow(canvas, {x, y - length}, length);
            canvas.setPenWidth(1);
            const QSize size = canvas.textSize(QStringLiteral("P"));
            // Every "P" goes through one LabelPlacer, which handles labels crowding on closely
            // spaced loads.
            labels.place({x - size.width() / 2, y - length - size.height()}, QStringLiteral("P"));
        }
    }
    for (int x : ends) {
        drawSupport(canvas, {x, y});
    }
    drawDimensionChain(canvas, y + ArrowLen, ends, std::vector<QString>(3, mm(SpanLen)));
}

void BeamSketcher::drawHighGirderSketch(SketchCanvas& canvas, int count, double a, double b, double c)
{
    if (a <= 0) {
        return;
    }
    Scale = 1;
    Scale = 360 / toPx100(a);
    const int x0 = OriginX;
    const int y = OriginY;
    const int xe = x0 + 360;
    // count inner supports make count + 1 equal spans across the 360 px.
    const int spans = std::max(count, 0) + 1;
    std::vector<int> xs;
    for (int j = 0; j <= spans; ++j) {
        xs.push_back(x0 + px(360.0 * j / spans));
    }
    drawUniformLoad(canvas, x0, xe, y);
    canvas.setPenWidth(2);
    canvas.line({x0, y}, {xe, y});
    canvas.setPenWidth(1);
    // The point load just right of the middle, as the continuous beam places it.
    drawPointLoad(canvas, x0 + px(toPx100(a / 2 + 0.01)), y, shortRounded(c, 3) + QStringLiteral("kN"));
    const QString q = shortRounded(b, 3) + QStringLiteral("kN/m");
    const QSize qSize = canvas.textSize(q);
    // The uniform-load label sits over x0 + 90, a quarter of the 360 px beam.
    canvas.text({x0 + 90 - qSize.width() / 2, y - ArrowLen - qSize.height()}, q);
    for (int x : xs) {
        drawSupport(canvas, {x, y});
    }
    const QSize s = canvas.textSize(QStringLiteral("A"));
    canvas.text({x0 - s.width() - 6, y + 2}, QStringLiteral("A"));
    canvas.text({xe + 6, y + 2}, QStringLiteral("B"));
    drawDimensionChain(canvas, y + ArrowLen, xs, std::vector<QString>(spans, mm(a / spans)));
}

void BeamSketcher::drawHighGirderLoad(SketchCanvas& canvas, const std::vector<double>& loads, double la, double B)
{
    // loads[0] is not drawn; the forces are loads[1..forces]. The two outer forces sit at the beam
    // edges, and the rest at inner supports.
    const int forces = static_cast<int>(loads.size()) - 1;
    const int n = std::max(forces - 2, 0);
    const Frame f = highGirderFrame(n, la, B);
    if (f.length <= 0) {
        return;
    }
    const int y = f.y0;
    canvas.setPenWidth(2);
    canvas.line({f.x0, y}, {f.x0 + f.length, y});
    canvas.setPenWidth(1);
    const double edge = (la - B) / 2;
    const double spacing = B / (n + 1);
    LabelPlacer labels(canvas);
    const int length = 2 * ArrowLen;
    for (int k = 1; k <= forces; ++k) {
        // The first force is at edge and the last at la − edge. The others are at their inner
        // support plus 0.03 m, just right of it. For example, 4 forces give n 2 and spacing B/3,
        // so the middle two are at edge + B/3 + 0.03 and edge + 2B/3 + 0.03.
        const double at = k == 1 ? edge : (k == forces ? la - edge : edge + (k - 1) * spacing + 0.03);
        const int x = f.x0 + px(at * f.xFactor);
        canvas.setPenWidth(2);
        drawLoadArrow(canvas, {x, y - length}, length);
        canvas.setPenWidth(1);
        // Neighbouring forces close together take a second row.
        const QString text = shortRounded(loads[static_cast<std::size_t>(k)], 3);
        const QSize size = canvas.textSize(text);
        // The label is tried first at the arrow's top. If the placer refuses that spot, it goes
        // one text height higher.
        if (!labels.place({x - size.width() / 2, y - length - size.height()}, text)) {
            labels.place({x - size.width() / 2, y - length - 2 * size.height()}, text);
        }
    }
    for (int x : f.supports) {
        drawSupport(canvas, {x, y});
    }
    // The beam edges and the inner supports between them, from the left end to the right end.
    Chain chain;
    chain.start(f.x0);
    chain.add(f.x0 + px(edge * f.xFactor), mm(edge));
    // The n + 1 spacings run from edge to edge + B, which is la − edge. When la equals B the edge
    // segments have no length, and Chain drops them.
    for (int k = 1; k <= n + 1; ++k) {
        chain.add(f.x0 + px((edge + k * spacing) * f.xFactor), mm(spacing));
    }
    chain.add(f.x0 + f.length, mm(edge));
    drawDimensionChain(canvas, y + ArrowLen, chain.xs, chain.texts);
}

void BeamSketcher::drawHighGirderDeflection(SketchCanvas& canvas, const ResultCurve& points, int n, double la, double B)
{
    // highGirderFrame does not check the curve, so an empty curve is turned away here before
    // drawDiagram reads it.
    if (points.empty()) {
        return;
    }
    drawDiagram(canvas, points, highGirderFrame(n, la, B), Labels::Extremes);
}

void BeamSketcher::drawHighGirderMoment(SketchCanvas& canvas, const ResultCurve& points, int n, double la, double B)
{
    if (points.empty()) {
        return;
    }
    drawDiagram(canvas, points, highGirderFrame(n, la, B), Labels::Centred);
}
