#pragma once
// Opened by LoadDialog (button 风荷载高度变化系数μz:) for one showing: terrain class and height for μz.

#include "analysis/WindSettings.h"
#include "core/CodeEdition.h"
#include "ui/DialogBindings.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// 风荷载高度变化计算: edits High and Coarse of a private copy of the wind settings.
class WindHeightDialog : public QDialog
{
    Q_OBJECT
public:
    // `scaffoldHeightText` is the erection-height entry of the current page's scaffold frame, copied by the button
    // 提取脚手架搭设高度; a null text (a kind without that frame) makes the button do nothing. In `edition` 2022 the
    // dialog also shows the μz of table Uz2022 at the entries as they stand.
    WindHeightDialog(const WindSettings& wind, const QString& scaffoldHeightText, qint32 edition = kEdition2001,
                     QWidget* parent = nullptr);

    // The 确定 step without exec(): refused (false, the bad entry focused) while an entry is rejected; otherwise
    // the controls go into the copy and the dialog is accepted.
    bool confirm();
    // 提取脚手架搭设高度.
    void takeScaffoldHeight();
    // The copy; High and Coarse are the confirmed values after confirm().
    const WindSettings& wind() const { return m_wind; }

    QGroupBox* GroupBox1 = nullptr;
    QComboBox* cb_coarse = nullptr; // 地基粗糙程度
    QLineEdit* ed_High = nullptr;   // 风荷载计算高度(m), 1 .. 100
    QPushButton* bt_takeHeight = nullptr;
    QLabel* lbl_uz = nullptr; // 2022 only: μz of the height and class entered, empty where the table has none
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

    void reject() override;

private:
    void showHeightFactor();

    WindSettings m_wind;
    QString m_scaffoldHeightText;
    DialogBindings m_bindings;
};
