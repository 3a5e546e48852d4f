/*
 * Edits a private copy of foundation settings in a modal dialog: edit() builds the dialog from the
 * caller's settings, runs it, and assigns the copy back only when the dialog is accepted. The
 * constructor fills the reduction-factor list from the reference table named by GroundFactorTable
 * and binds each control to a field of the copy through DialogBindings. It loads the stored values
 * with the lists' signals blocked and connects the lists' handlers only afterwards. After that,
 * changing the soil kind swaps the bearing-capacity picture, and changing the reduction type looks
 * up the factor for the entry.
 */
#include "FoundationDialog.h"

#include "DialogFace.h"
#include "InputChecks.h"
#include "analysis/InputRanges.h"
#include "core/AppPaths.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "report/PictureStore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <array>

namespace {

// The bearing-capacity table of each soil kind, in the order of FoundationSettings::groundTypeNames().
constexpr std::array<const char*, 8> kSoilPictures = {
    "岩石承载力标准值.bmp",   "碎石土承载力标准值.bmp", "砂土承载力标准值.bmp",   "粉土承载力基本值.bmp",
    "素填土承载力标准值.bmp", "粘性土承载力标准值.bmp", "红粘土承载力基本值.bmp", "淤泥土承载力基本值.bmp",
};

// Builds the picture path for soil kind `kind` under the GroundBase folder; at() throws
// std::out_of_range for a kind outside 0..7, so callers check the index first.
QString soilPicture(int kind)
{
    return AppPaths::picPath() + QStringLiteral("GroundBase/") + QString::fromUtf8(kSoilPictures.at(kind));
}

} // namespace

bool FoundationDialog::edit(FoundationSettings& ground, QWidget* parent, const GroundFactorTable& factors)
{
    FoundationDialog dialog(ground, parent, factors);
    // Anything but 确认, such as 取消 or closing the window, returns false and leaves `ground` as it
    // was.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    ground.assign(dialog.ground());
    return true;
}

FoundationDialog::FoundationDialog(const FoundationSettings& ground, QWidget* parent, const GroundFactorTable& factors)
    : QDialog(parent)
    , m_factors(factors)
{
    // The dialog works on its own copy, so entries can be edited and refused without touching the
    // caller's settings.
    m_ground.assign(ground);
    setWindowTitle(QStringLiteral("地基承载力系数设置"));
    applyDialogFont(this);

    Panel1 = new QWidget(this);
    cb_GroundType = new QComboBox(Panel1);
    cb_GroundType->addItems(FoundationSettings::groundTypeNames());
    ed_WeightBearSTD = new QLineEdit(Panel1);
    ed_BaseArea = new QLineEdit(Panel1);
    cb_LowerType = new QComboBox(Panel1);
    try {
        const QString table = referenceData().tableName(m_factors.table);
        // An empty table name skips the query and leaves the list empty.
        const SqlRows rows = table.isEmpty()
            ? SqlRows()
            : referenceData().openSql(QStringLiteral("select * from %1 order by typeid").arg(table));
        for (int i = 0; i < rows.count(); ++i) {
            // Each row's TypeId becomes the item data, which takeReductionFactor later uses as the
            // lookup key.
            cb_LowerType->addItem(rows.text(i, QStringLiteral("TypeName")), rows.value(i, QStringLiteral("TypeId")));
        }
    } catch (const YsError&) {
        // the data module warned when it failed to open; the list stays empty and the stored choice is kept
    }
    ed_LowerMod = new QLineEdit(Panel1);
    img_Ground = new QLabel(Panel1);
    img_Ground->setAlignment(Qt::AlignCenter);
    // the box holds the largest table, so the dialog keeps its size while the soil kind changes
    QSize tables(360, 200);
    // Loads all eight pictures once to find the largest; a picture that fails to load gives a null
    // image of size 0×0, which leaves the minimum as it was.
    for (int kind = 0; kind < static_cast<int>(kSoilPictures.size()); ++kind) {
        tables = tables.expandedTo(PictureStore::load(soilPicture(kind)).size());
    }
    img_Ground->setMinimumSize(tables);
    img_Ground->setFrameShape(QFrame::StyledPanel);
    img_Ground->setStyleSheet(QStringLiteral("background: white"));
    bt_ok = new QPushButton(QStringLiteral("确认"), this);
    bt_cancel = new QPushButton(QStringLiteral("取消"), this);
    keepEnterForChecks(this);

    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("地基土类型"), Panel1), 0, 0);
    grid->addWidget(cb_GroundType, 0, 1);
    grid->addWidget(img_Ground, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("地基承载力标准值(kN/m²)"), Panel1), 2, 0);
    grid->addWidget(ed_WeightBearSTD, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("基础底面扩展面积(m²)"), Panel1), 3, 0);
    grid->addWidget(ed_BaseArea, 3, 1);
    auto* factor = new QHBoxLayout;
    factor->addWidget(new QLabel(QStringLiteral("基础降低系数"), Panel1));
    factor->addWidget(ed_LowerMod, 1);
    grid->addWidget(cb_LowerType, 4, 0);
    grid->addLayout(factor, 4, 1);
    grid->setColumnStretch(1, 1);

    layOutPanelAndButtons(this, Panel1, bt_ok, bt_cancel);

    m_bindings = {
        {cb_GroundType, &m_ground.GroundType},
        {ed_WeightBearSTD, &m_ground.fgk, InputRanges::bearingCapacity.min, InputRanges::bearingCapacity.max},
        {ed_BaseArea, &m_ground.A, InputRanges::baseArea.min, InputRanges::baseArea.max},
        {cb_LowerType, &m_ground.LowerType},
        {ed_LowerMod, &m_ground.Kc, m_factors.range.min, m_factors.range.max},
    };
    m_bindings.installChecks();
    {
        // Both lists' signals are held while the stored values go in, so nothing connected to them
        // so far reacts to the fill.
        const QSignalBlocker soil(cb_GroundType);
        const QSignalBlocker lower(cb_LowerType);
        m_bindings.fill();
    }
    // Called directly because the fill ran with signals blocked and before the soil-kind handler
    // was connected.
    showSoilPicture();
    // With an empty markModified, the edits get the typing filter and the Enter check, and changes
    // mark nothing.
    editCheckOnControls(Panel1, {});

    // Connected only after the fill, so loading the stored values triggers neither the picture
    // swap nor the factor lookup.
    connect(cb_GroundType, &QComboBox::currentIndexChanged, this, [this] {
        showSoilPicture();
        ed_WeightBearSTD->setFocus();
    });
    connect(cb_LowerType, &QComboBox::currentIndexChanged, this, &FoundationDialog::takeReductionFactor);
    connect(bt_ok, &QPushButton::clicked, this, &FoundationDialog::confirm);
    connect(bt_cancel, &QPushButton::clicked, this, &FoundationDialog::reject);
}

void FoundationDialog::showSoilPicture()
{
    const int index = cb_GroundType->currentIndex();
    // A -1 index, meaning no kind is chosen, or an index beyond the eight pictures clears the box
    // instead of reaching at().
    if (index < 0 || index >= static_cast<int>(kSoilPictures.size())) {
        img_Ground->clear();
        return;
    }
    const QImage image = PictureStore::load(soilPicture(index));
    if (image.isNull()) {
        // the tables are pictures beside the program; without one the box names the table
        img_Ground->setText(QString::fromUtf8(kSoilPictures.at(index)).chopped(4));
    } else {
        img_Ground->setPixmap(QPixmap::fromImage(image));
    }
}

void FoundationDialog::takeReductionFactor()
{
    // With no item selected, for example an empty list when the table could not be read, the entry
    // is left untouched.
    if (cb_LowerType->currentIndex() < 0) {
        return;
    }
    // A lookup that throws leaves kc at kNoRow, so it goes through the same test below as a row
    // the table lacks.
    double kc = ReferenceData::kNoRow;
    try {
        kc = referenceData().typeValue(m_factors.table, cb_LowerType->currentData().toInt());
    } catch (const YsError&) {
        // no reference data: nothing to show
    }
    // Example: a table value of 0.9 is written as numberText(0.9); a negative result clears the
    // field instead.
    if (kc >= 0) {
        ed_LowerMod->setText(numberText(kc));
    } else {
        ed_LowerMod->clear(); // the table lacks it: the engineer types kc, none is made up
    }
}

bool FoundationDialog::confirm()
{
    return confirmBound(*this, Panel1, m_bindings);
}

void FoundationDialog::reject()
{
    rejectUnlessRefused(*this, Panel1);
}
