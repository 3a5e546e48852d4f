#pragma once

#include "refdata/SqlRows.h"
#include "refdata/TubeSection.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>

// The reference data module: the one connection to the code tables (db/db.sqlite) and every lookup of them.
// Statements take their values as bound parameters, "?" in the text in order, so no value can change a statement.
// Lookups mark a missing value by a sentinel, never by an error: kNoRow for a select without a row, kOutOfRange for
// a coefficient that is missing or outside (0, 1000). A statement the database rejects throws YsError; so does every
// statement while the module is closed, with the reason it could not be opened.
class ReferenceData
{
public:
    // An empty result of getSqlValue; a missing corner of an interpolation.
    static constexpr double kNoRow = -3;
    // A value checkValue refused, and every coefficient lookup's answer when the table holds no value.
    static constexpr double kOutOfRange = -1;

    // The two grid values around a number: equal when it lies on the grid or beyond one end.
    struct Bracket
    {
        double lower = 0;
        double upper = 0;
    };

    // The items of a list and the index to select (-1: none, the list is empty or the caller chooses).
    struct ListFill
    {
        QStringList items;
        int index = -1;
    };

    // The cities of a province, the first one selected, and its basic wind pressure (kN/m2).
    struct CityFill
    {
        QStringList items;
        int index = -1;
        std::optional<double> wo; // none when the province has no city
    };

    // Opens the database file at `path`. A missing or unreadable file leaves the module closed: openError() holds
    // the data layer's message and every statement throws it.
    explicit ReferenceData(const QString& path);
    ~ReferenceData();
    ReferenceData(const ReferenceData&) = delete;
    ReferenceData& operator=(const ReferenceData&) = delete;

    bool isOpen() const;
    const QString& openError() const;
    const QString& path() const;
    // The Qt Sql connection's name, for the tables editor's model.
    QString connectionName() const;
    // Reads another database file on the same connection (a model on the connection follows). False with the
    // reason, and the module reads the file it read before.
    bool reopen(const QString& path, QString* error = nullptr);

    // The rows of a select.
    SqlRows openSql(const QString& sql, const QVariantList& params = {});
    // The first column of the first row as a number; kNoRow when there is no row.
    double getSqlValue(const QString& sql, const QVariantList& params = {});
    // openSql, but any failure throws YsError carrying `message` instead of the data layer's text.
    SqlRows openQueryOrFail(const QString& sql, const QVariantList& params, const QString& message);
    // A statement that returns no rows (update, insert, delete).
    void execSql(const QString& sql, const QVariantList& params = {});

    // Replaces a value that is not strictly between 0 and 1000 by kOutOfRange.
    static void checkValue(double& value);
    // Walks the first column of a select (ascending) and brackets x: below the grid gives (first, first), above it
    // (last, last), on a grid value that value twice. None when the select has no row.
    std::optional<Bracket> findBracket(const QString& sql, const QVariantList& params, double x);
    // Bilinear interpolation: x1 in [a1, a2] on the first axis, x2 in [b1, b2] on the second; V11 at (a1, b1),
    // V21 at (a2, b1), V12 at (a1, b2), V22 at (a2, b2). On a collapsed axis (a1 = a2) the larger value is taken.
    // With b1 = b2 = 0 and V12 = V22 = 0 it is the linear interpolation along the first axis, 0 when negative.
    // A missing corner (kNoRow) that carries weight makes the result kOutOfRange.
    static double interpolate2D(double x1, double x2, double a1, double a2, double b1, double b2, double V11,
                                double V21, double V12, double V22);

    // Dead load of the frame per metre of standing tube gk (kN/m) for rows of poles `typeId` (0 single, 1 double),
    // step h (m, held to 1.2 .. 2.0) and spacing la (m); Φ51 tubes (d = 51 mm) carry 0.96 of it. 4 decimals.
    double getGk(int typeId, double h, double la, double d);
    // Stability coefficient φ for a whole-number slenderness; 7320/λ² above 250. 3 decimals.
    double getPhi(double lambda);
    // Effective-length factor μ by rows of poles, wall-tie layout and transverse spacing lb (m). 3 decimals.
    double getMu(int lineCount, int wallLinkerLay, double lb);
    // k1 of the first step band reaching h (m); kOutOfRange above every band.
    double getK1(double h);
    // k2 for h1 = h + 2a (m, held to 1.35 .. 2.7) and frame height hv (m, held to 4 .. 40). 3 decimals.
    double getK2(double h1, double hv);
    // Mid-span moment coefficient of a slab fixed on four edges for the span ratio lx. 4 decimals.
    double getFlinchCoefficient(double lx);
    // Section of tube `typeId` into `pole`; every value checkValue'd, so a missing tube reads -1 throughout.
    void getPoleTrait(int typeId, TubeSection& pole);
    // Grade text of concrete `typeId` ("C30"), "-1" when there is no such row.
    QString getConcreteType(int typeId);
    // fc (isFc) or ft (N/mm²) of a concrete grade number, interpolated between the stored grades. A grade above
    // every stored one gets the highest grade's value; one below every stored grade is extrapolated along the two
    // weakest grades, never below 0 (kOutOfRange with fewer than two grades). 3 decimals.
    double getConcreteStrength(bool isFc, double grade);

    // Height factor μz of the wind pressure at a height (m) for a terrain category (0 A .. 3 D): the first row at
    // or above the height, the top row above the table. kNoRow when the category has no row.
    double heightFactor(double heightM, int category);
    // Basic wind pressure w0 (kN/m²) of a city; kNoRow when the city is not in the table.
    double basicWindPressure(const QString& city);

    // The same lookups in a table an edition's rules name (the calls above read ValueOfgk, Uz and Wo, the 2001
    // tables). A table the database lacks gives kNoRow: a missing value by the usual rule, never another table's.
    // gk is interpolated inside the grid and held to its edges outside it (the caller decides whether an edge
    // value may stand); applyD51 takes 0.96 of it for Φ51 tubes.
    double getGk(const QString& table, int typeId, double h, double la, double d, bool applyD51);
    double heightFactor(const QString& table, double heightM, int category);
    double basicWindPressure(const QString& table, const QString& city);
    // "Value" of the row `typeId` of a table keyed by TypeId (DeadWeightOfHandrail2022, GroundDownRate2022,
    // FastenerCapacity2016, …); kNoRow without the row or the table.
    double typeValue(const QString& table, int typeId);

    // The tables of GB 50017-2017, GB/T 706-2016 and GB 50010-2010 that only the 2022 books read. Each answers
    // kNoRow (or none) when the database lacks the table or the row, and reads only its own table.

    // Design strength of structural steel (N/mm²), GB 50017-2017 Table 4.4.1 (SteelStrength2017): column f, fv,
    // fce, fy or fu (any case) of the grade's row with tMin < t ≤ tMax. The code's rows "≤16" and ">16, ≤40" are
    // stored 0–16 and 16–40, so 16 mm belongs to the first. kNoRow for another column, a thickness that is not a
    // positive number or lies beyond the grade's last row.
    double steelStrength2017(const QString& grade, double thicknessMm, const QString& column);
    // Weak-axis radius of gyration i_y (cm) of a hot-rolled I-section by its caption, blanks ignored as
    // sectionByCaption ignores them (ISectionWeakAxis2022, GB/T 706-2016 Table A.1).
    double iSectionWeakRadius2022(const QString& caption);
    // φb of a simply supported rolled I-beam, GB 50017-2017 Table C.0.2 (GB50017_2017_TableC02), item 1–4, for Q235
    // (other grades: × εk², the caller's) and before φ′b of formula C.0.1-7. hCm is the section's number, its depth
    // in cm (20 for I20a, 12.6 for I12.6); the row is the item's with hMin ≤ hCm ≤ hMax, the numbers of the first
    // and last section of its band. Linear between the lengths 2 … 10 m of the free span lM; the 2 m value below
    // 2 m, kNoRow above 10 m or for a length that is not a positive number. 3 decimals, halves away from zero.
    double phiBSimpleI2017(int item, double hCm, double lM);
    // One line βb = a + b·ξ of GB 50017-2017 Table C.0.4.
    struct BetaBLine
    {
        double a = 0;
        double b = 0;
    };
    // The three lines of an item of Table C.0.4 (GB50017_2017_TableC04), βb of doubly symmetric I cantilevers: for
    // 0.60 ≤ ξ ≤ 1.24, 1.24 < ξ ≤ 1.96 and 1.96 < ξ ≤ 3.10, in that order.
    std::optional<std::array<BetaBLine, 3>> betaBCantileverI2017(int item);
    // α1, α2, α3 of GB 50017-2017 formulas D.0.5-1 to -3 (GB50017_2017_TableD05).
    struct StabilityAlphas
    {
        double alpha1 = 0;
        double alpha2 = 0;
        double alpha3 = 0;
    };
    // By section class: "a", "b", "c_le1.05", "c_gt1.05", "d_le1.05", "d_gt1.05" (any case).
    std::optional<StabilityAlphas> stabilityAlphas2017(const QString& sectionClass);
    // Column Value (fy), Es or Xib (ξb), any case, of the bar grade `typeId` of ValueOffy2010 (GB 50010-2010
    // Tables 4.2.3-1 and 4.2.5, §6.2.7); kNoRow for another column.
    double barStrength2010(int typeId, const QString& column);

    // The tables of the 2022 fastener-tube support frames (满堂支撑架) and formwork supports, each answering kNoRow
    // (or none) when the database lacks the table, the row or the cell, and reading only its own table. A step or
    // spacing within 1e-9 m of a grid value counts as that value.

    // Additional factor k of the effective length, JGJ 130-2011 Table 5.4.6 (SupportFrameK), for the frame height
    // (m): the row with HeightAbove < H ≤ HeightUpTo, so 8 m reads the 0–8 m row (1.155). kNoRow above the last row
    // (30 m) and for a height that is not a positive number.
    double supportFrameK(double heightM);
    // μ1 (top: the top step; column Mu1A05 for a = 0.5 m when a05, else Mu1A02 for a = 0.2 m) or μ2 (Mu2) of
    // JGJ 130-2011 Tables C-2 to C-5 (SupportFrameMu), bracing 0 普通型 or 1 加强型, step h and spacings la and lb
    // (m), by the notes of the tables: the larger of la and lb picks the column headed by that square spacing; a
    // spacing between two columns takes the larger μ of the two; 0.9 × 0.6 (either way round) takes the 0.75 × 0.75
    // column; linear between the steps, the step's own value on a step. 3 decimals, halves away from zero. kNoRow
    // for a step outside the table's steps, a spacing beyond its largest or below its smallest column, a spacing
    // that is not a positive number, or a cell without a value (the code's "—") at a step used.
    double supportFrameMu(int bracing, bool top, double h, double la, double lb, bool a05);
    // Dead load of the frame per metre of standing tube gk (kN/m), JGJ 130-2011 Table A.0.3 (SupportFrameGk), step
    // h, 横距 lb and 纵距 la (m): bilinear in lb and la inside a step's grid; linear between the nearest steps at or
    // below and at or above h whose rows reach lb (the steps 0.75, 1.05 and 1.35 m have one row each and count only
    // for their own lb). 4 decimals, halves away from zero. kNoRow outside the table, or for a missing cell used.
    double supportFrameGk(double h, double lb, double la);
    // Grade II of a support frame (GB 51210-2016 Table 3.2.1: every limit a standard value) and γ0 of both grades
    // (Table 3.2.3), from SupportSafetyGrade.
    struct SupportGradeLimits
    {
        double height = 0;      // m
        double surfaceLoad = 0; // kN/m²
        double lineLoad = 0;    // kN/m
        double pointLoad = 0;   // kN
        double gammaOne = 0;    // γ0 of grade I
        double gammaTwo = 0;    // γ0 of grade II
    };
    // None when the table, the row of grade II or I, or one of these values is missing.
    std::optional<SupportGradeLimits> supportSafetyGrade();
    // Self-weight of formwork (kN/m²), JGJ 162-2008 Table 4.1.1 (FormworkSelfWeight): the row `typeId` (0 slab
    // panels and joists, 1 slab formwork with the beams', 2 formwork with its support, storey below 4 m), steel or
    // timber formwork.
    double formworkSelfWeight(int typeId, bool steel);
    // Construction load of a concrete formwork support (kN/m²), GB 55023-2022 Table 4.2.4-2
    // (SupportConstructionLoad): 0 in general, 1 with a horizontal pump line.
    double supportConstructionLoad(int typeId);

    // The tables of the door-frame scaffold (门式脚手架). The lookups that take a table read the 2001 table or the 2022
    // one of the same shape (DoorFrameList or DoorFrameList2022, …); the kc of the foundation is typeValue of
    // GroundDownRateDoor2022 (GroundDownRate in 2001). Each answers kNoRow (or none) when the database lacks the
    // table, the row or the cell, and reads only the table it names.

    // One door-frame type: dimensions in mm, the TypeIds of its tubes in the tube table of the same edition
    // (TraitOfPoleOfDoor, TraitOfPoleOfDoor2022) and the weight of one frame (kN).
    struct DoorFrameType
    {
        QString name;
        double b = 0;
        double b1 = 0;
        double h0 = 0;
        double h1 = 0;
        double h2 = 0;
        int standTube = 0;    // the legs
        int strengthTube = 0; // the strengthening tubes
        double weight = 0;
    };
    // The frame type `typeId` (the door object's TypeName) of a frame list; none without the row or with a value
    // missing or not a number.
    std::optional<DoorFrameType> doorFrame(const QString& table, int typeId);
    // Section of the door-frame tube `typeId`, JGJ/T 128-2019 Table B.0.4 (TraitOfPoleOfDoor2022): d, t (mm), A
    // (cm²), I (cm⁴, column i), W (cm³, one leg), i (cm, column iOfpole) and the weight DeadWeightSTD (kN/m, from
    // column m in kg/m). None without the row or with a value missing; the values as stored, never checkValue'd.
    std::optional<TubeSection> doorTube2022(int typeId);
    // The number of fittings whose unit weights lead a table of door fittings, in its stored order: 门架, 交叉支撑,
    // 水平架, 脚手板, 连接棒, 锁臂, 固定底座, 可调底座, 可调托座, 梯形架, 窄形架, 承托架, 梯子.
    static constexpr int kDoorFittingCount = 13;
    // Value (kN per piece) of the first kDoorFittingCount rows of UnitWeightOfFittingsOfdoor or
    // UnitWeightOfFittingsOfdoor2022 in stored order; kNoRow for each row the table lacks or whose value is missing,
    // all of them without the table.
    std::array<double, kDoorFittingCount> doorFittingWeights(const QString& table);
    // Value (kN) of the first row, in stored order, named `name` (any case) in the same tables: the weight of a frame
    // by its DoorFrameName ("MF1219(Φ48)" 0.27 kN in 2022).
    double doorFittingWeight(const QString& table, const QString& name);
    // DeadWeight of the row named `name` (any case) of deadWeightOfTheFittings or deadWeightOfTheFittingsDoor2022,
    // in kN (the tables store N): 直角扣件 0.0135 and 旋转扣件 0.0145 kN in 2022 (JGJ/T 128-2019 Table B.0.3).
    double fittingWeightKn(const QString& table, const QString& name);
    // Adjustment factor k of the door scaffold's height, JGJ/T 128-2019 Table 5.2.4 (AdjustFactorOfDoor2022): the
    // band with the smallest HMax at or above H (m), so a boundary belongs to the lower band (30 m 1.13, 45 m 1.17,
    // 60 m 1.22); a height within 1e-9 m of HMax counts as HMax. kNoRow above the last band (60 m) and for a height
    // that is not a positive number.
    double doorAdjustFactor2022(double heightM);

    // The tables of the 2022 operating platforms: the full-height fastener-tube scaffold (满堂脚手架) under a
    // floor-standing platform, the platforms' rules and the rope clamps of a cantilevered one. Each answers kNoRow
    // (-1 for a count) when the database lacks the table, the row or the cell, and reads only its own table. A step,
    // spacing, height or diameter within 1e-9 of a tabulated value counts as that value.

    // Dead load of the scaffold per metre of standing tube gk (kN/m), JGJ 130-2011 Table A.0.2 (ValueOfgkFullFrame,
    // TypeId 0), step h, 横距 lb and 纵距 la (m). Within a step: linear over the 横距 rows and 纵距 columns around
    // (lb, la); a spacing below the step's smallest row or the table's smallest column reads that row or column (the
    // larger gk, the safe side), one above the largest has no value. Between steps: linear between the nearest
    // steps at or below and at or above h that have a value for lb (the one-row steps 1.05 and 1.35 m list only
    // lb 0.9, so h 1.35 with lb 1.2 is read between the steps 1.2 and 1.5). 4 decimals, halves away from zero.
    // kNoRow for h outside the table's steps (0.6–1.8 m), no such step on one side, a spacing above the table or
    // not a positive number, or a missing cell used.
    double fullFrameGk(double h, double lb, double la);
    // Effective-length factor μ of the standing tube, JGJ 130-2011 Table C-1 (MuOfFullFrame, TypeId 0), step h and
    // spacings la and lb (m), by the notes of the table: the larger of la and lb, rounded up to the next tabulated
    // grid (fullFrameMuGrid), picks the column, so a spacing between two grids takes the larger μ; linear between
    // the two steps around h, each of which must have a value at that grid; the step's own value on a step.
    // 3 decimals, halves away from zero. kNoRow for a step outside the table's (0.9–1.8 m), a grid without a
    // value (the code's "—") at a step used, or a spacing fullFrameMuGrid refuses.
    double fullFrameMu(double h, double la, double lb);
    // The grid of Table C-1 that la × lb (m) is read on: the smallest grid at or above the larger spacing (a
    // spacing below 0.9 m reads the 0.9 grid). kNoRow above the largest grid (1.3 m) or for a spacing that is not
    // a positive number.
    double fullFrameMuGrid(double la, double lb);
    // The fewest spans the column of that grid asks for (MinSpans: 4, or 5 for the 0.9 grid), the book's check
    // floor(B / max(la, lb)) ≥ MinSpans; the largest when the steps of the grid disagree. -1 where fullFrameMuGrid
    // has no grid or no row of the grid has a whole positive number.
    int fullFrameMinSpans(double la, double lb);
    // Additional factor k of the effective length, JGJ 130-2011 Table 5.3.4 (KOfFullFrame), by the scaffold's
    // height H (m): the band with the smallest HMax at or above H, so a boundary belongs to the lower band (H ≤ 20
    // 1.155, ≤ 30 1.191, ≤ 36 1.204). kNoRow above the last band (36 m) and for a height that is not a positive
    // number.
    double fullFrameK(double heightM);
    // Value of the row `typeId` of PlatformRules2022 (never another table's, and kNoRow for a cell that is not a
    // number, where typeValue would read 0): 0 floor-standing platform's height limit H (m, 15), 1 its aspect ratio
    // limit H/B (3), 2 the construction load limit (kN/m², 2.0), 3 the tie spacing limit (m, 4), 4 the full-height
    // scaffold's slenderness limit [λ] (250), 5 the horizontal tube's deflection limit l/150 (150), 6 the same in mm
    // (10), 7 the cantilever's length limit (m, 5), 8 the cantilevered platform's uniform load limit (kN/m², 5.5),
    // 9 its point load limit (kN, 15), 10 the secondary beam's construction load (kN/m², 2.0), 11 its point load
    // (kN, 15), 12 the deck's self-weight (kN/m², 0.4), 13 the wire rope's safety factor [K] (10), 14 the number of
    // lifting rings (4), 15 the fewest rope clamps (4), 16 the ring's stress limit, HPB300 (N/mm², 65), 17 γ0 of the
    // cantilevered platform (1.1), 18 γG (1.2), 19 γQ (1.4), 20 the floor of the floor-standing platform's
    // construction load (kN/m², 2.0; the book takes the larger of it and the value entered).
    double platformRule2022(int typeId);
    // Fewest wire-rope clamps for a rope of diameter d (mm), JGJ 80-2016 commentary to §6.4.7 (RopeClamps2022): the
    // row with the smallest dMax at or above d (≤ 18 3, ≤ 26 4, ≤ 36 5, ≤ 44 6, ≤ 60 7); the clause's floor of 4
    // (platformRule2022(15)) is the caller's. -1 above the last row (60 mm), for a diameter that is not a positive
    // number, or a count that is not a whole positive number.
    int ropeClamps2022(double dMm);

    // "Φ48 × 3.5" per tube in TypeId order; the Φ48 × 3.5 tube selected (the first item when there is none).
    ListFill fillPoleTypes();
    // The same for the tubes of door frames.
    ListFill fillDoorPoleTypes();
    // The provinces of the wind table, sorted; nothing selected.
    ListFill fillProvinces();
    // The cities of a province in table order; the first selected, with its w0.
    CityFill fillCities(const QString& province);
    // TypeCaption of every row of a steel-section table in TypeId order; the sixth item selected, or the last of
    // a shorter list. The table must exist.
    ListFill fillTypeCaptions(const QString& table);

    // A table's name as the database spells it (names match without regard to case), or empty when there is no
    // such table. A table name cannot be a bound parameter: only such a name is ever put into a statement.
    QString tableName(const QString& table);

    // The row of a steel-section table (SlotSteelParaOfHoriGirder, OtherSteelParaOfHoriGirder) whose TypeCaption is
    // `caption`, blanks ignored ("14a号槽钢" finds "14a 号槽钢"); no row when there is none. The table must exist.
    SqlRows sectionByCaption(const QString& table, const QString& caption);

private:
    struct Impl;
    // tableName, or YsError naming the table when there is none.
    QString existingTable(const QString& table);
    ListFill fillTubes(const QString& table);
    std::unique_ptr<Impl> m_impl;
};

// The program's reference tables, opened at start-up, or on first use, from the administrator's copy of the tables
// when there is one (ReferenceTables::editedPath()), else from AppPaths::dataDir() + "/db/db.sqlite".
ReferenceData& referenceData();
// Opens referenceData once at start-up. A database that cannot be opened is reported through warnUser with the data
// layer's message and the program runs on; the result says whether the module is open.
bool openReferenceData();
// Closes referenceData; the next referenceData() opens it again (tests that point $YUNSHAN_DATA elsewhere).
void closeReferenceData();
