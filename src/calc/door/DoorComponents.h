#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The parameters of a door-frame (portal) scaffold: the frame and its choices, the bracing and fittings it carries.

// Geometry of one door frame, the tube choices and the wall ties. Lengths in mm, the erection height in m.
struct DoorFrameGeometry
{
    double b = 1220;                   // width b of the frame
    double b1 = 750;                   // width b1 of the frame; printed only
    double h = 1950;                   // step height
    double H0 = 1930;                  // frame height h0
    double H1 = 1536;                  // height h1 of the frame's strengthening tube
    double H2 = 80;                    // height h2; printed only
    double High = 40;                  // erection height H (m)
    double la = 1830;                  // span l between frames
    quint8 StandPoleSteelTubeT = 0;    // TypeId of the standing tube in TraitOfPoleOfDoor
    double StaticLoadSTD = 0.401;      // stored and read back; no calculation uses it
    quint8 StrengthPoleSteelTubeT = 0; // TypeId of the strengthening tube, also the wall tie's section
    quint8 TypeName = 0;               // TypeId of the frame type in DoorFrameList
    double WindLoadSTD = 0.066;        // stored and read back; no calculation uses it
    quint8 WalllinkerAgraffeType = 0;  // wall-tie connection, see connectionNames()
    quint8 WalllinkerLay = 0;          // wall-tie layout: 0 two steps by three spans, 1 three steps by three spans
    qint32 fastenerType = 0;           // wall ties fastened with 0 single, any other value double fasteners

    void assign(const DoorFrameGeometry& source) { *this = source; }

    static QStringList layoutNames() { return {QStringLiteral("二步三跨"), QStringLiteral("三步三跨")}; }
    static QStringList connectionNames()
    {
        return {QStringLiteral("扣件连接"), QStringLiteral("焊缝连接"), QStringLiteral("螺栓连接"),
                QStringLiteral("膨胀螺栓")};
    }
    static QStringList fastenerNames() { return {QStringLiteral("单扣件"), QStringLiteral("双扣件")}; }
};

// One fitting of a frame: its name as printed, pieces per span and step, and the weight of one piece (kN).
struct DoorFittingWeight
{
    QString caption;
    double Num = 0;
    double Weight = kNoWeight;

    // The weight of a fitting whose unit weight the table did not give.
    static constexpr double kNoWeight = -3;
    bool weightMissing() const;
};

// The thirteen fittings, in the order of the unit-weight table's rows, which is also the order the book prints them
// and the fittings dialog lists them.
enum DoorFitting : int {
    kDoorFrame,
    kCrossSupport,
    kHorFrame,
    kScaffoldBoard,
    kLinkStick,
    kLockArm,
    kFixedBase,
    kMovableBase,
    kMovableBracket,
    kTrapeziumFrame,
    kNarrowFrame,
    kSupportFrame,
    kLadder,
    kFittingCount
};

// What names a fitting: its record name in the stored keys, its caption and count in a new object, its label and
// unit word in the book, and its place among the stored keys.
struct FittingInfo
{
    const char* record; // "DoorFrameW": keys "FittingsWPerStep.DoorFrameW.caption", ".Num", ".Weight"
    const char* caption;
    double num;
    const char* label; // the book's label, a fixed text (the frame's line prints its caption instead)
    const char* unit;  // the book's unit word
    int stored;        // position among the thirteen in the stored order
};

// The one table of the fittings, indexed by DoorFitting.
const std::array<FittingInfo, kFittingCount>& doorFittings();
// The fittings in the stored order.
std::array<DoorFitting, kFittingCount> storedFittingOrder();

class DoorFittingWeights
{
public:
    // Captions and counts of a new object; the weights are missing until ReadUnitWeights.
    DoorFittingWeights();

    // The unit weights from the reference tables: the first thirteen rows of UnitWeightOfFittingsOfdoor in order.
    // When the table cannot be read the weights stay as they are and the reason is returned (empty on success).
    QString readUnitWeights();
    // Reads again only the weights that are missing (a project made while the tables could not be read).
    void readMissingWeights();

    DoorFittingWeight& operator[](DoorFitting f) { return records[f]; }
    const DoorFittingWeight& operator[](DoorFitting f) const { return records[f]; }

    void assign(const DoorFittingWeights& source) { *this = source; }

    std::array<DoorFittingWeight, kFittingCount> records;
};

// The bracing, fasteners and fitting layout carried by one frame.
struct DoorFrameFittings
{
    qint32 HorStrengthPoleStepNum = 4;         // horizontal strengthening tubes: one run per this many steps
    qint32 HorStrengthPoleStrideNum = 5;       // horizontal strengthening tubes: length of a run in spans
    qint32 HorFrameStepNum = 5;                // horizontal frames: per this many steps
    qint32 HorFrameStrideNum = 4;              // horizontal frames: this many are set
    qint32 BoardOfScaffoldStepNum = 5;         // boards: per this many steps
    qint32 BoardOfScaffoldStrideNum = 4;       // boards: this many are laid
    qint32 BridgingStepNum = 5;                // cross bracing: one pair of diagonals per this many steps
    qint32 BridgingStrideNum = 4;              // cross bracing: horizontal reach of a diagonal in spans
    quint8 HorStrengthPoleT = 0;               // TypeId of the horizontal strengthening tube in TraitOfPoleOfDoor
    qint32 RightangleFastenerNumPerStride = 4; // right-angle fasteners per span
    qint32 RotateFastenerNumPerStride = 4;     // swivel fasteners per span
    double AppendixW = 0.01;                   // attachments per metre of height (kN/m)
    quint8 BridgingT = 0;                      // TypeId of the bracing tube in TraitOfPoleOfDoor
    DoorFittingWeights FittingsWPerStep;
    double HandrailW = 0.02; // guard rail per metre of height (kN/m)

    void assign(const DoorFrameFittings& source) { *this = source; }
};
