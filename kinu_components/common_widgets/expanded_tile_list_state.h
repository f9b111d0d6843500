#pragma once

#include "common_widgets/expanded_tile_controller.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlEngine>

namespace kinu {

// The state of an `ExpandedTileList`: one controller per item (closed when
// made) and the controllers opened through the list, oldest first. Opening a
// tile closes the one that was open, so at most `maxOpened` (1) tiles are open.
class ExpandedTileListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int itemCount READ itemCount WRITE setItemCount NOTIFY itemCountChanged)
    Q_PROPERTY(int maxOpened READ maxOpened WRITE setMaxOpened NOTIFY maxOpenedChanged)
    Q_PROPERTY(int openedCount READ openedCount NOTIFY openedChanged)

public:
    using QObject::QObject;

    int itemCount() const { return static_cast<int>(m_controllers.size()); }
    // More items get new closed controllers; fewer drop the last ones.
    void setItemCount(int count);
    int maxOpened() const { return m_maxOpened; }
    void setMaxOpened(int maxOpened);
    int openedCount() const { return static_cast<int>(m_opened.size()); }

    Q_INVOKABLE kinu::ExpandedTileController *controllerAt(int index) const;

    // The list's `onTap` of the enabled tile at `index`, after the tile has
    // toggled its controller.
    Q_INVOKABLE void tileTapped(int index);

signals:
    void itemCountChanged();
    void maxOpenedChanged();
    void openedChanged();

private:
    QList<ExpandedTileController *> m_controllers;
    QList<QPointer<ExpandedTileController>> m_opened;
    int m_maxOpened = 1;
};

} // namespace kinu
