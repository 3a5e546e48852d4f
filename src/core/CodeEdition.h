#pragma once

#include <QString>
#include <QtGlobal>

// The sets of design codes a calculation book can follow, named by the year of the set and stored as that number:
// 2001 (JGJ130-2001, GB 50009-2001, … : every book written before the 2022 set) and 2022 (GB 55023-2022 with
// JGJ130-2011, GB 51210-2016, GB 50009-2012, …).
inline constexpr qint32 kEdition2001 = 2001;
inline constexpr qint32 kEdition2022 = 2022;

inline constexpr bool isKnownEdition(int edition)
{
    return edition == kEdition2001 || edition == kEdition2022;
}

// The key of the edition in an object's and in the project's property list.
inline QString codeEditionKey()
{
    return QStringLiteral("CodeEdition");
}
