/*
 * Edits a floor-standing platform through two static tables of rows, base parameters and loads.
 * Each row names a control, its label, a key, a member pointer, a check with its range and any
 * list items. addRows builds the controls from a table in table order, so each control vector
 * lines up index for index with its table; checkEntries and firstNotANumber rely on that. showStep
 * copies the object's BasePara and LoadParam into page copies and shows them. writeBack refuses
 * non-numbers, then runs the range checks, then reads into temporaries before assigning. The tube
 * spacing also has to stay below the transverse spacing.
 */
#include "FloorStandingPlatformPage.h"

#include "analysis/InputRanges.h"
#include "calc/platform/FloorStandingPlatform.h"
#include "core/AppPaths.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "ui/InputChecks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

namespace {

using K = PageControls::Check;
namespace R = InputRanges;

// Used both as the label's minimum height and as the height the sketch is scaled to.
constexpr int kPictureHeight = 330; // the platform's sketch on the page (px)

const char* const kTransverse = "ed1";
const char* const kTubeSpacing = "Ed_intervalSpace";
const char* const kFastener = "cbfastenerType_plat";

QString diagramPicture()
{
    return QStringLiteral("GroundPlat/diagram.bmp");
}

// A row of a number edit with a real-number check over the given range.
template<class Row, class Member>
Row real(const char* control, const char* label, const char* key, Member field, InputRange range)
{
    return {control, QString::fromUtf8(label), QString::fromUtf8(key), field, K::Real, range.min, range.max, {}};
}

// A list row with no check. Its items come from the caller, and an empty list is filled elsewhere.
template<class Row, class Member>
Row choice(const char* control, const char* label, const char* key, Member field, QStringList items)
{
    return {control, QString::fromUtf8(label), QString::fromUtf8(key), field, K::None, 0, 0, std::move(items)};
}

// The label, edit or list of each row into `grid`, its check on leaving an edit.
template<class Row>
std::vector<QWidget*> addRows(QGridLayout* grid, const std::vector<Row>& table,
                              const std::function<void(QLineEdit*, const Row&)>& check)
{
    // The exit handler holds a reference to the row itself; the rows it gets come from the static
    // tables, which outlive the page.
    std::vector<QWidget*> controls;
    for (const Row& b : table) {
        QWidget* control = PageControls::addRow(grid, grid->rowCount(), b.control, b.label, b.items);
        if (auto* e = qobject_cast<QLineEdit*>(control); e && b.check != K::None) {
            setExitHandler(e, [e, &b, check] { check(e, b); });
        }
        controls.push_back(control);
    }
    grid->setVerticalSpacing(8);
    // The stretch goes into the row after the last one, so the rows stay packed at the top of the
    // group.
    grid->setRowStretch(grid->rowCount(), 1);
    return controls;
}

} // namespace

const std::vector<FloorStandingPlatformPage::BaseBinding>& FloorStandingPlatformPage::baseBindings()
{
    using B = Base;
    // Built once on the first call. The order here is the order of the controls, and the indices
    // of m_baseControls follow it.
    static const std::vector<BaseBinding> table{
        real<BaseBinding>(kTransverse, "立柱横向间距或排距la(m)", "Basepara.Lb", &B::Lb, R::platTransverse),
        real<BaseBinding>("ed2", "立柱纵向间距lb(m)", "Basepara.La", &B::La, R::platLongitudinal),
        real<BaseBinding>("ed3", "脚手架步距h(m)", "Basepara.h", &B::h, R::platStep),
        real<BaseBinding>("ed4", "脚手架搭设高度H(m)", "Basepara.High", &B::High, R::platHeight),
        real<BaseBinding>("ed5", "立杆上端伸出至模板支撑点的长度a(m)", "Basepara.StandPoleOuterLen",
                          &B::StandPoleOuterLen, R::platOuterLength),
        // the tube sizes of the reference data
        choice<BaseBinding>("cb1", "钢管类型(mm)", "Basepara.SteelTubeType", &B::SteelTubeType, {}),
        // below the transverse spacing in mm as well (checkOne)
        real<BaseBinding>(kTubeSpacing, "平台底钢管间距离(mm)", "Basepara.BoardSupportDistance",
                          &B::BoardSupportDistance, R::platTubeSpacing),
        choice<BaseBinding>(kFastener, "扣件连接方式", "Basepara.fastenerType", &B::fastenerType,
                            {QStringLiteral("单扣件"), QStringLiteral("双扣件")}),
        real<BaseBinding>("edfasternerCoefficient_plat", "扣件抗滑承载力系数", "Basepara.fasternerCoefficient",
                          &B::fasternerCoefficient, R::fastenerCoefficient),
    };
    return table;
}

const std::vector<FloorStandingPlatformPage::LoadBinding>& FloorStandingPlatformPage::loadBindings()
{
    using L = Load;
    static const std::vector<LoadBinding> table{
        real<LoadBinding>("Edit1", "脚手板自重(kN/m²)", "LoadParam.ScaffoldBoardDeadWeight",
                          &L::ScaffoldBoardDeadWeight, R::platBoardWeight),
        // a line load on every longitudinal tube
        real<LoadBinding>("Edit2", "栏杆自重(kN/m)", "LoadParam.HandrailW", &L::HandrailW, R::platHandrail),
        real<LoadBinding>("Edit3", "材料堆放最大荷载(kN/m²)", "LoadParam.MaterialDumpStd", &L::MaterialDumpStd,
                          R::platMaterial),
        real<LoadBinding>("Edit4", "施工均布荷载标准值(kN/m²)", "LoadParam.ConstructStd", &L::ConstructStd,
                          R::platConstruction),
    };
    return table;
}

FloorStandingPlatformPage::FloorStandingPlatformPage(const QString& kindCaption, Host host, QWidget* parent)
    : ParameterPage(7, kindCaption, QString(), std::move(host), parent)
{
    setObjectName(QStringLiteral("ts_SetGroundPlatRoof"));
    auto* baseGroup = new QGroupBox(QStringLiteral("基本参数"), this);
    baseGroup->setObjectName(QStringLiteral("gb_Base"));
    auto* loadGroup = new QGroupBox(QStringLiteral("荷载参数"), this);
    loadGroup->setObjectName(QStringLiteral("gb_Load"));
    // Both tables route their exit checks through checkOne, which adds the tube spacing rule to
    // the range check.
    m_baseControls
        = addRows<BaseBinding>(new QGridLayout(baseGroup), baseBindings(),
                               [this](QLineEdit* e, const BaseBinding& b) { checkOne(e, b.check, b.min, b.max); });
    m_loadControls
        = addRows<LoadBinding>(new QGridLayout(loadGroup), loadBindings(),
                               [this](QLineEdit* e, const LoadBinding& b) { checkOne(e, b.check, b.min, b.max); });
    // Edits in either group mark the page modified.
    editCheckOnControls(baseGroup, [this] { markModified(); });
    editCheckOnControls(loadGroup, [this] { markModified(); });
    // a stored number keeps all its digits when shown (the key filter's limit of 10 is for typing)
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        e->setMaxLength(20);
    }

    img_Plat = new QLabel(this);
    img_Plat->setObjectName(QStringLiteral("img_Plat"));
    img_Plat->setAlignment(Qt::AlignCenter);
    img_Plat->setMinimumHeight(kPictureHeight);
    // The same picture in full size opens from the 落地平台简图 button.
    PageControls::showPicture(img_Plat, diagramPicture(), kPictureHeight);

    auto* left = new QVBoxLayout;
    left->addWidget(baseGroup);
    left->addWidget(loadGroup);
    left->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(12);
    columns->addWidget(img_Plat, 1);
    body()->addLayout(columns);

    bt_Diagram = new QPushButton(QStringLiteral("落地平台简图"), this);
    bt_Diagram->setObjectName(QStringLiteral("bt_Diagram"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_Diagram);
    buttons->addStretch(1);
    body()->addLayout(buttons);
    connect(bt_Diagram, &QPushButton::clicked, this,
            [this] { showPicture(QStringLiteral("落地平台简图"), AppPaths::picPath() + diagramPicture(), this); });
}

FloorStandingPlatformPage::~FloorStandingPlatformPage() = default;

// Finds a control by its object name, giving nullptr if none has that name; checkOne and showStep
// use the table's names with these.
QLineEdit* FloorStandingPlatformPage::edit(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

QComboBox* FloorStandingPlatformPage::list(const char* name) const
{
    return findChild<QComboBox*>(QString::fromLatin1(name));
}

void FloorStandingPlatformPage::checkOne(QLineEdit* e, PageControls::Check check, double min, double max)
{
    // Whole-number rows get only the integer range check; the spacing rule below applies only to
    // real rows.
    if (check == K::Integer) {
        checkIntInput(e, static_cast<int>(min), static_cast<int>(max));
        return;
    }
    // The spacing rule runs only after the range check passes, and only for the tube spacing edit.
    if (!checkRealInput(e, min, max) || e->objectName() != QLatin1String(kTubeSpacing)) {
        return;
    }
    // the deck tubes lie across the transverse tube: their spacing is less than its span
    const double transverse = textToReal(edit(kTransverse)->text().trimmed()).value_or(m_pageBase.Lb);
    // the spacing in mm, rid of the last bits of the metre-to-millimetre product
    if (*textToReal(e->text().trimmed()) >= std::round(transverse * 1e9) / 1e6) {
        warnUser(spacingRefusedText());
        e->selectAll();
        e->setFocus();
        setInputError(true); // last: giving the focus runs the exit check of the edit left
    }
}

bool FloorStandingPlatformPage::checkEntries()
{
    // The input error is cleared before each row, so hasInputError reports only that row's check.
    // The loop stops at the first rejected row, with that edit focused.
    auto run = [this](const auto& table, const std::vector<QWidget*>& controls) {
        for (size_t i = 0; i < table.size(); ++i) {
            if (table[i].check == K::None) {
                continue;
            }
            setInputError(false);
            checkOne(static_cast<QLineEdit*>(controls[i]), table[i].check, table[i].min, table[i].max);
            if (hasInputError()) {
                return false;
            }
        }
        return true;
    };
    // The base rows are checked before the load rows, so the first bad entry in page order is the
    // one reported.
    return run(baseBindings(), m_baseControls) && run(loadBindings(), m_loadControls);
}

QLineEdit* FloorStandingPlatformPage::firstNotANumber() const
{
    // List controls fail the cast and are skipped. The first edit whose text does not parse, base
    // rows first, is returned.
    for (const std::vector<QWidget*>* controls : {&m_baseControls, &m_loadControls}) {
        for (QWidget* control : *controls) {
            auto* e = qobject_cast<QLineEdit*>(control);
            if (e && !textToReal(e->text().trimmed())) {
                return e;
            }
        }
    }
    return nullptr;
}

void FloorStandingPlatformPage::showStep(ProjectObject& obj)
{
    auto* p = dynamic_cast<FloorStandingPlatform*>(&obj);
    if (!p) {
        return;
    }
    m_pageBase = p->BasePara;
    m_pageLoad = p->LoadParam;
    // The tube list is filled before the controls are shown, so the stored tube type has an item
    // to select.
    PageControls::fillTubeList(list("cb1"));
    PageControls::showControls(m_baseControls, baseBindings(), m_pageBase);
    PageControls::showControls(m_loadControls, loadBindings(), m_pageLoad);
    // any fastener type but 0 is a double fastener
    list(kFastener)->setCurrentIndex(m_pageBase.fastenerType != 0 ? 1 : 0);
}

bool FloorStandingPlatformPage::writeBack(ProjectObject& obj)
{
    auto* p = dynamic_cast<FloorStandingPlatform*>(&obj);
    if (!p) {
        return true;
    }
    // Texts that are not numbers are refused before the range checks, with the save-failed message
    // and the edit selected.
    if (QLineEdit* e = firstNotANumber()) {
        warnUser(saveFailedText());
        e->selectAll();
        e->setFocus();
        return false;
    }
    if (!checkEntries()) {
        return false;
    }
    // Reading into temporaries keeps the page copies unchanged if either read fails.
    Base base = m_pageBase;
    Load load = m_pageLoad;
    if (!PageControls::readControls(m_baseControls, baseBindings(), base)
        || !PageControls::readControls(m_loadControls, loadBindings(), load)) {
        warnUser(saveFailedText());
        return false;
    }
    // A stored non-zero fastener type survives while the list still reads 1. For example, a stored
    // 2 stays 2, whereas choosing 单扣件 writes 0.
    if (m_pageBase.fastenerType != 0 && base.fastenerType == 1) {
        base.fastenerType = m_pageBase.fastenerType; // a double fastener as it was stored
    }
    m_pageBase = base;
    m_pageLoad = load;
    p->BasePara.assign(m_pageBase);
    p->LoadParam.assign(m_pageLoad);
    return true;
}

void FloorStandingPlatformPage::hideStep()
{
    // Resetting the copies means nothing from this object remains for the next object shown on the
    // page.
    m_pageBase = Base();
    m_pageLoad = Load();
}
