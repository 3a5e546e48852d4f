/*
 * Describes the door-scaffold fittings in one fixed table and loads their unit weights from the
 * reference database into per-fitting records. The constructor seeds each record's caption and
 * count from the table. readUnitWeights then overwrites every weight from the query, while
 * readMissingWeights refills only the weights still missing. Both match rows by position, so query
 * row f feeds fitting f in table order.
 */
#include "DoorComponents.h"

#include "core/YsError.h"
#include "refdata/ReferenceData.h"

#include <cmath>

// NaN, infinity and negative values all count as missing, so one test catches any weight that
// failed to parse or was rejected.
bool DoorFittingWeight::weightMissing() const
{
    return !std::isfinite(Weight) || Weight < 0;
}

const std::array<FittingInfo, kFittingCount>& doorFittings()
{
    static const std::array<FittingInfo, kFittingCount> table = {{
        {"DoorFrameW", "门架", 1, "", "榀", 2},
        {"CrossSupportW", "交叉支撑", 2, "      交叉支撑        ", "副           ", 0},
        {"HorFrameW", "水平架", 1, "      水平架       ", "", 11},
        {"ScaffoldBoardW", "脚手板", 1, "      脚手板       ", "", 9},
        {"LinkStickW", "连接棒", 2, "      连接棒          ", "个           ", 4},
        {"LockArmW", "锁臂", 2, "      锁臂            ", "副           ", 5},
        {"FixedBaseW", "固定底座", 0, "      固定底座        ", "个           ", 1},
        {"MovableBaseW", "可调底座", 0, "      可调底座        ", "个           ", 6},
        {"MovableBracketW", "可调托座", 0, "      可调托座        ", "个           ", 7},
        {"TrapeziumFrameW", "梯形架", 0, "      梯型架          ", "榀           ", 12},
        {"NarrowFrameW", "窄形架", 0, "      窄型架          ", "榀           ", 8},
        {"SupportFrameW", "承托架", 0, "      承托架          ", "榀           ", 10},
        {"LadderW", "梯子", 0, "      梯子            ", "个           ", 3},
    }};
    return table;
}

std::array<DoorFitting, kFittingCount> storedFittingOrder()
{
    std::array<DoorFitting, kFittingCount> order{};
    for (int f = 0; f < kFittingCount; ++f) {
        // Inverts the stored column, so order[stored] names the fitting. For example, the door
        // frame (f 0, stored 2) lands at order[2], and cross support (f 1, stored 0) lands at
        // order[0]. Stored values must be distinct and below kFittingCount.
        order[static_cast<size_t>(doorFittings()[static_cast<size_t>(f)].stored)] = static_cast<DoorFitting>(f);
    }
    return order;
}

DoorFittingWeights::DoorFittingWeights()
{
    for (int f = 0; f < kFittingCount; ++f) {
        const FittingInfo& info = doorFittings()[static_cast<size_t>(f)];
        records[static_cast<size_t>(f)].caption = QString::fromUtf8(info.caption);
        records[static_cast<size_t>(f)].Num = info.num;
    }
}

namespace {

// The first thirteen unit weights of the table in row order; throws YsError with the book's message.
std::array<double, kFittingCount> unitWeights()
{
    std::array<double, kFittingCount> weights;
    weights.fill(DoorFittingWeight::kNoWeight);
    const SqlRows rows
        = referenceData().openQueryOrFail(QStringLiteral("select Value From UnitWeightOfFittingsOfdoor"), {},
                                          QStringLiteral("从表中读取 每步架高内的单个配件重量 出现错误。"));
    // Rows beyond the fitting count are ignored; if there are fewer rows, the trailing fittings
    // keep kNoWeight.
    for (int f = 0; f < kFittingCount && f < rows.count(); ++f) {
        bool ok = false;
        const double v = rows.value(f, 0).toDouble(&ok);
        // An unparsable, non-finite or negative value leaves the slot at kNoWeight rather than
        // storing a bad weight.
        if (ok && std::isfinite(v) && v >= 0) {
            weights[static_cast<size_t>(f)] = v;
        }
    }
    return weights;
}

} // namespace

QString DoorFittingWeights::readUnitWeights()
{
    // On failure no record is changed and the error text is returned; an empty string means
    // success.
    try {
        const std::array<double, kFittingCount> weights = unitWeights();
        for (size_t f = 0; f < records.size(); ++f) {
            records[f].Weight = weights[f];
        }
        return {};
    } catch (const YsError& e) {
        return e.text();
    }
}

void DoorFittingWeights::readMissingWeights()
{
    bool anyMissing = false;
    for (const DoorFittingWeight& r : records) {
        anyMissing = anyMissing || r.weightMissing();
    }
    // Skips the database query entirely when every weight is already usable.
    if (!anyMissing) {
        return;
    }
    try {
        const std::array<double, kFittingCount> weights = unitWeights();
        for (size_t f = 0; f < records.size(); ++f) {
            // Only missing slots are filled, so weights already present are kept even if the table
            // holds different values.
            if (records[f].weightMissing()) {
                records[f].Weight = weights[f];
            }
        }
    } catch (const YsError&) {
        // They stay missing; the book names them.
    }
}
