// The cantilever scaffolds' books of the 2022 set against the hand calculation of tests/calc/data/
// cantilever2022_by_hand.py (JGJ 130-2011 §5.6 and §6.10, GB 51210-2016, GB 50017-2017, GB 50010-2010).
#include "BookTestSupport.h"
#include "calc/cantilever/LinkBeamCantileverScaffold.h"
#include "calc/cantilever/PlainCantileverScaffold.h"
#include "core/CodeEdition.h"
#include "core/NumberText.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using BookA = BookOf<PlainCantileverScaffold>;
using BookB = BookOf<LinkBeamCantileverScaffold>;

// A new 2022 object (its edition's values), then `setUp`.
template<class Kind> BookOf<Kind> write2022(const std::function<void(Kind&)>& setUp = {})
{
    return writeBook<Kind>(QStringLiteral("悬挑架"), [&](Kind& s) {
        s.CodeEdition = kEdition2022;
        s.applyEditionDefaults();
        if (setUp) {
            setUp(s);
        }
    });
}

// W2: W1 at 20 m with la 1.5, h 1.8, no wind and an 80×6 angle strut under the rope.
void setW2(PlainCantileverScaffold& s)
{
    s.Expara.high = 20;
    s.Expara.La = 1.5;
    s.Expara.h = 1.8;
    s.WindLoadValid = false;
    s.SteelWire.IsDownHoldPole = true;
    s.SteelWire.SupportPoleType = 1;
    s.SteelWire.AngleIronType = 40;
}

// W5: W4 with an I20a main beam over 1.5 m, the rope at 1.4 m, 24 m high (grade Ⅰ), lb 1.05, h 1.8, with wind.
void setW5(LinkBeamCantileverScaffold& s)
{
    s.HoriHoldGirder.SteelCodeOfPrimaryGirder = 5;
    s.HoriHoldGirder.LenHang = 1.5;
    s.SteelWire.DisLeaveWall1 = 1.4;
    s.Expara.high = 24;
    s.Expara.Lb = 1.05;
    s.Expara.h = 1.8;
    s.WindLoadValid = true;
}

class Cantilever2022 : public BookTest
{
};

} // namespace

// The five worked sets: every number the hand calculation gives for the beams, ropes, struts and anchorage, the
// failed checks by name and the number of conclusions.
TEST_F(Cantilever2022, TheWorkedSetsAgainstTheHandCalculation)
{
    struct Set
    {
        const char* name;
        std::function<BookA()> a;
        std::function<BookB()> b;
        QStringList lines;
        QStringList failed;
        int conclusions;
    };
    // The scaffold's sections are the floor-standing writers'; W1's wind makes the single-fastener tie fail
    // (γ0Nl 10.385 > 6.4 kN), as it does on the ground.
    const QString tieFastener = QStringLiteral("连墙件单扣件抗滑力的计算");
    const std::vector<Set> sets = {
        {"W1 A defaults",
         [] { return write2022<PlainCantileverScaffold>(); },
         {},
         {"脚手架安全等级为Ⅱ级，结构重要性系数γ0=1.0(GB "
          "51210-2016表3.2.1、表3.2.3：悬挑脚手架搭设高度15.0米不大于20米)；",
          "锚固压点U形钢筋拉环或螺栓直径(mm):20.00，钢筋牌号HPB300；",
          "楼板混凝土强度等级:C35；",
          "每米立杆数承受的结构自重标准(kN/m):0.1336；",
          "NG =NG1+NG2+NG3+NG4 = 3.924 kN；",
          "NQ= 5.000×1.050×1.200/2 = 3.150 kN；",
          "N = 1.2×3.924+1.4×3.150 = 9.119 kN；",
          "N = 1.2×3.924+0.9×1.4×3.150 = 8.678 kN；",
          "取 P = 9.119 kN",
          "=0.290 kN/m",
          "本工程算例中，m =1.500 m，l = 2.000 m，m1 = 0.300 m，m2 = 1.350 m；",
          "k2=1.350 / 2.000 = 0.675",
          "支座反力 RA = 26.648 kN",
          "支座反力 RB = -7.396 kN",
          "最大弯矩 MA = 15.372 kN.m",
          "截面应力 σ = γ0Mmax/Wn = 1.0×15.372×106/185000.0 = 83.092 N/mm2(JGJ 130-2011式(5.6.3)，Wn = Wx)",
          "水平支撑梁的计算强度 83.092 小于 215.000 N/mm2,满足要求!",
          "受脚手架作用集中标准荷载 Nk= 3.924 +3.150 = 7.074 kN",
          "= 0.241 kN/m",
          "最大挠度 Vmax= 5.612 mm",
          "水平支撑梁的最大挠度 5.612 小于 3000.0 / 250 = 12.000 mm,满足要求!",
          "ξ = l1t1/(b1h) = 1500.0×10.7/(94.0×180.0) = 0.949，βb = 0.21+0.67ξ = 0.846(表C.0.4项次1)；",
          "λy = l1/iy = 1500.0/20.0 = 75.000；",
          "= 0.846×4320/75.0002×2.992×1.424 = 2.766",
          "φ′b = 1.07-0.282/2.766 = 0.968。",
          "σ = γ0Mmax/(φbW) = 1.0×15.372×106/(0.968×185000.0) = 85.833 N/mm2；",
          "荷载标准值：Pk = 7.074 kN，qk = 0.241 kN/m",
          "R[1] = 7.973 kN；",
          "R[2] = 7.169 kN；",
          "R[3] = -0.149 kN。",
          "RU1=12.252kN",
          "计算中[Fg]取12.252kN，α=0.820,K=6.000,得到：",
          "钢丝绳最小直径必须大于14.000mm才能满足要求!",
          "取钢丝绳直径不小于14mm。",
          "D=(12251.9×4/(3.142×65×2))1/2 =11mm;",
          "吊环直径不宜小于20mm，取20mm。",
          "锚固压点的拉力设计值 Nm = 7.396 kN；",
          "D=[1.0×7396.3×4/(3.142×50×2)]1/2 =9.70mm",
          "拉环(螺栓)直径 d=20.0mm，σ = 1.0×7396.3/(2×314.2) = 11.772 N/mm2 小于 50N/mm2,满足要求!",
          "lab = α×fy/ft×d = 0.16×270/1.57×20.0 = 550.3 mm",
          "Al = 100.02-3.142×20.02/4 = 9685.8 mm2；",
          "fcc -- 素混凝土局部受压强度设计值，取0.85fc=0.85×16.7=14.195N/mm2；",
          "ωβlfccAl = 1.0×1.0×14.195×9685.8 = 137.49 kN 大于 Fl=7.40 kN，满足要求!",
          "Fl = γ0RA = 26.648 kN；受压面积取翼缘宽度的正方形 Al = 94.0×94.0 = 8836.0 mm2；",
          "ωβlfccAl = 0.75×1.0×14.195×8836.0 = 94.07 kN 大于 Fl=26.65 kN，满足要求!",
          "1.一次悬挑脚手架搭设高度15.0米，不大于20米(JGJ 130-2011第6.10.1条)，满足要求!",
          "4.锚固段长度2.00米，不小于悬挑段长度的1.25倍1.88米(第6.10.5条)，满足要求!",
          "6.外立杆距悬挑梁端部0.150米，不小于0.100米(第6.10.7条)，满足要求!",
          "7.锚固型钢的楼板混凝土强度等级C35，不低于C20(第6.10.12条)，满足要求!"},
         {tieFastener},
         1},
        {"W2 with an angle strut",
         [] { return write2022<PlainCantileverScaffold>(setW2); },
         {},
         {"每米立杆数承受的结构自重标准(kN/m):0.1295；",
          "NG =NG1+NG2+NG3+NG4 = 5.065 kN；",
          "取 P = 11.591 kN",
          "支座反力 RA = 33.630 kN",
          "支座反力 RB = -9.435 kN",
          "最大弯矩 MA = 19.450 kN.m",
          "/185000.0 = 105.137 N/mm2",
          "= 108.605 N/mm2；",
          "最大挠度 Vmax= 7.117 mm",
          "R[1] = 10.113 kN；",
          "RU1=15.539kN",
          "荷载设计值：P = 11.591 kN，q = 0.290 kN/m",
          "R[1] = 13.009 kN；",
          "R[2] = 11.515 kN；",
          "R[3] = -0.329 kN。",
          "RD1=17.795kN",
          "拉绳与支杆均不计入悬挑钢梁的受力，各按单独承受支点反力计算：RUi = RCi/sinθUi，RDi = RCi/sinθDi；",
          "钢丝绳最小直径必须大于16.000mm",
          "l = 2.052m；",
          "φ= 0.392；",
          "η=0.6+0.0015λ=0.794；",
          "γ0N/(ηφA) = 60.862 N/mm2；",
          "受压斜杆的长细比 λ = l/i = 129 不大于 [λ] = 150，满足要求!",
          "N=γ0×17.795kN；",
          "= 19.258N/mm2。",
          "/(2×314.2) = 15.017 N/mm2",
          "Fl = γ0RA = 33.630 kN；"},
         {},
         0},
        {"W3 today's A default set to 2022",
         [] {
             return writeBook<PlainCantileverScaffold>(
                 QStringLiteral("悬挑架"), [](PlainCantileverScaffold& s) { s.CodeEdition = kEdition2022; });
         },
         {},
         {"NG =NG1+NG2+NG3+NG4 = 3.924 kN；",
          "NQ= 6.000×1.050×1.200/2 = 3.780 kN；",
          "N = 1.2×3.924+1.4×3.780 = 10.001 kN；",
          "N = 1.2×3.924+0.9×1.4×3.780 = 9.472 kN；",
          "支座反力 RA = 32.451 kN",
          "支座反力 RB = -11.363 kN",
          "最大弯矩 MA = 17.350 kN.m",
          "/178000.0 = 97.473 N/mm2",
          "φb = 570×73.0×11.0/(5000.0×200.0)×235/235 = 0.458",
          "= 212.958 N/mm2；",
          "最大挠度 Vmax= 9.006 mm",
          "小于 5000.0 / 250 = 20.000 mm,满足要求!",
          "RU1=15.310kN",
          "RD1=17.924kN",
          "计算中[Fg]取15.310kN，α=0.820,K=10.000,得到：",
          "钢丝绳最小直径必须大于20.000mm",
          "受压斜杆的长细比 λ = l/i = 170 大于 [λ] = 150，不满足要求!",
          "φ= 0.249；",
          "η=0.6+0.0015λ=0.855；",
          "γ0N/(ηφA) = 252.306 N/mm2；",
          "= 54.813N/mm2。",
          "= 2.894 N/mm2",
          "= 1375.8 mm",
          "ωβlfccAl = 0.75×1.0×14.195×5329.0 = 56.73 kN 大于 Fl=32.45 kN，满足要求!",
          "3.悬挑钢梁采用20a 号槽钢，不是双轴对称截面，不符合第6.10.2条“宜采用双轴对称截面”的规定!",
          "4.锚固段长度1.50米，小于悬挑段长度的1.25倍3.13米，不满足要求!"},
         {"同时施工层施工荷载总和", tieFastener, "受压斜杆的长细比", "受压斜杆的稳定性计算", "锚固段长度"},
         6},
        {"W4 B defaults",
         {},
         [] { return write2022<LinkBeamCantileverScaffold>(); },
         {"每米立杆数承受的结构自重标准(kN/m):0.1538；",
          "NG =NG1+NG2+NG3+NG4 = 5.164 kN；",
          "联梁按照集中荷载作用下的简支梁计算(GB 50017-2017)",
          "集中荷载P传递力，P = 11.237 kN",
          "= 17.181 kN",
          "= 23.126 kN",
          "= 6.938 kN.m",
          "截面应力 σ = γ0Mmax/Wx = 1.0×6.938×106 / 178000.0 = 38.976 N/mm2",
          "水平支撑梁的计算强度 38.976 小于 215.0N/mm2,满足要求!",
          "联梁的整体稳定系数按GB 50017-2017附录C式(C.0.3)计算：φb = 570×73.0×11.0/(2400.0×200.0) = 0.954",
          "φ′b = 1.07-0.282/0.954 = 0.774。",
          "σ = γ0Mmax/(φbWx) = 1.0×6.938×106/(0.774×178000.0) = 50.339 N/mm2",
          "联梁的整体稳定性计算 σ = 50.339 小于 [f] = 215.000 N/mm2,满足要求!",
          "联梁挠度按荷载标准值计算：Pk = NG+NQ = 8.764 kN，qk = 0.226 kN/m；最大挠度 v = 0.715 mm",
          "联梁的最大挠度 0.715 小于 2400.0/250 = 9.600 mm(GB 50017-2017表B.1.1),满足要求!",
          "受联梁传递集中力 P = 23.126 kN",
          "=0.457 kN/m",
          "支座反力 RA = 68.546 kN",
          "支座反力 RB = -20.648 kN",
          "最大弯矩 MA = 42.211 kN.m",
          "/402000.0 = 105.003 N/mm2",
          "受联梁传递集中标准荷载 Nk= 2×(5.164 +3.600)+0.226×2.400 = 18.071 kN",
          "最大挠度 Vmax= 5.697 mm",
          "小于 3200.0 / 250 = 12.800 mm,满足要求!",
          "= 0.717，βb = 0.21+0.67ξ = 0.691(表C.0.4项次1)；",
          "λy = l1/iy = 1600.0/24.0 = 66.667；",
          "×3.019×1.273 = 2.580",
          "= 109.301 N/mm2；",
          "R[1] = 19.960 kN；",
          "RU1=32.605kN",
          "钢丝绳最小直径必须大于22.000mm",
          "=18mm;",
          "=16.21mm",
          "= 32.863 N/mm2",
          "= 143.26 kN 大于 Fl=68.55 kN，满足要求!",
          "6.外立杆距悬挑梁端部0.100米，不小于0.100米(第6.10.7条)，满足要求!",
          "8.联梁悬挑架主梁间距2.400米，大于立杆纵距1.200米，与JGJ 130-2011第6.10.9条“每一纵距设置一根”的规定不符，"
          "联梁悬挑结构应另行专门设计!"},
         {},
         1},
        {"W5 B grade Ⅰ with wind",
         {},
         [] { return write2022<LinkBeamCantileverScaffold>(setW5); },
         {"脚手架安全等级为Ⅰ级，结构重要性系数γ0=1.1(GB "
          "51210-2016表3.2.1、表3.2.3：悬挑脚手架搭设高度24.0米大于20米)；",
          "每米立杆数承受的结构自重标准(kN/m):0.1202；",
          "NG =NG1+NG2+NG3+NG4 = 4.913 kN；",
          "集中荷载P传递力，P = 10.305 kN",
          "= 21.263 kN",
          "1.1×6.379×106 / 178000.0 = 39.420 N/mm2",
          "= 50.912 N/mm2",
          "最大挠度 v = 0.660 mm",
          "支座反力 RA = 61.093 kN",
          "支座反力 RB = -17.395 kN",
          "最大弯矩 MA = 35.460 kN.m",
          "= 164.584 N/mm2(JGJ 130-2011式(5.6.3)",
          "= 2.751",
          "= 170.112 N/mm2；",
          "受联梁传递集中标准荷载 Nk= 2×(4.913 +3.150)+0.226×2.400 = 16.669 kN",
          "最大挠度 Vmax= 9.187 mm",
          "RU1=28.638kN",
          "钢丝绳最小直径必须大于21.000mm",
          "=15.61mm",
          "= 30.454 N/mm2",
          "Fl = γ0Nm = 19.135 kN；",
          "Fl = γ0RA = 67.203 kN；",
          "= 106.46 kN 大于 Fl=67.20 kN，满足要求!",
          "1.一次悬挑脚手架搭设高度24.0米，大于20米，不符合JGJ 130-2011第6.10.1条“不宜超过20m”的规定!"},
         {tieFastener},
         3},
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.name);
        QString text;
        const CalculationObject* obj = nullptr;
        std::optional<BookA> a;
        std::optional<BookB> b;
        if (set.a) {
            a = set.a();
            text = a->text;
            obj = a->obj.get();
        } else {
            b = set.b();
            text = b->text;
            obj = b->obj.get();
        }
        for (const QString& line : set.lines) {
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        }
        EXPECT_EQ(obj->lastOutcome().failed, set.failed);
        EXPECT_TRUE(obj->lastOutcome().errors.isEmpty()) << obj->lastOutcome().errors.join('|').toStdString();
        const int at = text.indexOf(QStringLiteral("、结论和建议:"));
        const QString conclusions = at < 0 ? QString() : text.mid(at);
        const QRegularExpression numbered(QStringLiteral("^\\s*\\d+\\."));
        int count = 0;
        for (const QString& line : conclusions.split(QLatin1Char('\n'))) {
            count += numbered.match(line).hasMatch() ? 1 : 0;
        }
        EXPECT_EQ(count, set.conclusions) << conclusions.toStdString();
        // What the 2022 book never prints: the 2001 beam on its ropes, its plastic factor and its 2m/400.
        EXPECT_FALSE(text.contains(QStringLiteral("σ =M/1.05W+N/A")));
        EXPECT_FALSE(text.contains(QStringLiteral("1.05 ×")));
        EXPECT_FALSE(text.contains(QStringLiteral("/ 400")));
    }
}

// One whole 2022 book of each kind, pinned: a changed literal shows in review.
TEST_F(Cantilever2022, TheDefaultBooksArePinned)
{
    checkPinned(*write2022<PlainCantileverScaffold>().report, "cantilever-a-2022.txt");
    checkPinned(*write2022<LinkBeamCantileverScaffold>().report, "cantilever-b-2022.txt");
}

// JGJ 130-2011 §6.10.4: the beam stands alone, so ropes and struts stored or not give the same beam; the rope is
// sized under standard loads and the strut under design loads, each taking its point's whole reaction.
TEST_F(Cantilever2022, TheBeamStandsAloneAndEachMemberTakesItsPointsWholeReaction)
{
    const BookA braced = write2022<PlainCantileverScaffold>(setW2);
    const BookA bare = write2022<PlainCantileverScaffold>([](PlainCantileverScaffold& s) {
        setW2(s);
        s.SteelWire.IsUpSteelWire = false;
        s.SteelWire.IsDownHoldPole = false;
    });
    for (const BookA* b : {&braced, &bare}) {
        expectClose(b->w().single.RA, 33.630, "RA", 2e-5);
        expectClose(b->w().single.MA, 19.450, "MA", 2e-5);
        expectClose(b->w().sigma, 105.137, "σ", 2e-5);
        expectClose(b->w().stabilitySigma, 108.605, "stability σ", 2e-5);
        expectClose(b->w().deflection, 7.117, "v", 1e-4);
        expectClose(b->w().anchorage2022.sigma, 15.017, "ring σ", 1e-4);
    }
    EXPECT_FALSE(bare.has("拉绳的受力计算"));
    // Not the design-load rope (15.776 in W1, 2001's 6.906 split in W2), nor the 2001 split of the strut (9.886).
    expectClose(braced.w().maxRU, 15.539, "RU", 1e-4);
    expectClose(braced.w().maxRD, 17.795, "RD", 1e-4);
    const BookA w1 = write2022<PlainCantileverScaffold>();
    expectClose(w1.w().maxRU, 12.252, "W1 RU", 1e-4);
}

// The rope's K is a floor on the stored value (GB 51210-2016 §3.2.4-2): a smaller one is raised with a line, a
// larger one kept; neither is a failure. γ0 steps up above 20 m.
TEST_F(Cantilever2022, TheRopesSafetyFactorAndTheImportanceFactor)
{
    const QString raised
        = QStringLiteral("钢丝绳安全系数按GB 51210-2016第3.2.4条不应小于6(一般结构用钢丝绳)，取K=6.000；");
    struct Case
    {
        double K;
        bool raisedLine;
        double used;
    };
    for (const Case& c : {Case{4, true, 6}, Case{6, false, 6}, Case{10, false, 10}}) {
        SCOPED_TRACE(c.K);
        const BookA b
            = write2022<PlainCantileverScaffold>([&](PlainCantileverScaffold& s) { s.SteelWire.KofSteel = c.K; });
        EXPECT_EQ(b.has(raised), c.raisedLine);
        EXPECT_EQ(b.w().ropeK, c.used);
        EXPECT_TRUE(b.has(QStringLiteral("α=0.820,K=%1,得到：").arg(formatFixed(3, c.used))));
        EXPECT_FALSE(b.obj->lastOutcome().failed.contains(QStringLiteral("钢丝绳及吊环的计算")));
    }
    for (const auto& [H, g0] : {std::pair{20.0, 1.0}, std::pair{20.1, 1.1}}) {
        SCOPED_TRACE(H);
        const BookA b = write2022<PlainCantileverScaffold>([&](PlainCantileverScaffold& s) { s.Expara.high = H; });
        EXPECT_EQ(b.w().gamma0, g0);
        expectClose(b.w().sigma, g0 * b.w().single.MA * 1e3 / 185, "γ0·M/W", 1e-9);
    }
}

// A beam the anchor does not hold down (a heavy beam, light loads, tubes near the wall): no uplift, so the ring has
// no force to carry and no verdict; the wall support is still checked.
TEST_F(Cantilever2022, AnAnchorWithoutUpliftHasNoRingVerdict)
{
    const BookA b = write2022<PlainCantileverScaffold>([](PlainCantileverScaffold& s) {
        s.Expara.La = 0.5;
        s.Expara.Lb = 0.5;
        s.Expara.HPoleOuterLen = 0.1;
        s.Expara.high = 5;
        s.HoriHoldGirder.LenHang = 0.7;
        s.HoriHoldGirder.SteelCode = 31; // 63a 号工字钢
        s.SteelWire.IsUpSteelWire = false;
    });
    ASSERT_GE(b.w().single.RB, 0);
    EXPECT_TRUE(b.has("锚固压点不受上拔力，拉环(螺栓)按构造设置。"));
    EXPECT_FALSE(b.has("锚固压点的拉力设计值"));
    EXPECT_TRUE(b.has("锚固压点不受上拔力，锚板下混凝土不受压。"));
    EXPECT_TRUE(b.has("4.墙支点处楼板混凝土局部受压计算"));
    EXPECT_TRUE(b.obj->lastOutcome().failed.isEmpty()) << b.obj->lastOutcome().failed.join('|').toStdString();
}

// Each detailing rule of JGJ 130-2011 §6.10 with a stored value: at its limit it passes, just past it the rules
// worded 不应/不得 fail and those worded 宜/不宜 give advice with a conclusion but no failed check.
TEST_F(Cantilever2022, TheDetailingRulesAtTheirLimits)
{
    struct Case
    {
        const char* name;
        std::function<void(PlainCantileverScaffold&)> setUp;
        const char* line;
        QStringList failed; // empty: passes, or advice only
    };
    const std::vector<Case> cases = {
        {"anchored length 1.25m exactly",
         [](PlainCantileverScaffold& s) { s.HoriHoldGirder.LenAnchor = 1.875; },
         "4.锚固段长度1.88米，不小于悬挑段长度的1.25倍1.88米(第6.10.5条)，满足要求!",
         {}},
        {"anchored length just short",
         [](PlainCantileverScaffold& s) { s.HoriHoldGirder.LenAnchor = 1.87; },
         "4.锚固段长度1.87米，小于悬挑段长度的1.25倍1.88米，不满足要求!",
         {QStringLiteral("锚固段长度")}},
        {"160 mm deep",
         [](PlainCantileverScaffold& s) { s.HoriHoldGirder.SteelCode = 3; },
         "2.悬挑钢梁截面高度160mm，不小于160mm(第6.10.2条)，满足要求!",
         {}},
        {"140 mm deep",
         [](PlainCantileverScaffold& s) { s.HoriHoldGirder.SteelCode = 2; },
         "2.悬挑钢梁截面高度140mm，小于160mm，不满足要求!",
         {QStringLiteral("悬挑梁的挠度计算"), QStringLiteral("悬挑钢梁截面高度")}},
        {"outer tube 0.100 m from the end",
         [](PlainCantileverScaffold& s) { s.HoriHoldGirder.LenHang = 1.45; },
         "6.外立杆距悬挑梁端部0.100米，不小于0.100米(第6.10.7条)，满足要求!",
         {}},
        {"outer tube 0.090 m from the end",
         [](PlainCantileverScaffold& s) { s.HoriHoldGirder.LenHang = 1.44; },
         "6.外立杆距悬挑梁端部0.090米，小于0.100米，不满足要求!",
         {QStringLiteral("外立杆距悬挑梁端部的距离")}},
        {"ring 16 mm",
         [](PlainCantileverScaffold& s) { s.HoriHoldGirder.DiameterBolt = 16; },
         "5.锚固压点拉环或螺栓直径16.0mm，不小于16mm(第6.10.2条)，满足要求!",
         {}},
        {"ring 14 mm",
         [](PlainCantileverScaffold& s) { s.HoriHoldGirder.DiameterBolt = 14; },
         "5.锚固压点拉环或螺栓直径14.0mm，小于16mm，不符合第6.10.2条“不宜小于16mm”的规定!",
         {}},
        {"20 m high",
         [](PlainCantileverScaffold& s) { s.Expara.high = 20; },
         "1.一次悬挑脚手架搭设高度20.0米，不大于20米(JGJ 130-2011第6.10.1条)，满足要求!",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BookA b = write2022<PlainCantileverScaffold>([&](PlainCantileverScaffold& s) {
            s.WindLoadValid = false; // no tie failure in the way
            c.setUp(s);
        });
        EXPECT_TRUE(b.has(c.line)) << c.line;
        const QStringList failed = b.obj->lastOutcome().failed;
        EXPECT_EQ(failed, c.failed);
    }
}

// The slab's grade at C20 passes and below it fails (§6.10.12), read from the grade's own text.
TEST_F(Cantilever2022, TheSlabConcreteGrade)
{
    for (const auto& [grade, ok] : {std::pair{QStringLiteral("C20"), true}, std::pair{QStringLiteral("C15"), false}}) {
        SCOPED_TRACE(grade.toStdString());
        const int type = grade == QStringLiteral("C20") ? 1 : 0; // ValueOffcm's TypeId
        const BookA b = write2022<PlainCantileverScaffold>([&](PlainCantileverScaffold& s) {
            s.WindLoadValid = false;
            s.HoriHoldGirder.FloorConcreteType = type;
        });
        EXPECT_EQ(
            b.has(QStringLiteral("7.锚固型钢的楼板混凝土强度等级%1，不低于C20(第6.10.12条)，满足要求!").arg(grade)),
            ok);
        EXPECT_EQ(b.obj->lastOutcome().failed.contains(QStringLiteral("楼板混凝土强度等级")), !ok);
    }
}

// An I-section the weak-axis table lacks: section 一 names its i_y, only the stability check fails by the
// missing-data rule, strength, deflection and anchorage are computed.
TEST_F(Cantilever2022, AMissingWeakAxisReachesOnlyTheStability)
{
    const QString original = referenceData().path();
    const QString copy = home.file(QStringLiteral("db.sqlite"));
    ASSERT_TRUE(QFile::copy(original, copy));
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(referenceData().reopen(copy));
    struct Reopen
    {
        QString path;
        ~Reopen() { referenceData().reopen(path); }
    } back{original};
    referenceData().execSql(QStringLiteral("delete from ISectionWeakAxis2022 where TypeCaption = '18  号工字钢'"));
    const BookA b = write2022<PlainCantileverScaffold>([](PlainCantileverScaffold& s) { s.WindLoadValid = false; });
    EXPECT_TRUE(b.has("参考数据表中缺少18  号工字钢的弱轴回转半径iy的取值"));
    EXPECT_EQ(b.obj->lastOutcome().failed, QStringList{QStringLiteral("悬挑梁的整体稳定性计算")});
    EXPECT_TRUE(b.has("水平支撑梁的计算强度 83.092 小于 215.000 N/mm2,满足要求!"));
    EXPECT_TRUE(b.has("水平支撑梁的最大挠度 5.612 小于 3000.0 / 250 = 12.000 mm,满足要求!"));
    EXPECT_TRUE(b.has("= 11.772 N/mm2 小于 50N/mm2,满足要求!"));
    EXPECT_FALSE(b.has("λy = l1/iy"));
}

// The 2022 book works on copies: the code's values (railing, net, loads' floors) never reach the object, and the
// same object set back to 2001 writes the book it wrote before.
TEST_F(Cantilever2022, The2022BookLeavesTheObjectsValues)
{
    auto book2001 = [](PlainCantileverScaffold& s) {
        ReportDocument report;
        s.CodeEdition = kEdition2001;
        s.writeReport(report);
        return dumpReport(report.document());
    };
    PlainCantileverScaffold s;
    const QString before = book2001(s);
    s.CodeEdition = kEdition2022;
    ReportDocument report;
    s.writeReport(report);
    EXPECT_TRUE(report.plainText().contains(QStringLiteral("NQ= 6.000×1.050×1.200/2 = 3.780 kN；")));
    EXPECT_EQ(book2001(s), before);
}

// An entry of the ropes refused by the page's rules (here the rope beyond the free end, or K ≤ 0) stops only the
// rope's sections in 2022: the beam stands without it and is computed.
TEST_F(Cantilever2022, ARefusedRopeEntryStopsOnlyTheRopes)
{
    for (const auto& setUp : std::vector<std::function<void(PlainCantileverScaffold&)>>{
             [](PlainCantileverScaffold& s) { s.SteelWire.DisLeaveWall1 = 2.0; },
             [](PlainCantileverScaffold& s) { s.SteelWire.KofSteel = 0; }}) {
        const BookA b = write2022<PlainCantileverScaffold>([&](PlainCantileverScaffold& s) {
            s.WindLoadValid = false;
            setUp(s);
        });
        EXPECT_TRUE(b.has("，拉绳与支杆的计算未进行！"));
        EXPECT_FALSE(b.has("，悬挑梁的计算未进行！"));
        EXPECT_TRUE(b.has("因拉绳与支杆的参数输入有误，本项未作计算。"));
        EXPECT_TRUE(b.has("水平支撑梁的计算强度 83.092 小于 215.000 N/mm2,满足要求!"));
        EXPECT_TRUE(b.has("= 85.833 N/mm2；"));
        EXPECT_TRUE(b.has("= 11.772 N/mm2 小于 50N/mm2,满足要求!"));
        EXPECT_FALSE(b.has("RU1="));
        EXPECT_EQ(b.obj->lastOutcome().errors.size(), 1);
        EXPECT_TRUE(b.obj->lastOutcome().failed.isEmpty()) << b.obj->lastOutcome().failed.join('|').toStdString();
    }
}
