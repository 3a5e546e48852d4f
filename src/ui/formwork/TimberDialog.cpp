/*
 * Edits the timber members' section, spacing, strengths and small-end diameter on a working copy
 * (m_wood) that the caller reads through wood() once the dialog is accepted. The constructor
 * builds seven labelled rows and binds each edit to a member of the copy, with a range that
 * depends on the kind. Every show fills the edits from the copy and then arrange() picks the rows
 * to show from the kind and the opening page's arrangement callback. The spacing edit has its own
 * exit check against the page's reference spacing. 确定 goes through confirmBound, and the hint
 * window is made on the first 提示 and then kept.
 */
#include "TimberDialog.h"

#include "TimberHintDialog.h"
#include "analysis/InputRanges.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "ui/DialogFace.h"
#include "ui/InputChecks.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace R = InputRanges;

namespace {

// Layouts of the beam high support whose members lie parallel to the beam, the only ones with a spacing.
bool spacedAlongBeam(int layout)
{
    // Under a beam, only these two layouts enable the spacing row; every other layout greys out
    // both the edit and its label.
    return layout == 4 || layout == 5;
}

// Layouts 7 to 10 show the diameter row in place of the section width and height.
bool roundTimberUnderBeam(int layout)
{
    return layout >= 7 && layout <= 10;
}

} // namespace

TimberDialog::TimberDialog(const TimberMembers& wood, WoodDialogUse use, QWidget* parent)
    : QDialog(parent)
    , m_wood(wood)
    , m_use(std::move(use))
{
    setObjectName(QStringLiteral("fm_woodPara"));
    setWindowTitle(QStringLiteral("木方参数设置"));
    applyDialogFont(this);

    Panel1 = new QWidget(this);
    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each call appends one label and edit pair below the grid's existing rows. The label's object
    // name is "lb_" plus the edit's name, and setRowVisible and arrange() find the label by that
    // name.
    auto row = [this, grid](const char* name, const QString& label) {
        auto* edit = new QLineEdit(Panel1);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFixedWidth(100);
        auto* text = new QLabel(label, Panel1);
        text->setObjectName(QStringLiteral("lb_") + edit->objectName());
        text->setBuddy(edit);
        const int r = grid->rowCount();
        grid->addWidget(text, r, 0);
        grid->addWidget(edit, r, 1);
        return edit;
    };
    Ed_Width = row("Ed_Width", QStringLiteral("木方的截面宽度B(mm):"));
    Ed_Height = row("Ed_Height", QStringLiteral("木方的截面高度H(mm):"));
    Ed_IntervalDistance = row("Ed_IntervalDistance", QStringLiteral("木方(圆木)的间隔距离(mm):"));
    ed_E = row("ed_E", QStringLiteral("木方(圆木)弹性模量E(N/mm²):"));
    ed_f = row("ed_f", QStringLiteral("木方(圆木)抗弯强度设计值(N/mm²):"));
    ed_T = row("ed_T", QStringLiteral("木方(圆木)抗剪强度设计值(N/mm²):"));
    ed_diameter = row("ed_diameter", QStringLiteral("圆木的小头直径(mm):"));

    bt_hint = new QPushButton(QStringLiteral("提示"), this);
    bt_hint->setObjectName(QStringLiteral("bt_hint"));
    bt_ok = new QPushButton(QStringLiteral("确定"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    bt_cancel = new QPushButton(QStringLiteral("取消"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addStretch(1);
    auto* buttons = buttonRow({bt_ok, bt_cancel});
    buttons->insertWidget(0, bt_hint);
    layout->addLayout(buttons);
    keepEnterForChecks(this);

    // The section range for a beam high support is different from the one used for the other
    // kinds.
    const InputRange section
        = m_use.kind == WoodDialogUse::Kind::BeamHighSupport ? R::timberSectionOfBeam : R::timberSection;
    m_bindings = {
        {Ed_Width, &m_wood.SectionWidth, section.min, section.max},
        {Ed_Height, &m_wood.SectionHeight, section.min, section.max},
        {Ed_IntervalDistance, &m_wood.IntervalDistance}, // its own check below
        {ed_E, &m_wood.E, R::timberE.min, R::timberE.max, true},
        {ed_f, &m_wood.f, R::timberBending.min, R::timberBending.max, true},
        {ed_T, &m_wood.T, R::timberShear.min, R::timberShear.max},
        {ed_diameter, &m_wood.Diameter, R::timberDiameter.min, R::timberDiameter.max},
    };
    m_bindings.installChecks();
    // The spacing binding has no range, so this handler is the only check on the spacing edit.
    setExitHandler(Ed_IntervalDistance, [this] { checkSpacing(); });
    editCheckOnControls(Panel1, {});

    connect(bt_hint, &QPushButton::clicked, this, &TimberDialog::showHint);
    connect(bt_ok, &QPushButton::clicked, this, &TimberDialog::confirm);
    connect(bt_cancel, &QPushButton::clicked, this, &TimberDialog::reject);
}

TimberDialog::~TimberDialog() = default;

void TimberDialog::setRowVisible(QLineEdit* edit, bool visible)
{
    edit->setVisible(visible);
    if (auto* label = Panel1->findChild<QLabel*>(QStringLiteral("lb_") + edit->objectName())) {
        label->setVisible(visible);
    }
}

void TimberDialog::arrange()
{
    // Every row is made visible and enabled first, so rows hidden for an earlier arrangement come
    // back when the page's choice has changed.
    for (QLineEdit* e : {Ed_Width, Ed_Height, Ed_IntervalDistance, ed_E, ed_f, ed_T, ed_diameter}) {
        setRowVisible(e, true);
        e->setEnabled(true);
    }
    // With no arrangement callback the arrangement is 0: battens under a slab, layout 0 under a
    // beam.
    const int arrangement = m_use.arrangement ? m_use.arrangement() : 0;
    auto* spacingLabel = Panel1->findChild<QLabel*>(QStringLiteral("lb_Ed_IntervalDistance"));
    // The beam branch returns before the slab switch. Width and height are hidden exactly when the
    // diameter row is shown.
    if (m_use.kind == WoodDialogUse::Kind::BeamHighSupport) {
        Ed_IntervalDistance->setEnabled(spacedAlongBeam(arrangement));
        spacingLabel->setEnabled(spacedAlongBeam(arrangement));
        const bool round = roundTimberUnderBeam(arrangement);
        setRowVisible(Ed_Width, !round);
        setRowVisible(Ed_Height, !round);
        setRowVisible(ed_diameter, round);
        return;
    }
    // The loop above does not touch the spacing label, so it is re-enabled here for the non-beam
    // kinds.
    spacingLabel->setEnabled(true);
    switch (arrangement) {
    case 1: // steel tubes: no timber at all
        for (QLineEdit* e : {Ed_Width, Ed_Height, Ed_IntervalDistance, ed_E, ed_f, ed_T, ed_diameter}) {
            setRowVisible(e, false);
        }
        break;
    case 2: // round timber
        setRowVisible(Ed_Width, false);
        setRowVisible(Ed_Height, false);
        break;
    default: // battens
        setRowVisible(ed_diameter, false);
        break;
    }
}

void TimberDialog::showEvent(QShowEvent* event)
{
    // Filling comes before arranging and before the base show, so the dialog appears with the
    // copy's values and the right rows.
    m_bindings.fill();
    arrange();
    QDialog::showEvent(event);
}

void TimberDialog::checkSpacing()
{
    const QString text = Ed_IntervalDistance->text().trimmed();
    if (text.isEmpty()) {
        warnUser(QStringLiteral("不能输入空值！"));
        Ed_IntervalDistance->setFocus();
        Ed_IntervalDistance->selectAll();
        setInputError(true); // last: giving the focus runs the exit check of the edit left
        return;
    }
    // An empty value here means the text is not a number; the range check at the end then deals
    // with it.
    const std::optional<double> spacing = textToReal(text);
    // the reference in mm, rid of the last bits of the metre-to-millimetre product (1.2 m is 1200 mm exactly)
    const double referenceMm = m_use.referenceSpacingM ? std::round(m_use.referenceSpacingM() * 1e9) / 1e6 : 0;
    // Refused only when the text parses and a reference exists. For example, a reference of 1.2 m
    // gives 1200 mm: an entry of 1200 is refused, while 1199 passes on to the whole-number range
    // check.
    if (spacing && m_use.referenceSpacingM && *spacing >= referenceMm) {
        warnUser(spacingRefusedText());
        Ed_IntervalDistance->setFocus();
        Ed_IntervalDistance->selectAll();
        setInputError(true);
        return;
    }
    checkIntInput(Ed_IntervalDistance, static_cast<int>(R::timberSpacing.min), static_cast<int>(R::timberSpacing.max));
}

void TimberDialog::showHint()
{
    // Made once and parented to this dialog. Later presses show the same window again and raise it
    // above others.
    if (!m_hint) {
        m_hint = new TimberHintDialog(this);
    }
    m_hint->show();
    m_hint->raise();
}

// Returns false and leaves the copy unchanged while any bound entry fails its check.
bool TimberDialog::confirm()
{
    return confirmBound(*this, Panel1, m_bindings);
}

void TimberDialog::reject()
{
    rejectUnlessRefused(*this, Panel1);
}
