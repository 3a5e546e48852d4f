// The administrator's edits of the reference tables: where they go, that lookups see them at once, and what is
// refused. The shipped database is never written.
#include "TempHome.h"
#include "refdata/ReferenceData.h"
#include "refdata/ReferenceTableModel.h"
#include "refdata/ReferenceTables.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <functional>

namespace {

class ReferenceTablesTest : public ::testing::Test
{
protected:
    // Every test starts and ends with the module reading the shipped tables of its own program folder.
    void SetUp() override
    {
        closeReferenceData();
        ASSERT_TRUE(referenceData().isOpen()) << referenceData().openError().toStdString();
        shippedHash = fileSha256(ReferenceTables::shippedPath());
        ASSERT_FALSE(shippedHash.isEmpty());
    }
    void TearDown() override
    {
        EXPECT_EQ(fileSha256(ReferenceTables::shippedPath()), shippedHash) << "the shipped database was written";
        closeReferenceData();
    }

    // The row of `table` whose `column` holds `value` (text compared), or -1.
    static int rowWhere(const ReferenceTableModel& m, const char* column, const QString& value)
    {
        const int c = m.record().indexOf(QString::fromUtf8(column));
        for (int r = 0; r < m.rowCount(); ++r) {
            if (m.data(m.index(r, c)).toString() == value) {
                return r;
            }
        }
        return -1;
    }

    TempHome home;
    QByteArray shippedHash;
};

TEST_F(ReferenceTablesTest, CaptionsComeFromTheDictionaryWithoutRegardToCase)
{
    EXPECT_EQ(ReferenceTables::caption(QStringLiteral("valueoffyaboutfittings"), QStringLiteral("X")),
              QStringLiteral("长细比λ"));
    EXPECT_EQ(ReferenceTables::caption(QStringLiteral("Uz"), QStringLiteral("value")),
              QStringLiteral("风荷载高度变化系数μz"));
    EXPECT_EQ(ReferenceTables::caption(QStringLiteral("Wo"), QStringLiteral("Remark")), QString());

    ReferenceTableModel m;
    ASSERT_TRUE(m.openTable(QStringLiteral("TraitOfPole"))) << m.lastRefusal().toStdString();
    EXPECT_EQ(m.headerData(m.record().indexOf(QStringLiteral("iOfPole")), Qt::Horizontal).toString(),
              QStringLiteral("回转半径i(cm)"));
    EXPECT_FALSE(m.openTable(QStringLiteral("NoSuchTable")));
    EXPECT_TRUE(m.lastRefusal().contains(QStringLiteral("NoSuchTable")));
}

// An edit of each kind of table the calculations read reaches the next lookup; the first one copies the
// database into the program folder, and restoring removes the copy and brings the shipped values back.
TEST_F(ReferenceTablesTest, AnEditReachesTheNextLookupAndRestoringBringsTheShippedValuesBack)
{
    struct Case
    {
        const char* table;
        const char* keyColumn;
        QString key;
        const char* column;
        QString text;
        std::function<double()> lookup;
        double edited;
    };
    const Case cases[] = {
        {"ValueOfgk", "Value", QStringLiteral("0.1291"), "Value", QStringLiteral("0.1333"),
         [] { return referenceData().getGk(1, 1.5, 1.2, 48); }, 0.1333},
        {"valueOfFyAboutFittings", "x", QStringLiteral("150"), "Value", QStringLiteral("0.5"),
         [] { return referenceData().getPhi(150); }, 0.5},
        {"Wo", "City", QStringLiteral("杭州市"), "Value", QStringLiteral("0.6"),
         [] { return referenceData().basicWindPressure(QStringLiteral("杭州市")); }, 0.6},
        {"ValueOfgk2022", "Value", QStringLiteral("0.1295"), "Value", QStringLiteral("0.1333"),
         [] { return referenceData().getGk(QStringLiteral("ValueOfgk2022"), 1, 1.8, 1.5, 48, false); }, 0.1333},
        {"Uz2022", "value", QStringLiteral("1.62"), "value", QStringLiteral("1.7"),
         [] { return referenceData().heightFactor(QStringLiteral("Uz2022"), 50, 1); }, 1.7},
        {"SteelStrength2017", "TypeId", QStringLiteral("0"), "f", QStringLiteral("210"),
         [] { return referenceData().steelStrength2017(QStringLiteral("Q235"), 16, QStringLiteral("f")); }, 210},
        {"GB50017_2017_TableC02", "l3", QStringLiteral("1.3"), "l3", QStringLiteral("1.4"),
         [] { return referenceData().phiBSimpleI2017(1, 20, 3); }, 1.4},
        {"SupportFrameMu", "Mu1A02", QStringLiteral("1.54"), "Mu1A02", QStringLiteral("1.6"),
         [] { return referenceData().supportFrameMu(0, true, 1.5, 0.9, 0.9, false); }, 1.6},
        {"SupportFrameK", "Value", QStringLiteral("1.185"), "Value", QStringLiteral("1.2"),
         [] { return referenceData().supportFrameK(9); }, 1.2},
        {"AdjustFactorOfDoor2022", "HMax", QStringLiteral("45"), "k", QStringLiteral("1.2"),
         [] { return referenceData().doorAdjustFactor2022(40); }, 1.2},
        {"MuOfFullFrame", "Value", QStringLiteral("2.505"), "Value", QStringLiteral("2.6"),
         [] { return referenceData().fullFrameMu(1.5, 1.2, 1.2); }, 2.6},
        {"KOfFullFrame", "HMax", QStringLiteral("30"), "Value", QStringLiteral("1.2"),
         [] { return referenceData().fullFrameK(25); }, 1.2},
        {"TraitOfPole", "TypeId", QStringLiteral("1"), "A", QStringLiteral("4.5"),
         [] {
             TubeSection pole;
             referenceData().getPoleTrait(1, pole);
             return pole.A;
         },
         4.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const double shipped = c.lookup();
        ReferenceTableModel m;
        ASSERT_TRUE(m.openTable(QString::fromUtf8(c.table))) << m.lastRefusal().toStdString();
        const int row = rowWhere(m, c.keyColumn, c.key);
        ASSERT_GE(row, 0);
        ASSERT_TRUE(m.setData(m.index(row, m.record().indexOf(QString::fromUtf8(c.column))), c.text));
        ASSERT_TRUE(m.submitAll()) << m.lastRefusal().toStdString();
        EXPECT_TRUE(ReferenceTables::hasEditedCopy());
        EXPECT_EQ(referenceData().path(), ReferenceTables::editedPath());
        EXPECT_DOUBLE_EQ(c.lookup(), c.edited);
        // The model reads the copy too.
        EXPECT_DOUBLE_EQ(m.data(m.index(row, m.record().indexOf(QString::fromUtf8(c.column)))).toDouble(), c.edited);
        m.clear();
        ASSERT_TRUE(ReferenceTables::restoreShipped());
        EXPECT_FALSE(ReferenceTables::hasEditedCopy());
        EXPECT_DOUBLE_EQ(c.lookup(), shipped);
    }
}

// An administrator's copy made before the 2022 tables were shipped lacks them: their lookups answer that the value
// is missing, and none reads the 2001 table in its place. Restoring the shipped tables brings them back.
TEST_F(ReferenceTablesTest, ACopyWithoutThe2022TablesGivesMissingValuesNotThoseOf2001)
{
    ASSERT_TRUE(ReferenceTables::useEditedCopy());
    for (const char* table : {"Uz2022", "ValueOfgk2022", "Wo2022", "DeadWeightOfHandrail2022", "GroundDownRate2022",
                              "FastenerCapacity2016"}) {
        referenceData().execSql(QStringLiteral("drop table %1").arg(QString::fromLatin1(table)));
    }
    const struct
    {
        const char* what;
        std::function<double()> of2022;
        std::function<double()> of2001;
        double shipped2022;
    } cases[] = {
        {"gk", [] { return referenceData().getGk(QStringLiteral("ValueOfgk2022"), 1, 1.8, 1.5, 48, false); },
         [] { return referenceData().getGk(1, 1.8, 1.5, 48); }, 0.1295},
        {"μz", [] { return referenceData().heightFactor(QStringLiteral("Uz2022"), 20, 2); },
         [] { return referenceData().heightFactor(20, 2); }, 0.74},
        {"w0", [] { return referenceData().basicWindPressure(QStringLiteral("Wo2022"), QStringLiteral("北京市")); },
         [] { return referenceData().basicWindPressure(QStringLiteral("北京市")); }, 0.30},
        {"railing", [] { return referenceData().typeValue(QStringLiteral("DeadWeightOfHandrail2022"), 3); },
         [] { return referenceData().typeValue(QStringLiteral("DeadWeightOfHandrail"), 3); }, 0.17},
        {"ground", [] { return referenceData().typeValue(QStringLiteral("GroundDownRate2022"), 1); },
         [] { return referenceData().typeValue(QStringLiteral("GroundDownRate"), 1); }, 0.4},
        {"fastener", [] { return referenceData().typeValue(QStringLiteral("FastenerCapacity2016"), 1); },
         [] { return referenceData().typeValue(QStringLiteral("SupportForceOfFastenerAndBase"), 1); }, 12.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.of2022(), ReferenceData::kNoRow) << c.what;
        // The 2001 table is still there, with a value of its own that must not stand in.
        EXPECT_GT(c.of2001(), 0) << c.what;
        EXPECT_NE(c.of2001(), c.shipped2022) << c.what;
    }
    ASSERT_TRUE(ReferenceTables::restoreShipped());
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.of2022(), c.shipped2022) << c.what;
    }
}

// The same for the tables the 2022 cantilever books read: a copy made before they were shipped answers missing
// values, never those of the 2001 steel and bar tables, and lookups of the table the copy has still answer.
TEST_F(ReferenceTablesTest, ACopyWithoutTheCantileverTablesOf2022GivesMissingValues)
{
    ASSERT_TRUE(ReferenceTables::useEditedCopy());
    for (const char* table : {"ISectionWeakAxis2022", "GB50017_2017_TableC02", "GB50017_2017_TableC04",
                              "GB50017_2017_TableD05", "SteelStrength2017", "ValueOffy2010"}) {
        referenceData().execSql(QStringLiteral("drop table %1").arg(QString::fromLatin1(table)));
    }
    const auto firstBetaA = [] {
        const auto lines = referenceData().betaBCantileverI2017(1);
        return lines ? (*lines)[0].a : ReferenceData::kNoRow;
    };
    const auto alpha2 = [] {
        const auto a = referenceData().stabilityAlphas2017(QStringLiteral("b"));
        return a ? a->alpha2 : ReferenceData::kNoRow;
    };
    const struct
    {
        const char* what;
        std::function<double()> of2022;
        std::function<double()> of2001; // none where the 2001 set has no such table
        double shipped2022;
    } cases[] = {
        {"i_y", [] { return referenceData().iSectionWeakRadius2022(QStringLiteral("18  号工字钢")); }, nullptr, 2.00},
        {"φb", [] { return referenceData().phiBSimpleI2017(1, 20, 2.4); }, nullptr, 1.72},
        {"βb", firstBetaA, nullptr, 0.21},
        {"α2", alpha2, nullptr, 0.965},
        {"f", [] { return referenceData().steelStrength2017(QStringLiteral("Q235"), 10, QStringLiteral("f")); },
         [] { return referenceData().typeValue(QStringLiteral("IntensionAndFlexibilityOfSteel"), 0); }, 215},
        {"fy of bars", [] { return referenceData().barStrength2010(0, QStringLiteral("Value")); },
         [] { return referenceData().typeValue(QStringLiteral("ValueOffy"), 0); }, 270},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.of2022(), ReferenceData::kNoRow) << c.what;
        if (c.of2001) {
            EXPECT_GT(c.of2001(), 0) << c.what;
            EXPECT_NE(c.of2001(), c.shipped2022) << c.what;
        }
    }
    EXPECT_FALSE(referenceData().betaBCantileverI2017(1));
    EXPECT_FALSE(referenceData().stabilityAlphas2017(QStringLiteral("b")));
    EXPECT_EQ(referenceData().openSql(QStringLiteral("select * from OtherSteelParaOfHoriGirder")).count(), 34);
    ASSERT_TRUE(ReferenceTables::restoreShipped());
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.of2022(), c.shipped2022) << c.what;
    }
}

// A value that does not fit its column, or an empty key, is refused with the column's caption, and nothing is
// stored: no copy is made, the lookups answer as before.
TEST_F(ReferenceTablesTest, ABadValueIsRefusedNamingItsColumnAndNothingChanges)
{
    struct Case
    {
        const char* table;
        const char* keyColumn;
        QString key; // empty: a new row
        const char* column;
        QString text;
        QString refusal;
    };
    const Case cases[] = {
        {"ValueOfgk", "Value", QStringLiteral("0.1291"), "Value", QStringLiteral("abc"),
         QStringLiteral("“gk值”必须是数字！")},
        {"ValueOfgk", "Value", QStringLiteral("0.1291"), "Value", QStringLiteral("0,1291"),
         QStringLiteral("“gk值”必须是数字！")},
        {"valueOfFyAboutFittings", "x", QStringLiteral("150"), "x", QStringLiteral("150.5"),
         QStringLiteral("“长细比λ”必须是整数！")},
        {"Wo", "City", QStringLiteral("杭州市"), "City", QStringLiteral("  "), QStringLiteral("“城市名称”不能为空！")},
        {"Wo", "City", QString(), "Value", QStringLiteral("0.5"), QStringLiteral("“省份”不能为空！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ReferenceTableModel m;
        ASSERT_TRUE(m.openTable(QString::fromUtf8(c.table)));
        const int rows = m.rowCount();
        int row = c.key.isEmpty() ? rows : rowWhere(m, c.keyColumn, c.key);
        if (c.key.isEmpty()) {
            ASSERT_TRUE(m.insertRow(row));
        }
        ASSERT_GE(row, 0);
        m.setData(m.index(row, m.record().indexOf(QString::fromUtf8(c.column))), c.text);
        EXPECT_FALSE(m.submitAll());
        EXPECT_EQ(m.lastRefusal(), c.refusal);
        m.revertAll();
        EXPECT_EQ(m.rowCount(), rows);
        EXPECT_FALSE(ReferenceTables::hasEditedCopy());
    }
    EXPECT_DOUBLE_EQ(referenceData().getGk(1, 1.5, 1.2, 48), 0.1291);
    EXPECT_DOUBLE_EQ(referenceData().basicWindPressure(QStringLiteral("杭州市")), 0.45);
}

// A row the database refuses (a city that is there already) leaves the table as it was; a new row is stored and
// numbered, an appended row never filled in is not stored, and a row a lookup needs may be deleted: the lookup
// then answers that the value is missing.
TEST_F(ReferenceTablesTest, RowsAreAddedAndDeletedOneTransactionEach)
{
    ReferenceTableModel m;
    ASSERT_TRUE(m.openTable(QStringLiteral("Wo")));
    const int rows = m.rowCount();
    const int province = m.record().indexOf(QStringLiteral("Province"));
    const int city = m.record().indexOf(QStringLiteral("City"));
    const int value = m.record().indexOf(QStringLiteral("Value"));
    auto append = [&](const QString& p, const QString& c, const QString& v) {
        m.insertRow(m.rowCount());
        const int r = m.rowCount() - 1;
        m.setData(m.index(r, province), p);
        m.setData(m.index(r, city), c);
        m.setData(m.index(r, value), v);
        return m.submitAll();
    };
    EXPECT_FALSE(append(QStringLiteral("浙江"), QStringLiteral("杭州市"), QStringLiteral("0.9")));
    EXPECT_TRUE(m.lastRefusal().startsWith(QStringLiteral("写入参考数据出错："))) << m.lastRefusal().toStdString();
    m.revertAll();
    EXPECT_EQ(m.rowCount(), rows);
    EXPECT_DOUBLE_EQ(referenceData().basicWindPressure(QStringLiteral("杭州市")), 0.45);

    ASSERT_TRUE(append(QStringLiteral("浙江"), QStringLiteral("云杉镇"), QStringLiteral("0.35")))
        << m.lastRefusal().toStdString();
    EXPECT_EQ(m.rowCount(), rows + 1);
    EXPECT_DOUBLE_EQ(referenceData().basicWindPressure(QStringLiteral("云杉镇")), 0.35);

    m.insertRow(m.rowCount());
    ASSERT_TRUE(m.submitAll());
    EXPECT_EQ(m.rowCount(), rows + 1);

    ReferenceTableModel phi;
    ASSERT_TRUE(phi.openTable(QStringLiteral("valueOfFyAboutFittings")));
    ASSERT_TRUE(phi.removeRow(rowWhere(phi, "x", QStringLiteral("150"))));
    ASSERT_TRUE(phi.submitAll()) << phi.lastRefusal().toStdString();
    EXPECT_LT(referenceData().getPhi(150), 0);
    EXPECT_GT(referenceData().getPhi(151), 0);
}

} // namespace
