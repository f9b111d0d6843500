/*
 * Compares the status word exactly and returns an opaque 0xAARRGGBB value; an empty status also
 * falls through to black.
 */
#include "features/health_score/presentation/body_flag_status_color.h"

namespace kinu {

QRgb bodyFlagStatusColor(const QString &status) {
    if (status == QLatin1String("RED")) {
        return 0xFFF05449;
    }
    if (status == QLatin1String("GREEN")) {
        return 0xFF38BFA7;
    }
    if (status == QLatin1String("YELLOW")) {
        return 0xFFF1E643;
    }
    return 0xFF000000;
}

} // namespace kinu
