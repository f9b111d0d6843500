#pragma once

#include "features/prescriptions/provider/prescription_tile_rows.h"

#include <kinu_api/models/prescriptions/body_segment_exercise.h>

#include <QtCore/QAbstractListModel>
#include <QtQml/QQmlEngine>

namespace kinu {

// The sections of the prescriptions list, one per body segment: its label and
// its exercise tiles. The prescription index runs from 0 over all sections in
// order.
class PrescriptionSectionRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows belong to the prescriptions page")

public:
    struct Section {
        QString label;
        PrescriptionTileRows *tiles = nullptr; // a child of this model
    };

    enum Role {
        LabelRole = Qt::UserRole + 1,
        TilesRole, // PrescriptionTileRows
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the sections; nothing happens when the segments are the same.
    void setSegments(const QList<BodySegmentExercise> &segments);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<BodySegmentExercise> m_segments;
    QList<Section> m_sections;
};

} // namespace kinu
