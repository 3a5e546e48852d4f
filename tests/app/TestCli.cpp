/*
 * Drives the command-line front end in-process through runCli and checks what it prints, its exit
 * status and what it leaves on disk. The Cli fixture gives each test a fresh temporary home and
 * appends --home to every command, so the defaults file and the default report folder both come
 * from that home. It also captures standard output and error into strings. Tests build a project
 * with new, add and set, then inspect it with list, get, report and check. Status 0 means success,
 * 1 a refused or failed operation, and 2 a usage error.
 */
#include "Cli.h"
#include "TempHome.h"
#include "calc/CalcKinds.h"
#include "core/AppPaths.h"
#include "core/Gbk.h"
#include "report/PngCache.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// The result of one command: its exit status and everything it wrote to standard output and
// standard error.
struct CliRun
{
    int status;
    QString out;
    QString err;
};

class Cli : public ::testing::Test
{
protected:
    // Registers the calculation kinds once for the whole suite, before any test adds an object by
    // kind name or number.
    static void SetUpTestSuite() { registerCalculationKinds(); }

    // Takes args by value so that appending --home does not change the caller's list. The streams
    // are flushed before the strings are returned, because QTextStream buffers its writes and the
    // captured text could otherwise be incomplete.
    CliRun run(QStringList args)
    {
        QString out;
        QString err;
        QTextStream o(&out);
        QTextStream e(&err);
        args << QStringLiteral("--home") << home.path();
        const int status = runCli(args, o, e);
        o.flush();
        e.flush();
        return CliRun{status, out, err};
    }

    // Runs a command that must succeed and returns its output.
    QString ok(const QStringList& args)
    {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 0) << args.join(QLatin1Char(' ')).toStdString() << ": " << r.err.toStdString();
        return r.out;
    }

    // Declared before file, whose initializer calls home.file; swapping the two would use a
    // TempHome that is not yet constructed. Google Test builds a new fixture for each test, so
    // every test starts with its own empty home.
    TempHome home;
    QString file = home.file(QStringLiteral("工程.yss"));
};

TEST_F(Cli, RoundTripsFoldersEveryKindChineseCaptionsAndAPassword)
{
    ok({"new", file, "--name", "云杉花园"});
    // add prints the new object's index; indexes count up from 0 in the order objects are added,
    // whatever their parent.
    EXPECT_EQ(ok({"add", file, "文件夹", "一号楼"}), QStringLiteral("0\n"));
    EXPECT_EQ(ok({"add", file, "落地架", "东立面落地架", "--parent", "0"}), QStringLiteral("1\n"));
    const QStringList names
        = {"普通悬挑架", "联梁悬挑架", "模板支架", "板高支撑", "梁高支撑", "落地平台", "门架", "悬挑卸料平台"};
    for (const QString& kind : names) {
        ok({"add", file, kind, kind + QStringLiteral("一"), "--parent", "0"});
    }
    // Kinds can also be named by number; these objects get no --parent, so they sit at the top
    // level with parent -1.
    for (const char* code : {"9", "10", "11", "12", "13", "14", "15", "18", "19"}) {
        ok({"add", file, code, QStringLiteral("类型") + QString::fromLatin1(code)});
    }
    ok({"add", file, "文件夹", "二号楼"});
    // The password is stored trimmed, so get returns s3cret. Opening with s3cret plus a trailing
    // space fails below, so the password given on open is compared as typed.
    ok({"set", file, "project", "prjdirector=张工", "BuildHigh=54.6", "FlagWriteToCal=True", "password=  s3cret  "});

    // Without the password the project does not open; with it, everything is there.
    const CliRun locked = run({"list", file});
    EXPECT_EQ(locked.status, 1);
    EXPECT_TRUE(locked.err.contains(QStringLiteral("--password")));
    const CliRun wrong = run({"list", file, "--password", "s3cret "});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, QStringLiteral("输入的密码不正确,打开文件失败！\n"));

    const QString list = ok({"list", file, "--password", "s3cret"});
    QStringList lines = list.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two objects, eight named kinds, nine numbered kinds and the second folder make 20 lines;
    // each line is index, parent index, type id and caption.
    ASSERT_EQ(lines.size(), 2 + 8 + 9 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("0\t-1\t1\t一号楼"));
    EXPECT_EQ(lines[1], QStringLiteral("1\t0\t2\t东立面落地架"));
    EXPECT_EQ(lines[2], QStringLiteral("2\t0\t3\t普通悬挑架一"));
    EXPECT_EQ(lines[9], QStringLiteral("9\t0\t17\t悬挑卸料平台一"));
    EXPECT_EQ(lines[10], QStringLiteral("10\t-1\t9\t类型9"));
    EXPECT_EQ(lines[17], QStringLiteral("17\t-1\t18\t类型18"));
    EXPECT_EQ(lines[19], QStringLiteral("19\t-1\t1\t二号楼"));

    EXPECT_EQ(ok({"get", file, "project", "prjname", "--password", "s3cret"}), QStringLiteral("云杉花园\n"));
    EXPECT_EQ(ok({"get", file, "project", "password", "--password", "s3cret"}), QStringLiteral("s3cret\n"));
    // With no key, get prints every project field as key=value in a fixed order. Fields never set
    // appear with empty values, and CodeEdition defaults to 2022.
    const QString project = ok({"get", file, "project", "--password", "s3cret"});
    EXPECT_EQ(
        project,
        QStringLiteral("prjname=云杉花园\nprjdirector=张工\nscheduleMaker=\nprjdate=\ndescmemo=\npassword=s3cret\n"
                       "StructureType=0\nBuildHigh=54.6\nFloorHigh=0\nStructureArea=0\nTimeOfProject=0\n"
                       "ConstuctionUnit=\nFlagWriteToCal=True\nCodeEdition=2022\n"));
    EXPECT_TRUE(ok({"get", file, "1", "--password", "s3cret"})
                    .startsWith(QStringLiteral("caption=东立面落地架\nindex=1\nP_index=0\ntypeid=2\nExPara.h=1.5\n")));
    const QString door = ok({"get", file, "8", "--password", "s3cret"});
    EXPECT_TRUE(
        door.startsWith(QStringLiteral("caption=门架一\nindex=8\nP_index=0\ntypeid=16\nGroundWorkPara.fgk=170\n")));
    EXPECT_TRUE(door.endsWith(QStringLiteral("\nbaseparaOfdoor.la=1830\nCodeEdition=2022\n")));

    ok({"set", file, "1", "caption=西立面", "--password", "s3cret"});
    // Keys are matched regardless of case: CAPTION reads back the caption set just before.
    EXPECT_EQ(ok({"get", file, "1", "CAPTION", "--password", "s3cret"}), QStringLiteral("西立面\n"));
}

TEST_F(Cli, RefusalsLeaveTheFileUntouched)
{
    ok({"new", file, "--name", "甲"});
    ok({"add", file, "文件夹", "F"});
    ok({"add", file, "落地架", "G", "--parent", "0"});
    // A snapshot of the project's bytes; each refusal below must leave them exactly as they are.
    const QByteArray before = readFile(file);

    struct Case
    {
        QStringList args;
        int status;
        QString err;
    };
    // The set that pairs a valid prjname with a bad StructureType shows that a command applies
    // nothing once any part of it is refused. Object 0 is the folder and object 1 is not, which is
    // why both P_index=1 and --parent 1 are refused.
    const Case cases[] = {
        {{"set", file, "1", "nosuchkey=1"}, 1, QStringLiteral("对象1没有参数nosuchkey\n")},
        {{"set", file, "project", "BuildHigh=高"}, 1, QStringLiteral("参数BuildHigh的值“高”无法识别\n")},
        {{"set", file, "project", "prjname=乙", "StructureType=300"},
         1,
         QStringLiteral("参数StructureType的值“300”无法识别\n")},
        {{"set", file, "1", "index=5"}, 1, QStringLiteral("参数index由工程管理，不能修改\n")},
        {{"set", file, "1", "caption= "}, 1, QStringLiteral("脚手架名不能为空！\n")},
        {{"set", file, "0", "P_index=1"}, 1, QStringLiteral("编号1不是工程中的文件夹\n")},
        {{"set", file, "7", "caption=x"}, 1, QStringLiteral("工程中没有编号为7的对象\n")},
        {{"add", file, "落地架", "H", "--parent", "1"}, 1, QStringLiteral("编号1不是工程中的文件夹\n")},
        {{"new", file}, 1, QStringLiteral("文件已经存在: ") + file + QLatin1Char('\n')},
        {{"get", file, "1", "NoSuchKey"}, 1, QStringLiteral("没有参数NoSuchKey\n")},
        {{"set", file, "1", "ExPara.h=1,5"}, 1, QStringLiteral("参数ExPara.h的值“1,5”无法识别\n")},
        {{"set", file, "1", "ExPara.HPoleAgraffeLay=256"},
         1,
         QStringLiteral("参数ExPara.HPoleAgraffeLay的值“256”无法识别\n")},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.err, c.err) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(readFile(file), before);
    }
}

TEST_F(Cli, UsageErrorsAndFailedOpens)
{
    // Status 2 covers malformed commands: no arguments, an unknown command, an unknown kind,
    // --password without its value, and an object index that is not a number.
    EXPECT_EQ(run({}).status, 2);
    EXPECT_EQ(run({"frobnicate"}).status, 2);
    EXPECT_EQ(run({"add", file, "不存在的类型", "x"}).status, 2);
    EXPECT_EQ(run({"list", file, "--password"}).status, 2);
    EXPECT_EQ(run({"get", file, "abc"}).status, 2);

    // The project file has not been created yet, so opening it fails with status 1.
    const CliRun missing = run({"list", file});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, QStringLiteral("打开的文件不存在!\n"));

    // These bytes are not recognised as a project file; the message starts with the file's path.
    writeFile(file, QByteArray("\x0fPK\x03\x04garbage.zip.00"));
    const CliRun foreign = run({"list", file});
    EXPECT_EQ(foreign.status, 1);
    EXPECT_EQ(foreign.err, file + QStringLiteral("不是工程文件\n"));

    // The open reads this header as a project version newer than the program, as the expected
    // message states.
    writeFile(file, QByteArray("\x0fyss00.0000.0007") + QByteArray(8, '\0'));
    const CliRun newer = run({"list", file});
    EXPECT_EQ(newer.status, 1);
    EXPECT_EQ(newer.err, QStringLiteral("工程版本比软件版本更新！请升级新程序\n"));
}

TEST_F(Cli, NewObjectsStartFromTheKindsDefaults)
{
    // The defaults section gives the parameters of a new object; its base keys are ignored.
    writeFile(AppPaths::updateIniPath(),
              toGbk(QStringLiteral("[Ground information]\r\ncaption=旧名\r\nindex=9\r\ntypeid=4\r\n"
                                   "ExPara.h=1.8\r\nExPara.La=\r\nWindLoad.District=杭州市\r\n")));
    // The defaults file is written GBK-encoded with CRLF line ends into the temporary home before
    // the project exists. Its caption, index and typeid entries give way to the new object's own
    // values.
    ok({"new", file});
    ok({"add", file, "落地架", "新架"});
    EXPECT_TRUE(ok({"get", file, "0"}).startsWith(QStringLiteral("caption=新架\nindex=0\nP_index=-1\ntypeid=2\n")));
    // ExPara.h comes from the defaults file rather than from the built-in value.
    EXPECT_EQ(ok({"get", file, "0", "ExPara.h"}), QStringLiteral("1.8\n"));
    EXPECT_EQ(ok({"get", file, "0", "ExPara.La"}), QStringLiteral("1.2\n")); // empty in the file: the default stays
    // The district text survives the GBK decoding of the defaults file unchanged.
    EXPECT_EQ(ok({"get", file, "0", "WindLoad.District"}), QStringLiteral("杭州市\n"));
}

} // namespace

namespace {

TEST_F(Cli, ReportWritesTheTitleAndProjectBlockInEveryFormat)
{
    ok({"new", file, "--name", "云杉花园"});
    ok({"set", file, "project", "CodeEdition=2001"}); // the books of the 2001 set, computed in full
    ok({"add", file, "文件夹", "一号楼"});
    ok({"add", file, "落地架", "东立面落地架", "--parent", "0"});
    ok({"add", file, "门架", "门架一"});
    // These project fields supply the project block that is checked in every format below.
    ok({"set", file, "project", "FlagWriteToCal=True", "BuildHigh=54.6", "StructureType=0",
        "ConstuctionUnit=某建设公司"});

    // Object 2 is 门架一 (0 is the folder and 1 the scaffold inside it); its title is the caption
    // followed by 计算书, and the block shows the building height with two decimals.
    const QString title = QStringLiteral("门架一计算书");
    const QString block = QStringLiteral("工程名称：云杉花园；结构类型：框架；建筑高度：54.60m；标准层层高：0.00m ；");
    for (const char* format : {"rtf", "odt", "pdf", "html", "txt"}) {
        const QString out = home.file(QStringLiteral("book.") + QString::fromLatin1(format));
        EXPECT_EQ(ok({"report", file, "2", "-o", out}), out + QLatin1Char('\n'));
        const QByteArray bytes = readFile(out);
        ASSERT_FALSE(bytes.isEmpty()) << format;
        const QString f = QString::fromLatin1(format);
        if (f == QLatin1String("txt") || f == QLatin1String("html")) {
            const QString text = QString::fromUtf8(bytes);
            EXPECT_TRUE(text.contains(title)) << format;
            EXPECT_TRUE(text.contains(block)) << format;
        } else if (f == QLatin1String("rtf")) {
            EXPECT_TRUE(bytes.startsWith("{\\rtf1")) << format;
            // The RTF declares code page 936, the GBK code page, for its Chinese text.
            EXPECT_TRUE(bytes.contains("\\ansicpg936"));
        } else if (f == QLatin1String("odt")) {
            EXPECT_TRUE(bytes.startsWith("PK")); // a zip container
        } else if (f == QLatin1String("pdf")) {
            EXPECT_TRUE(bytes.startsWith("%PDF"));
            // The Chinese text extracts as the same characters (no look-alike radicals).
            QProcess p;
            p.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), out, QStringLiteral("-")});
            // If pdftotext is missing, the check is recorded as a failure instead of being
            // skipped.
            if (p.waitForStarted() && p.waitForFinished()) {
                const QString text = QString::fromUtf8(p.readAllStandardOutput()).remove(QLatin1Char(' '));
                EXPECT_TRUE(text.contains(title)) << text.toStdString();
                EXPECT_TRUE(text.contains(QStringLiteral("总建筑面积")));
            } else {
                ADD_FAILURE() << "pdftotext is needed to check the PDF's text";
            }
        }
    }
    // The same bytes under the word processor's name.
    ok({"report", file, "2", "-o", home.file(QStringLiteral("book.Doc"))});
    EXPECT_EQ(readFile(home.file(QStringLiteral("book.Doc"))), readFile(home.file(QStringLiteral("book.rtf"))));

    const QString other = home.file(QStringLiteral("其它.yss"));
    ok({"new", other, "--name", "云杉花园"});
    ok({"set", other, "project", "CodeEdition=2001"});
    ok({"add", other, "文件夹", "一号楼"});
    ok({"add", other, "门架", "门架一", "--parent", "0"});
    ok({"add", other, "悬挑卸料平台", "平台一"});
    ok({"set", other, "project", "FlagWriteToCal=True"});
    // --all writes one book per calculation object into the folder given by -o, named
    // index-caption.ext, and prints each path. The folder at index 0 gets no book.
    const CliRun all = run({"report", other, "--all", "-o", home.file(QStringLiteral("books")), "--format", "txt"});
    EXPECT_EQ(all.status, 0) << all.err.toStdString();
    EXPECT_EQ(all.out,
              home.file(QStringLiteral("books/1-门架一.txt")) + QLatin1Char('\n')
                  + home.file(QStringLiteral("books/2-平台一.txt")) + QLatin1Char('\n'));
    const QString door = QString::fromUtf8(readFile(home.file(QStringLiteral("books/1-门架一.txt"))));
    EXPECT_TRUE(door.startsWith(QStringLiteral("             门架一计算书\n\n        工程名称：云杉花园")));
    EXPECT_TRUE(door.contains(QStringLiteral("四、最大搭设高度的计算:")));
    EXPECT_TRUE(door.contains(QStringLiteral("地基承载力的计算不满足要求!")));

    // The cantilever scaffolds and the formwork support by their names, with their whole books.
    const QString raised = home.file(QStringLiteral("悬挑.yss"));
    ok({"new", raised, "--name", "云杉花园"});
    ok({"set", raised, "project", "CodeEdition=2001"});
    ok({"add", raised, "普通悬挑架", "悬挑一"});
    ok({"add", raised, "联梁悬挑架", "悬挑二"});
    ok({"add", raised, "模板支架", "模板一"});
    // The formwork support is listed with type id 5, and its book, index 2 here, must contain the
    // heading checked next.
    EXPECT_TRUE(ok({"list", raised}).contains(QStringLiteral("2\t-1\t5\t模板一")));
    const QString formwork = home.file(QStringLiteral("模板.txt"));
    ok({"report", raised, "2", "-o", formwork, "--format", "txt"});
    EXPECT_TRUE(QString::fromUtf8(readFile(formwork)).contains(QStringLiteral("七、楼板强度的计算:")));
    // The two platforms by their names.
    ok({"add", raised, "落地平台", "平台一"});
    ok({"add", raised, "悬挑卸料平台", "平台二"});
    // Indexes 3 and 4 are the two platforms just added; each pair is an index and a heading its
    // book must contain.
    for (const auto& [index, line] :
         {std::pair{"3", "六、立杆的稳定性计算:"}, std::pair{"4", "六、钢丝拉绳吊环的强度计算:"}}) {
        const QString book = home.file(QStringLiteral("平台%1.txt").arg(QLatin1String(index)));
        ok({"report", raised, index, "-o", book, "--format", "txt"});
        EXPECT_TRUE(QString::fromUtf8(readFile(book)).contains(QString::fromUtf8(line))) << index;
    }
    ok({"add", raised, "板高支撑", "板高一"});
    ok({"add", raised, "梁高支撑", "梁高一"});
    for (const auto& [index, line] :
         {std::pair{"5", "六、立杆的稳定性计算:"}, std::pair{"6", "五、立杆的稳定性计算:"}}) {
        const QString book = home.file(QStringLiteral("高支撑%1.txt").arg(QLatin1String(index)));
        ok({"report", raised, index, "-o", book, "--format", "txt"});
        EXPECT_TRUE(QString::fromUtf8(readFile(book)).contains(QString::fromUtf8(line))) << index;
    }
    // Indexes 0 and 1 are the two cantilever kinds, and both books carry the same two headings.
    for (const char* index : {"0", "1"}) {
        const QString book = home.file(QStringLiteral("悬挑%1.txt").arg(QLatin1String(index)));
        ok({"report", raised, index, "-o", book, "--format", "txt"});
        const QString text = QString::fromUtf8(readFile(book));
        EXPECT_TRUE(text.contains(QStringLiteral("悬挑梁的整体稳定性计算"))) << index;
        EXPECT_TRUE(text.contains(QStringLiteral("锚固段与楼板连接的计算"))) << index;
    }

    // An unloading platform its pre-check refuses: no book, the message on stderr; a batch writes the others.
    ok({"set", other, "2", "Li=2"});
    // Index 2 of other is the unloading platform. After Li=2 its pre-check rejects the layout, so
    // the command exits 1 with that message and creates no file.
    const CliRun refused = run({"report", other, "2", "-o", home.file(QStringLiteral("平台.txt"))});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, QStringLiteral("内侧钢绳与墙的距离+外侧钢绳与内侧钢绳之间的距离<水平钢梁悬挑长度!\n"));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("平台.txt"))));
    // The batch still writes the door frame's book and prints its path, then reports index 2 as
    // not generated and exits 1.
    const CliRun batch = run({"report", other, "--all", "-o", home.file(QStringLiteral("books2")), "--format", "txt"});
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, home.file(QStringLiteral("books2/1-门架一.txt")) + QLatin1Char('\n'));
    EXPECT_TRUE(batch.err.contains(QStringLiteral("编号2（平台一）的计算书未生成")));

    // A folder has no book; the message names the folder's index.
    EXPECT_EQ(run({"report", file, "0"}).err, QStringLiteral("编号0是文件夹，没有计算书\n"));
    // docx is not a known format, so it is a usage error.
    EXPECT_EQ(run({"report", file, "2", "--format", "docx"}).status, 2);
    // Without -o the book goes into the program folder's 我的计算书.
    EXPECT_EQ(ok({"report", file, "2"}), home.file(QStringLiteral("我的计算书/门架一.rtf")) + QLatin1Char('\n'));
}

// A batch keeps what it can between books (each picture is encoded once); every book must still come out as it
// does when it is written on its own, by a program that has encoded nothing yet.
TEST_F(Cli, AllBooksAreTheBytesOfBooksWrittenOneAtATime)
{
    ok({"new", file, "--name", "云杉花园"});
    ok({"add", file, "文件夹", "一号楼"});
    ok({"add", file, "落地架", "东立面", "--parent", "0"});
    ok({"add", file, "落地架", "西立面", "--parent", "0"});
    ok({"add", file, "门架", "门架一"});
    ok({"add", file, "落地架", "南立面"});
    // Other spans, bars and wind than the first: sketches of the same size with other lines and labels, other
    // pictures, each in a different order.
    ok({"set", file, "2", "ExPara.La=1.5", "ExPara.HPoleAgraffePoleCount=3", "WindLoadValid=True"});
    ok({"set", file, "4", "ExPara.Lb=0.9", "WindLoadValid=True"});
    ok({"set", file, "project", "FlagWriteToCal=True"});
    // Batch file names are the index, a hyphen and the caption; index 0 is the folder and has no
    // book.
    const QStringList books = {"1-东立面", "2-西立面", "3-门架一", "4-南立面"};

    // A PDF carries the time it was made; nothing else in it may differ.
    static const QRegularExpression madeAt(QStringLiteral("/CreationDate \\(D:[0-9Z+\\-']*\\)"));
    // For a PDF the creation date is removed before comparing. Latin-1 maps each byte to one
    // character and back, so the round trip changes nothing except the removed text.
    auto content = [](const QString& path, const char* format) {
        const QByteArray bytes = readFile(path);
        if (qstrcmp(format, "pdf") != 0) {
            return bytes;
        }
        return QString::fromLatin1(bytes).remove(madeAt).toLatin1();
    };

    for (const char* format : {"rtf", "html", "txt", "pdf"}) {
        SCOPED_TRACE(format);
        const QString ext = QString::fromLatin1(format);
        const QString alone = home.file(QStringLiteral("alone-") + ext);
        for (const QString& book : books) {
            // Clearing the picture cache before each single book means no picture encoded for an
            // earlier book is reused.
            PngCache::clear();
            const QString index = book.section(QLatin1Char('-'), 0, 0);
            // section(…, 0, 0) takes the text before the first hyphen, which is the object index.
            ok({"report", file, index, "-o", QDir(alone).filePath(book + QLatin1Char('.') + ext)});
        }
        PngCache::clear();
        const QString batch = home.file(QStringLiteral("batch-") + ext);
        ok({"report", file, "--all", "-o", batch, "--format", ext});
        // The batch folder holds exactly one file per book and nothing else.
        EXPECT_EQ(QDir(batch).entryList(QDir::Files).size(), books.size());
        for (const QString& book : books) {
            const QString name = book + QLatin1Char('.') + ext;
            const QByteArray expected = content(QDir(alone).filePath(name), format);
            ASSERT_FALSE(expected.isEmpty()) << name.toStdString();
            EXPECT_TRUE(content(QDir(batch).filePath(name), format) == expected) << name.toStdString();
        }
    }
}

// Saving overlaps the next book; a file that cannot be saved must still stop the batch right there, reported, be it
// in the middle or the last.
TEST_F(Cli, ABatchStopsAtTheFirstBookItCannotSave)
{
    ok({"new", file});
    for (const char* name : {"甲", "乙", "丙"}) {
        ok({"add", file, "门架", name});
    }
    // Batch names for the three door frames at indexes 0 to 2.
    const QStringList names = {"0-甲.rtf", "1-乙.rtf", "2-丙.rtf"};
    // blocked = 1 puts the unwritable book in the middle, and 2 makes it the last.
    for (int blocked : {1, 2}) {
        SCOPED_TRACE(blocked);
        const QDir books(home.file(QStringLiteral("books%1").arg(blocked)));
        // A folder at the blocked book's path means that file cannot be written there.
        QDir().mkpath(books.filePath(names[blocked] + QStringLiteral("/taken"))); // a folder where the file goes

        const CliRun r = run({"report", file, "--all", "-o", books.path()});
        EXPECT_EQ(r.status, 1);
        QString saved;
        // Only the books before the blocked one exist, and only their paths are printed.
        for (int i = 0; i < blocked; ++i) {
            saved += books.filePath(names[i]) + QLatin1Char('\n');
            EXPECT_TRUE(QFileInfo::exists(books.filePath(names[i])));
        }
        EXPECT_EQ(r.out, saved);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("计算书%1无法写入：").arg(books.filePath(names[blocked]))))
            << r.err.toStdString();
        // Books after the blocked one must not exist, even though saving overlaps the writing of
        // the next book.
        for (int i = blocked + 1; i < names.size(); ++i) {
            EXPECT_FALSE(QFileInfo::exists(books.filePath(names[i])));
        }
    }
}

} // namespace

namespace {

// The fields of each line `check` prints (index, kind, caption, edition, verdict, detail), the totals line apart.
QList<QStringList> checkRows(const QString& out)
{
    // Each line becomes its tab-separated fields; the totals line has no tabs and becomes a
    // one-field row.
    QList<QStringList> rows;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        rows << line.split(QLatin1Char('\t'));
    }
    return rows;
}

} // namespace

// The project's verdict: one line per object in tree order, the totals, and an exit status a script can gate on.
TEST_F(Cli, CheckGivesEveryObjectsVerdictAndFailsWhenOneFails)
{
    ok({"new", file});
    ok({"set", file, "project", "CodeEdition=2001"});
    ok({"add", file, "文件夹", "一号楼"});
    ok({"add", file, "落地架", "东立面", "--parent", "0"});
    ok({"add", file, "门架", "门架一"});
    ok({"add", file, "落地架", "错误"});
    // LineCount=5 makes object 3 impossible to compute; its detail column names the parameter.
    ok({"set", file, "3", "ExPara.LineCount=5"});
    ok({"add", file, "悬挑卸料平台", "新规范"});
    // Object 4 switches to the 2022 edition and gets an Li that its pre-check refuses.
    ok({"set", file, "4", "CodeEdition=2022", "Li=2.5"});
    const QByteArray before = readFile(file);

    const CliRun all = run({"check", file});
    EXPECT_EQ(all.status, 1);
    const QList<QStringList> rows = checkRows(all.out);
    // Five object lines plus the totals. A folder gets - as its verdict and an empty edition, and
    // failed checks are joined with a full-width semicolon.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0], (QStringList{"0", "文件夹", "一号楼", "", "-", ""}));
    EXPECT_EQ(rows[1], (QStringList{"1", "落地架", "东立面", "2001", "满足", ""}));
    EXPECT_EQ(rows[2],
              (QStringList{"2", "门架", "门架一", "2001", "不满足", "连墙件扣件的抗滑计算；地基承载力的计算"}));
    ASSERT_EQ(rows[3].size(), 6);
    EXPECT_EQ(rows[3][4], QStringLiteral("无法计算"));
    EXPECT_TRUE(rows[3][5].contains(QStringLiteral("ExPara.LineCount"))) << rows[3][5].toStdString();
    EXPECT_EQ(rows[4],
              (QStringList{"4", "悬挑卸料平台", "新规范", "2022", "无法计算",
                           "内侧钢绳与墙的距离+外侧钢绳与内侧钢绳之间的距离<水平钢梁悬挑长度!"}));
    // The folder is not counted: four calculation objects, one passing, one failing and two that
    // could not be computed.
    EXPECT_EQ(rows[5], (QStringList{"共4个计算对象：满足1个，不满足1个，无法计算2个"}));
    // Nothing is written: not the project, not a book.
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("我的计算书"))));

    // Only the objects named, in tree order; a passing selection exits 0.
    const CliRun passing = run({"check", file, "1", "0"});
    EXPECT_EQ(passing.status, 0) << passing.err.toStdString();
    EXPECT_EQ(passing.out,
              QStringLiteral("0\t文件夹\t一号楼\t\t-\t\n1\t落地架\t东立面\t2001\t满足\t\n"
                             "共1个计算对象：满足1个，不满足0个，无法计算0个\n"));
    // Index 9 is not in the project (status 1); x is not an index and xml is not a format (status
    // 2).
    EXPECT_EQ(run({"check", file, "9"}).status, 1);
    EXPECT_EQ(run({"check", file, "x"}).status, 2);
    EXPECT_EQ(run({"check", file, "--format", "xml"}).status, 2);
    EXPECT_EQ(run({"check"}).status, 2);
}

TEST_F(Cli, CheckAsJsonListsTheCalculationObjects)
{
    ok({"new", file});
    ok({"set", file, "project", "CodeEdition=2001"});
    ok({"add", file, "文件夹", "一号楼"});
    ok({"add", file, "门架", "门架一", "--parent", "0"});
    ok({"add", file, "落地架", "东立面"});
    // Status 1 because the door frame fails; the JSON array holds only calculation objects, in
    // tree order.
    const CliRun r = run({"check", file, "--format", "json"});
    EXPECT_EQ(r.status, 1);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    const QJsonArray array = doc.array();
    ASSERT_EQ(array.size(), 2); // the folder has no verdict
    const QJsonObject door = array[0].toObject();
    EXPECT_EQ(door.value("index").toInt(), 1);
    EXPECT_EQ(door.value("kind").toString(), QStringLiteral("门架"));
    EXPECT_EQ(door.value("caption").toString(), QStringLiteral("门架一"));
    EXPECT_EQ(door.value("edition").toString(), QStringLiteral("2001"));
    // verdict uses pass or fail, and failed lists each failing check as its own element; reason is
    // empty when the object could be computed.
    EXPECT_EQ(door.value("verdict").toString(), QStringLiteral("fail"));
    EXPECT_EQ(door.value("failed").toArray().toVariantList(),
              (QVariantList{QStringLiteral("连墙件扣件的抗滑计算"), QStringLiteral("地基承载力的计算")}));
    EXPECT_EQ(door.value("reason").toString(), QString());
    EXPECT_EQ(array[1].toObject().value("verdict").toString(), QStringLiteral("pass"));
}

// The example project holds failing objects; its every object is checked.
TEST_F(Cli, CheckOfTheExampleProject)
{
    // YUNSHAN_EXAMPLES is a macro naming the examples folder; the command exits 1 because two of
    // the project's objects fail.
    const CliRun r = run({"check", QStringLiteral(YUNSHAN_EXAMPLES "/云杉花园一期.yss")});
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    const QList<QStringList> rows = checkRows(r.out);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.back(), (QStringList{"共11个计算对象：满足9个，不满足2个，无法计算0个"}));
}

// --help and -h answer on standard output with status 0, the whole usage or one command's; --version names the
// program; an unknown option or command is still a usage error on standard error.
TEST_F(Cli, HelpAndVersion)
{
    // Both spellings print the full usage, which includes the check command, with nothing on
    // standard error.
    for (const char* flag : {"--help", "-h"}) {
        const CliRun r = run({flag});
        EXPECT_EQ(r.status, 0) << flag;
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("用法: yunshan-cli"))) << flag;
        EXPECT_TRUE(r.out.contains(QStringLiteral("  check FILE.yss"))) << flag;
        EXPECT_TRUE(r.err.isEmpty()) << flag;
    }
    // Help after a command prints only that command's usage, not the others'.
    const CliRun report = run({"report", "--help"});
    EXPECT_EQ(report.status, 0);
    EXPECT_TRUE(report.out.contains(QStringLiteral("  report FILE.yss --all")));
    EXPECT_FALSE(report.out.contains(QStringLiteral("  list FILE.yss")));

    const CliRun version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("云杉脚手架智能计算软件 V1.1\n"));

    // --help after an unknown command does not rescue it: status 2, the usage goes to standard
    // error and standard output stays empty.
    for (const QStringList& args :
         {QStringList{"--frobnicate"}, QStringList{"frobnicate"}, QStringList{"frobnicate", "--help"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(QStringLiteral("用法: yunshan-cli")));
    }
}

// The code edition through the command line: a new object takes the project's (2022 in a new project and in a
// project stored before editions existed), set and get reach both, an unknown edition is refused.
TEST_F(Cli, NewObjectsTakeTheProjectsEditionAndSetChangesIt)
{
    ok({"new", file});
    EXPECT_EQ(ok({"get", file, "project", "CodeEdition"}), QStringLiteral("2022\n"));
    ok({"add", file, "落地架", "东立面"});
    EXPECT_EQ(ok({"get", file, "0", "CodeEdition"}), QStringLiteral("2022\n"));
    EXPECT_EQ(ok({"get", file, "0", "ExPara.TubeType"}), QStringLiteral("6\n")); // the 2022 set's Φ48.3×3.6
    EXPECT_TRUE(ok({"get", file, "0"}).endsWith(QStringLiteral("\nWindLoadValid=False\nCodeEdition=2022\n")));

    // Changing the project's edition affects only objects added afterwards: object 0 keeps 2022,
    // and the new 2001 scaffold starts with tube type 0.
    ok({"set", file, "project", "CodeEdition=2001"});
    ok({"add", file, "门架", "门架一"});
    EXPECT_EQ(ok({"get", file, "1", "CodeEdition"}), QStringLiteral("2001\n"));
    ok({"add", file, "落地架", "西立面"});
    EXPECT_EQ(ok({"get", file, "2", "ExPara.TubeType"}), QStringLiteral("0\n"));
    EXPECT_EQ(ok({"get", file, "0", "CodeEdition"}), QStringLiteral("2022\n")); // the project's never reaches it

    // An unknown edition, of an object or of the project, is refused and the file stays as it was.
    const QByteArray before = readFile(file);
    for (const QString& target : {QStringLiteral("0"), QStringLiteral("project")}) {
        // An empty value is refused just like an unknown one, with the value quoted in the
        // message.
        for (const char* value : {"2010", "abc", ""}) {
            const CliRun r = run({"set", file, target, QStringLiteral("CodeEdition=") + QLatin1String(value)});
            EXPECT_EQ(r.status, 1) << value;
            EXPECT_EQ(r.err, QStringLiteral("参数CodeEdition的值“%1”无法识别\n").arg(QLatin1String(value)));
        }
    }
    EXPECT_EQ(readFile(file), before);

    // A project stored before editions existed offers 2022; its objects keep 2001.
    const QString older = home.file(QStringLiteral("旧工程.yss"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(YUNSHAN_EXAMPLES "/云杉花园一期.yss"), older));
    // The copy is given owner read and write permission so that add can save into it.
    QFile::setPermissions(older, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ok({"get", older, "1", "CodeEdition"}), QStringLiteral("2001\n"));
    // add prints the new index; trimmed drops the newline before the index is reused as an
    // argument.
    const QString index = ok({"add", older, "落地架", "新立面"}).trimmed();
    EXPECT_EQ(ok({"get", older, index, "CodeEdition"}), QStringLiteral("2022\n"));
}

// A 2001 object's book does not change by a byte when its edition is set to 2001 again, or set to 2022 and back.
TEST_F(Cli, ABooksEditionSetBackGivesTheSameBook)
{
    ok({"new", file});
    ok({"set", file, "project", "CodeEdition=2001"});
    ok({"add", file, "落地架", "东立面"});
    const QString first = home.file(QStringLiteral("1.txt"));
    // The txt format comes from the .txt extension of the -o path, with no --format given.
    ok({"report", file, "0", "-o", first});
    ok({"set", file, "0", "CodeEdition=2022"});
    ok({"set", file, "0", "CodeEdition=2001"});
    const QString second = home.file(QStringLiteral("2.txt"));
    ok({"report", file, "0", "-o", second});
    // The two books are compared byte for byte, and the first must also contain the heading
    // checked next.
    EXPECT_EQ(readFile(first), readFile(second));
    EXPECT_TRUE(QString::fromUtf8(readFile(first)).contains(QStringLiteral("九、立杆的地基承载力计算")));
}
