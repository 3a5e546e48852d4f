/*
 * Implements the pieces shared by the high supports' pages: a table row of label and control, the
 * tube list fill, the display of a stored list index, and the optional-number exit check. It also
 * holds a height-limited picture and the conversions between a control and a double. The header's
 * showControls and readControls templates pass every value through showValue and heldValue, so
 * each number crosses as a double.
 */
#include "PageControls.h"

#include "core/AppPaths.h"
#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "report/PictureStore.h"
#include "ui/InputChecks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace PageControls {

// The label is named "lb_" plus the control's name and is made its buddy. Both widgets are
// parented to the grid's widget.
QWidget* addRow(QGridLayout* grid, int row, const char* control, const QString& label, const QStringList& items)
{
    QWidget* parent = grid->parentWidget();
    QWidget* widget = nullptr;
    if (qstrncmp(control, "cb", 2) == 0) {
        auto* combo = new QComboBox(parent);
        combo->addItems(items);
        combo->setMinimumWidth(130);
        widget = combo;
    } else {
        auto* edit = new QLineEdit(parent);
        edit->setFixedWidth(90);
        widget = edit;
    }
    widget->setObjectName(QString::fromLatin1(control));
    auto* text = new QLabel(label, parent);
    text->setObjectName(QStringLiteral("lb_") + widget->objectName());
    text->setBuddy(widget);
    grid->addWidget(text, row, 0);
    grid->addWidget(widget, row, 1, Qt::AlignLeft);
    return widget;
}

// If fillPoleTypes throws, fill stays default-constructed, and the list is cleared and refilled
// from that.
void fillTubeList(QComboBox* list)
{
    ReferenceData::ListFill fill;
    try {
        fill = referenceData().fillPoleTypes();
    } catch (const YsError&) {
        // the data module warned when it failed to open; the list stays empty
    }
    const QSignalBlocker quiet(list); // filling is not an edit
    list->clear();
    list->addItems(fill.items);
}

// With three items, 1.0 selects item 1. Values of 3, 1.5 or -1 select nothing (-1), and
// readControls then leaves the stored field untouched.
void selectStored(QComboBox* list, double index)
{
    const bool known = index >= 0 && index < list->count() && index == std::trunc(index);
    list->setCurrentIndex(known ? static_cast<int>(index) : -1);
}

bool checkOptionalReal(QLineEdit* edit, double min, double max)
{
    if (edit->text().trimmed().isEmpty()) {
        setInputError(false);
        return true;
    }
    return checkRealInput(edit, min, max);
}

void showPicture(QLabel* label, const QString& picture, int height)
{
    const QImage image = PictureStore::load(AppPaths::picPath() + picture);
    if (image.isNull()) {
        label->setText(QStringLiteral("要显示的示意图的路径或者文件名错误！"));
        return;
    }
    label->setPixmap(
        QPixmap::fromImage(image.height() > height ? image.scaledToHeight(height, Qt::SmoothTransformation) : image));
}

// An edit's text is trimmed before parsing. Any other control is taken as a list, and its value is
// the item index.
Held heldValue(const QWidget* control, double& value, bool emptyIsZero)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(control)) {
        const QString text = e->text().trimmed();
        if (emptyIsZero && text.isEmpty()) {
            value = 0;
            return Held::Value;
        }
        const std::optional<double> typed = textToReal(text);
        if (!typed) {
            return Held::NotANumber;
        }
        value = *typed;
        return Held::Value;
    }
    const int index = static_cast<const QComboBox*>(control)->currentIndex();
    if (index < 0) {
        return Held::Unchosen; // nothing chosen: the value stays
    }
    value = index;
    return Held::Value;
}

void showValue(QWidget* control, double value)
{
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setText(realToText(value));
    } else {
        selectStored(static_cast<QComboBox*>(control), value);
    }
}

} // namespace PageControls
