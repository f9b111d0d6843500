#pragma once

#include "services/media/clock.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>

namespace kinu::media {

// The steady clock of the platform (QElapsedTimer), ticking every `tickInterval` while asked;
// 20 ms keeps a whole-second display within a frame or so of the true moment.
class RealClock : public Clock {
    Q_OBJECT

public:
    explicit RealClock(std::chrono::milliseconds tickInterval = std::chrono::milliseconds(20),
                       QObject *parent = nullptr);

    std::chrono::milliseconds now() const override;

protected:
    void setTicking(bool on) override;

private:
    QElapsedTimer m_elapsed;
    QTimer m_timer;
};

} // namespace kinu::media
