#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace kinu::media {

// How far one download of the file cache has come: the bytes of its temporary file that are on
// disk, the size the server announced and whether it ended. The download reports on the UI
// thread; a player reads the growing file on its own demuxing thread (see DownloadFeedDevice)
// and waits here for bytes that have not arrived yet. This is the one place where the media
// layer waits across threads: the player's thread is Qt's, and its reads cannot be made
// asynchronous.
//
// A download whose folder can take no more (a full disk) goes on in memory: the feed then holds
// the whole file, the bytes already on disk read back, and readers read it from here. Such a
// feed, once complete, is what the file cache keeps of the file for the rest of the run.
class DownloadFeed : public QObject {
    Q_OBJECT

public:
    enum class State { Running, Complete, Failed };

    struct Progress {
        qint64 available = 0;
        // The announced size; -1 while unknown (or when the server sent none).
        qint64 expected = -1;
        State state = State::Running;
    };

    explicit DownloadFeed(QString temporaryPath, QObject *parent = nullptr);

    // The temporary file the download writes; it stays readable through a descriptor opened
    // before it is renamed into the cache or removed.
    const QString &temporaryPath() const { return m_temporaryPath; }

    // Writer side (the download, on the UI thread).
    void setExpectedSize(qint64 size);
    void addBytes(qint64 count);
    void finish(bool ok);
    // From now on the file is held here: `bytes` are all of it so far (as many as were added),
    // `expected` the size to make room for (-1: unknown).
    void keepInMemory(QByteArray bytes, qint64 expected);
    // Adds bytes to the file held here (after keepInMemory).
    void addMemoryBytes(const QByteArray &bytes);

    // Reader side (any thread).
    Progress progress() const;
    bool inMemory() const;
    // Copies up to `length` bytes at `offset` of the file held here; -1 when the file is not
    // held in memory.
    qint64 readMemory(qint64 offset, char *data, qint64 length) const;
    // Waits until more than `offset` bytes are on disk, the download ended, or `stop` is set
    // (checked whenever wakeReaders() is called).
    Progress waitBeyond(qint64 offset, const std::atomic<bool> &stop) const;
    // Wakes every waiting reader so that it looks at its stop flag.
    void wakeReaders() const;

signals:
    // On the UI thread, after bytes were added or the download ended.
    void progressed();
    void ended(bool ok);

private:
    QString m_temporaryPath;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Progress m_progress;
    bool m_inMemory = false;
    QByteArray m_memory;
};

} // namespace kinu::media
