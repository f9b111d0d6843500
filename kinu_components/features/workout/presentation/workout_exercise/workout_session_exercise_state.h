#pragma once

#include "common_widgets/video/video_output_link.h"
#include "features/workout/presentation/workout_exercise/session_exercises_page_model.h"
#include "module/module_companion.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include "features/workout/presentation/workout_exercise/workout_session_state.h"
#endif

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtQml/QQmlEngine>

#include <memory>

namespace kinu {

class ExerciseRun;

namespace media {
class VideoController;
}

// The exercise screen's state: one exercise run for the move shown (its
// timer one second longer than the move, started at once while the video
// loads, its end moving the session on), the info mode, and the rules of the
// header buttons, the controls and the leave dialog. Made with the screen,
// disposed with it: a run never carries over to the next move.
class WorkoutSessionExerciseState : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    // Read on completion: the session page, the state's generation, and the
    // cached copy of the video (empty: the video streams).
    Q_PROPERTY(kinu::SessionExercisesPageModel *session READ session WRITE setSession NOTIFY
                   sessionChanged)
    Q_PROPERTY(int generation READ generation WRITE setGeneration NOTIFY sessionChanged)
    Q_PROPERTY(QString cachedFile READ cachedFile WRITE setCachedFile NOTIFY sessionChanged)
    Q_PROPERTY(QObject *videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)

    Q_PROPERTY(QString name READ name NOTIFY exerciseChanged)
    // The block's name in capitals.
    Q_PROPERTY(QString blockName READ blockName NOTIFY exerciseChanged)
    Q_PROPERTY(QString modality READ modality NOTIFY exerciseChanged)
    // "Move n of m", or "Last move".
    Q_PROPERTY(QString moveText READ moveText NOTIFY exerciseChanged)
    Q_PROPERTY(QStringList instructions READ instructions NOTIFY exerciseChanged)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY exerciseChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY secondsChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY runChanged)
    Q_PROPERTY(bool infoMode READ infoMode NOTIFY infoModeChanged)
    Q_PROPERTY(bool videoInitialized READ videoInitialized NOTIFY videoChanged)
    // The video could not be opened: the empty-video picture stands in its
    // place while the run goes on.
    Q_PROPERTY(bool videoFailed READ videoFailed NOTIFY videoChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY videoChanged)

public:
    explicit WorkoutSessionExerciseState(QObject *parent = nullptr);
    ~WorkoutSessionExerciseState() override;

    SessionExercisesPageModel *session() const { return m_session; }
    void setSession(SessionExercisesPageModel *session);
    int generation() const { return m_generation; }
    void setGeneration(int generation);
    QString cachedFile() const { return m_cachedFile; }
    void setCachedFile(const QString &path);
    QObject *videoOutput() const { return m_videoOutput; }
    void setVideoOutput(QObject *output);

    QString name() const { return m_shown.workoutExercise.exerciseData.name; }
    QString blockName() const { return m_shown.currentBlocName.toUpper(); }
    QString modality() const { return m_shown.workout.workoutTemplateBody.workoutModality; }
    QString moveText() const;
    QStringList instructions() const {
        return m_shown.workoutExercise.exerciseData.getExerciseCues();
    }
    bool hasPrevious() const { return m_shown.currentNumberExercise > 1; }
    int seconds() const;
    QString timerText() const;
    bool isPlaying() const;
    bool infoMode() const { return m_infoMode; }
    bool videoInitialized() const;
    bool videoFailed() const;
    qreal aspectRatio() const;

    int currentNumberExercise() const { return m_shown.currentNumberExercise; }
    int totalNumberExercises() const { return m_shown.totalExercises; }
    int movesToGo() const { return m_shown.movesToGo; }
    QString currentBlocName() const { return m_shown.currentBlocName; }

    // The run, for tests; null before the screen is complete.
    ExerciseRun *run() const { return m_run; }

    // The controls.
    Q_INVOKABLE void previousTapped();
    // The previous move, after a pause; nothing on move 1.
    Q_INVOKABLE void previousDoubleTapped();
    Q_INVOKABLE void playPauseTapped();
    Q_INVOKABLE void nextTapped();
    // The header: the info button starts or stops the stopwatch only, then
    // flips info mode.
    Q_INVOKABLE void infoTapped();
    // Before the audio settings open: pauses outside info mode.
    Q_INVOKABLE void soundTapped();
    // The audio settings were confirmed or closed: resumes with a rebuilt
    // playlist outside info mode.
    Q_INVOKABLE void audioSettingsClosed();
    // Before the leave dialog opens: pauses.
    Q_INVOKABLE void backTapped();
    // "Stay and Finish": resumes.
    Q_INVOKABLE void stayAndFinish();
    // "Leave Anyway": closes the session page; nothing is counted.
    Q_INVOKABLE void leaveAnyway();

signals:
    void sessionChanged();
    void videoOutputChanged();
    void exerciseChanged();
    void secondsChanged();
    void runChanged();
    void infoModeChanged();
    void videoChanged();

private:
    void attached(KinuModule &module) override;
    // The end of the move: the next move, or the completion screen.
    void finished();
    void closeDialog();

    QPointer<SessionExercisesPageModel> m_session;
    int m_generation = -1;
    QString m_cachedFile;
    QPointer<QObject> m_videoOutput;
    workout::ShowExercise m_shown;
    bool m_infoMode = false;
    std::shared_ptr<media::VideoController> m_video;
    ExerciseRun *m_run = nullptr;
    VideoOutputLink m_link;
};

} // namespace kinu
