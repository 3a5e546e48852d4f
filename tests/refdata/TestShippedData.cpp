// The shipped reference database: the orderings the lookups rely on, the rows the parameter defaults point at,
// and spot values of the design codes through the lookups the calculations use.
#include "QtPrinters.h"
#include "refdata/ReferenceData.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

namespace {

class ShippedData : public ::testing::Test
{
protected:
    // One module for the suite, closed before the application object goes.
    static void SetUpTestSuite() { s_db = std::make_unique<ReferenceData>(QStringLiteral(YUNSHAN_REFDATA_DB)); }
    static void TearDownTestSuite() { s_db.reset(); }
    void SetUp() override { ASSERT_TRUE(db.isOpen()) << db.openError().toStdString(); }
    double value(const char* sql, const QVariantList& params = {})
    {
        return db.getSqlValue(QString::fromUtf8(sql), params);
    }

    static inline std::unique_ptr<ReferenceData> s_db;
    ReferenceData& db = *s_db;
};

TEST_F(ShippedData, TypeIdsRunFromZeroWithoutGaps)
{
    const char* tables[] = {"TraitOfPole",
                            "TraitOfPoleOfDoor",
                            "ValueOffcm",
                            "ValueOffy",
                            "IntensionAndFlexibilityOfSteel",
                            "SupportForceOfFastenerAndBase",
                            "DeadWeightOfScaffoldBoard",
                            "DeadWeightOfHandrail",
                            "ConstructingloadSTD",
                            "GroundDownRate",
                            "DoorFrameList",
                            "SlotSteelParaOfHoriGirder",
                            "OtherSteelParaOfHoriGirder",
                            "AngleIronSpec",
                            "DegreeOfFlexibilityOfFittings",
                            "ratioOfLonAndThinOfFittings",
                            "DeadWeightOfHandrail2022",
                            "GroundDownRate2022",
                            "FastenerCapacity2016",
                            "ISectionWeakAxis2022",
                            "SteelStrength2017",
                            "ValueOffy2010",
                            "FormworkSelfWeight",
                            "SupportConstructionLoad",
                            "TraitOfPoleOfDoor2022",
                            "GroundDownRateDoor2022",
                            "KOfFullFrame",
                            "PlatformRules2022",
                            "RopeClamps2022"};
    for (const char* table : tables) {
        const SqlRows r = db.openSql(QStringLiteral("select TypeId from %1 order by TypeId").arg(table));
        ASSERT_FALSE(r.isEmpty()) << table;
        for (int i = 0; i < r.count(); ++i) {
            ASSERT_EQ(r.value(i, 0).toInt(), i) << table;
        }
    }
}

// Every (first, second) pair of a two-way table exists once, so an interpolation finds all four corners.
void expectFullGrid(ReferenceData& db, const QString& sql, int firstCount, int secondCount)
{
    const SqlRows r = db.openSql(sql);
    QSet<double> first;
    QSet<double> second;
    QSet<QPair<double, double>> cells;
    for (int i = 0; i < r.count(); ++i) {
        first << r.value(i, 0).toDouble();
        second << r.value(i, 1).toDouble();
        cells << qMakePair(r.value(i, 0).toDouble(), r.value(i, 1).toDouble());
    }
    EXPECT_EQ(first.size(), firstCount) << sql.toStdString();
    EXPECT_EQ(second.size(), secondCount) << sql.toStdString();
    EXPECT_EQ(cells.size(), firstCount * secondCount) << sql.toStdString();
    EXPECT_EQ(r.count(), firstCount * secondCount) << sql.toStdString();
}

TEST_F(ShippedData, GridsAreCompleteAndOrderedAsTheLookupsWalkThem)
{
    expectFullGrid(db, QStringLiteral("select h, La from ValueOfgk where TypeId = 0"), 5, 4);
    expectFullGrid(db, QStringLiteral("select h, La from ValueOfgk where TypeId = 1"), 5, 4);
    expectFullGrid(db, QStringLiteral("select h, Hv from k2"), 9, 13);
    expectFullGrid(db, QStringLiteral("select h, type from Uz"), 19, 4);
    expectFullGrid(db, QStringLiteral("select h, La from ValueOfgk2022 where TypeId = 0"), 5, 5);
    expectFullGrid(db, QStringLiteral("select h, La from ValueOfgk2022 where TypeId = 1"), 5, 5);
    expectFullGrid(db, QStringLiteral("select h, type from Uz2022"), 21, 4);
    // The k2 and gk grids end exactly at the clamps of their lookups.
    EXPECT_EQ(value("select min(h) from k2"), 1.35);
    EXPECT_EQ(value("select max(h) from k2"), 2.7);
    EXPECT_EQ(value("select min(Hv) from k2"), 4);
    EXPECT_EQ(value("select max(Hv) from k2"), 40);
    EXPECT_EQ(value("select min(h) from ValueOfgk"), 1.2);
    EXPECT_EQ(value("select max(h) from ValueOfgk"), 2.0);

    // φ holds every whole slenderness 0 .. 250 and never rises with it.
    const SqlRows phi = db.openSql(QStringLiteral("select x, Value from valueOfFyAboutFittings order by x"));
    ASSERT_EQ(phi.count(), 251);
    for (int i = 0; i < phi.count(); ++i) {
        EXPECT_EQ(phi.value(i, 0).toInt(), i);
        if (i > 0) {
            EXPECT_LE(phi.value(i, 1).toDouble(), phi.value(i - 1, 1).toDouble()) << "x " << i;
        }
    }
    // μz never falls with height in any terrain, in either edition.
    for (const char* table : {"Uz", "Uz2022"}) {
        for (int category = 0; category < 4; ++category) {
            const SqlRows uz = db.openSql(
                QStringLiteral("select value from %1 where type = ? order by h").arg(QString::fromLatin1(table)),
                {category});
            for (int i = 1; i < uz.count(); ++i) {
                EXPECT_GE(uz.value(i, 0).toDouble(), uz.value(i - 1, 0).toDouble())
                    << table << " category " << category;
            }
        }
    }
    // The slab coefficients are also ascending in stored order, as the lookup's statement expects.
    const SqlRows lx = db.openSql(QStringLiteral("select lx from FlinchCoefficient"));
    for (int i = 1; i < lx.count(); ++i) {
        EXPECT_LT(lx.value(i - 1, 0).toDouble(), lx.value(i, 0).toDouble());
    }
    // Concrete grades: "C" and two digits, ascending in text order as in number order.
    const SqlRows c = db.openSql(QStringLiteral("select type from valueoffcm order by type"));
    for (int i = 0; i < c.count(); ++i) {
        const QString t = c.value(i, 0).toString();
        ASSERT_EQ(t.size(), 3) << t.toStdString();
        EXPECT_TRUE(t[0] == QLatin1Char('C') && t[1].isDigit() && t[2].isDigit()) << t.toStdString();
        if (i > 0) {
            EXPECT_LT(c.value(i - 1, 0).toString().mid(1).toInt(), t.mid(1).toInt());
        }
    }
}

TEST_F(ShippedData, RowsReadByPositionOrByNameAreThere)
{
    // The door-frame book takes the first thirteen unit weights in stored order.
    const QStringList fittings = {"门架",     "交叉支撑", "水平架", "脚手板", "连接棒", "锁臂", "固定底座",
                                  "可调底座", "可调托座", "梯形架", "窄形架", "承托架", "梯子"};
    const SqlRows w = db.openSql(QStringLiteral("select Name, Value from UnitWeightOfFittingsOfdoor"));
    ASSERT_GE(w.count(), fittings.size());
    for (int i = 0; i < fittings.size(); ++i) {
        EXPECT_EQ(w.text(i, QStringLiteral("Name")), fittings[i]);
    }
    // Every frame type's name has its weight, and every kind offered by the guide is a single row.
    const SqlRows frames = db.openSql(QStringLiteral("select DoorFrameName from DoorFrameList"));
    for (int i = 0; i < frames.count(); ++i) {
        EXPECT_GT(value("select Value from UnitWeightOfFittingsOfdoor where Name = ?", {frames.value(i, 0)}), 0);
    }
    EXPECT_EQ(value("select count(*) from jsjtype"), value("select count(distinct bname) from jsjtype"));
    EXPECT_EQ(value("select count(*) from jsjtype where jsjclass = 1 or jsjclass = 2"), 9);
    EXPECT_EQ(value("select Type from jsjtype where bname = ?", {QStringLiteral("落地架")}), 2);
    // Every province of the wind table has cities, and the city names are unique.
    EXPECT_EQ(value("select count(*) from Wo"), value("select count(distinct City) from Wo"));
    EXPECT_EQ(db.fillProvinces().items.size(), 34);
    EXPECT_EQ(value("select count(*) from skin"), 1);
}

struct DefaultRow
{
    const char* what;
    const char* sql;
    QVariantList params;
    double expected;
};

TEST_F(ShippedData, EveryDefaultPointsAtASensibleRow)
{
    const DefaultRow cases[] = {
        {"TubeType 0 is Φ48×3.5", "select d * 10 + t from TraitOfPole where TypeId = 0", {}, 483.5},
        {"door StandPoleSteelTubeT 2 is Φ42×2.5",
         "select d * 10 + t from TraitOfPoleOfDoor where TypeId = 2",
         {},
         422.5},
        {"door StrengthPoleSteelTubeT 5 is Φ26.8×2.5",
         "select d * 10 + t from TraitOfPoleOfDoor where TypeId = 5",
         {},
         270.5},
        {"door frame TypeName 0 is MF1219 (weight)",
         "select w.Value from DoorFrameList f, UnitWeightOfFittingsOfdoor w where f.TypeId = 0 and w.Name = "
         "f.DoorFrameName",
         {},
         0.224},
        {"AngleIronType 20 is L56×3", "select b * 10 + d from AngleIronSpec where TypeId = 20", {}, 563},
        {"SlotSteelTypeS 12.6号槽钢",
         "select h from SlotSteelParaOfHoriGirder where TypeCaption = ?",
         {QStringLiteral("12.6号槽钢")},
         126},
        {"PriGirderTypeS 5   号槽钢",
         "select h from SlotSteelParaOfHoriGirder where TypeCaption = ?",
         {QStringLiteral("5   号槽钢")},
         50},
        {"SteelCode 11 of the channels is [20a (the dialog's 28.83 cm²)",
         "select A from SlotSteelParaOfHoriGirder where TypeId = 11",
         {},
         28.837},
        {"SteelCode 11 of the I-sections is I28a",
         "select h from OtherSteelParaOfHoriGirder where TypeId = 11",
         {},
         280},
        {"FloorConcreteType 4 is C35", "select fc from valueoffcm where TypeId = 4", {}, 16.7},
        {"ConcreteType 2 is C25", "select fc from valueoffcm where TypeId = 2", {}, 11.9},
        {"SteelBarType 2 is HRB400", "select Value from ValueOffy where TypeId = 2", {}, 360},
        {"SteelBarType 1 is HRB335", "select Value from ValueOffy where TypeId = 1", {}, 300},
        {"BalusterType 0 gives BalusterDeadWeight 0.11",
         "select Value from DeadWeightOfHandrail where TypeId = 0",
         {},
         0.11},
        {"HandrailTypeS 栏杆冲压钢",
         "select Value from DeadWeightOfHandrail where Type = ?",
         {QStringLiteral("栏杆冲压钢")},
         0.11},
        {"ScaffoldBoardType 0 gives 0.3", "select Value from DeadWeightOfScaffoldBoard where TypeId = 0", {}, 0.3},
        {"ScaffoldBoardTypeS 冲压钢脚手板",
         "select Value from DeadWeightOfScaffoldBoard where Type = ?",
         {QStringLiteral("冲压钢脚手板")},
         0.3},
        {"Purpose 1 gives ConstructSTDValue 3", "select Value from ConstructingloadSTD where TypeId = 1", {}, 3},
        {"LowerType 0 gives Kc 0.4", "select Value from GroundDownRate where TypeId = 0", {}, 0.4},
        {"fastener anti-slip capacity", "select Value from SupportForceOfFastenerAndBase where TypeId = 1", {}, 8},
        {"steel f by typeid", "select Value from IntensionAndFlexibilityOfSteel where TypeId = 0", {}, 205},
        {"steel f by name", "select Value from IntensionAndFlexibilityOfSteel where Name = 'f'", {}, 205},
        {"steel E by name, N/mm²", "select Value from IntensionAndFlexibilityOfSteel where Name = 'E'", {}, 206000},
        {"steel E by typeid", "select Value from IntensionAndFlexibilityOfSteel where TypeId = 1", {}, 206000},
        {"right-angle fastener (N)",
         "select DeadWeight from deadWeightOfTheFittings where name = '直角扣件'",
         {},
         13.2},
        {"swivel fastener (N)", "select DeadWeight from deadWeightOfTheFittings where name = '旋转扣件'", {}, 14.6},
    };
    for (const DefaultRow& c : cases) {
        EXPECT_DOUBLE_EQ(value(c.sql, c.params), c.expected) << c.what;
    }
    EXPECT_EQ(db.heightFactor(18.6, 2), 0.84);                           // the wind component's default μz
    EXPECT_FALSE(db.fillCities(QStringLiteral("浙江")).items.isEmpty()); // the wind dialog's first province
    EXPECT_EQ(db.getMu(1, 0, 1.05), 1.5);                                // LineCount 1, WalllinkerLay 0 exist
    EXPECT_EQ(db.getMu(0, 1, 1.05), 2.0);                                // single row, layout 1
    EXPECT_GT(db.getGk(0, 1.8, 1.5, 48), 0);                             // LineCount 0 has its gk grid
    // Text columns compare without regard to case.
    EXPECT_EQ(value("select Value from IntensionAndFlexibilityOfSteel where Name = 'e'"), 206000);
}

TEST_F(ShippedData, GkMatchesTheCodeTableAndItsRules)
{
    const struct
    {
        int type;
        double h;
        double la;
        double d;
        double gk;
    } cases[] = {
        {1, 1.8, 1.5, 48, 0.1248}, // double row, the code table's most used cell
        {1, 1.5, 1.2, 48, 0.1291},
        {0, 1.8, 1.5, 48, 0.1360}, // single row
        {0, 1.2, 2.0, 48, 0.1958},
        {1, 1.0, 1.5, 48, 0.1611},  // step below 1.2 reads as 1.2
        {1, 2.4, 1.5, 48, 0.1176},  // step above 2.0 reads as 2.0
        {1, 1.8, 2.5, 48, 0.1395},  // spacing beyond the grid reads the last column
        {1, 1.8, 1.0, 48, 0.1161},  // and below it the first
        {1, 1.8, 1.5, 51, 0.1198},  // Φ51 tubes: 0.1248 x 0.96 = 0.119808
        {1, 1.65, 1.5, 48, 0.1321}, // halfway between 1.5 (0.1394) and 1.8 (0.1248)
        // (1.65, 1.65): (0.1394 + 0.1495 + 0.1248 + 0.1337) / 4 = 0.13685
        {1, 1.65, 1.65, 48, 0.1369},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.getGk(c.type, c.h, c.la, c.d), c.gk) << c.type << " " << c.h << " " << c.la << " " << c.d;
    }
}

TEST_F(ShippedData, PhiMatchesTheCodeTableAndItsFormulaAbove250)
{
    const std::map<double, double> cases = {
        {0, 1.000},   {10, 0.974},  {50, 0.852},  {100, 0.588}, {150, 0.308},
        {186, 0.207}, {197, 0.186}, {210, 0.164}, {250, 0.117}, // 250 still from the table
        {251, 0.116},                                           // 7320 / 251² = 0.1162
        {300, 0.081},                                           // 7320 / 300² = 0.0813
        {57.5, -1},                                             // not a whole number: no row
        {-1, -1},
    };
    for (const auto& [lambda, phi] : cases) {
        EXPECT_EQ(db.getPhi(lambda), phi) << "λ " << lambda;
    }
}

TEST_F(ShippedData, MuK1K2AndSlabCoefficients)
{
    EXPECT_EQ(db.getMu(1, 0, 1.30), 1.55);
    EXPECT_EQ(db.getMu(1, 1, 1.55), 1.80);
    EXPECT_EQ(db.getMu(1, 0, 1.20), 1.53); // 1.50 + (1.20 - 1.05) / 0.25 x 0.05
    EXPECT_EQ(db.getMu(1, 0, 0.90), 1.50); // below the grid
    EXPECT_EQ(db.getMu(1, 1, 2.00), 1.80); // above the grid
    EXPECT_EQ(db.getMu(0, 0, 1.05), 1.80); // single row: one spacing stands for all
    EXPECT_EQ(db.getMu(1, 2, 1.05), -1);   // no rows for layout 2 (the callers look it up as 0)

    const std::map<double, double> k1
        = {{0.5, 1.243}, {0.9, 1.243}, {1.0, 1.185}, {1.5, 1.167}, {1.8, 1.163}, {2.1, 1.163}, {2.2, -1}};
    for (const auto& [h, k] : k1) {
        EXPECT_EQ(db.getK1(h), k) << "h " << h;
    }

    EXPECT_EQ(db.getK2(1.35, 4), 1.0);
    EXPECT_EQ(db.getK2(1.0, 50), db.getK2(1.35, 40)); // both clamps
    EXPECT_EQ(db.getK2(1.35, 40), 1.173);
    EXPECT_EQ(db.getK2(1.80, 20), 1.052);
    EXPECT_EQ(db.getK2(3.0, 3), 1.0);
    // h between 1.44 (1.031) and 1.53 (1.024) at H = 10: 1.024 + 0.03 / 0.09 x 0.007 = 1.02633
    EXPECT_EQ(db.getK2(1.50, 10), 1.026);

    EXPECT_EQ(db.getFlinchCoefficient(1.0), 0.0176);
    EXPECT_EQ(db.getFlinchCoefficient(0.5), 0.0400);
    EXPECT_EQ(db.getFlinchCoefficient(0.45), 0.0400); // the default slab 0.45 x 1.0 m reads the 0.50 row
    EXPECT_EQ(db.getFlinchCoefficient(0.62), 0.0358); // 0.0345 + 0.03 / 0.05 x 0.0022 = 0.03582
}

TEST_F(ShippedData, TubeSectionsMatchTheCodeAppendix)
{
    const struct
    {
        int typeId;
        TubeSection expected;
    } cases[] = {
        {0, {48, 3.5, 4.89, 12.19, 5.08, 1.58, 0.0384}},
        {4, {51, 3.0, 4.52, 13.08, 5.13, 1.70, 0.0355}},
        {6, {48.3, 3.6, 5.06, 12.71, 5.26, 1.59, 0.0397}},
    };
    for (const auto& c : cases) {
        TubeSection p;
        db.getPoleTrait(c.typeId, p);
        EXPECT_EQ(p.d, c.expected.d);
        EXPECT_EQ(p.t, c.expected.t);
        EXPECT_EQ(p.A, c.expected.A);
        EXPECT_EQ(p.I, c.expected.I);
        EXPECT_EQ(p.W, c.expected.W);
        EXPECT_EQ(p.iOfPole, c.expected.iOfPole);
        EXPECT_DOUBLE_EQ(p.DeadWeightSTD, c.expected.DeadWeightSTD);
    }
    const ReferenceData::ListFill tubes = db.fillPoleTypes();
    ASSERT_EQ(tubes.items.size(), 8);
    EXPECT_EQ(tubes.items[0], QStringLiteral("Φ48 × 3.5"));
    EXPECT_EQ(tubes.items[3], QStringLiteral("Φ48 × 3"));
    EXPECT_EQ(tubes.items[6], QStringLiteral("Φ48.3 × 3.6"));
    EXPECT_EQ(tubes.index, 0);
    const ReferenceData::ListFill door = db.fillDoorPoleTypes();
    EXPECT_EQ(door.items[2], QStringLiteral("Φ42 × 2.5"));
    EXPECT_EQ(door.items[5], QStringLiteral("Φ26.8 × 2.5"));
}

TEST_F(ShippedData, SteelSectionsMatchTheRolledSectionTables)
{
    const struct
    {
        const char* table;
        const char* caption;
        double A, Ix, Wx; // cm², cm⁴, cm³
    } cases[] = {
        {"SlotSteelParaOfHoriGirder", "5   号槽钢", 6.928, 26.0, 10.4},
        {"SlotSteelParaOfHoriGirder", "12.6号槽钢", 15.692, 391, 62.1},
        {"SlotSteelParaOfHoriGirder", "20a 号槽钢", 28.837, 1780, 178},
        {"SlotSteelParaOfHoriGirder", "28a 号槽钢", 40.034, 4760, 340},
        {"OtherSteelParaOfHoriGirder", "16  号工字钢", 26.131, 1130, 141},
        {"OtherSteelParaOfHoriGirder", "20a 号工字钢", 35.578, 2370, 237},
        {"OtherSteelParaOfHoriGirder", "28a 号工字钢", 55.404, 7110, 508},
        {"OtherSteelParaOfHoriGirder", "36a 号工字钢", 76.48, 15800, 875},
    };
    for (const auto& c : cases) {
        const SqlRows r = db.openSql(QStringLiteral("select * from %1 where TypeCaption = ?").arg(c.table),
                                     {QString::fromUtf8(c.caption)});
        ASSERT_EQ(r.count(), 1) << c.caption;
        EXPECT_EQ(r.number(0, QStringLiteral("A")), c.A) << c.caption;
        EXPECT_EQ(r.number(0, QStringLiteral("Ix")), c.Ix) << c.caption;
        EXPECT_EQ(r.number(0, QStringLiteral("Wx")), c.Wx) << c.caption;
    }
    // The platform book reads the channel's inertia as "ix": the same column as Ix.
    EXPECT_EQ(value("select ix from SlotSteelParaOfHoriGirder where TypeCaption = '12.6号槽钢'"), 391);
    EXPECT_EQ(value("select i_y from SlotSteelParaOfHoriGirder where TypeCaption = '20a 号槽钢'"), 2.11);
    EXPECT_EQ(value("select a from AngleIronSpec where TypeId = 20"), 3.343);
    EXPECT_EQ(value("select i_y0 from AngleIronSpec where TypeId = 20"), 1.13);
    // The list of the beam dialogs selects its sixth item.
    EXPECT_EQ(db.fillTypeCaptions(QStringLiteral("SlotSteelParaOfHoriGirder")).items[5], QStringLiteral("14a 号槽钢"));
    const ReferenceData::ListFill beams = db.fillTypeCaptions(QStringLiteral("OtherSteelParaOfHoriGirder"));
    EXPECT_EQ(beams.index, 5);
    EXPECT_EQ(beams.items[5], QStringLiteral("20a 号工字钢"));
}

TEST_F(ShippedData, WindPressureAndHeightFactor)
{
    const std::map<QString, double> w0 = {
        {"北京市", 0.45}, {"天津市", 0.50}, {"上海市", 0.55},   {"重庆市", 0.40},     {"杭州市", 0.45},
        {"广州市", 0.50}, {"深圳市", 0.75}, {"哈尔滨市", 0.55}, {"乌鲁木齐市", 0.60}, {"泰安市泰山", 0.85},
    };
    for (const auto& [city, w] : w0) {
        EXPECT_EQ(db.basicWindPressure(city), w) << city.toStdString();
    }
    EXPECT_EQ(db.basicWindPressure(QStringLiteral("不存在的城市")), ReferenceData::kNoRow);
    const ReferenceData::CityFill zhejiang = db.fillCities(QStringLiteral("浙江"));
    EXPECT_EQ(zhejiang.items.size(), 20);
    EXPECT_EQ(zhejiang.items.front(), QStringLiteral("杭州市"));
    EXPECT_EQ(zhejiang.wo, 0.45);

    const struct
    {
        int category;
        double h;
        double uz;
    } uz[] = {
        {0, 5, 1.17},   {0, 18.6, 1.63}, {0, 100, 2.40}, {1, 10, 1.00},  {1, 30, 1.42},   {1, 150, 2.38},
        {2, 3, 0.74},   {2, 18.6, 0.84}, {2, 60, 1.35},  {2, 90, 1.62},  {3, 25, 0.62},   {3, 50, 0.84},
        {3, 200, 1.92}, {0, 0, 1.17},    {3, 450, 3.12}, {0, 500, 3.12}, {3, 1000, 3.12}, // above the "450 and higher"
                                                                                          // row
    };
    for (const auto& c : uz) {
        EXPECT_EQ(db.heightFactor(c.h, c.category), c.uz) << c.category << " " << c.h;
    }
    EXPECT_EQ(db.heightFactor(20, 7), ReferenceData::kNoRow);
}

// The tables of the 2022 edition: their rows, and spot values of the codes through the lookups that name a table.
TEST_F(ShippedData, TablesOf2022HoldTheirRows)
{
    const struct
    {
        const char* table;
        int rows;
    } tables[] = {
        {"Uz2022", 84},
        {"ValueOfgk2022", 50},
        {"Wo2022", 589},
        {"GroundDownRate2022", 2},
        {"DeadWeightOfHandrail2022", 4},
        {"FastenerCapacity2016", 4},
        {"ISectionWeakAxis2022", 34},
        {"GB50017_2017_TableC02", 12},
        {"GB50017_2017_TableC04", 3},
        {"GB50017_2017_TableD05", 6},
        {"SteelStrength2017", 6},
        {"ValueOffy2010", 5},
        {"SupportFrameMu", 35},
        {"SupportFrameK", 4},
        {"SupportFrameGk", 288},
        {"SupportSafetyGrade", 2},
        {"FormworkSelfWeight", 3},
        {"SupportConstructionLoad", 2},
        {"DoorFrameList2022", 2},
        {"TraitOfPoleOfDoor2022", 12},
        {"UnitWeightOfFittingsOfdoor2022", 17},
        {"deadWeightOfTheFittingsDoor2022", 2},
        {"AdjustFactorOfDoor2022", 3},
        {"GroundDownRateDoor2022", 5},
        {"ValueOfgkFullFrame", 161},
        {"MuOfFullFrame", 13},
        {"KOfFullFrame", 3},
        {"PlatformRules2022", 21},
        {"RopeClamps2022", 5},
    };
    for (const auto& t : tables) {
        EXPECT_EQ(db.getSqlValue(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(t.table))), t.rows)
            << t.table;
    }
    // The 10-year pressures are given for the stations of the 50-year table, in its order: a city picked from the
    // wind dialog's lists finds its 2022 value.
    const SqlRows w50 = db.openSql(QStringLiteral("select Province, City from Wo order by rowid"));
    const SqlRows w10 = db.openSql(QStringLiteral("select Province, City from Wo2022 order by rowid"));
    ASSERT_EQ(w10.count(), w50.count());
    for (int i = 0; i < w50.count(); ++i) {
        ASSERT_EQ(w10.value(i, 0).toString(), w50.value(i, 0).toString()) << "row " << i;
        ASSERT_EQ(w10.value(i, 1).toString(), w50.value(i, 1).toString()) << "row " << i;
    }
}

TEST_F(ShippedData, GkOf2022MatchesJgj130Of2011TableA01)
{
    const QString table = QStringLiteral("ValueOfgk2022");
    const struct
    {
        int type;
        double h;
        double la;
        double d;
        double gk;
    } cases[] = {
        {1, 1.8, 1.5, 48, 0.1295}, // double row, the most used cell (2001: 0.1248)
        {1, 1.8, 2.1, 48, 0.1482}, // the column la = 2.1 the 2001 table lacks
        {1, 1.5, 1.2, 48, 0.1336},
        {0, 1.8, 1.5, 48, 0.1422},  // single row
        {0, 1.65, 1.5, 48, 0.1496}, // halfway between 1.5 (0.1570) and 1.8 (0.1422)
        // h 1.6, la 2.08: la 2.0 gives 0.1624 - 0.0173 / 3 = 0.156633, la 2.1 gives 0.1660 - 0.0178 / 3 = 0.160067;
        // 0.156633 + 0.8 x 0.003433 = 0.15938
        {1, 1.6, 2.08, 48, 0.1594},
        {1, 1.8, 2.4, 48, 0.1482}, // spacing beyond the grid reads the last column, here 2.1
        {1, 2.2, 1.5, 48, 0.1221}, // step above the grid reads the 2.0 row
        {1, 1.0, 1.5, 48, 0.1667}, // and below it the 1.2 row
        {1, 1.8, 1.5, 51, 0.1295}, // the 2011 table stands for Φ51 tubes too: no 0.96
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.getGk(table, c.type, c.h, c.la, c.d, false), c.gk)
            << c.type << " " << c.h << " " << c.la << " " << c.d;
    }
}

TEST_F(ShippedData, WindHandrailGroundAndFastenerValuesOf2022)
{
    const struct
    {
        int category;
        double h;
        double uz;
    } uz[] = {
        {2, 20, 0.74},  {1, 50, 1.62},  {0, 5, 1.09},   {3, 10, 0.51}, {2, 18.6, 0.74}, // the first row at or above h
        {1, 100, 2.00}, {3, 550, 2.91}, {0, 600, 2.91}, // above the "550 and higher" row
    };
    for (const auto& c : uz) {
        EXPECT_EQ(db.heightFactor(QStringLiteral("Uz2022"), c.h, c.category), c.uz) << c.category << " " << c.h;
    }
    EXPECT_EQ(db.heightFactor(QStringLiteral("Uz2022"), 20, 7), ReferenceData::kNoRow);

    const std::map<QString, double> w0 = {
        {"北京市", 0.30}, {"上海市", 0.40}, {"杭州市", 0.30}, {"武汉市", 0.25},
        {"广州市", 0.30}, {"深圳市", 0.45}, {"成都市", 0.20},
    };
    for (const auto& [city, w] : w0) {
        EXPECT_EQ(db.basicWindPressure(QStringLiteral("Wo2022"), city), w) << city.toStdString();
    }
    EXPECT_EQ(db.basicWindPressure(QStringLiteral("Wo2022"), QStringLiteral("不存在的城市")), ReferenceData::kNoRow);

    const struct
    {
        const char* table;
        int typeId;
        double value;
    } rows[] = {
        {"DeadWeightOfHandrail2022", 0, 0.16},
        {"DeadWeightOfHandrail2022", 3, 0.17}, // 竹笆片: no row in the code, the largest value taken
        {"GroundDownRate2022", 0, 1.0},
        {"GroundDownRate2022", 1, 0.4},
        {"FastenerCapacity2016", 0, 8.0},  // single fastener
        {"FastenerCapacity2016", 1, 12.0}, // double fastener, GB 51210-2016 Table 6.1.7-1
        {"FastenerCapacity2016", 2, 3.2},
        {"FastenerCapacity2016", 3, 40.0},
        {"FastenerCapacity2016", 4, ReferenceData::kNoRow},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(db.typeValue(QString::fromLatin1(r.table), r.typeId), r.value) << r.table << " " << r.typeId;
    }
}

// Table 4.4.1 of GB 50017-2017 heads its rows "≤16", ">16, ≤40", ">40, ≤100": a thickness on a boundary belongs to
// the thinner row.
TEST_F(ShippedData, SteelStrengthOf2017ByGradeAndThickness)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* grade;
        double t;
        const char* column;
        double value;
    } cases[] = {
        {"Q235", 10, "f", 215},
        {"Q235", 16, "f", 215},
        {"Q235", 16.01, "f", 205},
        {"Q235", 20, "f", 205},
        {"Q235", 40, "f", 205},
        {"Q235", 40.5, "f", 200},
        {"Q235", 100, "f", 200},
        {"Q235", 101, "f", ReferenceData::kNoRow}, // beyond the table
        {"Q235", 0, "f", ReferenceData::kNoRow},
        {"Q235", -8, "f", ReferenceData::kNoRow},
        {"Q235", nan, "f", ReferenceData::kNoRow},
        {"Q235", 10, "fv", 125},
        {"Q235", 20, "fv", 120},
        {"Q235", 10, "fce", 320},
        {"Q235", 20, "fy", 225},
        {"Q235", 50, "fu", 370},
        {"q235", 12, "FY", 235}, // grade and column in any case
        {"Q345", 16, "f", 305},
        {"Q345", 30, "f", 295},
        {"Q345", 63, "f", 290},
        {"Q345", 63, "fy", 325},
        {"Q345", 70, "f", ReferenceData::kNoRow}, // the rows above 63 mm are not in the table
        {"Q390", 10, "f", ReferenceData::kNoRow},
        {"Q235", 10, "E", ReferenceData::kNoRow},    // not a strength of this table
        {"Q235", 10, "tMax", ReferenceData::kNoRow}, // a column, but not a strength
        {"Q235", 10, "f from SteelStrength2017 --", ReferenceData::kNoRow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.steelStrength2017(QString::fromLatin1(c.grade), c.t, QString::fromLatin1(c.column)), c.value)
            << c.grade << " " << c.t << " " << c.column;
    }
    // Every grade's rows follow each other without a gap or an overlap, from 0.
    const SqlRows r
        = db.openSql(QStringLiteral("select Grade, tMin, tMax from SteelStrength2017 order by Grade, tMin"));
    for (int i = 0; i < r.count(); ++i) {
        const bool first = i == 0 || r.text(i, QStringLiteral("Grade")) != r.text(i - 1, QStringLiteral("Grade"));
        EXPECT_EQ(r.number(i, QStringLiteral("tMin")), first ? 0 : r.number(i - 1, QStringLiteral("tMax")))
            << "row " << i;
        EXPECT_GT(r.number(i, QStringLiteral("tMax")), r.number(i, QStringLiteral("tMin"))) << "row " << i;
    }
}

// GB 50010-2010 Tables 4.2.3-1 and 4.2.5; ξb of every grade agrees with §6.2.7 for its fy and Es.
TEST_F(ShippedData, BarStrengthOf2010)
{
    const struct
    {
        int typeId;
        const char* column;
        double value;
    } cases[] = {
        {0, "Value", 270},                   // HPB300
        {0, "Es", 210000},                   // its Es, 2.1 × 10⁵
        {0, "Xib", 0.576},                   // and ξb
        {1, "Value", 300},                   // HRB335
        {2, "value", 360},                   // HRB400, the column in any case
        {3, "Value", 360},                   // RRB400
        {4, "Value", 435},                   // HRB500, the 2015 revision
        {4, "XIB", 0.482},                   // its ξb
        {5, "Value", ReferenceData::kNoRow}, // no such grade
        {0, "fy", ReferenceData::kNoRow},    // fy is the column Value
        {0, "Type", ReferenceData::kNoRow},  // not a number of the table
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.barStrength2010(c.typeId, QString::fromLatin1(c.column)), c.value) << c.typeId << " " << c.column;
    }
    EXPECT_EQ(
        db.openSql(QStringLiteral("select Type from ValueOffy2010 where TypeId = 0")).text(0, QStringLiteral("Type")),
        QStringLiteral("HPB300"));
    for (int id = 0; id < 5; ++id) {
        const double fy = db.barStrength2010(id, QStringLiteral("Value"));
        const double es = db.barStrength2010(id, QStringLiteral("Es"));
        EXPECT_NEAR(db.barStrength2010(id, QStringLiteral("Xib")), 0.8 / (1 + fy / (0.0033 * es)), 0.0005) << id;
    }
}

// The 2022 book finds the weak axis of the beam chosen from the 2001 section list by its caption.
TEST_F(ShippedData, WeakAxisOfEveryIBeamOfTheSectionList)
{
    const struct
    {
        const char* caption;
        double iy;
    } cases[] = {
        {"18  号工字钢", 2.00},                 // as the list spells it
        {"18号工字钢", 2.00},                   // the blanks left out
        {"18 号工字钢", 2.00},                  // one blank
        {" 18 号 工字钢 ", 2.00},               // blanks anywhere
        {"10  号工字钢", 1.52},                 // the first section
        {"12.6号工字钢", 1.61},                 // the one without blanks
        {"20a 号工字钢", 2.12},                 // the sixth, the lists' default
        {"20b号工字钢", 2.06},                  // its sibling, blank left out
        {"56c 号工字钢", 3.16},                 // the row whose Iy was mended
        {"63c 号工字钢", 3.27},                 // the last section
        {"19 号工字钢", ReferenceData::kNoRow}, // no such section
        {"20a 号槽钢", ReferenceData::kNoRow},  // a channel
        {"", ReferenceData::kNoRow},            // nothing chosen
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.iSectionWeakRadius2022(QString::fromUtf8(c.caption)), c.iy) << c.caption;
    }
    const SqlRows beams = db.openSql(QStringLiteral("select TypeId, TypeCaption from OtherSteelParaOfHoriGirder"));
    ASSERT_EQ(beams.count(), 34);
    for (int i = 0; i < beams.count(); ++i) {
        const QString caption = beams.text(i, QStringLiteral("TypeCaption"));
        EXPECT_EQ(value("select TypeId from ISectionWeakAxis2022 where TypeCaption = ?", {caption}),
                  beams.number(i, QStringLiteral("TypeId")))
            << caption.toStdString();
        // GB/T 706-2016 Table A.1: i_y from 1.52 cm (I10) to 3.31 cm (I63a).
        const double iy = db.iSectionWeakRadius2022(caption);
        EXPECT_GE(iy, 1.52) << caption.toStdString();
        EXPECT_LE(iy, 3.31) << caption.toStdString();
    }
}

// GB 50017-2017 Table C.0.2: the row of the item's band of sections, linear between the lengths.
TEST_F(ShippedData, PhiBOfSimpleRolledIBeamsOf2017)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        int item;
        double h;
        double l;
        double phiB;
    } cases[] = {
        {1, 20, 2.4, 1.72},                  // 2.00 - 0.4 × (2.00 - 1.30)
        {1, 20, 3.25, 1.223},                // 1.30 - 0.25 × (1.30 - 0.99) = 1.2225: a half rounds away from zero
        {1, 20, 2, 2.00},                    // the first length
        {1, 20, 1.5, 2.00},                  // below 2 m the 2 m value
        {1, 20, 10, 0.43},                   // the last length
        {1, 20, 12, ReferenceData::kNoRow},  // beyond 10 m no value
        {1, 20, 0, ReferenceData::kNoRow},   // no length
        {1, 20, nan, ReferenceData::kNoRow}, // not a number
        {1, nan, 3, ReferenceData::kNoRow},  // not a section
        {1, 10, 3, 1.30},                    // the first section of the band I10～I20
        {1, 12.6, 3, 1.30},                  // I12.6 inside it
        {1, 22, 3, 1.48},                    // the band I22～I32 of item 1
        {1, 32, 3, 1.48},                    // its last section
        {1, 34, 3, ReferenceData::kNoRow},   // between the bands I22～I32 and I36～I63 of item 1
        {1, 36, 2, 2.80},                    // item 1's third band
        {2, 36, 2, 5.50},                    // items 2 to 4 band I22～I40
        {2, 45, 2, 7.30},                    // and I45～I63
        {3, 25, 4.5, 0.83},                  // 0.93 + 0.5 × (0.73 - 0.93)
        {4, 50, 9.5, 0.52},                  // 0.55 + 0.5 × (0.49 - 0.55)
        {4, 63, 10, 0.49},                   // the last cell
        {4, 70, 3, ReferenceData::kNoRow},   // above I63
        {5, 20, 3, ReferenceData::kNoRow},   // item 5 is not in the table
        {0, 20, 3, ReferenceData::kNoRow},   // nor an item 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.phiBSimpleI2017(c.item, c.h, c.l), c.phiB) << c.item << " " << c.h << " " << c.l;
    }
    // Each item's bands are those the code heads its rows with, and φb falls with the length along every row.
    const SqlRows r = db.openSql(QStringLiteral("select * from GB50017_2017_TableC02 order by Item, hMin"));
    const double bands[12][3] = {
        {1, 10, 20}, {1, 22, 32}, {1, 36, 63}, {2, 10, 20}, {2, 22, 40}, {2, 45, 63},
        {3, 10, 20}, {3, 22, 40}, {3, 45, 63}, {4, 10, 20}, {4, 22, 40}, {4, 45, 63},
    };
    ASSERT_EQ(r.count(), 12);
    for (int i = 0; i < r.count(); ++i) {
        EXPECT_EQ(r.number(i, QStringLiteral("Item")), bands[i][0]) << "row " << i;
        EXPECT_EQ(r.number(i, QStringLiteral("hMin")), bands[i][1]) << "row " << i;
        EXPECT_EQ(r.number(i, QStringLiteral("hMax")), bands[i][2]) << "row " << i;
        for (int l = 3; l <= 10; ++l) {
            EXPECT_LT(r.number(i, QStringLiteral("l%1").arg(l)), r.number(i, QStringLiteral("l%1").arg(l - 1)))
                << "row " << i << " l" << l;
        }
    }
}

// GB 50017-2017 Table C.0.4: the lines of each item meet where their ranges do (the code rounds a and b to two
// decimals), and item 1, which the book takes, gives the smallest βb of the three.
TEST_F(ShippedData, BetaBLinesOfICantileversOf2017)
{
    const auto item1 = db.betaBCantileverI2017(1);
    ASSERT_TRUE(item1);
    const double expected[3][2] = {{0.21, 0.67}, {0.72, 0.26}, {1.17, 0.03}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*item1)[i].a, expected[i][0]) << i;
        EXPECT_EQ((*item1)[i].b, expected[i][1]) << i;
    }
    const auto item2 = db.betaBCantileverI2017(2);
    ASSERT_TRUE(item2);
    EXPECT_EQ((*item2)[0].b, -0.65);
    EXPECT_FALSE(db.betaBCantileverI2017(4));
    EXPECT_FALSE(db.betaBCantileverI2017(0));

    const auto at = [](const std::array<ReferenceData::BetaBLine, 3>& lines, int line, double xi) {
        return lines[line].a + lines[line].b * xi;
    };
    std::array<ReferenceData::BetaBLine, 3> items[3];
    for (int item = 1; item <= 3; ++item) {
        const auto lines = db.betaBCantileverI2017(item);
        ASSERT_TRUE(lines) << item;
        items[item - 1] = *lines;
        EXPECT_NEAR(at(*lines, 0, 1.24), at(*lines, 1, 1.24), 0.011) << item;
        EXPECT_NEAR(at(*lines, 1, 1.96), at(*lines, 2, 1.96), 0.011) << item;
    }
    for (const double xi : {0.60, 1.0, 1.24, 1.5, 1.96, 2.5, 3.10}) {
        const int line = xi <= 1.24 ? 0 : (xi <= 1.96 ? 1 : 2);
        EXPECT_LT(at(items[0], line, xi), at(items[1], line, xi)) << xi;
        EXPECT_LT(at(items[0], line, xi), at(items[2], line, xi)) << xi;
    }
}

// GB 50017-2017 Table D.0.5: the coefficients give the φ of Tables D.0.1 to D.0.3, and the two rows of classes c
// and d, as well as formulas D.0.5-1 and -2, meet where they part.
TEST_F(ShippedData, StabilityFormulaCoefficientsOf2017)
{
    const auto b = db.stabilityAlphas2017(QStringLiteral("b"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->alpha1, 0.65);
    EXPECT_EQ(b->alpha2, 0.965);
    EXPECT_EQ(b->alpha3, 0.300);
    const auto upper = db.stabilityAlphas2017(QStringLiteral("C_GT1.05"));
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->alpha2, 1.216);
    for (const char* missing : {"e", "c", "", "b'"}) {
        EXPECT_FALSE(db.stabilityAlphas2017(QString::fromLatin1(missing))) << missing;
    }

    // φ of formula D.0.5-2 at λn, and λn of a slenderness for Q235 (E 206000 N/mm², as the code's tables).
    const auto phi = [](const ReferenceData::StabilityAlphas& a, double ln) {
        const double s = a.alpha2 + a.alpha3 * ln + ln * ln;
        return (s - std::sqrt(s * s - 4 * ln * ln)) / (2 * ln * ln);
    };
    const auto lambdaN = [](double lambda) { return lambda / std::numbers::pi * std::sqrt(235.0 / 206000); };
    const struct
    {
        const char* cls;
        double lambda;
        double phi; // Tables D.0.1 to D.0.3
    } printed[] = {
        {"a", 50, 0.916},  {"a", 100, 0.638}, {"b", 50, 0.856},
        {"b", 100, 0.555}, {"b", 170, 0.249}, {"c_gt1.05", 100, 0.463},
    };
    for (const auto& p : printed) {
        const auto a = db.stabilityAlphas2017(QString::fromLatin1(p.cls));
        ASSERT_TRUE(a) << p.cls;
        EXPECT_NEAR(phi(*a, lambdaN(p.lambda)), p.phi, 0.0005) << p.cls << " " << p.lambda;
    }
    // Formula D.0.5-1 (λn ≤ 0.215) meets D.0.5-2.
    for (const char* cls : {"a", "b", "c_le1.05", "d_le1.05"}) {
        const auto a = db.stabilityAlphas2017(QString::fromLatin1(cls));
        ASSERT_TRUE(a) << cls;
        EXPECT_NEAR(1 - a->alpha1 * 0.215 * 0.215, phi(*a, 0.215), 0.0015) << cls;
    }
    for (const char* cls : {"c", "d"}) {
        const auto le = db.stabilityAlphas2017(QStringLiteral("%1_le1.05").arg(QLatin1String(cls)));
        const auto gt = db.stabilityAlphas2017(QStringLiteral("%1_gt1.05").arg(QLatin1String(cls)));
        ASSERT_TRUE(le && gt) << cls;
        EXPECT_EQ(le->alpha1, gt->alpha1) << cls;
        EXPECT_NEAR(phi(*le, 1.05), phi(*gt, 1.05), 0.001) << cls;
    }
}

// JGJ 130-2011 Tables C-2 to C-5 by their notes: the larger spacing heads the column, between two columns the larger
// μ, 0.9 × 0.6 as 0.75 × 0.75, linear between the steps; a "—" cell (no row) at a step used is a missing value.
TEST_F(ShippedData, MuOfSupportFramesOf2011)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    enum Bracing { Ordinary = 0, Reinforced = 1 };
    enum Column { A02, A05, Mu2 };
    const struct
    {
        int bracing;
        Column column;
        double h;
        double la;
        double lb;
        double mu;
        const char* why;
    } cases[] = {
        {Ordinary, A02, 1.5, 0.9, 0.9, 1.540, "the worked check: l0 = 1.155 × 1.540 × (1.5 + 2 × 0.2) = 3.3795 m"},
        {Ordinary, A05, 1.5, 0.9, 0.9, 1.215, "the a = 0.5 m column of the same cell"},
        {Ordinary, Mu2, 1.5, 0.9, 0.9, 1.951, "μ2 of the same cell"},
        {Reinforced, Mu2, 1.2, 1.0, 1.0, 2.181, "Table C-5"},
        {Reinforced, A05, 1.8, 1.2, 1.2, 1.099, "the first cell of Table C-3"},
        {Ordinary, A02, 1.35, 0.9, 0.9, 1.630, "halfway between 1.719 and 1.540: 1.6295, the half away from zero"},
        {Reinforced, Mu2, 1.65, 1.2, 1.2, 1.775, "halfway between 1.893 and 1.656: 1.7745"},
        {Ordinary, A02, 1.5, 0.95, 0.95, 1.574, "between the columns 0.9 (1.540) and 1.0 (1.574): the larger"},
        {Ordinary, A05, 0.9, 0.65, 0.65, 1.599,
         "between 0.6 (1.599) and 0.75 (1.422): the larger, the smaller spacing's"},
        {Ordinary, A02, 1.5, 1.0, 0.9, 1.574, "unequal spacings: the larger heads the column"},
        {Ordinary, A02, 1.5, 0.9, 1.0, 1.574, "either way round"},
        {Ordinary, A02, 1.5, 1.2, 0.9, 1.649, "1.2 × 0.9 in the 1.2 column"},
        {Ordinary, A02, 1.2, 0.9, 0.6, 1.669, "0.9 × 0.6 reads 0.75 × 0.75, not the 0.9 column's 1.719"},
        {Ordinary, A02, 1.2, 0.6, 0.9, 1.669, "0.6 × 0.9 likewise"},
        {Reinforced, A05, 0.9, 0.9, 0.6, 1.285, "neither the 0.9 (1.352) nor the 0.6 column (1.294)"},
        {Ordinary, Mu2, 1.05, 0.9, 0.6, 2.561, "0.75 column between the steps: 2.225 + (2.896 - 2.225) / 2 = 2.5605"},
        {Ordinary, Mu2, 0.6, 0.5, 0.5, 4.744, "the 0.4 column exists at the 0.6 step only"},
        {Ordinary, A02, 1.8, 1.2, 1.2, ReferenceData::kNoRow, "a \"—\" cell of Table C-2"},
        {Ordinary, Mu2, 1.65, 1.2, 1.2, ReferenceData::kNoRow, "a \"—\" cell at one of the two steps"},
        {Ordinary, A05, 1.8, 1.1, 1.1, ReferenceData::kNoRow, "between 1.0 and a \"—\" 1.2 cell"},
        {Ordinary, Mu2, 0.9, 0.5, 0.5, ReferenceData::kNoRow, "between a \"—\" 0.4 cell and 0.6"},
        {Ordinary, A02, 1.9, 0.9, 0.9, ReferenceData::kNoRow, "a step above the table"},
        {Ordinary, A02, 0.5, 0.9, 0.9, ReferenceData::kNoRow, "a step below the table"},
        {Ordinary, A02, nan, 0.9, 0.9, ReferenceData::kNoRow, "no step"},
        {Reinforced, A02, 1.5, 1.3, 1.2, ReferenceData::kNoRow, "a spacing beyond the 1.2 column"},
        {Ordinary, Mu2, 0.6, 0.3, 0.3, ReferenceData::kNoRow, "a spacing below the 0.4 column"},
        {Ordinary, A02, 1.5, 0.9, 0, ReferenceData::kNoRow, "a spacing that is not a positive number"},
        {Ordinary, A02, 1.5, nan, 0.9, ReferenceData::kNoRow, "nor a number"},
        {2, A02, 1.5, 0.9, 0.9, ReferenceData::kNoRow, "no such bracing"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.supportFrameMu(c.bracing, c.column != Mu2, c.h, c.la, c.lb, c.column == A05), c.mu) << c.why;
    }
    // In every row of the code μ1 (a = 0.5) < μ1 (a = 0.2) < μ2, and the 加强型 frame's μ is at most the 普通型's.
    const SqlRows r = db.openSql(QStringLiteral("select * from SupportFrameMu"));
    for (int i = 0; i < r.count(); ++i) {
        const double bracing = r.number(i, QStringLiteral("Bracing"));
        const double h = r.number(i, QStringLiteral("h"));
        const double spacing = r.number(i, QStringLiteral("Spacing"));
        EXPECT_LT(r.number(i, QStringLiteral("Mu1A05")), r.number(i, QStringLiteral("Mu1A02"))) << "row " << i;
        EXPECT_LT(r.number(i, QStringLiteral("Mu1A02")), r.number(i, QStringLiteral("Mu2"))) << "row " << i;
        if (bracing == 1) {
            for (const bool top : {false, true}) {
                const double ordinary = db.supportFrameMu(0, top, h, spacing, spacing, false);
                if (ordinary != ReferenceData::kNoRow) {
                    EXPECT_LE(db.supportFrameMu(1, top, h, spacing, spacing, false), ordinary) << "row " << i;
                }
            }
        }
    }
}

// JGJ 130-2011 Table 5.4.6: a height on a boundary belongs to the lower row; none above 30 m (§6.9.1).
TEST_F(ShippedData, KOfSupportFramesOf2011)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double height;
        double k;
    } cases[] = {
        {0.5, 1.155},
        {8, 1.155},
        {8.01, 1.185},
        {10, 1.185},
        {10.5, 1.217},
        {20, 1.217},
        {20.01, 1.291},
        {30, 1.291},
        {30.1, ReferenceData::kNoRow},
        {0, ReferenceData::kNoRow},
        {-5, ReferenceData::kNoRow},
        {nan, ReferenceData::kNoRow},
        {inf, ReferenceData::kNoRow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.supportFrameK(c.height), c.k) << c.height;
    }
    // The bands follow each other from 0 without a gap or an overlap.
    const SqlRows r
        = db.openSql(QStringLiteral("select HeightAbove, HeightUpTo from SupportFrameK order by HeightAbove"));
    for (int i = 0; i < r.count(); ++i) {
        EXPECT_EQ(r.number(i, QStringLiteral("HeightAbove")),
                  i == 0 ? 0 : r.number(i - 1, QStringLiteral("HeightUpTo")))
            << "row " << i;
    }
}

// JGJ 130-2011 Table A.0.3: bilinear in the spacings within a step, linear between the nearest steps whose rows
// reach the 横距; the one-row steps 0.75, 1.05 and 1.35 m count only for their own 横距.
TEST_F(ShippedData, GkOfSupportFramesOf2011)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double h;
        double lb;
        double la;
        double gk;
        const char* why;
    } cases[] = {
        {1.5, 0.9, 0.9, 0.1534, "checked against the code"},
        {1.2, 1.2, 1.2, 0.2053, "checked against the code"},
        {1.8, 0.9, 0.9, 0.1412, "checked against the code"},
        {0.6, 0.4, 0.4, 0.1691, "the first cell"},
        {1.8, 1.5, 1.5, 0.1930, "the last cell"},
        {1.5, 0.9, 1.1, 0.1629, "between the 纵距 1.0 (0.1581) and 1.2 (0.1677)"},
        {1.5, 0.8, 0.9, 0.1486, "a third of the way from the 横距 0.75 (0.1462) to 0.9 (0.1534)"},
        {1.8, 1.1, 0.95, 0.1520, "bilinear: 0.15195, the half away from zero"},
        {1.65, 0.9, 0.9, 0.1473, "halfway between the steps 1.5 and 1.8"},
        {1.65, 1.35, 0.9, 0.1678, "the 横距 1.35 of the steps 1.5 and 1.8"},
        {1.35, 0.9, 0.9, 0.1615, "the one row of the step 1.35"},
        {1.3, 0.9, 0.9, 0.1649, "two thirds of the way from 1.2 (0.1716) to the one-row step 1.35 (0.1615)"},
        {1.35, 0.6, 0.9, 0.1469, "the step 1.35 has no 横距 0.6: halfway between 1.2 and 1.5"},
        {1.05, 1.2, 1.2, 0.2245, "the step 1.05 has no 横距 1.2: between 0.9 and 1.2, 0.22445"},
        {0.75, 0.6, 0.6, 0.1791, "the one row of the step 0.75"},
        {0.75, 0.9, 0.9, 0.2324, "0.75 without its 横距: halfway between 0.6 and 0.9, 0.23235"},
        {0.75, 0.7, 0.9, 0.2159, "and bilinear in each of them"},
        {1.65, 1.4, 0.9, ReferenceData::kNoRow, "no step at or below 1.65 reaches the 横距 1.4"},
        {1.8, 1.6, 0.9, ReferenceData::kNoRow, "a 横距 beyond the table"},
        {1.5, 0.3, 0.9, ReferenceData::kNoRow, "a 横距 below the table"},
        {1.5, 0.9, 1.6, ReferenceData::kNoRow, "a 纵距 beyond the table"},
        {1.5, 0.9, 0.3, ReferenceData::kNoRow, "a 纵距 below the table"},
        {1.9, 0.9, 0.9, ReferenceData::kNoRow, "a step above the table"},
        {0.5, 0.9, 0.9, ReferenceData::kNoRow, "a step below the table"},
        {nan, 0.9, 0.9, ReferenceData::kNoRow, "no step"},
        {1.5, nan, 0.9, ReferenceData::kNoRow, "no 横距"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.supportFrameGk(c.h, c.lb, c.la), c.gk) << c.h << " " << c.lb << " " << c.la << ": " << c.why;
    }
    // Every row of a step holds the same eight 纵距, and gk grows with both spacings and falls with the step.
    expectFullGrid(db, QStringLiteral("select h * 100 + lb, La from SupportFrameGk"), 36, 8);
    const SqlRows r = db.openSql(QStringLiteral("select h, lb, La, Value from SupportFrameGk order by h, lb, La"));
    for (int i = 1; i < r.count(); ++i) {
        if (r.number(i, QStringLiteral("h")) == r.number(i - 1, QStringLiteral("h"))
            && r.number(i, QStringLiteral("lb")) == r.number(i - 1, QStringLiteral("lb"))) {
            EXPECT_GT(r.number(i, QStringLiteral("Value")), r.number(i - 1, QStringLiteral("Value"))) << "row " << i;
        }
    }
    for (const double lb : {0.6, 0.9}) {
        double previous = 1;
        for (const double h : {0.6, 0.75, 0.9, 1.05, 1.2, 1.35, 1.5, 1.8}) {
            const double gk = db.supportFrameGk(h, lb, 0.9);
            EXPECT_LT(gk, previous) << h << " " << lb;
            previous = gk;
        }
    }
}

// GB 51210-2016 Tables 3.2.1 and 3.2.3; JGJ 162-2008 Table 4.1.1; GB 55023-2022 Table 4.2.4-2.
TEST_F(ShippedData, SafetyGradeFormworkWeightAndConstructionLoadOf2022)
{
    const auto grade = db.supportSafetyGrade();
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->height, 8);
    EXPECT_EQ(grade->surfaceLoad, 15);
    EXPECT_EQ(grade->lineLoad, 20);
    EXPECT_EQ(grade->pointLoad, 7);
    EXPECT_EQ(grade->gammaOne, 1.1);
    EXPECT_EQ(grade->gammaTwo, 1.0);

    const struct
    {
        int typeId;
        double timber;
        double steel;
    } weights[] = {
        {0, 0.30, 0.50},
        {1, 0.50, 0.75},
        {2, 0.75, 1.10},
        {3, ReferenceData::kNoRow, ReferenceData::kNoRow},
        {-1, ReferenceData::kNoRow, ReferenceData::kNoRow},
    };
    for (const auto& w : weights) {
        EXPECT_EQ(db.formworkSelfWeight(w.typeId, false), w.timber) << w.typeId;
        EXPECT_EQ(db.formworkSelfWeight(w.typeId, true), w.steel) << w.typeId;
    }
    EXPECT_EQ(db.supportConstructionLoad(0), 2.5);
    EXPECT_EQ(db.supportConstructionLoad(1), 4.0);
    EXPECT_EQ(db.supportConstructionLoad(2), ReferenceData::kNoRow);
}

// A copy of the database: an emptied μ cell ("—"), a gk cell or a grade's row taken out is a missing value where it
// is used and nowhere else; a copy without the tables answers missing values, never those of the 2001 tables beside
// them.
TEST_F(ShippedData, SupportTablesOf2022MissingFromACopy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("db.sqlite"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(YUNSHAN_REFDATA_DB), path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ReferenceData copy(path);
    ASSERT_TRUE(copy.isOpen()) << copy.openError().toStdString();

    copy.execSql(
        QStringLiteral("update SupportFrameMu set Mu1A02 = null where Bracing = 0 and h = 1.5 and Spacing = 0.9"));
    copy.execSql(QStringLiteral("delete from SupportFrameGk where h = 1.5 and lb = 0.9 and La = 0.9"));
    copy.execSql(QStringLiteral("delete from SupportSafetyGrade where Grade = 'I'"));
    const struct
    {
        const char* what;
        std::function<double()> lookup;
        double value;
    } emptied[] = {
        {"μ1 at the emptied cell", [&] { return copy.supportFrameMu(0, true, 1.5, 0.9, 0.9, false); },
         ReferenceData::kNoRow},
        {"μ1 between it and 1.2", [&] { return copy.supportFrameMu(0, true, 1.35, 0.9, 0.9, false); },
         ReferenceData::kNoRow},
        {"μ1 of the 0.95 spacing", [&] { return copy.supportFrameMu(0, true, 1.5, 0.95, 0.95, false); },
         ReferenceData::kNoRow},
        {"μ1 of the step 1.2", [&] { return copy.supportFrameMu(0, true, 1.2, 0.9, 0.9, false); }, 1.719},
        {"μ1 for a = 0.5 m", [&] { return copy.supportFrameMu(0, true, 1.5, 0.9, 0.9, true); }, 1.215},
        {"μ2", [&] { return copy.supportFrameMu(0, false, 1.5, 0.9, 0.9, false); }, 1.951},
        {"gk at the cell taken out", [&] { return copy.supportFrameGk(1.5, 0.9, 0.9); }, ReferenceData::kNoRow},
        {"gk beside it", [&] { return copy.supportFrameGk(1.5, 0.9, 0.95); }, ReferenceData::kNoRow},
        {"gk between the steps", [&] { return copy.supportFrameGk(1.65, 0.9, 0.9); }, ReferenceData::kNoRow},
        {"gk between the 横距", [&] { return copy.supportFrameGk(1.5, 0.85, 0.9); }, ReferenceData::kNoRow},
        {"gk of the next 纵距", [&] { return copy.supportFrameGk(1.5, 0.9, 1.0); }, 0.1581},
    };
    for (const auto& c : emptied) {
        EXPECT_EQ(c.lookup(), c.value) << c.what;
    }
    EXPECT_FALSE(copy.supportSafetyGrade());

    for (const char* table : {"SupportFrameMu", "SupportFrameK", "SupportFrameGk", "SupportSafetyGrade",
                              "FormworkSelfWeight", "SupportConstructionLoad"}) {
        copy.execSql(QStringLiteral("drop table %1").arg(QString::fromLatin1(table)));
    }
    const struct
    {
        const char* what;
        std::function<double()> of2022;
        std::function<double()> of2001; // the 2001 table beside it, which stays
    } dropped[] = {
        {"μ", [&] { return copy.supportFrameMu(0, true, 1.5, 0.9, 0.9, false); },
         [&] { return copy.getMu(1, 0, 1.05); }},
        {"k", [&] { return copy.supportFrameK(8); }, [&] { return copy.getK1(1.5); }},
        {"gk", [&] { return copy.supportFrameGk(1.5, 0.9, 0.9); }, [&] { return copy.getGk(1, 1.5, 1.5, 48); }},
        {"formwork", [&] { return copy.formworkSelfWeight(0, false); }, nullptr},
        {"construction load", [&] { return copy.supportConstructionLoad(0); },
         [&] { return copy.typeValue(QStringLiteral("ConstructingloadSTD"), 0); }},
    };
    for (const auto& c : dropped) {
        EXPECT_EQ(c.of2022(), ReferenceData::kNoRow) << c.what;
        if (c.of2001) {
            EXPECT_GT(c.of2001(), 0) << c.what;
        }
    }
    EXPECT_FALSE(copy.supportSafetyGrade());
    // The build's database is left as it was.
    EXPECT_EQ(db.supportFrameMu(0, true, 1.5, 0.9, 0.9, false), 1.540);
    EXPECT_EQ(db.supportFrameGk(1.5, 0.9, 0.9), 0.1534);
}

// JGJ/T 128-2019 Table B.0.1-1: the frames of 2022 by the door object's TypeName, beside those of 2001; MF1217 (an
// estimate of 2001) has no row, and each frame's tubes and weight are found in the tables of its edition.
TEST_F(ShippedData, DoorFramesOf2022)
{
    const struct
    {
        const char* table;
        int typeId;
        std::optional<ReferenceData::DoorFrameType> frame;
    } cases[] = {
        {"DoorFrameList2022", 0, ReferenceData::DoorFrameType{"MF1219", 1219, 750, 1930, 1536, 80, 2, 5, 0.224}},
        {"DoorFrameList2022", 2, ReferenceData::DoorFrameType{"MF1219(Φ48)", 1200, 800, 1900, 1550, 100, 0, 5, 0.27}},
        {"DoorFrameList2022", 1, std::nullopt},
        {"DoorFrameList2022", 3, std::nullopt},
        {"DoorFrameList2022", -1, std::nullopt},
        {"DoorFrameList", 0, ReferenceData::DoorFrameType{"MF1219", 1219, 750, 1930, 1536, 80, 2, 5, 0.224}},
        {"DoorFrameList", 1, ReferenceData::DoorFrameType{"MF1217", 1219, 750, 1700, 1300, 100, 2, 5, 0.206}},
        {"NoSuchTable", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.typeId));
        const auto f = db.doorFrame(QString::fromLatin1(c.table), c.typeId);
        ASSERT_EQ(f.has_value(), c.frame.has_value());
        if (!f) {
            continue;
        }
        EXPECT_EQ(f->name, c.frame->name);
        EXPECT_EQ((std::array{f->b, f->b1, f->h0, f->h1, f->h2, f->weight}),
                  (std::array{c.frame->b, c.frame->b1, c.frame->h0, c.frame->h1, c.frame->h2, c.frame->weight}));
        EXPECT_EQ(f->standTube, c.frame->standTube);
        EXPECT_EQ(f->strengthTube, c.frame->strengthTube);
    }
    for (const int typeId : {0, 2}) {
        SCOPED_TRACE(typeId);
        const auto f = db.doorFrame(QStringLiteral("DoorFrameList2022"), typeId);
        ASSERT_TRUE(f);
        EXPECT_TRUE(db.doorTube2022(f->standTube));
        EXPECT_TRUE(db.doorTube2022(f->strengthTube));
        EXPECT_EQ(db.doorFittingWeight(QStringLiteral("UnitWeightOfFittingsOfdoor2022"), f->name), f->weight);
    }
}

// JGJ/T 128-2019 Table B.0.4: the section of every tube agrees with its diameter and wall (W = 2I/d, i = √(I/A), the
// weight of 7850 kg/m³ to the printed digits); spot rows, and the code's own check of the MF1219 frame section
// (Table B.0.5-1: i = 1.524 cm for the Φ42 frame, 1.652 cm for the Φ48 one).
TEST_F(ShippedData, DoorTubesOf2022)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        int typeId;
        double d, t, A, I, W, i, weight; // weight in kN/m
    } cases[] = {
        {0, 48, 3.5, 4.89, 12.19, 5.08, 1.58, 0.03841},  {2, 42, 2.5, 3.10, 6.07, 2.89, 1.40, 0.02435},
        {5, 26.8, 2.5, 1.91, 1.42, 1.06, 0.86, 0.01498}, {6, 48, 3.4, 4.76, 11.91, 4.96, 1.58, 0.0374},
        {11, 26.8, 2.3, 1.77, 1.34, 1.00, 0.87, 0.0139}, {1, 42.7, 2.4, 3.04, 6.19, 2.90, 1.43, 0.0239},
        {12, nan, nan, nan, nan, nan, nan, nan},         {-1, nan, nan, nan, nan, nan, nan, nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        const auto p = db.doorTube2022(c.typeId);
        ASSERT_EQ(p.has_value(), !std::isnan(c.d));
        if (!p) {
            continue;
        }
        EXPECT_EQ((std::array{p->d, p->t, p->A, p->I, p->W, p->iOfPole}), (std::array{c.d, c.t, c.A, c.I, c.W, c.i}));
        EXPECT_DOUBLE_EQ(p->DeadWeightSTD, c.weight);
    }
    for (int id = 0; id < 12; ++id) {
        SCOPED_TRACE(id);
        const auto p = db.doorTube2022(id);
        ASSERT_TRUE(p);
        const double d = p->d / 10;
        const double di = d - 2 * p->t / 10;
        const double A = std::numbers::pi / 4 * (d * d - di * di);
        const double I = std::numbers::pi / 64 * (std::pow(d, 4) - std::pow(di, 4));
        EXPECT_NEAR(p->A, A, 0.005);
        EXPECT_NEAR(p->I, I, 0.005);
        EXPECT_NEAR(p->W, I / (d / 2), 0.005);
        EXPECT_NEAR(p->iOfPole, std::sqrt(I / A), 0.005);
        EXPECT_NEAR(p->DeadWeightSTD, A * 1e-4 * 7850 * 1e-2, 0.00006);
    }
    const auto leg42 = db.doorTube2022(2);
    const auto leg48 = db.doorTube2022(0);
    const auto strength = db.doorTube2022(5);
    ASSERT_TRUE(leg42 && leg48 && strength);
    EXPECT_NEAR(std::sqrt((leg42->I + strength->I * 1536 / 1930) / leg42->A), 1.524, 0.0005);
    EXPECT_NEAR(std::sqrt((leg48->I + strength->I * 1550 / 1900) / leg48->A), 1.652, 0.0005);
}

// JGJ/T 128-2019 Tables B.0.2-1, B.0.2-2 and B.0.3, Table 5.2.4 and Table 5.5.3.
TEST_F(ShippedData, DoorWeightsAndFactorsOf2022)
{
    // The thirteen fittings weigh what they weighed in 2001.
    const std::array<double, ReferenceData::kDoorFittingCount> fittings
        = {0.224, 0.040, 0.165, 0.184, 0.006, 0.0085, 0.010, 0.035, 0.045, 0.133, 0.122, 0.209, 0.272};
    EXPECT_EQ(db.doorFittingWeights(QStringLiteral("UnitWeightOfFittingsOfdoor2022")), fittings);
    EXPECT_EQ(db.doorFittingWeights(QStringLiteral("UnitWeightOfFittingsOfdoor")), fittings);
    std::array<double, ReferenceData::kDoorFittingCount> none;
    none.fill(ReferenceData::kNoRow);
    EXPECT_EQ(db.doorFittingWeights(QStringLiteral("NoSuchTable")), none);

    const struct
    {
        const char* table;
        const char* name;
        double kN;
    } weights[] = {
        {"UnitWeightOfFittingsOfdoor2022", "MF1219", 0.224},
        {"UnitWeightOfFittingsOfdoor2022", "MF1219(Φ48)", 0.27},
        {"UnitWeightOfFittingsOfdoor2022", "mf1017", 0.165},
        {"UnitWeightOfFittingsOfdoor2022", "MF0817", 0.153},
        {"UnitWeightOfFittingsOfdoor2022", "梯子", 0.272},
        {"UnitWeightOfFittingsOfdoor2022", "MF1217", ReferenceData::kNoRow},
        {"UnitWeightOfFittingsOfdoor", "MF1217", 0.206},
        {"NoSuchTable", "MF1219", ReferenceData::kNoRow},
    };
    for (const auto& w : weights) {
        EXPECT_EQ(db.doorFittingWeight(QString::fromLatin1(w.table), QString::fromUtf8(w.name)), w.kN)
            << w.table << " " << w.name;
    }

    const struct
    {
        const char* table;
        const char* name;
        double kN;
    } fasteners[] = {
        {"deadWeightOfTheFittingsDoor2022", "直角扣件", 0.0135},
        {"deadWeightOfTheFittingsDoor2022", "旋转扣件", 0.0145},
        {"deadWeightOfTheFittingsDoor2022", "对接扣件", ReferenceData::kNoRow},
        {"deadWeightOfTheFittings", "直角扣件", 0.0132},
        {"deadWeightOfTheFittings", "旋转扣件", 0.0146},
        {"NoSuchTable", "直角扣件", ReferenceData::kNoRow},
    };
    for (const auto& f : fasteners) {
        EXPECT_DOUBLE_EQ(db.fittingWeightKn(QString::fromLatin1(f.table), QString::fromUtf8(f.name)), f.kN)
            << f.table << " " << f.name;
    }

    // A height on a band's edge belongs to the lower band; none above 60 m.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double height;
        double k;
    } factors[] = {
        {0.5, 1.13},
        {30, 1.13},
        {30 + 1e-12, 1.13},
        {30.01, 1.17},
        {40, 1.17},
        {45, 1.17},
        {45.01, 1.22},
        {55, 1.22},
        {60, 1.22},
        {60.01, ReferenceData::kNoRow},
        {0, ReferenceData::kNoRow},
        {-30, ReferenceData::kNoRow},
        {nan, ReferenceData::kNoRow},
        {inf, ReferenceData::kNoRow},
    };
    for (const auto& f : factors) {
        EXPECT_EQ(db.doorAdjustFactor2022(f.height), f.k) << f.height;
    }

    const struct
    {
        int typeId;
        double kc;
    } grounds[]
        = {{0, 0.8}, {1, 0.4}, {2, 0.7}, {3, 0.5}, {4, 1.0}, {5, ReferenceData::kNoRow}, {-1, ReferenceData::kNoRow}};
    for (const auto& g : grounds) {
        EXPECT_EQ(db.typeValue(QStringLiteral("GroundDownRateDoor2022"), g.typeId), g.kc) << g.typeId;
    }
}

// A copy of the database: a cell emptied or made text is a missing value of its row only; a copy without the door
// tables of 2022 answers missing values, never those of the 2001 tables beside them.
TEST_F(ShippedData, DoorTablesOf2022MissingFromACopy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("db.sqlite"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(YUNSHAN_REFDATA_DB), path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ReferenceData copy(path);
    ASSERT_TRUE(copy.isOpen()) << copy.openError().toStdString();

    copy.execSql(QStringLiteral("update DoorFrameList2022 set H1 = null where TypeId = 2"));
    copy.execSql(QStringLiteral("update DoorFrameList2022 set StandPoleTypeId = 1.5 where TypeId = 0"));
    copy.execSql(QStringLiteral("update TraitOfPoleOfDoor2022 set W = '—' where TypeId = 5"));
    copy.execSql(QStringLiteral("update UnitWeightOfFittingsOfdoor2022 set Value = 'x' where Name = '交叉支撑'"));
    copy.execSql(QStringLiteral("delete from AdjustFactorOfDoor2022 where HMax = 45"));
    EXPECT_FALSE(copy.doorFrame(QStringLiteral("DoorFrameList2022"), 2)) << "a dimension emptied";
    EXPECT_FALSE(copy.doorFrame(QStringLiteral("DoorFrameList2022"), 0)) << "a tube's TypeId not a whole number";
    EXPECT_FALSE(copy.doorTube2022(5));
    EXPECT_TRUE(copy.doorTube2022(2));
    const auto w = copy.doorFittingWeights(QStringLiteral("UnitWeightOfFittingsOfdoor2022"));
    EXPECT_EQ(w[1], ReferenceData::kNoRow);
    EXPECT_EQ(w[0], 0.224);
    EXPECT_EQ(w[12], 0.272);
    EXPECT_EQ(copy.doorFittingWeight(QStringLiteral("UnitWeightOfFittingsOfdoor2022"), QStringLiteral("交叉支撑")),
              ReferenceData::kNoRow);
    // Without the band up to 45 m the heights above 30 m read the band up to 60 m.
    EXPECT_EQ(copy.doorAdjustFactor2022(40), 1.22);
    EXPECT_EQ(copy.doorAdjustFactor2022(30), 1.13);

    for (const char* table : {"DoorFrameList2022", "TraitOfPoleOfDoor2022", "UnitWeightOfFittingsOfdoor2022",
                              "deadWeightOfTheFittingsDoor2022", "AdjustFactorOfDoor2022", "GroundDownRateDoor2022"}) {
        copy.execSql(QStringLiteral("drop table %1").arg(QString::fromLatin1(table)));
    }
    EXPECT_FALSE(copy.doorFrame(QStringLiteral("DoorFrameList2022"), 0));
    EXPECT_TRUE(copy.doorFrame(QStringLiteral("DoorFrameList"), 0));
    EXPECT_FALSE(copy.doorTube2022(2));
    std::array<double, ReferenceData::kDoorFittingCount> none;
    none.fill(ReferenceData::kNoRow);
    EXPECT_EQ(copy.doorFittingWeights(QStringLiteral("UnitWeightOfFittingsOfdoor2022")), none);
    EXPECT_GT(copy.doorFittingWeights(QStringLiteral("UnitWeightOfFittingsOfdoor"))[1], 0);
    const struct
    {
        const char* what;
        std::function<double()> of2022;
        std::function<double()> of2001; // the 2001 table beside it, which stays
    } dropped[] = {
        {"frame weight",
         [&] {
             return copy.doorFittingWeight(QStringLiteral("UnitWeightOfFittingsOfdoor2022"), QStringLiteral("MF1219"));
         },
         [&] {
             return copy.doorFittingWeight(QStringLiteral("UnitWeightOfFittingsOfdoor"), QStringLiteral("MF1219"));
         }},
        {"fastener",
         [&] {
             return copy.fittingWeightKn(QStringLiteral("deadWeightOfTheFittingsDoor2022"), QStringLiteral("直角扣件"));
         },
         [&] { return copy.fittingWeightKn(QStringLiteral("deadWeightOfTheFittings"), QStringLiteral("直角扣件")); }},
        {"k", [&] { return copy.doorAdjustFactor2022(40); }, nullptr},
        {"kc", [&] { return copy.typeValue(QStringLiteral("GroundDownRateDoor2022"), 1); },
         [&] { return copy.typeValue(QStringLiteral("GroundDownRate"), 1); }},
    };
    for (const auto& c : dropped) {
        EXPECT_EQ(c.of2022(), ReferenceData::kNoRow) << c.what;
        if (c.of2001) {
            EXPECT_GT(c.of2001(), 0) << c.what;
        }
    }
    // The build's database is left as it was.
    EXPECT_TRUE(db.doorFrame(QStringLiteral("DoorFrameList2022"), 2));
    EXPECT_TRUE(db.doorTube2022(5));
    EXPECT_EQ(db.doorAdjustFactor2022(40), 1.17);
}

// JGJ 130-2011 Table A.0.2 of a full-height scaffold: linear in the spacings within a step, a spacing below the
// step's smallest row or column read there (the larger gk), linear between the nearest steps that have a value for
// the 横距; the one-row steps 1.05 and 1.35 m list only the 横距 0.9.
TEST_F(ShippedData, GkOfFullHeightScaffoldsOf2011)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double h;
        double lb;
        double la;
        double gk;
        const char* why;
    } cases[] = {
        {1.5, 1.2, 1.2, 0.1770, "the worked value"},
        {1.5, 0.9, 0.9, 0.1489, "checked against the code"},
        {1.5, 1.0, 1.0, 0.1583, "checked against the code"},
        {0.6, 0.4, 0.6, 0.1820, "the first cell"},
        {1.8, 1.2, 1.5, 0.1747, "the last cell"},
        {1.5 + 1e-12, 1.2, 1.2 - 1e-12, 0.1770, "within 1e-9 of the grid"},
        {1.35, 1.2, 1.2, 0.1882, "the step 1.35 has no 横距 1.2: halfway between 1.2 (0.1993) and 1.5, 0.18815"},
        {1.35, 1.0, 1.0, 0.1679, "nor 1.0: halfway between 0.1775 and 0.1583"},
        {1.35, 0.9, 0.9, 0.1568, "the one row of the step 1.35"},
        {1.3, 0.9, 0.9, 0.1601, "two thirds of the way from 1.2 (0.1666) to the one-row step 1.35 (0.1568)"},
        {1.3, 1.2, 1.2, 0.1919, "a third of the way from 1.2 to 1.5 past the step 1.35"},
        {1.05, 1.2, 1.2, 0.2179, "the step 1.05 has no 横距 1.2: halfway between 0.9 (0.2365) and 1.2 (0.1993)"},
        {1.05, 0.9, 1.3, 0.2029, "the one row of the step 1.05"},
        {1.7, 1.0, 1.0, 0.1494, "halfway between the steps 1.6 and 1.8"},
        {0.75, 0.6, 0.9, 0.2016, "halfway between the steps 0.6 (0.2273) and 0.9 (0.1759)"},
        {1.5, 0.9, 1.1, 0.1582, "halfway between the 纵距 1.0 (0.1535) and 1.2 (0.1628): 0.15815, half away from zero"},
        {1.5, 1.1, 1.1, 0.1676, "bilinear in the 横距 1.0/1.2 and the 纵距 1.0/1.2"},
        {1.5, 0.6, 0.9, 0.1489, "a 横距 below the step's smallest row reads that row"},
        {1.35, 0.6, 0.9, 0.1568, "so does one below the one row of the step 1.35"},
        {1.5, 0.9, 0.4, 0.1350, "a 纵距 below the smallest column reads that column"},
        {0.6, 0.3, 0.5, 0.1820, "both below"},
        {1.5, 1.4, 0.9, ReferenceData::kNoRow, "a 横距 above every row of the steps at and below h"},
        {1.6, 1.3, 0.9, ReferenceData::kNoRow, "no step at or above 1.6 reaches the 横距 1.3"},
        {0.75, 0.9, 0.9, ReferenceData::kNoRow, "the step 0.6 has no 横距 0.9 and there is no step below it"},
        {1.5, 0.9, 1.6, ReferenceData::kNoRow, "a 纵距 above the table"},
        {0.5, 0.9, 0.9, ReferenceData::kNoRow, "a step below the table"},
        {1.9, 0.9, 0.9, ReferenceData::kNoRow, "a step above the table"},
        {nan, 0.9, 0.9, ReferenceData::kNoRow, "no step"},
        {1.5, 0, 0.9, ReferenceData::kNoRow, "a 横距 that is not a positive number"},
        {1.5, 0.9, nan, ReferenceData::kNoRow, "nor a number"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.fullFrameGk(c.h, c.lb, c.la), c.gk) << c.h << " " << c.lb << " " << c.la << ": " << c.why;
    }
    // Every row holds the same seven 纵距; gk grows with both spacings and falls with the step at every cell, which
    // would catch a row under the wrong step or 横距.
    expectFullGrid(db, QStringLiteral("select h * 100 + Lb, La from ValueOfgkFullFrame"), 23, 7);
    const SqlRows r = db.openSql(QStringLiteral("select h, Lb, La, Value from ValueOfgkFullFrame order by h, Lb, La"));
    std::map<std::pair<double, double>, double> narrowerRow;  // (h, La) → gk of the last 横距 read
    std::map<std::pair<double, double>, double> previousStep; // (Lb, La) → gk of the last step read
    for (int i = 0; i < r.count(); ++i) {
        const double h = r.number(i, QStringLiteral("h"));
        const double lb = r.number(i, QStringLiteral("Lb"));
        const double la = r.number(i, QStringLiteral("La"));
        const double gk = r.number(i, QStringLiteral("Value"));
        if (i > 0 && h == r.number(i - 1, QStringLiteral("h")) && lb == r.number(i - 1, QStringLiteral("Lb"))) {
            EXPECT_GT(gk, r.number(i - 1, QStringLiteral("Value"))) << h << " " << lb << " " << la;
        }
        if (const auto narrower = narrowerRow.find({h, la}); narrower != narrowerRow.end()) {
            EXPECT_GT(gk, narrower->second) << h << " " << lb << " " << la;
        }
        if (const auto shorter = previousStep.find({lb, la}); shorter != previousStep.end()) {
            EXPECT_LT(gk, shorter->second) << h << " " << lb << " " << la;
        }
        narrowerRow[{h, la}] = gk;
        previousStep[{lb, la}] = gk;
    }
}

// JGJ 130-2011 Table C-1 by its notes: the larger spacing rounded up to the next grid picks the column (the larger
// μ), 0.9 below it; linear between two steps that both have a value there; a "—" cell at a step used has no value.
TEST_F(ShippedData, MuOfFullHeightScaffoldsOf2011)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double h;
        double la;
        double lb;
        double mu;
        const char* why;
    } cases[] = {
        {1.5, 1.2, 1.2, 2.505, "checked against the code"},
        {1.5, 0.9, 0.9, 2.335, "checked against the code"},
        {1.5, 1.0, 1.0, 2.377, "checked against the code"},
        {1.8, 1.2, 1.2, 2.176, "the first cell"},
        {0.9, 0.9, 0.9, 3.482, "the last cell"},
        {1.5, 1.3, 1.3, 2.569, "the 1.3 grid"},
        {1.35, 1.2, 1.2, 2.738, "halfway between 1.2 (2.971) and 1.5 (2.505)"},
        {1.35, 0.9, 0.9, 2.547, "halfway between 2.758 and 2.335: 2.5465, half away from zero"},
        {1.65, 1.2, 1.2, 2.341, "halfway between 2.505 and 2.176: 2.3405"},
        {1.05, 1.0, 1.0, 3.198, "halfway between 0.9 (3.571) and 1.2 (2.825)"},
        {1.5, 1.1, 1.1, 2.505, "between the grids 1.0 and 1.2: the 1.2 grid"},
        {1.5, 0.95, 0.95, 2.377, "between 0.9 and 1.0: the 1.0 grid"},
        {1.5, 1.25, 0.9, 2.569, "the larger spacing rounded up"},
        {1.5, 0.9, 1.2, 2.505, "either way round"},
        {1.5, 1.2, 0.6, 2.505, "unequal spacings: the larger picks the grid"},
        {1.5, 0.6, 0.6, 2.335, "a spacing below 0.9 reads the 0.9 grid"},
        {1.5 - 1e-12, 1.0 + 1e-12, 1.0, 2.377, "within 1e-9 of the grid"},
        {1.8, 1.3, 1.3, ReferenceData::kNoRow, "a \"—\" cell"},
        {1.8, 1.25, 1.25, ReferenceData::kNoRow, "rounded up onto that cell, not down to 1.2"},
        {1.65, 1.3, 1.3, ReferenceData::kNoRow, "a \"—\" cell at one of the two steps"},
        {0.9, 1.2, 1.2, ReferenceData::kNoRow, "a \"—\" cell of the step 0.9"},
        {1.05, 1.1, 1.1, ReferenceData::kNoRow, "between it and a value"},
        {1.5, 1.31, 1.0, ReferenceData::kNoRow, "a spacing above the largest grid"},
        {0.8, 0.9, 0.9, ReferenceData::kNoRow, "a step below the table"},
        {1.85, 0.9, 0.9, ReferenceData::kNoRow, "a step above the table"},
        {nan, 0.9, 0.9, ReferenceData::kNoRow, "no step"},
        {1.5, 0.9, 0, ReferenceData::kNoRow, "a spacing that is not a positive number"},
        {1.5, nan, 0.9, ReferenceData::kNoRow, "nor a number"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.fullFrameMu(c.h, c.la, c.lb), c.mu) << c.h << " " << c.la << " " << c.lb << ": " << c.why;
    }
    // The grid a spacing is read on and the fewest spans its column asks for.
    const struct
    {
        double la;
        double lb;
        double grid;
        int spans;
    } grids[] = {
        {0.5, 0.5, 0.9, 5},
        {0.9, 0.9, 0.9, 5},
        {0.9, 0.95, 1.0, 4},
        {1.0, 0.6, 1.0, 4},
        {1.1, 1.0, 1.2, 4},
        {1.25, 1.25, 1.3, 4},
        {1.3, 1.3, 1.3, 4},
        {1.35, 1.0, ReferenceData::kNoRow, -1},
        {0, 0.9, ReferenceData::kNoRow, -1},
        {nan, 0.9, ReferenceData::kNoRow, -1},
    };
    for (const auto& g : grids) {
        EXPECT_EQ(db.fullFrameMuGrid(g.la, g.lb), g.grid) << g.la << " × " << g.lb;
        EXPECT_EQ(db.fullFrameMinSpans(g.la, g.lb), g.spans) << g.la << " × " << g.lb;
    }
    // μ grows with the grid and falls with the step wherever the code gives it.
    const SqlRows r = db.openSql(QStringLiteral("select h, Spacing, Value from MuOfFullFrame order by h, Spacing"));
    for (int i = 1; i < r.count(); ++i) {
        if (r.number(i, QStringLiteral("h")) == r.number(i - 1, QStringLiteral("h"))) {
            EXPECT_GT(r.number(i, QStringLiteral("Value")), r.number(i - 1, QStringLiteral("Value"))) << "row " << i;
        }
        const double spacing = r.number(i, QStringLiteral("Spacing"));
        const double shorterStep = db.fullFrameMu(r.number(i, QStringLiteral("h")) - 0.3, spacing, spacing);
        if (shorterStep != ReferenceData::kNoRow) {
            EXPECT_GT(shorterStep, r.number(i, QStringLiteral("Value"))) << "row " << i;
        }
    }
}

// JGJ 130-2011 Table 5.3.4, JGJ 80-2016 and the rules the platforms' books read, the rope clamps of the JGJ 80-2016
// commentary to §6.4.7; a boundary belongs to the lower band or row.
TEST_F(ShippedData, FullHeightScaffoldKPlatformRulesAndRopeClampsOf2022)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double height;
        double k;
    } factors[] = {
        {0.5, 1.155},
        {20, 1.155},
        {20 + 1e-12, 1.155},
        {20.01, 1.191},
        {30, 1.191},
        {30.01, 1.204},
        {36, 1.204},
        {36.01, ReferenceData::kNoRow},
        {0, ReferenceData::kNoRow},
        {-20, ReferenceData::kNoRow},
        {nan, ReferenceData::kNoRow},
        {inf, ReferenceData::kNoRow},
    };
    for (const auto& f : factors) {
        EXPECT_EQ(db.fullFrameK(f.height), f.k) << f.height;
    }

    const double rules[] = {15, 3, 2.0, 4, 250, 150, 10, 5, 5.5, 15, 2.0, 15, 0.4, 10, 4, 4, 65, 1.1, 1.2, 1.4, 2.0};
    for (int typeId = 0; typeId < static_cast<int>(std::size(rules)); ++typeId) {
        EXPECT_EQ(db.platformRule2022(typeId), rules[typeId]) << typeId;
    }
    EXPECT_EQ(db.platformRule2022(static_cast<int>(std::size(rules))), ReferenceData::kNoRow);
    EXPECT_EQ(db.platformRule2022(-1), ReferenceData::kNoRow);

    const struct
    {
        double d;
        int clamps;
    } clamps[] = {
        {6, 3},  {18, 3}, {18 + 1e-12, 3}, {18.5, 4},  {26, 4}, {30, 5},   {36, 5},   {40, 6},
        {44, 6}, {50, 7}, {60, 7},         {60.1, -1}, {0, -1}, {-18, -1}, {nan, -1}, {inf, -1},
    };
    for (const auto& c : clamps) {
        EXPECT_EQ(db.ropeClamps2022(c.d), c.clamps) << c.d;
    }
}

// A copy of the database: an emptied μ cell ("—"), a gk cell taken out, a rule or a count that is not a number is a
// missing value where it is used and nowhere else; a copy without the tables answers missing values, never those of
// the support frames' or the 2001 tables beside them.
TEST_F(ShippedData, PlatformTablesOf2022MissingFromACopy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("db.sqlite"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(YUNSHAN_REFDATA_DB), path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ReferenceData copy(path);
    ASSERT_TRUE(copy.isOpen()) << copy.openError().toStdString();

    copy.execSql(QStringLiteral("update MuOfFullFrame set Value = null where h = 1.5 and Spacing = 1.2"));
    copy.execSql(QStringLiteral("update MuOfFullFrame set MinSpans = null where Spacing = 0.9"));
    copy.execSql(QStringLiteral("delete from ValueOfgkFullFrame where h = 1.5 and Lb = 1.2 and La = 1.2"));
    copy.execSql(QStringLiteral("delete from KOfFullFrame where HMax = 30"));
    copy.execSql(QStringLiteral("update PlatformRules2022 set Value = 'x' where TypeId = 13"));
    copy.execSql(QStringLiteral("update RopeClamps2022 set Value = 4.5 where TypeId = 1"));
    const struct
    {
        const char* what;
        std::function<double()> lookup;
        double value;
    } emptied[] = {
        {"μ at the emptied cell", [&] { return copy.fullFrameMu(1.5, 1.2, 1.2); }, ReferenceData::kNoRow},
        {"μ between it and 1.2", [&] { return copy.fullFrameMu(1.35, 1.2, 1.2); }, ReferenceData::kNoRow},
        {"μ of a spacing rounded up onto it", [&] { return copy.fullFrameMu(1.5, 1.1, 1.1); }, ReferenceData::kNoRow},
        {"μ of the grid below", [&] { return copy.fullFrameMu(1.5, 1.0, 1.0); }, 2.377},
        {"μ of the grid 0.9 without its spans", [&] { return copy.fullFrameMu(1.5, 0.9, 0.9); }, 2.335},
        {"gk at the cell taken out", [&] { return copy.fullFrameGk(1.5, 1.2, 1.2); }, ReferenceData::kNoRow},
        {"gk beside it", [&] { return copy.fullFrameGk(1.5, 1.2, 1.1); }, ReferenceData::kNoRow},
        {"gk between the steps", [&] { return copy.fullFrameGk(1.35, 1.2, 1.2); }, ReferenceData::kNoRow},
        {"gk of the next 纵距", [&] { return copy.fullFrameGk(1.5, 1.2, 1.3); }, 0.1817},
        {"k without the band up to 30 m", [&] { return copy.fullFrameK(25); }, 1.204},
        {"a rule that is not a number", [&] { return copy.platformRule2022(13); }, ReferenceData::kNoRow},
        {"the rule beside it", [&] { return copy.platformRule2022(14); }, 4},
    };
    for (const auto& c : emptied) {
        EXPECT_EQ(c.lookup(), c.value) << c.what;
    }
    EXPECT_EQ(copy.fullFrameMinSpans(0.9, 0.9), -1);
    EXPECT_EQ(copy.fullFrameMinSpans(1.0, 1.0), 4);
    EXPECT_EQ(copy.ropeClamps2022(20), -1) << "a count that is not a whole number";
    EXPECT_EQ(copy.ropeClamps2022(18), 3);

    for (const char* table :
         {"ValueOfgkFullFrame", "MuOfFullFrame", "KOfFullFrame", "PlatformRules2022", "RopeClamps2022"}) {
        copy.execSql(QStringLiteral("drop table %1").arg(QString::fromLatin1(table)));
    }
    const struct
    {
        const char* what;
        std::function<double()> lookup;
        std::function<double()> beside; // a table of the same quantity, which stays
    } dropped[] = {
        {"gk", [&] { return copy.fullFrameGk(1.5, 0.9, 0.9); }, [&] { return copy.supportFrameGk(1.5, 0.9, 0.9); }},
        {"gk of 2001", [&] { return copy.fullFrameGk(1.5, 0.9, 0.9); }, [&] { return copy.getGk(1, 1.5, 1.5, 48); }},
        {"μ", [&] { return copy.fullFrameMu(1.5, 0.9, 0.9); },
         [&] { return copy.supportFrameMu(0, false, 1.5, 0.9, 0.9, false); }},
        {"μ of 2001", [&] { return copy.fullFrameMu(1.5, 0.9, 0.9); }, [&] { return copy.getMu(1, 0, 1.05); }},
        {"grid", [&] { return copy.fullFrameMuGrid(0.9, 0.9); }, nullptr},
        {"k", [&] { return copy.fullFrameK(20); }, [&] { return copy.supportFrameK(20); }},
        {"k of 2001", [&] { return copy.fullFrameK(20); }, [&] { return copy.getK1(1.5); }},
        {"rule", [&] { return copy.platformRule2022(0); },
         [&] { return copy.typeValue(QStringLiteral("FastenerCapacity2016"), 0); }},
    };
    for (const auto& c : dropped) {
        EXPECT_EQ(c.lookup(), ReferenceData::kNoRow) << c.what;
        if (c.beside) {
            EXPECT_GT(c.beside(), 0) << c.what;
        }
    }
    EXPECT_EQ(copy.fullFrameMinSpans(0.9, 0.9), -1);
    EXPECT_EQ(copy.ropeClamps2022(18), -1);
    // The build's database is left as it was.
    EXPECT_EQ(db.fullFrameMu(1.5, 1.2, 1.2), 2.505);
    EXPECT_EQ(db.fullFrameGk(1.5, 1.2, 1.2), 0.1770);
    EXPECT_EQ(db.platformRule2022(13), 10);
    EXPECT_EQ(db.ropeClamps2022(20), 4);
}

TEST_F(ShippedData, ConcreteStrengthInterpolatesBetweenGrades)
{
    EXPECT_EQ(db.getConcreteType(2), QStringLiteral("C25"));
    EXPECT_EQ(db.getConcreteType(99), QStringLiteral("-1"));
    const struct
    {
        bool isFc;
        double grade;
        double value;
    } cases[] = {
        {true, 30, 14.3},     {false, 30, 1.43},
        {true, 80, 35.9},     {true, 27.5, 13.1}, // halfway between C25 11.9 and C30 14.3
        {false, 22.5, 1.185},                     // halfway between 1.10 and 1.27
        {true, 12.07, 5.794},                     // the first storey of the default slab: 7.2 - 2.93 / 5 x 2.4
        {true, 85, 35.9},                         // above every grade: C80's value
        {true, 9.66, 4.637},                      // C20 at 5 days, below C10: along C10 4.8 and C15 7.2
        {false, 5, 0.53},                         // along C10 0.72 and C15 0.91
        {true, -2, 0},                            // never below 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.getConcreteStrength(c.isFc, c.grade), c.value) << c.isFc << " " << c.grade;
    }
}

} // namespace
