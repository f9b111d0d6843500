/*
 * Picks the first route by comparing the text with a fixed set of names, and falls back to the
 * directory.
 */
#include "navigation/start_page.h"

#include "navigation/routes.h"

namespace kinu {

Route startPageRoute(const QString &startingPage, std::optional<qint64> assessmentId,
                     std::optional<qint64> reliefId) {
    if (startingPage == QLatin1String("assessments")) {
        return Routes::assessmentsRoute();
    }
    if (startingPage == QLatin1String("assessment")) {
        // Only a missing id leads to the empty-keys page; an id of 0 still opens the assessment.
        return assessmentId ? Routes::assessmentRoute(*assessmentId) : Routes::emptyKeysRoute();
    }
    if (startingPage == QLatin1String("prescriptions")) {
        return Routes::prescriptionsRoute();
    }
    if (startingPage == QLatin1String("workout")) {
        return Routes::workoutRoute();
    }
    if (startingPage == QLatin1String("minis")) {
        return Routes::minisRoute();
    }
    if (startingPage == QLatin1String("movement-health-dashboard")) {
        return Routes::movementHealthDashboardRoute();
    }
    if (startingPage == QLatin1String("relief")) {
        return reliefId ? Routes::reliefRoute(*reliefId) : Routes::emptyKeysRoute();
    }
    // Also reached by an empty text and by route names not tested above, such as "health-score".
    return Routes::directoryRoute();
}

} // namespace kinu
