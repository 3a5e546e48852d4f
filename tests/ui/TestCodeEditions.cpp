// The code editions in the windows: the edition list of every parameter page, the edition a new object takes from
// its project, the project attribute dialog's list, and the values the load dialog and its wind dialogs show.
#include "PageTestSupport.h"
#include "TempHome.h"
#include "WhenModal.h"
#include "calc/ground/FloorStandingScaffold.h"
#include "core/CodeEdition.h"
#include "core/NumberText.h"
#include "core/Project.h"
#include "refdata/ReferenceData.h"
#include "refdata/ReferenceTables.h"
#include "report/CalculationObject.h"
#include "ui/LoadDialog.h"
#include "ui/ParameterPage.h"
#include "ui/ProjectAttributesDialog.h"
#include "ui/ScaffoldFrame.h"
#include "ui/WindHeightDialog.h"
#include "ui/WindShapeDialog.h"
#include "ui/ground/FloorStandingScaffoldPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace PageTests;

const QStringList kEditionItems{QStringLiteral("2001版（JGJ130-2001等）"), QStringLiteral("2022版（GB 55023-2022等）")};

QComboBox* editionListOf(const ParameterPage* page)
{
    return page->findChild<QComboBox*>(QStringLiteral("cb_CodeEdition"));
}

void setEdition(ProjectObject* obj, qint32 edition)
{
    auto* calc = dynamic_cast<CalculationObject*>(obj);
    ASSERT_NE(calc, nullptr);
    calc->CodeEdition = edition;
}

// Every stored value of an object but its edition, as "key=value".
QStringList storedValuesBesidesEdition(const ProjectObject& obj)
{
    QStringList values;
    for (const auto& b : obj.bindings().entries()) {
        if (b.key != codeEditionKey()) {
            values << b.key + QLatin1Char('=') + b.get(obj).toText();
        }
    }
    return values;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

class CodeEditionWindowTest : public ProjectWindowTest
{
protected:
    ParameterPage* shownPage() const { return w->page(w->pageIndex()); }
    QComboBox* shownList() const { return editionListOf(shownPage()); }

    QTreeWidgetItem* itemOf(const QString& caption) const
    {
        return w->tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }
    void selectNode(const QString& caption) { w->tree()->setCurrentItem(itemOf(caption)); }
    // Adds an object of `kind` below the root and gives it `edition`, as if it had been read from a file so; its
    // page is shown afresh.
    ProjectObject* addStored(int kind, const QString& caption, qint32 edition)
    {
        w->tree()->setCurrentItem(w->rootItem());
        addObject(kind, caption);
        ProjectObject* obj = w->currentObject();
        setEdition(obj, edition);
        w->refreshPage(obj);
        return obj;
    }
    // The attribute dialog as the user fills it: `edition` chosen in its list, then 确定.
    void setProjectEditionThroughTheDialog(qint32 edition)
    {
        shellDialogs().editAttributes = [edition](Project& p, QWidget* parent) {
            ProjectAttributesDialog dialog(p, parent);
            dialog.cbb_CodeEdition1->setCurrentIndex(dialog.cbb_CodeEdition1->findData(edition));
            return dialog.confirm();
        };
        ASSERT_TRUE(w->editAttributes());
    }
};

// The list sits in the button bar of the one page class every kind's page derives from: on each kind's page it is
// the only one, shown above the commands at the same distance, and it shows the edition of a new object of a new
// project (2022). Folders and the kinds without a page show none.
TEST_F(CodeEditionWindowTest, EveryKindsPageShowsTheEditionAboveItsCommandsAndNoOtherNodeDoes)
{
    std::optional<int> distance;
    for (int kind : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
        SCOPED_TRACE(kind);
        w->tree()->setCurrentItem(w->rootItem());
        addObject(kind, QStringLiteral("对象%1").arg(kind));
        ASSERT_EQ(w->currentObject()->TypeId, kind);
        settle();
        ParameterPage* page = shownPage();
        ASSERT_NE(page, nullptr);
        const auto lists = page->findChildren<QComboBox*>(QStringLiteral("cb_CodeEdition"));
        ASSERT_EQ(lists.size(), 1);
        QComboBox* list = lists.first();
        EXPECT_EQ(list, page->editionList());
        EXPECT_EQ(list->parentWidget(), page);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(itemsOf(list), kEditionItems);
        EXPECT_EQ(list->itemData(0).toInt(), kEdition2001);
        EXPECT_EQ(list->itemData(1).toInt(), kEdition2022);
        EXPECT_EQ(list->currentData().toInt(), kEdition2022);
        EXPECT_EQ(editionOf(*w->currentObject()), kEdition2022);

        auto* label = page->findChild<QLabel*>(QStringLiteral("lbl_CodeEdition"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("执行规范："));
        EXPECT_EQ(label->buddy(), list);
        EXPECT_TRUE(label->isVisible());

        auto* calculate = page->findChild<QToolButton*>(QStringLiteral("bt_Calculate"));
        ASSERT_NE(calculate, nullptr);
        EXPECT_EQ(calculate->parentWidget(), page);
        EXPECT_LE(list->geometry().bottom(), calculate->geometry().top());
        EXPECT_LT(calculate->geometry().top() - list->geometry().top(), 3 * calculate->height());
        if (!distance) {
            distance = calculate->geometry().top() - list->geometry().top();
        } else {
            EXPECT_EQ(calculate->geometry().top() - list->geometry().top(), *distance);
        }
    }

    auto noListShown = [this] {
        for (const QComboBox* list : w->findChildren<QComboBox*>(QStringLiteral("cb_CodeEdition"))) {
            EXPECT_FALSE(list->isVisible());
        }
    };
    w->tree()->setCurrentItem(w->rootItem());
    shellDialogs().askFolderName = [](QWidget*) { return std::optional<QString>(QStringLiteral("一区")); };
    main.command(QStringLiteral("Act_AddFileFolder"))->trigger();
    ASSERT_NE(w->currentObject(), nullptr);
    EXPECT_TRUE(w->currentObject()->isFolder());
    EXPECT_EQ(w->pageIndex(), 0);
    noListShown();
    w->tree()->setCurrentItem(w->rootItem());
    noListShown();
    for (int kind : {18, 19}) {
        SCOPED_TRACE(kind);
        addObject(kind, QStringLiteral("对象%1").arg(kind));
        ASSERT_EQ(w->currentObject()->TypeId, kind);
        EXPECT_EQ(w->pageIndex(), 0);
        noListShown();
        w->tree()->setCurrentItem(w->rootItem());
    }
}

// Each object shows its own edition, whichever was shown before on the same page; a stored value no edition has
// shows no selection, and a write-back keeps it until the user chooses one. The dialogs the page opens see the
// edition shown.
TEST_F(CodeEditionWindowTest, TheListFollowsTheObjectShownAndKeepsAnEditionItDoesNotKnow)
{
    addStored(2, QStringLiteral("甲"), kEdition2022);
    addStored(2, QStringLiteral("乙"), kEdition2001);
    ProjectObject* unknown = addStored(2, QStringLiteral("丙"), 1999);
    addStored(5, QStringLiteral("丁"), kEdition2001);

    const struct
    {
        const char* caption;
        int index;
        qint32 edition;
    } shown[] = {{"甲", 1, kEdition2022}, {"乙", 0, kEdition2001}, {"丙", -1, 1999},
                 {"丁", 0, kEdition2001}, {"甲", 1, kEdition2022}, {"丙", -1, 1999}};
    for (const auto& c : shown) {
        SCOPED_TRACE(c.caption);
        selectNode(QString::fromUtf8(c.caption));
        ASSERT_EQ(w->currentObject()->Caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(shownList()->currentIndex(), c.index);
        EXPECT_EQ(shownPage()->codeEdition(), c.edition);
        EXPECT_FALSE(w->currentObject()->Modified);
    }

    // 丙 is shown: its page writes back on every request and keeps 1999
    ASSERT_EQ(w->currentObject(), unknown);
    ASSERT_TRUE(w->commitPage(unknown->TypeId));
    EXPECT_EQ(editionOf(*unknown), 1999);
    EXPECT_EQ(shownList()->currentIndex(), -1);
    shownList()->setCurrentIndex(shownList()->findData(kEdition2022));
    EXPECT_TRUE(unknown->Modified);
    ASSERT_TRUE(w->commitPage(unknown->TypeId));
    EXPECT_EQ(editionOf(*unknown), kEdition2022);
}

// A page that writes back only an edited object: choosing an edition is an edit, so the next command writes it, and
// nothing else the object stores changes with it.
TEST_F(CodeEditionWindowTest, ChoosingAnEditionIsAnEditThatChangesNothingElse)
{
    for (int kind : {5, 2, 17}) {
        SCOPED_TRACE(kind);
        ProjectObject* obj = addStored(kind, QStringLiteral("架%1").arg(kind), kEdition2022);
        const QStringList before = storedValuesBesidesEdition(*obj);
        ASSERT_FALSE(obj->Modified);
        QComboBox* list = shownList();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        EXPECT_EQ(list->currentData().toInt(), kEdition2001);
        EXPECT_TRUE(obj->Modified);
        EXPECT_EQ(editionOf(*obj), kEdition2022); // not before the write-back
        ASSERT_TRUE(w->commitPage(kind));
        EXPECT_EQ(editionOf(*obj), kEdition2001);
        EXPECT_FALSE(obj->Modified);
        EXPECT_EQ(storedValuesBesidesEdition(*obj), before);
    }
}

using GroundEditionTest = PageTest<FloorStandingScaffold, FloorStandingScaffoldPage, 2>;

// The edition goes with the page's other entries: a write-back that refuses one of them leaves the edition as it
// was too; mended, the book is written and the edition chosen is stored.
TEST_F(GroundEditionTest, TheEditionIsWrittenOnlyByAWriteBackThatSucceeds)
{
    QComboBox* list = editionListOf(page);
    ASSERT_EQ(obj->CodeEdition, kEdition2022);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    ASSERT_EQ(list->currentData().toInt(), kEdition2001);
    page->frame()->edit("ed_high")->setText(QStringLiteral("3"));
    calculate();
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("请输入 5 到 100 之间的数！")});
    EXPECT_EQ(obj->CodeEdition, kEdition2022);
    EXPECT_TRUE(obj->Modified);
    EXPECT_EQ(list->currentData().toInt(), kEdition2001); // the choice waits with the other entries

    page->frame()->edit("ed_high")->setText(QStringLiteral("36"));
    calculate();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(obj->CodeEdition, kEdition2001);
    EXPECT_EQ(obj->ExPara.high, 36);
    EXPECT_FALSE(obj->Modified);
}

// A new object takes the edition of its project: 2022 in a new project, 2001 once the attribute dialog set that,
// while the objects already there keep theirs. A project whose edition names none makes no object.
TEST_F(CodeEditionWindowTest, ANewObjectTakesTheProjectsEdition)
{
    ASSERT_EQ(w->project().CodeEdition, kEdition2022);
    addObject(3, QStringLiteral("悬挑一"));
    ProjectObject* first = w->currentObject();
    EXPECT_EQ(editionOf(*first), kEdition2022);

    setProjectEditionThroughTheDialog(kEdition2001);
    EXPECT_EQ(w->project().CodeEdition, kEdition2001);
    EXPECT_EQ(editionOf(*first), kEdition2022);
    w->tree()->setCurrentItem(w->rootItem());
    addObject(3, QStringLiteral("悬挑二"));
    EXPECT_EQ(editionOf(*w->currentObject()), kEdition2001);
    EXPECT_EQ(shownList()->currentData().toInt(), kEdition2001);
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();

    w->project().CodeEdition = 1999;
    w->tree()->setCurrentItem(w->rootItem());
    const int children = w->rootItem()->childCount();
    addObject(3, QStringLiteral("悬挑三"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("工程的执行规范版本1999无法识别")});
    EXPECT_EQ(w->rootItem()->childCount(), children);
    EXPECT_EQ(w->currentObject(), nullptr); // the root stays selected
    EXPECT_EQ(itemOf(QStringLiteral("悬挑三")), nullptr);
    // a folder has no edition and is made all the same
    shellDialogs().askFolderName = [](QWidget*) { return std::optional<QString>(QStringLiteral("一区")); };
    main.command(QStringLiteral("Act_AddFileFolder"))->trigger();
    EXPECT_EQ(w->rootItem()->childCount(), children + 1);
}

// The load dialog of a scaffold page shows the values of the edition chosen on the page.
TEST_F(CodeEditionWindowTest, TheScaffoldPagesOpenTheLoadDialogInTheEditionShown)
{
    for (int kind : {2, 3, 4}) {
        SCOPED_TRACE(kind);
        addStored(kind, QStringLiteral("架%1").arg(kind), kEdition2022);
        auto* button = shownPage()->findChild<QPushButton*>(QStringLiteral("bt_LoadPara"));
        ASSERT_NE(button, nullptr);
        withDialog<LoadDialog>(button, [](LoadDialog& d) { EXPECT_TRUE(d.Ed_uz->isReadOnly()); });
        shownList()->setCurrentIndex(shownList()->findData(kEdition2001));
        withDialog<LoadDialog>(button, [](LoadDialog& d) { EXPECT_FALSE(d.Ed_uz->isReadOnly()); });
    }
}

// ---- the project attribute dialog ----

// The list below 结构类型 shows the project's edition; a value no edition has shows none, and 确定 is refused until
// one is chosen. 确定 writes the edition chosen.
TEST(ProjectAttributesDialogEdition, ShowsTheProjectsEditionAndRefusesNone)
{
    const struct
    {
        qint32 stored;
        int index;
    } cases[] = {{kEdition2001, 0}, {kEdition2022, 1}, {1999, -1}, {0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TempHome home;
        Project p;
        p.prjname = QStringLiteral("住宅楼");
        p.CodeEdition = c.stored;
        ProjectAttributesDialog dialog(p);
        EXPECT_EQ(itemsOf(dialog.cbb_CodeEdition1), kEditionItems);
        EXPECT_EQ(dialog.cbb_CodeEdition1->itemData(0).toInt(), kEdition2001);
        EXPECT_EQ(dialog.cbb_CodeEdition1->itemData(1).toInt(), kEdition2022);
        EXPECT_EQ(dialog.cbb_CodeEdition1->currentIndex(), c.index);
        if (c.index >= 0) {
            ASSERT_TRUE(dialog.confirm());
            EXPECT_EQ(p.CodeEdition, c.stored);
            EXPECT_TRUE(home.messages().texts().isEmpty());
            continue;
        }
        dialog.ed1->setText(QStringLiteral("办公楼"));
        EXPECT_FALSE(dialog.confirm());
        EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("请选择新建对象执行规范！")});
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(p.CodeEdition, c.stored);
        EXPECT_EQ(p.prjname, QStringLiteral("住宅楼")); // nothing copied
        EXPECT_FALSE(p.Modified);
        dialog.cbb_CodeEdition1->setCurrentIndex(1);
        ASSERT_TRUE(dialog.confirm());
        EXPECT_EQ(p.CodeEdition, kEdition2022);
        EXPECT_EQ(p.prjname, QStringLiteral("办公楼"));
    }
}

TEST(ProjectAttributesDialogEdition, TheEditionChosenIsShownAgainAndCancelKeepsTheStoredOne)
{
    TempHome home;
    Project p;
    p.prjname = QStringLiteral("住宅楼");
    {
        ProjectAttributesDialog dialog(p);
        EXPECT_EQ(dialog.cbb_CodeEdition1->currentData().toInt(), kEdition2022); // a new project's
        dialog.cbb_CodeEdition1->setCurrentIndex(0);
        ASSERT_TRUE(dialog.confirm());
    }
    EXPECT_EQ(p.CodeEdition, kEdition2001);
    {
        ProjectAttributesDialog dialog(p);
        EXPECT_EQ(dialog.cbb_CodeEdition1->currentData().toInt(), kEdition2001);
        dialog.cbb_CodeEdition1->setCurrentIndex(1);
        dialog.reject();
    }
    EXPECT_EQ(p.CodeEdition, kEdition2001);
}

TEST(ProjectAttributesDialogEdition, TheListSitsBelowTheStructureType)
{
    Project p;
    ProjectAttributesDialog dialog(p);
    dialog.show();
    settle();
    const QRect type = dialog.cbb_StructureType1->geometry();
    const QRect edition = dialog.cbb_CodeEdition1->geometry();
    EXPECT_EQ(edition.left(), type.left());
    EXPECT_GT(edition.top(), type.bottom());
    EXPECT_LT(edition.top(), dialog.edt_StructureArea1->geometry().top());
    auto* label = qobject_cast<QLabel*>(
        static_cast<QGridLayout*>(dialog.layout()->itemAt(0)->layout())->itemAtPosition(3, 2)->widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("新建对象执行规范:"));
    EXPECT_EQ(label->buddy(), dialog.cbb_CodeEdition1);
}

// ---- the load dialog and its wind dialogs ----

LoadDialogFrame frameOf(qint32 edition)
{
    LoadDialogFrame frame;
    frame.erectionHeightText = QStringLiteral("24");
    frame.edition = edition;
    return frame;
}

// The load dialog on default copies (μz 0.84 stored, height 18.6 m, terrain C) with its sub-dialogs scripted.
class EditionLoadPara : public LoadDialog
{
public:
    explicit EditionLoadPara(qint32 edition)
        : LoadDialog(DeadLoads{}, LiveLoads{}, OtherLoads{}, WindSettings{}, true, frameOf(edition))
    { }
    std::function<bool(QDialog&)> script;

protected:
    bool runSubDialog(QDialog& dialog) override
    {
        dialog.show();
        return script(dialog);
    }
};

// What each edition shows: μz (2022: Uz2022 at 20 m, class C, and at 15 m, class A; read only, the stored μz kept),
// w0 of 杭州市, and the railing weight of 栏杆竹串片. 2001 is as it always was.
TEST(LoadDialogEdition, TheDialogShowsTheValuesOfItsEdition)
{
    const struct
    {
        qint32 edition;
        bool uzReadOnly;
        const char* uzShown;
        const char* uzAfterSubDialog;
        const char* wo;
        const char* railing;
        double uzStored;
        const char* shapeNote;
        const char* gk; // double rows, h 1.8 m, la 1.5 m: JGJ130-2001's table, JGJ 130-2011 Table A.0.1
    } cases[] = {
        {kEdition2001, false, "0.84", "1.52", "0.45", "0.14", 1.52, "表4.2.4", "0.1248"},
        {kEdition2022, true, "0.74", "1.42", "0.3", "0.17", 0.84, "表4.2.6", "0.1295"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        TempHome home;
        EditionLoadPara d(c.edition);
        d.show();
        EXPECT_EQ(d.Ed_uz->isReadOnly(), c.uzReadOnly);
        EXPECT_EQ(d.ed_poleDeadWeight->text(), QString::fromUtf8(c.gk));
        EXPECT_EQ(d.Ed_uz->text(), QString::fromUtf8(c.uzShown));

        d.script = [&c](QDialog& sub) {
            auto& high = dynamic_cast<WindHeightDialog&>(sub);
            EXPECT_EQ(high.lbl_uz != nullptr, c.edition == kEdition2022);
            high.cb_coarse->setCurrentIndex(0);
            high.ed_High->setText(QStringLiteral("12"));
            if (high.lbl_uz) {
                EXPECT_EQ(high.lbl_uz->text(), QString::fromUtf8(c.uzAfterSubDialog));
            }
            return high.confirm();
        };
        d.editHeightFactor();
        EXPECT_EQ(d.Ed_uz->text(), QString::fromUtf8(c.uzAfterSubDialog));
        d.script = [&c](QDialog& sub) {
            auto& mod = dynamic_cast<WindShapeDialog&>(sub);
            EXPECT_TRUE(mod.lbl_note->text().contains(QString::fromUtf8(c.shapeNote)));
            return mod.confirm();
        };
        d.editShapeFactor();

        d.cb_Province->setCurrentIndex(d.cb_Province->findText(QStringLiteral("北京")));
        d.cb_Province->setCurrentIndex(d.cb_Province->findText(QStringLiteral("浙江")));
        EXPECT_EQ(d.CB_area->currentText(), QStringLiteral("杭州市"));
        EXPECT_EQ(d.Ed_Wo->text(), QString::fromUtf8(c.wo));
        d.CB_area->setCurrentIndex(d.CB_area->findText(QStringLiteral("临安县天目山")));
        d.CB_area->setCurrentIndex(d.CB_area->findText(QStringLiteral("杭州市")));
        EXPECT_EQ(d.Ed_Wo->text(), QString::fromUtf8(c.wo));
        d.cb_BalusterType->setCurrentIndex(1);
        EXPECT_EQ(d.ed_BalusterDeadWeight->text(), QString::fromUtf8(c.railing));

        ASSERT_TRUE(d.confirm());
        EXPECT_DOUBLE_EQ(d.windLoad().Uz, c.uzStored);
        EXPECT_DOUBLE_EQ(d.windLoad().High, 12);
        EXPECT_EQ(d.windLoad().Coarse, 0);
        EXPECT_DOUBLE_EQ(d.windLoad().Wo, *textToReal(QString::fromUtf8(c.wo)));
        EXPECT_EQ(d.windLoad().District, QStringLiteral("杭州市"));
        EXPECT_DOUBLE_EQ(d.staticLoad().BalusterDeadWeight, *textToReal(QString::fromUtf8(c.railing)));
        EXPECT_TRUE(home.messages().texts().isEmpty()) << home.messages().texts().join('|').toStdString();
    }
}

// A database without the 2022 tables (an administrator's copy made before they were shipped): the 2022 dialog shows
// none of their values, makes none up, and still closes once the engineer typed what is missing.
TEST(LoadDialogEdition, WithoutThe2022TablesNothingIsShownAndTheStoredValuesStay)
{
    TempHome home;
    closeReferenceData();
    ASSERT_TRUE(referenceData().isOpen()) << referenceData().openError().toStdString();
    ASSERT_TRUE(ReferenceTables::useEditedCopy());
    struct Restore
    {
        ~Restore()
        {
            ReferenceTables::restoreShipped();
            closeReferenceData();
        }
    } restore;
    for (const char* table : {"Uz2022", "Wo2022", "DeadWeightOfHandrail2022"}) {
        referenceData().execSql(QStringLiteral("drop table %1").arg(QString::fromLatin1(table)));
    }

    EditionLoadPara d(kEdition2022);
    d.show();
    EXPECT_EQ(d.Ed_uz->text(), QString());
    EXPECT_EQ(d.Ed_Wo->text(), QStringLiteral("0.55")); // the stored values until a place or a type is chosen
    EXPECT_EQ(d.ed_BalusterDeadWeight->text(), QStringLiteral("0.11"));
    d.script = [](QDialog& sub) {
        auto& high = dynamic_cast<WindHeightDialog&>(sub);
        EXPECT_NE(high.lbl_uz, nullptr);
        EXPECT_EQ(high.lbl_uz->text(), QString());
        return high.confirm();
    };
    d.editHeightFactor();
    EXPECT_EQ(d.Ed_uz->text(), QString());
    d.cb_Province->setCurrentIndex(d.cb_Province->findText(QStringLiteral("浙江")));
    EXPECT_EQ(d.Ed_Wo->text(), QString());
    d.cb_BalusterType->setCurrentIndex(2);
    EXPECT_EQ(d.ed_BalusterDeadWeight->text(), QString());
    EXPECT_TRUE(home.messages().texts().isEmpty());

    EXPECT_FALSE(d.confirm());
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("输入不能为空！")});
    d.Ed_Wo->setText(QStringLiteral("0.35"));
    d.ed_BalusterDeadWeight->setText(QStringLiteral("0.16"));
    home.messages().clear();
    ASSERT_TRUE(d.confirm()) << home.messages().texts().join('|').toStdString();
    EXPECT_DOUBLE_EQ(d.windLoad().Uz, WindSettings{}.Uz);
    EXPECT_DOUBLE_EQ(d.windLoad().Wo, 0.35);
    EXPECT_DOUBLE_EQ(d.staticLoad().BalusterDeadWeight, 0.16);
}

} // namespace
