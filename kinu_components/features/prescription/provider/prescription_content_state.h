#pragma once

#include "features/exercise_run/exercise_run_state.h"
#include "features/prescription/provider/prescribed_exercise_value.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <kinu_api/models/prescriptions/prescribed_exercise.h>

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtQml/QQmlEngine>

#include <memory>
#include <optional>

namespace kinu {

// The state of PrescriptionContent, the player of one exercise. It owns the
// exercise run (video, count-down timer, audio playlist) from the moment the
// player is made until it goes, and carries every rule of the player: the
// shared ones of the exercise screens (ExerciseRunState: play and pause, the
// info and sound buttons), and its own: the finished action and the previous
// and next navigation. The view only draws it.
class PrescriptionContentState : public kinu::ExerciseRunState {
    Q_OBJECT
    QML_ELEMENT
    // Read once, when the player is made.
    Q_PROPERTY(kinu::PrescribedExerciseValue prescribedExercise READ prescribedExercise WRITE
                   setPrescribedExercise NOTIFY exerciseChanged)
    Q_PROPERTY(QString cachedFile READ cachedFile WRITE setCachedFile NOTIFY cachedFileChanged)
    // The prescription index, or -1 for none (a player outside the list).
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    // Whether the screen has a finished action of its own (reported by
    // `finishedActionRequested`) instead of the next-exercise preview.
    Q_PROPERTY(bool hasFinishedAction READ hasFinishedAction WRITE setHasFinishedAction NOTIFY
                   hasFinishedActionChanged)

    Q_PROPERTY(QString name READ name NOTIFY exerciseChanged)
    Q_PROPERTY(QList<QString> instructions READ instructions NOTIFY exerciseChanged)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY previousChanged)

public:
    explicit PrescriptionContentState(QObject *parent = nullptr);
    ~PrescriptionContentState() override;

    PrescribedExerciseValue prescribedExercise() const;
    void setPrescribedExercise(const PrescribedExerciseValue &exercise);
    QString cachedFile() const { return m_cachedFile; }
    void setCachedFile(const QString &path);
    int currentIndex() const { return m_currentIndex.value_or(-1); }
    void setCurrentIndex(int index);
    bool hasFinishedAction() const { return m_hasFinishedAction; }
    void setHasFinishedAction(bool has);

    QString name() const { return m_exercise.name; }
    QStringList instructions() const;
    bool hasPrevious() const { return m_previous.exercise.has_value(); }

    // The run's operations.
    Q_INVOKABLE void _playTimerVideo(bool restart = false);
    Q_INVOKABLE void _stopTimerVideo();
    Q_INVOKABLE void _restartExercise();

    // The controls of its own (play and pause, info and sound are the base's).
    Q_INVOKABLE void previousTapped();
    // Goes to the previous exercise when there is one; otherwise nothing.
    Q_INVOKABLE void previousDoubleTapped();
    Q_INVOKABLE void nextTapped();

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
    void previousChanged();
    // The view opens PrescriptionPreviewDialog with these.
    void previewRequested(int nextIndex,
                          const kinu::PrescribedExerciseValue &nextPrescribedExercise);
    void finishedActionRequested();

private:
    int presetSeconds() const override;
    void attached(ModuleHandle &module) override;

    PrescribedExercise m_exercise;
    bool m_hasExercise = false;
    QString m_cachedFile;
    std::optional<int> m_currentIndex;
    bool m_hasFinishedAction = false;
    bool m_complete = false;
    state::Subscription m_previousSubscription;
    struct Neighbour {
        std::optional<int> index;
        std::optional<PrescribedExercise> exercise;
    } m_previous;
};

} // namespace kinu
