#pragma once
// Opened by the 荷载参数 button of the door-frame page, which keeps it, with its copies, while the page is shown.

#include "analysis/LiveLoads.h"
#include "analysis/OtherLoads.h"
#include "analysis/WindSettings.h"
#include "calc/door/DoorComponents.h"
#include "ui/DialogBindings.h"

#include <QDialog>
#include <QPalette>
#include <functional>
#include <optional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// What the door load dialog reads from the page that opens it.
struct DoorLoadDialogUse
{
    // The erection height as typed on the page (ed_1_door), taken as the height of μz when a terrain class is
    // chosen.
    std::function<QString()> erectionHeightText;
    // The object was changed (confirming the dialog, choosing an enclosure type, changing a fitting's count).
    std::function<void()> markModified;
    // The code edition chosen on the page, read on every show (none: 2001).
    std::function<qint32()> edition;
};

// 门架荷载参数设置: wind, live load, storeys worked at once, bracing, fasteners and fittings of a door-frame scaffold,
// on private copies. Nothing reaches the copies before 确认: the μz and μs the terrain and enclosure choices compute,
// and the counts of the fittings table, are pending until then, and 取消 drops them.
// Every show takes the page's edition. In 2022 the tubes are those of JGJ/T 128-2019 Table B.0.4, a city's w0 the
// 10-year value of GB 50009-2012 (Wo2022), shown also for the city stored, and μz that of Uz2022 at the page's
// erection height and the terrain class, shown read only and never stored: the 2022 book looks it up itself.
class DoorLoadDialog : public QDialog
{
    Q_OBJECT
public:
    DoorLoadDialog(const WindSettings& wind, const LiveLoads& live, const OtherLoads& other,
                   const DoorFrameFittings& staticLoad, DoorLoadDialogUse use, QWidget* parent = nullptr);

    // The 确认 step without exec(): refused (false, the bad entry focused) while an entry is rejected; otherwise
    // every control, and what is pending, goes into the copies and the dialog is accepted.
    bool confirm();
    // 每步架高内的配件重量...: the fittings table on the counts pending or, before any, those of the copy.
    void editFittings();
    // The fittings table's counts after its 确定 (what editFittings takes).
    void takeFittings(const DoorFittingWeights& fittings);
    // The fittings the next 确认 stores.
    const DoorFittingWeights& shownFittings() const;

    const WindSettings& windLoad() const { return m_wind; }
    const LiveLoads& liveLoad() const { return m_live; }
    const OtherLoads& otherLoad() const { return m_other; }
    const DoorFrameFittings& staticLoad() const { return m_static; }

    QGroupBox* gb_wind = nullptr;   // "风荷载"
    QGroupBox* gb_static = nullptr; // " 静荷载参数 "
    QComboBox* cb_province = nullptr;
    QComboBox* CB_district = nullptr;
    QLineEdit* ed_wo = nullptr; // 0.01 .. 100
    QComboBox* cb_coarse = nullptr;
    QLineEdit* ed_uz = nullptr; // 0.01 .. 100; read only in 2022
    QGroupBox* rg_type = nullptr;
    QButtonGroup* rg_typeButtons = nullptr; // ids are the enclosure types
    QLineEdit* ed_areaNoWind = nullptr;     // 0.01 .. 100
    QLineEdit* ed_areaWind = nullptr;       // 0.01 .. 100
    QLineEdit* Ed_us = nullptr;             // 0.01 .. 100
    QLineEdit* ed_1 = nullptr;              // horizontal frames: per this many steps, 1 .. 10
    QLineEdit* ed_2 = nullptr;              // horizontal frames set, 0 .. 10
    QLineEdit* Ed_3 = nullptr;              // horizontal strengthening tubes: per this many steps, 1 .. 10
    QLineEdit* Ed_4 = nullptr;              // their run in spans, 0 .. 10
    QLineEdit* Ed_5 = nullptr;              // boards: per this many steps, 1 .. 10
    QLineEdit* Ed_6 = nullptr;              // boards laid, 0 .. 10
    QLineEdit* Ed_7 = nullptr;              // cross bracing: per this many steps, 1 .. 10
    QLineEdit* Ed_8 = nullptr;              // the diagonal's reach in spans, 1 .. 10
    QComboBox* cb_1 = nullptr;              // 剪刀撑外壁厚: the bracing tube of the edition's tube table
    QComboBox* cb_2 = nullptr;              // 水平加固杆类型, the same tubes
    QLineEdit* ed_9 = nullptr;              // 附件重量 (kN/m), 0.01 .. 10
    QLineEdit* ed_10 = nullptr;             // 栏杆重量 (kN/m), 0.001 .. 100
    QLineEdit* ed_11 = nullptr;             // 每跨内旋转扣件, 1 .. 10
    QLineEdit* ed_12 = nullptr;             // 每跨内直角扣件, 1 .. 10
    QLineEdit* Led_1 = nullptr;             // 活荷载施工荷载均布标准值 (kN/m²), 0.01 .. 50
    QLineEdit* Led_5 = nullptr;             // 同时施工层数, 1 .. 10
    QPushButton* bt_fittings = nullptr;     // 每步架高内的配件重量...
    QPushButton* bt_ok = nullptr;           // 确认
    QPushButton* bt_cancel = nullptr;

    void reject() override;

protected:
    // Every show starts from the copies: entries and choices left unconfirmed last time are gone.
    void showEvent(QShowEvent* event) override;
    // Shows the fittings table modally; true on 确定 (a seam for the tests).
    virtual bool runFittings(QDialog& dialog);

private:
    void fillFromCopies();
    void takeEdition();
    void bindFields();
    void fillWindLists();
    void provinceChosen();
    void cityChosen();
    void showCityPressure();
    void terrainChosen();
    // The height of μz: the erection height typed on the page, else the one pending, else the copy's.
    double heightForUz() const;
    void showTableHeightFactor();
    void enclosureChosen();
    void markModified();
    bool edition2022() const;

    WindSettings m_wind;
    LiveLoads m_live;
    OtherLoads m_other;
    DoorFrameFittings m_static;
    DoorLoadDialogUse m_use;
    qint32 m_edition = 0; // the edition of the show, set by takeEdition
    DialogBindings m_bindings;
    double m_tableUz = 0; // what ed_uz is bound to in 2022, so the stored μz is kept
    QPalette m_uzPalette; // ed_uz's own, for 2001
    QWidget* m_panel = nullptr;
    // Pending until 确认: the height μz was computed for, and the fittings table's counts.
    std::optional<double> m_pendingHigh;
    std::optional<DoorFittingWeights> m_pendingFittings;
};
