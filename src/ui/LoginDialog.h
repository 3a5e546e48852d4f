#pragma once
// Opened by the main window's 管理员登陆.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The administrator login. A right user name and password set the administrator flag and close the dialog; a
// wrong one clears the flag and keeps the dialog open for another attempt.
class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    // How the dialog ended: logged in, by 取   消 (the caller hides the administrator commands again), or by the
    // window's own close button or Esc (the commands stay as they are).
    enum class Outcome { LoggedIn, Cancelled, Closed };

    explicit LoginDialog(QWidget* parent = nullptr);

    // Both compared in lower case, so the stored name and password log in in any letter case.
    static bool credentialsMatch(const QString& user, const QString& password);

    // Modal; how it ended.
    Outcome execute();
    Outcome outcome() const { return m_outcome; }

    QLabel* Label1 = nullptr;
    QLineEdit* ed_user = nullptr;
    QLineEdit* ed_password = nullptr;
    QPushButton* btnLogin = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void loginClicked();
    void cancelClicked();

    Outcome m_outcome = Outcome::Closed;
};
