import QtQuick

// Keeps content clear of a top bar: an empty block 91 high.
Item {
    implicitWidth: parent ? parent.width : 0
    implicitHeight: 91
}
