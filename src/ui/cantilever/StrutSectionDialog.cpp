/*
 * Lets the user pick a strut section and writes it into the referenced RopesAndStruts on 确定. The
 * section is an angle from a fixed table of 49 sizes, a tube given by diameter and wall, or a
 * channel from the reference data's list. The constructor builds the controls and copies the
 * stored section into them, and only then connects the change signals, so showing the values never
 * calls markModified. chooseKind sets the radio buttons and enables the chosen kind's controls,
 * and chosenKind reads the buttons back. confirm uses that kind to decide whether the tube entries
 * must pass their checks before anything is written.
 */
#include "StrutSectionDialog.h"

#include "analysis/InputRanges.h"
#include "calc/cantilever/CantileverGeometry.h"
#include "core/AppPaths.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "report/PictureStore.h"
#include "ui/DialogBindings.h"
#include "ui/DialogFace.h"
#include "ui/InputChecks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

namespace {

// One angle size: the three dimensions shown in its caption as b×d×r.
struct Angle
{
    double b, d, r; // mm
};

// Row i is the angle whose typeid is i, and AngleIronType stores the list index, which equals this
// row's index, so the rows must keep their order.
constexpr std::array<Angle, 49> kAngles{{
    {20, 3, 3.5}, {20, 4, 3.5}, {25, 3, 3.5}, {25, 4, 3.5}, {30, 3, 4.5}, {30, 4, 4.5}, {36, 3, 4.5},
    {36, 4, 4.5}, {36, 5, 4.5}, {40, 3, 5},   {40, 4, 5},   {40, 5, 5},   {45, 3, 5},   {45, 4, 5},
    {45, 5, 5},   {45, 6, 5},   {50, 3, 5.5}, {50, 4, 5.5}, {50, 5, 5.5}, {50, 6, 5.5}, {56, 3, 6},
    {56, 4, 6},   {56, 5, 6},   {56, 8, 7},   {63, 4, 7},   {63, 5, 7},   {63, 6, 7},   {63, 8, 7},
    {63, 10, 7},  {70, 4, 8},   {70, 5, 8},   {70, 6, 8},   {70, 7, 8},   {70, 8, 8},   {75, 5, 9},
    {75, 6, 9},   {75, 7, 9},   {75, 8, 9},   {75, 10, 9},  {80, 5, 9},   {80, 6, 9},   {80, 7, 9},
    {80, 8, 9},   {80, 10, 9},  {90, 6, 10},  {90, 7, 10},  {90, 8, 10},  {90, 10, 10}, {90, 12, 10},
}};

// Reads the channel captions in typeid order, so the list index follows typeid. On a YsError the
// list stays empty, the channel list shows no selection and confirm keeps the stored channel
// caption.
QStringList channelCaptions()
{
    QStringList captions;
    try {
        const SqlRows rows = referenceData().openSql(
            QStringLiteral("Select TypeCaption From SlotSteelParaOfHoriGirder order by typeid "));
        for (int i = 0; i < rows.count(); ++i) {
            captions << rows.text(i, QStringLiteral("TypeCaption"));
        }
    } catch (const YsError&) {
        // the data module warned when it failed to open; the list stays empty
    }
    return captions;
}

// Removes spaces only; tabs and other whitespace stay. The argument is taken by value, so the
// caller's string is untouched.
QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

} // namespace

QStringList StrutSectionDialog::angleCaptions()
{
    QStringList captions;
    for (const Angle& a : kAngles) {
        // The leading number is b divided by 10: {20, 3, 3.5} gives 20 / 10 = 2, as in the
        // header's example caption.
        captions << realToText(a.b / 10) + QStringLiteral("号角钢b×d×r=") + realToText(a.b) + QStringLiteral("×")
                + realToText(a.d) + QStringLiteral("×") + realToText(a.r) + QStringLiteral("mm");
    }
    return captions;
}

StrutSectionDialog::StrutSectionDialog(RopesAndStruts& wire, std::function<void()> markModified, QWidget* parent)
    : QDialog(parent)
    , m_wire(wire)
    , m_markModified(std::move(markModified))
{
    setWindowTitle(QStringLiteral("选择挑梁支杆"));
    applyDialogFont(this);
    GroupBox1 = new QGroupBox(QStringLiteral("选择支杆类型"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    RadioButton1 = new QRadioButton(QStringLiteral("角钢"), GroupBox1);
    RadioButton2 = new QRadioButton(QStringLiteral("钢管"), GroupBox1);
    RadioButton3 = new QRadioButton(QStringLiteral("槽钢"), GroupBox1);
    cb_AngleIronType = new QComboBox(GroupBox1);
    cb_AngleIronType->addItems(angleCaptions());
    LabeledEdit1 = new QLineEdit(GroupBox1);
    LabeledEdit2 = new QLineEdit(GroupBox1);
    cb_SlotSteelTypeS = new QComboBox(GroupBox1);
    Image1 = new QLabel(this);
    Image1->setAlignment(Qt::AlignCenter);
    const QImage picture = PictureStore::load(AppPaths::picPath() + QStringLiteral("RaiseScaffold/支杆类型.bmp"));
    if (!picture.isNull()) {
        Image1->setPixmap(QPixmap::fromImage(picture));
    }
    bt_ok = new QPushButton(QStringLiteral("确定"), this);
    bt_cancel = new QPushButton(QStringLiteral("取消"), this);
    // Tags 1, 2 and 3 are the kind numbers that chosenKind returns and SupportPoleType stores, and
    // the click handlers pass them to chooseKind, so the buttons must keep this order.
    int tag = 1;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        r->setProperty("tag", tag++);
    }
    for (auto [widget, name] :
         std::initializer_list<std::pair<QWidget*, const char*>>{{RadioButton1, "RadioButton1"},
                                                                 {RadioButton2, "RadioButton2"},
                                                                 {RadioButton3, "RadioButton3"},
                                                                 {cb_AngleIronType, "cb_AngleIronType"},
                                                                 {LabeledEdit1, "LabeledEdit1"},
                                                                 {LabeledEdit2, "LabeledEdit2"},
                                                                 {cb_SlotSteelTypeS, "cb_SlotSteelTypeS"},
                                                                 {Image1, "Image1"},
                                                                 {bt_ok, "bt_ok"},
                                                                 {bt_cancel, "bt_cancel"}}) {
        widget->setObjectName(QString::fromLatin1(name));
    }

    auto* grid = new QGridLayout(GroupBox1);
    grid->addWidget(RadioButton1, 0, 0);
    grid->addWidget(cb_AngleIronType, 0, 1, 1, 4);
    grid->addWidget(RadioButton2, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("直径(mm)"), GroupBox1), 1, 1);
    grid->addWidget(LabeledEdit1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("×壁厚(mm)"), GroupBox1), 1, 3);
    grid->addWidget(LabeledEdit2, 1, 4);
    grid->addWidget(RadioButton3, 2, 0);
    grid->addWidget(cb_SlotSteelTypeS, 2, 1, 1, 4);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Image1);
    v->addWidget(GroupBox1);
    v->addLayout(buttonRow({bt_ok, bt_cancel}));
    keepEnterForChecks(this);

    namespace R = InputRanges;
    // Each tube entry gets the numeric key filter, Enter handling and an exit check against its
    // own range; the range is captured by value, so the lambda does not depend on the loop
    // variable.
    for (const auto& entry :
         {std::pair{LabeledEdit1, R::strutTubeDiameter}, std::pair{LabeledEdit2, R::strutTubeWall}}) {
        QLineEdit* edit = entry.first;
        const InputRange range = entry.second;
        editCheckProcedure(edit);
        editEnterChecking(edit);
        setExitHandler(edit, [edit, range] { checkRealInput(edit, range.min, range.max); });
    }

    // show: the copy into the controls
    cb_SlotSteelTypeS->addItems(channelCaptions());
    cb_SlotSteelTypeS->setCurrentIndex(cb_SlotSteelTypeS->count() > 0 ? 0 : -1);
    // Runs before the lists and entries are filled; a stored kind outside 1..3 leaves every kind's
    // controls disabled.
    chooseKind(m_wire.SupportPoleType);
    // An AngleIronType outside the 49 rows selects nothing, and confirm then keeps the stored
    // value.
    cb_AngleIronType->setCurrentIndex(
        m_wire.AngleIronType >= 0 && m_wire.AngleIronType < cb_AngleIronType->count() ? m_wire.AngleIronType : -1);
    LabeledEdit1->setText(realToText(m_wire.PoleDiameter));
    LabeledEdit2->setText(realToText(m_wire.PolePly));
    // a caption stored with other blanks is the same channel
    int channel = -1;
    // A stored caption that matches no item leaves channel at -1, so nothing is selected; for
    // example, a stored "A 1" matches an item "A1".
    for (int i = 0; i < cb_SlotSteelTypeS->count(); ++i) {
        if (withoutBlanks(cb_SlotSteelTypeS->itemText(i)) == withoutBlanks(m_wire.SlotSteelTypeS)) {
            channel = i;
            break;
        }
    }
    cb_SlotSteelTypeS->setCurrentIndex(channel);

    // The signals are connected only after every control shows the stored values, so filling the
    // dialog is not reported as a change.
    auto mark = [this] {
        if (m_markModified) {
            m_markModified();
        }
    };
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        // A click switches which controls are enabled at once; the click itself does not call
        // markModified.
        connect(r, &QRadioButton::clicked, this, [this, r] { chooseKind(r->property("tag").toInt()); });
    }
    for (QLineEdit* e : {LabeledEdit1, LabeledEdit2}) {
        // Clearing an entry is not marked as a change; typing into it again is.
        connect(e, &QLineEdit::textChanged, this, [mark](const QString& text) {
            if (!text.isEmpty()) {
                mark();
            }
        });
    }
    for (QComboBox* c : {cb_AngleIronType, cb_SlotSteelTypeS}) {
        connect(c, &QComboBox::currentIndexChanged, this, mark);
    }
    connect(bt_ok, &QPushButton::clicked, this, &StrutSectionDialog::confirm);
    connect(bt_cancel, &QPushButton::clicked, this, &StrutSectionDialog::reject);
}

int StrutSectionDialog::chosenKind() const
{
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        if (r->isChecked()) {
            return r->property("tag").toInt();
        }
    }
    return 0;
}

void StrutSectionDialog::chooseKind(int kind)
{
    const std::array<QRadioButton*, 3> buttons{RadioButton1, RadioButton2, RadioButton3};
    // Auto-exclusivity is turned off around setChecked because an auto-exclusive button ignores
    // setChecked(false), which would leave a checked button that kind 0 is meant to clear.
    for (int tag = 1; tag <= 3; ++tag) {
        QRadioButton* r = buttons[static_cast<size_t>(tag - 1)];
        r->setAutoExclusive(false); // a kind the dialog does not know leaves every button unchecked
        r->setChecked(tag == kind);
        r->setAutoExclusive(true);
    }
    // Only the chosen kind's controls stay enabled, but confirm still reads the disabled controls
    // of the other kinds.
    cb_AngleIronType->setEnabled(kind == 1);
    LabeledEdit1->setEnabled(kind == 2);
    LabeledEdit2->setEnabled(kind == 2);
    cb_SlotSteelTypeS->setEnabled(kind == 3);
}

bool StrutSectionDialog::confirm()
{
    const int kind = chosenKind();
    // The entries are read before the kind is tested so that every kind writes them; text that
    // textToReal cannot read gives an empty optional.
    const std::optional<double> diameter = textToReal(LabeledEdit1->text().trimmed());
    const std::optional<double> wall = textToReal(LabeledEdit2->text().trimmed());
    if (kind == 2) {
        // For a tube, checkEditsOnClose runs the checks of the group's entries; a true result
        // refuses, so nothing is written and the dialog stays open.
        if (checkEditsOnClose(GroupBox1)) {
            return false;
        }
        // The wall rule needs both numbers, so it is skipped when either entry is unreadable.
        if (diameter && wall && CantileverRules::tubeWallTooThick(*diameter, *wall)) {
            warnUser(CantileverRules::tubeWallTooThickText());
            return false;
        }
    }
    // With no button checked (kind 0), the stored kind stays.
    if (kind != 0) {
        m_wire.SupportPoleType = kind;
    }
    // the other kinds' fields are written too; an entry or list left without a value keeps the stored one
    if (cb_AngleIronType->currentIndex() >= 0) {
        m_wire.AngleIronType = cb_AngleIronType->currentIndex();
    }
    // For example, diameter text "48" writes 48, while an empty or unreadable entry keeps the
    // stored PoleDiameter.
    m_wire.PoleDiameter = diameter.value_or(m_wire.PoleDiameter);
    m_wire.PolePly = wall.value_or(m_wire.PolePly);
    if (cb_SlotSteelTypeS->currentIndex() >= 0) {
        m_wire.SlotSteelTypeS = cb_SlotSteelTypeS->currentText();
    }
    // The dialog closes only after every field has been written.
    accept();
    return true;
}
