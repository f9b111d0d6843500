pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// Expansion panels in radio mode: the panels declared inside
// (KinuExpansionPanelRadio), of which those with the open value are open. A
// tap on a header that can be tapped opens its panel and closes the others
// (or closes it when open), reporting each change through
// `expansionCallback(panelIndex, isExpanded)`. A screen reader meets each
// header as a toggle button, checked while its panel is open.
Column {
    id: root

    // The KinuExpansionPanelRadio objects declared inside.
    default property alias panels: panelState.panels
    property color expandIconColor: Theme.colors.kinuBlack
    readonly property KinuExpansionPanelListState listState: panelState

    signal expansionCallback(int panelIndex, bool isExpanded)

    width: parent ? parent.width : 390

    KinuExpansionPanelListState {
        id: panelState

        onExpansionChanged: (panelIndex, isExpanded) => root.expansionCallback(panelIndex, isExpanded)
    }

    Repeater {
        model: panelState.count

        delegate: Column {
            id: slot

            required property int index
            readonly property KinuExpansionPanelRadio modelData: panelState.panelAt(index) as KinuExpansionPanelRadio
            readonly property bool isOpen: panelState.openStates[index] ?? false

            width: root.width

            Item {
                width: 1
                height: panelState.gapsBefore[slot.index] ?? 0

                Behavior on height {
                    NumberAnimation {
                        duration: 200
                    }
                }
            }

            Item {
                width: parent.width
                height: header.height + body.height

                // Card and shadow are one picture while the shadow is drawn,
                // so that a translucent panel colour is not greyed by the
                // shadow under it.
                ElevationShadow {
                    id: shadow

                    anchors.fill: face
                    radius: Theme.smallRadius
                    elevation: slot.modelData.elevation
                    surfaceColor: slot.modelData.backgroundColor
                }

                Rectangle {
                    id: face

                    anchors.fill: parent
                    radius: Theme.smallRadius
                    color: shadow.drawn ? "transparent" : slot.modelData.backgroundColor
                }

                Item {
                    id: header

                    width: parent.width
                    height: Math.max(48, headerLoader.implicitHeight, icon.implicitHeight)

                    Behavior on height {
                        NumberAnimation {
                            duration: 200
                        }
                    }

                    AbstractButton {
                        id: headerButton

                        objectName: "expansionPanelHeader"
                        anchors.fill: parent
                        enabled: slot.modelData.canTapOnHeader
                        text: slot.modelData.accessibleName
                        focusPolicy: Qt.TabFocus
                        FocusRing {}
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        // Qt 6.4 has no expanded state: the header is a
                        // toggle, checked while its panel is open.
                        Accessible.checkable: true
                        Accessible.checked: slot.isOpen
                        Accessible.onPressAction: if (enabled) clicked()
                        background: InkRipple {
                            clipRadius: Theme.smallRadius
                            anchor: headerButton
                            pressed: headerButton.pressed
                            active: headerButton.down
                        }
                        onClicked: panelState.tapHeader(slot.index)
                    }

                    Loader {
                        id: headerLoader

                        anchors.left: parent.left
                        anchors.right: icon.left
                        anchors.verticalCenter: parent.verticalCenter
                        sourceComponent: slot.modelData.headerBuilder
                    }

                    Binding {
                        target: headerLoader.item
                        property: "isExpanded"
                        value: slot.isOpen
                        when: headerLoader.item !== null && headerLoader.item.hasOwnProperty("isExpanded")
                    }

                    KinuExpandIcon {
                        id: icon

                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        isExpanded: slot.isOpen
                        color: root.expandIconColor
                    }
                }

                Item {
                    id: body

                    objectName: "expansionPanelBody"
                    y: header.height
                    width: parent.width
                    height: slot.isOpen ? bodyLoader.implicitHeight : 0
                    clip: true

                    Behavior on height {
                        NumberAnimation {
                            duration: 200
                            easing.type: Easing.BezierSpline
                            easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
                        }
                    }

                    Loader {
                        id: bodyLoader

                        width: parent.width
                        active: slot.isOpen || body.height > 0
                        sourceComponent: slot.modelData.body
                        opacity: 0

                        // The open view fades in over the last 60% of the
                        // transition and out over the first 60% of closing.
                        states: State {
                            name: "open"
                            when: slot.isOpen

                            PropertyChanges {
                                target: bodyLoader
                                opacity: 1
                            }
                        }
                        transitions: [
                            Transition {
                                to: "open"

                                SequentialAnimation {
                                    PauseAnimation {
                                        duration: 80
                                    }
                                    NumberAnimation {
                                        property: "opacity"
                                        duration: 120
                                        easing.type: Easing.BezierSpline
                                        easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
                                    }
                                }
                            },
                            Transition {
                                from: "open"

                                NumberAnimation {
                                    property: "opacity"
                                    duration: 120
                                    easing.type: Easing.BezierSpline
                                    easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
                                }
                            }
                        ]
                    }
                }
            }

            Item {
                width: 1
                height: panelState.gapsAfter[slot.index] ?? 0

                Behavior on height {
                    NumberAnimation {
                        duration: 200
                    }
                }
            }
        }
    }
}
