#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <initializer_list>
#include <utility>

namespace kinu {

// Query parameters from text to text, sent in the order they were put in.
// Putting a key that is already there replaces its value in place.
class QueryParameters {
public:
    using Entry = std::pair<QString, QString>;

    QueryParameters() = default;
    QueryParameters(std::initializer_list<Entry> entries) {
        for (const Entry &entry : entries) {
            insert(entry.first, entry.second);
        }
    }
    // In the map's key order.
    QueryParameters(const QMap<QString, QString> &map) { // NOLINT: implicit on purpose
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            m_entries.push_back({it.key(), it.value()});
        }
    }

    void insert(const QString &key, const QString &value) {
        for (Entry &entry : m_entries) {
            if (entry.first == key) {
                entry.second = value;
                return;
            }
        }
        m_entries.push_back({key, value});
    }
    bool contains(const QString &key) const {
        for (const Entry &entry : m_entries) {
            if (entry.first == key) {
                return true;
            }
        }
        return false;
    }
    QString value(const QString &key) const {
        for (const Entry &entry : m_entries) {
            if (entry.first == key) {
                return entry.second;
            }
        }
        return {};
    }

    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    const QList<Entry> &entries() const { return m_entries; }
    QList<Entry>::const_iterator begin() const { return m_entries.cbegin(); }
    QList<Entry>::const_iterator end() const { return m_entries.cend(); }

    bool operator==(const QueryParameters &) const = default;

private:
    QList<Entry> m_entries;
};

} // namespace kinu
