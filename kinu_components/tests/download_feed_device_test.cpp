// A download's feed read by players on their own threads while the download writes it: first on
// disk, then, once the disk is full, in memory. Every byte a reader gets is the file's byte at
// that offset, wherever the reader seeks (also past what has arrived: the read waits for it),
// and a read at the end says so. (A failed check in the writer is reported, never left with the
// readers still running: they then find wrong or missing bytes and stop.)

#include "kinu_media/download_feed.h"
#include "kinu_media/download_feed_device.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

using kinu::media::DownloadFeed;
using kinu::media::DownloadFeedDevice;

namespace {

QByteArray sourceBytes(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    std::mt19937 random(7);
    for (char &byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

// What the readers found wrong; the first few are enough.
class Faults {
public:
    void add(std::string fault) {
        std::lock_guard lock(m_mutex);
        if (m_faults.size() < 5) {
            m_faults.push_back(std::move(fault));
        }
    }
    std::string text() const {
        std::lock_guard lock(m_mutex);
        std::string all;
        for (const std::string &fault : m_faults) {
            all += fault + '\n';
        }
        return all;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_faults;
};

// A player's reads: the file from its start to its end a few times over (a looping video), with
// reads at random offsets in between (a demuxer's seeks), each checked against the source.
void play(DownloadFeedDevice &device, const QByteArray &source, unsigned seed, Faults &faults) {
    std::mt19937 random(seed);
    const qint64 size = source.size();
    std::vector<char> buffer(256 * 1024);
    auto readAndCheck = [&](qint64 at, qint64 length) -> qint64 {
        if (!device.seek(at)) {
            faults.add("cannot seek to " + std::to_string(at));
            return -1;
        }
        const qint64 got = device.read(buffer.data(), length);
        if (got <= 0 && at < size) {
            faults.add("read of " + std::to_string(length) + " at " + std::to_string(at) +
                       " gave " + std::to_string(got));
            return -1;
        }
        if (got > 0 && std::memcmp(buffer.data(), source.constData() + at, size_t(got)) != 0) {
            faults.add("wrong bytes in the " + std::to_string(got) + " read at " +
                       std::to_string(at));
            return -1;
        }
        return got;
    };
    for (int pass = 0; pass < 3; ++pass) {
        qint64 at = 0;
        while (at < size) {
            const qint64 got = readAndCheck(at, 1 + random() % buffer.size());
            if (got < 0) {
                return;
            }
            at += got;
            if (random() % 8 == 0 &&
                readAndCheck(random() % size, 1 + random() % (64 * 1024)) < 0) {
                return;
            }
        }
        const qint64 end = device.seek(size) ? device.read(buffer.data(), 16) : -2;
        if (device.size() != size || end != 0) {
            faults.add("no end at " + std::to_string(size) + ": size " +
                       std::to_string(device.size()) + ", read " + std::to_string(end));
            return;
        }
    }
}

TEST(DownloadFeedDevice, ReadersOnTheirOwnThreadsGetTheFileAsItIsWrittenToDiskThenToMemory) {
    const QByteArray source = sourceBytes(3 * 1024 * 1024 + 517);
    const qint64 diskFull = source.size() / 3;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("clip.part"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        auto feed = std::make_shared<DownloadFeed>(path);
        feed->setExpectedSize(source.size());

        Faults faults;
        std::vector<std::unique_ptr<DownloadFeedDevice>> devices;
        devices.push_back(std::make_unique<DownloadFeedDevice>(feed));
        devices.push_back(std::unique_ptr<DownloadFeedDevice>(devices.front()->reopened()));
        devices.push_back(std::make_unique<DownloadFeedDevice>(feed));
        std::vector<std::thread> readers;
        for (std::size_t i = 0; i < devices.size(); ++i) {
            readers.emplace_back(
                [&, i] { play(*devices[i], source, unsigned(round * 10 + i), faults); });
        }

        // The download, on this thread: slices of varied sizes, to disk until it is full, then
        // the part on disk read back and the rest kept in memory.
        std::mt19937 random(round);
        qint64 written = 0;
        while (written < source.size()) {
            const qint64 length =
                std::min<qint64>(source.size() - written, 1 + random() % (96 * 1024));
            const QByteArray slice = source.mid(written, length);
            if (!feed->inMemory() && written + length > diskFull) {
                file.close();
                QFile back(path);
                EXPECT_TRUE(back.open(QIODevice::ReadOnly));
                feed->keepInMemory(back.readAll(), source.size());
                QFile::remove(path);
            }
            if (feed->inMemory()) {
                feed->addMemoryBytes(slice);
            } else {
                EXPECT_EQ(file.write(slice), length);
                feed->addBytes(length);
            }
            written += length;
            std::this_thread::yield();
        }
        feed->finish(true);
        for (std::thread &reader : readers) {
            reader.join();
        }
        EXPECT_EQ(faults.text(), "");
    }
}

} // namespace
