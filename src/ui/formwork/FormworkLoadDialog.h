#pragma once
// Opened by the 荷载参数 button of the formwork support's page (and of the slab high support's), which keeps it
// while the page is shown and titles it.

#include "analysis/FormworkLoads.h"
#include "ui/DialogBindings.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QWidget;

// The loads of slab formwork on a working copy: formwork and concrete weights, the pouring thickness, the dumping
// and construction loads. 确定 keeps the entries in the copy; 取消 leaves the copy as it was.
class FormworkLoadDialog : public QDialog
{
    Q_OBJECT
public:
    FormworkLoadDialog(const FormworkLoads& loads, const QString& caption, QWidget* parent = nullptr);

    // The 确定 step without exec(): refused (false, the bad entry focused) while an entry is rejected; otherwise
    // the entries go into the copy and the dialog is accepted.
    bool confirm();
    const FormworkLoads& loadParam() const { return m_loads; }

    QWidget* Panel1 = nullptr;
    QLineEdit* ed1 = nullptr; // 模板与木板自重 (kN/m²)
    QLineEdit* ed2 = nullptr; // 混凝土与钢筋自重 (kN/m³)
    QLineEdit* ed3 = nullptr; // 楼板浇筑厚度 (m)
    QLineEdit* ed4 = nullptr; // 倾倒混凝土荷载标准值 (kN/m²)
    QLineEdit* ed5 = nullptr; // 施工均布荷载标准值 (kN/m²)
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

    void reject() override;

protected:
    // Every show starts from the copy: entries left unconfirmed last time are gone.
    void showEvent(QShowEvent* event) override;

private:
    FormworkLoads m_loads;
    DialogBindings m_bindings;
};
