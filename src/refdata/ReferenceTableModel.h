#pragma once

#include <QSqlTableModel>

// One reference table as the tables editor shows and edits it, on referenceData's connection. Edits stay in the model
// until submitted (the editor submits when the edited row is left and on closing); each row is then checked against its
// columns (a number where the column holds numbers, a whole number for an integer column, a value where the column
// needs one) and written in one transaction, so a refused or failed row leaves the table as it was. The first
// write makes referenceData read the administrator's copy of the database (ReferenceTables::useEditedCopy).
class ReferenceTableModel : public QSqlTableModel
{
public:
    explicit ReferenceTableModel(QObject* parent = nullptr);

    // Selects every row and column of `table` and gives the columns their captions. False with the data layer's
    // message in lastRefusal().
    bool openTable(const QString& table);
    // Why the last submit wrote nothing, naming the column ("" after a success).
    QString lastRefusal() const { return m_refusal; }
    // Every row, not the first batch only: the editor counts them and a submit selects again.
    bool select() override;

protected:
    bool updateRowInTable(int row, const QSqlRecord& values) override;
    bool insertRowIntoTable(const QSqlRecord& values) override;
    bool deleteRowFromTable(int row) override;

private:
    QString m_refusal;
};
