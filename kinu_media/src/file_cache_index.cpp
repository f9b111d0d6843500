/*
 * Keeps the cache's entries in order of use, with a hash from address to list position, so that
 * finding, touching and removing an entry need no search through the list. The front of m_order is
 * the entry used last and the back is the next to evict. m_order, m_byUrl and m_totalBytes
 * describe the same set and have to change together. toJson() and fromJson() carry the entries and
 * their order across runs.
 */
#include "kinu_media/file_cache_index.h"

#include "kinu_media/file_checksum.h"

#include <kinu_json/json_read.h>

#include <vector>

namespace kinu::media {

namespace bj = boost::json;

// An index with another version reads as empty, and FileCache::open() then deletes the files it no
// longer knows, so changing this number empties existing caches.
static constexpr qint64 kIndexVersion = 1;

// The pointer leads into the list: it stays good while other entries come and go, but not once
// this entry is removed or replaced.
const FileCacheEntry *FileCacheIndex::find(const QString &url) const {
    const auto it = m_byUrl.constFind(url);
    return it == m_byUrl.cend() ? nullptr : &*it.value();
}

const FileCacheEntry *FileCacheIndex::touch(const QString &url, qint64 nowMs) {
    const auto it = m_byUrl.constFind(url);
    if (it == m_byUrl.cend()) {
        return nullptr;
    }
    const Order::iterator entry = it.value();
    entry->lastAccessMs = nowMs;
    // Splicing moves the node itself, so the iterator kept in m_byUrl stays valid and needs no
    // update.
    m_order.splice(m_order.begin(), m_order, entry);
    return &*entry;
}

void FileCacheIndex::setChecksum(const QString &url, quint64 checksum) {
    if (const auto it = m_byUrl.constFind(url); it != m_byUrl.cend()) {
        it.value()->checksum = checksum;
    }
}

void FileCacheIndex::insert(FileCacheEntry entry) {
    // An entry with the same address goes first, otherwise its size would be counted twice and its
    // list node would lose its hash entry.
    remove(entry.url);
    m_totalBytes += entry.size;
    // Copied before the entry is moved into the list, as the hash needs it afterwards.
    const QString url = entry.url;
    m_order.push_front(std::move(entry));
    m_byUrl.insert(url, m_order.begin());
}

std::optional<FileCacheEntry> FileCacheIndex::remove(const QString &url) {
    const auto it = m_byUrl.find(url);
    if (it == m_byUrl.end()) {
        return std::nullopt;
    }
    // Taken out before the node is erased: the caller still needs the file name, and the total
    // below needs the size.
    FileCacheEntry removed = std::move(*it.value());
    m_order.erase(it.value());
    m_byUrl.erase(it);
    m_totalBytes -= removed.size;
    return removed;
}

const FileCacheEntry *FileCacheIndex::leastRecentlyUsed() const {
    return m_order.empty() ? nullptr : &m_order.back();
}

void FileCacheIndex::clear() {
    m_order.clear();
    m_byUrl.clear();
    m_totalBytes = 0;
}

QList<FileCacheEntry> FileCacheIndex::entries() const {
    return QList<FileCacheEntry>(m_order.begin(), m_order.end());
}

QByteArray FileCacheIndex::toJson() const {
    bj::array entries;
    entries.reserve(m_order.size());
    // Written front to back, so the order in the file is the order of use.
    for (const FileCacheEntry &entry : m_order) {
        bj::object item{{"url", json::fromQString(entry.url)},
                        {"file", json::fromQString(entry.fileName)},
                        {"size", entry.size},
                        {"lastAccess", entry.lastAccessMs}};
        if (entry.checksum) {
            item["checksum"] = json::fromQString(FileChecksum::toText(*entry.checksum));
        }
        entries.push_back(std::move(item));
    }
    const bj::object document{{"version", kIndexVersion}, {"entries", std::move(entries)}};
    return QByteArray::fromStdString(bj::serialize(document));
}

FileCacheIndex FileCacheIndex::fromJson(const QByteArray &json) {
    FileCacheIndex index;
    try {
        const QString path = QStringLiteral("index");
        const bj::value document = json::parse(std::string_view(json.constData(), json.size()),
                                               QStringLiteral("the cache index"));
        const bj::object &root = json::asObject(document, path);
        if (json::requiredInt(root, "version", path) != kIndexVersion) {
            return index;
        }
        // Entries are gathered here first, so one that cannot be read leaves nothing half
        // inserted.
        std::vector<FileCacheEntry> read;
        const bj::array &entries = json::requiredArray(root, "entries", path);
        read.reserve(entries.size());
        // One path for every entry: an unreadable index is dropped whole, whichever entry it is.
        const QString at = json::childPath(path, "entries") + QStringLiteral("[]");
        for (const bj::value &value : entries) {
            const bj::object &item = json::asObject(value, at);
            // A checksum of a kind this version does not know counts as none: it is made
            // again when the file is first checked.
            const std::optional<QString> checksum = json::optionalString(item, "checksum", at);
            read.push_back(FileCacheEntry{
                json::requiredString(item, "url", at), json::requiredString(item, "file", at),
                json::requiredInt(item, "size", at), json::requiredInt(item, "lastAccess", at),
                checksum ? FileChecksum::fromText(*checksum) : std::nullopt});
        }
        // Saved most recently used first; inserting from the back rebuilds that order (the
        // order, not the times, decides: the wall clock may have been set back meanwhile).
        for (auto it = read.rbegin(); it != read.rend(); ++it) {
            // For A, B, C in the file, C goes in first and A last, which puts A in front again. If
            // an address occurs twice, the one nearer the start of the file wins.
            index.insert(std::move(*it));
        }
    } catch (const json::JsonReadError &) {
        index.clear();
    }
    return index;
}

} // namespace kinu::media
