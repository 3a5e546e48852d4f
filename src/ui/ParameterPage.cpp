#include "ParameterPage.h"

#include "EditionList.h"
#include "InputChecks.h"

#include "core/AppPaths.h"
#include "core/CodeEdition.h"
#include "core/ProjectObject.h"
#include "report/CalculationObject.h"
#include "report/PictureStore.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An empty label is lower than one showing Chinese (the CJK face is taller than the Latin one): the captions
// keep the height of their text while empty, so a page is as large before an object is shown as after, and the
// project window opened at the pages' size never needs its scroll bars.
void keepCaptionHeight(QLabel* label)
{
    const QString text = label->text();
    label->setText(QStringLiteral("落地式脚手架"));
    label->setMinimumHeight(label->sizeHint().height());
    label->setText(text);
}

// The calculation object a page shows with its edition: the kinds 2-17 (18 and 19 have no page).
CalculationObject* withEdition(ProjectObject& obj)
{
    return obj.TypeId >= 2 && obj.TypeId <= 17 ? dynamic_cast<CalculationObject*>(&obj) : nullptr;
}

} // namespace

ParameterPage::ParameterPage(int page, const QString& kindCaption, const QString& picture, Host host, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
    , m_host(std::move(host))
{
    auto* v = new QVBoxLayout(this);
    auto* kind = new QLabel(kindCaption, this);
    kind->setObjectName(QStringLiteral("lbl_kind"));
    QFont big = kind->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    kind->setFont(big);
    keepCaptionHeight(kind);
    v->addWidget(kind);

    m_body = new QVBoxLayout;
    v->addLayout(m_body);
    if (!picture.isEmpty()) {
        const QImage image = PictureStore::load(AppPaths::picPath() + picture);
        if (!image.isNull()) {
            m_picture = new QLabel(this);
            m_picture->setObjectName(QStringLiteral("img_page"));
            m_picture->setAlignment(Qt::AlignCenter);
            m_picture->setPixmap(QPixmap::fromImage(image));
            v->addWidget(m_picture);
        }
    }
    v->addStretch(1);

    // the button bar: the object's caption and its code edition (执行规范) above the three commands, the two on one
    // line so that a page is no taller for the list
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lbl_title"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    keepCaptionHeight(m_title);
    m_editionLabel = new QLabel(QStringLiteral("执行规范："), this);
    m_editionLabel->setObjectName(QStringLiteral("lbl_CodeEdition"));
    m_edition = new QComboBox(this);
    m_edition->setObjectName(QStringLiteral("cb_CodeEdition"));
    fillEditionList(m_edition);
    m_editionLabel->setBuddy(m_edition);
    auto* titleRow = new QHBoxLayout;
    titleRow->addStretch(1);
    titleRow->addWidget(m_title);
    titleRow->addSpacing(24);
    // shown only with a calculation object; the room is kept while hidden, so a page has one size whatever it shows
    for (QWidget* w : {static_cast<QWidget*>(m_editionLabel), static_cast<QWidget*>(m_edition)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
        w->hide();
        titleRow->addWidget(w);
    }
    titleRow->addStretch(1);
    v->addLayout(titleRow);
    connect(m_edition, &QComboBox::currentIndexChanged, this, [this] { markModified(); });
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    for (QAction* a : {m_host.saveDefault, m_host.loadDefault, m_host.calculate}) {
        if (!a) {
            continue;
        }
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("bt_") + a->objectName());
        button->setDefaultAction(a);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setMinimumWidth(90);
        bar->addWidget(button);
    }
    bar->addStretch(1);
    v->addLayout(bar);
}

ParameterPage::~ParameterPage()
{
    // Deleting the page's children takes the focus off an edit: no check of the edit left may run on a page half
    // destroyed (its own part is gone by now).
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        setExitHandler(edit, {});
    }
}

void ParameterPage::markModified()
{
    if (m_obj && m_host.markModified) {
        m_host.markModified();
    }
}

void ParameterPage::showFor(ProjectObject* obj)
{
    if (m_obj) {
        hidePage();
    }
    if (!obj) {
        return;
    }
    m_title->setText(obj->Caption);
    showEditionOf(*obj);
    showStep(*obj);
    m_obj = obj; // set last: filling the controls is not an edit
    obj->Modified = false;
    if (m_host.refreshSaveCommands) {
        m_host.refreshSaveCommands();
    }
}

bool ParameterPage::commit()
{
    if (!m_obj) {
        return true;
    }
    if (!writeBack(*m_obj)) {
        m_obj->Modified = true;
        return false;
    }
    writeEditionTo(*m_obj);
    m_obj->Modified = false;
    if (m_host.refreshSaveCommands) {
        m_host.refreshSaveCommands();
    }
    return true;
}

void ParameterPage::hidePage()
{
    if (!m_obj) {
        return;
    }
    hideStep();
    closePicture(); // the hide step frees the picture window with the copies
    m_obj = nullptr;
    m_title->clear();
    m_storedEdition.reset();
    {
        const QSignalBlocker blocker(m_edition);
        m_edition->setCurrentIndex(-1);
    }
    m_editionLabel->hide();
    m_edition->hide();
}

qint32 ParameterPage::codeEdition() const
{
    return chosenEdition(m_edition).value_or(m_storedEdition.value_or(kEdition2001));
}

void ParameterPage::showEditionOf(ProjectObject& obj)
{
    const CalculationObject* calc = withEdition(obj);
    m_storedEdition = calc ? std::optional<qint32>(calc->CodeEdition) : std::nullopt;
    // a stored value no item stands for shows no selection and stays until the user chooses
    showEdition(m_edition, calc ? calc->CodeEdition : 0);
    m_editionLabel->setVisible(calc != nullptr);
    m_edition->setVisible(calc != nullptr);
}

void ParameterPage::writeEditionTo(ProjectObject& obj) const
{
    CalculationObject* calc = withEdition(obj);
    const std::optional<qint32> chosen = chosenEdition(m_edition);
    if (calc && chosen) {
        calc->CodeEdition = *chosen;
    }
}

void ParameterPage::showStep(ProjectObject& obj)
{
    Q_UNUSED(obj);
}

bool ParameterPage::writeBack(ProjectObject& obj)
{
    Q_UNUSED(obj);
    return true;
}

void ParameterPage::hideStep() { }
