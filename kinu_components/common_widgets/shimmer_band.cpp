#include "shimmer_band.h"

namespace kinu {

QList<qreal> ShimmerBand::bandStops(qreal phase, qreal sceneX, qreal width,
                                    qreal sceneWidth) const {
    if (width <= 0 || sceneWidth <= 0) {
        return {0.0, 0.5, 1.0};
    }
    // The band pattern is one scene wide and slides from one scene width
    // before the scene to one after it.
    const qreal start = -sceneWidth + phase * 3.0 * sceneWidth;
    auto along = [&](qreal fraction) {
        return (start + fraction * sceneWidth - sceneX) / width;
    };
    return {along(0.35), along(0.5), along(0.65)};
}

} // namespace kinu
