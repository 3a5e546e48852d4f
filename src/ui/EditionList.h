#pragma once
// Used by the parameter pages (the object's edition) and the project attribute dialog (the edition new objects take).

#include <QtGlobal>
#include <optional>

class QComboBox;

// Fills `list` with the code editions the program follows, one item per edition with its year as item data.
void fillEditionList(QComboBox* list);
// Selects the item of `edition`; an edition the list lacks selects none (index -1), so nothing is chosen for the
// user. No signal is sent.
void showEdition(QComboBox* list, qint32 edition);
// The edition chosen, nothing while no item is selected.
std::optional<qint32> chosenEdition(const QComboBox* list);
