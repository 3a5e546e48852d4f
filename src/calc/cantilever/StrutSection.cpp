/*
 * Finds the strut's section and checks the outermost strut. strutSection fills the area, radius of
 * gyration and weld size by SupportPoleType, from the angle or channel table or from the tube's D
 * and t. When the tables lack the section, it names it in lacking. strutStability takes that
 * section and the largest strut force and returns the length, slenderness, φ and stress.
 */
#include "StrutSection.h"

#include "core/NumberText.h"
#include "refdata/ReferenceData.h"

#include <cmath>
#include <numbers>

StrutSection strutSection(const RopesAndStruts& w)
{
    StrutSection s;
    switch (w.SupportPoleType) {
    case 1: {
        const SqlRows r = referenceData().openSql(QStringLiteral("select * from AngleIronSpec where TypeId = ?"),
                                                  {w.AngleIronType});
        // A missing row leaves every number at 0 and puts only the name in lacking.
        if (r.isEmpty()) {
            s.lacking = QStringLiteral("角钢(编号%1)").arg(w.AngleIronType);
            break;
        }
        s.A = r.number(0, QStringLiteral("a"));
        s.i = r.number(0, QStringLiteral("i_y0"));
        s.b = r.number(0, QStringLiteral("b"));
        s.d = r.number(0, QStringLiteral("d"));
        s.r = r.number(0, QStringLiteral("r"));
        s.weldLength = 2 * s.b - s.d;
        s.weldThickness = s.d;
        break;
    }
    case 2: {
        const double D = w.PoleDiameter;
        const double d = D - 2 * w.PolePly;
        // D = 110 and t = 10 give d = 90 and A = π(12100 − 8100)/4/100 ≈ 31.4 cm², the /100 taking
        // mm² to cm². Likewise i = √(12100 + 8100)/4/10 ≈ 3.55 cm.
        s.A = std::numbers::pi * (D * D - d * d) / 4 / 100;
        s.i = std::sqrt(D * D + d * d) / 4 / 10;
        s.weldLength = std::numbers::pi * D;
        s.weldThickness = w.PolePly;
        break;
    }
    case 3: {
        const SqlRows r
            = referenceData().sectionByCaption(QStringLiteral("SlotSteelParaOfHoriGirder"), w.SlotSteelTypeS);
        if (r.isEmpty()) {
            s.lacking = w.SlotSteelTypeS;
            break;
        }
        s.A = r.number(0, QStringLiteral("A"));
        s.i = r.number(0, QStringLiteral("i_y"));
        s.weldLength = r.number(0, QStringLiteral("lw"));
        s.weldThickness = r.number(0, QStringLiteral("tw"));
        break;
    }
    default:
        // An unknown strut type is named the same way, with every number left at 0.
        s.lacking = QStringLiteral("支杆类型%1").arg(w.SupportPoleType);
    }
    return s;
}

StrutStability strutStability(const RopesAndStruts& w, const StrutSection& s, double N)
{
    StrutStability st;
    // The outermost point's distance from the wall; with Holdcount 1 it is DisLeaveWall1 itself.
    const double x = w.DisLeaveWall1 + (w.Holdcount - 1) * w.HoldDis;
    st.l = w.DownStyle == 0 ? x / std::cos(w.DownAngle * std::numbers::pi / 180) : std::hypot(w.DownDis, x);
    // l in m times 100 over i in cm. The defaults give hypot(1.5, 1.2) ≈ 1.92 m, and with the tube
    // above this is λ = 54.
    st.lambda = static_cast<int>(roundHalfEven(100 * st.l / s.i));
    st.phi = referenceData().getPhi(st.lambda);
    // 10·N/(φ·A) takes kN over cm² to N/mm².
    st.sigma = 10 * N / (st.phi * s.A);
    return st;
}
