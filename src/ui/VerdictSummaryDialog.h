#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class Project;
class VerdictTableModel;

// 校核汇总: the verdict of every object of a project at a glance, the table yunshan-cli check prints. The verdicts
// are computed when the dialog is made, on a copy of the objects as they stand; the project is only read. A
// double-click on a row (or Enter) chooses that object and closes the dialog; the project window then shows it.
class VerdictSummaryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VerdictSummaryDialog(const Project& project, QWidget* parent = nullptr);
    ~VerdictSummaryDialog() override;

    QTableView* table() const { return m_table; }
    // The rows in the project's tree order; the table shows them through a sorting proxy.
    VerdictTableModel* model() const { return m_model; }
    QSortFilterProxyModel* proxy() const { return m_proxy; }
    QLabel* totals() const { return m_totals; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* closeButton() const { return m_close; }

    // A line under the totals (hidden while empty), e.g. that a page's edits are not yet in the verdicts.
    void setNote(const QString& text);
    // The rows as yunshan-cli check prints them, in the order the table shows them, the totals last; every line
    // ends with "\n".
    QString tableText() const;
    // 复制: tableText() to the clipboard.
    void copyTable();
    // The Index of the object whose row was chosen, when the dialog closed that way.
    std::optional<qint32> chosenIndex() const { return m_chosen; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(const QModelIndex& index);

    VerdictTableModel* m_model = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_totals = nullptr;
    QLabel* m_note = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_close = nullptr;
    std::optional<qint32> m_chosen;
};
