import QtQuick

// A column of a placeholder's shimmering shapes, standing for content on its
// way: a screen reader hears "Loading" where a sighted user sees them.
Column {
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading")
}
