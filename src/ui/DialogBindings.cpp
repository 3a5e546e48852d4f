/*
 * Ties dialog controls to plain fields through one table of entries, and holds the small helpers
 * the bound dialogs share. A dialog declares its entries once and then calls them in order. fill
 * puts the fields into the controls and installChecks attaches the range checks. At 确定,
 * confirmBound refuses while a check fails; otherwise it calls store, which writes the controls
 * back. A field may be double, qint32, quint8 or bool, and std::visit with the Overloaded helper
 * picks the conversion for each of these types.
 */
#include "DialogBindings.h"

#include "InputChecks.h"
#include "core/NumberText.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// Merges several lambdas into one visitor, so each field type gets its own branch in std::visit.
template<class... F> struct Overloaded : F...
{
    using F::operator()...;
};
template<class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

QString numberText(double value)
{
    return realToText(value);
}

DialogBindings::DialogBindings(std::initializer_list<Entry> entries)
    : m_entries(entries)
{ }

void DialogBindings::installChecks() const
{
    for (const Entry& e : m_entries) {
        auto* edit = qobject_cast<QLineEdit*>(e.control);
        if (!edit || e.min == e.max) {
            continue;
        }
        // A whole-number check truncates the bounds to int, so a range of 0.5 to 10.5 is checked
        // as 0 to 10.
        if (e.whole || std::holds_alternative<qint32*>(e.field)) {
            const int min = static_cast<int>(e.min);
            const int max = static_cast<int>(e.max);
            setExitHandler(edit, [edit, min, max] { checkIntInput(edit, min, max); });
        } else {
            const double min = e.min;
            const double max = e.max;
            setExitHandler(edit, [edit, min, max] { checkRealInput(edit, min, max); });
        }
    }
}

void DialogBindings::fill() const
{
    for (const Entry& e : m_entries) {
        // Every field type is read as a double, so one path serves all controls. A combo index or
        // a check state comes from that number, and any non-zero value checks the box.
        const double value = std::visit([](auto* f) { return static_cast<double>(*f); }, e.field);
        if (auto* edit = qobject_cast<QLineEdit*>(e.control)) {
            edit->setText(numberText(value));
        } else if (auto* list = qobject_cast<QComboBox*>(e.control)) {
            list->setCurrentIndex(static_cast<int>(value));
        } else if (auto* box = qobject_cast<QCheckBox*>(e.control)) {
            box->setChecked(value != 0);
        }
    }
}

void DialogBindings::store() const
{
    for (const Entry& e : m_entries) {
        if (auto* edit = qobject_cast<QLineEdit*>(e.control)) {
            const QString text = edit->text().trimmed();
            // If the text does not parse, the field keeps its old value. A quint8 is clamped to
            // 0–255, so "300" stores 255 and "-4" stores 0.
            std::visit(Overloaded{[&](double* f) { *f = textToReal(text).value_or(*f); },
                                  [&](qint32* f) { *f = textToInteger(text).value_or(*f); },
                                  [&](quint8* f) {
                                      *f = static_cast<quint8>(std::clamp(textToInteger(text).value_or(*f), 0, 255));
                                  },
                                  [&](bool* f) { *f = textToBoolean(text).value_or(*f); }},
                       e.field);
        } else if (auto* list = qobject_cast<QComboBox*>(e.control)) {
            const int index = list->currentIndex();
            if (index < 0) {
                continue; // an empty list keeps the field
            }
            std::visit(Overloaded{[&](double* f) { *f = index; }, [&](qint32* f) { *f = index; },
                                  [&](quint8* f) { *f = static_cast<quint8>(std::min(index, 255)); },
                                  [&](bool* f) { *f = index != 0; }},
                       e.field);
        } else if (auto* box = qobject_cast<QCheckBox*>(e.control)) {
            const bool on = box->isChecked();
            // Numeric fields bound to a check box store 1 or 0.
            std::visit(Overloaded{[&](double* f) { *f = on ? 1 : 0; }, [&](qint32* f) { *f = on ? 1 : 0; },
                                  [&](quint8* f) { *f = on ? 1 : 0; }, [&](bool* f) { *f = on; }},
                       e.field);
        }
    }
}

const DialogBindings::Entry* DialogBindings::find(const QWidget* control) const
{
    // This is a linear search, and it returns the first entry when a control is bound twice.
    const auto it
        = std::find_if(m_entries.begin(), m_entries.end(), [control](const Entry& e) { return e.control == control; });
    return it == m_entries.end() ? nullptr : &*it;
}

void fitDropDownWidth(QComboBox* list)
{
    if (!list) {
        return;
    }
    // The widest item as the list's own font draws it (the dialogs' fonts are sized in pixels, so a point size
    // says nothing), plus the list's frame and a vertical scroll bar.
    const QFontMetrics metrics(list->view()->font());
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
    }
    const int chrome = 2 * list->view()->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
        + 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    // The drop-down is never made narrower than the closed list itself. For example, with the
    // widest item at 180 px and the list 150 px wide, the drop-down gets 180 px plus the chrome.
    list->view()->setMinimumWidth(std::max(widest + chrome, list->width()));
}

void keepEnterForChecks(QWidget* dialog)
{
    // findChildren searches the whole tree, so buttons nested in sub-panels also lose both default
    // and auto-default.
    const auto buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        b->setDefault(false);
        b->setAutoDefault(false);
    }
}

bool confirmBound(QDialog& dialog, QWidget* panel, const DialogBindings& bindings, const std::function<void()>& more)
{
    if (checkEditsOnClose(panel)) {
        return false;
    }
    // Fields are written only after every edit has passed, and `more` runs after them.
    bindings.store();
    if (more) {
        more();
    }
    dialog.accept();
    return true;
}

void rejectUnlessRefused(QDialog& dialog, QWidget* panel)
{
    if (!checkEditsOnClose(panel)) {
        // The qualified call runs the base reject directly. A reject override in the dialog's own
        // class that calls this function therefore does not recurse.
        dialog.QDialog::reject();
    }
}
