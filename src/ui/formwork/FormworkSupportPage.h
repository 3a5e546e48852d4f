#pragma once
// Page 4 of the project window's page area: the formwork support 模板支架 (kinds 5 and 12).

#include "PageControls.h"
#include "analysis/ScaffoldSettings.h"
#include "ui/ParameterPage.h"

#include <QPointer>
#include <QStringList>
#include <variant>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class FormworkSupport;
class FormworkLoadDialog;
class FloorSlabDialog;
class TimberDialog;

// The support's geometry, tube, board support and fasteners on a private copy of its frame component, and the
// timber, load and slab dialogs. The dialogs are made on the first press and kept, with their copies, while the
// page is shown; the write-back takes their copies, and the slab's thickness follows the loads' pouring thickness
// once the load dialog was used.
class FormworkSupportPage : public ParameterPage
{
    Q_OBJECT
public:
    using Check = PageControls::Check;
    using Field = std::variant<double ScaffoldSettings::*, quint8 ScaffoldSettings::*, qint32 ScaffoldSettings::*>;
    // A list without fixed items is the tube list, filled from the reference data.
    using Binding = PageControls::Binding<Field>;

    // The page's table, in the order of the controls.
    static const std::vector<Binding>& bindings();
    // The picture of a board support (0 battens, 1 steel tubes, 2 round timber) below the pictures' folder.
    static QString boardSupportPicture(int boardSupport);
    static QString spacingRefusedText() { return QStringLiteral("该项数据不能大于脚手架纵距！"); }

    FormworkSupportPage(const QString& kindCaption, Host host, QWidget* parent = nullptr);
    ~FormworkSupportPage() override;

    QLineEdit* edit(const char* name) const;
    QComboBox* list(const char* name) const;

    // 木方参数, 荷载参数 and 楼板参数.
    void editWood();
    void editLoads();
    void editFloorBoard();

    // The dialogs while the page is shown, once made (nullptr before the first press).
    TimberDialog* woodDialog() const;
    FormworkLoadDialog* loadDialog() const;
    FloorSlabDialog* floorBoardDialog() const;

    // The picture the page shows for the board support chosen.
    QString shownPicture() const { return m_shownPicture; }

    QPushButton* bt_WoodPara = nullptr;  // 木方参数
    QPushButton* bt_LoadPara = nullptr;  // 荷载参数
    QPushButton* bt_FloorPara = nullptr; // 楼板参数
    QPushButton* bt_Diagram = nullptr;   // 模板支架简图
    QPushButton* bt_Diagram2 = nullptr;  // 模板支架简图2
    QLabel* img_BoardSupport = nullptr;

protected:
    void showStep(ProjectObject& obj) override;
    bool writeBack(ProjectObject& obj) override;
    void hideStep() override;

private:
    FormworkSupport* support() const;
    void checkOne(QLineEdit* edit, const Binding& b);
    bool checkEntries();
    bool readInto(ScaffoldSettings& para) const;
    void boardSupportChosen();
    // The 纵距 as typed on the page (m), the copy's while it is not a number.
    double spacingLa() const;
    double pouringThickness() const;

    ScaffoldSettings m_pagePara;
    std::vector<QWidget*> m_controls; // per binding
    QString m_shownPicture;
    QPointer<TimberDialog> m_wood;
    QPointer<FormworkLoadDialog> m_load;
    QPointer<FloorSlabDialog> m_floor;
};
