/*
 * Restores and saves the positions, sizes and fonts of a form's named controls through an INI
 * file. The file has one section per screen size, such as 1024*768, and one key per control built
 * from its parent path. create records the primary screen size, the file and the form, then calls
 * load. load and save walk the form's child widgets depth first, skip separate windows, and use
 * keyOf to name each control's entry. apply parses one entry and leaves the control alone unless
 * all its numbers read.
 */
#include "ScreenLayouts.h"

#include "core/AppPaths.h"
#include "core/IniFile.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <optional>

namespace {

// Default returned for a missing key, so absent entries are told apart from present ones.
const QString kNoValue = QStringLiteral("NoValue");

bool carriesFont(const QWidget* w)
{
    // Only edits, labels and buttons of any kind (push, radio, check) have a font saved or
    // restored.
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QLabel*>(w)
        || qobject_cast<const QAbstractButton*>(w);
}

bool isOptionGroup(const QWidget* w)
{
    // findChild searches all descendants, so a group box with any radio button inside it counts.
    const auto* box = qobject_cast<const QGroupBox*>(w);
    return box && box->findChild<QRadioButton*>() != nullptr;
}

std::optional<int> toInt(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Depth first in child order.
template<class Visit> void visitControls(QWidget* parent, bool skipOptionGroups, const Visit& visit)
{
    // Windows parented to a control, such as dialogs, are skipped together with their whole
    // subtree.
    const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow()) {
            continue;
        }
        visit(child);
        // When saving, an option group's own entry is written but its radios and other children
        // are not; loading still visits them.
        if (!(skipOptionGroups && isOptionGroup(child))) {
            visitControls(child, skipOptionGroups, visit);
        }
    }
}

// Applies one entry; an entry that does not read changes nothing of the control.
void apply(QWidget* control, const QString& value)
{
    const QStringList items = value.split(QLatin1Char(','));
    if (items.size() < 4) {
        return;
    }
    // Entries are top,left,height,width; e.g. "10,20,30,40" sets x 20, y 10, width 40, height 30.
    const auto top = toInt(items[0]);
    const auto left = toInt(items[1]);
    const auto height = toInt(items[2]);
    const auto width = toInt(items[3]);
    if (!top || !left || !height || !width || *height < 0 || *width < 0) {
        return;
    }
    std::optional<int> size;
    QString face;
    if (carriesFont(control) && items.size() >= 5) {
        face = items[4].trimmed();
        // An empty sixth item keeps the current size; a size that does not read or is not positive
        // drops the whole entry, geometry included.
        if (items.size() >= 6 && !items[5].trimmed().isEmpty()) {
            size = toInt(items[5]);
            if (!size || *size <= 0) {
                return;
            }
        }
    }
    control->setGeometry(*left, *top, *width, *height);
    if (!face.isEmpty() || size) {
        QFont font = control->font();
        if (!face.isEmpty()) {
            font.setFamily(face);
        }
        if (size) {
            font.setPointSize(*size);
        }
        control->setFont(font);
    }
}

} // namespace

ScreenLayouts::ScreenLayouts(QObject* parent)
    : QObject(parent)
{ }

// E.g. a button ok in panel in Main gives Main>panel>ok; without a grandparent the head is nil,
// and without a parent the key is nil>ok.
QString ScreenLayouts::keyOf(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (!parent) {
        return QStringLiteral("nil>") + control->objectName();
    }
    const QWidget* grandparent = parent->parentWidget();
    const QString head = grandparent ? grandparent->objectName() : QStringLiteral("nil");
    return head + QLatin1Char('>') + parent->objectName() + QLatin1Char('>') + control->objectName();
}

bool ScreenLayouts::load()
{
    // No form, or one already destroyed and so nulled by the QPointer, counts as success.
    if (!YsOwnerForm) {
        return true;
    }
    IniFile ini;
    if (!ini.load(InifileName)) {
        return false;
    }
    // Section from the sizes recorded by create; 0*0 when no primary screen was found.
    SectionName = QString::number(ScreenWidth) + QLatin1Char('*') + QString::number(ScreenHeight);
    visitControls(YsOwnerForm, false, [&](QWidget* control) {
        if (control->objectName().isEmpty()) {
            return;
        }
        const QString value = ini.value(SectionName, keyOf(control), kNoValue);
        if (value != kNoValue) {
            apply(control, value);
        }
    });
    return true;
}

bool ScreenLayouts::save()
{
    if (!YsOwnerForm) {
        return true;
    }
    IniFile ini;
    if (!ini.load(InifileName)) {
        return false;
    }
    SectionName = QString::number(ScreenWidth) + QLatin1Char('*') + QString::number(ScreenHeight);
    visitControls(YsOwnerForm, true, [&](QWidget* control) {
        if (control->objectName().isEmpty()) {
            return;
        }
        const QRect g = control->geometry();
        QStringList items = {QString::number(g.top()), QString::number(g.left()), QString::number(g.height()),
                             QString::number(g.width())};
        if (carriesFont(control)) {
            // Save writes the font face and size of font-carrying controls, so their entries
            // always have six items.
            items << control->font().family() << QString::number(control->font().pointSize());
        }
        ini.setValue(SectionName, keyOf(control), items.join(QLatin1Char(',')));
    });
    return ini.save(nullptr, InifileName);
}

ScreenLayouts* ScreenLayouts::create(QWidget* form, const QString& iniFile)
{
    // Parented to the form, so it is deleted with it.
    auto* store = new ScreenLayouts(form);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        store->ScreenWidth = screen->size().width();
        store->ScreenHeight = screen->size().height();
    }
    store->InifileName = iniFile;
    store->YsOwnerForm = form;
    // create returns the store whether or not the file could be read.
    store->load();
    return store;
}

void ScreenLayouts::loadLayout(QWidget* form)
{
    const QString path = AppPaths::configIniPath();
    // A missing path or file leaves the designed layout; the store made by create is owned by the
    // form and not kept here.
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        create(form, path);
    }
}
