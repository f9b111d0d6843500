#pragma once

#include <QtCore/QAbstractListModel>
#include <QtQml/QQmlEngine>

namespace kinu {

// The tiles of the session's completion screen, one under the other: each its
// icon (an asset path), its title and its value.
class CompletionTileRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows belong to the session page")

public:
    enum Role {
        IconRole = Qt::UserRole + 1,
        TitleRole,
        ValueRole,
    };

    struct Tile {
        QString icon;
        QString title;
        QString value;

        bool operator==(const Tile &) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the tiles; nothing happens when they are the same.
    void setTiles(const QList<Tile> &tiles);
    const QList<Tile> &tiles() const { return m_tiles; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Tile> m_tiles;
};

} // namespace kinu
