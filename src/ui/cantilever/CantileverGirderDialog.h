#pragma once
// The part both cantilever beam dialogs share (CantileverBeamDialog, LinkBeamDialog).

#include "analysis/InputRanges.h"
#include "calc/cantilever/CantileverGirder.h"
#include "ui/DialogBindings.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A beam's steel: channel 槽钢 or I-section 工型钢, each with its list of sections. The list index is the
// section's typeid in its table.
struct SteelChoice
{
    QGroupBox* group = nullptr;
    QRadioButton* channel = nullptr;
    QRadioButton* iSection = nullptr;
    QComboBox* channels = nullptr;  // SlotSteelParaOfHoriGirder
    QComboBox* iSections = nullptr; // OtherSteelParaOfHoriGirder

    // The group titled `title`, its two lists filled from the tables.
    static SteelChoice make(const QString& title, const char* groupName, const char* channelRadio,
                            const char* iSectionRadio, const char* channelList, const char* iSectionList,
                            QWidget* parent);
    // The table's button checked, the section `code` chosen in its list (none when the list lacks it), the other
    // list disabled.
    void show(int type, int code) const;
    // The checked table and its chosen section; false (nothing changed) when no section is chosen.
    bool read(quint8& type, qint32& code) const;
    bool read(quint8& type, quint8& code) const;
};

// The group 水平支撑梁 (overhang, anchorage, bolt, slab concrete, the hidden fixing and bolting), the closing
// buttons and the steps of 确定: the entries' ranges, then the page's cross-checks with the overhang entered here,
// then the copy written.
class CantileverGirderDialog : public QDialog
{
    Q_OBJECT
public:
    // The page's cross-checks for an overhang (m): warns and answers false at the first refusal.
    using CrossCheck = std::function<bool(double overhang)>;

    // 确定 without exec(): false (the dialog stays open, nothing written) while an entry or a cross-check refuses.
    bool confirm();
    void reject() override;

    QGroupBox* GroupBox9 = nullptr;        // 水平支撑梁
    QLineEdit* ed_RaiseLen = nullptr;      // 悬挑长度(m)
    QLineEdit* ed_anchorLen = nullptr;     // 锚固长度(m)
    QLineEdit* ed_DBolt = nullptr;         // 与楼板连接的螺栓直径(mm)
    QComboBox* cb_concereteCode = nullptr; // C15 … C50
    QComboBox* cb_FixType = nullptr;       // hidden: 铰接, the only fixing
    QCheckBox* chk1 = nullptr;             // hidden: 锚固与楼板用螺栓进行连接
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

protected:
    CantileverGirderDialog(const QString& caption, CrossCheck crossCheck, std::function<void()> markModified,
                           QWidget* parent);

    // Adds a labelled entry to GroupBox9's grid.
    QLineEdit* addEntry(const char* name, const QString& label);
    // Hides an entry and its label.
    void hideEntry(QLineEdit* edit);
    // A click on either table's button, and a section chosen, are edits.
    void markOnClick(const SteelChoice& choice);
    void markModified() const;
    // The common entries bound to `girder` with the variant's ranges, and the variant's `own`; installs their
    // checks and the key filter of GroupBox9's entries.
    void bind(CantileverGirder& girder, InputRange overhang, InputRange anchor, DialogBindings own);
    // Lays the dialog out: GroupBox9, then `below` (the steel groups), then the buttons.
    void layOut(std::initializer_list<QWidget*> below, QWidget* extraButton = nullptr);

    // The variant's steel choices into and out of the copy.
    virtual void showSteel() = 0;
    virtual void storeSteel() = 0;

    void showEvent(QShowEvent* event) override;

private:
    void fill();

    std::function<void()> m_markModified;
    CrossCheck m_crossCheck;
    DialogBindings m_common;
    DialogBindings m_own;
    QGridLayout* m_grid = nullptr;
    qint32* m_concrete = nullptr;
};
