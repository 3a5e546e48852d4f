#include "BookTestSupport.h"
#include "calc/formwork/BeamHighSupport.h"
#include "calc/formwork/FormworkSupport.h"
#include "calc/formwork/SlabHighSupport.h"
#include "refdata/ReferenceData.h"
#include "report/ReportDocument.h"
#include "report/ReportDump.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

// The formwork support's book against the hand calculation in data/formwork_by_hand.py: the supporting tube over
// three spans by the force method there, everything else by the design-code formulas as the book prints them.
namespace {

template<class Kind> using Book = BookOf<Kind>;

template<class Kind> Book<Kind> write(const std::function<void(Kind&)>& setUp)
{
    return writeBook<Kind>(QStringLiteral("模板支架"), setUp);
}

Book<FormworkSupport> write(const std::function<void(FormworkSupport&)>& setUp)
{
    return write<FormworkSupport>(setUp);
}

class FormworkBook : public BookTest
{
};

TEST_F(FormworkBook, PropertyListKeysInTheirStoredOrder)
{
    FormworkSupport f;
    f.storeToPropList();
    QStringList keys;
    for (int i = 4; i < f.PropList.count(); ++i) {
        keys << f.PropList.name(i);
    }
    EXPECT_EQ(keys.join(QLatin1Char(' ')),
              QStringLiteral(
                  "FloorBoard.ConcreteType FloorBoard.DaysOnPerFloor FloorBoard.Height FloorBoard.Span "
                  "FloorBoard.Width FloorBoard.SteelBarArea FloorBoard.SteelBarType FloorBoard.Temperature ExPara.h "
                  "ExPara.high ExPara.La ExPara.Lb ExPara.LineCount ExPara.TubeType ExParam.DoublePoleHigh "
                  "ExParam.HPoleAgraffeLay ExParam.HPoleAgraffePoleCount ExParam.HPoleOuterLen "
                  "ExParam.TubeCountASection ExParam.TubeLayType ExParam.WalllinkerAgraffeType ExParam.WalllinkerLay "
                  "ExParam.StandPoleOuterLen ExParam.BoardSupportFormType ExParam.BoardSupportDistance "
                  "ExParam.fastenerType ExParam.fasternerCoefficient ExParam.BracingType ExParam.FrameWidth "
                  "Wood.SectionHeight Wood.IntervalDistance "
                  "Wood.SectionWidth Wood.Diameter Wood.E Wood.T Wood.f LoadParam.DeadWeightOfFormWork "
                  "LoadParam.DeadWeightOfSteelAndConcrete LoadParam.HeightOfFloorBoard LoadParam.ConstructStd "
                  "LoadParam.ConcreteDumpSTD WindloadValid CodeEdition"));
    EXPECT_EQ(f.PropList.count(), 4 + 43);
    // The constructor's values over the components' defaults.
    EXPECT_EQ(f.ExParam.high, 3.6);
    EXPECT_EQ(f.Wood.SectionHeight, 100);
    EXPECT_EQ(f.LoadParam.HeightOfFloorBoard, 0.12);
    EXPECT_EQ(f.FloorBoard.Span, 4.5);
}

// The defaults: battens 80×100 at 300 mm, la = lb = h = 1.2 m, H 3.6 m, slab 0.12 m, C25 with HRB335. The
// supporting tube and the single fastener fail.
TEST_F(FormworkBook, DefaultSetAgainstTheHandCalculation)
{
    const auto b = write([](FormworkSupport&) {});
    const FormworkWork& w = b.w();
    // Battens: q1 = 25×0.3×0.12, q2 = 0.35×0.3, p1 = 2×1.2×0.3; M = pl/4 + ql²/8; T = 3Q/2bh; V at mid-span.
    expectClose(w.member.q1, 0.9, "q1");
    expectClose(w.member.q2, 0.105, "q2");
    expectClose(w.member.p1, 0.72, "p1");
    expectClose(w.member.M, 0.519480, "M");
    expectClose(w.member.sigma, 3.896100, "σ");
    expectClose(w.member.T, 0.230175, "T");
    expectClose(w.member.V, 0.837711, "V");
    // Supporting tube: P = ql + p = 2.4552 kN every 300 mm over three spans of 1.2 m.
    expectClose(w.support.P, 2.4552, "P");
    expectClose(w.support.Qmax, 10.741950, "Qmax");
    expectClose(w.support.Mmax, 1.105053, "Mmax");
    expectClose(w.support.Vmax, 4.467204, "Vmax", 1e-3); // the curve is sampled every 0.05 m
    expectClose(w.support.sigma, 217.530073, "σ");
    // Axial force: gk 0.1489 × 3.6; N = 1.2NG + 1.4NQ.
    expectClose(w.axial.NG1, 0.536040, "NG1");
    expectClose(w.axial.NG, 5.360040, "NG");
    expectClose(w.axial.NQ, 2.88, "NQ");
    expectClose(w.axial.N, 10.464048, "N");
    // Stability: (1) l0 = 1.155×1.73×1.2, λ 152, φ 0.301; (2) l0 = 1.4, λ 89, φ 0.667.
    EXPECT_EQ(w.formula1.lambda, 152);
    expectClose(w.formula1.sigma, 71.092595, "σ (1)");
    EXPECT_EQ(w.formula2.lambda, 89);
    expectClose(w.formula2.sigma, 32.082266, "σ (2)");
    // The slab at 5 days: q 11.41, qL 51.35, mx 0.0227 (4/4.5 between 0.85 and 0.90), Mmax 18.6503; C25 at
    // 48.3 % ≈ C12.07, fcm 5.794 (between C10 and C15); ξ 0.186, αs 0.169, M1 39.167 > Mmax.
    ASSERT_EQ(w.slab.storeys.size(), 1u);
    const SlabStorey& s = w.slab.storeys[0];
    EXPECT_EQ(s.q, 11.41);
    EXPECT_EQ(s.qL, 51.35);
    EXPECT_EQ(s.mx, 0.0227);
    EXPECT_EQ(s.Mmax, 18.6503);
    EXPECT_EQ(s.ge, 12.07);
    EXPECT_EQ(s.fcm, 5.794);
    EXPECT_EQ(s.xi, 0.186);
    EXPECT_EQ(s.alphaS, 0.169);
    expectClose(s.Mi, 39.167440, "M1");
    EXPECT_TRUE(s.sufficient);
    for (const char* line :
         {"最大弯距   M = Pl/4 + ql2/8 = 1.008×1.200 /4 + 1.206×1.2002/8 = 0.519 kN.m；",
          "方木的计算强度为 3.896 小于13.0 N/mm2,满足要求!", "支撑钢管计算变形图(mm)",
          "支撑钢管的计算强度大于 205.000 N/mm2,不满足要求!",
          "R > 6.40 kN 且R < 12.80 kN,所以单扣件抗滑承载力的设计计算不满足要求!建议采用双扣件！",
          "    Mmax = 0.0227×51.350×4.0002 = 18.650 kN.m；", "未作温度修正", "M1 = αs× b× ho2×fcm"}) {
        EXPECT_TRUE(b.has(line)) << line;
    }
    const QString tail = b.conclusions();
    EXPECT_TRUE(tail.contains(QStringLiteral("1.支撑钢管的计算强度大于 205.000 N/mm2,不满足要求!")));
    EXPECT_TRUE(
        tail.contains(QStringLiteral("2.单扣件抗滑承载力的设计计算不满足要求!建议采用双扣件或者减少立杆间距!")));
    EXPECT_FALSE(tail.contains(QStringLiteral("3.")));
}

// Steel tubes under the slab every 250 mm carry their own spacing (q11 = 25×0.25×0.12), double fasteners.
TEST_F(FormworkBook, SteelTubesWithDoubleFastenersAgainstTheHandCalculation)
{
    const auto b = write([](FormworkSupport& f) {
        f.ExParam.BoardSupportFormType = 1;
        f.ExParam.BoardSupportDistance = 250;
        f.ExParam.fastenerType = 1;
    });
    const FormworkWork& w = b.w();
    expectClose(w.member.q11, 0.75, "q11");
    expectClose(w.member.q12, 0.0875, "q12");
    expectClose(w.member.q2k, 0.5, "q2k");
    expectClose(w.member.M, 0.262656, "M");
    expectClose(w.member.N, 2.334600, "N");
    expectClose(w.member.sigma, 51.703937, "σ");
    expectClose(w.member.V, 0.876947, "V");
    expectClose(w.support.P, 2.3346, "P = N");
    expectClose(w.support.Qmax, 12.371242, "Qmax");
    expectClose(w.support.Mmax, 1.375007, "Mmax");
    expectClose(w.support.Vmax, 5.358051, "Vmax", 1e-3);
    // The tube's deflection line prints E/10⁵ and 10⁴·I, so the printed product is the result.
    EXPECT_TRUE(b.has("V= (0.677×0.838+0.990×0.500)×1200.04/( 100×2.06×105×121900.0 ) =0.877 mm；"));
    EXPECT_FALSE(b.has("4.木方参数"));
    // R = 12.371 < 16×0.8 = 12.8: the double fastener holds.
    EXPECT_TRUE(b.has("R < 12.80 kN,所以双扣件抗滑承载力的设计计算满足要求!"));
}

// Round timber Ø80 under la = 1.3 m with f = 11: σ = 12.13 fails against the entered f (it passed the fixed 13.0);
// its shear on the circle, τ = 4Q/3A. The slab strip with As 20000 mm² reaches ξb of HRB335 (0.550).
TEST_F(FormworkBook, RoundTimberAndAnOverReinforcedSlabAgainstTheHandCalculation)
{
    const auto b = write([](FormworkSupport& f) {
        f.ExParam.BoardSupportFormType = 2;
        f.ExParam.La = 1.3;
        f.Wood.Diameter = 80;
        f.Wood.f = 11;
        f.FloorBoard.SteelBarArea = 20000;
    });
    const FormworkWork& w = b.w();
    expectClose(w.member.W, 50.265482, "W");
    expectClose(w.member.I, 201.061930, "I");
    expectClose(w.member.M, 0.609667, "M");
    expectClose(w.member.sigma, 12.128950, "σ");
    expectClose(w.member.T, 0.352767, "T on the circle");
    expectClose(w.member.V, 3.825791, "V");
    EXPECT_TRUE(b.has("圆木的计算强度为 12.129 大于11.0 N/mm2,不满足要求!"));
    EXPECT_TRUE(b.has("T = 4Q/3A < [T]"));
    EXPECT_TRUE(b.has("截面抗剪强度计算值 T = 4 ×1.330×103/(3 ×5026.548) = 0.353 N/mm2；"));
    ASSERT_FALSE(w.slab.storeys.empty());
    const SlabStorey& s = w.slab.storeys[0];
    EXPECT_EQ(s.q, 11.43);
    EXPECT_EQ(s.Mmax, 18.683);
    EXPECT_EQ(s.xi, 2.589);
    EXPECT_EQ(s.xiUsed, 0.55);
    EXPECT_EQ(s.alphaS, 0.399);
    expectClose(s.Mi, 92.472240, "M1 with ξb");
    EXPECT_TRUE(b.has("ξ = 2.589 > ξb = 0.550，受压区高度超过界限，取ξ = ξb = 0.550计算；"));
}

// Everything overloaded: la 2.5, lb 2, h 2, H 4, a 0.3 m slab under 10 + 10 kN/m², battens 40×40 at 800 mm, As
// 200 mm². Every check fails; formula (1)'s slenderness (λ 263) stops it; the slabs are still insufficient at the
// tenth storey, which fails with its own conclusion.
TEST_F(FormworkBook, AnOverloadedSetFailsEveryCheck)
{
    const auto b = write([](FormworkSupport& f) {
        f.ExParam.La = 2.5;
        f.ExParam.Lb = 2;
        f.ExParam.h = 2;
        f.ExParam.high = 4;
        f.LoadParam.HeightOfFloorBoard = 0.3;
        f.FloorBoard.Height = 0.3;
        f.LoadParam.ConcreteDumpSTD = 10;
        f.LoadParam.ConstructStd = 10;
        f.Wood.SectionWidth = 40;
        f.Wood.SectionHeight = 40;
        f.Wood.IntervalDistance = 800;
        f.FloorBoard.SteelBarArea = 200;
    });
    const FormworkWork& w = b.w();
    expectClose(w.member.sigma, 3833.203125, "σ");
    expectClose(w.member.T, 35.081250, "T");
    expectClose(w.member.V, 8000.825581, "V");
    expectClose(w.support.Qmax, 208.952531, "Qmax");
    expectClose(w.support.Mmax, 38.319078, "Mmax");
    expectClose(w.axial.N, 187.720160, "N");
    EXPECT_TRUE(w.formula1.slender);
    EXPECT_EQ(w.formula1.lambda, 263);
    EXPECT_EQ(w.formula2.lambda, 139);
    expectClose(w.formula2.sigma, 1087.495206, "σ (2)");
    ASSERT_EQ(w.slab.storeys.size(), 9u);
    EXPECT_EQ(w.slab.storeys.back().Mmax, 202.7637);
    expectClose(w.slab.storeys.back().sumM, 156.767072, "ΣM");
    const QString tail = b.conclusions();
    for (const char* c : {"方木的计算强度为 3833.203 大于13.0", "方木的抗剪强度为 35.081 大于",
                          "方木的最大挠度 8000.826 大于", "支撑钢管的计算强度大于", "  支撑钢管的最大挠度大于",
                          "单扣件抗滑承载力的设计计算不满足要求，且不满足双扣件抗滑承载力设计要求",
                          "公式(1)的计算结果：", "lo/i>210", "公式(2)的计算结果：", "验算至第10层楼板"}) {
        EXPECT_TRUE(tail.contains(QString::fromUtf8(c)) || b.text.contains(QString::fromUtf8(c))) << c;
    }
    EXPECT_TRUE(tail.contains(
        QStringLiteral("验算至第10层楼板，各层楼板强度和仍不足以承受以上楼层传递下来的荷载，不满足要求!")));
    EXPECT_TRUE(b.has("第10层以下的模板支撑必须保留。"));
}

// A value that bypassed the page and dialogs gets its line and conclusion; what rests on it is not computed, the
// rest is. A table without the value fails what it reaches by the missing-data rule.
TEST_F(FormworkBook, WrongEntriesAndMissingValuesStopOnlyWhatTheyReach)
{
    {
        // Round timber of diameter 0 (σ would be inf): the members only.
        const auto b = write([](FormworkSupport& f) {
            f.ExParam.BoardSupportFormType = 2;
            f.Wood.Diameter = 0;
        });
        const QString error = QStringLiteral("参数“圆木的小头直径(Wood.Diameter)”的值0超出允许范围1～1000");
        EXPECT_EQ(b.text.count(error), 2);
        EXPECT_TRUE(b.text.contains(QStringLiteral("因参数“圆木的小头直径(Wood.Diameter)”的输入有误，本项未作计算。")));
        EXPECT_FALSE(b.text.contains(QStringLiteral("inf")));
        EXPECT_TRUE(b.text.contains(QStringLiteral("最大支座力 Qmax =")));
    }
    {
        // A slab 0.015 m thick: ho would be negative; days below 5; a spacing not whole.
        const auto b = write([](FormworkSupport& f) {
            f.FloorBoard.Height = 0.015;
            f.LoadParam.HeightOfFloorBoard = 0.015;
            f.FloorBoard.DaysOnPerFloor = 3;
            f.Wood.IntervalDistance = 300.5;
        });
        EXPECT_TRUE(
            b.text.contains(QStringLiteral("参数“计算楼板的厚度(FloorBoard.Height)”的值0.015超出允许范围0.021～4")));
        EXPECT_TRUE(
            b.text.contains(QStringLiteral("参数“每层标准施工天数(FloorBoard.DaysOnPerFloor)”的值3超出允许范围5～50")));
        EXPECT_TRUE(
            b.text.contains(QStringLiteral("参数“木方(圆木)的间隔距离(Wood.IntervalDistance)”的值300.5不是整数")));
        EXPECT_FALSE(b.text.contains(QStringLiteral("ξ=")));
        EXPECT_TRUE(b.text.contains(QStringLiteral("立杆稳定性计算 σ=")) == false); // the slab load reaches every part
    }
    {
        // Slab thickness other than the pouring thickness: the slab only.
        const auto b = write([](FormworkSupport& f) { f.FloorBoard.Height = 0.15; });
        EXPECT_TRUE(
            b.text.contains(QStringLiteral("计算楼板的厚度0.15m与楼板浇筑厚度0.12m不相等，楼板强度未作计算！")));
        EXPECT_TRUE(b.text.contains(QStringLiteral("立杆稳定性计算 σ=")));
    }
    {
        // A row count the gk table lacks: the double-row limit 210, gk missing for the axial force and what rests on
        // it.
        const auto b = write([](FormworkSupport& f) {
            f.ExParam.LineCount = 3;
            f.FloorBoard.ConcreteType = 99;
        });
        EXPECT_TRUE(b.conclusions().contains(QStringLiteral("公式(2)的立杆稳定性计算无法进行")));
        EXPECT_TRUE(b.conclusions().contains(QStringLiteral("楼板强度的计算无法进行")));
        EXPECT_TRUE(b.text.contains(QStringLiteral("楼板混凝土标号:缺少取值；")));
        EXPECT_TRUE(b.text.contains(QStringLiteral("最大支座力 Qmax =")));
    }
}

Book<SlabHighSupport> writeHigh(const std::function<void(SlabHighSupport&)>& setUp)
{
    return write<SlabHighSupport>(setUp);
}

TEST_F(FormworkBook, SlabHighSupportKeysInTheirStoredOrder)
{
    SlabHighSupport f;
    f.storeToPropList();
    QStringList keys;
    for (int i = 4; i < f.PropList.count(); ++i) {
        keys << f.PropList.name(i);
    }
    EXPECT_EQ(keys.join(QLatin1Char(' ')),
              QStringLiteral("ExParam.h ExParam.high ExParam.La ExParam.Lb ExParam.LineCount ExParam.TubeType "
                             "ExParam.DoublePoleHigh ExParam.HPoleAgraffeLay ExParam.HPoleAgraffePoleCount "
                             "ExParam.HPoleOuterLen ExParam.TubeCountASection ExParam.TubeLayType "
                             "ExParam.WalllinkerAgraffeType ExParam.WalllinkerLay ExParam.StandPoleOuterLen "
                             "ExParam.BoardSupportFormType ExParam.BoardSupportDistance ExParam.fastenerType "
                             "ExParam.fasternerCoefficient ExParam.BracingType ExParam.FrameWidth Wood.SectionHeight "
                             "Wood.IntervalDistance Wood.SectionWidth "
                             "Wood.Diameter Wood.E Wood.T Wood.f LoadParam.DeadWeightOfFormWork "
                             "LoadParam.DeadWeightOfSteelAndConcrete LoadParam.HeightOfFloorBoard "
                             "LoadParam.ConstructStd LoadParam.ConcreteDumpSTD CodeEdition"));
    EXPECT_EQ(f.ExParam.high, 20); // every component default kept
    EXPECT_EQ(f.Wood.SectionHeight, 80);
}

TEST_F(FormworkBook, BeamHighSupportKeysInTheirStoredOrder)
{
    BeamHighSupport g;
    g.storeToPropList();
    QStringList keys;
    for (int i = 4; i < g.PropList.count(); ++i) {
        keys << g.PropList.name(i);
    }
    EXPECT_EQ(keys.join(QLatin1Char(' ')),
              QStringLiteral("Loadpara.ConcreteDumpSTD Loadpara.ConstructStd Loadpara.DeadWeightOfFormWorkAndWood "
                             "Loadpara.DeadWeightOfSteelAndConcrete Loadpara.b Loadpara.d Loadpara.NumberOfPole "
                             "Scaffoldpara.h Scaffoldpara.High Scaffoldpara.la Scaffoldpara.lb Scaffoldpara.TubeType "
                             "Scaffoldpara.a Scaffoldpara.LbOfShpole Scaffoldpara.LayTypeOfSupportFrame "
                             "Scaffoldpara.fastenerType Scaffoldpara.fasternerCoefficient Scaffoldpara.GirderNum "
                             "Wood.SectionHeight Wood.IntervalDistance Wood.SectionWidth Wood.E Wood.T Wood.f "
                             "Wood.Diameter Scaffoldpara.BracingType Scaffoldpara.FrameWidth CodeEdition"));
    EXPECT_EQ(g.ScaffoldPara.LayTypeOfSupportFrame, 0); // over the component's 2
    // What the list holds reads back into the fields.
    g.ScaffoldPara.GirderNum = QStringLiteral("KL1(2) $1$");
    g.LoadPara.NumberOfPole = 4;
    g.storeToPropList();
    g.ScaffoldPara.GirderNum.clear();
    g.LoadPara.NumberOfPole = 2;
    EXPECT_TRUE(g.loadFromPropList());
    EXPECT_EQ(g.ScaffoldPara.GirderNum, QStringLiteral("KL1(2) $1$"));
    EXPECT_EQ(g.LoadPara.NumberOfPole, 4);
}

// The slab high support's defaults: battens 50×80 at 300 mm on Lb (纵距) 1.2 m, a 0.2 m slab under 1 + 2 kN/m²,
// H 20 m. Its battens fail bending against their f (15.005 > 13.0) with their own advice; the supporting tube fails;
// formula (3) comes in above 4 m with k1 by the step (1.185) and k2 (1.4 m, 20 m: 1.081).
TEST_F(FormworkBook, SlabHighSupportDefaultsAgainstTheHandCalculation)
{
    const auto b = writeHigh([](SlabHighSupport&) {});
    const FormworkWork& w = b.w();
    expectClose(w.member.sigma, 15.005250, "σ");
    expectClose(w.member.T, 0.716850, "T");
    expectClose(w.member.V, 4.056661, "V");
    expectClose(w.support.P, 3.8232, "P");
    expectClose(w.support.Qmax, 16.727201, "Qmax");
    expectClose(w.support.Mmax, 1.720771, "Mmax");
    expectClose(w.support.Vmax, 6.956261, "Vmax", 1e-3);
    expectClose(w.axial.NG1, 2.978, "NG1");
    expectClose(w.axial.N, 18.8664, "N");
    EXPECT_EQ(w.formula1.lambda, 152);
    expectClose(w.formula1.sigma, 128.178057, "σ (1)");
    EXPECT_EQ(w.formula2.lambda, 89);
    expectClose(w.formula2.sigma, 57.843471, "σ (2)");
    EXPECT_EQ(w.k1, 1.185);
    EXPECT_EQ(w.k2, 1.081);
    expectClose(w.formula3.l0, 1.793379, "l0 (3)");
    EXPECT_EQ(w.formula3.lambda, 114);
    expectClose(w.formula3.sigma, 78.898967, "σ (3)");
    EXPECT_TRUE(b.has("方木的计算强度为 15.005 大于13.0 N/mm2,不满足要求!"));
    EXPECT_TRUE(b.has("建议加大方木截面，或减少方木间距。"));
    EXPECT_TRUE(b.has("七、梁和楼板模板高支撑架的构造和施工要求[工程经验]:"));
    EXPECT_TRUE(b.has("八、结论和建议:"));
    EXPECT_FALSE(b.has("楼板强度"));
    // H = 4 m: neither formula (3) nor the construction requirements.
    const auto low = writeHigh([](SlabHighSupport& f) { f.ExParam.high = 4; });
    EXPECT_FALSE(low.has("公式(3)"));
    EXPECT_FALSE(low.has("构造和施工要求"));
    EXPECT_TRUE(low.has("七、结论和建议:"));
}

// The slab high support on steel tubes (their own 300 mm as their load width, double fasteners), on round timber
// Ø100, and overloaded (La 2.0, Lb 3.0, h 2.0, H 30 m, a 0.5 m, a 0.5 m slab under 10 + 10 kN/m², battens at 800 mm:
// every member check and the tube fail, formulas (1) and (3) are gated by λ, formula (2) fails).
TEST_F(FormworkBook, SlabHighSupportVariantsAgainstTheHandCalculation)
{
    {
        const auto b = writeHigh([](SlabHighSupport& f) {
            f.ExParam.BoardSupportFormType = 1;
            f.ExParam.fastenerType = 1;
        });
        const FormworkWork& w = b.w();
        expectClose(w.member.M, 0.489629, "M");
        expectClose(w.member.N, 4.356720, "N");
        expectClose(w.member.sigma, 96.383622, "σ");
        expectClose(w.member.V, 1.633011, "V");
        expectClose(w.support.Qmax, 19.061449, "Qmax");
        expectClose(w.support.Mmax, 1.960902, "Mmax");
        expectClose(w.support.sigma, 386.004244, "σ");
        EXPECT_TRUE(b.has("纵向钢管的计算强度为 96.384小于205.0 N/mm2,满足要求！"));
        EXPECT_TRUE(b.has("三、横向支撑钢管计算:"));
    }
    {
        const auto b = writeHigh([](SlabHighSupport& f) {
            f.ExParam.BoardSupportFormType = 2;
            f.Wood.Diameter = 100;
        });
        const FormworkWork& w = b.w();
        expectClose(w.member.W, 98.174770, "W");
        expectClose(w.member.sigma, 8.151585, "σ");
        expectClose(w.member.T, 0.324523, "T on the circle");
        expectClose(w.member.V, 1.763021, "V");
        EXPECT_TRUE(b.has("圆木的计算强度为 8.152 小13.0 N/mm2,满足要求!"));
    }
    {
        const auto b = writeHigh([](SlabHighSupport& f) {
            f.ExParam.La = 2.0;
            f.ExParam.Lb = 3.0;
            f.ExParam.h = 2.0;
            f.ExParam.high = 30;
            f.ExParam.StandPoleOuterLen = 0.5;
            f.LoadParam.HeightOfFloorBoard = 0.5;
            f.LoadParam.ConcreteDumpSTD = 10;
            f.LoadParam.ConstructStd = 10;
            f.Wood.IntervalDistance = 800;
        });
        const FormworkWork& w = b.w();
        expectClose(w.member.sigma, 1205.2125, "σ");
        expectClose(w.member.T, 19.539, "T");
        expectClose(w.member.V, 1867.213199, "V");
        expectClose(w.support.Qmax, 290.947693, "Qmax");
        expectClose(w.support.Mmax, 53.355886, "Mmax");
        expectClose(w.axial.N, 265.1712, "N");
        EXPECT_TRUE(w.formula1.slender);
        EXPECT_EQ(w.formula2.lambda, 190);
        expectClose(w.formula2.sigma, 2724.986898, "σ (2)");
        EXPECT_EQ(w.k1, 1.163);
        EXPECT_EQ(w.k2, 1.058);
        EXPECT_TRUE(w.formula3.slender);
        for (const char* c :
             {"1.方木的计算强度为 1205.213 大于13.0", "建议加大方木截面，或减少方木间距。", "支撑钢管的计算强度大于",
              "公式(1)的计算结果：", "公式(2)的计算结果：", "公式(3)的计算结果："}) {
            EXPECT_TRUE(b.conclusions().contains(QString::fromUtf8(c))) << c;
        }
    }
}

// The spacings exchanged (La 横距 1.5, Lb 纵距 1.0, h 1.5): gk is read by the 纵距 (held to 1.2: 0.1291) and μ by
// the 横距 (1.79), as the tables are keyed; formula (1) then gives σ = 206.98 and fails.
TEST_F(FormworkBook, SlabHighSupportReadsEachTableByItsOwnSpacing)
{
    const auto b = writeHigh([](SlabHighSupport& f) {
        f.ExParam.La = 1.5;
        f.ExParam.Lb = 1.0;
        f.ExParam.h = 1.5;
    });
    const FormworkWork& w = b.w();
    EXPECT_EQ(w.pole.gk, 0.1291);
    EXPECT_EQ(w.pole.mu, 1.79);
    expectClose(w.axial.N, 19.0284, "N");
    EXPECT_EQ(w.formula1.lambda, 196);
    expectClose(w.formula1.sigma, 206.983423, "σ (1)");
    EXPECT_TRUE(b.conclusions().contains(QStringLiteral("公式(1)的计算结果：")));
}

// One complete book of each kind, pinned as its text dump.
TEST_F(FormworkBook, PinnedBooks)
{
    checkPinned(*write([](FormworkSupport&) {}).report, "formwork-default.txt");
    checkPinned(*writeHigh([](SlabHighSupport&) {}).report, "slab-high-default.txt");
}

} // namespace
