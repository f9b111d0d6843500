#include "features/health_score/presentation/health_score_spoken_texts.h"

namespace kinu {

QString bodyFlagStatusText(const QString &status) {
    if (status == QLatin1String("RED")) {
        return QStringLiteral("needs attention");
    }
    if (status == QLatin1String("YELLOW")) {
        return QStringLiteral("fair");
    }
    if (status == QLatin1String("GREEN")) {
        return QStringLiteral("good");
    }
    return status.trimmed().isEmpty() ? QStringLiteral("no status") : status;
}

QString bodyFlagSpokenText(const QString &label, const QString &status) {
    return label + QStringLiteral(": ") + bodyFlagStatusText(status);
}

QString healthScoreSpokenText(int score) {
    return QString::number(score) + QStringLiteral(" of 100");
}

} // namespace kinu
