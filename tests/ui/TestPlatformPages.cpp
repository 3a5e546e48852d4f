#include "PageTestSupport.h"
#include "ScreenshotSupport.h"
#include "calc/platform/FloorStandingPlatform.h"
#include "calc/platform/UnloadingPlatform.h"
#include "core/CodeEdition.h"
#include "refdata/ReferenceData.h"
#include "ui/InputChecks.h"
#include "ui/platform/FloorStandingPlatformPage.h"
#include "ui/platform/UnloadingPlatformPage.h"

#include <QFileInfo>
#include <QLabel>

namespace {

using namespace PageTests;
using Answer = Messages::Answer;

const QString kSpacingRefused = QStringLiteral("该项数据不能大于脚手架立柱横向间距！");
const QString kSaveFailed = QStringLiteral("保存失败，请检查数据是否合法！");
const QString kRopesBeyondBeam = QStringLiteral("内侧钢绳与墙的距离+外侧钢绳与内侧钢绳之间的距离<水平钢梁悬挑长度!");

class GroundPlatformPageTest : public PageTest<FloorStandingPlatform, FloorStandingPlatformPage, 8>
{
protected:
    // The page's values as a new object of the 2001 set has them.
    GroundPlatformPageTest()
        : PageTest(QStringLiteral("1号平台"), -1, kEdition2001)
    { }
};

class RaisePlatformPageTest : public PageTest<UnloadingPlatform, UnloadingPlatformPage, 17>
{
protected:
    // The page's values as a new object of the 2001 set has them.
    RaisePlatformPageTest()
        : PageTest(QStringLiteral("1号卸料平台"), -1, kEdition2001)
    { }
    QString textOf(const QString& key) const { return valueOf(key).toText(); }
};

QString labelOf(const QWidget* page, const char* control)
{
    const auto* label = page->findChild<QLabel*>(QStringLiteral("lb_") + QLatin1String(control));
    return label ? label->text() : QString();
}

// Page 7: shown from the object without marking it, the tube list from the reference data, each edit held to its
// range, every accepted entry and choice reaching its key only at the write-back.
TEST_F(GroundPlatformPageTest, EachControlIsShownChecksItsEntryAndReachesItsKey)
{
    EXPECT_EQ(page->objectName(), QStringLiteral("ts_SetGroundPlatRoof"));
    EXPECT_EQ(w->pageIndex(), 7);
    EXPECT_EQ(w->pageTitle()->text(), QStringLiteral("1号平台"));
    const std::vector<std::pair<const char*, const char*>> shown{
        {"ed1", "1.2"},
        {"ed2", "1.2"},
        {"ed3", "1.5"},
        {"ed4", "20"},
        {"ed5", "0.3"},
        {"Ed_intervalSpace", "300"},
        {"edfasternerCoefficient_plat", "0.8"},
        {"Edit1", "0.3"},
        {"Edit2", "0.15"},
        {"Edit3", "5"},
        {"Edit4", "1"},
    };
    for (const auto& [name, text] : shown) {
        EXPECT_EQ(page->edit(name)->text(), QString::fromUtf8(text)) << name;
    }
    EXPECT_EQ(labelOf(page, "ed1"), QStringLiteral("立柱横向间距或排距la(m)"));
    EXPECT_EQ(labelOf(page, "Edit2"), QStringLiteral("栏杆自重(kN/m)"));
    const QStringList tubes = referenceData().fillPoleTypes().items;
    ASSERT_GT(tubes.size(), 2);
    EXPECT_EQ(itemsOf(page->list("cb1")), tubes);
    EXPECT_EQ(page->list("cb1")->currentIndex(), 0);
    EXPECT_EQ(itemsOf(page->list("cbfastenerType_plat")),
              (QStringList{QStringLiteral("单扣件"), QStringLiteral("双扣件")}));
    EXPECT_EQ(page->list("cbfastenerType_plat")->currentIndex(), 0);
    EXPECT_FALSE(obj->Modified);

    const std::vector<EditCase> cases{
        {"ed1", "Basepara.Lb", "2", 2, "2.1", "请输入 0.2 到 2 之间的数！"},
        {"ed2", "Basepara.La", "0.2", 0.2, "0.19", "请输入 0.2 到 2 之间的数！"},
        {"ed3", "Basepara.h", "1.8", 1.8, "0.4", "请输入 0.5 到 2 之间的数！"},
        {"ed4", "Basepara.High", "100", 100, "100.5", "请输入 0.1 到 100 之间的数！"},
        {"ed5", "Basepara.StandPoleOuterLen", "0.01", 0.01, "", "输入不能为空！"},
        {"Ed_intervalSpace", "Basepara.BoardSupportDistance", "250.5", 250.5, "29", "请输入 30 到 1000 之间的数！"},
        {"edfasternerCoefficient_plat", "Basepara.fasternerCoefficient", "1", 1, "1..",
         "输入数据出错，或超出数据范围！"},
        {"Edit1", "LoadParam.ScaffoldBoardDeadWeight", "5", 5, "5.01", "请输入 0.01 到 5 之间的数！"},
        {"Edit2", "LoadParam.HandrailW", "0.01", 0.01, "0", "请输入 0.01 到 5 之间的数！"},
        {"Edit3", "LoadParam.MaterialDumpStd", "1000", 1000, "0.5", "请输入 1 到 1000 之间的数！"},
        {"Edit4", "LoadParam.ConstructStd", "10", 10, "11", "请输入 1 到 10 之间的数！"},
    };
    enterCases(cases);
    page->list("cb1")->setCurrentIndex(2);
    page->list("cbfastenerType_plat")->setCurrentIndex(1);
    EXPECT_EQ(obj->BasePara.Lb, 1.2); // nothing reaches the object before the write-back
    EXPECT_TRUE(obj->Modified);

    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_FALSE(obj->Modified);
    for (const EditCase& c : cases) {
        EXPECT_DOUBLE_EQ(realOf(QString::fromUtf8(c.key)), c.expected) << c.control;
    }
    EXPECT_EQ(realOf(QStringLiteral("Basepara.SteelTubeType")), 2);
    EXPECT_EQ(realOf(QStringLiteral("Basepara.fastenerType")), 1);

    showAgain();
    EXPECT_EQ(page->edit("Ed_intervalSpace")->text(), QStringLiteral("250.5"));
    EXPECT_EQ(page->list("cb1")->currentIndex(), 2);
    EXPECT_EQ(page->list("cbfastenerType_plat")->currentIndex(), 1);
    EXPECT_FALSE(obj->Modified);
}

// The deck tubes' spacing stays below the transverse spacing la (Lb), not the longitudinal one: on leaving the edit
// and again at the write-back, where a transverse spacing made smaller afterwards stops the book.
TEST_F(GroundPlatformPageTest, DeckTubeSpacingStaysBelowTheTransverseSpacing)
{
    enter("ed1", QStringLiteral("0.5"));
    enter("ed2", QStringLiteral("1.5"));
    struct Case
    {
        const char* entry;
        QString message; // empty: accepted
    };
    const Case cases[] = {
        {"500", kSpacingRefused},
        {"499.9", QString()},
        {"1000", kSpacingRefused}, // within the range, above the spacing
        {"29.9", QStringLiteral("请输入 30 到 1000 之间的数！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        home.messages().clear();
        QLineEdit* e = enter("Ed_intervalSpace", QString::fromUtf8(c.entry));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
        } else {
            EXPECT_EQ(texts(), QStringList{c.message});
            EXPECT_TRUE(e->hasFocus());
        }
    }
    enter("Ed_intervalSpace", QStringLiteral("450"));
    enter("ed1", QStringLiteral("0.45"));
    home.messages().clear();
    calculate();
    EXPECT_EQ(texts(), QStringList{kSpacingRefused});
    EXPECT_TRUE(page->edit("Ed_intervalSpace")->hasFocus());
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(obj->BasePara.Lb, 1.2);
    EXPECT_EQ(obj->BasePara.BoardSupportDistance, 300);
    EXPECT_TRUE(obj->Modified);

    enter("ed1", QStringLiteral("0.6"));
    home.messages().clear();
    calculate();
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(obj->BasePara.Lb, 0.6);
    EXPECT_EQ(obj->BasePara.La, 1.5);
    EXPECT_EQ(obj->BasePara.BoardSupportDistance, 450);
}

// An entry that is not a number fails the write-back with the page's message and stops the command that asked: no
// book, no save, no move to another node; the object keeps all its values and stays modified.
TEST_F(GroundPlatformPageTest, AFailedWriteBackSaysSoAndStopsTheBookTheSaveAndTheMove)
{
    type("Edit4", QStringLiteral("2"));
    type("Edit3", QStringLiteral("1..2")); // typed, never left
    calculate();
    EXPECT_EQ(texts(), QStringList{kSaveFailed});
    EXPECT_TRUE(page->edit("Edit3")->hasFocus());
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(obj->LoadParam.MaterialDumpStd, 5);
    EXPECT_EQ(obj->LoadParam.ConstructStd, 1); // not half written either
    EXPECT_TRUE(obj->Modified);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    home.messages().clear();
    saveName = home.file(QStringLiteral("a.yss"));
    main.command(QStringLiteral("Act_SavePrj"))->trigger();
    EXPECT_EQ(texts(), QStringList{kSaveFailed});
    EXPECT_FALSE(QFileInfo::exists(saveName));

    home.messages().clear();
    page->edit("Edit3")->clear();
    home.messages().queueAnswer(Answer::Yes);
    w->tree()->setCurrentItem(w->rootItem());
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("是否保存 1号平台 的数据？"), kSaveFailed}));
    EXPECT_EQ(w->currentObject(), obj);
    EXPECT_EQ(w->pageIndex(), 7);

    home.messages().clear();
    page->edit("Edit3")->setText(QStringLiteral("8"));
    main.command(QStringLiteral("Act_SavePrj"))->trigger();
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(saveName));
    EXPECT_EQ(obj->LoadParam.MaterialDumpStd, 8);
    EXPECT_EQ(obj->LoadParam.ConstructStd, 2);
}

// Stored values are shown and kept as they are: a number longer than the typing limit whole, any fastener type but
// 0 as 双扣件, kept as stored until the user picks one.
TEST_F(GroundPlatformPageTest, StoredValuesAreShownAndKeptAsTheyAre)
{
    obj->BasePara.fastenerType = 2;
    obj->BasePara.High = 12.3456789012345;
    showAgain();
    QComboBox* fastener = page->list("cbfastenerType_plat");
    EXPECT_EQ(fastener->currentText(), QStringLiteral("双扣件"));
    EXPECT_EQ(page->edit("ed4")->text(), QStringLiteral("12.3456789012345"));
    enter("Edit4", QStringLiteral("2"));
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->BasePara.fastenerType, 2);
    EXPECT_EQ(obj->BasePara.High, 12.3456789012345);

    fastener->setCurrentIndex(0);
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->BasePara.fastenerType, 0);
    fastener->setCurrentIndex(1);
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->BasePara.fastenerType, 1);
}

// Leaving the page with No to the save question leaves the object as it was; shown again, the page shows it so.
TEST_F(GroundPlatformPageTest, LeavingWithoutSavingLeavesTheObjectUnchanged)
{
    enter("ed4", QStringLiteral("30"));
    enter("Edit1", QStringLiteral("0.5"));
    page->list("cbfastenerType_plat")->setCurrentIndex(1);
    home.messages().queueAnswer(Answer::No);
    w->tree()->setCurrentItem(w->rootItem());
    EXPECT_EQ(texts(), QStringList{QStringLiteral("是否保存 1号平台 的数据？")});
    EXPECT_EQ(w->pageIndex(), 0);
    EXPECT_EQ(obj->BasePara.High, 20);
    EXPECT_EQ(obj->LoadParam.ScaffoldBoardDeadWeight, 0.3);
    EXPECT_EQ(obj->BasePara.fastenerType, 0);
    showAgain();
    EXPECT_EQ(page->edit("ed4")->text(), QStringLiteral("20"));
    EXPECT_EQ(page->list("cbfastenerType_plat")->currentIndex(), 0);
}

// Page 9: the lists from the reference data and the two fixed lists, the stored texts selected, each edit held to its
// range, every accepted entry and choice reaching its key only at the write-back.
TEST_F(RaisePlatformPageTest, EachControlIsShownChecksItsEntryAndReachesItsKey)
{
    EXPECT_EQ(page->objectName(), QStringLiteral("Ts_RaisePlat"));
    EXPECT_EQ(w->pageIndex(), 9);
    const QStringList boards{QStringLiteral("冲压钢脚手板"), QStringLiteral("竹串片脚手板"), QStringLiteral("木脚手板"),
                             QStringLiteral("竹笆片脚手板")};
    const QStringList handrails{QStringLiteral("栏杆冲压钢"), QStringLiteral("栏杆竹串片"), QStringLiteral("栏杆木"),
                                QStringLiteral("栏杆竹笆片")};
    const QStringList channels = referenceData().fillTypeCaptions(QStringLiteral("SlotSteelParaOfHoriGirder")).items;
    ASSERT_GT(channels.size(), 5);
    EXPECT_EQ(itemsOf(page->list("cb_scaffoldBoardTypeS")), boards);
    EXPECT_EQ(itemsOf(page->list("cb_HandrailTypeS")), handrails);
    EXPECT_EQ(itemsOf(page->list("cb_PriGirderTypeS")), channels);
    EXPECT_EQ(itemsOf(page->list("cb_SecGirderTypeS")), channels);
    EXPECT_EQ(itemsOf(page->list("cb_PriGirderTypeS2")), UnloadingPlatform::orientations());
    EXPECT_EQ(itemsOf(page->list("cb_SecGirderTypeS2")), UnloadingPlatform::orientations());
    EXPECT_EQ(itemsOf(page->list("cb_CalConditionS")), UnloadingPlatform::conditions());
    const std::vector<std::pair<const char*, const char*>> selected{
        {"cb_scaffoldBoardTypeS", "冲压钢脚手板"},
        {"cb_HandrailTypeS", "栏杆冲压钢"},
        {"cb_CalConditionS", "铰支"},
        {"cb_PriGirderTypeS", "5   号槽钢"},
        {"cb_PriGirderTypeS2", "槽口水平["},
        {"cb_SecGirderTypeS", "5   号槽钢"},
        {"cb_SecGirderTypeS2", "槽口竖向U"},
    };
    for (const auto& [name, text] : selected) {
        EXPECT_EQ(page->list(name)->currentText(), QString::fromUtf8(text)) << name;
    }
    // the stored weights, not the table's
    EXPECT_EQ(page->edit("ed_STDofHandrail")->text(), QStringLiteral("0.15"));
    EXPECT_EQ(page->edit("ed_k")->text(), QStringLiteral("10")); // a new object's safety factor
    EXPECT_EQ(page->edit("ed_LSecGirder2")->text(), QStringLiteral("0"));
    EXPECT_EQ(labelOf(page, "ed_STDofHandrail"), QStringLiteral("栏杆挡脚手板自重标准值(kN/m)"));
    EXPECT_FALSE(obj->Modified);

    const char* const whole = "请输入一个整数，或超出数据范围！";
    const std::vector<EditCase> cases{
        {"ed_STDofScaffoldBoard", "STDofScaffoldBoard", "0.001", 0.001, "10.5", "请输入 0.001 到 10 之间的数！"},
        {"ed_STDofHandrail", "STDofHandrail", "10", 10, "0", "请输入 0.001 到 10 之间的数！"},
        {"ed_ConstructSTD", "ConstructSTD", "3", 3, "", "输入不能为空！"},
        {"ed_PilingupLoad", "PilingupLoad", "1000", 1000, "1000.5", "请输入 0.001 到 1000 之间的数！"},
        {"ed_Li", "Li", "0.8", 0.8, "0.09", "请输入 0.1 到 10 之间的数！"},
        {"ed_Lio", "Lio", "5", 5, "5.1", "请输入 0.1 到 5 之间的数！"},
        {"ed_lw", "lw", "6", 6, "0.4", "请输入 0.5 到 10 之间的数！"},
        {"ed_d", "d", "50", 50, "20.5", whole},
        {"ed_k", "K", "3", 3, "2", "请输入 3 到 10 之间的整数！"},
        {"ed_Lraise", "Lraise", "10", 10, "10.01", "请输入 0.1 到 10 之间的数！"},
        {"ed_Lanchor", "Lanchor", "0.1", 0.1, "1..", "输入数据出错，或超出数据范围！"},
        {"ed_calWidth", "calWidth", "0.5", 0.5, "0.4", "请输入 0.5 到 10 之间的数！"},
        {"ed_Lsecgirder", "Lsecgirder", "0.8", 0.8, "10.5", "请输入 0.1 到 10 之间的数！"},
        {"ed_LSecGirder2", "Lsecgirder2", "2", 2, "2.001", "请输入 0 到 2 之间的数！"},
    };
    enterCases(cases);
    home.messages().clear();
    enter("ed_k", QStringLiteral("10.5"));
    EXPECT_EQ(texts(), QStringList{QString::fromUtf8(whole)});
    enter("ed_k", QStringLiteral("3"));
    home.messages().clear();
    enter("ed_LSecGirder2", QStringLiteral("0")); // no remainder beam at the wall
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();

    page->list("cb_CalConditionS")->setCurrentIndex(1);
    page->list("cb_PriGirderTypeS")->setCurrentIndex(5);
    page->list("cb_PriGirderTypeS2")->setCurrentIndex(1);
    page->list("cb_SecGirderTypeS")->setCurrentIndex(2);
    page->list("cb_SecGirderTypeS2")->setCurrentIndex(0);
    EXPECT_EQ(obj->Li, 1); // nothing reaches the object before the write-back
    EXPECT_TRUE(obj->Modified);

    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_FALSE(obj->Modified);
    for (const EditCase& c : cases) {
        if (qstrcmp(c.control, "ed_LSecGirder2") != 0) {
            EXPECT_DOUBLE_EQ(realOf(QString::fromUtf8(c.key)), c.expected) << c.control;
        }
    }
    EXPECT_EQ(realOf(QStringLiteral("Lsecgirder2")), 0);
    EXPECT_EQ(textOf(QStringLiteral("CalConditionS")), QStringLiteral("固支"));
    EXPECT_EQ(textOf(QStringLiteral("PriGirderTypeS")), channels[5]);
    EXPECT_EQ(textOf(QStringLiteral("PriGirderTypeS2")), QStringLiteral("槽口竖向U"));
    EXPECT_EQ(textOf(QStringLiteral("SecGirderTypeS")), channels[2]);
    EXPECT_EQ(textOf(QStringLiteral("SecGirderTypeS2")), QStringLiteral("槽口水平["));

    showAgain();
    EXPECT_EQ(page->list("cb_PriGirderTypeS")->currentText(), channels[5]);
    EXPECT_EQ(page->list("cb_CalConditionS")->currentText(), QStringLiteral("固支"));
    EXPECT_EQ(page->edit("ed_Lio")->text(), QStringLiteral("5"));
    EXPECT_FALSE(obj->Modified);
}

// Choosing a board or handrail kind puts its weight from the table into its edit, for the row chosen; showing a
// stored object keeps its weights.
TEST_F(RaisePlatformPageTest, ChoosingAKindTakesItsWeightFromTheTable)
{
    obj->HandrailTypeS = QStringLiteral("栏杆木");
    obj->STDofHandrail = 0.2;
    showAgain();
    EXPECT_EQ(page->list("cb_HandrailTypeS")->currentText(), QStringLiteral("栏杆木"));
    EXPECT_EQ(page->edit("ed_STDofHandrail")->text(), QStringLiteral("0.2"));
    EXPECT_FALSE(obj->Modified);

    QComboBox* boards = page->list("cb_scaffoldBoardTypeS");
    boards->setFocus();
    QTest::keyClick(boards, Qt::Key_Down);
    EXPECT_EQ(boards->currentText(), QStringLiteral("竹串片脚手板"));
    EXPECT_EQ(page->edit("ed_STDofScaffoldBoard")->text(), QStringLiteral("0.35"));
    QTest::keyClick(boards, Qt::Key_End);
    EXPECT_EQ(page->edit("ed_STDofScaffoldBoard")->text(), QStringLiteral("0.1"));
    QComboBox* handrails = page->list("cb_HandrailTypeS");
    handrails->setFocus();
    QTest::keyClick(handrails, Qt::Key_Home);
    EXPECT_EQ(page->edit("ed_STDofHandrail")->text(), QStringLiteral("0.11"));
    EXPECT_TRUE(obj->Modified);

    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->ScaffoldBoardTypeS, QStringLiteral("竹笆片脚手板"));
    EXPECT_EQ(obj->STDofScaffoldBoard, 0.1);
    EXPECT_EQ(obj->HandrailTypeS, QStringLiteral("栏杆冲压钢"));
    EXPECT_EQ(obj->STDofHandrail, 0.11);
}

// A stored text that no item has (a file from elsewhere, the command line) is shown as it is and kept by a
// write-back; choosing an item replaces it.
TEST_F(RaisePlatformPageTest, AStoredTextTheListLacksIsShownAndKept)
{
    obj->PriGirderTypeS = QStringLiteral("14a号槽钢");
    obj->HandrailTypeS = QStringLiteral("栏杆钢管");
    obj->CalConditionS = QStringLiteral("弹性");
    showAgain();
    const std::vector<std::pair<const char*, QString>> lacking{
        {"cb_PriGirderTypeS", obj->PriGirderTypeS},
        {"cb_HandrailTypeS", obj->HandrailTypeS},
        {"cb_CalConditionS", obj->CalConditionS},
    };
    for (const auto& [name, stored] : lacking) {
        EXPECT_EQ(page->list(name)->currentIndex(), -1) << name;
        EXPECT_EQ(page->list(name)->placeholderText(), stored) << name;
    }
    EXPECT_EQ(page->list("cb_SecGirderTypeS")->placeholderText(), QString());
    enter("ed_Li", QStringLiteral("0.9"));
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->Li, 0.9);
    EXPECT_EQ(obj->PriGirderTypeS, QStringLiteral("14a号槽钢"));
    EXPECT_EQ(obj->HandrailTypeS, QStringLiteral("栏杆钢管"));
    EXPECT_EQ(obj->CalConditionS, QStringLiteral("弹性"));

    page->list("cb_CalConditionS")->setCurrentIndex(0);
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->CalConditionS, QStringLiteral("铰支"));
    showAgain();
    EXPECT_EQ(page->list("cb_CalConditionS")->placeholderText(), QString());
    EXPECT_EQ(page->list("cb_PriGirderTypeS")->placeholderText(), QStringLiteral("14a号槽钢"));
}

// The book is refused, after the write-back, when the platform's pre-check fails: ropes at or beyond the beam's
// end, or a safety factor of 0 stored by an older file. Mended, the book is written.
TEST_F(RaisePlatformPageTest, ThePreCheckRefusesTheBookAfterTheWriteBack)
{
    enter("ed_Li", QStringLiteral("2"));
    enter("ed_Lio", QStringLiteral("0.5")); // 2 + 0.5 reaches the 2.5 m projection
    home.messages().clear();
    calculate();
    EXPECT_EQ(texts(), QStringList{kRopesBeyondBeam});
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(obj->Li, 2); // written back: the entries are the page's to keep
    EXPECT_FALSE(obj->Modified);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    enter("ed_Lraise", QStringLiteral("3"));
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    obj->K = 0; // as an older file stores it
    showAgain();
    EXPECT_EQ(page->edit("ed_k")->text(), QStringLiteral("0"));
    home.messages().clear();
    calculate();
    ASSERT_EQ(texts().size(), 1);
    EXPECT_EQ(texts()[0], obj->refusal());
    EXPECT_TRUE(texts()[0].contains(QStringLiteral("钢丝绳安全系数K"))) << texts()[0].toStdString();
    EXPECT_EQ(reports, 0);

    obj->K = 10;
    home.messages().clear();
    calculate();
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
    EXPECT_EQ(reports, 1);
}

// Leaving the page with No to the save question leaves the object as it was, the lists' texts included.
TEST_F(RaisePlatformPageTest, LeavingWithoutSavingLeavesTheObjectUnchanged)
{
    enter("ed_Lraise", QStringLiteral("4"));
    page->list("cb_PriGirderTypeS")->setCurrentIndex(3);
    QComboBox* boards = page->list("cb_scaffoldBoardTypeS");
    boards->setFocus();
    QTest::keyClick(boards, Qt::Key_Down);
    home.messages().queueAnswer(Answer::No);
    w->tree()->setCurrentItem(w->rootItem());
    EXPECT_EQ(texts(), QStringList{QStringLiteral("是否保存 1号卸料平台 的数据？")});
    EXPECT_EQ(obj->Lraise, 2.5);
    EXPECT_EQ(obj->PriGirderTypeS, QStringLiteral("5   号槽钢"));
    EXPECT_EQ(obj->ScaffoldBoardTypeS, QStringLiteral("冲压钢脚手板"));
    EXPECT_EQ(obj->STDofScaffoldBoard, 0.3);
    showAgain();
    EXPECT_EQ(page->edit("ed_Lraise")->text(), QStringLiteral("2.5"));
    EXPECT_EQ(page->list("cb_PriGirderTypeS")->currentText(), QStringLiteral("5   号槽钢"));
}

// Each page's picture button shows its picture in the picture window titled as the page says (or names it missing);
// hiding the page closes the window.
TEST_F(GroundPlatformPageTest, PictureButtonsOfBothPlatformsShowTheirPictures)
{
    struct Case
    {
        int kind;
        const char* button;
        QString title;
        QString file;
    };
    const std::vector<Case> cases{
        {8, "bt_Diagram", QStringLiteral("落地平台简图"), QStringLiteral("GroundPlat/diagram.bmp")},
        {17, "bt_Diagram", QStringLiteral("简图"), QStringLiteral("RaisePlat/simple.bmp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        if (c.kind != obj->TypeId) {
            shellDialogs().chooseNewObject = [&c](QWidget*) {
                return std::optional<ShellDialogs::NewObject>(ShellDialogs::NewObject{c.kind, QStringLiteral("2号")});
            };
            w->tree()->setCurrentItem(w->rootItem());
            main.command(QStringLiteral("Act_AddYsObj"))->trigger();
            ASSERT_EQ(w->currentObject()->TypeId, c.kind);
        }
        QWidget* shown = w->page(w->pageIndex());
        QTest::mouseClick(shown->findChild<QPushButton*>(QString::fromLatin1(c.button)), Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(expectPictureWindow(c.title, c.file));
    }
    EXPECT_TRUE(texts().isEmpty());
    w->tree()->setCurrentItem(w->rootItem());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownPictureWindow(QStringLiteral("简图")), nullptr);
}

} // namespace

using namespace ScreenshotTests;

// With YUNSHAN_SCREENSHOT_DIR set: the two platforms' pages in their project window.
TEST(Screenshots, PlatformPages)
{
    const QString dir = screenshotDir();
    if (dir.isEmpty()) {
        GTEST_SKIP() << "YUNSHAN_SCREENSHOT_DIR not set";
    }
    ScreenshotProject shots(dir);
    for (const auto& [k, name] : {std::pair{8, "page-ground-platform.png"}, std::pair{17, "page-raise-platform.png"}}) {
        shots.addObject(k, k == 8 ? QStringLiteral("3号楼落地平台") : QStringLiteral("3号楼卸料平台"));
        EXPECT_TRUE(shots.save(shots.main, name));
    }
}
