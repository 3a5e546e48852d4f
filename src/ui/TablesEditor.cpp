#include "TablesEditor.h"

#include "DialogFace.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "refdata/ReferenceTableModel.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A cell's value as the grid shows and edits it: reals in the program's one number form, whatever the locale.
QString cellText(const QVariant& value)
{
    if (value.isNull()) {
        return QString();
    }
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        return realToText(value.toDouble());
    }
    return value.toString();
}

// Every cell is edited as plain text and handed to the model as text, which checks and converts it: the default
// editor of a real column is a spin box with two decimals, which would round 0.1291 to 0.13.
class TextCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QLineEdit*>(editor)->setText(cellText(index.data(Qt::EditRole)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        // a cell opened and left as it was must not make its row pending
        if (text != cellText(index.data(Qt::EditRole))) {
            model->setData(index, text, Qt::EditRole);
        }
    }
    QString displayText(const QVariant& value, const QLocale&) const override { return cellText(value); }
};

} // namespace

TablesEditor::TablesEditor(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fm_paramsettings"));
    setWindowTitle(QStringLiteral("参数设置"));
    applyDialogFont(this);

    GroupBox1 = new QGroupBox(QStringLiteral("说明:"), this);
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(40);
    auto* groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->setContentsMargins(6, 2, 6, 6);
    groupLayout->addWidget(Memo1);

    qu_para = new ReferenceTableModel(this);
    m_delegate = new TextCellDelegate(this);
    grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setModel(qu_para);
    grid->setItemDelegate(m_delegate);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    // no row numbers: three columns and the vertical bar fit the fixed width; short rows, so ten fit its height
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    grid->horizontalHeader()->setStretchLastSection(false);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TablesEditor::currentRowChanged);
    // rows added or deleted can cross the ten-row line
    connect(qu_para, &QAbstractItemModel::rowsInserted, this, &TablesEditor::applyScrollBarRule);
    connect(qu_para, &QAbstractItemModel::rowsRemoved, this, &TablesEditor::applyScrollBarRule);

    btnAdd = new QPushButton(QStringLiteral("增  加"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnDelete = new QPushButton(QStringLiteral("删  除"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnOk = new QPushButton(QStringLiteral("确定"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    for (QPushButton* b : {btnAdd, btnDelete, btnOk}) {
        b->setAutoDefault(false); // Enter belongs to the grid's editor
    }
    connect(btnAdd, &QPushButton::clicked, this, &TablesEditor::addClicked);
    connect(btnDelete, &QPushButton::clicked, this, &TablesEditor::deleteClicked);
    connect(btnOk, &QPushButton::clicked, this, &TablesEditor::okClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addWidget(GroupBox1);
    layout->addWidget(grid, 1);
    layout->addLayout(buttonRow({btnAdd, btnDelete, btnOk}));
    setFixedSize(392, 353);
}

TablesEditor::~TablesEditor()
{
    // the view goes before the model, so nothing reads the model while it is torn down
    delete grid;
    grid = nullptr;
}

bool TablesEditor::openTable(const QString& table)
{
    m_openError.clear();
    if (!qu_para->openTable(table)) {
        m_openError = qu_para->lastRefusal();
        return false;
    }
    for (int c = 0; c < qu_para->columnCount(); ++c) {
        grid->setColumnWidth(c, kColumnWidth);
        grid->setColumnHidden(c, qu_para->record().fieldName(c).toLower() == QLatin1String("typeid"));
    }
    applyScrollBarRule();
    return true;
}

void TablesEditor::setDescription(const QString& text)
{
    Memo1->clear();
    Memo1->setPlainText(text);
}

void TablesEditor::applyScrollBarRule()
{
    if (!grid) {
        return;
    }
    const bool horizontal = qu_para->columnCount() > kColumnsWithoutBar;
    const bool vertical = qu_para->rowCount() > kRowsWithoutBar;
    grid->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TablesEditor::setCurrentCell(int row, int column)
{
    if (qu_para->rowCount() == 0) {
        return;
    }
    row = std::clamp(row, 0, qu_para->rowCount() - 1);
    if (column < 0 || column >= qu_para->columnCount() || grid->isColumnHidden(column)) {
        column = 0;
        while (column < qu_para->columnCount() - 1 && grid->isColumnHidden(column)) {
            ++column;
        }
    }
    grid->setCurrentIndex(qu_para->index(row, column));
}

void TablesEditor::commitOpenEditor()
{
    // An editor still open holds text the model has not seen (closing by the window's button, for one). The
    // view parents its editors to its viewport and hides the ones it has closed.
    for (auto* editor : grid->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        if (!editor->isHidden()) {
            emit m_delegate->commitData(editor);
            emit m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
}

bool TablesEditor::postEdits()
{
    if (m_posting) {
        return true;
    }
    QScopedValueRollback guard(m_posting, true);
    commitOpenEditor();
    const QModelIndex current = grid->currentIndex();
    if (!qu_para->isDirty()) {
        return true;
    }
    const bool written = qu_para->submitAll();
    if (!written) {
        QString why = qu_para->lastRefusal();
        if (why.isEmpty()) {
            why = QStringLiteral("参数未能保存：%1").arg(qu_para->lastError().text());
        }
        // the grid shows the table as it is while the message is up
        qu_para->revertAll();
        warnUser(why);
    }
    // writing selects the table again (every row, an appended one left empty gone), which empties the grid's cursor
    applyScrollBarRule();
    setCurrentCell(current.row(), current.column());
    return written;
}

void TablesEditor::currentRowChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_posting || !previous.isValid() || !current.isValid()) {
        return;
    }
    // Written once the view has finished moving the cursor: writing selects the table again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_posting && qu_para->isDirty()) {
                postEdits();
            }
        },
        Qt::QueuedConnection);
}

void TablesEditor::addClicked()
{
    if (!postEdits()) {
        return;
    }
    const int row = qu_para->rowCount();
    if (!qu_para->insertRow(row)) {
        warnUser(QStringLiteral("不能增加参数行：%1").arg(qu_para->lastError().text()));
        return;
    }
    {
        QScopedValueRollback guard(m_posting, true); // moving onto the new row writes nothing
        setCurrentCell(row, -1);
    }
    grid->scrollTo(grid->currentIndex());
    grid->setFocus();
}

void TablesEditor::deleteClicked()
{
    if (qu_para->rowCount() == 0) {
        return;
    }
    if (askUserYesNo(QStringLiteral("确定删除?")) != Messages::Answer::Yes) {
        return;
    }
    commitOpenEditor();
    const QModelIndex current = grid->currentIndex();
    {
        QScopedValueRollback guard(m_posting, true); // an appended row goes at once and moves the cursor
        qu_para->removeRow(current.isValid() ? current.row() : 0);
    }
    postEdits();
}

void TablesEditor::okClicked()
{
    if (postEdits()) {
        accept();
    }
}

void TablesEditor::done(int result)
{
    postEdits();
    QDialog::done(result);
}
