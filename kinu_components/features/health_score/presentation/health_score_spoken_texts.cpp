/*
 * Builds the spoken sentences at call time in the "HealthScore" translation context, so a later
 * call follows the language installed by then.
 */
#include "features/health_score/presentation/health_score_spoken_texts.h"

#include <QtCore/QCoreApplication>

namespace kinu {

QString bodyFlagStatusText(const QString &status) {
    if (status == QLatin1String("RED")) {
        return QCoreApplication::translate("HealthScore", "needs attention");
    }
    if (status == QLatin1String("YELLOW")) {
        return QCoreApplication::translate("HealthScore", "fair");
    }
    if (status == QLatin1String("GREEN")) {
        return QCoreApplication::translate("HealthScore", "good");
    }
    // A status of nothing but spaces counts as none; an unknown word is returned untrimmed.
    return status.trimmed().isEmpty() ? QCoreApplication::translate("HealthScore", "no status")
                                      : status;
}

QString bodyFlagSpokenText(const QString &label, const QString &status) {
    // Both values go into one arg() call, so a label that itself contains "%2" is not substituted
    // again.
    return QCoreApplication::translate("HealthScore", "%1: %2")
        .arg(label, bodyFlagStatusText(status));
}

QString healthScoreSpokenText(int score) {
    return QCoreApplication::translate("HealthScore", "%L1 of 100").arg(score);
}

} // namespace kinu
