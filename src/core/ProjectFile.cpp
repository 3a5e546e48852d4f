/*
 * Converts between a Project and the .yss byte layout. That layout is a length-prefixed header,
 * then a little-endian position index (project list offset, object count, type table offset, one
 * offset per object), then the project's property block, a type table and one property block per
 * object. Reading builds a fresh Project under a bounds-checked ByteReader, and any Corrupt or
 * YsError becomes Unreadable. Only once the whole structure is read does it convert the project's
 * values, ask for the password and load each object. Writing stores the project and its live
 * objects, computes every offset from the block sizes, emits the bytes in one buffer and hands it
 * to saveFileAtomically.
 */
#include "ProjectFile.h"

#include "AtomicFile.h"
#include "Gbk.h"
#include "Kinds.h"
#include "Messages.h"
#include "Project.h"
#include "ProjectFileFormat.h"
#include "ProjectObject.h"
#include "PropertyList.h"
#include "YsError.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

namespace {

using namespace ProjectFileFormat;

// Thrown inside the reader when the bytes do not hold what the layout promises.
struct Corrupt
{
};

// Reads from the file's bytes; every length and offset is checked against what is left before use.
class ByteReader
{
public:
    // Only a reference is kept, so the byte array must outlive the reader.
    explicit ByteReader(const QByteArray& bytes)
        : m_bytes(bytes)
    { }

    quint32 size() const { return static_cast<quint32>(m_bytes.size()); }
    // This cannot wrap around, because seek and need keep m_pos at most size().
    quint32 remaining() const { return size() - m_pos; }

    void seek(quint32 pos)
    {
        // A position equal to size() is allowed; it is the end, and any read from there throws.
        if (pos > size()) {
            throw Corrupt{};
        }
        m_pos = pos;
    }
    quint8 byte()
    {
        need(1);
        return static_cast<quint8>(m_bytes[static_cast<qsizetype>(m_pos++)]);
    }
    quint32 u32()
    {
        need(4);
        // Little-endian whatever the host order; need(4) already checked that the four bytes
        // exist.
        const quint32 v = qFromLittleEndian<quint32>(m_bytes.constData() + m_pos);
        m_pos += 4;
        return v;
    }
    QByteArray bytes(quint32 n)
    {
        need(n);
        QByteArray out = m_bytes.mid(static_cast<qsizetype>(m_pos), static_cast<qsizetype>(n));
        m_pos += n;
        return out;
    }
    // One length byte, then that many bytes decoded from GBK, so a string holds at most 255 bytes.
    QString shortString() { return fromGbk(bytes(byte())); }

private:
    void need(quint32 n) const
    {
        // Comparing with remaining() instead of adding n to m_pos avoids an overflow on a huge
        // length.
        if (n > remaining()) {
            throw Corrupt{};
        }
    }

    const QByteArray& m_bytes;
    quint32 m_pos = 0;
};

void readPropertyFromFile(ByteReader& in, quint32 offset, PropertyList& list)
{
    // Seeking to an absolute offset lets the blocks be read in any order; a past-the-end offset
    // throws Corrupt.
    in.seek(offset);
    list.clear();
    const quint32 count = in.u32();
    // Example: a count of 0xFFFFFFFF in a 100-byte file is rejected here, before any loop or
    // allocation.
    if (count > in.remaining() / 2) { // every entry takes at least its two length bytes
        throw Corrupt{};
    }
    for (quint32 i = 0; i < count; ++i) {
        const QString name = in.shortString();
        const QString value = in.shortString();
        list.addValue(name, value);
    }
}

void appendU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void appendShortString(QByteArray& out, const QByteArray& gbk)
{
    // The cast keeps only the low byte of the length, so callers pass text already cut by toGbkCut
    // to kMaxShortString.
    out.append(static_cast<char>(static_cast<quint8>(gbk.size())));
    out.append(gbk);
}

// The block as written: when a name occurs more than once, every occurrence carries the last one's value.
QByteArray propertyBlock(const PropertyList& list)
{
    // insert overwrites, so each match key ends with the index of its last entry. Entries a=1,
    // b=2, a=3 are written as a=3, b=2, a=3, and the count stays 3.
    QHash<QString, int> last;
    for (int i = 0; i < list.count(); ++i) {
        last.insert(list.matchKeyAt(i), i);
    }
    QByteArray out;
    // The count covers every entry, duplicates included.
    appendU32(out, static_cast<quint32>(list.count()));
    for (int i = 0; i < list.count(); ++i) {
        appendShortString(out, toGbkCut(list.name(i), kMaxShortString));
        appendShortString(out, toGbkCut(list.record(last.value(list.matchKeyAt(i))).Value.toText(), kMaxShortString));
    }
    return out;
}

QString badValuesMessage(const QStringList& lines)
{
    return QStringLiteral("工程文件中下列参数值无法识别，已保留原值：\n") + lines.join(QLatin1Char('\n'));
}

ProjectFile::ReadResult fail(ProjectFile::Status status, const QString& message = {})
{
    // An empty message means no warning; Foreign and Cancelled use this to fail silently.
    if (!message.isEmpty()) {
        warnUser(message);
    }
    ProjectFile::ReadResult r;
    r.status = status;
    return r;
}

} // namespace

std::optional<ProjectFile::Header> ProjectFile::parseFileHeader(const QString& text)
{
    Header h;
    h.magic = text.left(kMagicLength);
    // The magic is not compared here; readBytes does that. A text no longer than the magic splits
    // into one part and gives std::nullopt.
    const QStringList parts = text.mid(kMagicLength).split(QLatin1Char('.'));
    if (parts.size() != 3) {
        return std::nullopt;
    }
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // Blanks around a number are allowed, but an empty part fails toInt and gives
        // std::nullopt.
        h.numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    return h;
}

quint32 ProjectFile::propertySizeInFile(const PropertyList& list)
{
    // Four bytes for the count, then per entry two length bytes plus the cut GBK name and value.
    // Example: one entry "ab" = "1" gives 4 + 2 + 2 + 1 = 9.
    quint32 size = 4;
    for (int i = 0; i < list.count(); ++i) {
        size += 2 + static_cast<quint32>(toGbkCut(list.name(i), kMaxShortString).size())
            + static_cast<quint32>(toGbkCut(list.record(i).Value.toText(), kMaxShortString).size());
    }
    return size;
}

QString ProjectFile::ensureExtension(const QString& fileName)
{
    // "A.YSS" does not match and becomes "A.YSS.yss".
    return fileName.endsWith(QLatin1String(".yss"), Qt::CaseSensitive) ? fileName : fileName + QStringLiteral(".yss");
}

ProjectFile::ReadResult ProjectFile::read(const QString& path)
{
    QFile file(path);
    // Existence is checked before opening, so a missing file and an unreadable one get different
    // messages.
    if (!file.exists()) {
        return fail(Status::NotFound, QStringLiteral("打开的文件不存在!"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(Status::Unreadable, QStringLiteral("读取文件出错！"));
    }
    return readBytes(file.readAll(), path);
}

ProjectFile::ReadResult ProjectFile::readBytes(const QByteArray& bytes, const QString& path)
{
    const QString readError = QStringLiteral("读取文件出错！");
    // Everything is read into a new project, so no caller-visible state exists until the result is
    // Ok.
    auto project = std::make_unique<Project>();
    project->FileName = path;
    std::vector<qint32> types;
    try {
        ByteReader in(bytes);
        // The first byte gives the header's length; the header bytes are taken as Latin-1.
        const QString headerText = QString::fromLatin1(in.bytes(in.byte()));
        // The magic is looked at before anything else: a foreign file is ignored silently.
        if (headerText.left(kMagicLength).toLower() != QLatin1String(kMagic)) {
            return fail(Status::Foreign);
        }
        const std::optional<Header> header = parseFileHeader(headerText);
        if (!header) {
            // A file with the right magic but unreadable numbers counts as corrupt and gets the
            // read error message.
            throw Corrupt{};
        }
        const int version = header->numbers[2];
        if (version > kVersion) {
            return fail(Status::Newer, QStringLiteral("工程版本比软件版本更新！请升级新程序"));
        }
        // An older version is read with the same layout after the notice; only a newer one is
        // refused.
        if (version < kVersion) {
            warnUser(QStringLiteral("您所打开的工程是老版本软件所创建,系统自动转换成新版本格式！"));
        }

        PositionIndex index;
        index.PrjListPos = in.u32();
        index.ObjCount = in.u32();
        index.TypeListPos = in.u32();
        // Each offset takes four bytes. Checking before reserve keeps a hostile count from causing
        // a huge allocation.
        if (index.ObjCount > in.remaining() / 4) {
            throw Corrupt{};
        }
        index.ObjListPos.reserve(index.ObjCount);
        for (quint32 i = 0; i < index.ObjCount; ++i) {
            index.ObjListPos.push_back(in.u32());
        }

        readPropertyFromFile(in, index.PrjListPos, project->PropList);
        // With no objects, the type table is not read; serialize lets the project list's count
        // take the place of that offset in this case.
        if (index.ObjCount > 0) {
            in.seek(index.TypeListPos);
            if (index.ObjCount > in.remaining() / 4) {
                throw Corrupt{};
            }
            for (quint32 i = 0; i < index.ObjCount; ++i) {
                types.push_back(static_cast<qint32>(in.u32()));
            }
        }
        for (quint32 i = 0; i < index.ObjCount; ++i) {
            // A YsError thrown while the objects are built, such as ProjectObject's constructor
            // throws when PicPath is empty, ends as Unreadable.
            ProjectObject* obj = createObjectOfType(types[i], *project);
            // Only the raw list is read here; the object's fields are filled after the password
            // check.
            readPropertyFromFile(in, index.ObjListPos[i], obj->PropList);
        }
    } catch (const Corrupt&) {
        return fail(Status::Unreadable, readError);
    } catch (const YsError&) {
        return fail(Status::Unreadable, readError);
    }

    QStringList bad;
    // The project's values are converted before the prompt because the stored password is one of
    // them.
    const QStringList projectBad = project->loadFromPropList();
    if (!projectBad.isEmpty()) {
        bad << QStringLiteral("工程信息：") + projectBad.join(QStringLiteral("、"));
    }

    if (!project->password.isEmpty()) {
        const std::optional<QString> typed
            = Messages::instance().askPassword(QStringLiteral("请输入密码"), QStringLiteral("输入工程文件密码:"));
        if (!typed) {
            return fail(Status::Cancelled);
        }
        // The typed text is compared exactly: not trimmed and case-sensitive.
        if (*typed != project->password) {
            return fail(Status::WrongPassword, QStringLiteral("输入的密码不正确,打开文件失败！"));
        }
    }

    // Objects are loaded only after a correct password, and all bad values are gathered into one
    // warning.
    for (size_t i = 0; i < project->ObjList.size(); ++i) {
        ProjectObject& obj = *project->ObjList[i];
        if (!obj.loadFromPropList()) {
            bad << QStringLiteral("“%1”：").arg(obj.Caption) + obj.badKeys().join(QStringLiteral("、"));
        }
        // The type table decides the kind: it chose the class, and the object must keep behaving as that class.
        obj.TypeId = types[i];
    }
    if (!bad.isEmpty()) {
        warnUser(badValuesMessage(bad));
    }
    // Opening leaves the project unmodified even after an old-version conversion or bad values.
    project->Modified = false;
    ReadResult r;
    r.status = Status::Ok;
    r.project = std::move(project);
    return r;
}

QByteArray ProjectFile::serialize(Project& project)
{
    project.storeToPropList();
    const std::vector<ProjectObject*> live = project.liveObjects();
    for (ProjectObject* obj : live) {
        obj->storeToPropList();
        // The objects' flags are cleared here, before the bytes reach the disk.
        obj->Modified = false;
    }
    // Deleted objects are left out, so they are not in the file written.
    const quint32 n = static_cast<quint32>(live.size());

    const QByteArray projectBlock = propertyBlock(project.PropList);
    std::vector<QByteArray> objectBlocks;
    objectBlocks.reserve(n);
    for (ProjectObject* obj : live) {
        objectBlocks.push_back(propertyBlock(obj->PropList));
    }

    PositionIndex index;
    index.PrjListPos = prjListPos(n);
    index.ObjCount = n;
    // The type table follows the project block directly, and the object blocks follow it. Example:
    // project block 30 bytes, objects of 20 and 25 bytes: TypeListPos = P+30, the objects start at
    // P+38 and P+58, and next = P+83, the file's size.
    index.TypeListPos = index.PrjListPos + static_cast<quint32>(projectBlock.size());
    quint32 next = index.TypeListPos + 4 * n;
    for (const QByteArray& block : objectBlocks) {
        index.ObjListPos.push_back(next);
        next += static_cast<quint32>(block.size());
    }

    QByteArray out;
    out.reserve(static_cast<qsizetype>(next));
    // The header's length byte, then the header, matching what readBytes reads first.
    out.append(static_cast<char>(kHeaderLength));
    out.append(kHeader, kHeaderLength);
    appendU32(out, index.PrjListPos);
    appendU32(out, index.ObjCount);
    appendU32(out, index.TypeListPos);
    for (quint32 pos : index.ObjListPos) {
        appendU32(out, pos);
    }
    // Zero gap up to the project list; with no objects the list's count overwrites the type table offset.
    out.resize(static_cast<qsizetype>(index.PrjListPos), '\0');
    out.append(projectBlock);
    for (ProjectObject* obj : live) {
        // A negative TypeId wraps to a large unsigned value; readBytes casts it back to qint32.
        appendU32(out, static_cast<quint32>(obj->TypeId));
    }
    for (const QByteArray& block : objectBlocks) {
        out.append(block);
    }
    return out;
}

bool ProjectFile::write(Project& project)
{
    QString reason;
    if (!saveFileAtomically(project.FileName, serialize(project), &reason)) {
        warnUser(QStringLiteral("保存工程文件失败，原文件未被改动！\n%1\n%2").arg(project.FileName, reason));
        // The project stays modified even though serialize already cleared the objects' flags.
        project.Modified = true;
        return false;
    }
    project.Modified = false;
    return true;
}
