// cache_lookup: one FileCache lookup among 10 000 entries (mean over many lookups of random
// keys, in microseconds), against a plain QHash lookup of the same keys. The cache folder is
// laid out as an earlier run leaves it (the index and the files), then opened as the module
// opens it; the time of that open is printed too.
// cache_checksum: how fast the cache checks a file against its checksum (a 64 MB file in the
// page cache, median of several reads, in MB/s), against reading the same file alone.

#include "kinu_media/file_cache.h"
#include "kinu_media/file_cache_index.h"
#include "kinu_media/file_checksum.h"
#include "median.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <optional>
#include <vector>

using kinu::media::FileCache;
using kinu::media::FileChecksum;

namespace {

// MB/s of `read` over a file of `bytes` (median of several runs).
template <class Read> double megabytesPerSecond(qint64 bytes, Read read) {
    std::vector<double> rates;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer clock;
        clock.start();
        read();
        rates.push_back(static_cast<double>(bytes) / 1e6 /
                        (static_cast<double>(clock.nsecsElapsed()) / 1e9));
    }
    return kinu::bench::median(rates);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    constexpr int kEntries = 10000;
    constexpr int kLookups = 200000;

    QTemporaryDir folder;
    QDir root(folder.path());
    root.mkpath(QStringLiteral("files"));
    kinu::media::FileCacheIndex index;
    std::vector<QString> urls;
    QHash<QString, QString> plain;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < kEntries; ++i) {
        const QString url =
            QStringLiteral("https://media.example.test/v1/exercises/%1/video_1080p.mp4?rev=%2")
                .arg(i)
                .arg(i * 7919 % 1000);
        const QString name = FileCache::fileNameFor(url);
        QFile file(root.filePath(QStringLiteral("files/") + name));
        file.open(QIODevice::WriteOnly);
        file.write("x");
        index.insert({url, name, 1, now - kEntries + i});
        urls.push_back(url);
        plain.insert(url, name);
    }
    QFile indexFile(root.filePath(QStringLiteral("index.json")));
    indexFile.open(QIODevice::WriteOnly);
    indexFile.write(index.toJson());
    indexFile.close();

    QElapsedTimer clock;
    clock.start();
    // The cache opens its folder on first use: the open is timed up to its first answer.
    FileCache cache({.folder = folder.path()}, nullptr);
    const int opened = cache.count();
    const double openMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (opened != kEntries) {
        std::fprintf(stderr, "the cache opened with %d entries\n", opened);
        return 1;
    }

    std::vector<int> order(kLookups);
    for (int &i : order) {
        i = static_cast<int>(QRandomGenerator::global()->bounded(kEntries));
    }
    int found = 0;
    clock.restart();
    for (int i : order) {
        found += cache.lookup(urls[static_cast<std::size_t>(i)]).has_value() ? 1 : 0;
    }
    const double cacheUs = static_cast<double>(clock.nsecsElapsed()) / 1e3 / kLookups;
    clock.restart();
    qsizetype sum = 0;
    for (int i : order) {
        sum += plain.value(urls[static_cast<std::size_t>(i)]).size();
    }
    const double hashUs = static_cast<double>(clock.nsecsElapsed()) / 1e3 / kLookups;
    if (found != kLookups || sum == 0) {
        std::fprintf(stderr, "lookups failed: %d of %d found\n", found, kLookups);
        return 1;
    }
    std::printf("cache_lookup: %.3f us (%.1f x reference)\n", cacheUs, cacheUs / hashUs);
    std::printf("cache_open_10000: %.1f ms\n", openMs);

    constexpr qint64 kFileBytes = 64LL * 1024 * 1024;
    const QString big = root.filePath(QStringLiteral("big.bin"));
    {
        QFile file(big);
        file.open(QIODevice::WriteOnly);
        QByteArray block(1024 * 1024, Qt::Uninitialized);
        for (qint64 written = 0; written < kFileBytes; written += block.size()) {
            for (qsizetype i = 0; i < block.size(); ++i) {
                block[i] = static_cast<char>(QRandomGenerator::global()->generate());
            }
            file.write(block);
        }
    }
    const std::atomic<bool> stop{false};
    quint64 checksum = 0;
    const double hashed = megabytesPerSecond(
        kFileBytes, [&] { checksum = FileChecksum::ofFile(big, stop).value_or(0); });
    qint64 readBytes = 0;
    const double readOnly = megabytesPerSecond(kFileBytes, [&] {
        QFile file(big);
        file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        std::vector<char> block(1024 * 1024);
        for (qint64 n; (n = file.read(block.data(), qint64(block.size()))) > 0;) {
            readBytes += n;
        }
    });
    if (readBytes != 7 * kFileBytes) {
        std::fprintf(stderr, "the file read short\n");
        return 1;
    }
    std::printf("cache_checksum: %.0f MB/s (%.2f x reference)\n", hashed, hashed / readOnly);
    return checksum == 0 ? 1 : 0;
}
