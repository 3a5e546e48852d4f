/*
 * Drives the report window through its commands under Qt Test and GoogleTest, with every file
 * chooser, print dialog and message box answered by the test rather than a user.
 * ScriptedReportWindow overrides the window's dialog hooks: each chooser pops the next queued
 * path, and the print hooks record what the printer was given. ReportWindowTest seeds a short
 * two-line report into a window under a temporary home, shows it, and turns Save off on teardown.
 * Each test then triggers actions or emits their signals, and checks the editor document, the
 * files written and the texts queued in the scripted messages.
 */
#include "TempHome.h"
#include "calc/ground/FloorStandingScaffold.h"
#include "core/Clock.h"
#include "report/CalculationObject.h"
#include "report/ReportDocument.h"
#include "report/ReportFonts.h"
#include "report/RtfWriter.h"
#include "ui/ReportFindDialog.h"
#include "ui/ReportWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <deque>
#include <gtest/gtest.h>

namespace {

using Answer = Messages::Answer;
using Kind = ScriptedMessages::Shown::Kind;

// The window with its dialogs answered by the test: each chooser takes the next queued path ("" cancels).
class ScriptedReportWindow : public ReportWindow
{
public:
    using ReportWindow::ReportWindow;

    // Paths handed out in order, one per chooser call; an empty queue or an empty entry both
    // return an empty string, which the window treats as a cancelled dialog.
    std::deque<QString> openPaths;
    std::deque<QString> savePaths;
    // Counts of chooser calls, so a test can tell whether Save asked for a name or wrote straight
    // to the current file.
    int openDialogs = 0;
    int saveDialogs = 0;
    // Arguments of the most recent chooser call; each call overwrites them.
    QString saveTitle, saveDir, saveFilter, saveSuffix, openDir, openFilter;

    // Answer for confirmPrint; false makes Print stop before printDocument is reached.
    bool printConfirmed = true;
    int printed = 0;
    QString printedDocName;
    // Contents of the printer's doc-name file read during printing, since the window removes that
    // file once printing ends.
    QByteArray tempFileWhilePrinting;
    QMarginsF printMargins;

protected:
    // Records the directory and filter the window offers, then cancels unless a path is queued.
    QString chooseOpenFile(const QString& dir, const QString& filter) override
    {
        ++openDialogs;
        openDir = dir;
        openFilter = filter;
        return take(openPaths);
    }
    QString chooseSaveFile(const QString& title, const QString& dir, const QString& filter,
                           const QString& defaultSuffix) override
    {
        ++saveDialogs;
        saveTitle = title;
        saveDir = dir;
        saveFilter = filter;
        saveSuffix = defaultSuffix;
        return take(savePaths);
    }
    bool confirmPrint(QPrinter&) override { return printConfirmed; }
    void setupPrinter(QPrinter&) override { }
    // Prints nothing; it only captures the printer's name, the file behind it and its margins in
    // inches.
    void printDocument(QPrinter& printer) override
    {
        ++printed;
        printedDocName = printer.docName();
        tempFileWhilePrinting = readFile(printer.docName());
        printMargins = printer.pageLayout().margins(QPageLayout::Inch);
    }

private:
    static QString take(std::deque<QString>& queue)
    {
        if (queue.empty()) {
            return {};
        }
        QString s = queue.front();
        queue.pop_front();
        return s;
    }
};

class ReportWindowTest : public ::testing::Test
{
protected:
    // Adds two report lines through report(), not the editor, so the book starts with content but
    // no edit.
    void SetUp() override
    {
        window.report().addLine(QStringLiteral("一、计算参数"), 0);
        window.report().addLine(QStringLiteral("立杆横距 lb=1.05m"), 2);
        window.show();
    }
    void TearDown() override
    {
        // Never leave a question waiting when the fixture closes the window.
        window.setSaveEnabled(false);
    }
    ScriptedMessages& messages() { return home.messages(); }
    QString reportsDir() const { return home.path() + QStringLiteral("/我的计算书"); }
    // Appends at the end of the editor as a user edit, which is what turns Save back on after a
    // save.
    void type(const QString& text)
    {
        window.editor()->moveCursor(QTextCursor::End);
        window.editor()->insertPlainText(text);
    }

    TempHome home;
    // Passing true gives the window the title the first test expects; false gives the other one.
    ScriptedReportWindow window{true};
};

TEST(ReportWindowCommands, CaptionsShortcutsBarsAndStartState)
{
    TempHome home;
    // Unscripted window: this test only inspects construction, so no dialog is ever opened.
    ReportWindow w(true);
    struct Row
    {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    const Row rows[] = {
        {"Act_open", "打开...", "Ctrl+O"}, {"Act_save", "保存", "Ctrl+S"},  {"Act_setprint", "打印设置", ""},
        {"Act_print", "打印", ""},         {"Act_close", "退出", "Ctrl+Q"}, {"Act_undo", "撤消", "Ctrl+U"},
        {"Act_redo", "返回", ""},          {"Act_cut", "剪切", "Ctrl+X"},   {"Act_copy", "复制", "Ctrl+C"},
        {"Act_paste", "粘贴", "Ctrl+V"},   {"Act_clear", "清除", "Del"},    {"Act_selectall", "选择", ""},
        {"Act_find", "查找", "Ctrl+F"},    {"Act_font", "字体", ""},        {"Act_FontColor", "字体颜色", ""},
        {"Act_bold", "粗体", ""},          {"Act_Italic", "斜体", ""},      {"Act_underline", "下划线", ""},
        {"Act_AlignLeft", "左边对齐", ""}, {"Act_alignCenter", "居中", ""}, {"Act_AlignRight", "右边对齐", ""},
        {"Act_Protected", "保护", ""},     {"Act_help", "帮助", ""},
    };
    // An empty shortcut string builds an empty QKeySequence, so rows without one check that no
    // shortcut is set.
    for (const Row& r : rows) {
        auto* a = w.findChild<QAction*>(QString::fromLatin1(r.name));
        ASSERT_NE(a, nullptr) << r.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(r.caption)) << r.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.shortcut))) << r.name;
    }
    // Redo's icon text differs from its menu caption, so the toolbar button and the menu item read
    // differently.
    EXPECT_EQ(w.Act_redo->iconText(), QStringLiteral("恢复"));

    QStringList menus;
    for (QAction* a : w.menuBar()->actions()) {
        menus << a->text();
    }
    // Menu captions are compared with their mnemonic ampersands kept.
    EXPECT_EQ(menus, (QStringList{"文件(&F)", "编辑(&E)", "格式(&O)", "帮助(&H)"}));
    QStringList bars;
    for (QToolBar* b : w.findChildren<QToolBar*>()) {
        bars << b->windowTitle();
    }
    // Sorted because findChildren makes no promise about the order the bars come back in.
    bars.sort();
    EXPECT_EQ(bars, (QStringList{"工具", "格式", "退出"}));

    EXPECT_EQ(w.windowTitle(), QStringLiteral("云杉脚手架智能计算软件"));
    EXPECT_EQ(ReportWindow(false).windowTitle(), QStringLiteral("云杉施工安全设施计算软件"));
    EXPECT_GE(w.minimumWidth(), 800);
    EXPECT_GE(w.minimumHeight(), 570);

    EXPECT_TRUE(w.saveEnabled());
    // With no selection and no undo history yet, copy, cut, undo and redo start disabled; help is
    // disabled too.
    for (QAction* a : {w.Act_copy, w.Act_cut, w.Act_undo, w.Act_redo, w.Act_help}) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    EXPECT_TRUE(w.Act_AlignLeft->isChecked());
    auto* name = w.findChild<QComboBox*>(QStringLiteral("cb_fontname"));
    auto* size = w.findChild<QComboBox*>(QStringLiteral("cb_fontsize"));
    ASSERT_TRUE(name && size);
    EXPECT_EQ(name->currentText(), QStringLiteral("宋体"));
    EXPECT_EQ(size->currentText(), QStringLiteral("9"));
    QStringList sizes;
    for (int i = 0; i < size->count(); ++i) {
        sizes << size->itemText(i);
    }
    EXPECT_EQ(sizes.join(' '), QStringLiteral("8 9 10 11 12 14 16 18 20 22 24 26 28 36 48 72"));
}

TEST(ReportWindowCommands, LeavesTheUsersClipboardAlone)
{
    TempHome home;
    QApplication::clipboard()->setText(QStringLiteral("用户的剪贴板"));
    ReportWindow w(true);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("用户的剪贴板"));
    // Paste follows the clipboard, which the window reads but does not overwrite; clearing the
    // clipboard disables it again.
    EXPECT_TRUE(w.Act_paste->isEnabled());
    QApplication::clipboard()->clear();
    EXPECT_FALSE(w.Act_paste->isEnabled());
}

TEST_F(ReportWindowTest, SavingAsksForANameEachTimeAndDocIsTheSameRtf)
{
    // Four names for four saves in order: a.rtf, b.rtf, b.Doc, then c, which gets the default
    // suffix.
    window.savePaths = {home.file("a.rtf"), home.file("b.rtf"), home.file("b.Doc"), home.file("c")};
    window.Act_save->trigger();
    EXPECT_EQ(window.saveTitle, QStringLiteral("保存为"));
    EXPECT_EQ(window.saveDir, reportsDir());
    // The reports directory exists after the first save even though the chooser here is scripted.
    EXPECT_TRUE(QFileInfo(reportsDir()).isDir());
    EXPECT_EQ(window.saveFilter, QStringLiteral("Microsoft Word 文档(*.Doc);;Rtf 文件 (*.Rtf)"));
    EXPECT_EQ(window.saveSuffix, QStringLiteral("Doc"));
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_EQ(messages().shown()[0].title, QStringLiteral("提示信息"));
    EXPECT_EQ(messages().shown()[0].text, QStringLiteral("文件保存成功!"));
    // A successful save turns Save off until the next edit.
    EXPECT_FALSE(window.saveEnabled());
    EXPECT_TRUE(readFile(home.file("a.rtf")).startsWith("{\\rtf"));

    // Saving again without an Open asks again; the chosen name never becomes the current file.
    type(QStringLiteral("修改"));
    EXPECT_TRUE(window.saveEnabled());
    window.Act_save->trigger();
    EXPECT_EQ(window.saveDialogs, 2);
    EXPECT_TRUE(window.currentFileName().isEmpty());
    // Nothing was typed since the last save, so Save is re-enabled by hand to allow another
    // trigger.
    window.setSaveEnabled(true);
    window.Act_save->trigger();
    EXPECT_EQ(window.saveDialogs, 3);
    const QByteArray rtf = readFile(home.file("b.rtf"));
    // The saved bytes match writeRtf of the editor's document exactly, so a .Doc name changes only
    // the file name and not the format.
    EXPECT_EQ(rtf, writeRtf(*window.editor()->document()));
    EXPECT_EQ(readFile(home.file("b.Doc")), rtf);

    // A name without an extension gets the default one.
    window.setSaveEnabled(true);
    window.Act_save->trigger();
    EXPECT_EQ(readFile(home.file("c.Doc")), rtf);
}

TEST_F(ReportWindowTest, CancelledOrRefusedSaveWritesNothing)
{
    // An empty path is a cancelled chooser: no message, and Save stays on.
    window.savePaths = {QString()};
    window.Act_save->trigger();
    EXPECT_TRUE(messages().shown().empty());
    EXPECT_TRUE(window.saveEnabled());

    writeFile(home.file("old.rtf"), "old");
    // Two queued names for the same file: the first save is refused at the overwrite question, the
    // second is accepted.
    window.savePaths = {home.file("old.rtf"), home.file("old.rtf")};
    // Queued answers are consumed by the window's questions in the order they are asked.
    messages().queueAnswer(Answer::No);
    window.Act_save->trigger();
    ASSERT_EQ(messages().texts(), QStringList{"此文件已经存在,是否要覆盖?"});
    EXPECT_EQ(messages().shown()[0].kind, Kind::YesNo);
    EXPECT_EQ(readFile(home.file("old.rtf")), QByteArray("old"));
    EXPECT_TRUE(window.saveEnabled());

    messages().clear();
    messages().queueAnswer(Answer::Yes);
    window.Act_save->trigger();
    EXPECT_EQ(messages().texts(), (QStringList{"此文件已经存在,是否要覆盖?", "文件保存成功!"}));
    EXPECT_TRUE(readFile(home.file("old.rtf")).startsWith("{\\rtf"));
    EXPECT_FALSE(window.saveEnabled());
}

TEST_F(ReportWindowTest, OpenLoadsTheFileAndSaveThenWritesItWithoutADialog)
{
    // A separate document written as RTF, so opening it really replaces the editor contents.
    ReportDocument other;
    other.addLine(QStringLiteral("已保存的计算书"), 0);
    writeFile(home.file("book.Doc"), writeRtf(other.document()));

    window.openPaths = {home.file("book.Doc")};
    window.Act_open->trigger();
    EXPECT_EQ(window.openDir, reportsDir());
    EXPECT_EQ(window.openFilter, QStringLiteral("Microsoft Word 文档(*.Doc);;Rtf 文件 (*.Rtf)"));
    EXPECT_EQ(window.editor()->toPlainText().trimmed(), QStringLiteral("已保存的计算书"));
    EXPECT_EQ(window.currentFileName(), home.file("book.Doc"));
    // Loading leaves Save off and adds no undo step, so the loaded text is treated as unchanged.
    EXPECT_FALSE(window.saveEnabled());
    EXPECT_FALSE(window.Act_undo->isEnabled()) << "loading a file is not an edit to undo";

    type(QStringLiteral("补充"));
    EXPECT_TRUE(window.saveEnabled());
    window.Act_save->trigger();
    // With a current file set, Save writes there without a chooser and shows no success message.
    EXPECT_EQ(window.saveDialogs, 0);
    EXPECT_TRUE(messages().shown().empty());
    EXPECT_FALSE(window.saveEnabled());
    EXPECT_EQ(readFile(home.file("book.Doc")), writeRtf(*window.editor()->document()));
}

TEST_F(ReportWindowTest, OpenOfAMissingFileWarnsAndKeepsTheBook)
{
    const QString before = window.editor()->toPlainText();
    // Save is turned off first so that the expectation below shows the failed open left it on.
    window.setSaveEnabled(false);
    window.openPaths = {home.file("missing.Doc")};
    window.Act_open->trigger();
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_EQ(messages().shown()[0].kind, Kind::Warning);
    EXPECT_EQ(messages().shown()[0].text, QStringLiteral("打开的文件不存在!"));
    EXPECT_EQ(window.editor()->toPlainText(), before);
    EXPECT_TRUE(window.saveEnabled());
    EXPECT_TRUE(window.currentFileName().isEmpty());

    // A file that is not rich text is read as plain text.
    writeFile(home.file("notes.rtf"), QStringLiteral("纯文本\n第二行").toUtf8());
    window.openPaths = {home.file("notes.rtf")};
    window.Act_open->trigger();
    EXPECT_EQ(window.editor()->toPlainText().trimmed(), QStringLiteral("纯文本\n第二行"));
}

// Each row: the answers given, what Save's dialog returns, whether a file is there already, whether the window
// closes, the texts shown.
TEST_F(ReportWindowTest, ClosingAsksToSaveUnsavedBooks)
{
    struct Row
    {
        const char* what;
        bool unsaved;
        std::vector<Answer> answers;
        QString savePath;
        bool existing;
        bool closes;
        QStringList texts;
    };
    const QString ask = QStringLiteral("    即将退出，需要保存计算书吗？");
    const QString overwrite = QStringLiteral("此文件已经存在,是否要覆盖?");
    const QString saved = QStringLiteral("文件保存成功!");
    const std::vector<Row> rows = {
        {"saved book", false, {}, {}, false, true, {}},
        {"no", true, {Answer::No}, {}, false, true, {ask}},
        {"cancel", true, {Answer::Cancel}, {}, false, false, {ask}},
        {"yes, dialog cancelled", true, {Answer::Yes}, {}, false, false, {ask}},
        {"yes, overwrite refused", true, {Answer::Yes, Answer::No}, "x.Doc", true, false, {ask, overwrite}},
        {"yes, new file", true, {Answer::Yes}, "y.Doc", false, true, {ask, saved}},
        {"yes, overwritten", true, {Answer::Yes, Answer::Yes}, "z.Doc", true, true, {ask, overwrite, saved}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A new window per row, so the fixture window and earlier rows never share state; messages
        // are cleared for the same reason.
        ScriptedReportWindow w(true);
        w.report().addLine(QStringLiteral("计算书"), 0);
        w.show();
        w.setSaveEnabled(r.unsaved);
        messages().clear();
        for (Answer a : r.answers) {
            messages().queueAnswer(a);
        }
        // An empty savePath stays an empty path, which makes Save's chooser cancel in the
        // dialog-cancelled row.
        const QString path = r.savePath.isEmpty() ? QString() : home.file(r.savePath);
        if (r.existing) {
            writeFile(path, "old");
        }
        w.savePaths = {path};
        // close() returns false when the close event is ignored, and the window then stays
        // visible.
        EXPECT_EQ(w.close(), r.closes);
        EXPECT_EQ(w.isVisible(), !r.closes);
        EXPECT_EQ(messages().texts(), r.texts);
        if (!r.texts.isEmpty()) {
            EXPECT_EQ(messages().shown()[0].kind, Kind::YesNoCancel);
            EXPECT_EQ(messages().shown()[0].title, QStringLiteral("请选择下一步操作"));
        }
        // Save off before the row's window goes out of scope, so its destruction asks nothing.
        w.setSaveEnabled(false);
    }
}

TEST_F(ReportWindowTest, ShowModalPutsTheCaretAtTheStartAndReturnsWhenClosed)
{
    // Hidden first so showModal itself has to show the window and make it modal.
    window.hide();
    window.editor()->moveCursor(QTextCursor::End);
    window.setSaveEnabled(false);
    int caret = -1;
    bool modal = false;
    // A zero-delay timer fires inside showModal's event loop, after the window is up; it samples
    // the caret and modality, then closes.
    QTimer::singleShot(0, &window, [&] {
        caret = window.editor()->textCursor().position();
        modal = window.isVisible() && window.windowModality() == Qt::ApplicationModal;
        window.close();
    });
    // A refused close must not hang the test.
    QTimer::singleShot(5000, &window, [&] {
        window.setSaveEnabled(false);
        window.close();
    });
    // showModal blocks until the window closes; 0 is the value expected for a plain close.
    EXPECT_EQ(window.showModal(), 0);
    EXPECT_EQ(caret, 0);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ReportWindowTest, FindRunsForwardFromTheSelection)
{
    // Offsets: Alpha 0, beta 6, alphabet 11, ALPHA 20; the second argument of findNext is case
    // sensitivity and the third whole-word matching.
    window.editor()->setPlainText(QStringLiteral("Alpha beta alphabet ALPHA"));
    window.editor()->moveCursor(QTextCursor::Start);
    auto selected = [&] {
        const QTextCursor c = window.editor()->textCursor();
        return std::pair{c.selectionStart(), c.selectedText()};
    };

    EXPECT_TRUE(window.findNext(QStringLiteral("alpha"), false, false));
    EXPECT_EQ(selected(), (std::pair{0, QStringLiteral("Alpha")}));
    // Searching starts at the end of the current selection, so after Alpha at 0 the next hit is
    // the prefix of alphabet at 11.
    EXPECT_TRUE(window.findNext(QStringLiteral("alpha"), false, false));
    EXPECT_EQ(selected().first, 11);
    // With whole words only, alphabet at 11 is skipped and ALPHA at 20 is the next match.
    EXPECT_TRUE(window.findNext(QStringLiteral("alpha"), false, true)) << "whole words skip 'alphabet'";
    EXPECT_EQ(selected(), (std::pair{20, QStringLiteral("ALPHA")}));
    EXPECT_TRUE(messages().shown().empty());

    // Only before the caret: not found, and the selection stays.
    EXPECT_FALSE(window.findNext(QStringLiteral("beta"), false, false));
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_EQ(messages().shown()[0].kind, Kind::Information);
    EXPECT_EQ(messages().shown()[0].title, QStringLiteral("信息"));
    EXPECT_EQ(messages().shown()[0].text, QStringLiteral("查找的文本不存在."));
    EXPECT_EQ(selected().first, 20);

    window.editor()->moveCursor(QTextCursor::Start);
    // Case sensitive from the start: Alpha at 0 and alphabet at 11 do not match, so ALPHA at 20 is
    // found.
    EXPECT_TRUE(window.findNext(QStringLiteral("ALPHA"), true, false));
    EXPECT_EQ(selected().first, 20);
    window.editor()->moveCursor(QTextCursor::Start);
    EXPECT_FALSE(window.findNext(QStringLiteral("BETA"), true, false));
}

TEST_F(ReportWindowTest, FindCommandCollapsesTheSelectionAndSearchesFromTheDialog)
{
    // Offsets: the first word is at 0 and 1, spaces at 2 and 5, and the second 钢管 starts at 6.
    window.editor()->setPlainText(QStringLiteral("钢管 扣件 钢管"));
    window.editor()->moveCursor(QTextCursor::Start);
    // NextWord with KeepAnchor selects up to offset 3, the first word and its space.
    window.editor()->moveCursor(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    window.Act_find->trigger();
    EXPECT_FALSE(window.editor()->textCursor().hasSelection());
    auto* dialog = window.findChild<ReportFindDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->setText(QStringLiteral("钢管"));
    QPushButton* next = nullptr;
    // The button is located by the start of its caption because the dialog's button has no object
    // name to look up.
    for (auto* b : dialog->findChildren<QPushButton*>()) {
        if (b->text().startsWith(QStringLiteral("查找下一个"))) {
            next = b;
        }
    }
    ASSERT_NE(next, nullptr);
    // The collapsed selection leaves the caret after the first word: the search starts there.
    next->click();
    EXPECT_EQ(window.editor()->textCursor().selectionStart(), 6);
    // No further match after 6 and no wrap, so the second click only shows the not-found message.
    next->click();
    EXPECT_EQ(messages().texts(), QStringList{"查找的文本不存在."});
}

TEST_F(ReportWindowTest, PrintingUsesADigitsOnlyTemporaryFileAndAlwaysEnablesPrintAgain)
{
    // Fixing the clock makes the temporary print path predictable: home, then temp plus the day's
    // digits, then .rtf.
    Clock::setFixedToday(QDate(2024, 3, 5));
    const QString temp = home.file("temp20240305.rtf");
    EXPECT_EQ(ReportWindow::printTempPath(), temp);

    window.Act_print->trigger();
    EXPECT_EQ(window.printed, 1);
    EXPECT_EQ(window.printedDocName, temp);
    // The printer's doc name is the temporary RTF file, and while printing it holds the same bytes
    // Save would write.
    EXPECT_EQ(window.tempFileWhilePrinting, writeRtf(*window.editor()->document()));
    EXPECT_NEAR(window.printMargins.left(), 0.25, 1e-6);
    EXPECT_NEAR(window.printMargins.top(), 0.75, 1e-6);
    EXPECT_NEAR(window.printMargins.right(), 0.0, 1e-6);
    EXPECT_NEAR(window.printMargins.bottom(), 0.75, 1e-6);
    // The temporary file is removed once printing is done.
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_TRUE(window.Act_print->isEnabled());

    // A declined print prints nothing, leaves no temporary file and keeps Print enabled.
    window.printConfirmed = false;
    window.Act_print->trigger();
    EXPECT_EQ(window.printed, 1);
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_TRUE(window.Act_print->isEnabled());
    // A null date undoes the fixed day so later tests read the real clock.
    Clock::setFixedToday(QDate());
}

TEST_F(ReportWindowTest, ExportsPdfAndOdtWithoutCountingAsSaved)
{
    // Export PDF takes book and appends the pdf default suffix; Export ODT takes book.odt as
    // given.
    window.savePaths = {home.file("book"), home.file("book.odt")};
    window.Act_exportPdf->trigger();
    EXPECT_EQ(window.saveSuffix, QStringLiteral("pdf"));
    window.Act_exportOdt->trigger();
    // Each format is checked by its leading bytes: the PDF header, and the PK signature of the zip
    // container ODT uses.
    EXPECT_TRUE(readFile(home.file("book.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(readFile(home.file("book.odt")).startsWith("PK"));
    EXPECT_EQ(messages().texts(), (QStringList{"文件保存成功!", "文件保存成功!"}));
    // Exports show the success message but leave Save on, since the book itself is still unsaved.
    EXPECT_TRUE(window.saveEnabled());
}

TEST_F(ReportWindowTest, FormatCommandsApplyToTheSelectionAndTheBarsFollowIt)
{
    window.editor()->setPlainText(QStringLiteral("立杆 稳定性"));
    window.editor()->moveCursor(QTextCursor::Start);
    // Selects offsets 0 to 3, the first word and the space after it.
    window.editor()->moveCursor(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    EXPECT_TRUE(window.Act_copy->isEnabled());
    EXPECT_TRUE(window.Act_cut->isEnabled());

    // setChecked then emitting triggered(true) applies the checked state once; trigger() on a
    // checkable action would toggle it.
    window.Act_bold->setChecked(true);
    window.Act_bold->triggered(true);
    window.Act_Protected->setChecked(true);
    window.Act_Protected->triggered(true);
    auto* size = window.findChild<QComboBox*>(QStringLiteral("cb_fontsize"));
    // setCurrentText does not emit textActivated, so the signal is emitted by hand to apply the
    // size.
    size->setCurrentText(QStringLiteral("14"));
    size->textActivated(QStringLiteral("14"));
    window.Act_alignCenter->trigger();

    QTextCursor probe(window.editor()->document());
    // charFormat at a position reports the character before it, so position 1 reads character 0
    // inside the selection.
    probe.setPosition(1);
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(probe.charFormat().boolProperty(kProtectedTextProperty));
    EXPECT_DOUBLE_EQ(probe.charFormat().fontPointSize(), 14.0);
    EXPECT_EQ(probe.block().blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // Position 5 reads character 4, outside the formatted selection.
    probe.setPosition(5);
    EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);

    // Moving the caret into plain text: the bars show its attributes.
    window.editor()->moveCursor(QTextCursor::End);
    EXPECT_FALSE(window.Act_copy->isEnabled());
    EXPECT_FALSE(window.Act_bold->isChecked());
    EXPECT_FALSE(window.Act_Protected->isChecked());
    EXPECT_NE(size->currentText(), QStringLiteral("14"));
    window.editor()->moveCursor(QTextCursor::Start);
    // Position 1 reads a formatted character, so the controls show bold and size 14 again.
    window.editor()->moveCursor(QTextCursor::Right);
    EXPECT_TRUE(window.Act_bold->isChecked());
    EXPECT_EQ(size->currentText(), QStringLiteral("14"));
}

TEST_F(ReportWindowTest, ProtectedTextRefusesTypingAndDeleting)
{
    window.editor()->setPlainText(QStringLiteral("受保护 正文"));
    QTextCursor c(window.editor()->document());
    c.setPosition(0);
    // Marks offsets 0 to 2 protected with a custom character property rather than making the
    // editor read-only.
    c.setPosition(3, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setProperty(kProtectedTextProperty, true);
    c.mergeCharFormat(f);
    window.editor()->setFocus();

    // Inside protected text, typing, Delete and Backspace all leave the text unchanged.
    c.setPosition(1);
    window.editor()->setTextCursor(c);
    QTest::keyClick(window.editor(), Qt::Key_X);
    QTest::keyClick(window.editor(), Qt::Key_Delete);
    QTest::keyClick(window.editor(), Qt::Key_Backspace);
    EXPECT_EQ(window.editor()->toPlainText(), QStringLiteral("受保护 正文"));

    window.editor()->moveCursor(QTextCursor::End);
    // In unprotected text at the end: X is typed, the first Backspace removes it and the second
    // removes the last original character.
    QTest::keyClick(window.editor(), Qt::Key_X);
    QTest::keyClick(window.editor(), Qt::Key_Backspace);
    QTest::keyClick(window.editor(), Qt::Key_Backspace);
    EXPECT_EQ(window.editor()->toPlainText(), QStringLiteral("受保护 正"));
}

TEST_F(ReportWindowTest, CutAndPasteGoThroughTheEditorsUndo)
{
    window.editor()->setPlainText(QStringLiteral("扣件 抗滑"));
    // Cleared so the only undo steps are the cut and the paste below.
    window.editor()->document()->clearUndoRedoStacks();
    window.editor()->moveCursor(QTextCursor::Start);
    window.editor()->moveCursor(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    // Cutting fills the clipboard, which enables Paste, and records an undo step while redo stays
    // empty.
    window.Act_cut->trigger();
    EXPECT_TRUE(window.Act_paste->isEnabled());
    EXPECT_TRUE(window.Act_undo->isEnabled());
    EXPECT_FALSE(window.Act_redo->isEnabled());
    window.editor()->moveCursor(QTextCursor::End);
    window.Act_paste->trigger();
    EXPECT_EQ(window.editor()->toPlainText(), QStringLiteral("抗滑扣件 "));
    // The first undo reverts the paste and enables Redo; the second reverts the cut.
    window.Act_undo->trigger();
    EXPECT_TRUE(window.Act_redo->isEnabled());
    window.Act_undo->trigger();
    EXPECT_EQ(window.editor()->toPlainText(), QStringLiteral("扣件 抗滑"));
}

} // namespace

// With YUNSHAN_SCREENSHOT_DIR set: the report window showing the default floor-standing scaffold's book.
TEST(Screenshots, ReportWindow)
{
    const QString dir = qEnvironmentVariable("YUNSHAN_SCREENSHOT_DIR");
    // Skipped unless the screenshot directory variable is set, so ordinary runs write no image.
    if (dir.isEmpty()) {
        GTEST_SKIP() << "YUNSHAN_SCREENSHOT_DIR is not set";
    }
    // Fonts are installed before any text is laid out so the picture uses the report fonts.
    installReportFonts();
    TempHome home;
    FloorStandingScaffold obj;
    obj.Caption = QStringLiteral("落地式扣件钢管脚手架");
    ReportWindow window(true);
    // Fills the window's report from a default floor-standing scaffold object and the caption set
    // just above.
    writeReportOf(obj, window.report());
    window.resize(1280, 860);
    bool saved = false;
    // Through the window's own showing, so the picture has what a user sees first.
    QTimer::singleShot(0, &window, [&] {
        window.showNormal();
        // Resized again after showNormal in case showing changed the geometry, then events are
        // processed so layout is done before grab.
        window.resize(1280, 860);
        QApplication::processEvents();
        QDir().mkpath(dir);
        saved = window.grab().save(QDir(dir).filePath(QStringLiteral("report-window.png")));
        window.close();
    });
    // The timer above closes the window, which ends showModal; saved is only set if that ran.
    window.showModal();
    EXPECT_TRUE(saved);
    // Save off afterwards, as the fixture's TearDown does, so nothing asks to save when the window
    // is destroyed.
    window.setSaveEnabled(false);
}
