#pragma once
// Page 7 of the project window's page area: the floor-standing operating platform 落地平台 (kinds 8 and 15).

#include "calc/platform/PlatformComponents.h"
#include "ui/ParameterPage.h"
#include "ui/formwork/PageControls.h"

#include <variant>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class FloorStandingPlatform;

// The platform's frame (keys "Basepara.") and its loads (keys "LoadParam.") on private copies of the two
// components, and its sketch. The deck tubes' spacing (mm) stays below the transverse spacing of the standing tubes.
class FloorStandingPlatformPage : public ParameterPage
{
    Q_OBJECT
public:
    using Base = PlatformFrame;
    using Load = PlatformLoads;
    using BaseBinding = PageControls::Binding<std::variant<double Base::*, quint8 Base::*, qint32 Base::*>>;
    using LoadBinding = PageControls::Binding<std::variant<double Load::*>>;

    // The page's tables in the order of the controls: the frame's, then the loads'.
    static const std::vector<BaseBinding>& baseBindings();
    static const std::vector<LoadBinding>& loadBindings();

    static QString spacingRefusedText() { return QStringLiteral("该项数据不能大于脚手架立柱横向间距！"); }
    // A write-back with an entry that is not a number.
    static QString saveFailedText() { return QStringLiteral("保存失败，请检查数据是否合法！"); }

    FloorStandingPlatformPage(const QString& kindCaption, Host host, QWidget* parent = nullptr);
    ~FloorStandingPlatformPage() override;

    QLineEdit* edit(const char* name) const;
    QComboBox* list(const char* name) const;

    QPushButton* bt_Diagram = nullptr; // 落地平台简图
    QLabel* img_Plat = nullptr;

protected:
    void showStep(ProjectObject& obj) override;
    bool writeBack(ProjectObject& obj) override;
    void hideStep() override;

private:
    void checkOne(QLineEdit* edit, PageControls::Check check, double min, double max);
    bool checkEntries();
    // The first edit of the page whose text is not a number, or nullptr.
    QLineEdit* firstNotANumber() const;

    Base m_pageBase;
    Load m_pageLoad;
    std::vector<QWidget*> m_baseControls; // per row of baseBindings()
    std::vector<QWidget*> m_loadControls; // per row of loadBindings()
};
