#pragma once
// Opened by the main window's reference-table commands (ShowParamTable), for the administrator only.

#include <QDialog>
#include <QString>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QStyledItemDelegate;
class QTableView;
class ReferenceTableModel;

// The tables editor: one reference table in a grid with the table's column captions, and a note saying which
// table it is. Edits are written when the edited row is left and when the window closes; a row the data layer
// refuses is named to the user and every pending edit is dropped, so the table stays as it was.
class TablesEditor : public QDialog
{
    Q_OBJECT
public:
    // Pixel width of every column of the grid.
    static constexpr int kColumnWidth = 110;
    // A scroll bar is always there or never: the horizontal one for more than 3 columns (hidden ones counted),
    // the vertical one for more than 10 rows.
    static constexpr int kColumnsWithoutBar = 3;
    static constexpr int kRowsWithoutBar = 10;

    explicit TablesEditor(QWidget* parent = nullptr);
    ~TablesEditor() override;

    // Shows every row and column of `table`; key columns named typeid (any letter case) stay hidden. False with
    // the data layer's message in openError().
    bool openTable(const QString& table);
    QString openError() const { return m_openError; }
    // The note above the grid, as its only line.
    void setDescription(const QString& text);

    // Writes the pending edits (the model stores no appended row left empty). A refusal is shown and
    // every pending edit reverted; false then.
    bool postEdits();

    ReferenceTableModel* model() const { return qu_para; }

    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTableView* grid = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnOk = nullptr;

    void done(int result) override;

private:
    void addClicked();
    void deleteClicked();
    void okClicked();
    void currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void commitOpenEditor();
    void applyScrollBarRule();
    void setCurrentCell(int row, int column);

    ReferenceTableModel* qu_para = nullptr;
    QStyledItemDelegate* m_delegate = nullptr;
    QString m_openError;
    bool m_posting = false;
};
