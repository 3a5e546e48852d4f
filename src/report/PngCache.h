#pragma once

#include <QByteArray>

class QImage;

// The PNG bytes of report pictures, kept in memory once made. A batch of books shows the same pictures (the
// program's own, and sketches drawn from equal values) again and again, and encoding every one anew was most of
// what writing those books as RTF or HTML cost.
namespace PngCache {

// The picture as PNG, the same bytes QImage::save(..., "PNG") gives; empty when it cannot be encoded. Not for an
// image made on a buffer that is then changed behind QImage's back: its cacheKey would stay the same.
QByteArray encode(const QImage& image);

// Forgets every picture (tests and benchmarks start a run as a new process would).
void clear();

} // namespace PngCache
