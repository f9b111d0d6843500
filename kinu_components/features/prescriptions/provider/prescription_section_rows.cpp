/*
 * Turns body segments into list rows, each pairing a label with a nested model of exercise tiles.
 * setSegments rebuilds all rows inside one model reset, and the role table answers the view's
 * queries from m_sections.
 */
#include "features/prescriptions/provider/prescription_section_rows.h"

#include "utils/helpers/row_roles.h"

namespace kinu {

namespace {

using Section = PrescriptionSectionRows::Section;

const RowRoles<Section, 2> kRoles({{
    {PrescriptionSectionRows::LabelRole, "label",
     [](const Section &section) -> QVariant {
         return section.label;
     }},
    {PrescriptionSectionRows::TilesRole, "tiles",
     [](const Section &section) -> QVariant {
         return QVariant::fromValue(section.tiles);
     }},
}});

} // namespace

void PrescriptionSectionRows::setSegments(const QList<BodySegmentExercise> &segments) {
    // Equal segments keep the present tile models, sparing the view a reset.
    if (segments == m_segments) {
        return;
    }
    beginResetModel();
    for (const Section &section : m_sections) {
        // Deletion waits for the event loop, so delegates still bound to an old tile model don't
        // lose it in the middle of the reset.
        section.tiles->deleteLater();
    }
    m_sections.clear();
    // Lives outside the segment loop so that the numbering carries on: segments of two and three
    // exercises get 0, 1 and then 2, 3, 4.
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
    return kRoles.rowCount(m_sections, parent);
}

QVariant PrescriptionSectionRows::data(const QModelIndex &index, int role) const {
    return kRoles.data(m_sections, index, role);
}

QHash<int, QByteArray> PrescriptionSectionRows::roleNames() const {
    return kRoles.roleNames();
}

} // namespace kinu
