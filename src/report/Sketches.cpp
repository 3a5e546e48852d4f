/*
 * Turns report figures into pictures. Each builder returns a Sketch, which is a pixel size plus a
 * drawing callback that captures its arguments by value. Each paste function renders that sketch
 * to a white RGB32 image and adds it to a ReportDocument, unless the report omits pictures. Beam
 * figures set an origin and the beam's dimensions on a BeamSketcher or PlatformBeamSketcher and
 * call one of its draw methods. The two coefficient tables are drawn here directly: fitColumns
 * picks column widths and text size within 600 px, tableSize derives the image size, and the
 * callback draws the title, the grid lines and the centred cell texts.
 */
#include "Sketches.h"

#include "BeamSketcher.h"
#include "PlatformBeamSketcher.h"
#include "ReportDocument.h"
#include "SketchCanvas.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Pictures stand eight blanks in, about where the caption lines under them start to centre.
constexpr int kPictureIndent = 2;
// Fixed image sizes in pixels, width then height, each shared by every sketch of one kind; only
// the tables and the cantilever scheme compute their own size.
constexpr QSize kWide(600, 150);
constexpr QSize kLow(600, 120);
constexpr QSize kPlatform(500, 160);
constexpr QSize kPlatformScheme(500, 400);

// The diagrams put their axis across the middle of the image, for values of either sign.
constexpr int kDiagramOriginX = 50;
// 75 is half the 150 px height of kWide, and kWide is the size of every diagram that uses these
// origins.
constexpr int kDiagramOriginY = 75;

// Copies the layout's lengths and fixing count into a fresh sketcher but leaves the origin to each
// caller, since the scheme puts the beam 100 px in and at a computed height.
BeamSketcher cantileverCanvas(const CantileverBeamLayout& beam)
{
    BeamSketcher c;
    c.HangLen = beam.LenHang;
    c.AnchorLen = beam.LenAnchor;
    c.InnerDis = beam.HPoleOuterLen;
    c.RowDis = beam.Lb;
    c.FirstDistance = beam.DisLeaveWall1;
    c.FSpacebetween = beam.HoldDis;
    c.BackstopNumber = beam.Holdcount;
    return c;
}

// Converts degrees to radians before std::tan; 45 gives about 1, and angles near 90 give very
// large values that feed straight into the scheme's height.
double tanDegrees(double degrees)
{
    return std::tan(degrees * std::numbers::pi / 180);
}

// Drops the fraction toward zero, so 112.9 becomes 112 and -1.7 becomes -1, which differs from
// floor for negative values.
int truncated(double x)
{
    return static_cast<int>(std::trunc(x));
}

// Tables: a title line above a grid of one-line cells, at most 600 px wide.
constexpr int kTableMaxWidth = 600;
// The margin is the blank space on each side and under the last row; the title band is the strip
// above the grid, and every grid row is 22 px high.
constexpr int kTableMargin = 3;
constexpr int kTableTitlePx = 14;
constexpr int kTableTextPx = 12;
constexpr int kTableSmallestTextPx = 8;
constexpr int kTableTitleBand = 26;
constexpr int kTableRow = 22;

// The width a text needs, estimated before any canvas measures it: Latin letters and digits at 0.65 of the pixel
// size, every other character at the full size.
int estimatedWidth(const QString& text, int px)
{
    // Example: "k1" at 12 px is 2 × 7.8 = 15.6, rounded up to 16; each CJK character adds the full
    // 12.
    double width = 0;
    for (const QChar c : text) {
        width += c.unicode() < 128 ? 0.65 * px : px;
    }
    return static_cast<int>(std::ceil(width));
}

struct TableColumns
{
    int first = 0; // the heading column
    int value = 0; // each of the value columns
    int textPx = kTableTextPx;
};

// A heading column and count equal value columns of their usual widths (those the texts need at 12 px with some
// room); where they would pass the width limit the value columns narrow and the texts shrink with them.
TableColumns fitColumns(int first, int value, std::size_t count)
{
    // Example with first 84 and value 90: room is 600 − 6 − 84 = 510. Five columns need 450 and
    // keep their width. Six need 540, so each narrows to 510 / 6 = 85 and the text to 12 × 85 / 90
    // = 11 px by integer division, never below 8.
    TableColumns columns{first, value, kTableTextPx};
    const int room = kTableMaxWidth - 2 * kTableMargin - first;
    // The count > 0 test keeps the division from running on an empty table; with no columns the
    // usual widths are returned unchanged.
    if (count > 0 && static_cast<int>(count) * value > room) {
        columns.value = room / static_cast<int>(count);
        columns.textPx = std::max(kTableSmallestTextPx, kTableTextPx * columns.value / value);
    }
    return columns;
}

// Width of the heading column plus all value columns, without the side margins.
int gridWidth(const TableColumns& columns, std::size_t count)
{
    return columns.first + static_cast<int>(count) * columns.value;
}

// The width is the wider of the grid and the estimated title, plus both margins, capped at 600.
// The height is the title band, the rows and the bottom margin, so two rows give 26 + 44 + 3 = 73
// px.
QSize tableSize(const QString& title, const TableColumns& columns, std::size_t count, std::size_t rows)
{
    const int content = std::max(gridWidth(columns, count), estimatedWidth(title, kTableTitlePx));
    return {std::min(kTableMaxWidth, content + 2 * kTableMargin),
            kTableTitleBand + static_cast<int>(rows) * kTableRow + kTableMargin};
}

void drawCentred(SketchCanvas& canvas, const QRect& box, const QString& text)
{
    // Empty text returns before the canvas is asked to measure it.
    if (text.isEmpty()) {
        return;
    }
    const QSize size = canvas.textSize(text);
    // Integer halves of the spare room centre the text; a text wider than its box gets a negative
    // offset and overhangs both sides.
    canvas.text({box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2}, text);
}

void drawTableTitle(SketchCanvas& canvas, const QString& title)
{
    // Sets pen width, solid lines and the title size explicitly instead of relying on the canvas's
    // earlier state; the callers set the cell size afterwards, so the title has to be drawn first.
    canvas.setPenWidth(1);
    canvas.setPenDashed(false);
    canvas.setFontPixelSize(kTableTitlePx);
    drawCentred(canvas, QRect(0, 0, canvas.size().width(), kTableTitleBand), title);
}

QString tableValue(double value)
{
    // Every cell value gets three decimals, so 1.2 prints as 1.200; heading numbers use
    // QString::number's default form instead.
    return QString::number(value, 'f', 3);
}

} // namespace

QImage renderSketch(const Sketch& sketch)
{
    // QImage does not initialise its pixels, so the fill makes every pixel the callback leaves
    // alone white.
    QImage image(sketch.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The canvas is destroyed at the end of this block, before the image is returned.
        PainterCanvas canvas(image);
        // A sketch without a callback yields a plain white image of its size.
        if (sketch.draw) {
            sketch.draw(canvas);
        }
    }
    return image;
}

void pasteSketch(ReportDocument& report, const Sketch& sketch)
{
    // When the report leaves pictures out, nothing is rendered at all, so the drawing cost is
    // skipped too.
    if (report.picturesOmitted()) {
        return;
    }
    report.addImage(renderSketch(sketch), kPictureIndent);
}

Sketch barSketch(int loadCount, bool threeSpan, double span, int originX, int originY)
{
    // Every argument is captured by value, so the sketch can still be rendered after the caller's
    // variables are gone; the flag picks the three-span or the single-span drawing.
    return {kWide, [=](SketchCanvas& canvas) {
                BeamSketcher c;
                c.LoadCount = loadCount;
                c.SpanWidth = span;
                c.OriginX = originX;
                c.OriginY = originY;
                if (threeSpan) {
                    c.drawBarSketch3(canvas);
                } else {
                    c.drawBarSketch1(canvas);
                }
            }};
}

void pasteBarSketch(ReportDocument& report, int loadCount, bool threeSpan, double span, int originX, int originY)
{
    pasteSketch(report, barSketch(loadCount, threeSpan, span, originX, originY));
}

Sketch simpleBeamSketch(int loadCount, int originX, int originY, double span)
{
    return {kWide, [=](SketchCanvas& canvas) {
                BeamSketcher c;
                c.SpanCount = loadCount;
                c.SpanWidth = span;
                c.OriginX = originX;
                c.OriginY = originY;
                c.drawSimpleBeam(canvas);
            }};
}

void pasteSimpleBeamSketch(ReportDocument& report, int loadCount, int originX, int originY, double span)
{
    pasteSketch(report, simpleBeamSketch(loadCount, originX, originY, span));
}

void pasteSimpleBeamSketch(ReportDocument& report, int loadCount, double span)
{
    // This overload fixes the origin at 50, 80.
    pasteSketch(report, simpleBeamSketch(loadCount, 50, 80, span));
}

Sketch threeSpanSketch(double span, double loadSpacing)
{
    // Uses the lower 120 px image with its own origin of 50, 55.
    return {kLow, [=](SketchCanvas& canvas) {
                BeamSketcher c;
                c.SpanLen = span;
                c.LoadSpacing = loadSpacing;
                c.OriginX = 50;
                c.OriginY = 55;
                c.drawThreeSpanSketch(canvas);
            }};
}

void pasteThreeSpanSketch(ReportDocument& report, double span, double loadSpacing)
{
    pasteSketch(report, threeSpanSketch(span, loadSpacing));
}

Sketch forceDiagram(const ResultCurve& points, bool shear, double span)
{
    // Shear and moment share the span and the middle origin; the flag picks which draw call runs,
    // and the two calls take their 120 and false arguments in different orders.
    return {kWide, [=](SketchCanvas& canvas) {
                BeamSketcher c;
                c.SpanLen = span;
                c.OriginX = kDiagramOriginX;
                c.OriginY = kDiagramOriginY;
                if (shear) {
                    c.drawShearDiagram(canvas, points, false, 120);
                } else {
                    c.drawMomentDiagram(canvas, points, 120, false);
                }
            }};
}

void pasteForceDiagram(ReportDocument& report, const ResultCurve& points, bool shear, double span)
{
    pasteSketch(report, forceDiagram(points, shear, span));
}

Sketch deflectionDiagram(const ResultCurve& points, double span)
{
    return {kWide, [=](SketchCanvas& canvas) {
                BeamSketcher c;
                c.SpanLen = span;
                c.OriginX = kDiagramOriginX;
                c.OriginY = kDiagramOriginY;
                c.drawDeflectionDiagram(canvas, points, 120, false);
            }};
}

void pasteDeflectionDiagram(ReportDocument& report, const ResultCurve& points, double span)
{
    pasteSketch(report, deflectionDiagram(points, span));
}

Sketch highGirderSketch(int count, double B, double q, double P)
{
    return {kLow, [=](SketchCanvas& canvas) {
                BeamSketcher c;
                c.OriginX = 50;
                c.OriginY = 70;
                c.drawHighGirderSketch(canvas, count, B, q, P);
            }};
}

void pasteHighGirderSketch(ReportDocument& report, int count, double B, double q, double P)
{
    pasteSketch(report, highGirderSketch(count, B, q, P));
}

Sketch highGirderLoadSketch(const std::vector<double>& loads, double la, double B)
{
    // The loads vector is copied into the callback along with la and B.
    return {kWide, [=](SketchCanvas& canvas) {
                BeamSketcher c;
                c.OriginX = 50;
                c.OriginY = 85;
                c.drawHighGirderLoad(canvas, loads, la, B);
            }};
}

void pasteHighGirderLoadSketch(ReportDocument& report, const std::vector<double>& loads, double la, double B)
{
    pasteSketch(report, highGirderLoadSketch(loads, la, B));
}

Sketch highGirderDeflection(const ResultCurve& points, int n, double la, double B)
{
    return {kWide, [=](SketchCanvas& canvas) {
                BeamSketcher c;
                c.OriginX = kDiagramOriginX;
                c.OriginY = kDiagramOriginY;
                c.drawHighGirderDeflection(canvas, points, n, la, B);
            }};
}

void pasteHighGirderDeflection(ReportDocument& report, const ResultCurve& points, int n, double la, double B)
{
    pasteSketch(report, highGirderDeflection(points, n, la, B));
}

Sketch highGirderMoment(const ResultCurve& points, int n, double la, double B)
{
    return {kWide, [=](SketchCanvas& canvas) {
                BeamSketcher c;
                c.OriginX = kDiagramOriginX;
                c.OriginY = kDiagramOriginY;
                c.drawHighGirderMoment(canvas, points, n, la, B);
            }};
}

void pasteHighGirderMoment(ReportDocument& report, const ResultCurve& points, int n, double la, double B)
{
    pasteSketch(report, highGirderMoment(points, n, la, B));
}

Sketch k1Table(const std::vector<std::pair<double, double>>& rows)
{
    // A sorted copy, ordered by step and then by k1, so each band's lower bound is the entry
    // before it whatever order the rows arrive in; the copy is what the callback captures.
    std::vector<std::pair<double, double>> bands = rows;
    std::sort(bands.begin(), bands.end());
    const QString title = QStringLiteral("表1  模板支架计算长度附加系数k1");
    // An 84 px heading column and 90 px per band, with two rows: the band labels and the k1
    // values.
    const TableColumns columns = fitColumns(84, 90, bands.size());
    const QSize size = tableSize(title, columns, bands.size(), 2);
    return {size, [=](SketchCanvas& canvas) {
                drawTableTitle(canvas, title);
                const int n = static_cast<int>(bands.size());
                // The grid is centred in the image, which is wider than the grid when the title
                // needs more room.
                const int left = (size.width() - gridWidth(columns, bands.size())) / 2;
                const int right = left + gridWidth(columns, bands.size());
                const int top = kTableTitleBand;
                const int bottom = top + 2 * kTableRow;
                // Three horizontal lines enclose the two rows.
                for (int r = 0; r <= 2; ++r) {
                    canvas.line({left, top + r * kTableRow}, {right, top + r * kTableRow});
                }
                canvas.line({left, top}, {left, bottom});
                // Verticals after the heading column and after each value column; j = n draws the
                // right border.
                for (int j = 0; j <= n; ++j) {
                    const int x = left + columns.first + j * columns.value;
                    canvas.line({x, top}, {x, bottom});
                }
                canvas.setFontPixelSize(columns.textPx);
                drawCentred(canvas, QRect(left, top, columns.first, kTableRow), QStringLiteral("步距 h(m)"));
                drawCentred(canvas, QRect(left, top + kTableRow, columns.first, kTableRow), QStringLiteral("k1"));
                for (int j = 0; j < n; ++j) {
                    const auto& [h, k1] = bands[static_cast<std::size_t>(j)];
                    // Each stored step is the upper bound of its band, the one before it the lower.
                    QString band = QStringLiteral("h≤") + QString::number(h);
                    // Example with steps 1.2 and 1.5: the labels read h≤1.2 and 1.2<h≤1.5, because
                    // the first band has no lower bound.
                    if (j > 0) {
                        band.prepend(QString::number(bands[static_cast<std::size_t>(j - 1)].first) + QLatin1Char('<'));
                    }
                    const int x = left + columns.first + j * columns.value;
                    drawCentred(canvas, QRect(x, top, columns.value, kTableRow), band);
                    drawCentred(canvas, QRect(x, top + kTableRow, columns.value, kTableRow), tableValue(k1));
                }
            }};
}

void pasteK1Table(ReportDocument& report, const std::vector<std::pair<double, double>>& rows)
{
    pasteSketch(report, k1Table(rows));
}

Sketch k2Table(const std::vector<double>& h, const std::vector<double>& Hv,
               const std::vector<std::vector<double>>& values)
{
    const QString title = QStringLiteral("表2  模板支架计算长度附加系数k2");
    // A 58 px heading column and 44 px per height. The room is 536 px, so up to 12 heights fit at
    // full width, while 13 narrow to 41 px with 11 px text.
    const TableColumns columns = fitColumns(58, 44, Hv.size());
    // Two heading rows plus one row for each h value.
    const QSize size = tableSize(title, columns, Hv.size(), 2 + h.size());
    return {size, [=](SketchCanvas& canvas) {
                drawTableTitle(canvas, title);
                const int rows = static_cast<int>(h.size());
                const int cols = static_cast<int>(Hv.size());
                const int left = (size.width() - gridWidth(columns, Hv.size())) / 2;
                const int split = left + columns.first; // the heading column's right side
                const int right = left + gridWidth(columns, Hv.size());
                const int top = kTableTitleBand;
                const int body = top + 2 * kTableRow; // the first row of values
                const int bottom = body + rows * kTableRow;

                // The heading column's title spans both heading rows, as does H(m) over the heights below it.
                canvas.line({left, top}, {right, top});
                // With no heights there are no value columns, so the line between the heading
                // rows, the right border and the H(m) cell are all skipped.
                if (cols > 0) {
                    canvas.line({split, top + kTableRow}, {right, top + kTableRow});
                }
                // rows + 1 lines, from the top of the first value row to the bottom of the last.
                for (int r = 0; r <= rows; ++r) {
                    canvas.line({left, body + r * kTableRow}, {right, body + r * kTableRow});
                }
                canvas.line({left, top}, {left, bottom});
                canvas.line({split, top}, {split, bottom});
                // Inner column lines start at the second heading row so H(m) stays one cell. j
                // starts at 1 because split is drawn above, and it stops before cols because the
                // right border follows.
                for (int j = 1; j < cols; ++j) {
                    const int x = split + j * columns.value;
                    canvas.line({x, top + kTableRow}, {x, bottom});
                }
                if (cols > 0) {
                    canvas.line({right, top}, {right, bottom});
                }

                canvas.setFontPixelSize(columns.textPx);
                drawCentred(canvas, QRect(left, top, columns.first, kTableRow), QStringLiteral("h+2a 或"));
                drawCentred(canvas, QRect(left, top + kTableRow, columns.first, kTableRow), QStringLiteral("u1h(m)"));
                if (cols > 0) {
                    drawCentred(canvas, QRect(split, top, right - split, kTableRow), QStringLiteral("H(m)"));
                }
                for (int j = 0; j < cols; ++j) {
                    drawCentred(canvas, QRect(split + j * columns.value, top + kTableRow, columns.value, kTableRow),
                                QString::number(Hv[static_cast<std::size_t>(j)]));
                }
                for (int i = 0; i < rows; ++i) {
                    const auto row = static_cast<std::size_t>(i);
                    const int y = body + i * kTableRow;
                    // Heights show two decimals, so 1.5 prints as 1.50.
                    drawCentred(canvas, QRect(left, y, columns.first, kTableRow), QString::number(h[row], 'f', 2));
                    // Missing data leaves cells blank: rows past the end of values, and entries
                    // past the end of a shorter row, are simply not drawn.
                    for (int j = 0; j < cols && row < values.size(); ++j) {
                        const auto col = static_cast<std::size_t>(j);
                        if (col < values[row].size()) {
                            drawCentred(canvas, QRect(split + j * columns.value, y, columns.value, kTableRow),
                                        tableValue(values[row][col]));
                        }
                    }
                }
            }};
}

void pasteK2Table(ReportDocument& report, const std::vector<double>& h, const std::vector<double>& Hv,
                  const std::vector<std::vector<double>>& values)
{
    pasteSketch(report, k2Table(h, Hv, values));
}

Sketch cantileverSketch(const CantileverBeamLayout& beam)
{
    return {kWide, [=](SketchCanvas& canvas) {
                BeamSketcher c = cantileverCanvas(beam);
                c.OriginX = 50;
                c.OriginY = 75;
                c.drawCantileverSketch(canvas);
            }};
}

void pasteCantileverSketch(ReportDocument& report, const CantileverBeamLayout& beam)
{
    pasteSketch(report, cantileverSketch(beam));
}

Sketch cantileverShear(const ResultCurve& points, const CantileverBeamLayout& beam)
{
    return {kWide, [=](SketchCanvas& canvas) {
                BeamSketcher c = cantileverCanvas(beam);
                c.OriginX = kDiagramOriginX;
                c.OriginY = kDiagramOriginY;
                // The cantilever diagrams pass true where the simple-beam diagrams pass false;
                // this shear call gives no 120 argument, unlike the other diagram calls.
                c.drawShearDiagram(canvas, points, true);
            }};
}

void pasteCantileverShear(ReportDocument& report, const ResultCurve& points, const CantileverBeamLayout& beam)
{
    pasteSketch(report, cantileverShear(points, beam));
}

Sketch cantileverMoment(const ResultCurve& points, const CantileverBeamLayout& beam)
{
    return {kWide, [=](SketchCanvas& canvas) {
                BeamSketcher c = cantileverCanvas(beam);
                c.OriginX = kDiagramOriginX;
                c.OriginY = kDiagramOriginY;
                c.drawMomentDiagram(canvas, points, 120, true);
            }};
}

void pasteCantileverMoment(ReportDocument& report, const ResultCurve& points, const CantileverBeamLayout& beam)
{
    pasteSketch(report, cantileverMoment(points, beam));
}

Sketch cantileverDeflection(const ResultCurve& points, const CantileverBeamLayout& beam)
{
    return {kWide, [=](SketchCanvas& canvas) {
                BeamSketcher c = cantileverCanvas(beam);
                c.OriginX = kDiagramOriginX;
                c.OriginY = kDiagramOriginY;
                c.drawDeflectionDiagram(canvas, points, 120, true);
            }};
}

void pasteCantileverDeflection(ReportDocument& report, const ResultCurve& points, const CantileverBeamLayout& beam)
{
    pasteSketch(report, cantileverDeflection(points, beam));
}

Sketch cantileverScheme(const CantileverBeamLayout& beam, const CantileverBracing& bracing)
{
    // A style of 1 sets the shared-point flags below and 0 sets the parallel ones; any other value
    // sets neither.
    const bool ropes = bracing.IsUpSteelWire;
    const bool struts = bracing.IsDownHoldPole;
    const bool ropesMeet = bracing.UpStyle == 1;
    const bool strutsMeet = bracing.DownStyle == 1;
    const double tanUp = tanDegrees(bracing.UpAngle);
    const double tanDown = tanDegrees(bracing.DownAngle);
    const double d1 = beam.DisLeaveWall1;

    // The image's nominal height and the beam's height in it, from the ropes and struts.
    int height = 150;
    int originY = 75;
    // Nominal height and beam line for each mix of ropes and struts. Example with ropes alone, not
    // meeting, d1 = 1 m and 45°: the height is trunc(1 × 1 × 450 / 4) = 112, and the beam sits at
    // 112 − 20 = 92.
    if (ropes && struts) {
        if (ropesMeet && strutsMeet) {
            height = truncated((bracing.UpDis + bracing.DownDis) * 77.5);
            originY = truncated(bracing.UpDis * 77.5);
        } else if (ropesMeet) {
            height = truncated(bracing.UpDis * 77.5 + tanDown * d1 * 162.5);
            originY = truncated(bracing.UpDis * 75) + 10;
        } else if (strutsMeet) {
            height = truncated(d1 * tanUp * 162.5 + bracing.DownDis * 77.5);
            originY = truncated(d1 * tanUp * 162.5) + 10;
        } else {
            height = truncated(d1 * (tanDown + tanUp) * 175);
            originY = truncated(d1 * tanUp * 175);
        }
    } else if (struts) {
        // With struts alone the beam sits 20 px from the top; with ropes alone it sits 20 px from
        // the bottom.
        height = strutsMeet ? truncated(bracing.DownDis * 350 / 4) : truncated(d1 * tanDown * 450 / 4);
        originY = 20;
    } else if (ropes) {
        height = ropesMeet ? truncated(bracing.UpDis * 350 / 4) : truncated(d1 * tanUp * 450 / 4);
        originY = height - 20;
    }

    // The nominal size follows the innermost point only and ignores the frame on the beam; where the drawing
    // reaches further (outer ropes, a short beam drawn at a large scale, the frame over struts alone) the image
    // grows and the beam moves so that nothing is cut off.
    constexpr int kMargin = 2;
    constexpr int kWallSymbol = 9; // px the wall symbol reaches beyond its fixing
    constexpr int kText = 16;
    // pxPerM is the scale at which hang plus anchor length spans 300 px, so 3 m + 1 m gives 75. A
    // zero or negative total gives 0, leaving only the fixed minimums below.
    const double total = beam.LenHang + beam.LenAnchor;
    const double pxPerM = total > 0 ? 300 / total : 0;
    // The room above starts at 0.8 × Lb metres, with at least 16 px; the room below starts at 18
    // px, kText plus 2.
    double above = std::max(0.8 * beam.Lb * pxPerM, 15.0 + 1);
    double below = 2.0 + kText;
    // Fixing k lies at DisLeaveWall1 + k × HoldDis; its rope or strut needs either the shared
    // UpDis or DownDis, or tan(angle) × d metres, plus the 9 px of the wall symbol.
    for (int k = 0; k < beam.Holdcount; ++k) {
        const double d = beam.DisLeaveWall1 + k * beam.HoldDis;
        if (ropes) {
            above = std::max(above, (ropesMeet ? bracing.UpDis : tanUp * d) * pxPerM + kWallSymbol);
        }
        if (struts) {
            below = std::max(below, (strutsMeet ? bracing.DownDis : tanDown * d) * pxPerM + kWallSymbol);
        }
    }
    // Continuing the example with Lb = 1.5: above is max(90, 16, 75 + 9) = 90, so 92 px are needed
    // above and 20 below. The height of 112 already covers that, and the beam stays at 92.
    const int needAbove = static_cast<int>(std::ceil(above)) + kMargin;
    const int needBelow = static_cast<int>(std::ceil(below)) + kMargin;
    height = std::max(height, needAbove + needBelow);
    // Growing the height first guarantees needAbove ≤ height − needBelow, which std::clamp
    // requires; the beam then moves only as far as it must.
    originY = std::clamp(originY, needAbove, height - needBelow);

    BeamSketcher c = cantileverCanvas(beam);
    // The scheme puts the beam 100 px in, where the other cantilever figures use 50.
    c.OriginX = 100;
    c.OriginY = originY;
    c.SteelUp = ropes;
    c.ParallelUp = bracing.UpStyle == 0;
    c.SharePointUp = ropesMeet;
    c.AngleUp = bracing.UpAngle;
    c.PivotDistanceUp = bracing.UpDis;
    c.backstop_down = struts;
    c.Paralleldown = bracing.DownStyle == 0;
    c.SharePointdown = strutsMeet;
    c.Angledown = bracing.DownAngle;
    c.PivotDistancedown = bracing.DownDis;
    // The width stays 600. The sketcher is copied into the callback, and mutable lets non-const
    // calls run on that copy.
    return {QSize(600, height), [c](SketchCanvas& canvas) mutable { c.drawCantileverScheme(canvas, 300); }};
}

void pasteCantileverScheme(ReportDocument& report, const CantileverBeamLayout& beam, const CantileverBracing& bracing)
{
    pasteSketch(report, cantileverScheme(beam, bracing));
}

Sketch platformScheme(double Lio, double Li, double Lanchor, double Lraise, double Lw)
{
    // Each render builds a fresh PlatformBeamSketcher and passes every length to its draw call.
    return {kPlatformScheme, [=](SketchCanvas& canvas) {
                PlatformBeamSketcher().drawPlatformScheme(canvas, Lio, Li, Lanchor, Lraise, Lw);
            }};
}

void pastePlatformScheme(ReportDocument& report, double Lio, double Li, double Lanchor, double Lraise, double Lw)
{
    pasteSketch(report, platformScheme(Lio, Li, Lanchor, Lraise, Lw));
}

Sketch platformSketch(double Lio, double Li, double Lraise, double Lsecgirder, double Lsecgirder2, double q, double P)
{
    return {kPlatform, [=](SketchCanvas& canvas) {
                PlatformBeamSketcher().drawPlatformSketch(canvas, Lio, Li, Lraise, Lsecgirder, Lsecgirder2, q, P);
            }};
}

void pastePlatformSketch(ReportDocument& report, double Lio, double Li, double Lraise, double Lsecgirder,
                         double Lsecgirder2, double q, double P)
{
    pasteSketch(report, platformSketch(Lio, Li, Lraise, Lsecgirder, Lsecgirder2, q, P));
}

Sketch platformShear(const ResultCurve& points, double Lio, double Li, double Lraise)
{
    // Platform shear, moment and deflection all use the 500 × 160 image.
    return {kPlatform,
            [=](SketchCanvas& canvas) { PlatformBeamSketcher().drawPlatformShear(canvas, points, Lio, Li, Lraise); }};
}

void pastePlatformShear(ReportDocument& report, const ResultCurve& points, double Lio, double Li, double Lraise)
{
    pasteSketch(report, platformShear(points, Lio, Li, Lraise));
}

Sketch platformMoment(const ResultCurve& points, double Lio, double Li, double Lraise)
{
    return {kPlatform,
            [=](SketchCanvas& canvas) { PlatformBeamSketcher().drawPlatformMoment(canvas, points, Lio, Li, Lraise); }};
}

void pastePlatformMoment(ReportDocument& report, const ResultCurve& points, double Lio, double Li, double Lraise)
{
    pasteSketch(report, platformMoment(points, Lio, Li, Lraise));
}

Sketch platformDeflection(const ResultCurve& points, double Lio, double Li, double Lraise)
{
    return {kPlatform, [=](SketchCanvas& canvas) {
                PlatformBeamSketcher().drawPlatformDeflection(canvas, points, Lio, Li, Lraise);
            }};
}

void pastePlatformDeflection(ReportDocument& report, const ResultCurve& points, double Lio, double Li, double Lraise)
{
    pasteSketch(report, platformDeflection(points, Lio, Li, Lraise));
}
