/*
 * Splits by integer division, which truncates toward zero, and then corrects the remainder's sign.
 */
#include "utils/extensions/int_seconds.h"

namespace kinu {

QString toMinutesFormat(int seconds) {
    const int minutes = seconds / 60;
    int remainder = seconds % 60;
    // For -75 the remainder is -15, which becomes 45.
    if (remainder < 0) {
        remainder += 60;
    }
    return QStringLiteral("%1:%2").arg(minutes).arg(remainder, 2, 10, QLatin1Char('0'));
}

} // namespace kinu
