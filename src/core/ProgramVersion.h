#pragma once

#include <QCoreApplication>
#include <QString>

// The program's name and version as the about box shows them ("--version" of both programs prints the same).
inline QString programName()
{
    return QStringLiteral("云杉脚手架智能计算软件");
}

inline QString programVersion()
{
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral("V1.1") : v;
}
