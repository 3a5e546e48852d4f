/*
 * Builds the scaffold parameter panel from one static binding table and moves values between its
 * controls and a ScaffoldSettings object. The constructor creates a line edit, combo box or titled
 * radio group for each binding. It keeps each control in m_controls, and each button group in
 * m_groups, at the binding's table index, then lays the controls out in two columns by object
 * name. setFrom writes fields into the controls, checkEntries runs the edits' range checks, and
 * readInto copies the controls back into a settings object only when every entry converts. All
 * three walk the table in order and rely on that shared indexing.
 */
#include "ScaffoldFrame.h"

#include "InputChecks.h"
#include "ParameterPage.h"
#include "analysis/InputRanges.h"
#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

namespace {

using E = ScaffoldSettings;
using C = ScaffoldFrame::Control;
using K = ScaffoldFrame::Check;

// Items of the two single/double fastener option groups; their radio ids 0 and 1 are the values
// stored in the fields.
const QStringList kSingleDouble{QStringLiteral("单扣件"), QStringLiteral("双扣件")};

} // namespace

namespace {

using B = ScaffoldFrame::Binding;
using F = ScaffoldFrame::Field;

// Builds an edit binding. Leaving the check at KeysOnly gives no exit check and no range. A
// cantilever range left at 0..0 makes minOf and maxOf fall back to min and max, because they only
// switch when the two cantilever bounds differ.
B editRow(const char* control, const QString& label, const QString& key, F field, K check = K::KeysOnly, double min = 0,
          double max = 0, double cantileverMin = 0, double cantileverMax = 0)
{
    return B{control, C::Edit, label, key, field, check, min, max, cantileverMin, cantileverMax, {}};
}

// Builds an option group or list binding; these carry no range, since their value is the index of
// the chosen item.
B choiceRow(const char* control, C type, const QString& label, const QString& key, F field, const QStringList& items)
{
    return B{control, type, label, key, field, K::KeysOnly, 0, 0, 0, 0, items};
}

} // namespace

const std::vector<ScaffoldFrame::Binding>& ScaffoldFrame::bindings()
{
    // A function-local static, built once on first call and kept for the program's life, so the
    // Binding references captured by the exit handlers stay valid. The order here is the index
    // into m_controls and m_groups and the order in which checkEntries stops at the first refusal.
    // The tube list is the only list given no items; setFrom fills it from the reference data.
    static const std::vector<Binding> table{
        editRow("ed_lb", QStringLiteral("横向间距或排距(m)"), QStringLiteral("ExPara.Lb"), &E::Lb, K::Real,
                InputRanges::spacing.min, InputRanges::spacing.max),
        editRow("ed_h", QStringLiteral("步距(m)"), QStringLiteral("ExPara.h"), &E::h, K::Real, InputRanges::spacing.min,
                InputRanges::spacing.max),
        editRow("ed_la", QStringLiteral("纵距(m)"), QStringLiteral("ExPara.La"), &E::La, K::Real,
                InputRanges::spacing.min, InputRanges::spacing.max),
        editRow("ed_HPoleOuter", QStringLiteral("内排架距离墙长度(m)"), QStringLiteral("ExPara.HPoleOuterLen"),
                &E::HPoleOuterLen, K::Real, InputRanges::wallDistance.min, InputRanges::wallDistance.max),
        editRow("ed_high", QStringLiteral("脚手架搭设高度(m)"), QStringLiteral("ExPara.high"), &E::high, K::Real,
                InputRanges::erectionHeight.min, InputRanges::erectionHeight.max, InputRanges::cantileverHeight.min,
                InputRanges::cantileverHeight.max),
        editRow("ed_DoublePoleHigh", QStringLiteral("双管立柱高度(m)"), QStringLiteral("ExPara.DoublePoleHigh"),
                &E::DoublePoleHigh),
        editRow("ed_fasternerCoefficient", QStringLiteral("扣件抗滑承载力系数"),
                QStringLiteral("ExPara.fasternerCoefficient"), &E::fasternerCoefficient, K::Real,
                InputRanges::fastenerCoefficient.min, InputRanges::fastenerCoefficient.max),
        editRow("ed_HPoleAgraffePoleCount", poleCountLabelText(0), QStringLiteral("ExPara.HPoleAgraffePoleCount"),
                &E::HPoleAgraffePoleCount, K::Integer, InputRanges::lappedBars.min, InputRanges::lappedBars.max),
        choiceRow("cb_TubeType", C::List, QStringLiteral("钢管类型(mm)"), QStringLiteral("ExPara.TubeType"),
                  &E::TubeType, {}),
        choiceRow("cb_WalllinkerAgraffeType", C::List, QStringLiteral("连墙件连接方式"),
                  QStringLiteral("ExPara.WalllinkerAgraffeType"), &E::WalllinkerAgraffeType,
                  {QStringLiteral("扣件连接"), QStringLiteral("焊缝连接"), QStringLiteral("螺栓连接"),
                   QStringLiteral("膨胀螺栓")}),
        choiceRow("rg_HPoleAgraffeLay", C::Options, QStringLiteral("大小横杆布置"),
                  QStringLiteral("ExPara.HPoleAgraffeLay"), &E::HPoleAgraffeLay,
                  {QStringLiteral("小横杆在上"), QStringLiteral("大横杆在上")}),
        choiceRow("rg_LineCount", C::Options, QStringLiteral("排数"), QStringLiteral("ExPara.LineCount"), &E::LineCount,
                  {QStringLiteral("单排"), QStringLiteral("双排")}),
        choiceRow("Rg_fastenerType", C::Options, QStringLiteral("横杆与立杆连接方式"),
                  QStringLiteral("ExPara.fastenerType"), &E::fastenerType, kSingleDouble),
        choiceRow("Rg_WallLinkerType", C::Options, QStringLiteral("连墙件扣件连接方式"),
                  QStringLiteral("ExPara.WallLinkerType"), &E::WallLinkerType, kSingleDouble),
        choiceRow("rg_WalllinkerLay", C::Options, QStringLiteral("连墙件布置参数"),
                  QStringLiteral("ExPara.WalllinkerLay"), &E::WalllinkerLay,
                  {QStringLiteral("二步三跨"), QStringLiteral("三步三跨"), QStringLiteral("两步两跨")}),
    };
    return table;
}

// Id 0 of rg_HPoleAgraffeLay (small bars on top) gives the count of small bars lapped on the large
// ones; every other id, including -1, gives the reverse wording.
QString ScaffoldFrame::poleCountLabelText(int arrangement)
{
    return arrangement == 0 ? QStringLiteral("搭接在大横杆上的小横杆根数:")
                            : QStringLiteral("搭接在小横杆上的大横杆根数:");
}

// markModified is captured by value in each change handler, so the frame keeps its own copies of
// it.
ScaffoldFrame::ScaffoldFrame(Use use, const QString& name, std::function<void()> markModified, QWidget* parent)
    : QFrame(parent)
    , m_use(use)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    const std::vector<Binding>& table = bindings();
    // Both vectors run parallel to the table; m_groups stays null for bindings that are not option
    // groups.
    m_controls.resize(table.size(), nullptr);
    m_groups.resize(table.size(), nullptr);
    // Only edits and lists get a separate label, looked up by object name below; an option group
    // shows its label as the group box title.
    QHash<QString, QLabel*> labels;
    for (size_t i = 0; i < table.size(); ++i) {
        const Binding& b = table[i];
        const QString objectName = QString::fromLatin1(b.control);
        // The group box and its QButtonGroup share the object name; options() tells them apart by
        // asking for the QButtonGroup type.
        if (b.type == C::Options) {
            auto* box = new QGroupBox(b.label, this);
            box->setObjectName(objectName);
            auto* row = new QHBoxLayout(box);
            auto* group = new QButtonGroup(box);
            group->setObjectName(objectName);
            for (int item = 0; item < b.items.size(); ++item) {
                auto* radio = new QRadioButton(b.items[item], box);
                // The button id is the item index, which is the value setFrom checks and readInto
                // stores; e.g. 双排 is id 1.
                group->addButton(radio, item);
                row->addWidget(radio);
            }
            row->addStretch(1);
            // Only user clicks mark the page modified; setChecked from setFrom does not emit
            // idClicked.
            connect(group, &QButtonGroup::idClicked, this, [markModified] { markModified(); });
            editCheckOnControls(box, markModified);
            m_controls[i] = box;
            m_groups[i] = group;
            continue;
        }
        auto* label = new QLabel(b.label, this);
        QWidget* control = nullptr;
        if (b.type == C::Edit) {
            auto* edit = new QLineEdit(this);
            edit->setFixedWidth(90);
            // Edits without a check get no exit handler; only readInto's conversion applies to
            // them.
            if (b.check != K::KeysOnly) {
                // b refers into the static table, so capturing it by reference stays valid after
                // this loop and constructor end.
                setExitHandler(edit, [this, edit, &b] { checkOne(edit, b); });
            }
            control = edit;
        } else {
            auto* combo = new QComboBox(this);
            combo->addItems(b.items);
            combo->setMinimumWidth(130);
            control = combo;
        }
        control->setObjectName(objectName);
        label->setBuddy(control);
        labels.insert(objectName, label);
        m_controls[i] = control;
        // In cantilever use the wall distance edit is hidden, and checkEntries and readInto skip
        // it, so that field keeps whatever value para already holds.
        if (editedElsewhere(b)) {
            label->hide();
            control->hide();
        }
    }
    // Looks a control up by object name through the table; null when no binding has that name.
    auto widget = [this, &table](const char* name) {
        for (size_t i = 0; i < table.size(); ++i) {
            if (qstrcmp(table[i].control, name) == 0) {
                return m_controls[i];
            }
        }
        return static_cast<QWidget*>(nullptr);
    };
    m_poleCountLabel = labels.value(QStringLiteral("ed_HPoleAgraffePoleCount"));
    auto* hint = new QPushButton(QStringLiteral("提示"), this);
    hint->setObjectName(QStringLiteral("bt_hint"));
    m_hint = hint;

    // left: the geometry, one labelled entry a row; right: bars, fasteners and wall ties, each with its entries
    auto* geometry = new QGridLayout;
    geometry->setVerticalSpacing(8);
    int row = 0;
    // The geometry column follows this list, not the table order; e.g. ed_la comes before ed_h
    // here.
    for (const char* name :
         {"ed_lb", "ed_la", "ed_h", "ed_high", "ed_DoublePoleHigh", "ed_HPoleOuter", "cb_TubeType"}) {
        geometry->addWidget(labels.value(QString::fromLatin1(name)), row, 0);
        geometry->addWidget(widget(name), row, 1, Qt::AlignLeft);
        ++row;
    }
    // The row-count group spans both columns below the labelled rows; the stretch row after it
    // keeps the rows packed at the top.
    geometry->addWidget(widget("rg_LineCount"), row++, 0, 1, 2);
    geometry->setRowStretch(row, 1);

    // Puts an entry's label, its control and an optional extra widget on one line, pushed left by
    // a trailing stretch.
    auto labelled = [&labels, &widget](const char* name, QWidget* extra = nullptr) {
        auto* line = new QHBoxLayout;
        line->addWidget(labels.value(QString::fromLatin1(name)));
        line->addWidget(widget(name));
        if (extra) {
            line->addWidget(extra);
        }
        line->addStretch(1);
        return line;
    };
    auto* arrangement = new QVBoxLayout;
    arrangement->addWidget(widget("rg_HPoleAgraffeLay"));
    // The 提示 button sits on the pole count line, beside the entry whose meaning it explains.
    arrangement->addLayout(labelled("ed_HPoleAgraffePoleCount", hint));
    arrangement->addWidget(widget("Rg_fastenerType"));
    arrangement->addLayout(labelled("ed_fasternerCoefficient"));
    arrangement->addWidget(widget("rg_WalllinkerLay"));
    arrangement->addWidget(widget("Rg_WallLinkerType"));
    arrangement->addLayout(labelled("cb_WalllinkerAgraffeType"));
    arrangement->addStretch(1);

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(geometry);
    columns->addSpacing(16);
    columns->addLayout(arrangement, 1);
    editCheckOnControls(this, markModified);

    // Found through findChild by the QButtonGroup type, since the group box carries the same
    // object name.
    QButtonGroup* lay = options("rg_HPoleAgraffeLay");
    // Only the toggle that turns a button on relabels, so the label follows the checked
    // arrangement whether the user or setFrom checked it.
    connect(lay, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) {
            m_poleCountLabel->setText(poleCountLabelText(id));
        }
    });
    // smallAbove is true only while id 0 is checked; with no button checked, checkedId is -1 and
    // the signal carries false.
    connect(hint, &QPushButton::clicked, this, [this, lay] { emit hintRequested(lay->checkedId() == 0); });
}

double ScaffoldFrame::minOf(const Binding& b) const
{
    // Example: ed_high in a cantilever frame uses the cantilever height range, while ed_lb, whose
    // cantilever bounds are both 0, uses its own range in either use.
    return m_use == Use::Cantilever && b.cantileverMin != b.cantileverMax ? b.cantileverMin : b.min;
}

double ScaffoldFrame::maxOf(const Binding& b) const
{
    return m_use == Use::Cantilever && b.cantileverMin != b.cantileverMax ? b.cantileverMax : b.max;
}

bool ScaffoldFrame::editedElsewhere(const Binding& b) const
{
    // Only the wall distance edit, and only in cantilever use.
    return m_use == Use::Cantilever && qstrcmp(b.control, "ed_HPoleOuter") == 0;
}

void ScaffoldFrame::checkOne(QLineEdit* edit, const Binding& b)
{
    if (b.check == K::Real) {
        checkRealInput(edit, minOf(b), maxOf(b));
    } else if (b.check == K::Integer) {
        // Integer bounds are truncated from the stored doubles.
        checkIntInput(edit, static_cast<int>(minOf(b)), static_cast<int>(maxOf(b)));
    }
}

QLineEdit* ScaffoldFrame::edit(const char* name) const
{
    // findChild searches all descendants, so controls inside group boxes are found too; null when
    // no child of that type has the name.
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

QButtonGroup* ScaffoldFrame::options(const char* name) const
{
    return findChild<QButtonGroup*>(QString::fromLatin1(name));
}

QComboBox* ScaffoldFrame::list(const char* name) const
{
    return findChild<QComboBox*>(QString::fromLatin1(name));
}

void ScaffoldFrame::setFrom(const ScaffoldSettings& para)
{
    const std::vector<Binding>& table = bindings();
    for (size_t i = 0; i < table.size(); ++i) {
        const Binding& b = table[i];
        // Every field type widens to double. index truncates it, e.g. 2.7 becomes 2, and serves
        // integer edits, option ids and list rows.
        const double value = std::visit([&para](auto field) { return static_cast<double>(para.*field); }, b.field);
        const int index = static_cast<int>(value);
        switch (b.type) {
        case C::Edit:
            static_cast<QLineEdit*>(m_controls[i])
                ->setText(std::holds_alternative<double E::*>(b.field) ? realToText(value) : integerToText(index));
            break;
        case C::Options:
            // A value with no matching button leaves the previous check in place.
            if (QAbstractButton* button = m_groups[i]->button(index)) {
                button->setChecked(true);
            }
            break;
        case C::List: {
            auto* combo = static_cast<QComboBox*>(m_controls[i]);
            int selected = index;
            // Only the tube list has no fixed items; it is cleared and refilled on each call, so
            // the reference data is read again.
            if (b.items.isEmpty()) {
                ReferenceData::ListFill fill;
                try {
                    fill = referenceData().fillPoleTypes();
                } catch (const YsError&) {
                    // the data module warned when it failed to open; the list stays empty
                }
                combo->clear();
                combo->addItems(fill.items);
                // A stored index outside the filled list falls back to the default row the
                // reference data gives.
                if (selected < 0 || selected >= combo->count()) {
                    selected = fill.index;
                }
            }
            // An index past the end clears the selection instead of choosing an item.
            combo->setCurrentIndex(selected < combo->count() ? selected : -1);
            break;
        }
        }
    }
}

bool ScaffoldFrame::checkEntries()
{
    const std::vector<Binding>& table = bindings();
    for (size_t i = 0; i < table.size(); ++i) {
        const Binding& b = table[i];
        // Hidden, unchecked and non-edit bindings are passed over.
        if (b.type != C::Edit || b.check == K::KeysOnly || editedElsewhere(b)) {
            continue;
        }
        checkOne(static_cast<QLineEdit*>(m_controls[i]), b);
        // The first check that hasInputError reports as refused ends the loop, so later edits are
        // not checked.
        if (hasInputError()) {
            return false;
        }
    }
    return true;
}

bool ScaffoldFrame::readInto(ScaffoldSettings& para) const
{
    // Fields are written into a copy and committed at the end, so a failing entry leaves para
    // untouched.
    ScaffoldSettings read = para;
    const std::vector<Binding>& table = bindings();
    for (size_t i = 0; i < table.size(); ++i) {
        const Binding& b = table[i];
        if (editedElsewhere(b)) {
            continue;
        }
        std::optional<double> value;
        if (b.type == C::Edit) {
            const QString text = static_cast<QLineEdit*>(m_controls[i])->text().trimmed();
            // Double fields take any real text; the others need integer text, then pass the range
            // test below.
            if (std::holds_alternative<double E::*>(b.field)) {
                value = textToReal(text);
            } else if (const std::optional<qint32> n = textToInteger(text)) {
                value = *n;
            }
            // An empty or unreadable edit fails the whole read.
            if (!value) {
                return false;
            }
        } else {
            const int index = b.type == C::Options ? m_groups[i]->checkedId()
                                                   : static_cast<QComboBox*>(m_controls[i])->currentIndex();
            // With no radio checked or no combo row current, the field keeps its value from para.
            if (index < 0) {
                continue; // nothing chosen: the value stays
            }
            value = index;
        }
        const bool fits = std::visit(
            [&read, v = *value](auto field) {
                using T = std::remove_reference_t<decltype(read.*field)>;
                // Integer fields must hold the value: a quint8 field refuses 300 or -1, and a
                // qint32 field refuses values outside its range; doubles are stored as read.
                if constexpr (!std::is_floating_point_v<T>) {
                    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
                        return false;
                    }
                }
                read.*field = static_cast<T>(v);
                return true;
            },
            b.field);
        if (!fits) {
            return false;
        }
    }
    // Reached only when every binding converted and fitted.
    para = read;
    return true;
}

LoadDialogFrame ScaffoldFrame::loadDialogFrame(const ScaffoldSettings& shown) const
{
    LoadDialogFrame f;
    // checkedId is -1 when no row count is chosen.
    f.lineCount = options("rg_LineCount")->checkedId();
    // Unreadable step and spacing texts fall back to the values in shown.
    f.stepM = textToReal(edit("ed_h")->text().trimmed()).value_or(shown.h);
    f.spacingLaM = textToReal(edit("ed_la")->text().trimmed()).value_or(shown.La);
    f.tubeType = list("cb_TubeType")->currentIndex();
    // The height goes over as raw, untrimmed text for the dialog to read.
    f.erectionHeightText = edit("ed_high")->text();
    // Walks up the parent chain to the nearest ParameterPage; with none, edition keeps
    // LoadDialogFrame's default.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (const auto* page = qobject_cast<const ParameterPage*>(w)) {
            f.edition = page->codeEdition();
            break;
        }
    }
    return f;
}
