#pragma once

#include "common_widgets/video/owned_video.h"

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlParserStatus>

namespace kinu {

// The state of KinuVideoPlayer: when the player is first shown it makes its own controller,
// from `cachedFile` when there is one, else streaming `url`, with the module's player options;
// turns looping on, starts the initialisation and asks it to play at once (playing starts when
// it is ready). The volume stays full; `failed` once the video cannot be opened. The controller is
// released with the player. `url` and `cachedFile` are read only then; later changes do nothing.
class VideoPlayerControlsState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString cachedFile READ cachedFile WRITE setCachedFile NOTIFY cachedFileChanged)
    Q_PROPERTY(QObject *videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    Q_PROPERTY(kinu::media::VideoController *controller READ controller NOTIFY controllerChanged)
    Q_PROPERTY(bool initialized READ initialized NOTIFY initializedChanged)
    // The video could not be opened: the player shows EmptyVideo.
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)

public:
    using QObject::QObject;

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString cachedFile() const { return m_cachedFile; }
    void setCachedFile(const QString &path);
    QObject *videoOutput() const { return m_videoOutput; }
    void setVideoOutput(QObject *output);
    // Null until the player is shown.
    media::VideoController *controller() const { return m_video.controller(); }
    bool initialized() const { return m_video.initialized(); }
    bool failed() const { return m_video.failed(); }
    qreal aspectRatio() const { return m_video.aspectRatio(); }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void urlChanged();
    void cachedFileChanged();
    void videoOutputChanged();
    void controllerChanged();
    void initializedChanged();
    void failedChanged();
    void aspectRatioChanged();

private:
    QString m_url;
    QString m_cachedFile;
    QPointer<QObject> m_videoOutput;
    OwnedVideo m_video;
};

} // namespace kinu
