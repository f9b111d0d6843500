/*
 * Counts a preset time down on a shared clock and reports each change of the whole seconds left,
 * then the end. Time spent is the sum of finished runs plus the current one, so late ticks do not
 * add up to an error. While running it holds the clock's ticks and asks to be woken for the next
 * second. Listeners and hooks may stop, reset or delete the timer, so its state is checked again
 * after they are called.
 */
#include "kinu_media/stop_watch_timer.h"

#include "kinu_media/clock.h"

#include <QtCore/QPointer>

#include <algorithm>

namespace kinu::media {

using std::chrono::milliseconds;

StopWatchTimer::StopWatchTimer(std::shared_ptr<Clock> clock, milliseconds preset,
                               SecondHook onChangeRawSecond, EndHook onEnded, QObject *parent)
    : QObject(parent)
    , m_clock(std::move(clock))
    , m_preset(std::max(preset, milliseconds(0)))
    , m_onChangeRawSecond(std::move(onChangeRawSecond))
    , m_onEnded(std::move(onEnded))
    , m_seconds(static_cast<int>(m_preset.count() / 1000)) {
    connect(m_clock.get(), &Clock::tick, this, &StopWatchTimer::onTick);
}

StopWatchTimer::~StopWatchTimer() {
    dispose();
}

milliseconds StopWatchTimer::spent() const {
    return m_running ? m_spentBefore + (m_clock->now() - m_startedAt) : m_spentBefore;
}

milliseconds StopWatchTimer::remaining() const {
    return std::max(m_preset - spent(), milliseconds(0));
}

// Does nothing after the end has been reached; reset() makes a new run possible.
void StopWatchTimer::start() {
    if (m_running || m_ended || m_disposed) {
        return;
    }
    m_startedAt = m_clock->now();
    m_running = true;
    m_clock->acquireTicks();
    wakeForNextSecond();
    emit runningChanged();
}

void StopWatchTimer::stop() {
    if (!m_running) {
        return;
    }
    halt();
    emit runningChanged();
}

void StopWatchTimer::reset() {
    if (m_disposed) {
        return;
    }
    const bool wasRunning = m_running;
    if (m_running) {
        halt();
    }
    m_spentBefore = milliseconds(0);
    m_ended = false;
    QPointer<StopWatchTimer> self(this);
    if (wasRunning) {
        emit runningChanged();
        if (!self) {
            return;
        }
    }
    // The full preset is reported again even when it equals the last report
    // (a 0 s preset that has ended): a restarted run sees its first second.
    m_lastReported.reset();
    report(m_preset);
}

void StopWatchTimer::dispose() {
    if (m_disposed) {
        return;
    }
    if (m_running) {
        halt();
    }
    m_disposed = true;
    m_onChangeRawSecond = {};
    m_onEnded = {};
    disconnect(m_clock.get(), nullptr, this, nullptr);
}

void StopWatchTimer::halt() {
    // spent() has to be read before m_running is cleared, or the current run would not be counted.
    m_spentBefore = spent();
    m_running = false;
    m_clock->releaseTicks();
}

void StopWatchTimer::onTick() {
    if (!m_running) {
        return;
    }
    const milliseconds left = remaining();
    // A listener may have stopped or reset the timer during the report; the end is then not
    // announced.
    if (!report(left) || !m_running) {
        return;
    }
    if (left > milliseconds(0)) {
        wakeForNextSecond();
        return;
    }
    halt();
    m_ended = true;
    QPointer<StopWatchTimer> self(this);
    emit runningChanged();
    if (!self) {
        return;
    }
    emit ended();
    if (self && m_onEnded) {
        EndHook hook = m_onEnded;
        hook();
    }
}

void StopWatchTimer::wakeForNextSecond() {
    const milliseconds left = remaining();
    // With `left` = s * 1000 + r, the whole seconds turn to s - 1 once r + 1 more
    // milliseconds have passed; under a second, the time is up after `left`.
    const milliseconds due = left < milliseconds(1000) ? left : left % 1000 + milliseconds(1);
    // With 2300 ms left the wake is due in 301 ms, at 1999, where the whole seconds read 1. After
    // 300 ms they would still read 2.
    m_clock->wakeAt(m_clock->now() + due);
}

bool StopWatchTimer::report(milliseconds left) {
    const int whole = static_cast<int>(left.count() / 1000);
    // Several ticks fall within one second; only the first of them reports it.
    if (m_lastReported == whole) {
        return true;
    }
    m_lastReported = whole;
    QPointer<StopWatchTimer> self(this);
    // After a reset the number may be the same as before: the signal is then left out, but the
    // hook is still called.
    if (m_seconds != whole) {
        m_seconds = whole;
        emit secondsChanged(whole);
        if (!self) {
            return false;
        }
    }
    if (m_onChangeRawSecond) {
        // Called through a copy, because the hook may call dispose(), which empties the member
        // while it runs.
        SecondHook hook = m_onChangeRawSecond;
        hook(whole);
    }
    return !self.isNull();
}

} // namespace kinu::media
