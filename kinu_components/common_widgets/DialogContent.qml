import QtQuick

// The content of a dialog or sheet as assistive technology meets it: a
// dialog, named by its title (`Accessible.name`), and reported modal (the
// module's reading of its dialogs, installAccessibleControls, knows it by
// this type).
Item {
    Accessible.role: Accessible.Dialog
}
