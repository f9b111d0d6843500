#include "kinu_media/media_backend_preload.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtMultimedia/QMediaFormat>

#include <atomic>
#include <mutex>

namespace kinu::media {

namespace {

// The loading thread while it may still run; taken (and waited for) by whichever comes first,
// its end or the application's.
std::atomic<QThread *> g_loading{nullptr};

void waitForLoad() {
    if (QThread *thread = g_loading.exchange(nullptr)) {
        thread->wait();
        delete thread;
    }
}

} // namespace

void preloadMediaBackend() {
    static std::once_flag started;
    std::call_once(started, [] {
        QThread *thread = QThread::create([] {
            // Asking for the decodable formats makes the backend load, as a video sink would.
            (void)QMediaFormat().supportedFileFormats(QMediaFormat::Decode);
        });
        thread->setObjectName(QStringLiteral("media backend load"));
        QObject::connect(thread, &QThread::finished, QCoreApplication::instance(),
                         [] { waitForLoad(); });
        g_loading = thread;
        qAddPostRoutine(waitForLoad);
        thread->start(QThread::LowPriority);
    });
}

} // namespace kinu::media
