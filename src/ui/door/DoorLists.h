#pragma once
// The reference lists of the door-frame page and its dialogs, by the code edition the page shows.

#include "refdata/ReferenceData.h"
#include "refdata/SqlRows.h"

#include <QString>
#include <QtGlobal>

namespace DoorLists {

// The frame table of the edition: DoorFrameList (2001), DoorFrameList2022 (JGJ/T 128-2019 Table B.0.1-1).
QString frameTable(qint32 edition);
// Its rows in TypeId order; none when the database lacks the table. A statement the database rejects throws YsError.
SqlRows frameRows(qint32 edition);
// "Φ48 × 3.5" per tube of the edition's tube table in TypeId order, the item index being the TypeId:
// TraitOfPoleOfDoor (2001) or TraitOfPoleOfDoor2022 (JGJ/T 128-2019 Table B.0.4); empty when the database lacks
// the table.
ReferenceData::ListFill tubes(qint32 edition);

} // namespace DoorLists
