/*
 * Fills and reads the code-edition combo box. Each item stores its edition number as item data, so
 * selection and reading go by data, not by position.
 */
#include "EditionList.h"

#include "core/CodeEdition.h"

#include <QComboBox>
#include <QSignalBlocker>

void fillEditionList(QComboBox* list)
{
    // Blocking signals keeps the clear and add steps from reporting selection changes to connected
    // slots.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItem(QStringLiteral("2001版（JGJ130-2001等）"), kEdition2001);
    list->addItem(QStringLiteral("2022版（GB 55023-2022等）"), kEdition2022);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void showEdition(QComboBox* list, qint32 edition)
{
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(list->findData(edition));
}

std::optional<qint32> chosenEdition(const QComboBox* list)
{
    if (list->currentIndex() < 0) {
        return std::nullopt;
    }
    bool ok = false;
    const int edition = list->currentData().toInt(&ok);
    // An item whose data is not a number or not a known edition counts as no choice.
    if (!ok || !isKnownEdition(edition)) {
        return std::nullopt;
    }
    return edition;
}
