#pragma once

#include "features/dashboard/provider/dashboard_tiles.h"

#include <QtCore/QAbstractListModel>
#include <QtQml/QQmlEngine>

namespace kinu {

// The dashboard's feature tiles, one row each, in the order they are shown.
class DashboardTileRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows belong to the dashboard page")

public:
    enum Role {
        ItemNameRole = Qt::UserRole + 1,
        IconRole, // the asset's resource URL
        TitleRole,
        SubtitleRole,
        RouteRole, // the `Route` a tap pushes
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows; nothing happens when the tiles are the same.
    void setTiles(const QList<DashboardTile> &tiles);
    // The titles and subtitles are read again, in the module's new language.
    void retranslate();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<DashboardTile> m_tiles;
};

} // namespace kinu
