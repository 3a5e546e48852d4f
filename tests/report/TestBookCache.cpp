#include "TempHome.h"
#include "report/PictureStore.h"
#include "report/PngCache.h"
#include "report/ReportDocument.h"
#include "report/ReportExport.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QtEndian>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// A sketch as the books draw them: white, lines, a filled area, text.
QImage drawn(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawLine(2, 2, width - 3, height - 3);
    p.drawLine(2 + seed, height - 3, width - 3, 2);
    p.fillRect(width / 3, height / 3, width / 4 + seed, height / 5, QColor(40 * seed % 255, 90, 160));
    p.drawText(4, height - 6, QStringLiteral("q=%1 kN/m 立杆").arg(seed));
    return image;
}

// A book with the program's pictures (bitmaps beside it, loaded by name) and sketches, one of them twice.
class Book
{
public:
    explicit Book(const QString& dir)
    {
        const QString bmp = dir + QStringLiteral("/Ground/Mqmax.bmp");
        QDir().mkpath(dir + QStringLiteral("/Ground"));
        drawn(148, 73, 1).save(bmp, "BMP");
        report.addLine(QStringLiteral("一、参数信息"), 0);
        report.addPicture(dir + QStringLiteral("/ground\\MQMAX.bmp"), 4);
        report.addLine(QStringLiteral("小横杆的计算"), 1);
        report.addImage(drawn(480, 190, 2), 4);
        report.addImage(drawn(480, 190, 3), 4);
        report.addImage(drawn(480, 190, 2), 4);
    }
    ReportDocument report;
};

// An ODT file carries the time each part was written (DOS time and date); everything else must be equal.
QByteArray withoutZipTimes(QByteArray zip)
{
    for (qsizetype at = 0; at + 16 <= zip.size(); ++at) {
        const quint32 signature = qFromLittleEndian<quint32>(zip.constData() + at);
        if (signature == 0x04034b50) { // local file header: time and date at 10
            std::memset(zip.data() + at + 10, 0, 4);
        } else if (signature == 0x02014b50) { // central directory entry: at 12
            std::memset(zip.data() + at + 12, 0, 4);
        }
    }
    return zip;
}

QByteArray bytesOf(const QTextDocument& document, ExportFormat format)
{
    const QByteArray bytes = exportBytes(document, format);
    return format == ExportFormat::Odt ? withoutZipTimes(bytes) : bytes;
}

class PictureCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folderBefore = PngCache::diskFolder();
        PngCache::clear();
        PngCache::setDiskFolder(home.file(QStringLiteral("cache")));
    }
    void TearDown() override
    {
        PngCache::clear();
        PngCache::setDiskFolder(m_folderBefore);
    }
    QStringList entries() const { return QDir(home.file(QStringLiteral("cache"))).entryList(QDir::Files, QDir::Name); }
    QString entry(const QString& name) const { return home.file(QStringLiteral("cache/") + name); }

    TempHome home;

private:
    QString m_folderBefore;
};

constexpr ExportFormat kPictureForms[] = {ExportFormat::Rtf, ExportFormat::Html, ExportFormat::Odt};

// A book is the same file whatever the cache holds: nothing, its own entries from before, or entries that were
// damaged or swapped meanwhile. Each damaged entry is written anew and serves the next process.
TEST_F(PictureCache, ABookIsTheSameFileWithAColdAWarmOrADamagedCache)
{
    const Book book(home.file(QStringLiteral("Bmp")));
    const QTextDocument& doc = book.report.document();

    // What the writers gave before any picture was kept anywhere.
    PngCache::setDiskFolder(QString());
    std::map<ExportFormat, QByteArray> expected;
    for (ExportFormat f : kPictureForms) {
        PngCache::clear();
        expected[f] = bytesOf(doc, f);
        ASSERT_FALSE(expected[f].isEmpty());
    }
    PngCache::setDiskFolder(home.file(QStringLiteral("cache")));

    for (ExportFormat f : kPictureForms) {
        SCOPED_TRACE(exportExtension(f).toStdString());
        PngCache::clear();
        EXPECT_EQ(bytesOf(doc, f), expected[f]) << "cold";
        PngCache::clear();
        EXPECT_EQ(bytesOf(doc, f), expected[f]) << "warm";
    }
    const QStringList names = entries();
    ASSERT_EQ(names.size(), 3); // the bitmap and two distinct sketches; no temporary file left behind
    std::map<QString, QByteArray> good;
    for (const QString& n : names) {
        good[n] = readFile(entry(n));
    }

    struct Damage
    {
        const char* name;
        std::function<QByteArray(const QByteArray& entry, const QByteArray& other)> apply;
    };
    const Damage damages[] = {
        {"empty", [](const QByteArray&, const QByteArray&) { return QByteArray(); }},
        {"cut short", [](const QByteArray& e, const QByteArray&) { return e.left(e.size() / 2); }},
        {"one byte of the PNG changed",
         [](const QByteArray& e, const QByteArray&) {
             QByteArray d = e;
             d[d.size() - 20] = char(d[d.size() - 20] ^ 0x5a);
             return d;
         }},
        {"a byte of the header changed",
         [](const QByteArray& e, const QByteArray&) {
             QByteArray d = e;
             d[10] = char(d[10] ^ 1);
             return d;
         }},
        {"longer than written", [](const QByteArray& e, const QByteArray&) { return e + QByteArray(7, 'x'); }},
        {"another picture's entry", [](const QByteArray&, const QByteArray& other) { return other; }},
        {"not an entry at all", [](const QByteArray&, const QByteArray&) { return QByteArray(4096, '\0'); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        for (qsizetype i = 0; i < names.size(); ++i) {
            writeFile(entry(names[i]), d.apply(good[names[i]], good[names[(i + 1) % names.size()]]));
        }
        for (ExportFormat f : kPictureForms) {
            SCOPED_TRACE(exportExtension(f).toStdString());
            PngCache::clear();
            EXPECT_EQ(bytesOf(doc, f), expected[f]);
        }
        EXPECT_EQ(entries(), names);
        for (const QString& n : names) {
            EXPECT_EQ(readFile(entry(n)), good[n]) << n.toStdString() << " written anew";
        }
    }
}

// A cache folder that cannot be written (a file stands where it should be) costs the encoding, never the book.
TEST_F(PictureCache, AFolderThatCannotBeWrittenIsTheSameAsNone)
{
    const Book book(home.file(QStringLiteral("Bmp")));
    PngCache::setDiskFolder(QString());
    const QByteArray expected = exportBytes(book.report.document(), ExportFormat::Rtf);
    writeFile(home.file(QStringLiteral("blocked")), "a file");
    PngCache::setDiskFolder(home.file(QStringLiteral("blocked/png")));
    for (int run = 0; run < 2; ++run) {
        PngCache::clear();
        EXPECT_EQ(exportBytes(book.report.document(), ExportFormat::Rtf), expected);
    }
}

// Writing the ODT file puts PNG bytes in place of the pictures for a while; the document keeps its own images.
TEST_F(PictureCache, AnOdtFileLeavesTheDocumentsPicturesAsTheyWere)
{
    const Book book(home.file(QStringLiteral("Bmp")));
    const QTextDocument& doc = book.report.document();
    auto images = [&doc] {
        std::map<QString, qint64> keys;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isImageFormat()) {
                    const QString name = it.fragment().charFormat().toImageFormat().name();
                    const QVariant r = doc.resource(QTextDocument::ImageResource, QUrl(name));
                    keys[name] = r.metaType() == QMetaType::fromType<QImage>() ? r.value<QImage>().cacheKey() : -1;
                }
            }
        }
        return keys;
    };
    const auto before = images();
    ASSERT_EQ(before.size(), 4u);
    QByteArray plain;
    {
        QBuffer buffer(&plain);
        buffer.open(QIODevice::WriteOnly);
        QTextDocumentWriter(&buffer, "odf").write(&doc);
    }
    EXPECT_EQ(bytesOf(doc, ExportFormat::Odt), withoutZipTimes(plain));
    EXPECT_EQ(images(), before);
}

// The program's bitmaps are read by a reader of its own; the image must be the one Qt's reader gives, in every
// property a writer looks at, and what that reader does not take is read by Qt.
TEST(PictureStoreBitmaps, ReadAsQtReadsThem)
{
    TempHome home;
    struct Case
    {
        const char* name;
        QImage image;
        const char* format;
    };
    QImage indexed = drawn(37, 11, 4).convertToFormat(QImage::Format_Indexed8);
    QImage mono = drawn(33, 9, 5).convertToFormat(QImage::Format_Mono);
    QImage argb = drawn(21, 13, 6).convertToFormat(QImage::Format_ARGB32);
    argb.setPixel(3, 3, qRgba(10, 20, 30, 40));
    QImage dense = drawn(30, 20, 7);
    dense.setDotsPerMeterX(11811);
    dense.setDotsPerMeterY(5906);
    const Case cases[] = {
        {"width 148", drawn(148, 73, 1), "BMP"},
        // Rows padded by 1, 2, 3 and 0 bytes.
        {"width 1", drawn(1, 5, 1), "BMP"},
        {"width 2", drawn(2, 5, 1), "BMP"},
        {"width 3", drawn(3, 5, 1), "BMP"},
        {"width 4", drawn(4, 1, 1), "BMP"},
        {"another resolution", dense, "BMP"},
        {"palette", indexed, "BMP"},
        {"one bit", mono, "BMP"},
        {"alpha", argb, "BMP"},
        {"a PNG under a .bmp name", drawn(20, 10, 2), "PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = home.file(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_'))
                                       + QStringLiteral(".bmp"));
        ASSERT_TRUE(c.image.save(file, c.format));
        const QImage qt(file);
        ASSERT_FALSE(qt.isNull());
        const QImage ours = PictureStore::load(file);
        EXPECT_EQ(ours.format(), qt.format());
        EXPECT_EQ(ours.size(), qt.size());
        EXPECT_EQ(ours.bytesPerLine(), qt.bytesPerLine());
        EXPECT_EQ(ours.dotsPerMeterX(), qt.dotsPerMeterX());
        EXPECT_EQ(ours.dotsPerMeterY(), qt.dotsPerMeterY());
        EXPECT_EQ(ours.offset(), qt.offset());
        EXPECT_EQ(ours.colorTable(), qt.colorTable());
        EXPECT_EQ(ours.colorSpace(), qt.colorSpace());
        EXPECT_EQ(ours.text(), qt.text());
        EXPECT_TRUE(ours == qt);
        EXPECT_EQ(PngCache::encode(ours), PngCache::encode(qt.copy())) << "the same PNG";
    }
}

// A bitmap cut short or with a header out of range is never read past its end; it is left to Qt, which makes an
// image of the same form of it or none (the pixels it never read are not compared), and it never stops the
// program.
TEST(PictureStoreBitmaps, DamagedFilesAreLeftToQt)
{
    TempHome home;
    const QString good = home.file(QStringLiteral("good.bmp"));
    ASSERT_TRUE(drawn(40, 30, 1).save(good, "BMP"));
    const QByteArray bytes = readFile(good);
    auto withInt = [&bytes](int at, qint32 value) {
        QByteArray d = bytes;
        qToLittleEndian(value, d.data() + at);
        return d;
    };
    const std::pair<const char*, QByteArray> cases[] = {
        {"cut in the pixels", bytes.left(bytes.size() - 100)},
        {"cut in the header", bytes.left(30)},
        {"huge width", withInt(18, 1 << 30)},
        {"negative width", withInt(18, -40)},
        {"height upside down", withInt(22, -30)},
        {"pixels beyond the end", withInt(10, int(bytes.size()))},
        {"compressed", withInt(30, 1)},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        const QString file
            = home.file(QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".bmp"));
        writeFile(file, content);
        const QImage qt(file);
        const QImage ours = PictureStore::load(file);
        EXPECT_EQ(ours.isNull(), qt.isNull());
        if (!qt.isNull()) {
            EXPECT_EQ(ours.format(), qt.format());
            EXPECT_EQ(ours.size(), qt.size());
        }
    }
}

} // namespace
