#pragma once

#include "companion/module_companion.h"
#include "features/prescription/provider/prescribed_exercise_value.h"

#include <kinu_api/models/prescriptions/prescribed_exercise.h>

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

namespace media {
class StopWatchTimer;
}

// The state of PrescriptionPreviewDialog: a five-second count-down, started
// when the preview is made, at whose end the next exercise opens. Closing the
// preview in any way disposes the count-down, so a closed preview never
// navigates.
class PrescriptionPreviewState : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kinu::PrescribedExerciseValue prescribedExercise READ prescribedExercise WRITE
                   setPrescribedExercise NOTIFY exerciseChanged)
    Q_PROPERTY(int nextIndex READ nextIndex WRITE setNextIndex NOTIFY nextIndexChanged)
    Q_PROPERTY(QString name READ name NOTIFY exerciseChanged)
    Q_PROPERTY(QString exerciseVideo READ exerciseVideo NOTIFY exerciseChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY secondsChanged)

public:
    static constexpr int kPresetMilliseconds = 5000;

    explicit PrescriptionPreviewState(QObject *parent = nullptr);
    ~PrescriptionPreviewState() override;

    PrescribedExerciseValue prescribedExercise() const {
        return PrescribedExerciseValue(m_exercise);
    }
    void setPrescribedExercise(const PrescribedExerciseValue &exercise);
    int nextIndex() const { return m_nextIndex; }
    void setNextIndex(int index);
    QString name() const { return m_exercise.name; }
    QString exerciseVideo() const { return m_exercise.exerciseVideo; }
    int seconds() const;
    QString countdownText() const;

    // Closes the preview and replaces the player with the next exercise's.
    Q_INVOKABLE void goToNextPrescription();
    // The back arrow: closes the preview only.
    Q_INVOKABLE void close();

signals:
    void exerciseChanged();
    void nextIndexChanged();
    void secondsChanged();
    // The view closes the dialog.
    void closeRequested();

private:
    void attached(ModuleHandle &module) override;
    void disposeTimer();

    PrescribedExercise m_exercise;
    int m_nextIndex = 0;
    media::StopWatchTimer *m_timer = nullptr;
    bool m_closed = false;
};

} // namespace kinu
