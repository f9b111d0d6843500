/*
 * Ties a video view to the shared controller of its URL. Setting the URL or attaching to the
 * module renews the subscription, whose values go to show(); that swaps the controller, forwards
 * its signals and relinks the video output. The controller is held by a QPointer, so it reads as
 * null once destroyed.
 */
#include "common_widgets/video/cached_video_player_widget_model.h"

#include "companion/module_handle.h"
#include "kinu_media/video_player_providers.h"

namespace kinu {

CachedVideoPlayerWidgetModel::~CachedVideoPlayerWidgetModel() {
    m_link.unlink();
}

void CachedVideoPlayerWidgetModel::setUrl(const QString &url) {
    if (url == m_url) {
        return;
    }
    m_url = url;
    emit urlChanged();
    subscribe();
}

void CachedVideoPlayerWidgetModel::setVideoOutput(QObject *output) {
    if (output == m_videoOutput) {
        return;
    }
    m_videoOutput = output;
    emit videoOutputChanged();
    m_link.link(m_controller, m_videoOutput);
}

void CachedVideoPlayerWidgetModel::attached(ModuleHandle &module) {
    m_container = &module.container();
    subscribe();
}

void CachedVideoPlayerWidgetModel::subscribe() {
    // A URL set before attached() is only stored; attached() then subscribes with it.
    if (m_container == nullptr) {
        return;
    }
    // The new member first, then the old one goes: a widget moving to another URL never
    // leaves a shared controller without a watcher in between.
    state::Subscription previous = std::move(m_subscription);
    m_subscription = m_container->listen(
        videoPlayerNotifierProvider(m_url),
        [this](const auto *, const auto &value) { show(value); }, true);
}

void CachedVideoPlayerWidgetModel::show(
    const state::AsyncValue<std::shared_ptr<media::VideoController>> &value) {
    // Null while there is no value, or when the value holds an empty pointer; aspectRatio() then
    // falls back to 1.0.
    media::VideoController *controller =
        value.hasValue() && value.valueOrNull() ? value.valueOrNull()->get() : nullptr;
    if (controller != m_controller) {
        if (m_controller) {
            // The old controller may live on for other views, so its signals must stop reaching
            // this one.
            m_controller->disconnect(this);
        }
        m_controller = controller;
        if (m_controller) {
            connect(m_controller, &media::VideoController::initializedChanged, this,
                    &CachedVideoPlayerWidgetModel::stateChanged);
            connect(m_controller, &media::VideoController::aspectRatioChanged, this,
                    &CachedVideoPlayerWidgetModel::aspectRatioChanged);
        }
        m_link.link(m_controller, m_videoOutput);
        emit aspectRatioChanged();
    }
    m_failed = value.hasError();
    emit stateChanged();
}

} // namespace kinu
