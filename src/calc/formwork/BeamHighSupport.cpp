/*
 * Writes the calculation book for the formwork support under a concrete beam, for one of eleven
 * layouts chosen by LayTypeOfSupportFrame. writeReport reads reference values and checks the
 * entries. It then computes, in order, the members under the beam, the tube that carries them, the
 * fastener's slip and the standing tube's stability, and closes with requirements and conclusions.
 * Book bundles the object, the report, the working record Work (HighGirderWork) and the entered
 * values. Each writer leaves results in Work (N, Nmax, R, RGk, RQk, tubeSolved) that later writers
 * read, so the sections must run in the order writeReport calls them. Books before 2022 use fixed
 * factors of 1.2 and 1.4 and this file's own writers. A 2022 book takes its factors and γ0 from
 * FormworkRules, and through a FormworkContext over a copied frame it reuses the slab supports'
 * writers for the table values, the fastener, the standing tube and the requirements.
 */
#include "BeamHighSupport.h"

#include "analysis/FrameSolver.h"
#include "core/CodeEdition.h"
#include "core/NumberText.h"
#include "refdata/ReferenceData.h"
#include "report/ReportDocument.h"
#include "report/ReportFormat.h"
#include "report/Sketches.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// A new object starts in layout 0, no standing tube under the beam with battens across the
// section.
BeamHighSupport::BeamHighSupport()
{
    ScaffoldPara.LayTypeOfSupportFrame = 0;
}

BeamHighSupport::~BeamHighSupport() = default;

// Only a new 2022 object is changed here. Other editions keep the member defaults, and the 2022
// book reads BracingType and FrameWidth only in that edition.
void BeamHighSupport::applyEditionDefaults()
{
    if (CodeEdition != kEdition2022) {
        return;
    }
    ScaffoldPara.TubeType = 6; // Φ48.3×3.6
    ScaffoldPara.BracingType = 0;
    ScaffoldPara.FrameWidth = 0;
    LoadPara.ConstructStd = 2.5;
    LoadPara.ConcreteDumpSTD = 2.0;
    LoadPara.DeadWeightOfFormWorkAndWood = 0.50;
    LoadPara.DeadWeightOfSteelAndConcrete = 25.5;
}

// Built once on first use and shared by every object of this type. The keys keep their stored
// capitalisation ("Loadpara.", "Scaffoldpara."). The two 2022 keys come after the timber keys, and
// the edition key is last.
const BindingTable<ProjectObject>& BeamHighSupport::bindings() const
{
    using T = BeamHighSupport;
    static const BindingTable<ProjectObject> table = [] {
        BindingTable<ProjectObject> t = ProjectObject::baseBindings();
        using L = BeamSupportLoads;
        t.add(QStringLiteral("Loadpara.ConcreteDumpSTD"), &T::LoadPara, &L::ConcreteDumpSTD);
        t.add(QStringLiteral("Loadpara.ConstructStd"), &T::LoadPara, &L::ConstructStd);
        t.add(QStringLiteral("Loadpara.DeadWeightOfFormWorkAndWood"), &T::LoadPara, &L::DeadWeightOfFormWorkAndWood);
        t.add(QStringLiteral("Loadpara.DeadWeightOfSteelAndConcrete"), &T::LoadPara, &L::DeadWeightOfSteelAndConcrete);
        t.add(QStringLiteral("Loadpara.b"), &T::LoadPara, &L::b);
        t.add(QStringLiteral("Loadpara.d"), &T::LoadPara, &L::d);
        t.add(QStringLiteral("Loadpara.NumberOfPole"), &T::LoadPara, &L::NumberOfPole);
        using S = BeamSupportGeometry;
        t.add(QStringLiteral("Scaffoldpara.h"), &T::ScaffoldPara, &S::h);
        t.add(QStringLiteral("Scaffoldpara.High"), &T::ScaffoldPara, &S::High);
        t.add(QStringLiteral("Scaffoldpara.la"), &T::ScaffoldPara, &S::la);
        t.add(QStringLiteral("Scaffoldpara.lb"), &T::ScaffoldPara, &S::lb);
        t.add(QStringLiteral("Scaffoldpara.TubeType"), &T::ScaffoldPara, &S::TubeType);
        t.add(QStringLiteral("Scaffoldpara.a"), &T::ScaffoldPara, &S::a);
        t.add(QStringLiteral("Scaffoldpara.LbOfShpole"), &T::ScaffoldPara, &S::LbOfShpole);
        t.add(QStringLiteral("Scaffoldpara.LayTypeOfSupportFrame"), &T::ScaffoldPara, &S::LayTypeOfSupportFrame);
        t.add(QStringLiteral("Scaffoldpara.fastenerType"), &T::ScaffoldPara, &S::fastenerType);
        t.add(QStringLiteral("Scaffoldpara.fasternerCoefficient"), &T::ScaffoldPara, &S::fasternerCoefficient);
        t.add(QStringLiteral("Scaffoldpara.GirderNum"), &T::ScaffoldPara, &S::GirderNum);
        using W = TimberMembers;
        t.add(QStringLiteral("Wood.SectionHeight"), &T::Wood, &W::SectionHeight);
        t.add(QStringLiteral("Wood.IntervalDistance"), &T::Wood, &W::IntervalDistance);
        t.add(QStringLiteral("Wood.SectionWidth"), &T::Wood, &W::SectionWidth);
        t.add(QStringLiteral("Wood.E"), &T::Wood, &W::E);
        t.add(QStringLiteral("Wood.T"), &T::Wood, &W::T);
        t.add(QStringLiteral("Wood.f"), &T::Wood, &W::f);
        t.add(QStringLiteral("Wood.Diameter"), &T::Wood, &W::Diameter);
        t.add(QStringLiteral("Scaffoldpara.BracingType"), &T::ScaffoldPara, &S::BracingType);
        t.add(QStringLiteral("Scaffoldpara.FrameWidth"), &T::ScaffoldPara, &S::FrameWidth);
        addEditionBinding(t);
        return t;
    }();
    return table;
}

namespace {

using namespace FormworkSections;
using ScaffoldSections::kE;
using ScaffoldSections::kF;
using ScaffoldSections::kGk;
using ScaffoldSections::kMu;
using ScaffoldSections::kRc;
using ScaffoldSections::kTube;

// Used for round-timber section properties and areas.
constexpr double kPi = std::numbers::pi;

// The parts of the book an entry reaches.
enum : unsigned {
    kMembers = 1,   // the members under the beam
    kTubePart = 2,  // the supporting tube
    kSlip = 4,      // the fastener
    kStability = 8, // the standing tube
    // All four bits (1|2|4|8); an entry error marked with it stops every part of the book.
    kEverything = 15,
};

// The layout names indexed 0–10, printed in the parameters. Entries 0–6 are square battens and
// 7–10 are round timber, matching roundTimber.
const char* const kLayoutNames[]
    = {"无承重立杆，木方垂直梁截面",   "1根承重立杆，木方垂直梁截面", "2根承重立杆，木方垂直梁截面",
       "多根承重立杆，木方垂直梁截面", "无承重立杆，木方平行梁截面A", "无承重立杆，木方平行梁截面B",
       "多根承重立杆，木方顶托支撑",   "无承重立杆，圆木垂直梁截面",  "1根承重立杆，圆木垂直梁截面",
       "2根承重立杆，圆木垂直梁截面",  "多根承重立杆，圆木垂直梁截面"};
// The elevation pictures for layouts 0–10, which introduction joins as "HighGirder\\<name>.bmp".
const char* const kLayoutPictures[]
    = {"BeamHigh1", "BeamHigh2",      "BeamHigh3",        "BeamHigh4",        "BeamHigh5",       "BeamHigh6",
       "BeamHigh7", "无承重立杆支撑", "一根承重立杆支撑", "梁高圆木两根支撑", "多根承重立杆支撑"};

// Layout 7 and above reads Diameter and the round-section formulas; layouts below 7 read
// SectionWidth and SectionHeight.
bool roundTimber(int layout)
{
    return layout >= 7;
}

// Layouts whose standing tubes under the beam are counted by NumberOfPole.
bool countedPoles(int layout)
{
    // Only layouts 3, 6 and 10 take the pole count from NumberOfPole; layouts 1–2 and 8–9 have a
    // fixed count of 1 or 2.
    return layout == 3 || layout == 6 || layout == 10;
}

// The beam book as its writers see it.
struct Book
{
    BeamHighSupport& obj;
    ReportDocument& r;
    HighGirderWork& w;
    const BeamSupportLoads& load;
    const BeamSupportGeometry& sp;
    const TimberMembers& wood;
    int layout;
    // The 2022 set: the edition's rules and the shared writers' context over a frame copied from this object.
    const FormworkRules* rules = nullptr;
    FormworkContext* fc = nullptr;
    bool y2022() const { return rules && rules->edition == kEdition2022; }
    // Without a context γ0 is 1. A writer shared by both editions, such as transverseTube, can
    // multiply by it and still print the pre-2022 numbers.
    double gamma0() const { return fc ? fc->work.gamma0 : 1.0; }

    // Returns those of names that getParamsFromTable recorded as missing, in the order w.lacking
    // holds them.
    QStringList lacks(std::initializer_list<QString> names) const { return lackingAmong(w.lacking, names); }
    // A check resting on a value the tables lack fails by the missing-data rule; returns whether it did.
    bool lackingFor(const QString& check, std::initializer_list<QString> names)
    {
        // When any named value is missing, the check is reported as failing for missing data, and
        // the caller must return before using that value.
        const QStringList lacking = lacks(names);
        if (lacking.isEmpty()) {
            return false;
        }
        obj.checkMissing(r, check, lacking);
        return true;
    }
    QString member() const { return roundTimber(layout) ? QStringLiteral("圆木") : QStringLiteral("木方"); }
    // The picture path is the object's PicPath followed by name; indent defaults to 4.
    void picture(const QString& name, int indent = 4) { r.addPicture(obj.PicPath + name, indent); }
    void heading(const QString& text)
    {
        r.setTextStyle(1);
        r.addText(text + QStringLiteral("\r\n"), 1, 1);
    }
};

// Used only for pre-2022 books. It reads the tube's traits, E (typeid 1) and f (typeid 0), gk, k1,
// k2 and μ, and the fastener's Rc into Work. It then lists, once each, the names of the values
// that came back missing. The list is stored in w.lacking, where lacks() and lackingFor() consult
// it later, and it is returned for writeLacking. k2 is looked up with h + 2a: for h 1.5 m and a
// 0.3 m it uses 2.1.
QStringList getParamsFromTable(Book& b)
{
    HighGirderWork& w = b.w;
    ReferenceData& dm = referenceData();
    dm.getPoleTrait(b.sp.TubeType, w.pole);
    w.pole.E = dm.getSqlValue(QStringLiteral("select Value from IntensionAndFlexibilityOfSteel where typeid = ?"), {1});
    w.pole.f = dm.getSqlValue(QStringLiteral("select Value from IntensionAndFlexibilityOfSteel where typeid = ?"), {0});
    w.pole.gk = dm.getGk(1, b.sp.h, b.sp.la, 48);
    w.k1 = dm.getK1(b.sp.h);
    w.k2 = dm.getK2(b.sp.h + 2 * b.sp.a, b.sp.High);
    w.pole.mu = dm.getMu(1, 1, b.sp.lb);
    w.fastener.Rc1
        = dm.getSqlValue(QStringLiteral("select Value from SupportForceOfFastenerAndBase where typeid = ?"), {1});
    QStringList lacking;
    // A name is added only once, even when two values share it.
    auto need = [&](double v, const QString& name) {
        if (missingValue(v) && !lacking.contains(name)) {
            lacking << name;
        }
    };
    need(w.fastener.Rc1, kRc);
    need(w.pole.A, kTube);
    need(w.pole.E, kE);
    need(w.pole.f, kF);
    need(w.pole.gk, kGk);
    need(w.pole.mu, kMu);
    need(w.k1, kK1);
    // k2 is required only above 4 m, the same condition under which stability writes formula (3).
    if (b.sp.High > 4) {
        need(w.k2, kK2);
    }
    w.lacking = lacking;
    return lacking;
}

// The entries to range-check. The last number of each row lists the parts of the book that a bad
// value stops, and the rows added depend on the layout.
std::vector<EntryCheck> entries(const Book& b)
{
    namespace R = InputRanges;
    const int layout = b.layout;
    // The layout entry itself is checked against 0–10 and stops every part, because every writer
    // branches on it.
    std::vector<EntryCheck> e{
        {QStringLiteral("立柱梁跨度方向间距l(Scaffoldpara.lb)"), b.sp.lb, R::formworkRowSpacing, kEverything},
        {QStringLiteral("脚手架步距(Scaffoldpara.h)"), b.sp.h, R::beamSupportStep, kStability},
        {QStringLiteral("梁两侧立柱间距(Scaffoldpara.la)"), b.sp.la, R::beamSideSpacing, kEverything},
        {QStringLiteral("立杆上端伸出至模板支撑点长度a(Scaffoldpara.a)"), b.sp.a, R::standOuterLength, kStability},
        {QStringLiteral("脚手架搭设高度(Scaffoldpara.High)"), b.sp.High, R::highSupportHeight, kStability},
        {QStringLiteral("扣件抗滑承载力系数(Scaffoldpara.fasternerCoefficient)"), b.sp.fasternerCoefficient,
         R::fastenerCoefficient, kSlip},
        {QStringLiteral("承重架支设(Scaffoldpara.LayTypeOfSupportFrame)"),
         static_cast<double>(layout),
         {0, 10},
         kEverything,
         true},
        {QStringLiteral("模板与木块自重(Loadpara.DeadWeightOfFormWorkAndWood)"), b.load.DeadWeightOfFormWorkAndWood,
         R::formworkDeadWeight, kEverything},
        {QStringLiteral("混凝土和钢筋自重(Loadpara.DeadWeightOfSteelAndConcrete)"), b.load.DeadWeightOfSteelAndConcrete,
         R::concreteDeadWeight, kEverything},
        {QStringLiteral("梁截面宽度B(Loadpara.b)"), b.load.b, R::beamWidth, kEverything},
        {QStringLiteral("梁截面高度D(Loadpara.d)"), b.load.d, R::beamDepth, kEverything},
        {QStringLiteral("倾倒混凝土荷载标准值(Loadpara.ConcreteDumpSTD)"), b.load.ConcreteDumpSTD, R::beamDumpingLoad,
         kEverything},
        {QStringLiteral("施工均布荷载标准值(Loadpara.ConstructStd)"), b.load.ConstructStd, R::formworkConstructionLoad,
         kEverything},
    };
    // Only layouts that take the pole count from NumberOfPole check it.
    if (countedPoles(layout)) {
        e.push_back({QStringLiteral("梁底增加承重立杆根数(Loadpara.NumberOfPole)"),
                     static_cast<double>(b.load.NumberOfPole), R::beamStandingTubes, kEverything, true});
    }
    // The timber the layout reads: layout 5 has none.
    if (layout != 5) {
        e.push_back({QStringLiteral("木方(圆木)弹性模量E(Wood.E)"), b.wood.E, R::timberE, kMembers, true});
        e.push_back({QStringLiteral("木方(圆木)抗弯强度设计值(Wood.f)"), b.wood.f, R::timberBending, kMembers, true});
        e.push_back({QStringLiteral("木方(圆木)抗剪强度设计值(Wood.T)"), b.wood.T, R::timberShear, kMembers});
        // A round-timber layout checks the small-end diameter. A square layout checks both section
        // sizes, which reach all four parts, because the strip's stiffness and area come from
        // them.
        if (roundTimber(layout)) {
            e.push_back(
                {QStringLiteral("圆木的小头直径(Wood.Diameter)"), b.wood.Diameter, R::timberDiameter, kMembers});
        } else {
            e.push_back({QStringLiteral("木方的截面宽度B(Wood.SectionWidth)"), b.wood.SectionWidth,
                         R::timberSectionOfBeam, kMembers | kTubePart | kSlip | kStability});
            e.push_back({QStringLiteral("木方的截面高度H(Wood.SectionHeight)"), b.wood.SectionHeight,
                         R::timberSectionOfBeam, kMembers | kTubePart | kSlip | kStability});
        }
    }
    // Only layouts 4 and 5 read the spacing of the members along the beam.
    if (layout == 4 || layout == 5) {
        e.push_back({QStringLiteral("木方(圆木)的间隔距离(Wood.IntervalDistance)"), b.wood.IntervalDistance,
                     R::timberSpacing, kEverything, true});
    }
    // The 2022 entries: the bracing type (0 or 1) reaches only the stability part. FrameWidth,
    // checked against 0–1000, reaches no part (0), so a bad value is reported but stops nothing.
    if (b.y2022()) {
        e.push_back({QStringLiteral("剪刀撑设置(Scaffoldpara.BracingType)"),
                     static_cast<double>(b.sp.BracingType),
                     {0, 1},
                     kStability,
                     true});
        e.push_back({QStringLiteral("架体宽度B(Scaffoldpara.FrameWidth)"), b.sp.FrameWidth, {0, 1000}, 0});
    }
    return e;
}

// After the range checks, three cross-checks between entries each mark every part as not computed.
void checkEntries(Book& b)
{
    checkEntryRanges(b.obj, b.r, entries(b), b.w.bad);
    if (b.load.b > b.sp.la) {
        entryError(b.obj, b.r, QStringLiteral("梁截面宽度B(Loadpara.b)"),
                   QStringLiteral("梁截面宽度不能超过梁两侧立柱间距！依赖它的计算未进行！"), kEverything, b.w.bad);
    }
    if (b.load.d > b.sp.High) {
        entryError(b.obj, b.r, QStringLiteral("梁截面高度D(Loadpara.d)"),
                   QStringLiteral("梁截面高度不能超过脚手架搭设高度！依赖它的计算未进行！"), kEverything, b.w.bad);
    }
    // IntervalDistance is in mm and lb in m, so lb is scaled by 1000 and rounded. With lb 0.9, a
    // spacing of 900 fails and 899 passes.
    if ((b.layout == 4 || b.layout == 5) && b.wood.IntervalDistance >= std::round(1000 * b.sp.lb)) {
        entryError(b.obj, b.r, QStringLiteral("木方(圆木)的间隔距离(Wood.IntervalDistance)"),
                   QStringLiteral("该项数据不能大于脚手架纵距或者跨度方向间距！依赖它的计算未进行！"), kEverything,
                   b.w.bad);
    }
}

// Writes the opening notes, the codes, the layout picture and the tube size. Layouts outside 0–10
// stop before the picture, because kLayoutPictures has only eleven entries.
void introduction(Book& b)
{
    ReportDocument& r = b.r;
    r.setTextStyle(3);
    if (roundTimber(b.layout)) {
        r.line(2, "    由于原木两头直径不能一致，因此考虑到最不利的因素只能以原木两头直径中较小端直径");
        r.line(2, "作为原木的计算直径。支撑圆木搁置在支撑钢管上应平整且受力均匀；如通过楔形垫块或其他");
        r.line(2, "方法进行水平调整，应保证其充分的稳定性。本工况在国家规范中没有作出具体规定及计算方");
        r.line(2, "式，故本计算书不作为依据只作参考。");
    }
    if (b.y2022()) {
        for (const QString& line : b.rules->highIntroduction) {
            r.line(2, line);
        }
        // Works of great danger by the design line load (the 2018 rules: 5 m or 15 kN/m; 8 m or 20 kN/m).
        const double H = b.sp.High;
        const double design = b.fc->work.designLoad;
        // The stronger line is tested first. For example, H 4.5 m with a design line load of 16
        // kN/m prints only the second line, and H 8 m prints the first whatever the load.
        if (H >= 8 || design >= 20) {
            r.line(2, "本模板支撑工程属于超过一定规模的危险性较大的分部分项工程，专项施工方案应组织专家论证。");
        } else if (H >= 5 || design >= 15) {
            r.line(2, "本模板支撑工程属于危险性较大的分部分项工程，应编制专项施工方案。");
        }
        r.line(2,
               "本计算按室内或无风环境搭设的支撑脚手架计算（GB 51210-2016第6.2.10条第1款）；混凝土模板支撑脚手架不计风"
               "荷载产生的立杆附加轴力（第6.2.13条）。");
        r.addBlankLine();
    } else {
        r.line(2, "    高支撑架的计算参照《建筑施工扣件式钢管脚手架安全技术规范》（JGJ130-2001）、");
        r.line(2, "《混凝土结构设计规范》GB50010-2002、《建筑结构荷载规范》(GB 50009-2001)、");
        r.line(2, "《钢结构设计规范》(GB 50017-2003)等规范。");
        r.addBlankLine();
    }
    // The pre-2022 note about tall supports appears only above 4 m, the same height that brings in
    // formula (3).
    if (b.sp.High > 4 && !b.y2022()) {
        r.line(2, "支撑高度在4米以上的模板支架被称为扣件式钢管高支撑架，对于高支撑架的计算规范存在重要疏漏，使");
        r.line(2, "计算极容易出现不能完全确保安全的计算结果。本计算书还参照《施工技术》2002.3.《扣件式钢管模板");
        r.line(2, "高支撑架设计和使用安全》，供脚手架设计人员参考。");
    }
    if (b.layout < 0 || b.layout > 10) {
        return;
    }
    // Layouts 1 and 2 print the layout number itself as the pole count. Layouts 3 and 6 print
    // NumberOfPole, and layout 10 prints no count here.
    if (b.layout == 1 || b.layout == 2) {
        r.line(2, "    梁底增加", Int{b.layout}, "道承重立杆。");
    } else if (b.layout == 3 || b.layout == 6) {
        r.line(2, "    梁底增加", Int{b.load.NumberOfPole}, "道承重立杆。");
    }
    b.picture(QStringLiteral("HighGirder\\") + QString::fromUtf8(kLayoutPictures[b.layout]) + QStringLiteral(".bmp"));
    r.line(2, "         图1  梁模板支撑架立面简图\r\n");
    // The 2022 book prints the diameter through realToText, so 48.3 keeps its decimal. The older
    // book rounds it to 0 places, so 48.3 prints as 48.
    if (b.lacks({kTube}).isEmpty() && b.y2022()) {
        r.line(2, "采用的钢管类型为Φ", Verbatim{realToText(b.w.pole.d)}, "×", Dec{b.w.pole.t, 2}, "。\r\n");
    } else if (b.lacks({kTube}).isEmpty()) {
        r.line(2, "采用的钢管类型为Φ", Dec{b.w.pole.d, 0}, "×", Dec{b.w.pole.t, 2}, "。\r\n");
    }
}

// Writes section 一's entered values. The 2022 branch reads γ0, the grade and the line loads from
// the context that writeReport filled before this call.
void parameters(Book& b)
{
    ReportDocument& r = b.r;
    const BeamSupportGeometry& sp = b.sp;
    // A blank segment label prints nothing; the label is printed verbatim, as the user typed it.
    if (!sp.GirderNum.trimmed().isEmpty()) {
        // The beam segment is the user's own text: no markup.
        r.text(3, 2, "梁段信息:", Verbatim{sp.GirderNum}, "；");
        r.addBlankLine();
    }
    r.addText(QStringLiteral("1.脚手架参数"), 4, 2);
    r.addFormat(QStringLiteral("立柱梁跨度方向间距l(m):%0.2f；立杆上端伸出至模板支撑点长度a(m):%0.2f；"), 3, 2,
                {sp.lb, sp.a});
    r.addFormat(QStringLiteral("脚手架步距(m):%0.2f；脚手架搭设高度(m):%0.2f；"), 3, 2, {sp.h, sp.High});
    // A layout outside 0–10 prints an empty name rather than indexing past the table.
    const QString name = b.layout >= 0 && b.layout <= 10 ? QString::fromUtf8(kLayoutNames[b.layout]) : QString();
    r.addFormat(QStringLiteral("梁两侧立柱间距(m):%0.2f；承重架支设:%s；"), 3, 2, {sp.la, name});
    if (countedPoles(b.layout)) {
        r.addFormat(QStringLiteral("梁底增加承重立杆根数:%d；"), 3, 2, {b.load.NumberOfPole});
    }
    const BeamSupportLoads& l = b.load;
    if (b.y2022()) {
        const FormworkRules& rules = *b.rules;
        const FormworkWork& fw = b.fc->work;
        // FrameWidth 0 prints as not entered.
        r.line(2, "执行规范:2022；剪刀撑设置:", sp.BracingType == 1 ? "加强型" : "普通型",
               "；架体宽度B(m):", sp.FrameWidth > 0 ? formatFixed(2, sp.FrameWidth) : QStringLiteral("未输入"), "；");
        r.line(2, "支撑脚手架安全等级为", fw.gradeOne ? "Ⅰ" : "Ⅱ", "级（GB 51210-2016表3.2.1：搭设高度",
               Dec{sp.High, 1}, "米", sp.High > rules.gradeHeight ? "大于" : "不大于", realToText(rules.gradeHeight),
               "米，线荷载标准值", formatFixed(2, fw.surfaceLoad), "kN/m",
               fw.surfaceLoad > rules.gradeLineLoad ? "大于" : "不大于", realToText(rules.gradeLineLoad),
               "kN/m），结构重要性系数γ$0$ = ", Dec{fw.gamma0, 1}, "（表3.2.3）。");
        r.addBlankLine();
        r.addText(QStringLiteral("2.荷载参数"), 4, 2);
        r.addFormat(QStringLiteral("模板自重(kN/m#2#):%0.3f；梁截面宽度B(m):%0.3f；"), 3, 2,
                    {l.DeadWeightOfFormWorkAndWood, l.b});
        r.addFormat(QStringLiteral("混凝土和钢筋自重(kN/m#3#):%0.3f；梁截面高度D(m):%0.3f；"), 3, 2,
                    {l.DeadWeightOfSteelAndConcrete, l.d});
        r.addFormat(QStringLiteral("振捣混凝土时产生的荷载标准值(kN/m#2#):%0.3f；施工荷载标准值(kN/m#2#):%0.3f；"), 3,
                    2, {l.ConcreteDumpSTD, l.ConstructStd});
        // liveEntered holds the value as typed, and l is the copy that writeReport may have
        // raised. For example, an entry of 1.0 with a floor of 2.5 prints this line with 2.5.
        if (fw.liveEntered < l.ConstructStd) {
            r.line(2, "施工荷载标准值按GB 55023-2022表4.2.4-2不应低于", Dec{rules.constructionLoadMin, 1},
                   "kN/m#2#，取", l.ConstructStd, "kN/m#2#；");
        }
        r.addBlankLine();
    } else {
        r.addBlankLine();
        r.addText(QStringLiteral("2.荷载参数"), 4, 2);
        r.addFormat(QStringLiteral("模板与木块自重(kN/m#2#):%0.3f；梁截面宽度B(m):%0.3f；"), 3, 2,
                    {l.DeadWeightOfFormWorkAndWood, l.b});
        r.addFormat(QStringLiteral("混凝土和钢筋自重(kN/m#3#):%0.3f；梁截面高度D(m):%0.3f；"), 3, 2,
                    {l.DeadWeightOfSteelAndConcrete, l.d});
        r.addFormat(QStringLiteral("倾倒混凝土荷载标准值(kN/m#2#):%0.3f；施工均布荷载标准值(kN/m#2#):%0.3f；"), 3, 2,
                    {l.ConcreteDumpSTD, l.ConstructStd});
        r.addBlankLine();
    }
    const TimberMembers& wd = b.wood;
    if (roundTimber(b.layout)) {
        r.addText(QStringLiteral("3.圆木参数"), 4, 2);
        r.addFormat(QStringLiteral("圆木弹性模量E(N/mm#2#):%0.3f；圆木抗弯强度设计值(N/mm#2#):%0.3f；"), 3, 2,
                    {wd.E, wd.f});
        r.addFormat(QStringLiteral("圆木抗剪强度设计值(N/mm#2#):%0.3f；圆木的间隔距离(mm):%0.3f；"), 3, 2,
                    {wd.T, wd.IntervalDistance});
        r.addFormat(QStringLiteral("圆木的小头直径(mm):%0.2f；"), 3, 2, {wd.Diameter});
    } else {
        r.addText(QStringLiteral("3.木方参数"), 4, 2);
        r.addFormat(QStringLiteral("木方弹性模量E(N/mm#2#):%0.3f；木方抗弯强度设计值(N/mm#2#):%0.3f；"), 3, 2,
                    {wd.E, wd.f});
        r.addFormat(QStringLiteral("木方抗剪强度设计值(N/mm#2#):%0.3f；木方的间隔距离(mm):%0.3f；"), 3, 2,
                    {wd.T, wd.IntervalDistance});
        r.addFormat(QStringLiteral("木方的截面宽度(mm):%0.2f；木方的截面高度(mm):%0.2f；"), 3, 2,
                    {wd.SectionWidth, wd.SectionHeight});
    }
    r.addBlankLine();
    r.addText(QStringLiteral("4.其他"), 4, 2);
    // The tube line is printed only when the tube's traits were found.
    if (b.lacks({kTube}).isEmpty() && b.y2022()) {
        r.line(2, "采用的钢管类型(mm):Φ", Verbatim{realToText(b.w.pole.d)}, "×", Short{b.w.pole.t}, "。");
    } else if (b.lacks({kTube}).isEmpty()) {
        r.line(2, "采用的钢管类型(mm):Φ", Dec{b.w.pole.d, 0}, "×", Short{b.w.pole.t}, "。");
    }
    // Any non-zero fastenerType means double fasteners.
    r.addFormat(QStringLiteral("扣件连接方式:%s，扣件抗滑承载力系数:%0.2f；"), 3, 2,
                {sp.fastenerType != 0 ? QStringLiteral("双扣件") : QStringLiteral("单扣件"), sp.fasternerCoefficient});
    r.addBlankLine();
}

// A member check's verdict with its advice.
CalculationObject::Verdict memberVerdict(const Book& b, const ReportText& pass, const ReportText& fail)
{
    const QString m = b.member();
    return {.pass = pass,
            .fail = fail,
            .advice
            = ReportText(QStringLiteral("建议增大"), m, QStringLiteral("截面尺寸，或减少立杆跨度方向间距。\r\n"))};
}

// The member forces N1 … Nn+2 of the strip over B under q and P: both edge members take the last edge's reaction.
// Empty when the strip makes no beam.
std::vector<double> stripForces(const Book& b, int n, double q, double P)
{
    FrameSolver strip;
    const double hw = b.wood.SectionHeight;
    const double bw = b.wood.SectionWidth;
    if (strip.solveContinuousBeam({.n = n, .L = 1000 * b.load.b, .q = q, .P = P, .A = hw * bw / 100, .I = b.w.I})
        != SolveStatus::Solved) {
        return {};
    }
    const std::vector<double>& R = strip.reaction();
    std::vector<double> N(static_cast<std::size_t>(n) + 2, 0);
    N[0] = R[static_cast<std::size_t>(n) + 1];
    for (int j = 2; j <= n + 2; ++j) {
        N[static_cast<std::size_t>(j) - 1] = R[static_cast<std::size_t>(j) - 1];
    }
    return N;
}

// The supporting tube of layouts 0–3 and 7–10 under the member forces N: its reactions, largest moment and
// deflection; none when it makes no beam.
struct TubeSolution
{
    bool solved = false;
    std::vector<double> reactions;
    double M = 0, V = 0;
};

// Solves the supporting tube under a leading zero load followed by the member forces, the same
// load layout that supportingTube uses. An unsolved tube keeps solved false and empty reactions,
// so callers must check both before indexing.
TubeSolution solveTube(const Book& b, const std::vector<double>& N)
{
    std::vector<double> loads{0.0};
    loads.insert(loads.end(), N.begin(), N.end());
    FrameSolver solver;
    TubeSolution t;
    if (solver.solveMultiSupportBeam(
            {.n = b.w.n, .Lm = 1000 * b.load.b, .L = 1000 * b.sp.la, .loads = loads, .A = b.w.pole.A, .I = b.w.pole.I})
        != SolveStatus::Solved) {
        return t;
    }
    t.solved = true;
    t.reactions = solver.reaction();
    t.M = solver.maxMoment();
    t.V = solver.maxDeflection();
    return t;
}

// The index of the largest of the values.
std::size_t largestAt(const std::vector<double>& v)
{
    return static_cast<std::size_t>(std::max_element(v.begin(), v.end()) - v.begin());
}

// The 2022 checks of the supporting tube: σ = γ0M/W, and its deflection under the strip's permanent forces against
// the largest span/400; the standard parts of the reaction the standing tube takes, at the same support.
void supportingTube2022(Book& b, const FrameSolver& solver)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    const double g0 = b.gamma0();
    w.tubeSigma = g0 * w.tubeM * 1e6 / (1000 * w.pole.W);
    r.line(2, "  最大弯矩 M$max$=", w.tubeM, " kN.m；");
    r.line(2, "  截面应力 σ = γ$0$M$max$/W = ", Dec{g0, 1}, "×", w.tubeM, "×10#6#/", Dec{1000 * w.pole.W, 1}, " = ",
           w.tubeSigma, " N/mm#2#；");
    const std::vector<double>& reactions = solver.reaction();
    const std::size_t at = b.layout == 0 ? 0 : largestAt(reactions);
    const TubeSolution G = solveTube(b, w.NGk);
    const TubeSolution Q = solveTube(b, w.NQk);
    w.RGk = G.solved && at < G.reactions.size() ? G.reactions[at] : 0;
    w.RQk = Q.solved && at < Q.reactions.size() ? Q.reactions[at] : 0;
    w.tubeVk = G.V;
    // The spans: the edges to the first inner support, B divided by the inner supports.
    const double la = b.sp.la;
    // With no inner support the whole width la is one span. Otherwise the larger span is the edge
    // span plus one part of B. For la 1.2, B 0.4 and n 1 this is 0.4 + 0.2 = 0.6 m, which gives a
    // limit of 1.5 mm at 1/400.
    const double span = w.n == 0 ? la : (la - b.load.b) / 2 + b.load.b / (w.n + 1);
    const double limit = 1000 * span / b.rules->tubeDeflectionDivisor;
    r.line(2, "  挠度按永久荷载标准值计算：最大变形 V = ", w.tubeVk, " mm；\r\n");
    const QString strength = QStringLiteral("支撑钢管的强度计算");
    // A missing f skips both the strength check and the deflection check, although the deflection
    // is already printed.
    if (b.lackingFor(strength, {kF})) {
        return;
    }
    const double f = w.pole.f;
    b.obj.check(r, strength, w.tubeSigma <= f,
                {.pass = ReportText("支撑钢管的计算强度 ", w.tubeSigma, " 小于", Dec{f, 1}, " N/mm#2#,满足要求!\r\n"),
                 .fail = ReportText("支撑钢管的计算强度 ", w.tubeSigma, " 大于", Dec{f, 1}, " N/mm#2#,不满足要求!\r\n"),
                 .advice = ReportText("建议增加梁底支撑根数。\r\n")});
    b.obj.check(r, QStringLiteral("支撑钢管的挠度计算"), w.tubeVk <= limit,
                {.pass = ReportText("支撑钢管的最大挠度 ", w.tubeVk, " 小于 ", Dec{1000 * span, 1}, "/400 = ", limit,
                                    " mm(GB 55023-2022表4.3.5),满足要求!\r\n"),
                 .fail = ReportText("支撑钢管的最大挠度 ", w.tubeVk, " 大于 ", Dec{1000 * span, 1}, "/400 = ", limit,
                                    " mm(GB 55023-2022表4.3.5),不满足要求!\r\n"),
                 .advice = ReportText("建议增加梁底支撑根数。\r\n")});
}

// The supporting tube of layouts 0–3 and 7–10 on the frame solver, under the member forces.
void supportingTube(Book& b)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    const QString strength = QStringLiteral("支撑钢管的强度计算");
    r.addText(QStringLiteral("3.支撑钢管的强度计算"), 4, 2);
    r.line(2, "  支撑钢管按照连续梁的计算如下\r\n\r\n");
    if (b.lackingFor(strength, {kTube})) {
        return;
    }
    std::vector<double> loads{0.0};
    loads.insert(loads.end(), w.N.begin(), w.N.end());
    FrameSolver solver;
    const SolveStatus status = solver.solveMultiSupportBeam(
        {.n = w.n, .Lm = 1000 * b.load.b, .L = 1000 * b.sp.la, .loads = loads, .A = w.pole.A, .I = w.pole.I});
    // A span or width that makes no beam is reported as an entry error, and tubeSolved stays
    // false.
    if (status != SolveStatus::Solved) {
        b.obj.inputError(r, ReportText(QStringLiteral("支撑钢管的跨度与梁宽不能构成梁的计算模型，无法计算！")),
                         ReportText(QStringLiteral("请检查梁两侧立柱间距与梁截面宽度。")));
        return;
    }
    // Set before the check on f: R and the reactions do not need f, so the fastener and stability
    // checks can still run when only f is missing.
    w.tubeSolved = true;
    pasteHighGirderLoadSketch(r, loads, b.sp.la, b.load.b);
    r.line(2, "                       计算简图(kN)\r\n\r\n");
    pasteHighGirderDeflection(r, solver.deflection(), w.n, b.sp.la, b.load.b);
    r.line(2, "                       支撑钢管变形图(mm)\r\n\r\n");
    pasteHighGirderMoment(r, solver.bendingMoment(), w.n, b.sp.la, b.load.b);
    r.line(2, "                       支撑钢管弯矩图(kN.m)\r\n\r\n");
    r.line(2, "  经过连续梁的计算得到：\r\n");
    w.RA = solver.reaction().front();
    // Layout 0 has no inner support, so the edge reaction RA is what the standing tube takes.
    // Other layouts take the largest reaction.
    if (b.layout == 0) {
        w.R = w.RA;
        r.line(2, "  支座反力 R$A$ = R$B$=", w.RA, " kN；\r\n");
    } else {
        w.R = solver.maxReaction();
        r.line(2, "  支座反力 R$A$ = R$B$=", w.RA, " kN    ", "中间支座最大反力Rmax=", w.R, "；");
    }
    w.tubeM = solver.maxMoment();
    w.tubeV = solver.maxDeflection();
    // The 2022 book takes its own σ, with γ0, its deflection limit and its support parts, so the
    // pre-2022 lines below are not written.
    if (b.y2022()) {
        supportingTube2022(b, solver);
        return;
    }
    w.tubeSigma = w.tubeM * 1e6 / (1000 * w.pole.W);
    r.line(2, "  最大弯矩 M$max$=", w.tubeM, " kN.m；");
    r.line(2, "  最大变形 V$max$=", w.tubeV, " mm；");
    r.line(2, "  截面应力 σ=", w.tubeM, "×", "10#6#", "/", Dec{1000 * w.pole.W, 1}, "=", w.tubeSigma, " N/mm#2#；\r\n");
    if (b.lackingFor(strength, {kF})) {
        return;
    }
    const double f = w.pole.f;
    // The pre-2022 check passes only strictly below f; the 2022 checks accept equality.
    b.obj.check(r, strength, w.tubeSigma < f,
                {.pass = ReportText("支撑钢管的计算强度小于", Dec{f, 1}, " N/mm#2#,满足要求!\r\n"),
                 .fail = ReportText("支撑钢管的计算强度大于", Dec{f, 1}, " N/mm#2#,不满足要求!\r\n"),
                 .advice = ReportText("建议增加梁底支撑根数。\r\n")});
}

// The 2022 checks of a member along lb (three spans, JGJ 162-2008 Appendix C): Nmax spread over lb with 0.1ql² and
// 0.6ql; the point case of §4.1.2 (each form of GB 51210-2016 §6.2.9 on the strip without the construction load,
// 2.5 kN at mid-span of the batten taking the largest share, 0.213Fl and 0.675F), the larger governing σ = γ0M/W
// and, with its case, τ; the deflection under the permanent loads alone against lb/400. The strip's forces under
// each standard load are kept for the pole.
void members2022(Book& b)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    const FormworkRules& rules = *b.rules;
    const BeamSupportLoads& l = b.load;
    const double B = l.b;
    const double lb = b.sp.lb;
    const QString m = b.member();
    const bool round = roundTimber(b.layout);
    const double g0 = b.gamma0();
    const double qG = w.q1 + w.q2;
    // Forces of the strip under the permanent loads alone and under the live point load alone. The
    // deflection and the standing tube's standard parts are read from them.
    w.NGk = stripForces(b, w.n, qG, 0);
    w.NQk = stripForces(b, w.n, 0, w.P1);
    w.qm = w.Nmax / lb;
    w.M = 0.1 * w.qm * lb * lb;
    // The point case: the vibration load stays on the strip, the construction load becomes 2.5 kN on one batten.
    double qPrime[2] = {0, 0};
    double PPrime[2] = {0, 0};
    double M3[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const double gG = i == 0 ? rules.gammaG : rules.gammaGPermanent;
        const double gQ = i == 0 ? rules.gammaQ : rules.psiC * rules.gammaQ;
        // This strip keeps only the vibration load, ConcreteDumpSTD·B·lb, as its point. The
        // construction load is replaced by the fixed point load on one batten.
        const std::vector<double> N = stripForces(b, w.n, gG * qG, gQ * l.ConcreteDumpSTD * B * lb);
        // An unsolved strip (empty N) gives q′ 0, so that case's moment comes from the point load
        // alone.
        qPrime[i] = N.empty() ? 0 : *std::max_element(N.begin(), N.end()) / lb;
        PPrime[i] = gQ * rules.pointLoad;
        M3[i] = 0.1 * qPrime[i] * lb * lb + 0.213 * PPrime[i] * lb;
    }
    w.M3a = M3[0];
    w.M3b = M3[1];
    const int k = M3[1] > M3[0] ? 1 : 0;
    // Ties go to the distributed case. The same flag then picks the shear formula, so the shear
    // always follows the case that gave the moment.
    w.pointGoverns = M3[k] > w.M;
    const double M = std::max(w.M, M3[k]);
    w.sigma = g0 * M * 1e6 / (1000 * w.W);
    r.addText(ReportText(m, "强度计算:"), 4, 2);
    r.line(2, "  均布荷载   q = N$max$/l = ", w.Nmax, "/", lb, "=", w.qm, " kN/m；");
    r.line(2, "  最大弯距   M = 0.1ql#2# = 0.1×", w.qm, "×", lb, "×", lb, "= ", w.M, " kN.m；");
    r.line(2, "  不计施工荷载的梁底荷载q′与集中荷载P′ = γ$Q$×2.5kN：q′$1$ = ", qPrime[0], " kN/m，P′$1$ = ", PPrime[0],
           " kN；q′$2$ = ", qPrime[1], " kN/m，P′$2$ = ", PPrime[1], " kN；");
    r.line(2, "  M$3$ = max(0.1q′$1$l#2#+0.213P′$1$l, 0.1q′$2$l#2#+0.213P′$2$l) = max(", M3[0], ", ", M3[1],
           ") = ", M3[k], " kN.m（集中荷载2.5kN作用于跨中，JGJ 162-2008第4.1.2条）；");
    r.line(2, "  截面应力   σ = γ$0$M/W = ", Dec{g0, 1}, "×", M, "×10#6#/", Dec{1000 * w.W, 1}, " = ", w.sigma,
           " N/mm#2#；\r\n");
    const double f = b.wood.f;
    b.obj.check(r, m + QStringLiteral("的计算强度"), w.sigma <= f,
                memberVerdict(b, ReportText(m, "的计算强度 ", w.sigma, " 小于", Dec{f, 1}, " N/mm#2#,满足要求!\r\n"),
                              ReportText(m, "的计算强度 ", w.sigma, " 大于", Dec{f, 1}, " N/mm#2#,不满足要求!\r\n")));
    w.Q = w.pointGoverns ? 0.6 * qPrime[k] * lb + 0.675 * PPrime[k] : 0.6 * w.qm * lb;
    r.addText(ReportText(m, "抗剪计算："), 4, 2);
    if (w.pointGoverns) {
        r.line(2, "  最大剪力 Q = 0.6q′l+0.675P′ = 0.6×", qPrime[k], "×", lb, "+0.675×", PPrime[k], " = ", w.Q,
               " kN；");
    } else {
        r.line(2, "  最大剪力 Q = 0.6ql = 0.6×", w.qm, "×", lb, " = ", w.Q, " kN；");
    }
    // Round timber uses 4Q/(3A) over the full circle. Square timber uses 3Q/(2bh); Q is scaled
    // from kN to N and the sizes are in mm.
    if (round) {
        const double dw = b.wood.Diameter;
        const double area = kPi * dw * dw / 4;
        w.T = g0 * 4 * 1000 * w.Q / (3 * area);
        r.line(2, "  截面抗剪强度计算值 T = γ$0$×4Q/(3A) = ", Dec{g0, 1}, "×4×", 1000 * w.Q, "/(3×", area, ") = ", w.T,
               " N/mm#2#；");
    } else {
        const double bw = b.wood.SectionWidth;
        const double hw = b.wood.SectionHeight;
        w.T = g0 * 3 * 1000 * w.Q / (2 * bw * hw);
        r.line(2, "  截面抗剪强度计算值 T = γ$0$×3Q/(2bh) = ", Dec{g0, 1}, "×3×", 1000 * w.Q, "/(2×", bw, "×", hw,
               ") = ", w.T, " N/mm#2#；");
    }
    r.line(2, "  截面抗剪强度设计值 [T] = ", b.wood.T, " N/mm#2#；\r\n");
    b.obj.check(r, m + QStringLiteral("的抗剪强度计算"), w.T <= b.wood.T,
                memberVerdict(b, ReportText(m, "的抗剪强度 ", w.T, " 小于 ", b.wood.T, " N/mm#2#,满足要求!\r\n"),
                              ReportText(m, "的抗剪强度 ", w.T, " 大于 ", b.wood.T, " N/mm#2#,不满足要求!\r\n")));
    // Deflection under the permanent standard loads (GB 51210-2016 Table 6.1.11).
    const double NGmax = w.NGk.empty() ? 0 : *std::max_element(w.NGk.begin(), w.NGk.end());
    const double ell = 1000 * lb;
    const double E = b.wood.E;
    w.V = 0.677 * (NGmax / lb) * std::pow(ell, 4) / (100 * E * w.I * 1e4);
    const double limit = ell / rules.memberDeflectionDivisor;
    r.addText(ReportText(m, "挠度计算:"), 4, 2);
    r.line(2, "  挠度按永久荷载标准值计算：N$Gmax$ = ", NGmax, " kN，V = 0.677×", NGmax / lb, "×", Dec{ell, 1},
           "#4#/(100×", E, "×", w.I, "×10#4#) = ", w.V, " mm；\r\n");
    b.obj.check(r, m + QStringLiteral("的最大挠度"), w.V <= limit,
                memberVerdict(b,
                              ReportText(m, "的最大挠度 ", w.V, " 小于 ", Dec{ell, 1}, "/400 = ", limit,
                                         " mm(GB 55023-2022表4.3.5),满足要求!\r\n"),
                              ReportText(m, "的最大挠度 ", w.V, " 大于 ", Dec{ell, 1}, "/400 = ", limit,
                                         " mm(GB 55023-2022表4.3.5),不满足要求!\r\n")));
    // Layout 6 has no supporting tube, so R and the standard parts that stability2022 reads come
    // from the strip. The force is Nmax, and the standard parts are taken at the index of the
    // largest design force.
    if (b.layout == 6) {
        // The head takes the largest member force; its standard parts come from the same member.
        const std::size_t at = largestAt(w.N);
        w.R = w.Nmax;
        w.RGk = at < w.NGk.size() ? w.NGk[at] : 0;
        w.RQk = at < w.NQk.size() ? w.NQk[at] : 0;
    }
}

// Layouts 0–3 and 6–10: the beam bottom over n + 1 spans of members across B, then each member along lb.
void membersAcrossTheBeam(Book& b)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    const BeamSupportLoads& l = b.load;
    const double B = l.b;
    const double D = l.d;
    const double lb = b.sp.lb;
    const double gamma = l.DeadWeightOfSteelAndConcrete;
    const double g = l.DeadWeightOfFormWorkAndWood;
    const double c = l.ConstructStd;
    const double k = l.ConcreteDumpSTD;
    const QString m = b.member();
    const bool round = roundTimber(b.layout);
    const int layout = b.layout;
    // The number of inner supports of the strip. Layouts 0 and 7 have none, 1 and 8 have one, 2
    // and 9 have two, layout 6 has NumberOfPole − 2, and the rest have NumberOfPole. For example,
    // layout 6 with 4 poles gives 2.
    w.n = layout == 0 || layout == 7 ? 0
        : layout == 1 || layout == 8 ? 1
        : layout == 2 || layout == 9 ? 2
        : layout == 6                ? b.load.NumberOfPole - 2
                                     : b.load.NumberOfPole;
    const double bw = b.wood.SectionWidth;
    const double hw = b.wood.SectionHeight;
    const double dw = b.wood.Diameter;
    // The section is in mm and converted to cm. A 50×100 batten gives W = 5·10·10/6 = 83.33 cm³
    // and I = 5·1000/12 = 416.67 cm⁴.
    if (round) {
        w.W = kPi * std::pow(dw / 10, 3) / 32;
        w.I = kPi * std::pow(dw / 10, 4) / 64;
    } else {
        w.W = (bw / 10) * (hw / 10) * (hw / 10) / 6;
        w.I = (bw / 10) * std::pow(hw / 10, 3) / 12;
    }
    r.line(2, "作用于支撑钢管的荷载包括梁与模板自重荷载，施工活荷载等。\r\n");
    r.addText(QStringLiteral("1.荷载的计算："), 4, 2);
    // q1 and q2 are line loads across B in kN/m over a strip lb long. q2 spreads the side and
    // bottom forms (2D + B) over B: 0.5·0.9·(2·0.8+0.4)/0.4 = 2.25 kN/m. P1 is the live load on
    // B·lb, applied as one point load.
    w.q1 = gamma * D * lb;
    w.q2 = g * lb * (2 * D + B) / B;
    w.P1 = (c + k) * B * lb;
    r.line(2, "  (1)钢筋混凝土梁自重(kN/m)：");
    r.line(2, "    q$1$ = ", gamma, "×", D, "×", lb, "=", w.q1, " kN/m；\r\n");
    r.line(2, "  (2)模板的自重线荷载(kN/m)：");
    r.line(2, "    q$2$ = ", g, "×", lb, "×", "(2", "×", D, "+", B, ")/ ", B, "=", w.q2, " kN/m；\r\n");
    r.line(2, "  (3)活荷载为施工荷载标准值与振倒混凝土时产生的荷载(kN)：");
    r.line(2, "    经计算得到，活荷载标准值 P$1$= (", c, "+", k, ")", "×", B, "×", lb, "=", w.P1, " kN；\r\n");
    r.addText(ReportText("2.", m, "楞的支撑力计算"), 4, 2);
    // The totals over B, 1.2·qG·B + 1.4·P1 against 1.35·qG·B + 0.98·P1, choose the factors. Ties
    // go to the variable-load form, because permanentGoverns needs t2 strictly larger.
    if (b.y2022()) {
        // GB 51210-2016 §6.2.9: the form giving the larger total load on the strip governs its factors.
        const FormworkRules& rules = *b.rules;
        const double qG = w.q1 + w.q2;
        const double t1 = rules.gammaG * qG * B + rules.gammaQ * w.P1;
        const double t2 = rules.gammaGPermanent * qG * B + rules.psiC * rules.gammaQ * w.P1;
        w.permanentGoverns = t2 > t1;
        const double gG = w.permanentGoverns ? rules.gammaGPermanent : rules.gammaG;
        const double gQ = w.permanentGoverns ? rules.psiC * rules.gammaQ : rules.gammaQ;
        w.q = gG * qG;
        w.P = gQ * w.P1;
        r.line(2, "  荷载组合(GB 51210-2016第6.2.9条)：1.2(q$1$+q$2$)B+1.4P$1$ = ", t1,
               " kN，1.35(q$1$+q$2$)B+0.98P$1$ = ", t2, " kN，",
               w.permanentGoverns ? "由永久荷载控制" : "由可变荷载控制", "；");
        r.line(2, "  均布荷载 q = ", Verbatim{realToText(gG)}, "×(", w.q1, "+", w.q2, ")=", w.q, " kN/m；");
        r.line(2, "  集中荷载 P = ", Verbatim{realToText(gQ)}, "×", w.P1, "=", w.P, " kN；\r\n");
    } else {
        w.q = 1.2 * w.q1 + 1.2 * w.q2;
        w.P = 1.4 * w.P1;
        r.line(2, "  均布荷载 q = 1.2×", w.q1, "+1.2", "×", w.q2, "=", w.q, " kN/m；");
        r.line(2, "  集中荷载 P = 1.4×", w.P1, "=", w.P, " kN；\r\n");
    }

    // The strip over B on n + 2 members: both edge members take the last edge's reaction.
    FrameSolver strip;
    const SolveStatus status
        = strip.solveContinuousBeam({.n = w.n, .L = 1000 * B, .q = w.q, .P = w.P, .A = hw * bw / 100, .I = w.I});
    // On failure w.N stays empty and the tube is never solved, so the later parts report that the
    // tube was not computed.
    if (status != SolveStatus::Solved) {
        b.obj.inputError(r, ReportText(QStringLiteral("梁底支撑的布置不能构成梁的计算模型，无法计算！")),
                         ReportText(QStringLiteral("请检查梁截面宽度与承重立杆根数。")));
        return;
    }
    const std::vector<double>& R = strip.reaction();
    // The same rearrangement as stripForces: member 1 takes reaction n + 1.
    w.N.assign(static_cast<std::size_t>(w.n) + 2, 0);
    w.N[0] = R[static_cast<std::size_t>(w.n) + 1];
    for (int j = 2; j <= w.n + 2; ++j) {
        w.N[static_cast<std::size_t>(j) - 1] = R[static_cast<std::size_t>(j) - 1];
    }
    w.Nmax = *std::max_element(w.N.begin(), w.N.end());
    // The sketch receives q and P rounded to 3 decimals, as they are printed.
    pasteHighGirderSketch(r, w.n, B, formatFixedDecimals(w.q, 3).toDouble(), formatFixedDecimals(w.P, 3).toDouble());
    r.line(2, QString(29, QLatin1Char(' ')), m, "计算简图\r\n\r\n");
    r.line(2, "  经过计算得到从左到右各", m, "传递集中力[即支座力]分别为：");
    for (std::size_t j = 0; j < w.N.size(); ++j) {
        r.line(2, "         N", Int{static_cast<int>(j + 1)}, "=", w.N[j], " kN；");
    }
    r.addBlankLine();
    r.line(2, "  ", m, "按照三跨连续梁计算。");
    r.line(2, "  本算例中，", m, "的截面惯性矩I和截面抵抗矩W分别为:");
    if (round) {
        r.addFormat(QStringLiteral("  W=%0.3f×%0.3f#3#/32=%0.3fcm#3#；"), 3, 2, {kPi, dw / 10, w.W});
        r.addFormat(QStringLiteral("  I=%0.3f×%0.3f#4#/64=%0.3fcm#4#；"), 3, 2, {kPi, dw / 10, w.I});
    } else {
        r.line(2, "    W=", bw / 10, "×", hw / 10, "×", hw / 10, "/6 = ", Dec{w.W, 2}, " cm#3#；");
        r.line(2, "    I=", bw / 10, "×", hw / 10, "×", hw / 10, "×", hw / 10, "/12 = ", Dec{w.I, 2}, " cm#4#；\r\n");
    }

    // The 2022 book replaces every member check below with members2022. Layout 6 stands on heads
    // and has no supporting tube, in either edition.
    if (b.y2022()) {
        members2022(b);
        if (layout != 6) {
            supportingTube(b);
        }
        return;
    }
    // Each member along lb under Nmax spread over lb, as a continuous beam (coefficients 0.1, 0.6, 0.677).
    w.qm = w.Nmax / lb;
    w.M = 0.1 * w.qm * lb * lb;
    w.sigma = w.M * 1e6 / (1000 * w.W);
    r.addText(ReportText(m, "强度计算:"), 4, 2);
    r.line(2, "  最大弯矩考虑为静荷载与活荷载的计算值最不利分配的弯矩和，计算公式如下:");
    r.line(2, "  均布荷载   q = ", w.Nmax, "/", lb, "=", w.qm, " kN/m；");
    r.line(2, "  最大弯距   M =0.1ql#2#= 0.1×", w.qm, "×", lb, "×", lb, "= ", w.M, " kN.m；");
    r.line(2, "  截面应力   σ= M / W = ", w.M, "×", "10#6#", "/", Dec{1000 * w.W, 1}, " = ", w.sigma, " N/mm#2#；\r\n");
    const double f = b.wood.f;
    b.obj.check(r, m + QStringLiteral("的计算强度"), w.sigma <= f,
                memberVerdict(b, ReportText(m, "的计算强度小于", Dec{f, 1}, " N/mm#2#,满足要求!\r\n"),
                              ReportText(m, "的计算强度 大于", Dec{f, 1}, " N/mm#2#,不满足要求!\r\n")));
    w.Q = 0.6 * w.qm * lb;
    r.addText(ReportText(m, "抗剪计算："), 4, 2);
    r.line(2, "  最大剪力的计算公式如下:");
    r.line(4, "            Q = 0.6ql");
    r.line(2, "  截面抗剪强度必须满足:");
    r.line(4, round ? "            T = 4Q/3A < [T]\r\n" : "            T = 3Q/2bh < [T]\r\n");
    r.line(2, "  其中最大剪力: Q = 0.6×", w.qm, "×", lb, " = ", w.Q, " kN；");
    if (round) {
        const double area = kPi * dw * dw / 4;
        w.T = 4 * 1000 * w.Q / (3 * area);
        r.line(2, "      截面抗剪强度计算值 T = 4×", 1000 * w.Q, "/(3", "×", area, ") = ", w.T, " N/mm#2#；");
    } else {
        w.T = 3 * 1000 * w.Q / (2 * bw * hw);
        r.line(2, "      截面抗剪强度计算值 T = 3×", 1000 * w.Q, "/(2", "×", bw, "×", hw, ") = ", w.T, " N/mm#2#；");
    }
    r.line(2, "      截面抗剪强度设计值 [T] = ", b.wood.T, " N/mm#2#； \r\n");
    b.obj.check(
        r, m + QStringLiteral("的抗剪强度计算"), w.T < b.wood.T,
        memberVerdict(b, ReportText(m, "的抗剪强度计算满足要求!\r\n"), ReportText(m, "的抗剪强度计算不满足要求!\r\n")));
    const double ell = 1000 * lb;
    const double E = b.wood.E;
    w.V = 0.677 * (w.qm / 1.2) * std::pow(ell, 4) / (100 * E * w.I * 1e4);
    r.addText(ReportText(m, "挠度计算:"), 4, 2);
    r.line(2, "  最大挠度考虑为静荷载与活荷载的计算值最不利分配的挠度和，计算公式如下:");
    r.line(2, "  最大变形 V= 0.677×", w.qm / 1.2, "×", ell, "#4#", " /(", "100", "×", E, "×", w.I, "×", "10#4#",
           ")=", w.V, " mm；\r\n");
    // The pre-2022 limit is span/250, checked with ≤, while its strength and shear checks use
    // strict <.
    b.obj.check(r, m + QStringLiteral("的最大挠度"), w.V <= ell / 250,
                memberVerdict(b, ReportText(m, "的最大挠度小于 ", Dec{ell, 1}, "/250,满足要求!\r\n"),
                              ReportText(m, "的最大挠度大于 ", Dec{ell, 1}, "/250,不满足要求!\r\n")));
    if (layout != 6) {
        supportingTube(b);
    }
}

// Layouts 4 and 5: the loads of the beam over the width `width` along it (a batten's spacing, or lb): its concrete,
// its formwork round the section, the live loads over B.
void parallelLoads(Book& b, double width)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    const BeamSupportLoads& l = b.load;
    const double B = l.b;
    const double D = l.d;
    const double gamma = l.DeadWeightOfSteelAndConcrete;
    const double g = l.DeadWeightOfFormWorkAndWood;
    const double c = l.ConstructStd;
    const double k = l.ConcreteDumpSTD;
    w.q1 = gamma * B * D * width;
    w.q2 = g * width * (2 * D + B);
    w.P1 = (c + k) * B * width;
    r.line(2, "1.荷载的计算：");
    r.line(2, "(1)钢筋混凝土梁自重(kN)：");
    r.line(2, "   q$1$= ", gamma, "×", B, "×", D, "×", width, "=", w.q1, " kN；\r\n");
    r.line(2, "(2)模板的自重荷载(kN)：");
    r.line(2, "   q$2$ = ", g, "×", width, "×", "(2", "×", D, "+", B, ") ", "=", w.q2, " kN；\r\n");
    r.line(2, "(3)活荷载为施工荷载标准值与振捣混凝土时产生的荷载(kN)：");
    r.line(2, "   经计算得到，活荷载标准值 P$1$ = (", c, "+", k, ")", "×", B, "×", width, "=", w.P1, " kN；\r\n");
}

// The 2022 checks of layout 4's battens (simple spans la): Pt by the governing form of GB 51210-2016 §6.2.9, the
// point case of JGJ 162-2008 §4.1.2 (2.5 kN with the vibration load's share), the larger moment governing σ = γ0M/W
// and, with its point, τ; the deflection under the permanent loads against la/400. The tube takes Pt.
void battens2022(Book& b)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    const FormworkRules& rules = *b.rules;
    const double la = b.sp.la;
    // IntervalDistance is in mm; s is in m, for the loads.
    const double s = b.wood.IntervalDistance / 1000;
    const double g0 = b.gamma0();
    const double qG = w.q1 + w.q2;
    const double t1 = rules.gammaG * qG + rules.gammaQ * w.P1;
    const double t2 = rules.gammaGPermanent * qG + rules.psiC * rules.gammaQ * w.P1;
    w.permanentGoverns = t2 > t1;
    w.Pt = std::max(t1, t2);
    w.Pk = qG + w.P1;
    // The point load plus the vibration load on the batten's share B·s, with the construction load
    // left out.
    const double P3 = rules.pointLoad + b.load.ConcreteDumpSTD * b.load.b * s;
    const double p1 = rules.gammaG * qG + rules.gammaQ * P3;
    const double p2 = rules.gammaGPermanent * qG + rules.psiC * rules.gammaQ * P3;
    const double Pt3 = std::max(p1, p2);
    w.M3a = p1 * la / 4;
    w.M3b = p2 * la / 4;
    const double M1 = w.Pt * la / 4;
    // Ties go to the distributed case; P, the governing load, then also sets the shear Q = P/2.
    w.pointGoverns = Pt3 * la / 4 > M1;
    const double P = w.pointGoverns ? Pt3 : w.Pt;
    w.M = P * la / 4;
    r.line(2, "2.木方楞的传递集中力计算(GB 51210-2016第6.2.9条)：\r\n");
    r.line(2, "P = max(1.2(q$1$+q$2$)+1.4P$1$, 1.35(q$1$+q$2$)+0.98P$1$) = max(", t1, ", ", t2, ") = ", w.Pt, " kN，",
           w.permanentGoverns ? "由永久荷载控制" : "由可变荷载控制", "；");
    r.line(2, "集中荷载2.5kN作用于跨中(JGJ 162-2008第4.1.2条)：P$3$ = 2.5+", b.load.ConcreteDumpSTD, "×", b.load.b, "×",
           s, " = ", P3, " kN；");
    r.addBlankLine();
    const double bw = b.wood.SectionWidth;
    const double hw = b.wood.SectionHeight;
    // A 50×100 batten gives W = 50·100²/6 = 83333 mm³.
    w.W = bw * hw * hw / 6;
    w.I = bw * hw * hw * hw / 12;
    w.sigma = g0 * 1e6 * w.M / w.W;
    const QString advice = QStringLiteral("建议增大木方的截面尺寸或者减小梁两侧立柱间距！");
    r.line(2, "3.支撑方木抗弯强度计算：");
    r.line(2, "跨中最大弯距 M = P·l/4 = ", w.Pt, "×", la, "/4 = ", M1, " kN.m；");
    r.line(2, "M$3$ = max(1.2(q$1$+q$2$)+1.4P$3$, 1.35(q$1$+q$2$)+0.98P$3$)×l/4 = max(", p1, ", ", p2, ")×", la,
           "/4 = ", Pt3 * la / 4, " kN.m（集中荷载2.5kN作用于跨中，JGJ 162-2008第4.1.2条）；");
    r.line(2, "木方抗弯强度 σ = γ$0$M/W = ", Dec{g0, 1}, "×", 1e6 * w.M, "/", w.W, " = ", w.sigma, " N/mm#2#；");
    const double f = b.wood.f;
    b.obj.check(r, QStringLiteral("木方抗弯强度"), w.sigma <= f,
                {.pass = ReportText("木方抗弯强度", w.sigma, "N/mm#2#小于木方抗弯强度设计值[f]=", f,
                                    "N/mm#2#，所以满足要求！\r\n"),
                 .fail = ReportText("木方抗弯强度", w.sigma, "N/mm#2#大于木方抗弯强度设计值[f]=", f,
                                    "N/mm#2#，所以不满足要求！\r\n"),
                 .advice = ReportText(advice, "\r\n")});
    r.addBlankLine();
    r.line(2, "4.支撑方木抗剪计算：");
    w.Q = P / 2;
    w.T = g0 * 3 * 1000 * w.Q / (2 * bw * hw);
    r.line(2, "最大剪力 Q = P/2 = ", P, "/2 = ", w.Q, " kN；截面抗剪强度计算值 T = γ$0$×3Q/(2bh) = ", Dec{g0, 1}, "×3×",
           1000 * w.Q, "/(2×", bw, "×", hw, ") = ", w.T, " N/mm#2#；");
    const double Tt = b.wood.T;
    b.obj.check(r, QStringLiteral("截面抗剪强度"), w.T <= Tt,
                {.pass = ReportText("截面抗剪强度计算值", w.T, "N/mm#2#小于截面抗剪强度设计值[T]=", Tt,
                                    "N/mm#2#，所以满足要求！\r\n"),
                 .fail = ReportText("截面抗剪强度计算值", w.T, "N/mm#2#大于截面抗剪强度设计值[T]=", Tt,
                                    "N/mm#2#，所以不满足要求！\r\n"),
                 .advice = ReportText(advice, "\r\n")});
    r.addBlankLine();
    r.line(2, "5.支撑方木挠度计算(永久荷载标准值)：");
    const double E = b.wood.E;
    const double span = 1000 * la;
    // qG is in kN and is multiplied by 1000 to N; with the span in mm, V comes out in mm.
    w.V = 1000 * qG * std::pow(span, 3) / (48 * E * w.I);
    const double limit = span / rules.memberDeflectionDivisor;
    r.line(2, "V = (q$1$+q$2$)l#3#/(48EI) = ", 1000 * qG, "×", Dec{span, 1}, "#3#/(48×", E, "×", w.I, ") = ", w.V,
           " mm；");
    b.obj.check(r, QStringLiteral("木方的最大挠度"), w.V <= limit,
                {.pass = ReportText("木方的最大挠度 ", w.V, " 小于 ", Dec{span, 1}, "/400 = ", limit,
                                    " mm(GB 55023-2022表4.3.5)，所以满足要求！\r\n"),
                 .fail = ReportText("木方的最大挠度 ", w.V, " 大于 ", Dec{span, 1}, "/400 = ", limit,
                                    " mm(GB 55023-2022表4.3.5)，所以不满足要求！\r\n"),
                 .advice = ReportText(advice, "\r\n")});
    r.addBlankLine();
}

// Layout 4: battens across the beam spanning la, every s along it, on a tube along the beam spanning lb.
void battensAlongTheTube(Book& b)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    const double la = b.sp.la;
    const double s = b.wood.IntervalDistance / 1000;
    r.setTextStyle(3);
    parallelLoads(b, s);
    if (b.y2022()) {
        battens2022(b);
        return;
    }
    w.q = 1.2 * (w.q1 + w.q2);
    w.P = 1.4 * w.P1;
    w.Pt = w.q + w.P;
    w.Pk = w.q1 + w.q2 + w.P1;
    r.line(2, "2.木方楞的传递集中力计算：\r\n");
    r.addFormat(QStringLiteral("静荷载设计值 q=1.2×%0.3f+1.2×%0.3f=%0.3fkN；"), 3, 2, {w.q1, w.q2, w.q});
    r.addFormat(QStringLiteral("活荷载设计值 P=1.4×%0.3f=%0.3fkN；\r\n"), 3, 2, {w.P1, w.P});
    r.addFormat(QStringLiteral("P=%0.3f+%0.3f=%0.3fkN。"), 3, 2, {w.q, w.P, w.Pt});
    r.addBlankLine();
    const double bw = b.wood.SectionWidth;
    const double hw = b.wood.SectionHeight;
    w.W = bw * hw * hw / 6;
    w.I = bw * hw * hw * hw / 12;
    const QString advice = QStringLiteral("建议增大木方的截面尺寸或者减小梁两侧立柱间距！");
    // A passing check prints its text only. A failing one prints the failure and the advice and
    // records the failure for the conclusions.
    auto verdict = [&](const QString& name, bool ok, const QString& pass, const QString& fail) {
        if (ok) {
            r.text(2, 2, pass);
            return;
        }
        r.text(5, 2, fail);
        r.text(5, 2, advice);
        b.obj.failCheck(name, ReportText(fail), ReportText(advice));
    };
    // Fills a printf-style format with the values in order.
    auto text = [](const char* format, std::initializer_list<double> values) {
        QVariantList args;
        for (const double v : values) {
            args << v;
        }
        return formatPrintf(QString::fromUtf8(format), args);
    };
    r.line(2, "3.支撑方木抗弯强度计算：");
    r.line(2, "最大弯矩考虑为简支梁集中荷载作用下的弯矩，");
    r.line(2, "跨中最大弯距计算公式如下:");
    b.picture(QStringLiteral("HighGirder\\1.2.1.bmp"));
    // Simple span under a central point: M = P·l/4. For Pt 3 kN and la 1.2 m, M = 0.9 kN·m.
    w.M = w.Pt * la / 4;
    w.sigma = 1e6 * w.M / w.W;
    r.addFormat(QStringLiteral("跨中最大弯距(kN.m)M=%0.3f×%0.3f/4=%0.3f；"), 3, 2, {w.Pt, la, w.M});
    r.addFormat(QStringLiteral("木方抗弯强度(N/mm#2#)σ=%0.3f/%0.3f=%0.3f；"), 3, 2, {1e6 * w.M, w.W, w.sigma});
    const double f = b.wood.f;
    verdict(QStringLiteral("木方抗弯强度"), w.sigma < f,
            text("木方抗弯强度%0.3fN/mm#2#小于木方抗弯强度设计值[f]=%0.3fN/mm#2#，所以满足要求！", {w.sigma, f}),
            text("木方抗弯强度%0.3fN/mm#2#大于木方抗弯强度设计值[f]=%0.3fN/mm#2#，所以不满足要求！", {w.sigma, f}));
    r.addBlankLine();
    r.line(2, "4.支撑方木抗剪计算：");
    r.line(2, "最大剪力的计算公式如下:");
    r.line(4, "            Q = P/2");
    r.line(2, "截面抗剪强度必须满足:");
    r.line(4, "            T = 3Q/2bh < [T]\r\n");
    w.Q = w.Pt / 2;
    w.T = 3 * 1000 * w.Q / (2 * bw * hw);
    r.addFormat(QStringLiteral("其中最大剪力(kN) Q=%0.3f/2=%0.3f；"), 3, 2, {w.Pt, w.Q});
    r.addFormat(QStringLiteral("截面抗剪强度计算值(N/mm#2#)T=3×%0.2f/(2×%0.2f×%0.2f)=%0.3f；"), 3, 2,
                {1000 * w.Q, bw, hw, w.T});
    const double Tt = b.wood.T;
    verdict(QStringLiteral("截面抗剪强度"), w.T < Tt,
            text("截面抗剪强度计算值%0.3fN/mm#2#小于截面抗剪强度设计值[T]=%0.3fN/mm#2#，所以满足要求！", {w.T, Tt}),
            text("截面抗剪强度计算值%0.3fN/mm#2#大于截面抗剪强度设计值[T]=%0.3fN/mm#2#，所以不满足要求！", {w.T, Tt}));
    r.addBlankLine();
    r.line(2, "5.支撑方木挠度计算：");
    r.line(2, "最大弯矩考虑为静荷载与活荷载的计算值最不利分配的挠度和，计算公式如下:");
    b.picture(QStringLiteral("HighGirder\\1.4.1.bmp"));
    const double E = b.wood.E;
    const double span = 1000 * la;
    // The deflection uses Pk, the unfactored sum, with the span cubed over 48EI; Pk is scaled from
    // kN to N.
    w.V = 1000 * w.Pk * std::pow(span, 3) / (48 * E * w.I);
    r.addFormat(QStringLiteral("集中荷载   P = q1 + q2 + p1 = %0.3fkN；"), 3, 2, {w.Pk});
    r.addFormat(QStringLiteral("最大挠度(mm)Vmax=%0.3f×%0.2f#3#/(48×%0.2f×%0.2f)=%0.3f；"), 3, 2,
                {1000 * w.Pk, span, E, w.I, w.V});
    // The limit is the span/250, checked strictly.
    verdict(QStringLiteral("木方的最大挠度"), w.V < span / 250,
            text("木方的最大挠度(mm)%0.3f小于l/250=%0.2f/250=%0.3f，所以满足要求！", {w.V, span, span / 250}),
            text("木方的最大挠度(mm)%0.3f大于l/250=%0.2f/250=%0.3f，所以不满足要求！", {w.V, span, span / 250}));
    r.addBlankLine();
}

// The tube along the beam on a simple span lb, loaded by nb battens of Pt each. It sets RA, R,
// tubeM and, when the tube's traits and f are known, tubeSolved, which the fastener and stability
// writers need.
void tubeAlongTheBeam(Book& b)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    const double lb = b.sp.lb;
    const double s = b.wood.IntervalDistance;
    r.line(2, "作用于支撑钢管的荷载包括梁与模板自重荷载，施工活荷载等,通过方木的集中荷载传递。\r\n");
    r.line(2, "1.支撑钢管的强度计算：\r\n");
    r.line(2, "按照集中荷载作用下的简支梁计算");
    r.line(2, "集中荷载P传递力，P=", w.Pt, " kN；");
    r.line(2, "计算简图如下：\r\n");
    // At least one batten inside every span; the inner rounding keeps a binary fraction from tipping a half.
    const double exact = std::round(1000 * lb * 1e6) / 1e6;
    // nb is 1000·lb/s rounded half to even, never below 2. For lb 0.9 and s 300, nb is 3. For lb
    // 1.0 and s 400 the ratio is 2.5, which rounds to 2.
    w.nb = std::max(2, static_cast<int>(roundHalfEven(exact / s)));
    pasteSimpleBeamSketch(r, w.nb, lb);
    r.line(2, "支撑钢管按照简支梁的计算公式");
    b.picture(QStringLiteral("highgirder\\CAL_BZ4.bmp"));
    b.picture(QStringLiteral("highgirder\\CAL_BZ5.bmp"));
    r.line(2, "其中 n=", lb, "/", s / 1000, "=", Int{w.nb}, "\r\n");
    r.line(2, "经过简支梁的计算得到：\r\n");
    const int nb = w.nb;
    // R is the total of all nb battens, nb·Pt, and is the force the fastener and the standing tube
    // take.
    w.RA = w.Pt + (nb - 1) / 2.0 * w.Pt;
    w.R = w.Pt + (nb - 1) * w.Pt;
    r.line(2, "钢管支座反力 R$A$ = R$B$=(", Int{nb}, "-1)/2", "×", w.Pt, "+", w.Pt, "=", w.RA, " kN；");
    r.line(2, "通过传递到支座的最大力为", Int{nb - 1}, "×", w.Pt, "+", w.Pt, "=", w.R, " kN；\r\n");
    // An odd count uses (nb²−1)·P·l/(8nb) and an even count nb·P·l/8. For nb 3, Pt 2 kN and lb 0.9
    // m this gives 8·2·0.9/24 = 0.6 kN·m.
    if (nb % 2 == 1) {
        w.tubeM = (nb * nb - 1) * w.Pt * lb / (8.0 * nb);
        r.line(2, "钢管最大弯矩 M$max$=(", Int{nb}, "×", Int{nb}, "-1)", "×", w.Pt, "×", lb, "/(8", "×", Int{nb},
               ")=", w.tubeM, " kN.m；");
    } else {
        w.tubeM = nb * w.Pt * lb / 8;
        r.line(2, "钢管最大弯矩 M$max$= ", Int{nb}, "×", w.Pt, "×", lb, "/8", "=", w.tubeM, " kN.m；");
    }
    const QString strength = QStringLiteral("支撑钢管的强度计算");
    // If the tube's traits or f are missing, tubeSolved stays false, so the fastener and stability
    // sections also go unchecked.
    if (b.lackingFor(strength, {kTube, kF})) {
        return;
    }
    w.tubeSolved = true;
    if (b.y2022()) {
        const double g0 = b.gamma0();
        // The standard parts are the nb batten loads without factors, permanent and live, for
        // stability2022.
        w.RGk = nb * (w.q1 + w.q2);
        w.RQk = nb * w.P1;
        w.tubeSigma = g0 * 1000 * w.tubeM / w.pole.W;
        r.line(2, "截面应力 σ = γ$0$M$max$/W = ", Dec{g0, 1}, "×", w.tubeM, "×10#6#/", 1000 * w.pole.W, " = ",
               w.tubeSigma, " N/mm#2#；\r\n");
        b.obj.check(r, strength, w.tubeSigma <= w.pole.f,
                    {.pass = ReportText("支撑钢管的计算强度 ", w.tubeSigma, " 小于", Dec{w.pole.f, 1},
                                        " N/mm#2#,满足要求!\r\n"),
                     .fail = ReportText("支撑钢管的计算强度 ", w.tubeSigma, " 大于", Dec{w.pole.f, 1},
                                        " N/mm#2#,不满足要求!\r\n"),
                     .advice = ReportText("建议减少立杆跨度方向间距。\r\n")});
        return;
    }
    w.tubeSigma = 1000 * w.tubeM / w.pole.W;
    r.line(2, "截面应力     σ=", w.tubeM, "×", "10#6#", "/", 1000 * w.pole.W, "=", w.tubeSigma, " N/mm#2#；\r\n");
    const double f = w.pole.f;
    b.obj.check(r, strength, w.tubeSigma < f,
                {.pass = ReportText("支撑钢管的计算强度小于", Dec{f, 1}, " N/mm#2#,满足要求!\r\n"),
                 .fail = ReportText("支撑钢管的计算强度大于", Dec{f, 1}, " N/mm#2#,不满足要求!\r\n"),
                 .advice = ReportText("建议减少立杆跨度方向间距。\r\n")});
}

// Layout 5: the transverse tube of span la carries the beam over B and hands its reaction to standing tubes lb
// apart, so its load is taken over lb.
void transverseTube(Book& b)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    const double B = b.load.b;
    const double la = b.sp.la;
    const double lb = b.sp.lb;
    r.setTextStyle(3);
    r.line(2, "作用于支撑钢管的荷载包括梁与模板自重荷载，施工活荷载等,通过方木的集中荷载传递。\r\n");
    parallelLoads(b, lb);
    if (b.y2022()) {
        const FormworkRules& rules = *b.rules;
        const double qG = w.q1 + w.q2;
        const double t1 = rules.gammaG * qG + rules.gammaQ * w.P1;
        const double t2 = rules.gammaGPermanent * qG + rules.psiC * rules.gammaQ * w.P1;
        w.permanentGoverns = t2 > t1;
        // The total design load on the tube divided by B gives kN/m over the beam's width.
        w.q = std::max(t1, t2) / B;
        // Each support takes half of the standard loads; stability2022 combines them.
        w.RGk = 0.5 * qG;
        w.RQk = 0.5 * w.P1;
        r.line(2, "2.木方楞的传递均布荷载计算(GB 51210-2016第6.2.9条)：\r\n");
        r.line(2, "  P = max(1.2(q$1$+q$2$)+1.4P$1$, 1.35(q$1$+q$2$)+0.98P$1$)/B = max(", t1, ", ", t2, ")/", B, "=",
               w.q, " kN/m，", w.permanentGoverns ? "由永久荷载控制" : "由可变荷载控制", "；\r\n");
    } else {
        w.q = (1.2 * (w.q1 + w.q2) + 1.4 * w.P1) / B;
        r.line(2, "2.木方楞的传递均布荷载计算：\r\n");
        r.line(2, "  P = (1.2×(", w.q1, "+", w.q2, ")+1.4", "×", w.P1, ")/", B, "=", w.q, " kN/m；\r\n");
    }
    r.line(2, "3.支撑钢管的强度计算：\r\n");
    r.line(2, "按照均布荷载作用下的简支梁计算");
    r.line(2, "均布荷载，q=", w.q, " kN/m；");
    r.line(2, " 计算简图如下");
    b.picture(QStringLiteral("highgirder\\CAL_BZ6.bmp"));
    r.line(2, "支撑钢管按照简支梁的计算公式");
    r.line(2, "        M = 0.125qcl(2-c/l)\r\n");
    r.line(2, "        Q = 0.5qc\r\n");
    r.line(2, "经过简支梁的计算得到:");
    w.tubeM = 0.125 * w.q * B * la * (2 - B / la);
    r.line(2, "钢管最大弯矩 M$max$=0.125×", w.q, "×", B, "×", la, "×", "(2-", B, "/", la, ")=", w.tubeM, " kN.m；");
    const QString strength = QStringLiteral("水平钢管的强度计算");
    // Only the strength check needs the tube's section and f. The reaction below is written and
    // tubeSolved is set even when they are missing.
    if (!b.lackingFor(strength, {kTube, kF})) {
        const double g0 = b.gamma0();
        w.tubeSigma = g0 * 1000 * w.tubeM / w.pole.W;
        if (b.y2022()) {
            r.line(2, "截面应力 σ = γ$0$M$max$/W = ", Dec{g0, 1}, "×", 1e6 * w.tubeM, "/", 1000 * w.pole.W, " = ",
                   w.tubeSigma, " N/mm#2#；");
        } else {
            r.line(2, "截面应力     σ=", 1e6 * w.tubeM, "/", 1000 * w.pole.W, "=", w.tubeSigma, " N/mm#2#；");
        }
        const double f = w.pole.f;
        // Equality passes in the 2022 book but fails before 2022.
        b.obj.check(r, strength, b.y2022() ? w.tubeSigma <= f : w.tubeSigma < f,
                    {.pass = ReportText("水平钢管的计算强度小于", Dec{f, 1}, " N/mm#2#,满足要求!\r\n"),
                     .fail = ReportText("水平钢管的计算强度大于", Dec{f, 1}, " N/mm#2#,不满足要求!\r\n"),
                     .advice = ReportText("建议减少梁两侧立杆间距，或减少立杆跨度方向间距。\r\n")});
    }
    // A symmetric load on a simple span gives each support half of q·B.
    w.RA = 0.5 * w.q * B;
    w.R = w.RA;
    w.tubeSolved = true;
    r.line(2, "钢管支座反力 R$A$ = R$B$=0.5×", w.q, "×", B, "=", w.RA, " kN；");
}

// The 2022 fastener (as the slab supports'), or layout 6's adjustable head against its 40 kN (JGJ 130-2011
// Table 5.1.7) under γ0 times the largest member force.
void fastener2022(Book& b)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    if (b.layout == 6) {
        r.line(2, "梁混凝土钢筋等荷载没有通过纵向或横向水平杆传给立杆,无需计算扣件抗滑承载力。");
        const double head = referenceData().typeValue(QStringLiteral("FastenerCapacity2016"), 3);
        const QString check = QStringLiteral("可调托撑的承载力");
        // A missing head capacity is reported as a missing-data failure, and no comparison is
        // made.
        if (missingValue(head)) {
            b.obj.checkMissing(r, check, {QStringLiteral("可调托撑受压承载力设计值")});
            return;
        }
        const double g0 = b.gamma0();
        const double N = g0 * w.Nmax;
        b.obj.check(r, check, N <= head,
                    {.pass = ReportText("可调托撑承载力(JGJ 130-2011表5.1.7)：γ$0$N = ", Dec{g0, 1}, "×", w.Nmax, " = ",
                                        N, " kN ≤ ", Dec{head, 1}, " kN，满足要求！\r\n"),
                     .fail = ReportText("可调托撑承载力(JGJ 130-2011表5.1.7)：γ$0$N = ", Dec{g0, 1}, "×", w.Nmax, " = ",
                                        N, " kN > ", Dec{head, 1}, " kN，不满足要求！\r\n"),
                     .advice = ReportText("建议增加梁底承重立杆根数。\r\n")});
        return;
    }
    b.fc->work.support.solved = w.tubeSolved;
    b.fc->work.support.Qmax = w.R;
    writeFastenerSlip(*b.fc);
}

// The pre-2022 slip check. A double fastener does not check for a missing Rc here, only a single
// one does. Layout 6 still prints the capacity formula and then states that no check is needed.
void fastener(Book& b)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    if (b.y2022()) {
        fastener2022(b);
        return;
    }
    const double coefficient = b.sp.fasternerCoefficient;
    const bool twin = b.sp.fastenerType != 0;
    const QString check
        = twin ? QStringLiteral("双扣件抗滑承载力的设计计算") : QStringLiteral("单扣件抗滑承载力的设计计算");
    if (!twin && b.lackingFor(check, {kRc})) {
        return;
    }
    const double Rd = fastenerCapacityLine(r, twin, w.fastener, coefficient);
    r.addBlankLine();
    r.line(2, "纵向或横向水平杆与立杆连接时，扣件的抗滑承载力按照下式计算(规范5.2.5):\r\n");
    r.line(2, "                      R ≤ Rc\r\n");
    r.addFormat(QStringLiteral("其中 Rc -- 扣件抗滑承载力设计值,取%0.2f kN；"), 3, 2, {Rd});
    r.line(2, "　　 R -- 纵向或横向水平杆传给立杆的竖向作用力设计值；");
    if (b.layout == 6) {
        r.line(2, "梁混凝土钢筋等荷载没有通过纵向或横向水平杆传给立杆,无需计算。\r\n");
        return;
    }
    // Without a solved tube there is no R, so the check is skipped with a note and no verdict.
    if (!w.tubeSolved) {
        r.addText(QStringLiteral("支撑钢管未能计算，最大支座反力R无法得到，扣件抗滑承载力未作验算！\r\n"), 5, 2);
        return;
    }
    r.line(2, "计算中R取最大支座反力，R=", Dec{w.R, 2}, " kN；\r\n");
    fastenerVerdict(b.obj, r, twin, w.R, w.fastener, coefficient);
}

// φ, σ and the verdict of formula n, behind the fixed slenderness gate of 210.
void formulaCheck(Book& b, int n, StabilityFormula& s)
{
    ReportDocument& r = b.r;
    const PoleRecord& pole = b.w.pole;
    if (s.lambda >= 210) {
        s.slender = true;
        const QString message = QStringLiteral("杆件长细比超过JGJ130-2001第14页表5.1.9规定，l$o$/i>210， 不满足要求！"
                                               "建议减小立杆间距,或者减小立杆步距！");
        r.text(5, 2, message, "\r\n");
        b.obj.failCheck(QStringLiteral("公式(%1)的杆件长细比").arg(n), ReportText("公式(", Int{n}, ")的计算结果："),
                        ReportText(message));
        return;
    }
    s.phi = referenceData().getPhi(s.lambda);
    const QString check = QStringLiteral("公式(%1)的立杆稳定性计算").arg(n);
    if (missingValue(s.phi)) {
        b.obj.checkMissing(r, check, {QStringLiteral("长细比λ=%1的稳定系数φ").arg(s.lambda)});
        return;
    }
    if (b.lackingFor(check, {kF})) {
        return;
    }
    const double N = b.w.Naxial;
    // N is in kN and A in cm², hence the factors 1000 and 100. For N 10 kN, φ 0.5 and A 4.5 cm², σ
    // = 10000/(0.5·450) = 44.4 N/mm².
    s.sigma = 1000 * N / (s.phi * 100 * pole.A);
    r.line(2, "由长细比 lo/i  的结果查表得到轴心受压立杆的稳定系数φ= ", s.phi, " ；");
    r.line(2, "钢管立杆受压强度计算值 ；σ=", 1000 * N, "/(", s.phi, "×", 100 * pole.A, ") = ", s.sigma,
           " N/mm#2#；\r\n");
    const double f = pole.f;
    // Passes only strictly below f.
    if (s.sigma < f) {
        r.text(2, 2, "立杆稳定性计算 σ = ", s.sigma, " N/mm#2# 小于 [f] = ", Dec{f, 2}, "满足要求！\r\n");
        return;
    }
    const ReportText fail("立杆稳定性计算 σ = ", s.sigma, " N/mm#2# 大于 [f] = ", Dec{f, 2}, "不满足要求！");
    r.text(5, 2, fail, "\r\n");
    r.text(5, 2, "建议减少立杆跨度方向间距,或增加立杆根数。\r\n");
    b.obj.failCheck(check, ReportText("公式(", Int{n}, ")的计算结果："));
    ReportDocument& buffer = b.obj.conclusionBuffer();
    buffer.addText(ReportText(QStringLiteral("  "), fail), 5, 2);
    buffer.addText(QStringLiteral("  建议减少立杆跨度方向间距,或增加立杆根数。"), 5, 2);
}

// The 2022 standing tube: its load by both forms of GB 51210-2016 §6.2.11 over the standard parts of the reaction
// it takes and the frame's own weight (gk of JGJ 130-2011 Table A.0.3), then the segments of §5.4.6.
void stability2022(Book& b)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    const FormworkRules& rules = *b.rules;
    FormworkContext& c = *b.fc;
    const QString gkName = QStringLiteral("结构自重标准值g$k$(超出JGJ 130-2011表A.0.3的范围)");
    // When the values are present but the tube was not solved, the missing-data failures are
    // skipped and one note is written instead.
    if (!b.lacks({kTube, gkName}).isEmpty() || (b.layout != 6 && !w.tubeSolved)) {
        for (const char* name : {"顶部立杆段", "非顶部立杆段"}) {
            const QString check = QString::fromUtf8(name) + QStringLiteral("的稳定性计算");
            if (!b.lacks({kTube, gkName}).isEmpty()) {
                b.obj.checkMissing(r, check, b.lacks({kTube, gkName}));
            }
        }
        if (b.lacks({kTube, gkName}).isEmpty()) {
            r.addText(QStringLiteral("横杆传给立杆的力未能计算，立杆的稳定性未作验算！\r\n"), 5, 2);
        }
        return;
    }
    const double H = b.sp.High;
    const double gkH = w.pole.gk * H;
    const double Q1 = b.load.ConstructStd;
    const double Q2 = b.load.ConcreteDumpSTD;
    // The live standard part is split between construction and vibration in proportion to their
    // standard values. RQk 3 kN with 2.5 and 2.0 gives RQ1 1.667 and RQ2 1.333. When both are 0,
    // RQ1 is 0.
    const double RQ1 = Q1 + Q2 > 0 ? w.RQk * Q1 / (Q1 + Q2) : 0;
    const double RQ2 = w.RQk - RQ1;
    const double G = w.RGk + gkH;
    w.NPole1 = rules.gammaG * G + rules.gammaQ * (RQ1 + rules.psiC * RQ2);
    w.NPole2 = rules.gammaGPermanent * G + rules.psiC * rules.gammaQ * (RQ1 + RQ2);
    const int layout = b.layout;
    // Layouts 0, 4, 5 and 7 add 0.72 kN for the slab forms.
    const bool slab = layout == 0 || layout == 4 || layout == 5 || layout == 7;
    w.N2 = gkH;
    w.Naxial = std::max(w.NPole1, w.NPole2) + (slab ? 0.72 : 0);
    r.line(2, "立杆的轴心压力设计值按GB 51210-2016第6.2.11条，取立杆所承受支座反力的标准值分项组合：");
    r.line(2, "  永久荷载 R$Gk$ = ", w.RGk, " kN，施工荷载 R$Q1k$ = ", RQ1, " kN，振捣混凝土荷载 R$Q2k$ = ", RQ2,
           " kN；脚手架钢管自重 g$k$H = ", Dec{w.pole.gk, 4}, "×", H, " = ", gkH, " kN；");
    r.line(2, "  N$1$ = 1.2(R$Gk$+g$k$H)+1.4(R$Q1k$+0.7R$Q2k$) = ", w.NPole1, " kN；");
    r.line(2, "  N$2$ = 1.35(R$Gk$+g$k$H)+0.98(R$Q1k$+R$Q2k$) = ", w.NPole2, " kN；");
    if (slab) {
        r.line(2, "  楼板的混凝土模板的自重 N$3$ = 0.720 kN；N = max(N$1$,N$2$)+0.720 = ", w.Naxial, " kN；\r\n");
    } else {
        r.line(2, "  N = max(N$1$,N$2$) = ", w.Naxial, " kN；\r\n");
    }
    c.work.axial.N = w.Naxial;
    writePoleStability(c);
}

// Pre-2022 stability. N is the tube's largest reaction, or Nmax for layout 6, plus 1.2·gk·H and,
// in layouts 0, 4, 5 and 7, 0.72 kN. It is checked by formula (1) when k1 and μ are known, by
// formula (2) always, and by formula (3) when the height is above 4 m and k1 and k2 are known.
void stability(Book& b)
{
    ReportDocument& r = b.r;
    HighGirderWork& w = b.w;
    if (b.y2022()) {
        stability2022(b);
        return;
    }
    const PoleRecord& pole = w.pole;
    const bool third = b.sp.High > 4;
    const QStringList lacking = b.lacks({kTube, kGk});
    // The number of checks reported missing follows the height: three above 4 m, otherwise two.
    if (!lacking.isEmpty() || (b.layout != 6 && !w.tubeSolved)) {
        for (int n = 1; n <= (third ? 3 : 2); ++n) {
            const QString check = QStringLiteral("公式(%1)的立杆稳定性计算").arg(n);
            if (!lacking.isEmpty()) {
                b.obj.checkMissing(r, check, lacking);
            }
        }
        if (lacking.isEmpty()) {
            r.addText(QStringLiteral("横杆传给立杆的力未能计算，立杆的稳定性未作验算！\r\n"), 5, 2);
        }
        return;
    }
    const double h = b.sp.h;
    const double a = b.sp.a;
    const double H = b.sp.High;
    r.line(2, "立杆的稳定性计算公式");
    b.picture(QStringLiteral("highgirder\\CAL_YA.BMP"));
    r.line(2, "其中 N -- 立杆的轴心压力设计值，它包括：");
    const double N1 = b.layout == 6 ? w.Nmax : w.R;
    r.line(2, "        横杆的最大支座反力： N$1$ =", N1, b.layout == 6 ? " kN；" : " kN ；");
    w.N2 = 1.2 * pole.gk * H;
    r.line(2, "        脚手架钢管的自重： N$2$ = 1.2×", pole.gk, "×", H, "=", w.N2, " kN；");
    const int layout = b.layout;
    if (layout == 6) {
        w.Naxial = w.N2 + w.Nmax;
        r.line(2, "        N =", w.Nmax, "+", w.N2, "=", w.Naxial, " kN；");
    } else if (layout == 0 || layout == 4 || layout == 5 || layout == 7) {
        w.Naxial = w.N2 + w.R + 0.72;
        r.line(2, "        楼板的混凝土模板的自重： N3=0.720 kN；");
        r.line(2, "        N =", w.R, "+", w.N2, "+", "0.720", "=", w.Naxial, " kN；");
    } else {
        w.Naxial = w.N2 + w.R;
        r.line(2, "        N =", w.R, "+", w.N2, "=", w.Naxial, " kN；");
    }
    r.line(2, "        φ-- 轴心受压立杆的稳定系数，由长细比 l$o$/i 查表得到；");
    r.line(2, "        i -- 计算立杆的截面回转半径 (cm)：i = ", Dec{pole.iOfPole, 2}, "；");
    r.line(2, "        A -- 立杆净截面面积 (cm#2#)： A = ", Dec{pole.A, 2}, "；");
    r.line(2, "        W -- 立杆净截面抵抗矩(cm#3#)：W = ", Dec{pole.W, 2}, "；");
    r.line(2, "        σ -- 钢管立杆抗压强度计算值 ( N/mm#2#)；");
    if (b.lacks({kF}).isEmpty()) {
        r.line(2, "        [f] -- 钢管立杆抗压强度设计值：[f] =", Dec{pole.f, 2}, " N/mm#2#；");
    }
    r.line(2, "        l$o$ -- 计算长度 (m)；\r\n");
    r.line(2, "如果完全参照《扣件式规范》不考虑高支撑架，由公式(1)或(2)计算 \r\n");
    r.line(2, "        l$o$ = k$1$uh                    (1)");
    r.line(2, "        l$o$ = (h+2a)                  (2)\r\n");
    if (b.lacks({kK1}).isEmpty()) {
        r.line(2, "     k$1$ -- 计算长度附加系数，按照表1取值为：", w.k1, " ；");
    }
    if (b.lacks({kMu}).isEmpty()) {
        r.line(2, "     u -- 计算长度系数，参照《扣件式规范》表5.3.3，u =", pole.mu, "；");
    }
    r.line(2, "     a -- 立杆上端伸出顶层横杆中心线至模板支撑点的长度：a =", a, " m；\r\n");
    // i is in cm and l0 in m, so both are taken to mm. An l0 of 2.1 m with i 1.59 cm gives
    // 2100/15.9 = 132.08, which rounds to 132.
    auto slenderness = [&](double l0) { return static_cast<int>(roundHalfEven(1000 * l0 / (10 * pole.iOfPole))); };

    // Formula (1) with k1 from the table.
    if (!b.lackingFor(QStringLiteral("公式(1)的立杆稳定性计算"), {kK1, kMu})) {
        StabilityFormula& f1 = w.formula1;
        f1.l0 = w.k1 * pole.mu * h;
        f1.lambda = slenderness(f1.l0);
        r.line(2, "公式(1)的计算结果：");
        r.line(2, "立杆计算长度 L$o$ = k$1$uh = ", w.k1, "×", pole.mu, "×", h, " = ", f1.l0, " m；");
        r.line(4, "L$o$/i = ", 1000 * f1.l0, " / ", 10 * pole.iOfPole, " = ", Int{f1.lambda}, " ；");
        formulaCheck(b, 1, f1);
    }
    // Formula (2): its heading after its two lines.
    StabilityFormula& f2 = w.formula2;
    // Formula (2) needs only h and a, so it is never skipped for missing data.
    f2.l0 = h + 2 * a;
    f2.lambda = slenderness(f2.l0);
    r.line(2, "立杆计算长度 L$o$ = h+2a = ", h, "+", a, "×", "2 = ", f2.l0, " m；");
    r.line(4, "L$o$/i = ", 1000 * f2.l0, " / ", 10 * pole.iOfPole, " = ", Int{f2.lambda}, " ；");
    r.line(2, "公式(2)的计算结果：");
    formulaCheck(b, 2, f2);
    // At 4 m or less the book ends after formula (2), without formula (3), the advice or the
    // factor tables.
    if (!third) {
        return;
    }
    r.line(2, "如果考虑到高支撑架的安全因素，适宜由公式(3)计算");
    r.line(2, "l$o$ = k$1$k$2$(h+2a)              (3)");
    if (!b.lackingFor(QStringLiteral("公式(3)的立杆稳定性计算"), {kK1, kK2})) {
        StabilityFormula& f3 = w.formula3;
        r.line(2, "k$2$ -- 计算长度附加系数，h+2a = ", h + 2 * a, " 按照表2取值", w.k2, " ；\r\n");
        f3.l0 = w.k1 * w.k2 * (h + 2 * a);
        f3.lambda = slenderness(f3.l0);
        r.line(2, "公式(3)的计算结果：");
        r.line(2, "立杆计算长度 L$o$ = k$1$k$2$(h+2a) = ", w.k1, "×", w.k2, "×", "(", h, "+", a, "×", "2) = ", f3.l0,
               " m；");
        r.line(4, "L$o$/i = ", 1000 * f3.l0, " / ", 10 * pole.iOfPole, " = ", Int{f3.lambda}, " ；");
        formulaCheck(b, 3, f3);
    }
    r.line(2, "模板承重架应尽量利用剪力墙或柱作为连接连墙件，否则存在安全隐患。\r\n");
    pasteFactorTables(r);
    r.line(2, "以上表参照 罗简之：《扣件式钢管模板高支撑架设计和使用安全》\r\n");
}

} // namespace

// Resets Work so that nothing carries over from an earlier report. It then writes the sections in
// the order their results depend on one another: parameters, members and tube, fastener, then
// stability.
void BeamHighSupport::writeReport(ReportDocument& report)
{
    CalculationObject::writeReport(report);
    if (unknownEdition(report)) {
        return;
    }
    Work = HighGirderWork{};
    const int layout = ScaffoldPara.LayTypeOfSupportFrame;
    const bool y2022 = CodeEdition == kEdition2022;
    const FormworkRules& rules = formworkRules(CodeEdition);
    // The 2022 book raises the construction load to its floor on a copy, and reads the support frame's values and
    // writes its fastener, standing tube and requirements through the slab supports' writers, on a frame copied
    // from this object: the 横距 the smaller of la and lb, the 纵距 the larger.
    BeamSupportLoads load = LoadPara;
    ScaffoldSettings frame;
    frame.h = ScaffoldPara.h;
    frame.high = ScaffoldPara.High;
    frame.La = std::max(ScaffoldPara.la, ScaffoldPara.lb);
    frame.Lb = std::min(ScaffoldPara.la, ScaffoldPara.lb);
    frame.TubeType = ScaffoldPara.TubeType;
    frame.StandPoleOuterLen = ScaffoldPara.a;
    frame.BracingType = ScaffoldPara.BracingType;
    frame.FrameWidth = ScaffoldPara.FrameWidth;
    frame.fastenerType = ScaffoldPara.fastenerType;
    frame.fasternerCoefficient = ScaffoldPara.fasternerCoefficient;
    TimberMembers wood = Wood;
    FormworkLoads slabLoad;
    FormworkWork support;
    // The context is built for every book but handed to Book only for 2022, so pre-2022 writers
    // see fc as null.
    FormworkContext k{*this, report, frame, wood, slabLoad, nullptr, support, frame.La, frame.Lb, true, rules};
    if (y2022) {
        support.liveEntered = load.ConstructStd;
        // Only a value from 0 up to below the floor is raised; a negative entry is left as
        // entered.
        if (load.ConstructStd >= 0 && load.ConstructStd < rules.constructionLoadMin) {
            load.ConstructStd = rules.constructionLoadMin;
        }
    }
    // In a 2022 book the loads bound here are the raised copy; before 2022 they are the stored
    // values.
    Book b{*this, report, Work, y2022 ? load : LoadPara, ScaffoldPara, Wood, layout, &rules, y2022 ? &k : nullptr};
    ReportDocument& r = report;
    runSection("ParamsGotFromTable  error!", [&] {
        QStringList lacking;
        if (y2022) {
            lacking = FormworkSections::getParamsFromTable(k);
            Work.pole = support.pole;
            Work.fastener = support.fastener;
            Work.lacking = lacking;
            // GB 51210-2016 Table 3.2.1 by the line load along the beam (standard values); the hazard lines by its
            // design value.
            const double B = load.b;
            // Standard line load along the beam, worked example: B 0.4, D 0.8, γ 25.5, g 0.5,
            // construction 2.5 and vibration 2 give G = 8.16 + 1.0 = 9.16, Q = 1.8 and a total of
            // 10.96 kN/m.
            const double D = load.d;
            const double G = load.DeadWeightOfSteelAndConcrete * B * D + load.DeadWeightOfFormWorkAndWood * (2 * D + B);
            const double Q = (load.ConstructStd + load.ConcreteDumpSTD) * B;
            support.surfaceLoad = G + Q;
            support.designLoad = std::max(rules.gammaG * G + rules.gammaQ * Q,
                                          rules.gammaGPermanent * G + rules.psiC * rules.gammaQ * Q);
            // Exceeding either the grade height or the grade line load makes it grade Ⅰ, with γ0
            // 1.1; otherwise γ0 is 1.0.
            support.gradeOne = ScaffoldPara.High > rules.gradeHeight || support.surfaceLoad > rules.gradeLineLoad;
            support.gamma0 = support.gradeOne ? 1.1 : 1.0;
        } else {
            lacking = getParamsFromTable(b);
        }
        introduction(b);
        b.heading(QStringLiteral("一、参数信息:"));
        parameters(b);
        checkEntries(b);
        writeLacking(r, lacking);
    });
    // Sections by layout: 4 has three sections before the fastener, the others two.
    const bool four = layout == 4;
    const bool tall = ScaffoldPara.High > 4;
    // A writer is skipped when partNotComputed reports that an entry error reaches any of its
    // bits.
    auto part = [&](unsigned which, auto&& writer) {
        if (!partNotComputed(r, Work.bad, which)) {
            writer();
        }
    };
    // For a layout outside 0–10, the members section writes its heading and nothing else.
    const bool known = layout >= 0 && layout <= 10;
    if (four) {
        b.heading(QStringLiteral("二、梁底支撑方木的计算"));
        part(kMembers, [&] { runSection("Members  error!", [&] { battensAlongTheTube(b); }); });
        b.heading(QStringLiteral("三、梁底支撑钢管的计算"));
        part(kTubePart, [&] { runSection("SupportTube  error!", [&] { tubeAlongTheBeam(b); }); });
    } else {
        b.heading(layout == 5 ? QStringLiteral("二、梁底支撑钢管的计算") : QStringLiteral("二、梁底支撑的计算"));
        // Outside layout 4, the members and the tube are written by one writer, so one bit set in
        // w.bad skips both.
        part(kMembers | kTubePart, [&] {
            if (!known) {
                return;
            }
            runSection("Members  error!", [&] { layout == 5 ? transverseTube(b) : membersAcrossTheBeam(b); });
        });
    }
    // Layout 4 has one extra section, so its remaining headings start one numeral later.
    const QStringList numerals = four ? QStringList{QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                                    QStringLiteral("七"), QStringLiteral("八")}
                                      : QStringList{QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
                                                    QStringLiteral("六"), QStringLiteral("七")};
    b.heading(numerals[0] + QStringLiteral("、梁底纵向钢管计算"));
    r.line(2, "纵向钢管只起构造作用，通过扣件连接到立杆。\r\n");
    b.heading(numerals[1] + QStringLiteral("、扣件抗滑移的计算:"));
    part(kSlip, [&] { runSection("Fastener  error!", [&] { fastener(b); }); });
    b.heading(numerals[2] + QStringLiteral("、立杆的稳定性计算:"));
    part(kStability, [&] { runSection("Stability  error!", [&] { stability(b); }); });
    // The conclusions take the next free numeral, which depends on whether a requirements section
    // was written.
    QString last = numerals[3];
    if (y2022) {
        b.heading(numerals[3] + QStringLiteral("、模板支撑架的构造要求:"));
        // Recomputed with the same test as the grade in the parameters section, so the two
        // sections always agree.
        const bool heavy = ScaffoldPara.High > rules.gradeHeight || support.surfaceLoad > rules.gradeLineLoad;
        runSection("Requirements  error!", [&] { writeSupportRequirements(k, heavy); });
        last = numerals[4];
    } else if (tall) {
        b.heading(numerals[3] + QStringLiteral("、梁模板高支撑架的构造和施工要求[工程经验]:"));
        writeHighSupportRequirements(r, true);
        last = numerals[4];
    }
    // The conclusions are written only when HasConclusion is set; flushConclusions writes the
    // collected entries.
    if (HasConclusion) {
        r.setTextStyle(7);
        r.addLine(last + QStringLiteral("、结论和建议:\r\n"), 1);
        flushConclusions(r);
    }
}
