/*
 * Picks the door-frame reference tables by code edition: kEdition2022 reads DoorFrameList2022 and
 * TraitOfPoleOfDoor2022, and any other edition the older tables. Each table name goes through
 * referenceData().tableName, and an empty name gives an empty result without running a query.
 */
#include "DoorLists.h"

#include "core/CodeEdition.h"
#include "core/NumberText.h"

namespace DoorLists {

QString frameTable(qint32 edition)
{
    return edition == kEdition2022 ? QStringLiteral("DoorFrameList2022") : QStringLiteral("DoorFrameList");
}

SqlRows frameRows(qint32 edition)
{
    const QString table = referenceData().tableName(frameTable(edition));
    if (table.isEmpty()) {
        return {};
    }
    return referenceData().openSql(QStringLiteral("select * from %1 order by TypeId").arg(table));
}

ReferenceData::ListFill tubes(qint32 edition)
{
    // Every edition other than kEdition2022 takes the older tube list as fillDoorPoleTypes builds
    // it.
    if (edition != kEdition2022) {
        return referenceData().fillDoorPoleTypes();
    }
    ReferenceData::ListFill fill;
    const QString table = referenceData().tableName(QStringLiteral("TraitOfPoleOfDoor2022"));
    if (table.isEmpty()) {
        return fill;
    }
    // the items as fillDoorPoleTypes writes them
    const SqlRows rows = referenceData().openSql(QStringLiteral("select * from %1 order by TypeId").arg(table));
    // Each row gives one item from its d and t columns, so a row with d 48 and t 3.5 reads "Φ48 ×
    // 3.5".
    for (int i = 0; i < rows.count(); ++i) {
        fill.items << QStringLiteral("Φ%1 × %2")
                          .arg(realToText(rows.number(i, QStringLiteral("d"))),
                               realToText(rows.number(i, QStringLiteral("t"))));
    }
    return fill;
}

} // namespace DoorLists
