import QtQuick
import Kinu.Components

// One panel of a KinuExpansionPanelList, identified by its text `value` (a
// record's id as its decimal text, as ids do not pass through QML as
// numbers). The
// root of `headerBuilder` may declare `property bool isExpanded`; the list
// keeps it up to date. `accessibleName` names the header.
QtObject {
    property string value
    property Component headerBuilder
    property Component body
    property bool canTapOnHeader: false
    property color backgroundColor: Theme.colors.surface
    property real elevation: 2
    property string accessibleName: qsTr("Panel")
}
