// Reading and writing a project of 1,000 objects (budget: 50 ms for both).
#include "calc/CalcKinds.h"
#include "core/Kinds.h"
#include "core/Messages.h"
#include "core/Project.h"
#include "core/ProjectFile.h"
#include "core/ProjectObject.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Ten folders with 99 calculation objects of every kind below them, Chinese captions.
std::unique_ptr<Project> makeProject(const QString& path)
{
    auto p = std::make_unique<Project>();
    p->prjname = QStringLiteral("基准工程");
    p->FileName = path;
    // Eleven kind codes cycled by i % 11, so each folder's 99 objects hold every kind 9 times.
    const int kinds[] = {2, 3, 4, 5, 6, 7, 8, 16, 17, 9, 10};
    for (int folder = 0; folder < 10; ++folder) {
        ProjectObject* f = createObjectOfType(1, *p);
        f->Index = p->newIndex();
        f->Caption = QStringLiteral("第%1号楼").arg(folder + 1);
        for (int i = 0; i < 99; ++i) {
            ProjectObject* o = createObjectOfType(kinds[i % 11], *p);
            // The index of the last entry in ObjList, taken right after the object is created;
            // P_index then hangs it under its folder.
            o->Index = static_cast<qint32>(p->ObjList.size()) - 1;
            o->P_index = f->Index;
            o->Caption = QStringLiteral("脚手架%1").arg(i);
        }
    }
    return p;
}

void BM_WriteAndRead1000Objects(benchmark::State& state)
{
    QTemporaryDir dir;
    ScriptedMessages messages;
    MessagesGuard guard(messages);
    // The file sits in the temporary directory, which is removed together with it when the
    // benchmark ends.
    const QString path = dir.filePath(QStringLiteral("bench.yss"));
    auto project = makeProject(path);
    for (auto _ : state) {
        // Each iteration writes and then reads the same file, so the time measured covers both
        // steps.
        if (!ProjectFile::write(*project)) {
            state.SkipWithError("write failed");
            break;
        }
        ProjectFile::ReadResult r = ProjectFile::read(path);
        // 1000 is 10 folders plus 10 × 99 objects; any other count after reading back counts as a
        // failed read.
        if (r.status != ProjectFile::Status::Ok || r.project->ObjList.size() != 1000) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(r.project.get());
    }
}
BENCHMARK(BM_WriteAndRead1000Objects)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Registered before any benchmark runs, since makeProject and the reader create objects by
    // kind code.
    registerCalculationKinds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
