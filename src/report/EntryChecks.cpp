/*
 * Checks a book's entries against their allowed ranges and tracks which parts of the book each
 * wrong entry reaches. checkEntryRanges and entryError both append to `bad` and write an input
 * error through the calculation object. partNotComputed later reads that list by bit mask, so an
 * affected part prints one line instead of its numbers.
 */
#include "EntryChecks.h"

#include "CalculationObject.h"
#include "ReportDocument.h"
#include "core/NumberText.h"

#include <QStringList>
#include <cmath>

void checkEntryRanges(CalculationObject& obj, ReportDocument& r, const std::vector<EntryCheck>& entries,
                      BadEntries& bad)
{
    for (const EntryCheck& e : entries) {
        // The range is tested first, so a value both out of range and fractional is reported only
        // as out of range. A whole-number entry of 2.5 inside its range is reported as not an
        // integer.
        const bool inRange = e.range.holds(e.value);
        const bool whole = !e.whole || e.value == std::round(e.value);
        if (inRange && whole) {
            continue;
        }
        const QString wrong = inRange
            ? QStringLiteral("不是整数")
            : QStringLiteral("超出允许范围") + realToText(e.range.min) + QStringLiteral("～") + realToText(e.range.max);
        entryError(obj, r, e.name,
                   QStringLiteral("参数“") + e.name + QStringLiteral("”的值") + realToText(e.value) + wrong
                       + QStringLiteral("，依赖它的计算未进行！"),
                   e.parts, bad);
    }
}

void entryError(CalculationObject& obj, ReportDocument& r, const QString& name, const QString& text, unsigned parts,
                BadEntries& bad)
{
    bad.emplace_back(name, parts);
    obj.inputError(r, ReportText(text), ReportText(QStringLiteral("请在参数页面中重新输入该参数。")));
}

bool partNotComputed(ReportDocument& r, const BadEntries& bad, unsigned part)
{
    QStringList names;
    for (const auto& [name, parts] : bad) {
        // A part is reached by a bitwise test: parts 0b101 reach part 0b100. An entry recorded
        // twice is named once, and nothing is written when no entry reaches the part.
        if ((parts & part) && !names.contains(QStringLiteral("“") + name + QStringLiteral("”"))) {
            names << QStringLiteral("“") + name + QStringLiteral("”");
        }
    }
    if (names.isEmpty()) {
        return false;
    }
    r.addText(ReportText(QStringLiteral("因参数"), names.join(QStringLiteral("、")),
                         QStringLiteral("的输入有误，本项未作计算。\r\n")),
              5, 2);
    return true;
}
