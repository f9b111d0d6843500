/*
 * Serves a fixed list of exercise tiles to QML. The tiles are taken at construction and not
 * changed afterwards, so the model has no change signals to send; different tiles need a new
 * model. The overrides pass m_tiles to the shared role table, which pairs each role with its QML
 * name and a getter.
 */
#include "features/prescriptions/provider/prescription_tile_rows.h"

#include "utils/extensions/id_text.h"
#include "utils/helpers/row_roles.h"

namespace kinu {

namespace {

using Tile = PrescriptionTileRows::Tile;

const RowRoles<Tile, 4> kRoles({{
    {PrescriptionTileRows::PrescriptionIndexRole, "prescriptionIndex",
     [](const Tile &tile) -> QVariant {
         return tile.prescriptionIndex;
     }},
    {PrescriptionTileRows::ExerciseIdRole, "exerciseId",
     [](const Tile &tile) -> QVariant {
         // Sent as text because a QML number is a double, which can't hold every 64-bit integer
         // exactly beyond 2^53.
         return idText(tile.id);
     }},
    {PrescriptionTileRows::NameRole, "name",
     [](const Tile &tile) -> QVariant {
         return tile.name;
     }},
    {PrescriptionTileRows::ImageRole, "image",
     [](const Tile &tile) -> QVariant {
         return tile.image;
     }},
}});

} // namespace

PrescriptionTileRows::PrescriptionTileRows(QList<Tile> tiles, QObject *parent)
    : QAbstractListModel(parent)
    , m_tiles(std::move(tiles)) {}

int PrescriptionTileRows::rowCount(const QModelIndex &parent) const {
    return kRoles.rowCount(m_tiles, parent);
}

QVariant PrescriptionTileRows::data(const QModelIndex &index, int role) const {
    return kRoles.data(m_tiles, index, role);
}

QHash<int, QByteArray> PrescriptionTileRows::roleNames() const {
    return kRoles.roleNames();
}

} // namespace kinu
