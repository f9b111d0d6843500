/*
 * Runs a count-down on the module's clock and reports its end through `finished`. The timer exists
 * only once the module is attached; until then the object answers from `seconds`, and pausing or
 * resuming does nothing.
 */
#include "features/workout/presentation/workout_exercise/session_countdown.h"

#include "companion/module_handle.h"
#include "kinu_media/media_providers.h"
#include "kinu_media/stop_watch_timer.h"
#include "utils/extensions/int_seconds.h"

#include <QtCore/QPointer>

namespace kinu {

SessionCountdown::~SessionCountdown() {
    if (m_timer) {
        m_timer->dispose();
    }
}

void SessionCountdown::setSeconds(int seconds) {
    // Once the timer exists, a new value is stored but does not change the running count-down.
    if (seconds != m_seconds) {
        m_seconds = seconds;
        emit secondsChanged();
        emit remainingChanged();
    }
}

int SessionCountdown::remaining() const {
    // Matches the length the timer will be given, so 10 shows 11 before the start as well.
    return m_timer ? m_timer->seconds() : m_seconds + 1;
}

QString SessionCountdown::timerText() const {
    return toMinutesFormat(remaining());
}

void SessionCountdown::pause() {
    if (m_timer) {
        m_timer->stop();
    }
}

void SessionCountdown::resume() {
    if (m_timer) {
        m_timer->start();
    }
}

void SessionCountdown::attached(ModuleHandle &module) {
    QPointer<SessionCountdown> self(this);
    m_timer = new media::StopWatchTimer(
        module.container().read(clockProvider), std::chrono::milliseconds((m_seconds + 1) * 1000),
        {},
        [self] {
            // Checked twice: the object must be alive to post the call, and it may be destroyed
            // before the queued call runs.
            if (!self) {
                return;
            }
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    if (self) {
                        emit self->finished();
                    }
                },
                Qt::QueuedConnection);
        },
        this);
    // Connected before the start, so no change of seconds is missed.
    connect(m_timer, &media::StopWatchTimer::secondsChanged, this,
            &SessionCountdown::remainingChanged);
    m_timer->start();
    emit remainingChanged();
}

} // namespace kinu
