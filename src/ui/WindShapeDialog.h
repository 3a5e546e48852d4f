#pragma once
// Opened by LoadDialog (button 风荷载体型系数μs:) for one showing: enclosure type and areas for μs.

#include "analysis/WindSettings.h"
#include "core/CodeEdition.h"
#include "ui/DialogBindings.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// 风荷载体型系数计算: edits ScaffoldStatus, AN and Aw of a private copy of the wind settings.
class WindShapeDialog : public QDialog
{
    Q_OBJECT
public:
    // The note names the code table of `edition` (JGJ130-2001 表4.2.4, JGJ130-2011 表4.2.6 in 2022).
    explicit WindShapeDialog(const WindSettings& wind, qint32 edition = kEdition2001, QWidget* parent = nullptr);

    // The 确定 step without exec(): refused (false, the bad entry focused) while an entry is rejected, and in 2022
    // while an enclosed scaffold's φ = 1.2·An/Aw is below 0.8 (JGJ 130-2011 §4.2.7); otherwise the controls go
    // into the copy and the dialog is accepted.
    bool confirm();
    // The copy; ScaffoldStatus, AN and Aw are the confirmed values after confirm().
    const WindSettings& wind() const { return m_wind; }

    QWidget* Panel1 = nullptr;
    QGroupBox* rg_type = nullptr; // 脚手架类型, one option per enclosure type
    QButtonGroup* rg_typeButtons = nullptr;
    QLineEdit* ed_areaNoWind = nullptr; // 挡风面积, 0.1 .. 100
    QLineEdit* ed_areaWind = nullptr;   // 迎风面积, 0.1 .. 100
    QLabel* lbl_note = nullptr;
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

    void reject() override;

private:
    WindSettings m_wind;
    qint32 m_edition;
    DialogBindings m_bindings;
};
