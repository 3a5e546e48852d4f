// The calculations the cantilever scaffolds' 2022 book rests on (GB 50017-2017 Appendix C and D, §7.6.1;
// JGJ 130-2011 §5.6.6–§5.6.9 with GB 50010-2010 §8.3.1 and App. D.5.1), against the worked sets W1–W5 of the 2022
// cantilever book worked by hand from the codes' formulas.
#include "BookTestSupport.h"
#include "calc/cantilever/CantileverBeamRules.h"
#include "calc/cantilever/GirderChecks.h"
#include "core/CodeEdition.h"

#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// GB 50017-2017 Table C.0.4, item 1: a point load at the free end on the top flange.
const BetaLine kItem1[3] = {{0.21, 0.67}, {0.72, 0.26}, {1.17, 0.03}};

// Channels by C.0.3 (the link beam [20a over 2.4 m; today's default main beam [20a over twice 2.5 m), and the
// reduction of C.0.1-7 above 0.6 only.
TEST(Cantilever2022Checks, ChannelStabilityFactor)
{
    const double link = channelStabilityFactor2017(73, 11, 2400, 200, 235);
    expectClose(link, 0.95375, "φb of the link beam");
    expectClose(reducedStabilityFactor2017(link), 0.77433, "φ′b of the link beam");
    const double main = channelStabilityFactor2017(73, 11, 5000, 200, 235);
    expectClose(main, 0.4578, "φb of the channel main beam");
    EXPECT_EQ(reducedStabilityFactor2017(main), main);
    EXPECT_EQ(reducedStabilityFactor2017(20), 1.0) << "φ′b never above 1.0";
}

// I cantilevers by C.0.4: the default I18 over 1.5 m (W1) and the link-beam scaffold's I25a over 1.6 m (W4).
TEST(Cantilever2022Checks, ICantileverStability)
{
    struct Case
    {
        const char* name;
        double l1, t1, b1, h, iy, A, Wx;
        double xi, betaB, lambdaY, ahOverW, phiB, reduced;
    };
    const Case cases[] = {
        {"W1 I18", 1500, 10.7, 94, 180, 2.00, 30.756, 185, 0.94858, 0.84555, 75.0, 2.99248, 2.7665, 0.96807},
        {"W4 I25a", 1600, 13, 116, 250, 2.40, 48.541, 402, 0.71724, 0.69055, 66.6667, 3.01872, 2.5797, 0.96068},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ICantileverStability s = iCantileverStability2017(c.l1, c.t1, c.b1, c.h, c.iy, c.A, c.Wx, 235, kItem1);
        expectClose(s.xi, c.xi, "ξ");
        expectClose(s.betaB, c.betaB, "βb");
        expectClose(s.lambdaY, c.lambdaY, "λy");
        expectClose(s.ahOverW, c.ahOverW, "Ah/Wx");
        expectClose(s.phiB, c.phiB, "φb");
        expectClose(reducedStabilityFactor2017(s.phiB), c.reduced, "φ′b");
    }
    // ξ beyond the table's lines: below 0.60 the first line extended, above 3.10 held at 3.10; each line in its
    // own range.
    struct Xi
    {
        double l1;
        double betaB;
    };
    const double t1 = 10, b1 = 100, h = 100; // ξ = l1 / 1000
    for (const Xi& x : {Xi{550, 0.21 + 0.67 * 0.55}, Xi{3500, 1.17 + 0.03 * 3.10}, Xi{1240, 0.21 + 0.67 * 1.24},
                        Xi{1500, 0.72 + 0.26 * 1.5}, Xi{2500, 1.17 + 0.03 * 2.5}}) {
        const ICantileverStability s = iCantileverStability2017(x.l1, t1, b1, h, 2, 30, 185, 235, kItem1);
        expectClose(s.betaB, x.betaB, "βb at l1 " + std::to_string(x.l1));
    }
}

// The strut: φ of class b by formula D.0.5 and η of a single angle (W2 λ 129, W3 λ 170, worked by hand), and the
// short end of the formula.
TEST(Cantilever2022Checks, StrutStability)
{
    struct Case
    {
        double lambda, phi, eta;
    };
    for (const Case& c : {Case{129, 0.3921, 0.7935}, Case{170, 0.2485, 0.855}, Case{20, 0.9703, 0.63}}) {
        SCOPED_TRACE(c.lambda);
        expectClose(compressionStabilityFactor2017(c.lambda, 235, 206000, 0.65, 0.965, 0.300), c.phi, "φ", 1e-3);
        expectClose(singleAngleReduction2017(c.lambda), c.eta, "η");
    }
    EXPECT_EQ(singleAngleReduction2017(300), 1.0);
    // λn ≤ 0.215 takes the short formula 1 − α1·λn²: λ 10 gives λn 0.1068.
    expectClose(compressionStabilityFactor2017(10, 235, 206000, 0.65, 0.965, 0.300), 1 - 0.65 * 0.10750 * 0.10750,
                "φ at λ 10", 1e-3);
}

// The anchorage of W1 (I18, ring d 20, C35: ft 1.57, fc 16.7), W4 (I25a, Nm 20.648) and W5 (I20a, γ0 1.1).
TEST(Cantilever2022Checks, Anchorage)
{
    const Anchorage2022 w1 = anchorage2022(1.0, 7.3963, 20, 270, 1.57, 16.7, 94);
    expectClose(w1.minDiameter, 9.7042, "D");
    expectClose(w1.sigma, 11.772, "σ of the ring");
    expectClose(w1.lab, 550.32, "lab");
    expectClose(w1.plate, 100, "plate");
    expectClose(w1.plateArea, 9685.84, "Al under the plate");
    expectClose(w1.fcc, 14.195, "fcc");
    expectClose(w1.plateCapacity, 137.49, "capacity under the plate");
    expectClose(w1.wallArea, 8836, "Al at the wall");
    expectClose(w1.wallCapacity, 94.071, "capacity at the wall");

    const Anchorage2022 w4 = anchorage2022(1.0, 20.648, 20, 270, 1.57, 16.7, 116);
    expectClose(w4.minDiameter, 16.215, "D of W4");
    expectClose(w4.sigma, 32.863, "σ of W4");
    expectClose(w4.wallCapacity, 143.26, "capacity at the wall of W4");

    const Anchorage2022 w5 = anchorage2022(1.1, 17.395, 20, 270, 1.57, 16.7, 100);
    expectClose(w5.minDiameter, 15.6086, "D of W5");
    expectClose(w5.sigma, 30.454, "σ of W5");
    expectClose(w5.wallCapacity, 106.46, "capacity at the wall of W5");
}

// The rope's ring under W1's standard rope force (12.252 kN) and the link beam [20a of W4 (n 2 over 2 × 1.2 m, Pk
// 8.764 kN, qk 0.226 kN/m, Ix 1780 cm⁴), and a link beam of three spans' tubes against the sum by hand.
TEST(Cantilever2022Checks, RingAndLinkBeamDeflection)
{
    expectClose(liftingRingDiameter2022(12.2519), 10.955, "ring of W1");
    expectClose(linkBeamDeflection2022(2, 1.2, 8.764, 0.226, 206000, 1780), 0.7149, "v of W4's link beam");
    // n 3: two equal loads at the thirds of 4.5 m, the textbook mid-span deflection P·a(3L² − 4a²)/(24EI) with
    // a = 1.5 m, plus the weight's 5qL⁴/(384EI).
    const double EI = 206000 * 1780e4;
    const double L = 4500;
    const double a = 1500;
    expectClose(linkBeamDeflection2022(3, 1.5, 10, 0.2, 206000, 1780),
                1e4 * a * (3 * L * L - 4 * a * a) / (24 * EI) + 5 * 0.2 * std::pow(L, 4) / (384 * EI), "n 3");
}

} // namespace

namespace {

// Each edition's beam record: a field swapped between them would change a book without failing its own test.
TEST(Cantilever2022Checks, TheBeamRulesOfEachEdition)
{
    const CantileverBeamRules& a = cantileverBeamRules(kEdition2001);
    const CantileverBeamRules& b = cantileverBeamRules(kEdition2022);
    EXPECT_EQ(&cantileverBeamRules(2010), &a);
    EXPECT_EQ(std::tuple(a.ropesCarryBeam, a.ropeUnderStandardLoads, a.ropeAndStrutShare, a.deflectionDivisor),
              std::tuple(true, false, true, 400.0));
    EXPECT_EQ(std::tuple(b.ropesCarryBeam, b.ropeUnderStandardLoads, b.ropeAndStrutShare, b.deflectionDivisor),
              std::tuple(false, true, false, 250.0));
    EXPECT_EQ(std::tuple(a.ropeSafetyMin, a.ropeDiameterMin, a.ringStress, a.ringDiameterMin, a.localStrengthFactor),
              std::tuple(0.0, 0.0, 125.0, 0.0, 0.95));
    EXPECT_EQ(std::tuple(b.ropeSafetyMin, b.ropeDiameterMin, b.ringStress, b.ringDiameterMin, b.localStrengthFactor),
              std::tuple(6.0, 14.0, 65.0, 20.0, 0.85));
    EXPECT_EQ(std::tuple(b.anchorStrength, b.groupFactor, b.omegaPlate, b.omegaWall),
              std::tuple(50.0, 0.85, 1.0, 0.75));
    EXPECT_EQ(std::tuple(b.stageHeightMax, b.beamDepthMin, b.boltDiameterMin, b.anchorRatioMin, b.endDistanceMin,
                         b.concreteGradeMin),
              std::tuple(20.0, 160.0, 16.0, 1.25, 0.1, 20));
    EXPECT_TRUE(a.introduction.isEmpty()); // the 2001 book keeps its own lines
    EXPECT_TRUE(b.introduction.join(QString()).contains(QStringLiteral("《钢结构设计标准》(GB 50017-2017)")));
}

} // namespace
