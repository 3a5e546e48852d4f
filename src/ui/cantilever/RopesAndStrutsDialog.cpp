/*
 * Runs the 拉绳与支撑杆设置 dialog on private copies of the rope and strut data and of the inner row's
 * distance. m_bindings ties the entries to these copies. fill() loads the entries at construction
 * and on each show from code, and confirm() stores them only after the entry checks and the two
 * point cross-checks pass. Every edit or click refreshes the enabled states and a clamped preview,
 * and reports the change through the context's callback; m_filling silences these handlers while
 * fill() sets the entries.
 */
#include "RopesAndStrutsDialog.h"

#include "StrutSectionDialog.h"
#include "analysis/InputRanges.h"
#include "calc/cantilever/CantileverGeometry.h"
#include "core/AppPaths.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "report/BeamSketcher.h"
#include "report/SketchCanvas.h"
#include "ui/DialogFace.h"
#include "ui/InputChecks.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Image1 is fixed to this size, and drawPreview sizes its image from Image1, so this is the
// preview's canvas.
constexpr QSize kPreviewSize(380, 250);

QLineEdit* makeEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // Every entry gets the same width of 70 px and an object name, so it can be found by name.
    edit->setFixedWidth(70);
    return edit;
}

// A whole number of at most two digits: the count and the angles.
void acceptTwoDigits(QLineEdit* edit)
{
    // Length 2 plus a digits-only pattern allow 0 to 99 with no sign or decimal point. The pattern
    // also accepts empty text, which the change handlers skip.
    edit->setMaxLength(2);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

double clampTo(double value, InputRange range)
{
    // std::clamp needs range.min <= range.max. For example, 7.5 against [0, 5] gives 5.
    return std::clamp(value, range.min, range.max);
}

} // namespace

RopesAndStrutsDialog::RopesAndStrutsDialog(const RopesAndStruts& wire, double innerDistance, RopeDialogContext context,
                                           QWidget* parent)
    : QDialog(parent)
    , m_innerDistance(innerDistance)
    , m_context(std::move(context))
{
    // The bindings below point into m_wire and m_innerDistance, so the caller's data changes only
    // when it later reads wire() and innerDistance().
    m_wire.assign(wire);
    setWindowTitle(QStringLiteral("拉绳与支撑杆设置"));
    applyDialogFont(this);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ed_FirstDis = makeEdit("ed_FirstDis", Panel1);
    ed_DisBetween = makeEdit("ed_DisBetween", Panel1);
    ed_HoldCount = makeEdit("ed_HoldCount", Panel1);
    ed_HPoleOuter = makeEdit("ed_HPoleOuter", Panel1);
    auto* points = new QGridLayout(Panel1);
    points->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (auto [edit, text] : std::initializer_list<std::pair<QLineEdit*, QString>>{
             {ed_FirstDis, QStringLiteral("第一道支撑与墙的距离(m)")},
             {ed_DisBetween, QStringLiteral("支撑间距(m)")},
             {ed_HoldCount, QStringLiteral("支撑数量")},
             {ed_HPoleOuter, QStringLiteral("内排架距离墙长度(m)")}}) {
        auto* label = new QLabel(text, Panel1);
        // Making each label its edit's buddy is what lets labelOf find it and grey it together
        // with the entry.
        label->setBuddy(edit);
        points->addWidget(label, row, 0);
        points->addWidget(edit, row, 1);
        ++row;
    }

    // the ropes above and the struts below: the same rows, K for the ropes, 选型 for the struts
    auto group = [this](const QString& title, const char* name, const QString& lay, QCheckBox*& laid,
                        const char* laidName, QRadioButton*& parallel, const char* parallelName, QRadioButton*& shared,
                        const char* sharedName, QLineEdit*& angle, const char* angleName, QLineEdit*& dis,
                        const char* disName, QWidget* last, const QString& lastLabel) {
        // The lambda fills the caller's member pointers through references and returns the box.
        // Both boxes get the same grid: the check box across row 0, parallel with the angle in row
        // 1, shared point with the distance in row 2, and the extra control in row 3.
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QString::fromLatin1(name));
        laid = new QCheckBox(lay, box);
        laid->setObjectName(QString::fromLatin1(laidName));
        parallel = new QRadioButton(QStringLiteral("平行"), box);
        parallel->setObjectName(QString::fromLatin1(parallelName));
        shared = new QRadioButton(QStringLiteral("共点"), box);
        shared->setObjectName(QString::fromLatin1(sharedName));
        angle = makeEdit(angleName, box);
        dis = makeEdit(disName, box);
        // The extra control is made by the caller (ed_k or bt_hint) and moved into the box here,
        // so the box owns it and lays it out.
        last->setParent(box);
        auto* grid = new QGridLayout(box);
        grid->addWidget(laid, 0, 0, 1, 3);
        auto addRow = [box, grid](int r, QWidget* lead, const QString& text, QWidget* control) {
            if (lead) {
                grid->addWidget(lead, r, 0);
            }
            // The struts pass an empty label text, so bt_hint gets no label and therefore no
            // buddy.
            if (!text.isEmpty()) {
                auto* label = new QLabel(text, box);
                label->setBuddy(control);
                grid->addWidget(label, r, 1);
            }
            grid->addWidget(control, r, 2, Qt::AlignLeft);
        };
        addRow(1, parallel, QStringLiteral("与梁夹角(°)"), angle);
        addRow(2, shared, QStringLiteral("与墙支点距离(m)"), dis);
        addRow(3, nullptr, lastLabel, last);
        grid->setColumnStretch(2, 1);
        return box;
    };
    ed_k = makeEdit("ed_k", this);
    GroupBox2 = group(QStringLiteral("上部钢绳布置方式"), "GroupBox2", QStringLiteral("布置钢绳"), cb_IsLaySteelWire,
                      "cb_IsLaySteelWire", rb_parallel1, "rb_parallel1", rb_samePt1, "rb_samePt1", ed_angle1,
                      "ed_angle1", ed_dis1, "ed_dis1", ed_k, QStringLiteral("钢丝绳安全系数K"));
    bt_hint = new QPushButton(QStringLiteral("选型"), this);
    bt_hint->setObjectName(QStringLiteral("bt_hint"));
    GroupBox3 = group(QStringLiteral("下部支杆布置方式"), "GroupBox3", QStringLiteral("布置支杆"), cb_IsLayHold,
                      "cb_IsLayHold", rb_parallel2, "rb_parallel2", rb_samePt2, "rb_samePt2", ed_angle2, "ed_angle2",
                      ed_dis2, "ed_dis2", bt_hint, QString());

    auto* note = new QLabel(QStringLiteral("  上部拉绳和下部支撑对主梁\r\n起到固定作用"), this);
    note->setObjectName(QStringLiteral("lbl_note"));
    auto* scheme = new QGroupBox(QStringLiteral("示意图"), this);
    scheme->setObjectName(QStringLiteral("GroupBox1"));
    Image1 = new QLabel(scheme);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kPreviewSize);
    auto* schemeLayout = new QVBoxLayout(scheme);
    schemeLayout->addWidget(Image1);
    BitBtn1 = new QPushButton(QStringLiteral("悬挑正立面图"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("悬挑侧面图"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    bt_ok = new QPushButton(QStringLiteral("确定"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    bt_cancel = new QPushButton(QStringLiteral("取消"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    keepEnterForChecks(this);

    auto* left = new QVBoxLayout;
    left->addWidget(Panel1);
    left->addWidget(GroupBox2);
    left->addWidget(GroupBox3);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(note);
    right->addWidget(scheme);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(BitBtn1);
    pictures->addWidget(BitBtn2);
    pictures->addStretch(1);
    right->addLayout(pictures);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(columns);
    v->addLayout(buttonRow({bt_ok, bt_cancel}));

    namespace R = InputRanges;
    // ed_HPoleOuter is bound to m_innerDistance, not to a field of m_wire. The check boxes carry
    // no range. UpStyle and DownStyle are not bound: fill() and confirm() handle the radio buttons
    // by hand.
    m_bindings = {
        {ed_FirstDis, &m_wire.DisLeaveWall1, R::pointDistance.min, R::pointDistance.max},
        {ed_DisBetween, &m_wire.HoldDis, R::pointDistance.min, R::pointDistance.max},
        {ed_HoldCount, &m_wire.Holdcount, R::supportPoints.min, R::supportPoints.max},
        {ed_HPoleOuter, &m_innerDistance, R::cantileverWallDistance.min, R::cantileverWallDistance.max},
        {cb_IsLaySteelWire, &m_wire.IsUpSteelWire},
        {ed_angle1, &m_wire.UpAngle, R::beamAngle.min, R::beamAngle.max},
        {ed_dis1, &m_wire.UpDis, R::meetingPoint.min, R::meetingPoint.max},
        {ed_k, &m_wire.KofSteel, R::ropeSafety.min, R::ropeSafety.max},
        {cb_IsLayHold, &m_wire.IsDownHoldPole},
        {ed_angle2, &m_wire.DownAngle, R::beamAngle.min, R::beamAngle.max},
        {ed_dis2, &m_wire.DownDis, R::meetingPoint.min, R::meetingPoint.max},
    };
    m_bindings.installChecks();
    // The real-number entries get the general check procedure; the count and the angles get the
    // digits-only filter below instead.
    for (QLineEdit* e : {ed_FirstDis, ed_DisBetween, ed_HPoleOuter, ed_dis1, ed_k, ed_dis2}) {
        editCheckProcedure(e);
        editEnterChecking(e);
    }
    for (QLineEdit* e : {ed_HoldCount, ed_angle1, ed_angle2}) {
        acceptTwoDigits(e);
        editEnterChecking(e);
    }

    // a change redraws; one that is not a number is reported for the lengths and K
    for (QLineEdit* e : {ed_FirstDis, ed_DisBetween, ed_dis1, ed_k, ed_dis2}) {
        // Lengths and K warn when they are not a number; the angles and the inner distance only
        // redraw.
        connect(e, &QLineEdit::textChanged, this, [this] { changed(true); });
    }
    for (QLineEdit* e : {ed_angle1, ed_angle2, ed_HPoleOuter}) {
        connect(e, &QLineEdit::textChanged, this, [this] { changed(false); });
    }
    // Empty count text is skipped, so clearing the count to retype it changes nothing. A count of
    // 1 greys 支撑间距, so the enabled states are refreshed before redrawing.
    connect(ed_HoldCount, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_filling || text.trimmed().isEmpty()) {
            return;
        }
        applyEnabledStates();
        drawPreview();
        markModified();
    });
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{cb_IsLaySteelWire, rb_parallel1, rb_samePt1,
                                                                      cb_IsLayHold, rb_parallel2, rb_samePt2}) {
        // Toggling a box or a style changes which entries are enabled and which ones drawPreview
        // needs, so both are refreshed.
        connect(b, &QAbstractButton::clicked, this, [this] {
            applyEnabledStates();
            markModified();
            drawPreview();
        });
    }
    connect(bt_hint, &QPushButton::clicked, this, &RopesAndStrutsDialog::chooseStrut);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        showPicture(QStringLiteral("悬挑正立面图"),
                    AppPaths::picPath() + QStringLiteral("RaiseScaffold/悬挑正立面图.bmp"), this);
    });
    // The side picture is chosen at click time from the boxes and the count as they stand, even
    // before 确定.
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { showPicture(QStringLiteral("拉绳支杆示意图"), AppPaths::picPath() + sidePicture(), this); });
    connect(bt_ok, &QPushButton::clicked, this, &RopesAndStrutsDialog::confirm);
    connect(bt_cancel, &QPushButton::clicked, this, &RopesAndStrutsDialog::reject);
    // Filled last, after every handler is connected; m_filling keeps those handlers from marking
    // the project modified.
    fill();
}

void RopesAndStrutsDialog::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, for example when a minimized window is
    // restored; refilling then would discard unconfirmed edits. A show from code refills, so
    // reopening after 取消 starts from the copies.
    if (!event->spontaneous()) {
        fill(); // every show starts from the copies
    }
    QDialog::showEvent(event);
}

void RopesAndStrutsDialog::fill()
{
    // setChecked emits no clicked signal, so only the textChanged handlers need the m_filling
    // guard. A style of 0 checks 平行; any other value checks 共点.
    m_filling = true;
    m_bindings.fill();
    (m_wire.UpStyle == 0 ? rb_parallel1 : rb_samePt1)->setChecked(true);
    (m_wire.DownStyle == 0 ? rb_parallel2 : rb_samePt2)->setChecked(true);
    m_filling = false;
    // Enabled states and the preview are applied once after all entries are set, not once per
    // entry.
    applyEnabledStates();
    drawPreview();
}

QLabel* RopesAndStrutsDialog::labelOf(const QWidget* control) const
{
    // A linear search over every child label. It answers the first label whose buddy is the
    // control, or nullptr for controls without one (radio buttons, check boxes, bt_hint).
    const auto labels = findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->buddy() == control) {
            return label;
        }
    }
    return nullptr;
}

void RopesAndStrutsDialog::applyEnabledStates()
{
    auto enable = [this](QWidget* control, bool on) {
        control->setEnabled(on);
        if (QLabel* label = labelOf(control)) {
            label->setEnabled(on);
        }
    };
    const bool ropes = cb_IsLaySteelWire->isChecked();
    enable(rb_parallel1, ropes);
    enable(rb_samePt1, ropes);
    enable(ed_k, ropes);
    // The angle is needed only for 平行 and the distance only for 共点, and each only while its
    // group's box is ticked.
    enable(ed_angle1, ropes && rb_parallel1->isChecked());
    enable(ed_dis1, ropes && rb_samePt1->isChecked());
    const bool struts = cb_IsLayHold->isChecked();
    enable(rb_parallel2, struts);
    enable(rb_samePt2, struts);
    enable(bt_hint, struts);
    enable(ed_angle2, struts && rb_parallel2->isChecked());
    enable(ed_dis2, struts && rb_samePt2->isChecked());
    // When the count is not a whole number, for example empty while being retyped, 支撑间距 keeps its
    // current state. A count of 1 disables it, because the preview and confirm() then use a
    // spacing of 0.
    if (const std::optional<qint32> count = textToInteger(ed_HoldCount->text().trimmed())) {
        enable(ed_DisBetween, *count != 1);
    }
}

void RopesAndStrutsDialog::markModified() const
{
    // A context without the callback is allowed; nothing is reported then.
    if (m_context.markModified) {
        m_context.markModified();
    }
}

void RopesAndStrutsDialog::changed(bool warnWhenNotANumber)
{
    if (m_filling) {
        return;
    }
    // The project is marked modified even for empty text. Empty text only skips the redraw and the
    // warning. When called without a signal, sender() is null and the empty check is skipped.
    markModified();
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (edit && edit->text().trimmed().isEmpty()) {
        return;
    }
    // drawPreview fails when any entry it needs is not a number, not only the one just edited. So
    // a valid length typed while K is invalid still warns.
    if (!drawPreview() && warnWhenNotANumber) {
        warnUser(QStringLiteral("输入数据错误！"));
    }
}

bool RopesAndStrutsDialog::drawPreview()
{
    namespace R = InputRanges;
    auto real = [](const QLineEdit* e) { return textToReal(e->text().trimmed()); };
    const std::optional<double> first = real(ed_FirstDis);
    const std::optional<qint32> count = textToInteger(ed_HoldCount->text().trimmed());
    const std::optional<double> inner = real(ed_HPoleOuter);
    // The first point, the count and the inner distance are always needed.
    if (!first || !count || !inner) {
        return false;
    }
    // Spacing is read only for more than one point. With count 1, text such as "abc" in 支撑间距 still
    // draws.
    const std::optional<double> spacing = *count > 1 ? real(ed_DisBetween) : std::optional<double>(0);
    const bool ropes = cb_IsLaySteelWire->isChecked();
    const bool struts = cb_IsLayHold->isChecked();
    const bool ropesParallel = rb_parallel1->isChecked();
    const bool strutsParallel = rb_parallel2->isChecked();
    const std::optional<double> upAngle = real(ed_angle1);
    const std::optional<double> upDis = real(ed_dis1);
    const std::optional<double> k = real(ed_k);
    const std::optional<double> downAngle = real(ed_angle2);
    const std::optional<double> downDis = real(ed_dis2);
    // K and the angle or distance of the chosen style are required only while that group is
    // ticked. The unused one of angle and distance may hold anything.
    if (!spacing || (ropes && (!k || (ropesParallel ? !upAngle : !upDis)))
        || (struts && (strutsParallel ? !downAngle : !downDis))) {
        return false;
    }

    // drawn within the entries' ranges: a value still to be refused must not throw the picture off the canvas
    BeamSketcher c;
    // Without a beam callback, a default girder supplies the lengths.
    const CantileverGirder beam = m_context.beam ? m_context.beam() : CantileverGirder();
    c.HangLen = clampTo(beam.LenHang, R::overhangA);
    c.AnchorLen = clampTo(beam.LenAnchor, R::anchorB);
    c.InnerDis = clampTo(*inner, R::cantileverWallDistance);
    c.RowDis = clampTo(m_context.rowSpacing ? m_context.rowSpacing() : 0, R::spacing);
    c.FirstDistance = clampTo(*first, R::pointDistance);
    c.FSpacebetween = *count > 1 ? clampTo(*spacing, R::pointDistance) : 0;
    // The count is clamped before the cast, so a count above supportPoints.max is drawn as that
    // maximum number of points.
    c.BackstopNumber = static_cast<int>(clampTo(*count, R::supportPoints));
    c.SteelUp = ropes;
    c.ParallelUp = ropesParallel;
    // An unused angle or distance may be empty, so the range minimum stands in and keeps the
    // sketcher's inputs in range.
    c.AngleUp = clampTo(upAngle.value_or(R::beamAngle.min), R::beamAngle);
    c.SharePointUp = !ropesParallel;
    c.PivotDistanceUp = clampTo(upDis.value_or(R::meetingPoint.min), R::meetingPoint);
    c.backstop_down = struts;
    c.Paralleldown = strutsParallel;
    c.Angledown = clampTo(downAngle.value_or(R::beamAngle.min), R::beamAngle);
    c.SharePointdown = !strutsParallel;
    c.PivotDistancedown = clampTo(downDis.value_or(R::meetingPoint.min), R::meetingPoint);
    // 380×250 from kPreviewSize, with the origin 40 px from the left at half height, y = 125.
    QImage image(Image1->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    c.OriginX = 40;
    c.OriginY = image.height() / 2;
    {
        PainterCanvas canvas(image);
        c.drawSchemePreview(canvas);
    }
    Image1->setPixmap(QPixmap::fromImage(image));
    return true;
}

QString RopesAndStrutsDialog::sidePicture() const
{
    // A count that is not a number counts as a single point. Each of ropes only, struts only, and
    // both picks one picture for a single point and another for several; with neither, one picture
    // is used whatever the count.
    const bool single = textToInteger(ed_HoldCount->text().trimmed()).value_or(1) == 1;
    const bool ropes = cb_IsLaySteelWire->isChecked();
    const bool struts = cb_IsLayHold->isChecked();
    const char* name = "无支杆，无拉绳";
    if (ropes && struts) {
        name = single ? "悬挑5" : "悬挑6";
    } else if (ropes) {
        name = single ? "悬挑2" : "悬挑1";
    } else if (struts) {
        name = single ? "悬挑3" : "悬挑4";
    }
    return QStringLiteral("RaiseScaffold/") + QString::fromUtf8(name) + QStringLiteral(".bmp");
}

void RopesAndStrutsDialog::chooseStrut()
{
    // The strut dialog works on m_wire and gets the modified callback. Per the header, its 确定
    // changes the copy, and 取消 here does not undo that change.
    StrutSectionDialog strut(m_wire, m_context.markModified, this);
    strut.exec();
}

bool RopesAndStrutsDialog::refuse(const QString& message)
{
    warnUser(message);
    // Both cross-checks involve the first point, so that entry gets the focus with its text
    // selected.
    ed_FirstDis->setFocus();
    ed_FirstDis->selectAll();
    return false;
}

bool RopesAndStrutsDialog::confirm()
{
    for (QWidget* group : {Panel1, static_cast<QWidget*>(GroupBox2), static_cast<QWidget*>(GroupBox3)}) {
        // The groups are checked in order, and the first one that reports a problem stops the
        // confirm with the dialog still open.
        if (checkEditsOnClose(group)) {
            return false;
        }
    }
    namespace Rules = CantileverRules;
    // After the checks pass, these entries should parse; the copy's values are used only as a
    // fallback.
    const double first = textToReal(ed_FirstDis->text().trimmed()).value_or(m_wire.DisLeaveWall1);
    const qint32 count = textToInteger(ed_HoldCount->text().trimmed()).value_or(m_wire.Holdcount);
    const double spacing = count > 1 ? textToReal(ed_DisBetween->text().trimmed()).value_or(m_wire.HoldDis) : 0;
    const double inner = textToReal(ed_HPoleOuter->text().trimmed()).value_or(m_innerDistance);
    // With neither ropes nor struts laid, the points are stored without either cross-check.
    if (cb_IsLaySteelWire->isChecked() || cb_IsLayHold->isChecked()) {
        const double overhang = m_context.beam ? m_context.beam().LenHang : CantileverGirder().LenHang;
        // The outermost point comes from the first point, the spacing and the count, and is
        // compared with the overhang of the beam as it will be written back.
        if (Rules::outermostPointBeyond(Rules::outermostPoint(first, spacing, count), overhang)) {
            return refuse(Rules::outermostPointDialogText());
        }
        if (Rules::firstPointInsideInnerTube(inner, first)) {
            return refuse(Rules::firstPointInsideInnerTubeText());
        }
    }
    // Stored only after every check passes. The styles are written back as 0 for 平行 and 1 for 共点,
    // matching how fill() reads them.
    m_bindings.store();
    m_wire.UpStyle = rb_parallel1->isChecked() ? 0 : 1;
    m_wire.DownStyle = rb_parallel2->isChecked() ? 0 : 1;
    // Tests can call confirm() directly without exec(); the return value tells them whether the
    // dialog accepted.
    accept();
    return true;
}

void RopesAndStrutsDialog::reject()
{
    for (QWidget* group : {Panel1, static_cast<QWidget*>(GroupBox2), static_cast<QWidget*>(GroupBox3)}) {
        // 取消 also runs the entry checks, so a bad entry blocks closing. m_wire is left as it was,
        // apart from any change made through 选型.
        if (checkEditsOnClose(group)) {
            return;
        }
    }
    QDialog::reject();
}
