/*
 * Shows one row per door fitting, with a read-only caption beside an editable count, filled from a
 * copy of the fittings passed to the constructor. CountDelegate gives the count editors the
 * numeric key filter, and any item edit made after the table is filled calls markModified. confirm
 * reads every row into a second copy and replaces the dialog's copy only when every count is a
 * number of at least 0, so a refused row leaves fittings() as it was.
 */
#include "DoorFittingsDialog.h"

#include "core/Messages.h"
#include "core/NumberText.h"
#include "ui/DialogBindings.h"
#include "ui/DialogFace.h"
#include "ui/InputChecks.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column 0 holds the caption and column 1 the count; the delegate and confirm depend on these
// positions.
constexpr int kCaptionColumn = 0;
constexpr int kCountColumn = 1;

// A count is typed like any numeric entry: digits and the decimal point only.
class CountDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The filter is added only when the default editor is a QLineEdit; any other editor is
        // returned unchanged.
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            editCheckProcedure(edit);
        }
        return editor;
    }
};

} // namespace

DoorFittingsDialog::DoorFittingsDialog(const DoorFittingWeights& fittings, std::function<void()> markModified,
                                       QWidget* parent)
    : QDialog(parent)
    , m_fittings(fittings)
    , m_markModified(std::move(markModified))
{
    setObjectName(QStringLiteral("fm_fittingsPara"));
    setWindowTitle(QStringLiteral("配件参数表"));
    applyDialogFont(this);

    vl_fittings = new QTableWidget(kFittingCount, 2, this);
    vl_fittings->setObjectName(QStringLiteral("vl_fittings"));
    vl_fittings->setHorizontalHeaderLabels({QStringLiteral("门架配件名称"), QStringLiteral("每步架高内的配件量")});
    vl_fittings->verticalHeader()->hide();
    vl_fittings->setSelectionMode(QAbstractItemView::SingleSelection);
    vl_fittings->setEditTriggers(QAbstractItemView::AllEditTriggers);
    vl_fittings->setItemDelegateForColumn(kCountColumn, new CountDelegate(vl_fittings));
    for (int f = 0; f < kFittingCount; ++f) {
        // Row f shows the fitting whose DoorFitting value is f, so the enum's order sets the row
        // order.
        const DoorFittingWeight& r = m_fittings[static_cast<DoorFitting>(f)];
        auto* caption = new QTableWidgetItem(r.caption);
        // Without ItemIsEditable the captions cannot be typed over; confirm still reads them back.
        caption->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        vl_fittings->setItem(f, kCaptionColumn, caption);
        vl_fittings->setItem(f, kCountColumn, new QTableWidgetItem(numberText(r.Num)));
    }
    vl_fittings->horizontalHeader()->setSectionResizeMode(kCaptionColumn, QHeaderView::ResizeToContents);
    vl_fittings->horizontalHeader()->setStretchLastSection(true);
    vl_fittings->resizeColumnsToContents();
    vl_fittings->resizeRowsToContents();
    // the whole table without scroll bars
    int height = vl_fittings->horizontalHeader()->sizeHint().height() + 2 * vl_fittings->frameWidth();
    for (int f = 0; f < kFittingCount; ++f) {
        height += vl_fittings->rowHeight(f);
    }
    vl_fittings->setMinimumHeight(height);
    vl_fittings->setMinimumWidth(320);

    // filled before the change handler is connected: showing the table is no change of the object
    connect(vl_fittings, &QTableWidget::itemChanged, this, [this] {
        if (m_markModified) {
            m_markModified();
        }
    });

    bt_ok = new QPushButton(QStringLiteral("确定"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    bt_cancel = new QPushButton(QStringLiteral("取消"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vl_fittings);
    layout->addLayout(buttonRow({bt_ok, bt_cancel}));
    keepEnterForChecks(this);

    connect(bt_ok, &QPushButton::clicked, this, &DoorFittingsDialog::confirm);
    connect(bt_cancel, &QPushButton::clicked, this, &DoorFittingsDialog::reject);
}

bool DoorFittingsDialog::confirm()
{
    // Clears an error flag left behind by an earlier refused confirm.
    setInputError(false);
    DoorFittingWeights read = m_fittings;
    for (int f = 0; f < kFittingCount; ++f) {
        const QTableWidgetItem* count = vl_fittings->item(f, kCountColumn);
        const QString text = count ? count->text().trimmed() : QString();
        const std::optional<double> n = textToReal(text);
        // An empty cell warns 输入不能为空！, while "-1" or "x" warns that the data is wrong or out of
        // range; either case selects that cell and returns false without touching m_fittings.
        if (!n || *n < 0) {
            warnUser(text.isEmpty() ? QStringLiteral("输入不能为空！")
                                    : QStringLiteral("输入数据出错，或超出数据范围！"));
            vl_fittings->setCurrentCell(f, kCountColumn);
            vl_fittings->setFocus();
            setInputError(true);
            return false;
        }
        // row i is the i-th fitting: its caption and count; its weight stays that of the copy
        DoorFittingWeight& r = read[static_cast<DoorFitting>(f)];
        // The caption item exists for every row, because the constructor sets one for each.
        r.caption = vl_fittings->item(f, kCaptionColumn)->text();
        r.Num = *n;
    }
    // The dialog's copy is replaced only here, after every row has passed.
    m_fittings = read;
    accept();
    return true;
}
