/*
 * Routes every message to the user through one installed Messages object, falling back to a
 * scripted one that prints each text to standard error. The free helpers call instance() on each
 * use, so an install takes effect at once. ScriptedMessages records every text it is shown and
 * answers questions from a queue, using a default answer once the queue is empty.
 */
#include "Messages.h"

#include <cstdio>

namespace {

// Not owned; install(nullptr) goes back to the fallback.
Messages* g_installed = nullptr;

Messages& fallback()
{
    // Made on the first call that finds nothing installed. It has no queued answers and no
    // password, so questions get No and password prompts are cancelled.
    static ScriptedMessages messages(
        [](const QString& text) { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); });
    return messages;
}

} // namespace

Messages& Messages::instance()
{
    return g_installed ? *g_installed : fallback();
}

void Messages::install(Messages* messages)
{
    g_installed = messages;
}

void warnUser(const QString& text)
{
    Messages::instance().showWarning(text);
}

Messages::Answer askUserYesNo(const QString& text)
{
    return Messages::instance().askYesNo(text);
}

Messages::Answer askUserYesNoCancel(const QString& text)
{
    return Messages::instance().askYesNoCancel(text);
}

void ScriptedMessages::record(Shown::Kind kind, const QString& title, const QString& text)
{
    m_shown.push_back(Shown{kind, title, text});
    if (m_echo) {
        m_echo(text);
    }
}

Messages::Answer ScriptedMessages::next()
{
    // The default answer is never consumed; only queued answers are popped, in order.
    if (m_answers.empty()) {
        return m_defaultAnswer;
    }
    const Answer a = m_answers.front();
    m_answers.pop_front();
    return a;
}

void ScriptedMessages::showWarning(const QString& text)
{
    record(Shown::Kind::Warning, kWarningTitle, text);
}

void ScriptedMessages::showInformation(const QString& title, const QString& text)
{
    record(Shown::Kind::Information, title, text);
}

Messages::Answer ScriptedMessages::askYesNo(const QString& text)
{
    record(Shown::Kind::YesNo, kQuestionTitle, text);
    const Answer a = next();
    // A queued Cancel is read as No, since a Yes/No question has no Cancel.
    return a == Answer::Cancel ? Answer::No : a;
}

Messages::Answer ScriptedMessages::askYesNoCancel(const QString& text)
{
    record(Shown::Kind::YesNoCancel, kQuestionTitle, text);
    return next();
}

std::optional<QString> ScriptedMessages::askPassword(const QString& title, const QString& prompt)
{
    // Recorded directly rather than through record(), so password prompts are not echoed.
    m_shown.push_back(Shown{Shown::Kind::Password, title, prompt});
    return m_password;
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const Shown& s : m_shown) {
        out << s.text;
    }
    return out;
}
