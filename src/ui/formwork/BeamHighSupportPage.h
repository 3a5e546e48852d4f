#pragma once
// Page 6 of the project window's page area: the beam high support 梁高支撑 (kinds 7 and 14).

#include "PageControls.h"
#include "analysis/BeamSupportGeometry.h"
#include "analysis/BeamSupportLoads.h"
#include "ui/ParameterPage.h"

#include <QPointer>
#include <variant>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class BeamHighSupport;
class TimberDialog;

// The support's frame (keys "Scaffoldpara.") and the beam's loads (keys "Loadpara.") on private copies of the two
// components, the support layout with its picture, and the timber dialog, made on the first press and kept with
// its copy until the page writes back or is hidden. The beam stays within the columns beside it and below the
// support's height.
class BeamHighSupportPage : public ParameterPage
{
    Q_OBJECT
public:
    using Load = BeamSupportLoads;
    using Frame = BeamSupportGeometry;
    using Field = std::variant<double Load::*, qint32 Load::*, double Frame::*, quint8 Frame::*, qint32 Frame::*,
                               QString Frame::*>;
    using Binding = PageControls::Binding<Field>;

    // The page's table: the frame's controls, then the loads'. The beam segment's text has no check.
    static const std::vector<Binding>& bindings();
    // The eleven support layouts, in their stored order.
    static const QStringList& layoutNames();
    // The picture of a support layout 0–10 below the pictures' folder.
    static QString layoutPicture(int layout);
    // Layouts whose number of added standing tubes is the user's.
    static bool usesNumberOfPoles(int layout) { return layout == 3 || layout == 6 || layout == 10; }
    static QString widthRefusedText() { return QStringLiteral("梁截面宽度不能超过梁两侧立柱间距！"); }
    static QString depthRefusedText() { return QStringLiteral("梁截面高度不能超过脚手架搭设高度！"); }

    BeamHighSupportPage(const QString& kindCaption, Host host, QWidget* parent = nullptr);
    ~BeamHighSupportPage() override;

    QLineEdit* edit(const char* name) const;
    QComboBox* list(const char* name) const;

    // 梁底木方参数.
    void editWood();
    // The dialog while it is kept (nullptr before the first press and after a write-back).
    TimberDialog* woodDialog() const;

    // The picture the page shows for the layout chosen.
    QString shownPicture() const { return m_shownPicture; }

    QPushButton* bt_WoodPara = nullptr; // 梁底木方参数
    QPushButton* bt_Diagram = nullptr;  // 梁高支撑简图
    QLabel* img_Layout = nullptr;

protected:
    void showStep(ProjectObject& obj) override;
    bool writeBack(ProjectObject& obj) override;
    void hideStep() override;

private:
    BeamHighSupport* support() const;
    void checkOne(QLineEdit* edit, const Binding& b);
    bool checkEntries();
    bool readInto(Load& load, Frame& frame) const;
    void layoutChosen();
    // A value as typed on the page, the copy's while it is not a number.
    double typedOr(const char* control, double stored) const;

    Load m_pageLoad;
    Frame m_pageFrame;
    std::vector<QWidget*> m_controls; // per binding
    QString m_shownPicture;
    QPointer<TimberDialog> m_wood;
};
