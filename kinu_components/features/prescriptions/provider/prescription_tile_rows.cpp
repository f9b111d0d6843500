#include "features/prescriptions/provider/prescription_tile_rows.h"

#include "utils/extensions/id_text.h"

namespace kinu {

PrescriptionTileRows::PrescriptionTileRows(QList<Tile> tiles, QObject *parent)
    : QAbstractListModel(parent)
    , m_tiles(std::move(tiles)) {}

int PrescriptionTileRows::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_tiles.size());
}

QVariant PrescriptionTileRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_tiles.size()) {
        return {};
    }
    const Tile &tile = m_tiles[index.row()];
    switch (role) {
    case PrescriptionIndexRole:
        return tile.prescriptionIndex;
    case ExerciseIdRole:
        return idText(tile.id);
    case NameRole:
        return tile.name;
    case ImageRole:
        return tile.image;
    default:
        return {};
    }
}

QHash<int, QByteArray> PrescriptionTileRows::roleNames() const {
    return {{PrescriptionIndexRole, "prescriptionIndex"},
            {ExerciseIdRole, "exerciseId"},
            {NameRole, "name"},
            {ImageRole, "image"}};
}

} // namespace kinu
