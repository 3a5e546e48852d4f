#include "PngCache.h"

#include <QBuffer>
#include <QCache>
#include <QColorSpace>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QStandardPaths>
#include <QtEndian>

#include <cstring>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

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

// A 128-bit digest that is the same in every process (QHash's seeds are not), fast enough to run over every pixel
// of a book's pictures: four 64-bit lanes in the manner of xxHash, folded two ways. Not for hostile input; a disk
// entry is only ever our own encoding of our own pictures.
struct Digest
{
    quint64 a = 0;
    quint64 b = 0;
    bool operator==(const Digest&) const = default;
};

constexpr quint64 kP1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 kP2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 kP3 = 0x165667B19E3779F9ULL;
constexpr quint64 kP4 = 0x85EBCA77C2B2AE63ULL;
constexpr quint64 kP5 = 0x27D4EB2F165667C5ULL;

constexpr quint64 rotl(quint64 x, int r)
{
    return (x << r) | (x >> (64 - r));
}

quint64 word(const uchar* p)
{
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return qFromLittleEndian(w);
}

quint64 mixRound(quint64 acc, quint64 input)
{
    return rotl(acc + input * kP2, 31) * kP1;
}

quint64 avalanche(quint64 h, quint64 m)
{
    h ^= h >> 33;
    h *= m;
    h ^= h >> 29;
    h *= kP3;
    h ^= h >> 32;
    return h;
}

Digest digestOf(const void* data, size_t size, Digest seed = {})
{
    const auto* p = static_cast<const uchar*>(data);
    const uchar* const end = p + size;
    quint64 v[4] = {seed.a + kP1 + kP2, seed.b + kP2, seed.a ^ 0x5bd1e995ULL, seed.b - kP1};
    while (end - p >= 32) {
        for (quint64& lane : v) {
            lane = mixRound(lane, word(p));
            p += 8;
        }
    }
    quint64 tail = size * kP5;
    while (end - p >= 8) {
        tail = rotl(tail ^ mixRound(0, word(p)), 27) * kP1 + kP4;
        p += 8;
    }
    while (p < end) {
        tail = rotl(tail ^ (*p++ * kP5), 11) * kP1;
    }
    const quint64 a = rotl(v[0], 1) + rotl(v[1], 7) + rotl(v[2], 12) + rotl(v[3], 18) + tail;
    const quint64 b = rotl(v[3], 3) + rotl(v[2], 13) + rotl(v[1], 23) + rotl(v[0], 41) + rotl(tail, 29);
    return {avalanche(a, kP2), avalanche(b ^ a, kP4)};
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

// The same for a digest: the properties sameFile compares, then the pixels.
Digest fileDigest(const QImage& image, Digest seed)
{
    QByteArray head;
    QDataStream s(&head, QIODevice::WriteOnly);
    s << qint32(image.width()) << qint32(image.height()) << qint32(image.format()) << qint64(image.bytesPerLine())
      << qint32(image.dotsPerMeterX()) << qint32(image.dotsPerMeterY()) << image.offset() << image.colorTable()
      << (image.colorSpace().isValid() ? image.colorSpace().iccProfile() : QByteArray());
    for (const QString& key : image.textKeys()) {
        s << key << image.text(key);
    }
    return digestOf(image.constBits(), size_t(image.sizeInBytes()),
                    digestOf(head.constData(), size_t(head.size()), seed));
}

size_t contentHash(const QImage& image)
{
    size_t h = qHashMulti(0, image.width(), image.height(), int(image.format()), image.bytesPerLine());
    return qHashBits(image.constBits(), size_t(image.sizeInBytes()), h);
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

// The text a library's version function gives, when Qt's process has that library loaded; empty otherwise.
template<class Function, class... Args> QByteArray libraryVersion(const char* name, Args... args)
{
#ifdef Q_OS_UNIX
    if (void* symbol = dlsym(RTLD_DEFAULT, name)) {
        const char* v = reinterpret_cast<Function>(symbol)(args...);
        return v ? QByteArray(v) : QByteArray();
    }
#else
    Q_UNUSED(name);
#endif
    return {};
}

// A picture with flat areas, a gradient, lines and curves, encoded now.
QByteArray probeBytes()
{
    QImage probe(96, 64, QImage::Format_RGB32);
    probe.fill(Qt::white);
    for (int y = 0; y < probe.height(); ++y) {
        for (int x = 0; x < 32; ++x) {
            probe.setPixel(x, y, qRgb(x * 8, y * 4, (x * y) & 0xff));
        }
    }
    QPainter p(&probe);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawLine(34, 2, 94, 61);
    p.drawEllipse(QRectF(40, 8, 40, 30));
    p.fillRect(60, 40, 30, 20, Qt::black);
    p.end();
    return encodeNow(probe);
}

// The encoder a disk entry was made by: Qt's version with the versions of the PNG and deflate libraries it calls,
// so a newer library never answers with an older one's bytes. Where those libraries cannot be asked (built into
// Qt), the bytes Qt gives for a probe picture stand in for their versions.
Digest encoderDigest()
{
    // png_get_libpng_ver(png_const_structrp) and zlibVersion(void).
    const QByteArray png = libraryVersion<const char* (*)(const void*)>("png_get_libpng_ver", nullptr);
    const QByteArray zlib = libraryVersion<const char* (*)()>("zlibVersion");
    const QByteArray tag = QByteArray(qVersion()) + '|' + png + '|' + zlib + '|'
        + (png.isEmpty() || zlib.isEmpty() ? probeBytes() : QByteArray());
    return digestOf(tag.constData(), size_t(tag.size()));
}

// A disk entry: magic, the picture's digest, the PNG's size and digest, the PNG.
constexpr char kMagic[8] = {'Y', 'S', 'P', 'N', 'G', '\x01', '\r', '\n'};
constexpr qsizetype kHeaderSize = 8 + 16 + 8 + 16;
// Larger entries are not kept on disk (no report picture comes near it).
constexpr qsizetype kMaxDiskPng = 64 * 1024 * 1024;

void putDigest(char* out, Digest d)
{
    qToLittleEndian(d.a, out);
    qToLittleEndian(d.b, out + 8);
}

Digest getDigest(const char* in)
{
    return {qFromLittleEndian<quint64>(in), qFromLittleEndian<quint64>(in + 8)};
}

QString entryName(Digest key)
{
    return QStringLiteral("%1%2.png-entry").arg(key.a, 16, 16, QLatin1Char('0')).arg(key.b, 16, 16, QLatin1Char('0'));
}

// The PNG of a whole, intact entry for `key`; empty otherwise.
QByteArray readEntry(const QString& path, Digest key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const qint64 size = file.size();
    if (size <= kHeaderSize || size > kHeaderSize + kMaxDiskPng) {
        return {};
    }
    const QByteArray all = file.readAll();
    if (all.size() != size) {
        return {};
    }
    const char* h = all.constData();
    const quint64 pngSize = qFromLittleEndian<quint64>(h + 24);
    if (std::memcmp(h, kMagic, sizeof kMagic) != 0 || !(getDigest(h + 8) == key)
        || pngSize != quint64(size - kHeaderSize)) {
        return {};
    }
    const char* png = h + kHeaderSize;
    if (!(digestOf(png, size_t(pngSize)) == getDigest(h + 32))) {
        return {};
    }
    return all.mid(kHeaderSize);
}

// Writes the entry under a temporary name and renames it into place, so no reader ever sees half of it. Nothing
// is flushed to the disk: an entry a crash leaves short fails its digest and is made again.
void writeEntry(const QString& folder, const QString& path, Digest key, const QByteArray& png)
{
    if (png.size() > kMaxDiskPng || !QDir().mkpath(folder)) {
        return;
    }
    QByteArray all(kHeaderSize, Qt::Uninitialized);
    char* h = all.data();
    std::memcpy(h, kMagic, sizeof kMagic);
    putDigest(h + 8, key);
    qToLittleEndian(quint64(png.size()), h + 24);
    putDigest(h + 32, digestOf(png.constData(), size_t(png.size())));
    all += png;
    static QAtomicInteger<quint32> counter;
    const QString temporary = path
        + QStringLiteral(".%1-%2.tmp").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    const bool written = file.write(all) == all.size() && file.flush();
    file.close();
    std::error_code error;
    if (written) {
        std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(path).toStdString(),
                                error);
    }
    if (!written || error) {
        QFile::remove(temporary);
    }
}

QString defaultFolder()
{
    if (qEnvironmentVariableIsSet("YUNSHAN_CACHE")) {
        const QString env = qEnvironmentVariable("YUNSHAN_CACHE");
        return env == QLatin1String("off") ? QString() : env;
    }
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/yunshan/png");
}

struct Cache
{
    QMutex mutex;
    // Copies of one image share its cacheKey, which changes whenever the pixels are changed through QImage: a
    // cheap first look.
    QCache<qint64, QByteArray> byKey{kMaxBytesByKey};
    // Images made separately with equal pixels (the same sketch in every book) meet here.
    QCache<size_t, Entry> byContent{kMaxBytesByContent};
    bool folderKnown = false;
    QString folder;
    bool encoderKnown = false;
    Digest encoder;
};

Cache& cache()
{
    static Cache c;
    return c;
}

// The disk entry's path and key for the image, or an empty path when there are no disk entries.
std::pair<QString, Digest> diskEntryOf(const QImage& image)
{
    Cache& c = cache();
    QString folder;
    Digest encoder;
    {
        QMutexLocker lock(&c.mutex);
        if (!c.folderKnown) {
            c.folder = defaultFolder();
            c.folderKnown = true;
        }
        folder = c.folder;
        if (folder.isEmpty()) {
            return {};
        }
        if (!c.encoderKnown) {
            c.encoder = encoderDigest();
            c.encoderKnown = true;
        }
        encoder = c.encoder;
    }
    const Digest key = fileDigest(image, encoder);
    return {folder + QLatin1Char('/') + entryName(key), key};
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
    // Read or encoded outside the lock: two threads meeting the same new picture both make it, to the same bytes.
    const auto [path, diskKey] = diskEntryOf(image);
    QByteArray png = path.isEmpty() ? QByteArray() : readEntry(path, diskKey);
    if (png.isEmpty()) {
        png = encodeNow(image);
        if (png.isEmpty()) {
            return {};
        }
        if (!path.isEmpty()) {
            writeEntry(QFileInfo(path).absolutePath(), path, diskKey, png);
        }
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

QString diskFolder()
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    if (!c.folderKnown) {
        c.folder = defaultFolder();
        c.folderKnown = true;
    }
    return c.folder;
}

void setDiskFolder(const QString& folder)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    c.folder = folder;
    c.folderKnown = true;
}

} // namespace PngCache
