#include "TempHome.h"
#include "calc/ground/FloorStandingScaffold.h"
#include "refdata/ReferenceData.h"
#include "report/ReportDocument.h"
#include "report/ReportExport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A saved book opens in a word processor as what it is: LibreOffice converts the RTF (and the same bytes under
// the ".Doc" name) to plain text, and the book's Chinese lines, sub- and superscripts come back as written.
// The check needs LibreOffice; a machine without it skips, saying so.
TEST(BookInWordProcessor, LibreOfficeReadsTheSavedBookBack)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        GTEST_SKIP() << "soffice (LibreOffice) is not installed: the word-processor check of saved books is skipped";
    }
    ASSERT_TRUE(referenceData().isOpen()) << referenceData().openError().toStdString();
    TempHome home;
    FloorStandingScaffold obj;
    obj.Caption = QStringLiteral("东立面落地架");
    obj.WindLoadValid = true;
    ReportDocument report;
    obj.writeReport(report);

    const QStringList names = {QStringLiteral("book.rtf"), QStringLiteral("book2.Doc")};
    for (const QString& name : names) {
        QString error;
        ASSERT_TRUE(exportReport(report.document(), home.file(name), ExportFormat::Rtf, &error)) << error.toStdString();
    }
    const QString out = home.file(QStringLiteral("txt"));
    QProcess office;
    office.setProgram(soffice);
    office.setArguments({QStringLiteral("-env:UserInstallation=file://") + home.file(QStringLiteral("profile")),
                         QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                         QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), out,
                         home.file(names[0]), home.file(names[1])});
    office.start();
    ASSERT_TRUE(office.waitForFinished(180000)) << "LibreOffice did not finish";
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();

    // LibreOffice's text filter writes runs of blanks as six-per-em spaces and breaks some lines where a script
    // ends, so lines are compared without their blanks, and every Chinese character must come back.
    auto bare = [](QString t) {
        t.remove(QChar(0xFEFF));
        t.remove(QChar(0x2006));
        t.remove(QRegularExpression(QStringLiteral("\\s+")));
        return t;
    };
    auto chineseCount = [](const QString& t) {
        return std::count_if(t.begin(), t.end(),
                             [](QChar ch) { return ch.unicode() >= 0x4E00 && ch.unicode() <= 0x9FFF; });
    };
    const QString expected = report.document().toPlainText();
    for (const QString& base : {QStringLiteral("book"), QStringLiteral("book2")}) {
        SCOPED_TRACE(base.toStdString());
        const QString text = QString::fromUtf8(readFile(out + QStringLiteral("/") + base + QStringLiteral(".txt")));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(chineseCount(text), chineseCount(expected));
        const QString flat = bare(text);
        qsizetype at = 0;
        for (const char* line :
             {"东立面落地架计算书", "一、参数信息:", "计算的脚手架为双排脚手架搭设高度为 20.0 米，立杆采用单立管；",
              "施工荷载均布参数(kN/m2):3.000；", "二、大横杆的计算:", "五、脚手架荷载标准值:", "N = 1.2NG+1.4NQ",
              "六、立杆的稳定性计算:", "满足要求！", "八、连墙件的计算:", "九、立杆的地基承载力计算:"}) {
            const qsizetype found = flat.indexOf(bare(QString::fromUtf8(line)), at);
            EXPECT_GE(found, 0) << line;
            at = std::max(at, found);
        }
    }
}

} // namespace
