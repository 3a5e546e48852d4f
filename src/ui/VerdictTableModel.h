#pragma once

#include "report/ProjectVerdicts.h"

#include <QAbstractTableModel>
#include <vector>

class QColor;
class QPalette;

// The verdicts of a project as a read-only table, one row per object in the order given: 编号, 类型, 名称, 执行规范,
// 结论, 说明, the columns yunshan-cli check prints. Rows that failed or could not be computed are tinted.
class VerdictTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColIndex, ColKind, ColCaption, ColEdition, ColOutcome, ColDetail, ColumnCount };
    // What a column sorts by: 编号 as a number, 结论 by severity (不满足, 无法计算, 满足, -), the rest as text.
    static constexpr int kSortRole = Qt::UserRole;
    // The object's Index, in every column.
    static constexpr int kIndexRole = Qt::UserRole + 1;

    explicit VerdictTableModel(std::vector<ObjectVerdict> verdicts, QObject* parent = nullptr);

    const std::vector<ObjectVerdict>& verdicts() const { return m_verdicts; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The verdict as one line of yunshan-cli check: the six columns separated by tabs, no line end.
    static QString tsvLine(const ObjectVerdict& v);
    // A row that needs the engineer's attention: a check failed, or the book could not be computed.
    static bool isMarked(const ObjectVerdict& v);
    // The marked rows' background: the palette's base tinted towards red, so that it reads on light and dark
    // themes alike (the palette has no role of its own for errors).
    static QColor errorBackground(const QPalette& palette);

private:
    std::vector<ObjectVerdict> m_verdicts;
};
