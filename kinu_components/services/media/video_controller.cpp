/*
 * Plays one video from a file, an address, a growing download or a cache entry, and shows its
 * frames on any number of sinks. A factory sets the source, initialize() opens it once, and
 * onMediaStatus() completes m_ready when the player has loaded it. Requests made earlier are kept
 * in m_playRequested and m_pendingSeek and applied then. A damaged cache entry is fetched again,
 * and a broken download goes on from the network. dispose() ends everything and fails a pending
 * initialize().
 */
#include "video_controller.h"

#include "services/media/audio_devices.h"
#include "services/media/download_feed_device.h"
#include "services/media/file_cache.h"
#include "services/media/threaded_media_player.h"
#include "services/media/video_log.h"

#include <kinu_state/deferred_work.h>
#include <kinu_state/fire_and_forget.h>

#include <QtCore/QTimer>
#include <QtMultimedia/QVideoSink>

#include <algorithm>
#include <stdexcept>

namespace kinu::media {

// Consecutive restarts cut short before looping is given up (a clip that cannot be restarted
// even when opened afresh would otherwise spin).
static constexpr int kMaxShortRuns = 5;

// The category starts at info level, so the qCDebug lines below stay silent until debug output is
// enabled for it.
Q_LOGGING_CATEGORY(lcVideo, "kinu.video", QtInfoMsg)

static void release(VideoController *controller) {
    // The deleter of the shared pointers made below. Playback stops at once, but deletion waits,
    // since the last reference may be dropped inside one of the controller's own signals.
    controller->dispose();
    state::deleteLater(controller);
}

std::shared_ptr<VideoController> VideoController::fromFile(const QString &path,
                                                           VideoPlayerOptions options) {
    return std::shared_ptr<VideoController>(
        new VideoController(QUrl::fromLocalFile(path), std::move(options)), release);
}

std::shared_ptr<VideoController> VideoController::fromNetwork(const QUrl &url,
                                                              VideoPlayerOptions options) {
    return std::shared_ptr<VideoController>(new VideoController(url, std::move(options)), release);
}

std::shared_ptr<VideoController> VideoController::fromDownload(const QUrl &url,
                                                               std::shared_ptr<DownloadFeed> feed,
                                                               VideoPlayerOptions options) {
    std::shared_ptr<VideoController> controller(new VideoController(url, std::move(options)),
                                                release);
    // Feed and device are put in place before the caller gets the controller, because open()
    // chooses its path by m_feed.
    controller->m_feed = std::move(feed);
    // Opened now, while the download surely has its file.
    auto *device = new DownloadFeedDevice(controller->m_feed);
    // The device is handed to the player; this class keeps only a pointer to it and never deletes
    // it.
    controller->m_player->adopt(device);
    controller->m_devices.append(device);
    return controller;
}

std::shared_ptr<VideoController> VideoController::fromCacheEntry(FileCache *cache,
                                                                 const QString &url,
                                                                 const QString &path,
                                                                 VideoPlayerOptions options) {
    std::shared_ptr<VideoController> controller = fromFile(path, std::move(options));
    // The cache and the original address are kept beside the file path so that a damaged file can
    // be discarded and fetched again.
    controller->m_cache = cache;
    controller->m_cacheUrl = url;
    return controller;
}

VideoController::VideoController(QUrl source, VideoPlayerOptions options, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_options(std::move(options))
    , m_player(new ThreadedMediaPlayer(m_options.withSound && audioOutputAvailable(), this)) {
    // The shared pointer decides the lifetime; without this the QML engine could take ownership of
    // a controller handed to it and delete it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    connect(m_player, &ThreadedMediaPlayer::videoFrameChanged, this, &VideoController::onFrame);
    connect(m_player, &ThreadedMediaPlayer::mediaStatusChanged, this,
            &VideoController::onMediaStatus);
    connect(m_player, &ThreadedMediaPlayer::errorOccurred, this, &VideoController::onError);
    connect(m_player, &ThreadedMediaPlayer::positionChanged, this,
            &VideoController::positionChanged);
    connect(m_player, &ThreadedMediaPlayer::durationChanged, this,
            &VideoController::durationChanged);
    // With background playback allowed nothing is connected, so going to the background leaves the
    // video running.
    if (!m_options.allowBackgroundPlayback && m_options.lifecycle) {
        connect(m_options.lifecycle.data(), &AppLifecycle::background, this,
                &VideoController::onBackground);
        connect(m_options.lifecycle.data(), &AppLifecycle::foreground, this,
                &VideoController::onForeground);
    }
}

VideoController::~VideoController() {
    dispose();
}

// May be called more than once: the first call opens the source and later ones wait on the same
// m_ready.
QCoro::Task<> VideoController::initialize() {
    if (m_disposed) {
        throw std::runtime_error("the video controller was released");
    }
    open();
    // The completion outlives this controller: a release during the wait fails it.
    co_await m_ready.wait();
}

void VideoController::open() {
    if (m_opened) {
        return;
    }
    m_opened = true;
    if (m_source.isEmpty() || !m_source.isValid()) {
        // The backend reports nothing for a source it is never given: without
        // an address the video has failed, not still loading.
        failInitialization(QStringLiteral("no address to open"));
        return;
    }
    // The feed is looked at before the cache, and the plain source is used only when neither is
    // set.
    if (m_feed) {
        followFeed();
        return;
    }
    if (m_cache) {
        state::fireAndForget(openCacheEntry(this), "opening a cached video");
        return;
    }
    m_player->setSource(m_source);
}

// Takes a QPointer instead of running as a member, because the controller may be deleted while the
// cache verifies the file; self must be tested again after the co_await.
QCoro::Task<> VideoController::openCacheEntry(QPointer<VideoController> self) {
    const QString path = self->m_source.toLocalFile();
    bool sound = false;
    bool checked = false;
    try {
        if (FileCache *cache = self->m_cache) {
            const std::optional<QString> verified = co_await cache->verify(self->m_cacheUrl);
            // Sound only if the cache still vouches for this very path. No entry, or an entry at
            // another path, counts as damaged.
            sound = verified == path;
            checked = true;
        }
    } catch (const std::exception &) {
        // The cache closed meanwhile (and with it the module).
    }
    // Without its cache (closing with the module) the file is opened unchecked.
    if (!self || self->m_disposed) {
        co_return;
    }
    // Three outcomes: a verified file is opened, a file that could not be checked is opened as
    // well, and a file that was checked and found wrong is fetched again.
    if (sound || !checked) {
        self->m_player->setSource(self->m_source);
    } else {
        qWarning("A cached video was damaged; it is fetched again");
        self->fetchAgain();
    }
}

void VideoController::fetchAgain() {
    // Taking the cache out of m_cache limits this to one attempt: a later failure finds none and
    // fails the video for good.
    const QPointer<FileCache> cache = std::exchange(m_cache, nullptr);
    // Read before m_source changes from the local file to the network address.
    const QString path = m_source.toLocalFile();
    qCDebug(lcVideo) << this << "fetches its cached file again";
    m_source = QUrl(m_cacheUrl, QUrl::StrictMode);
    if (cache) {
        // The bad copy is dropped before a feed is requested for the same address.
        cache->discard(m_cacheUrl, path);
        m_feed = cache->downloadFeed(m_cacheUrl);
    }
    // Without a cache or a feed the video is streamed directly.
    if (!m_feed) {
        m_player->setSource(m_source);
        return;
    }
    // Opened now, while the download surely has its file.
    auto *device = new DownloadFeedDevice(m_feed);
    m_player->adopt(device);
    m_devices.append(device);
    followFeed();
}

void VideoController::followFeed() {
    connect(m_feed.get(), &DownloadFeed::progressed, this, &VideoController::onFeedChanged);
    // A turn later: the download may be in the middle of its own work.
    connect(m_feed.get(), &DownloadFeed::ended, this, &VideoController::onFeedChanged,
            Qt::QueuedConnection);
    // The feed may already have its index or have ended, in which case no further signal would
    // start the player.
    onFeedChanged();
}

void VideoController::setPlayerSource() {
    if (m_feed) {
        // The last device is the current one. Every place that sets m_feed also appends a device,
        // so the list is not empty here.
        DownloadFeedDevice *device = m_devices.constLast();
        qCDebug(lcVideo) << this << "opens the download at" << m_feed->progress().available << "of"
                         << device->size() << "bytes";
        m_player->setSourceDevice(device, m_source);
    } else {
        m_player->setSource(m_source);
    }
}

// Gives the player the growing file once its index is on disk; goes to the network when the
// download failed.
void VideoController::onFeedChanged() {
    // A queued ended() can still arrive after the feed was left or the controller disposed.
    if (m_disposed || !m_feed) {
        return;
    }
    DownloadFeedDevice *device = m_devices.constLast();
    if (m_feed->progress().state == DownloadFeed::State::Failed || !device->isOpen()) {
        leaveFeed();
        return;
    }
    // Opened once. Only progressed() is disconnected; ended() stays, so a download that fails
    // during playback still leads to leaveFeed().
    if (!m_feedOpened && device->indexReady()) {
        m_feedOpened = true;
        disconnect(m_feed.get(), &DownloadFeed::progressed, this, &VideoController::onFeedChanged);
        setPlayerSource();
    }
}

void VideoController::leaveFeed() {
    const bool opened = m_feedOpened;
    // Asked before the source is changed, as the player's position belongs to the source being
    // dropped.
    const qint64 reached = opened ? m_player->position() : 0;
    m_feed->disconnect(this);
    m_feed.reset();
    m_feedOpened = false;
    // Ends the player's waits for bytes that will not come, so that it can let go of the file.
    for (DownloadFeedDevice *device : std::as_const(m_devices)) {
        device->interrupt();
    }
    // The player was never given the file, so there is no position to restore, and a seek
    // requested earlier stays in m_pendingSeek.
    if (!opened) {
        m_player->setSource(m_source);
        return;
    }
    qWarning("A video's download broke off; it goes on from the network");
    qCDebug(lcVideo) << this << "goes on from the network at" << reached << "ms";
    m_player->setSource(QUrl());
    // If the download breaks at 12000 ms, the network source is loaded, moved to 12000 and played
    // on if play is still requested. When the first opening had not finished, m_reopening stays
    // false and the normal initialization applies the seek.
    m_pendingSeek = reached;
    m_reopening = m_initialized;
    m_player->setSource(m_source);
}

void VideoController::play() {
    if (m_disposed || m_ready.hasFailed()) {
        return;
    }
    // m_playRequested records the wish, not the player's state. Before initialization nothing else
    // happens, and onMediaStatus() starts the player later.
    if (!m_playRequested) {
        m_playRequested = true;
        emit playingChanged();
    }
    if (m_initialized) {
        // Times this run, so that the end of the media can tell a full run from one cut short.
        m_sinceStart.start();
        m_player->play();
    }
}

void VideoController::pause() {
    if (m_disposed) {
        return;
    }
    // An explicit pause cancels the automatic resume; onBackground() therefore sets the flag only
    // after calling this.
    m_resumeInForeground = false;
    if (m_playRequested) {
        m_playRequested = false;
        emit playingChanged();
    }
    if (m_initialized) {
        m_player->pause();
    }
}

void VideoController::seekTo(qint64 positionMs) {
    if (m_disposed) {
        return;
    }
    positionMs = std::max<qint64>(0, positionMs);
    if (m_initialized) {
        m_player->setPosition(positionMs);
    } else {
        // Only the latest position requested before loading is kept.
        m_pendingSeek = positionMs;
    }
}

void VideoController::setVolume(qreal volume) {
    volume = std::clamp<qreal>(volume, 0.0, 1.0);
    m_player->setVolume(static_cast<float>(volume));
    // qFuzzyCompare does not work against zero, so both sides are shifted by one. A request of 1.4
    // has become 1.0 by now and signals nothing if the volume was already full.
    if (!qFuzzyCompare(volume + 1.0, m_volume + 1.0)) {
        m_volume = volume;
        emit volumeChanged();
    }
}

void VideoController::setLooping(bool looping) {
    if (looping != m_looping) {
        // Read when the media ends, so a change during playback takes effect at the end of the
        // current run.
        m_looping = looping;
        emit loopingChanged();
    }
}

void VideoController::dispose() {
    if (m_disposed) {
        return;
    }
    // Set before anything else, so that whatever the steps below set off finds the controller
    // closed.
    m_disposed = true;
    m_playRequested = false;
    // Disconnected before the stop, so the reports of stopping and unloading do not come back as
    // status changes.
    m_player->disconnect(this);
    if (m_feed) {
        m_feed->disconnect(this);
    }
    // Interrupted before stop(), so that the player is not left waiting for bytes of a download.
    for (DownloadFeedDevice *device : std::as_const(m_devices)) {
        device->interrupt();
    }
    m_player->stop();
    m_player->setSource(QUrl());
    for (const QPointer<QVideoSink> &output : std::as_const(m_outputs)) {
        if (output) {
            // An empty frame clears the picture; otherwise the sink would go on showing the last
            // one.
            output->setVideoFrame(QVideoFrame());
        }
    }
    m_outputs.clear();
    m_lastFrame = QVideoFrame();
    // Wakes the callers still waiting in initialize() with an error. An opening that already
    // succeeded or failed keeps its result.
    if (!m_ready.isDone()) {
        m_ready.fail(
            std::make_exception_ptr(std::runtime_error("the video controller was released")));
    }
}

void VideoController::addOutput(QVideoSink *sink) {
    if (sink == nullptr || m_outputs.contains(sink)) {
        return;
    }
    m_outputs.append(sink);
    // A sink added while the video is paused gets the current picture at once instead of staying
    // blank until the next frame.
    if (m_lastFrame.isValid()) {
        sink->setVideoFrame(m_lastFrame);
    }
}

void VideoController::removeOutput(QVideoSink *sink) {
    m_outputs.removeAll(sink);
    // Also drops the entries of sinks that were destroyed without being removed.
    m_outputs.removeAll(nullptr);
}

bool VideoController::hasSound() const {
    return m_player->hasAudio();
}

qint64 VideoController::position() const {
    return m_disposed ? 0 : m_player->position();
}

qint64 VideoController::duration() const {
    return m_disposed ? 0 : m_player->duration();
}

void VideoController::onMediaStatus(QMediaPlayer::MediaStatus status) {
    qCDebug(lcVideo) << this << status << "at" << m_player->position() << "of"
                     << m_player->duration() << "ms, play asked:" << m_playRequested
                     << "frames:" << m_framesShown;
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        // A source opened again after initialization: only LoadedMedia counts, and the position
        // and play request are restored without completing m_ready a second time.
        if (m_reopening && status == QMediaPlayer::LoadedMedia) {
            m_reopening = false;
            if (m_pendingSeek) {
                m_player->setPosition(*std::exchange(m_pendingSeek, std::nullopt));
            }
            if (m_playRequested) {
                m_sinceStart.start();
                m_player->play();
            }
        }
        // Whichever of the three statuses comes first completes the opening; the others find
        // m_initialized set.
        if (!m_initialized && !m_ready.isDone()) {
            m_initialized = true;
            // Played: a later failure is the video's, not the cached file's.
            m_cache = nullptr;
            setAspectRatio(m_player->resolution());
            // The seek goes before m_ready completes, so whoever waited does not have its own
            // later seek overwritten by the old one.
            if (m_pendingSeek) {
                m_player->setPosition(*std::exchange(m_pendingSeek, std::nullopt));
            }
            m_ready.complete();
            emit initializedChanged();
            // Completing m_ready and emitting the signal can run foreign code that pauses or
            // disposes the controller, so both are checked again.
            if (m_playRequested && !m_disposed) {
                m_sinceStart.start();
                m_player->play();
            }
        }
        break;
    case QMediaPlayer::EndOfMedia: {
        // A run is cut short if it lasted under 250 ms or half the clip, whichever is less. For a
        // 10 s clip the bound is 250 ms; for a 200 ms clip it is 100 ms, so a full run of a very
        // short clip still counts.
        const bool cutShort = m_sinceStart.isValid() &&
                              m_sinceStart.elapsed() < std::min<qint64>(250, duration() / 2);
        // One full run resets the count. Five short runs in a row are retried; the sixth makes it
        // 6, which ends the looping.
        m_shortRuns = cutShort ? m_shortRuns + 1 : 0;
        if (m_looping && m_playRequested && m_shortRuns <= kMaxShortRuns) {
            // Restarting from inside the backend's own end report is unreliable: a turn later.
            // A restart the backend cut short is tried again on the source opened afresh.
            const bool reopen = cutShort;
            QTimer::singleShot(0, this, [this, reopen] { restart(reopen); });
            // Only full runs count as loops; a retry after a short run is not announced.
            if (!cutShort) {
                ++m_loopCount;
                emit looped();
            }
            break;
        }
        // Reached without looping, and also when looping was given up.
        m_playRequested = false;
        emit playingChanged();
        emit ended();
        break;
    }
    case QMediaPlayer::InvalidMedia:
        failInitialization(QStringLiteral("the video cannot be played"));
        break;
    default:
        break;
    }
}

void VideoController::restart(bool reopen) {
    // The restart was queued, so a pause or disposal may have come in between.
    if (m_disposed || !m_playRequested) {
        return;
    }
    qCDebug(lcVideo) << this << (reopen ? "opens afresh after a cut-short run" : "restarts");
    if (reopen) {
        // Played once the source is loaded again (onMediaStatus); what the backend reports
        // while letting go of the old one is not that.
        if (m_feed) {
            // A reader of its own for the new opening: the one let go may still be in use.
            m_devices.constLast()->interrupt();
            DownloadFeedDevice *device = m_devices.constLast()->reopened();
            m_player->adopt(device);
            // Appended before setPlayerSource(), which takes the last device in the list.
            m_devices.append(device);
        }
        m_player->setSource(QUrl());
        m_reopening = true;
        setPlayerSource();
        return;
    }
    // The source is still loaded here, so moving to the start is enough and no status change has
    // to be awaited.
    m_sinceStart.start();
    m_player->setPosition(0);
    m_player->play();
}

void VideoController::onError(QMediaPlayer::Error error, const QString &message) {
    if (error == QMediaPlayer::NoError) {
        return;
    }
    qWarning("A video failed: %s", qPrintable(message));
    // Matters only while opening: once m_ready is done, failInitialization() returns at once.
    failInitialization(message);
}

void VideoController::failInitialization(const QString &reason) {
    // The player may report one failure both as an error and as InvalidMedia; the first one
    // decides.
    if (m_ready.isDone()) {
        return;
    }
    // m_cache is still set only while a cache entry has neither played nor been fetched again. In
    // that case the failure is blamed on the file and m_ready stays open for the second attempt.
    if (m_cache && !m_disposed) {
        qWarning("A cached video could not be played; it is fetched again");
        // What the player still reports of the file is dropped from here on.
        m_player->setSource(QUrl());
        fetchAgain();
        return;
    }
    m_ready.fail(std::make_exception_ptr(
        std::runtime_error("the video could not be opened: " + reason.toStdString())));
    emit errorChanged();
    // The play request is withdrawn, and play() refuses new ones once m_ready has failed.
    if (std::exchange(m_playRequested, false)) {
        emit playingChanged();
    }
}

void VideoController::onFrame(const QVideoFrame &frame) {
    if (!frame.isValid()) {
        return;
    }
    // Kept for sinks that are added later.
    m_lastFrame = frame;
    if (++m_framesShown == 1) {
        qCDebug(lcVideo) << this << "first frame at" << m_player->position() << "ms";
    }
    setAspectRatio(frame.size());
    // Needed before the loop, which uses each pointer without testing it.
    m_outputs.removeAll(nullptr);
    for (const QPointer<QVideoSink> &output : std::as_const(m_outputs)) {
        output->setVideoFrame(frame);
    }
}

void VideoController::setAspectRatio(const QSize &size) {
    // An unknown size keeps the earlier ratio and avoids dividing by zero. 1920 by 1080 gives
    // about 1.78.
    if (size.width() <= 0 || size.height() <= 0) {
        return;
    }
    const qreal ratio = qreal(size.width()) / qreal(size.height());
    // Called for every frame, so the signal is sent only when the ratio really changes.
    if (!qFuzzyCompare(ratio, m_aspectRatio)) {
        m_aspectRatio = ratio;
        emit aspectRatioChanged();
    }
}

void VideoController::onBackground() {
    if (m_playRequested) {
        pause();
        // Set after pause(), which clears it. A video that was not playing leaves the flag alone
        // and will not start by itself.
        m_resumeInForeground = true;
    }
}

void VideoController::onForeground() {
    // The flag is used up here, so one trip to the background resumes the video at most once.
    if (std::exchange(m_resumeInForeground, false)) {
        play();
    }
}

} // namespace kinu::media
