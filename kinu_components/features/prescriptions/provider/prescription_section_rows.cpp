#include "features/prescriptions/provider/prescription_section_rows.h"

namespace kinu {

void PrescriptionSectionRows::setSegments(const QList<BodySegmentExercise> &segments) {
    if (segments == m_segments) {
        return;
    }
    beginResetModel();
    for (const Section &section : m_sections) {
        section.tiles->deleteLater();
    }
    m_sections.clear();
    int prescriptionIndex = 0;
    for (const BodySegmentExercise &segment : segments) {
        QList<PrescriptionTileRows::Tile> tiles;
        for (const PrescribedExercise &exercise : segment.prescribedExercises) {
            tiles.push_back(
                {prescriptionIndex, exercise.id, exercise.name, exercise.exerciseImage});
            ++prescriptionIndex;
        }
        m_sections.push_back({segment.label, new PrescriptionTileRows(std::move(tiles), this)});
    }
    m_segments = segments;
    endResetModel();
}

int PrescriptionSectionRows::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_sections.size());
}

QVariant PrescriptionSectionRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_sections.size()) {
        return {};
    }
    const Section &section = m_sections[index.row()];
    switch (role) {
    case LabelRole:
        return section.label;
    case TilesRole:
        return QVariant::fromValue(section.tiles);
    default:
        return {};
    }
}

QHash<int, QByteArray> PrescriptionSectionRows::roleNames() const {
    return {{LabelRole, "label"}, {TilesRole, "tiles"}};
}

} // namespace kinu
