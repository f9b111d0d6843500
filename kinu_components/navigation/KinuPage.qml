import QtQuick
import QtQuick.Controls.Basic

// Base of every page on the navigation stack: carries its route name.
Page {
    property string routeName
}
