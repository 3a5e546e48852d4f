#include "Cli.h"
#include "CommaLocale.h"
#include "TempHome.h"
#include "calc/CalcKinds.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Everything one command left behind: its status, what it printed and the bytes of every file it wrote.
struct Outcome
{
    int status = 0;
    QString out;
    QString err;

    bool operator==(const Outcome&) const = default;
};

Outcome run(const QString& home, QStringList args)
{
    Outcome r;
    QTextStream o(&r.out);
    QTextStream e(&r.err);
    args << QStringLiteral("--home") << home;
    r.status = runCli(args, o, e);
    o.flush();
    e.flush();
    // The program folder differs between the two runs; what the commands print must not.
    r.out.replace(home, QStringLiteral("HOME"));
    r.err.replace(home, QStringLiteral("HOME"));
    return r;
}

// A project written where numbers have a decimal point, then read, changed, reported and saved again, and a
// beam solved: under a comma-decimal locale every printed byte and every file must be what it is under "C".
std::vector<Outcome> session(const QString& home, const QByteArray& project)
{
    const QString file = home + QStringLiteral("/工程.yss");
    writeFile(file, project);
    std::vector<Outcome> outcomes;
    const QList<QStringList> commands = {
        {"get", file, "0"},
        {"get", file, "project", "BuildHigh"},
        {"set", file, "0", "ExPara.La=1.35", "WindLoad.Wo=0.45", "WindLoadValid=True"},
        {"set", file, "project", "FloorHigh=2.85"},
        {"get", file, "0", "ExPara.La"},
        {"report", file, "0", "-o", home + QStringLiteral("/book.rtf")},
        {"report", file, "0", "-o", home + QStringLiteral("/book.txt")},
        {"beam", "cantilever", "1", "1.5", "1.3", "0.3", "0.8", "0.35", "1.15", "25.15", "1130", "10", "0.205"},
        {"beam", "three-span", "1.5", "750", "4.89", "12.19", "1.2"},
        {"beam", "continuous", "3", "1500", "1.2", "0.35", "4.89", "12.19", "2.06E5"},
    };
    for (const QStringList& c : commands) {
        outcomes.push_back(run(home, c));
    }
    for (const char* name : {"/工程.yss", "/book.rtf", "/book.txt"}) {
        Outcome bytes;
        bytes.out = QString::fromLatin1(readFile(home + QString::fromUtf8(name)).toBase64());
        outcomes.push_back(bytes);
    }
    return outcomes;
}

TEST(CommaLocale, EveryCommandGivesUnderACommaDecimalLocaleTheBytesItGivesUnderC)
{
    registerCalculationKinds();
    QByteArray project;
    {
        // The stored file holds decimals such as 1.8 and 0.3 that were lost when read under a comma locale.
        CommaLocale c(CommaLocale::useC);
        TempHome home;
        const QString file = home.file(QStringLiteral("工程.yss"));
        ASSERT_EQ(run(home.path(), {"new", file, "--name", "云杉花园"}).status, 0);
        ASSERT_EQ(run(home.path(), {"add", file, "落地架", "东立面"}).status, 0);
        ASSERT_EQ(run(home.path(), {"set", file, "0", "ExPara.h=1.8", "ExPara.high=30.6", "ExPara.TubeType=1"}).status,
                  0);
        ASSERT_EQ(run(home.path(), {"set", file, "project", "BuildHigh=0.3"}).status, 0);
        project = readFile(file);
    }
    std::vector<Outcome> underC;
    {
        CommaLocale c(CommaLocale::useC);
        TempHome home;
        underC = session(home.path(), project);
    }
    CommaLocale comma;
    if (!comma.active()) {
        GTEST_SKIP() << CommaLocale::skipReason;
    }
    TempHome home;
    const std::vector<Outcome> underComma = session(home.path(), project);

    ASSERT_EQ(underComma.size(), underC.size());
    EXPECT_TRUE(underC[0].out.contains(QStringLiteral("ExPara.h=1.8\n"))) << underC[0].out.toStdString();
    EXPECT_EQ(underC[1].out, QStringLiteral("0.3\n"));
    EXPECT_EQ(underC[4].out, QStringLiteral("1.35\n"));
    for (size_t i = 0; i < underC.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(underComma[i].status, underC[i].status);
        EXPECT_EQ(underComma[i].out, underC[i].out);
        EXPECT_EQ(underComma[i].err, underC[i].err);
    }
}

} // namespace
