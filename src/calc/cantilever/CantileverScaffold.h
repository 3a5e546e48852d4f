#pragma once

#include "analysis/DeadLoads.h"
#include "analysis/LiveLoads.h"
#include "analysis/OtherLoads.h"
#include "analysis/ScaffoldSettings.h"
#include "analysis/WindSettings.h"
#include "calc/cantilever/CantileverBeamModel.h"
#include "calc/cantilever/CantileverBeamRules.h"
#include "calc/cantilever/CantileverGirder.h"
#include "calc/cantilever/GirderChecks.h"
#include "calc/cantilever/RopeAndStrutForces.h"
#include "calc/cantilever/RopesAndStruts.h"
#include "calc/cantilever/SingleSpanBeam.h"
#include "calc/cantilever/StrutSection.h"
#include "calc/ground/ScaffoldBindings.h"
#include "calc/ground/ScaffoldSections.h"
#include "report/CalculationObject.h"

#include <optional>

// A rolled steel beam as a steel table gives it, with the values the calculation fixes.
struct GirderSection
{
    double A = 0, W = 0, I = 0, Wx = 0; // cm², cm³ (W = Wx), cm⁴
    double h = 0, t = 0, b = 0;         // depth, flange thickness and width (mm)
    double l1 = 0;                      // span of the overall stability check (m)
    double E = 2.06e5, fy = 235, density = 7850;
    double f = 215;      // design strength by the flange's thickness (N/mm²)
    double iy = 0;       // weak-axis radius of gyration of an I-section (cm; the 2022 stability of C.0.4)
    QString TypeCaption; // its caption, at most 20 characters
    QString lacking;     // the section as section 一 names it when the table lacks it
    QString iyLacking;   // i_y of an I-section the 2022 table lacks, as section 一 names it
    int type = 0;        // 0 a channel, 1 an I-section
};

// The working records of one cantilever book, rewritten by every report.
struct CantileverWork
{
    ScaffoldWork scaffold;
    GirderSection girder, link; // the beam (the main beam of B) and B's link beam
    std::optional<LinkBeamForces> linkForces;
    double linkq = 0;             // the link beam's design self-weight (kN/m)
    double P = 0;                 // design load at each tube position (kN)
    double q = 0;                 // the beam's design self-weight (kN/m)
    SingleSpanBeam span;          // m1, m2, m, l
    SingleSpanForces single;      // without ropes and struts
    CantileverBeamSolution multi; // with ropes or struts
    RopeAndStrutForces forces;
    double M = 0;          // the beam's largest moment (kN·m)
    double axial = 0;      // the beam's axial force with ropes or struts (kN)
    double sigma = 0;      // the beam's stress (N/mm²)
    double Nstd = 0;       // standard load at each tube position of the single span (kN)
    double deflection = 0; // the single span's free end under standard loads (mm)
    double phib = 0, phibUnreduced = 0;
    double stabilitySigma = 0;     // N/mm²
    double ropeDiameter = 0;       // least diameter as printed: whole mm above the computed one
    double ringDiameter = 0;       // the rope's lifting ring, likewise
    double maxRU = 0, maxRD = 0;   // the largest rope and strut forces (kN)
    StrutStability strutStability; // the outermost strut under the largest strut force
    double weldSigma = 0;          // N/mm²
    double anchorForce = 0;        // R at the anchor B (kN)
    AnchorageResult anchorage;
    StrutSection strut;
    QString concrete; // grade text of the floor slab
    double fc = 0, ft = 0;
    QStringList geometryErrors; // the beam's geometry as the page and dialogs would refuse it
    QStringList braceErrors;    // 2022: the ropes' and struts' entries so refused (the beam stands without them)
    bool modelFailed = false;   // the beam's model could not be solved
    // The 2022 set: the beam stands alone (JGJ 130-2011 §6.10.4), the ropes are sized in the continuous beam
    // under standard loads and the struts under design loads, each taking a point's whole reaction.
    double gamma0 = 1;                                 // γ0 of the scaffold's safety grade
    double Pk = 0;                                     // standard load at each tube position (kN)
    double linkPhib = 0, linkPhibUnreduced = 0;        // the link beam's φb and φ′b
    double linkStabilitySigma = 0, linkDeflection = 0; // N/mm², mm
    QString linkPhibLacking;                           // the link I-beam's φb Table C.0.2 lacks
    ICantileverStability iStability;                   // the I main beam's C.0.4 terms
    CantileverBeamSolution ropeModel, strutModel;      // standard loads for the ropes, design loads for the struts
    double ropeK = 0;                                  // the rope's safety factor used
    double strutPhi = 0, strutEta = 1, strutF = 215;   // the strut by GB 50017-2017 D.0.5 and §7.6.1
    Anchorage2022 anchorage2022;
    double barFy = 0;              // fy of the ring's HPB300 bar (N/mm²)
    bool braceModelFailed = false; // the continuous beam sizing the ropes and struts could not be solved
};

// Common base of the cantilever scaffolds on steel beams: the fastener steel-tube scaffold calculated as the
// floor-standing one, standing on cantilevered beams held by ropes above and struts below.
class CantileverScaffold : public CalculationObject
{
public:
    CantileverScaffold();
    ~CantileverScaffold() override;

    ScaffoldSettings Expara;
    LiveLoads LiveLoad;
    OtherLoads OtherLoad;
    DeadLoads StaticLoad;
    RopesAndStruts SteelWire;
    WindSettings WindLoad;
    bool WindLoadValid = false; // whether wind is taken into account

    // The whole calculation book: parameters, the scaffold's sections as for the floor-standing scaffold, then the
    // beam (B: the link beam first), its stability, the ropes and struts, the anchorage and the conclusions.
    void writeReport(ReportDocument& report) override;
    ScaffoldContext context(ReportDocument& report);

    CantileverWork Work; // working records of the last report

protected:
    // What a variant adds: its beam component, the steel table (0 channel, 1 I-section) and typeid of its beam,
    // the ranges of its overhang and anchored length, and for B the link beam and the spacing multiple.
    struct SteelChoice
    {
        int type = 0;
        int code = 0;
    };
    virtual const CantileverGirder& girder() const = 0;
    virtual SteelChoice mainBeam() const = 0;
    virtual std::optional<SteelChoice> linkBeam() const { return std::nullopt; }
    virtual int multiple() const { return 0; }
    virtual InputRange overhangRange() const = 0;
    virtual InputRange anchorRange() const = 0;

    // The 2022 values both variants start from, with the variant's overhang and the rope point at its outer end
    // (m): the 2022 scaffold values, the anchored length 2.0 m, a 20 mm ring, a rope with K = 6 and no strut.
    void applyCantileverDefaults2022(CantileverGirder& girder, double overhang, double ropeDistance);

    // The keys of a variant: the base keys, "SteelWire." × 17, the beam's common "HoriholdGirder." keys, the
    // variant's own beam keys (`addGirder`), then the shared scaffold keys.
    template<class Variant, class AddGirder> static BindingTable<ProjectObject> variantBindings(AddGirder addGirder);

private:
    bool linked() const { return linkBeam().has_value(); }
    bool braced() const { return SteelWire.IsUpSteelWire || SteelWire.IsDownHoldPole; }
    QStringList getParamsFromTable(ScaffoldContext& c);
    void writeHoriGirderParams(ReportDocument& r);
    void writeSteelWireParams(ReportDocument& r);
    void writeLinkBeam(ReportDocument& r);
    void writeGirder(ReportDocument& r);
    void singleSpan(ReportDocument& r);
    void multiSupport(ReportDocument& r);
    void writeGirderStability(ReportDocument& r);
    void writeRopeAndStrutForces(ReportDocument& r);
    void writeRopeAndStrutStrength(ReportDocument& r);
    void writeAnchorage(ReportDocument& r);
    // The 2022 set's own parts: the link beam's stability and deflection, the beam model for the ropes and struts
    // under one load set, the rope and strut forces, the anchorage and the detailing of JGJ 130-2011 §6.10.
    void writeLinkBeam2022(ReportDocument& r, const LinkBeamForces& f);
    CantileverBeamSolution ropeStrutModel(ReportDocument& r, bool standard);
    void writeRopeAndStrutForces2022(ReportDocument& r);
    void writeAnchorage2022(ReportDocument& r);
    void writeDetailing(ReportDocument& r);
    void girderStability2022(ReportDocument& r);
    void pasteBeamModel(ReportDocument& r, const CantileverBeamSolution& m);
    bool y2022() const { return CodeEdition == kEdition2022; }
    const CantileverBeamRules& beamRules() const { return cantileverBeamRules(CodeEdition); }
    // The 2022 book writes the scaffold's sections on copies of its components (the code's values take the place
    // of stored ones), kept while it writes so every part reads the same.
    struct Copies
    {
        ScaffoldSettings ex;
        LiveLoads live;
        OtherLoads other;
        DeadLoads stat;
        WindSettings wind;
    };
    std::optional<Copies> m_copies;
    // Whether the beam's part can be computed: with its geometry refused, its loads' entries out of range or its
    // model unsolved one line says so; with reference values lacking each named check fails by the missing-data
    // rule. Returns true when the part is not computed.
    bool beamPartBlocked(ReportDocument& r, const QStringList& checks, const QStringList& lacking);
    QStringList beamLacking() const;
};

template<class Variant, class AddGirder>
BindingTable<ProjectObject> CantileverScaffold::variantBindings(AddGirder addGirder)
{
    using W = RopesAndStruts;
    using V = Variant;
    BindingTable<ProjectObject> t = ProjectObject::baseBindings();
    t.add(QStringLiteral("SteelWire.DisLeaveWall1"), &V::SteelWire, &W::DisLeaveWall1);
    t.add(QStringLiteral("SteelWire.DownAngle"), &V::SteelWire, &W::DownAngle);
    t.add(QStringLiteral("SteelWire.DownDis"), &V::SteelWire, &W::DownDis);
    t.add(QStringLiteral("SteelWire.DownStyle"), &V::SteelWire, &W::DownStyle);
    t.add(QStringLiteral("SteelWire.Holdcount"), &V::SteelWire, &W::Holdcount);
    t.add(QStringLiteral("SteelWire.HoldDis"), &V::SteelWire, &W::HoldDis);
    t.add(QStringLiteral("SteelWire.IsDownHoldPole"), &V::SteelWire, &W::IsDownHoldPole);
    t.add(QStringLiteral("SteelWire.IsUpSteelWire"), &V::SteelWire, &W::IsUpSteelWire);
    t.add(QStringLiteral("SteelWire.UpAngle"), &V::SteelWire, &W::UpAngle);
    t.add(QStringLiteral("SteelWire.UpDis"), &V::SteelWire, &W::UpDis);
    t.add(QStringLiteral("SteelWire.UpStyle"), &V::SteelWire, &W::UpStyle);
    t.add(QStringLiteral("SteelWire.KofSteel"), &V::SteelWire, &W::KofSteel);
    t.add(QStringLiteral("SteelWire.SupportPoleType"), &V::SteelWire, &W::SupportPoleType);
    t.add(QStringLiteral("SteelWire.AngleIronType"), &V::SteelWire, &W::AngleIronType);
    t.add(QStringLiteral("SteelWire.PoleDiameter"), &V::SteelWire, &W::PoleDiameter);
    t.add(QStringLiteral("SteelWire.PolePly"), &V::SteelWire, &W::PolePly);
    t.add(QStringLiteral("SteelWire.SlotSteelTypeS"), &V::SteelWire, &W::SlotSteelTypeS);
    using G = CantileverGirder;
    t.add(QStringLiteral("HoriholdGirder.AgraffeType"), &V::HoriHoldGirder, &G::AgraffeType);
    t.add(QStringLiteral("HoriholdGirder.LenAnchor"), &V::HoriHoldGirder, &G::LenAnchor);
    t.add(QStringLiteral("HoriholdGirder.LenHang"), &V::HoriHoldGirder, &G::LenHang);
    t.add(QStringLiteral("HoriholdGirder.DiameterBolt"), &V::HoriHoldGirder, &G::DiameterBolt);
    t.add(QStringLiteral("HoriholdGirder.FloorConcreteType"), &V::HoriHoldGirder, &G::FloorConcreteType);
    t.add(QStringLiteral("HoriholdGirder.NeedBolt"), &V::HoriHoldGirder, &G::NeedBolt);
    addGirder(t);
    ScaffoldBindings::addExPara(t, &V::Expara);
    ScaffoldBindings::addLoads(t, &V::LiveLoad, &V::OtherLoad, &V::StaticLoad, &V::WindLoad, &V::WindLoadValid);
    addEditionBinding(t);
    return t;
}
