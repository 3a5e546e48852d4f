/*
 * Holds the cantilevered unloading platform's entries, option lists, pre-check and edition
 * defaults, and hands report writing to the platform book. bindings() maps stored key strings to
 * members in one static table. refusal() is the pre-check: the first length outside its page
 * range, a safety factor below its minimum, or an impossible layout yields a message; an empty
 * string lets the book be written. applyEditionDefaults() loads the 2022 set's values.
 * writeReport() writes the base part and then, unless unknownEdition stops it, calls
 * writeUnloadingPlatformBook, which itself calls refusal() again.
 */
#include "UnloadingPlatform.h"

#include "UnloadingPlatformBook.h"
#include "analysis/InputRanges.h"
#include "core/CodeEdition.h"
#include "core/NumberText.h"

#include <cmath>

UnloadingPlatform::UnloadingPlatform() = default;

UnloadingPlatform::~UnloadingPlatform() = default;

// The first kind equals the header's default ScaffoldBoardTypeS.
QStringList UnloadingPlatform::boardKinds()
{
    return {QStringLiteral("冲压钢脚手板"), QStringLiteral("竹串片脚手板"), QStringLiteral("木脚手板"),
            QStringLiteral("竹笆片脚手板")};
}

// The first kind equals the header's default HandrailTypeS.
QStringList UnloadingPlatform::handrailKinds()
{
    return {QStringLiteral("栏杆冲压钢"), QStringLiteral("栏杆竹串片"), QStringLiteral("栏杆木"),
            QStringLiteral("栏杆竹笆片")};
}

const BindingTable<ProjectObject>& UnloadingPlatform::bindings() const
{
    using T = UnloadingPlatform;
    // Built once on first use; every object shares the same table.
    static const BindingTable<ProjectObject> table = [] {
        BindingTable<ProjectObject> t = ProjectObject::baseBindings();
        t.add(QStringLiteral("ScaffoldBoardTypeS"), &T::ScaffoldBoardTypeS);
        t.add(QStringLiteral("STDofScaffoldBoard"), &T::STDofScaffoldBoard);
        t.add(QStringLiteral("HandrailTypeS"), &T::HandrailTypeS);
        t.add(QStringLiteral("STDofHandrail"), &T::STDofHandrail);
        t.add(QStringLiteral("ConstructSTD"), &T::ConstructSTD);
        t.add(QStringLiteral("PilingupLoad"), &T::PilingupLoad);
        t.add(QStringLiteral("Li"), &T::Li);
        t.add(QStringLiteral("Lio"), &T::Lio);
        // The table matches on these exact strings, so "lw" and "d" stay lower-case while the
        // members are Lw and D.
        t.add(QStringLiteral("lw"), &T::Lw);
        t.add(QStringLiteral("CalConditionS"), &T::CalConditionS);
        t.add(QStringLiteral("d"), &T::D);
        t.add(QStringLiteral("Lraise"), &T::Lraise);
        t.add(QStringLiteral("Lanchor"), &T::Lanchor);
        t.add(QStringLiteral("calWidth"), &T::calWidth);
        t.add(QStringLiteral("PriGirderTypeS"), &T::PriGirderTypeS);
        t.add(QStringLiteral("SecGirderTypeS"), &T::SecGirderTypeS);
        t.add(QStringLiteral("PriGirderTypeS2"), &T::PriGirderTypeS2);
        t.add(QStringLiteral("SecGirderTypeS2"), &T::SecGirderTypeS2);
        t.add(QStringLiteral("Lsecgirder"), &T::Lsecgirder);
        t.add(QStringLiteral("Lsecgirder2"), &T::Lsecgirder2);
        t.add(QStringLiteral("K"), &T::K);
        addEditionBinding(t);
        return t;
    }();
    return table;
}

QString UnloadingPlatform::refusal() const
{
    // The lengths the beam and the ropes are built from, and the rope's safety factor, within the page's ranges.
    struct Length
    {
        const char* label;
        double value;
        InputRange range;
    };
    namespace R = InputRanges;
    // Checked in this order, and only the first failure is reported. For example, with Lw out of
    // range and Lraise also out, the message names Lw alone.
    const Length lengths[] = {
        {"内侧钢绳与墙的距离(m)", Li, R::raiseInnerRope},
        {"外侧钢绳与内侧钢绳之间的距离(m)", Lio, R::raiseRopeGap},
        {"上部拉绳点与墙支点的距离(m)", Lw, R::raiseAnchorHeight},
        {"水平钢梁悬挑长度(m)", Lraise, R::raiseProjection},
        {"计算宽度(m)", calWidth, R::raiseWidth},
        {"次梁槽钢距(m)", Lsecgirder, R::raiseSpacing},
    };
    for (const Length& l : lengths) {
        if (!l.range.holds(l.value)) {
            return QString::fromUtf8(l.label) + QStringLiteral("：") + rangeMessage(l.range.min, l.range.max, false);
        }
    }
    // A larger safety factor than the page offers is on the safe side and stays.
    if (!(K >= R::raiseRopeSafety.min)) {
        return QStringLiteral("钢丝绳安全系数K：") + rangeMessage(R::raiseRopeSafety.min, R::raiseRopeSafety.max, true);
    }
    // Both ropes must sit inside the projection. The defaults Li 1 and Lio 0.5 give 1.5 < 2.5 and
    // pass; an Lraise of 1.5 would equal the sum and be refused.
    if (Li + Lio >= Lraise) {
        return QStringLiteral("内侧钢绳与墙的距离+外侧钢绳与内侧钢绳之间的距离<水平钢梁悬挑长度!");
    }
    // Equality also refuses: an Lraise of 1.0 with the default Lsecgirder of 1.0 is rejected.
    if (Lraise <= Lsecgirder) {
        return QStringLiteral("次梁槽钢距<水平钢梁悬挑长度");
    }
    return {};
}

void UnloadingPlatform::applyEditionDefaults()
{
    // Other editions keep the header's initial values untouched.
    if (CodeEdition != kEdition2022) {
        return;
    }
    // JGJ 80-2016 C.0.2's deck and loads, a [10 secondary and a [16a main beam bent about their strong axes, the
    // ropes at 1.0 and 1.5 m anchored 3 m up, K of C.0.4-2.
    STDofScaffoldBoard = 0.40;
    STDofHandrail = 0.16;
    ConstructSTD = 2.0;
    PilingupLoad = 15;
    SecGirderTypeS = QStringLiteral("10  号槽钢");
    PriGirderTypeS = QStringLiteral("16a 号槽钢");
    // orientations()[0], the "槽口水平[" entry, is the one the book treats as bending about the strong
    // axis and checks for overall stability.
    SecGirderTypeS2 = orientations()[0];
    PriGirderTypeS2 = orientations()[0];
    Lsecgirder = 0.6;
    calWidth = 2.0;
    Lraise = 3.0;
    Lanchor = 1.5;
    Li = 1.0;
    Lio = 0.5;
    Lw = 3.0;
    D = 20;
    K = 10;
}

void UnloadingPlatform::writeReport(ReportDocument& report)
{
    // The base part is written before the edition test, so it appears even when the book is
    // withheld.
    CalculationObject::writeReport(report);
    if (unknownEdition(report)) {
        return;
    }
    writeUnloadingPlatformBook(*this, report);
}
