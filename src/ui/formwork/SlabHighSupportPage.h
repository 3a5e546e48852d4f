#pragma once
// Page 5 of the project window's page area: the slab high support 板高支撑 (kinds 6 and 13).

#include "PageControls.h"
#include "analysis/ScaffoldSettings.h"
#include "ui/ParameterPage.h"

#include <QPointer>
#include <variant>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SlabHighSupport;
class FormworkLoadDialog;
class TimberDialog;

// The support's geometry (Lb the 纵距, La the 横距), tube, board support and fasteners on a private copy of its
// frame component, and the timber and load dialogs. The dialogs are made on the first press and kept, with their
// copies, until the page writes back or is hidden.
class SlabHighSupportPage : public ParameterPage
{
    Q_OBJECT
public:
    using Field = std::variant<double ScaffoldSettings::*, quint8 ScaffoldSettings::*, qint32 ScaffoldSettings::*>;
    using Binding = PageControls::Binding<Field>;

    // The page's table, in the order of the controls.
    static const std::vector<Binding>& bindings();
    // The picture of a board support (0 battens, 1 steel tubes, 2 round timber) below the pictures' folder.
    static QString boardSupportPicture(int boardSupport);
    static QString spacingRefusedText() { return QStringLiteral("该项数据不能大于脚手架纵距！"); }
    static QString loadDialogCaption() { return QStringLiteral("板高支撑荷载参数设置"); }

    SlabHighSupportPage(const QString& kindCaption, Host host, QWidget* parent = nullptr);
    ~SlabHighSupportPage() override;

    QLineEdit* edit(const char* name) const;
    QComboBox* list(const char* name) const;

    // 木方参数 and 荷载参数.
    void editWood();
    void editLoads();

    // The dialogs while they are kept (nullptr before the first press and after a write-back).
    TimberDialog* woodDialog() const;
    FormworkLoadDialog* loadDialog() const;

    // The picture the page shows for the board support chosen.
    QString shownPicture() const { return m_shownPicture; }

    QPushButton* bt_WoodPara = nullptr; // 木方参数
    QPushButton* bt_LoadPara = nullptr; // 荷载参数
    QPushButton* bt_Diagram = nullptr;  // 板高支撑简图
    QLabel* img_BoardSupport = nullptr;

protected:
    void showStep(ProjectObject& obj) override;
    bool writeBack(ProjectObject& obj) override;
    void hideStep() override;

private:
    SlabHighSupport* support() const;
    void checkOne(QLineEdit* edit, const Binding& b);
    bool checkEntries();
    bool readInto(ScaffoldSettings& para) const;
    void boardSupportChosen();
    void dropDialogs();
    // The 纵距 as typed on the page (m), the copy's while it is not a number.
    double longitudinalSpacing() const;

    ScaffoldSettings m_pagePara;
    std::vector<QWidget*> m_controls; // per binding
    QString m_shownPicture;
    QPointer<TimberDialog> m_wood;
    QPointer<FormworkLoadDialog> m_load;
};
