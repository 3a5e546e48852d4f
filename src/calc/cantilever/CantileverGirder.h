#pragma once

#include <QtGlobal>

// The horizontal cantilevered steel beam, stored under "HoriholdGirder.": what both cantilever scaffolds share.
struct CantileverGirder
{
    quint8 AgraffeType = 1;       // fixing of the beam (hinged)
    double LenAnchor = 1.5;       // anchored length l inside the building (m)
    double LenHang = 2.5;         // projecting length m outside the building (m)
    double DiameterBolt = 50;     // bolt connecting the beam with the floor slab (mm)
    qint32 FloorConcreteType = 4; // concrete grade of the floor slab: typeid of ValueOffcm
    bool NeedBolt = true;         // the anchor is bolted to the floor
};

// 普通悬挑架: a beam under every pair of standing tubes, its section from a steel table. The section values and
// the balcony length are shown and stored; the calculation reads the section from the table.
struct PlainCantileverGirder : CantileverGirder
{
    double LenBalconyAsAnchor = 1.5;   // a balcony used as the anchored part (m)
    double SectionArea = 28.83;        // cm²
    double SectioninertiaForce = 1780; // cm⁴
    double SectionResistForce = 178;   // cm³
    quint8 SteelCode = 11;             // typeid in the steel table
    quint8 SteelType = 0; // 0 channel (SlotSteelParaOfHoriGirder), 1 I-section (OtherSteelParaOfHoriGirder)

    void assign(const PlainCantileverGirder& source) { *this = source; }
};

// 联梁悬挑架: main beams every Multiple tube spacings carry a link beam on which the standing tubes stand.
struct LinkBeamCantileverGirder : CantileverGirder
{
    qint32 Multiple = 2;                  // main-beam spacing as a multiple n of la
    qint32 SteelCodeOfLinkGirder = 11;    // typeid of the link beam
    quint8 SteelTypeOfLinkGirder = 0;     // its table: 0 channel, 1 I-section
    qint32 SteelCodeOfPrimaryGirder = 11; // typeid of the main beam
    quint8 SteelTypeOfPrimaryGirder = 0;  // its table

    void assign(const LinkBeamCantileverGirder& source) { *this = source; }
};
