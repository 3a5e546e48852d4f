#include "PictureStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QtEndian>

namespace {

QMutex g_mutex;

QHash<QString, QImage>& cache()
{
    static QHash<QString, QImage> images;
    return images;
}

// The entry of `dir` named `name` without regard to letter case; empty when none.
QString findEntry(const QString& dir, const QString& name)
{
    if (QFileInfo::exists(dir + QLatin1Char('/') + name)) {
        return name;
    }
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0) {
            return e;
        }
    }
    return {};
}

// The program's pictures are uncompressed 24-bit bitmaps (tools/pictures writes them). Qt's reader takes a few
// dozen instructions a pixel for those, which was most of what loading a book's pictures cost; this reads them
// into the very image Qt's reader gives (RGB32, bottom row last in the file, the file's resolution) at a fraction.
// Any other kind of bitmap, or a header it does not expect, is left to Qt: a null image here means "not mine".
QImage readPlainBitmap(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = f.readAll();
    constexpr qsizetype kFileHeader = 14;
    constexpr qsizetype kInfoHeader = 40;
    if (bytes.size() < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M') {
        return {};
    }
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 offset = qFromLittleEndian<quint32>(d + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(d + 14);
    const qint32 width = qFromLittleEndian<qint32>(d + 18);
    const qint32 height = qFromLittleEndian<qint32>(d + 22);
    const quint16 planes = qFromLittleEndian<quint16>(d + 26);
    const quint16 bits = qFromLittleEndian<quint16>(d + 28);
    const quint32 compression = qFromLittleEndian<quint32>(d + 30);
    const qint32 dpmX = qFromLittleEndian<qint32>(d + 38);
    const qint32 dpmY = qFromLittleEndian<qint32>(d + 42);
    const quint32 colours = qFromLittleEndian<quint32>(d + 46);
    constexpr qint32 kMaxSide = 16384;
    if (infoSize != kInfoHeader || planes != 1 || bits != 24 || compression != 0 || colours != 0 || width <= 0
        || height <= 0 || width > kMaxSide || height > kMaxSide || dpmX <= 0 || dpmY <= 0
        || offset != quint32(kFileHeader + kInfoHeader)) {
        return {};
    }
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    if (bytes.size() < qsizetype(offset) + stride * height) {
        return {};
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    image.setDotsPerMeterX(dpmX);
    image.setDotsPerMeterY(dpmY);
    for (qint32 y = 0; y < height; ++y) {
        const uchar* in = d + offset + stride * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (qint32 x = 0; x < width; ++x, in += 3) {
            out[x] = qRgb(in[2], in[1], in[0]);
        }
    }
    return image;
}

QImage readPicture(const QString& file)
{
    if (file.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        if (QImage image = readPlainBitmap(file); !image.isNull()) {
            return image;
        }
    }
    QImage image;
    image.load(file);
    return image;
}

} // namespace

namespace PictureStore {

QString resolve(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo(p).isFile()) {
        return p;
    }
    const bool absolute = p.startsWith(QLatin1Char('/'));
    QString dir = absolute ? QString() : QStringLiteral(".");
    for (const QString& part : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString entry = findEntry(dir.isEmpty() ? QStringLiteral("/") : dir, part);
        if (entry.isEmpty()) {
            return {};
        }
        dir += QLatin1Char('/') + entry;
    }
    if (!absolute) {
        dir = dir.mid(2);
    }
    return QFileInfo(dir).isFile() ? dir : QString();
}

QImage load(const QString& path)
{
    {
        QMutexLocker lock(&g_mutex);
        const auto it = cache().constFind(path);
        if (it != cache().constEnd()) {
            return *it;
        }
    }
    const QString file = resolve(path);
    const QImage image = file.isEmpty() ? QImage() : readPicture(file);
    if (!image.isNull()) {
        QMutexLocker lock(&g_mutex);
        cache().insert(path, image);
    }
    return image;
}

} // namespace PictureStore
