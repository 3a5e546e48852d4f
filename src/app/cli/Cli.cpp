/*
 * Implements the yunshan-cli command line. parseOptions splits the arguments into options and
 * positional words, and runCli dispatches on the first positional word to one of the cmd functions
 * or to runBeam. Errors travel as CliFailure exceptions from usage() and failed(); runCli catches
 * them and YsError, prints their text (adding the general usage for usage errors) and returns
 * their status as the exit code. Commands that change a file open it with openProject, change it
 * in memory and call saveProject last, so a failure before that leaves the file untouched.
 * Messages raised by project and report code during the run go to err through the ScriptedMessages
 * that runCli installs.
 */
#include "Cli.h"

#include "BeamCommand.h"

#include "core/AppPaths.h"
#include "core/AtomicFile.h"
#include "core/Kinds.h"
#include "core/Messages.h"
#include "core/ProgramVersion.h"
#include "core/Project.h"
#include "core/ProjectFile.h"
#include "core/ProjectObject.h"
#include "core/YsError.h"
#include "report/CalculationObject.h"
#include "report/ProjectVerdicts.h"
#include "report/ReportExport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <future>
#include <optional>

namespace {

// Exit status: 0 done, 1 the operation failed, 2 the command line was malformed.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

const char* const kUsageHead = "用法: yunshan-cli [--home DIR] [--password TEXT] 命令 ...\n";

// Each command's usage lines, in the order of the general usage.
struct CommandUsage
{
    const char* command;
    const char* lines;
};
// This table drives both usageText and knownCommand; a new command needs an entry here as well as
// a branch in runCli.
const CommandUsage kCommandUsage[] = {
    {"new", "  new FILE.yss [--name NAME]\n"},
    {"add", "  add FILE.yss KIND NAME [--parent INDEX]\n"},
    {"list", "  list FILE.yss\n"},
    {"get", "  get FILE.yss INDEX|project [KEY]\n"},
    {"set", "  set FILE.yss INDEX|project KEY=VALUE...\n"},
    {"report",
     "  report FILE.yss INDEX [-o OUT] [--format rtf|odt|pdf|html|txt]\n"
     "  report FILE.yss --all -o DIR [--format ...]\n"},
    {"check", "  check FILE.yss [INDEX...] [--format tsv|json]\n"},
    {"beam", "  beam OPERATION ARG...\n"},
};
const char* const kUsageTail = "  --help, -h            本说明；命令后加--help为该命令的说明\n"
                               "  --version             程序名称和版本\n";

// The general usage, or that of one command.
QString usageText(const QString& command = QString())
{
    // With no command, the result is the head, every command's lines and the tail; with a known
    // command, only the head and that command's lines.
    QString text = QString::fromUtf8(kUsageHead);
    for (const CommandUsage& u : kCommandUsage) {
        if (command.isEmpty() || command == QLatin1String(u.command)) {
            text += QString::fromUtf8(u.lines);
        }
    }
    if (command.isEmpty()) {
        text += QString::fromUtf8(kUsageTail);
    }
    return text;
}

bool knownCommand(const QString& command)
{
    for (const CommandUsage& u : kCommandUsage) {
        if (command == QLatin1String(u.command)) {
            return true;
        }
    }
    return false;
}

struct Options
{
    // All non-option words, with the command name at index 0.
    QStringList positional;
    std::optional<QString> password;
    std::optional<QString> name;
    std::optional<QString> parent;
    std::optional<QString> output;
    std::optional<QString> format;
    bool all = false;
    bool help = false;
    bool version = false;
};

// Thrown for a usage error (exit 2) or a failed operation (exit 1), with the text to print.
struct CliFailure
{
    int status;
    QString text;
};

[[noreturn]] void usage(const QString& text)
{
    throw CliFailure{kUsage, text};
}
[[noreturn]] void failed(const QString& text)
{
    throw CliFailure{kFailed, text};
}

// Options may appear anywhere, before or after the command. value() advances i past the option's
// value, so that value is never taken as a positional word. Words starting with a single dash
// other than -o and -h stay positional, which lets negative numbers such as "-1" through to beam.
Options parseOptions(const QStringList& args)
{
    Options o;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&]() -> QString {
            if (i + 1 >= args.size()) {
                // usage() throws, so the lambda never returns without a value.
                usage(QStringLiteral("选项%1缺少取值").arg(a));
            }
            return args[++i];
        };
        if (a == QLatin1String("--password")) {
            o.password = value();
        } else if (a == QLatin1String("--home")) {
            // Applied during parsing, so the override is already in place when any command runs.
            AppPaths::setHomeOverride(value());
        } else if (a == QLatin1String("--name")) {
            o.name = value();
        } else if (a == QLatin1String("--parent")) {
            o.parent = value();
        } else if (a == QLatin1String("-o")) {
            o.output = value();
        } else if (a == QLatin1String("--format")) {
            o.format = value();
        } else if (a == QLatin1String("--all")) {
            o.all = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (a == QLatin1String("--version")) {
            o.version = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            usage(QStringLiteral("未知的选项%1").arg(a));
        } else {
            o.positional << a;
        }
    }
    return o;
}

qint32 parseIndex(const QString& text)
{
    bool ok = false;
    // Not trimmed, unlike the beam integers; "-1" parses, so the root can be named as a parent.
    const qint32 v = text.toInt(&ok);
    if (!ok) {
        usage(QStringLiteral("%1不是对象编号").arg(text));
    }
    return v;
}

// Ok hands over the project. Foreign and Cancelled get their own texts. Any other status ends in a
// failure with an empty text.
std::unique_ptr<Project> openProject(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        failed(QStringLiteral("打开的文件不存在!"));
    }
    ProjectFile::ReadResult r = ProjectFile::read(path);
    switch (r.status) {
    case ProjectFile::Status::Ok:
        return std::move(r.project);
    case ProjectFile::Status::Foreign:
        failed(QStringLiteral("%1不是工程文件").arg(path));
    case ProjectFile::Status::Cancelled:
        failed(QStringLiteral("工程设有密码，请用--password给出密码"));
    default:
        break;
    }
    // The reader has already told the reason through the messages, which the command line prints.
    throw CliFailure{kFailed, QString()};
}

// A failed write throws with an empty text, so runCli adds no line of its own.
void saveProject(Project& project)
{
    if (!ProjectFile::write(project)) {
        throw CliFailure{kFailed, QString()};
    }
}

// The object an INDEX argument names; std::nullopt for "project".
std::optional<qint32> parseTarget(const QString& text)
{
    if (text == QLatin1String("project")) {
        return std::nullopt;
    }
    return parseIndex(text);
}

// findLive yields null for an index the project does not hold live; that becomes a failure naming
// the index.
ProjectObject& liveObject(Project& project, qint32 index)
{
    ProjectObject* obj = project.findLive(index);
    if (!obj) {
        failed(QStringLiteral("工程中没有编号为%1的对象").arg(index));
    }
    return *obj;
}

// With a key, only that value is printed, and an unknown key fails. Without one, every entry is
// printed as a name=value line in list order.
void printList(const PropertyList& list, const std::optional<QString>& key, QTextStream& out)
{
    if (key) {
        const PropertyRecord* r = list.findItem(*key);
        if (!r) {
            failed(QStringLiteral("没有参数%1").arg(*key));
        }
        out << r->Value.toText() << '\n';
        return;
    }
    for (int i = 0; i < list.count(); ++i) {
        out << list.name(i) << '=' << list.record(i).Value.toText() << '\n';
    }
}

int cmdNew(const Options& o)
{
    // Exactly the command and one path. An existing file is refused rather than overwritten.
    if (o.positional.size() != 2) {
        usage(QStringLiteral("new需要一个文件名"));
    }
    const QString path = o.positional[1];
    if (QFileInfo::exists(path)) {
        failed(QStringLiteral("文件已经存在: %1").arg(path));
    }
    Project project;
    project.prjdate.clear();
    project.prjname = o.name.value_or(QString());
    project.FileName = path;
    saveProject(project);
    return kOk;
}

int cmdAdd(const Options& o, QTextStream& out)
{
    if (o.positional.size() != 4) {
        usage(QStringLiteral("add需要文件名、类型和名称"));
    }
    // kindCodeFor gives 0 for an unknown name. Codes up to 1 are folders, which get neither an
    // edition nor defaults; higher codes take the project's edition and load their defaults.
    const int kind = kindCodeFor(o.positional[2]);
    if (kind == 0) {
        usage(QStringLiteral("未知的计算类型%1").arg(o.positional[2]));
    }
    const QString caption = o.positional[3];
    if (caption.trimmed().isEmpty()) {
        failed(kind <= 1 ? QStringLiteral("文件夹名不能为空！") : QStringLiteral("脚手架名不能为空！"));
    }
    auto project = openProject(o.positional[1]);
    qint32 parent = -1;
    if (o.parent) {
        parent = parseIndex(*o.parent);
        // An explicit -1 means the root and needs no folder; any other index must be a live
        // folder.
        const ProjectObject* folder = parent == -1 ? nullptr : project->findLive(parent);
        if (parent != -1 && (!folder || !folder->isFolder())) {
            failed(QStringLiteral("编号%1不是工程中的文件夹").arg(*o.parent));
        }
    }
    std::unique_ptr<ProjectObject> obj = createObject(kind);
    if (kind > 1) {
        QString error;
        if (!takeProjectEdition(*obj, *project, &error) || !obj->loadDefaults(&error)) {
            failed(error);
        }
    }
    obj->Caption = caption;
    obj->TypeId = kind;
    // The new object takes a fresh index from the project, and its number is printed once the file
    // is saved.
    obj->Index = project->newIndex();
    obj->P_index = parent;
    const qint32 index = obj->Index;
    project->addObject(std::move(obj));
    project->Modified = true;
    saveProject(*project);
    out << index << '\n';
    return kOk;
}

int cmdList(const Options& o, QTextStream& out)
{
    if (o.positional.size() != 2) {
        usage(QStringLiteral("list需要一个文件名"));
    }
    auto project = openProject(o.positional[1]);
    // One line per object in tree order: index, parent index, type code and caption, separated by
    // tabs.
    for (const Project::TreeNode& node : project->tree()) {
        out << node.obj->Index << '\t' << node.obj->P_index << '\t' << node.obj->TypeId << '\t' << node.obj->Caption
            << '\n';
    }
    return kOk;
}

int cmdGet(const Options& o, QTextStream& out)
{
    if (o.positional.size() < 3 || o.positional.size() > 4) {
        usage(QStringLiteral("get需要文件名和对象编号(或project)"));
    }
    const std::optional<qint32> target = parseTarget(o.positional[2]);
    auto project = openProject(o.positional[1]);
    const std::optional<QString> key = o.positional.size() == 4 ? std::optional(o.positional[3]) : std::nullopt;
    if (!target) {
        // PropList is filled from the current fields first, so the printed values reflect what was
        // read from the file.
        project->storeToPropList();
        printList(project->PropList, key, out);
    } else {
        ProjectObject& obj = liveObject(*project, *target);
        obj.storeToPropList();
        printList(obj.PropList, key, out);
    }
    return kOk;
}

std::pair<QString, QString> splitAssignment(const QString& text)
{
    const int eq = text.indexOf(QLatin1Char('='));
    // A position of 0 or below rejects both a missing "=" and an empty key. The split is at the
    // first "=", so "a=b=c" sets a to "b=c", and "a=" sets a to an empty value.
    if (eq <= 0) {
        usage(QStringLiteral("%1不是KEY=VALUE的形式").arg(text));
    }
    return {text.left(eq), text.mid(eq + 1)};
}

[[noreturn]] void badValue(const QString& key, const QString& value)
{
    failed(QStringLiteral("参数%1的值“%2”无法识别").arg(key, value));
}

// The edition of an object or of the project takes only an edition the program knows.
void checkEdition(const QString& key, const QString& value)
{
    // Keys are compared after matchKey, so any spelling it equates with the edition key is checked
    // the same way.
    if (PropertyList::matchKey(key) != PropertyList::matchKey(codeEditionKey())) {
        return;
    }
    const std::optional<qint32> edition = PropValue(value).toInteger();
    if (!edition || !isKnownEdition(*edition)) {
        badValue(key, value);
    }
}

void setObjectValue(Project& project, ProjectObject& obj, const QString& key, const QString& value)
{
    const PropertyBinding<ProjectObject>* b = obj.bindings().find(key);
    if (!b) {
        failed(QStringLiteral("对象%1没有参数%2").arg(obj.Index).arg(key));
    }
    const QString k = PropertyList::matchKey(key);
    // The index and type are assigned by the project and would break its references if edited.
    if (k == QLatin1String("INDEX") || k == QLatin1String("TYPEID")) {
        failed(QStringLiteral("参数%1由工程管理，不能修改").arg(key));
    }
    checkEdition(key, value);
    if (k == QLatin1String("CAPTION") && value.trimmed().isEmpty()) {
        failed(obj.isFolder() ? QStringLiteral("文件夹名不能为空！") : QStringLiteral("脚手架名不能为空！"));
    }
    if (k == QLatin1String("P_INDEX")) {
        bool ok = false;
        const qint32 parent = value.trimmed().toInt(&ok);
        if (!ok) {
            badValue(key, value);
        }
        // The new parent must be the root or a live folder outside the object's own subtree.
        if (parent != -1) {
            const ProjectObject* folder = project.findLive(parent);
            if (!folder || !folder->isFolder()) {
                failed(QStringLiteral("编号%1不是工程中的文件夹").arg(parent));
            }
            // Walks up from the new parent towards the root; meeting the object itself means the
            // move would put it under its own subtree. The stop at an object listed as its own
            // parent keeps the walk from looping forever.
            for (const ProjectObject* up = folder; up;
                 up = up->P_index == -1 ? nullptr : project.findLive(up->P_index)) {
                if (up == &obj) {
                    failed(QStringLiteral("不能把对象移到它自己的下级"));
                }
                if (up->P_index == up->Index) {
                    break;
                }
            }
        }
    }
    // A value the binding cannot convert reaches here as a failure naming the key and value.
    if (!b->set(obj, PropValue(value))) {
        badValue(key, value);
    }
}

void setProjectValue(Project& project, const QString& key, const QString& value)
{
    const PropertyBinding<Project>* b = Project::bindings().find(key);
    if (!b) {
        failed(QStringLiteral("工程没有参数%1").arg(key));
    }
    // The password goes through setPassword instead of its binding and skips the edition check.
    if (PropertyList::matchKey(key) == QLatin1String("PASSWORD")) {
        project.setPassword(value);
        return;
    }
    checkEdition(key, value);
    if (!b->set(project, PropValue(value))) {
        badValue(key, value);
    }
}

int cmdSet(const Options& o)
{
    if (o.positional.size() < 4) {
        usage(QStringLiteral("set需要文件名、对象编号(或project)和KEY=VALUE"));
    }
    QList<std::pair<QString, QString>> assignments;
    // All assignments are split before the file is opened, so a malformed one exits with status 2
    // without reading the project.
    for (int i = 3; i < o.positional.size(); ++i) {
        assignments << splitAssignment(o.positional[i]);
    }
    const std::optional<qint32> target = parseTarget(o.positional[2]);
    auto project = openProject(o.positional[1]);
    // Every assignment is checked before anything is written: one bad key leaves the file untouched.
    if (!target) {
        for (const auto& [key, value] : assignments) {
            setProjectValue(*project, key, value);
        }
    } else {
        ProjectObject& obj = liveObject(*project, *target);
        for (const auto& [key, value] : assignments) {
            setObjectValue(*project, obj, key, value);
        }
    }
    // Reached only when every assignment succeeded; any failure above throws before the save.
    project->Modified = true;
    saveProject(*project);
    return kOk;
}

// A caption as a file name: characters that file systems refuse become "_".
QString fileNameFor(const QString& caption)
{
    // Trimmed, then each refused or control character becomes "_", so "A/B:1" becomes "A_B_1". An
    // empty result falls back to a fixed default name.
    QString name = caption.trimmed();
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name) {
        if (refused.contains(c) || c.unicode() < 32) {
            c = QLatin1Char('_');
        }
    }
    return name.isEmpty() ? QStringLiteral("计算书") : name;
}

[[noreturn]] void notWritten(const QString& path, const QString& error)
{
    failed(QStringLiteral("计算书%1无法写入：%2").arg(path, error));
}

// The object's book in the file's form, its folder made.
QByteArray bookBytes(Project& project, ProjectObject& obj, const QString& path, ExportFormat format)
{
    // The object gets its project before the report is written. The target folder is created
    // before exporting, so it exists even if the export then fails.
    obj.myActivePrj = &project;
    ReportDocument report;
    writeReportOf(obj, report);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    std::optional<QByteArray> bytes = exportFileBytes(report.document(), format, &error);
    if (!bytes) {
        notWritten(path, error);
    }
    return std::move(*bytes);
}

void writeBook(Project& project, ProjectObject& obj, const QString& path, ExportFormat format, QTextStream& out)
{
    const QByteArray bytes = bookBytes(project, obj, path, format);
    QString error;
    // The file is replaced atomically, and its path is printed only after it has been saved.
    if (!saveFileAtomically(path, bytes, &error)) {
        notWritten(path, error);
    }
    out << path << '\n';
}

// Saves the books of a batch one behind: a file is flushed to the disk before it replaces the old one, and the
// next book is written meanwhile instead of waiting for that. Paths are printed in order, each once its file is
// saved; the first file that cannot be saved stops the batch as it would without the overlap.
class BookSaver
{
public:
    explicit BookSaver(QTextStream& out)
        : m_out(out)
    { }
    ~BookSaver()
    {
        if (m_saving.valid()) {
            m_saving.wait(); // never leave a thread writing behind
        }
    }
    BookSaver(const BookSaver&) = delete;
    BookSaver& operator=(const BookSaver&) = delete;

    void save(const QString& path, QByteArray bytes)
    {
        // Settles the previous save first, so at most one save runs at a time and paths are
        // printed in order. A failure of that earlier save throws here, before this book is
        // started.
        finish();
        m_path = path;
        m_saving = std::async(std::launch::async, [path, bytes = std::move(bytes)]() -> std::optional<QString> {
            QString error;
            if (!saveFileAtomically(path, bytes, &error)) {
                return error;
            }
            return std::nullopt;
        });
    }
    // Waits for the file being saved.
    void finish()
    {
        if (!m_saving.valid()) {
            return;
        }
        // get() consumes the future and leaves it invalid, so a second finish returns at once
        // without printing the path again.
        if (const std::optional<QString> error = m_saving.get()) {
            notWritten(m_path, *error);
        }
        m_out << m_path << '\n';
    }

private:
    QTextStream& m_out;
    QString m_path;
    std::future<std::optional<QString>> m_saving;
};

int cmdReport(const Options& o, QTextStream& out)
{
    // The file alone with --all, the file and an index otherwise.
    if (o.positional.size() != (o.all ? 2 : 3)) {
        usage(QStringLiteral("report需要文件名和对象编号(或--all)"));
    }
    std::optional<ExportFormat> format;
    if (o.format) {
        format = exportFormatNamed(*o.format);
        if (!format) {
            usage(QStringLiteral("未知的格式%1").arg(*o.format));
        }
    } else if (o.output && !o.all) {
        // In single mode, without --format, the format follows the extension of -o; if neither
        // gives one, Rtf is used.
        format = exportFormatForFile(*o.output);
    }
    const ExportFormat f = format.value_or(ExportFormat::Rtf);
    if (o.all) {
        if (!o.output) {
            usage(QStringLiteral("report --all需要-o DIR"));
        }
        auto project = openProject(o.positional[1]);
        BookSaver saver(out);
        bool refused = false; // an object whose book its own pre-check refuses: the others are written
        for (const Project::TreeNode& node : project->tree()) {
            // Folders have no refusal and are skipped below without writing anything.
            const QString refusal = node.obj->isFolder() ? QString() : refusalOf(*node.obj);
            if (!refusal.isEmpty()) {
                warnUser(QStringLiteral("编号%1（%2）的计算书未生成：%3")
                             .arg(node.obj->Index)
                             .arg(node.obj->Caption, refusal));
                refused = true;
                continue;
            }
            if (!node.obj->isFolder()) {
                // The index prefix keeps names apart when captions repeat: object 7 captioned
                // "A/B" is written as "7-A_B." followed by the format's extension.
                const QString name = QStringLiteral("%1-%2.%3")
                                         .arg(node.obj->Index)
                                         .arg(fileNameFor(node.obj->Caption), exportExtension(f));
                const QString path = QDir(*o.output).filePath(name);
                QByteArray bytes;
                try {
                    bytes = bookBytes(*project, *node.obj, path, f);
                } catch (...) {
                    saver.finish(); // the book before is reported first, saved or not, as without the overlap
                    throw;
                }
                saver.save(path, std::move(bytes));
            }
        }
        saver.finish();
        // Refused objects make the status 1 even though every other book was written.
        return refused ? kFailed : kOk;
    }
    const qint32 index = parseIndex(o.positional[2]);
    auto project = openProject(o.positional[1]);
    ProjectObject& obj = liveObject(*project, index);
    if (obj.isFolder()) {
        failed(QStringLiteral("编号%1是文件夹，没有计算书").arg(index));
    }
    if (const QString refusal = refusalOf(obj); !refusal.isEmpty()) {
        failed(refusal);
    }
    // Without -o, the book goes into a fixed folder under AppPaths::homeDir(), named after the
    // caption.
    const QString path
        = o.output.value_or(QDir(AppPaths::homeDir() + QStringLiteral("/我的计算书"))
                                .filePath(fileNameFor(obj.Caption) + QLatin1Char('.') + exportExtension(f)));
    writeBook(*project, obj, path, f, out);
    return kOk;
}

QJsonObject verdictJson(const ObjectVerdict& v)
{
    // Indexed by the outcome's numeric value; entry 0 belongs to None, which the JSON output
    // filters out.
    static const char* const outcomes[] = {"", "pass", "fail", "error"};
    QJsonObject o;
    o.insert(QStringLiteral("index"), v.index);
    o.insert(QStringLiteral("kind"), v.kind);
    o.insert(QStringLiteral("caption"), v.caption);
    // An empty edition is written as null, not as an empty string.
    o.insert(QStringLiteral("edition"), v.edition.isEmpty() ? QJsonValue() : QJsonValue(v.edition));
    o.insert(QStringLiteral("verdict"), QString::fromLatin1(outcomes[static_cast<int>(v.outcome)]));
    o.insert(QStringLiteral("failed"), QJsonArray::fromStringList(v.failed));
    o.insert(QStringLiteral("reason"), v.reason);
    return o;
}

// The verdict of every calculation object (or of those named), computed as their books are and written nowhere.
int cmdCheck(const Options& o, QTextStream& out)
{
    if (o.positional.size() < 2) {
        usage(QStringLiteral("check需要文件名"));
    }
    const QString format = o.format.value_or(QStringLiteral("tsv"));
    if (format != QLatin1String("tsv") && format != QLatin1String("json")) {
        usage(QStringLiteral("未知的格式%1").arg(format));
    }
    QList<qint32> named;
    for (int i = 2; i < o.positional.size(); ++i) {
        named << parseIndex(o.positional[i]);
    }
    auto project = openProject(o.positional[1]);
    // Every named index must be live before any verdict is computed; the first unknown one fails
    // the command.
    for (const qint32 index : named) {
        liveObject(*project, index);
    }
    std::vector<ObjectVerdict> verdicts;
    for (const Project::TreeNode& node : project->tree()) {
        // Verdicts follow tree order, not the order the indexes were named in.
        if (named.isEmpty() || named.contains(node.obj->Index)) {
            verdicts.push_back(verdictOf(*project, *node.obj));
        }
    }
    bool allPass = true;
    for (const ObjectVerdict& v : verdicts) {
        // Objects without a verdict (None) do not spoil the result; only fail or error gives
        // status 1.
        allPass = allPass && (v.outcome == ObjectVerdict::Outcome::Pass || v.outcome == ObjectVerdict::Outcome::None);
    }
    if (format == QLatin1String("json")) {
        QJsonArray array;
        for (const ObjectVerdict& v : verdicts) {
            // JSON omits objects without a verdict, while TSV lists every selected object and then
            // a totals line.
            if (v.outcome != ObjectVerdict::Outcome::None) {
                array.append(verdictJson(v));
            }
        }
        out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
    } else {
        for (const ObjectVerdict& v : verdicts) {
            out << verdictLine(v) << '\n';
        }
        out << verdictTotals(verdicts) << '\n';
    }
    return allPass ? kOk : kFailed;
}

} // namespace

int runCli(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // For the whole run, messages from project and report code are written to err, one per line.
    ScriptedMessages messages([&err](const QString& text) { err << text << '\n'; });
    MessagesGuard guard(messages);
    try {
        const Options o = parseOptions(args);
        // The password is handed to the message handler before any command opens a file.
        messages.setPassword(o.password);
        // --version wins over --help, and both win over any command.
        if (o.version) {
            out << programName() << ' ' << programVersion() << '\n';
            return kOk;
        }
        if (o.help) {
            const QString command = o.positional.isEmpty() ? QString() : o.positional[0];
            if (!command.isEmpty() && !knownCommand(command)) {
                usage(QStringLiteral("未知的命令%1").arg(command));
            }
            out << usageText(command);
            return kOk;
        }
        if (o.positional.isEmpty()) {
            // No command prints only the general usage and exits with status 2.
            usage(QString());
        }
        const QString& command = o.positional[0];
        if (command == QLatin1String("new")) {
            return cmdNew(o);
        }
        if (command == QLatin1String("add")) {
            return cmdAdd(o, out);
        }
        if (command == QLatin1String("list")) {
            return cmdList(o, out);
        }
        if (command == QLatin1String("get")) {
            return cmdGet(o, out);
        }
        if (command == QLatin1String("set")) {
            return cmdSet(o);
        }
        if (command == QLatin1String("beam")) {
            // The beam words after "beam" are passed on. runBeam prints its own errors and returns
            // its own status, so they never reach the handlers below.
            return runBeam(o.positional.mid(1), out, err);
        }
        if (command == QLatin1String("report")) {
            return cmdReport(o, out);
        }
        if (command == QLatin1String("check")) {
            return cmdCheck(o, out);
        }
        usage(QStringLiteral("未知的命令%1").arg(command));
    } catch (const CliFailure& f) {
        if (!f.text.isEmpty()) {
            err << f.text << '\n';
        }
        if (f.status == kUsage) {
            err << usageText();
        }
        return f.status;
    } catch (const YsError& e) {
        err << e.text() << '\n';
        return kFailed;
    }
}
