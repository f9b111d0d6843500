#pragma once

#include "features/exercise_run/exercise_run_state.h"
#include "features/workout/presentation/workout_exercise/session_exercises_page_model.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include "features/workout/presentation/workout_exercise/workout_session_state.h"
#endif

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtQml/QQmlEngine>

#include <memory>

namespace kinu {

// The exercise screen's state: one exercise run for the move shown (its
// timer one second longer than the move, started at once while the video
// loads, its end moving the session on), with the info mode and the rules
// that the exercise screens share (ExerciseRunState), and its own: previous,
// next, the back button and the leave dialog. Made with the screen,
// disposed with it: a run never carries over to the next move.
class WorkoutSessionExerciseState : public kinu::ExerciseRunState {
    Q_OBJECT
    QML_ELEMENT
    // Read on completion: the session page, the state's generation, and the
    // cached copy of the video (empty: the video streams).
    Q_PROPERTY(kinu::SessionExercisesPageModel *session READ session WRITE setSession NOTIFY
                   sessionChanged)
    Q_PROPERTY(int generation READ generation WRITE setGeneration NOTIFY sessionChanged)
    Q_PROPERTY(QString cachedFile READ cachedFile WRITE setCachedFile NOTIFY sessionChanged)

    Q_PROPERTY(QString name READ name NOTIFY exerciseChanged)
    // The block's name in capitals.
    Q_PROPERTY(QString blockName READ blockName NOTIFY exerciseChanged)
    Q_PROPERTY(QString modality READ modality NOTIFY exerciseChanged)
    // "Move n of m", or "Last move".
    Q_PROPERTY(QString moveText READ moveText NOTIFY exerciseChanged)
    Q_PROPERTY(QList<QString> instructions READ instructions NOTIFY exerciseChanged)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY exerciseChanged)

public:
    explicit WorkoutSessionExerciseState(QObject *parent = nullptr);
    ~WorkoutSessionExerciseState() override;

    SessionExercisesPageModel *session() const { return m_session; }
    void setSession(SessionExercisesPageModel *session);
    int generation() const { return m_generation; }
    void setGeneration(int generation);
    QString cachedFile() const { return m_cachedFile; }
    void setCachedFile(const QString &path);

    QString name() const { return m_shown.workoutExercise.exerciseData.name; }
    QString blockName() const { return m_shown.currentBlocName.toUpper(); }
    QString modality() const { return m_shown.workout.workoutTemplateBody.workoutModality; }
    QString moveText() const;
    QStringList instructions() const {
        return m_shown.workoutExercise.exerciseData.getExerciseCues();
    }
    bool hasPrevious() const { return m_shown.currentNumberExercise > 1; }

    int currentNumberExercise() const { return m_shown.currentNumberExercise; }
    int totalNumberExercises() const { return m_shown.totalExercises; }
    int movesToGo() const { return m_shown.movesToGo; }
    QString currentBlocName() const { return m_shown.currentBlocName; }

    // The controls of its own (play and pause, info and sound are the base's).
    Q_INVOKABLE void previousTapped();
    // The previous move, after a pause; nothing on move 1.
    Q_INVOKABLE void previousDoubleTapped();
    Q_INVOKABLE void nextTapped();
    // Before the leave dialog opens: pauses.
    Q_INVOKABLE void backTapped();
    // "Stay and Finish": resumes.
    Q_INVOKABLE void stayAndFinish();
    // "Leave Anyway": closes the session page; nothing is counted.
    Q_INVOKABLE void leaveAnyway();

signals:
    void sessionChanged();
    void exerciseChanged();

private:
    int presetSeconds() const override;
    void attached(ModuleHandle &module) override;
    void retranslate() override { emit exerciseChanged(); }
    // The end of the move: the next move, or the completion screen.
    void finished();
    void closeDialog();

    QPointer<SessionExercisesPageModel> m_session;
    int m_generation = -1;
    QString m_cachedFile;
    workout::ShowExercise m_shown;
};

} // namespace kinu
