-- The reference database db/db.sqlite: one table per CSV file of this folder, filled row by row in file order.
-- Table and column names are the ones the program's statements use; SQLite compares them without regard to case.
-- Text columns compare without regard to letter case. A TypeId that keys one row is the table's integer primary
-- key, so it cannot repeat and a row appended in the tables editor continues the numbering.
-- Columns of a CSV file that are not declared here (notes, comparison values) document the data and are not loaded.

-- Steel tubes of the scaffolds: d, t mm; A cm2; I cm4; W cm3; iOfPole cm; M kg/m.
CREATE TABLE TraitOfPole (
    TypeId INTEGER PRIMARY KEY,
    d REAL NOT NULL,
    t REAL NOT NULL,
    A REAL NOT NULL,
    I REAL NOT NULL,
    W REAL NOT NULL,
    iOfPole REAL NOT NULL,
    M REAL NOT NULL
);

-- Tubes of door frames; column i is the moment of inertia (cm4), iOfpole the radius of gyration (cm), m kg/m.
CREATE TABLE TraitOfPoleOfDoor (
    TypeId INTEGER PRIMARY KEY,
    d REAL NOT NULL,
    t REAL NOT NULL,
    A REAL NOT NULL,
    i REAL NOT NULL,
    iOfpole REAL NOT NULL,
    m REAL NOT NULL
);

-- Dead load of the frame per metre of standing tube gk (kN/m) by rows of poles (TypeId), step h and spacing La (m).
CREATE TABLE ValueOfgk (
    TypeId INTEGER NOT NULL,
    Type TEXT COLLATE NOCASE,
    h REAL NOT NULL,
    La REAL NOT NULL,
    Value REAL NOT NULL
);

-- Stability coefficient phi of axially compressed tubes by whole-number slenderness x.
CREATE TABLE valueOfFyAboutFittings (
    x INTEGER NOT NULL UNIQUE,
    Value REAL NOT NULL
);

-- Effective-length factor mu of the standing tube.
CREATE TABLE CoefficientOfLengthComputedOfPole (
    linecount INTEGER NOT NULL,
    Lb REAL NOT NULL,
    WallLinkerLay INTEGER NOT NULL,
    WallLinkerLayCaption TEXT COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Additional effective-length factors of high formwork supports.
CREATE TABLE k1 (
    h REAL NOT NULL,
    Value REAL NOT NULL
);

CREATE TABLE k2 (
    h REAL NOT NULL,
    Hv REAL NOT NULL,
    Value REAL NOT NULL
);

-- Concrete grades: fc and ft in N/mm2.
CREATE TABLE ValueOffcm (
    TypeId INTEGER PRIMARY KEY,
    Type TEXT NOT NULL COLLATE NOCASE,
    fc REAL NOT NULL,
    ft REAL NOT NULL
);

-- Design strength of ordinary reinforcement (N/mm2).
CREATE TABLE ValueOffy (
    TypeId INTEGER PRIMARY KEY,
    Type TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL,
    Xib REAL NOT NULL -- relative depth ξb of the balanced compression zone
);

-- Moment coefficient of two-way slabs fixed on four edges by the ratio of the short to the long span.
CREATE TABLE FlinchCoefficient (
    lx REAL NOT NULL UNIQUE,
    mx REAL NOT NULL
);

-- Design strength f and elastic modulus E of the steel, both in N/mm2.
CREATE TABLE IntensionAndFlexibilityOfSteel (
    TypeId INTEGER PRIMARY KEY,
    Name TEXT NOT NULL COLLATE NOCASE,
    Typename TEXT COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Design capacities of fasteners and base (kN).
CREATE TABLE SupportForceOfFastenerAndBase (
    TypeId INTEGER PRIMARY KEY,
    Type TEXT COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Basic wind pressure w0 (kN/m2) by city.
CREATE TABLE Wo (
    Province TEXT NOT NULL COLLATE NOCASE,
    City TEXT NOT NULL UNIQUE COLLATE NOCASE,
    Value REAL NOT NULL
);
-- The province list is read for every wind section. Within one province the index keeps the stored order, so
-- the cities of a province still come in table order.
CREATE INDEX WoProvince ON Wo (Province);

-- Height factor of the wind pressure by height h (m) and terrain roughness type (0 A, 1 B, 2 C, 3 D).
CREATE TABLE Uz (
    h REAL NOT NULL,
    type INTEGER NOT NULL,
    value REAL NOT NULL
);

-- Dead weight of scaffold boards (kN/m2).
CREATE TABLE DeadWeightOfScaffoldBoard (
    TypeId INTEGER PRIMARY KEY,
    Type TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Dead weight of guard rail and toe board (kN/m).
CREATE TABLE DeadWeightOfHandrail (
    TypeId INTEGER PRIMARY KEY,
    Type TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Construction live load (kN/m2).
CREATE TABLE ConstructingloadSTD (
    TypeId INTEGER PRIMARY KEY,
    Type TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Reduction factor of the ground's bearing capacity.
CREATE TABLE GroundDownRate (
    TypeId INTEGER PRIMARY KEY,
    TypeName TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Weights of fittings: DeadWeight in N per piece (per metre for tubes).
CREATE TABLE deadWeightOfTheFittings (
    NameId INTEGER PRIMARY KEY,
    Name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    Unitage TEXT COLLATE NOCASE,
    DeadWeight REAL NOT NULL,
    Description TEXT COLLATE NOCASE
);

-- Unit weights of door-frame fittings (kN per piece). The door-frame book reads the first thirteen rows in stored
-- order, so this table has no index that a plain select could walk instead.
CREATE TABLE UnitWeightOfFittingsOfdoor (
    Name TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Door-frame types: frame dimensions in mm, tube rows of TraitOfPoleOfDoor, weight of one frame in kN.
CREATE TABLE DoorFrameList (
    TypeId INTEGER PRIMARY KEY,
    DoorFrameName TEXT NOT NULL COLLATE NOCASE,
    b REAL,
    b1 REAL,
    H0 REAL,
    H1 REAL,
    H2 REAL,
    StandPoleTypeId INTEGER,
    StrengthPoleTypeId INTEGER,
    Weight REAL
);

-- Hot-rolled channels. Ix is also read as ix (the same column); iy is the moment of inertia about y, i_x and i_y
-- the radii of gyration. A cm2; Ix, iy cm4; Wx, Wy cm3; i_x, i_y cm; t, b, h, tw, lw mm; g kg/m.
CREATE TABLE SlotSteelParaOfHoriGirder (
    TypeId INTEGER PRIMARY KEY,
    TypeCaption TEXT NOT NULL UNIQUE COLLATE NOCASE,
    A REAL NOT NULL,
    Ix REAL NOT NULL,
    Wx REAL NOT NULL,
    i_x REAL NOT NULL,
    iy REAL NOT NULL,
    Wy REAL NOT NULL,
    i_y REAL NOT NULL,
    t REAL NOT NULL,
    b REAL NOT NULL,
    h REAL NOT NULL,
    g REAL NOT NULL,
    tw REAL NOT NULL,
    lw REAL NOT NULL
);

-- Hot-rolled I-sections: A cm2; Ix cm4; Wx cm3; t, b, h mm.
CREATE TABLE OtherSteelParaOfHoriGirder (
    TypeId INTEGER PRIMARY KEY,
    TypeCaption TEXT NOT NULL UNIQUE COLLATE NOCASE,
    A REAL NOT NULL,
    Ix REAL NOT NULL,
    Wx REAL NOT NULL,
    t REAL NOT NULL,
    b REAL NOT NULL,
    h REAL NOT NULL
);

-- Equal-leg angles: a area (cm2); b leg, d thickness, r root radius (mm); i_y0 minimum radius of gyration (cm).
CREATE TABLE AngleIronSpec (
    TypeId INTEGER PRIMARY KEY,
    a REAL NOT NULL,
    b REAL NOT NULL,
    d REAL NOT NULL,
    r REAL NOT NULL,
    i_y0 REAL NOT NULL
);

-- Kinds offered by the new-object guide, in the order it shows them (its select has no ordering, so no index).
CREATE TABLE jsjtype (
    bname TEXT NOT NULL COLLATE NOCASE,
    Type INTEGER NOT NULL,
    jsjclass INTEGER NOT NULL,
    SortOrder INTEGER NOT NULL
);

-- The window style chosen last.
CREATE TABLE skin (
    SkinItem INTEGER
);

-- Wind-blocking coefficient of open scaffolds by step h and spacing La (m).
CREATE TABLE ValueOfFyAboutWind (
    h REAL NOT NULL,
    La REAL NOT NULL,
    Value REAL NOT NULL
);

-- Allowable deflections of bending members.
CREATE TABLE DegreeOfFlexibilityOfFittings (
    TypeId INTEGER PRIMARY KEY,
    Type TEXT COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Allowable slenderness.
CREATE TABLE ratioOfLonAndThinOfFittings (
    TypeId INTEGER PRIMARY KEY,
    Type TEXT COLLATE NOCASE,
    Value REAL NOT NULL
);

-- The tables of the 2022 edition. A 2022 book reads these in place of the 2001 tables above, which stay as shipped;
-- the lookups name the table, and a table missing from an edited database is a missing value.

-- Height factor μz of the wind pressure, GB 50009-2012 Table 8.2.1: height h (m) and terrain roughness type (0 A,
-- 1 B, 2 C, 3 D); the row at 550 stands for "550 and higher".
CREATE TABLE Uz2022 (
    h REAL NOT NULL,
    type INTEGER NOT NULL,
    value REAL NOT NULL
);

-- gk (kN/m) of JGJ 130-2011 Table A.0.1 (Φ48.3 × 3.6) by rows of poles (TypeId 0 single, 1 double), step h and
-- spacing La (m).
CREATE TABLE ValueOfgk2022 (
    TypeId INTEGER NOT NULL,
    Type TEXT COLLATE NOCASE,
    h REAL NOT NULL,
    La REAL NOT NULL,
    Value REAL NOT NULL
);

-- Basic wind pressure w0 (kN/m2) of a return period of 10 years by city, GB 50009-2012 Table E.5; the cities of Wo
-- in the same order.
CREATE TABLE Wo2022 (
    Province TEXT NOT NULL COLLATE NOCASE,
    City TEXT NOT NULL UNIQUE COLLATE NOCASE,
    Value REAL NOT NULL
);
CREATE INDEX Wo2022Province ON Wo2022 (Province);

-- Dead weight of guard rail and toe board (kN/m), JGJ 130-2011 Table 4.2.1-2.
CREATE TABLE DeadWeightOfHandrail2022 (
    TypeId INTEGER PRIMARY KEY,
    Type TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Reduction factor of the ground's bearing value, JGJ 130-2011 §5.5.2.
CREATE TABLE GroundDownRate2022 (
    TypeId INTEGER PRIMARY KEY,
    TypeName TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Design capacities of fasteners, base and adjustable head (kN), JGJ 130-2011 Table 5.1.7 and GB 51210-2016
-- Table 6.1.7-1 (the double fastener).
CREATE TABLE FastenerCapacity2016 (
    TypeId INTEGER PRIMARY KEY,
    Name TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Weak-axis radius of gyration i_y (cm) of the hot-rolled I-sections of OtherSteelParaOfHoriGirder, GB/T 706-2016
-- Table A.1, by the same TypeId and TypeCaption (padded with blanks as there). The file's Iy (cm4) is documentation.
CREATE TABLE ISectionWeakAxis2022 (
    TypeId INTEGER PRIMARY KEY,
    TypeCaption TEXT NOT NULL UNIQUE COLLATE NOCASE,
    i_y REAL NOT NULL
);

-- Overall stability factor φb of simply supported rolled I-beams (Q235), GB 50017-2017 Table C.0.2, items 1 to 4:
-- one row per item and band of sections, hMin .. hMax the numbers of the band's first and last section (I10 ~ I20:
-- 10, 20); l2 .. l10 the value at a free length of the top flange of 2 .. 10 m.
CREATE TABLE GB50017_2017_TableC02 (
    Item INTEGER NOT NULL,
    Load TEXT COLLATE NOCASE,
    Flange TEXT COLLATE NOCASE,
    hMin REAL NOT NULL,
    hMax REAL NOT NULL,
    l2 REAL NOT NULL,
    l3 REAL NOT NULL,
    l4 REAL NOT NULL,
    l5 REAL NOT NULL,
    l6 REAL NOT NULL,
    l7 REAL NOT NULL,
    l8 REAL NOT NULL,
    l9 REAL NOT NULL,
    l10 REAL NOT NULL
);

-- Equivalent critical moment factor βb of doubly symmetric I-section cantilevers, GB 50017-2017 Table C.0.4, by item:
-- βb = a1 + b1·ξ for 0.60 ≤ ξ ≤ 1.24, a2 + b2·ξ for 1.24 < ξ ≤ 1.96, a3 + b3·ξ for 1.96 < ξ ≤ 3.10.
CREATE TABLE GB50017_2017_TableC04 (
    Item INTEGER PRIMARY KEY,
    Load TEXT COLLATE NOCASE,
    a1 REAL NOT NULL,
    b1 REAL NOT NULL,
    a2 REAL NOT NULL,
    b2 REAL NOT NULL,
    a3 REAL NOT NULL,
    b3 REAL NOT NULL
);

-- Coefficients α1, α2, α3 of the stability factor of axially compressed members, GB 50017-2017 formulas D.0.5-1 to -3
-- and Table D.0.5, by section class (a, b; c and d split at λn = 1.05: c_le1.05, c_gt1.05, d_le1.05, d_gt1.05).
CREATE TABLE GB50017_2017_TableD05 (
    Class TEXT NOT NULL UNIQUE COLLATE NOCASE,
    alpha1 REAL NOT NULL,
    alpha2 REAL NOT NULL,
    alpha3 REAL NOT NULL
);

-- Design strengths of structural steel (N/mm2), GB 50017-2017 Table 4.4.1, by grade and thickness t (mm) with
-- tMin < t ≤ tMax: f (tension, compression, bending), fv (shear), fce (end bearing), yield fy and tensile fu.
CREATE TABLE SteelStrength2017 (
    TypeId INTEGER PRIMARY KEY,
    Grade TEXT NOT NULL COLLATE NOCASE,
    tMin REAL NOT NULL,
    tMax REAL NOT NULL,
    f REAL NOT NULL,
    fv REAL NOT NULL,
    fce REAL NOT NULL,
    fy REAL NOT NULL,
    fu REAL NOT NULL
);

-- Design strength fy (column Value, N/mm2), elastic modulus Es (N/mm2) and relative depth ξb of the balanced
-- compression zone of ordinary reinforcement, GB 50010-2010 Tables 4.2.3-1 and 4.2.5, §6.2.7.
CREATE TABLE ValueOffy2010 (
    TypeId INTEGER PRIMARY KEY,
    Type TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL,
    Es REAL NOT NULL,
    Xib REAL NOT NULL
);

-- Effective-length factors μ1 (top step; a = 0.5 m: Mu1A05, a = 0.2 m: Mu1A02) and μ2 (other steps) of a fastener-tube
-- support frame (满堂支撑架), JGJ 130-2011 Tables C-2 to C-5: by bracing (0 普通型, 1 加强型), step h (m) and the square
-- spacing (m) heading the column, with the column's largest aspect ratio and fewest spans. A cell the code prints as
-- "—" has no row (or an empty value).
CREATE TABLE SupportFrameMu (
    Bracing INTEGER NOT NULL,
    h REAL NOT NULL,
    Spacing REAL NOT NULL,
    MaxAspect REAL,
    MinSpans INTEGER,
    Mu1A05 REAL,
    Mu1A02 REAL,
    Mu2 REAL
);

-- Additional factor k of the effective length of a support frame, JGJ 130-2011 Table 5.4.6, by frame height H (m)
-- with HeightAbove < H ≤ HeightUpTo.
CREATE TABLE SupportFrameK (
    HeightAbove REAL NOT NULL,
    HeightUpTo REAL NOT NULL,
    Value REAL NOT NULL
);

-- Dead load of a support frame per metre of standing tube gk (kN/m), JGJ 130-2011 Table A.0.3 (Φ48.3×3.6), by step
-- h, transverse spacing lb and longitudinal spacing La (m).
CREATE TABLE SupportFrameGk (
    h REAL NOT NULL,
    lb REAL NOT NULL,
    La REAL NOT NULL,
    Value REAL NOT NULL
);

-- Safety grades of a support frame, GB 51210-2016 Tables 3.2.1 and 3.2.3: grade II up to the height (m), the surface
-- load (kN/m2), the line load (kN/m) and the point load (kN), all standard values; grade I beyond any of them (no
-- limits). Gamma0 is the importance factor γ0 of the grade.
CREATE TABLE SupportSafetyGrade (
    Grade TEXT NOT NULL UNIQUE COLLATE NOCASE,
    MaxHeight REAL,
    MaxAreaLoad REAL,
    MaxLineLoad REAL,
    MaxPointLoad REAL,
    Gamma0 REAL NOT NULL
);

-- Self-weight of formwork (kN/m2), JGJ 162-2008 Table 4.1.1, timber and steel formwork.
CREATE TABLE FormworkSelfWeight (
    TypeId INTEGER PRIMARY KEY,
    Name TEXT NOT NULL COLLATE NOCASE,
    Timber REAL NOT NULL,
    Steel REAL NOT NULL
);

-- Construction load of a concrete formwork support (kN/m2), GB 55023-2022 Table 4.2.4-2.
CREATE TABLE SupportConstructionLoad (
    TypeId INTEGER PRIMARY KEY,
    Name TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Door-frame types of JGJ/T 128-2019 Table B.0.1-1 (MF1219 with Φ42 or Φ48 legs): frame dimensions in mm, tube rows
-- of TraitOfPoleOfDoor2022, weight of one frame in kN (Table B.0.2-1). TypeId keeps the 2001 numbering: 1, the
-- estimated MF1217 of 2001, has no row.
CREATE TABLE DoorFrameList2022 (
    TypeId INTEGER PRIMARY KEY,
    DoorFrameName TEXT NOT NULL COLLATE NOCASE,
    b REAL,
    b1 REAL,
    H0 REAL,
    H1 REAL,
    H2 REAL,
    StandPoleTypeId INTEGER,
    StrengthPoleTypeId INTEGER,
    Weight REAL
);

-- Tubes of door frames, JGJ/T 128-2019 Table B.0.4; column i is the moment of inertia (cm4), iOfpole the radius of
-- gyration (cm), m kg/m (N/m ÷ 10), W the section modulus (cm3).
CREATE TABLE TraitOfPoleOfDoor2022 (
    TypeId INTEGER PRIMARY KEY,
    d REAL NOT NULL,
    t REAL NOT NULL,
    A REAL NOT NULL,
    i REAL NOT NULL,
    iOfpole REAL NOT NULL,
    m REAL NOT NULL,
    W REAL NOT NULL
);

-- Unit weights of door-frame fittings (kN per piece), JGJ/T 128-2019 Tables B.0.2-1 and B.0.2-2. The first thirteen
-- rows are the fittings in the order of the 2001 table; the frames' rows follow, found by name.
CREATE TABLE UnitWeightOfFittingsOfdoor2022 (
    Name TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Weights of the door scaffold's fasteners, JGJ/T 128-2019 Table B.0.3: DeadWeight in N per piece.
CREATE TABLE deadWeightOfTheFittingsDoor2022 (
    NameId INTEGER PRIMARY KEY,
    Name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    Unitage TEXT COLLATE NOCASE,
    DeadWeight REAL NOT NULL,
    Description TEXT COLLATE NOCASE
);

-- Adjustment factor k of a door scaffold's stability, JGJ/T 128-2019 Table 5.2.4: the band of heights H up to HMax
-- (m), from the band below.
CREATE TABLE AdjustFactorOfDoor2022 (
    HMax REAL NOT NULL UNIQUE,
    k REAL NOT NULL
);

-- Correction factor kc of the ground's bearing capacity under a door scaffold, JGJ/T 128-2019 Table 5.5.3.
CREATE TABLE GroundDownRateDoor2022 (
    TypeId INTEGER PRIMARY KEY,
    TypeName TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL
);

-- Dead load of a full-height fastener-tube scaffold (满堂脚手架) per metre of standing tube gk (kN/m), JGJ 130-2011
-- Table A.0.2 (Φ48.3×3.6), by step h, transverse spacing Lb (横距) and longitudinal spacing La (纵距), m. TypeId 0
-- (Type 满堂脚手架) is the table's one kind.
CREATE TABLE ValueOfgkFullFrame (
    TypeId INTEGER NOT NULL,
    Type TEXT COLLATE NOCASE,
    h REAL NOT NULL,
    Lb REAL NOT NULL,
    La REAL NOT NULL,
    Value REAL NOT NULL
);

-- Effective-length factor μ of a full-height scaffold's standing tube, JGJ 130-2011 Table C-1, by step h (m) and the
-- square grid (m) heading the column, with the column's fewest spans and largest aspect ratio (notes of the table).
-- A cell the code prints as "—" has no row (or an empty value). TypeId 0 (Type 满堂脚手架) is the table's one kind.
CREATE TABLE MuOfFullFrame (
    TypeId INTEGER NOT NULL,
    Type TEXT COLLATE NOCASE,
    h REAL NOT NULL,
    Spacing REAL NOT NULL,
    MinSpans INTEGER,
    MaxAspect REAL,
    Value REAL
);

-- Additional factor k of the effective length of a full-height scaffold, JGJ 130-2011 Table 5.3.4, by its height H:
-- the band up to HMax (m), from the band below.
CREATE TABLE KOfFullFrame (
    TypeId INTEGER PRIMARY KEY,
    Type TEXT COLLATE NOCASE,
    HMax REAL NOT NULL UNIQUE,
    Value REAL NOT NULL
);

-- Limits and fixed values of the operating platforms (floor-standing and cantilevered) with the clause each comes
-- from: JGJ 80-2016, JGJ 130-2011, GB 51210-2016, GB 55023-2022 and GB 50010-2010.
CREATE TABLE PlatformRules2022 (
    TypeId INTEGER PRIMARY KEY,
    Name TEXT NOT NULL COLLATE NOCASE,
    Value REAL NOT NULL,
    Clause TEXT COLLATE NOCASE
);

-- Fewest wire-rope clamps by rope diameter, JGJ 80-2016 commentary to §6.4.7 (Table 1): diameters up to dMax (mm),
-- from the row below.
CREATE TABLE RopeClamps2022 (
    TypeId INTEGER PRIMARY KEY,
    dMax REAL NOT NULL UNIQUE,
    Value INTEGER NOT NULL
);
