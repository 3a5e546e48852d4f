/*
 * Builds the parameter page for an UnloadingPlatform from one static table of bindings, whose
 * order sets the layout, the index of each control in m_controls and the order of checks and
 * write-back. The constructor consumes the table group by group, making an edit or a list per row
 * and wiring exit checks. showStep fills the lists from the reference data before copying each
 * field into its control, so stored texts can match items. writeBack checks, reads every control
 * into a buffer and only then assigns, and hideStep drops the cached board and handrail rows that
 * the two kind handlers read by list index.
 */
#include "UnloadingPlatformPage.h"

#include "analysis/InputRanges.h"
#include "calc/platform/UnloadingPlatform.h"
#include "core/AppPaths.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "ui/InputChecks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <optional>

namespace {

using K = PageControls::Check;
using T = UnloadingPlatform;
using Binding = UnloadingPlatformPage::Binding;
namespace R = InputRanges;

// Object names shared by the table and the later lookups through list() and edit(), so a rename
// must happen in both places.
const char* const kBoardKind = "cb_scaffoldBoardTypeS";
const char* const kBoardWeight = "ed_STDofScaffoldBoard";
const char* const kHandrailKind = "cb_HandrailTypeS";
const char* const kHandrailWeight = "ed_STDofHandrail";
const char* const kPriGirder = "cb_PriGirderTypeS";
const char* const kSecGirder = "cb_SecGirderTypeS";

constexpr int kPictureHeight = 170; // the platform's sketch on the page (px)

// Relative to the picture folder: the page's sketch uses it as it stands, while the diagram button
// prefixes AppPaths::picPath().
QString diagramPicture()
{
    return QStringLiteral("RaisePlat/simple.bmp");
}

// The groups of the page: caption, object name and the number of rows of the table they take.
struct Group
{
    const char* caption;
    const char* name;
    size_t rows;
};
// Rows are taken from the table one after another, so the counts must add up to its size: 6 + 6 +
// 3 + 6 = 21. Changing a count or reordering the table moves controls into another group.
constexpr Group kGroups[] = {
    {"荷载参数", "gb_Load", 6},
    {"悬挑参数", "gb_Rope", 6},
    {"卸料平台参数", "gb_Plat", 3},
    {"水平支撑梁", "gb_Girder", 6},
};

// An edit's binding: no list items, and the range's min and max are kept for both the exit check
// and checkEntries.
Binding number(const char* control, const char* label, const char* key, double T::*field, K check, InputRange range)
{
    return {control, QString::fromUtf8(label), QString::fromUtf8(key), field, check, range.min, range.max, {}};
}

// A list's binding: no check and a range of 0 to 0, which is never read because only edits are
// checked.
Binding text(const char* control, const char* label, const char* key, QString T::*field, QStringList items = {})
{
    return {control, QString::fromUtf8(label), QString::fromUtf8(key), field, K::None, 0, 0, std::move(items)};
}

// Selects the item with the stored text; a text the list lacks is shown over no selection, and the write-back keeps
// it.
void showText(QComboBox* list, const QString& stored)
{
    // findText gives -1 for a missing text, and setCurrentIndex(-1) clears the selection so the
    // placeholder shows it. For example, a stored size the table lacks stays visible with index
    // -1, and writeBack then leaves the field untouched.
    const int index = list->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive);
    list->setPlaceholderText(index < 0 ? stored : QString());
    list->setCurrentIndex(index);
}

void refill(QComboBox* list, const QStringList& items)
{
    // Clearing also drops the current selection; showStep sets it again after filling.
    const QSignalBlocker quiet(list); // filling is not an edit
    list->clear();
    list->addItems(items);
}

// One text per row in row order, so list index i is row i of `rows`; the kind handlers depend on
// this.
QStringList column(const SqlRows& rows, const QString& name)
{
    QStringList texts;
    for (int i = 0; i < rows.count(); ++i) {
        texts << rows.text(i, name);
    }
    return texts;
}

} // namespace

const std::vector<Binding>& UnloadingPlatformPage::bindings()
{
    static const std::vector<Binding> table{
        // loads
        text(kBoardKind, "脚手板类别", "ScaffoldBoardTypeS", &T::ScaffoldBoardTypeS),
        number(kBoardWeight, "脚手板自重标准值(kN/m²)", "STDofScaffoldBoard", &T::STDofScaffoldBoard, K::Real,
               R::raiseBoardWeight),
        text(kHandrailKind, "栏杆、挡杆类别", "HandrailTypeS", &T::HandrailTypeS),
        // a line load along the main beam
        number(kHandrailWeight, "栏杆挡脚手板自重标准值(kN/m)", "STDofHandrail", &T::STDofHandrail, K::Real,
               R::raiseHandrail),
        number("ed_ConstructSTD", "施工人员等荷载(kN/m²)", "ConstructSTD", &T::ConstructSTD, K::Real,
               R::raiseConstruction),
        number("ed_PilingupLoad", "堆放荷载(kN)", "PilingupLoad", &T::PilingupLoad, K::Real, R::raisePiling),
        // ropes
        number("ed_Li", "内侧钢绳与墙的距离(m)", "Li", &T::Li, K::Real, R::raiseInnerRope),
        number("ed_Lio", "外侧钢绳与内侧钢绳之间的距离(m)", "Lio", &T::Lio, K::Real, R::raiseRopeGap),
        number("ed_lw", "上部拉绳点与墙支点的距离(m)", "lw", &T::Lw, K::Real, R::raiseAnchorHeight),
        text("cb_CalConditionS", "计算条件", "CalConditionS", &T::CalConditionS, T::conditions()),
        number("ed_d", "预埋件的直径(mm)", "d", &T::D, K::Integer, R::raiseEmbedded),
        number("ed_k", "钢丝绳安全系数K", "K", &T::K, K::Integer, R::raiseRopeSafety),
        // the platform
        number("ed_Lraise", "水平钢梁悬挑长度(m)", "Lraise", &T::Lraise, K::Real, R::raiseProjection),
        number("ed_Lanchor", "水平钢梁锚固长度(m)", "Lanchor", &T::Lanchor, K::Real, R::raiseAnchorage),
        number("ed_calWidth", "计算宽度(m)", "calWidth", &T::calWidth, K::Real, R::raiseWidth),
        // beams: each channel's size, its orientation beside it
        text(kPriGirder, "主梁槽钢型号", "PriGirderTypeS", &T::PriGirderTypeS),
        text("cb_PriGirderTypeS2", "", "PriGirderTypeS2", &T::PriGirderTypeS2, T::orientations()),
        text(kSecGirder, "次梁槽钢型号", "SecGirderTypeS", &T::SecGirderTypeS),
        text("cb_SecGirderTypeS2", "", "SecGirderTypeS2", &T::SecGirderTypeS2, T::orientations()),
        number("ed_Lsecgirder", "次梁槽钢距(m)", "Lsecgirder", &T::Lsecgirder, K::Real, R::raiseSpacing),
        number("ed_LSecGirder2", "最近次梁与墙的最大允许距离(m)", "Lsecgirder2", &T::Lsecgirder2, K::Real,
               R::raiseRemainder),
    };
    return table;
}

UnloadingPlatformPage::UnloadingPlatformPage(const QString& kindCaption, Host host, QWidget* parent)
    : ParameterPage(9, kindCaption, QString(), std::move(host), parent)
{
    setObjectName(QStringLiteral("Ts_RaisePlat"));
    const std::vector<Binding>& table = bindings();
    m_controls.reserve(table.size());
    std::vector<QGroupBox*> groups;
    // Not reset per group: each group continues where the previous one stopped. For example, the
    // ropes group takes rows 6 to 11.
    size_t row = 0;
    for (const Group& g : kGroups) {
        auto* box = new QGroupBox(QString::fromUtf8(g.caption), this);
        box->setObjectName(QString::fromLatin1(g.name));
        auto* grid = new QGridLayout(box);
        grid->setVerticalSpacing(8);
        for (size_t end = row + g.rows; row < end; ++row) {
            const Binding& b = table[row];
            QWidget* control = nullptr;
            // An unlabelled binding goes into column 2 of the grid's last row, so it must directly
            // follow a labelled list in the same group.
            if (b.label.isEmpty()) {
                // beside the list before it, in the row of its label
                auto* combo = new QComboBox(box);
                combo->setObjectName(QString::fromLatin1(b.control));
                combo->addItems(b.items);
                combo->setMinimumWidth(100);
                grid->addWidget(combo, grid->rowCount() - 1, 2, Qt::AlignLeft);
                control = combo;
            } else {
                control = PageControls::addRow(grid, grid->rowCount(), b.control, b.label, b.items);
            }
            // The handlers keep a reference to the binding, which stays valid because the table is
            // a function-local static. Integer ranges are cut to int for the check.
            if (auto* e = qobject_cast<QLineEdit*>(control)) {
                if (b.check == K::Integer) {
                    setExitHandler(e, [e, &b] { checkIntInput(e, static_cast<int>(b.min), static_cast<int>(b.max)); });
                } else {
                    setExitHandler(e, [e, &b] { checkRealInput(e, b.min, b.max); });
                }
            }
            m_controls.push_back(control);
        }
        // The extra column and the empty row after the last take the spare space, keeping the rows
        // packed at the top left.
        grid->setColumnStretch(3, 1);
        grid->setRowStretch(grid->rowCount(), 1);
        editCheckOnControls(box, [this] { markModified(); });
        groups.push_back(box);
    }
    // a stored number keeps all its digits when shown (the key filter's limit of 10 is for typing)
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        e->setMaxLength(20);
    }

    img_Plat = new QLabel(this);
    img_Plat->setObjectName(QStringLiteral("img_Plat"));
    img_Plat->setAlignment(Qt::AlignCenter);
    PageControls::showPicture(img_Plat, diagramPicture(), kPictureHeight);

    // groups follows kGroups: loads, platform and the sketch on the left; ropes and beams on the
    // right.
    auto* left = new QVBoxLayout;
    left->addWidget(groups[0]);
    left->addWidget(groups[2]);
    left->addWidget(img_Plat);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(groups[1]);
    right->addWidget(groups[3]);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(12);
    columns->addLayout(right);
    columns->addStretch(1);
    body()->addLayout(columns);

    bt_Diagram = new QPushButton(QStringLiteral("悬挑卸料平台简图"), this);
    bt_Diagram->setObjectName(QStringLiteral("bt_Diagram"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_Diagram);
    buttons->addStretch(1);
    body()->addLayout(buttons);

    // only the user's choice sets a weight: showing a stored object sets the list without this signal
    connect(list(kBoardKind), &QComboBox::activated, this, &UnloadingPlatformPage::boardKindChosen);
    connect(list(kHandrailKind), &QComboBox::activated, this, &UnloadingPlatformPage::handrailKindChosen);
    connect(bt_Diagram, &QPushButton::clicked, this,
            [this] { showPicture(QStringLiteral("简图"), AppPaths::picPath() + diagramPicture(), this); });
}

UnloadingPlatformPage::~UnloadingPlatformPage() = default;

QLineEdit* UnloadingPlatformPage::edit(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

QComboBox* UnloadingPlatformPage::list(const char* name) const
{
    return findChild<QComboBox*>(QString::fromLatin1(name));
}

void UnloadingPlatformPage::fillLists()
{
    QStringList channels;
    try {
        // If a query throws, the assignments before it stand and the rest keep their previous
        // rows. After hideStep those are empty, so the lists below are rebuilt from whatever the
        // members hold.
        m_boardKinds
            = referenceData().openSql(QStringLiteral("select * from DeadWeightOfScaffoldBoard order by TypeId"));
        m_handrailKinds = referenceData().openSql(QStringLiteral("select * from DeadWeightOfHandrail order by TypeId"));
        channels = column(referenceData().openSql(
                              QStringLiteral("select TypeCaption from SlotSteelParaOfHoriGirder order by TypeId")),
                          QStringLiteral("TypeCaption"));
    } catch (const YsError&) {
        // the data module warned when it failed to open; the lists stay empty and the stored texts are kept
    }
    refill(list(kBoardKind), column(m_boardKinds, QStringLiteral("Type")));
    refill(list(kHandrailKind), column(m_handrailKinds, QStringLiteral("Type")));
    // The main and secondary beam lists offer the same channel captions.
    refill(list(kPriGirder), channels);
    refill(list(kSecGirder), channels);
}

// index is the list row, which matches the row of m_boardKinds because the list was built from
// that table in order; a row outside it, such as -1, changes nothing.
void UnloadingPlatformPage::boardKindChosen(int index)
{
    // the weight of the row listed, whatever its TypeId
    if (index >= 0 && index < m_boardKinds.count()) {
        // The entry is filled by code, so the page is marked modified explicitly.
        edit(kBoardWeight)->setText(realToText(m_boardKinds.number(index, QStringLiteral("Value"))));
        markModified();
    }
}

void UnloadingPlatformPage::handrailKindChosen(int index)
{
    if (index >= 0 && index < m_handrailKinds.count()) {
        edit(kHandrailWeight)->setText(realToText(m_handrailKinds.number(index, QStringLiteral("Value"))));
        markModified();
    }
}

// Walks the table and m_controls in step, skipping the lists, and stops at the first edit whose
// range or number check fails.
bool UnloadingPlatformPage::checkEntries()
{
    const std::vector<Binding>& table = bindings();
    for (size_t i = 0; i < table.size(); ++i) {
        auto* e = qobject_cast<QLineEdit*>(m_controls[i]);
        if (!e) {
            continue;
        }
        const Binding& b = table[i];
        const bool ok = b.check == K::Integer ? checkIntInput(e, static_cast<int>(b.min), static_cast<int>(b.max))
                                              : checkRealInput(e, b.min, b.max);
        if (!ok) {
            return false;
        }
    }
    return true;
}

void UnloadingPlatformPage::showStep(ProjectObject& obj)
{
    // Any other object kind leaves the page as it is.
    auto* p = dynamic_cast<UnloadingPlatform*>(&obj);
    if (!p) {
        return;
    }
    // Lists first: showText can only select items that are already there.
    fillLists();
    const std::vector<Binding>& table = bindings();
    for (size_t i = 0; i < table.size(); ++i) {
        QWidget* control = m_controls[i];
        // The casts rely on each text binding having produced a QComboBox and each number binding
        // a QLineEdit.
        std::visit(
            [p, control](auto field) {
                if constexpr (std::is_same_v<decltype(field), QString T::*>) {
                    showText(static_cast<QComboBox*>(control), p->*field);
                } else {
                    static_cast<QLineEdit*>(control)->setText(realToText(p->*field));
                }
            },
            table[i].field);
    }
}

bool UnloadingPlatformPage::writeBack(ProjectObject& obj)
{
    // For another object kind there is nothing to write, and returning true does not block the
    // caller.
    auto* p = dynamic_cast<UnloadingPlatform*>(&obj);
    if (!p) {
        return true;
    }
    if (!checkEntries()) {
        return false;
    }
    // every control read before the object changes: all of them reach it or none
    const std::vector<Binding>& table = bindings();
    // One slot per binding; an empty slot means that field is left as stored.
    std::vector<std::optional<std::variant<double, QString>>> read(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        if (auto* e = qobject_cast<QLineEdit*>(m_controls[i])) {
            // Even after the range checks, a text that does not convert stops everything before
            // any field is assigned.
            const std::optional<double> v = textToReal(e->text().trimmed());
            if (!v) {
                warnUser(writeBackFailedMessage());
                return false;
            }
            read[i] = *v;
        } else if (auto* combo = static_cast<QComboBox*>(m_controls[i]); combo->currentIndex() >= 0) {
            read[i] = combo->currentText();
        } // nothing chosen: the stored text stays
    }
    for (size_t i = 0; i < table.size(); ++i) {
        if (!read[i]) {
            continue;
        }
        std::visit(
            [p, &value = *read[i]](auto field) {
                using V = std::remove_reference_t<decltype(p->*field)>;
                // V is double for number fields and QString for text fields, matching what the
                // first loop read from that control's kind.
                p->*field = std::get<V>(value);
            },
            table[i].field);
    }
    return true;
}

// With empty rows, the kind handlers ignore every index until the next showStep fills them again.
void UnloadingPlatformPage::hideStep()
{
    m_boardKinds = SqlRows();
    m_handrailKinds = SqlRows();
}
