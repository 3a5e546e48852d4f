// Files written by an earlier build of the program read and write back byte for byte: a project holding every kind
// in both editions (with its folders and the pairs 9-15), and update.ini with every kind's saved defaults. Both
// fixtures were written before the program's types were renamed; nothing the program stores may depend on them.
#include "TempHome.h"
#include "calc/CalcKinds.h"
#include "core/AppPaths.h"
#include "core/Kinds.h"
#include "core/Project.h"
#include "core/ProjectFile.h"
#include "core/ProjectObject.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(YUNSHAN_TEST_DATA "/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StoredFiles : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerCalculationKinds(); }
};

} // namespace

TEST_F(StoredFiles, AProjectOfEveryKindWritesBackTheSameBytes)
{
    const QByteArray stored = fixture("every-kind.yss");
    ASSERT_FALSE(stored.isEmpty());
    TempHome home;
    ProjectFile::ReadResult read = ProjectFile::readBytes(stored, home.file(QStringLiteral("every-kind.yss")));
    ASSERT_EQ(read.status, ProjectFile::Status::Ok);
    EXPECT_EQ(ProjectFile::serialize(*read.project), stored);
}

TEST_F(StoredFiles, EveryKindsSavedDefaultsAreReadAndSavedAgainAsTheyWere)
{
    const QByteArray stored = fixture("every-kind-update.ini");
    ASSERT_FALSE(stored.isEmpty());
    // The defaults of new objects save to the same bytes.
    {
        TempHome home;
        for (int kind = 2; kind <= 17; ++kind) {
            ASSERT_TRUE(createObject(kind)->saveDefaults()) << kind;
        }
        EXPECT_EQ(readFile(AppPaths::updateIniPath()), stored);
    }
    // The stored defaults are read into new objects, which save them back unchanged.
    TempHome home;
    QFile ini(AppPaths::updateIniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(stored);
    ini.close();
    for (int kind = 2; kind <= 17; ++kind) {
        std::unique_ptr<ProjectObject> obj = createObject(kind);
        ASSERT_TRUE(obj->loadDefaults()) << kind;
        EXPECT_TRUE(obj->saveDefaults()) << kind;
    }
    EXPECT_EQ(readFile(AppPaths::updateIniPath()), stored);
}
