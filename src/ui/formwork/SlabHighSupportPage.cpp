/*
 * Builds and runs the slab high support's page. It follows the formwork support's pattern with its
 * own table and pictures, only the timber and load dialogs, and rows made by PageControls::addRow.
 * showStep copies the object's ExParam into m_pagePara, fills the tube list and shows the values.
 * writeBack checks the entries, reads the controls into a copy and assigns it and the dialogs'
 * copies to the object. It then deletes the dialogs, so the next press rebuilds them from the
 * object. hideStep deletes them too, discarding entries that were not written back.
 */
#include "SlabHighSupportPage.h"

#include "FormworkLoadDialog.h"
#include "TimberDialog.h"
#include "TimberHintDialog.h"
#include "analysis/InputRanges.h"
#include "calc/formwork/SlabHighSupport.h"
#include "core/AppPaths.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "ui/InputChecks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

using E = ScaffoldSettings;
using K = PageControls::Check;
namespace R = InputRanges;

constexpr int kPictureHeight = 330; // the board support's picture on the page (px)

} // namespace

// Here the 纵距 is Lb (ed_lb_bg) and the row spacing is La, the reverse of the formwork page's
// table. checkOne and the timber dialog take their 纵距 from Lb.
const std::vector<SlabHighSupportPage::Binding>& SlabHighSupportPage::bindings()
{
    static const std::vector<Binding> table{
        {"ed_lb_bg",
         QStringLiteral("纵距(m)"),
         QStringLiteral("ExParam.Lb"),
         &E::Lb,
         K::Real,
         R::formworkSpacing.min,
         R::formworkSpacing.max,
         {}},
        {"ed_la_bg",
         QStringLiteral("横向间距或排距(m)"),
         QStringLiteral("ExParam.La"),
         &E::La,
         K::Real,
         R::formworkRowSpacing.min,
         R::formworkRowSpacing.max,
         {}},
        {"ed_h_bg",
         QStringLiteral("步距(m)"),
         QStringLiteral("ExParam.h"),
         &E::h,
         K::Real,
         R::formworkRowSpacing.min,
         R::formworkRowSpacing.max,
         {}},
        {"ed_StandOuterLen_bg",
         QStringLiteral("立杆上端伸出至模板支撑点长度(m)"),
         QStringLiteral("ExParam.StandPoleOuterLen"),
         &E::StandPoleOuterLen,
         K::Real,
         R::standOuterLengthHigh.min,
         R::standOuterLengthHigh.max,
         {}},
        {"ed_hs_bg",
         QStringLiteral("脚手架搭设高度(m)"),
         QStringLiteral("ExParam.high"),
         &E::high,
         K::Real,
         R::highSupportHeight.min,
         R::highSupportHeight.max,
         {}},
        // the scissor bracing picks μ1/μ2 of JGJ 130-2011 Appendix C (§6.9.3)
        {"cb_BracingType_bg",
         QStringLiteral("剪刀撑设置:"),
         QStringLiteral("ExParam.BracingType"),
         &E::BracingType,
         K::None,
         0,
         0,
         {QStringLiteral("普通型"), QStringLiteral("加强型")}},
        // B of the check H/B ≤ 3 (GB 55023-2022 §4.4.12); empty or 0: not entered
        {"ed_FrameWidth_bg",
         QStringLiteral("架体宽度B(m):"),
         QStringLiteral("ExParam.FrameWidth"),
         &E::FrameWidth,
         K::OptionalReal,
         R::supportFrameWidth.min,
         R::supportFrameWidth.max,
         {}},
        {"cb_TubeType_bg",
         QStringLiteral("钢管类型(mm)"),
         QStringLiteral("ExParam.TubeType"),
         &E::TubeType,
         K::None,
         0,
         0,
         {}},
        {"cb_SupportMode",
         QStringLiteral("板底支撑形式"),
         QStringLiteral("ExParam.BoardSupportFormType"),
         &E::BoardSupportFormType,
         K::None,
         0,
         0,
         {QStringLiteral("方木支撑"), QStringLiteral("钢管支撑"), QStringLiteral("圆木支撑")}},
        // a whole number below the 纵距 in mm as well (checkOne)
        {"Ed_IntervalDistance",
         QStringLiteral("板底钢管的间隔距离(mm)"),
         QStringLiteral("ExParam.BoardSupportDistance"),
         &E::BoardSupportDistance,
         K::Integer,
         R::boardTubeSpacing.min,
         R::boardTubeSpacing.max,
         {}},
        {"cbfastenerType_Board",
         QStringLiteral("扣件连接方式"),
         QStringLiteral("ExParam.fastenerType"),
         &E::fastenerType,
         K::None,
         0,
         0,
         {QStringLiteral("单扣件"), QStringLiteral("双扣件")}},
        {"edfasternerCoefficient_hb",
         QStringLiteral("扣件抗滑承载力系数"),
         QStringLiteral("ExParam.fasternerCoefficient"),
         &E::fasternerCoefficient,
         K::Real,
         R::fastenerCoefficient.min,
         R::fastenerCoefficient.max,
         {}},
    };
    return table;
}

// Index 1 gives the steel tube picture and 2 the round timber one. Index 0 and any other value,
// including -1 for no selection, give the batten picture.
QString SlabHighSupportPage::boardSupportPicture(int boardSupport)
{
    switch (boardSupport) {
    case 1:
        return QStringLiteral("HighBoard/SlabHigh5.bmp");
    case 2:
        return QStringLiteral("HighBoard/板高支架圆木支撑.bmp");
    default:
        return QStringLiteral("HighBoard/板高支架方木支撑.bmp");
    }
}

// The row order of the table is the grid row order and the index into m_controls.
SlabHighSupportPage::SlabHighSupportPage(const QString& kindCaption, Host host, QWidget* parent)
    : ParameterPage(5, kindCaption, QString(), std::move(host), parent)
{
    setObjectName(QStringLiteral("ts_setHighBoard"));
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pn_HighBoard"));
    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(8);
    const std::vector<Binding>& table = bindings();
    m_controls.resize(table.size(), nullptr);
    for (size_t i = 0; i < table.size(); ++i) {
        const Binding& b = table[i];
        m_controls[i] = PageControls::addRow(grid, static_cast<int>(i), b.control, b.label, b.items);
        // qobject_cast gives nullptr for a list, so only edits with a check get an exit handler.
        // The handler's reference to the binding stays valid because the table is static.
        if (auto* e = qobject_cast<QLineEdit*>(m_controls[i]); e && b.check != K::None) {
            setExitHandler(e, [this, e, &b] { checkOne(e, b); });
        }
    }
    grid->setRowStretch(static_cast<int>(table.size()), 1);
    editCheckOnControls(panel, [this] { markModified(); });

    img_BoardSupport = new QLabel(this);
    img_BoardSupport->setObjectName(QStringLiteral("img_BoardSupport"));
    img_BoardSupport->setAlignment(Qt::AlignCenter);
    img_BoardSupport->setMinimumHeight(kPictureHeight);
    auto* columns = new QHBoxLayout;
    columns->addWidget(panel);
    columns->addSpacing(12);
    columns->addWidget(img_BoardSupport, 1);
    body()->addLayout(columns);

    auto makeButton = [this](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    bt_WoodPara = makeButton(QStringLiteral("木方参数"), "bt_WoodPara");
    bt_LoadPara = makeButton(QStringLiteral("荷载参数"), "bt_LoadPara");
    bt_Diagram = makeButton(QStringLiteral("板高支撑简图"), "bt_Diagram");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bt_WoodPara, bt_LoadPara, bt_Diagram}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    body()->addLayout(buttons);

    // The list was filled before this connect, so the constructor ends by calling
    // boardSupportChosen to match the initial selection.
    connect(list("cb_SupportMode"), &QComboBox::currentIndexChanged, this, &SlabHighSupportPage::boardSupportChosen);
    connect(bt_WoodPara, &QPushButton::clicked, this, &SlabHighSupportPage::editWood);
    connect(bt_LoadPara, &QPushButton::clicked, this, &SlabHighSupportPage::editLoads);
    connect(bt_Diagram, &QPushButton::clicked, this, [this] {
        showPicture(QStringLiteral("板高支撑简图"),
                    AppPaths::picPath() + boardSupportPicture(list("cb_SupportMode")->currentIndex()), this);
    });
    boardSupportChosen();
}

SlabHighSupportPage::~SlabHighSupportPage() = default;

TimberDialog* SlabHighSupportPage::woodDialog() const
{
    return m_wood;
}

FormworkLoadDialog* SlabHighSupportPage::loadDialog() const
{
    return m_load;
}

QLineEdit* SlabHighSupportPage::edit(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

QComboBox* SlabHighSupportPage::list(const char* name) const
{
    return findChild<QComboBox*>(QString::fromLatin1(name));
}

SlabHighSupport* SlabHighSupportPage::support() const
{
    return dynamic_cast<SlabHighSupport*>(object());
}

void SlabHighSupportPage::boardSupportChosen()
{
    const int boardSupport = list("cb_SupportMode")->currentIndex();
    // timber under the slab (battens or round timber) is what the timber dialog describes
    bt_WoodPara->setEnabled(boardSupport == 0 || boardSupport == 2);
    m_shownPicture = boardSupportPicture(boardSupport);
    // The picture is shown at most 330 px high; an unreadable file leaves an error text in the
    // label.
    PageControls::showPicture(img_BoardSupport, m_shownPicture, kPictureHeight);
}

// The typed text is used while it parses, otherwise the copy's Lb.
double SlabHighSupportPage::longitudinalSpacing() const
{
    return textToReal(edit("ed_lb_bg")->text().trimmed()).value_or(m_pagePara.Lb);
}

// The table has exactly one Integer row, the board tube spacing, so every entry reaching the 纵距
// comparison is that spacing.
void SlabHighSupportPage::checkOne(QLineEdit* e, const Binding& b)
{
    if (b.check == K::Real) {
        checkRealInput(e, b.min, b.max);
        return;
    }
    if (b.check == K::OptionalReal) {
        PageControls::checkOptionalReal(e, b.min, b.max);
        return;
    }
    const std::optional<double> distance = textToReal(e->text().trimmed());
    // the 纵距 in mm, rid of the last bits of the metre-to-millimetre product
    if (distance && *distance >= std::round(longitudinalSpacing() * 1e9) / 1e6) {
        warnUser(spacingRefusedText());
        e->selectAll();
        e->setFocus();
        setInputError(true); // last: giving the focus runs the exit check of the edit left
        return;
    }
    checkIntInput(e, static_cast<int>(b.min), static_cast<int>(b.max));
}

// InputError is cleared before each check, so a flag left from an earlier exit check cannot stop
// the loop at an entry that passes.
bool SlabHighSupportPage::checkEntries()
{
    const std::vector<Binding>& table = bindings();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].check == K::None) {
            continue;
        }
        setInputError(false);
        checkOne(static_cast<QLineEdit*>(m_controls[i]), table[i]);
        if (hasInputError()) {
            return false;
        }
    }
    return true;
}

bool SlabHighSupportPage::readInto(ScaffoldSettings& para) const
{
    return PageControls::readControls(m_controls, bindings(), para);
}

// The tube list is refilled before values are shown, so the stored tube index can find its item.
void SlabHighSupportPage::showStep(ProjectObject& obj)
{
    auto* s = dynamic_cast<SlabHighSupport*>(&obj);
    if (!s) {
        return;
    }
    m_pagePara = s->ExParam;
    const std::vector<Binding>& table = bindings();
    for (size_t i = 0; i < table.size(); ++i) {
        auto* combo = qobject_cast<QComboBox*>(m_controls[i]);
        if (combo && table[i].items.isEmpty()) {
            PageControls::fillTubeList(combo);
        }
    }
    PageControls::showControls(m_controls, table, m_pagePara);
    // This refreshes the picture and the timber button even when the stored board support equals
    // the current index and no change signal fires.
    boardSupportChosen();
}

// It returns true for an object of another type. It returns false on a refused entry, or on a
// value that its field cannot take after a warning.
bool SlabHighSupportPage::writeBack(ProjectObject& obj)
{
    auto* s = dynamic_cast<SlabHighSupport*>(&obj);
    if (!s) {
        return true;
    }
    if (!checkEntries()) {
        return false;
    }
    // Reading into a copy means a failed read leaves m_pagePara unchanged.
    ScaffoldSettings read = m_pagePara;
    if (!readInto(read)) {
        warnUser(writeBackFailedMessage());
        return false;
    }
    m_pagePara = read;
    s->ExParam.assign(m_pagePara);
    if (m_wood) {
        s->Wood.assign(m_wood->wood());
    }
    if (m_load) {
        s->LoadParam.assign(m_load->loadParam());
    }
    // the object holds what the dialogs held: the next press starts again from it
    dropDialogs();
    return true;
}

// Each QPointer becomes nullptr once its dialog is deleted, and deleting one that is already null
// does nothing.
void SlabHighSupportPage::dropDialogs()
{
    delete m_wood;
    delete m_load;
}

void SlabHighSupportPage::hideStep()
{
    // the dialogs go with their copies: what was not written back is lost
    dropDialogs();
    m_pagePara = ScaffoldSettings();
}

// The timber dialog is built from the object's timber with callbacks for the current board support
// and the typed 纵距. The page is marked modified before exec, whether or not the dialog is
// confirmed.
void SlabHighSupportPage::editWood()
{
    SlabHighSupport* s = support();
    if (!s) {
        return;
    }
    if (!m_wood) {
        WoodDialogUse use;
        use.kind = WoodDialogUse::Kind::SlabHighSupport;
        use.arrangement = [this] { return list("cb_SupportMode")->currentIndex(); };
        use.referenceSpacingM = [this] { return longitudinalSpacing(); };
        m_wood = new TimberDialog(s->Wood, std::move(use), this);
    }
    markModified();
    m_wood->exec();
}

// The load dialog starts from the object's loads. Its entries reach the object only through
// writeBack.
void SlabHighSupportPage::editLoads()
{
    SlabHighSupport* s = support();
    if (!s) {
        return;
    }
    if (!m_load) {
        m_load = new FormworkLoadDialog(s->LoadParam, loadDialogCaption(), this);
    }
    markModified();
    m_load->exec();
}
