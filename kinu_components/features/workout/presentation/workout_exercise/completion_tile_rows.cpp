#include "features/workout/presentation/workout_exercise/completion_tile_rows.h"

namespace kinu {

void CompletionTileRows::setTiles(const QList<Tile> &tiles) {
    if (tiles == m_tiles) {
        return;
    }
    beginResetModel();
    m_tiles = tiles;
    endResetModel();
}

int CompletionTileRows::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_tiles.size());
}

QVariant CompletionTileRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_tiles.size()) {
        return {};
    }
    const Tile &tile = m_tiles[index.row()];
    switch (role) {
    case IconRole:
        return tile.icon;
    case TitleRole:
        return tile.title;
    case ValueRole:
        return tile.value;
    default:
        return {};
    }
}

QHash<int, QByteArray> CompletionTileRows::roleNames() const {
    return {{IconRole, "icon"}, {TitleRole, "title"}, {ValueRole, "value"}};
}

} // namespace kinu
