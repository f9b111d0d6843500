#pragma once

#include "common_widgets/video/owned_video.h"
#include "companion/module_companion.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlEngine>

namespace kinu {

// The companion of VideoSliderValues: a player of its own for `url`, from the
// file cache when the video is there, else from the network (and once that
// player is ready the cache is asked to fetch the file for next time). The
// video does not play: it shows the frame at `position`. `ready` once the
// player is; `durationSeconds` is the video's length in whole seconds.
// `drag(p)` moves the position, reports the whole seconds as the answer and
// seeks there. The player is released with the input.
class VideoSliderModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QObject *videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(int durationSeconds READ durationSeconds NOTIFY readyChanged)
    Q_PROPERTY(qreal position READ position NOTIFY positionChanged)
    Q_PROPERTY(bool playsCachedFile READ playsCachedFile NOTIFY readyChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QObject *videoOutput() const { return m_videoOutput; }
    void setVideoOutput(QObject *output);
    bool ready() const { return m_ready; }
    qreal aspectRatio() const { return m_video.aspectRatio(); }
    int durationSeconds() const;
    qreal position() const { return m_position; }
    bool playsCachedFile() const { return m_cached; }
    media::VideoController *controller() const { return m_video.controller(); }

    // The slider was dragged to `position` (seconds).
    Q_INVOKABLE void drag(qreal position);

signals:
    void urlChanged();
    void videoOutputChanged();
    void readyChanged();
    void aspectRatioChanged();
    void positionChanged();
    // The answer: the position in whole seconds, as decimal text.
    void answered(const QString &value);

private:
    void onReady();
    void attached(ModuleHandle &module) override;
    void open();

    QString m_url;
    QPointer<QObject> m_videoOutput;
    OwnedVideo m_video;
    qreal m_position = 0;
    bool m_ready = false;
    bool m_cached = false;
};

} // namespace kinu
