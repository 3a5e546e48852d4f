/*
 * Presents a vector of verdicts, taken by move, as a flat read-only table for a sorting proxy.
 * data gives each cell's text from verdictFields and a tool tip for long details. For rows that
 * failed or could not be computed, it also adds a red-tinted background and an icon. Two user
 * roles serve the proxy and the caller: one gives sort keys, the other gives the object's index in
 * every column.
 */
#include "VerdictTableModel.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QStyle>

namespace {

// How far the marked rows' background moves from the palette's base towards red.
constexpr double kErrorTint = 0.3;

// Ascending order lists the rows needing attention first.
int severityRank(ObjectVerdict::Outcome outcome)
{
    // Fail 0, Error 1, Pass 2; None, or any value outside the enum, falls through to 3.
    switch (outcome) {
    case ObjectVerdict::Outcome::Fail:
        return 0;
    case ObjectVerdict::Outcome::Error:
        return 1;
    case ObjectVerdict::Outcome::Pass:
        return 2;
    case ObjectVerdict::Outcome::None:
        break;
    }
    return 3;
}

// The columns are the fields of the command line's line, in its order.
QString cellText(const ObjectVerdict& v, int column)
{
    // QList::value gives an empty string when fewer fields come back than the column asks for.
    return verdictFields(v).value(column);
}

} // namespace

VerdictTableModel::VerdictTableModel(std::vector<ObjectVerdict> verdicts, QObject* parent)
    : QAbstractTableModel(parent)
    , m_verdicts(std::move(verdicts))
{ }

int VerdictTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a child level, which a flat table has none of.
    return parent.isValid() ? 0 : static_cast<int>(m_verdicts.size());
}

int VerdictTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant VerdictTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) {
        return {};
    }
    const ObjectVerdict& v = m_verdicts[static_cast<size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return cellText(v, column);
    case Qt::ToolTipRole:
        // the reasons and lists of failed checks run longer than the column
        return column == ColDetail && !verdictDetail(v).isEmpty() ? QVariant(verdictDetail(v)) : QVariant();
    case Qt::BackgroundRole:
        // The tint goes on every cell of a marked row, not just its outcome cell.
        return isMarked(v) ? QVariant(errorBackground(QApplication::palette())) : QVariant();
    case Qt::DecorationRole:
        if (column == ColOutcome && isMarked(v)) {
            // A failed check gets the critical icon; a book that could not be computed gets the
            // warning icon.
            return QApplication::style()->standardIcon(v.outcome == ObjectVerdict::Outcome::Fail
                                                           ? QStyle::SP_MessageBoxCritical
                                                           : QStyle::SP_MessageBoxWarning);
        }
        return {};
    case kSortRole:
        if (column == ColIndex) {
            // Sorting as a number puts 10 after 9, not between 1 and 2.
            return v.index;
        }
        if (column == ColOutcome) {
            return severityRank(v.outcome);
        }
        return cellText(v, column);
    case kIndexRole:
        return v.index;
    default:
        return {};
    }
}

QVariant VerdictTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    static const char* const captions[ColumnCount] = {"编号", "类型", "名称", "执行规范", "结论", "说明"};
    // A section outside 0–5 gets no caption.
    return section >= 0 && section < ColumnCount ? QVariant(QString::fromUtf8(captions[section])) : QVariant();
}

QString VerdictTableModel::tsvLine(const ObjectVerdict& v)
{
    return verdictLine(v);
}

bool VerdictTableModel::isMarked(const ObjectVerdict& v)
{
    return v.outcome == ObjectVerdict::Outcome::Fail || v.outcome == ObjectVerdict::Outcome::Error;
}

QColor VerdictTableModel::errorBackground(const QPalette& palette)
{
    // toRgb makes red(), green() and blue() meaningful whatever spec the palette colour uses.
    const QColor base = palette.color(QPalette::Active, QPalette::Base).toRgb();
    // Each channel moves 30% of the way towards its target. White (255,255,255) becomes
    // (255,179,179), and a dark base (30,30,30) becomes (98,21,21).
    const auto towardsRed = [](int from, int to) { return qRound(from + (to - from) * kErrorTint); };
    return QColor(towardsRed(base.red(), 255), towardsRed(base.green(), 0), towardsRed(base.blue(), 0));
}
