/*
 * Runs the preview's count-down and opens the next exercise when it ends. Attaching creates and
 * starts the timer, whose end calls goToNextPrescription, which QML can also call early. That
 * method goes through close, which disposes the timer and asks the view to shut the dialog, and
 * then replaces the route. Both ways out share m_closed, so only the first one takes effect.
 */
#include "features/prescription/provider/prescription_preview_state.h"

#include "companion/module_handle.h"
#include "kinu_media/media_providers.h"
#include "kinu_media/stop_watch_timer.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"
#include "utils/extensions/int_seconds.h"

namespace kinu {

PrescriptionPreviewState::PrescriptionPreviewState(QObject *parent)
    : ModuleCompanion(parent) {}

PrescriptionPreviewState::~PrescriptionPreviewState() {
    disposeTimer();
}

void PrescriptionPreviewState::setPrescribedExercise(const PrescribedExerciseValue &exercise) {
    if (exercise.isEmpty()) {
        return;
    }
    m_exercise = *exercise.exercise();
    emit exerciseChanged();
}

void PrescriptionPreviewState::setNextIndex(int index) {
    if (index != m_nextIndex) {
        m_nextIndex = index;
        emit nextIndexChanged();
    }
}

int PrescriptionPreviewState::seconds() const {
    // Before the timer exists the full preset is shown: 5000 / 1000 gives 5.
    return m_timer ? m_timer->seconds() : kPresetMilliseconds / 1000;
}

QString PrescriptionPreviewState::countdownText() const {
    return toMinutesFormat(seconds());
}

void PrescriptionPreviewState::attached(ModuleHandle &module) {
    // The callback goes through this guarded pointer, so it does nothing once the object is gone.
    QPointer<PrescriptionPreviewState> self(this);
    m_timer = new media::StopWatchTimer(
        module.container().read(clockProvider), std::chrono::milliseconds(kPresetMilliseconds), {},
        [self] {
            if (self) {
                self->goToNextPrescription();
            }
        },
        this);
    connect(m_timer, &media::StopWatchTimer::secondsChanged, this,
            &PrescriptionPreviewState::secondsChanged);
    m_timer->start();
    emit secondsChanged();
}

void PrescriptionPreviewState::goToNextPrescription() {
    // Without this check, a tap and the end of the count-down could each replace the route.
    if (m_closed) {
        return;
    }
    close();
    if (module() != nullptr) {
        module()->navigator()->replace(Routes::prescriptionRoute(m_nextIndex, m_exercise.id));
    }
}

void PrescriptionPreviewState::close() {
    if (m_closed) {
        return;
    }
    // Set before the signal, so a handler that calls close again returns at once.
    m_closed = true;
    disposeTimer();
    emit closeRequested();
}

void PrescriptionPreviewState::disposeTimer() {
    if (m_timer) {
        m_timer->dispose();
    }
}

} // namespace kinu
