import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// Base of every page on the navigation stack: carries its route name. A page
// the stack covers (the stack has shown the page above it) takes no press,
// not even an assistive technology's, and is out of the accessibility tree
// until it is on top again.
Page {
    id: page

    property string routeName
    readonly property bool covered: StackView.view !== null && StackView.status === StackView.Inactive

    enabled: !covered

    AccessibilityShield {
        target: page
        active: page.covered
    }
}
