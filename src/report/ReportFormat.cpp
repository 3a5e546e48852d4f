/*
 * Number-to-text helpers for the calculation books. formatSci marks its exponent with "#", which
 * ReportDocument::addLine shows as superscript, and addFormat passes formatPrintf's output to
 * addLine. formatPrintf reads its format once from left to right and takes the arguments in order,
 * one for each %d, %f or %s.
 */
#include "ReportFormat.h"

#include "core/NumberText.h"

#include <charconv>
#include <cmath>

QString formatFixed(int decimals, double x)
{
    // The parameter order is the reverse of formatFixedDecimals'.
    return formatFixedDecimals(x, decimals);
}

QString formatInt(qint64 n)
{
    return QString::number(n);
}

QString formatSci(double x)
{
    if (!std::isfinite(x)) {
        // Infinities and NaN skip the mantissa and exponent form.
        return realToText(x);
    }
    int exponent = 0;
    if (x != 0.0) {
        // The decimal exponent of the value's 15-digit form, then the mantissa rounded to three decimals.
        char buf[64];
        // Precision 14 gives 15 significant digits: 123456 gives "1.23456000000000e+05", so the
        // exponent is 5 and the mantissa "1.235".
        const std::to_chars_result res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
        const QString sci = QString::fromLatin1(buf, static_cast<qsizetype>(res.ptr - buf));
        const int e = sci.indexOf(QLatin1Char('e'));
        exponent = sci.mid(e + 1).toInt();
        QString mantissa = formatFixedDecimals(sci.left(e).toDouble(), 3);
        // Rounding can reach ten: 999.96 has mantissa 9.9996, which rounds to "10.000" and becomes
        // "1.000×10#3#".
        if (mantissa == QLatin1String("10.000") || mantissa == QLatin1String("-10.000")) {
            mantissa = mantissa.startsWith(QLatin1Char('-')) ? QStringLiteral("-1.000") : QStringLiteral("1.000");
            ++exponent;
        }
        return mantissa + QStringLiteral("×10#") + QString::number(exponent) + QLatin1Char('#');
    }
    return QStringLiteral("0.000×10#0#");
}

QString formatPrintf(const QString& format, const QVariantList& args)
{
    QString out;
    // Counts the arguments used. %% and specifiers this formatter does not know take none.
    int next = 0;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        int j = i + 1;
        if (j < format.size() && format[j] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            i = j;
            continue;
        }
        bool leftAlign = false;
        bool zeroPad = false;
        // The flags may come in any order and may repeat; "-" wins over "0" when the padding is
        // chosen.
        while (j < format.size() && (format[j] == QLatin1Char('-') || format[j] == QLatin1Char('0'))) {
            leftAlign = leftAlign || format[j] == QLatin1Char('-');
            zeroPad = zeroPad || format[j] == QLatin1Char('0');
            ++j;
        }
        int width = 0;
        while (j < format.size() && format[j].isDigit()) {
            width = width * 10 + format[j].digitValue();
            ++j;
        }
        int precision = -1;
        // A "." with no digits after it means precision 0.
        if (j < format.size() && format[j] == QLatin1Char('.')) {
            precision = 0;
            ++j;
            while (j < format.size() && format[j].isDigit()) {
                precision = precision * 10 + format[j].digitValue();
                ++j;
            }
        }
        // A specifier that runs off the end is copied as written: "%5" at the end stays "%5".
        if (j >= format.size()) {
            out += format.mid(i);
            break;
        }
        // Lowercased, so %D, %F and %S work the same as %d, %f and %s.
        const QChar type = format[j].toLower();
        // Beyond the last argument an invalid QVariant stands in, which formats as empty text for
        // every type.
        const QVariant arg = next < args.size() ? args[next] : QVariant();
        QString piece;
        bool numeric = false;
        if (type == QLatin1Char('d')) {
            piece = arg.isValid() ? QString::number(arg.toLongLong()) : QString();
            numeric = true;
        } else if (type == QLatin1Char('f')) {
            // Without a precision, six decimals, as in printf.
            piece = arg.isValid() ? formatFixedDecimals(arg.toDouble(), precision < 0 ? 6 : precision) : QString();
            numeric = true;
        } else if (type == QLatin1Char('s')) {
            piece = arg.toString();
            if (precision >= 0) {
                piece = piece.left(precision);
            }
        } else {
            // The flags and width are kept too, and no argument is used: "%5x" stays "%5x".
            out += format.mid(i, j - i + 1); // not a specifier this formatter knows: kept as written
            i = j;
            continue;
        }
        ++next;
        // Width only pads; a longer piece is never cut.
        if (piece.size() < width) {
            const QString pad(width - piece.size(),
                              numeric && zeroPad && !leftAlign ? QLatin1Char('0') : QLatin1Char(' '));
            if (leftAlign) {
                piece += pad;
            } else if (numeric && zeroPad && piece.startsWith(QLatin1Char('-'))) {
                // The sign stays in front of the zeros: "%06.1f" with -2.5 gives "-002.5".
                piece = QLatin1Char('-') + pad + piece.mid(1);
            } else {
                // Right-aligned with blanks: "%5d" with 42 gives "   42".
                piece = pad + piece;
            }
        }
        out += piece;
        i = j;
    }
    return out;
}
