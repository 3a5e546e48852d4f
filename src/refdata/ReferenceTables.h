#pragma once

#include <QString>

// The administrator's side of the reference data: the column captions of the tables editor, and where edits go.
// An installed program reads its tables from a folder the user cannot write, so the first edit copies the shipped
// database into the program folder and every lookup reads that copy from then on; the shipped file is never
// written. Restoring the shipped tables removes the copy.
namespace ReferenceTables {

// The caption of a column in the tables editor: table and column compared without regard to letter case; empty
// when the dictionary has none.
QString caption(const QString& table, const QString& column);

// The shipped database (AppPaths::dataDir()/db/db.sqlite) and the administrator's copy (AppPaths::homeDir()/db/
// edited-db.sqlite).
QString shippedPath();
QString editedPath();
bool hasEditedCopy();

// Makes referenceData read the administrator's copy, copying the shipped file first when there is none. The connection
// keeps its name, so a model on it follows. False with the reason; referenceData then reads what it read before.
bool useEditedCopy(QString* error = nullptr);
// Removes the administrator's copy; referenceData reads the shipped tables again. False with the reason.
bool restoreShipped(QString* error = nullptr);

} // namespace ReferenceTables
