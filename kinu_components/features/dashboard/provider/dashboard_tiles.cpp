/*
 * Holds the fixed table of dashboard tiles and picks from it those that a list of item names asks
 * for. The table is handed out by reference, while the filter copies the matching tiles into a new
 * list, so a caller can keep or change its result without touching the table. Each tile pairs the
 * name used for matching with its asset, its untranslated texts and its route.
 */
#include "features/dashboard/provider/dashboard_tiles.h"

#include "navigation/routes.h"

#include <QtCore/QtGlobal>

namespace kinu {

// Titles and subtitles are the English texts; the rows translate them as they
// hand them out.
const QList<DashboardTile> &dashboardTileTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. QT_TRANSLATE_NOOP leaves the text as it is and only marks it for Qt's translation
    // tools under the context "DashboardTiles"; a lookup under another context would not find the
    // translation.
    static const QList<DashboardTile> table{
        {QStringLiteral("assessments"), QStringLiteral("assets/icon_assessments.svg"),
         QStringLiteral(QT_TRANSLATE_NOOP("DashboardTiles", "Assessments")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "DashboardTiles",
             "Assess your movement health with a short series of functional tests.")),
         Routes::assessmentsRoute()},
        {QStringLiteral("prescriptions"), QStringLiteral("assets/icon_prescriptions.svg"),
         QStringLiteral(QT_TRANSLATE_NOOP("DashboardTiles", "Prescriptions")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "DashboardTiles",
             "See the best exercises for your body, based on your assessment results.")),
         Routes::prescriptionsRoute()},
        {QStringLiteral("workout"), QStringLiteral("assets/icon_wrenly.svg"),
         QStringLiteral(QT_TRANSLATE_NOOP("DashboardTiles", "Session Builder")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "DashboardTiles",
             "Create a session custom-tailored to challenge you at the right level.")),
         Routes::workoutRoute()},
        {QStringLiteral("minis"), QStringLiteral("assets/icon_minis.svg"),
         QStringLiteral(QT_TRANSLATE_NOOP("DashboardTiles", "Your Sessions")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "DashboardTiles", "Choose a short pre-made session to improve how you feel, fast.")),
         Routes::minisRoute()},
        {QStringLiteral("health-score"), QStringLiteral("assets/icon-health-score.svg"),
         QStringLiteral(QT_TRANSLATE_NOOP("DashboardTiles", "kinu Health Score")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "DashboardTiles", "Check in on your movement health to see where to focus next.")),
         Routes::healthScoreRoute()},
    };
    return table;
}

QList<DashboardTile> visibleDashboardTiles(const QStringList &dashboardItems) {
    QList<DashboardTile> visible;
    // Walking the table instead of the argument fixes the order and keeps a repeated name from
    // adding its tile twice: {"minis", "workout", "minis"} gives workout, then minis. An empty
    // list gives no tiles.
    for (const DashboardTile &tile : dashboardTileTable()) {
        if (dashboardItems.contains(tile.itemName)) {
            visible.push_back(tile);
        }
    }
    return visible;
}

} // namespace kinu
