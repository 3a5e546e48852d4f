/*
 * Tests, with GoogleTest and QTest, the numeric line edit, the free input-check helpers and the
 * screen-layout store. Each test builds widgets and drives them by text, keystrokes or focus
 * changes. It then compares the resulting text, return values and error flags with the warnings
 * gathered in the TempHome message log. EditWindow supplies an active window for the tests that
 * need real focus moves. The layout test writes an INI file into the temporary home and reads it
 * back through ScreenLayouts.
 */
#include "TempHome.h"
#include "ui/InputChecks.h"
#include "ui/NumberEdit.h"
#include "ui/ScreenLayouts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A shown, active window with a numeric edit and a second control the focus can move to.
struct EditWindow
{
    // Declared first so it exists before edit and other are built with it as parent; both children
    // are deleted with it.
    QWidget window;
    NumberEdit* edit = new NumberEdit(&window);
    QLineEdit* other = new QLineEdit(&window);

    EditWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // Focus moves only behave as in use inside an active window; a failed wait is a non-fatal
        // failure, so the test still runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The edit starts focused so that moving focus to other triggers the edit's exit check.
        edit->setFocus();
    }
};

} // namespace

// Calls checkOnExit directly, without focus, so only the check's own normalising and range test
// are exercised.
TEST(NumberEdit, LeavingNormalisesAndChecksTheRange)
{
    struct Case
    {
        const char* name;
        NumberEdit::NumberType type;
        int decimals;
        double min, max;
        bool formatNumPoint;
        QString entry;
        QString textAfter;
        // Empty means the case must pass, set no error and log nothing.
        QString warning; // empty: passes
    };
    // Min equal to max turns the range off, so 99999 passes. At 2 decimals, 10.004 passes a
    // maximum of 10 but 10.006 does not, while 0 and 0.0009 still fail a minimum of 0.001. Empty
    // or lone-minus entries become a padded zero, and malformed ones become "0" with a warning.
    const Case cases[] = {
        {"no range when min equals max", NumberEdit::EditFloat, 2, 0, 0, false, "99999", "99999", ""},
        {"shown value within max", NumberEdit::EditFloat, 2, 0.001, 10, false, "10.004", "10.004", ""},
        {"shown value above max", NumberEdit::EditFloat, 2, 0.001, 10, false, "10.006", "10.006",
         "请输入 0.001 到 10 之间的实数！"},
        {"rounding to the minimum is not enough", NumberEdit::EditFloat, 2, 0.001, 10, false, "0", "0",
         "请输入 0.001 到 10 之间的实数！"},
        {"just below the minimum", NumberEdit::EditFloat, 2, 0.001, 10, false, "0.0009", "0.0009",
         "请输入 0.001 到 10 之间的实数！"},
        {"the minimum itself", NumberEdit::EditFloat, 2, 0.001, 10, false, "0.001", "0.001", ""},
        {"empty real", NumberEdit::EditFloat, 2, 0, 0, false, "", "0.0", ""},
        {"lone minus", NumberEdit::EditFloat, 2, 0, 0, false, " - ", "0.0", ""},
        {"empty real with fixed decimals", NumberEdit::EditFloat, 3, 0, 0, true, "", "0.000", ""},
        {"fixed decimals round", NumberEdit::EditFloat, 2, 0, 0, true, "1.005", "1.01", ""},
        {"not a number", NumberEdit::EditFloat, 2, 0, 0, false, "1.2.3", "0", "数据非法，自动置为0！"},
        {"empty integer", NumberEdit::EditInt, 2, 0, 0, false, "", "0", ""},
        {"integer in range", NumberEdit::EditInt, 2, 1, 5, false, "5", "5", ""},
        {"integer above range", NumberEdit::EditInt, 2, 1, 5, false, "6", "6", "请输入 1 到 5 之间的整数！"},
        {"integer below fractional minimum", NumberEdit::EditInt, 2, 0.5, 5, false, "0", "0",
         "请输入 1 到 5 之间的整数！"},
        {"integer with a point", NumberEdit::EditInt, 2, 0, 0, false, "1.5", "0", "数据非法，自动置为0！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh home per case keeps one case's warnings out of the next case's log.
        TempHome home;
        NumberEdit edit;
        edit.setNumberType(c.type);
        edit.setDecimals(c.decimals);
        edit.MinValue = c.min;
        edit.MaxValue = c.max;
        edit.FormatNumPoint = c.formatNumPoint;
        edit.setText(c.entry);
        const bool passed = edit.checkOnExit();
        EXPECT_EQ(edit.text(), c.textAfter);
        EXPECT_EQ(passed, c.warning.isEmpty());
        EXPECT_EQ(edit.hasError(), !c.warning.isEmpty());
        // A failing case must log exactly one warning.
        EXPECT_EQ(home.messages().texts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
    }
}

// Range 1..2: "5" fails and sets the error, and "1.5" passes and clears it.
TEST(NumberEdit, WithoutShowErrorNothingIsCheckedAndAPassingEntryClearsTheError)
{
    TempHome home;
    NumberEdit edit;
    edit.MinValue = 1;
    edit.MaxValue = 2;
    edit.setText(QStringLiteral("5"));
    EXPECT_FALSE(edit.checkOnExit());
    edit.setText(QStringLiteral("1.5"));
    EXPECT_TRUE(edit.checkOnExit());
    EXPECT_FALSE(edit.hasError());

    // With ShowError off, an empty entry is neither replaced by a zero nor warned about.
    edit.ShowError = false;
    edit.setText(QString());
    EXPECT_TRUE(edit.checkOnExit());
    EXPECT_EQ(edit.text(), QString());
    // The single message is the one from the refused "5".
    EXPECT_EQ(home.messages().texts().size(), 1);
}

// Floats keep digits, one point and a leading minus, and drop letters and commas. A minus typed
// after "5" lands at the cursor, not at the start, so it is dropped. Integers also drop the point,
// so "-1.5x-" becomes "-15".
TEST(NumberEdit, KeyFilterByNumberType)
{
    struct Case
    {
        NumberEdit::NumberType type;
        QString start;
        QString typed;
        QString result;
    };
    const Case cases[] = {
        {NumberEdit::EditFloat, "", "-1-2.3.4a,e", "-12.34"},
        {NumberEdit::EditFloat, "5", "-", "5"},
        {NumberEdit::EditInt, "", "-1.5x-", "-15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        NumberEdit edit;
        edit.setNumberType(c.type);
        edit.setText(c.start);
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(edit.text(), c.result);
    }
    NumberEdit edit;
    edit.setText(QStringLiteral("12"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("1"));

    // The system's decimal key (a comma under a comma-decimal locale) types the point the value is read with.
    NumberEdit real;
    real.setText(QString());
    // Under a comma-decimal locale the comma would otherwise be filtered. The second separator is
    // dropped because a point is already present.
    const QString separator = QLocale::system().decimalPoint();
    QTest::keyClicks(&real, QStringLiteral("1") + separator + QStringLiteral("5") + separator);
    EXPECT_EQ(real.text(), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(real.value(), 1.5);
}

// A new edit shows "0.00", allows 8 characters and has 2 decimals.
TEST(NumberEdit, ValueTypeAndDecimals)
{
    NumberEdit edit;
    EXPECT_EQ(edit.text(), QStringLiteral("0.00"));
    EXPECT_EQ(edit.maxLength(), 8);
    EXPECT_EQ(edit.decimals(), 2);

    edit.setValue(0.1 + 0.2);
    EXPECT_EQ(edit.text(), QStringLiteral("0.3"));
    EXPECT_DOUBLE_EQ(edit.value(), 0.3); // a double, not single precision
    edit.setText(QStringLiteral("12.5x"));
    // Unreadable text reads as 0 and is cleared from the edit.
    EXPECT_EQ(edit.value(), 0);
    EXPECT_EQ(edit.text(), QString());

    // A decimals count of 0 is ignored; the edit keeps 2.
    edit.setDecimals(0);
    EXPECT_EQ(edit.decimals(), 2);
    edit.setText(QStringLiteral("1.5"));
    // Switching to integers turns "1.5" into "0"; switching back pads "1.5" to the 2 decimals as
    // "1.50".
    edit.setNumberType(NumberEdit::EditInt);
    EXPECT_EQ(edit.text(), QStringLiteral("0"));
    edit.setText(QStringLiteral("1.5"));
    edit.setNumberType(NumberEdit::EditFloat);
    EXPECT_EQ(edit.text(), QStringLiteral("1.50"));
    edit.FormatNumPoint = true;
    edit.setDecimals(4);
    EXPECT_EQ(edit.text(), QStringLiteral("1.5000"));

    // padDecimals only pads a number that has a point and never cuts digits: "7" and "7.12345"
    // stay as they are, while "7." becomes "7.00".
    EXPECT_EQ(NumberEdit::padDecimals(QStringLiteral("7"), 3), QStringLiteral("7"));
    EXPECT_EQ(NumberEdit::padDecimals(QStringLiteral("7.12345"), 2), QStringLiteral("7.12345"));
    EXPECT_EQ(NumberEdit::padDecimals(QStringLiteral("7."), 2), QStringLiteral("7.00"));
}

// Range 0.2..2: "3" is refused on leaving. Focus returns with the entry selected, and the exit
// handler still runs after the check.
TEST(NumberEdit, ARefusedEntryKeepsTheFocusAndTheExitHandlerRunsAfterTheCheck)
{
    TempHome home;
    EditWindow w;
    w.edit->MinValue = 0.2;
    w.edit->MaxValue = 2;
    QStringList order;
    // The handler records the text it sees, so a single "3" shows it ran once, after the refused
    // entry.
    w.edit->setOnExit([&] { order << w.edit->text(); });
    w.edit->clear();
    QTest::keyClicks(w.edit, QStringLiteral("3"));
    w.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("请输入 0.2 到 2 之间的实数！")});
    EXPECT_TRUE(w.edit->hasFocus());
    EXPECT_EQ(w.edit->selectedText(), QStringLiteral("3"));
    EXPECT_EQ(order, QStringList{QStringLiteral("3")});

    home.messages().clear();
    // A valid entry lets focus leave with no message.
    w.edit->setText(QStringLiteral("1"));
    w.other->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(home.messages().texts().isEmpty());
    EXPECT_TRUE(w.other->hasFocus());
}

// Empty, unreadable and out-of-range entries each get their own warning. " 2 " is accepted, so
// surrounding spaces are allowed, and the integer check refuses "1.5" outright.
TEST(InputChecks, RealAndIntegerChecksWarnAndKeepTheFocus)
{
    struct Case
    {
        bool integer;
        QString text;
        double min, max;
        QString warning; // empty: accepted
    };
    const Case cases[] = {
        {false, "", 0, 1, "输入不能为空！"},
        {false, "abc", 0, 1, "输入数据出错，或超出数据范围！"},
        {false, "0.19", 0.2, 2, "请输入 0.2 到 2 之间的数！"},
        {false, "2.01", 0.2, 2, "请输入 0.2 到 2 之间的数！"},
        {false, " 2 ", 0.2, 2, ""},
        {true, "", 1, 10, "输入不能为空！"},
        {true, "1.5", 1, 10, "请输入一个整数，或超出数据范围！"},
        {true, "11", 1, 10, "请输入 1 到 10 之间的整数！"},
        {true, "10", 1, 10, ""},
    };
    TempHome home;
    EditWindow w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        home.messages().clear();
        // The flag is preset opposite to the expected result, so the check at hasInputError proves
        // it is both set and cleared.
        setInputError(!c.warning.isEmpty()); // the check clears a flag left from before
        w.other->setFocus();
        w.other->setText(c.text);
        const bool ok = c.integer ? checkIntInput(w.other, static_cast<int>(c.min), static_cast<int>(c.max))
                                  : checkRealInput(w.other, c.min, c.max);
        EXPECT_EQ(ok, c.warning.isEmpty());
        EXPECT_EQ(hasInputError(), !c.warning.isEmpty());
        EXPECT_EQ(home.messages().texts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        if (!ok) {
            EXPECT_TRUE(w.other->hasFocus());
            EXPECT_EQ(w.other->selectedText(), c.text);
        }
    }
}

// Direct child line edits get the numeric key filter and a limit of 10 characters. Each change to
// a direct child control calls the mark callback. The edit nested in the group box is left alone.
TEST(InputChecks, EditCheckOnControlsFiltersMarksAndChecksOnEnter)
{
    TempHome home;
    QWidget container;
    auto* edit = new QLineEdit(&container);
    auto* combo = new QComboBox(&container);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    auto* check = new QCheckBox(&container);
    auto* group = new QGroupBox(&container);
    auto* inner = new QLineEdit(group); // not a direct child: left alone
    int marks = 0;
    editCheckOnControls(&container, [&] { ++marks; });
    // A duplicate hookup would double every mark, giving 8 instead of 4 below.
    editCheckOnControls(&container, [&] { ++marks; }); // a second call adds nothing
    setExitHandler(edit, [edit] { checkRealInput(edit, 1, 5); });

    // '1', '2', '.' and '5' are kept, giving four changes and four marks; 'a', the space and the
    // non-leading minus are dropped.
    QTest::keyClicks(edit, QStringLiteral("1a-2.5 "));
    EXPECT_EQ(edit->text(), QStringLiteral("12.5"));
    EXPECT_EQ(edit->maxLength(), 10);
    EXPECT_EQ(marks, 4);
    combo->setCurrentIndex(1);
    EXPECT_EQ(marks, 5);
    QTest::keyClicks(inner, QStringLiteral("x"));
    EXPECT_EQ(inner->text(), QStringLiteral("x"));
    EXPECT_EQ(marks, 5);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(check, &focusIn);
    EXPECT_EQ(marks, 6);

    // Return runs the exit handler, which refuses 12.5 against 1..5.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("请输入 1 到 5 之间的数！")});
    EXPECT_TRUE(hasInputError());
}

// True from checkEditsOnClose means the close is stopped. The hidden edit is skipped, and the edit
// without a handler is never checked.
TEST(InputChecks, CheckEditsOnCloseStopsAtTheFirstRejectedVisibleEdit)
{
    TempHome home;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* hidden = new QLineEdit(QStringLiteral("99"), &window);
    auto* good = new QLineEdit(QStringLiteral("3"), &window);
    auto* numeric = new NumberEdit(&window);
    auto* bad = new QLineEdit(QStringLiteral("9"), &window);
    auto* unchecked = new QLineEdit(QStringLiteral("x"), &window);
    for (QWidget* w : {static_cast<QWidget*>(hidden), static_cast<QWidget*>(good), static_cast<QWidget*>(numeric),
                       static_cast<QWidget*>(bad), static_cast<QWidget*>(unchecked)}) {
        layout->addWidget(w);
    }
    for (QLineEdit* e : {hidden, good, bad}) {
        setExitHandler(e, [e] { checkRealInput(e, 1, 5); });
    }
    window.show();
    hidden->hide();
    // One warning shows the walk stopped at the refused "9" without going on.
    EXPECT_TRUE(checkEditsOnClose(&window));
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("请输入 1 到 5 之间的数！")});

    bad->setText(QStringLiteral("4"));
    home.messages().clear();
    EXPECT_FALSE(checkEditsOnClose(&window));
    EXPECT_TRUE(home.messages().texts().isEmpty());

    // A numeric edit that refuses its entry keeps the dialog open too.
    numeric->MinValue = 1;
    numeric->MaxValue = 2;
    numeric->setText(QStringLiteral("7"));
    // The NumberEdit's own check also stops the close.
    EXPECT_TRUE(checkEditsOnClose(&window));
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("请输入 1 到 2 之间的实数！")});
}

TEST(ScreenLayouts, AppliesTheEntriesOfTheScreenSection)
{
    TempHome home;
    QWidget form;
    form.setObjectName(QStringLiteral("frm"));
    auto* group = new QGroupBox(&form);
    group->setObjectName(QStringLiteral("grp"));
    auto* edit = new QLineEdit(group);
    edit->setObjectName(QStringLiteral("ed"));
    auto* button = new QPushButton(&form);
    button->setObjectName(QStringLiteral("btn"));
    auto* label = new QLabel(&form);
    label->setObjectName(QStringLiteral("lbl"));
    auto* unnamed = new QLabel(&form);
    group->setGeometry(1, 2, 300, 200);
    label->setGeometry(5, 6, 7, 8);
    unnamed->setGeometry(9, 9, 9, 9);

    // These keys join the grandparent, parent and own object names; "nil" stands where a parent is
    // missing.
    EXPECT_EQ(ScreenLayouts::keyOf(edit), QStringLiteral("frm>grp>ed"));
    EXPECT_EQ(ScreenLayouts::keyOf(button), QStringLiteral("nil>frm>btn"));
    EXPECT_EQ(ScreenLayouts::keyOf(&form), QStringLiteral("nil>frm"));

    // Sections are named by screen size. Values are read as top, left, height, width, then an
    // optional font family and size, so "10,20,30,40" gives QRect(20, 10, 40, 30).
    writeFile(home.file(QStringLiteral("config.ini")),
              "[800*600]\r\nnil>frm>btn=1,1,1,1\r\n"
              "[1024*768]\r\nfrm>grp>ed=10,20,30,40,Serif,11\r\n"
              "nil>frm>btn=5,6,25,80,,\r\n"
              "nil>frm>lbl=x,1,2,3\r\n"
              "nil>frm>grp=1,2,3,4,Serif,zz\r\n");
    ScreenLayouts store;
    store.InifileName = home.file(QStringLiteral("config.ini"));
    store.YsOwnerForm = &form;
    store.ScreenWidth = 1024;
    store.ScreenHeight = 768;
    ASSERT_TRUE(store.load());
    // The section name comes from ScreenWidth and ScreenHeight.
    EXPECT_EQ(store.SectionName, QStringLiteral("1024*768"));
    EXPECT_EQ(edit->geometry(), QRect(20, 10, 40, 30));
    EXPECT_EQ(edit->font().family(), QStringLiteral("Serif"));
    EXPECT_EQ(edit->font().pointSize(), 11);
    EXPECT_EQ(button->geometry(), QRect(6, 5, 80, 25));
    // A malformed entry leaves its control as designed; a group carries no font.
    EXPECT_EQ(label->geometry(), QRect(5, 6, 7, 8));
    EXPECT_EQ(group->geometry(), QRect(2, 1, 4, 3));

    // A screen without a section changes nothing; saving and loading again gives the same layout.
    store.ScreenWidth = 1280;
    edit->setGeometry(3, 4, 50, 20);
    ASSERT_TRUE(store.load());
    EXPECT_EQ(edit->geometry(), QRect(3, 4, 50, 20));
    ASSERT_TRUE(store.save());
    edit->setGeometry(0, 0, 1, 1);
    ASSERT_TRUE(store.load());
    EXPECT_EQ(edit->geometry(), QRect(3, 4, 50, 20));
    // A control with no object name has no key and is never moved.
    EXPECT_EQ(unnamed->geometry(), QRect(9, 9, 9, 9));

    // The program's config.ini is loaded when present, and its absence is not an error.
    ScreenLayouts::loadLayout(&form);
    QFile::remove(home.file(QStringLiteral("config.ini")));
    ScreenLayouts::loadLayout(&form);
}
