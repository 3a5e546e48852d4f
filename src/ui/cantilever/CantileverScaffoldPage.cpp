/*
 * A parameter page for the two cantilever scaffold variants: A edits a plain cantilever scaffold,
 * B one with link beams. It shows a scaffold frame of the object's extra settings and three
 * buttons. On first use, each button opens the load, girder or rope dialog, and those dialogs keep
 * their own copies while the page is shown. writeBack checks the frame, then cross-checks the
 * overhang against the row spacing and the rope points, and only then writes the frame values and
 * every dialog's copy into the object. hideStep drops the dialogs and their copies.
 */
#include "CantileverScaffoldPage.h"

#include "CantileverBeamDialog.h"
#include "LinkBeamDialog.h"
#include "RopesAndStrutsDialog.h"
#include "calc/cantilever/CantileverGeometry.h"
#include "calc/cantilever/LinkBeamCantileverScaffold.h"
#include "calc/cantilever/PlainCantileverScaffold.h"
#include "core/Messages.h"
#include "core/NumberText.h"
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

CantileverScaffoldPage::CantileverScaffoldPage(Variant variant, const QString& kindCaption, Host host, QWidget* parent)
    : ParameterPage(variant == Variant::A ? 2 : 3, kindCaption, QString(), std::move(host), parent)
    , m_variant(variant)
{
    const bool a = variant == Variant::A;
    setObjectName(a ? QStringLiteral("ts_SetRaiseScaffoldA") : QStringLiteral("ts_SetRaiseScaffoldB"));
    m_frame = new ScaffoldFrame(
        ScaffoldFrame::Use::Cantilever, a ? QStringLiteral("Frame12") : QStringLiteral("Frame13"),
        [this] { markModified(); }, this);
    connect(m_frame, &ScaffoldFrame::hintRequested, this,
            [this](bool smallAbove) { TubeOrderDialog::showHint(smallAbove, this); });
    body()->addWidget(m_frame);

    auto makeButton = [this](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    bt_LoadPara = makeButton(QStringLiteral("荷载参数"), "bt_LoadPara");
    bt_HoriHoldGirder = makeButton(QStringLiteral("水平支撑梁"), "bt_HoriHoldGirder");
    bt_HoriGirderHold = makeButton(QStringLiteral("支杆与拉绳"), "bt_HoriGirderHold");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bt_LoadPara, bt_HoriHoldGirder, bt_HoriGirderHold}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    body()->addLayout(buttons);

    connect(bt_LoadPara, &QPushButton::clicked, this, &CantileverScaffoldPage::editLoads);
    connect(bt_HoriHoldGirder, &QPushButton::clicked, this, &CantileverScaffoldPage::editGirder);
    connect(bt_HoriGirderHold, &QPushButton::clicked, this, &CantileverScaffoldPage::editRopes);
}

CantileverScaffoldPage::~CantileverScaffoldPage() = default;

CantileverBeamDialog* CantileverScaffoldPage::girderDialogA() const
{
    return m_girderA;
}

LinkBeamDialog* CantileverScaffoldPage::girderDialogB() const
{
    return m_girderB;
}

RopesAndStrutsDialog* CantileverScaffoldPage::ropeDialog() const
{
    return m_rope;
}

// Returns null when the object is not of the variant's type.
CantileverScaffold* CantileverScaffoldPage::scaffold() const
{
    if (m_variant == Variant::A) {
        return dynamic_cast<PlainCantileverScaffold*>(object());
    }
    return dynamic_cast<LinkBeamCantileverScaffold*>(object());
}

const CantileverGirder* CantileverScaffoldPage::objectGirder() const
{
    // Unlike scaffold, this checks both types whatever the variant.
    if (auto* a = dynamic_cast<PlainCantileverScaffold*>(object())) {
        return &a->HoriHoldGirder;
    }
    if (auto* b = dynamic_cast<LinkBeamCantileverScaffold*>(object())) {
        return &b->HoriHoldGirder;
    }
    return nullptr;
}

// The beam as writeBack would write it: a girder dialog's copy when one exists, else the object's
// beam, else a default beam.
CantileverGirder CantileverScaffoldPage::girderAsWritten() const
{
    if (m_girderA) {
        return m_girderA->girder();
    }
    if (m_girderB) {
        return m_girderB->girder();
    }
    const CantileverGirder* g = objectGirder();
    return g ? *g : CantileverGirder();
}

double CantileverScaffoldPage::rowSpacing() const
{
    // The row spacing as typed in the frame, so the checks see edits not yet written; "1.5" gives
    // 1.5, and text that does not parse falls back to the last shown value.
    return textToReal(m_frame->edit("ed_lb")->text().trimmed()).value_or(m_pagePara.Lb);
}

bool CantileverScaffoldPage::crossCheck(double overhang) const
{
    const CantileverScaffold* s = scaffold();
    if (!s) {
        // For an object that is not a cantilever scaffold, there is nothing to refuse.
        return true;
    }
    // while the rope dialog exists its copies are what the write-back will take
    const double inner = m_rope ? m_rope->innerDistance() : s->Expara.HPoleOuterLen;
    const RopesAndStruts& wire = m_rope ? m_rope->wire() : s->SteelWire;
    namespace Rules = CantileverRules;
    // The first failing rule warns and refuses; the rope rule applies only when supports are used.
    if (Rules::tubesBeyondOverhang(rowSpacing(), inner, overhang)) {
        warnUser(Rules::tubesBeyondOverhangText());
        return false;
    }
    if (Rules::supportsUsed(wire) && Rules::outermostPointBeyond(Rules::outermostPoint(wire), overhang)) {
        warnUser(Rules::outermostPointPageText());
        return false;
    }
    return true;
}

void CantileverScaffoldPage::showStep(ProjectObject& obj)
{
    auto* s = dynamic_cast<CantileverScaffold*>(&obj);
    if (!s) {
        return;
    }
    m_pagePara = s->Expara;
    m_frame->setFrom(m_pagePara);
}

bool CantileverScaffoldPage::writeBack(ProjectObject& obj)
{
    auto* s = dynamic_cast<CantileverScaffold*>(&obj);
    if (!s) {
        // Another kind of object has nothing on this page to write, so the step is not blocked.
        return true;
    }
    if (!m_frame->checkEntries()) {
        return false;
    }
    // Read into a copy so that a failed read or a refused cross-check leaves m_pagePara and the
    // object untouched.
    ScaffoldSettings read = m_pagePara;
    if (!m_frame->readInto(read)) {
        warnUser(writeBackFailedMessage());
        return false;
    }
    // The overhang comes from the girder dialog's copy when one exists, since that copy is what
    // gets written below.
    if (!crossCheck(girderAsWritten().LenHang)) {
        return false; // nothing written: the book must not be made from the old values
    }
    if (m_rope) {
        // The rope dialog's inner distance overrides the frame's value, matching what crossCheck
        // used.
        read.HPoleOuterLen = m_rope->innerDistance();
    }
    m_pagePara = read;
    s->Expara.assign(m_pagePara);
    if (m_loads) {
        m_loads->assignTo(*s);
    }
    if (m_rope) {
        s->SteelWire.assign(m_rope->wire());
    }
    if (auto* a = dynamic_cast<PlainCantileverScaffold*>(s); a && m_girderA) {
        a->HoriHoldGirder.assign(m_girderA->girder());
    }
    if (auto* b = dynamic_cast<LinkBeamCantileverScaffold*>(s); b && m_girderB) {
        b->HoriHoldGirder.assign(m_girderB->girder());
    }
    return true;
}

void CantileverScaffoldPage::hideStep()
{
    // the dialogs go with their copies: what was not written back is lost
    delete m_girderA;
    delete m_girderB;
    delete m_rope;
    m_loads.reset();
    m_pagePara = ScaffoldSettings();
}

LoadDialogFrame CantileverScaffoldPage::loadDialogFrame() const
{
    return m_frame->loadDialogFrame(m_pagePara);
}

void CantileverScaffoldPage::editLoads()
{
    CantileverScaffold* s = scaffold();
    if (!s) {
        return;
    }
    if (!m_loads) {
        // Taken from the object once and kept, so repeated edits build on each other until
        // hideStep.
        m_loads = ScaffoldLoads::of(*s);
    }
    // Marked before the dialog opens, so even a cancelled edit marks the page.
    markModified();
    m_loads->edit(loadDialogFrame(), this);
}

void CantileverScaffoldPage::editGirder()
{
    CantileverScaffold* s = scaffold();
    if (!s) {
        return;
    }
    // The cross-check reads the page's state when 确定 is pressed, not when the dialog is made.
    auto check = [this](double overhang) { return crossCheck(overhang); };
    auto mark = [this] { markModified(); };
    QDialog* dialog = nullptr;
    if (auto* a = dynamic_cast<PlainCantileverScaffold*>(s)) {
        if (!m_girderA) {
            // Made once from the object's beam; later openings reuse it, and its showEvent refills
            // the controls from its copy.
            m_girderA = new CantileverBeamDialog(a->HoriHoldGirder, check, mark, this);
        }
        dialog = m_girderA;
    } else if (auto* b = dynamic_cast<LinkBeamCantileverScaffold*>(s)) {
        if (!m_girderB) {
            m_girderB = new LinkBeamDialog(b->HoriHoldGirder, check, mark, this);
        }
        dialog = m_girderB;
    }
    if (dialog) {
        markModified();
        dialog->exec();
    }
}

void CantileverScaffoldPage::editRopes()
{
    CantileverScaffold* s = scaffold();
    if (!s) {
        return;
    }
    if (!m_rope) {
        RopeDialogContext context;
        // The context reads live page state, so the rope dialog sees the current beam copy and the
        // row spacing as typed.
        context.beam = [this] { return girderAsWritten(); };
        context.rowSpacing = [this] { return rowSpacing(); };
        context.markModified = [this] { markModified(); };
        // The rope copy starts from the object's SteelWire and HPoleOuterLen.
        m_rope = new RopesAndStrutsDialog(s->SteelWire, s->Expara.HPoleOuterLen, std::move(context), this);
    }
    markModified();
    m_rope->exec();
}
