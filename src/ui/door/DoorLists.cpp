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
    const QString table = dm1().TableName(frameTable(edition));
    if (table.isEmpty()) {
        return {};
    }
    return dm1().OpenSql(QStringLiteral("select * from %1 order by TypeId").arg(table));
}

Tdm1::ListFill tubes(qint32 edition)
{
    if (edition != kEdition2022) {
        return dm1().FillDoorPoleTypes();
    }
    Tdm1::ListFill fill;
    const QString table = dm1().TableName(QStringLiteral("TraitOfPoleOfDoor2022"));
    if (table.isEmpty()) {
        return fill;
    }
    // the items as FillDoorPoleTypes writes them
    const SqlRows rows = dm1().OpenSql(QStringLiteral("select * from %1 order by TypeId").arg(table));
    for (int i = 0; i < rows.count(); ++i) {
        fill.items << QStringLiteral("Φ%1 × %2")
                          .arg(realToText(rows.number(i, QStringLiteral("d"))),
                               realToText(rows.number(i, QStringLiteral("t"))));
    }
    return fill;
}

} // namespace DoorLists
