#pragma once
// Page 1 of the project window's page area: the floor-standing scaffold (kinds 2 and 9).

#include "analysis/DeadLoads.h"
#include "analysis/FoundationSettings.h"
#include "analysis/LiveLoads.h"
#include "analysis/OtherLoads.h"
#include "analysis/ScaffoldSettings.h"
#include "analysis/WindSettings.h"
#include "ui/LoadDialog.h"
#include "ui/ParameterPage.h"

#include <optional>

class QPushButton;
class ScaffoldFrame;
class FloorStandingScaffold;
struct LoadDialogFrame;

// 落地式脚手架: the scaffold frame on a private copy of the object's scaffold component, the load and foundation
// dialogs on their own copies (made on the first press, kept while the page is shown), and the two elevations.
class FloorStandingScaffoldPage : public ParameterPage
{
    Q_OBJECT
public:
    FloorStandingScaffoldPage(const QString& kindCaption, Host host, QWidget* parent = nullptr);
    ~FloorStandingScaffoldPage() override;

    bool writesBackAlways() const override { return true; }

    ScaffoldFrame* frame() const { return m_frame; }
    // The private copy of the scaffold component while the page is shown.
    const ScaffoldSettings& pagePara() const { return m_pagePara; }

    // 荷载参数 and 地基参数: the dialogs on the page's copies; the object changes only at the write-back.
    void editLoads();
    void editGround();
    // What the load dialog takes from the frame as it now stands.
    LoadDialogFrame loadDialogFrame() const;

    QPushButton* bt_LoadPara = nullptr;
    QPushButton* bt_GroundPara = nullptr;
    QPushButton* bt_FrontElevation = nullptr; // 落地架正立面图
    QPushButton* bt_SideElevation = nullptr;  // 落地架侧立面图

protected:
    void showStep(ProjectObject& obj) override;
    bool writeBack(ProjectObject& obj) override;
    void hideStep() override;

private:
    FloorStandingScaffold* scaffold() const;

    ScaffoldFrame* m_frame = nullptr;
    ScaffoldSettings m_pagePara;
    std::optional<ScaffoldLoads> m_loads; // the load dialog's copies
    std::optional<FoundationSettings> m_ground;
};
