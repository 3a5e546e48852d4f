#pragma once
// Pieces the high supports' pages share: a control table's row, the tube list, the stored choice of a list, a
// number into a typed field, and a page's picture.

#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace PageControls {

// OptionalReal: a number in its range, or an empty edit, which stands for 0 (a value not entered).
enum class Check { None, Real, Integer, OptionalReal };

// One control of a page: object name (an edit, or a list "cb…" whose item index is the value), label, the object's
// property-list key, the field of the page's copy, the entry's check and range, a list's fixed items (none: the
// tube sizes of the reference data).
template<class Field> struct Binding
{
    const char* control;
    QString label;
    QString key;
    Field field;
    Check check = Check::None;
    double min = 0;
    double max = 0;
    QStringList items;
};

// Adds label and control in row `row` of `grid` (the control named `control`, a list when the name begins with
// "cb", else an edit) and returns the control.
QWidget* addRow(QGridLayout* grid, int row, const char* control, const QString& label, const QStringList& items);
// Refills a tube list from the reference data (empty when the data cannot be read: the data module warned).
void fillTubeList(QComboBox* list);
// Selects the stored index; one the list lacks shows no selection, so the stored value is kept at the write-back.
void selectStored(QComboBox* list, double index);
// The exit check of an OptionalReal edit: an empty entry passes (InputError cleared), any other is held to
// [min, max] by CheckRealInput. False when the entry was refused.
bool checkOptionalReal(QLineEdit* edit, double min, double max);
// Shows the picture below the pictures' folder in `label`, no higher than `height` px; a picture that cannot be
// read is named as missing in the label's text.
void showPicture(QLabel* label, const QString& picture, int height);

// A number read from a control into a field of its type: false for a fraction in a whole field or a value its type
// cannot hold.
template<class T> bool storeNumber(T& field, double v)
{
    if constexpr (std::is_floating_point_v<T>) {
        field = v;
    } else {
        if (v != std::trunc(v) || v < static_cast<double>(std::numeric_limits<T>::min())
            || v > static_cast<double>(std::numeric_limits<T>::max())) {
            return false;
        }
        field = static_cast<T>(v);
    }
    return true;
}

// What a control holds: an edit's number, a list's item index, or neither. With `emptyIsZero` (an OptionalReal
// row) an empty edit holds 0.
enum class Held { Value, Unchosen, NotANumber };
Held heldValue(const QWidget* control, double& value, bool emptyIsZero = false);
// Shows a value in a control: an edit's text, or the list item of that index.
void showValue(QWidget* control, double value);

// The page's copy into its controls, one control per row of the table.
template<class Para, class Row>
void showControls(const std::vector<QWidget*>& controls, const std::vector<Row>& table, const Para& para)
{
    for (size_t i = 0; i < table.size(); ++i) {
        showValue(controls[i],
                  std::visit([&para](auto field) { return static_cast<double>(para.*field); }, table[i].field));
    }
}

// The controls into `para`: false (and `para` unchanged) when an edit holds no number or a value its field cannot
// take; a list with nothing chosen leaves its field as it is.
template<class Para, class Row>
bool readControls(const std::vector<QWidget*>& controls, const std::vector<Row>& table, Para& para)
{
    Para read = para;
    for (size_t i = 0; i < table.size(); ++i) {
        double value = 0;
        const Held held = heldValue(controls[i], value, table[i].check == Check::OptionalReal);
        if (held == Held::NotANumber) {
            return false;
        }
        if (held == Held::Unchosen) {
            continue;
        }
        if (!std::visit([&read, value](auto field) { return storeNumber(read.*field, value); }, table[i].field)) {
            return false;
        }
    }
    para = read;
    return true;
}

} // namespace PageControls
