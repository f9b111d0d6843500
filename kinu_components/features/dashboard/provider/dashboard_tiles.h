#pragma once

#include "navigation/route.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace kinu {

// One feature tile of the movement health dashboard.
struct DashboardTile {
    QString itemName; // as the host names it in `dashboardItems`
    QString icon;     // asset name
    QString title;
    QString subtitle;
    Route route; // pushed on a tap

    bool operator==(const DashboardTile &) const = default;
};

// Every tile, in the order the dashboard shows them.
const QList<DashboardTile> &dashboardTileTable();

// The tiles whose item name `dashboardItems` contains (exact comparison), in
// table order; unknown names, order and repetitions in `dashboardItems` do
// not matter.
QList<DashboardTile> visibleDashboardTiles(const QStringList &dashboardItems);

} // namespace kinu
