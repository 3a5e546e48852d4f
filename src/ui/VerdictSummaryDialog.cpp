#include "VerdictSummaryDialog.h"

#include "DialogFace.h"
#include "VerdictTableModel.h"

#include "core/Kinds.h"
#include "core/Project.h"
#include "core/ProjectObject.h"
#include "report/ProjectVerdicts.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// The wait cursor while the books are computed, restored on every way out.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The project's attributes and live objects, entry by entry, in the same order. Writing a book keeps working values
// in its object (the foundation's axial force is a saved entry), so the verdicts are computed on this copy and the
// project itself is left exactly as it was.
std::unique_ptr<Project> workingCopy(const Project& project)
{
    auto copy = std::make_unique<Project>();
    for (const auto& b : Project::bindings().entries()) {
        b.set(*copy, b.get(project));
    }
    for (const ProjectObject* obj : project.liveObjects()) {
        std::unique_ptr<ProjectObject> made = createObject(obj->TypeId);
        for (const auto& b : obj->bindings().entries()) {
            b.set(*made, b.get(*obj));
        }
        made->TypeId = obj->TypeId;
        copy->addObject(std::move(made));
    }
    return copy;
}

std::vector<ObjectVerdict> computeVerdicts(const Project& project)
{
    WaitCursor wait;
    const std::unique_ptr<Project> copy = workingCopy(project);
    return projectVerdicts(*copy);
}

// The widest a column opens at; a longer text shows whole in its tool tip.
constexpr int kMaxColumnWidth = 320;

} // namespace

VerdictSummaryDialog::VerdictSummaryDialog(const Project& project, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fm_verdicts"));
    setWindowTitle(project.prjname.isEmpty() ? QStringLiteral("校核汇总")
                                             : QStringLiteral("校核汇总 - %1").arg(project.prjname));
    applyDialogFont(this);

    m_model = new VerdictTableModel(computeVerdicts(project), this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(VerdictTableModel::kSortRole);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tbl_verdicts"));
    m_table->setModel(m_proxy);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    QHeaderView* header = m_table->horizontalHeader();
    header->setStretchLastSection(true);
    header->setHighlightSections(false);
    // the tree's order until a heading is clicked; a third click on it gives that order back
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    m_table->resizeColumnsToContents();
    for (int column = 0; column < VerdictTableModel::ColumnCount - 1; ++column) {
        m_table->setColumnWidth(column, std::min(m_table->columnWidth(column) + 12, kMaxColumnWidth));
    }
    connect(m_table, &QAbstractItemView::doubleClicked, this, &VerdictSummaryDialog::choose);

    m_totals = new QLabel(verdictTotals(m_model->verdicts()), this);
    m_totals->setObjectName(QStringLiteral("lbl_totals"));
    m_totals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lbl_note"));
    m_note->setWordWrap(true);
    m_note->hide();

    m_copy = new QPushButton(QStringLiteral("复制"), this);
    m_copy->setObjectName(QStringLiteral("btn_copy"));
    m_copy->setToolTip(QStringLiteral("把汇总表复制到剪贴板（以制表符分列）"));
    m_close = new QPushButton(QStringLiteral("关闭"), this);
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_close->setDefault(true);
    connect(m_copy, &QPushButton::clicked, this, &VerdictSummaryDialog::copyTable);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_totals);
    layout->addWidget(m_note);
    layout->addLayout(buttonRow({m_copy, m_close}));
    resize(780, 440);
}

VerdictSummaryDialog::~VerdictSummaryDialog() = default;

void VerdictSummaryDialog::setNote(const QString& text)
{
    m_note->setText(text);
    m_note->setVisible(!text.isEmpty());
}

QString VerdictSummaryDialog::tableText() const
{
    QString text;
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        const int source = m_proxy->mapToSource(m_proxy->index(row, 0)).row();
        text += VerdictTableModel::tsvLine(m_model->verdicts()[static_cast<size_t>(source)]) + QLatin1Char('\n');
    }
    return text + verdictTotals(m_model->verdicts()) + QLatin1Char('\n');
}

void VerdictSummaryDialog::copyTable()
{
    QGuiApplication::clipboard()->setText(tableText());
}

void VerdictSummaryDialog::choose(const QModelIndex& index)
{
    if (!index.isValid()) {
        return;
    }
    m_chosen = index.data(VerdictTableModel::kIndexRole).value<qint32>();
    accept();
}

void VerdictSummaryDialog::keyPressEvent(QKeyEvent* event)
{
    // the table passes Enter on; on a row it goes to that object, as a double-click does
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() == m_table
        && m_table->currentIndex().isValid()) {
        choose(m_table->currentIndex());
        return;
    }
    QDialog::keyPressEvent(event);
}
