#include "kinu_media/media_backend_preload.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtMultimedia/QMediaFormat>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace kinu::media {

namespace {

// The loading thread while it may still run; taken (and waited for) by whichever comes first,
// its end or the application's.
std::atomic<QThread *> g_loading{nullptr};

// UI thread only: whether the load has ended, and who waits for it meanwhile.
bool g_loaded = false;
struct Waiter {
    QPointer<QObject> context;
    std::function<void()> loaded;
};
std::vector<Waiter> &waiters() {
    static std::vector<Waiter> list;
    return list;
}

void waitForLoad() {
    if (QThread *thread = g_loading.exchange(nullptr)) {
        thread->wait();
        delete thread;
    }
}

void callLater(QObject *context, std::function<void()> loaded) {
    QMetaObject::invokeMethod(context, std::move(loaded), Qt::QueuedConnection);
}

void loadEnded() {
    waitForLoad();
    g_loaded = true;
    std::vector<Waiter> ready;
    ready.swap(waiters());
    for (Waiter &waiter : ready) {
        if (waiter.context) {
            callLater(waiter.context, std::move(waiter.loaded));
        }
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
                         [] { loadEnded(); });
        g_loading = thread;
        qAddPostRoutine(waitForLoad);
        thread->start(QThread::LowPriority);
    });
}

void afterMediaBackendLoaded(QObject *context, std::function<void()> loaded) {
    preloadMediaBackend();
    if (g_loaded) {
        callLater(context, std::move(loaded));
        return;
    }
    waiters().push_back({context, std::move(loaded)});
}

} // namespace kinu::media
