/*
 * Keeps an ordered list of named property records. addValue wraps a value in a record and hands it
 * to addItem, which cuts the name to kMaxNameBytes GBK bytes and stores it next to its precomputed
 * match key. findItem and getValue compare those keys, starting from the newest entry.
 */
#include "PropertyList.h"

#include "Gbk.h"

QString PropertyList::matchKey(const QString& name)
{
    int begin = 0;
    int end = name.size();
    // Characters with code 32 or lower (the space and the control characters) are trimmed from
    // both ends, so an all-blank name gives an empty key.
    while (begin < end && name[begin].unicode() <= 32) {
        ++begin;
    }
    while (end > begin && name[end - 1].unicode() <= 32) {
        --end;
    }
    QString key = name.mid(begin, end - begin);
    for (QChar& c : key) {
        // Only ASCII a–z are upper-cased and other letters keep their case. E.g. " p_Index "
        // becomes "P_INDEX".
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            c = QChar(c.unicode() - 'a' + 'A');
        }
    }
    return key;
}

void PropertyList::addValue(const QString& name, const PropValue& value)
{
    addItem(name, std::make_unique<PropertyRecord>(PropertyRecord{value}));
}

void PropertyList::addItem(const QString& name, std::unique_ptr<PropertyRecord> record)
{
    QString kept = cutToGbkBytes(name, kMaxNameBytes);
    QString key = matchKey(kept);
    m_entries.push_back(Entry{std::move(kept), std::move(key), std::move(record)});
}

const PropertyRecord* PropertyList::findItem(const QString& name) const
{
    const QString key = matchKey(name);
    // The last match wins, so the scan runs from the end.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->key == key) {
            return it->record.get();
        }
    }
    return nullptr;
}

void PropertyList::getValue(const QString& name, PropValue& value) const
{
    if (const PropertyRecord* r = findItem(name)) {
        value = r->Value;
    }
}

void PropertyList::clear()
{
    m_entries.clear();
}
