/*
 * Edits a copy of a formwork's five load values in a dialog: one line edit per value, each bound
 * to a member of the copy with its range. The bindings install exit checks and fill the edits from
 * the copy. Each show refills them, the OK button runs confirmBound over the bindings, and Cancel
 * goes through rejectUnlessRefused.
 */
#include "FormworkLoadDialog.h"

#include "analysis/InputRanges.h"
#include "ui/DialogFace.h"
#include "ui/InputChecks.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace R = InputRanges;

FormworkLoadDialog::FormworkLoadDialog(const FormworkLoads& loads, const QString& caption, QWidget* parent)
    : QDialog(parent)
    , m_loads(loads)
{
    setObjectName(QStringLiteral("fm_boardLoadPara"));
    setWindowTitle(caption);
    applyDialogFont(this);

    Panel1 = new QWidget(this);
    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each call appends a label and its buddy edit on the grid's next row, so rows appear in call
    // order.
    auto row = [this, grid](const char* name, const QString& label) {
        auto* edit = new QLineEdit(Panel1);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFixedWidth(100);
        auto* text = new QLabel(label, Panel1);
        text->setBuddy(edit);
        const int r = grid->rowCount();
        grid->addWidget(text, r, 0);
        grid->addWidget(edit, r, 1);
        return edit;
    };
    ed1 = row("ed1", QStringLiteral("模板与木板自重(kN/m²):"));
    ed2 = row("ed2", QStringLiteral("混凝土与钢筋自重(kN/m³):"));
    ed3 = row("ed3", QStringLiteral("楼板浇筑厚度(m):"));
    ed4 = row("ed4", QStringLiteral("倾倒混凝土荷载标准值(kN/m²):"));
    ed5 = row("ed5", QStringLiteral("施工均布荷载标准值(kN/m²):"));

    bt_ok = new QPushButton(QStringLiteral("确定"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    bt_cancel = new QPushButton(QStringLiteral("取消"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    layOutPanelAndButtons(this, Panel1, bt_ok, bt_cancel);
    keepEnterForChecks(this);

    // The bindings point into m_loads, the dialog's own copy, so they stay valid for the dialog's
    // whole life.
    m_bindings = {
        {ed1, &m_loads.DeadWeightOfFormWork, R::formworkDeadWeight.min, R::formworkDeadWeight.max},
        {ed2, &m_loads.DeadWeightOfSteelAndConcrete, R::concreteDeadWeight.min, R::concreteDeadWeight.max},
        {ed3, &m_loads.HeightOfFloorBoard, R::slabThickness.min, R::slabThickness.max},
        {ed4, &m_loads.ConcreteDumpSTD, R::dumpingLoad.min, R::dumpingLoad.max},
        {ed5, &m_loads.ConstructStd, R::formworkConstructionLoad.min, R::formworkConstructionLoad.max},
    };
    m_bindings.installChecks();
    m_bindings.fill();
    editCheckOnControls(Panel1, {});

    connect(bt_ok, &QPushButton::clicked, this, &FormworkLoadDialog::confirm);
    connect(bt_cancel, &QPushButton::clicked, this, &FormworkLoadDialog::reject);
}

// Refills the edits from the copy on every show, replacing any text left in them from an earlier
// show.
void FormworkLoadDialog::showEvent(QShowEvent* event)
{
    m_bindings.fill();
    QDialog::showEvent(event);
}

bool FormworkLoadDialog::confirm()
{
    return confirmBound(*this, Panel1, m_bindings);
}

void FormworkLoadDialog::reject()
{
    rejectUnlessRefused(*this, Panel1);
}
