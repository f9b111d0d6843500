#pragma once

#include "common_widgets/video/video_output_link.h"
#include "companion/module_companion.h"
#include "kinu_media/video_controller.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlEngine>

#include <memory>

namespace kinu {

// The companion of CachedVideoPlayerWidget: watches the shared controller of `url`
// (videoPlayerNotifierProvider), so that the controller lives while the widget does, and feeds
// the widget's VideoOutput from it. `loading` until the controller is initialised, `failed`
// when it could not be made or initialised.
class CachedVideoPlayerWidgetModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QObject *videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    Q_PROPERTY(kinu::media::VideoController *controller READ controller NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool initialized READ initialized NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)

public:
    using ModuleCompanion::ModuleCompanion;
    ~CachedVideoPlayerWidgetModel() override;

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QObject *videoOutput() const { return m_videoOutput; }
    void setVideoOutput(QObject *output);

    media::VideoController *controller() const { return m_controller.data(); }
    bool loading() const { return !m_failed && !initialized(); }
    bool initialized() const { return m_controller && m_controller->isInitialized(); }
    bool failed() const { return m_failed; }
    qreal aspectRatio() const { return m_controller ? m_controller->aspectRatio() : 1.0; }

signals:
    void urlChanged();
    void videoOutputChanged();
    void stateChanged();
    void aspectRatioChanged();

private:
    void attached(ModuleHandle &module) override;
    void subscribe();
    void show(const state::AsyncValue<std::shared_ptr<media::VideoController>> &value);

    state::Container *m_container = nullptr;
    state::Subscription m_subscription;
    QString m_url;
    QPointer<QObject> m_videoOutput;
    QPointer<media::VideoController> m_controller;
    VideoOutputLink m_link;
    bool m_failed = false;
};

} // namespace kinu
