/*
 * Builds and runs the formwork support's parameter page. A static binding table drives everything
 * per control: the grid rows, the exit checks, the display of the object's ExParam and the read
 * back into it. showStep copies the object's ExParam into m_pagePara, refills the tube list and
 * shows the values. writeBack checks every entry and reads the controls into a copy of m_pagePara;
 * only when all of them went in are that copy and the timber, slab and load dialogs' copies
 * assigned to the object. The dialogs are made on their button's first press, held in QPointers
 * and deleted in hideStep. The board support list decides the picture and whether the timber
 * button is enabled.
 */
#include "FormworkSupportPage.h"

#include "FloorSlabDialog.h"
#include "FormworkLoadDialog.h"
#include "PageControls.h"
#include "TimberDialog.h"
#include "TimberHintDialog.h"
#include "analysis/InputRanges.h"
#include "calc/formwork/FormworkSupport.h"
#include "core/AppPaths.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "report/PictureStore.h"
#include "ui/InputChecks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

using E = ScaffoldSettings;
using B = FormworkSupportPage::Binding;
using K = FormworkSupportPage::Check;
namespace R = InputRanges;

constexpr int kPictureHeight = 330; // the board support's picture on the page (px)

} // namespace

const std::vector<FormworkSupportPage::Binding>& FormworkSupportPage::bindings()
{
    static const std::vector<Binding> table{
        {"ed_lb",
         QStringLiteral("横向间距或排距(m)"),
         QStringLiteral("ExPara.Lb"),
         &E::Lb,
         K::Real,
         R::formworkRowSpacing.min,
         R::formworkRowSpacing.max,
         {}},
        {"ed_h",
         QStringLiteral("步距(m)"),
         QStringLiteral("ExPara.h"),
         &E::h,
         K::Real,
         R::formworkRowSpacing.min,
         R::formworkRowSpacing.max,
         {}},
        {"ed_la",
         QStringLiteral("纵距(m)"),
         QStringLiteral("ExPara.La"),
         &E::La,
         K::Real,
         R::formworkSpacing.min,
         R::formworkSpacing.max,
         {}},
        {"ed_StandOuterLen",
         QStringLiteral("立杆上端伸出至模板支撑点长度(m)"),
         QStringLiteral("ExParam.StandPoleOuterLen"),
         &E::StandPoleOuterLen,
         K::Real,
         R::standOuterLength.min,
         R::standOuterLength.max,
         {}},
        {"ed_HS",
         QStringLiteral("脚手架搭设高度(m)"),
         QStringLiteral("ExPara.high"),
         &E::high,
         K::Real,
         R::formworkHeight.min,
         R::formworkHeight.max,
         {}},
        // the scissor bracing picks μ1/μ2 of JGJ 130-2011 Appendix C (§6.9.3)
        {"cb_BracingType",
         QStringLiteral("剪刀撑设置:"),
         QStringLiteral("ExParam.BracingType"),
         &E::BracingType,
         K::None,
         0,
         0,
         {QStringLiteral("普通型"), QStringLiteral("加强型")}},
        // B of the check H/B ≤ 3 (GB 55023-2022 §4.4.12); empty or 0: not entered
        {"ed_FrameWidth",
         QStringLiteral("架体宽度B(m):"),
         QStringLiteral("ExParam.FrameWidth"),
         &E::FrameWidth,
         K::OptionalReal,
         R::supportFrameWidth.min,
         R::supportFrameWidth.max,
         {}},
        {"cb_TubeType",
         QStringLiteral("钢管类型(mm)"),
         QStringLiteral("ExPara.TubeType"),
         &E::TubeType,
         K::None,
         0,
         0,
         {}},
        {"cb_boardsupport",
         QStringLiteral("板底支撑形式"),
         QStringLiteral("ExParam.BoardSupportFormType"),
         &E::BoardSupportFormType,
         K::None,
         0,
         0,
         {QStringLiteral("方木支撑"), QStringLiteral("钢管支撑"), QStringLiteral("圆木支撑")}},
        // a whole number below the 纵距 in mm as well (checkOne)
        {"ed_boardsupportdistance",
         QStringLiteral("板底钢管的间隔距离(mm)"),
         QStringLiteral("ExParam.BoardSupportDistance"),
         &E::BoardSupportDistance,
         K::Integer,
         R::boardTubeSpacing.min,
         R::boardTubeSpacing.max,
         {}},
        {"cbfastenertype_formwork",
         QStringLiteral("扣件连接方式"),
         QStringLiteral("ExParam.fastenerType"),
         &E::fastenerType,
         K::None,
         0,
         0,
         {QStringLiteral("单扣件"), QStringLiteral("双扣件")}},
        {"edfasternerCoefficient_fm",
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
// including -1 when the list has no selection, fall to the batten picture.
QString FormworkSupportPage::boardSupportPicture(int boardSupport)
{
    switch (boardSupport) {
    case 1:
        return QStringLiteral("FormWork/SlabHgh5.bmp");
    case 2:
        return QStringLiteral("FormWork/模板支架圆木支撑.bmp");
    default:
        return QStringLiteral("FormWork/模板支架方木支撑.bmp");
    }
}

// Each binding gets one control. A name beginning "cb" becomes a list holding the row's fixed
// items; the tube list stays empty until showStep fills it. Any other name becomes an edit.
FormworkSupportPage::FormworkSupportPage(const QString& kindCaption, Host host, QWidget* parent)
    : ParameterPage(4, kindCaption, QString(), std::move(host), parent)
{
    setObjectName(QStringLiteral("ts_setFormwork"));
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pn_Formwork"));
    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(8);
    const std::vector<Binding>& table = bindings();
    m_controls.resize(table.size(), nullptr);
    for (size_t i = 0; i < table.size(); ++i) {
        const Binding& b = table[i];
        QWidget* control = nullptr;
        if (qstrncmp(b.control, "cb", 2) == 0) {
            auto* combo = new QComboBox(panel);
            combo->addItems(b.items);
            combo->setMinimumWidth(130);
            control = combo;
        } else {
            auto* e = new QLineEdit(panel);
            e->setFixedWidth(90);
            if (b.check != K::None) {
                // Only edits with a check get an exit handler. The lambda holds the binding by
                // reference, which stays valid because the table is a function-local static.
                setExitHandler(e, [this, e, &b] { checkOne(e, b); });
            }
            control = e;
        }
        control->setObjectName(QString::fromLatin1(b.control));
        auto* label = new QLabel(b.label, panel);
        label->setBuddy(control);
        grid->addWidget(label, static_cast<int>(i), 0);
        grid->addWidget(control, static_cast<int>(i), 1, Qt::AlignLeft);
        m_controls[i] = control;
    }
    // An empty stretching row below the last control keeps the rows packed at the top of the
    // panel.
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
    bt_FloorPara = makeButton(QStringLiteral("楼板参数"), "bt_FloorPara");
    bt_Diagram = makeButton(QStringLiteral("模板支架简图"), "bt_Diagram");
    bt_Diagram2 = makeButton(QStringLiteral("模板支架简图2"), "bt_Diagram2");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bt_WoodPara, bt_LoadPara, bt_FloorPara, bt_Diagram, bt_Diagram2}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    body()->addLayout(buttons);

    // The items were added before this connect, so the constructor's last line calls
    // boardSupportChosen itself to match the initial selection.
    connect(list("cb_boardsupport"), &QComboBox::currentIndexChanged, this, &FormworkSupportPage::boardSupportChosen);
    connect(bt_WoodPara, &QPushButton::clicked, this, &FormworkSupportPage::editWood);
    connect(bt_LoadPara, &QPushButton::clicked, this, &FormworkSupportPage::editLoads);
    connect(bt_FloorPara, &QPushButton::clicked, this, &FormworkSupportPage::editFloorBoard);
    connect(bt_Diagram, &QPushButton::clicked, this, [this] {
        // The diagram follows the current board support. For example, index 2 opens the round
        // timber picture below AppPaths::picPath().
        showPicture(QStringLiteral("模板支架简图"),
                    AppPaths::picPath() + boardSupportPicture(list("cb_boardsupport")->currentIndex()), this);
    });
    connect(bt_Diagram2, &QPushButton::clicked, this, [this] {
        showPicture(QStringLiteral("板底支撑简图"), AppPaths::picPath() + QStringLiteral("FormWork/1.2.bmp"), this);
    });
    boardSupportChosen();
}

FormworkSupportPage::~FormworkSupportPage() = default;

TimberDialog* FormworkSupportPage::woodDialog() const
{
    return m_wood;
}

FormworkLoadDialog* FormworkSupportPage::loadDialog() const
{
    return m_load;
}

FloorSlabDialog* FormworkSupportPage::floorBoardDialog() const
{
    return m_floor;
}

// Controls are looked up by object name among the page's children. A name that no control has
// gives nullptr.
QLineEdit* FormworkSupportPage::edit(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

QComboBox* FormworkSupportPage::list(const char* name) const
{
    return findChild<QComboBox*>(QString::fromLatin1(name));
}

// This is nullptr when the page's object is not a FormworkSupport; each edit button then returns
// without opening a dialog.
FormworkSupport* FormworkSupportPage::support() const
{
    return dynamic_cast<FormworkSupport*>(object());
}

void FormworkSupportPage::boardSupportChosen()
{
    const int boardSupport = list("cb_boardsupport")->currentIndex();
    // timber under the slab (battens or round timber) is what the timber dialog describes
    bt_WoodPara->setEnabled(boardSupport == 0 || boardSupport == 2);
    m_shownPicture = boardSupportPicture(boardSupport);
    const QImage image = PictureStore::load(AppPaths::picPath() + m_shownPicture);
    // A picture that cannot be loaded leaves the label with an error text instead of an image.
    if (image.isNull()) {
        img_BoardSupport->setText(QStringLiteral("要显示的示意图的路径或者文件名错误！"));
    } else {
        // A picture 500 px high is scaled down to 330 px. One 200 px high is shown at its own
        // size.
        img_BoardSupport->setPixmap(QPixmap::fromImage(
            image.height() > kPictureHeight ? image.scaledToHeight(kPictureHeight, Qt::SmoothTransformation) : image));
    }
}

// The typed text is used while it parses. Otherwise, for example when the edit is empty, the
// copy's La is used; after hideStep that copy is default-constructed.
double FormworkSupportPage::spacingLa() const
{
    return textToReal(edit("ed_la")->text().trimmed()).value_or(m_pagePara.La);
}

// The load dialog's copy wins, so the slab dialog sees a thickness entered there before any
// write-back. Without that dialog the object's stored thickness is used, and without an object the
// FormworkLoads default.
double FormworkSupportPage::pouringThickness() const
{
    if (m_load) {
        return m_load->loadParam().HeightOfFloorBoard;
    }
    const FormworkSupport* s = support();
    return s ? s->LoadParam.HeightOfFloorBoard : FormworkLoads().HeightOfFloorBoard;
}

// Real and OptionalReal rows only need their range check. The Integer row is first held below the
// 纵距 when it is the board tube spacing, and then checked as a whole number in range.
void FormworkSupportPage::checkOne(QLineEdit* e, const Binding& b)
{
    if (b.check == K::Real) {
        checkRealInput(e, b.min, b.max);
        return;
    }
    if (b.check == K::OptionalReal) {
        PageControls::checkOptionalReal(e, b.min, b.max);
        return;
    }
    if (qstrcmp(b.control, "ed_boardsupportdistance") == 0) {
        const std::optional<double> distance = textToReal(e->text().trimmed());
        // the 纵距 in mm, rid of the last bits of the metre-to-millimetre product
        if (distance && *distance >= std::round(spacingLa() * 1e9) / 1e6) {
            warnUser(spacingRefusedText());
            e->selectAll();
            e->setFocus();
            setInputError(true); // last: giving the focus runs the exit check of the edit left
            return;
        }
    }
    checkIntInput(e, static_cast<int>(b.min), static_cast<int>(b.max));
}

// The loop stops at the first refused entry, so only that one is warned about and focused. The
// cast to QLineEdit holds because only edits carry a check.
bool FormworkSupportPage::checkEntries()
{
    const std::vector<Binding>& table = bindings();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].check == K::None) {
            continue;
        }
        checkOne(static_cast<QLineEdit*>(m_controls[i]), table[i]);
        if (hasInputError()) {
            return false;
        }
    }
    return true;
}

bool FormworkSupportPage::readInto(ScaffoldSettings& para) const
{
    return PageControls::readControls(m_controls, bindings(), para);
}

// Edits stay on the page copy until writeBack. The tube list is refilled before values are shown;
// otherwise the stored tube index would meet an empty list and show no selection.
void FormworkSupportPage::showStep(ProjectObject& obj)
{
    auto* s = dynamic_cast<FormworkSupport*>(&obj);
    if (!s) {
        return;
    }
    m_pagePara = s->ExParam;
    const std::vector<Binding>& table = bindings();
    for (size_t i = 0; i < table.size(); ++i) {
        auto* combo = qobject_cast<QComboBox*>(m_controls[i]);
        if (combo && table[i].items.isEmpty()) { // the tube sizes of the reference data
            PageControls::fillTubeList(combo);
        }
    }
    // a stored choice a list lacks shows no selection and keeps the stored value
    PageControls::showControls(m_controls, table, m_pagePara);
    // This also covers a stored board support equal to the current index. In that case no change
    // signal refreshes the picture and the timber button.
    boardSupportChosen();
}

// For an object of another type it does nothing and returns true. It returns false on a refused
// entry, or on a value that its field cannot take after a warning.
bool FormworkSupportPage::writeBack(ProjectObject& obj)
{
    auto* s = dynamic_cast<FormworkSupport*>(&obj);
    if (!s) {
        return true;
    }
    if (!checkEntries()) {
        return false;
    }
    // Reading into a copy means a failed read leaves m_pagePara as it was.
    ScaffoldSettings read = m_pagePara;
    if (!readInto(read)) {
        warnUser(writeBackFailedMessage());
        return false;
    }
    m_pagePara = read;
    // The object receives the page copy first; the dialog copies follow only for dialogs that were
    // opened while the page was shown.
    s->ExParam.assign(m_pagePara);
    if (m_wood) {
        s->Wood.assign(m_wood->wood());
    }
    if (m_floor) {
        s->FloorBoard.assign(m_floor->floorBoard());
    }
    if (m_load) {
        s->LoadParam.assign(m_load->loadParam());
        // the slab checked is the slab poured: its thickness follows the loads (after the slab dialog's copy, which
        // would otherwise bring the old thickness back)
        s->FloorBoard.Height = s->LoadParam.HeightOfFloorBoard;
    }
    return true;
}

// Deleting through a QPointer sets it to nullptr, and deleting a null pointer does nothing. The
// next press therefore builds a fresh dialog from the object.
void FormworkSupportPage::hideStep()
{
    // the dialogs go with their copies: what was not written back is lost
    delete m_wood;
    delete m_load;
    delete m_floor;
    m_pagePara = ScaffoldSettings();
}

// The dialog is built once per showing, with the object's timber as its starting copy. Its lambdas
// give it the page's current board support and typed 纵距 at the moment the dialog asks, not at
// construction.
void FormworkSupportPage::editWood()
{
    FormworkSupport* s = support();
    if (!s) {
        return;
    }
    if (!m_wood) {
        WoodDialogUse use;
        use.kind = WoodDialogUse::Kind::FormworkSupport;
        use.arrangement = [this] { return list("cb_boardsupport")->currentIndex(); };
        use.referenceSpacingM = [this] { return spacingLa(); };
        m_wood = new TimberDialog(s->Wood, std::move(use), this);
    }
    // The page is marked modified before exec, whether the dialog ends with 确定 or 取消.
    markModified();
    m_wood->exec();
}

void FormworkSupportPage::editLoads()
{
    FormworkSupport* s = support();
    if (!s) {
        return;
    }
    if (!m_load) {
        // The dialog copies the object's loads, so what it holds reaches the object only through
        // writeBack.
        m_load = new FormworkLoadDialog(s->LoadParam, QStringLiteral("模板支架荷载参数"), this);
    }
    markModified();
    m_load->exec();
}

void FormworkSupportPage::editFloorBoard()
{
    FormworkSupport* s = support();
    if (!s) {
        return;
    }
    if (!m_floor) {
        // The slab dialog gets two callbacks, the pouring thickness and the code edition, and
        // reads them when needed. A load dialog opened later still feeds its thickness in.
        m_floor = new FloorSlabDialog(
            s->FloorBoard, [this] { return pouringThickness(); }, [this] { return codeEdition(); }, this);
    }
    markModified();
    m_floor->exec();
}
