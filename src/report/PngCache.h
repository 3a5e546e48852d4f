#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// The PNG bytes of report pictures, kept once made: in memory for the process, and on disk in the user's cache
// folder for the next process. A batch of books shows the same pictures (the program's own, and sketches drawn
// from equal values) again and again, and encoding every one anew was most of what writing those books as RTF,
// ODT or HTML cost; a single book from the command line paid it in full on every run.
//
// A disk entry is found by the picture's content (pixels and everything else the PNG carries) and by the encoder
// that made it (Qt's version and the bytes it gives for a probe picture), so a newer library never answers with
// an older one's bytes. Entries are written atomically; one that is truncated, altered or for another picture is
// ignored and written anew. What comes back is always the bytes encoding the image right now would give.
namespace PngCache {

// The picture as PNG, the same bytes QImage::save(..., "PNG") gives; empty when it cannot be encoded. Not for an
// image made on a buffer that is then changed behind QImage's back: its cacheKey would stay the same.
QByteArray encode(const QImage& image);

// Forgets every picture held in memory (tests and benchmarks start a run as a new process would). The disk
// entries stay.
void clear();

// The folder of the disk entries: $YUNSHAN_CACHE if set ("off" for none), else <user's cache folder>/yunshan/png.
// An empty text turns the disk entries off; a folder that cannot be written is the same as none.
QString diskFolder();
void setDiskFolder(const QString& folder);

} // namespace PngCache
