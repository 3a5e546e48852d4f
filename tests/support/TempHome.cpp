/*
 * Gives each test a temporary program folder that AppPaths resolves to while the object lives,
 * plus scripted messages through the guard; the file helpers return empty bytes when a read fails
 * but throw when a write fails or is short.
 */
#include "TempHome.h"

#include "core/AppPaths.h"

#include <QCryptographicHash>
#include <QFile>
#include <stdexcept>

// m_guard is declared after m_messages, so it is built on an already constructed ScriptedMessages.
TempHome::TempHome()
    : m_guard(m_messages)
{
    if (!m_dir.isValid()) {
        throw std::runtime_error("cannot create a temporary program folder");
    }
    AppPaths::setHomeOverride(m_dir.path());
}

TempHome::~TempHome()
{
    // Clearing the override on destruction keeps later tests off this folder.
    AppPaths::setHomeOverride(QString());
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write a test file");
    }
}

QByteArray fileSha256(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}
