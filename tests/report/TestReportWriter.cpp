/*
 * Tests the report writer: markup parsing, number and printf formatting, the style model,
 * calculation-object checks, conclusions and header, and pictures. Each test fills a fresh
 * ReportDocument and compares the dump of its QTextDocument with an expected string. In the dump,
 * "[n]" gives the block's style, indents show as leading spaces, and sub- and superscript runs
 * show as _{…} and ^{…}. Tests that write reports or read files run under a TempHome.
 */
#include "TempHome.h"
#include "core/Project.h"
#include "core/YsError.h"
#include "report/CalculationObject.h"
#include "report/ReportDocument.h"
#include "report/ReportDump.h"
#include "report/ReportFormat.h"

#include <QDir>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Dumps the underlying QTextDocument, so every test compares plain strings.
QString dump(const ReportDocument& r)
{
    return dumpReport(r.document());
}

// '$' toggles subscript and '#' superscript. Both markers always leave the text, even when
// unclosed: "a$b" gives plain "ab".
TEST(ReportMarkup, RunsLandOnTheirCharactersAfterEveryMarkerIsRemoved)
{
    struct Case
    {
        const char* text;
        int indent;
        const char* dump;
    };
    const Case cases[] = {
        {"A$x$+B#2#", 1, "[3]   A_{x}+B^{2}\n"},
        {"B#2#+A$x$", 9, "[3]B^{2}+A_{x}\n"},
        {"a$b", 9, "[3]ab\n"}, // no closing marker: nothing styled, the marker still goes
        {"l$o$/i>210", 2, "[3]        l_{o}/i>210\n"},
        {"N/mm#2#", 0, "[3]             N/mm^{2}\n"},
        {"$a$#b#$c", 9, "[3]_{a}^{b}c\n"},
        {"x#1$2#3$", 9, "[3]x^{12}_{3}\n"}, // the kinds toggle independently; in both runs superscript wins
        {"plain", 5, "[3]                              plain\n"},
        {"plain", -1, "[3]plain\n"},
    };
    // A fresh document per case, so no style carries over from the case before.
    for (const Case& c : cases) {
        ReportDocument r;
        r.addLine(QString::fromUtf8(c.text), c.indent);
        // A one-line document dumps with one newline more than its line has.
        EXPECT_EQ(dump(r), QString::fromUtf8(c.dump) + QLatin1Char('\n')) << c.text;
    }
}

TEST(ReportMarkup, VerbatimPiecesKeepTheirMarkers)
{
    ReportDocument r;
    // The Verbatim piece keeps "#1$" as typed, while the literal pieces around it are still
    // parsed: "m#2#" becomes m^{2}.
    r.line(9, "工程名称：", Verbatim{QStringLiteral("A#1$楼")}, "；m#2#");
    EXPECT_EQ(dump(r), QStringLiteral("[3]工程名称：A#1$楼；m^{2}\n\n"));
}

// A trailing "\r\n" adds an empty block after its line. addText takes a style, and an unknown one
// such as 42 falls back to style 3. addRawLine keeps its '$' markers.
TEST(ReportLines, LineEndsAndTheStyleModel)
{
    ReportDocument r;
    r.setTextStyle(5);
    r.addLine(QStringLiteral("失败\r\n"), 2);
    r.addLine(QStringLiteral("正文"), 9); // back to the base format
    r.addText(QStringLiteral("通过"), 2, 9);
    r.setTextStyle(0);
    r.setTextStyle(1); // bold stays from style 0: style 1 leaves it unchanged
    r.addRawLine(QStringLiteral("二、标题$不是标记$"));
    r.addBlankLine();
    r.addText(QStringLiteral("加粗"), 4, 9);
    r.addText(QStringLiteral("未知样式"), 42, 9);
    EXPECT_EQ(
        dump(r),
        QStringLiteral("[5]        失败\n\n[3]正文\n[2]通过\n[1b]二、标题$不是标记$\n\n[4]加粗\n[3]未知样式\n\n"));

    // The first fragment is the style-5 line, so this pins style 5 to 宋体, red and 10 points.
    const QTextCharFormat f = r.document().begin().begin().fragment().charFormat();
    EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{QStringLiteral("宋体")});
    EXPECT_EQ(f.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(f.fontPointSize(), 10.0);
}

// formatSci keeps three decimals and writes the exponent as superscript markup. In -9.9996e7 the
// mantissa's rounding carries into the exponent, giving 10#8#, and zero gives exponent 0.
TEST(ReportFormat, NumbersAndPrintf)
{
    EXPECT_EQ(formatFixed(2, 1), QStringLiteral("1.00"));
    EXPECT_EQ(formatFixed(0, 12.3), QStringLiteral("12"));
    EXPECT_EQ(formatFixed(4, 0.5), QStringLiteral("0.5000"));
    EXPECT_EQ(formatFixed(3, 0.0125), QStringLiteral("0.013"));
    EXPECT_EQ(formatFixed(1, 205), QStringLiteral("205.0"));
    EXPECT_EQ(formatInt(-12), QStringLiteral("-12"));
    EXPECT_EQ(formatSci(123456), QStringLiteral("1.235×10#5#"));
    EXPECT_EQ(formatSci(0.00123), QStringLiteral("1.230×10#-3#"));
    EXPECT_EQ(formatSci(206000), QStringLiteral("2.060×10#5#"));
    EXPECT_EQ(formatSci(-9.9996e7), QStringLiteral("-1.000×10#8#"));
    EXPECT_EQ(formatSci(0), QStringLiteral("0.000×10#0#"));

    const QVariantList args{16.0 * 0.8, 2, QStringLiteral("扣件")};
    EXPECT_EQ(formatPrintf(QStringLiteral("R < %0.2f kN, n=%d, %s, 100%%"), args),
              QStringLiteral("R < 12.80 kN, n=2, 扣件, 100%"));
    // Ties round up here: 0.0625 gives 0.063 and 0.25 gives 0.3. Zero padding goes after the sign,
    // as in -0007.
    EXPECT_EQ(
        formatPrintf(QStringLiteral("[%8.3f][%-5d][%05d][%3s][%.1f]"), {0.0625, 42, -7, QStringLiteral("ab"), 0.25}),
        QStringLiteral("[   0.063][42   ][-0007][ ab][0.3]"));
    // An argument that is missing leaves its conversion empty.
    EXPECT_EQ(formatPrintf(QStringLiteral("%d and %f"), {1}), QStringLiteral("1 and "));

    ReportDocument r;
    // The filled template is parsed for markup afterwards, so "#2#" becomes a superscript.
    r.addFormat(QStringLiteral("σ=%0.3f N/mm#2#"), 5, 9, {123.4567});
    EXPECT_EQ(dump(r), QStringLiteral("[5]σ=123.457 N/mm^{2}\n\n"));
}

// A plain double prints with three decimals. Short gives at least one decimal (1.5, and 3 as 3.0).
// Sci and the literal "#2#" both end up as superscripts.
TEST(ReportLineBuilder, PiecesAndTheirForms)
{
    ReportDocument r;
    r.line(9, "σ=", 123.45678, " ", Dec{205, 1}, " ", Int{3}, " ", Short{1.5}, " ", Short{3}, " E=", Sci{2.06e5},
           "N/mm#2#");
    EXPECT_EQ(dump(r), QStringLiteral("[3]σ=123.457 205.0 3 1.5 3.0 E=2.060×10^{5}N/mm^{2}\n\n"));
}

// A kind with two checks that always fail, to follow the conclusions through a report.
class FailingKind : public CalculationObject
{
public:
    // Each check writes its first text on a pass, and on a failure its second, plus the third when
    // that is not empty. A fourth text, when given, is what the conclusions list instead of the
    // second.
    void writeReport(ReportDocument& report) override
    {
        CalculationObject::writeReport(report);
        report.line(2, "σ = 250.000 N/mm#2#\r\n");
        check(
            report, QStringLiteral("强度"), false,
            {ReportText("强度满足要求!\r\n"), ReportText("强度不满足要求!\r\n"), ReportText("建议减小立杆间距。\r\n")});
        check(report, QStringLiteral("挠度"), true,
              {ReportText("挠度满足要求!\r\n"), ReportText("挠度不满足要求!\r\n"), ReportText()});
        check(report, QStringLiteral("稳定"), false,
              {ReportText("稳定不满足要求!\r\n"), ReportText("稳定不满足要求!\r\n"), ReportText(),
               ReportText("立杆稳定性不满足要求!")});
        // Lists the failed checks as "1.", "2." under the heading "十、结论和建议:". The advice text
        // follows on its own indented line.
        writeConclusions(report, QStringLiteral("十"));
    }
};

// Writing the same object twice into fresh documents must number its conclusions from 1 both
// times.
TEST(ReportConclusions, NumberedFromOneInEveryReport)
{
    TempHome home;
    FailingKind obj;
    obj.Caption = QStringLiteral("一号架");
    const QString expected = QStringLiteral("[0]             一号架计算书\n\n"
                                            "[3]        σ = 250.000 N/mm^{2}\n\n"
                                            "[5]        强度不满足要求!\n\n[5]        建议减小立杆间距。\n\n"
                                            "[2]        挠度满足要求!\n\n"
                                            "[5]        稳定不满足要求!\n\n"
                                            "\n[7]   十、结论和建议:\n\n"
                                            "[5]        1.强度不满足要求!\n[5]          建议减小立杆间距。\n"
                                            "[5]        2.立杆稳定性不满足要求!\n\n");
    ReportDocument first;
    obj.writeReport(first);
    EXPECT_EQ(dump(first), expected);
    ReportDocument second;
    obj.writeReport(second);
    EXPECT_EQ(dump(second), expected);
    EXPECT_FALSE(obj.HasConclusion);
    // The outcome is the last book's alone: the failed checks by name, in book order, not those of the first too.
    EXPECT_EQ(obj.lastOutcome().failed, (QStringList{QStringLiteral("强度"), QStringLiteral("稳定")}));
    EXPECT_TRUE(obj.lastOutcome().errors.isEmpty());
}

// The title is Caption plus "计算书" with its '$' left as typed. The project block is added only when
// FlagWriteToCal is set: the '#' in the name is kept, 54.6 becomes 54.60m and 365.5 days becomes
// 366.
TEST(ReportHeader, TitleAndTheProjectBlock)
{
    TempHome home;
    Project project;
    project.prjname = QStringLiteral("云杉#1楼");
    project.StructureType = 2;
    project.BuildHigh = 54.6;
    project.FloorHigh = 2.95;
    project.StructureArea = 12000;
    project.TimeOfProject = 365.5;
    project.ConstuctionUnit = QStringLiteral("某公司");
    FailingKind obj;
    obj.Caption = QStringLiteral("落地架$A");
    obj.myActivePrj = &project;
    ReportDocument r;
    CalculationObject::writeReportHeader(obj, r);
    EXPECT_EQ(dump(r),
              QStringLiteral("[0]             落地架$A计算书\n\n\n")); // the title, its empty line, the next line

    project.FlagWriteToCal = true;
    // The second call into the same document still leaves one title, so the header replaces what
    // the document held.
    CalculationObject::writeReportHeader(obj, r);
    EXPECT_EQ(dump(r),
              QStringLiteral("[0]             落地架$A计算书\n\n"
                             "[3]        工程名称：云杉#1楼；结构类型：框剪；建筑高度：54.60m；标准层层高：2.95m ；\n"
                             "[3]        总建筑面积：12000.00m^{2}；总工期：366天；施工单位：某公司；\n\n\n"));
}

// A path with backslashes and the wrong letter case must still find Bmp/Ground/Mqmax.bmp.
// appendDocument must carry the image along with its line.
TEST(ReportPictures, ResolvedWithoutCaseAndCarriedIntoOtherDocuments)
{
    TempHome home;
    QDir(home.path()).mkpath(QStringLiteral("Bmp/Ground"));
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(home.file(QStringLiteral("Bmp/Ground/Mqmax.bmp")), "BMP"));

    ReportDocument buffer;
    buffer.addPicture(home.path() + QStringLiteral("/bmp\\ground\\MQMAX.bmp"), 1);
    EXPECT_EQ(dump(buffer), QStringLiteral("[3]   [picture 40x20]\n\n"));

    ReportDocument report;
    report.addLine(QStringLiteral("前"), 9);
    report.appendDocument(buffer);
    report.addLine(QStringLiteral("后"), 9);
    EXPECT_EQ(dump(report), QStringLiteral("[3]前\n[3]   [picture 40x20]\n[3]后\n\n"));
    // Finds the first image fragment. If there is none, the default format names no resource and
    // the size check below fails.
    const QTextImageFormat f = [&] {
        for (QTextBlock b = report.document().begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isImageFormat()) {
                    return it.fragment().charFormat().toImageFormat();
                }
            }
        }
        return QTextImageFormat();
    }();
    // The image must be stored in the receiving document itself under the fragment's name, not
    // only in the buffer it came from.
    const QVariant stored = report.document().resource(QTextDocument::ImageResource, QUrl(f.name()));
    EXPECT_EQ(stored.value<QImage>().size(), QSize(40, 20));

    // A missing file throws a YsError whose text names the file.
    try {
        report.addPicture(home.path() + QStringLiteral("/Bmp/Ground/none.bmp"), 1);
        FAIL() << "a missing picture must throw";
    } catch (const YsError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("none.bmp")));
    }
}

} // namespace
