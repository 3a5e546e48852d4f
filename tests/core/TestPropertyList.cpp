/*
 * Tests PropertyList, a list of named values, and the GBK helpers that bound its names. Lookups
 * match names regardless of ASCII case and surrounding blanks, and the last matching entry wins. A
 * name that is not found leaves getValue's destination untouched. Names are stored cut to at most
 * 255 GBK bytes, always ending on a whole character.
 */
#include "QtPrinters.h"
#include "core/Gbk.h"
#include "core/PropertyList.h"

#include <gtest/gtest.h>

namespace {

TEST(PropertyList, LookupIgnoresCaseAndBlanksAndTakesTheLastMatch)
{
    PropertyList list;
    list.addValue(QStringLiteral("a"), PropValue(qint32(1)));
    list.addValue(QStringLiteral("A "), PropValue(qint32(2)));
    EXPECT_EQ(list.count(), 2); // adding never replaces
    PropValue v;
    // Both "a" and "A " match, so the later entry's value 2 is read.
    list.getValue(QStringLiteral("a"), v);
    EXPECT_EQ(v.toInteger(), 2);

    list.addValue(QStringLiteral(" PRJNAME"), PropValue(QStringLiteral("工程")));
    ASSERT_NE(list.findItem(QStringLiteral("prjName")), nullptr);
    EXPECT_EQ(list.findItem(QStringLiteral("prjName"))->Value.toText(), QStringLiteral("工程"));
    // Only ASCII letters fold: full-width letters are other characters.
    EXPECT_EQ(list.findItem(QStringLiteral("ａ")), nullptr);
}

TEST(PropertyList, MissingNameLeavesTheDestinationUnchanged)
{
    PropertyList list;
    EXPECT_EQ(list.findItem(QStringLiteral("x")), nullptr); // empty list
    PropValue empty;
    list.getValue(QStringLiteral("x"), empty);
    EXPECT_TRUE(empty.isEmpty());
    // An empty value reads as 0.0 when taken as a real.
    EXPECT_EQ(empty.toReal(), 0.0);

    list.addValue(QStringLiteral("y"), PropValue(1.5));
    PropValue kept(QStringLiteral("keep"));
    list.getValue(QStringLiteral("x"), kept);
    EXPECT_EQ(kept.toText(), QStringLiteral("keep"));
}

TEST(PropertyList, NamesAreCutTo255GbkBytesWithoutSplittingACharacter)
{
    PropertyList list;
    const QString long300(300, QLatin1Char('n'));
    list.addValue(long300, PropValue(qint32(7)));
    EXPECT_EQ(list.name(0).size(), 255);
    // Only the stored 255-character prefix matches now, not the full 300-character name.
    EXPECT_EQ(list.findItem(long300), nullptr);
    ASSERT_NE(list.findItem(long300.left(255)), nullptr);

    // 127 two-byte characters take 254 bytes; one more would pass 255, so it is dropped whole.
    const QString chinese = QString(1, QLatin1Char('x')) + QString(200, QChar(0x811A)); // 脚
    list.addValue(chinese, PropValue());
    // One byte for 'x' plus 127 characters of two bytes each gives 1 + 254 = 255 bytes.
    EXPECT_EQ(toGbk(list.name(1)).size(), 255);
    // That is 'x' followed by 127 of the 200 characters.
    EXPECT_EQ(list.name(1), chinese.left(128));
}

TEST(PropertyList, ClearEmptiesTheList)
{
    PropertyList list;
    list.addValue(QStringLiteral("k"), PropValue(true));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.findItem(QStringLiteral("k")), nullptr);
    list.addValue(QStringLiteral("k"), PropValue(false));
    // A false bool reads back as the text "False".
    EXPECT_EQ(list.findItem(QStringLiteral("k"))->Value.toText(), QStringLiteral("False"));
}

TEST(Gbk, CutNeverSplitsACharacter)
{
    const QString s = QStringLiteral("ab落地架");
    // Two one-byte letters plus three two-byte characters give 8 bytes.
    EXPECT_EQ(toGbk(s).size(), 8);
    // With a limit of 5, "ab" and one character take 4 bytes; the next character would reach 6, so
    // it is dropped.
    EXPECT_EQ(toGbkCut(s, 5), toGbk(QStringLiteral("ab落")));
    EXPECT_EQ(toGbkCut(s, 4), toGbk(QStringLiteral("ab落")));
    EXPECT_EQ(toGbkCut(s, 3), toGbk(QStringLiteral("ab")));
    EXPECT_EQ(fromGbk(toGbk(s)), s);
    // Half a character at the end of one text must not change the next one.
    fromGbk(QByteArray("\xb0"));
    EXPECT_EQ(fromGbk(QByteArray("A")), QStringLiteral("A"));
}

} // namespace
