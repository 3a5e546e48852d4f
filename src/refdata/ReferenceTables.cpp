/*
 * Holds the captions the tables editor shows for reference columns, and manages which database
 * file referenceData reads. That file is either the shipped file under the data directory or an
 * edited copy under the home directory. caption builds a case-insensitive dictionary from
 * kCaptions on its first call. useEditedCopy creates the copy the first time it is needed and
 * reopens referenceData on it; restoreShipped reopens on the shipped file and deletes the copy.
 * ReferenceTableModel calls useEditedCopy before each write and writes nothing when it fails, so
 * edits go only to the copy.
 */
#include "ReferenceTables.h"

#include "ReferenceData.h"
#include "core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace ReferenceTables {

namespace {

// One entry of the caption table: UTF-8 literals for the table name, the column name and the
// caption. They are converted to QString only when the dictionary is built.
struct Caption
{
    const char* table;
    const char* column;
    const char* caption;
};

// The captions the tables editor gives the columns, keyed by table and column.
constexpr Caption kCaptions[] = {
    {"ValueOfgk", "h", "步距"},
    {"ValueOfgk", "TypeId", "脚手架类型编号"},
    {"ValueOfgk", "Type", "脚手架类型"},
    {"ValueOfgk", "La", "纵距(1.2)"},
    {"ValueOfgk", "Value", "gk值"},
    {"deadWeightOfTheFittings", "NameId", "名称编号"},
    {"deadWeightOfTheFittings", "Name", "名称"},
    {"deadWeightOfTheFittings", "Unitage", "单位"},
    {"deadWeightOfTheFittings", "DeadWeight", "自重"},
    {"deadWeightOfTheFittings", "Description", "备注"},
    {"TraitOfPole", "TypeId", "钢管类型"},
    {"TraitOfPole", "d", "外径d(mm)"},
    {"TraitOfPole", "t", "壁厚t(mm)"},
    {"TraitOfPole", "a", "截面积A(cm2)"},
    {"TraitOfPole", "i", "惯性矩I(cm4)"},
    {"TraitOfPole", "w", "截面模量W(cm3)"},
    {"TraitOfPole", "iOfPole", "回转半径i(cm)"},
    {"TraitOfPole", "M", "每米长质量(Kg/m)"},
    {"valueOfFyAboutFittings", "x", "长细比λ"},
    {"valueOfFyAboutFittings", "Value", "φ值"},
    {"ValueOfFyAboutWind", "h", "步距lb(m)"},
    {"ValueOfFyAboutWind", "La", "纵距la(m)"},
    {"ValueOfFyAboutWind", "Value", "φ值"},
    {"DeadWeightOfScaffoldBoard", "TypeId", "类别编号"},
    {"DeadWeightOfScaffoldBoard", "Type", "类别"},
    {"DeadWeightOfScaffoldBoard", "Value", "标准值(kn/m2)"},
    {"DeadWeightOfHandrail", "TypeId", "类别编号"},
    {"DeadWeightOfHandrail", "Type", "类别"},
    {"DeadWeightOfHandrail", "Value", "栏杆、挡脚板自重标准值(kn/m)"},
    {"ConstructingloadSTD", "TypeId", "类别编号"},
    {"ConstructingloadSTD", "Type", "类别"},
    {"ConstructingloadSTD", "Value", "施工均布活荷载标准值（kn/m2"},
    {"grounddownrate", "TypeName", "地基类型"},
    {"grounddownrate", "TypeId", "类型编号"},
    {"grounddownrate", "Value", "地基力下降系数"},
    {"IntensionAndFlexibilityOfSteel", "Name", "类型编号"},
    {"IntensionAndFlexibilityOfSteel", "Typename", "类型名称"},
    {"IntensionAndFlexibilityOfSteel", "Value", "值(N/mm2)"},
    {"SupportForceOfFastenerAndBase", "TypeId", "类型编号"},
    {"SupportForceOfFastenerAndBase", "Type", "类别"},
    {"SupportForceOfFastenerAndBase", "Value", "扣件和底座的承载力设计值(kn)"},
    {"DegreeOfFlexibilityOfFittings", "TypeId", "类别编号"},
    {"DegreeOfFlexibilityOfFittings", "Type", "类别"},
    {"DegreeOfFlexibilityOfFittings", "Value", "受弯构件的容许挠度(mm)"},
    {"ratioOfLonAndThinOfFittings", "TypeId", "类别编号"},
    {"ratioOfLonAndThinOfFittings", "Type", "类别"},
    {"ratioOfLonAndThinOfFittings", "Value", "容许长细比"},
    {"CoefficientOfLengthComputedOfPole", "linecount", "类别编号"},
    {"CoefficientOfLengthComputedOfPole", "Lb", "立杆横距(m)"},
    {"CoefficientOfLengthComputedOfPole", "WallLinkerLay", "连墙件布置"},
    {"CoefficientOfLengthComputedOfPole", "WallLinkerLayCaption", "连墙件名称"},
    {"CoefficientOfLengthComputedOfPole", "Value", "脚手架立杆的长度系数μ值"},
    {"WindforceRate", "Height", "离地面或海平面高度"},
    {"WindforceRate", "RateA", "A类地面系数"},
    {"WindforceRate", "RateB", "B类地面系数"},
    {"WindforceRate", "RateC", "C类地面系数"},
    {"WindforceRate", "RateD", "D类地面系数"},
    {"Wo", "Province", "省份"},
    {"Wo", "City", "城市名称"},
    {"Wo", "Value", "基本风压值(Kn/m2)"},
    {"uz", "h", "离地面或海平面高度"},
    {"uz", "type", "底面粗糙度类别"},
    {"uz", "value", "风荷载高度变化系数μz"},
    {"supportgirder", "Typeid", "钢材类型编号"},
    {"supportgirder", "Typename", "钢材类型名称"},
    {"supportgirder", "ValA", "截面积"},
    {"supportgirder", "ValB", "截面惯性矩"},
    {"supportgirder", "ValC", "截面模量"},
    {"K1", "h", "h(m)"},
    {"K1", "Value", "计算长度附加系数 k1"},
    {"K2", "h", "h+2a或u1h(m)"},
    {"K2", "hv", "脚手架高度（m）"},
    {"K2", "Value", "计算长度附加系数 k2"},
    {"ValueOffy", "Type", "钢筋种类"},
    {"ValueOffy", "TypeId", "类型编号"},
    {"ValueOffy", "Value", "普通钢筋强度设计值"},
    {"ValueOffy", "Xib", "相对界限受压区高度ξb"},
    {"ValueOffcm", "Type", "强度类型"},
    {"ValueOffcm", "fc", "混凝土强度设计值"},
    {"ValueOffcm", "ft", "楼板螺栓与混凝土的容许粘接强度"},
    // The tables of the 2022 edition.
    {"ValueOfgk2022", "TypeId", "脚手架类型编号"},
    {"ValueOfgk2022", "Type", "脚手架类型"},
    {"ValueOfgk2022", "h", "步距h(m)"},
    {"ValueOfgk2022", "La", "纵距la(m)"},
    {"ValueOfgk2022", "Value", "gk值(kN/m)"},
    {"Uz2022", "h", "离地面或海平面高度(m)"},
    {"Uz2022", "type", "地面粗糙度类别"},
    {"Uz2022", "value", "风压高度变化系数μz"},
    {"Wo2022", "Province", "省份"},
    {"Wo2022", "City", "城市名称"},
    {"Wo2022", "Value", "基本风压值(kN/m2)"},
    {"DeadWeightOfHandrail2022", "TypeId", "类别编号"},
    {"DeadWeightOfHandrail2022", "Type", "类别"},
    {"DeadWeightOfHandrail2022", "Value", "栏杆、挡脚板自重标准值(kN/m)"},
    {"GroundDownRate2022", "TypeId", "类型编号"},
    {"GroundDownRate2022", "TypeName", "地基类型"},
    {"GroundDownRate2022", "Value", "地基承载力折减系数"},
    {"FastenerCapacity2016", "TypeId", "类型编号"},
    {"FastenerCapacity2016", "Name", "类别"},
    {"FastenerCapacity2016", "Value", "承载力设计值(kN)"},
    {"ISectionWeakAxis2022", "TypeId", "型钢编号"},
    {"ISectionWeakAxis2022", "TypeCaption", "型钢名称"},
    {"ISectionWeakAxis2022", "i_y", "弱轴回转半径iy(cm)"},
    {"GB50017_2017_TableC02", "Item", "项次"},
    {"GB50017_2017_TableC02", "Load", "荷载情况"},
    {"GB50017_2017_TableC02", "Flange", "荷载作用于"},
    {"GB50017_2017_TableC02", "hMin", "工字钢型号下限"},
    {"GB50017_2017_TableC02", "hMax", "工字钢型号上限"},
    {"GB50017_2017_TableC02", "l2", "自由长度l1=2m"},
    {"GB50017_2017_TableC02", "l3", "自由长度l1=3m"},
    {"GB50017_2017_TableC02", "l4", "自由长度l1=4m"},
    {"GB50017_2017_TableC02", "l5", "自由长度l1=5m"},
    {"GB50017_2017_TableC02", "l6", "自由长度l1=6m"},
    {"GB50017_2017_TableC02", "l7", "自由长度l1=7m"},
    {"GB50017_2017_TableC02", "l8", "自由长度l1=8m"},
    {"GB50017_2017_TableC02", "l9", "自由长度l1=9m"},
    {"GB50017_2017_TableC02", "l10", "自由长度l1=10m"},
    {"GB50017_2017_TableC04", "Item", "项次"},
    {"GB50017_2017_TableC04", "Load", "荷载形式"},
    {"GB50017_2017_TableC04", "a1", "a1(0.60≤ξ≤1.24)"},
    {"GB50017_2017_TableC04", "b1", "b1(0.60≤ξ≤1.24)"},
    {"GB50017_2017_TableC04", "a2", "a2(1.24<ξ≤1.96)"},
    {"GB50017_2017_TableC04", "b2", "b2(1.24<ξ≤1.96)"},
    {"GB50017_2017_TableC04", "a3", "a3(1.96<ξ≤3.10)"},
    {"GB50017_2017_TableC04", "b3", "b3(1.96<ξ≤3.10)"},
    {"GB50017_2017_TableD05", "Class", "截面类别"},
    {"GB50017_2017_TableD05", "alpha1", "α1"},
    {"GB50017_2017_TableD05", "alpha2", "α2"},
    {"GB50017_2017_TableD05", "alpha3", "α3"},
    {"SteelStrength2017", "TypeId", "类型编号"},
    {"SteelStrength2017", "Grade", "钢材牌号"},
    {"SteelStrength2017", "tMin", "厚度大于(mm)"},
    {"SteelStrength2017", "tMax", "厚度不大于(mm)"},
    {"SteelStrength2017", "f", "抗拉、抗压、抗弯f(N/mm2)"},
    {"SteelStrength2017", "fv", "抗剪fv(N/mm2)"},
    {"SteelStrength2017", "fce", "端面承压fce(N/mm2)"},
    {"SteelStrength2017", "fy", "屈服强度fy(N/mm2)"},
    {"SteelStrength2017", "fu", "抗拉强度fu(N/mm2)"},
    {"ValueOffy2010", "TypeId", "类型编号"},
    {"ValueOffy2010", "Type", "钢筋牌号"},
    {"ValueOffy2010", "Value", "抗拉强度设计值fy(N/mm2)"},
    {"ValueOffy2010", "Es", "弹性模量Es(N/mm2)"},
    {"ValueOffy2010", "Xib", "相对界限受压区高度ξb"},
    {"SupportFrameMu", "Bracing", "剪刀撑设置(0普通型,1加强型)"},
    {"SupportFrameMu", "h", "步距h(m)"},
    {"SupportFrameMu", "Spacing", "立杆间距(m)"},
    {"SupportFrameMu", "MaxAspect", "高宽比不大于"},
    {"SupportFrameMu", "MinSpans", "最少跨数"},
    {"SupportFrameMu", "Mu1A05", "μ1(a=0.5m)"},
    {"SupportFrameMu", "Mu1A02", "μ1(a=0.2m)"},
    {"SupportFrameMu", "Mu2", "μ2"},
    {"SupportFrameK", "HeightAbove", "搭设高度大于(m)"},
    {"SupportFrameK", "HeightUpTo", "搭设高度不大于(m)"},
    {"SupportFrameK", "Value", "计算长度附加系数k"},
    {"SupportFrameGk", "h", "步距h(m)"},
    {"SupportFrameGk", "lb", "横距lb(m)"},
    {"SupportFrameGk", "La", "纵距la(m)"},
    {"SupportFrameGk", "Value", "gk值(kN/m)"},
    {"SupportSafetyGrade", "Grade", "安全等级"},
    {"SupportSafetyGrade", "MaxHeight", "搭设高度不大于(m)"},
    {"SupportSafetyGrade", "MaxAreaLoad", "面荷载不大于(kN/m2)"},
    {"SupportSafetyGrade", "MaxLineLoad", "线荷载不大于(kN/m)"},
    {"SupportSafetyGrade", "MaxPointLoad", "集中荷载不大于(kN)"},
    {"SupportSafetyGrade", "Gamma0", "结构重要性系数γ0"},
    {"FormworkSelfWeight", "TypeId", "类型编号"},
    {"FormworkSelfWeight", "Name", "模板构件名称"},
    {"FormworkSelfWeight", "Timber", "木模板(kN/m2)"},
    {"FormworkSelfWeight", "Steel", "定型组合钢模板(kN/m2)"},
    {"SupportConstructionLoad", "TypeId", "类型编号"},
    {"SupportConstructionLoad", "Name", "类别"},
    {"SupportConstructionLoad", "Value", "施工荷载标准值(kN/m2)"},
    {"DoorFrameList2022", "TypeId", "类型编号"},
    {"DoorFrameList2022", "DoorFrameName", "门架型号"},
    {"DoorFrameList2022", "b", "门架宽度b(mm)"},
    {"DoorFrameList2022", "b1", "加强杆宽度b1(mm)"},
    {"DoorFrameList2022", "H0", "门架高度h0(mm)"},
    {"DoorFrameList2022", "H1", "加强杆高度h1(mm)"},
    {"DoorFrameList2022", "H2", "h2(mm)"},
    {"DoorFrameList2022", "StandPoleTypeId", "立杆钢管编号"},
    {"DoorFrameList2022", "StrengthPoleTypeId", "加强杆钢管编号"},
    {"DoorFrameList2022", "Weight", "门架自重(kN/榀)"},
    {"TraitOfPoleOfDoor2022", "TypeId", "钢管类型"},
    {"TraitOfPoleOfDoor2022", "d", "外径d(mm)"},
    {"TraitOfPoleOfDoor2022", "t", "壁厚t(mm)"},
    {"TraitOfPoleOfDoor2022", "A", "截面积A(cm2)"},
    {"TraitOfPoleOfDoor2022", "i", "惯性矩I(cm4)"},
    {"TraitOfPoleOfDoor2022", "iOfpole", "回转半径i(cm)"},
    {"TraitOfPoleOfDoor2022", "m", "每米长质量(kg/m)"},
    {"TraitOfPoleOfDoor2022", "W", "截面模量W(cm3)"},
    {"UnitWeightOfFittingsOfdoor2022", "Name", "名称"},
    {"UnitWeightOfFittingsOfdoor2022", "Value", "单件重量(kN)"},
    {"deadWeightOfTheFittingsDoor2022", "NameId", "名称编号"},
    {"deadWeightOfTheFittingsDoor2022", "Name", "名称"},
    {"deadWeightOfTheFittingsDoor2022", "Unitage", "单位"},
    {"deadWeightOfTheFittingsDoor2022", "DeadWeight", "自重"},
    {"deadWeightOfTheFittingsDoor2022", "Description", "备注"},
    {"AdjustFactorOfDoor2022", "HMax", "搭设高度不大于(m)"},
    {"AdjustFactorOfDoor2022", "k", "调整系数k"},
    {"GroundDownRateDoor2022", "TypeId", "类型编号"},
    {"GroundDownRateDoor2022", "TypeName", "地基土类别"},
    {"GroundDownRateDoor2022", "Value", "地基承载力修正系数kc"},
    {"MuOfFullFrame", "TypeId", "脚手架类型编号"},
    {"MuOfFullFrame", "Type", "脚手架类型"},
    {"MuOfFullFrame", "h", "步距h(m)"},
    {"MuOfFullFrame", "Spacing", "立杆间距(m)"},
    {"MuOfFullFrame", "MinSpans", "最少跨数"},
    {"MuOfFullFrame", "MaxAspect", "高宽比不大于"},
    {"MuOfFullFrame", "Value", "计算长度系数μ"},
    {"KOfFullFrame", "TypeId", "类型编号"},
    {"KOfFullFrame", "Type", "脚手架类型"},
    {"KOfFullFrame", "HMax", "搭设高度不大于(m)"},
    {"KOfFullFrame", "Value", "计算长度附加系数k"},
    {"ValueOfgkFullFrame", "TypeId", "脚手架类型编号"},
    {"ValueOfgkFullFrame", "Type", "脚手架类型"},
    {"ValueOfgkFullFrame", "h", "步距h(m)"},
    {"ValueOfgkFullFrame", "Lb", "横距lb(m)"},
    {"ValueOfgkFullFrame", "La", "纵距la(m)"},
    {"ValueOfgkFullFrame", "Value", "gk值(kN/m)"},
    {"PlatformRules2022", "TypeId", "类型编号"},
    {"PlatformRules2022", "Name", "名称"},
    {"PlatformRules2022", "Value", "取值"},
    {"PlatformRules2022", "Clause", "依据条文"},
    {"RopeClamps2022", "TypeId", "类型编号"},
    {"RopeClamps2022", "dMax", "钢丝绳直径不大于(mm)"},
    {"RopeClamps2022", "Value", "绳夹最少数量"},
};

// Concatenates and lowercases the two names, so lookups ignore case: ("Wo", "City") and ("wo",
// "CITY") both give "wocity".
QString key(const QString& table, const QString& column)
{
    return (table + column).toLower();
}

// Compares absolute paths as text; relative paths are resolved against the current directory, and
// links are not followed. This test decides whether a reopen is needed.
bool samePath(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Stores the message only when the caller passed somewhere to put it, and always returns false, so
// callers can write return fail(...).
bool fail(QString* error, const QString& text)
{
    if (error) {
        *error = text;
    }
    return false;
}

} // namespace

QString caption(const QString& table, const QString& column)
{
    // Built once on the first call. QHash::insert replaces earlier values, so for a repeated key
    // the last entry in kCaptions wins.
    static const QHash<QString, QString> dictionary = [] {
        QHash<QString, QString> d;
        for (const Caption& c : kCaptions) {
            d.insert(key(QString::fromUtf8(c.table), QString::fromUtf8(c.column)), QString::fromUtf8(c.caption));
        }
        return d;
    }();
    // Returns an empty string for an unknown table or column. checkedRow then falls back to the
    // column name, while openTable sets the empty caption as it is.
    return dictionary.value(key(table, column));
}

QString shippedPath()
{
    // The file as installed with the application; restoreShipped reopens on it, and the edited
    // copy starts as a copy of whatever referenceData has open.
    return AppPaths::dataDir() + QStringLiteral("/db/db.sqlite");
}

QString editedPath()
{
    // Lives under the home directory, apart from the installed data, so edits do not depend on the
    // data directory being writable.
    return AppPaths::homeDir() + QStringLiteral("/db/edited-db.sqlite");
}

bool hasEditedCopy()
{
    // False when the path is missing or is a directory.
    return QFileInfo(editedPath()).isFile();
}

// Needs referenceData open, because the copy is taken from the file it currently reads. Returns
// true once referenceData reads the copy, and false with a message otherwise.
bool useEditedCopy(QString* error)
{
    ReferenceData& dm = referenceData();
    if (!dm.isOpen()) {
        return fail(error, dm.openError());
    }
    const QString edited = editedPath();
    if (!hasEditedCopy()) {
        // Copied under a temporary name and renamed, so lookups never read half a copy; the shipped file may be
        // read only, its copy must not be.
        if (!QDir().mkpath(QFileInfo(edited).absolutePath())) {
            // mkpath also succeeds when the folder already exists; this branch is reached only
            // when it cannot be made.
            return fail(error, QStringLiteral("无法建立文件夹“%1”。").arg(QFileInfo(edited).absolutePath()));
        }
        const QString part = edited + QStringLiteral(".part");
        // QFile::copy does not overwrite an existing file, so a leftover .part from an interrupted
        // attempt would make every later copy fail.
        QFile::remove(part);
        if (!QFile::copy(dm.path(), part)) {
            return fail(error, QStringLiteral("无法把参考数据库复制到“%1”。").arg(edited));
        }
        // Adds owner read and write on top of the copied permissions; without this, a read-only
        // shipped file would give a copy the editor cannot write.
        QFile::setPermissions(part, QFile::permissions(part) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!QFile::rename(part, edited)) {
            // The half-placed file is removed so the next call starts clean instead of failing on
            // a leftover .part.
            QFile::remove(part);
            return fail(error, QStringLiteral("无法把参考数据库复制到“%1”。").arg(edited));
        }
    }
    // When referenceData already reads the copy, no reopen happens; otherwise the result is
    // reopen's, with its message in error.
    return samePath(dm.path(), edited) || dm.reopen(edited, error);
}

bool restoreShipped(QString* error)
{
    ReferenceData& dm = referenceData();
    // The copy is deleted only after referenceData has left it, so the open file is never the one
    // removed.
    const QString shipped = shippedPath();
    // If reopening fails, the copy stays and false is returned, leaving referenceData where it
    // was. When referenceData is closed, the reopen is skipped.
    if (dm.isOpen() && !samePath(dm.path(), shipped) && !dm.reopen(shipped, error)) {
        return false;
    }
    // A missing copy is not an error; only a copy that exists and cannot be removed is.
    if (hasEditedCopy() && !QFile::remove(editedPath())) {
        return fail(error, QStringLiteral("无法删除修改过的参考数据库“%1”。").arg(editedPath()));
    }
    if (!dm.isOpen()) {
        closeReferenceData(); // opened again, from the shipped file, on the next lookup
    }
    return true;
}

} // namespace ReferenceTables
