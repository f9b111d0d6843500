/*
 * Offers a media player to the UI thread while the real one works on a thread of its own, so that
 * a slow open does not hold the UI. Calls go to the worker as queued functions and run there in
 * the order sent; reports come back as queued signals and update the position, duration,
 * resolution and rotation kept here. Each new source and each seek raises a counter, and reports
 * bearing an older number are ignored. The thread outlives this object until the worker has been
 * deleted, and the application's end waits for it for a limited time.
 */
#include "kinu_media/threaded_media_player.h"

#include "kinu_media/media_player_worker.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QIODevice>
#include <QtCore/QSet>
#include <QtCore/QThread>

#include <mutex>

namespace kinu::media {

namespace {

// The players' threads that have not yet ended. Those still tearing down their player when the
// application goes are waited for then, so that no player outlives the application's objects.
std::mutex g_threadsMutex;
// Whoever takes a thread out of this set deletes it: the handler of its end or
// waitForPlayerThreads(), but not both.
QSet<QThread *> g_threads;

void waitForPlayerThreads() {
    QSet<QThread *> threads;
    {
        std::lock_guard lock(g_threadsMutex);
        threads.swap(g_threads);
    }
    for (QThread *thread : std::as_const(threads)) {
        // A teardown takes milliseconds; one stuck in a network open is left to the exit.
        if (thread->wait(QDeadlineTimer(5000))) {
            // Only after a successful wait: deleting a QThread that still runs would end the
            // process with a fatal error.
            delete thread;
        }
    }
}

QThread *startPlayerThread() {
    static std::once_flag registered;
    std::call_once(registered, [] { qAddPostRoutine(waitForPlayerThreads); });
    auto *thread = new QThread();
    thread->setObjectName(QStringLiteral("video player"));
    {
        std::lock_guard lock(g_threadsMutex);
        g_threads.insert(thread);
    }
    // Deleted on the UI thread once it has ended, unless the application went first.
    QObject::connect(thread, &QThread::finished, thread, [thread] {
        bool known = false;
        {
            std::lock_guard lock(g_threadsMutex);
            known = g_threads.remove(thread);
        }
        if (known) {
            // finished is emitted from the thread shortly before it has really ended, so the wait
            // comes before the delete.
            thread->wait();
            delete thread;
        }
    });
    thread->start();
    return thread;
}

} // namespace

ThreadedMediaPlayer::ThreadedMediaPlayer(bool withAudio, QObject *parent)
    : QObject(parent)
    , m_withAudio(withAudio)
    , m_thread(startPlayerThread())
    , m_worker(new MediaPlayerWorker(withAudio)) {
    // Possible only because the worker was made without a parent: Qt does not move an object that
    // has one.
    m_worker->moveToThread(m_thread);
    connect(m_worker, &MediaPlayerWorker::statusChanged, this, &ThreadedMediaPlayer::onStatus);
    connect(m_worker, &MediaPlayerWorker::errorOccurred, this, &ThreadedMediaPlayer::onError);
    connect(m_worker, &MediaPlayerWorker::positionChanged, this, &ThreadedMediaPlayer::onPosition);
    connect(m_worker, &MediaPlayerWorker::durationChanged, this, &ThreadedMediaPlayer::onDuration);
    connect(m_worker, &MediaPlayerWorker::rotationFound, this, &ThreadedMediaPlayer::onRotation);
    connect(m_worker, &MediaPlayerWorker::frameChanged, this,
            &ThreadedMediaPlayer::videoFrameChanged, Qt::QueuedConnection);
    // Queued, as the worker now lives on the other thread, and ahead of every send(), so the
    // player exists when the first step runs.
    QMetaObject::invokeMethod(m_worker, &MediaPlayerWorker::create);
}

ThreadedMediaPlayer::~ThreadedMediaPlayer() {
    // Deleted on its thread behind every call made so far; the thread ends once the player is
    // gone.
    connect(m_worker, &QObject::destroyed, m_thread, &QThread::quit, Qt::DirectConnection);
    // The lambdas here and in send() capture the worker and not this object, which is gone by the
    // time they run. The direct connection above lets the thread quit without the UI thread's
    // event loop.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->retire(); });
}

// Two queues in a row: Qt's brings the call to the worker's thread, then post() places it behind
// steps that may still be waiting for the sound to settle.
void ThreadedMediaPlayer::send(std::function<void(MediaPlayerWorker *)> call,
                               bool releasesDecoder) {
    QMetaObject::invokeMethod(m_worker,
                              [worker = m_worker, call = std::move(call), releasesDecoder] {
                                  worker->post([worker, call] { call(worker); }, releasesDecoder);
                              });
}

void ThreadedMediaPlayer::setSource(const QUrl &url) {
    setSourceOn(url, nullptr);
}

void ThreadedMediaPlayer::setSourceDevice(QIODevice *device, const QUrl &url) {
    setSourceOn(url, device);
}

void ThreadedMediaPlayer::setSourceOn(const QUrl &url, QIODevice *device) {
    // Raised before the call is sent: while source 4 is on its way, reports of source 3 still
    // arriving no longer match and are dropped.
    const int generation = ++m_generation;
    // What a player does at once when given a source.
    m_position = 0;
    m_resolution = QSize();
    setDuration(0);
    // Marked as releasing the decoder, since the old source is let go here. A play() sent
    // afterwards stays behind it and so acts on the new source.
    send([generation, url,
          device](MediaPlayerWorker *worker) { worker->setSource(generation, url, device); },
         true);
}

// Must be called on the thread the device lives in, with a device that has no parent; the worker
// deletes it after the player.
void ThreadedMediaPlayer::adopt(QIODevice *device) {
    device->moveToThread(m_thread);
    send([device](MediaPlayerWorker *worker) { worker->adopt(device); });
}

void ThreadedMediaPlayer::play() {
    send([](MediaPlayerWorker *worker) { worker->player()->play(); });
}

void ThreadedMediaPlayer::pause() {
    send([](MediaPlayerWorker *worker) { worker->player()->pause(); });
}

void ThreadedMediaPlayer::stop() {
    send([](MediaPlayerWorker *worker) { worker->player()->stop(); });
}

void ThreadedMediaPlayer::setPosition(qint64 positionMs) {
    const int seek = ++m_seek;
    send([seek, positionMs](MediaPlayerWorker *worker) { worker->setPosition(seek, positionMs); });
    // The new position is told at once, without waiting for the player. After a seek to 5000, a
    // report of 1200 from before it carries the older seek number and cannot pull the position
    // back.
    if (positionMs != m_position) {
        m_position = positionMs;
        emit positionChanged(m_position);
    }
}

void ThreadedMediaPlayer::setVolume(float volume) {
    send([volume](MediaPlayerWorker *worker) { worker->setVolume(volume); });
}

void ThreadedMediaPlayer::onStatus(int generation, QMediaPlayer::MediaStatus status,
                                   qint64 durationMs, QSize resolution) {
    if (generation != m_generation) {
        return;
    }
    // A status without a known resolution keeps the last one found for this source.
    if (resolution.isValid()) {
        m_resolution = resolution;
    }
    setDuration(durationMs);
    emit mediaStatusChanged(status);
}

void ThreadedMediaPlayer::onError(int generation, QMediaPlayer::Error error,
                                  const QString &message) {
    if (generation == m_generation) {
        emit errorOccurred(error, message);
    }
}

void ThreadedMediaPlayer::onPosition(int generation, int seek, qint64 positionMs) {
    if (generation == m_generation && seek == m_seek && positionMs != m_position) {
        m_position = positionMs;
        emit positionChanged(m_position);
    }
}

void ThreadedMediaPlayer::onDuration(int generation, qint64 durationMs) {
    if (generation == m_generation) {
        setDuration(durationMs);
    }
}

void ThreadedMediaPlayer::onRotation(int generation, int degrees) {
    if (generation == m_generation && degrees != m_rotation) {
        m_rotation = degrees;
        emit rotationChanged(m_rotation);
    }
}

// Both a new source and the worker's reports come through here, so listeners hear only of real
// changes.
void ThreadedMediaPlayer::setDuration(qint64 durationMs) {
    if (durationMs != m_duration) {
        m_duration = durationMs;
        emit durationChanged(m_duration);
    }
}

} // namespace kinu::media
