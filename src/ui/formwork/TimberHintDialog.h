#pragma once
// Opened by the 提示 button of the timber dialog, without waiting; the timber dialog keeps it.

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

// 木方参数设置 (hint): three pictures of what the timber dialog asks for: a batten's section, a round timber's
// small-end diameter and the members' spacing under the slab formwork. Stays on top, centred on the main window.
class TimberHintDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TimberHintDialog(QWidget* parent = nullptr);

    // The pictures' names below the pictures' folder, in the order shown.
    static QStringList pictureNames();

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QPushButton* bt_ok = nullptr; // 确定: closes the window
};
