// The administrator login and the reference tables editor: who may open the tables, what the editor shows, and that
// an edit reaches the next lookup and the next book while the shipped database is never written.
#include "TempHome.h"
#include "WhenModal.h"
#include "calc/CalcKinds.h"
#include "calc/ground/FloorStandingScaffold.h"
#include "refdata/ReferenceData.h"
#include "refdata/ReferenceTableModel.h"
#include "refdata/ReferenceTables.h"
#include "report/ReportDocument.h"
#include "report/ReportFonts.h"
#include "ui/AdminState.h"
#include "ui/LoginDialog.h"
#include "ui/MainWindow.h"
#include "ui/ShellDialogs.h"
#include "ui/TablesEditor.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSqlRecord>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Answer = Messages::Answer;

// The refusal the tests expect whenever a table command or 恢复默认参数表 is triggered while the
// administrator flag is off; it is compared as whole text against the messages TempHome records.
const QString kNotAdministrator = QStringLiteral("你不具备管理员的权限，操作被取消！");
// The only message a failed login may leave; the login dialog stays open after it, so the user can
// try again.
const QString kWrongPassword = QStringLiteral("您输入的密码不正确请重新输入或按取消按钮！");

// The administrator commands and menu as the user sees them: login, log-out, 系统参数设置.
struct AdminView
{
    bool login;
    bool logout;
    bool menu;
    // The defaulted comparison lets EXPECT_EQ compare the three flags in one step.
    bool operator==(const AdminView&) const = default;
};

// Without this printer gtest would show a failed AdminView as raw bytes; this prints the three
// flags by name.
std::ostream& operator<<(std::ostream& os, const AdminView& v)
{
    return os << "{login " << v.login << ", logout " << v.logout << ", menu " << v.menu << "}";
}

// Reads each action's own visible flag, not whether it is on screen, so the result holds for a
// main window that was never shown. The commands are found by object name, and the menu by the
// name of its QMenu.
AdminView adminView(MainWindow& m)
{
    return {m.command(QStringLiteral("Act_ManagerLogin"))->isVisible(),
            m.command(QStringLiteral("Act_ManagerLogOut"))->isVisible(),
            m.findChild<QMenu*>(QStringLiteral("mnu_params"))->menuAction()->isVisible()};
}

// Position of the field in the model's record, or -1 when the table has no such field. QSqlRecord
// matches field names without regard to case, so "TypeId" also finds a column named typeid.
int columnOf(const TablesEditor& e, const char* field)
{
    return e.model()->record().indexOf(QString::fromLatin1(field));
}

// The first row whose fields read the given texts, or -1.
int rowWith(const TablesEditor& e, std::initializer_list<std::pair<const char*, QString>> fields)
{
    // A row must match every given pair to be returned. With an empty list, the first row matches
    // whenever the table has rows.
    for (int r = 0; r < e.model()->rowCount(); ++r) {
        bool all = true;
        for (const auto& [field, value] : fields) {
            // Values are compared as the model turns them into text. A REAL 1.5 reads "1.5", so
            // the expected texts must be written the way the database value prints.
            all = all && e.model()->index(r, columnOf(e, field)).data().toString() == value;
        }
        if (all) {
            return r;
        }
    }
    return -1;
}

QLineEdit* openEditor(TablesEditor& e)
{
    // The grid opens its QLineEdit editor as a direct child of the viewport. A closed editor can
    // stay there hidden until it is deleted, so only a visible one counts.
    for (auto* editor : e.grid->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        if (!editor->isHidden()) {
            return editor;
        }
    }
    return nullptr;
}

// Types `text` over the cell through the grid's own editor and confirms it with Enter; the row stays current.
void typeInto(TablesEditor& e, int row, int column, const QString& text)
{
    // The cell is made current before editing, so that leaving it later counts as leaving this
    // row.
    const QModelIndex cell = e.model()->index(row, column);
    e.grid->setCurrentIndex(cell);
    // edit() asks the grid's delegate to open its editor at once, whatever edit triggers the view
    // has set.
    e.grid->edit(cell);
    QLineEdit* editor = openEditor(e);
    // ASSERT_NE here ends only this helper. The caller goes on, but the test is already marked
    // failed.
    ASSERT_NE(editor, nullptr);
    // Selecting first makes the insert replace the whole old text rather than add to it.
    editor->selectAll();
    editor->insert(text); // typed over the selection (QTest types ASCII only)
    // Return lets the delegate commit the text to the model and close the editor. The row is still
    // not written, because the cursor has not moved.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits and closes the editor after the key
}

// Moves the grid's cursor to another row, which writes the row left.
void leaveRowFor(TablesEditor& e, int row)
{
    // The column is kept and only the row changes. Callers pick row 1 when they edited row 0, so
    // the current row really moves and the write happens.
    e.grid->setCurrentIndex(e.model()->index(row, e.grid->currentIndex().column()));
    QCoreApplication::processEvents();
}

// Builds a floor-standing scaffold with every input left at its default except the caption, and
// returns its report as plain text. The report reads the reference tables at call time, so calling
// this again after an edit shows the new values.
QString groundScaffoldBook()
{
    FloorStandingScaffold obj;
    obj.Caption = QStringLiteral("落地架");
    ReportDocument report;
    obj.writeReport(report);
    return report.plainText();
}

class ReferenceEditorTest : public ::testing::Test
{
protected:
    // Every test starts with the module reading the shipped tables and ends leaving no administrator copy in use.
    void SetUp() override
    {
        // Calculation kinds are registered before any report or main window needs them.
        registerCalculationKinds();
        // Closing first, and then asserting that referenceData() is open, expects the accessor to
        // open the database again on demand. Each test therefore starts from whichever file is
        // chosen now, not from a connection a previous test left behind.
        closeReferenceData();
        ASSERT_TRUE(referenceData().isOpen()) << referenceData().openError().toStdString();
        // The shipped file's hash is taken before anything runs, so TearDown can show the file was
        // never written. An empty hash would make that comparison meaningless, hence the next
        // assertion.
        shippedHash = fileSha256(ReferenceTables::shippedPath());
        ASSERT_FALSE(shippedHash.isEmpty());
        // Each test starts as an ordinary user; the tests that need more set the flag themselves.
        setAdmin(false);
    }
    void TearDown() override
    {
        // Removes the showParamSettings hook that withEditor or a test installed, so the next test
        // starts with the program's own dialog handling.
        resetShellDialogs();
        // Destroys the widgets scheduled with deleteLater, such as closed editors and dialogs,
        // before the database is checked and closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setAdmin(false);
        // Runs even when the test failed part-way, so a write to the shipped database is reported
        // in every case.
        EXPECT_EQ(fileSha256(ReferenceTables::shippedPath()), shippedHash) << "the shipped database was written";
        // The next test opens the database again from scratch and chooses between the shipped file
        // and the administrator's copy anew.
        closeReferenceData();
    }

    // Runs a table command of `m` as the administrator; `act` works on the editor while it is up (shown, not
    // modal). False when no editor opened.
    bool withEditor(MainWindow& m, const char* command, const std::function<void(TablesEditor&)>& act)
    {
        // The hook replaces the program's modal display. The editor is shown, `act` runs on it,
        // and it is closed, all inside the trigger call below.
        bool opened = false;
        shellDialogs().showParamSettings = [&](TablesEditor& e) {
            opened = true;
            e.show();
            QCoreApplication::processEvents();
            act(e);
            // If `act` has not closed the editor itself, 确定 is pressed so that pending edits go
            // through the editor's own closing path, as a user's would.
            if (e.isVisible()) {
                e.btnOk->click();
            }
        };
        // The flag is set on every call. Tests that log out, or that restore the defaults, still
        // get a permitted command.
        setAdmin(true);
        m.command(QString::fromLatin1(command))->trigger();
        // False means the command showed no editor, for instance because it was refused.
        return opened;
    }

    // Constructed with the fixture, before SetUp, so every test gets a fresh TempHome and its own
    // message recorder.
    TempHome home;
    // Filled by SetUp and compared again by TearDown.
    QByteArray shippedHash;
};

TEST_F(ReferenceEditorTest, TheLoginDialogAcceptsTheStoredNameAndPasswordInAnyLetterCase)
{
    LoginDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("登陆:"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("请输入您的用户名和密码:"));
    EXPECT_EQ(dialog.ed_password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(
        dialog.ed_password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, dialog.ed_password),
        '*');
    EXPECT_EQ(dialog.btnLogin->text(), QStringLiteral("登   陆"));
    EXPECT_EQ(dialog.btnCancel->text(), QStringLiteral("取   消"));
    EXPECT_TRUE(dialog.btnLogin->isDefault());
    // Up to two pixels of combined distance is allowed, for the rounding of odd sizes when the
    // dialog is centred.
    const QPoint offCentre = dialog.geometry().center() - dialog.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2) << "on the desktop's centre";
    QStringList labels;
    // The two field labels have no member names, so they are found by text among all the labels.
    for (QLabel* l : dialog.findChildren<QLabel*>()) {
        labels << l->text();
    }
    EXPECT_TRUE(labels.contains(QStringLiteral("用 户 名:")));
    EXPECT_TRUE(labels.contains(QStringLiteral("密    码:")));

    struct Case
    {
        const char* user;
        const char* password;
        bool admin;
    };
    // Each case gives a user name, a password and whether they must be accepted. Letter case may
    // differ in either field; a trailing space, a short password, swapped fields or empty fields
    // all fail.
    const Case cases[] = {
        {"opsdesk", "opsdeskowner", true},   {"OPSDESK", "OpsDeskOwner", true},
        {"OpsDesk", "OPSDESKOWNER", true},   {"opsdesk", "opsdeskowne", false},
        {"opsdesk ", "opsdeskowner", false}, // nothing is trimmed
        {"opsdeskowner", "opsdesk", false},  {"", "", false},
    };
    for (const Case& c : cases) {
        // credentialsMatch is static, so the rule is checked without showing or driving the
        // dialog.
        EXPECT_EQ(LoginDialog::credentialsMatch(QString::fromLatin1(c.user), QString::fromLatin1(c.password)), c.admin)
            << c.user << " / " << c.password;
    }
}

// Through the real dialog, modal: a wrong password keeps the dialog open with the menu shown but every table
// refused; the right one in capitals logs in; 注销 ends it.
TEST_F(ReferenceEditorTest, LoginWrongPasswordThenRightOneAndLogOut)
{
    MainWindow m;
    m.show();
    // Before any login the two commands and the parameters menu are all hidden.
    EXPECT_EQ(adminView(m), (AdminView{false, false, false}));
    bool ran = false;
    // whenModal runs this callback once the next modal widget comes up. That is the login dialog
    // opened by the trigger below, so the callback runs while exec is still running.
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<LoginDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "not the login dialog";
            modal->close();
            return;
        }
        ran = true;
        // While the dialog is up, the commands and the menu are already visible even though the
        // flag is still off.
        EXPECT_EQ(adminView(m), (AdminView{true, true, true}));
        QTest::keyClicks(dialog->ed_user, QStringLiteral("OpsDesk"));
        QTest::keyClicks(dialog->ed_password, QStringLiteral("wrong"));
        dialog->btnLogin->click();
        // An exact one-item list shows the wrong password produced this message and nothing else.
        EXPECT_EQ(home.messages().texts(), QStringList{kWrongPassword});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(isAdmin());
        // A table command triggered during the failed login is still refused, because the flag
        // only turns on when a login succeeds.
        m.command(QStringLiteral("Para3_Action4"))->trigger();
        EXPECT_EQ(home.messages().texts().last(), kNotAdministrator);

        dialog->ed_password->clear();
        QTest::keyClicks(dialog->ed_password, QStringLiteral("OPSDESKOWNER"));
        // Return goes to btnLogin, the default button. The password matches in capitals, so the
        // dialog closes and exec returns.
        QTest::keyClick(dialog->ed_password, Qt::Key_Return); // the default button
    });
    m.command(QStringLiteral("Act_ManagerLogin"))->trigger();
    // Guards against the dialog never appearing, in which case the checks inside the callback
    // would not have run at all.
    ASSERT_TRUE(ran);
    EXPECT_TRUE(isAdmin());
    EXPECT_EQ(adminView(m), (AdminView{true, true, true}));
    // Two messages: the wrong password and the refused command. A successful login adds none.
    EXPECT_EQ(home.messages().texts().size(), 2);

    // Logging out clears the flag and hides both commands and the menu again, so the same table
    // command is refused.
    m.command(QStringLiteral("Act_ManagerLogOut"))->trigger();
    EXPECT_FALSE(isAdmin());
    EXPECT_EQ(adminView(m), (AdminView{false, false, false}));
    m.command(QStringLiteral("Para3_Action4"))->trigger();
    EXPECT_EQ(home.messages().texts().last(), kNotAdministrator);
}

// 取   消 hides the commands but leaves the flag as it was; the window's close button leaves both.
TEST_F(ReferenceEditorTest, CancelHidesTheCommandsAndClosingTheWindowKeepsThem)
{
    MainWindow m;
    m.show();
    struct Case
    {
        bool adminBefore;
        bool cancel; // else the window's close button
        AdminView after;
    };
    // For each flag value before the dialog opens, both ways of leaving it are tried. Cancel
    // always hides everything; the close button always leaves everything shown; the flag itself
    // never changes.
    const Case cases[] = {
        {false, true, {false, false, false}},
        {true, true, {false, false, false}},
        {false, false, {true, true, true}},
        {true, false, {true, true, true}},
    };
    for (const Case& c : cases) {
        setAdmin(c.adminBefore);
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<LoginDialog*>(modal);
            if (!dialog) {
                ADD_FAILURE() << "not the login dialog";
                modal->close();
                return;
            }
            if (c.cancel) {
                dialog->btnCancel->click();
            } else {
                dialog->close();
            }
        });
        m.command(QStringLiteral("Act_ManagerLogin"))->trigger();
        EXPECT_EQ(isAdmin(), c.adminBefore) << c.adminBefore << c.cancel;
        EXPECT_EQ(adminView(m), c.after) << c.adminBefore << c.cancel;
    }
    // None of the four ways of leaving the dialog may show a message.
    EXPECT_TRUE(home.messages().texts().isEmpty());
}

// Each of the forty-eight commands: its table, the note, the captions of the shown columns, the key columns hidden,
// 110-pixel columns and the scroll bars (horizontal beyond 3 columns, vertical beyond 10 rows).
TEST_F(ReferenceEditorTest, EveryTableCommandOpensItsTable)
{
    struct Case
    {
        const char* command;
        const char* table;
        QStringList shown; // captions of the shown columns, in the table's order
        // The number of hidden columns, which is the number of TypeId key columns: 1 or 0.
        int hidden;
        bool horizontal;
        bool vertical;
    };
    // Turns UTF-8 literals into a QStringList, so the expected captions can be written inline.
    auto L = [](std::initializer_list<const char*> captions) {
        QStringList l;
        for (const char* c : captions) {
            l << QString::fromUtf8(c);
        }
        return l;
    };
    // One case per table command. For example, ValueOfgk shows four captions and hides one key,
    // and has both bars; valueOfFyAboutFittings shows two columns, so it has no horizontal bar,
    // but more than ten rows, so it has the vertical one.
    const Case cases[] = {
        {"para1_Action1", "ValueOfgk", L({"脚手架类型", "步距", "纵距(1.2)", "gk值"}), 1, true, true},
        {"Para1_Action2", "deadWeightOfTheFittings", L({"名称编号", "名称", "单位", "自重", "备注"}), 0, true, false},
        {"Para1_Action3", "TraitOfPole",
         L({"外径d(mm)", "壁厚t(mm)", "截面积A(cm2)", "惯性矩I(cm4)", "截面模量W(cm3)", "回转半径i(cm)",
            "每米长质量(Kg/m)"}),
         1, true, false},
        {"Para1_Action4", "valueOfFyAboutFittings", L({"长细比λ", "φ值"}), 0, false, true},
        {"Para1_Action5", "ValueOfFyAboutWind", L({"步距lb(m)", "纵距la(m)", "φ值"}), 0, false, true},
        {"Para2_Action1", "DeadWeightOfScaffoldBoard", L({"类别", "标准值(kn/m2)"}), 1, false, false},
        {"Para2_Action2", "DeadWeightOfHandrail", L({"类别", "栏杆、挡脚板自重标准值(kn/m)"}), 1, false, false},
        {"Para2_Action3", "ConstructingloadSTD", L({"类别", "施工均布活荷载标准值（kn/m2"}), 1, false, false},
        {"Para2_Action4", "grounddownrate", L({"地基类型", "地基力下降系数"}), 1, false, false},
        {"Para2_Action5", "IntensionAndFlexibilityOfSteel", L({"类型编号", "类型名称", "值(N/mm2)"}), 1, true, false},
        {"Para3_Action1", "SupportForceOfFastenerAndBase", L({"类别", "扣件和底座的承载力设计值(kn)"}), 1, false,
         false},
        {"Para3_Action2", "ratioOfLonAndThinOfFittings", L({"类别", "容许长细比"}), 1, false, false},
        {"Para3_Action3", "CoefficientOfLengthComputedOfPole",
         L({"类别编号", "立杆横距(m)", "连墙件布置", "连墙件名称", "脚手架立杆的长度系数μ值"}), 0, true, false},
        {"Para3_Action4", "Wo", L({"省份", "城市名称", "基本风压值(Kn/m2)"}), 0, false, true},
        {"Para3_Action5", "Uz", L({"离地面或海平面高度", "底面粗糙度类别", "风荷载高度变化系数μz"}), 0, false, true},
        {"Para4_Action1", "k1", L({"h(m)", "计算长度附加系数 k1"}), 0, false, false},
        {"Para4_Action2", "k2", L({"h+2a或u1h(m)", "脚手架高度（m）", "计算长度附加系数 k2"}), 0, false, true},
        {"Para4_Action3", "ValueOffy", L({"钢筋种类", "普通钢筋强度设计值", "相对界限受压区高度ξb"}), 1, true, false},
        {"Para4_Action4", "ValueOffcm", L({"强度类型", "混凝土强度设计值", "楼板螺栓与混凝土的容许粘接强度"}), 1, true,
         true},
        {"para1_Action1_2022", "ValueOfgk2022", L({"脚手架类型", "步距h(m)", "纵距la(m)", "gk值(kN/m)"}), 1, true,
         true},
        {"Para2_Action2_2022", "DeadWeightOfHandrail2022", L({"类别", "栏杆、挡脚板自重标准值(kN/m)"}), 1, false,
         false},
        {"Para2_Action4_2022", "GroundDownRate2022", L({"地基类型", "地基承载力折减系数"}), 1, false, false},
        {"Para3_Action1_2022", "FastenerCapacity2016", L({"类别", "承载力设计值(kN)"}), 1, false, false},
        {"Para3_Action4_2022", "Wo2022", L({"省份", "城市名称", "基本风压值(kN/m2)"}), 0, false, true},
        {"Para3_Action5_2022", "Uz2022", L({"离地面或海平面高度(m)", "地面粗糙度类别", "风压高度变化系数μz"}), 0, false,
         true},
        {"Para2_Action5_2022", "SteelStrength2017",
         L({"钢材牌号", "厚度大于(mm)", "厚度不大于(mm)", "抗拉、抗压、抗弯f(N/mm2)", "抗剪fv(N/mm2)",
            "端面承压fce(N/mm2)", "屈服强度fy(N/mm2)", "抗拉强度fu(N/mm2)"}),
         1, true, false},
        {"Para4_Action3_2022", "ValueOffy2010",
         L({"钢筋牌号", "抗拉强度设计值fy(N/mm2)", "弹性模量Es(N/mm2)", "相对界限受压区高度ξb"}), 1, true, false},
        {"Para5_Action1", "ISectionWeakAxis2022", L({"型钢名称", "弱轴回转半径iy(cm)"}), 1, false, true},
        {"Para5_Action2", "GB50017_2017_TableC02",
         L({"项次", "荷载情况", "荷载作用于", "工字钢型号下限", "工字钢型号上限", "自由长度l1=2m", "自由长度l1=3m",
            "自由长度l1=4m", "自由长度l1=5m", "自由长度l1=6m", "自由长度l1=7m", "自由长度l1=8m", "自由长度l1=9m",
            "自由长度l1=10m"}),
         0, true, true},
        {"Para5_Action3", "GB50017_2017_TableC04",
         L({"项次", "荷载形式", "a1(0.60≤ξ≤1.24)", "b1(0.60≤ξ≤1.24)", "a2(1.24<ξ≤1.96)", "b2(1.24<ξ≤1.96)",
            "a3(1.96<ξ≤3.10)", "b3(1.96<ξ≤3.10)"}),
         0, true, false},
        {"Para5_Action4", "GB50017_2017_TableD05", L({"截面类别", "α1", "α2", "α3"}), 0, true, false},
        {"Para5_Action5", "SupportFrameMu",
         L({"剪刀撑设置(0普通型,1加强型)", "步距h(m)", "立杆间距(m)", "高宽比不大于", "最少跨数", "μ1(a=0.5m)",
            "μ1(a=0.2m)", "μ2"}),
         0, true, true},
        {"Para5_Action6", "SupportFrameK", L({"搭设高度大于(m)", "搭设高度不大于(m)", "计算长度附加系数k"}), 0, false,
         false},
        {"Para5_Action7", "SupportFrameGk", L({"步距h(m)", "横距lb(m)", "纵距la(m)", "gk值(kN/m)"}), 0, true, true},
        {"Para5_Action8", "SupportSafetyGrade",
         L({"安全等级", "搭设高度不大于(m)", "面荷载不大于(kN/m2)", "线荷载不大于(kN/m)", "集中荷载不大于(kN)",
            "结构重要性系数γ0"}),
         0, true, false},
        {"Para5_Action9", "FormworkSelfWeight", L({"模板构件名称", "木模板(kN/m2)", "定型组合钢模板(kN/m2)"}), 1, true,
         false},
        {"Para5_Action10", "SupportConstructionLoad", L({"类别", "施工荷载标准值(kN/m2)"}), 1, false, false},
        {"Para1_Action2_Door2022", "deadWeightOfTheFittingsDoor2022", L({"名称编号", "名称", "单位", "自重", "备注"}),
         0, true, false},
        {"Para2_Action4_Door2022", "GroundDownRateDoor2022", L({"地基土类别", "地基承载力修正系数kc"}), 1, false,
         false},
        {"Para5_Action11", "DoorFrameList2022",
         L({"门架型号", "门架宽度b(mm)", "加强杆宽度b1(mm)", "门架高度h0(mm)", "加强杆高度h1(mm)", "h2(mm)",
            "立杆钢管编号", "加强杆钢管编号", "门架自重(kN/榀)"}),
         1, true, false},
        {"Para5_Action12", "TraitOfPoleOfDoor2022",
         L({"外径d(mm)", "壁厚t(mm)", "截面积A(cm2)", "惯性矩I(cm4)", "回转半径i(cm)", "每米长质量(kg/m)",
            "截面模量W(cm3)"}),
         1, true, true},
        {"Para5_Action13", "UnitWeightOfFittingsOfdoor2022", L({"名称", "单件重量(kN)"}), 0, false, true},
        {"Para5_Action14", "AdjustFactorOfDoor2022", L({"搭设高度不大于(m)", "调整系数k"}), 0, false, false},
        {"Para5_Action15", "MuOfFullFrame",
         L({"脚手架类型", "步距h(m)", "立杆间距(m)", "最少跨数", "高宽比不大于", "计算长度系数μ"}), 1, true, true},
        {"Para5_Action16", "KOfFullFrame", L({"脚手架类型", "搭设高度不大于(m)", "计算长度附加系数k"}), 1, true, false},
        {"Para5_Action17", "ValueOfgkFullFrame", L({"脚手架类型", "步距h(m)", "横距lb(m)", "纵距la(m)", "gk值(kN/m)"}),
         1, true, true},
        {"Para5_Action18", "PlatformRules2022", L({"名称", "取值", "依据条文"}), 1, true, true},
        {"Para5_Action19", "RopeClamps2022", L({"钢丝绳直径不大于(mm)", "绳夹最少数量"}), 1, false, false},
    };
    MainWindow m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The rows are counted through the same connection before the editor opens, so the grid
        // must show exactly that many rows.
        const int rows
            = referenceData().openSql(QStringLiteral("select * from %1").arg(QString::fromLatin1(c.table))).count();
        const bool opened = withEditor(m, c.command, [&](TablesEditor& e) {
            EXPECT_EQ(e.windowTitle(), QStringLiteral("参数设置"));
            // A fixed 392×353 size; equal minimum and maximum sizes mean the window cannot be
            // resized.
            EXPECT_EQ(e.size(), QSize(392, 353));
            EXPECT_EQ(e.minimumSize(), e.maximumSize());
            EXPECT_EQ(e.GroupBox1->title(), QStringLiteral("说明:"));
            EXPECT_TRUE(e.Memo1->isReadOnly());
            // The note repeats the caption of the command that opened the editor.
            EXPECT_EQ(e.Memo1->toPlainText(), m.command(QString::fromLatin1(c.command))->text());
            // Compared ignoring case, because the model may report the table name in a different
            // letter case than the command's table.
            EXPECT_EQ(e.model()->tableName().compare(QString::fromLatin1(c.table), Qt::CaseInsensitive), 0);
            EXPECT_EQ(e.model()->rowCount(), rows);
            QStringList shown;
            int hidden = 0;
            for (int col = 0; col < e.model()->columnCount(); ++col) {
                // A column is a key when its field is named typeid in any letter case. Such a
                // column must be hidden, and every other column must be shown.
                const bool isKey
                    = e.model()->record().fieldName(col).compare(QStringLiteral("typeid"), Qt::CaseInsensitive) == 0;
                EXPECT_EQ(e.grid->isColumnHidden(col), isKey) << col;
                if (e.grid->isColumnHidden(col)) {
                    ++hidden;
                    continue;
                }
                shown << e.model()->headerData(col, Qt::Horizontal).toString();
                // Only shown columns are checked for the 110-pixel width; a hidden column reports
                // no width of its own.
                EXPECT_EQ(e.grid->columnWidth(col), 110) << col;
            }
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(hidden, c.hidden);
            EXPECT_EQ(e.grid->horizontalScrollBarPolicy(),
                      c.horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(e.grid->verticalScrollBarPolicy(), c.vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        });
        EXPECT_TRUE(opened);
    }
    // Opening and closing all the tables without editing must show no message and make no
    // administrator's copy.
    EXPECT_TRUE(home.messages().texts().isEmpty());
    EXPECT_FALSE(ReferenceTables::hasEditedCopy()) << "looking changes nothing";
}

// The menu keeps the four groups of the 2001 tables; each table of 2022 comes right after its 2001 sibling, and those
// without one make a fifth group.
TEST_F(ReferenceEditorTest, EachTableOf2022FollowsIts2001SiblingInTheMenu)
{
    MainWindow m;
    QStringList entries;
    for (QAction* a : m.findChild<QMenu*>(QStringLiteral("mnu_params"))->actions()) {
        // Separators are written as "|", so the groups can be compared as one flat list.
        entries << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
    }
    const QStringList expected = {
        "para1_Action1",
        "para1_Action1_2022",
        "Para1_Action2",
        "Para1_Action2_Door2022",
        "Para1_Action3",
        "Para1_Action4",
        "Para1_Action5",
        "|",
        "Para2_Action1",
        "Para2_Action2",
        "Para2_Action2_2022",
        "Para2_Action3",
        "Para2_Action4",
        "Para2_Action4_2022",
        "Para2_Action4_Door2022",
        "Para2_Action5",
        "Para2_Action5_2022",
        "|",
        "Para3_Action1",
        "Para3_Action1_2022",
        "Para3_Action2",
        "Para3_Action3",
        "Para3_Action4",
        "Para3_Action4_2022",
        "Para3_Action5",
        "Para3_Action5_2022",
        "|",
        "Para4_Action1",
        "Para4_Action2",
        "Para4_Action3",
        "Para4_Action3_2022",
        "Para4_Action4",
        "|",
        "Para5_Action1",
        "Para5_Action2",
        "Para5_Action3",
        "Para5_Action4",
        "Para5_Action5",
        "Para5_Action6",
        "Para5_Action7",
        "Para5_Action8",
        "Para5_Action9",
        "Para5_Action10",
        "Para5_Action11",
        "Para5_Action12",
        "Para5_Action13",
        "Para5_Action14",
        "Para5_Action15",
        "Para5_Action16",
        "Para5_Action17",
        "Para5_Action18",
        "Para5_Action19",
        "|",
        "Act_RestoreDefaultParams",
    };
    EXPECT_EQ(entries, expected);
    // A 2022 caption names its edition; its 2001 sibling's caption (the command named by the first two parts of the
    // name: Para2_Action4 for Para2_Action4_2022 and Para2_Action4_Door2022) is left as it was.
    for (const QString& name : expected) {
        if (name.endsWith(QStringLiteral("2022"))) {
            EXPECT_TRUE(m.command(name)->text().contains(QStringLiteral("2022版"))) << name.toStdString();
            QAction* sibling = m.command(name.section(QLatin1Char('_'), 0, 1));
            ASSERT_NE(sibling, nullptr) << name.toStdString();
            EXPECT_FALSE(sibling->text().contains(QStringLiteral("2022"))) << name.toStdString();
        } else if (name.startsWith(QStringLiteral("Para5_"))) {
            EXPECT_TRUE(m.command(name)->text().contains(QStringLiteral("2022版"))) << name.toStdString();
        }
    }
}

// The program's own path: the editor modal over the main window, closed by 确定.
TEST_F(ReferenceEditorTest, TheEditorRunsModallyOverTheMainWindow)
{
    MainWindow m;
    m.show();
    // No hook is installed here, so the program's own showParamSettings opens the editor modally
    // over the window.
    setAdmin(true);
    bool ran = false;
    whenModal([&](QWidget* modal) {
        auto* e = qobject_cast<TablesEditor*>(modal);
        if (!e) {
            ADD_FAILURE() << "not the tables editor";
            modal->close();
            return;
        }
        ran = true;
        EXPECT_EQ(e->parentWidget(), &m);
        // The note of the wind-pressure table, which Para3_Action4 opens.
        EXPECT_EQ(e->Memo1->toPlainText(), QStringLiteral("基本风压表Wo"));
        e->btnOk->click();
    });
    m.command(QStringLiteral("Para3_Action4"))->trigger();
    EXPECT_TRUE(ran);
    // After 确定 no modal widget is left that could block later commands.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Three columns: ten rows fit without a bar, the eleventh brings the vertical bar only. A table of three columns
// and ten rows is made in the administrator's copy from the three-row table of fastener capacities.
TEST_F(ReferenceEditorTest, ThreeColumnsAndElevenRowsGetTheVerticalBarOnly)
{
    // Switching to the administrator's copy first means the inserts below never touch the shipped
    // file.
    ASSERT_TRUE(ReferenceTables::useEditedCopy());
    // Three shipped rows plus seven inserted ones, with values 5 to 11, give the ten rows of the
    // first pass.
    for (int i = 0; i < 7; ++i) {
        referenceData().execSql(QStringLiteral("insert into SupportForceOfFastenerAndBase (Type, Value) values (?, ?)"),
                                {QStringLiteral("试验行%1").arg(i), 5.0 + i});
    }
    MainWindow m;
    for (int rows : {10, 11}) {
        SCOPED_TRACE(rows);
        withEditor(m, "Para3_Action1", [&](TablesEditor& e) {
            ASSERT_EQ(e.model()->rowCount(), rows);
            // The three columns include the hidden key, so two of them are shown.
            ASSERT_EQ(e.model()->columnCount(), 3);
            EXPECT_EQ(e.grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(e.grid->verticalScrollBarPolicy(), rows > 10 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            if (rows == 10) {
                // without a bar every row and shown column must be in sight
                const QRect last = e.grid->visualRect(e.model()->index(9, 2));
                EXPECT_LE(last.bottom(), e.grid->viewport()->height()) << "the tenth row is cut off";
                EXPECT_LE(last.right(), e.grid->viewport()->width());
            }
        });
        // Runs after each pass. The first pass gives the eleven rows of the second; after the
        // second pass the twelfth row is not looked at.
        referenceData().execSql(
            QStringLiteral("insert into SupportForceOfFastenerAndBase (Type, Value) values ('第十一行', 9)"));
    }
}

// An edit made in the grid is written when its row is left and the next lookup and the next book read it; the
// shipped file stays as it was and the administrator's copy carries the change.
TEST_F(ReferenceEditorTest, AnEditReachesTheNextLookupAndTheNextBook)
{
    // Taken before any edit, so the later book can be compared with the default gk of 0.1291.
    const QString before = groundScaffoldBook();
    ASSERT_TRUE(before.contains(QStringLiteral("本例为0.1291"))) << "the default frame's gk";
    TubeSection tube;
    // A positive area shows that a pole row with TypeId 2 exists to be edited.
    referenceData().getPoleTrait(2, tube);
    ASSERT_GT(tube.A, 0);
    // Uses whatever city comes first in Wo, so the case depends on no particular city name.
    const QString city = referenceData().openSql(QStringLiteral("select City from Wo limit 1")).value(0, 0).toString();

    struct Case
    {
        const char* command;
        // Each case finds its row inside the open editor, because the row's position depends on
        // the table's order.
        std::function<int(TablesEditor&)> row;
        const char* field;
        QString text;
        // The lookup the program's calculations use, read through referenceData() and not through
        // the editor's model.
        std::function<double()> lookup;
        double expected;
    };
    const Case cases[] = {
        {"para1_Action1",
         [](TablesEditor& e) {
             return rowWith(
                 e, {{"TypeId", QStringLiteral("1")}, {"h", QStringLiteral("1.5")}, {"La", QStringLiteral("1.2")}});
         },
         "Value", QStringLiteral("0.1345"), [] { return referenceData().getGk(1, 1.5, 1.2, 48); }, 0.1345},
        {"Para1_Action4",
         [](TablesEditor& e) {
             return rowWith(e, {{"x", QStringLiteral("100")}});
         },
         "Value", QStringLiteral("0.5"), [] { return referenceData().getPhi(100); }, 0.5},
        {"Para3_Action4",
         [&](TablesEditor& e) {
             return rowWith(e, {{"City", city}});
         },
         "Value", QStringLiteral("0.77"), [&] { return referenceData().basicWindPressure(city); }, 0.77},
        {"Para1_Action3",
         [](TablesEditor& e) {
             return rowWith(e, {{"TypeId", QStringLiteral("2")}});
         },
         "A", QStringLiteral("5.5"),
         [] {
             TubeSection p;
             referenceData().getPoleTrait(2, p);
             return p.A;
         },
         5.5},
    };
    MainWindow m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        withEditor(m, c.command, [&](TablesEditor& e) {
            const int row = c.row(e);
            ASSERT_GE(row, 0);
            typeInto(e, row, columnOf(e, c.field), c.text);
            // The new value is still only in the model while its row is current. This check also
            // needs the shipped value to differ from the expected one.
            EXPECT_NE(c.lookup(), c.expected) << "written before its row was left";
            leaveRowFor(e, row == 0 ? 1 : 0);
            EXPECT_DOUBLE_EQ(c.lookup(), c.expected) << "the lookup while the editor is still open";
            // After the row is written, the key column must still be hidden with width 0, and
            // every other column must keep its 110-pixel width.
            for (int col = 0; col < e.model()->columnCount(); ++col) {
                const bool isKey
                    = e.model()->record().fieldName(col).compare(QStringLiteral("typeid"), Qt::CaseInsensitive) == 0;
                EXPECT_EQ(e.grid->isColumnHidden(col), isKey) << "after writing, column " << col;
                EXPECT_EQ(e.grid->columnWidth(col), isKey ? 0 : 110) << "after writing, column " << col;
            }
            // The stored value, read in edit role, equals the typed number exactly.
            EXPECT_EQ(e.model()->index(row, columnOf(e, c.field)).data(Qt::EditRole).toDouble(), c.expected);
        });
        // The value is still there after the editor has been closed by 确定 inside withEditor.
        EXPECT_DOUBLE_EQ(c.lookup(), c.expected);
    }
    EXPECT_TRUE(home.messages().texts().isEmpty()) << home.messages().texts().join(u'\n').toStdString();
    // The first write made the administrator's copy, and every later read goes through it instead
    // of the shipped file.
    EXPECT_TRUE(ReferenceTables::hasEditedCopy());
    EXPECT_EQ(referenceData().path(), ReferenceTables::editedPath());

    // The book is written again from the edited tables. The new gk of 0.1345 shows up both in the
    // example text and in the self-weight line.
    const QString after = groundScaffoldBook();
    EXPECT_TRUE(after.contains(QStringLiteral("本例为0.1345")));
    EXPECT_TRUE(after.contains(QStringLiteral("每米立杆数承受的结构自重标准(kN/m):0.1345")));

    // a new run reads the administrator's copy too
    closeReferenceData();
    // Closing and reading again acts like a new run of the program: the reopened data still picks
    // the edited copy and its φ of 0.5 for slenderness 100.
    EXPECT_DOUBLE_EQ(referenceData().getPhi(100), 0.5);
}

// A value the column cannot hold is named to the user and nothing is written: the grid shows the stored value
// again, the lookup is unchanged and no copy of the database is made.
TEST_F(ReferenceEditorTest, ABadValueIsRefusedAndNothingChanges)
{
    struct Case
    {
        const char* command;
        const char* keyField;
        const char* key;
        const char* field;
        const char* text;
        const char* message;
        // Defaults to false, so the five-field cases leave the row instead.
        bool byOk = false; // 确定 pressed on the edited row instead of leaving it: the editor stays open
    };
    // "0,5" is refused like any non-number, even though some locales write decimals with a comma.
    // The last two cases refuse an empty key field and a fraction in an integer column.
    const Case cases[] = {
        {"Para1_Action4", "x", "100", "Value", "abc", "“φ值”必须是数字！"},
        {"Para1_Action4", "x", "100", "Value", "0,5", "“φ值”必须是数字！"},
        {"Para1_Action4", "x", "100", "Value", "0.5x", "“φ值”必须是数字！", true},
        {"Para1_Action4", "x", "100", "x", "", "“长细比λ”不能为空！"},
        {"Para1_Action4", "x", "100", "x", "100.5", "“长细比λ”必须是整数！"},
        {"Para3_Action4", "City", "三亚市", "City", "", "“城市名称”不能为空！"},
    };
    MainWindow m;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        // Cleared for each case, so the exact one-message check below concerns this case only.
        home.messages().clear();
        const double phi = referenceData().getPhi(100);
        withEditor(m, c.command, [&](TablesEditor& e) {
            const int row = rowWith(e, {{c.keyField, QString::fromUtf8(c.key)}});
            ASSERT_GE(row, 0);
            const int column = columnOf(e, c.field);
            // The value as stored, kept to show that the grid goes back to it after the refusal.
            const QVariant stored = e.model()->index(row, column).data();
            typeInto(e, row, column, QString::fromUtf8(c.text));
            if (c.byOk) {
                e.btnOk->click();
                // The refusal keeps the editor open, so withEditor then presses 确定 a second time.
                EXPECT_TRUE(e.isVisible()) << "closed over a refused row";
            } else {
                leaveRowFor(e, row == 0 ? 1 : 0);
            }
            EXPECT_EQ(home.messages().texts(), QStringList{QString::fromUtf8(c.message)});
            // Not dirty means the refused edit was dropped from the model and not kept for a later
            // write.
            EXPECT_FALSE(e.model()->isDirty());
            EXPECT_EQ(e.model()->index(row, column).data(), stored);
        });
        EXPECT_DOUBLE_EQ(referenceData().getPhi(100), phi);
        // The wind pressure of 三亚市 still exists, which shows that the refused empty city name was
        // not written.
        EXPECT_GT(referenceData().basicWindPressure(QStringLiteral("三亚市")), 0);
        // The refusal happens before any copy is made, so even the first edit attempt leaves the
        // shipped file in use.
        EXPECT_FALSE(ReferenceTables::hasEditedCopy());
    }
}

// A write that fails (here the copy of the database cannot be made: a file stands where its folder goes) is
// shown like a refusal and leaves the grid, the lookups and the shipped file as they were.
TEST_F(ReferenceEditorTest, AFailedWriteIsShownAndChangesNothing)
{
    // A plain file named db in the temporary home stands where the copy's folder would be made, so
    // making that folder fails.
    writeFile(home.file(QStringLiteral("db")), "not a folder");
    const double phi = referenceData().getPhi(100);
    MainWindow m;
    withEditor(m, "Para1_Action4", [&](TablesEditor& e) {
        const int row = rowWith(e, {{"x", QStringLiteral("100")}});
        ASSERT_GE(row, 0);
        typeInto(e, row, columnOf(e, "Value"), QStringLiteral("0.5"));
        leaveRowFor(e, 0);
        // The failure produces exactly one message, and its text starts with the folder error.
        ASSERT_EQ(home.messages().texts().size(), 1);
        EXPECT_TRUE(home.messages().texts()[0].startsWith(QStringLiteral("无法建立文件夹")))
            << home.messages().texts()[0].toStdString();
        EXPECT_FALSE(e.model()->isDirty());
        // The grid shows the stored φ again, not the 0.5 that was typed.
        EXPECT_DOUBLE_EQ(e.model()->index(row, columnOf(e, "Value")).data().toDouble(), phi);
    });
    EXPECT_DOUBLE_EQ(referenceData().getPhi(100), phi);
    // A failed copy leaves the shipped file as the one being read.
    EXPECT_EQ(referenceData().path(), ReferenceTables::shippedPath());
}

// The default editor of a real column would round to two decimals; the grid shows and takes the value whole,
// under any locale.
TEST_F(ReferenceEditorTest, ValuesAreShownAndEditedWhole)
{
    MainWindow m;
    withEditor(m, "para1_Action1", [&](TablesEditor& e) {
        const int row = rowWith(
            e, {{"TypeId", QStringLiteral("1")}, {"h", QStringLiteral("1.5")}, {"La", QStringLiteral("1.2")}});
        ASSERT_GE(row, 0);
        const QModelIndex cell = e.model()->index(row, columnOf(e, "Value"));
        e.grid->setCurrentIndex(cell);
        e.grid->edit(cell);
        QLineEdit* editor = openEditor(e);
        ASSERT_NE(editor, nullptr);
        // The editor opens with all four decimals of the stored gk, not a value rounded to two.
        EXPECT_EQ(editor->text(), QStringLiteral("0.1291"));
        auto* delegate = qobject_cast<QStyledItemDelegate*>(e.grid->itemDelegate());
        ASSERT_NE(delegate, nullptr);
        // Even with a German locale, which writes a decimal comma, the delegate shows the value
        // with a dot and in full.
        EXPECT_EQ(delegate->displayText(cell.data(), QLocale(QLocale::German)), QStringLiteral("0.1291"));
        // Five decimals, one more than the lookup gives.
        editor->setText(QStringLiteral("0.12917"));
        // closing by the window's own button still writes what is in the open editor
        e.close();
    });
    EXPECT_DOUBLE_EQ(referenceData().getGk(1, 1.5, 1.2, 48), 0.1292); // the lookup gives four decimals
    // The database keeps all five decimals as typed; only the lookup rounds, 0.12917 to 0.1292.
    EXPECT_EQ(referenceData()
                  .openSql(QStringLiteral("select Value from ValueOfgk where TypeId = 1 and h = 1.5 and La = 1.2"))
                  .number(0, QStringLiteral("Value")),
              0.12917);
}

// 增  加 appends a row that is written once filled in and left; one left empty goes without a word. 删  除 asks
// first; deleting a row a lookup needs leaves the lookup without a value and the book says so.
TEST_F(ReferenceEditorTest, AddAndDeleteRows)
{
    MainWindow m;
    // The row count before any change, used for each check on appended and deleted rows.
    const int cities = referenceData().openSql(QStringLiteral("select * from Wo")).count();
    withEditor(m, "Para3_Action4", [&](TablesEditor& e) {
        e.btnAdd->click();
        EXPECT_EQ(e.model()->rowCount(), cities + 1);
        // The appended row becomes current, at the end of the grid.
        EXPECT_EQ(e.grid->currentIndex().row(), cities);
        e.btnAdd->click(); // the first appended row was never filled in
        // A second 增  加 while the appended row is still empty adds no further row.
        EXPECT_EQ(e.model()->rowCount(), cities + 1);
        const int row = cities;
        typeInto(e, row, columnOf(e, "Province"), QStringLiteral("试验省"));
        typeInto(e, row, columnOf(e, "City"), QStringLiteral("试验市"));
        typeInto(e, row, columnOf(e, "Value"), QStringLiteral("0.45"));
        // Leaving the filled row writes it, and the new city's wind pressure can be looked up at
        // once.
        leaveRowFor(e, 0);
        EXPECT_DOUBLE_EQ(referenceData().basicWindPressure(QStringLiteral("试验市")), 0.45);
        EXPECT_EQ(e.model()->rowCount(), cities + 1);
    });
    EXPECT_TRUE(home.messages().texts().isEmpty()) << home.messages().texts().join(u'\n').toStdString();

    withEditor(m, "Para3_Action4", [&](TablesEditor& e) {
        const int row = rowWith(e, {{"City", QStringLiteral("试验市")}});
        ASSERT_GE(row, 0);
        e.grid->setCurrentIndex(e.model()->index(row, 1));
        e.btnDelete->click(); // answered No
        // The confirmation question is recorded as a message; with no answer queued, the row
        // stays.
        EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("确定删除?")});
        EXPECT_DOUBLE_EQ(referenceData().basicWindPressure(QStringLiteral("试验市")), 0.45);
        // The queued Yes answers only the next question.
        home.messages().queueAnswer(Answer::Yes);
        e.btnDelete->click();
        // kNoRow is what the lookup returns once no row matches the city.
        EXPECT_EQ(referenceData().basicWindPressure(QStringLiteral("试验市")), ReferenceData::kNoRow);
        EXPECT_EQ(e.model()->rowCount(), cities);
        EXPECT_EQ(rowWith(e, {{"City", QStringLiteral("试验市")}}), -1);
    });

    // the default frame's gk row
    withEditor(m, "para1_Action1", [&](TablesEditor& e) {
        const int row = rowWith(
            e, {{"TypeId", QStringLiteral("1")}, {"h", QStringLiteral("1.5")}, {"La", QStringLiteral("1.2")}});
        ASSERT_GE(row, 0);
        // Any cell of the row will do; deleting works on the current row.
        e.grid->setCurrentIndex(e.model()->index(row, 2));
        home.messages().queueAnswer(Answer::Yes);
        e.btnDelete->click();
    });
    // With the default frame's gk row deleted, the lookup gives a negative value.
    EXPECT_LT(referenceData().getGk(1, 1.5, 1.2, 48), 0);
    // The book reports the missing value in the self-weight line instead of a number.
    EXPECT_TRUE(groundScaffoldBook().contains(QStringLiteral("结构自重标准(kN/m):缺少取值")));
}

TEST_F(ReferenceEditorTest, AppendedRowLeftEmptyWritesNothing)
{
    MainWindow m;
    withEditor(m, "Para4_Action1", [&](TablesEditor& e) {
        const int rows = e.model()->rowCount();
        e.btnAdd->click();
        // Leaving an appended row that was never filled in drops it, with no message and no write.
        leaveRowFor(e, 0);
        EXPECT_EQ(e.model()->rowCount(), rows);
        // A second empty appended row is left open when 确定 in withEditor closes the editor, and it
        // must not be written either.
        e.btnAdd->click(); // and then closed
    });
    EXPECT_TRUE(home.messages().texts().isEmpty());
    // No copy means not even an empty row reached the database.
    EXPECT_FALSE(ReferenceTables::hasEditedCopy());
}

// 恢复默认参数表: the administrator's only; asks first; afterwards the lookups read the shipped values again.
TEST_F(ReferenceEditorTest, RestoringTheDefaultTablesBringsTheShippedValuesBack)
{
    MainWindow m;
    QAction* restore = m.command(QStringLiteral("Act_RestoreDefaultParams"));
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(restore->text(), QStringLiteral("恢复默认参数表"));
    // The restore command is the last entry of the parameters menu.
    EXPECT_EQ(m.findChild<QMenu*>(QStringLiteral("mnu_params"))->actions().last(), restore);

    // SetUp turned the flag off, so restoring is refused like any table command.
    restore->trigger();
    EXPECT_EQ(home.messages().texts(), QStringList{kNotAdministrator});

    const double phi = referenceData().getPhi(100);
    // withEditor leaves the flag on, so the later restore triggers run as the administrator. The
    // edit is never left by row; it is written when 确定 closes the editor.
    withEditor(m, "Para1_Action4", [&](TablesEditor& e) {
        const int row = rowWith(e, {{"x", QStringLiteral("100")}});
        typeInto(e, row, columnOf(e, "Value"), QStringLiteral("0.5"));
    });
    ASSERT_DOUBLE_EQ(referenceData().getPhi(100), 0.5);

    home.messages().clear();
    // With no answer queued, the question is answered No, and both the edited value and the copy
    // stay.
    restore->trigger(); // answered No
    EXPECT_EQ(home.messages().texts(),
              QStringList{QStringLiteral("确定恢复默认参数表吗？管理员修改过的参数将全部丢失。")});
    EXPECT_DOUBLE_EQ(referenceData().getPhi(100), 0.5);
    EXPECT_TRUE(ReferenceTables::hasEditedCopy());

    home.messages().queueAnswer(Answer::Yes);
    // Yes removes the administrator's copy and goes back to the shipped file, so φ(100) reads its
    // shipped value again.
    restore->trigger();
    EXPECT_DOUBLE_EQ(referenceData().getPhi(100), phi);
    EXPECT_FALSE(ReferenceTables::hasEditedCopy());
    EXPECT_EQ(referenceData().path(), ReferenceTables::shippedPath());
    // The editor also reads the shipped table again, not a model left over from before the
    // restore.
    withEditor(m, "Para1_Action4", [&](TablesEditor& e) {
        const int row = rowWith(e, {{"x", QStringLiteral("100")}});
        EXPECT_DOUBLE_EQ(e.model()->index(row, columnOf(e, "Value")).data().toDouble(), phi);
    });

    home.messages().clear();
    // With no copy left, an information message replaces the question.
    restore->trigger(); // nothing to restore
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("参数表没有被修改过，已是默认参数表。")});
}

// With YUNSHAN_SCREENSHOT_DIR set: the login dialog and the editor on the gk and wind-pressure tables.
TEST(Screenshots, ReferenceTablesEditor)
{
    // Runs only when a folder is named in the environment; otherwise the test is skipped and
    // writes nothing.
    const QString dir = qEnvironmentVariable("YUNSHAN_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        GTEST_SKIP() << "YUNSHAN_SCREENSHOT_DIR not set";
    }
    // Installs the report fonts so the Chinese captions render in the saved images.
    installReportFonts();
    // This test has no fixture, so it makes its own temporary home and reopens the reference data
    // itself.
    TempHome home;
    closeReferenceData();
    QDir().mkpath(dir);
    MainWindow m;
    m.show();
    // The short waits let each window paint before it is grabbed.
    QTest::qWait(50);

    // The dialog is shown without exec, so it needs no whenModal and can be filled in before it
    // appears.
    LoginDialog login(&m);
    QTest::keyClicks(login.ed_user, QStringLiteral("opsdesk"));
    QTest::keyClicks(login.ed_password, QStringLiteral("opsdeskowner"));
    login.show();
    QTest::qWait(50);
    EXPECT_TRUE(login.grab().save(dir + QStringLiteral("/dialog-login.png")));
    login.hide();

    struct Shot
    {
        const char* command;
        const char* file;
    };
    for (const Shot& s : {Shot{"para1_Action1", "/editor-ValueOfgk.png"}, Shot{"Para3_Action4", "/editor-Wo.png"}}) {
        // The hook grabs the shown editor for the current shot; `s` stays valid because the hook
        // runs inside the trigger of the same loop pass.
        shellDialogs().showParamSettings = [&](TablesEditor& e) {
            e.show();
            QTest::qWait(50);
            EXPECT_TRUE(e.grab().save(dir + QString::fromLatin1(s.file)));
        };
        setAdmin(true);
        m.command(QString::fromLatin1(s.command))->trigger();
    }
    // Undoes by hand what the fixture's TearDown would do: clears the flag, removes the hook and
    // closes the reference data.
    setAdmin(false);
    resetShellDialogs();
    closeReferenceData();
}

} // namespace
