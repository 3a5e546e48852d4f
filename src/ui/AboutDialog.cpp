/*
 * A modal about box showing the product emblem, name, version and home page link. The constructor
 * builds everything: a grid holds the name across two columns with the version and link rows under
 * it, and that grid sits beside the emblem above the single 确定 row. showAbout is the usual entry
 * point; it centres the box and runs it. Clicking the emblem closes the box as 确定 does, through
 * the event filter.
 */
#include "AboutDialog.h"

#include "DialogFace.h"
#include "ProductArt.h"

#include "core/ProgramVersion.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

const QString AboutDialog::kHomePage = QStringLiteral("http://www.yunshansoft.example/");

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("关于云杉脚手架计算"));
    applyDialogFont(this);

    picture = new QLabel(this);
    picture->setPixmap(productEmblem(QSize(96, 96)));
    picture->setCursor(Qt::PointingHandCursor);
    // The label has no click signal of its own, so eventFilter watches it for the mouse release.
    picture->installEventFilter(this);

    productName = new QLabel(programName(), this);
    QFont nameFont = productName->font();
    nameFont.setPixelSize(16);
    nameFont.setBold(true);
    productName->setFont(nameFont);

    version = new QLabel(versionText(), this);
    homePage = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(kHomePage), this);
    homePage->setTextFormat(Qt::RichText);
    homePage->setCursor(Qt::PointingHandCursor);
    // The link is opened by the handler below instead of by the label itself, through the
    // desktop's default browser.
    homePage->setOpenExternalLinks(false);
    connect(homePage, &QLabel::linkActivated, this, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });

    auto* info = new QGridLayout;
    info->addWidget(productName, 0, 0, 1, 2);
    info->addWidget(new QLabel(QStringLiteral("版本："), this), 1, 0);
    info->addWidget(version, 1, 1);
    info->addWidget(new QLabel(QStringLiteral("公司网址："), this), 2, 0);
    info->addWidget(homePage, 2, 1);
    info->setColumnStretch(1, 1);
    info->setVerticalSpacing(10);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(info, 1);

    btnOk = new QPushButton(QStringLiteral("确定"), this);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = buttonRow({btnOk});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // Fixing the size only after the whole layout is in place makes the box exactly fit its
    // contents and keeps it from being resized.
    setFixedSize(sizeHint());
}

QString AboutDialog::versionText()
{
    return programVersion();
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picture && event->type() == QEvent::MouseButtonRelease) {
        accept();
        // Returning true consumes the release. Every other event, and every event of other
        // widgets, goes on to QDialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::showAbout(QWidget* parent)
{
    AboutDialog box(parent);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // This centres the box on the primary screen's usable area. It works before the box is
        // shown because the constructor already fixed its size. Without any screen, Qt's default
        // placement is kept.
        box.move(screen->availableGeometry().center() - box.rect().center());
    }
    box.exec();
}
