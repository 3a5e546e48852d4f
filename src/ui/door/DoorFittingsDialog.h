#pragma once
// Opened by the door load dialog (button 每步架高内的配件重量...) for one showing.

#include "calc/door/DoorComponents.h"

#include <QDialog>
#include <functional>

class QPushButton;
class QTableWidget;

// 配件参数表: the count of each fitting per span and step, one row per fitting in the book's order, the fitting's
// caption beside its count. Works on a copy of the fittings; the weights are those of the copy, so the table needs
// no reference data.
class DoorFittingsDialog : public QDialog
{
    Q_OBJECT
public:
    // `markModified` runs on a change of a count (not on filling the table).
    explicit DoorFittingsDialog(const DoorFittingWeights& fittings, std::function<void()> markModified = {},
                                QWidget* parent = nullptr);

    // The 确定 step without exec(): refused (false, the bad count selected) while a count is not a number at least
    // 0; otherwise row i gives the i-th fitting its count and the dialog is accepted.
    bool confirm();
    // The copy; the counts are the confirmed ones after confirm().
    const DoorFittingWeights& fittings() const { return m_fittings; }

    QTableWidget* vl_fittings = nullptr; // 门架配件名称 / 每步架高内的配件量
    QPushButton* bt_ok = nullptr;        // 确定
    QPushButton* bt_cancel = nullptr;    // 取消

private:
    DoorFittingWeights m_fittings;
    std::function<void()> m_markModified;
};
