// The reference lookups one floor-standing scaffold book makes, against the built database.
#include "core/AppPaths.h"
#include "core/Messages.h"
#include "refdata/ReferenceData.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Preparation, wind component and standing-tube checks of a double-row scaffold with the default parameters:
// fastener capacity, tube section, E, gk, f, μ, w0 by city, the wall tie's φ, the province list, μz and the
// standing tube's φ with and without wind.
double floorStandingBookLookups(ReferenceData& db)
{
    double sum = 0;
    sum += db.getSqlValue(QStringLiteral("select Value from SupportForceOfFastenerAndBase where typeid = ?"), {1});
    TubeSection pole;
    db.getPoleTrait(0, pole);
    sum += pole.A;
    sum += db.getSqlValue(QStringLiteral("select Value from IntensionAndFlexibilityOfSteel where Name = ?"),
                          {QStringLiteral("E")});
    sum += db.getGk(1, 1.8, 1.5, pole.d);
    sum += db.getSqlValue(QStringLiteral("select Value from IntensionAndFlexibilityOfSteel where Name = ?"),
                          {QStringLiteral("f")});
    sum += db.getMu(1, 0, 1.05);
    sum += db.basicWindPressure(QStringLiteral("杭州市"));
    sum += db.getSqlValue(QStringLiteral("select Value from valueOfFyAboutFittings where x = ?"), {19});
    sum += db.openSql(QStringLiteral("select distinct Province From wo order by Province")).count();
    sum += db.heightFactor(18.6, 2);
    sum += db.getPhi(197);
    sum += db.getPhi(186);
    return sum;
}

void BM_FloorStandingBookLookups(benchmark::State& state)
{
    ReferenceData& db = referenceData();
    if (!db.isOpen()) {
        state.SkipWithError(db.openError().toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(floorStandingBookLookups(db));
    }
}
BENCHMARK(BM_FloorStandingBookLookups)->Unit(benchmark::kMicrosecond);

// Opening the module at start-up.
void BM_OpenDataModule(benchmark::State& state)
{
    const QString path = AppPaths::dataDir() + QStringLiteral("/db/db.sqlite");
    for (auto _ : state) {
        ReferenceData db(path);
        benchmark::DoNotOptimize(db.isOpen());
    }
}
BENCHMARK(BM_OpenDataModule)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ScriptedMessages messages;
    MessagesGuard guard(messages);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeReferenceData();
    return 0;
}
