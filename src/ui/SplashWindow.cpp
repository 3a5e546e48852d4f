/*
 * Shows a fixed 420 × 260 borderless start-up window. The constructor places a version label in
 * the bottom-right corner, and paintEvent redraws the gradient, the product emblem and three lines
 * of title text on every paint. showFor centres the window, paints it at once and schedules its
 * own closing. Because showFor sets WA_DeleteOnClose, the window must be created with new and not
 * used after it closes.
 */
#include "SplashWindow.h"

#include "ProductArt.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 260;

} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(kWidth, kHeight);
    version = new QLabel(versionText(), this);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    version->setFont(font);
    version->setStyleSheet(QStringLiteral("color: #e8f0e8;"));
    version->adjustSize();
    // adjustSize comes first so width() and height() are the text's real size. For a label 60 px
    // wide, x = 420 − 60 − 14 = 346, which keeps 14 px free on the right and 10 px at the bottom.
    version->move(kWidth - version->width() - 14, kHeight - version->height() - 10);
}

QString SplashWindow::versionText()
{
    const QString v = QCoreApplication::applicationVersion();
    return QStringLiteral("ver:") + (v.isEmpty() ? QStringLiteral("1.1") : v);
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(24, 70, 52));
    sky.setColorAt(1, QColor(12, 36, 30));
    p.fillRect(rect(), sky);

    p.drawPixmap(24, 40, productEmblem(QSize(150, 170)));

    QFont title(QStringLiteral("宋体"));
    title.setPixelSize(24);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(245, 245, 235));
    p.drawText(QRect(190, 70, kWidth - 200, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("云杉脚手架"));
    p.drawText(QRect(190, 110, kWidth - 200, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("智能计算软件"));
    QFont sub(QStringLiteral("宋体"));
    sub.setPixelSize(13);
    p.setFont(sub);
    p.setPen(QColor(190, 215, 195));
    p.drawText(QRect(190, 160, kWidth - 200, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("脚手架与模板支架计算"));
}

void SplashWindow::showFor(int ms)
{
    // Closing also deletes the widget, so a caller must not keep the pointer past `ms`.
    setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // With no primary screen, the window stays where Qt put it.
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    // repaint paints synchronously, and processEvents lets the window system show it even if
    // start-up then blocks the event loop.
    repaint();
    QCoreApplication::processEvents();
    // The timer is bound to this window, so it is dropped if the window is deleted earlier.
    QTimer::singleShot(ms, this, &QWidget::close);
}
