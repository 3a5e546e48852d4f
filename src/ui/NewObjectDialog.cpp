/*
 * Builds the guide for adding a calculation object. It reads the object kinds from a reference
 * table, shows them as radio buttons in three columns, and puts the selected kind's name into the
 * name edit. Each button's id is its kind's index in m_kinds, which is how checkedId() and
 * idClicked lead back to a kind. 确定 runs confirm(), which validates the input and stores the
 * Choice. choose() runs the dialog modally and returns that Choice only when the dialog is
 * accepted.
 */
#include "NewObjectDialog.h"

#include "DialogFace.h"
#include "core/Messages.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kColumns = 3;

} // namespace

NewObjectDialog::NewObjectDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("添加向导"));
    applyDialogFont(this);

    // A row becomes a kind only when its trimmed name is non-empty and its Type is at least 2;
    // kinds keep the table's SortOrder. If the query throws, the list stays empty.
    try {
        const SqlRows rows = referenceData().openSql(
            QStringLiteral("select bname, Type from jsjtype where jsjclass = 1 or jsjclass = 2 order by SortOrder"));
        for (int r = 0; r < rows.count(); ++r) {
            const QString name = rows.text(r, QStringLiteral("bname")).trimmed();
            const int type = static_cast<int>(rows.number(r, QStringLiteral("Type")));
            if (!name.isEmpty() && type >= 2) {
                m_kinds.push_back({name, type});
            }
        }
    } catch (const YsError&) {
        // Without the reference data no kind is offered; 确定 then says so.
        m_kinds.clear();
    }

    rgp1 = new QGroupBox(QStringLiteral("计算方案类型:"), this);
    options = new QButtonGroup(this);
    auto* grid = new QGridLayout(rgp1);
    // Filled column by column, as an option group in three columns is.
    const int perColumn = (kindCount() + kColumns - 1) / kColumns;
    for (int i = 0; i < kindCount(); ++i) {
        auto* option = new QRadioButton(m_kinds[static_cast<size_t>(i)].bname, rgp1);
        options->addButton(option, i);
        grid->addWidget(option, i % perColumn, i / perColumn);
    }
    // The clicked id is the kind's index, so clicking an option also replaces the name with that
    // kind's name.
    connect(options, &QButtonGroup::idClicked, this, &NewObjectDialog::selectKind);

    Edit1 = new QLineEdit(this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("计算方案名称:"), this));
    nameRow->addWidget(Edit1, 1);

    btnOk = new QPushButton(QStringLiteral("确定"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    // The dialog is accepted only after confirm() passes. On a warning it stays open with the
    // input kept.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (confirm()) {
            accept();
        }
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = buttonRow({btnOk, btnCancel});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgp1);
    layout->addLayout(nameRow);
    layout->addLayout(buttons);

    // Preselects the first kind, so its name is already in the edit and selected; typing replaces
    // it.
    if (kindCount() > 0) {
        selectKind(0);
    }
    Edit1->setFocus();
    Edit1->selectAll();
}

void NewObjectDialog::selectKind(int index)
{
    // An index with no button, negative or past the last kind, changes nothing.
    if (QAbstractButton* option = options->button(index)) {
        option->setChecked(true);
        Edit1->setText(option->text());
        Edit1->selectAll();
    }
}

bool NewObjectDialog::confirm()
{
    // Cleared first, so a failed confirm never leaves an earlier choice behind.
    m_choice.reset();
    const int selected = options->checkedId();
    // checkedId() is -1 only when nothing is checked. After the constructor that happens only when
    // there are no kinds.
    if (selected < 0 || selected >= kindCount()) {
        warnUser(QStringLiteral("没有可添加的计算方案类型！"));
        return false;
    }
    if (Edit1->text().trimmed().isEmpty()) {
        warnUser(QStringLiteral("计算方案名称不能为空！"));
        Edit1->setFocus();
        Edit1->selectAll();
        return false;
    }
    // Only the emptiness test trims the name; the Choice keeps the text as typed.
    m_choice = Choice{m_kinds[static_cast<size_t>(selected)].type, Edit1->text()};
    return true;
}

std::optional<NewObjectDialog::Choice> NewObjectDialog::choose(QWidget* parent)
{
    NewObjectDialog guide(parent);
    // choice() is filled by the confirm() that preceded accept().
    if (guide.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return guide.choice();
}
