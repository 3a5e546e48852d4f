/*
 * Holds a scaffold's wind settings and derives values from them. assign copies the persisted
 * settings. computeShapeFactor sets Phi and returns μs for the enclosure. computeHeightFactor and
 * placeName read the reference tables for the height factor and the place name in the book.
 */
#include "WindSettings.h"

#include "refdata/ReferenceData.h"

void WindSettings::assign(const WindSettings& source)
{
    AN = source.AN;
    Aw = source.Aw;
    Coarse = source.Coarse;
    Province = source.Province;
    District = source.District;
    High = source.High;
    ScaffoldStatus = source.ScaffoldStatus;
    StandardValue = source.StandardValue;
    Us = source.Us;
    Uz = source.Uz;
    Wo = source.Wo;
}

double WindSettings::computeShapeFactor()
{
    // Phi is set before the switch, so later report sections see it even for the open case. With
    // the defaults (AN = Aw = 12.25), Phi = 1.2, giving 1.2 closed and 1.56 for case 2.
    Phi = 1.2 * AN / Aw;
    switch (ScaffoldStatus) {
    case 0:
        return 1.2;
    case 1:
        return 1.0 * Phi;
    case 2:
        return 1.3 * Phi;
    default:
        return -1;
    }
}

double WindSettings::computeHeightFactor() const
{
    return referenceData().heightFactor(High, Coarse);
}

QStringList WindSettings::coarseNames()
{
    return {QStringLiteral("A类(近海或湖岸区)"), QStringLiteral("B类(城市郊区)"),
            QStringLiteral("C类(有密集建筑群市区)"), QStringLiteral("D类(有密集建筑群且房屋较高市区)")};
}

QStringList WindSettings::scaffoldStatusNames()
{
    return {QStringLiteral("敞开式脚手架"), QStringLiteral("全封闭式脚手架1.0φ"),
            QStringLiteral("敞开、框架和开洞墙1.3φ")};
}

QString WindSettings::placeName() const
{
    auto provinceAt = [](int row) {
        // Province is a row in this sorted distinct list, so the stored index depends on the
        // list's order.
        const SqlRows provinces
            = referenceData().openSql(QStringLiteral("select distinct Province from Wo order by Province"));
        return provinces.value(row, 0).toString();
    };
    if (District.trimmed().isEmpty()) {
        const QString province = Province < 0 ? QString() : provinceAt(Province);
        return province.isEmpty() ? QString() : province + QStringLiteral("省");
    }
    const SqlRows ofCity
        = referenceData().openSql(QStringLiteral("select Province from Wo where City = ?"), {District});
    const QString province
        = !ofCity.isEmpty() ? ofCity.text(0, QStringLiteral("Province")) : provinceAt(Province < 0 ? 0 : Province);
    return province + QStringLiteral("省") + District + QStringLiteral("地区");
}
