/*
 * Tests pin how numbers become text and back. realToText writes the shortest form with at most
 * fifteen significant digits, and the text parsers accept only plain decimal forms, giving an
 * empty optional otherwise. The fixed-decimal formatters round halves away from zero on the
 * decimal form. everyConversion runs every conversion under the C locale and under a comma-decimal
 * locale, and the two outputs must match. PropValue tests check that each stored kind converts to
 * the others, and that a boolean's text reads back as the same boolean.
 */
#include "CommaLocale.h"
#include "QtPrinters.h"
#include "core/NumberText.h"
#include "core/PropValue.h"

#include <gtest/gtest.h>

namespace {

// One expected result: the exact text realToText must give for the value.
struct RealCase
{
    double value;
    const char* text;
};

// The cases mark where fixed form turns into exponent form. 0.0001 stays fixed but 0.00001 becomes
// 1E-5, and 123456789012345 stays fixed but 1e15 switches. A sixteen-digit integer is rounded to
// fifteen digits, so 1234567890123456 becomes 1.23456789012346E15. -0.0 loses its sign.
TEST(NumberText, RealToTextIsShortestWithFifteenDigits)
{
    const RealCase cases[] = {
        {0.1 + 0.2, "0.3"}, // not the round-trip form 0.30000000000000004
        {3, "3"},
        {2.5, "2.5"},
        {-4, "-4"},
        {18.6, "18.6"},
        {0.55, "0.55"},
        {100, "100"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.0001, "0.0001"}, // smallest magnitude still written in fixed form
        {0.00001, "1E-5"},
        {1.2e-5, "1.2E-5"},
        {-2.5e-7, "-2.5E-7"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e-300, "1E-300"},
        {-0.0, "0"},
    };
    for (const RealCase& c : cases) {
        EXPECT_EQ(realToText(c.value), QString::fromLatin1(c.text)) << c.text;
    }
}

// EXPECT_DOUBLE_EQ allows a few units in the last place, so the round trip need not return the
// same bits.
TEST(NumberText, RealTextRoundTripsThroughTheParser)
{
    for (double v : {0.3, 18.6, 1.2e-5, 1e15, -1234.5678, 0.05, 2.06e5}) {
        const std::optional<double> back = textToReal(realToText(v));
        ASSERT_TRUE(back.has_value()) << v;
        EXPECT_DOUBLE_EQ(*back, v);
    }
}

// Only decimal forms parse; comma decimals, hex, inf, NaN and non-ASCII digits are refused. 1e400
// gives no value, while 1e-400 reads as zero.
TEST(NumberText, TextToRealAcceptsDecimalFormsOnly)
{
    EXPECT_EQ(textToReal(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(textToReal(QStringLiteral("  2 ")), 2.0);
    EXPECT_EQ(textToReal(QStringLiteral("-3.25e2")), -325.0);
    EXPECT_EQ(textToReal(QStringLiteral("1E-5")), 1e-5);
    EXPECT_EQ(textToReal(QStringLiteral(".5")), 0.5);
    EXPECT_EQ(textToReal(QStringLiteral("5.")), 5.0);
    EXPECT_EQ(textToReal(QStringLiteral("+1.5")), 1.5);
    EXPECT_EQ(textToReal(QStringLiteral("1e-400")), 0.0); // underflow reads as zero
    EXPECT_FALSE(textToReal(QStringLiteral("1e400")).has_value());
    for (const char* bad : {"", " ", "abc", "1,5", "1.2.3", "inf", "NAN", "0x10", "1e", "--1", "1 2", "١"}) {
        EXPECT_FALSE(textToReal(QString::fromUtf8(bad)).has_value()) << bad;
    }
}

TEST(NumberText, IntegerAndBooleanTexts)
{
    EXPECT_EQ(textToInteger(QStringLiteral("12")), 12);
    EXPECT_EQ(textToInteger(QStringLiteral("-3")), -3);
    // Integer text goes through the real parser first, so 1e3 reads as 1000. 3000000000 gives no
    // value.
    EXPECT_EQ(textToInteger(QStringLiteral("2.5")), 2); // halves go to the even neighbour
    EXPECT_EQ(textToInteger(QStringLiteral("3.5")), 4);
    EXPECT_EQ(textToInteger(QStringLiteral("1e3")), 1000);
    EXPECT_FALSE(textToInteger(QStringLiteral("3000000000")).has_value());
    EXPECT_FALSE(textToInteger(QStringLiteral("zwei")).has_value());

    // The words true and false match in any case. Numeric text reads as true when nonzero, so "0"
    // is false and "2.5" is true. "yes" gives no value.
    EXPECT_EQ(textToBoolean(QStringLiteral("True")), true);
    EXPECT_EQ(textToBoolean(QStringLiteral("FALSE")), false);
    EXPECT_EQ(textToBoolean(QStringLiteral("true")), true);
    EXPECT_EQ(textToBoolean(QStringLiteral("0")), false);
    EXPECT_EQ(textToBoolean(QStringLiteral("2.5")), true);
    EXPECT_FALSE(textToBoolean(QStringLiteral("yes")).has_value());
}

// formatShort keeps at least one and at most two decimals: 3 gives "3.0" and 1.23456 gives "1.23".
TEST(NumberText, formatShort)
{
    EXPECT_EQ(formatShort(3), QStringLiteral("3.0"));
    EXPECT_EQ(formatShort(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(formatShort(1.23456), QStringLiteral("1.23"));
    EXPECT_EQ(formatShort(-4), QStringLiteral("-4.0"));
    EXPECT_EQ(formatShort(1.8), QStringLiteral("1.8"));
    EXPECT_EQ(formatShort(0.125), QStringLiteral("0.13")); // an exact half goes up, as engineers round
}

TEST(NumberText, FixedDecimalsRoundHalvesAwayFromZeroOnTheDecimalForm)
{
    EXPECT_EQ(formatFixedDecimals(2.5, 0), QStringLiteral("3"));
    EXPECT_EQ(formatFixedDecimals(-2.5, 0), QStringLiteral("-3"));
    EXPECT_EQ(formatFixedDecimals(0.125, 2), QStringLiteral("0.13"));
    // The double nearest 1.005 lies below the half, yet the result is 1.01, so rounding works on
    // the decimal form and not on the stored bits.
    EXPECT_EQ(formatFixedDecimals(1.005, 2), QStringLiteral("1.01")); // stored just below the half, read as 1.005
    EXPECT_EQ(formatFixedDecimals(9.9996, 3), QStringLiteral("10.000"));
    EXPECT_EQ(formatFixedDecimals(0.0, 2), QStringLiteral("0.00"));
    EXPECT_EQ(formatFixedDecimals(2060000.0, 1), QStringLiteral("2060000.0"));
    EXPECT_EQ(formatFixedDecimals(0.000123, 3), QStringLiteral("0.000"));
    EXPECT_EQ(formatFixedDecimals(0.00051, 3), QStringLiteral("0.001"));
    EXPECT_EQ(formatFixedDecimals(0.1 + 0.2, 16), QStringLiteral("0.3000000000000000"));
    EXPECT_EQ(formatFixedDecimals(12.3456, 3), QStringLiteral("12.346"));
    // A negative value that rounds to zero prints without a sign; at the half, -0.0005 rounds away
    // to -0.001.
    EXPECT_EQ(formatFixedDecimals(-0.0004, 3), QStringLiteral("0.000"));
    EXPECT_EQ(formatFixedDecimals(-0.0005, 3), QStringLiteral("-0.001"));
}

// Every conversion between numbers and text, as one text, so the two locales can be compared in one line.
QString everyConversion()
{
    QStringList out;
    for (double v : {1.8, 0.3, -1234.5678, 1.2e-5, 2.06e5, 0.125, 1.0 / 3.0}) {
        out << realToText(v) << formatFixedDecimals(v, 3) << formatFixedDecimals(v, 1) << formatShort(v);
    }
    for (const char* text : {"1.8", "0.3", "-3.25e2", "1,5", "2.5"}) {
        const QString t = QString::fromLatin1(text);
        // Each parsed text adds whether it parsed and its value; a failed parse falls back to -1
        // or false, so a failure also shows in the joined string.
        out << booleanToText(textToReal(t).has_value()) << realToText(textToReal(t).value_or(-1))
            << integerToText(textToInteger(t).value_or(-1)) << booleanToText(textToBoolean(t).value_or(false));
    }
    return out.join(QLatin1Char('|'));
}

TEST(NumberText, NoConversionDependsOnTheLocale)
{
    QString underC;
    {
        // The block ends the C locale before the comma locale is set.
        CommaLocale c(CommaLocale::useC);
        underC = everyConversion();
    }
    // The C-locale output is checked on its own, or two equally wrong outputs would still compare
    // equal.
    EXPECT_TRUE(underC.startsWith(QStringLiteral("1.8|1.800|1.8|1.8|0.3|0.300|0.3|0.3|"))) << underC.toStdString();
    CommaLocale comma;
    // On a machine without a comma-decimal locale the comparison cannot run, so the test is
    // skipped.
    if (!comma.active()) {
        GTEST_SKIP() << CommaLocale::skipReason;
    }
    EXPECT_EQ(everyConversion(), underC);
}

TEST(PropValue, ConversionsOfEachKind)
{
    EXPECT_EQ(PropValue().toText(), QString());
    EXPECT_EQ(PropValue().toReal(), 0.0);
    EXPECT_EQ(PropValue().toInteger(), 0);
    EXPECT_EQ(PropValue().toBoolean(), false);

    EXPECT_EQ(PropValue(qint32(-7)).toText(), QStringLiteral("-7"));
    EXPECT_EQ(PropValue(qint32(2)).toBoolean(), true);
    EXPECT_EQ(PropValue(0.1 + 0.2).toText(), QStringLiteral("0.3"));
    // A real 2.5 becomes the integer 2, the same half-to-even result textToInteger gives.
    EXPECT_EQ(PropValue(2.5).toInteger(), 2);
    EXPECT_EQ(PropValue(true).toText(), QStringLiteral("True"));
    EXPECT_EQ(PropValue(false).toText(), QStringLiteral("False"));
    // A boolean holds no real value, even though its text reads back as a boolean.
    EXPECT_FALSE(PropValue(true).toReal().has_value());

    // What a boolean writes, a boolean reads back.
    EXPECT_EQ(PropValue(PropValue(true).toText()).toBoolean(), true);
    EXPECT_EQ(PropValue(PropValue(false).toText()).toBoolean(), false);
    EXPECT_EQ(PropValue(QStringLiteral("1.8")).toReal(), 1.8);
    EXPECT_FALSE(PropValue(QStringLiteral("")).toReal().has_value());
}

} // namespace
