/*
 * Computes a 64-bit XXH3 checksum of data added piece by piece or of a whole file, and converts it
 * to and from prefixed text. ofFile() feeds blocks through add() and gives no value when the file
 * cannot be read or the caller sets the stop flag.
 */
#include "kinu_media/file_checksum.h"

#include <QtCore/QFile>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <vector>

namespace kinu::media {

static const QString kPrefix = QStringLiteral("xxh3:");
// Large reads: the hash runs at memory speed, the reads decide how long a check takes.
static constexpr qint64 kReadBlock = 1024 * 1024;

struct FileChecksum::State {
    XXH3_state_t *xxh = XXH3_createState();
    ~State() { XXH3_freeState(xxh); }
};

FileChecksum::FileChecksum()
    : m_state(std::make_unique<State>()) {
    XXH3_64bits_reset(m_state->xxh);
}

// Defined here because the unique_ptr needs the complete State to delete it.
FileChecksum::~FileChecksum() = default;

void FileChecksum::add(const char *data, qint64 size) {
    // A negative size would turn into a huge one in the cast.
    if (size > 0) {
        XXH3_64bits_update(m_state->xxh, data, static_cast<size_t>(size));
    }
}

quint64 FileChecksum::value() const {
    return XXH3_64bits_digest(m_state->xxh);
}

std::optional<quint64> FileChecksum::ofFile(const QString &path, const std::atomic<bool> &stop) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return std::nullopt;
    }
    FileChecksum checksum;
    std::vector<char> block(static_cast<std::size_t>(kReadBlock));
    for (;;) {
        // Looked at before each block, so a stop waits for one read at most.
        if (stop) {
            return std::nullopt;
        }
        const qint64 read = file.read(block.data(), kReadBlock);
        if (read < 0) {
            return std::nullopt;
        }
        if (read == 0) {
            return checksum.value();
        }
        checksum.add(block.data(), read);
    }
}

QString FileChecksum::toText(quint64 checksum) {
    // Padded to 16 digits, the length fromText() insists on: 255 becomes xxh3:00000000000000ff.
    return kPrefix + QStringLiteral("%1").arg(checksum, 16, 16, QLatin1Char('0'));
}

std::optional<quint64> FileChecksum::fromText(const QString &text) {
    if (!text.startsWith(kPrefix) || text.size() != kPrefix.size() + 16) {
        return std::nullopt;
    }
    bool ok = false;
    const quint64 value = text.mid(kPrefix.size()).toULongLong(&ok, 16);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

} // namespace kinu::media
