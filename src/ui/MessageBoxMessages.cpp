/*
 * Shows warnings, information and questions as modal QMessageBox dialogs and turns the button the
 * user pressed into a Messages::Answer. The password prompt goes to PasswordPromptDialog with the
 * same parent. Each dialog is parented to the active modal widget if there is one, otherwise to
 * the active window.
 */
#include "MessageBoxMessages.h"

#include "PasswordPromptDialog.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The modal widget comes first, so a box raised while another dialog is open stacks on that dialog
// and not on the window behind it.
QWidget* dialogParent()
{
    if (QWidget* w = QApplication::activeModalWidget()) {
        return w;
    }
    return QApplication::activeWindow();
}

Messages::Answer ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                     QMessageBox::StandardButton escape)
{
    QMessageBox box(icon, kQuestionTitle, text, buttons, dialogParent());
    box.setEscapeButton(escape);
    // Yes and No map directly. Anything else becomes Cancel, including the escape button, the
    // Cancel button and closing the box.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Messages::Answer::Yes;
    case QMessageBox::No:
        return Messages::Answer::No;
    default:
        return Messages::Answer::Cancel;
    }
}

} // namespace

void MessageBoxMessages::showWarning(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, kWarningTitle, text, QMessageBox::Ok, dialogParent());
    box.exec();
}

void MessageBoxMessages::showInformation(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, dialogParent());
    box.exec();
}

Messages::Answer MessageBoxMessages::askYesNo(const QString& text)
{
    // Escape, or closing the box, answers No, because No is the escape button here.
    return ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

Messages::Answer MessageBoxMessages::askYesNoCancel(const QString& text)
{
    // the three-way question carries no icon
    return ask(QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               QMessageBox::Cancel);
}

// The parent is chosen the same way as for the message boxes.
std::optional<QString> MessageBoxMessages::askPassword(const QString& title, const QString& prompt)
{
    return PasswordPromptDialog::ask(title, prompt, dialogParent());
}
