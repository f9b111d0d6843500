#include "features/dashboard/provider/dashboard_tile_rows.h"

#include <QtCore/QCoreApplication>

namespace kinu {

void DashboardTileRows::setTiles(const QList<DashboardTile> &tiles) {
    if (tiles == m_tiles) {
        return;
    }
    beginResetModel();
    m_tiles = tiles;
    endResetModel();
}

int DashboardTileRows::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_tiles.size());
}

QVariant DashboardTileRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_tiles.size()) {
        return {};
    }
    const DashboardTile &tile = m_tiles[index.row()];
    switch (role) {
    case ItemNameRole:
        return tile.itemName;
    case IconRole:
        return QUrl(QStringLiteral("qrc:/") + tile.icon);
    case TitleRole:
        return QCoreApplication::translate("DashboardTiles", tile.title.toUtf8().constData());
    case SubtitleRole:
        return QCoreApplication::translate("DashboardTiles", tile.subtitle.toUtf8().constData());
    case RouteRole:
        return QVariant::fromValue(tile.route);
    default:
        return {};
    }
}

QHash<int, QByteArray> DashboardTileRows::roleNames() const {
    return {{ItemNameRole, "itemName"},
            {IconRole, "icon"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {RouteRole, "route"}};
}

} // namespace kinu
