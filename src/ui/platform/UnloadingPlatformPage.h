#pragma once
// Page 9 of the project window's page area: the cantilevered unloading platform 悬挑卸料平台 (kind 17).

#include "refdata/SqlRows.h"
#include "ui/ParameterPage.h"
#include "ui/formwork/PageControls.h"

#include <variant>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UnloadingPlatform;

// The platform's own fields (keys without prefix): loads, ropes, beams and their channels. The board and handrail
// kinds and the channel sizes come from the reference data; a kind or size is stored as its text, and a stored text
// the list lacks is shown as it is and kept. Choosing a board or handrail kind puts its weight from the table into
// the weight's edit.
class UnloadingPlatformPage : public ParameterPage
{
    Q_OBJECT
public:
    using Field = std::variant<double UnloadingPlatform::*, QString UnloadingPlatform::*>;
    using Binding = PageControls::Binding<Field>;

    // The page's table, group by group (loads, ropes, platform, beams). A list without label stands beside the list
    // before it; a list without items is filled from the reference data.
    static const std::vector<Binding>& bindings();

    UnloadingPlatformPage(const QString& kindCaption, Host host, QWidget* parent = nullptr);
    ~UnloadingPlatformPage() override;

    QLineEdit* edit(const char* name) const;
    QComboBox* list(const char* name) const;

    // The user chose the board kind / handrail kind `index` (a row of its table).
    void boardKindChosen(int index);
    void handrailKindChosen(int index);

    QPushButton* bt_Diagram = nullptr; // 悬挑卸料平台简图
    QLabel* img_Plat = nullptr;

protected:
    void showStep(ProjectObject& obj) override;
    bool writeBack(ProjectObject& obj) override;
    void hideStep() override;

private:
    void fillLists();
    bool checkEntries();

    std::vector<QWidget*> m_controls; // per binding
    SqlRows m_boardKinds;             // the board table's rows, in the order of the board list
    SqlRows m_handrailKinds;          // the handrail table's rows, in the order of the handrail list
};
