/*
 * Serves the completion tiles to QML as a list model. One role table drives the row count, the
 * data and the role names, so a new role needs its enum value and an entry in that table, with the
 * array size raised to match.
 */
#include "features/workout/presentation/workout_exercise/completion_tile_rows.h"

#include "utils/helpers/row_roles.h"

namespace kinu {

namespace {

using Tile = CompletionTileRows::Tile;

const RowRoles<Tile, 3> kRoles({{
    {CompletionTileRows::IconRole, "icon",
     [](const Tile &tile) -> QVariant {
         return tile.icon;
     }},
    {CompletionTileRows::TitleRole, "title",
     [](const Tile &tile) -> QVariant {
         return tile.title;
     }},
    {CompletionTileRows::ValueRole, "value",
     [](const Tile &tile) -> QVariant {
         return tile.value;
     }},
}});

} // namespace

void CompletionTileRows::setTiles(const QList<Tile> &tiles) {
    // Returning early for equal tiles spares the views a reset, which would make them rebuild
    // their rows.
    if (tiles == m_tiles) {
        return;
    }
    beginResetModel();
    m_tiles = tiles;
    endResetModel();
}

int CompletionTileRows::rowCount(const QModelIndex &parent) const {
    return kRoles.rowCount(m_tiles, parent);
}

QVariant CompletionTileRows::data(const QModelIndex &index, int role) const {
    return kRoles.data(m_tiles, index, role);
}

QHash<int, QByteArray> CompletionTileRows::roleNames() const {
    return kRoles.roleNames();
}

} // namespace kinu
