#pragma once
// Pages 2 and 3 of the project window's page area: the cantilever scaffolds 普通悬挑架 (kinds 3 and 10) and
// 联梁悬挑架 (kinds 4 and 11).

#include "analysis/DeadLoads.h"
#include "analysis/LiveLoads.h"
#include "analysis/OtherLoads.h"
#include "analysis/ScaffoldSettings.h"
#include "analysis/WindSettings.h"
#include "calc/cantilever/CantileverGirder.h"
#include "calc/cantilever/RopesAndStruts.h"
#include "ui/LoadDialog.h"
#include "ui/ParameterPage.h"

#include <QPointer>
#include <optional>

class QPushButton;
class ScaffoldFrame;
class CantileverScaffold;
class RopesAndStrutsDialog;
class CantileverBeamDialog;
class LinkBeamDialog;
struct LoadDialogFrame;

// A cantilever scaffold: the scaffold frame on a private copy of the scaffold component (the inner row's distance
// from the wall is edited in the rope and strut dialog), and the load, beam and rope dialogs. The beam and rope
// dialogs are made on the first press and kept, with their copies, while the page is shown; the write-back takes
// their copies. Before it, the cross-checks of the beam's overhang against the tubes and the rope and strut points.
class CantileverScaffoldPage : public ParameterPage
{
    Q_OBJECT
public:
    enum class Variant { A, B };

    CantileverScaffoldPage(Variant variant, const QString& kindCaption, Host host, QWidget* parent = nullptr);
    ~CantileverScaffoldPage() override;

    bool writesBackAlways() const override { return true; }

    Variant variant() const { return m_variant; }
    ScaffoldFrame* frame() const { return m_frame; }

    // 荷载参数, 水平支撑梁 and 支杆与拉绳.
    void editLoads();
    void editGirder();
    void editRopes();

    // The beam and rope dialogs while the page is shown, once made (nullptr before the first press).
    CantileverBeamDialog* girderDialogA() const;
    LinkBeamDialog* girderDialogB() const;
    RopesAndStrutsDialog* ropeDialog() const;

    // The cross-checks for a beam projecting `overhang` m: the frame's 横距 as it stands, the inner row's distance
    // and the rope and strut points as they will be written back. Warns and answers false at the first refusal.
    bool crossCheck(double overhang) const;
    // The beam as it will be written back: the beam dialog's copy once it exists, else the object's.
    CantileverGirder girderAsWritten() const;

    QPushButton* bt_LoadPara = nullptr;
    QPushButton* bt_HoriHoldGirder = nullptr; // 水平支撑梁
    QPushButton* bt_HoriGirderHold = nullptr; // 支杆与拉绳

protected:
    void showStep(ProjectObject& obj) override;
    bool writeBack(ProjectObject& obj) override;
    void hideStep() override;

private:
    CantileverScaffold* scaffold() const;
    const CantileverGirder* objectGirder() const;
    LoadDialogFrame loadDialogFrame() const;
    double rowSpacing() const;

    Variant m_variant;
    ScaffoldFrame* m_frame = nullptr;
    ScaffoldSettings m_pagePara;
    std::optional<ScaffoldLoads> m_loads; // the load dialog's copies
    QPointer<CantileverBeamDialog> m_girderA;
    QPointer<LinkBeamDialog> m_girderB;
    QPointer<RopesAndStrutsDialog> m_rope;
};
