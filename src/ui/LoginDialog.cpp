/*
 * Builds the administrator login window and decides how it ends. The constructor lays out two
 * fields and two buttons, masks the password through a proxy style and centres the fixed-size
 * window on its screen. execute resets the outcome to Closed before the modal loop, so only the
 * two button handlers can change it. A match turns the shared administrator flag on and accepts; a
 * mismatch turns it off, warns and keeps the dialog open with the password selected for retyping.
 */
#include "LoginDialog.h"

#include "AdminState.h"
#include "DialogFace.h"
#include "core/Messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// credentialsMatch lowers only the typed text, so both stored values have to stay in lower case or
// nothing typed can match them.
const QString kAdminUser = QStringLiteral("opsdesk");
const QString kAdminPassword = QStringLiteral("opsdeskowner");

// The password is masked with "*", whatever the style's own mask character.
class StarMaskStyle : public QProxyStyle
{
public:
    // Only the password character hint is replaced; every other hint goes to the base style, so
    // the field otherwise looks like its neighbours.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) {
            return '*';
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

LoginDialog::LoginDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fm_login"));
    setWindowTitle(QStringLiteral("登陆:"));
    applyDialogFont(this);

    Label1 = new QLabel(QStringLiteral("请输入您的用户名和密码:"), this);
    ed_user = new QLineEdit(this);
    ed_user->setObjectName(QStringLiteral("ed_user"));
    ed_user->setMinimumWidth(180);
    ed_password = new QLineEdit(this);
    ed_password->setObjectName(QStringLiteral("ed_password"));
    ed_password->setEchoMode(QLineEdit::Password);
    // Parented to the password field so the style is deleted with it, since setStyle does not take
    // ownership of the style object.
    auto* mask = new StarMaskStyle;
    mask->setParent(ed_password);
    ed_password->setStyle(mask);
    btnLogin = new QPushButton(QStringLiteral("登   陆"), this);
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    btnLogin->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("取   消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnLogin, &QPushButton::clicked, this, &LoginDialog::loginClicked);
    connect(btnCancel, &QPushButton::clicked, this, &LoginDialog::cancelClicked);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("用 户 名:"), this), 0, 0);
    fields->addWidget(ed_user, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("密    码:"), this), 1, 0);
    fields->addWidget(ed_password, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(fields);
    layout->addLayout(buttonRow({btnLogin, btnCancel}));
    // Fixed to the layout's preferred size, so the window cannot be resized once built.
    setFixedSize(sizeHint());

    // On the desktop's centre rather than over the main window; an explicit position keeps Qt from moving it.
    if (QScreen* s = screen()) {
        move(s->availableGeometry().center() - rect().center());
    }
    // Typing starts in the user name field, while Enter anywhere presses 登陆 because it is the
    // default button.
    ed_user->setFocus();
}

bool LoginDialog::credentialsMatch(const QString& user, const QString& password)
{
    return user.toLower() == kAdminUser && password.toLower() == kAdminPassword;
}

LoginDialog::Outcome LoginDialog::execute()
{
    // Reset on every run: Esc and the window's close button reach only reject(), which leaves this
    // value alone, so a second run must not report the first run's ending.
    m_outcome = Outcome::Closed;
    exec();
    return m_outcome;
}

void LoginDialog::loginClicked()
{
    // Example: "OpsDesk" with the stored password in upper case matches, since both sides are
    // lowered before comparing.
    if (credentialsMatch(ed_user->text(), ed_password->text())) {
        setAdmin(true);
        m_outcome = Outcome::LoggedIn;
        accept();
        return;
    }
    // a failed attempt also ends an administrator session that was open before it
    setAdmin(false);
    warnUser(QStringLiteral("您输入的密码不正确请重新输入或按取消按钮！"));
    ed_password->setFocus();
    ed_password->selectAll();
}

void LoginDialog::cancelClicked()
{
    // Set before reject(), which ends exec(); execute then reads the value straight away.
    m_outcome = Outcome::Cancelled;
    reject();
}
