#pragma once

#include "core/NumberText.h"

#include <QString>

// The ranges the parameter pages and dialogs hold their entries to. The calculations check the same ranges, since
// a value can also arrive from a project file, update.ini or the command line without passing a page.
struct InputRange
{
    double min;
    double max;

    constexpr bool holds(double v) const { return v >= min && v <= max; }
};

// What a page says of an entry out of its range: "请输入 0.1 到 10 之间的数！" (之间的整数 for a whole number).
inline QString rangeMessage(double min, double max, bool whole)
{
    return QStringLiteral("请输入 ") + realToText(min) + QStringLiteral(" 到 ") + realToText(max)
        + (whole ? QStringLiteral(" 之间的整数！") : QStringLiteral(" 之间的数！"));
}

namespace InputRanges {

// Scaffold geometry (m) and fasteners.
inline constexpr InputRange spacing{0.5, 2.5};        // la, lb, h
inline constexpr InputRange wallDistance{0.1, 2};     // inner row to the wall
inline constexpr InputRange erectionHeight{5, 100};   // a floor-standing scaffold
inline constexpr InputRange cantileverHeight{1, 100}; // a scaffold on cantilever beams
inline constexpr InputRange fastenerCoefficient{0.001, 1};
inline constexpr InputRange lappedBars{2, 3};

// Cantilevered beams, ropes and struts (m, mm, °).
inline constexpr InputRange overhangA{0.1, 10}; // LenHang of a beam under every tube pair
inline constexpr InputRange overhangB{0.5, 10}; // LenHang of the main beam under a link beam
inline constexpr InputRange anchorA{0.01, 2};   // LenAnchor
inline constexpr InputRange anchorB{0.01, 5};
inline constexpr InputRange boltDiameter{5, 500};   // mm
inline constexpr InputRange linkMultiple{2, 50};    // main-beam spacing in tube spacings
inline constexpr InputRange supportPoints{1, 10};   // rope or strut points per beam
inline constexpr InputRange pointDistance{0.01, 5}; // innermost point from the wall, spacing of the points
inline constexpr InputRange beamAngle{1, 89};       // rope or strut to beam (°)
inline constexpr InputRange meetingPoint{0.1, 10};  // ropes' or struts' meeting point from A
inline constexpr InputRange ropeSafety{0.1, 10};    // K
inline constexpr InputRange cantileverWallDistance{0.1, 5};
inline constexpr InputRange sectionArea{0.01, 1000};      // cm², shown for the beam's section
inline constexpr InputRange sectionInertia{1, 300000};    // cm⁴
inline constexpr InputRange sectionModulus{1, 300000};    // cm³
inline constexpr InputRange steelStrength{100, 1000};     // N/mm², the beam dialog's design strength
inline constexpr InputRange balconyAnchor{0, 2};          // a balcony taken as the anchored part (m)
inline constexpr InputRange strutTubeDiameter{0.1, 1000}; // mm
inline constexpr InputRange strutTubeWall{0.1, 100};      // mm

// Formwork supports (m, mm, N/mm²). Whole numbers where the field is whole.
inline constexpr InputRange formworkRowSpacing{0.1, 2};    // lb (and h) of the formwork support
inline constexpr InputRange formworkSpacing{0.1, 3};       // la
inline constexpr InputRange standOuterLength{0.01, 1};     // a: standing tube above the top bar
inline constexpr InputRange formworkHeight{0.1, 4};        // the formwork support's height
inline constexpr InputRange standOuterLengthHigh{0.09, 1}; // a of the slab high support
inline constexpr InputRange highSupportHeight{1, 100};     // the slab high support's height
inline constexpr InputRange supportFrameWidth{0, 1000};    // the frame's width B (H/B); 0 means not entered
inline constexpr InputRange boardTubeSpacing{50, 800};     // mm, whole, and below la
inline constexpr InputRange timberSpacing{100, 800};       // mm, whole, and below la
inline constexpr InputRange timberSection{1, 1000};        // batten width and height (mm)
inline constexpr InputRange timberSectionOfBeam{10, 1000}; // under a beam high support
inline constexpr InputRange timberDiameter{1, 1000};       // round timber's small end (mm)
inline constexpr InputRange timberE{1000, 20000};          // whole
inline constexpr InputRange timberBending{1, 100};         // whole
inline constexpr InputRange timberShear{1, 20};
// Beam high supports (m, kN/m²); the others they share with the formwork supports above.
inline constexpr InputRange beamSupportStep{0.4, 2};  // h
inline constexpr InputRange beamSideSpacing{0.1, 5};  // la: standing tubes on the two sides of the beam
inline constexpr InputRange beamTubeSpacing{0.01, 2}; // transverse tubes under the beam
inline constexpr InputRange beamWidth{0.05, 5};       // B, and not more than la
inline constexpr InputRange beamDepth{0.1, 3};        // D, and not more than the height
inline constexpr InputRange beamDumpingLoad{1, 5};    // kN/m²
inline constexpr InputRange beamStandingTubes{2, 15}; // whole: load-bearing tubes added under the beam
// Slab formwork loads and the slab below.
inline constexpr InputRange formworkDeadWeight{0.01, 5};     // kN/m²
inline constexpr InputRange concreteDeadWeight{20, 50};      // kN/m³
inline constexpr InputRange slabThickness{0.021, 4};         // m: above 0.02, so that ho = 1000h − 20 stays positive
inline constexpr InputRange dumpingLoad{1, 10};              // kN/m²
inline constexpr InputRange formworkConstructionLoad{1, 10}; // kN/m²
inline constexpr InputRange daysPerStorey{5, 50};            // whole
inline constexpr InputRange slabSteelArea{0.01, 1000000};    // mm² per metre
inline constexpr InputRange slabSize{0.001, 100};            // m
inline constexpr InputRange slabTemperature{0.01, 50};       // °C

// Loads.
inline constexpr InputRange constructionLoad{0.01, 100}; // Qk (kN/m²)
inline constexpr InputRange basicWindPressure{0.01, 10}; // w0 (kN/m²)
inline constexpr InputRange heightFactor{0.01, 10};      // μz
inline constexpr InputRange shapeFactor{0.1, 10};        // μs
inline constexpr InputRange boardDeadWeight{0.01, 10};   // kN/m²
inline constexpr InputRange railDeadWeight{0.01, 10};    // kN/m
inline constexpr InputRange safetyNetDeadWeight{0.001, 10};
inline constexpr InputRange boardLayers{1, 100};
inline constexpr InputRange storeysWorked{1, 100};

// Door-frame scaffolds: the frame (mm, whole), its height (m), the counts of its dialog and its wind.
inline constexpr InputRange doorHeight{0.01, 61};
inline constexpr InputRange doorLength{20, 5000}; // b, b1, h0, h1, h2, step, span
inline constexpr InputRange doorStepCount{1, 10}; // steps per run, and the bracing's spans: divisors
inline constexpr InputRange doorSetCount{0, 10};  // runs set, fasteners, storeys worked: 0 means none
inline constexpr InputRange doorConstructionLoad{0.01, 50};
inline constexpr InputRange doorWindFactor{0.01, 100}; // w0, μz, μs of the door dialog
inline constexpr InputRange doorAppendix{0.01, 10};    // kN/m
inline constexpr InputRange doorHandrail{0.001, 100};  // kN/m

// Floor-standing platform (m, mm, kN/m², kN/m).
inline constexpr InputRange platTransverse{0.2, 2};   // Lb, la on the page
inline constexpr InputRange platLongitudinal{0.2, 2}; // La, lb on the page
inline constexpr InputRange platStep{0.5, 2};
inline constexpr InputRange platHeight{0.1, 100};
inline constexpr InputRange platOuterLength{0.01, 1};
inline constexpr InputRange platTubeSpacing{30, 1000}; // mm, and below 1000·Lb
inline constexpr InputRange platBoardWeight{0.01, 5};
inline constexpr InputRange platHandrail{0.01, 5};
inline constexpr InputRange platMaterial{1, 1000};
inline constexpr InputRange platConstruction{1, 10};
// Unloading platform (kN/m², kN, m, mm).
inline constexpr InputRange raiseBoardWeight{0.001, 10};
inline constexpr InputRange raiseHandrail{0.001, 10};
inline constexpr InputRange raiseConstruction{0.001, 10};
inline constexpr InputRange raisePiling{0.001, 1000};
inline constexpr InputRange raiseInnerRope{0.1, 10};    // Li
inline constexpr InputRange raiseRopeGap{0.1, 5};       // Lio
inline constexpr InputRange raiseAnchorHeight{0.5, 10}; // lw
inline constexpr InputRange raiseEmbedded{1, 50};       // d, whole
inline constexpr InputRange raiseProjection{0.1, 10};   // Lraise
inline constexpr InputRange raiseAnchorage{0.1, 10};    // Lanchor
inline constexpr InputRange raiseWidth{0.5, 10};        // calWidth
inline constexpr InputRange raiseSpacing{0.1, 10};      // Lsecgirder
inline constexpr InputRange raiseRemainder{0, 2};       // Lsecgirder2; 0 means no remainder beam
inline constexpr InputRange raiseRopeSafety{3, 10};     // K, whole

// Foundation.
inline constexpr InputRange bearingCapacity{0.01, 9000}; // fgk (kN/m²)
inline constexpr InputRange baseArea{0.01, 1};           // m²
inline constexpr InputRange bearingReduction{0.01, 2};   // Kc
// kc of a door-frame scaffold's foundation in the 2022 set: JGJ/T 128-2019 Table 5.5.3 gives at most 1.0.
inline constexpr InputRange doorBearingReduction2022{0.01, 1};

} // namespace InputRanges
