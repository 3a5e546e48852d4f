#include "ReferenceTableModel.h"

#include "ReferenceData.h"
#include "ReferenceTables.h"
#include "core/NumberText.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// A column as the table declares it.
struct Column
{
    QString name;
    // Set for any declared type containing INT, REAL, FLOA, DOUB or NUM; such a column accepts
    // only text that reads as a number.
    bool numeric = false;
    bool integer = false;
    bool notNull = false;
    bool rowKey = false; // an integer primary key: left empty, the database numbers the row
};

// Doubles each embedded double quote and wraps the result, so a"b becomes "a""b". Every table and
// column name placed into SQL here goes through it.
QString quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

std::vector<Column> columnsOf(QSqlDatabase db, const QString& table)
{
    std::vector<Column> columns;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("pragma table_info(%1)").arg(quoted(table)))) {
        return columns;
    }
    while (q.next()) {
        Column c;
        c.name = q.value(QStringLiteral("name")).toString();
        const QString type = q.value(QStringLiteral("type")).toString().toUpper();
        c.integer = type.contains(QLatin1String("INT"));
        c.numeric = c.integer || type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA"))
            || type.contains(QLatin1String("DOUB")) || type.contains(QLatin1String("NUM"));
        c.notNull = q.value(QStringLiteral("notnull")).toInt() != 0;
        // The pk value is nonzero for every column of the primary key, so each integer column of a
        // composite key is marked as well.
        c.rowKey = c.integer && q.value(QStringLiteral("pk")).toInt() != 0;
        columns.push_back(c);
    }
    return columns;
}

// Compares names without regard to case and returns the first match, or null when the table
// declares no such column.
const Column* columnNamed(const std::vector<Column>& columns, const QString& name)
{
    for (const Column& c : columns) {
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &c;
        }
    }
    return nullptr;
}

// Text made only of spaces counts as empty, the same as a null value.
QString textOf(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// "… where rowid = (the first row whose columns hold these values)": a table without a key may hold equal rows,
// of which one is meant.
QString rowCondition(const QString& table, const QSqlRecord& where, QVariantList& params)
{
    QStringList terms;
    for (int i = 0; i < where.count(); ++i) {
        // Uses "is" rather than "=", so a null in the original row matches a null field; with "="
        // that row could never be found.
        terms << quoted(where.fieldName(i)) + QStringLiteral(" is ?");
        // Appends after any parameters already present. An update's set values therefore come
        // first, matching the order of the placeholders.
        params << where.value(i);
    }
    return QStringLiteral(" where rowid = (select rowid from %1 where %2 limit 1)")
        .arg(quoted(table), terms.join(QStringLiteral(" and ")));
}

} // namespace

// Passing false takes the existing connection by name without opening it.
ReferenceTableModel::ReferenceTableModel(QObject* parent)
    : QSqlTableModel(parent, QSqlDatabase::database(referenceData().connectionName(), false))
{
    // Edits stay in the model until they are submitted; each one then passes through the
    // overridden row hooks below.
    setEditStrategy(OnManualSubmit);
}

bool ReferenceTableModel::openTable(const QString& table)
{
    m_refusal.clear();
    ReferenceData& dm = referenceData();
    if (!dm.isOpen()) {
        m_refusal = dm.openError();
        return false;
    }
    const QString name = dm.tableName(table);
    if (name.isEmpty()) {
        m_refusal = QStringLiteral("读取参考数据出错：参考数据库中没有数据表“%1”。").arg(table);
        return false;
    }
    // setTable gets the name as the database spells it, and the caption lookup below uses the
    // caller's spelling; both work because caption keys ignore case.
    setTable(name);
    if (!select()) {
        m_refusal = QStringLiteral("读取参考数据出错：%1").arg(lastError().text());
        return false;
    }
    for (int c = 0; c < columnCount(); ++c) {
        setHeaderData(c, Qt::Horizontal, ReferenceTables::caption(table, record().fieldName(c)));
    }
    return true;
}

bool ReferenceTableModel::select()
{
    if (!QSqlTableModel::select()) {
        return false;
    }
    // The base select loads only the first batch of rows; fetching until canFetchMore is false
    // makes rowCount the full count.
    while (canFetchMore()) {
        fetchMore();
    }
    return true;
}

namespace {

// The row's values checked against the columns and converted (numbers read without regard to the locale); the
// refusal names the column by its caption. `inserting` also requires the columns the row leaves out.
std::optional<QSqlRecord> checkedRow(const QString& table, const std::vector<Column>& columns, const QSqlRecord& values,
                                     bool inserting, QString& refusal)
{
    // Wraps the caption in corner quotes, or the raw column name when the table has no caption for
    // it.
    auto name = [&](const QString& column) {
        const QString c = ReferenceTables::caption(table, column);
        return QStringLiteral("“") + (c.isEmpty() ? column : c) + QStringLiteral("”");
    };
    QSqlRecord out;
    for (int i = 0; i < values.count(); ++i) {
        // Fields the model did not mark as generated are left out of the result, and so out of the
        // statement.
        if (!values.isGenerated(i)) {
            continue;
        }
        const QString field = values.fieldName(i);
        const Column* column = columnNamed(columns, field);
        const QString text = textOf(values.value(i));
        // Non-numeric columns, and fields that match no declared column, keep the trimmed text.
        QVariant value = text;
        if (text.isEmpty()) {
            // An empty integer row key is stored as null, so the database numbers the row.
            // Example: inserting with TypeId left blank gets the next rowid instead of a refusal.
            if (column && column->notNull && !column->rowKey) {
                refusal = name(field) + QStringLiteral("不能为空！");
                return std::nullopt;
            }
            value = QVariant();
        } else if (column && column->numeric) {
            const std::optional<double> number = textToReal(text);
            if (!number) {
                refusal = name(field) + QStringLiteral("必须是数字！");
                return std::nullopt;
            }
            if (column->integer) {
                // Example: "3" is stored as 3, while "3.5" fails the floor test and "3e9" fails
                // the bound. Keeping within ±2e9 lets the value pass the qint64 cast unchanged.
                if (*number != std::floor(*number) || std::abs(*number) > 2e9) {
                    refusal = name(field) + QStringLiteral("必须是整数！");
                    return std::nullopt;
                }
                value = static_cast<qint64>(*number);
            } else {
                value = *number;
            }
        }
        QSqlField f(field);
        f.setValue(value);
        out.append(f);
    }
    // Only inserts check this: an update leaves untouched columns as they are, but a new row would
    // get null in each column left out.
    if (inserting) {
        for (const Column& c : columns) {
            if (c.notNull && !c.rowKey && !out.contains(c.name)) {
                refusal = name(c.name) + QStringLiteral("不能为空！");
                return std::nullopt;
            }
        }
    }
    return out;
}

// Runs one statement in its own transaction on the administrator's copy; the refusal is the database's reason.
bool writeRow(const QString& sql, const QVariantList& params, QString& refusal)
{
    // Must come first: it may reopen referenceData on the copy, so the connection below is looked
    // up only afterwards.
    QString error;
    if (!ReferenceTables::useEditedCopy(&error)) {
        refusal = error;
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(referenceData().connectionName(), false);
    if (!db.transaction()) {
        refusal = QStringLiteral("写入参考数据出错：%1").arg(db.lastError().text());
        return false;
    }
    QSqlQuery q(db);
    bool ok = q.prepare(sql);
    for (const QVariant& p : params) {
        q.addBindValue(p);
    }
    // A failed prepare still binds the parameters, but the short circuit means exec is never
    // reached.
    ok = ok && q.exec();
    if (!ok) {
        refusal = QStringLiteral("写入参考数据出错：%1").arg(q.lastError().text());
        // Releases the statement before the transaction ends, so the statement is no longer active
        // when the rollback or commit runs.
        q.finish();
        db.rollback();
        return false;
    }
    q.finish();
    if (!db.commit()) {
        refusal = QStringLiteral("写入参考数据出错：%1").arg(db.lastError().text());
        // A failed commit leaves the transaction open; the rollback discards it.
        db.rollback();
        return false;
    }
    return true;
}

} // namespace

// Example: changing Value to 1.5 in the row whose key TypeId is 3 runs update "T" set "Value" = ?
// where rowid = (select rowid from "T" where "TypeId" is ? limit 1), with the parameters [1.5, 3].
bool ReferenceTableModel::updateRowInTable(int row, const QSqlRecord& values)
{
    m_refusal.clear();
    const std::vector<Column> columns = columnsOf(database(), tableName());
    const std::optional<QSqlRecord> checked = checkedRow(tableName(), columns, values, false, m_refusal);
    if (!checked) {
        return false;
    }
    // An empty checked record means no generated field remained, so nothing is written and the
    // hook reports success.
    if (checked->isEmpty()) {
        return true; // nothing changed
    }
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < checked->count(); ++i) {
        sets << quoted(checked->fieldName(i)) + QStringLiteral(" = ?");
        params << checked->value(i);
    }
    const QString sql = QStringLiteral("update %1 set %2").arg(quoted(tableName()), sets.join(QStringLiteral(", ")))
        + rowCondition(tableName(), primaryValues(row), params);
    return writeRow(sql, params, m_refusal);
}

bool ReferenceTableModel::insertRowIntoTable(const QSqlRecord& values)
{
    m_refusal.clear();
    bool anyValue = false;
    for (int i = 0; i < values.count(); ++i) {
        // A row counts as filled only if some generated field holds non-blank text.
        anyValue = anyValue || (values.isGenerated(i) && !textOf(values.value(i)).isEmpty());
    }
    if (!anyValue) {
        return true; // an appended row never filled in is not stored
    }
    const std::vector<Column> columns = columnsOf(database(), tableName());
    const std::optional<QSqlRecord> checked = checkedRow(tableName(), columns, values, true, m_refusal);
    if (!checked) {
        return false;
    }
    QStringList names;
    QStringList marks;
    QVariantList params;
    for (int i = 0; i < checked->count(); ++i) {
        names << quoted(checked->fieldName(i));
        marks << QStringLiteral("?");
        params << checked->value(i);
    }
    const QString sql
        = QStringLiteral("insert into %1 (%2) values (%3)")
              .arg(quoted(tableName()), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    return writeRow(sql, params, m_refusal);
}

// Only the row condition is bound here, so params holds just the values primaryValues gives for
// the row.
bool ReferenceTableModel::deleteRowFromTable(int row)
{
    m_refusal.clear();
    QVariantList params;
    const QString sql = QStringLiteral("delete from %1").arg(quoted(tableName()))
        + rowCondition(tableName(), primaryValues(row), params);
    return writeRow(sql, params, m_refusal);
}
