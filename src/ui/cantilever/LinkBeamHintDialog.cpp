/*
 * Builds the non-modal 示意图 window: a picture loaded from the pictures' folder, or an error text
 * when it cannot be loaded, beside a read-only note and a 确定 button that closes the window.
 * Because closing deletes the window, owners hold it through a guarded pointer and make a new one
 * after each close.
 */
#include "LinkBeamHintDialog.h"

#include "core/AppPaths.h"
#include "report/PictureStore.h"
#include "ui/DialogFace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

LinkBeamHintDialog::LinkBeamHintDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Fm_HHoldGirderB_hint"));
    setWindowTitle(QStringLiteral("示意图"));
    // Closing, including through 确定, destroys the window, so no raw pointer to it may outlive a
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    applyDialogFont(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    const QImage picture = PictureStore::load(AppPaths::picPath() + pictureName());
    // A null image means the file was missing or unreadable; the label then shows an error text
    // and the window still opens.
    if (picture.isNull()) {
        Image1->setText(QStringLiteral("要显示的示意图的路径或者文件名错误！"));
    } else {
        Image1->setPixmap(QPixmap::fromImage(picture));
    }
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(
        QStringLiteral("说明:阳角型钢\n的计算如果采\n用焊接方式需\n要骨节计算条\n件,并修改焊缝\n计算."));
    // The note's text carries its own line breaks, sized for this fixed width.
    Memo1->setFixedWidth(100);
    bt_ok = new QPushButton(QStringLiteral("确定"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    connect(bt_ok, &QPushButton::clicked, this, &QDialog::close);

    auto* side = new QVBoxLayout;
    side->addWidget(Memo1, 1);
    side->addWidget(bt_ok);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->addWidget(Image1, 1);
    row->addLayout(side);
    // The size is fixed before centring, so rect() below already has the final 441×323.
    setFixedSize(441, 323);

    // centred on the main window
    if (parent && parent->window()) {
        QWidget* top = parent->window();
        // Climbs through every parent window, so a hint opened from a dialog that itself sits on
        // the page centres on the outermost window.
        while (top->parentWidget()) {
            top = top->parentWidget()->window();
        }
        // Aligns the two centres. For example, a main window centred at (800, 450) and this rect's
        // centre at (220, 161) put the top-left corner at (580, 289).
        move(top->geometry().center() - rect().center());
    }
}
