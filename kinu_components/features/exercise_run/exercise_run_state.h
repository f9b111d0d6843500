#pragma once

#include "common_widgets/video/video_output_link.h"
#include "companion/module_companion.h"
#include "features/exercise_run/exercise_run.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtQml/QQmlEngine>

#include <memory>

namespace kinu {

namespace media {
class VideoController;
}

// What the two exercise screens (the prescription player and the workout
// session's exercise screen) share: the one exercise run each owns, from
// startRun until the screen goes, and what QML reads of it (the video output
// it feeds, the seconds left and their text, whether it plays, the video's
// state); the info mode, and the rules of the controls that both follow
// alike. Previous, next and the end of the run stay with each screen. Known
// to QML only as the base of those two, which name it with its namespace.
class ExerciseRunState : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject *videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY secondsChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY runChanged)
    Q_PROPERTY(bool videoInitialized READ videoInitialized NOTIFY videoChanged)
    // The video could not be opened (no address, a broken one, a file that
    // does not decode): the empty-video picture stands in its place.
    Q_PROPERTY(bool videoFailed READ videoFailed NOTIFY videoChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY videoChanged)
    // The written instructions are shown in place of the controls.
    Q_PROPERTY(bool infoMode READ infoMode NOTIFY infoModeChanged)

public:
    using ModuleCompanion::ModuleCompanion;
    ~ExerciseRunState() override;

    QObject *videoOutput() const { return m_videoOutput; }
    void setVideoOutput(QObject *output);
    // The run's timer, or the screen's full preset before the run exists.
    int seconds() const;
    QString timerText() const;
    bool isPlaying() const;
    bool videoInitialized() const;
    bool videoFailed() const;
    qreal aspectRatio() const;
    bool infoMode() const { return m_infoMode; }

    // The run, for tests; null before the screen is complete.
    ExerciseRun *run() const { return m_run; }

    // Plays when paused, pauses when playing.
    Q_INVOKABLE void playPauseTapped();
    // The info button: starts or stops the stopwatch only (not the video or
    // the audio), then flips info mode.
    Q_INVOKABLE void infoTapped();
    // The sound button, before the audio settings open: pauses outside info
    // mode.
    Q_INVOKABLE void soundTapped();
    // The audio settings were confirmed or closed: resumes with a rebuilt
    // playlist outside info mode.
    Q_INVOKABLE void audioSettingsClosed();

signals:
    void videoOutputChanged();
    void secondsChanged();
    void runChanged();
    void videoChanged();
    void infoModeChanged();

protected:
    // The seconds shown before the run exists.
    virtual int presetSeconds() const = 0;

    // Makes the video controller (from `cachedFile` when there is one, else
    // streaming `videoUrl`) and the run on it with `config`, and sets the run
    // up; it then starts as `config` says.
    void startRun(ModuleHandle &module, const QString &videoUrl, const QString &cachedFile,
                  ExerciseRun::Config config);

private:
    QPointer<QObject> m_videoOutput;
    std::shared_ptr<media::VideoController> m_video;
    ExerciseRun *m_run = nullptr;
    VideoOutputLink m_link;
    bool m_infoMode = false;
};

} // namespace kinu
