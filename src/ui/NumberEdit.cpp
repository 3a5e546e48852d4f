/*
 * A line edit for a real or an integer number. Typing is limited to digits, a minus into an empty
 * field and, for reals, a single point. On leaving the field, checkOnExit fills blanks, replaces
 * unreadable text with 0 and can reformat to m_mydec places. It then checks MinValue..MaxValue
 * and, on failure, warns and puts the focus back. runExit wraps that check with a reentry guard
 * and then calls the m_onExit callback. value() reads the text according to the type.
 */
#include "NumberEdit.h"

#include "core/Messages.h"
#include "core/NumberText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <cmath>

namespace {

// An empty field, a lone point and a lone minus all count as "no number yet" and become zero on
// exit.
bool isBlankNumber(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("-");
}

// The value as shown with `decimals` places.
double rounded(double x, int decimals)
{
    // Rounds by formatting to `decimals` places and parsing the result back. If that text does not
    // parse, x is returned unchanged.
    return textToReal(formatFixedDecimals(x, decimals)).value_or(x);
}

} // namespace

NumberEdit::NumberEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // The 8-character limit includes the sign and the point.
    setText(QStringLiteral("0.00"));
    setMaxLength(8);
}

double NumberEdit::value()
{
    if (m_editType == EditFloat) {
        if (const auto v = textToReal(text())) {
            return *v;
        }
    } else if (const auto n = textToInteger(text().trimmed()); n && !text().contains(QLatin1Char('.'))) {
        return *n;
    }
    // Unreadable text is cleared as a side effect, so the field is empty afterwards and reads as
    // 0.
    clear();
    return 0;
}

void NumberEdit::setValue(double value)
{
    setText(realToText(value));
}

void NumberEdit::setDecimals(int decimals)
{
    // Zero or negative places fall back to 2. The text is padded only when FormatNumPoint is set,
    // whereas setNumberType pads regardless.
    m_mydec = decimals <= 0 ? 2 : decimals;
    if (m_editType == EditFloat && FormatNumPoint) {
        setText(padDecimals(text(), m_mydec));
    }
}

void NumberEdit::setNumberType(NumberType type)
{
    m_editType = type;
    if (type == EditFloat) {
        setText(padDecimals(text(), m_mydec));
    } else {
        // Switching to integers throws the current text away.
        setText(QStringLiteral("0"));
    }
}

QString NumberEdit::padDecimals(const QString& text, int decimals)
{
    // Text without a point is returned unchanged. Short fractions are padded, for example "3.5"
    // with 3 places becomes "3.500", but longer ones are never cut, so "3.14159" with 2 places
    // stays as it is.
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0) {
        return text;
    }
    QString padded = text;
    while (padded.size() - point - 1 < decimals) {
        padded += QLatin1Char('0');
    }
    return padded;
}

void NumberEdit::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    // Keys without a character (arrows, Delete, shortcuts) stay with the edit; typed characters are filtered.
    if (t.size() != 1 || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter || !t.at(0).isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = t.at(0);
    const QString current = text();
    // A point in integer mode is not a digit, so it is swallowed below.
    bool accept = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (c == QLatin1Char('-')) {
        // The minus is allowed only when the whole text is empty, wherever the cursor is.
        accept = current.isEmpty();
    } else if (m_editType == EditFloat) {
        // The system's decimal key (a comma on many keyboards) types the point: the text is always read with ".".
        const QString separator = QLocale::system().decimalPoint();
        if (c == QLatin1Char('.') || (separator.size() == 1 && c == separator.at(0))) {
            // A second point is swallowed: the key is accepted but nothing is inserted.
            if (!current.contains(QLatin1Char('.'))) {
                insert(QStringLiteral("."));
            }
            event->accept();
            return;
        }
    }
    if (accept) {
        QLineEdit::keyPressEvent(event);
    } else {
        event->accept();
    }
}

void NumberEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Leaving for another window (a message box, a menu) is not leaving the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        return;
    }
    runExit();
}

void NumberEdit::runExit()
{
    // Keeps the check and the callback from starting again while one is already running.
    if (m_inExit) {
        return;
    }
    m_inExit = true;
    checkOnExit();
    // The callback runs even when the check refused the value.
    if (m_onExit) {
        m_onExit();
    }
    m_inExit = false;
}

void NumberEdit::refuse(const QString& message)
{
    // Stays set until a later check passes.
    m_error = true;
    warnUser(message);
    setFocus();
    selectAll();
}

bool NumberEdit::checkOnExit()
{
    // With ShowError off nothing is checked or reformatted, and m_error keeps its last value.
    if (!ShowError) {
        return true;
    }
    if (m_editType == EditFloat) {
        if (isBlankNumber(text())) {
            setText(QStringLiteral("0.0"));
        }
        const auto v = textToReal(text());
        if (!v) {
            setText(QStringLiteral("0"));
            refuse(QStringLiteral("数据非法，自动置为0！"));
            return false;
        }
        // The text is reformatted before the range test, but the test uses the parsed value *v,
        // not the reformatted text.
        if (FormatNumPoint) {
            setText(formatFixedDecimals(*v, m_mydec));
        }
        if (MinValue != MaxValue) {
            // Above the range only when the value as shown exceeds the bound as shown; below it whenever it is
            // below the true minimum, so a value that merely rounds to the minimum never passes.
            const double hi = rounded(MaxValue, m_mydec);
            if (rounded(*v, m_mydec) > hi || *v < MinValue) {
                // The message quotes the rounded maximum.
                refuse(QStringLiteral("请输入 %1 到 %2 之间的实数！").arg(realToText(MinValue), realToText(hi)));
                return false;
            }
        }
    } else {
        if (isBlankNumber(text())) {
            setText(QStringLiteral("0"));
        }
        const QString t = text().trimmed();
        // Any point is refused, even in "3.0", in line with value().
        const auto n = t.contains(QLatin1Char('.')) ? std::nullopt : textToInteger(t);
        if (!n) {
            setText(QStringLiteral("0"));
            refuse(QStringLiteral("数据非法，自动置为0！"));
            return false;
        }
        if (MinValue != MaxValue) {
            // Only whole numbers inside the bounds pass, for example 0.5..9.7 allows 1 to 9.
            const double lo = std::ceil(MinValue);
            const double hi = std::floor(MaxValue);
            if (*n > hi || *n < lo) {
                refuse(QStringLiteral("请输入 %1 到 %2 之间的整数！").arg(realToText(lo), realToText(hi)));
                return false;
            }
        }
    }
    // Reached only after every check passed.
    m_error = false;
    return true;
}
