#pragma once

#include <QtCore/QString>

#include <atomic>
#include <memory>
#include <optional>

namespace kinu::media {

// The checksum the file cache keeps of each file it stores: XXH3 (64 bits) of the file's bytes.
// A fast hash, not a cryptographic one: it tells a file damaged on the disk from the one that
// was stored, at several gigabytes a second, so that checking a video costs a few milliseconds.
class FileChecksum {
public:
    FileChecksum();
    ~FileChecksum();
    FileChecksum(const FileChecksum &) = delete;
    FileChecksum &operator=(const FileChecksum &) = delete;

    // Adds the next bytes of the file.
    void add(const char *data, qint64 size);
    // The checksum of the bytes added so far.
    quint64 value() const;

    // The checksum of the file at `path`, read in large blocks; none when it cannot be read
    // or `stop` is set meanwhile. Any thread.
    static std::optional<quint64> ofFile(const QString &path, const std::atomic<bool> &stop);

    // As the cache's index keeps it: "xxh3:" and 16 hexadecimal digits.
    static QString toText(quint64 checksum);
    // The checksum written by toText(); none for any other text (another kind of checksum).
    static std::optional<quint64> fromText(const QString &text);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace kinu::media
