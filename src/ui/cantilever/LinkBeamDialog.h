#pragma once
// Opened by the 水平支撑梁 button of the 联梁悬挑架 page, which keeps it while the page is shown.

#include "calc/cantilever/CantileverGirder.h"
#include "ui/cantilever/CantileverGirderDialog.h"

#include <QPointer>

class LinkBeamHintDialog;

// 联梁悬挑架水平支撑梁设置: the main beams and the link beam between them, on a private copy.
class LinkBeamDialog : public CantileverGirderDialog
{
    Q_OBJECT
public:
    LinkBeamDialog(const LinkBeamCantileverGirder& girder, CrossCheck crossCheck, std::function<void()> markModified,
                   QWidget* parent = nullptr);
    ~LinkBeamDialog() override;

    const LinkBeamCantileverGirder& girder() const { return m_girder; }

    // 示意图: the picture window, made when none is open, then brought forward without waiting.
    void showHint();
    // The picture window while it is open.
    LinkBeamHintDialog* hintWindow() const;

    QLineEdit* ed_1 = nullptr;      // 主梁间距相当几倍立杆间距(倍数)
    SteelChoice gb1;                // 悬挑主梁的材料: rb1 / rb2 with cb1 / cb2
    SteelChoice gb2;                // 水平联梁的材料: rb3 / rb4 with cb3 / cb4
    QPushButton* BitBtn1 = nullptr; // 示意图

protected:
    void showSteel() override;
    void storeSteel() override;

private:
    LinkBeamCantileverGirder m_girder;
    QPointer<LinkBeamHintDialog> m_hint; // set while the picture window is open
};
