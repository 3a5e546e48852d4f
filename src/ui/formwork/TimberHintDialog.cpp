/*
 * Shows three pictures from the pictures' folder in a fixed-size, always-on-top dialog, with the
 * first two side by side above the third and one 确定 button that closes it. Each picture is loaded
 * through PictureStore; if a load gives a null image, that label shows an error text instead. The
 * window is centred on the outermost window above its parent.
 */
#include "TimberHintDialog.h"

#include "core/AppPaths.h"
#include "report/PictureStore.h"
#include "ui/DialogFace.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

// The order matters: the constructor assigns these names to Image1, Image2 and Image3 in turn, and
// Image3 takes the full lower row.
QStringList TimberHintDialog::pictureNames()
{
    return {QStringLiteral("FormWork/木方截面.bmp"), QStringLiteral("FormWork/圆木小头直径.bmp"),
            QStringLiteral("FormWork/木方间隔距离.bmp")};
}

TimberHintDialog::TimberHintDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Fm_woodPara_Hint"));
    setWindowTitle(QStringLiteral("木方参数设置"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    applyDialogFont(this);

    const QStringList names = pictureNames();
    QLabel** images[] = {&Image1, &Image2, &Image3};
    for (int i = 0; i < 3; ++i) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setAlignment(Qt::AlignCenter);
        // A missing or unreadable file gives a null image; the label then shows the error text and
        // the dialog still opens.
        const QImage picture = PictureStore::load(AppPaths::picPath() + names.at(i));
        if (picture.isNull()) {
            image->setText(QStringLiteral("要显示的示意图的路径或者文件名错误！"));
        } else {
            image->setPixmap(QPixmap::fromImage(picture));
        }
        *images[i] = image;
    }
    bt_ok = new QPushButton(QStringLiteral("确定"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    connect(bt_ok, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* upper = new QHBoxLayout;
    upper->addWidget(Image1, 1);
    upper->addWidget(Image2, 1);
    layout->addLayout(upper, 1);
    layout->addWidget(Image3, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(bt_ok);
    row->addStretch(1);
    layout->addLayout(row);
    // A fixed size makes rect() known before the move below, so the centring does not depend on a
    // later layout pass.
    setFixedSize(761, 582);

    // centred on the main window
    if (parent && parent->window()) {
        // Climbs from window to parent window until a widget has no parent, so a hint opened from
        // a nested dialog still centres on the main window.
        QWidget* top = parent->window();
        while (top->parentWidget()) {
            top = top->parentWidget()->window();
        }
        move(top->geometry().center() - rect().center());
    }
}
