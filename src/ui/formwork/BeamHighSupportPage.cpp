/*
 * Edits a beam support's frame and load components through one static binding table, in which each
 * row carries a control name, its label, a key, a pointer to a member of Load or Frame, a check
 * kind and a range. The constructor builds one control per row, wires exit checks and ties the
 * layout combo to the enabled state of the tube count and to the picture shown. showStep copies
 * the object's components into the page copies and fills the controls from them. writeBack checks
 * every entry, reads all controls into fresh copies with readInto and assigns them to the object
 * only when every read succeeds. The timber dialog is made on the first press of its button and
 * deleted on write-back or hide.
 */
#include "BeamHighSupportPage.h"

#include "TimberDialog.h"
#include "TimberHintDialog.h"
#include "analysis/InputRanges.h"
#include "calc/formwork/BeamHighSupport.h"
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

namespace {

using L = BeamHighSupportPage::Load;
using F = BeamHighSupportPage::Frame;
using K = PageControls::Check;
namespace R = InputRanges;

constexpr int kPictureHeight = 270; // the layout's picture on the page (px)
// Counted against bindings(): entries 0–11 bind Frame members (lb through fasternerCoefficient)
// and go to the frame group, while entries from Ed1_grider on go to the load group. A frame row
// added ahead of the loads needs this raised, or it lands in the load group.
constexpr size_t kFrameRows = 12;   // the table's first rows are the frame's group, the next the loads'

// Yields the class of a pointer-to-member type, so the visitors in readInto and showStep pick the
// Load or the Frame copy at compile time. For example, double Load::* gives Class = Load. Only the
// member-pointer specialization is defined, so any other type fails to compile.
template<class M> struct MemberOf;
template<class T, class C> struct MemberOf<T C::*>
{
    using Class = C;
};

} // namespace

const std::vector<BeamHighSupportPage::Binding>& BeamHighSupportPage::bindings()
{
    // Built once on first use as a function-local static. Row i here is m_controls[i] on the page,
    // so reordering rows moves controls between groups (kFrameRows) and changes which control each
    // cast in readInto and showStep sees. K::None rows leave their range at 0.
    static const std::vector<Binding> table{
        {"ed_lb_grider",
         QStringLiteral("立柱梁跨度方向间距l(m)"),
         QStringLiteral("Scaffoldpara.lb"),
         &F::lb,
         K::Real,
         R::formworkRowSpacing.min,
         R::formworkRowSpacing.max,
         {}},
        {"ed_h_grider",
         QStringLiteral("脚手架步距(m)"),
         QStringLiteral("Scaffoldpara.h"),
         &F::h,
         K::Real,
         R::beamSupportStep.min,
         R::beamSupportStep.max,
         {}},
        {"ed_la_grider",
         QStringLiteral("梁两侧立柱间距(m)"),
         QStringLiteral("Scaffoldpara.la"),
         &F::la,
         K::Real,
         R::beamSideSpacing.min,
         R::beamSideSpacing.max,
         {}},
        {"ed_a_grider",
         QStringLiteral("立杆上端伸出至模板支撑点长度a(m)"),
         QStringLiteral("Scaffoldpara.a"),
         &F::a,
         K::Real,
         R::standOuterLength.min,
         R::standOuterLength.max,
         {}},
        {"ed_high_grider",
         QStringLiteral("脚手架搭设高度(m)"),
         QStringLiteral("Scaffoldpara.High"),
         &F::High,
         K::Real,
         R::highSupportHeight.min,
         R::highSupportHeight.max,
         {}},
        // the scissor bracing picks μ1/μ2 of JGJ 130-2011 Appendix C (§6.9.3)
        {"cb_BracingType_grider",
         QStringLiteral("剪刀撑设置:"),
         QStringLiteral("Scaffoldpara.BracingType"),
         &F::BracingType,
         K::None,
         0,
         0,
         {QStringLiteral("普通型"), QStringLiteral("加强型")}},
        // B of the check H/B ≤ 3 (GB 55023-2022 §4.4.12); empty or 0: not entered
        {"ed_FrameWidth_grider",
         QStringLiteral("架体宽度B(m):"),
         QStringLiteral("Scaffoldpara.FrameWidth"),
         &F::FrameWidth,
         K::OptionalReal,
         R::supportFrameWidth.min,
         R::supportFrameWidth.max,
         {}},
        {"ed_sh_grider",
         QStringLiteral("梁底支撑横向钢管间距(m)"),
         QStringLiteral("Scaffoldpara.LbOfShpole"),
         &F::LbOfShpole,
         K::Real,
         R::beamTubeSpacing.min,
         R::beamTubeSpacing.max,
         {}},
        {"cb_sup_grider", QStringLiteral("承重架支设"), QStringLiteral("Scaffoldpara.LayTypeOfSupportFrame"),
         &F::LayTypeOfSupportFrame, K::None, 0, 0, layoutNames()},
        {"cb_tubeType_grider",
         QStringLiteral("钢管类型(mm)"),
         QStringLiteral("Scaffoldpara.TubeType"),
         &F::TubeType,
         K::None,
         0,
         0,
         {}},
        {"cbfastenerType_Girder",
         QStringLiteral("扣件连接方式"),
         QStringLiteral("Scaffoldpara.fastenerType"),
         &F::fastenerType,
         K::None,
         0,
         0,
         {QStringLiteral("单扣件"), QStringLiteral("双扣件")}},
        {"edfasternerCoefficient_hg",
         QStringLiteral("扣件抗滑承载力系数"),
         QStringLiteral("Scaffoldpara.fasternerCoefficient"),
         &F::fasternerCoefficient,
         K::Real,
         R::fastenerCoefficient.min,
         R::fastenerCoefficient.max,
         {}},
        {"Ed1_grider",
         QStringLiteral("模板与木块自重(kN/m²)"),
         QStringLiteral("Loadpara.DeadWeightOfFormWorkAndWood"),
         &L::DeadWeightOfFormWorkAndWood,
         K::Real,
         R::formworkDeadWeight.min,
         R::formworkDeadWeight.max,
         {}},
        {"Ed2_grider",
         QStringLiteral("混凝土和钢筋自重(kN/m³)"),
         QStringLiteral("Loadpara.DeadWeightOfSteelAndConcrete"),
         &L::DeadWeightOfSteelAndConcrete,
         K::Real,
         R::concreteDeadWeight.min,
         R::concreteDeadWeight.max,
         {}},
        // not wider than the columns beside the beam (checkOne)
        {"Ed3_grider",
         QStringLiteral("梁截面宽度 B(m)"),
         QStringLiteral("Loadpara.b"),
         &L::b,
         K::Real,
         R::beamWidth.min,
         R::beamWidth.max,
         {}},
        // not deeper than the support is high (checkOne)
        {"Ed4_grider",
         QStringLiteral("梁截面高度 D(m)"),
         QStringLiteral("Loadpara.d"),
         &L::d,
         K::Real,
         R::beamDepth.min,
         R::beamDepth.max,
         {}},
        {"Ed5_grider",
         QStringLiteral("倾倒混凝土荷载标准值(kN/m²)"),
         QStringLiteral("Loadpara.ConcreteDumpSTD"),
         &L::ConcreteDumpSTD,
         K::Real,
         R::beamDumpingLoad.min,
         R::beamDumpingLoad.max,
         {}},
        {"Ed6_grider",
         QStringLiteral("施工均布荷载标准值(kN/m²)"),
         QStringLiteral("Loadpara.ConstructStd"),
         &L::ConstructStd,
         K::Real,
         R::formworkConstructionLoad.min,
         R::formworkConstructionLoad.max,
         {}},
        // read by the layouts with a number of added tubes only; disabled for the others
        {"ed_NumberOfPole",
         QStringLiteral("梁底增加承重立杆根数"),
         QStringLiteral("Loadpara.NumberOfPole"),
         &L::NumberOfPole,
         K::Integer,
         R::beamStandingTubes.min,
         R::beamStandingTubes.max,
         {}},
        // free text, printed as typed
        {"ed_num_High",
         QStringLiteral("梁段信息"),
         QStringLiteral("Scaffoldpara.GirderNum"),
         &F::GirderNum,
         K::None,
         0,
         0,
         {}},
    };
    return table;
}

// readInto stores the combo's index, so an item's position in this list is the value stored in
// LayTypeOfSupportFrame and the number passed to layoutPicture and usesNumberOfPoles.
const QStringList& BeamHighSupportPage::layoutNames()
{
    static const QStringList names{
        QStringLiteral("无承重立杆，木方垂直梁截面"),   QStringLiteral("1根承重立杆，木方垂直梁截面"),
        QStringLiteral("2根承重立杆，木方垂直梁截面"),  QStringLiteral("多根承重立杆，木方垂直梁截面"),
        QStringLiteral("无承重立杆，木方平行梁截面A"),  QStringLiteral("无承重立杆，木方平行梁截面B"),
        QStringLiteral("多根承重立杆，木方顶托支撑"),   QStringLiteral("无承重立杆，圆木垂直梁截面"),
        QStringLiteral("1根承重立杆，圆木垂直梁截面"),  QStringLiteral("2根承重立杆，圆木垂直梁截面"),
        QStringLiteral("多根承重立杆，圆木垂直梁截面"),
    };
    return names;
}

// Layouts 7–10 have their own files, and 0–6 map to BeamHigh1 to BeamHigh7. Any other value falls
// back to BeamHigh1. For example, 3 gives "HighGirder/BeamHigh4.bmp", and -1 (no selection) gives
// "HighGirder/BeamHigh1.bmp". The path is relative, and the diagram button prefixes
// AppPaths::picPath().
QString BeamHighSupportPage::layoutPicture(int layout)
{
    switch (layout) {
    case 7:
        return QStringLiteral("HighGirder/无承重立杆支撑.bmp");
    case 8:
        return QStringLiteral("HighGirder/一根承重立杆支撑.bmp");
    case 9:
        return QStringLiteral("HighGirder/梁高圆木两根支撑.bmp");
    case 10:
        return QStringLiteral("HighGirder/多根承重立杆支撑.bmp");
    default:
        return QStringLiteral("HighGirder/BeamHigh%1.bmp").arg(layout >= 0 && layout <= 6 ? layout + 1 : 1);
    }
}

BeamHighSupportPage::BeamHighSupportPage(const QString& kindCaption, Host host, QWidget* parent)
    : ParameterPage(6, kindCaption, QString(), std::move(host), parent)
{
    setObjectName(QStringLiteral("ts_SetGirder"));
    auto* frameGroup = new QGroupBox(QStringLiteral("脚手架参数"), this);
    frameGroup->setObjectName(QStringLiteral("gb_Frame"));
    auto* frameGrid = new QGridLayout(frameGroup);
    auto* loadGroup = new QGroupBox(QStringLiteral("荷载参数"), this);
    loadGroup->setObjectName(QStringLiteral("gb_Load"));
    auto* loadGrid = new QGridLayout(loadGroup);
    // the beam segment's text is free: outside the groups, whose edits take digits only
    auto* textRow = new QWidget(this);
    textRow->setObjectName(QStringLiteral("pn_GirderNum"));
    auto* textGrid = new QGridLayout(textRow);
    textGrid->setContentsMargins(0, 0, 0, 0);

    const std::vector<Binding>& table = bindings();
    // Sized to the table and filled index for index. Every later loop pairs table[i] with
    // m_controls[i].
    m_controls.resize(table.size(), nullptr);
    for (size_t i = 0; i < table.size(); ++i) {
        const Binding& b = table[i];
        // ed_num_High is picked out by name even though it is a Frame row, so it goes to the plain
        // row and not to the frame group.
        QGridLayout* grid = qstrcmp(b.control, "ed_num_High") == 0 ? textGrid : (i < kFrameRows ? frameGrid : loadGrid);
        m_controls[i] = PageControls::addRow(grid, grid->rowCount(), b.control, b.label, b.items);
        // Only line edits with a check get an exit handler. The lambda keeps b by reference, which
        // points into the static table and so outlives the page.
        if (auto* e = qobject_cast<QLineEdit*>(m_controls[i]); e && b.check != K::None) {
            setExitHandler(e, [this, e, &b] { checkOne(e, b); });
        }
    }
    // Being outside both groups, this edit is not covered by the editCheckOnControls calls below,
    // so it gets its own textEdited hook. textEdited fires on user typing and not on setText, so
    // showStep filling it does not mark the page modified.
    auto* text = edit("ed_num_High");
    text->setMinimumWidth(300);
    text->setMaximumWidth(QWIDGETSIZE_MAX);
    connect(text, &QLineEdit::textEdited, this, [this] { markModified(); });
    // The empty stretch row after the last control keeps the rows packed at the top of each group.
    for (QGridLayout* grid : {frameGrid, loadGrid}) {
        grid->setVerticalSpacing(8);
        grid->setRowStretch(grid->rowCount(), 1);
    }
    editCheckOnControls(frameGroup, [this] { markModified(); });
    editCheckOnControls(loadGroup, [this] { markModified(); });

    img_Layout = new QLabel(this);
    img_Layout->setObjectName(QStringLiteral("img_Layout"));
    img_Layout->setAlignment(Qt::AlignCenter);
    img_Layout->setMinimumHeight(kPictureHeight);

    auto* left = new QVBoxLayout;
    left->addWidget(frameGroup);
    left->addWidget(textRow);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(loadGroup);
    right->addWidget(img_Layout, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(12);
    columns->addLayout(right, 1);
    body()->addLayout(columns);

    bt_WoodPara = new QPushButton(QStringLiteral("梁底木方参数"), this);
    bt_WoodPara->setObjectName(QStringLiteral("bt_WoodPara"));
    bt_Diagram = new QPushButton(QStringLiteral("梁高支撑简图"), this);
    bt_Diagram->setObjectName(QStringLiteral("bt_Diagram"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_WoodPara);
    buttons->addWidget(bt_Diagram);
    buttons->addStretch(1);
    body()->addLayout(buttons);

    // The layout combo's index changes re-run layoutChosen, including changes made by showStep's
    // selectStored.
    connect(list("cb_sup_grider"), &QComboBox::currentIndexChanged, this, &BeamHighSupportPage::layoutChosen);
    connect(bt_WoodPara, &QPushButton::clicked, this, &BeamHighSupportPage::editWood);
    // The picture is resolved at click time from the combo's current index, so it follows the
    // layout chosen even before a write-back.
    connect(bt_Diagram, &QPushButton::clicked, this, [this] {
        showPicture(QStringLiteral("梁高支撑简图"),
                    AppPaths::picPath() + layoutPicture(list("cb_sup_grider")->currentIndex()), this);
    });
    // Brings the tube count's enabled state and the picture in line with the combo's starting
    // index before any object is shown.
    layoutChosen();
}

BeamHighSupportPage::~BeamHighSupportPage() = default;

TimberDialog* BeamHighSupportPage::woodDialog() const
{
    return m_wood;
}

// The search is by object name over all descendants and gives nullptr when no match is found.
// Callers dereference the result, so the names passed must match the table's control names.
QLineEdit* BeamHighSupportPage::edit(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

QComboBox* BeamHighSupportPage::list(const char* name) const
{
    return findChild<QComboBox*>(QString::fromLatin1(name));
}

// dynamic_cast gives nullptr when the page's object is not a BeamHighSupport, and editWood then
// does nothing.
BeamHighSupport* BeamHighSupportPage::support() const
{
    return dynamic_cast<BeamHighSupport*>(object());
}

// The tube count edit and its label are enabled only for layouts 3, 6 and 10. For example, layout
// 3 enables them and layout 0 or -1 disables them. A disabled edit is skipped by checkEntries and
// keeps its stored value in readInto.
void BeamHighSupportPage::layoutChosen()
{
    const int layout = list("cb_sup_grider")->currentIndex();
    QLineEdit* poles = edit("ed_NumberOfPole");
    poles->setEnabled(usesNumberOfPoles(layout));
    // This is the row's label, found by "lb_" followed by the control's name.
    findChild<QLabel*>(QStringLiteral("lb_ed_NumberOfPole"))->setEnabled(poles->isEnabled());
    m_shownPicture = layoutPicture(layout);
    PageControls::showPicture(img_Layout, m_shownPicture, kPictureHeight);
}

// Lets the cross-checks compare against values typed but not yet written back. For example, if
// ed_la_grider reads "0.9" while the copy's la is 1.2, the result is 0.9; if it reads "abc", the
// result is 1.2.
double BeamHighSupportPage::typedOr(const char* control, double stored) const
{
    return textToReal(edit(control)->text().trimmed()).value_or(stored);
}

// Integer and OptionalReal rows get their range check only. Real rows are range-checked first,
// then Ed3 (width) and Ed4 (depth) are compared with the typed column spacing and height. For
// example, a width of 0.5 against a spacing of 0.4 is refused with widthRefusedText.
void BeamHighSupportPage::checkOne(QLineEdit* e, const Binding& b)
{
    if (b.check == K::Integer) {
        checkIntInput(e, static_cast<int>(b.min), static_cast<int>(b.max));
        return;
    }
    if (b.check == K::OptionalReal) {
        PageControls::checkOptionalReal(e, b.min, b.max);
        return;
    }
    if (!checkRealInput(e, b.min, b.max)) {
        return;
    }
    // The text is read again as a number once the range check has accepted it.
    const double value = *textToReal(e->text().trimmed());
    QString refused;
    if (qstrcmp(b.control, "Ed3_grider") == 0 && value > typedOr("ed_la_grider", m_pageFrame.la)) {
        refused = widthRefusedText();
    } else if (qstrcmp(b.control, "Ed4_grider") == 0 && value > typedOr("ed_high_grider", m_pageFrame.High)) {
        refused = depthRefusedText();
    }
    if (!refused.isEmpty()) {
        warnUser(refused);
        e->selectAll();
        e->setFocus();
        setInputError(true); // last: giving the focus runs the exit check of the edit left
    }
}

// Rows are checked in table order and the walk stops at the first one refused, so the focus and
// the error stay on that entry.
bool BeamHighSupportPage::checkEntries()
{
    const std::vector<Binding>& table = bindings();
    for (size_t i = 0; i < table.size(); ++i) {
        auto* e = qobject_cast<QLineEdit*>(m_controls[i]);
        // The K::None test comes first because combo rows give a null e. Every row with a check is
        // a line edit.
        if (table[i].check == K::None || !e->isEnabled()) {
            continue; // a value the layout does not read is never refused
        }
        // Cleared before each row, so that hasInputError reports this entry alone.
        setInputError(false);
        checkOne(e, table[i]);
        if (hasInputError()) {
            return false;
        }
    }
    return true;
}

// Works on local copies and assigns them to load and frame only when every row converts, so one
// failure leaves the caller's values unchanged. For example, an empty FrameWidth stores 0.0, while
// "abc" in any Real edit makes the whole read fail.
bool BeamHighSupportPage::readInto(Load& load, Frame& frame) const
{
    Load readLoad = load;
    Frame readFrame = frame;
    const std::vector<Binding>& table = bindings();
    for (size_t i = 0; i < table.size(); ++i) {
        const Binding& b = table[i];
        const bool ok = std::visit(
            [&](auto field) {
                using C = typename MemberOf<decltype(field)>::Class;
                auto& target = [&]() -> C& {
                    if constexpr (std::is_same_v<C, Load>) {
                        return readLoad;
                    } else {
                        return readFrame;
                    }
                }();
                using T = std::remove_reference_t<decltype(target.*field)>;
                // GirderNum is the only QString field; its text is taken untrimmed and without a
                // check.
                if constexpr (std::is_same_v<T, QString>) {
                    target.*field = static_cast<QLineEdit*>(m_controls[i])->text();
                    return true;
                } else {
                    if (auto* e = qobject_cast<QLineEdit*>(m_controls[i])) {
                        if (!e->isEnabled()) {
                            return true; // not read by the layout: the value stays
                        }
                        const QString text = e->text().trimmed();
                        if (b.check == K::OptionalReal && text.isEmpty()) {
                            return PageControls::storeNumber(target.*field, 0.0); // not entered
                        }
                        const std::optional<double> typed = textToReal(text);
                        return typed && PageControls::storeNumber(target.*field, *typed);
                    }
                    // Every control that is not a line edit is taken to be a combo, and its index
                    // is stored as the number.
                    const int index = static_cast<QComboBox*>(m_controls[i])->currentIndex();
                    // nothing chosen: the value stays
                    return index < 0 || PageControls::storeNumber(target.*field, index);
                }
            },
            b.field);
        if (!ok) {
            return false;
        }
    }
    load = readLoad;
    frame = readFrame;
    return true;
}

void BeamHighSupportPage::showStep(ProjectObject& obj)
{
    auto* s = dynamic_cast<BeamHighSupport*>(&obj);
    if (!s) {
        return;
    }
    // The copies are set first, so that typedOr fallbacks and the next readInto start from the
    // object's values.
    m_pageLoad = s->LoadPara;
    m_pageFrame = s->ScaffoldPara;
    const std::vector<Binding>& table = bindings();
    for (size_t i = 0; i < table.size(); ++i) {
        const Binding& b = table[i];
        std::visit(
            [&](auto field) {
                using C = typename MemberOf<decltype(field)>::Class;
                const C& source = [&]() -> const C& {
                    if constexpr (std::is_same_v<C, Load>) {
                        return m_pageLoad;
                    } else {
                        return m_pageFrame;
                    }
                }();
                using T = std::remove_cvref_t<decltype(source.*field)>;
                if constexpr (std::is_same_v<T, QString>) {
                    static_cast<QLineEdit*>(m_controls[i])->setText(source.*field);
                } else if (auto* e = qobject_cast<QLineEdit*>(m_controls[i])) {
                    e->setText(realToText(static_cast<double>(source.*field)));
                } else {
                    auto* combo = static_cast<QComboBox*>(m_controls[i]);
                    // Rows with no fixed items (the tube type) get their list filled here before
                    // the stored value is selected.
                    if (b.items.isEmpty()) {
                        PageControls::fillTubeList(combo);
                    }
                    PageControls::selectStored(combo, static_cast<double>(source.*field));
                }
            },
            b.field);
    }
    // Called directly because selectStored may leave the index unchanged, in which case no signal
    // runs layoutChosen.
    layoutChosen();
}

// An object of another type returns true so it does not block leaving the page. The field checks
// run before the read, so a per-field message and focus come first, and the general message
// appears only when a conversion still fails.
bool BeamHighSupportPage::writeBack(ProjectObject& obj)
{
    auto* s = dynamic_cast<BeamHighSupport*>(&obj);
    if (!s) {
        return true;
    }
    if (!checkEntries()) {
        return false;
    }
    Load load = m_pageLoad;
    Frame frame = m_pageFrame;
    if (!readInto(load, frame)) {
        warnUser(writeBackFailedMessage());
        return false;
    }
    m_pageLoad = load;
    m_pageFrame = frame;
    // The object's components are changed only here, after both checks have passed.
    s->LoadPara.assign(m_pageLoad);
    s->ScaffoldPara.assign(m_pageFrame);
    if (m_wood) {
        s->Wood.assign(m_wood->wood());
    }
    // the object holds what the dialog held: the next press starts again from it
    delete m_wood;
    return true;
}

void BeamHighSupportPage::hideStep()
{
    // the dialog goes with its copy: what was not written back is lost
    delete m_wood;
    // The copies go back to their defaults until the next showStep fills them.
    m_pageLoad = Load();
    m_pageFrame = Frame();
}

// The dialog starts from the object's Wood and asks the page through callbacks for the current
// layout index and the typed lb spacing. It is parented to the page. The page is marked modified
// on every press, before exec, whatever the dialog ends with.
void BeamHighSupportPage::editWood()
{
    BeamHighSupport* s = support();
    if (!s) {
        return;
    }
    if (!m_wood) {
        WoodDialogUse use;
        use.kind = WoodDialogUse::Kind::BeamHighSupport;
        use.arrangement = [this] { return list("cb_sup_grider")->currentIndex(); };
        use.referenceSpacingM = [this] { return typedOr("ed_lb_grider", m_pageFrame.lb); };
        m_wood = new TimberDialog(s->Wood, std::move(use), this);
    }
    markModified();
    m_wood->exec();
}
