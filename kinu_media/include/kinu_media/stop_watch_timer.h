#pragma once

#include <QtCore/QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kinu::media {

class Clock;

// The count-down stopwatch of an exercise, made with a preset, a whole-second hook and an end
// hook:
// - the remaining time is the preset minus the total time spent running, measured against the
//   clock, never below 0;
// - each time the whole seconds remaining (remaining ms / 1000, rounded down) differ from the
//   last value reported, the hook is called with them and they are published (`seconds`);
//   the first report comes on the first clock tick after a start, so a 3-second preset first
//   reports 2. Before that, `seconds` shows the preset's whole seconds;
// - when the remaining time reaches 0 it stops and calls the end hook, once until a reset;
// - start does nothing while running (or once ended); stop keeps the time spent; reset stops,
//   forgets the time spent and reports the full preset again.
// A hook may destroy the timer.
class StopWatchTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY runningChanged)

public:
    using SecondHook = std::function<void(int seconds)>;
    using EndHook = std::function<void()>;

    StopWatchTimer(std::shared_ptr<Clock> clock, std::chrono::milliseconds preset,
                   SecondHook onChangeRawSecond = {}, EndHook onEnded = {},
                   QObject *parent = nullptr);
    ~StopWatchTimer() override;

    void start();
    void stop();
    void reset();
    // Stops for good: no hook is called any more.
    void dispose();

    bool isRunning() const { return m_running; }
    bool hasEnded() const { return m_ended; }
    int seconds() const { return m_seconds; }
    std::chrono::milliseconds preset() const { return m_preset; }
    std::chrono::milliseconds remaining() const;

signals:
    void secondsChanged(int seconds);
    void runningChanged();
    void ended();

private:
    void onTick();
    std::chrono::milliseconds spent() const;
    // Returns false when a hook destroyed this timer.
    bool report(std::chrono::milliseconds remaining);
    void halt();
    // Asks the clock for a tick when the whole seconds next change (or the time is up).
    void wakeForNextSecond();

    std::shared_ptr<Clock> m_clock;
    std::chrono::milliseconds m_preset;
    SecondHook m_onChangeRawSecond;
    EndHook m_onEnded;
    std::chrono::milliseconds m_spentBefore{0};
    std::chrono::milliseconds m_startedAt{0};
    std::optional<int> m_lastReported;
    int m_seconds = 0;
    bool m_running = false;
    bool m_ended = false;
    bool m_disposed = false;
};

} // namespace kinu::media
