/*
 * Builds a calculation book by appending to a QTextDocument. Each writer operation holds an
 * EditBlock, edits at the document's end, and finishes with finishLine. finishLine opens the next
 * empty paragraph in the base format and resets the current format to the base, so a style chosen
 * with setTextStyle lasts for one line. m_base comes from clear or setBaseStyle; m_current is the
 * base plus whatever styles were applied since the last line. Pictures become image resources
 * under names that are unique across the program, which lets appendDocument copy them together
 * with the text.
 */
#include "ReportDocument.h"

#include "PictureStore.h"
#include "core/YsError.h"

#include <QAtomicInt>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace {

// The face of the default font, and of every style applyStyle sets.
const QString kFace = QStringLiteral("宋体");

// Picture resources are named uniquely in the whole program, so moving content between documents keeps them.
QString newImageName()
{
    // Atomic, so documents on different threads never share a name; fetchAndAdd returns the old
    // value, so the first name is "ys-image-1.png".
    static QAtomicInt counter;
    return QStringLiteral("ys-image-%1.png").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// Groups the edits of one writer operation. Outside an edit block every insertion asks the paragraph's layout where
// the cursor stands, which shapes the paragraph's text again; a book being written never needs that.
class EditBlock
{
public:
    explicit EditBlock(QTextDocument& document)
        : m_cursor(&document)
    {
        m_cursor.beginEditBlock();
    }
    // Ends the block when the writer operation leaves its scope, also when it leaves by an
    // exception.
    ~EditBlock() { m_cursor.endEditBlock(); }
    EditBlock(const EditBlock&) = delete;
    EditBlock& operator=(const EditBlock&) = delete;

private:
    QTextCursor m_cursor;
};

// CR and LF each count as a break; callers fold a CR LF pair into one.
bool isBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

ReportDocument::ReportDocument()
    : m_document(std::make_unique<QTextDocument>())
{
    clear();
}

ReportDocument::~ReportDocument() = default;

int ReportDocument::indentBlanks(int indent)
{
    static const int blanks[] = {13, 3, 8, 14, 16, 30};
    // Any code outside 0-5 gives no blanks: indentBlanks(6) and indentBlanks(-1) are both 0.
    return indent >= 0 && indent <= 5 ? blanks[indent] : 0;
}

void ReportDocument::applyStyle(QTextCharFormat& format, int style)
{
    // The face is set before the range check, so an out-of-range code still sets it.
    format.setFontFamilies({kFace});
    struct Style
    {
        QColor colour;
        double size;
        // With -1 the weight is left as it was. Because setTextStyle applies styles on top of
        // m_current, setTextStyle(4) followed by setTextStyle(3) still gives bold text.
        int bold; // -1 unchanged
    };
    static const Style styles[] = {
        {QColor(255, 0, 0), 18, 1}, {QColor(0, 0, 255), 14, -1}, {QColor(0, 128, 0), 10, -1},
        {QColor(0, 0, 0), 10, -1},  {QColor(0, 0, 0), 10, 1},    {QColor(255, 0, 0), 10, -1},
        {QColor(0, 0, 0), 16, -1},  {QColor(255, 0, 0), 14, -1},
    };
    if (style < 0 || style > 7) {
        return;
    }
    const Style& s = styles[style];
    format.setForeground(s.colour);
    format.setFontPointSize(s.size);
    if (s.bold >= 0) {
        format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    }
}

void ReportDocument::clear()
{
    m_document->clear();
    QFont font(kFace);
    font.setPointSizeF(10);
    m_document->setDefaultFont(font);
    // The base is rebuilt from an empty format with normal weight, so no bold is kept from an
    // earlier base.
    m_base = QTextCharFormat();
    m_base.setFontWeight(QFont::Normal);
    applyStyle(m_base, 3);
    m_current = m_base;
    // Gives the document's first, empty paragraph the base format, as finishLine does for every
    // later one.
    QTextCursor(m_document.get()).setBlockCharFormat(m_base);
}

void ReportDocument::setBaseStyle(int style)
{
    // Starts from a fresh format, and dropping m_current also discards a style that was selected
    // but not yet used.
    m_base = QTextCharFormat();
    m_base.setFontWeight(QFont::Normal);
    applyStyle(m_base, style);
    m_current = m_base;
}

void ReportDocument::setTextStyle(int style)
{
    applyStyle(m_current, style);
}

void ReportDocument::addLine(const ReportText& text, int indent)
{
    EditBlock edit(*m_document);
    // The indent blanks become part of the scanned text; being spaces, they are never markers.
    ReportText full(QString(indentBlanks(indent), QLatin1Char(' ')));
    full.append(text);
    const QString& s = full.text();

    // Markers pair up in order; an opening marker without a partner later in the line styles nothing.
    std::vector<int> role(static_cast<size_t>(s.size()), 0); // 0 text, 1 subscript marker, 2 superscript marker
    std::vector<bool> opens(static_cast<size_t>(s.size()), false);
    for (const QChar marker : {QLatin1Char('$'), QLatin1Char('#')}) {
        std::vector<int> positions;
        for (int i = 0; i < s.size(); ++i) {
            if (s[i] == marker && !full.isVerbatim(i)) {
                positions.push_back(i);
                role[static_cast<size_t>(i)] = marker == QLatin1Char('$') ? 1 : 2;
            }
        }
        // Markers of one kind pair in order: the even-numbered ones open and the odd-numbered ones
        // close. In "a#2#b#" the third "#" opens nothing, yet it is still dropped from the text
        // and switches superscript off.
        for (size_t k = 0; k + 1 < positions.size(); k += 2) {
            opens[static_cast<size_t>(positions[k])] = true;
        }
    }

    QTextCursor cursor(m_document.get());
    cursor.movePosition(QTextCursor::End);
    bool sub = false;
    bool super = false;
    QString run;
    // Writes the gathered text in the current format. Superscript wins when both states are on.
    auto flush = [&] {
        if (run.isEmpty()) {
            return;
        }
        QTextCharFormat f = m_current;
        f.setVerticalAlignment(super ? QTextCharFormat::AlignSuperScript
                                     : (sub ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal));
        cursor.insertText(run, f);
        run.clear();
    };
    for (int i = 0; i < s.size(); ++i) {
        const int r = role[static_cast<size_t>(i)];
        if (r != 0) {
            flush();
            bool& state = r == 1 ? sub : super;
            // A closing or unpaired marker switches its own state off; the "$" and "#" states are
            // independent of each other.
            state = opens[static_cast<size_t>(i)] ? true : false;
            continue;
        }
        if (isBreak(s[i])) {
            flush();
            // A CR LF pair makes a single paragraph break; a lone CR or LF also makes one.
            if (s[i] == QLatin1Char('\r') && i + 1 < s.size() && s[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            // The new paragraph keeps m_current, so a style holds across CR LF breaks within one
            // line.
            cursor.insertBlock(QTextBlockFormat(), m_current);
            continue;
        }
        run += s[i];
    }
    flush();
    // The final empty paragraph comes from here, which is why a text ending in CR LF leaves an
    // empty line after it.
    finishLine();
}

void ReportDocument::addText(const ReportText& text, int style, int indent)
{
    setTextStyle(style);
    addLine(text, indent);
}

void ReportDocument::addFormat(const QString& format, int style, int indent, const QVariantList& args)
{
    setTextStyle(style);
    addLine(formatPrintf(format, args), indent);
}

void ReportDocument::appendPlain(const QString& text, const QTextCharFormat& format)
{
    // Opens no edit block of its own: its callers already hold one. Empty runs are inserted as
    // well, so breaks in a row give empty paragraphs.
    QTextCursor cursor(m_document.get());
    cursor.movePosition(QTextCursor::End);
    QString run;
    for (int i = 0; i < text.size(); ++i) {
        if (isBreak(text[i])) {
            cursor.insertText(run, format);
            run.clear();
            if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            cursor.insertBlock(QTextBlockFormat(), format);
            continue;
        }
        run += text[i];
    }
    cursor.insertText(run, format);
}

void ReportDocument::addRawLine(const QString& text)
{
    EditBlock edit(*m_document);
    appendPlain(text, m_current);
    finishLine();
}

void ReportDocument::addBlankLine()
{
    EditBlock edit(*m_document);
    finishLine();
}

void ReportDocument::addPicture(const QString& path, int indent)
{
    // Checked before loading, so a missing picture file throws nothing in a book written only for
    // its verdict.
    if (m_picturesOmitted) {
        return;
    }
    const QImage image = PictureStore::load(path);
    if (image.isNull()) {
        throw YsError(QStringLiteral("计算书图片%1无法读取！").arg(path));
    }
    addImage(image, indent);
}

void ReportDocument::addImage(const QImage& image, int indent)
{
    if (m_picturesOmitted) {
        return;
    }
    EditBlock edit(*m_document);
    // The blanks and the picture share one paragraph, and finishLine ends it.
    appendPlain(QString(indentBlanks(indent), QLatin1Char(' ')), m_current);
    const QString name = newImageName();
    // The resource holds the QImage itself; the format's width and height are the image's size in
    // pixels.
    m_document->addResource(QTextDocument::ImageResource, QUrl(name), QVariant(image));
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    QTextCursor cursor(m_document.get());
    cursor.movePosition(QTextCursor::End);
    cursor.insertImage(format);
    finishLine();
}

void ReportDocument::appendDocument(const ReportDocument& other)
{
    EditBlock edit(*m_document);
    // Fragments do not carry image resources: copy them first under their (program-wide unique) names.
    for (QTextBlock b = other.document().begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QString name = f.toImageFormat().name();
                // A name that is already present is overwritten with the same picture, since names
                // are unique across the program.
                m_document->addResource(QTextDocument::ImageResource, QUrl(name),
                                        other.document().resource(QTextDocument::ImageResource, QUrl(name)));
            }
        }
    }
    // The cursor needs a non-const document; it only selects and reads.
    QTextCursor source(const_cast<QTextDocument*>(&other.document()));
    source.select(QTextCursor::Document);
    // An empty source leaves the text and m_current as they were; only the resource copying above
    // has run.
    if (!source.hasSelection()) {
        return;
    }
    QTextCursor cursor(m_document.get());
    cursor.movePosition(QTextCursor::End);
    cursor.insertFragment(source.selection());
    // Matches finishLine, so a style selected before the append does not carry over to the next
    // line.
    m_current = m_base;
}

void ReportDocument::finishLine()
{
    QTextCursor cursor(m_document.get());
    cursor.movePosition(QTextCursor::End);
    // The char format of the new empty paragraph is the base, so the next line starts from it.
    cursor.insertBlock(QTextBlockFormat(), m_base);
    m_current = m_base;
}

QString ReportDocument::plainText() const
{
    return m_document->toPlainText();
}

bool ReportDocument::isEmpty() const
{
    return m_document->isEmpty();
}
