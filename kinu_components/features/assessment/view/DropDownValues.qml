import QtQuick
import Kinu.Components

// The drop-down answer input: one expansion panel per available value (on
// "assessments_light", raised 3 unless the theme hides shadows), opened by a
// tap anywhere on its header, at most one open. The header is the value's
// description; the body its picture (160 by 55) on white across the width,
// the lower corners rounded. Opening a panel chooses its value; closing one
// changes nothing. Nothing is chosen at first.
//
// Not a bound-component file: the panel list makes the header and body with
// a Loader, which Qt 6.4 refuses for bound components; they reach their
// panel's value by id, which qmllint cannot follow here.
Item {
    id: root

    property AssessmentValueRows values: null

    signal answered(string value)

    implicitWidth: 358
    implicitHeight: panelList.implicitHeight

    KinuExpansionPanelList {
        id: panelList

        objectName: "dropDownPanels"
        width: root.width
        onExpansionCallback: (panelIndex, isExpanded) => {
            if (isExpanded)
                root.answered(root.values.answerAt(panelIndex))
        }
    }

    Instantiator {
        model: root.values

        delegate: KinuExpansionPanelRadio {
            id: panel

            required property string valueId
            required property string description
            required property string image

            value: valueId
            canTapOnHeader: true
            backgroundColor: Theme.colors.assessmentsLight
            elevation: Theme.colors.hideDropShadow ? 0 : 3
            accessibleName: description
            headerBuilder: Component {
                Text {
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 24
                    bottomPadding: 24
                    wrapMode: Text.WordWrap
                    text: panel.description // qmllint disable unqualified
                    textFormat: Text.PlainText
                    font: Theme.text.bodyLarge
                    color: Theme.colors.kinuBlack
                }
            }
            body: Component {
                Item {
                    implicitHeight: 55 + 16

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.smallRadius
                        color: Theme.colors.surface
                    }

                    // Square upper corners.
                    Rectangle {
                        width: parent.width
                        height: Theme.smallRadius
                        color: Theme.colors.surface
                    }

                    CachedImage {
                        anchors.centerIn: parent
                        width: 160
                        height: 55
                        url: panel.image // qmllint disable unqualified
                        description: panel.description // qmllint disable unqualified
                    }
                }
            }
        }

        onObjectAdded: (index, object) => panelList.panels.push(object)
        onObjectRemoved: (index, object) => {
            const kept = []
            for (let i = 0; i < panelList.panels.length; ++i) {
                if (panelList.panels[i] !== object)
                    kept.push(panelList.panels[i])
            }
            panelList.panels = kept
        }
    }
}
