import QtQuick
import Kinu.Components

// A page frame with a back button: the sheet from 200, the body 72 below the
// top, a bar 72 high 24 from the sides and 36 from the top holding
// CustomBackButton at its left, and an empty bottom bar.
KinuScaffold {
    sheetTop: 200
    bodyTopPadding: 72
    topBarTop: 36
    topBar: Component {
        Item {
            height: 72

            CustomBackButton {
                objectName: "stackScaffoldBack"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
