/*
 * Builds a small fixed-size modal dialog with one masked entry and 确定/取消 buttons. ask() runs it in
 * a single call and returns the typed text only when the dialog was accepted through the button
 * box.
 */
#include "PasswordPromptDialog.h"

#include "DialogFace.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PasswordPromptDialog::PasswordPromptDialog(QWidget* parent, const QString& title, const QString& prompt)
    : QDialog(parent)
{
    setWindowTitle(title);
    applyDialogFont(this);
    auto* layout = new QVBoxLayout(this);
    label = new QLabel(prompt, this);
    ed_pw = new QLineEdit(this);
    ed_pw->setObjectName(QStringLiteral("ed_pw"));
    ed_pw->setEchoMode(QLineEdit::Password);
    ed_pw->setMinimumWidth(220);
    auto* buttons = new QDialogButtonBox(this);
    btnOk = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    btnCancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    btnOk->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(ed_pw);
    layout->addWidget(buttons);
    // The size is fixed at the hint only after the layout is filled, so the dialog cannot be
    // resized.
    setFixedSize(sizeHint());
    ed_pw->setFocus();
}

QString PasswordPromptDialog::password() const
{
    return ed_pw->text();
}

std::optional<QString> PasswordPromptDialog::ask(const QString& title, const QString& prompt, QWidget* parent)
{
    PasswordPromptDialog dialog(parent, title, prompt);
    // Any close other than 确定, such as Escape or the window's close button, gives std::nullopt; an
    // empty string therefore means an accepted empty entry.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.password();
}
