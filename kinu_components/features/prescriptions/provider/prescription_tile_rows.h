#pragma once

#include <QtCore/QAbstractListModel>
#include <QtQml/QQmlEngine>

namespace kinu {

// The exercise tiles of one body segment on the prescriptions list: each with
// its prescription index (its place in the whole list), the exercise's id as
// decimal text (`exerciseId`), its name and its picture.
class PrescriptionTileRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows belong to a prescriptions section")

public:
    enum Role {
        PrescriptionIndexRole = Qt::UserRole + 1,
        ExerciseIdRole,
        NameRole,
        ImageRole,
    };

    struct Tile {
        int prescriptionIndex = 0;
        qint64 id = 0;
        QString name;
        QString image;
    };

    PrescriptionTileRows(QList<Tile> tiles, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Tile> m_tiles;
};

} // namespace kinu
