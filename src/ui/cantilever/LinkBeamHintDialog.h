#pragma once
// Opened by the 示意图 button of the 联梁悬挑架 beam dialog, without waiting.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// 示意图: the link beams at an external corner of the building, with a note on the corner steel. Stays on top,
// centred on the main window; closing it frees it.
class LinkBeamHintDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LinkBeamHintDialog(QWidget* parent = nullptr);

    // The picture's name below the pictures' folder.
    static QString pictureName() { return QStringLiteral("RaiseScaffold/联梁阳角布置.bmp"); }

    QLabel* Image1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr; // the note, read only
    QPushButton* bt_ok = nullptr;    // 确定
};
