/*
 * Plays one video from a local file, a network address, a download or a cached file, and passes
 * its frames to the registered sinks. open() chooses the route to the player, whose status reports
 * come back to onMediaStatus(). onLoaded() then completes the wait in initialize(), and
 * seekThenPlay() applies the seek and play request made in the meantime. State changes go through
 * advance(), whose result tells a method whether it still has work to do. A looping clip goes
 * through restart() at its end, with a timer watching for a run that gives no frames. dispose() is
 * final.
 */
#include "kinu_media/video_controller.h"

#include "kinu_media/audio_devices.h"
#include "kinu_media/download_source.h"
#include "kinu_media/file_cache.h"
#include "kinu_media/threaded_media_player.h"
#include "kinu_media/video_log.h"

#include <kinu_state/deferred_work.h>
#include <kinu_state/fire_and_forget.h>

#include <QtCore/QTimer>
#include <QtMultimedia/QVideoSink>

#include <algorithm>
#include <stdexcept>

namespace kinu::media {

using State = VideoControllerState;
using Event = VideoControllerEvent;

// Consecutive restarts cut short before looping is given up (a clip that cannot be restarted
// even when opened afresh would otherwise spin).
static constexpr int kMaxShortRuns = 5;
// How long a restarted run may go without a frame before it is taken for stalled. A playing clip
// gives one every 40 ms or so, and the decoder is already running; a false alarm costs only an
// opening afresh.
static constexpr int kStalledLoopMs = 2000;

Q_LOGGING_CATEGORY(lcVideo, "kinu.video", QtInfoMsg)

static void release(VideoController *controller) {
    // Used as the deleter of the shared pointers made below. Playback stops at once, but the
    // object goes through state::deleteLater(), since the last pointer may be dropped by a slot of
    // one of the controller's own signals.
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
    controller->readDownload(std::move(feed));
    return controller;
}

std::shared_ptr<VideoController> VideoController::fromCacheEntry(FileCache *cache,
                                                                 const QString &url,
                                                                 const QString &path,
                                                                 VideoPlayerOptions options) {
    std::shared_ptr<VideoController> controller = fromFile(path, std::move(options));
    // The source stays the local file. These two fields make open() verify it first, and let a
    // damaged or unplayable file be replaced by a new fetch from the address.
    controller->m_cache = cache;
    controller->m_cacheUrl = url;
    return controller;
}

VideoController::VideoController(QUrl source, VideoPlayerOptions options, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_options(std::move(options))
    , m_player(new ThreadedMediaPlayer(m_options.withSound && audioOutputAvailable(), this)) {
    // Keeps the QML engine from collecting a controller that reaches QML; the shared pointers
    // decide its lifetime.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    connect(m_player, &ThreadedMediaPlayer::videoFrameChanged, this, &VideoController::onFrame);
    connect(m_player, &ThreadedMediaPlayer::mediaStatusChanged, this,
            &VideoController::onMediaStatus);
    connect(m_player, &ThreadedMediaPlayer::errorOccurred, this, &VideoController::onError);
    connect(m_player, &ThreadedMediaPlayer::positionChanged, this,
            &VideoController::positionChanged);
    connect(m_player, &ThreadedMediaPlayer::durationChanged, this,
            &VideoController::durationChanged);
    connect(m_player, &ThreadedMediaPlayer::rotationChanged, this, &VideoController::onRotation);
    m_loopStall.setSingleShot(true);
    connect(&m_loopStall, &QTimer::timeout, this, &VideoController::onLoopStalled);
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

// Returns true only if the event changed the state. Callers use this as a once-only guard: a
// second open(), dispose() or failure gets false and returns before repeating its side effects.
bool VideoController::advance(VideoControllerEvent event) {
    const State next = nextVideoControllerState(m_state, event);
    if (next == m_state) {
        return false;
    }
    qCDebug(lcVideo) << this << m_state << "->" << next << "on" << name(event);
    m_state = next;
    return true;
}

bool VideoController::readsDownload() const {
    return m_download != nullptr && m_download->reading();
}

// A second call finds open() with nothing to do and waits on the same completion, which onLoaded()
// completes and failInitialization() or dispose() fails.
QCoro::Task<> VideoController::initialize() {
    if (isDisposed()) {
        throw std::runtime_error("the video controller was released");
    }
    open();
    // The completion outlives this controller: a release during the wait fails it.
    co_await m_ready.wait();
}

void VideoController::open() {
    if (!advance(Event::Open)) {
        return;
    }
    if (m_source.isEmpty() || !m_source.isValid()) {
        // The backend reports nothing for a source it is never given: without
        // an address the video has failed, not still loading.
        failInitialization(QStringLiteral("no address to open"));
        return;
    }
    if (m_download) {
        m_download->open(m_source);
        return;
    }
    if (m_cache) {
        state::fireAndForget(openCacheEntry(this), "opening a cached video");
        return;
    }
    m_player->setSource(m_source);
}

QCoro::Task<> VideoController::openCacheEntry(QPointer<VideoController> self) {
    // Read before the first co_await. After it the controller may be gone, which is why self is
    // checked again below before it is used.
    const QString path = self->m_source.toLocalFile();
    bool sound = false;
    bool checked = false;
    try {
        if (FileCache *cache = self->m_cache) {
            const std::optional<QString> verified = co_await cache->verify(self->m_cacheUrl);
            // The verified path has to be the very one about to be opened. No entry, or an entry
            // under another path, leaves this false with checked true, and the video is fetched
            // again.
            sound = verified == path;
            checked = true;
        }
    } catch (const std::exception &) {
        // The cache closed meanwhile (and with it the module).
    }
    // Without its cache (closing with the module) the file is opened unchecked.
    if (!self || self->isDisposed()) {
        co_return;
    }
    if (sound || !checked) {
        self->m_player->setSource(self->m_source);
    } else {
        qWarning("A cached video was damaged; it is fetched again");
        self->fetchAgain();
    }
}

void VideoController::fetchAgain() {
    // Taking the cache out of the member limits this to one attempt: the next failure finds
    // m_cache null in failInitialization() and fails the video. The state stays Opening
    // throughout, so a caller waiting in initialize() notices nothing but the delay.
    const QPointer<FileCache> cache = std::exchange(m_cache, nullptr);
    // Taken before m_source is replaced by the network address, because discard() needs the old
    // file's path.
    const QString path = m_source.toLocalFile();
    qCDebug(lcVideo) << this << "fetches its cached file again";
    m_source = QUrl(m_cacheUrl, QUrl::StrictMode);
    std::shared_ptr<DownloadFeed> feed;
    if (cache) {
        cache->discard(m_cacheUrl, path);
        feed = cache->downloadFeed(m_cacheUrl);
    }
    // With the cache gone, or no feed from it, the player opens the network address directly.
    if (!feed) {
        m_player->setSource(m_source);
        return;
    }
    readDownload(std::move(feed));
    m_download->open(m_source);
}

void VideoController::readDownload(std::shared_ptr<DownloadFeed> feed) {
    // A child of the controller, so it is deleted with it; dispose() releases it earlier.
    m_download = new DownloadSource(std::move(feed), m_player, this);
    connect(m_download, &DownloadSource::wentToNetwork, this, &VideoController::onWentToNetwork);
}

void VideoController::reopenPlayerSource() {
    advance(Event::Reopen);
    // Watched again once it plays (startPlayer).
    m_loopStall.stop();
    if (readsDownload()) {
        m_download->reopen(m_source);
    } else {
        // The address is the same as before, so the source is emptied first to make the second
        // call a real change of source.
        m_player->setSource(QUrl());
        m_player->setSource(m_source);
    }
}

void VideoController::onWentToNetwork(qint64 reachedMs) {
    // Played from there once the player has loaded the address (before initialisation, as soon
    // as it is).
    m_pendingSeek = reachedMs;
    // Changes the state only when the video was Ready; it then waits for Loaded, and
    // seekThenPlay() applies the position. While still Opening the event is ignored and the first
    // load applies it.
    advance(Event::Reopen);
}

void VideoController::play() {
    if (m_state == State::Failed || m_state == State::Released) {
        return;
    }
    // Recorded even before the video is initialized: seekThenPlay() reads the request once the
    // source has loaded.
    setPlayRequested(true);
    if (isInitialized()) {
        startPlayer();
    }
}

void VideoController::pause() {
    if (isDisposed()) {
        return;
    }
    // An explicit pause also cancels a resume planned by onBackground(), so a video paused while
    // the application is away stays paused on its return.
    m_resumeInForeground = false;
    setPlayRequested(false);
    // The next play() is then an ordinary start, for which startPlayer() does not arm the stall
    // timer.
    m_restarted = false;
    m_loopStall.stop();
    if (isInitialized()) {
        m_player->pause();
    }
}

void VideoController::seekTo(qint64 positionMs) {
    if (isDisposed()) {
        return;
    }
    positionMs = std::max<qint64>(0, positionMs);
    if (isInitialized()) {
        m_player->setPosition(positionMs);
    } else {
        // One position is kept, so a later seek replaces an earlier one that has not been applied
        // yet.
        m_pendingSeek = positionMs;
    }
}

void VideoController::setVolume(qreal volume) {
    volume = std::clamp<qreal>(volume, 0.0, 1.0);
    m_player->setVolume(static_cast<float>(volume));
    // qFuzzyCompare() is of no use when one side is 0, so both are shifted by 1: a change from 0
    // to 0.5 is compared as 1 and 1.5.
    if (!qFuzzyCompare(volume + 1.0, m_volume + 1.0)) {
        m_volume = volume;
        emit volumeChanged();
    }
}

void VideoController::setLooping(bool looping) {
    if (looping != m_looping) {
        m_looping = looping;
        emit loopingChanged();
    }
}

void VideoController::dispose() {
    // The state changes first, so a repeated call, such as the destructor's after release(), stops
    // here, and callbacks run during the teardown already see a released controller.
    if (!advance(Event::Release)) {
        return;
    }
    m_playRequested = false;
    m_loopStall.stop();
    // Cut before the player is stopped and emptied, so that the reports this causes do not come
    // back into onMediaStatus() or onFrame().
    m_player->disconnect(this);
    if (m_download) {
        m_download->release();
    }
    m_player->stop();
    m_player->setSource(QUrl());
    for (const QPointer<QVideoSink> &output : std::as_const(m_outputs)) {
        if (output) {
            // An empty frame clears the picture, which the sink would otherwise go on holding.
            output->setVideoFrame(QVideoFrame());
        }
    }
    m_outputs.clear();
    m_lastFrame = QVideoFrame();
    // Wakes a caller still waiting in initialize(); without it that coroutine would stay suspended
    // for good.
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
    // Gives a sink added late, or while paused, a picture at once instead of at the next frame.
    if (m_lastFrame.isValid()) {
        sink->setVideoFrame(m_lastFrame);
    }
}

void VideoController::removeOutput(QVideoSink *sink) {
    m_outputs.removeAll(sink);
    // Also drops the entries whose sinks have been destroyed, which their QPointers turned into
    // null.
    m_outputs.removeAll(nullptr);
}

bool VideoController::hasSound() const {
    return m_player->hasAudio();
}

qint64 VideoController::position() const {
    return isDisposed() ? 0 : m_player->position();
}

qint64 VideoController::duration() const {
    return isDisposed() ? 0 : m_player->duration();
}

void VideoController::onMediaStatus(QMediaPlayer::MediaStatus status) {
    qCDebug(lcVideo) << this << status << "at" << m_player->position() << "of"
                     << m_player->duration() << "ms," << m_state << "play asked:" << m_playRequested
                     << "frames:" << m_framesShown;
    switch (status) {
    case QMediaPlayer::LoadedMedia:
        onLoaded(Event::Loaded);
        break;
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        onLoaded(Event::Buffered);
        break;
    case QMediaPlayer::EndOfMedia: {
        m_loopStall.stop();
        // A stream of unknown length cannot be sought back to its start.
        const bool stream = duration() <= 0;
        // A run counts as cut short if it ended within 250 ms of startPlayer(), or within half the
        // clip's length if that is less. A 10 s clip has a limit of 250 ms, a 300 ms clip one of
        // 150 ms, so a very short clip played in full is not mistaken for a failed restart.
        const bool cutShort =
            m_sinceStart.isValid() &&
            m_sinceStart.elapsed() < (stream ? 250 : std::min<qint64>(250, duration() / 2));
        // One run of proper length resets the count. With a limit of 5, five cut-short runs in a
        // row are tried again and the sixth ends playback.
        m_shortRuns = cutShort ? m_shortRuns + 1 : 0;
        if (m_looping && m_playRequested && m_shortRuns <= kMaxShortRuns) {
            // Restarting from inside the backend's own end report is unreliable: a turn later.
            // A restart the backend cut short, and every one of a stream, is tried again on the
            // source opened afresh.
            const bool reopen = cutShort || stream;
            QTimer::singleShot(0, this, [this, reopen] { restart(reopen); });
            // Listeners are told of completed rounds; a cut-short run is retried without being
            // counted as a loop.
            if (!cutShort) {
                ++m_loopCount;
                emit looped();
            }
            break;
        }
        setPlayRequested(false);
        m_restarted = false;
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

void VideoController::onLoaded(VideoControllerEvent event) {
    // Read before advance() changes the state. It separates the first load, which completes
    // initialize(), from a load after a reopening, which just resumes playback.
    const bool initializing = m_state == State::Opening;
    if (!advance(event)) {
        return;
    }
    if (initializing) {
        // Played: a later failure is the video's, not the cached file's.
        m_cache = nullptr;
        setAspectRatio(m_player->resolution());
        m_ready.complete();
        emit initializedChanged();
        // What was told of it may have released it.
        if (isDisposed()) {
            return;
        }
    }
    seekThenPlay();
}

void VideoController::seekThenPlay() {
    if (m_pendingSeek) {
        // The position is set before playback starts and is cleared in the same step, so a later
        // reload does not jump back to it.
        m_player->setPosition(*std::exchange(m_pendingSeek, std::nullopt));
    }
    if (m_playRequested) {
        startPlayer();
    }
}

void VideoController::startPlayer() {
    m_sinceStart.start();
    m_player->play();
    // The stall watch covers restarted runs of a video that has already shown a frame. A first
    // start may be slow to load and is not timed.
    if (m_restarted && m_framesShown > 0) {
        m_sinceFrame.start();
        m_loopStall.start(kStalledLoopMs);
    }
}

void VideoController::setPlayRequested(bool requested) {
    if (requested != m_playRequested) {
        m_playRequested = requested;
        emit playRequestedChanged();
    }
}

void VideoController::restart(bool reopen) {
    // This runs a turn of the event loop after the end report, and a pause or release may have
    // come in between.
    if (isDisposed() || !m_playRequested) {
        return;
    }
    qCDebug(lcVideo) << this << (reopen ? "opens afresh after a cut-short run" : "restarts");
    // Set before reopening as well, so that startPlayer() arms the stall timer when the reloaded
    // source plays.
    m_restarted = true;
    if (reopen) {
        // Played once the source is loaded again (onLoaded).
        reopenPlayerSource();
        return;
    }
    m_player->setPosition(0);
    startPlayer();
}

void VideoController::onLoopStalled() {
    if (isDisposed() || !m_playRequested || m_state != State::Ready) {
        return;
    }
    // Frames do not restart the timer; onFrame() only notes their time. If the last one came 500
    // ms ago when the timer fires, it is set for the remaining 1500 ms.
    const qint64 quiet = m_sinceFrame.elapsed();
    if (quiet < kStalledLoopMs) {
        // Frames came since the timer started: it runs on to two seconds after the last one.
        m_loopStall.start(int(kStalledLoopMs - quiet));
        return;
    }
    qCDebug(lcVideo) << this << "gave no frame for" << kStalledLoopMs
                     << "ms after a restart; opens afresh";
    // Played from the start once the source is loaded again (onLoaded).
    reopenPlayerSource();
}

void VideoController::onError(QMediaPlayer::Error error, const QString &message) {
    if (error == QMediaPlayer::NoError) {
        return;
    }
    qWarning("A video failed: %s", qPrintable(message));
    failInitialization(message);
}

void VideoController::failInitialization(const QString &reason) {
    // A cached file that fails before it has ever loaded is fetched again instead of failing the
    // video, so neither errorChanged() nor a failed wait reaches the callers.
    if (m_state == State::Opening && m_cache) {
        qWarning("A cached video could not be played; it is fetched again");
        // What the player still reports of the file is dropped from here on.
        m_player->setSource(QUrl());
        fetchAgain();
        return;
    }
    if (!advance(Event::Fail)) {
        return;
    }
    m_loopStall.stop();
    m_ready.fail(std::make_exception_ptr(
        std::runtime_error("the video could not be opened: " + reason.toStdString())));
    emit errorChanged();
    setPlayRequested(false);
}

void VideoController::onFrame(const QVideoFrame &frame) {
    if (!frame.isValid()) {
        return;
    }
    // Kept for sinks that are added later (addOutput).
    m_lastFrame = frame;
    if (m_loopStall.isActive()) {
        m_sinceFrame.start();
    }
    if (++m_framesShown == 1) {
        qCDebug(lcVideo) << this << "first frame at" << m_player->position() << "ms";
    }
    setAspectRatio(frame.size());
    // Has to come before the loop, which uses the sinks without a null check.
    m_outputs.removeAll(nullptr);
    for (const QPointer<QVideoSink> &output : std::as_const(m_outputs)) {
        output->setVideoFrame(frame);
    }
}

int VideoController::orientation() const {
    return m_player->rotation();
}

void VideoController::onRotation() {
    emit orientationChanged();
    // The size is stored unrotated, so the ratio can be worked out anew when the rotation becomes
    // known after the size.
    if (m_pictureSize.isValid()) {
        setAspectRatio(m_pictureSize);
    }
}

void VideoController::setAspectRatio(const QSize &size) {
    if (size.width() <= 0 || size.height() <= 0) {
        return;
    }
    m_pictureSize = size;
    // A quarter turn swaps the sides. A 1920 x 1080 picture has a ratio of about 1.78 at 0 or 180
    // degrees, and 1080 / 1920 = 0.5625 at 90 or 270.
    const bool sideways = orientation() % 180 != 0;
    const qreal ratio = sideways ? qreal(size.height()) / qreal(size.width())
                                 : qreal(size.width()) / qreal(size.height());
    if (!qFuzzyCompare(ratio, m_aspectRatio)) {
        m_aspectRatio = ratio;
        emit aspectRatioChanged();
    }
}

void VideoController::onBackground() {
    if (m_playRequested) {
        pause();
        // Set after pause(), which clears it. A video that was not asked to play leaves it false
        // and stays still in the foreground.
        m_resumeInForeground = true;
    }
}

void VideoController::onForeground() {
    if (std::exchange(m_resumeInForeground, false)) {
        play();
    }
}

} // namespace kinu::media
