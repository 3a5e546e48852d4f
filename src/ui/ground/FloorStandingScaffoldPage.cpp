/*
 * Edits a floor-standing scaffold on page copies: showStep copies the object's ExPara into
 * m_pagePara and the ScaffoldFrame, and writeBack reads the frame back into that copy and then
 * into the object. The load and foundation settings are copied from the object only when their
 * button is first pressed, and they reach the object only at writeBack; hideStep drops all copies,
 * so the next show starts again from the object. Two buttons show the front and side elevation
 * pictures.
 */
#include "FloorStandingScaffoldPage.h"

#include "calc/ground/FloorStandingScaffold.h"
#include "core/AppPaths.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "ui/FoundationDialog.h"
#include "ui/InputChecks.h"
#include "ui/LoadDialog.h"
#include "ui/ScaffoldFrame.h"
#include "ui/TubeOrderDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FloorStandingScaffoldPage::FloorStandingScaffoldPage(const QString& kindCaption, Host host, QWidget* parent)
    : ParameterPage(1, kindCaption, QString(), std::move(host), parent)
{
    setObjectName(QStringLiteral("ts_SetFastenerScaffold"));
    // Any change made in the frame marks the page modified through this callback.
    m_frame = new ScaffoldFrame(
        ScaffoldFrame::Use::FloorStanding, QStringLiteral("Frame11"), [this] { markModified(); }, this);
    connect(m_frame, &ScaffoldFrame::hintRequested, this,
            [this](bool smallAbove) { TubeOrderDialog::showHint(smallAbove, this); });
    body()->addWidget(m_frame);

    auto makeButton = [this](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    bt_LoadPara = makeButton(QStringLiteral("荷载参数"), "bt_LoadPara");
    bt_GroundPara = makeButton(QStringLiteral("地基参数"), "bt_GroundPara");
    bt_FrontElevation = makeButton(QStringLiteral("落地架正立面图"), "bt_FrontElevation");
    bt_SideElevation = makeButton(QStringLiteral("落地架侧立面图"), "bt_SideElevation");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bt_LoadPara, bt_GroundPara, bt_FrontElevation, bt_SideElevation}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    body()->addLayout(buttons);

    connect(bt_LoadPara, &QPushButton::clicked, this, &FloorStandingScaffoldPage::editLoads);
    connect(bt_GroundPara, &QPushButton::clicked, this, &FloorStandingScaffoldPage::editGround);
    connect(bt_FrontElevation, &QPushButton::clicked, this, [this] {
        showPicture(QStringLiteral("落地架正立面图"), AppPaths::picPath() + QStringLiteral("ground/落地架正立面图.bmp"),
                    this);
    });
    connect(bt_SideElevation, &QPushButton::clicked, this, [this] {
        showPicture(QStringLiteral("落地架侧立面图"), AppPaths::picPath() + QStringLiteral("ground/落地架侧立面图.bmp"),
                    this);
    });
}

FloorStandingScaffoldPage::~FloorStandingScaffoldPage() = default;

// Returns nullptr when the current object is not a floor-standing scaffold; both edit methods then
// do nothing.
FloorStandingScaffold* FloorStandingScaffoldPage::scaffold() const
{
    return dynamic_cast<FloorStandingScaffold*>(object());
}

void FloorStandingScaffoldPage::showStep(ProjectObject& obj)
{
    auto* g = dynamic_cast<FloorStandingScaffold*>(&obj);
    if (!g) {
        return;
    }
    // The frame is filled from the page copy rather than from the object, so later reads and the
    // load dialog all work on the same copy.
    m_pagePara = g->ExPara;
    m_frame->setFrom(m_pagePara);
}

bool FloorStandingScaffoldPage::writeBack(ProjectObject& obj)
{
    auto* g = dynamic_cast<FloorStandingScaffold*>(&obj);
    if (!g) {
        // An object of another kind has nothing to write, so it counts as written rather than
        // refused.
        return true;
    }
    if (!m_frame->checkEntries()) {
        return false;
    }
    // The frame is read into a temporary, so a failed read leaves m_pagePara as it was.
    ScaffoldSettings read = m_pagePara;
    if (!m_frame->readInto(read)) {
        warnUser(writeBackFailedMessage());
        return false;
    }
    m_pagePara = read;
    g->ExPara.assign(m_pagePara);
    // The loads and the foundation are written only if their dialog was opened since the page was
    // shown; otherwise the object keeps its own values.
    if (m_loads) {
        m_loads->assignTo(*g);
    }
    if (m_ground) {
        g->Groundwork = *m_ground;
    }
    return true;
}

void FloorStandingScaffoldPage::hideStep()
{
    m_loads.reset();
    m_ground.reset();
    // Dropping the copies means edits that were never written back do not carry over to the next
    // object shown.
    m_pagePara = ScaffoldSettings();
}

LoadDialogFrame FloorStandingScaffoldPage::loadDialogFrame() const
{
    return m_frame->loadDialogFrame(m_pagePara);
}

void FloorStandingScaffoldPage::editLoads()
{
    FloorStandingScaffold* g = scaffold();
    if (!g) {
        return;
    }
    if (!m_loads) {
        // The copy is taken from the object only on the first press, so a second press reopens the
        // dialog on the edits made so far.
        m_loads = ScaffoldLoads::of(*g);
    }
    // The page is marked modified before the dialog opens, so it stays marked even if the dialog
    // is cancelled.
    markModified();
    m_loads->edit(loadDialogFrame(), this);
}

void FloorStandingScaffoldPage::editGround()
{
    FloorStandingScaffold* g = scaffold();
    if (!g) {
        return;
    }
    if (!m_ground) {
        // Same pattern as editLoads: one copy per showing of the page, marked modified before the
        // dialog opens.
        m_ground = g->Groundwork;
    }
    markModified();
    FoundationDialog::edit(*m_ground, this);
}
