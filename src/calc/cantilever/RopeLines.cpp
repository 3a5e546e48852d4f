/*
 * Writes the wire rope's allowable-force paragraph: the lead sentence, then the caller's formula
 * picture, then the meaning of each symbol, always in this order.
 */
#include "RopeLines.h"

#include "report/ReportDocument.h"

void writeRopeAllowance(ReportDocument& r, const QString& picture)
{
    r.line(2, "如果上面采用钢丝绳，钢丝绳的容许拉力按照下式计算：");
    r.addPicture(picture, 4);
    r.line(2, "其中[Fg]-- 钢丝绳的容许拉力(kN)；");
    r.line(2, "     F$g$ -- 钢丝绳的钢丝破断拉力总和(kN)；");
    r.line(2, "           计算中可以近似计算F$g$=0.5d#2#，d为钢丝绳直径(mm)；");
    r.line(2, "     α --     钢丝绳之间的荷载不均匀系数，对6×19、6×37、6×61钢丝绳分别取0.85、0.82和0.8；");
    r.line(2, "     K  -- 钢丝绳使用安全系数。");
}
