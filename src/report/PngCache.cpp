#include "PngCache.h"

#include <QBuffer>
#include <QCache>
#include <QColorSpace>
#include <QHash>
#include <QImage>
#include <QMutex>

#include <cstring>

namespace {

// Bounds on what the cache holds, in bytes of PNG (and of the kept images): a long session in the desktop program
// keeps only the recent pictures.
constexpr qsizetype kMaxBytesByKey = 32 * 1024 * 1024;
constexpr qsizetype kMaxBytesByContent = 64 * 1024 * 1024;

// A picture encoded before and the image it came from, to tell a true match from an equal hash.
struct Entry
{
    QImage image;
    QByteArray png;
};

struct Cache
{
    QMutex mutex;
    // Copies of one image share its cacheKey, which changes whenever the pixels are changed through QImage: a
    // cheap first look.
    QCache<qint64, QByteArray> byKey{kMaxBytesByKey};
    // Images made separately with equal pixels (the same sketch in every book) meet here.
    QCache<size_t, Entry> byContent{kMaxBytesByContent};
};

Cache& cache()
{
    static Cache c;
    return c;
}

size_t contentHash(const QImage& image)
{
    size_t h = qHashMulti(0, image.width(), image.height(), int(image.format()), image.bytesPerLine());
    return qHashBits(image.constBits(), size_t(image.sizeInBytes()), h);
}

// Everything the PNG writer puts into the file, not just what QImage::operator== looks at.
bool sameFile(const QImage& a, const QImage& b)
{
    if (a.cacheKey() == b.cacheKey()) {
        return true;
    }
    return a.format() == b.format() && a.size() == b.size() && a.bytesPerLine() == b.bytesPerLine()
        && a.dotsPerMeterX() == b.dotsPerMeterX() && a.dotsPerMeterY() == b.dotsPerMeterY() && a.offset() == b.offset()
        && a.colorTable() == b.colorTable() && a.colorSpace() == b.colorSpace() && a.text() == b.text()
        && std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
}

QByteArray encodeNow(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        return {};
    }
    return png;
}

} // namespace

namespace PngCache {

QByteArray encode(const QImage& image)
{
    if (image.isNull()) {
        return {};
    }
    Cache& c = cache();
    const qint64 key = image.cacheKey();
    {
        QMutexLocker lock(&c.mutex);
        if (const QByteArray* png = c.byKey.object(key)) {
            return *png;
        }
    }
    const size_t hash = contentHash(image);
    {
        QMutexLocker lock(&c.mutex);
        if (const Entry* e = c.byContent.object(hash); e && sameFile(e->image, image)) {
            const QByteArray png = e->png;
            c.byKey.insert(key, new QByteArray(png), png.size());
            return png;
        }
    }
    // Encoded outside the lock: two threads meeting the same new picture both encode it, to the same bytes.
    const QByteArray png = encodeNow(image);
    if (png.isEmpty()) {
        return {};
    }
    QMutexLocker lock(&c.mutex);
    c.byKey.insert(key, new QByteArray(png), png.size());
    c.byContent.insert(hash, new Entry{image, png}, png.size() + image.sizeInBytes());
    return png;
}

void clear()
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    c.byKey.clear();
    c.byContent.clear();
}

} // namespace PngCache
