#pragma once
// Opened by the 木方参数 button of the formwork support's page; made to serve the slab and beam high supports'
// pages too, which say what they are through WoodDialogUse.

#include "analysis/TimberMembers.h"
#include "ui/DialogBindings.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TimberHintDialog;

// What the timber dialog reads from the page that opens it, each time it is shown.
struct WoodDialogUse
{
    enum class Kind { FormworkSupport, SlabHighSupport, BeamHighSupport };
    Kind kind = Kind::FormworkSupport;
    // Under a slab: the board support (0 battens, 1 steel tubes, 2 round timber). Under a beam: the support
    // layout 0–10.
    std::function<int()> arrangement;
    // The spacing the members' spacing must stay below (m): the 纵距 under a slab, the spacing along the beam's
    // span under a beam.
    std::function<double()> referenceSpacingM;
};

// 木方参数设置: the timber members under the formwork on a working copy: batten section, spacing, strengths and
// the round timber's small-end diameter. The fields shown follow the kind and the page's arrangement.
class TimberDialog : public QDialog
{
    Q_OBJECT
public:
    TimberDialog(const TimberMembers& wood, WoodDialogUse use, QWidget* parent = nullptr);
    ~TimberDialog() override;

    // The 确定 step without exec(): refused (false, the bad entry focused) while an entry is rejected; otherwise
    // the entries go into the copy and the dialog is accepted.
    bool confirm();
    const TimberMembers& wood() const { return m_wood; }

    // Shows and hides the fields for the kind and the page's arrangement as it stands.
    void arrange();
    // 提示: the hint window, made on first use and kept with the dialog; shown without waiting.
    void showHint();
    TimberHintDialog* hintWindow() const { return m_hint; }

    static QString spacingRefusedText() { return QStringLiteral("该项数据不能大于脚手架纵距或者跨度方向间距！"); }

    QWidget* Panel1 = nullptr;
    QLineEdit* Ed_Width = nullptr;            // 木方的截面宽度B (mm)
    QLineEdit* Ed_Height = nullptr;           // 木方的截面高度H (mm)
    QLineEdit* Ed_IntervalDistance = nullptr; // 木方(圆木)的间隔距离 (mm), whole, below the reference spacing
    QLineEdit* ed_E = nullptr;                // 弹性模量E (N/mm²), whole
    QLineEdit* ed_f = nullptr;                // 抗弯强度设计值 (N/mm²), whole
    QLineEdit* ed_T = nullptr;                // 抗剪强度设计值 (N/mm²)
    QLineEdit* ed_diameter = nullptr;         // 圆木的小头直径 (mm)
    QPushButton* bt_hint = nullptr;           // 提示
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

    void reject() override;

protected:
    // Every show fills the entries from the copy and arranges them.
    void showEvent(QShowEvent* event) override;

private:
    void checkSpacing();
    void setRowVisible(QLineEdit* edit, bool visible);

    TimberMembers m_wood;
    WoodDialogUse m_use;
    DialogBindings m_bindings;
    QPointer<TimberHintDialog> m_hint;
};
