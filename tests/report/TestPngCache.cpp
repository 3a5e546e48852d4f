#include "report/PngCache.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What the writers produced before pictures were kept: the image encoded right now.
QByteArray encodedNow(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A small sketch: white, a frame and a diagonal, as the report sketches are drawn.
QImage sketch()
{
    QImage image(40, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawRect(2, 2, 35, 19);
    p.drawLine(2, 2, 37, 21);
    return image;
}

// After a picture has been encoded, a second picture made from it must give its own bytes, whether the cache
// holds them or not: same pixels and same file give the same bytes, anything the file shows differently must
// not be answered from the first.
TEST(PngCache, GivesTheBytesOfEncodingNowWhateverWasEncodedBefore)
{
    struct Case
    {
        const char* name;
        std::function<QImage(QImage&)> second; // may change the first in place
        bool sameFileAsFirst;
    };
    const Case cases[] = {
        {"a copy", [](QImage& first) { return first; }, true},
        {"drawn again with the same pixels", [](QImage&) { return sketch(); }, true},
        {"changed after encoding",
         [](QImage& first) {
             first.setPixel(5, 5, qRgb(255, 0, 0));
             return first;
         },
         false},
        {"changed in a copy",
         [](QImage& first) {
             QImage copy = first;
             copy.setPixel(5, 5, qRgb(0, 0, 255));
             return copy;
         },
         false},
        {"another resolution",
         [](QImage&) {
             QImage image = sketch();
             image.setDotsPerMeterX(5906);
             image.setDotsPerMeterY(5906);
             return image;
         },
         false},
        {"a text chunk",
         [](QImage&) {
             QImage image = sketch();
             image.setText(QStringLiteral("Title"), QStringLiteral("立杆"));
             return image;
         },
         false},
        {"another pixel format", [](QImage&) { return sketch().convertToFormat(QImage::Format_ARGB32); }, false},
        {"mirrored, same size", [](QImage&) { return sketch().mirrored(true, false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PngCache::clear();
        QImage first = sketch();
        const QByteArray firstBytes = PngCache::encode(first);
        ASSERT_EQ(firstBytes, encodedNow(first));
        const QImage second = c.second(first);
        const QByteArray expected = encodedNow(second);
        EXPECT_EQ(expected == firstBytes, c.sameFileAsFirst); // the case shows what it says
        EXPECT_EQ(PngCache::encode(second), expected);
        EXPECT_EQ(PngCache::encode(second), expected); // and again, now from the cache
    }
}

} // namespace
