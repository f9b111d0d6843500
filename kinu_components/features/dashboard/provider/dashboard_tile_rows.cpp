/*
 * Serves the dashboard tiles to a view, translating their texts at the moment they are read. The
 * tiles keep the untranslated source texts, so a language change needs no new tiles, only a notice
 * that makes the view read the texts again.
 */
#include "features/dashboard/provider/dashboard_tile_rows.h"

#include "utils/helpers/row_roles.h"

#include <QtCore/QCoreApplication>

namespace kinu {

namespace {

const RowRoles<DashboardTile, 5> kRoles({{
    {DashboardTileRows::ItemNameRole, "itemName",
     [](const DashboardTile &tile) -> QVariant {
         return tile.itemName;
     }},
    {DashboardTileRows::IconRole, "icon",
     [](const DashboardTile &tile) -> QVariant {
         // The icon is a resource path without a leading slash: "a/b.svg" becomes "qrc:/a/b.svg".
         return QUrl(QStringLiteral("qrc:/") + tile.icon);
     }},
    {DashboardTileRows::TitleRole, "title",
     [](const DashboardTile &tile) -> QVariant {
         // The source text is the lookup key, so it must match the entry in the "DashboardTiles"
         // context; without a match, translate returns it unchanged.
         return QCoreApplication::translate("DashboardTiles", tile.title.toUtf8().constData());
     }},
    {DashboardTileRows::SubtitleRole, "subtitle",
     [](const DashboardTile &tile) -> QVariant {
         return QCoreApplication::translate("DashboardTiles", tile.subtitle.toUtf8().constData());
     }},
    {DashboardTileRows::RouteRole, "route",
     [](const DashboardTile &tile) -> QVariant {
         return QVariant::fromValue(tile.route);
     }},
}});

} // namespace

void DashboardTileRows::setTiles(const QList<DashboardTile> &tiles) {
    // An equal list skips the reset, which would make views rebuild their delegates.
    if (tiles == m_tiles) {
        return;
    }
    beginResetModel();
    m_tiles = tiles;
    endResetModel();
}

void DashboardTileRows::retranslate() {
    // Without tiles the last index would be -1, which is no valid range. With 5 tiles, rows 0 to 4
    // are announced, for the two translated roles only.
    if (!m_tiles.isEmpty()) {
        emit dataChanged(index(0), index(int(m_tiles.size()) - 1), {TitleRole, SubtitleRole});
    }
}

int DashboardTileRows::rowCount(const QModelIndex &parent) const {
    return kRoles.rowCount(m_tiles, parent);
}

QVariant DashboardTileRows::data(const QModelIndex &index, int role) const {
    return kRoles.data(m_tiles, index, role);
}

QHash<int, QByteArray> DashboardTileRows::roleNames() const {
    return kRoles.roleNames();
}

} // namespace kinu
