#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <list>
#include <optional>

namespace kinu::media {

// One complete file in the cache: the URL it was fetched from (the key, as given), the name it
// is stored under (a hash of the URL), its size, when it was last looked up and the checksum of
// its bytes as they were stored (FileChecksum; none for an entry an earlier version stored).
struct FileCacheEntry {
    QString url;
    QString fileName;
    qint64 size = 0;
    qint64 lastAccessMs = 0;
    std::optional<quint64> checksum;
    bool operator==(const FileCacheEntry &) const = default;
};

// The cache's table of entries, most recently used first, with the byte total. Finding an entry
// is one hash lookup; marking it used moves it to the front without copying anything. Saved as
// a small JSON document, most recently used first:
//   {"version":1,"entries":[{"url":"...","file":"<sha-256 hex>","size":N,"lastAccess":MS,
//                            "checksum":"xxh3:<16 hex>"},...]}
// The checksum is optional: an index written before entries had one reads as it is (and a
// reader that does not know the key ignores it), so the version stays 1.
class FileCacheIndex {
public:
    const FileCacheEntry *find(const QString &url) const;
    // Marks the entry of `url` as the most recently used at `nowMs`; null when there is none.
    const FileCacheEntry *touch(const QString &url, qint64 nowMs);
    // Gives the entry of `url` its checksum, leaving its place in the order as it is.
    void setChecksum(const QString &url, quint64 checksum);
    // Adds or replaces the entry of `entry.url`, as the most recently used.
    void insert(FileCacheEntry entry);
    std::optional<FileCacheEntry> remove(const QString &url);
    // The entry that was used longest ago, or null when empty.
    const FileCacheEntry *leastRecentlyUsed() const;
    void clear();

    qint64 totalBytes() const { return m_totalBytes; }
    int count() const { return static_cast<int>(m_byUrl.size()); }
    // Most recently used first.
    QList<FileCacheEntry> entries() const;

    QByteArray toJson() const;
    // The index saved by toJson(); an unreadable or foreign document gives an empty index (the
    // cache then starts empty and removes the files it no longer knows).
    static FileCacheIndex fromJson(const QByteArray &json);

private:
    using Order = std::list<FileCacheEntry>;
    Order m_order;
    QHash<QString, Order::iterator> m_byUrl;
    qint64 m_totalBytes = 0;
};

} // namespace kinu::media
