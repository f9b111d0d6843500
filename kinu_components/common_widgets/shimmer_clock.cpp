/*
 * Runs one endlessly looping animation that feeds the shared phase, and converts a phase into
 * gradient stops for a block. Users are counted, so each acquire needs its own release for the
 * animation to stop.
 */
#include "shimmer_clock.h"

#include <algorithm>

namespace kinu {

ShimmerClock::ShimmerClock(QObject *parent)
    : QObject(parent) {
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(kPeriodMs);
    m_animation.setLoopCount(-1);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_phase = value.toReal();
        emit phaseChanged();
    });
}

void ShimmerClock::acquire() {
    if (m_users++ == 0) {
        m_animation.start();
    }
}

void ShimmerClock::release() {
    // Held at zero: a negative count would keep the next acquire from starting the animation.
    m_users = std::max(0, m_users - 1);
    if (m_users == 0) {
        m_animation.stop();
    }
}

QList<qreal> ShimmerClock::bandStops(qreal phase, qreal sceneX, qreal width,
                                     qreal sceneWidth) const {
    if (width <= 0 || sceneWidth <= 0) {
        return {0.0, 0.5, 1.0};
    }
    // The band pattern is one scene wide and slides from one scene width
    // before the scene to one after it.
    const qreal start = -sceneWidth + phase * 3.0 * sceneWidth;
    // At phase 0.5 in a scene 400 wide, start is 200; for a block at 300, 200 wide, the middle
    // stop is (200 + 200 - 300) / 200 = 0.5.
    auto along = [&](qreal fraction) {
        return (start + fraction * sceneWidth - sceneX) / width;
    };
    return {along(0.35), along(0.5), along(0.65)};
}

} // namespace kinu
