/*
 * Asks for a new folder name in a small modal dialog. askName is the entry point: it pre-fills the
 * name, runs the dialog and returns the text only when it was accepted. 确定 goes through confirm,
 * which keeps the dialog open while the name is blank.
 */
#include "FolderNameDialog.h"

#include "DialogFace.h"
#include "core/Messages.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FolderNameDialog::FolderNameDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("输入提示"));
    applyDialogFont(this);
    auto* layout = new QVBoxLayout(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(240);
    auto* buttons = new QDialogButtonBox(this);
    btnOk = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    btnCancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    btnOk->setDefault(true);
    // Accepting only when confirm passes keeps the dialog open after a refused name.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (confirm()) {
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(new QLabel(QStringLiteral("新建文件夹名称:"), this));
    layout->addWidget(Edit1);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
    Edit1->setFocus();
}

bool FolderNameDialog::confirm()
{
    // A name of spaces only counts as empty. The warning is shown and the text is selected so the
    // next typing replaces it.
    if (Edit1->text().trimmed().isEmpty()) {
        warnUser(QStringLiteral("请输入文件夹名称!"));
        Edit1->setFocus();
        Edit1->selectAll();
        return false;
    }
    return true;
}

QString FolderNameDialog::name() const
{
    // The text is returned untrimmed, with any surrounding spaces.
    return Edit1->text();
}

std::optional<QString> FolderNameDialog::askName(const QString& initial, QWidget* parent)
{
    FolderNameDialog dialog(parent);
    dialog.Edit1->setText(initial);
    // Selecting the initial text lets the user either keep it or overwrite it at once.
    dialog.Edit1->selectAll();
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.name();
}
