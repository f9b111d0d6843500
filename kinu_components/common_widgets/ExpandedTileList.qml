pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// A list of `itemCount` ExpandedTiles made by `itemBuilder` (a Component
// whose root is an ExpandedTile; it reads its position from `index`), each
// with its own controller. Opening a tile closes the one that was open.
ListView {
    id: root

    property Component itemBuilder
    property alias itemCount: tileState.itemCount
    property alias maxOpened: tileState.maxOpened
    readonly property ExpandedTileListState listState: tileState

    implicitWidth: 390
    implicitHeight: contentHeight
    model: tileState.itemCount
    boundsBehavior: Flickable.StopAtBounds

    ExpandedTileListState {
        id: tileState
    }

    delegate: Loader {
        id: slot

        required property int index

        width: ListView.view.width
        sourceComponent: root.itemBuilder
        onLoaded: {
            item.index = index
            item.controller = tileState.controllerAt(index)
            item.listState = tileState
        }
    }
}
