/*
 * Edits a Project's attributes in a modal dialog. The constructor builds the controls, and
 * fillFromProject copies the project into them. confirm checks every field before it copies them
 * all back at once and accepts. limitDescription runs on each memo change and keeps the
 * description within a GBK byte limit by reverting to the last text that fit. A password typed
 * twice is held pending by savePassword and reaches the project only through confirm. Stored
 * descriptions use CR-terminated lines, and these are converted to and from the memo's
 * newline-separated text.
 */
#include "ProjectAttributesDialog.h"

#include "DialogFace.h"
#include "EditionList.h"
#include "core/Clock.h"
#include "core/Gbk.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/Project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// One fixed Chinese (China) locale is used both to write and to parse the stored date text, so the
// short format does not follow the system locale.
const QLocale& dateLocale()
{
    static const QLocale locale(QLocale::Chinese, QLocale::China);
    return locale;
}

// The locale's short format is tried first, then each listed pattern in turn until one gives a
// valid date. For example, "2020.3.5" is read by "yyyy.M.d" unless an earlier format accepts it.
// Text that none of them reads, including empty text, falls back to today's date.
QDate dateFromText(const QString& text)
{
    const QString t = text.trimmed();
    QDate date = dateLocale().toDate(t, QLocale::ShortFormat);
    for (const char* format : {"yyyy/M/d", "yyyy-M-d", "yyyy.M.d", "yy/M/d", "yy-M-d"}) {
        if (date.isValid()) {
            break;
        }
        date = QDate::fromString(t, QLatin1String(format));
    }
    return date.isValid() ? date : Clock::today();
}

// Zero shows as an empty field, and confirm reads an empty field back as 0, so a zero value
// survives the round trip as a blank.
QString numberField(double value)
{
    return value == 0 ? QString() : realToText(value);
}

// The validator only lets digits (and '.' when `decimals` is set) be typed, up to 10 or 5
// characters. Text such as "1.2.3" can still be typed, so confirm converts each entry with
// textToReal and refuses what does not convert.
QLineEdit* numericEdit(QWidget* parent, bool decimals)
{
    auto* edit = new QLineEdit(parent);
    const QRegularExpression allowed(decimals ? QStringLiteral("[0-9.]*") : QStringLiteral("[0-9]*"));
    edit->setValidator(new QRegularExpressionValidator(allowed, edit));
    edit->setMaxLength(decimals ? 10 : 5);
    return edit;
}

QLabel* fieldLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

ProjectAttributesDialog::ProjectAttributesDialog(Project& project, QWidget* parent)
    : QDialog(parent)
    , m_project(project)
{
    setWindowTitle(QStringLiteral("工程属性"));
    applyDialogFont(this);

    ed1 = new QLineEdit(this);
    ed2 = new QLineEdit(this);
    ed2->setMaxLength(12);
    ed3 = new QLineEdit(this);
    ed3->setMaxLength(12);
    dt1 = new QDateEdit(this);
    dt1->setCalendarPopup(true);
    dt1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    cbb_StructureType1 = new QComboBox(this);
    cbb_StructureType1->addItems(
        {QStringLiteral("框架"), QStringLiteral("砖混"), QStringLiteral("框剪"), QStringLiteral("剪力墙")});
    cbb_CodeEdition1 = new QComboBox(this);
    fillEditionList(cbb_CodeEdition1);
    edt_BuildHigh1 = numericEdit(this, true);
    edt_StructureArea1 = numericEdit(this, true);
    edt_Floor_High1 = numericEdit(this, true);
    edt_TimeOfProject1 = numericEdit(this, false);
    edt_ConsructionUnit1 = new QLineEdit(this);
    chk1 = new QCheckBox(QStringLiteral("工程基本信息写入计算书"), this);

    // Labels sit in columns 0 and 2, and fields sit in columns 1 and 3. The two field columns
    // share spare width equally and are at least 130 px wide. The name, the construction unit and
    // the check box span columns 1 to 3.
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(1, 130);
    grid->setColumnMinimumWidth(3, 130);
    grid->addWidget(fieldLabel(QStringLiteral("工程名称:"), ed1, this), 0, 0);
    grid->addWidget(ed1, 0, 1, 1, 3);
    grid->addWidget(fieldLabel(QStringLiteral("工程负责人:"), ed2, this), 1, 0);
    grid->addWidget(ed2, 1, 1);
    grid->addWidget(fieldLabel(QStringLiteral("技术负责人:"), ed3, this), 1, 2);
    grid->addWidget(ed3, 1, 3);
    grid->addWidget(fieldLabel(QStringLiteral("制作日期:"), dt1, this), 2, 0);
    grid->addWidget(dt1, 2, 1);
    grid->addWidget(fieldLabel(QStringLiteral("结构类型:"), cbb_StructureType1, this), 2, 2);
    grid->addWidget(cbb_StructureType1, 2, 3);
    grid->addWidget(fieldLabel(QStringLiteral("新建对象执行规范:"), cbb_CodeEdition1, this), 3, 2);
    grid->addWidget(cbb_CodeEdition1, 3, 3);
    grid->addWidget(fieldLabel(QStringLiteral("建筑高度(m):"), edt_BuildHigh1, this), 4, 0);
    grid->addWidget(edt_BuildHigh1, 4, 1);
    grid->addWidget(fieldLabel(QStringLiteral("总建筑面积(m²):"), edt_StructureArea1, this), 4, 2);
    grid->addWidget(edt_StructureArea1, 4, 3);
    grid->addWidget(fieldLabel(QStringLiteral("标准层层高(m):"), edt_Floor_High1, this), 5, 0);
    grid->addWidget(edt_Floor_High1, 5, 1);
    grid->addWidget(fieldLabel(QStringLiteral("总工期(天):"), edt_TimeOfProject1, this), 5, 2);
    grid->addWidget(edt_TimeOfProject1, 5, 3);
    grid->addWidget(fieldLabel(QStringLiteral("施工单位:"), edt_ConsructionUnit1, this), 6, 0);
    grid->addWidget(edt_ConsructionUnit1, 6, 1, 1, 3);
    grid->addWidget(chk1, 7, 1, 1, 3);

    auto* memoGroup = new QGroupBox(QStringLiteral("工程说明"), this);
    mmo1 = new QPlainTextEdit(memoGroup);
    mmo1->setTabChangesFocus(true);
    // Nine lines fit; the scroll bar appears only beyond them.
    mmo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The height is nine line spacings plus the frame and the document margin on both sides, so
    // exactly nine lines show before scrolling starts.
    mmo1->setFixedHeight(mmo1->fontMetrics().lineSpacing() * 9 + 2 * mmo1->frameWidth()
                         + static_cast<int>(2 * mmo1->document()->documentMargin()));
    auto* memoLayout = new QVBoxLayout(memoGroup);
    memoLayout->addWidget(mmo1);

    auto* passwordGroup = new QGroupBox(QStringLiteral("工程密码设置"), this);
    Edit1 = new QLineEdit(passwordGroup);
    Edit2 = new QLineEdit(passwordGroup);
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(Project::kMaxPasswordLength);
    }
    bt_Password = new QPushButton(QStringLiteral("保存密码"), passwordGroup);
    auto* passwordLayout = new QGridLayout(passwordGroup);
    passwordLayout->addWidget(fieldLabel(QStringLiteral("新  密  码:"), Edit1, passwordGroup), 0, 0);
    passwordLayout->addWidget(Edit1, 0, 1);
    passwordLayout->addWidget(fieldLabel(QStringLiteral("确认新密码:"), Edit2, passwordGroup), 1, 0);
    passwordLayout->addWidget(Edit2, 1, 1);
    passwordLayout->addWidget(bt_Password, 0, 2, 2, 1, Qt::AlignVCenter);
    passwordLayout->setColumnStretch(1, 1);

    btn1 = new QPushButton(QStringLiteral("确定"), this);
    btn1->setDefault(true);
    btn2 = new QPushButton(QStringLiteral("取消"), this);
    auto* buttons = buttonRow({btn1, btn2});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(memoGroup);
    layout->addWidget(passwordGroup);
    layout->addLayout(buttons);

    connect(bt_Password, &QPushButton::clicked, this, &ProjectAttributesDialog::savePassword);
    connect(btn1, &QPushButton::clicked, this, &ProjectAttributesDialog::confirm);
    connect(btn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(mmo1, &QPlainTextEdit::textChanged, this, &ProjectAttributesDialog::limitDescription);

    // The textChanged connection already exists at this point, so fillFromProject blocks the
    // memo's signals while filling and sets the revert text itself.
    fillFromProject();
    ed1->setFocus();
}

void ProjectAttributesDialog::fillFromProject()
{
    ed1->setText(m_project.prjname);
    ed2->setText(m_project.prjdirector);
    ed3->setText(m_project.scheduleMaker);
    dt1->setDate(dateFromText(m_project.prjdate));
    // A stored type beyond the four items falls back to the first item, 框架.
    cbb_StructureType1->setCurrentIndex(m_project.StructureType < cbb_StructureType1->count() ? m_project.StructureType
                                                                                              : 0);
    showEdition(cbb_CodeEdition1, m_project.CodeEdition);
    edt_BuildHigh1->setText(numberField(m_project.BuildHigh));
    edt_StructureArea1->setText(numberField(m_project.StructureArea));
    edt_Floor_High1->setText(numberField(m_project.FloorHigh));
    edt_TimeOfProject1->setText(numberField(m_project.TimeOfProject));
    edt_ConsructionUnit1->setText(m_project.ConstuctionUnit);
    chk1->setChecked(m_project.FlagWriteToCal);

    // Stored lines end in CR and may have an LF as well. LFs are dropped, the text is split at
    // each CR, and the empty piece after the final CR is removed. For example, "a\r\nb\r" becomes
    // the lines "a" and "b", shown as "a\nb".
    QString memo = m_project.descmemo;
    memo.remove(QLatin1Char('\n'));
    QStringList lines = memo.split(QLatin1Char('\r'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    {
        const QSignalBlocker blocker(mmo1);
        mmo1->setPlainText(lines.join(QLatin1Char('\n')));
    }
    // This is the text limitDescription restores when an edit would exceed the limit.
    m_lastGoodDescription = mmo1->toPlainText();
    // The pending password starts as the stored one, so a 确定 without 保存密码 keeps it unchanged.
    m_password = m_project.password;
}

// Every line gets a trailing CR, the last one included: "a\nb" becomes "a\rb\r". This matches how
// fillFromProject splits the stored text. An empty memo stays empty instead of becoming "\r".
QString ProjectAttributesDialog::descriptionText() const
{
    const QString plain = mmo1->toPlainText();
    if (plain.isEmpty()) {
        return {};
    }
    QString text;
    for (const QString& line : plain.split(QLatin1Char('\n'))) {
        text += line + QLatin1Char('\r');
    }
    return text;
}

void ProjectAttributesDialog::limitDescription()
{
    // The stored form is measured in GBK bytes, so each CR counts one byte and each Chinese
    // character two.
    if (toGbk(descriptionText()).size() <= kMaxDescriptionBytes) {
        m_lastGoodDescription = mmo1->toPlainText();
        return;
    }
    // What was typed or pasted does not fit the project file: the memo stays as it was.
    const int position = mmo1->textCursor().position();
    const QSignalBlocker blocker(mmo1);
    mmo1->setPlainText(m_lastGoodDescription);
    QTextCursor cursor = mmo1->textCursor();
    cursor.setPosition(std::min(position, static_cast<int>(m_lastGoodDescription.size())));
    mmo1->setTextCursor(cursor);
}

void ProjectAttributesDialog::savePassword()
{
    // Blanks at both ends are removed before comparing. Two empty entries are equal and so set an
    // empty pending password.
    const QString first = Edit1->text().trimmed();
    if (first != Edit2->text().trimmed()) {
        warnUser(QStringLiteral("两次输入的密码不相同,就重新输入！"));
        Edit1->clear();
        Edit2->clear();
        Edit1->setFocus();
        return;
    }
    m_password = first;
    warnUser(QStringLiteral("设置密码成功！"));
}

bool ProjectAttributesDialog::confirm()
{
    // The name is the only required field, and a name of blanks alone is refused. The name itself
    // is stored untrimmed.
    if (ed1->text().trimmed().isEmpty()) {
        warnUser(QStringLiteral("工程名称不能为空！"));
        ed1->setFocus();
        return false;
    }
    // Every number is read before anything is copied, so a refused 确定 leaves the project as it was.
    double values[4] = {};
    // The order here, not the grid's, fixes the meaning of values: height, floor height, area,
    // days. For example, "12.5" typed as 建筑高度 gives values[0] = 12.5, while an empty field keeps
    // 0.
    QLineEdit* const numeric[4] = {edt_BuildHigh1, edt_Floor_High1, edt_StructureArea1, edt_TimeOfProject1};
    for (int i = 0; i < 4; ++i) {
        const QString text = numeric[i]->text().trimmed();
        if (text.isEmpty()) {
            continue;
        }
        const auto v = textToReal(text);
        if (!v) {
            warnUser(QStringLiteral("输入数据出错，或超出数据范围！"));
            numeric[i]->setFocus();
            numeric[i]->selectAll();
            return false;
        }
        values[i] = *v;
    }
    // a stored edition the program does not know is not carried on by an untouched list
    const std::optional<qint32> edition = chosenEdition(cbb_CodeEdition1);
    // A list showing no selection, as after loading an unknown edition, blocks 确定 until an edition
    // is chosen.
    if (!edition) {
        warnUser(QStringLiteral("请选择新建对象执行规范！"));
        cbb_CodeEdition1->setFocus();
        return false;
    }

    m_project.prjname = ed1->text();
    m_project.prjdirector = ed2->text();
    m_project.scheduleMaker = ed3->text();
    // The date is written in the locale's short format, which is the first format dateFromText
    // tries when reading it back.
    m_project.prjdate = dateLocale().toString(dt1->date(), QLocale::ShortFormat);
    m_project.setPassword(m_password);
    // No selection (index -1) is stored as 0.
    m_project.StructureType = static_cast<quint8>(std::max(0, cbb_StructureType1->currentIndex()));
    m_project.CodeEdition = *edition; // the edition new objects take; the objects stored keep theirs
    m_project.BuildHigh = values[0];
    m_project.FloorHigh = values[1];
    m_project.StructureArea = values[2];
    m_project.TimeOfProject = values[3];
    m_project.ConstuctionUnit = edt_ConsructionUnit1->text();
    m_project.FlagWriteToCal = chk1->isChecked();
    m_project.descmemo = descriptionText();
    // The project is marked modified on every accepted 确定, even when no field changed.
    m_project.Modified = true;
    accept();
    return true;
}

// exec() returns Accepted only through confirm's accept(); 取消 and closing the window reject.
bool ProjectAttributesDialog::execute()
{
    return exec() == QDialog::Accepted;
}
