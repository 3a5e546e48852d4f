#pragma once
// Page 8 of the project window's page area: the door-frame scaffold 门架 (kind 16).

#include "analysis/FoundationSettings.h"
#include "calc/door/DoorComponents.h"
#include "refdata/SqlRows.h"
#include "ui/ParameterPage.h"
#include "ui/formwork/PageControls.h"

#include <QPointer>
#include <optional>
#include <variant>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class DoorFrameScaffold;
class DoorLoadDialog;

// The frame's type, geometry (mm), height (m), tubes and wall ties on a private copy of the door component; the load
// dialog and the foundation dialog on their own copies, made on the first press and kept while the page is shown;
// the elevations and the frame's sketch. Choosing a frame type fills the frame's dimensions and tubes from the
// frame table; showing a stored object changes nothing of its geometry.
// The frame types and tubes are those of the edition chosen on the page (DoorFrameList and TraitOfPoleOfDoor, or
// DoorFrameList2022 and TraitOfPoleOfDoor2022 of JGJ/T 128-2019), the frame list's item data being the TypeId
// stored; a stored TypeId the list lacks shows no selection and is kept. In 2022 the foundation dialog lists kc of
// GroundDownRateDoor2022 and holds it to 0.01 .. 1.
class DoorFrameScaffoldPage : public ParameterPage
{
    Q_OBJECT
public:
    using Field = std::variant<double DoorFrameGeometry::*, quint8 DoorFrameGeometry::*, qint32 DoorFrameGeometry::*>;
    using Binding = PageControls::Binding<Field>;

    // The page's table, in the order of the controls.
    static const std::vector<Binding>& bindings();

    DoorFrameScaffoldPage(const QString& kindCaption, Host host, QWidget* parent = nullptr);
    ~DoorFrameScaffoldPage() override;

    QLineEdit* edit(const char* name) const;
    QComboBox* list(const char* name) const;

    // 荷载参数 and 地基参数: the dialogs on their copies; the object changes only at the write-back.
    void editLoads();
    void editGround();
    // The load dialog while it is kept (nullptr before the first press and once the page is hidden).
    DoorLoadDialog* loadDialog() const;

    // The user chose the frame type `index` (a row of the frame table): its dimensions and tubes fill the page.
    void frameTypeChosen(int index);
    // The user chose another edition: the lists are refilled with that edition's frames and tubes, the choices
    // made kept by TypeId.
    void editionChosen();

    QPushButton* bt_LoadPara = nullptr;       // 荷载参数
    QPushButton* bt_GroundPara = nullptr;     // 地基参数
    QPushButton* bt_SideElevation = nullptr;  // 门架侧立面
    QPushButton* bt_FrontElevation = nullptr; // 门架正立面
    QPushButton* bt_Diagram = nullptr;        // 简图
    QLabel* img_Door = nullptr;

protected:
    void showStep(ProjectObject& obj) override;
    bool writeBack(ProjectObject& obj) override;
    void hideStep() override;

private:
    DoorFrameScaffold* scaffold() const;
    void fillLists();
    void showFrameType();
    // The TypeId of the frame type chosen, none while no item is chosen.
    std::optional<int> chosenFrameType() const;
    bool checkEntries();
    bool readInto(DoorFrameGeometry& para) const;

    DoorFrameGeometry m_pagePara;
    std::vector<QWidget*> m_controls; // per binding
    SqlRows m_frameTypes;             // the edition's frame table's rows, in the order of the type list
    QPointer<DoorLoadDialog> m_load;
    std::optional<FoundationSettings> m_ground;
};
