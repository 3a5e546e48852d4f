/*
 * Provides the input checks shared by the parameter pages and dialogs: range checks for numeric
 * entries and event filters that restrict typing, run a check on Enter or on losing focus, and
 * mark a page modified. It also manages a single picture window. The filters are QObjects parented
 * to the control they watch and found again by object name, which keeps repeated installation from
 * stacking filters. One program-wide flag, g_inputError, records that a check refused an entry:
 * each range check clears it first, reject() sets it, and checkEditsOnClose reads it after running
 * each exit handler. NumberEdit controls keep their own exit check, so the exit-handler functions
 * pass them through to it.
 */
#include "InputChecks.h"

#include "NumberEdit.h"
#include "analysis/InputRanges.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "report/PictureStore.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Set by reject() and checkEditsOnClose, cleared at the start of each range check, read through
// hasInputError().
bool g_inputError = false;

// Object names by which each filter is found again among its control's direct children; the last
// one is a dynamic property marking a control editCheckOnControls has already handled.
const char* const kExitHandlerName = "yunshan_exitHandler";
const char* const kKeyFilterName = "yunshan_keyFilter";
const char* const kEnterCheckName = "yunshan_enterCheck";
const char* const kFocusMarkName = "yunshan_focusMark";
const char* const kCheckedProperty = "yunshan_editChecksInstalled";

// Selecting the text and focusing the edit lets the user retype at once; the flag is set after the
// warning has been shown.
void reject(QLineEdit* edit, const QString& message)
{
    warnUser(message);
    edit->selectAll();
    edit->setFocus();
    g_inputError = true;
}

// Runs a handler when its edit loses the focus to another control of the same window.
class ExitHandler : public QObject
{
public:
    ExitHandler(QLineEdit* edit, std::function<void()> handler)
        : QObject(edit)
        , m_handler(std::move(handler))
    {
        setObjectName(QLatin1String(kExitHandlerName));
        edit->installEventFilter(this);
    }

    void run()
    {
        // The guard stops a nested run if the handler's own actions cause another FocusOut or
        // Enter before it returns.
        if (m_running || !m_handler) {
            return;
        }
        m_running = true;
        m_handler();
        m_running = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus lost because another window became active or a popup opened does not count as
            // leaving the edit, so switching windows or opening a menu runs no check.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                run();
            }
        }
        // The event is never consumed; the edit still gets its FocusOut.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
    bool m_running = false;
};

ExitHandler* exitHandlerOf(const QLineEdit* edit)
{
    // Searches direct children only, matched by name, so a filter belonging to a child widget is
    // never taken for this edit's.
    return edit->findChild<ExitHandler*>(QLatin1String(kExitHandlerName), Qt::FindDirectChildrenOnly);
}

class KeyFilter : public QObject
{
public:
    explicit KeyFilter(QObject* parent)
        : QObject(parent)
    {
        setObjectName(QLatin1String(kKeyFilterName));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString t = key->text();
            // Only a single printable character is judged, so backspace, arrows and other control
            // keys pass. Example: '7' and '.' reach the edit, while 'a' or a space is swallowed
            // because returning true stops the event.
            if (t.size() == 1 && t.at(0).isPrint()) {
                const QChar c = t.at(0);
                const bool accepted = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
                return !accepted;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

class EnterCheck : public QObject
{
public:
    explicit EnterCheck(QLineEdit* edit)
        : QObject(edit)
        , m_edit(edit)
    {
        setObjectName(QLatin1String(kEnterCheckName));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The key is not consumed, so the edit and the dialog still see Enter after the
                // check has run.
                runExitHandler(m_edit);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* m_edit;
};

class FocusMark : public QObject
{
public:
    FocusMark(QObject* parent, std::function<void()> markModified)
        : QObject(parent)
        , m_markModified(std::move(markModified))
    {
        setObjectName(QLatin1String(kFocusMarkName));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An empty markModified is skipped.
        if (event->type() == QEvent::FocusIn && m_markModified) {
            m_markModified();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_markModified;
};

template<class Filter> bool hasFilter(const QObject* object, const char* name)
{
    return object->findChild<Filter*>(QLatin1String(name), Qt::FindDirectChildrenOnly) != nullptr;
}

bool isOptionGroup(const QWidget* w)
{
    const auto* box = qobject_cast<const QGroupBox*>(w);
    // findChild searches all descendants, so a radio button nested deeper in the box also makes it
    // an option group.
    return box && box->findChild<QRadioButton*>() != nullptr;
}

} // namespace

bool hasInputError()
{
    return g_inputError;
}

void setInputError(bool error)
{
    g_inputError = error;
}

bool checkRealInput(QLineEdit* edit, double min, double max)
{
    // Cleared first so a refusal recorded by an earlier check does not outlive a passing one.
    g_inputError = false;
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        reject(edit, QStringLiteral("输入不能为空！"));
        return false;
    }
    const auto v = textToReal(text);
    // Text that textToReal cannot turn into a number gets the data-error message.
    if (!v) {
        reject(edit, QStringLiteral("输入数据出错，或超出数据范围！"));
        return false;
    }
    // Both bounds are inclusive: with 0.01 .. 2, "2" passes and "2.01" is refused with the range
    // message.
    if (*v < min || *v > max) {
        reject(edit, rangeMessage(min, max, false));
        return false;
    }
    return true;
}

bool checkIntInput(QLineEdit* edit, int min, int max)
{
    g_inputError = false;
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        reject(edit, QStringLiteral("输入不能为空！"));
        return false;
    }
    bool ok = false;
    // toInt refuses decimals, so "1.5" gets the whole-number message even when the range is 1 ..
    // 2.
    const int n = text.toInt(&ok);
    if (!ok) {
        reject(edit, QStringLiteral("请输入一个整数，或超出数据范围！"));
        return false;
    }
    if (n < min || n > max) {
        reject(edit, rangeMessage(min, max, true));
        return false;
    }
    return true;
}

void setExitHandler(QLineEdit* edit, std::function<void()> handler)
{
    if (auto* ys = qobject_cast<NumberEdit*>(edit)) {
        ys->setOnExit(std::move(handler));
        return;
    }
    // Any previous handler is deleted first; passing an empty handler just removes it.
    delete exitHandlerOf(edit);
    if (handler) {
        // Parented to the edit, which owns it and deletes it along with itself.
        new ExitHandler(edit, std::move(handler));
    }
}

bool hasExitHandler(const QLineEdit* edit)
{
    // A numeric edit always checks itself on leaving.
    return qobject_cast<const NumberEdit*>(edit) != nullptr || exitHandlerOf(edit) != nullptr;
}

void runExitHandler(QLineEdit* edit)
{
    if (auto* ys = qobject_cast<NumberEdit*>(edit)) {
        ys->runExit();
    } else if (auto* handler = exitHandlerOf(edit)) {
        handler->run();
    }
}

void editCheckProcedure(QLineEdit* edit)
{
    // This overwrites any earlier maximum, so a caller that needs longer text must set it after
    // this call.
    edit->setMaxLength(10);
    // Checked by name so a second call installs no second filter.
    if (!hasFilter<KeyFilter>(edit, kKeyFilterName)) {
        edit->installEventFilter(new KeyFilter(edit));
    }
}

void editEnterChecking(QLineEdit* edit)
{
    if (!hasFilter<EnterCheck>(edit, kEnterCheckName)) {
        edit->installEventFilter(new EnterCheck(edit));
    }
}

void editCheckOnControls(QWidget* container, const std::function<void()>& markModified, bool doorFrameSelected)
{
    if (!container) {
        return;
    }
    // Only direct children are handled, so controls inside a group box need a call with that group
    // box as the container.
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // The property marks a child already handled, so repeated calls add no second filter or
        // connection.
        if (child->property(kCheckedProperty).toBool()) {
            continue;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            editCheckProcedure(edit);
            editEnterChecking(edit);
            // markModified is captured by value; an empty one makes the change do nothing.
            QObject::connect(edit, &QLineEdit::textEdited, edit, [markModified] {
                if (markModified) {
                    markModified();
                }
            });
        } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
            QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [markModified] {
                if (markModified) {
                    markModified();
                }
            });
        } else if (isOptionGroup(child)) {
            if (doorFrameSelected) {
                continue; // not marked, so a later call for another kind installs it
            }
            child->installEventFilter(new FocusMark(child, markModified));
        } else if (qobject_cast<QRadioButton*>(child) || qobject_cast<QCheckBox*>(child)) {
            child->installEventFilter(new FocusMark(child, markModified));
        } else {
            // Other widgets are left unmarked and get nothing.
            continue;
        }
        child->setProperty(kCheckedProperty, true);
    }
}

bool checkEditsOnClose(QWidget* container)
{
    if (!container) {
        // No container means nothing to check, which counts as no error.
        return false;
    }
    g_inputError = false;
    // Unlike editCheckOnControls, findChildren here searches all descendants, so edits inside
    // group boxes are checked too.
    const auto edits = container->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        // Hidden or disabled edits are skipped, as are edits with no exit handler.
        if (!edit->isVisible() || !edit->isEnabled() || !hasExitHandler(edit)) {
            continue;
        }
        runExitHandler(edit);
        const auto* ys = qobject_cast<const NumberEdit*>(edit);
        // A NumberEdit reports its refusal through hasError(), so that is copied into the flag;
        // the loop stops at the first bad entry.
        if (g_inputError || (ys && ys->hasError())) {
            g_inputError = true;
            return true;
        }
    }
    return false;
}

namespace {
// The one picture window open at a time.
QPointer<QDialog> g_shownPicture;
} // namespace

void closePicture()
{
    // The QPointer is null once the window has been deleted, so a window the user already closed
    // is not touched again.
    if (g_shownPicture) {
        g_shownPicture->close();
        g_shownPicture->deleteLater();
    }
}

void showPicture(const QString& caption, const QString& file, QWidget* parent)
{
    QPointer<QDialog>& shown = g_shownPicture;
    // A blank name warns and returns before the picture shown earlier is closed, so that one stays
    // open.
    if (file.trimmed().isEmpty()) {
        warnUser(QStringLiteral("要显示的示意图的路径或者文件名错误！"));
        return;
    }
    closePicture();
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(window);
    auto* label = new QLabel(window);
    label->setAlignment(Qt::AlignCenter);
    const QImage image = PictureStore::load(file);
    // A file that cannot be loaded still opens the window, with the message in place of the
    // picture.
    if (image.isNull()) {
        label->setText(QStringLiteral("要显示的示意图的路径或者文件名错误！"));
    } else {
        label->setPixmap(QPixmap::fromImage(image));
    }
    layout->addWidget(label);
    window->adjustSize();
    if (parent) {
        // Moves the window's own centre onto the centre of the parent's top-level window.
        window->move(parent->window()->geometry().center() - window->rect().center());
    }
    // Stored so the next showPicture or closePicture finds it.
    shown = window;
    window->show();
}

void setEditHeights(QWidget* control, int height)
{
    if (!control) {
        return;
    }
    // Applies to all descendants, not just direct children.
    const auto edits = control->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        edit->setFixedHeight(height);
    }
}
