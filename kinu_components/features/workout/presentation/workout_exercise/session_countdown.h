#pragma once

#include "companion/module_companion.h"

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

namespace media {
class StopWatchTimer;
}

// The count-down of the phase and coming-up screens: `seconds` + 1 on the
// module's clock, started when the screen is made and shown as the whole
// seconds remaining. `finished` comes once the time is used up, on the next
// turn of the event loop, so that the screen it replaces is not taken away
// inside its own timer. The timer goes with its screen.
class SessionCountdown : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    // Read on completion.
    Q_PROPERTY(int seconds READ seconds WRITE setSeconds NOTIFY secondsChanged)
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY remainingChanged)

public:
    using ModuleCompanion::ModuleCompanion;
    ~SessionCountdown() override;

    int seconds() const { return m_seconds; }
    void setSeconds(int seconds);
    int remaining() const;
    QString timerText() const;

    media::StopWatchTimer *timer() const { return m_timer; }

    // Holds the count-down where it stands (while the screen asks whether
    // to leave) and lets it go on.
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();

signals:
    void secondsChanged();
    void remainingChanged();
    void finished();

private:
    void attached(ModuleHandle &module) override;

    int m_seconds = 0;
    media::StopWatchTimer *m_timer = nullptr;
};

} // namespace kinu
