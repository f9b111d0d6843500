#pragma once

#include "common_widgets/video/video_output_link.h"
#include "module/module_companion.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <kinu_api/models/prescriptions/prescribed_exercise.h>

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtQml/QQmlEngine>

#include <memory>
#include <optional>

namespace kinu {

class ExerciseRun;

namespace media {
class VideoController;
}

// The state of PrescriptionContent, the player of one exercise. It owns the
// exercise run (video, count-down timer, audio playlist) from the moment the
// player is made until it goes, and carries every rule of the player: what the
// controls and the info and sound buttons do, the finished action and the
// previous and next navigation. The view only draws it.
class PrescriptionContentState : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    // Read once, when the player is made.
    Q_PROPERTY(QVariant prescribedExercise READ prescribedExercise WRITE setPrescribedExercise
                   NOTIFY exerciseChanged)
    Q_PROPERTY(QString cachedFile READ cachedFile WRITE setCachedFile NOTIFY cachedFileChanged)
    // The prescription index, or -1 for none (a player outside the list).
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    // Whether the screen has a finished action of its own (reported by
    // `finishedActionRequested`) instead of the next-exercise preview.
    Q_PROPERTY(bool hasFinishedAction READ hasFinishedAction WRITE setHasFinishedAction NOTIFY
                   hasFinishedActionChanged)
    Q_PROPERTY(QObject *videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)

    Q_PROPERTY(QString name READ name NOTIFY exerciseChanged)
    Q_PROPERTY(QStringList instructions READ instructions NOTIFY exerciseChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY secondsChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY runChanged)
    Q_PROPERTY(bool infoMode READ infoMode NOTIFY infoModeChanged)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY previousChanged)
    Q_PROPERTY(bool videoInitialized READ videoInitialized NOTIFY videoChanged)
    // The video could not be opened (no address, a broken one, a file that
    // does not decode): the empty-video picture stands in its place, and the
    // play control runs the exercise without a picture.
    Q_PROPERTY(bool videoFailed READ videoFailed NOTIFY videoChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY videoChanged)

public:
    explicit PrescriptionContentState(QObject *parent = nullptr);
    ~PrescriptionContentState() override;

    QVariant prescribedExercise() const;
    void setPrescribedExercise(const QVariant &exercise);
    QString cachedFile() const { return m_cachedFile; }
    void setCachedFile(const QString &path);
    int currentIndex() const { return m_currentIndex.value_or(-1); }
    void setCurrentIndex(int index);
    bool hasFinishedAction() const { return m_hasFinishedAction; }
    void setHasFinishedAction(bool has);
    QObject *videoOutput() const { return m_videoOutput; }
    void setVideoOutput(QObject *output);

    QString name() const { return m_exercise.name; }
    QStringList instructions() const;
    int seconds() const;
    QString timerText() const;
    bool isPlaying() const;
    bool infoMode() const { return m_infoMode; }
    bool hasPrevious() const { return m_previous.exercise.has_value(); }
    bool videoInitialized() const;
    bool videoFailed() const;
    qreal aspectRatio() const;

    // The run, for tests; null before the player is complete.
    ExerciseRun *run() const { return m_run; }

    // The run's operations.
    Q_INVOKABLE void _playTimerVideo(bool restart = false);
    Q_INVOKABLE void _stopTimerVideo();
    Q_INVOKABLE void _restartExercise();

    // The controls.
    Q_INVOKABLE void previousTapped();
    // Goes to the previous exercise when there is one; otherwise nothing.
    Q_INVOKABLE void previousDoubleTapped();
    Q_INVOKABLE void playPauseTapped();
    Q_INVOKABLE void nextTapped();

    // The top bar: the info button toggles the stopwatch only, then info mode.
    Q_INVOKABLE void infoTapped();
    // The sound button, before the audio settings open: pauses outside info mode.
    Q_INVOKABLE void soundTapped();
    // The audio settings were confirmed or closed: resumes with a rebuilt
    // playlist outside info mode.
    Q_INVOKABLE void audioSettingsClosed();

    // The finished action: the screen's own, or the next-exercise preview.
    void finished();
    // Opens the preview when the next exercise is known (`previewRequested`).
    Q_INVOKABLE void _showNextPrescriptionDialiog();
    // Replaces this player with the previous exercise's.
    Q_INVOKABLE void _goToPreviousPrescription();

    void componentComplete() override;

signals:
    void exerciseChanged();
    void cachedFileChanged();
    void currentIndexChanged();
    void hasFinishedActionChanged();
    void videoOutputChanged();
    void secondsChanged();
    void runChanged();
    void infoModeChanged();
    void previousChanged();
    void videoChanged();
    // The view opens PrescriptionPreviewDialog with these.
    void previewRequested(int nextIndex, const QVariant &nextPrescribedExercise);
    void finishedActionRequested();

private:
    void attached(KinuModule &module) override;
    void setInfoMode(bool on);

    PrescribedExercise m_exercise;
    bool m_hasExercise = false;
    QString m_cachedFile;
    std::optional<int> m_currentIndex;
    bool m_hasFinishedAction = false;
    bool m_complete = false;
    bool m_infoMode = false;
    QPointer<QObject> m_videoOutput;
    std::shared_ptr<media::VideoController> m_video;
    ExerciseRun *m_run = nullptr;
    VideoOutputLink m_link;
    state::Subscription m_previousSubscription;
    struct Neighbour {
        std::optional<int> index;
        std::optional<PrescribedExercise> exercise;
    } m_previous;
};

} // namespace kinu
