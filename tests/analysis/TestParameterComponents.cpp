/*
 * Checks four parameter structures on their own: the values a new scaffold geometry starts with,
 * which fields each structure's assign copies from another, and how the wind settings compute the
 * shape factor. The assign checks give the target and the source different values. A field that is
 * copied then shows the source's value, and a field that is skipped keeps the target's. The shape
 * factor check shows that the computation updates Phi itself but leaves Us unchanged.
 */
#include "analysis/FoundationSettings.h"
#include "analysis/ScaffoldSettings.h"
#include "analysis/TimberMembers.h"
#include "analysis/WindSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(ParameterComponents, DefaultsOfANewScaffoldGeometry)
{
    const ScaffoldSettings p;
    EXPECT_EQ(p.LineCount, 1);
    EXPECT_EQ(p.TubeType, 0);
    EXPECT_EQ(p.StandPoleOuterLen, 0.1);
    EXPECT_EQ(p.BoardSupportDistance, 300);
    EXPECT_EQ(p.HPoleAgraffeLay, 1);
    EXPECT_EQ(p.fasternerCoefficient, 0.8);
}

TEST(ParameterComponents, AssignCopiesPersistedValuesOnly)
{
    ScaffoldSettings a;
    a.fastenerType = 1;
    a.WallLinkerType = 1;
    a.fasternerCoefficient = 0.9;
    a.WalllinkerLay = 2;
    ScaffoldSettings b;
    b.assign(a);
    EXPECT_EQ(b.fastenerType, 1);
    EXPECT_EQ(b.WallLinkerType, 1);
    EXPECT_EQ(b.fasternerCoefficient, 0.9);
    EXPECT_EQ(b.WalllinkerLay, 2);

    TimberMembers w;
    w.I = 213.3;
    w.W = 53.3;
    TimberMembers source;
    source.E = 10000;
    source.I = 1;
    w.assign(source);
    EXPECT_EQ(w.E, 10000);
    EXPECT_EQ(w.I, 213.3); // derived values stay
    EXPECT_EQ(w.W, 53.3);

    FoundationSettings g;
    g.fg = 68;
    g.p = 75.2;
    FoundationSettings src;
    src.A = 0.3;
    src.fgk = 120;
    src.GroundType = 5;
    src.Kc = 0.5;
    src.LowerType = 3;
    src.N = 20;
    // fg and p are set only on the target; they keep 68 and 75.2 because assign leaves them out.
    g.assign(src);
    EXPECT_EQ(g.A, 0.3);
    EXPECT_EQ(g.fgk, 120);
    EXPECT_EQ(g.GroundType, 5);
    EXPECT_EQ(g.Kc, 0.5);
    EXPECT_EQ(g.LowerType, 3);
    EXPECT_EQ(g.N, 20);
    EXPECT_EQ(g.fg, 68);
    EXPECT_EQ(g.p, 75.2);

    WindSettings wind;
    wind.Wk = 0.4;
    WindSettings other;
    other.Wo = 0.45;
    other.District = QStringLiteral("杭州市");
    other.Wk = 9;
    // other.Wk is 9 while wind.Wk is 0.4, so the copy must skip Wk while it takes Wo and District.
    wind.assign(other);
    EXPECT_EQ(wind.Wo, 0.45);
    EXPECT_EQ(wind.District, QStringLiteral("杭州市"));
    EXPECT_EQ(wind.Wk, 0.4);
}

TEST(ParameterComponents, ShapeFactorByEnclosure)
{
    // φ = 1.2 × AN / Aw = 1.2 × 6 / 12 = 0.6.
    struct Case
    {
        qint32 status;
        double us;
    };
    // AN and Aw are the same in every case, so Phi is 0.6 each time; status 1 expects exactly Phi,
    // and status 3 expects -1.
    for (const Case c : {Case{0, 1.2}, Case{1, 0.6}, Case{2, 0.78}, Case{3, -1}}) {
        WindSettings w;
        w.AN = 6;
        w.Aw = 12;
        w.ScaffoldStatus = c.status;
        EXPECT_NEAR(w.computeShapeFactor(), c.us, 1e-12) << c.status;
        EXPECT_NEAR(w.Phi, 0.6, 1e-12);
        EXPECT_EQ(w.Us, 1.2); // the caller stores the result
    }
}

} // namespace
