#pragma once

namespace kinu {

// What assistive technology reads of the module's buttons and dialogs. Qt
// 6.4's own reading of a Qt Quick item reports neither a disabled nor a modal
// state, whatever QML sets, so a greyed-out button would be announced as one
// that works and a dialog as a plain pane. Installed before the first page
// is made, this reads every button (an AbstractButton) and every item named
// a dialog (`DialogContent`) in Qt's place: the role,
// name, description and states QML gives it (`Accessible.*`), disabled when
// the item is, modal for a dialog, the press and toggle actions its
// `Accessible.onPressAction` handles, and its place in the tree as Qt has it.
// Installing more than once installs once.
void installAccessibleControls();

} // namespace kinu
