// Writing one calculation book in memory (budget: 25 ms, pictures cached): the floor-standing scaffold with wind,
// its most complete book, the two cantilever scaffolds with ropes and struts (their beam solved on the frame
// solver, with its five sketches), the formwork support (its tube on the solver, the slabs storey by storey) and the
// beam high support with 15 standing tubes under the beam, the door-frame scaffold and the two platforms (the
// transverse tube and the main beam on the solver, with their sketches).
// Writing the books of a project of 100 floor-standing scaffolds to RTF in one run of the command line (budget: 1 s):
// the books, their pictures and the files.
#include "Cli.h"
#include "calc/CalcKinds.h"
#include "calc/cantilever/LinkBeamCantileverScaffold.h"
#include "calc/cantilever/PlainCantileverScaffold.h"
#include "calc/door/DoorFrameScaffold.h"
#include "calc/formwork/BeamHighSupport.h"
#include "calc/formwork/FormworkSupport.h"
#include "calc/ground/FloorStandingScaffold.h"
#include "calc/platform/FloorStandingPlatform.h"
#include "calc/platform/UnloadingPlatform.h"
#include "core/Messages.h"
#include "refdata/ReferenceData.h"
#include "report/PngCache.h"
#include "report/ReportDocument.h"
#include "report/ReportFonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextStream>
#include <benchmark/benchmark.h>

namespace {

void BM_GroundScaffoldBook(benchmark::State& state)
{
    ScriptedMessages messages;
    MessagesGuard guard(messages);
    FloorStandingScaffold obj;
    obj.Caption = QStringLiteral("落地架");
    obj.WindLoadValid = state.range(0) != 0;
    ReportDocument warmUp;
    obj.writeReport(warmUp); // loads the pictures once
    for (auto _ : state) {
        ReportDocument report;
        obj.writeReport(report);
        benchmark::DoNotOptimize(report.document().characterCount());
    }
}
BENCHMARK(BM_GroundScaffoldBook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

template<class Kind> void BM_Book(benchmark::State& state)
{
    ScriptedMessages messages;
    MessagesGuard guard(messages);
    Kind obj;
    obj.Caption = QStringLiteral("计算书");
    ReportDocument warmUp;
    obj.writeReport(warmUp);
    for (auto _ : state) {
        ReportDocument report;
        obj.writeReport(report);
        benchmark::DoNotOptimize(report.document().characterCount());
    }
}
BENCHMARK(BM_Book<PlainCantileverScaffold>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Book<LinkBeamCantileverScaffold>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Book<FormworkSupport>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Book<DoorFrameScaffold>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Book<FloorStandingPlatform>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Book<UnloadingPlatform>)->Unit(benchmark::kMillisecond);

// The beam high support of layout 3 with 15 standing tubes under the beam: the strip over 16 spans and the tube on 15
// inner supports on the frame solver.
void BM_BeamHighSupportBook(benchmark::State& state)
{
    ScriptedMessages messages;
    MessagesGuard guard(messages);
    BeamHighSupport obj;
    obj.Caption = QStringLiteral("梁高支撑");
    obj.ScaffoldPara.LayTypeOfSupportFrame = 3;
    obj.LoadPara.NumberOfPole = 15;
    obj.LoadPara.b = 1.2;
    obj.ScaffoldPara.la = 1.5;
    ReportDocument warmUp;
    obj.writeReport(warmUp);
    for (auto _ : state) {
        ReportDocument report;
        obj.writeReport(report);
        benchmark::DoNotOptimize(report.document().characterCount());
    }
}
BENCHMARK(BM_BeamHighSupportBook)->Unit(benchmark::kMillisecond);

// Runs one command line; false with its error text in `err`.
bool cli(const QStringList& args, QString& err)
{
    QString out;
    QTextStream o(&out);
    QTextStream e(&err);
    const int status = runCli(args, o, e);
    e.flush();
    return status == 0;
}

void BM_HundredBooksToRtf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString project = dir.filePath(QStringLiteral("P.yss"));
    const QString books = dir.filePath(QStringLiteral("books"));
    QDir().mkpath(home);
    QString err;
    bool made = cli({"new", project, "--home", home}, err)
        && cli({"set", project, "project", "CodeEdition=2001", "--home", home}, err); // books computed in full
    for (int i = 1; made && i <= 100; ++i) {
        made = cli({"add", project, "落地架", QStringLiteral("落地架%1").arg(i), "--home", home}, err);
    }
    if (!made) {
        state.SkipWithError(qPrintable(err));
        return;
    }
    for (auto _ : state) {
        // Each run starts as a new process does, with no picture encoded yet.
        PngCache::clear();
        if (!cli({"report", project, "--all", "-o", books, "--home", home}, err)) {
            state.SkipWithError(qPrintable(err));
            return;
        }
    }
    state.counters["books"] = double(QDir(books).entryList(QDir::Files).size());
}
BENCHMARK(BM_HundredBooksToRtf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installReportFonts();
    registerCalculationKinds();
    if (!openReferenceData()) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
