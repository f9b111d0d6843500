/*
 * Gets the local file for a network address from the cache and reports its path, or an error text,
 * through located(). The constructor moves the relay to the application's thread, and start()
 * queues locate() there, so it may be called from another thread. The relay deletes itself after
 * answering.
 */
#include "kinu_media/file_cache_relay.h"

#include "kinu_media/file_cache.h"

#include <kinu_state/deferred_work.h>
#include <kinu_state/fire_and_forget.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <stdexcept>

namespace kinu::media {

namespace {

QCoro::Task<> locate(QPointer<FileCache> cache, QString url, FileCacheRelay *relay) {
    QString path;
    QString error;
    try {
        if (!cache) {
            throw std::runtime_error("the file cache is closed");
        }
        // A cached file is checked first: a damaged one is dropped and fetched again.
        const std::optional<QString> sound = co_await cache->verify(url);
        // The cache may have gone during the wait. The QPointer is null then, and without a sound
        // file that becomes an error.
        if (sound) {
            path = *sound;
        } else if (cache) {
            path = co_await cache->download(url);
        } else {
            throw std::runtime_error("the file cache is closed");
        }
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    // On failure the path is still empty, since a throwing download() assigns nothing.
    emit relay->located(path, error);
    state::deleteLater(relay);
}

} // namespace

FileCacheRelay::FileCacheRelay(QPointer<FileCache> cache, QString url)
    : m_cache(std::move(cache))
    , m_url(std::move(url)) {
    // The cache lives on the application's thread.
    moveToThread(QCoreApplication::instance()->thread());
}

void FileCacheRelay::start() {
    QMetaObject::invokeMethod(
        this,
        [this] { state::fireAndForget(locate(m_cache, m_url, this), "a cached network file"); },
        Qt::QueuedConnection);
}

} // namespace kinu::media
