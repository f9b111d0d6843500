import QtQuick
import Kinu.Components

// The module's page frame: the screen in `backgroundColor`, a sheet with
// rounded top corners from `sheetTop` down, the body (the items declared
// inside) `bodyTopPadding` below the top, the optional `topBar` 24 from the
// sides and `topBarTop` from the top, `bottomBar` at the bottom and the
// `floatingActionButton` docked in the middle of the bottom bar's top edge.
// On a screen wider than `readableWidth` the body and the top bar keep that
// width, centred.
Item {
    id: root

    property color backgroundColor: Theme.colors.kinuBeige
    property color sheetColor: Theme.colors.surface
    default property alias body: bodyArea.data
    property real sheetTop: 200
    property Component topBar
    property real topBarTop: 48
    property Component bottomBar
    property Component floatingActionButton
    // "centerDocked": centred on the bottom bar's top edge; "centerFloat":
    // centred, 16 above the bottom bar.
    property string floatingActionButtonLocation: "centerDocked"
    property real bodyTopPadding: 72
    // The widest the body and the top bar grow (a tablet's screen).
    property real readableWidth: 600
    // Where the body begins from the left: what is laid over the scaffold
    // beside its top bar lines up with it.
    readonly property real bodyLeft: bodyArea.x

    implicitWidth: 390
    implicitHeight: 844

    Rectangle {
        anchors.fill: parent
        color: root.backgroundColor
    }

    Item {
        id: page

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBarLoader.top
        clip: true

        // One screen high, so its lower corners are never on screen.
        Rectangle {
            y: root.sheetTop
            width: parent.width
            height: root.height
            radius: Theme.mediumRadius
            color: root.sheetColor
        }

        // The top bar comes before the body, so that a screen reader reads it
        // first as it is drawn first from the top; it is drawn above the body.
        Loader {
            x: bodyArea.x + 24
            y: root.topBarTop
            z: 1
            width: bodyArea.width - 48
            sourceComponent: root.topBar
        }

        // Scrolled content is clipped at the body's top instead of running
        // over the bar above it; on a wide screen the body keeps a readable
        // width, centred on the full-width background and sheet.
        Item {
            id: bodyArea

            objectName: "scaffoldBody"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: root.bodyTopPadding
            width: Math.min(parent.width, root.readableWidth)
            clip: true
        }
    }

    Loader {
        id: bottomBarLoader

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: root.bottomBar
    }

    Loader {
        id: fabLoader

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.floatingActionButtonLocation === "centerFloat" ? bottomBarLoader.y - height - 16 : bottomBarLoader.y - height / 2
        sourceComponent: root.floatingActionButton
    }
}
