#pragma once

#include "kinu_media/clock.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>

#include <set>

namespace kinu::media {

// The steady clock of the platform (QElapsedTimer), ticking every `tickInterval` while asked
// and, besides, at each moment asked for with wakeAt (to the millisecond), so that a
// whole-second display turns when the second does without polling every frame. Every moment
// asked for is kept until it comes, the next one armed on one timer.
class RealClock : public Clock {
    Q_OBJECT

public:
    explicit RealClock(std::chrono::milliseconds tickInterval = std::chrono::milliseconds(250),
                       QObject *parent = nullptr);

    std::chrono::milliseconds now() const override;
    void wakeAt(std::chrono::milliseconds when) override;

protected:
    void setTicking(bool on) override;
    void setWaking(bool on) override;

private:
    void wakeUp();
    void armNextWake();
    void forgetWakes();

    QElapsedTimer m_elapsed;
    QTimer m_timer;
    QTimer m_wake;
    std::multiset<std::chrono::milliseconds> m_moments;
};

} // namespace kinu::media
